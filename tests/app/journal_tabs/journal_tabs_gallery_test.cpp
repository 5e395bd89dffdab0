// Screenshots of the journal's activity, integrity and importance tabs over the stand-in
// server's samples, wide and narrow, light and dark (build/<preset>/screenshots/journal_*.png).
#include "../journal/journal_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/journal/journal_activity.h"
#include "ui/journal/journal_importance.h"
#include "ui/journal/journal_integrity.h"
#include "ui/reports/report_loader.h"
#include "widgets/card_column.h"
#include "widgets/table.h"

using namespace jr;
using namespace Qt::Literals::StringLiterals;

namespace {

// A signed-in fixture whose journal requests are answered by its own DevServer. The tests build a
// new one for each size, so what one pass does to the server, such as running the check, can't
// reach the next.
struct Sample {
    Signed s{{"journal.finance.view", "journal.orders.view", "journal.till.view", "journal.settings.view"}};
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    Sample() {
        // The handler holds its own shared pointer to the DevServer. Members are destroyed in
        // reverse order, so the stand field goes before s, and this copy keeps the DevServer alive
        // for as long as the handler is registered.
        const FakeHandler fromStand = [stand = stand](const FakeRequest& request) {
            return stand->answer(request);
        };
        for (const char* path : {"/journal", "/journal/**"})
            s.server().on("GET", b + QString::fromLatin1(path), fromStand);
        s.server().on("POST", b + "/journal/**", fromStand);
    }
};

// At 1280 the activity tab is a table and at 480 a column of cards. The second value ends the
// picture's name, as in journal_activity_wide.
const std::vector<std::pair<QSize, QString>> kSizes{{QSize(1280, 800), u"wide"_s},
                                                    {QSize(480, 860), u"narrow"_s}};

} // namespace

class JournalTabsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void activity_data() { Gallery::rows(); }
    void activity() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] : kSizes) {
            Sample sample;
            auto* tab = sample.s.show(new Activity(sample.s.c(), {}), size);
            QTRY_VERIFY(tab->loader()->data());
            // Wide, a row of the painted table; narrow, a painted card.
            const auto* table = sample.s.ui.find<TabroTable>(u"activityTable"_s);
            const auto* cards = sample.s.ui.find<TabroCardColumn>(u"activityCards"_s);
            // The system row is looked for in whichever form is up. A missing cards or table
            // widget is skipped by its null check, so with neither there the flag stays false and
            // the test fails instead of crashing.
            bool system = cards && cards->item(u"activityRow-system"_s);
            for (int i = 0; table && i < table->rowCount(); ++i)
                system = system || table->row(i).key == u"activityRow-system"_s;
            QVERIFY(system);
            QVERIFY(allAnswered(*sample.s.c().api().client()));
            QVERIFY(gallery.shoot(sample.s.window.get(), u"journal_activity_"_s + name));
        }
    }

    void integrity_data() { Gallery::rows(); }
    void integrity() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] : kSizes) {
            Sample sample;
            auto* tab = sample.s.show(new Integrity(sample.s.c()), size);
            // The sample opens on a broken chain. Its picture has to be taken before the check
            // runs, because the check's answer puts integrityOk up.
            QTRY_VERIFY(tab->status());
            QVERIFY(sample.s.ui.find(u"integrityBroken"_s));
            QVERIFY(gallery.shoot(sample.s.window.get(), u"journal_integrity_"_s + name));
            // The stand-in's check answers an intact chain.
            tab->_check();
            QTRY_VERIFY(sample.s.ui.find(u"integrityOk"_s));
            QVERIFY(gallery.shoot(sample.s.window.get(), u"journal_integrity_ok_"_s + name));
        }
    }

    void importance_data() { Gallery::rows(); }
    void importance() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] : kSizes) {
            Sample sample;
            auto* tab = sample.s.show(new Importance(sample.s.c()), size);
            QTRY_VERIFY(tab->items());
            // The samples hold two types with a level of their own, so the picture shows both
            // marked and plain rows.
            QCOMPARE(tab->ownCount(), 2);
            QVERIFY(gallery.shoot(sample.s.window.get(), u"journal_importance_"_s + name));
        }
    }
};

TABRO_TEST(JournalTabsGalleryTest)
#include "journal_tabs_gallery_test.moc"
