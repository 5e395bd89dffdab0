// The timesheet's week of 300 employees and 2,000 shifts, loaded from the in-process fake
// server: from the request to the first painted frame and scrolling end to end, as the wide
// grid and as the narrow list, against a plain QTableView and QListView of the same texts read
// from the same answer; and opening the correction form under a line of the grid.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/common/branch_clock.h"
#include "ui/staff/shift_correction_form.h"
#include "ui/staff/staff_time.h"
#include "ui/staff/timesheet_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

namespace {
// Shift i belongs to employee i % 300 on day i / 300 % 7, so nobody has two shifts on one day. The
// first six days are full; the seventh holds 200 shifts, for employees 0 to 199.
constexpr int kEmployees = 300;
constexpr int kShifts = 2000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kWide(1400, 900);
const QSize kNarrow(700, 900);
// Picked by i % 7, so the length of this list and that modulus must stay equal. The repeats set
// the mix: four shifts in seven are CLOSED.
const char* const kStatuses[] = {"CLOSED", "CLOSED", "CORRECTED", "PROBLEM", "CLOSED", "OPEN", "CLOSED"};

// Builds the answer on the first call and returns that same object afterwards. Every value comes
// from a loop index or a constant, so each run measures the same data.
QJsonObject week() {
    static const QJsonObject all = [] {
        QJsonArray employees;
        for (int e = 0; e < kEmployees; ++e)
            employees.append(QJsonObject{{"employeeId", QStringLiteral("e%1").arg(e)},
                                         {"fullName", QStringLiteral("Сотрудник%1 Фамилия").arg(e)},
                                         {"positionName", e % 3 ? "Повар" : "Кассир"},
                                         {"shifts", 7},
                                         {"paidMinutes", 2400 + e},
                                         {"awaiting", e % 7 == 0 ? 1 : 0},
                                         {"hours", QStringLiteral("%1.5").arg(30 + e % 20)},
                                         {"problems", e % 5 == 0 ? 1 : 0}});
        QJsonArray shifts;
        const QDateTime monday(QDate(2025, 3, 3), QTime(3, 0), QTimeZone::utc());
        for (int i = 0; i < kShifts; ++i) {
            // Shift 450 falls on day 1, Tuesday; 450 % 8 is 2, so it starts an hour after 03:00
            // UTC, at 04:00. The latest start is 06:30, so a shift of eight hours ends on the date
            // it began.
            const int day = i / kEmployees % 7;
            const QDateTime in = monday.addDays(day).addSecs((i % 8) * 1800);
            const char* status = kStatuses[i % 7];
            QJsonObject s{{"id", QStringLiteral("s%1").arg(i)},
                          {"employeeId", QStringLiteral("e%1").arg(i % kEmployees)},
                          {"businessDate", in.date().toString(Qt::ISODate)},
                          {"status", status},
                          {"checkInAt", in.toString(Qt::ISODate)},
                          {"hours", 8},
                          {"restaurantName", "Абая"}};
            // An OPEN shift has no check-out, and neither has one whose index is a multiple of 11.
            // The QByteArray makes this a comparison of texts; two char pointers would compare
            // addresses.
            if (QByteArray(status) != "OPEN" && i % 11)
                s.insert("checkOutAt", in.addSecs(8 * 3600).toString(Qt::ISODate));
            if (QByteArray(status) == "PROBLEM")
                s.insert("problem", i % 2 ? "NOT_CLOSED" : "TOO_LONG");
            // Odd shifts carry pay, and one in three of those awaits a decision on overtime: 1, 7
            // and 13 do, 3 and 5 don't.
            if (i % 2)
                s.insert("pay", QJsonObject{{"paidMinutes", 480}, {"overtime", i % 6 == 1 ? "AWAITING" : "NONE"}});
            shifts.append(s);
        }
        return QJsonObject{{"from", "2025-03-03"}, {"to", "2025-03-09"}, {"totalHours", "9000"},
                           {"employees", employees}, {"shifts", shifts}};
    }();
    return all;
}

// Made on the first call, then shared by the passes of both benchmarks. It is never deleted, so
// its destructor doesn't run at exit.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"timesheet.view", "shift.correct"}, [](FakeServer& server) {
        server.on("GET", kApi + "/timesheet", FakeResponse::json(week()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Filled through inTurn and read in main by name. The names in BM_Grid and BM_List must match
// those in main, because operator[] adds a zero for an unknown key instead of failing.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
// Zero means not measured yet; inTurn relies on this when it keeps the smaller value.
double gForm = 0;

// The tab's passes, each also timing the correction form opened where it is asked for.
struct Passes : BenchPasses {
    std::vector<double> opened;
};

// Each pass builds its own window and tab. The window is a local that owns the tab as its child,
// so both are gone before the next pass; just the sign-in is shared.
void tabPass(QSize size, bool form, Passes& f) {
    // Fixes the time at Wednesday of the served week, before the tab exists, so the result doesn't
    // depend on the day the bench is run.
    staffNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(7, 0), QTimeZone::utc()); };
    // Fetched before the timer starts, so making the shared sign-in isn't counted in the first
    // pass.
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(size);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new TimesheetTab(bench.controller(), &window);
    tab->resize(size);
    tab->show();
    // The answer arrives through the event loop, so events must run until the tab holds a week.
    // WaitForMoreEvents sleeps instead of spinning. The extra round after the loop lets queued
    // work run before the frame is painted.
    while (!tab->week())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("timesheet"));
    // While the maximum is zero there is nothing to scroll, and the measurement would cover no
    // movement. This wait lies between the two timed spans and counts in neither.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    if (form) {
        // A cell of a line in the middle of the week.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
        const auto tapped = std::chrono::steady_clock::now();
        // This is s450, the Tuesday shift of e150 in the middle line, which is why the bar was
        // first set to half its range.
        tab->_tapCell(QStringLiteral("s%1").arg(kEmployees + kEmployees / 2));
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        f.opened.push_back(msSince(tapped));
        benchmark::DoNotOptimize(tab->form());
    }
}

