#pragma once
// What lies in a warehouse: per item the balance, what is reserved for orders, what is free and,
// for those who may see costs, the unit cost and the value; now or at the end of a chosen day,
// or side by side over the branch's warehouses. The server computes every figure; the page
// filters and sorts on the machine, lists the counts still open, opens an item's movements, and
// exports or prints what it shows.

#include "state/stock/inventory_session_records.h"
#include "state/stock/stock_balance_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <vector>
#include <optional>

class QScrollArea;
class QVBoxLayout;
class TabroButton;

struct BalancesActions {
    // Each one is offered only when given.
    std::function<void()> openingBalances{};
    std::function<void()> newWriteOff{};
    std::function<void()> branchWarehouses{};
    // Shown in the bars of the medium and wide forms.
    TextOf note{};
};

// What the rows are narrowed and ordered by; the query is trimmed and lower-cased.
struct BalancesView {
    QString type;
    QString query;
    bool negativeOnly = false;
    // "name", "qty" or "value".
    QString sort = QStringLiteral("name");
};

// The rows with what the view narrows and orders them by, made once per load: a keystroke
// only walks indexes in an order sorted before.
class BalanceIndex {
public:
    explicit BalanceIndex(QList<StockBalance> rows);
    const QList<StockBalance>& rows() const { return _rows; }
    // The rows kept by the view, in its order (quantities and values compared exactly).
    std::vector<int> visible(const BalancesView& view) const;
    QList<StockBalance> rowsAt(const std::vector<int>& indexes) const;

private:
    const std::vector<int>& _order(const QString& sort) const;
    QList<StockBalance> _rows;
    std::vector<QString> _types;
    std::vector<bool> _negative;
    std::vector<QString> _names; // lower case
    TabroRowSearch _search; // name and article
    mutable QHash<QString, std::vector<int>> _orders;
};

// No digit 1 to 9: "0", "0.000" and "-0" are nothing on hand.
bool balanceIsZero(const QString& onHand);
bool balanceMatches(const StockBalance& row, const BalancesView& view);
// The rows kept by the view, in its order (quantities and values compared exactly).
QList<StockBalance> visibleBalances(const QList<StockBalance>& rows, const BalancesView& view);
// One row per item over the warehouses' answers, in first-seen order: quantities and values
// summed exactly, "qty" by warehouse id, the unit cost value / on hand to six decimals.
QList<StockBalance> mergeBalances(const QList<QPair<QString, QList<StockBalance>>>& byWarehouse);

class BalancesTab : public AppScreen {
    Q_OBJECT
public:
    BalancesTab(BusinessController& controller, Warehouse warehouse, QList<Warehouse> warehouses,
                BalancesActions actions = {}, QWidget* parent = nullptr);
    ~BalancesTab() override;

    const Warehouse& warehouse() const { return _warehouse; }
    // What the section handed this page.
    const BalancesActions& actions() const { return _actions; }

    QCoro::Task<void> _load();
    void _reload();
    QCoro::Task<void> _pickDay();
    void _setDay(std::optional<QDate> day);
    void _setSummary(bool on);
    void _setIncludeEmpty(bool on);
    void _setView(BalancesView view);
    // The end of the chosen day in the branch's zone, as the reports' periods end.
    std::optional<QDateTime> _asOf() const;
    QCoro::Task<void> _excel(QList<StockBalance> rows);
    QCoro::Task<void> _print(QList<StockBalance> rows);

    const std::optional<QList<StockBalance>>& rows() const { return _rows; }
    const std::optional<QList<StockBalance>>& summaryRows() const { return _summaryRows; }
    const QList<StockBalance>& hiddenRows() const { return _hidden; }
    const QList<InventorySession>& openCounts() const { return _counts; }
    const BalancesView& view() const { return _view; }
    bool summary() const { return _summary; }
    // The rows the current mode shows.
    QList<StockBalance> visibleRows() const;
    QList<StockBalance> visibleHidden() const;
    std::optional<QString> selectedItem() const;

protected:
    // The panel of rows worded and coloured again in place; every other text is bound, and every
    // other colour follows the theme, where it is made.
    void retranslate() override;
    void restyle() override { _relineRows(); }
    void widthChanged(WidthClass now) override;
    void firstShow() override;

private:
    // One form per width class of the tab: cards, the table, the table beside the item's panel.
    enum class Layout { narrow, wide, widest };
    static Layout _layoutFor(WidthClass form);
    void _rebuild();
    QWidget* _searchField();
    // An action that changes the view as given.
    std::function<void()> _edit(std::function<void(BalancesView&)> change);
    QWidget* _wideBar();
    QWidget* _narrowBar();
    QWidget* _reportBar();
    // The lines of the panel of rows made again, into the same panel.
    void _relineRows();
    void _refreshRows();
    // The panel of the rows of that kind, made or, reused, given the rows.
    QWidget* _rowsPanelOf(const QString& kind, const QList<StockBalance>& rows, QWidget* reuse);
    QWidget* _openCount(const InventorySession& count);
    // Each makes its panel of rows, or gives the panel made before (reuse) the rows.
    QWidget* _balanceTable(const QList<StockBalance>& rows, bool selects, QWidget* reuse);
    QWidget* _hiddenBlock(const QList<StockBalance>& hidden);
    QWidget* _movementsPanel(const QList<StockBalance>& rows, int width);
    void _hint();
    QCoro::Task<void> _openMovements(StockBalance row);
    void _moreMenu(QWidget* anchor);
    bool _withCost() const;
    std::optional<QString> _selectedIn(const QList<StockBalance>& rows) const;
    QString _dayText() const;
    // The index of the rows the mode shows, made again when they were loaded again.
    const BalanceIndex* _index() const;

    Warehouse _warehouse;
    QList<Warehouse> _warehouses;
    BalancesActions _actions;
    std::optional<QList<StockBalance>> _rows;
    std::optional<QList<StockBalance>> _summaryRows;
    QList<StockBalance> _hidden;
    QList<InventorySession> _counts;
    BalancesView _view;
    bool _includeEmpty = false;
    bool _summary = false;
    std::optional<QDate> _day;
    std::optional<QString> _tapped;
    // Only the newest load's answer is taken.
    std::optional<Layout> _shownLayout;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
    // Kept across rebuilds of the body: what is typed in it and its focus stay.
    QPointer<QWidget> _search;
    QWidget* _rowsBox = nullptr;
    QWidget* _side = nullptr;
    std::optional<std::optional<QString>> _sideItem;
    TabroButton* _reportExcel = nullptr;
    TabroButton* _reportPrint = nullptr;
    TabroButton* _negativeToggle = nullptr;
    class TabroSelectButton* _typeButton = nullptr;
    // The balance table's lines by item, as made from the last load.
    mutable QHash<QString, TabroTableRow> _lines;
    QPointer<QWidget> _rowsPanel;
    QString _rowsKind;
    mutable std::optional<BalanceIndex> _rowsIndex;
    mutable std::optional<BalanceIndex> _summaryIndex;
};
