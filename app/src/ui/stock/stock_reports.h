#pragma once
// The stock reports: the report period and its bar, the quantity-over-amount cell, the report
// scope, the turnover statement, the item card report and the movements of one kind.
//
// Every report counts its loads: an answer is used only while the count still holds the value
// its request started with, so a later load always wins. Quantities and money stay the
// server's decimal texts.

#include "state/stock/stock_balance_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/stock_report_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QLabel;
class QVBoxLayout;
class ReportBarButton;
class StockTexts;
class Strings;
class TabroTable;
class TabroSegmented;

// ---- Period ---------------------------------------------------------------------------------

struct StockPeriod {
    QString preset = QStringLiteral("week"); // "week", "month", "30" or "custom"
    QDate from;
    QDate to;

    // The period of a preset ending today; any other text gives the week.
    static StockPeriod of(const QString& preset, const BranchClock& clock);
    // Today in the clock's zone, whatever the machine's zone.
    static QDate today(const BranchClock& clock);
    // 00:00:00.000 on the first day and the last millisecond of the last day, in the clock's zone.
    QDateTime start(const BranchClock& clock) const;
    QDateTime end(const BranchClock& clock) const;
    QString text() const;
};

// The first day the report period picker offers.
inline QDate stockReportsFirstDay() { return QDate(2025, 1, 1); }

// The picker's initial range: the range held within the selectable days.
std::optional<QPair<QDate, QDate>> clampedRange(const QDate& from, const QDate& to, const QDate& first,
                                                const QDate& last);

// The clock of the central state's current branch (else the chosen branch's zone).
BranchClock reportClock(const BusinessController& c);

struct StockPeriodBarParams {
    StockPeriod period;
    std::function<void(const StockPeriod&)> onChanged;
    BranchClock clock;
    std::function<void()> onExcel{}; // none: no export button
    std::vector<QWidget*> filters{};
};

class StockPeriodBar : public TabroControl {
    Q_OBJECT
public:
    explicit StockPeriodBar(StockPeriodBarParams params, QWidget* parent = nullptr);
    // The pick step of a segment; custom opens the day-range picker.
    QCoro::Task<void> pick(QString preset);
    // A screen's bar follows its period and whether there is something to export.
    void setPeriod(const StockPeriod& period);
    void setExcelShown(bool shown);

private:
    // The presets in the current language, the period's own one picked.
    void _showPeriod();
    StockPeriodBarParams _params;
    TabroSegmented* _segments;
    ReportBarButton* _excel = nullptr;
    TabroScreenCalls _calls;
};

// ---- Cells ----------------------------------------------------------------------------------

struct QtyMoneyTexts {
    std::optional<QString> qty;   // the quantity and its unit
    std::optional<QString> money; // whole tenge
    bool empty() const { return !qty && !money; }
};
QtyMoneyTexts qtyMoneyTexts(const StockTexts& texts, const std::optional<QString>& qty,
                            const std::optional<QString>& amount, const QString& baseUnit);

struct QtyMoneyCellParams {
    std::optional<QString> qty;
    std::optional<QString> amount;
    QString baseUnit;
    bool strong = false;
};

// A right-aligned quantity over its amount in whole tenge; "нет" without either.
class QtyMoneyCell : public TabroControl {
    Q_OBJECT
public:
    explicit QtyMoneyCell(QtyMoneyCellParams params, QWidget* parent = nullptr);
    QLabel* qtyLabel() const { return _qty; }
    QLabel* moneyLabel() const { return _money; }

private:
    QtyMoneyCellParams _params;
    QLabel* _qty;
    QLabel* _money;
};

// True when the decimal text holds a digit 1 to 9.
bool _nonZero(const std::optional<QString>& text);

// (warehouse id, restaurant id) of a scope: "*branch" is the whole current branch.
std::pair<std::optional<QString>, std::optional<QString>> scopeOf(const Warehouse& scope,
                                                                  const BusinessController& c);

// ---- Narrow lists ---------------------------------------------------------------------------

struct StockListRow {
    QString key;
    QString title;
    QStringList subtitle{}; // one line each
    std::optional<QString> trailing{};
    std::function<void()> onTap{};
    int indent = 0;
    bool divider = true;
    bool strong = false;                     // a semi-bold title
    std::optional<QString> trailingDetail{}; // a muted line under the trailing text
    bool heading = false;                    // starts a group: larger title, room above
    bool link = false;                       // the trailing text reads as a link
};

