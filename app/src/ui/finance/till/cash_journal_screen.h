#pragma once
// The cash journal: the cash-ins and cash-outs booked at the branches' tills over a period, with
// filters, grouped by the branch's own day in the server's order, the chosen operation's card
// beside the list (wide) or in its place (narrow), the loaded list as a spreadsheet and a
// deposit into a branch safe. Marks, photos and corrections are made in the card; the page only
// keeps its list in step with what the card reports.

#include "state/finance/cash_operation_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/common/list_card_pick.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class CashJournalCard;
class QLabel;
class QLineEdit;
class QPushButton;
class TabroButton;
class TabroFilterChip;
class TabroMasterDetail;
class TabroSelect;

// The number a search text asks for: a whole-text run of digits within the range of the
// server's identifiers; none for anything else, which then searches by the dates.
std::optional<qint64> cashJournalNumber(const QString& text);

// One painted line of the journal: a day's caption, or an operation. An operation's texts are
// made when the row is first measured or painted (cashJournalMade): a month of a network is
// tens of thousands of rows, of which a frame shows a few.
struct CashJournalRow {
    // "cj-day-<yyyy-mm-dd>" for a caption, else "cj-" and the operation's id.
    QString key;
    QString id;
    bool heading = false;
    bool selected = false;
    // A caption's day; an operation's number and type.
    mutable QString title{};
    mutable QString subtitle{};
    mutable QString amount{};
    mutable bool reversed = false;
    // The badge under the amount; none: no badge.
    mutable std::optional<QString> badge{};
    mutable TabroStatus badgeTone = TabroStatus::neutral;
    // The width the amount and the badge take at the right.
    mutable int trailing = 0;
    // What the texts are made from, until they are: the operation (at its place in the list the
    // rows were made from, which the rows share), its time in its branch, and whether a branch is
    // chosen (the subtitle then leaves the branch out).
    mutable CashOperations source{};
    mutable qsizetype sourceAt = -1;
    std::optional<QTime> at{};
    bool branchFiltered = false;
};

// The row with its texts made.
const CashJournalRow& cashJournalMade(const CashJournalRow& row);

class CashJournalRows : public TabroShapedRows<CashJournalRow, QList<CashJournalRow>> {
    Q_OBJECT
public:
    using Row = CashJournalRow;
    explicit CashJournalRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    // As wide as the list stands: the layout around it then asks for the height at the width
    // already measured, not at a narrow guess that would measure every row's wrapping again.
    QSize sizeHint() const override;
    // Marks the operation's row (none: no row) as the open one, in place.
    void setSelected(const std::optional<QString>& id);
};

// The journal's rows of a list: captions of the branch-local days in the order they first come,
// operations in the answer's order beneath. branchFiltered: the subtitles leave the branch out.
QList<CashJournalRow> cashJournalRows(const BusinessController& controller, const CashOperations& items,
                                      bool branchFiltered, const std::optional<QString>& selected);
QList<CashJournalRow> cashJournalRows(const BusinessController& controller, const QList<CashOperation>& items,
                                      bool branchFiltered, const std::optional<QString>& selected);

class CashJournalScreen : public AppScreen {
    Q_OBJECT
public:
    explicit CashJournalScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Loads the list with the filters in force, keeping the shown list until the answer; the
    // newest load wins. The refresh of the list and the reload on a language switch.
    QCoro::Task<void> load();

    const QDate& from() const { return _from; }
    const QDate& to() const { return _to; }
    const std::optional<CashOperations>& items() const { return _items; }
    const std::optional<QString>& selected() const { return _pick.selected(); }
    bool failed() const { return bool(_error); }
    CashJournalCard* card() const;
    CashJournalRows* rows() const { return _list; }

    // The user's actions.
    void select(const QString& id);
    void clearSelection();
    void setPeriod(const QDate& from, const QDate& to);
    void setBranch(std::optional<QString> restaurantId);
    void setDirection(std::optional<QString> direction);
    void setCheckStatus(std::optional<QString> status);
    void setWithoutPhoto(bool on);
    // The search field's Enter.
    void submitNumber();
    QCoro::Task<void> pickPeriod();
    QCoro::Task<void> exportExcel();
    QCoro::Task<void> safeDeposit();

Q_SIGNALS:
    // A load ended (with a list or a failure).
    void loaded();

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Applies the change, empties the list, clears the selection and loads again.
    void _filter(const std::function<void()>& change = {});
    // The card's copy of an operation in place of the listed one.
    void _changed(const CashOperation& operation);
    void _refresh();
    void _refreshFilters();
    void _refreshList();
    void _placeDetail();
    const CashOperation* _item(const QString& id) const;

    QDate _from;
    QDate _to;
    std::optional<QString> _restaurantId;
    std::optional<QString> _direction;
    std::optional<QString> _checkStatus;
    bool _withoutPhoto = false;
    std::optional<CashOperations> _items;
    std::exception_ptr _error;
    ListCardPick _pick;
    // The rows shown were made from another list, filter or language than the current ones.
    bool _rowsStale = true;

    QWidget* _master;
    TabroButton* _period;
    TabroSelect* _branch;
    TabroSelect* _kind;
    TabroSelect* _check;
    QLineEdit* _number;
    TabroFilterChip* _withoutPhotoChip;
    TabroButton* _safeDeposit;
    TabroButton* _excel;
    QLabel* _line;
    CashJournalRows* _list;
    // What the drop-downs were last filled with, so an open one stays open while rows load.
    QString _filtersShown;
    TabroMasterDetail* _masterDetail;
};
