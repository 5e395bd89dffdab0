// The employee list of a branch with 2,000 working employees and 3,000 shifts in the week,
// loaded from the in-process fake server: from the requests to the first painted frame, a search
// keystroke and scrolling end to end, against a plain QListView over a QSortFilterProxyModel of
// the same rows' texts read from the same answers. Narrow, so that the list has the whole width.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/staff_time.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
constexpr int kEmployees = 2000;
constexpr int kShifts = 3000;
const QString kBase = BenchSignedIn::base;
const QSize kSize(900, 800);
// week() picks from these by shift number modulo 6, a literal that has to follow the length of
// this array. Over 3,000 shifts that gives 1,500 CLOSED and 500 each of OPEN, PROBLEM and
// CORRECTED.
const char* const kStatuses[] = {"CLOSED", "CLOSED", "OPEN", "PROBLEM", "CLOSED", "CORRECTED"};

QJsonObject employees() {
    static const QJsonObject all = [] {
        QJsonArray out;
        // 7919 has no common factor with 2,000, so the products modulo 2,000 run through every
        // number once: the names are all different but not in the order of the ids (employee 1
        // gets number 1919, employee 2 gets 1838).
        for (int i = 0; i < kEmployees; ++i)
            out.append(QJsonObject{{"id", QStringLiteral("e%1").arg(i)},
                                   {"fullName", QStringLiteral("Сотрудник%1 Фамилия").arg((i * 7919) % kEmployees)},
                                   {"phone", QStringLiteral("+7701%1").arg(i, 7, 10, QLatin1Char('0'))},
                                   {"status", "ACTIVE"},
                                   {"training", i % 13 == 0},
                                   {"version", 1},
                                   {"position", QJsonObject{{"id", "p"}, {"name", i % 3 ? "Повар" : "Кассир"}}}});
        return QJsonObject{{"items", out}};
    }();
    return all;
}

QJsonObject week() {
    static const QJsonObject all = [] {
        QJsonArray shifts;
        const QDateTime monday(QDate(2025, 3, 3), QTime(3, 0), QTimeZone::utc());
        // Check-ins are ten minutes apart from 03:00 UTC, so shift 6 starts at 04:00. 31 shares no
        // factor with 2,000, so the first 2,000 shifts go to one employee each and the other 1,000
        // give half of them a second: shifts 1 and 2001 both belong to e31, one CLOSED and one
        // PROBLEM.
        for (int i = 0; i < kShifts; ++i) {
            const char* status = kStatuses[i % 6];
            QJsonObject s{{"id", QStringLiteral("s%1").arg(i)},
                          {"employeeId", QStringLiteral("e%1").arg((i * 31) % kEmployees)},
                          {"employeeName", "Сотрудник"},
                          {"status", status},
                          {"checkInAt", monday.addSecs(i * 600).toString(Qt::ISODate)}};
            // The QByteArray makes this a comparison of the text; two char pointers would be
            // compared by address.
            if (QByteArray(status) == "PROBLEM")
                s.insert("problem", i % 2 ? "NOT_CLOSED" : "TOO_LONG");
            shifts.append(s);
        }
        return QJsonObject{{"from", "2025-03-03"}, {"to", "2025-03-09"}, {"totalHours", "9000"},
                           {"employees", QJsonArray()}, {"shifts", shifts}};
    }();
    return all;
}

