#pragma once
// The staff section's first tab: the branch's employees with what each is doing now, above them
// four figures of the week, the shifts that need attention and the employees without a phone,
// folded below them the dismissed ones; beside the list (or in its place on narrow windows) the
// card of the shown employee with its shift and pay section. It dismisses and reinstates, and
// asks before unsaved edits of the card are lost.

#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/common/leave_guard.h"
#include "ui/staff/employee_card.h"
#include "widgets/painted_list.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>


class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroChip;
class TabroMasterDetail;
class TabroMasterRow;
class TabroMetricCard;

// The employee rows (and the dismissed ones), described: the name over the position and what the
// employee is doing now, with the now chip or the reinstate button at the end.
struct StaffRow {
    // "employee-" or "dismissed-" and the id.
    QString key;
    QString id;
    QString title;
    QString subtitle;
    QString chip;
    TabroStatus tone = TabroStatus::neutral;
    bool selected = false;
    // A dismissed row: the reinstate icon instead of a chip.
    bool reinstate = false;
    // What the height depends on, made with the row (a keystroke only looks it up).
    QString measure{};
};

class StaffRows : public TabroShapedRows<StaffRow> {
    Q_OBJECT
public:
    using Row = StaffRow;
    static QString measureOf(const Row& row);
    explicit StaffRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    // Where the reinstate button of a dismissed row stands ("reinstate-" and the id).
    QRect iconRect(const QString& key) const;
    // The reinstate button's tooltip.
    void setIconTip(const QString& tip);

protected:
    // Kept with the row: a keystroke only looks it up.
    QString measureKey(int row) const override;

private:
    TabroRowShape _shape(const Row& row) const;
    std::function<void(const QString&)> _onTap;
    QString _iconTip;
};

// The shifts that need attention as standard rows: the employee and position, the problem in
// the problem tone under them and, for who may correct, the correction button beside them.
struct StaffProblemRow {
    QString shiftId;
    QString title;
    QString problem;
    bool fixable = false;
};

class StaffProblems : public TabroShapedRows<StaffProblemRow> {
    Q_OBJECT
public:
    using Row = StaffProblemRow;
    StaffProblems(std::function<void(const QString& shiftId)> onFix, QWidget* parent = nullptr);
    void setRows(std::vector<Row> rows, QString fixLabel);
    // Where the correction button of a shift stands ("fix-" and the shift's id); empty: none.
    QRect buttonRect(const QString& key) const;

private:
    std::function<void(const QString&)> _onFix;
    QString _fixLabel;
};

// The four figures: two a row from 260 logical pixels times the text scale, else one; 8 apart.
class StaffTiles : public TabroControl {
    Q_OBJECT
public:
    explicit StaffTiles(QWidget* parent = nullptr);
    void setTiles(std::vector<QWidget*> tiles);
    static int perRow(int width, double textScale) { return width >= 260 * textScale ? 2 : 1; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return _place(width, false); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int _place(int width, bool apply) const;
    std::vector<QWidget*> _tiles;
};

class StaffTab : public AppScreen {
    Q_OBJECT
public:
    explicit StaffTab(BusinessController& controller, QWidget* parent = nullptr);
    ~StaffTab() override;

    // Reloads without the loading frame or a failure shown.
    void refreshQuietly();
    QCoro::Task<void> _load(bool quiet = false);
    // Shows another employee (none: the list) or, fresh, a new one, once unsaved edits may go.
    QCoro::Task<void> _select(std::optional<QString> id, bool fresh = false);
    // Whether the card may be left: true without unsaved edits or once the user let them go.
    QCoro::Task<bool> _mayLeave();
    void _setDirty(bool dirty);
    void _saved(const QString& id);
    void _openTimesheet();
    void _dismiss(const StaffEmployee& employee);
    void _reinstate(const StaffEmployee& employee);

    // The detail pane.
    QWidget* _detail();
    int _checklistsTab() const;
    QWidget* _extra(const StaffEmployee& employee);
    void _training(const StaffEmployee& employee, bool on);
    void _openShift(const StaffEmployee& employee);
    void _closeShift(const TimesheetShift& shift);
    void _fix(const TimesheetShift& shift);

