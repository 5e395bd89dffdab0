/*
 * Runs a real PivotReport against answers made in memory. Host sets up its routes when it is
 * built; a test then calls open() to make and show the report, and loaded() to wait for its data.
 * Each pivot request is turned into a shape name by shapeOf, and sampleTable answers that shape,
 * with the empty table standing in for a shape that has no sample. The saved-view routes read and
 * change Host's own list, which a test can fill before open() and look at afterwards. Refreshes
 * wait for HandClock, which ticks when fire() is called.
 */
#pragma once
// The pivot report over the fake server: a signed-in user viewing branch r2 for the last 7
// days, the stand-in server's sample tables answered by the shape of the request (rows, then
// "-by-" and the columns), saved views kept in memory, and a clock the test ticks by hand.

#include "test_main.h"
#include "../reports/reports_fixture.h"
#include "dev_server.h"
#include "stand_in_routes.h"
#include "kit_test_theme.h"
#include "ui/reports/pivot_report.h"
#include "ui/reports/report_loader.h"
#include "widgets/context_menu.h"
#include "widgets/overlay.h"

#include <QFile>
#include <QJsonDocument>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace pr {

inline const QString kPivot = u"/api/v1/analytics/pivot"_s;
inline const QString kViews = u"/api/v1/analytics/pivot-views"_s;

// A sample table of the stand-in server ("branch-by-weekday": rows, then "-by-" and the
// columns) as it answers the last seven days of the network's day, which its dated cells
// follow; "empty" is a period with no sales.
inline QJsonObject sampleTable(const QString& shape) {
    // A shape without a data file gives an empty object, which Host's route takes as the sign to
    // answer with the "empty" table.
    if (!QFile::exists(tabroSourceDir() + u"/tools/devserver/data/analytics/pivot-tables/"_s + shape + u".json"_s))
        return {};
    static const DevServer stand(standInData());
    // The day is taken in the network's time zone, not in UTC: at 20:00 UTC it is already the next
    // day in Almaty.
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Almaty")).date();
    const QStringList parts = shape.split(u"-by-"_s);
    FakeRequest request{.method = "GET", .path = u"/api/v1/analytics/pivot"_s};
    // An underscore in the shape stands for a comma in the query, as a shape is also a file name.
    // Going back 6 days and counting today makes seven days.
    QList<QPair<QString, QString>> query{{u"rows"_s, QString(parts.value(0)).replace(u'_', u',')},
                                         {u"measures"_s, u"revenue,orders,avgCheck"_s},
                                         {u"from"_s, today.addDays(-6).toString(Qt::ISODate)},
                                         {u"to"_s, shape == u"empty" ? u"2023-01-01"_s : today.toString(Qt::ISODate)}};
    if (parts.size() > 1)
        query.append({u"columns"_s, QString(parts.value(1)).replace(u'_', u',')});
    request.query.setQueryItems(query);
    QJsonObject table = QJsonDocument::fromJson(stand.answer(request).body).object();
    // The table was made for the real current week, so its period is overwritten with fixed dates,
    // again seven days. What the report shows as its period then does not change from one run to
    // the next.
    table.insert(u"from"_s, u"2025-02-27"_s);
    table.insert(u"to"_s, u"2025-03-05"_s);
    return table;
}

// The reverse of the split in sampleTable: rows "branch,channel" and columns "weekday" give
// "branch_channel-by-weekday", and without columns the "-by-" part is left out. The values are
// fully decoded first, since a comma may arrive as %2C.
inline QString shapeOf(const FakeRequest& r) {
    QString shape = r.query.queryItemValue(u"rows"_s, QUrl::FullyDecoded).replace(u',', u'_');
    if (const QString columns = r.query.queryItemValue(u"columns"_s, QUrl::FullyDecoded); !columns.isEmpty())
        shape += u"-by-"_s + QString(columns).replace(u',', u'_');
    return shape;
}

inline QJsonObject view(const QString& id, const QString& name, bool shared, QJsonObject definition,
                        std::optional<bool> canEdit = std::nullopt) {
    // canEdit is added only when given, so a test can also send a view without it and get the
    // reader's default.
    QJsonObject v{{u"id"_s, id}, {u"name"_s, name}, {u"shared"_s, shared}, {u"definition"_s, definition}};
    if (canEdit)
        v.insert(u"canEdit"_s, *canEdit);
    return v;
}
inline QJsonObject definition(QStringList rows, QStringList columns, QStringList measures,
                              QJsonValue channel = QJsonValue::Null) {
    return {{u"rows"_s, QJsonArray::fromStringList(rows)},
            {u"columns"_s, QJsonArray::fromStringList(columns)},
            {u"measures"_s, QJsonArray::fromStringList(measures)},
            {u"channel"_s, channel},
            {u"filters"_s, QJsonObject{}}};
}

