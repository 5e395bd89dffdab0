// Screenshots of both tabs over the stand-in server's sample data, wide and narrow, light and
// dark, of the operations dialog and of the transaction sheet
// (build/<preset>/screenshots/risk_*.png).
#include "kit_test_theme.h"
#include "risk_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"

using namespace risk;
using namespace Qt::StringLiterals;

namespace {

// Everything the tabs read comes from the stand-in's sample data.
struct Sample : Risk {
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    Sample() {
        const FakeHandler fromStand = [stand = stand](const FakeRequest& request) {
            return stand->answer(request);
        };
        for (const char* path : {"/control/**", "/till-custody", "/financial-transactions/**"})
            server().on("GET", b + QString::fromLatin1(path), fromStand);
        // The whole network: the sample's branches are not the fixture's.
        ReportFilterNotifier& filter = reportFilterOf(c());
        // Building a fresh filter from the two dates alone resets its other fields to their
        // defaults, the branch choice among them. It happens before a tab exists, so the first
        // read already covers the whole network.
        filter.setValue(ReportFilter{.from = filter.value().from, .to = filter.value().to});
    }
};

} // namespace

class RiskGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void tabs_data() { Gallery::rows(); }
    // Runs once for each row that Gallery::rows() adds, and each run shoots both tabs in both
    // sizes. The theme object is made before the windows, which are then built under it.
    void tabs() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [size, name] :
             {std::pair{QSize(1280, 860), u"wide"_s}, std::pair{QSize(420, 860), u"narrow"_s}}) {
            {
                // The inner braces destroy this Sample and its window before the next tab builds
                // its own, so the two never share a server, a filter or a widget name.
                Sample s;
                auto* journal = s.journal(size);
                QTRY_VERIFY(journal->loader()->data());
                QVERIFY(s.answered());
                // Every kind of sample event is there, and the picker knows its people.
                QCOMPARE(journal->rowCount(), 8);
                // The options include the entry for all employees, so four options mean three
                // people.
                QCOMPARE(journal->employeeOptions().size(), size_t(4));
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"risk_journal_"_s + name));
            }
            {
                Sample s;
                auto* report = s.show(new ExceptionsReport(s.c()), size);
                QTRY_VERIFY(report->loader()->data());
                QVERIFY(s.answered());
                QCOMPARE(report->employeeRows().size(), size_t(4));
                // The sample data must keep a highlighted employee in first place, or the picture
                // loses that state.
                QVERIFY(report->employeeRows().at(0).highlighted);
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"risk_exceptions_"_s + name));
            }
        }
    }

    void opened_data() { Gallery::rows(); }
    // Shoots what a tapped row opens. The row ids come from the sample data, so renaming the
    // employee or the event there breaks the taps.
    void opened() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            Sample s;
            auto* report = s.show(new ExceptionsReport(s.c()), {1280, 860});
            QTRY_VERIFY(report->loader()->data());
            tapRow(shownTable(s.window.get(), u"exceptionsTable"_s), u"exception-u-marat"_s);
            // The dialog opens some time after the tap, so the test waits for it to be visible
            // before it takes the picture.
            QTRY_VERIFY(visibleNamed(u"operationsDialog"_s));
            QVERIFY(s.answered());
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(s.window.get(), u"risk_operations_dialog"_s));
        }
        {
            Sample s;
            auto* journal = s.journal({900, 760});
            QTRY_VERIFY(journal->loader()->data());
            tapRow(shownTable(journal, u"riskTable"_s), u"risk-re-6"_s);
            QTRY_VERIFY(visibleNamed(u"txSheet"_s));
            QVERIFY(s.answered());
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(s.window.get(), u"risk_transaction_sheet"_s));
        }
    }
};

TABRO_TEST(RiskGalleryTest)
#include "gallery_test.moc"