// Built on the first call and kept until the process ends, so that the tab and the plain list
// share one server. The list of positions is answered empty.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"employee.manage", "timesheet.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/employees", FakeResponse::json(employees()));
        server.on("GET", kBase + "/timesheet", FakeResponse::json(week()));
        server.on("GET", kBase + "/positions", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;

// The tab belongs to the window as its Qt child, so the three pointers are good for as long as
// this object lives.
struct ShownTab {
    QWidget window;
    StaffTab* tab;
    QLineEdit* search;
    QScrollArea* list;
    // The time is added to *open, not assigned, so the caller sets the starting value. Without a
    // pointer the tab is opened the same way and the time is dropped, as the keystroke and scroll
    // runs need.
    explicit ShownTab(double* open = nullptr) {
        // Pins the tab's clock to the Wednesday of the served week, so what it shows doesn't
        // depend on the day of the run. It is set before the tab is made, and stays set for the
        // process.
        staffNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(7, 0), QTimeZone::utc()); };
        BenchSignedIn& bench = signedIn();
        window.resize(kSize);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new StaffTab(bench.controller(), &window);
        tab->resize(kSize);
        tab->show();
        // The employees being there isn't enough: the frame counts once the tab has also stopped
        // loading.
        while (!tab->working() || tab->loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        list = tab->list();
        paint();
        if (open)
            *open += msSince(start);
        search = tab->findChild<QLineEdit*>(QStringLiteral("staffSearch"));
        // The scroll benchmark needs a range to move through, and the maximum is 0 until the rows
        // are laid out. The opening time has been taken by now, so this wait isn't part of it.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // Pending events go first, so that layout and updates they carry are in the painted frame.
    void paint() {
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
};

QJsonObject fetched(QNetworkAccessManager& net, const QString& path) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain view of the same rows: name over position and what the employee does now.
struct Plain {
    // Members are destroyed in reverse order, so the view goes before the proxy and the proxy
    // before the model it reads.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QListView view;
    explicit Plain(double* open = nullptr) {
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        const QJsonObject people = fetched(net, QStringLiteral("/employees"));
        const QJsonObject shifts = fetched(net, QStringLiteral("/timesheet"));
        // Keyed by employee id and filled from all the shifts before the first row is made, so
        // each row needs one lookup.
        QHash<QString, QString> now;
        for (const QJsonValue& v : shifts.value(u"shifts").toArray()) {
            const QJsonObject s = v.toObject();
            const QString status = s.value(u"status").toString();
            QString& text = now[s.value(u"employeeId").toString()];
            // A problem replaces whatever is there, while an open shift fills only an empty text,
            // so a problem wins in either order. Characters 11 to 15 of the ISO time are the hour
            // and minute: shift 2, checked in at 2025-03-03T03:20:00Z, gives e62 "на смене с
            // 03:20".
            if (status == u"PROBLEM" || (status == u"OPEN" && text.isEmpty()))
                text = status == u"PROBLEM" ? QStringLiteral("смена с проблемой")
                                            : QStringLiteral("на смене с ") + s.value(u"checkInAt").toString().mid(11, 5);
        }
        for (const QJsonValue& v : people.value(u"items").toArray()) {
            const QJsonObject e = v.toObject();
            const QString id = e.value(u"id").toString();
            auto* row = new QStandardItem(e.value(u"fullName").toString() + u'\n' +
                                          e.value(u"position").toObject().value(u"name").toString() +
                                          QStringLiteral(" · ") + now.value(id, QStringLiteral("не на смене")));
            // The search text is kept apart from the shown text, so the filter looks at name and
            // phone and a position or shift wording can't match.
            row->setData(QString(e.value(u"fullName").toString() + u' ' + e.value(u"phone").toString()), Qt::UserRole);
            model.appendRow(row);
        }
        proxy.setSourceModel(&model);
        proxy.setFilterRole(Qt::UserRole);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        if (open)
            *open += msSince(start);
    }
};

void BM_Opens(benchmark::State& state) {
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(); }, [] { return benchOpenMs<Plain>(); });
    keepLeast(gOpen, "tab", open.ours);
    keepLeast(gOpen, "plain", open.plain);
    // Read back from gOpen after keepLeast, so the counter shows the kept figure, which main's
    // verdict uses too.
    state.counters["open_ms"] = gOpen["tab"];
}

void BM_TabKeystroke(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    // Each side gives its label, the keystroke, the step that takes it back and the painting.
    // Taking it back leaves the search empty, so the next keystroke again starts from the full
    // list. Every phone begins with +7701, so in the plain list "1" matches all the rows.
    benchKeystrokesInTurn(state,
                          {"staff keystroke", [&] { shown.search->insert(QStringLiteral("1")); },
                           [&] { shown.search->backspace(); }, [&] { shown.paint(); }},
                          {"plain keystroke", [&] { plain.proxy.setFilterFixedString(QStringLiteral("1")); },
                           [&] { plain.proxy.setFilterFixedString(QString()); },
                           [&] {
                               QCoreApplication::processEvents();
                               benchPaintFrame(&plain.view);
                           }});
}

void BM_TabScroll(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    benchScrollsInTurn(state, {"staff scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TabKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TabScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // This figure comes from gOpen by key; the two below are found by label, so those strings
        // have to equal the ones given to the keystroke and scroll benchmarks.
        benchVerdict("2,000 employees, the answer to the first painted frame", gOpen["tab"], gOpen["plain"],
                     kBenchLimit);
        benchVerdict("2,000 employees, a search keystroke", "staff keystroke", "plain keystroke", kBenchLimit);
        benchVerdict("2,000 employees, scrolling end to end", "staff scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