// The clock of the auto-refresh, ticked by the test.
struct HandClock {
    int interval = 0;
    std::function<void()> tick;
    PivotClock clock() {
        // The returned function holds a pointer to this clock, so the clock must stay in place for
        // as long as the report may set its timer. A later call replaces both the interval and the
        // callback.
        return [this](int ms, std::function<void()> t) {
            interval = ms;
            tick = std::move(t);
        };
    }
    // Does nothing before the report has set an interval, or after it has set 0, so a stopped
    // refresh stays stopped.
    void fire() {
        if (interval > 0 && tick)
            tick();
    }
};

struct Host : ScreenHarness {
    KitScope scope{{.reducedMotion = true}};
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout(window.get());
    // The window owns the report once it is in the layout; this pointer turns null when the report
    // is deleted, which loaded() checks.
    QPointer<PivotReport> report;
    QList<QJsonObject> views;
    HandClock hand;
    int viewSerial = 0;

    explicit Host(QStringList rights = {u"analytics.view"_s}) : f(reportsFixture(rights)) {
        layout->setContentsMargins(0, 0, 0, 0);
        setRoot(window.get());
        server().on("GET", kPivot, [](const FakeRequest& r) {
            // Answers by the shape of each request, so changing rows or columns in the report
            // brings another table without new routes.
            const QJsonObject table = sampleTable(shapeOf(r));
            return FakeResponse::json(table.isEmpty() ? sampleTable(u"empty"_s) : table);
        });
        // The list is read at the time of the request, so views added after Host was built are
        // served too.
        server().on("GET", kViews, [this](const FakeRequest&) {
            QJsonArray items;
            for (const QJsonObject& v : views)
                items.append(v);
            return FakeResponse::json(QJsonObject{{u"items"_s, items}});
        });
        server().on("POST", kViews, [this](const FakeRequest& r) {
            QJsonObject made = r.json().toObject();
            // The number goes up with each save and is not lowered by a delete, so "v-new1" is not
            // given out twice.
            made.insert(u"id"_s, QString(u"v-new"_s + QString::number(++viewSerial)));
            views.append(made);
            return FakeResponse::json(made, 201);
        });
        server().on("DELETE", kViews + u"/*"_s, [this](const FakeRequest& r) {
            // The id is the last part of the path. An id that matches no view removes nothing and
            // gets the same empty answer.
            const QString id = r.path.section(u'/', -1);
            views.erase(
                std::remove_if(views.begin(), views.end(),
                               [&](const QJsonObject& v) { return v.value(u"id"_s).toString() == id; }),
                views.end());
            return FakeResponse::empty();
        });
    }
    // Open requests are waited for first, because the route handlers use this object's members.
    ~Host() {
        (void)allAnswered(*f->controller->api().client());
        // The window is closed by hand before the members go. In the usual reverse order the
        // clock, declared later, would be destroyed while the report could still use it.
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    ReportFilterNotifier& filter() { return reportFilterOf(c()); }

    PivotReport* open(int width = 1200, int height = 900) {
        report = new PivotReport(c());
        // The clock is handed over before the report is shown, so that its refreshes wait for the
        // test and not for real time.
        report->setAutoClock(hand.clock());
        layout->addWidget(report);
        window->resize(width, height);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return report;
    }
    // Data alone is not enough: other requests, such as the one for saved views, may still be on
    // the way and would disturb a count or a screenshot.
    bool loaded() {
        return tabroWaitFor([this] { return report && report->loader()->data().has_value(); }, 30000) &&
               allAnswered(*c().api().client());
    }
    QList<FakeRequest> pivotRequests() const { return requestlog::to(f->server, kPivot); }
    TabroRoute* top() const {
        TabroOverlay* overlay = TabroOverlay::find(window.get());
        return overlay ? overlay->top() : nullptr;
    }
    QStringList menuKeys() const {
        QList<TabroMenuPoint*> points;
        if (TabroRoute* route = top())
            for (TabroMenuPoint* p : route->findChildren<TabroMenuPoint*>())
                if (p->isVisible())
                    points.append(p);
        // Children come in the order they were created, so the points are sorted by their height
        // on the screen to give the order a user sees. Hidden ones are already left out, and with
        // no menu open the list is empty.
        std::sort(points.begin(), points.end(), [](TabroMenuPoint* a, TabroMenuPoint* b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        QStringList out;
        for (TabroMenuPoint* p : points)
            out << p->objectName();
        return out;
    }
    void pressVisible(const QString& name) {
        QWidget* w = nullptr;
        (void)tabroWaitFor([&] { return (w = visibleNamed(name)) != nullptr; }, 10000);
        // A failed check returns from this helper alone: the test is marked as failed, but its
        // next lines still run.
        QVERIFY2(w, qPrintable(name));
        pressControl(w);
    }
};

} // namespace pr
