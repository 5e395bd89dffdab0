#pragma once
// The till shifts of a period as a table: one line a shift with its cash and sales figures, a
// choice of shifts with the server's summary over them, actions on the chosen shifts (their
// receipt journal, dishes and product consumption) and on one shift (open it, its receipts,
// dishes, consumption, the cashier's custody, the X or Z report), and the table as a
// spreadsheet. Wide pages show the table, narrow ones a card a shift with the summary in a
// sheet. The till shifts page loads the shifts and owns the period; the table owns the choice.

#include "state/finance/till_shift_list_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
struct MenuEntry;

// The status cell of a shift: its chip, and under it the money not yet laid out to accounts
// when there is any (laidOutKey empty: none).
struct TillShiftStatus {
    QString text;
    TabroStatus tone = TabroStatus::attention;
    QString laidOutKey{};
    QString laidOut{};
};

// A pill as the cards paint a status, from its top left, at most that wide; its height.
int paintTillPill(QPainter& painter, QPointF at, const QString& text, const StatusColors& colors, double maxWidth);
// Both pills of a status one under the other.
void paintTillStatus(QPainter& painter, QPointF at, const TillShiftStatus& status, const TabroTheme& theme,
                     double maxWidth);

// The wide table: the kit's table with the disabled box of a shift that cannot be chosen.
class TillShiftGrid : public TabroTable {
    Q_OBJECT
public:
    TillShiftGrid(Params params, std::function<bool(int row)> pickable, QWidget* parent = nullptr);
    void setPickable(std::function<bool(int row)> pickable);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool(int row)> _pickable;
};

// The narrow cards, one a shift, made when first painted or read.
struct TillShiftCard {
    QString key;
    QString title;
    QString line;        // day · time · cashier, muted
    QStringList amounts; // with totals: the cash and the non-cash line
    TillShiftStatus status;
    bool pickable = false;
};

class TillShiftCards : public TabroPaintedList {
    Q_OBJECT
public:
    struct Source {
        int count = 0;
        std::function<TillShiftCard(int index)> make;
        // Says without making the card whether it has the amounts and the laid-out pill.
        std::function<int(int index)> shape;
        std::function<bool(int index)> ticked;
        std::function<void(int index)> onTick;
        std::function<void(int index)> onTap;
    };
    explicit TillShiftCards(Source source, QWidget* parent = nullptr);
    void setSource(Source source);
    const TillShiftCard& card(int index) const;
    int indexOf(const QString& key) const;
    // The pick box of a card, in this widget.
    QRect pickRect(int index) const;

protected:
    int rowCount() const override { return _source.count; }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    Source _source;
    mutable std::unordered_map<int, TillShiftCard> _made;
};

class TillShiftTable : public AppScreen {
    Q_OBJECT
public:
    static constexpr int tableWidth = 1700;
    static constexpr int headWidth = 420;
    // "Выбрать все смены" takes at most this many.
    static constexpr int selectAllMost = 100;

    // shifts: none while the page loads. header: the page's head, shown at the top of the wide
    // layout; while narrow the page shows it itself (see wideChanged).
    TillShiftTable(BusinessController& controller, std::optional<QList<TillListedShift>> shifts, bool network,
                   std::function<QString(const QString& branchId)> branchName, QWidget* header,
                   std::function<void(const QString& id)> onOpen, QWidget* parent = nullptr);
    ~TillShiftTable() override;

    // The page's list after a load: the choice keeps the ids still there, and the summary is
    // asked again only when one went.
    void setShifts(std::optional<QList<TillListedShift>> shifts, bool network);

    const QList<TillListedShift>& rows() const { return _rows; }
    bool loading() const { return !_shifts.has_value(); }
    const QStringList& selected() const { return _selected; }
    const std::optional<TillShiftSummary>& summary() const { return _summary; }
    bool wide() const { return _wide; }
    TillShiftGrid* table() const { return _table; }
    TillShiftCards* cards() const { return _cards; }
    // The header stands in the table now (wide) or is the page's to show.
    bool holdsHeader() const { return _wide; }

