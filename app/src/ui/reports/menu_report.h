#pragma once
// The menu analysis: every dish size sold with its ABC groups by revenue, sales count and margin,
// its XYZ group, the server's advice and how many guests came back for it; under the list the
// dishes a branch has stopped selling and the long stop-list entries. The basis of the groups is
// chosen here and reorders the list without asking the server again.

#include "state/reports/menu_report_records.h"
#include "state/reports/report_filter.h"
#include "theme/tabro_theme.h"
#include "ui/reports/drawn_report.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;
class ReportTable;
class StatusBadge;

// The share of group C from the A and B shares, in hundredths, never below zero: "4.50".
QString _rest(const QString& a, const QString& b);

// An XYZ group as an ABC badge: X as A, Z as C, anything else as B.
struct XyzBadge {
    QString letter;
    static TabroStatus tone(const QString& letter);
    StatusBadge* build(QWidget* parent = nullptr) const;
};

class MenuReport : public DrawnReport {
    Q_OBJECT
public:
    explicit MenuReport(BusinessController& controller, QWidget* parent = nullptr);
    ReportLoaderOf<MenuReportAnswer>* loader() const { return _loader; }
    const QString& basis() const { return _basis; }
    // As the basis choice does: rebuilds from the answer at hand.
    void setBasis(const QString& code);
    // The dishes in the order of the basis, as the table and the file show them.
    std::vector<MenuAbcRow> orderedRows() const;
    QStringList excelHeader() const;
    QList<QVariantList> excelRows() const;
    ReportTable* dishTable() const { return _dishTable; }
    // The first day of the ninety that end on the given day.
    static QDate ninetyDaysBefore(const QDate& end);
    // The repeat-guests column of the dish table.
    static constexpr int repeatColumn = 6;

protected:
    void widthChanged(WidthClass now) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _redraw();
    void drawBody() override;
    void rewordAround() override;
    void _openRepeat(const MenuAbcRow& row);
    std::vector<size_t> _order() const;
    QWidget* _tiles(const MenuAbcReport& data);
    QWidget* _notices(const MenuAbcReport& data);
    QWidget* _dishes(const MenuAbcReport& data, const std::vector<size_t>& order);
    void _unsold(const UnsoldReport& unsold);
    void _tapRow(const MenuAbcRow& row, bool repeatKnown);
    void _excel();
    ReportLoaderOf<MenuReportAnswer>* _loader;
    // The loader's answer, read once when it comes.
    std::optional<MenuReportAnswer> _answer;
    QVBoxLayout* _barBox;
    QVBoxLayout* _body;
    ReportTable* _dishTable = nullptr;
    // The dish rows made for this answer, by their place in it.
    std::vector<std::optional<ReportRow>> _built;
    // Held by the dish table made last: an older table still asked for rows makes its own.
    std::shared_ptr<int> _builtToken;
    QString _basis = QStringLiteral("revenue");
    bool _shownWide = false;
    int _pressedColumn = -1;
};

QWidget* menuReportPage(BusinessController& c);
