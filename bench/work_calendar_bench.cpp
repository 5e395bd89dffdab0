// The work calendar with a month whose every day is marked and forty forecast events, loaded from
// the in-process fake server: from the request to the first painted frame and scrolling the page
// end to end, against a plain QTableWidget of the month's places over a QListWidget of the same
// days' and events' texts read from the same answer, on a page that scrolls as a whole.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/branch/calendar_marks.h"
#include "ui/branch/calendar_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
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

// The month's places and the rows' texts in plain views, on one page that scrolls as the
// calendar's does: the list stands at the height of its rows under the grid.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const Strings& strings = Strings::of();
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply =
        net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/calendar?month=2026-03"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    QWidget window;
    window.resize(kSize);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(&window);
    area->setWidgetResizable(true);
    outer->addWidget(area);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* grid = new QTableWidget(6, 7, page);
    grid->setMinimumHeight(6 * 76);
    const int blanks = kFirst.dayOfWeek() - 1;
    const QJsonArray days = read.value(u"days").toArray();
    for (int d = 0; d < days.size(); ++d) {
        const QJsonObject effective = days[d].toObject().value(u"effective").toObject();
        grid->setItem(
            (blanks + d) / 7, (blanks + d) % 7,
            new QTableWidgetItem(QString::number(d + 1) + u'\n' +
                                 calendarKindOf(CalendarMark::fromJson(effective), strings.settings())));
    }
    auto* list = new QListWidget(page);
    list->setUniformItemSizes(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QJsonValue& v : days) {
        const QJsonObject effective = v.toObject().value(u"effective").toObject();
        list->addItem(dayTitle(v.toObject().value(u"date").toString(), strings) + u'\n' +
                      hoursText(CalendarMark::fromJson(effective), strings));
    }
    for (const QJsonValue& v : read.value(u"events").toArray())
        list->addItem(v.toObject().value(u"name").toString() + u'\n' +
                      dayTitle(v.toObject().value(u"date").toString(), strings));
    list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    column->addWidget(grid);
    column->addWidget(list);
    area->setWidget(page);
    window.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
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
