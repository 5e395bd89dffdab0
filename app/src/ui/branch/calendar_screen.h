#pragma once
// The work calendar of the branch section: one month of the days on which the network, a city
// or the branch departs from its usual week, viewed and edited one level at a time, with the
// forecast events of the month and, for the network, the country whose public holidays apply.
// The server works out which mark is in force; the page only shows and edits the marks.

#include "state/staff/work_calendar_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PageLoading;
class QLabel;
class QVBoxLayout;
class SettingsTexts;
class Strings;
class TabroButton;
class TabroPanel;
class TabroSegmented;
class TabroSelect;
struct TabroSelectParams;

// The calendar's clock: the computer's local time unless a test sets another.
std::function<QDateTime()>& calendarNow();

// What the day dialog is given, and what it gives back: a removal of the day's own mark, or
// the body to save ("kind", the four times and "note" when one is written).
struct DayDialogRequest {
    QString date;
    std::optional<CalendarDay> day;
    QString levelLabel;
    bool canManage = false;
};
struct DayResult {
    bool remove = false;
    std::optional<CalendarMark> mark;
};
// Opens the day dialog over the context; none when it was closed without a result.
using DayDialogOpener =
    std::function<QCoro::Task<std::optional<DayResult>>(QWidget* context, DayDialogRequest request)>;
// The opener the calendar uses: the day dialog, unless a test puts another in its place.
DayDialogOpener& dayDialogOpener();

// One place of the month grid with a day in it.
struct CalendarCell {
    QString date;
    int day = 0;
    // The effective kind; none on a day without a mark.
    std::optional<QString> kind;
    TabroStatus tone = TabroStatus::neutral;
    QString label;
    // The day carries a mark of the viewed level: its label is drawn stronger.
    bool own = false;
    bool events = false;
    bool today = false;
    QString accessibleName;
};

struct CalendarGridModel {
    // Blank places before the 1st: Monday is none, Sunday six.
    int blanks = 0;
    QList<CalendarCell> cells;
};

// The painted month: weekday captions Monday first, blank places and one cell per day. A day
// is pressed by the mouse or by the keys: the arrows, Home and End move among the days, Tab
// walks them in order and leaves past the last, Enter and Space open the day reached, and a
// screen reader hears its name. Tests find a day by its key ("calendarDay-" + date).
class CalendarMonthGrid : public TabroControl {
    Q_OBJECT
public:
    CalendarMonthGrid(CalendarGridModel model, QStringList captions, bool wide,
                      std::function<void(const QString& date)> onOpen, QWidget* parent = nullptr);
    const CalendarGridModel& model() const { return _model; }
    bool wide() const { return _wide; }
    // Another answer of the month, or another month: the keys stay on the same date where it is shown.
    void setModel(CalendarGridModel model);
    // The weekday captions again, after a change of language.
    void setCaptions(QStringList captions);
    // While busy the days do not react.
    void setBusy(bool busy);
    // The day of that key, where it stands in this widget, its spoken name and whether it opens.
    std::optional<TabroFoundPart> day(const QString& key) const;
    // The day the keys reached, as a place among the model's cells (-1: none).
    int current() const { return _current; }
    void setCurrent(int cell);
    static int cellHeight(bool wide) { return wide ? 76 : 52; }
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

protected:
    void restyle() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int _rows() const;
    QRectF _cellRect(int place) const;
    QRect _dayRect(int cell) const;
    int _cellAt(const QPoint& at) const;
    void _open(int cell);
    void _paintCell(QPainter& painter, const CalendarCell& cell, const QRectF& box) const;
    void _paintMonth(QPainter& painter) const;
    CalendarGridModel _model;
    // The month as last painted, without hover and focus: every frame of a page that scrolls
    // paints the grid again, and its days change only with the model, the size or the look.
    QPixmap _painted;
    QStringList _captions;
    bool _wide;
    std::function<void(const QString&)> _onOpen;
    bool _busy = false;
    int _hovered = -1;
    int _pressed = -1;
    int _current = -1;
};

// A row of the marked days or of the forecast events: a title with an optional chip beside it
// over a muted line, a divider under it, and a remove button at the right where one is offered.
struct CalendarRow {
    QString key;
    QString title;
    std::optional<QString> chip;
    TabroStatus chipTone = TabroStatus::neutral;
    QString subtitle;
    std::function<void()> onTap;
    std::function<void()> onRemove;
    QString removeLabel;
};