// Blocks in the event loop until the reply is finished. A failed or unparsable reply gives an
// empty object, and so a view without rows.
QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/timesheet"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// A plain view shown, painted once and scrolled end to end: the open and scroll times kept.
void showPlain(QAbstractItemView& view, QSize size, const std::function<void()>& laidOut,
               std::chrono::steady_clock::time_point start, BenchPasses& f) {
    // Views can also scroll item by item; per pixel makes the range a distance in pixels,
    // comparable with the tab's scroll area.
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(size);
    view.show();
    // Fitting the table's rows to their texts needs to be inside the timed span. The caller took
    // start before its request, so the open time also covers fetching, parsing and filling the
    // model.
    laidOut();
    QCoreApplication::processEvents();
    benchPaintFrame(&view);
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(view.verticalScrollBar(), view.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The same texts as the grid: a line per employee, a column per day with its shifts one under
// another, the total.
void tablePass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject answer = fetched(net);
    const QJsonArray employees = answer.value(u"employees").toArray();
    QHash<QString, int> rowOf;
    // Column 0 is the name, 1 to 7 are the days and 8 is the hours. The model is declared before
    // the table and so outlives the view that points to it.
    QStandardItemModel model(int(employees.size()), 9);
    for (int r = 0; r < employees.size(); ++r) {
        const QJsonObject e = employees[r].toObject();
        rowOf.insert(e.value(u"employeeId").toString(), r);
        model.setItem(
            r, 0,
            new QStandardItem(e.value(u"fullName").toString() + u'\n' + e.value(u"positionName").toString()));
        model.setItem(r, 8, new QStandardItem(e.value(u"hours").toString() + QStringLiteral(" ч")));
    }
    std::vector<QStringList> cells(size_t(employees.size()) * 7);
    // Must be the Monday that week() serves, as a day's index is its distance from this date.
    const QDate first(2025, 3, 3);
    for (const QJsonValue& v : answer.value(u"shifts").toArray()) {
        const QJsonObject s = v.toObject();
        const int r = rowOf.value(s.value(u"employeeId").toString(), -1);
        const qint64 d = first.daysTo(QDate::fromString(s.value(u"businessDate").toString(), Qt::ISODate));
        // An unknown employee or a date outside the week would index beyond cells.
        if (r < 0 || d < 0 || d > 6)
            continue;
        // For s450 this is row 150, day 1: cells[1051], later column 2. From 2025-03-04T04:00:00Z,
        // mid(11, 5) takes 04:00, and the text is 04:00 over 12:00. Without a check-out the second
        // line stays empty.
        cells[size_t(r) * 7 + size_t(d)] << s.value(u"checkInAt").toString().mid(11, 5) + u'\n' +
                                                s.value(u"checkOutAt").toString().mid(11, 5);
    }
    for (int r = 0; r < employees.size(); ++r)
        for (int d = 0; d < 7; ++d)
            model.setItem(r, d + 1, new QStandardItem(cells[size_t(r) * 7 + size_t(d)].join(u"\n\n")));
    QTableView table;
    table.setModel(&model);
    showPlain(
        table, kWide, [&table] { table.resizeRowsToContents(); }, start, f);
}

// The narrow counterpart builds one text per employee and doesn't walk the shifts, though the
// whole answer is still fetched and parsed.
void listPass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject answer = fetched(net);
    QStringList lines;
    for (const QJsonValue& v : answer.value(u"employees").toArray()) {
        const QJsonObject e = v.toObject();
        lines << e.value(u"fullName").toString() + u'\n' + e.value(u"positionName").toString() +
                     QStringLiteral(" · смен ") + QString::number(e.value(u"shifts").toInt()) + u"   " +
                     e.value(u"hours").toString() + QStringLiteral(" ч");
    }
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    showPlain(
        list, kNarrow, [] {}, start, f);
}

