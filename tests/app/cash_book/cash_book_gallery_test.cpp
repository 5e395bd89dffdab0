// Screenshots of the cash book over the stand-in server's sample book, light and dark, wide
// (the day tables) and narrow (the master rows) (build/<preset>/screenshots/cash_book_*.png).
#include "cash_book_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QFile>
#include <QJsonDocument>

using namespace cb;

namespace {
QJsonArray standBranches() {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/restaurants.json")));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object().value(u"items").toArray();
}

// A signed-in accountant over the stand-in's branches; the books answered from its files.
struct Sample {
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    BookPage p;
    explicit Sample(int width)
        : p({"finance.transaction.create"},
            [stand = stand](FakeServer& s) {
                s.on("GET", b + "/restaurants/**",
                     [stand](const FakeRequest& request) { return stand->answer(request); });
            },
            width, standBranches()) {}
    bool settled() { return allAnswered(*p.s.c().api().client()) && queuedWorkDone(); }
};
} // namespace

class CashBookGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void book_data() { Gallery::rows(); }
    void book() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 600}) {
            Sample c(width);
            QVERIFY(c.p.loaded());
            QVERIFY(!c.p.page->failed());
            QVERIFY(c.settled());
            QVERIFY(gallery.shoot(c.p.s.window.get(), width > 1000 ? u"cash_book_wide"_s : u"cash_book_narrow"_s));
        }
    }
};

TABRO_TEST(CashBookGalleryTest)
#include "cash_book_gallery_test.moc"