// The rows of a panel, described: the title over a muted line, its chip at the right, and the
// remove button where one is offered; while busy neither the rows nor their buttons react.
class CalendarRows : public TabroShapedRows<CalendarRow> {
    Q_OBJECT
public:
    explicit CalendarRows(std::vector<CalendarRow> rows, QWidget* parent = nullptr);
    void setRows(std::vector<CalendarRow> rows);
    void setBusy(bool busy);
    bool busy() const { return _busy; }
    // Where the row's remove button stands in this widget; empty for none.
    QRect removeRect(int row) const;
    bool tappable(int row) const;
    bool removable(int row) const;
    // As wide as it stands: the columns above it then ask its height at that width, which is
    // measured already, not at their own natural widths, which it never stands at.
    QSize sizeHint() const override;

protected:
    // Delete removes the current row, as its button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TabroRowShape _shape(const CalendarRow& row) const;
    bool _busy = false;
};

class WorkCalendarScreen : public AppScreen {
    Q_OBJECT
public:
    explicit WorkCalendarScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~WorkCalendarScreen() override;

    // The levels the user may view, in this order: "NETWORK" with network scope, "CITY" with
    // network or city scope when the branch has a city, always "RESTAURANT".
    QStringList _levels() const;
    QString _levelLabel(const QString& level) const;
    // The scope keys of the viewed level: {"cityId"}, {"restaurantId"} or none.
    CalendarScope _target() const;
    bool _canManage() const;
    QString _monthKey() const;
    static QString _ymd(const QDate& date);
    std::optional<CalendarDay> _day(const QString& date) const;
    QList<CalendarEvent> _eventsOf(const QString& date) const;
    // Where the effective mark of a day comes from and what it replaces.
    static QString _whereText(const CalendarDay& day, const SettingsTexts& texts);
    // The grid's places for a month answer of the month, at the viewed level.
    static CalendarGridModel _gridModel(const CalendarMonth& month, const QDate& first,
                                        const Strings& strings);

    void _load();
    void _shift(int delta);
    void _setLevel(const QString& level);
    using Action = std::function<QCoro::Task<CalendarMonth>(BusinessController& controller)>;
    // One change: busy until it answered; an answer for the shown month replaces it.
    QCoro::Task<void> _write(Action action, QString doneText);
    void _openDay(const QString& date);
    QCoro::Task<void> _addEvent();
    void _chooseCountry(const QString& code);

    const QString& level() const { return _level; }
    QDate month() const { return _month; }
    const std::optional<CalendarMonth>& loadedMonth() const { return _loaded; }
    bool busy() const;
    bool wide() const { return _wide; }

Q_SIGNALS:
    // The month answer was taken (or cleared for another month or level).
    void monthChanged();

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _loadCity();
    void _freshLoading();
    void _redraw();
    // A new answer of the shown month: drawn into the page as it stands while its shape holds.
    void _refresh();
    QString _shapeNow() const;
    void _relabel();
    // The drawn month's own words in the language now: what _refresh() does not set.
    void _retext();
    QStringList _captions() const;
    QWidget* _gridBox();
    QWidget* _legend();
    QWidget* _daysPanel();
    QWidget* _eventsPanel();
    QWidget* _countryPanel();
    TabroSelectParams _countryParams();
    CalendarRow _dayRow(const CalendarDay& day);
    CalendarRow _eventRow(const CalendarEvent& event);

    bool _hasBranch = false;
    QString _level;
    QDate _month;
    std::optional<CalendarMonth> _loaded;
    std::optional<QString> _cityName;
    bool _settled = false;
    bool _wide = true;

    QWidget* _page = nullptr;
    TabroSegmented* _levelSwitch = nullptr;
    QLabel* _levelNote = nullptr;
    QLabel* _monthTitle = nullptr;
    QWidget* _prev = nullptr;
    QWidget* _next = nullptr;
    QVBoxLayout* _monthColumn = nullptr;
    QPointer<PageLoading> _loading;
    QWidget* _monthBody = nullptr;
    QVBoxLayout* _column = nullptr;
    QWidget* _panels = nullptr;
    QPointer<CalendarMonthGrid> _grid;
    QPointer<QWidget> _legendPart;
    QPointer<TabroPanel> _daysPart;
    QPointer<TabroPanel> _eventsPart;
    QPointer<TabroPanel> _countryPart;
    QPointer<QLabel> _daysEmpty;
    QPointer<QLabel> _eventsEmpty;
    QPointer<TabroButton> _addEventButton;
    QPointer<CalendarRows> _dayRows;
    QPointer<CalendarRows> _eventRows;
    QPointer<QLabel> _countryText;
    QPointer<TabroSelect> _countrySelect;
    // What the drawn month's parts were made for; another answer of that shape only fills them.
    QString _drawnShape;
    // What busy holds still, with what each does when free; made again with every redraw.
    struct BusyPart {
        QPointer<QWidget> widget;
        std::function<void()> action;
    };
    QList<BusyPart> _busyParts;
};