    // The user's actions, as the boxes, buttons and menu give them.
    void toggle(const QString& id) { _toggle(id); }
    void chooseAll(bool choose) { _all(choose); }
    void openSummarySheet();
    QCoro::Task<void> menu(const QString& id, QPoint globalPos);
    // The row menu's entries for a shift, as shown.
    std::vector<MenuEntry> menuEntries(const TillListedShift& shift) const;
    void act(const TillListedShift& shift, const QString& code);
    void dishes(const QList<TillListedShift>& shifts) { _dishes(shifts); }
    // The row's texts as the table and the spreadsheet show them.
    QString shiftText(const TillListedShift& shift) const { return _shift(shift); }
    QString timeText(const TillListedShift& shift) const { return _time(shift); }
    TillShiftStatus statusCell(const TillListedShift& shift) const { return _statusCell(shift); }
    // The X or Z page of printed lines.
    static QString reportPage(const QString& title, const QStringList& lines);

Q_SIGNALS:
    // The layout switched: wide holds the header, narrow hands it back to the page.
    void wideChanged(bool wide);
    void summaryChanged();

protected:
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    void _sortRows();
    QString _shift(const TillListedShift& shift) const;
    QString _time(const TillListedShift& shift) const;
    TillShiftStatus _statusCell(const TillListedShift& shift) const;
    bool _hasTotals(int row) const;
    void _toggle(const QString& id);
    void _all(bool choose);
    void _ask();
    void _print(const TillListedShift& shift);
    void _custody(const TillListedShift& shift);
    void _consumption(const QList<TillListedShift>& shifts);
    void _dishes(const QList<TillListedShift>& shifts);
    void _receipts(const TillListedShift& shift);
    void _journal();
    void _excel();
    QList<TillListedShift> _chosenInRows() const;
    const TillListedShift* _byId(const QString& id) const;

    void _layout();
    void _refresh();
    void _setLines();
    void _refreshActions();
    void _refreshSummary();
    void _refreshBody();
    void _refreshChoice();
    void _refreshBar();
    QWidget* _summaryPanel();
    TabroTableRow _tableRow(int index);
    TillShiftCard _card(int index);

    std::optional<QList<TillListedShift>> _shifts;
    bool _network;
    std::function<QString(const QString&)> _branchName;
    QPointer<QWidget> _header;
    std::function<void(const QString&)> _onOpen;

    QList<TillListedShift> _rows;
    // Of each row: 1 it has totals, 2 money not yet laid out; and its id.
    std::vector<char> _totals;
    QStringList _ids;
    QHash<QString, int> _rowOf;
    QStringList _selected;
    std::optional<TillShiftSummary> _summary;
    bool _wide = false;

    QVBoxLayout* _root;
    QStackedWidget* _stack;
    // Wide: head, actions, summary, then the table's place.
    QWidget* _wideBox;
    QVBoxLayout* _wideHead;
    QVBoxLayout* _wideActions;
    QVBoxLayout* _wideSummary;
    QLabel* _wideLine;
    QWidget* _tableCard;
    QScrollArea* _tableScroll;
    TillShiftGrid* _table;
    // Narrow: the list of actions, hint and cards, the bar under it.
    QWidget* _narrowBox;
    QVBoxLayout* _narrowActions;
    QLabel* _hint;
    QLabel* _narrowLine;
    TillShiftCards* _cards;
    QVBoxLayout* _barSlot;

    // What the actions, the summary panel and the bar were last made from.
    struct ActionsShown {
        bool chosen = false;
        bool anyTotals = false;
        bool rows = false;
        bool operator==(const ActionsShown&) const = default;
    };
    struct ChoiceShown {
        bool wide = false;
        qsizetype count = 0;
        std::optional<TillShiftSummary> summary;
        bool operator==(const ChoiceShown&) const = default;
    };
    QPointer<QWidget> _actions;
    std::optional<ActionsShown> _actionsShown;
    std::optional<ChoiceShown> _summaryShown;
    std::optional<ChoiceShown> _barShown;
};