// What a row's height follows, known before its texts are made.
struct StockRowShape {
    int subtitleLines = 0;
    bool trailingDetail = false;
    bool heading = false;
};

// Rows painted as list rows, only those in view: a report may hold tens of thousands.
class StockRowList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit StockRowList(std::vector<StockListRow> rows, QWidget* parent = nullptr);
    // Rows made only when first painted, pressed or read, for lists of hundreds of thousands of
    // lines of which a few are ever in view; their shapes give the heights beforehand.
    StockRowList(int count, std::function<StockRowShape(int)> shape, std::function<StockListRow(int)> make,
                 QWidget* parent = nullptr);
    // New rows in place of the old: the same list, its scroll kept (the words of a new language).
    void setRows(std::vector<StockListRow> rows);
    // The rows made when painted are made again, from the same count and shapes (in a new language).
    void forgetMade();
    const StockListRow& row(int index) const;
    int indexOf(const QString& key) const;
    static int heightOf(const StockRowShape& shape);

protected:
    int rowCount() const override { return _count; }
    int measureRow(int row, int width) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return _shape ? _shape(row).heading : _rows[size_t(row)].heading; }
    bool pressable(int row, int cell) const override { return cell < 0 && bool(this->row(row).onTap); }
    void pressRow(int row, int cell) override;

private:
    std::vector<StockListRow> _rows;
    int _count = 0;
    std::function<StockRowShape(int)> _shape;
    std::function<StockListRow(int)> _make;
    mutable std::unordered_map<int, StockListRow> _made;
};

// ---- Page frame -----------------------------------------------------------------------------

// A scrolling column at most maxWidth wide, centred, with the stock pages' insets.
class StockReportScroll : public QScrollArea {
    Q_OBJECT
public:
    StockReportScroll(int maxWidth, int top, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return _column; }

private:
    QVBoxLayout* _column;
};

// ---- Turnover -------------------------------------------------------------------------------

