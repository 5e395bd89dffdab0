#pragma once
// What a report figure is made of: the orders behind it, paged from the server 100 at a time
// with the totals of the whole set, each opening its receipt in the same sheet; and the goods
// receipt lines behind a purchases figure, each opening its stock document.

#include "async/screen_calls.h"
#include "state/reports/report_filter.h"
#include "state/reports/report_orders_records.h"
#include "widgets/kit_control.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class BusinessController;
class QLabel;
class QScrollArea;
class QVBoxLayout;

struct ReportOrdersAction {
    QString label;
    std::function<void()> onTap;
};

struct ReportOrdersOptions {
    std::optional<ReportOrdersAction> action{};
    // What the figure stands for, by pivot field; sent when not empty.
    FigureFilters filters{};
    bool staffSales = false;
};

// Opens the orders sheet; completes when it is closed.
QCoro::Task<void> showReportOrders(QWidget* context, BusinessController& c, ReportFilter filter,
                                   QString title, ReportOrdersOptions options = {});

struct ReceiptLinesOptions {
    std::optional<QString> itemId{};
    std::optional<QString> supplierId{};
    std::optional<QString> supplierProductId{};
};

// Opens the receipt lines sheet; completes when it is closed.
QCoro::Task<void> showReceiptLines(QWidget* context, BusinessController& c, ReportFilter filter,
                                   QString title, ReceiptLinesOptions options = {});

// Opens one stock document as a full page; completes when it closes.
QCoro::Task<void> openStockDocument(QWidget* context, BusinessController& c, QString documentId);

// The orders sheet's content.
class ReportOrdersSheet : public TabroControl {
    Q_OBJECT
public:
    ReportOrdersSheet(BusinessController& c, ReportFilter filter, QString title, ReportOrdersOptions options,
                      QWidget* parent = nullptr);
    qsizetype loadedCount() const { return _orders.size(); }
    bool loading() const { return _loading; }

protected:
    void restyle() override;

private:
    // Loads the next page, from the number of orders loaded; a tap while one loads does nothing.
    void _more();
    void rebuild();
    void _draw(QVBoxLayout* column);
    QWidget* list();
    QWidget* receipt();
    void select(std::optional<QString> id, std::optional<QString> channel);

    BusinessController& _c;
    ReportFilter _filter;
    QString _title;
    ReportOrdersOptions _options;
    // The newest page read (its count and totals are the whole set's) and every order read so far.
    std::optional<AnalyticsOrdersPage> _page;
    QList<AnalyticsOrder> _orders;
    std::optional<QString> _selectedId;
    std::optional<QString> _selectedChannel;
    std::optional<QString> _error;
    bool _loading = false;
    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;
    TabroLabelStyles _styles;
    TabroScreenCalls _calls;
};

// The receipt lines sheet's content: the request goes out when it is made.
class ReceiptLinesSheet : public TabroControl {
    Q_OBJECT
public:
    ReceiptLinesSheet(BusinessController& c, ReportFilter filter, QString title, ReceiptLinesOptions options,
                      QWidget* parent = nullptr);
    bool loaded() const { return _answer.has_value() || _error.has_value(); }

protected:
    void restyle() override;

private:
    void rebuild();
    void _draw(QVBoxLayout* column);

    BusinessController& _c;
    QString _title;
    std::optional<QList<PurchaseLine>> _answer;
    std::optional<QString> _error;
    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;
    TabroLabelStyles _styles;
    TabroScreenCalls _calls;
};
