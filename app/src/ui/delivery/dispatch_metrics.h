#pragma once
// How the branch's deliveries went under each dispatch mode, each courier and each courier shift
// over today, seven or thirty days; a row opens its deliveries, and a delivery its card. The
// server computes the figures; the screen formats them itself, on decimal digits.

#include "state/delivery/dispatch_records.h"
#include "ui/app_screen.h"
#include "ui/reports/report_page.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QPair>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class DeliveryTexts;
class QLabel;
class QWidget;
class ReportTable;
class TabroSectionLabel;
class TabroSegmented;
class TabroStrings;

// The server's decimal text rounded half up to one decimal, with a decimal comma and the U+2212
// minus: 12.35 -> 12,4, -0.04 -> 0,0. Exact for any number of digits.
QString oneDecimal(const QString& decimal);
// Decimal minutes as a duration: 4,5 мин under an hour, 1 ч 15 мин from an hour on.
QString minutesText(const QString& minutes, const TabroStrings& kit);

struct DispatchMetricsParams {
    std::function<void()> onBack{};
    std::function<void(const QString& deliveryId)> onOpenDelivery{};
    // The machine's local time unless a test fixes it.
    std::function<QDateTime()> now{};
};

class DispatchMetricsScreen : public AppScreen {
    Q_OBJECT
public:
    enum class Section { byMode, byCourier, byShift };

    DispatchMetricsScreen(BusinessController& controller, DispatchMetricsParams params,
                          QWidget* parent = nullptr);

    // The dates a period covers: from so many calendar days back to today.
    static QPair<QDate, QDate> range(const QString& period, const QDateTime& now);
    // The report rows of one section; taps go to onTap with the sheet title and the row.
    static std::vector<ReportRow> rowsOf(const QList<ModeMetrics>& list, Section section,
                                         const DeliveryTexts& d, const TabroStrings& kit,
                                         const std::function<void(QString, ModeMetrics)>& onTap);
    static std::vector<ReportColumn> columns(const DeliveryTexts& d);

    const QString& period() const { return _period; }
    const std::optional<DispatchMetrics>& metrics() const { return _metrics; }
    std::exception_ptr failure() const { return _failure; }
    ReportTable* table(Section section) const;

    void choosePeriod(const QString& code);
    QCoro::Task<void> _load();
    // Loads one row's deliveries and offers them; the chosen one opens its card.
    QCoro::Task<void> _drill(QString title, std::optional<QString> mode, std::optional<QString> courierUserId,
                             std::optional<QString> shiftId);

protected:
    // The periods and the tables are worded with the answer.
    void retranslate() override;

private:
    void _show();
    QDateTime _now() const;

    DispatchMetricsParams _params;
    QString _period = QStringLiteral("week");
    std::optional<DispatchMetrics> _metrics;
    std::exception_ptr _failure;

    TabroSegmented* _periods = nullptr;
    QLabel* _error = nullptr;
    QWidget* _spinner = nullptr;
    QWidget* _sections = nullptr;
    std::vector<ReportTable*> _tables;
};
