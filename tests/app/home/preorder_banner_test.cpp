// The preorder soon banner on the home screen over the stand-in's sample branch: above the other
// pages, not over the preorders page, and a tap opens that page. The preorders are the test's
// own (preorder_data), answered by a stand-in of their own, so the sample network can change.
#include "home_fixture.h"
#include "test_main.h"
#include "ui/orders/preorders_screen.h"

#include <QLabel>

using namespace Qt::StringLiterals;

class PreorderBannerHomeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bannerOverOtherPages() {
        Home h;
        const DevServer preorders((tabroSourceDir() + QStringLiteral("/tests/app/home/preorder_data")));
        h.server.on("GET", kApi + "/preorders", [&preorders](const FakeRequest& r) { return preorders.answer(r); });
        h.start();
        QVERIFY(h.controller().currentBranch());
        QTRY_VERIFY(h.find(u"preorderSoonBanner"_s));
        QStringList texts;
        for (const QLabel* label : h.find(u"preorderSoonBanner"_s)->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.join(u'|').contains(u"Пора начинать: № 3130 к "_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.join(u'|').contains(u"кухня начнёт через 12 мин"_s));

        h.click(u"preorderSoonBanner"_s);
        QTRY_COMPARE(h.home()->shownId(), u"preorders"_s);
        QTRY_VERIFY(h.find(u"preorder-ord-a127"_s));
        QVERIFY(!h.find(u"preorderSoonBanner"_s));
        QVERIFY(h.find(u"preorderSoon-ord-a130"_s));
        QVERIFY(!h.find(u"preorderSoon-ord-a129"_s)); // training

        awaitTask(h.home()->open(u"orders"_s));
        QTRY_VERIFY(h.find(u"preorderSoonBanner"_s));
    }
};

TABRO_TEST(PreorderBannerHomeTest)
#include "preorder_banner_test.moc"
