// Screenshots of the campaigns tab, its results window, the new campaign dialog and the audience
// page, light and dark, wide and narrow (build/<preset>/screenshots/campaigns_*.png).
#include "app_language.h"
#include "kit_test_theme.h"
#include "loyalty_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/loyalty/campaigns_tab.h"
#include "widgets/controls.h"

#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The stand-in's own sample data: what `make run` shows.
QJsonValue sample(const QString& name) {
    QFile file(tabroSourceDir() + u"/tools/devserver/data/"_s + name);
    // A file that cannot be opened gives a null value, which toObject() turns into an empty
    // object.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file must hold an object at its top level: an array or broken JSON comes out as an empty
    // object.
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Each row walks through the screens in one go: the tab, the results window, the new campaign form
// and the audience page opened from that form, with a screenshot at every stop. The screens fill
// when replies arrive, so each step first waits for a named widget that belongs to the screen it
// is about to shoot.
class CampaignsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void campaigns_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("light") << false << u"ru"_s << 1100;
        QTest::newRow("dark") << true << u"ru"_s << 1100;
        QTest::newRow("light kk narrow") << false << u"kk"_s << 640;
        QTest::newRow("dark kk narrow") << true << u"kk"_s << 640;
    }
    void campaigns() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        QFETCH(int, width);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedBranchZone zone;
        auto f = loyaltyFixture({"campaign.manage", "campaign.send"});
        // The language is settled before the tab is built, so its texts are made in that language
        // from the start.
        awaitTask(f->controller->language().choose(language));
        // Nothing reads this value, but it needs a name: a temporary would be destroyed at once,
        // before the first screenshot.
        const auto russianAfter = appTextsIn(language);
        // Widths under 800 count as narrow, so kk at 640 gives campaigns_kk_narrow and ru at 1100
        // gives plain campaigns.
        const QString suffix = (language == u"kk" ? u"_kk"_s : QString()) + (width < 800 ? u"_narrow"_s : QString());
        const QJsonObject list = sample(u"campaigns.json"_s).toObject();
        // Stops here if the sample could not be read, since an empty tab would still be shot
        // without complaint.
        QVERIFY(!list.isEmpty());
        f->server.on("GET", kCrmBase + u"/campaigns"_s, FakeResponse::json(list));
        // The results window asks for a campaign by its id, so each item of the list is served
        // again at its own address.
        for (const QJsonValue& c : list.value("items").toArray())
            f->server.on("GET", kCrmBase + u"/campaigns/"_s + c.toObject().value("id").toString(),
                         FakeResponse::json(c));
        f->server.on("GET", kCrmBase + u"/crm/segments"_s, FakeResponse::json(sample(u"crm/segments.json"_s)));
        f->server.on("GET", kCrmBase + u"/message-templates"_s, FakeResponse::json(sample(u"message-templates.json"_s)));
        f->server.on("GET", kCrmBase + u"/promo-codes"_s, FakeResponse::json(sample(u"promo-codes.json"_s)));
        // This sample wraps its reply; the answer member alone goes out as the body.
        f->server.on("POST", kCrmBase + u"/crm/audiences/preview"_s,
                     FakeResponse::json(sample(u"crm/audiences/preview.post.json"_s).toObject().value("answer")));
        QWidget window;
        window.resize(width, 720);
        auto* layout = new QVBoxLayout(&window);
        auto* tab = new CampaignsTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(tab->isLoaded());
        QVERIFY(gallery.shoot(&window, u"campaigns"_s + suffix));

        // Relies on the sample list holding a campaign with the id cmp-birthday. The point is 40
        // pixels in and 10 down from the row's corner.
        QTest::mouseClick(tab->rows(), Qt::LeftButton, {}, tab->rows()->rowRect(u"campaign-cmp-birthday"_s).topLeft() + QPoint(40, 10));
        QTRY_VERIFY(visibleNamed(u"upliftText"_s));
        // The results are in a window of their own, so the shot is taken of the window that holds
        // the label, not of the tab's.
        QVERIFY(gallery.shoot(visibleNamed(u"upliftText"_s)->window(), u"campaigns_results"_s + suffix));

        ScreenHarness h(&window);
        h.press(u"newCampaign"_s);
        QTRY_VERIFY(visibleNamed(u"campaignName"_s));
        qobject_cast<QLineEdit*>(visibleNamed(u"campaignName"_s))->setText(u"Весеннее меню"_s);
        qobject_cast<QPlainTextEdit*>(visibleNamed(u"campaignBody"_s))->setPlainText(u"{имя}, весной у нас новое меню"_s);
        QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"campaigns_dialog"_s + suffix));
        // The audience page is reached from the open form, so the form has to stay open until
        // here.
        h.press(u"chooseAudience"_s);
        QTRY_VERIFY(visibleNamed(u"audienceReceive"_s));
        QVERIFY(gallery.shoot(visibleNamed(u"audiencePick"_s)->window(), u"campaigns_audience"_s + suffix));
    }
};

TABRO_TEST(CampaignsGalleryTest)
#include "campaigns_gallery_test.moc"
