// Screenshots of the profit and loss and budget pages over the stand-in server's own samples,
// light and dark: wide with a line's drill-down beside the statement, narrow with the sheet,
// the dish view, and the budget grid with its plan dialog
// (build/<preset>/screenshots/finance_pnl_*.png, finance_budget_*.png).
#include "plan_fixture.h"
#include "test_main.h"
#include "format/display_forms.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/finance/planning/pnl_screen.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {
// Draws the profit and loss and budget pages from JSON files on disk and saves a picture at each
// stage. Each test opens a page through PageFixture, with samples() setting the routes, then waits
// for the page's data before it clicks or shoots, since a shot taken earlier would catch a page
// still loading. The clock stands at 29 December 2026 in both tests and in drillOf, so the three
// must move together.
QJsonObject sample(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    // QVERIFY returns from the function it stands in without a value, so it sits in a lambda here.
    // A file that does not open fails the test, but sample() still goes on and returns an empty
    // object.
    [&] { QVERIFY(file.open(QIODevice::ReadOnly)); }();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The stand-in keeps the operations of every line in one list; it answers a line's own.
FakeResponse drillOf(const FakeRequest& request) {
    const QString line = request.query.queryItemValue(u"line"_s);
    Arr items;
    for (const QJsonValue& item : sample(u"pnl/drill-down.json"_s).value("items").toArray()) {
        QJsonObject operation = item.toObject();
        if (operation.value("line").toString() != line)
            continue;
        // The stand-in's "@today-N": a day of the shot's December.
        const int back = operation.value("date").toString().section(u'-', 1).toInt();
        operation.insert("date", ymd(QDate(2026, 12, 29).addDays(-back)));
        items.append(operation);
    }
    return FakeResponse::json(Obj{{"items", items}});
}

void samples(FakeServer& s) {
    s.on("GET", kApi + u"/pnl"_s, FakeResponse::json(sample(u"pnl.json"_s)));
    s.on("GET", kApi + u"/pnl/branches"_s, FakeResponse::json(sample(u"pnl/branches.json"_s)));
    s.on("GET", kApi + u"/pnl/breakdown"_s, FakeResponse::json(sample(u"pnl/breakdown.json"_s)));
    // The one route with a handler, because its answer depends on the line asked for. The other
    // files are read once, when the routes are set.
    s.on("GET", kApi + u"/pnl/drill-down"_s, FakeHandler(drillOf));
    s.on("GET", kApi + u"/budget-versions"_s, FakeResponse::json(sample(u"budget-versions.json"_s)));
    s.on("GET", kApi + u"/budget"_s, FakeResponse::json(sample(u"budget.json"_s)));
}

const QStringList kRights{u"pnl.view"_s, u"budget.manage"_s};
} // namespace

class FinancePlanGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pnl_data() { Gallery::rows(); }
    void pnl() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Set before the page opens, because the page takes its first period from this clock, and
        // declared outside the blocks so that it outlives both pages.
        FixedFinanceDay day(QDateTime(QDate(2026, 12, 29), QTime(12, 0)));
        {
            PageFixture x(kRights, samples);
            auto* screen = x.open<PnlScreen>(1440);
            x.window->resize(1440, 900);
            QTRY_VERIFY(screen->statement());
            x.button(u"scope-true"_s)->click();
            // The branch figures add columns to the table, and a change of scope closes an open
            // line, so the line is tapped only after they are in.
            QTRY_VERIFY(screen->branchFigures());
            tapTableRow(x.find<TabroTable>(u"pnlTable"_s), u"pnlLine-PAYROLL"_s);
            QTRY_VERIFY(x.find(u"drillRows"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"finance_pnl_wide"_s));
            x.button(u"view-dishes"_s)->click();
            QTRY_VERIFY(x.find(u"dishTable"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"finance_pnl_dishes"_s));
        }
        {
            PageFixture x(kRights, samples);
            auto* screen = x.open<PnlScreen>(640);
            QTRY_VERIFY(screen->statement());
            QVERIFY(gallery.shoot(x.window.get(), u"finance_pnl_narrow"_s));
            auto* lines = x.find<TabroPaintedList>(u"pnlLines"_s);
            tabroShowInPage(lines, lines->rowRect(0));
            // The narrow page lists its lines in a painted list. Row 0 of the sample has to be a
            // line with a drill-down, or the wait below runs out.
            QTest::mouseClick(lines, Qt::LeftButton, {}, lines->rowRect(0).center());
            QTRY_VERIFY(x.find(u"drillRows"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"finance_pnl_sheet"_s));
        }
    }

    void budget_data() { Gallery::rows(); }
    void budget() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedFinanceDay day(QDateTime(QDate(2026, 12, 29), QTime(12, 0)));
        for (const int width : {1280, 640}) {
            PageFixture x(kRights, samples);
            auto* screen = x.open<BudgetScreen>(width);
            QTRY_VERIFY(screen->grid());
            QVERIFY(gallery.shoot(x.window.get(), width > 1000 ? u"finance_budget_wide"_s : u"finance_budget_narrow"_s));
            if (width > 1000) {
                // The key joins a line code and a month, so budget.json has to hold COGS for
                // December 2026.
                ScreenHarness(x.window.get()).press(u"plan-COGS-2026-12"_s);
                QTRY_VERIFY(x.find(u"planAmount"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"finance_budget_plan"_s));
            }
        }
    }
};

TABRO_TEST(FinancePlanGalleryTest)
#include "finance_plan_gallery_test.moc"
