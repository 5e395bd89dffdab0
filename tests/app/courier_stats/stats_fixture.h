#pragma once
// Courier statistics over the fake server on 5 March 2025, branch r2: the stand-in server's own
// sample report (two couriers and the total), small made-up answers for the edge cases, and the
// screen in a window of a chosen width.

#include "test_main.h"
#include "../reports/reports_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_file_dialogs.h"
#include "ui/common/message_area.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/stats_screen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace stats {

using Obj = QJsonObject;
using Arr = QJsonArray;

inline const QString kReport = u"/api/v1/delivery-stats/couriers"_s;
inline const QString kItems = u"/api/v1/delivery-stats/couriers/items"_s;
inline const QString kExport = u"/api/v1/delivery-stats/couriers/export"_s;

// The courier report as the stand-in server once shipped it (a copy of its own, so that the
// sample network can change).
inline QByteArray sampleBytes(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tests/app/courier_stats/data/")) + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline Obj sample(const QString& name) {
    return QJsonDocument::fromJson(sampleBytes(name)).object();
}
// The two couriers and their total, earnings visible.
inline Obj sampleReport() {
    return sample(u"couriers.json"_s);
}
inline QList<Obj> sampleItems() {
    QList<Obj> out;
    for (const QJsonValue& v : sample(u"couriers/items.json"_s).value(u"items").toArray())
        out.append(v.toObject());
    return out;
}

// One courier with a single zone; the total has no userId.
inline Obj courier(const std::optional<QString>& userId, const QString& name, int deliveries = 3) {
    Obj o{
        {"name", name},
        {"main", Obj{{"deliveries", deliveries},
                     {"revenue", "12000.00"},
                     {"earnings", "900.00"},
                     {"zones", Arr{Obj{{"zoneId", "z1"},
                                       {"name", "Центр"},
                                       {"orders", deliveries},
                                       {"revenue", "12000.00"},
                                       {"earnings", "900.00"},
                                       {"manualPrice", QJsonValue::Null}}}}}},
        {"time", Obj{{"avgRideMinutes", 22.5}, {"late", 1}, {"lateForGuest", 0}}},
        {"cash", Obj{{"start", "0.00"}, {"accepted", "5000.00"}, {"handedOver", "5000.00"}, {"end", "0.00"}}},
        {"returns", Obj{{"notDelivered", 0}, {"byKind", Arr{}}, {"cancelledAfterAssign", 0}}},
        {"shifts", Obj{{"shifts", 1}, {"minutes", 480}, {"deliveriesPerHour", 0.4}}},
        {"other", Obj{{"trips", 0}, {"tripOrders", 0}}}};
    if (userId)
        o.insert("userId", *userId);
    return o;
}

inline Obj answerOf(const QList<Obj>& couriers, QJsonValue earnings = true) {
    Arr list;
    for (const Obj& c : couriers)
        list.append(c);
    Obj a{{"couriers", list}, {"total", courier(std::nullopt, u""_s, 9)}};
    if (!earnings.isUndefined())
        a.insert("earningsVisible", earnings);
    return a;
}

// The shown report filter for 1 to 9 March 2025.
inline void march(BusinessController& c) {
    ReportFilterNotifier& filter = reportFilterOf(c);
    filter.setValue(filter.value().copyWith(QDate(2025, 3, 1), QDate(2025, 3, 9)));
}

// The saver put back after a test that replaced it.
struct SaverBack {
    FileSaver saver = courierCsvSaver();
    ~SaverBack() { courierCsvSaver() = saver; }
};

struct Stats {
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    TestFileDialogs dialogs;
    SaverBack saverBack;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<StatsScreen> screen;
    explicit Stats(std::optional<FakeResponse> answer = FakeResponse::json(sampleReport()), int width = 1280,
                   int height = 900) {
        f->controller->setFileDialogs(&dialogs);
        if (answer)
            f->server.on("GET", kReport, *answer);
        window->resize(width, height);
        window->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // A quiet interval no test run reaches: the tests tick by hand.
        screen = new StatsScreen(*f->controller, std::chrono::hours(1));
        layout->addWidget(screen);
        window->show();
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }
    ReportLoaderOf<CourierStatsReport>& loader() { return *screen->loader(); }
    [[nodiscard]] bool settled() {
        return tabroWaitFor([this] { return !loader().loading(); }, kTabroTestWaitMs) &&
               allAnswered(*f->controller->api().client());
    }
    QList<FakeRequest> reads(const QString& path) const { return f->server.requests("GET", path); }
    std::optional<QString> message() const {
        const auto& m = MessageArea::of(window.get())->shown();
        return m ? std::optional<QString>(m->text) : std::nullopt;
    }
    bool error() const {
        const auto& m = MessageArea::of(window.get())->shown();
        return m && m->tone == PageMessage::Tone::error;
    }
    const StatsLine& lineOf(const QString& section, int index) {
        for (const StatsSection& s : screen->sections())
            if (s.id == section)
                return s.lines.at(size_t(index));
        qFatal("no section");
    }
};

inline ItemsSheet* itemsSheet() {
    return qobject_cast<ItemsSheet*>(visibleNamed(u"statsItems"_s));
}

} // namespace stats
