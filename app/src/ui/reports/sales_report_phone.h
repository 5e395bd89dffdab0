#pragma once
// The narrow sales page: the crumbs of the place, branch and day shown, the summary of that
// level and its list of branches, days or orders, one level a page.

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class BusinessController;
class QVBoxLayout;
class ReportsTexts;
class SalesReport;
struct SalesBranchRow;
struct SalesFigures;

class SalesReportPhone : public QWidget {
public:
    // head: the title lines above the crumbs, in order.
    SalesReportPhone(SalesReport& report, BusinessController& controller, const std::vector<QWidget*>& head,
                     QWidget* parent = nullptr);

private:
    struct ListRow {
        QString key;
        QString title;
        QString subtitle;
        QString value;
        std::function<void()> onTap;
        // Sets the words again in a new language.
        std::function<void(ListRow&)> retext{};
    };
    void crumbs(QVBoxLayout* column);
    QWidget* summary(std::function<QString()> label, const SalesFigures& figures);
    QWidget* card(const std::vector<ListRow>& rows);
    // The progress indicator, or the muted line of the failed load (none: loading).
    void waiting(QVBoxLayout* column, const std::function<QString()>& failure);
    void branches(QVBoxLayout* column);
    void days(QVBoxLayout* column, const SalesBranchRow& branch);
    void orders(QVBoxLayout* column, const SalesBranchRow& branch, const QString& day);
    QWidget* section(std::function<QString()> text);
    QString ordersText(const SalesFigures& figures) const;
    const ReportsTexts& texts() const;

    SalesReport& _report;
    BusinessController& _c;
};