class TurnoverTab : public AppScreen {
    Q_OBJECT
public:
    TurnoverTab(BusinessController& controller, Warehouse warehouse, QList<Warehouse> warehouses,
                QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // Takes an answer as the report shown.
    void _show(StockTurnover report);
    QList<TurnoverRow> _rows() const;
    std::pair<QStringList, QStringList> _kinds() const;
    static std::pair<QStringList, QStringList> _kindsOf(const QList<TurnoverRow>& rows);
    static std::optional<TurnoverEntry> _cell(const TurnoverRow& row, TurnoverSide side, const QString& kind);
    QCoro::Task<void> _excel();
    void _card(const TurnoverRow& row);
    void _drill(const TurnoverRow& row, const QString& kind);

    const std::optional<StockTurnover>& report() const { return _report; }
    const StockPeriod& period() const { return _period; }
    const Warehouse& scope() const { return _scope; }
    void setPeriod(const StockPeriod& period);
    static const QStringList& incomingKinds();
    static const QStringList& outgoingKinds();

protected:
    void widthChanged(WidthClass now) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _rebuild();
    void _body();
    QWidget* _totals();
    QWidget* _table();
    TabroTable::Params _tableParams(const QStringList& incoming, const QStringList& outgoing);
    // Lines worded in another language than s are forgotten, to be made again; true when they were.
    bool _forgetWords(const Strings& s);
    void _card2(std::vector<StockListRow>& lines, const TurnoverRow& row);
    // The shapes of a row's card lines, in the order _card2 makes them, without their texts.
    static std::vector<StockRowShape> _cardShapes(const TurnoverRow& row);
    // The rows of _all the search keeps, in order.
    std::vector<int> _matching() const;
    // The kinds the shown rows hold, in the kinds' order: _kindsOf of the shown rows.
    std::pair<QStringList, QStringList> _shownKinds() const;
    void _dropLines();

    Warehouse _scope;
    QList<Warehouse> _warehouses;
    BranchClock _clock;
    StockPeriod _period;
    std::optional<QString> _type;
    QString _search;
    std::optional<StockTurnover> _report;
    int _builtWide = -1;
    QVBoxLayout* _root;
    StockPeriodBar* _bar = nullptr;
    QWidget* _searchField = nullptr;
    TabroSelect* _scopeSelect = nullptr;
    TabroSelect* _typeSelect = nullptr;
    TabroSelectParams _scopeParams;
    TabroSelectParams _typeParams;
    QLabel* _note = nullptr;
    StockReportScroll* _scroll;
    std::function<void(const QPoint&)> _tableHit;
    QWidget* _tableViewport = nullptr;
    QWidget* _content = nullptr;
    std::vector<int> _shownIndexes; // of the shown rows in _all
    TurnoverRows _all;
    QStringList _names; // lower case, by row
    // The kinds each row holds, by row: bit k for incoming kind k, bit 32 + k for outgoing.
    mutable std::vector<quint64> _kindBits;
    // Each row's lines, made when first shown and kept for the report: a search only picks them
    // (the wide ones for the kind columns they were made for).
    std::vector<std::optional<TabroTableRow>> _wideLines;
    QStringList _wideKinds;
    std::vector<std::vector<StockListRow>> _narrowLines;
    std::vector<std::vector<StockRowShape>> _narrowShapes;
    // The language the kept lines are worded in.
    QString _wordsIn;
};

// ---- Item card ------------------------------------------------------------------------------

class ItemCardScreen : public AppScreen {
    Q_OBJECT
public:
    ItemCardScreen(BusinessController& controller, Warehouse scope, QString itemId, QString itemName,
                   std::optional<StockPeriod> period = std::nullopt, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // Takes an answer as the card shown.
    void _show(ItemCardReport card);
    QCoro::Task<void> _excel();
    const std::optional<ItemCardReport>& card() const { return _card; }
    const StockPeriod& period() const { return _period; }
    void setPeriod(const StockPeriod& period);
    // The document text of a row.
    static QString _doc(const StockTexts& texts, const ItemCardMovement& row);

protected:
    // The painted lines hold their words and colours: made again, in the same table or list.
    void retranslate() override { _reline(); }
    void restyle() override { _reline(); }
    void widthChanged(WidthClass now) override;

private:
    void _rebuild();
    void _reline();
    TabroTable::Params _gridParams();
    void _open(const QString& documentId);
    QWidget* _body();
    QWidget* _narrow();

    Warehouse _scope;
    QString _itemId;
    QString _itemName;
    BranchClock _clock;
    StockPeriod _period;
    std::optional<ItemCardReport> _card;
    int _builtWide = -1;
    QVBoxLayout* _root;
    QWidget* _titleBar = nullptr;
    StockReportScroll* _scroll = nullptr;
    StockPeriodBar* _bar = nullptr;
    QLabel* _note = nullptr;

};

// Pushes the item card of the row's item on the current month; ends when closed.
QCoro::Task<void> openItemCard(QWidget* context, BusinessController& c, Warehouse scope, StockBalance row);

// ---- Movements of one kind ------------------------------------------------------------------

class KindMovementsScreen : public AppScreen {
    Q_OBJECT
public:
    // Of the item's line it reads the id, the name and the base unit.
    KindMovementsScreen(BusinessController& controller, Warehouse scope, TurnoverRow line, QString kind,
                        StockPeriod period, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    const std::optional<QList<StockMovement>>& movements() const { return _movements; }
    bool cut() const { return _cut; }

private:
    void _rebuild();

    Warehouse _scope;
    TurnoverRow _line;
    QString _kind;
    StockPeriod _period;
    BranchClock _clock;
    std::optional<QList<StockMovement>> _movements;
    bool _cut = false;
    QVBoxLayout* _root;
    QWidget* _titleBar = nullptr;
    QWidget* _bodyWidget = nullptr;

};

// Pushes a page over the whole window; runs on by itself.
void pushReportPage(QWidget* context, const QString& title, std::function<QWidget*(QWidget* window)> make);
// Pushes the stock document of a movement as a full page.
void openStockDocument(QWidget* context, BusinessController& c, const QString& documentId);
// A movement's moment as dd.MM.yyyy HH:mm in the clock's zone; "" for none.
QString reportMoment(const BranchClock& clock, const std::optional<QDateTime>& moment);