// The tab and a plain view a pass each in turn.
void inTurn(benchmark::State& state, const std::string& name, const std::string& plainName, QSize size,
            bool form, void (*plainPass)(QNetworkAccessManager&, BenchPasses&)) {
    QNetworkAccessManager net;
    Passes ours;
    BenchPasses plain;
    benchInTurn(
        state, [&] { tabPass(size, form, ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, name, ours, plainName, plain);
    if (form) {
        // Takes the median of this run's passes; if the benchmark is run again in the same
        // process, the smallest median is kept.
        const double opened = median(ours.opened);
        gForm = gForm > 0 ? std::min(gForm, opened) : opened;
        state.counters["form_ms"] = gForm;
    }
}

void BM_Grid(benchmark::State& state) {
    inTurn(state, "grid", "table", kWide, true, tablePass);
}
void BM_List(benchmark::State& state) {
    inTurn(state, "list", "plainList", kNarrow, false, listPass);
}
} // namespace

BENCHMARK(BM_Grid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The verdicts read the collected figures, so this function has to run after the benchmarks.
    // The form has no plain counterpart, so its time is printed without a verdict.
    return benchMain(argc, argv, [] {
        benchVerdict("timesheet grid, the answer to the first painted frame", gOpen["grid"], gOpen["table"],
                     kBenchLimit);
        benchVerdict("timesheet grid, scrolling end to end", gScroll["grid"], gScroll["table"], kBenchScrollLimit);
        benchVerdict("timesheet list, the answer to the first painted frame", gOpen["list"], gOpen["plainList"],
                     kBenchLimit);
        benchVerdict("timesheet list, scrolling end to end", gScroll["list"], gScroll["plainList"], kBenchScrollLimit);
        std::printf("timesheet grid, opening the correction form under a line: %.3f ms\n", gForm);
    });
}
