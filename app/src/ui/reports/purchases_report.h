#pragma once
// Purchases of the shared report period: either the prices of supplier products (growth, the
// money lost to dearer deliveries, cheaper suppliers) or the purchases by supplier, product or
// day with the discrepancies recorded at receipt. Switching the view or the grouping clears the
// answer and loads again, so one view is never drawn from the other's answer.

#include "state/purchase/purchase_report_records.h"
#include "ui/reports/drawn_report.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/screen_parts.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QVBoxLayout;
class ReportFilterBar;
class ReportsTexts;

// One load: the view's answer, the one its fetch asked for.
using PurchasesLoad = std::variant<PurchasesAnswer, PurchasePricesAnswer>;

class PurchasesReport : public DrawnReport {
    Q_OBJECT
public:
    explicit PurchasesReport(BusinessController& c, QWidget* parent = nullptr);

    ReportLoaderOf<PurchasesLoad>* loader() const { return _loader; }
    const QString& view() const { return _view; }
    const QString& grouping() const { return _by; }
    // "prices" or "purchases"; "supplier", "item" or "day". Each reloads at once.
    void setView(const QString& view);
    void setGrouping(const QString& by);

    // The spreadsheet of the loaded answer, as handed to the writer.
    QString excelTitle() const;
    QStringList excelHeader() const;
    QList<QVariantList> excelRows() const;
    void exportSheet();

    // The rows of the loaded answer, one by one, as the table shows them.
    int rowCount() const;
    // Without lines, only what the wide table shows (no narrow line parts).
    ReportRow priceRow(int index, bool lines = true);
    ReportRow purchaseRow(int index);
    std::vector<ReportColumn> purchaseColumns() const;

    // +12,3 %, −5 %, 0 % (zero unsigned), "нет" for none.
    static QString signedChange(const std::optional<QString>& value, const ReportsTexts& t);
    // A percent as percent() gives it without its " %".
    static QString decimalTextOf(const std::optional<QString>& value, const ReportsTexts& t);

protected:
    void widthChanged(WidthClass now) override;

private:
    void _redraw();
    void drawBody() override;
    void rewordAround() override;
    TabroSegmented::Params _viewParams();
    void _prices(const PurchasePricesAnswer& data);
    void _purchases(const PurchasesAnswer& data);
    QWidget* _bigTable(std::vector<ReportColumn> columns, std::function<ReportRow(int, bool)> make, int gap,
                       bool twoLines, const QString& key);

    QString _view = QStringLiteral("prices");
    QString _by = QStringLiteral("supplier");
    ReportLoaderOf<PurchasesLoad>* _loader;
    QVBoxLayout* _barBox;
    QVBoxLayout* _switchBox;
    QVBoxLayout* _body;
    // The loader's answer, read once when it comes into the record of the view it was asked for.
    std::optional<PurchasePricesAnswer> _pricesAnswer;
    std::optional<PurchasesAnswer> _purchasesAnswer;
    bool _shownWide = false;
    QPointer<ReportFilterBar> _bar;
    QPointer<TabroSegmented> _viewSwitch;
};
