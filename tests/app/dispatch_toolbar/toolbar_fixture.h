#pragma once
// The board's toolbar, its settings sheet and the metrics view over the fake server: the board
// of branch r2 with the settings a test gives, and the metrics view in a window of its own on
// a fixed clock.

#include "../dispatch/dispatch_fixture.h"
#include "ui/delivery/dispatch_metrics.h"
#include "ui/delivery/dispatch_settings_sheet.h"
#include "ui/delivery/dispatch_toolbar.h"

#include <QLabel>

inline const QString kSettingsPath = QStringLiteral("/api/v1/restaurants/r2/dispatch-settings");
inline const QString kAutoAssignPath = QStringLiteral("/api/v1/dispatch/auto-assign");
inline const QString kMetricsPath = QStringLiteral("/api/v1/dispatch/metrics");
inline const QString kDrillPath = QStringLiteral("/api/v1/dispatch/metrics/deliveries");

inline QJsonObject boardWith(const QJsonObject& settings, const QJsonArray& cards = {},
                             const QJsonArray& couriers = {}) {
    QJsonObject board = boardJson(cards, couriers);
    if (!settings.isEmpty())
        board.insert("settings", settings);
    return board;
}

// The texts of the labels under a widget, in creation order.
inline QStringList labelsUnder(const QWidget* widget) {
    QStringList out;
    if (widget)
        for (const QLabel* label : widget->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                out << label->text();
    return out;
}

// Whether the info message at the bottom of the window says this.
inline bool infoShows(const QString& text) {
    const auto* message = qobject_cast<QLabel*>(visibleNamed(QStringLiteral("messageText")));
    return message && message->text() == text;
}

// The metrics view alone, with the clock and the actions a test reads.
struct MetricsPage : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = reportsFixture(kDispatchRights);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<DispatchMetricsScreen> screen;
    QDateTime now = QDateTime(QDate(2025, 3, 5), QTime(12, 0));
    QStringList opened;
    int backs = 0;

    MetricsPage() { setRoot(window.get()); }
    void open(int width = 1280, int height = 900) {
        window->resize(width, height);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new DispatchMetricsScreen(*f->controller,
                                           {.onBack = [this] { ++backs; },
                                            .onOpenDelivery = [this](const QString& id) { opened << id; },
                                            .now = [this] { return now; }},
                                           window.get());
        layout->addWidget(screen);
        window->show();
    }
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    // The queries of the metrics or drill requests, in order.
    QStringList queries(const QString& path) const {
        QStringList out;
        for (const FakeRequest& request : f->server.requests("GET", path))
            out << sentQuery(request);
        return out;
    }
};

inline QJsonObject metricsJson(const QJsonArray& byMode, const QJsonArray& byCourier = {},
                               const QJsonArray& byShift = {}) {
    return QJsonObject{{"total", QJsonObject{{"deliveries", 0}}},
                       {"byMode", byMode},
                       {"byCourier", byCourier},
                       {"byShift", byShift}};
}