    // The state, for the detail pane and tests.
    const std::optional<QList<StaffEmployee>>& working() const { return _working; }
    const QList<StaffEmployee>& dismissed() const { return _dismissed; }
    const std::optional<TimesheetWeek>& week() const { return _week; }
    const std::optional<QString>& selected() const { return _selected; }
    bool creating() const { return _creating; }
    bool dirty() const { return _dirty; }
    bool loading() const;
    // The employee whose card is shown now.
    std::optional<QString> shownId() const;
    // The working employees the search and the on-shift filter let through.
    QList<StaffEmployee> _listed() const;
    QList<TimesheetShift> _shiftsOf(const QString& employeeId) const;
    std::optional<TimesheetRow> _row(const QString& employeeId) const;
    std::optional<StaffEmployee> _employee(const QString& employeeId) const;
    QList<TimesheetShift> _problemShifts() const;
    QList<StaffEmployee> _withoutPhone() const;
    StaffRows* rows() const { return _rows; }
    StaffRows* dismissedRows() const { return _dismissedRows; }
    EmployeeCard* card() const { return _card; }
    QString cardKey() const { return _cardKey; }
    TabroMasterDetail* body() const { return _body; }
    QScrollArea* list() const { return _list; }

Q_SIGNALS:
    // A load was stored and drawn.
    void loaded();

protected:
    void retranslate() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> _loading(TabroCallTicket& ticket, bool quiet);
    void _store(QList<StaffEmployee> employees, TimesheetWeek week, QList<Position> positions,
                QList<StaffUser> withoutPhone);
    void _index();
    void _redraw();
    // The figure tiles as the data wants them, and the first problem to open.
    struct Tiles;
    Tiles _wantedTiles();
    // The cards there take the wanted words and figures in place; false when they must be made.
    bool _keepTiles(const Tiles& wanted);
    void _retextTiles();
    void _drawTiles();
    void _drawPanels();
    std::vector<StaffProblems::Row> _problemRows(const QList<TimesheetShift>& problems, const Strings& strings) const;
    void _drawRows();
    void _drawDismissed();
    void _placeCard();
    const QList<TimesheetShift>& _shifts() const;

    std::optional<QList<StaffEmployee>> _working;
    QList<StaffEmployee> _dismissed;
    QList<Position> _positions;
    std::optional<TimesheetWeek> _week;
    QList<StaffUser> _usersWithoutPhone;
    std::optional<QString> _selected;
    bool _creating = false;
    bool _dirty = false;
    QString _query;
    bool _onShiftOnly = false;
    bool _dismissedOpen = false;
    std::optional<QString> _cardKeyOverride;
    std::optional<BranchClock> _clock;
    bool _wide = false;
    LeaveCheck _leave;

    // Made once per load (and language): a row, its search text and whether it is on shift, per
    // working employee; the shifts by employee.
    std::vector<StaffRows::Row> _allRows;
    std::vector<bool> _onShift;
    TabroRowSearch _search;
    QHash<QString, QList<TimesheetShift>> _byEmployee;

    QWidget* _master = nullptr;
    QLineEdit* _searchField = nullptr;
    TabroButton* _newEmployee = nullptr;
    QScrollArea* _list = nullptr;
    QVBoxLayout* _listBox = nullptr;
    QPointer<QWidget> _pageLoading;
    TabroMasterRow* _newRow = nullptr;
    StaffTiles* _tiles = nullptr;
    std::vector<QPointer<TabroMetricCard>> _tileCards;
    bool _tileProblems = false;
    std::function<void()> _tileProblemTap;
    QWidget* _panels = nullptr;
    QLabel* _noEmployees = nullptr;
    StaffRows* _rows = nullptr;
    TabroButton* _fold = nullptr;
    StaffRows* _dismissedRows = nullptr;
    TabroMasterDetail* _body = nullptr;
    QPointer<EmployeeCard> _card;
    QString _cardKey;
};

// The shown employee by the rules of the list: while creating none; else the selection; else,
// side by side only, the first problem shift's employee among the working ones, else the first
// working employee.
std::optional<QString> staffShownId(bool creating, const std::optional<QString>& selected, bool sideBySide,
                                    const QList<StaffEmployee>& working, const QList<TimesheetShift>& shifts);
// Whether a working employee passes the search (trimmed, lower case) over the name and phone.
bool staffMatches(const StaffEmployee& employee, const QString& query);
