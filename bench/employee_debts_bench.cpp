// The employee debts page over 3,000 debtors loaded from the in-process fake server, in the
// table (wide) and in the painted rows (narrow), against a plain QTableView and a plain QListView
// of the same texts loaded by the same read: from the answer asked for to the first painted
// frame, and scrolling the page end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/finance/employee_debts_texts.h"
#include "plain_view.h"
#include "state/finance/finance_api.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/payroll/employee_debts_screen.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kCount = 3000;
const QString kBase = BenchSignedIn::base;

QJsonObject debts() {
    static const QJsonObject all = [] {
        QJsonArray out;
        for (int i = 0; i < kCount; ++i) {
            QJsonObject row{{"employeeId", QStringLiteral("e%1").arg(i)},
                            {"name", QStringLiteral("Сотрудникова%1 Айгерим Сериковна").arg(i)},
                            {"debt", QStringLiteral("%1.50").arg(1000 + i * 37)},
                            {"toWithhold", QStringLiteral("%1.00").arg(i * 11)},
                            {"open", QStringLiteral("%1.50").arg(1000 + i * 26)},
                            {"old", i % 7 == 0}};
            if (i % 5 != 0)
                row.insert("ageDays", 3 + i % 140);
            out.append(row);
        }
        return QJsonObject{
            {"items", out},
            {"totals", QJsonObject{{"debt", "1000.00"}, {"toWithhold", "0.00"}, {"open", "1000.00"}}}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"employee.debt.manage"}, [](FakeServer& server) {
        server.on("GET", kBase + "/employee-debts", FakeResponse::json(debts()));
        server.on("GET", kBase + "/till-surpluses", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    static const FinanceClock clock =
        setFinanceNow([] { return QDateTime(QDate(2026, 12, 31), QTime(20, 0)); });
    (void)clock;
    return *made;
}

// The row pitch of the page's table, read from ours (which is made first).
int gPitch = 0;

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page, made, loaded and painted once, at the width given.
template <int Width> struct ShownPage {
    QWidget window;
    EmployeeDebtsScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(Width, 800);
        page = new EmployeeDebtsScreen(signedIn().controller(), &window);
        page->resize(Width, 800);
        window.show();
        waitFor([this] { return page->debts().has_value() && !page->loading(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("edScroll"));
        if (auto* table = page->findChild<TabroTable*>(QStringLiteral("edTable")))
            gPitch = table->linePitch();
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};
using WidePage = ShownPage<1280>;
using NarrowPage = ShownPage<700>;

QList<QJsonObject> readRows() {
    // The plain table reads the answer's JSON itself, as a page without records would.
    const QJsonObject answer =
        run(signedIn().controller().api().get(QStringLiteral("/employee-debts"), ApiQuery{})).toObject();
    QList<QJsonObject> rows;
    for (const QJsonValue& v : answer.value(u"items").toArray())
        rows.append(v.toObject());
    return rows;
}

// The rows as the page shows them: in the table the five cells, in the painted rows the name
// and its debt over the amounts to withhold and waiting, and the age.
std::vector<QStringList> plainRows(bool wide) {
    const EmployeeDebtTexts& t = appStrings().employeeDebts();
    const QString colon = QStringLiteral(": ");
    std::vector<QStringList> rows;
    for (const QJsonObject& row : readRows()) {
        const QString name = row.value(u"name").toString();
        const QString debt = money(row.value(u"debt").toString());
        const QString toWithhold = money(row.value(u"toWithhold").toString());
        const QString open = money(row.value(u"open").toString());
        const QJsonValue age = row.value(u"ageDays");
        const QString ageText = age.isDouble() ? t.ageDays(int(age.toInteger())) : QString();
        if (wide) {
            rows.push_back({name, debt, toWithhold, open, ageText});
            continue;
        }
        QStringList parts{t.colToWithhold() + colon + toWithhold, t.colOpen() + colon + open};
        if (!ageText.isEmpty())
            parts << ageText;
        rows.push_back({name + QStringLiteral("  ") + debt, parts.join(QStringLiteral(" · "))});
    }
    return rows;
}

BenchPlainShape plainShape(bool wide) {
    const EmployeeDebtTexts& t = appStrings().employeeDebts();
    if (wide)
        return {.headers = {t.colEmployee(), t.colDebt(), t.colToWithhold(), t.colOpen(), t.colAge()},
                .rowHeight = gPitch,
                .rightAligned = {1, 2, 3},
                .size = {1280, 800}};
    return {.wrap = true, .size = {700, 800}};
}

// The same rows in the plain view, at the page's width.
template <bool Wide> struct Plain {
    BenchPlainView plain{plainShape(Wide)};
    Plain() {
        plain.setRows(plainRows(Wide));
        plain.paint();
    }
};
using PlainTable = Plain<true>;
using PlainList = Plain<false>;

void BM_WideFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<WidePage, PlainTable>(state, "table first frame", "plain table first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<NarrowPage, PlainList>(state, "rows first frame", "plain list first frame");
}
void BM_WideScroll(benchmark::State& state) {
    WidePage shown;
    PlainTable plain;
    benchScrollsInTurn(state, {"table scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain table scroll", plain.plain.scrollBar(), plain.plain.painted()});
}
void BM_NarrowScroll(benchmark::State& state) {
    NarrowPage shown;
    PlainList plain;
    benchScrollsInTurn(state, {"rows scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain list scroll", plain.plain.scrollBar(), plain.plain.painted()});
}
} // namespace

BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WideScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("3,000 employee debts in the table, the answer to the first painted frame",
                     "table first frame", "plain table first frame", kBenchLimit);
        benchVerdict("3,000 employee debts in the painted rows, the answer to the first painted frame",
                     "rows first frame", "plain list first frame", kBenchLimit);
        benchVerdict("3,000 employee debts in the table, scrolling end to end", "table scroll",
                     "plain table scroll", kBenchScrollLimit);
        benchVerdict("3,000 employee debts in the painted rows, scrolling end to end",
                     "rows scroll", "plain list scroll", kBenchScrollLimit);
    });
}
