#pragma once
// Courier statistics of the shared report period and place: per courier what was delivered and
// earned, ride times and lateness, cash taken and handed over, undelivered orders, shifts and
// batched trips. Every figure opens the orders, shifts or cash operations it is made of; the
// report narrows to one courier, saves as the server's CSV and reloads itself quietly.

#include "state/delivery/courier_stats_records.h"
#include "state/reports/report_filter.h"
#include "ui/app_screen.h"
#include "ui/common/report_export.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/cell_parts.h"
#include "widgets/table.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>
#include <vector>

class BusinessController;
class DeliveryTexts;
class QCheckBox;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class ReportFilterBar;
class TabroButton;
class TabroRoute;
class TabroSelectButton;
class TabroSheet;

struct StatsFigure {
    QString id;
    QString label;
    QString value;
    std::optional<QString> metric{};
    std::optional<QString> zoneId{};
    std::optional<QString> kind{}; // a detail of the returns section, not a column
};

struct StatsLine {
    std::vector<StatsFigure> figures;
    QString id;
    QString name;
    std::optional<QString> sub{};
    std::optional<QString> userId{}; // none: the total line
};

struct StatsSection {
    QString id;
    QStringList columns;
    std::vector<StatsLine> lines;
};

// The seven sections of an answer with couriers, in their order; none without couriers.
std::vector<StatsSection> statsSections(const CourierStatsReport& data, const DeliveryTexts& t);
// The kind figures of a returns line as one text: "label value · label value".
QString _kinds(const StatsLine& line);

// Saves the courier CSV; tests and other platforms replace it.
FileSaver& courierCsvSaver();
QString courierCsvName(const ReportFilter& filter);
// One byte-order mark, then the server's text as UTF-8.
QByteArray courierCsvBytes(const QString& text);

class StatsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit StatsScreen(BusinessController& controller,
                         std::chrono::milliseconds quietInterval = std::chrono::seconds(15),
                         QWidget* parent = nullptr);

    QCoro::Task<CourierStatsReport> fetch(ReportFilter filter);
    void _pickCourier(std::optional<QString> id);
    // Opens the courier menu under the picker.
    void pickCourier();
    void _open(const StatsLine& line, const StatsFigure& figure);
    void _openLine(const StatsLine& line);
    // The quiet reload; one at a time.
    QCoro::Task<void> _quiet();
    // What the timer does on each tick.
    void tick();
    void _export();

    ReportLoaderOf<CourierStatsReport>* loader() const { return _loader; }
    QTimer* timer() const { return _timer; }
    const QMap<QString, QString>& names() const { return _names; }
    const std::optional<QString>& courier() const { return _courier; }
    const std::vector<StatsSection>& sections() const { return _shown; }
    // Couriers of the picker: by name in code-unit order.
    QList<std::pair<QString, QString>> courierList() const;

protected:
    void widthChanged(WidthClass now) override;
    void retranslate() override;
    void restyle() override;

private:
    void _sections();
    // Words and colours of the sections again, on the parts they have.
    void _reword();
    void _drawSections(bool wide, bool earnings);
    // A section's table, wide (the kit's, with links) or narrow, in the language and theme.
    TabroTable::Params _gridParams(const StatsSection& section);
    ReportTableParams _tableParams(const StatsSection& section);
    QString _subtitle(const StatsSection& section, bool earnings) const;
    // A figure of the wide table that opens its orders.
    TabroCellPart _cell(const StatsLine& line, const StatsFigure& figure);
    void refreshBar();

    QPointer<QWidget> _self;
    std::optional<QString> _courier;
    QMap<QString, QString> _names;
    // The shown answer, read once when it came.
    std::optional<CourierStatsReport> _report;
    QTimer* _timer;
    ReportLoaderOf<CourierStatsReport>* _loader;
    ReportPage* _page;
    ReportFilterBar* _bar;
    TabroSelectButton* _picker;
    ReportBarButton* _exportButton;
    ReportBarButton* _refreshButton;
    QWidget* _body;
    QVBoxLayout* _bodyColumn;
    std::vector<StatsSection> _shown;
    std::optional<bool> _builtWide;
    // Each section's heading and table, as drawn.
    std::vector<std::pair<QPointer<ReportHeading>, QPointer<QWidget>>> _drawn;
    bool _quieting = false;
};

struct ItemsSheetParams {
    BusinessController* controller = nullptr;
    ReportFilter filter;
    QString title;
    QString metric;
    std::optional<QString> courierUserId{};
    std::optional<QString> zoneId{};
    std::optional<QString> kind{};
    bool showCourier = false;
};

// What one figure is made of; its orders open as receipts in the same sheet.
class ItemsSheet : public TabroControl {
    Q_OBJECT
public:
    explicit ItemsSheet(ItemsSheetParams params, QWidget* parent = nullptr);
    const ItemsSheetParams& params() const { return _params; }
    const std::optional<QList<CourierStatsItem>>& items() const { return _items; }
    const std::optional<QString>& error() const { return _error; }
    const std::optional<QString>& orderId() const { return _orderId; }
    const std::vector<ReportRow>& rows() const { return _rows; }
    ReportRowList* list() const { return _list; }
    QScrollArea* scrollArea() const { return _scroll; }
    void openOrder(std::optional<QString> orderId);
    // One item as a list row; open: the order it opens, none for an item that opens nothing.
    static ReportRow _row(const CourierStatsItem& item, const DeliveryTexts& t, const QString& metric,
                          bool showCourier, std::function<void(QString)> open);

protected:
    void restyle() override;

private:
    void _load();
    void rebuild();

    ItemsSheetParams _params;
    std::optional<QList<CourierStatsItem>> _items;
    std::optional<QString> _error;
    std::optional<QString> _orderId;
    std::vector<ReportRow> _rows;
    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _holderColumn;
    QWidget* _content = nullptr;
    ReportRowList* _list = nullptr;
    TabroLabelStyles _styles;
    TabroScreenCalls _calls;
};

// Which sections go into the CSV; closes with the chosen ids in their fixed order.
class ExportSheet : public TabroControl {
    Q_OBJECT
public:
    explicit ExportSheet(TabroRoute* route, QWidget* parent = nullptr);
    static const QStringList& sectionIds();
    QStringList chosen() const;

protected:
    void restyle() override;

private:
    void apply();
    QPointer<TabroRoute> _route;
    QStringList _chosen{QStringLiteral("MAIN")};
    TabroLabelStyles _styles;
    QLabel* _none;
    TabroButton* _do;
};

// dd.MM.yyyy of an ISO date text, no time zone applied; a shorter text as it is.
QString isoDayText(const QVariant& value);
