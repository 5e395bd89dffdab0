// The work calendar with a month whose every day is marked and forty forecast events, loaded from
// the in-process fake server: from the request to the first painted frame and scrolling the page
// end to end, against a plain QTableView of the month's places over QListViews of the same
// days' and events' texts read from the same answer, on a page that scrolls as a whole.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/settings/settings_texts.h"
#include "plain_view.h"
#include "state/staff/work_calendar_records.h"
#include "ui/branch/calendar_marks.h"
#include "ui/branch/calendar_screen.h"

#include <QComboBox>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kEvents = 40;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 900);
const QDate kFirst(2026, 3, 1);

QJsonObject mark(const char* kind, const char* level, bool times) {
    QJsonObject m{{"kind", kind}, {"level", level}, {"movedDayOff", false}, {"note", "Отмечено для бенча"}};
    if (times) {
        m.insert("opensAt", "10:00");
        m.insert("closesAt", "18:00");
        m.insert("lastPickupAt", "17:30");
    }
    return m;
}

QJsonObject answer() {
    static const QJsonObject all = [] {
        static const char* kinds[] = {"HOLIDAY", "SHORT", "CLOSED", "REGULAR"};
        static const char* levels[] = {"NETWORK", "CITY", "RESTAURANT", "COUNTRY"};
        QJsonArray days;
        for (int d = 1; d <= 31; ++d) {
            const QString date = kFirst.addDays(d - 1).toString(Qt::ISODate);
            const bool own = d % 3 == 0;
            days.append(
                QJsonObject{{"date", date},
                            {"effective", mark(kinds[d % 4], own ? "RESTAURANT" : levels[d % 4], d % 2)},
                            {"own", own ? QJsonValue(mark(kinds[d % 4], "RESTAURANT", d % 2)) : QJsonValue()},
                            {"overridden", QJsonArray{mark("SHORT", "NETWORK", false)}}});
        }
        QJsonArray events;
        for (int e = 0; e < kEvents; ++e)
            events.append(QJsonObject{{"id", QStringLiteral("e%1").arg(e)},
                                      {"name", QStringLiteral("Событие %1 рядом с филиалом").arg(e)},
                                      {"date", kFirst.addDays(e % 31).toString(Qt::ISODate)},
                                      {"level", e % 2 ? "RESTAURANT" : "NETWORK"}});
        return QJsonObject{{"month", "2026-03"}, {"today", "2026-03-15"}, {"canManage", true},
                           {"days", days},       {"events", events},      {"countries", QJsonArray{}}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"restaurant.hours.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/calendar", FakeResponse::json(answer()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

void calendarPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* screen = new WorkCalendarScreen(bench.controller(), &window);
    column->addWidget(screen);
    while (!screen->loadedMonth())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    auto* area = screen->findChild<QScrollArea*>(QStringLiteral("calendarScroll"));
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The month's places and the panels' rows in plain views on one page that scrolls as the
// calendar's does: the grid as a table of the week's days, a place as tall as ours, holding the
// day and its mark; under it the marked days and the events as lists standing at the height of
// their rows, with the same titles, marks and lines; then the holidays' country and its choice.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const Strings& strings = Strings::of();
    const SettingsTexts& t = strings.settings();
    const auto start = std::chrono::steady_clock::now();
    const CalendarMonth month = CalendarMonth::fromJson(
        benchPlainFetch(net, QUrl(signedIn().server.url(kApi + "/calendar?month=2026-03"))).object());
    BenchPlainPage page(kSize);
    page.label(strings.common().monthYear(kFirst.year(), kFirst.month()));

    QStringList weekdays;
    for (int d = 1; d <= 7; ++d)
        weekdays << strings.common().weekdayShort(d).toLower();
    const CalendarGridModel model = WorkCalendarScreen::_gridModel(month, kFirst, strings);
    std::vector<QStringList> weeks;
    for (int place = 0; place < model.blanks + int(model.cells.size()); ++place) {
        if (place % 7 == 0)
            weeks.push_back(QStringList(7, QString()));
        if (place < model.blanks)
            continue;
        const CalendarCell& cell = model.cells[place - model.blanks];
        weeks.back()[place % 7] = cell.label.isEmpty() ? QString::number(cell.day)
                                                       : QString::number(cell.day) + u'\n' + cell.label;
    }
    BenchPlainView grid({.headers = weekdays,
                         .rowHeight = CalendarMonthGrid::cellHeight(true) + 4,
                         .wrap = true,
                         .fitRows = true});
    page.column->addWidget(grid.view());
    grid.setRows(weeks);

    page.label(t.markedDays());
    std::vector<QStringList> days;
    for (const CalendarDay& day : month.days) {
        const CalendarMark effective = day.effective.value_or(CalendarMark{});
        QStringList pieces;
        if (effective.kind != u"CLOSED" && !effective.opensAt.isEmpty())
            pieces << hoursText(effective, strings);
        if (effective.level != u"COUNTRY" && !effective.note.isEmpty())
            pieces << effective.note;
        pieces << WorkCalendarScreen::_whereText(day, t);
        days.push_back({dayTitle(day.date, strings) + QStringLiteral("  ") + calendarKindOf(effective, t),
                        pieces.join(QStringLiteral(". "))});
    }
    BenchPlainView dayList({.wrap = true, .fitRows = true});
    page.column->addWidget(dayList.view());
    dayList.setRows(days);

    auto* eventsHead = new QHBoxLayout;
    eventsHead->addWidget(page.label(t.forecastEvents()), 1);
    eventsHead->addWidget(new QPushButton(t.addEvent()));
    page.column->addLayout(eventsHead);
    std::vector<QStringList> events;
    for (const CalendarEvent& event : month.events)
        events.push_back({event.name, dayTitle(event.date, strings) + QStringLiteral(", ") + t.calendarLevel(event.level)});
    BenchPlainView eventList({.wrap = true, .fitRows = true});
    page.column->addWidget(eventList.view());
    eventList.setRows(events);

    page.label(t.countryHolidays());
    page.label(month.countryName.isEmpty() ? t.noPublicHolidays() : t.publicHolidaysOf(month.countryName));
    auto* country = new QComboBox;
    for (const CalendarCountry& option : month.countries)
        country->addItem(option.name, option.code);
    country->addItem(t.withoutHolidays(), QString());
    page.column->addWidget(country);
    page.column->addStretch(1);
    page.paint();
    f.open.push_back(msSince(start));
    while (page.scrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(page.scrollBar(), page.painted());
    f.scroll.push_back(msSince(scrolled));
}

// The calendar and the plain views a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    calendarNow() = [] { return QDateTime(kFirst.addDays(14), QTime(12, 0)); };
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { calendarPass(ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "calendar", ours, "plain", plain);
    state.counters["frames"] = ours.framesPerPass();
}
} // namespace

// Medians of five: the first round of either pays the process's first fonts and glyphs.
BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("work calendar, the answer to the first painted frame", gOpen["calendar"],
                     gOpen["plain"], kBenchLimit);
        benchVerdict("work calendar, scrolling end to end", gScroll["calendar"], gScroll["plain"],
                     kBenchScrollLimit);
    });
}
