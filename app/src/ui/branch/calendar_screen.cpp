/*
 * Shows the working days of one month at a chosen level and writes day marks, events and the
 * country of the public holidays. Answers land in _loaded; _refresh() then feeds the widgets on
 * screen, or hands over to _redraw() when other parts are needed. Changing _month or _level goes
 * in a fixed order: reset _loaded, redraw, load. Calls run under named keys, and apply() passes
 * the state of the write key on to the grid, the rows and the buttons. The grid and the legend are
 * painted widgets with caches that must be dropped when their content or style changes.
 */
#include "ui/branch/calendar_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/staff/calendar_api.h"
#include "state/staff/role_assignment_records.h"
#include "state/staff/staff_api.h"
#include "theme/tabro_pressable.h"
#include "ui/branch/calendar_marks.h"
#include "ui/branch/day_dialog.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys of the running calls, one per kind of work. busy() asks for the write key alone, so a load,
// an open dialog or a change of country does not hold the page.
const QString kLoad = u"load"_s;
const QString kWrite = u"write"_s;
const QString kCity = u"city"_s;
const QString kDay = u"day"_s;
const QString kEvent = u"event"_s;
const QString kCountry = u"country"_s;
// Levels as the answers spell them. The first three can be chosen on the page; the country level
// is never among _levels() and is only compared with the level of a mark.
const QString kNetwork = u"NETWORK"_s;
const QString kCityLevel = u"CITY"_s;
const QString kBranch = u"RESTAURANT"_s;
const QString kCountryLevel = u"COUNTRY"_s;
constexpr int kPageWidth = 960;
constexpr int kLoadingHeight = 240;

QLabel* line(QWidget* parent, const QString& text, double size, int weight, LabelInk ink, const QString& key = {}) {
    return inkedLabel(parent, text, size, weight, ink, key);
}

// The event sign: the megaphone when wide, the dot when narrow, in the info tone.
void paintEventSign(QPainter& p, const QRectF& box, bool wide, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (wide) {
        TabroIcon::named(u"campaign").paint(p, box, colour);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // A dot of 6 px in the middle of the same 16 px box the megaphone fills: 5 + 6 + 5.
        p.drawEllipse(QRectF(box.left() + 5, box.top() + 5, 6, 6));
    }
    p.restore();
}

// The legend under the month: a chip per day kind and the event sign with its words, wrapped
// to the width 8 px apart and centred on their line. One widget that paints them all: it is on
// screen in every frame of the page.
class CalendarLegend : public TabroControl {
public:
    struct Chip {
        QString text;
        TabroStatus tone;
    };
    // The height depends on how many rows the width forces, so the policy must announce
    // height-for-width; otherwise a layout would not ask heightForWidth().
    CalendarLegend(QList<Chip> chips, QString event, bool wide, QWidget* parent = nullptr)
        : TabroControl(parent), _chips(std::move(chips)), _event(std::move(event)), _wide(wide) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        _name();
    }

    // The words again, after a change of language.
    void setWords(QList<Chip> chips, QString event) {
        _chips = std::move(chips);
        _event = std::move(event);
        // Both caches were measured from the old words. _placedWidth may stay, because place()
        // also lays out anew when its list of boxes is empty.
        _sizes.clear();
        _placed = {};
        _name();
        updateGeometry();
        update();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width).second; }
    // The width with everything on one row: items of 50, 60 and 70 give 50 + 8 + 60 + 8 + 70 =
    // 196. At exactly that width place() does not wrap, since it breaks only when an item goes
    // past the edge.
    QSize sizeHint() const override {
        int width = 0;
        for (const QSize& size : sizes())
            width += size.width() + (width > 0 ? kGap : 0);
        return QSize(width, place(width).second);
    }
    // The widest and the tallest item, taken separately: narrower than that, even a row with a
    // single item would not fit.
    QSize minimumSizeHint() const override {
        QSize size;
        for (const QSize& item : sizes())
            size = size.expandedTo(item);
        return size;
    }

protected:
    void restyle() override {
        // The kit's fonts follow the text size.
        _sizes.clear();
        _placed = {};
        updateGeometry();
        TabroControl::restyle();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // A copy of the list, as place() returns a reference to a cache that the next call with
        // another width overwrites.
        const QList<QRect> boxes = place(width()).first;
        for (qsizetype i = 0; i < _chips.size(); ++i)
            TabroChip::paintChip(p, QRectF(boxes[i]), _chips[i].text, theme().status(_chips[i].tone));
        // sizes() puts the event sign after the chips, so the boxes match _chips by index and the
        // last one belongs to the sign.
        const QRect sign = boxes.last();
        paintEventSign(p, QRectF(sign.left(), sign.top() + (sign.height() - 16) / 2, 16, 16), _wide,
                         theme().info.foreground);
        p.setFont(eventFont());
        p.setPen(theme().neutrals.muted);
        p.drawText(sign.adjusted(16 + kSignGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, _event);
    }

private:
    static constexpr int kGap = 8;
    static constexpr int kSignGap = 6;

    static QFont eventFont() { return tabroFont(12, 600); }
    // The chips', then the event sign's with its words; measured once for the words: a layout
    // pass and every frame ask for them.
    const QList<QSize>& sizes() const {
        // Empty means not measured yet. A measured list holds at least the event sign, so it
        // cannot be taken for an unmeasured one.
        if (!_sizes.isEmpty())
            return _sizes;
        QList<QSize>& sizes = _sizes;
        for (const Chip& chip : _chips)
            sizes.append(TabroChip::chipSize(chip.text));
        // Measured as a label measures its line.
        const QSize words = QFontMetrics(eventFont())
                                .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextSingleLine, _event)
                                .size();
        // The sign's 16 px, the gap and the words; the height is never below the sign itself.
        sizes.append(QSize(16 + kSignGap + words.width(), std::max(16, words.height())));
        return sizes;
    }
    // As the wrap layout places items: the boxes and the height they take.
    const QPair<QList<QRect>, int>& place(int width) const {
        // The cache holds one width. Size hints and painting may ask for different widths in turn,
        // and each change lays the boxes out again.
        if (_placedWidth == width && !_placed.first.isEmpty())
            return _placed;
        _placedWidth = width;
        QList<QRect>& boxes = _placed.first;
        boxes.clear();
        int x = 0, y = 0, line = 0;
        qsizetype first = 0;
        // Centres the boxes from `first` on within the height of the tallest one of their row. It
        // has to run before y and line move on to the next row.
        const auto centre = [&] {
            for (qsizetype i = first; i < boxes.size(); ++i)
                boxes[i].moveTop(y + (line - boxes[i].height()) / 2);
        };
        for (const QSize& size : sizes()) {
            // With a width of 100 and items of 60, 30 and 40, the second starts at 68 and ends at
            // 98, so it stays; the third would end at 146 and wraps. The test x > 0 lets an item
            // wider than the whole width stand alone in its row instead of leaving an empty row
            // above it.
            if (x > 0 && x + size.width() > width) {
                centre();
                first = boxes.size();
                x = 0;
                y += line + kGap;
                line = 0;
            }
            boxes.append(QRect(QPoint(x, y), size));
            x += size.width() + kGap;
            line = std::max(line, size.height());
        }
        // The last row is not closed by a wrap, so it is centred here.
        centre();
        // The gap is added only when a new row begins, so none is left below the last one.
        _placed.second = y + line;
        return _placed;
    }

    void _name() {
        QStringList names;
        for (const Chip& chip : std::as_const(_chips))
            names.append(chip.text);
        setAccessibleName((names << _event).join(u", "));
    }

    QList<Chip> _chips;
    QString _event;
    bool _wide;
    // Mutable because the const size queries of the layout fill these caches.
    mutable QList<QSize> _sizes;
    mutable QPair<QList<QRect>, int> _placed;
    mutable int _placedWidth = -1;
};

// The tones come from the same calendarTone() that colours the cells, so the legend and the grid
// agree. The order here is the order on screen.
QList<CalendarLegend::Chip> legendChips(const SettingsTexts& t) {
    QList<CalendarLegend::Chip> chips;
    for (const QString& kind : {u"HOLIDAY"_s, u"SHORT"_s, u"CLOSED"_s, u"REGULAR"_s})
        chips.append({t.dayKind(kind), calendarTone(kind)});
    return chips;
}

// Two lines at most, the last cut with an ellipsis, standing on the bottom of the box.
// The label's lines at a width, laid out once: the cells paint the same few labels on every frame.
QStringList labelLines(const QString& text, const QFont& font, double width) {
    static QHash<QString, QStringList> known;
    // Entries are not aged one by one: past 2000 the whole table goes. Each new width makes new
    // keys, so resizing the page fills it quickly.
    if (known.size() > 2000)
        known.clear();
    // The separator keeps the parts from running into each other: without it, width 12 with the
    // text "3rd" and width 123 with the text "rd" would share a key.
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + text;
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        // The width must be set before the line is asked for its length, because setting it is
        // what breaks the text.
        l.setLineWidth(width);
        // One line is stored already, so this is the second and last. It takes all the remaining
        // text, not just what the layout put on this line: that way text meant for a third line
        // shows as an ellipsis instead of vanishing.
        if (lines.size() == 1) {
            lines << QFontMetricsF(font).elidedText(text.mid(l.textStart()), Qt::ElideRight, width);
            break;
        }
        // The break leaves the space between the words at the end of the line; trimming drops it.
        lines << text.mid(l.textStart(), l.textLength()).trimmed();
    }
    layout.endLayout();
    known.insert(key, lines);
    return lines;
}

void paintLabel(QPainter& p, const QRectF& box, const QString& text, const QFont& font) {
    // The font must be set in pixels, as Qt returns -1 for the pixel size of one set in points. A
    // 12 px font gives lines of 15 px.
    const double lineHeight = font.pixelSize() * 1.25;
    const QStringList lines = labelLines(text, font, box.width());
    // Counted up from the bottom: two lines of 15 px start 30 px above it, a single one 15 px
    // above it.
    double y = box.bottom() - lineHeight * double(lines.size());
    for (const QString& piece : lines) {
        tabroPaintLine(p, QRectF(box.left(), y, box.width(), lineHeight), font, piece);
        y += lineHeight;
    }
}

} // namespace

// Gives the clock by reference, so a caller can assign another one. The screen asks it once, in
// its constructor, to pick the month shown first.
std::function<QDateTime()>& calendarNow() {
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

// _openDay() opens its dialog through this reference, so assigning another opener changes which
// dialog a day brings up.
DayDialogOpener& dayDialogOpener() {
    static DayDialogOpener opener = DayDialog::open;
    return opener;
}

// ---- The month grid

CalendarMonthGrid::CalendarMonthGrid(CalendarGridModel model, QStringList captions, bool wide,
                                     std::function<void(const QString&)> onOpen, QWidget* parent)
    : TabroControl(parent), _model(std::move(model)), _captions(std::move(captions)), _wide(wide),
      _onOpen(std::move(onOpen)) {
    setObjectName(u"calendarGrid"_s);
    // The whole month is one focusable widget; which day has the focus is kept in _current, with
    // -1 for none.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and neither the hover tint nor
    // the hand cursor would follow the pointer.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The vertical policy is fixed, so the grid gets just the height its number of week rows asks
    // for.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Swaps the month while keeping the day the keyboard stands on, found again by its date and not by
// its index. If that date is missing from the new model, no day is current, unless the grid has
// the focus: then the first day becomes current.
void CalendarMonthGrid::setModel(CalendarGridModel model) {
    // Read before the model is replaced, as _current is an index into the old cells.
    const QString currentDate = _current >= 0 ? _model.cells[_current].date : QString();
    const int rowsBefore = _rows();
    _model = std::move(model);
    _painted = QPixmap();
    // Forgetting the press keeps a mouse button that is still down from opening a day of the new
    // model on release.
    _pressed = _current = -1;
    if (_hovered >= _model.cells.size())
        _hovered = -1;
    for (qsizetype i = 0; i < _model.cells.size() && !currentDate.isEmpty(); ++i)
        if (_model.cells[i].date == currentDate)
            _current = int(i);
    // The height follows the number of week rows, so the layout is asked again only when that
    // number changes.
    if (_rows() != rowsBefore)
        updateGeometry();
    // Goes through setCurrent() so that the accessible name is written anew too, as a day's label
    // may have changed while its date did not. For an empty model the call does nothing.
    if (hasFocus())
        setCurrent(_current >= 0 ? _current : 0);
    update();
}

void CalendarMonthGrid::setCaptions(QStringList captions) {
    if (captions == _captions)
        return;
    _captions = std::move(captions);
    _painted = QPixmap();
    update();
}

void CalendarMonthGrid::setBusy(bool busy) {
    if (_busy == busy)
        return;
    _busy = busy;
    // A press begun before the write started is dropped, so its release opens nothing.
    if (busy)
        _pressed = -1;
    setCursor(!busy && _hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

// Finds a day by its key, "calendarDay-" followed by the date of the cell. The row returned is the
// index of the day, without the blank places before the first.
std::optional<TabroFoundPart> CalendarMonthGrid::day(const QString& key) const {
    for (qsizetype i = 0; i < _model.cells.size(); ++i)
        if (u"calendarDay-"_s + _model.cells[i].date == key)
            return TabroFoundPart{.row = int(i),
                                  .box = _dayRect(int(i)),
                                  .accessibleName = _model.cells[i].accessibleName,
                                  .enabled = !_busy && bool(_onOpen)};
    return std::nullopt;
}

// Moves the keyboard's day, names it for assistive tools and scrolls it into view. An index out of
// range is ignored, which lets callers pass 0 for an empty month.
void CalendarMonthGrid::setCurrent(int cell) {
    if (cell < 0 || cell >= _model.cells.size())
        return;
    // The day left must lose its tint. With no current day the rectangle is empty, and Qt repaints
    // nothing for it.
    update(_dayRect(_current));
    _current = cell;
    setAccessibleName(_model.cells[cell].accessibleName);
    const QRect box = _dayRect(cell);
    tabroShowInPage(this, box);
    update(box);
}

int CalendarMonthGrid::_rows() const {
    // Rounds up to whole weeks: 5 blanks and 31 days give (36 + 6) / 7 = 6 rows, while 28 days
    // without blanks give 34 / 7 = 4.
    return (_model.blanks + int(_model.cells.size()) + 6) / 7;
}

int CalendarMonthGrid::heightForWidth(int) const {
    const int rows = _rows();
    // A strip of 24 px for the weekday captions, then the rows with 4 px between them. The width
    // plays no part, because the height of a cell depends only on the wide or narrow form.
    return 24 + rows * cellHeight(_wide) + std::max(0, rows - 1) * 4;
}

QSize CalendarMonthGrid::sizeHint() const {
    return {7 * 60, heightForWidth(7 * 60)};
}

// Takes a place in the grid, with the blanks counted, not the index of a day. At a width of 700 a
// column is 100 wide, so place 8 is row 1, column 1, with its left edge at 102 and a width of 96.
// The 2 px on either side leave 4 px between neighbours, as between rows.
QRectF CalendarMonthGrid::_cellRect(int place) const {
    const double share = double(width()) / 7.0;
    const int row = place / 7;
    const int column = place % 7;
    const double top = 24 + row * (cellHeight(_wide) + 4);
    return {column * share + 2, top, share - 4, double(cellHeight(_wide))};
}

QRect CalendarMonthGrid::_dayRect(int cell) const {
    if (cell < 0 || cell >= _model.cells.size())
        return {};
    // Adds the blanks to get from day to place. Rounding outwards to whole pixels makes a repaint
    // cover the fractional edges of the cell.
    return _cellRect(_model.blanks + cell).toAlignedRect();
}

// The reverse of _cellRect(): the day under a point, or -1 over the captions, a blank place, the
// gap between two cells or anything outside. The constants 24 and 4 must stay the same in both.
int CalendarMonthGrid::_cellAt(const QPoint& at) const {
    if (width() <= 0)
        return -1;
    const int column = std::clamp(int(at.x() * 7.0 / width()), 0, 6);
    const int row = (at.y() - 24) / (cellHeight(_wide) + 4);
    // y is tested on its own because integer division rounds towards zero: a point among the
    // captions would otherwise count as row 0.
    if (at.y() < 24 || row >= _rows())
        return -1;
    const int cell = row * 7 + column - _model.blanks;
    // The division gives each gap to one of its neighbours, so the cell's own rectangle decides at
    // the end.
    return cell >= 0 && cell < _model.cells.size() && _cellRect(row * 7 + column).contains(at) ? cell : -1;
}

void CalendarMonthGrid::_open(int cell) {
    // Mouse and keys both end here. The range check also covers Enter pressed while no day is
    // current, when the index is -1.
    if (_busy || !_onOpen || cell < 0 || cell >= _model.cells.size())
        return;
    // A copy: opening may replace this grid.
    const auto onOpen = _onOpen;
    onOpen(_model.cells[cell].date);
}

void CalendarMonthGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return TabroControl::mousePressEvent(event);
    const int cell = _cellAt(event->position().toPoint());
    if (cell >= 0) {
        // The keys go on from the day clicked; the page stays where it is.
        update(_dayRect(_current));
        _current = cell;
        setAccessibleName(_model.cells[cell].accessibleName);
        update(_dayRect(cell));
    }
    // While a write runs, a click still moves the current day, but with no press remembered its
    // release opens nothing.
    _pressed = _busy ? -1 : cell;
}

void CalendarMonthGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Any release clears the press, including one of another button.
    const int pressed = std::exchange(_pressed, -1);
    if (event->button() != Qt::LeftButton || pressed < 0)
        return TabroControl::mouseReleaseEvent(event);
    // Letting go over another day, or beside the days, cancels the click.
    if (_cellAt(event->position().toPoint()) == pressed)
        _open(pressed);
}

void CalendarMonthGrid::mouseMoveEvent(QMouseEvent* event) {
    const int hovered = _cellAt(event->position().toPoint());
    setCursor(!_busy && hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Moves within the same day cost no repaint; a change repaints just the day left and the day
    // entered.
    if (hovered == _hovered)
        return;
    update(_dayRect(_hovered));
    _hovered = hovered;
    update(_dayRect(_hovered));
}

void CalendarMonthGrid::leaveEvent(QEvent* event) {
    TabroControl::leaveEvent(event);
    update(_dayRect(_hovered));
    _hovered = -1;
}

void CalendarMonthGrid::keyPressEvent(QKeyEvent* event) {
    const int last = int(_model.cells.size()) - 1;
    // With no current day the keys count from the first one, so Right goes to the second day.
    const int from = std::max(0, _current);
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        to = from - 1;
        break;
    case Qt::Key_Right:
        to = from + 1;
        break;
    case Qt::Key_Up:
        // Seven places keep the weekday. A step outside the month is dropped, not clamped: from
        // index 28 of a 31-day month, Down would reach 35, past the last index 30, and the current
        // day stays.
        to = from - 7;
        break;
    case Qt::Key_Down:
        to = from + 7;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down opens the day once and not again with each repeat.
        if (!event->isAutoRepeat())
            _open(_current);
        return;
    default:
        return TabroControl::keyPressEvent(event);
    }
    // In an empty month `last` is -1, so even Home finds no day to go to.
    if (to >= 0 && to <= last)
        setCurrent(to);
}

bool CalendarMonthGrid::focusNextPrevChild(bool next) {
    // Tab walks the days as it walked a button per day; past the last it leaves the month.
    const int to = _current + (next ? 1 : -1);
    // Without a current day, or at either end of the month, the base class moves the focus on to
    // the next widget.
    if (hasFocus() && _current >= 0 && to >= 0 && to < _model.cells.size()) {
        setCurrent(to);
        return true;
    }
    return TabroControl::focusNextPrevChild(next);
}

void CalendarMonthGrid::focusInEvent(QFocusEvent* event) {
    TabroControl::focusInEvent(event);
    // A click's own day is the one it pressed.
    if (_model.cells.isEmpty() || event->reason() == Qt::MouseFocusReason)
        return update(_dayRect(_current));
    // The keys come back to the day they left; Shift+Tab from below comes in at the last day.
    if (_current >= 0)
        setCurrent(_current);
    else
        setCurrent(event->reason() == Qt::BacktabFocusReason ? int(_model.cells.size()) - 1 : 0);
}

void CalendarMonthGrid::focusOutEvent(QFocusEvent* event) {
    TabroControl::focusOutEvent(event);
    update(_dayRect(_current));
}

// The stored picture holds colours and text in the old style, so it has to go whenever the style
// changes.
void CalendarMonthGrid::restyle() {
    _painted = QPixmap();
    TabroControl::restyle();
}

void CalendarMonthGrid::resizeEvent(QResizeEvent* event) {
    _painted = QPixmap();
    TabroControl::resizeEvent(event);
}

// Draws what goes into the stored picture: captions and cells. Hover, focus and the busy state
// must stay out of it, as they change without the picture being made again; paintEvent() lays the
// tints on top.
void CalendarMonthGrid::_paintMonth(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& th = theme();
    p.setPen(th.neutrals.muted);
    p.setFont(tabroKitFont(12, 600));
    const double share = double(width()) / 7.0;
    for (int i = 0; i < 7 && i < _captions.size(); ++i)
        p.drawText(QRectF(i * share, 0, share, 20), Qt::AlignCenter, _captions[i]);
    for (qsizetype i = 0; i < _model.cells.size(); ++i)
        _paintCell(p, _model.cells[i], _cellRect(_model.blanks + int(i)));
}

void CalendarMonthGrid::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    // Compared in device pixels, so moving to a screen with another scale also makes a new
    // picture: 700 by 500 at a ratio of 1.5 needs 1050 by 750.
    if (_painted.isNull() || _painted.size() != size() * ratio) {
        _painted = QPixmap(size() * ratio);
        // Set before the painter is opened, so that _paintMonth() can work in the widget's own
        // units.
        _painted.setDevicePixelRatio(ratio);
        // On the panel's own surface, opaque: every frame of the page copies it, none blends it.
        _painted.fill(theme().neutrals.surface);
        QPainter month(&_painted);
        _paintMonth(month);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, _painted);
    // While a write runs the days take no action, so neither hover nor focus is shown.
    if (_busy)
        return;
    const TabroTheme& th = theme();
    // At most two days carry a tint: the one under the pointer and, with the focus here, the
    // current one.
    for (const int cell : {_hovered, hasFocus() ? _current : -1}) {
        if (cell < 0 || cell >= _model.cells.size())
            continue;
        const bool hovered = cell == _hovered;
        const bool focused = hasFocus() && cell == _current;
        TabroPressable::paintTint(p, QRectF(_dayRect(cell)), 10, th, hovered, focused);
        // Both are the same day, and a second round would lay the tint on it twice.
        if (hovered && focused)
            break;
    }
}

void CalendarMonthGrid::_paintCell(QPainter& p, const CalendarCell& cell, const QRectF& box) const {
    const TabroTheme& th = theme();
    const StatusColors tone = th.status(cell.tone);
    // A day counts as marked when the answer lists it, whichever level its mark comes from. An
    // unmarked one is drawn in the plain surface and text colours.
    const bool marked = cell.kind.has_value();
    const QColor background = marked ? tone.background : th.neutrals.surface;
    const QColor text = marked ? tone.foreground : th.neutrals.text;
    const double border = cell.today ? 2 : 1;
    p.save();
    // A pen draws half its width on each side of the path. Moving the path in by that half, 1 px
    // for today's 2 px border, keeps the line inside the box.
    const double inset = border / 2;
    if (cell.today) {
        p.setPen(QPen(th.palette.color, border));
        p.setBrush(background);
        p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), 10, 10);
    } else {
        tabroPaintOutlined(p, box.adjusted(inset, inset, -inset, -inset), 10, th.neutrals.border, background);
    }
    const double padding = _wide ? 8 : 6;
    const QRectF inner = box.adjusted(padding, padding, -padding, -padding);
    p.setPen(text);
    tabroPaintLine(p, QRectF(inner.left(), inner.top(), inner.width(), 20), tabroKitFont(_wide ? 15 : 14, 600),
                   QString::number(cell.day));
    // On a marked day the event sign takes the colour of the day's number; on a plain one it takes
    // the info tone, as in the legend.
    const QColor signColour = marked ? tone.foreground : th.info.foreground;
    if (_wide) {
        if (cell.events)
            TabroIcon::named(u"campaign")
                .paint(p, QRectF(inner.right() - 16, inner.top() + 2, 16, 16), signColour);
        // Only wide cells have words. They get the space from 22 px down, under the 20 px line of
        // the number, and a mark set at this very level is drawn bolder than an inherited one.
        if (!cell.label.isEmpty()) {
            p.setPen(tone.foreground);
            paintLabel(p, QRectF(inner.left(), inner.top() + 22, inner.width(), inner.height() - 22),
                       cell.label, tabroKitFont(12, cell.own ? 600 : 500));
        }
    } else {
        p.setPen(Qt::NoPen);
        if (marked) {
            p.setBrush(tone.foreground);
            // The bar that stands for the label in a narrow cell: 18 px at most and never over
            // half the inner width, which leaves the right corner to the event dot. An inner width
            // of 24 gives a bar of 12.
            p.drawRoundedRect(QRectF(inner.left(), inner.bottom() - 4, std::min(18.0, inner.width() / 2), 4),
                              2, 2);
        }
        if (cell.events) {
            p.setBrush(signColour);
            p.drawEllipse(QRectF(inner.right() - 6, inner.bottom() - 5, 6, 6));
        }
    }
    p.restore();
}

// ---- The panels' rows

CalendarRows::CalendarRows(std::vector<CalendarRow> rows, QWidget* parent)
    : TabroShapedRows<CalendarRow>([this](const CalendarRow& row) { return _shape(row); }, parent) {
    setDividers(true);
    // The base class is built before this class's own fields, and _shape() reads _busy, so the
    // rows go in here, when the fields exist.
    setRows(std::move(rows));
}

TabroRowShape CalendarRows::_shape(const CalendarRow& row) const {
    // While busy the row and its button have no action: the kit shows them so and ignores presses.
    TabroRowShape shape{.title = row.title, .subtitle = row.subtitle, .onTap = _busy ? nullptr : row.onTap, .wrap = true};
    if (row.chip)
        shape.chips.push_back({.text = *row.chip, .tone = row.chipTone});
    // The delete button is the only part a row can have; removeRect() relies on that when it takes
    // the first placed part.
    if (row.onRemove)
        shape.parts.push_back({.key = u"remove-"_s + row.key,
                               .kind = TabroPartKind::button,
                               .icon = TabroIcon::named(u"delete"),
                               .tooltip = row.removeLabel,
                               .onPress = _busy ? nullptr : row.onRemove});
    return shape;
}

void CalendarRows::setRows(std::vector<CalendarRow> rows) {
    TabroShapedRows<CalendarRow>::setRows(std::move(rows));
    // A shorter list can leave the current index past its end. With -1 no row is current, and
    // tappable(), removable() and removeRect() all reject that index.
    if (current() >= count())
        setCurrent(-1);
}

QSize CalendarRows::sizeHint() const {
    const QSize hint = TabroPaintedList::sizeHint();
    return {std::max(width(), hint.width()), hint.height()};
}

void CalendarRows::setBusy(bool busy) {
    if (_busy == busy)
        return;
    _busy = busy;
    // _shape() leaves the actions out while busy, so the shapes have to be made again both when a
    // write starts and when it ends.
    shapesChanged();
}

// The place of a row's delete button, empty for an index out of range and for a row that cannot be
// removed. It answers while busy too, as the button stays visible then.
QRect CalendarRows::removeRect(int row) const {
    if (row < 0 || row >= count() || !rows()[size_t(row)].onRemove)
        return {};
    const std::vector<TabroPlacedPart> placed = rowParts(row, rowRect(row));
    return placed.empty() ? QRect() : placed.front().box.toAlignedRect();
}

bool CalendarRows::tappable(int row) const {
    return !_busy && row >= 0 && row < count() && bool(rows()[size_t(row)].onTap);
}

bool CalendarRows::removable(int row) const {
    return !_busy && row >= 0 && row < count() && bool(rows()[size_t(row)].onRemove);
}

void CalendarRows::keyPressEvent(QKeyEvent* event) {
    // removable() covers a list without a current row and a write under way; in both cases the key
    // goes on to the base class.
    if (event->key() == Qt::Key_Delete && removable(current())) {
        // A copy: the press may replace these rows.
        const std::function<void()> remove = rows()[size_t(current())].onRemove;
        remove();
        return;
    }
    TabroPaintedList::keyPressEvent(event);
}

// ---- The screen

WorkCalendarScreen::WorkCalendarScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"calendarScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Decided once for the life of the screen. Without a branch only the prompt is built, so
    // apply(), _redraw(), retranslate() and widthChanged() return early rather than touch parts
    // that do not exist.
    _hasBranch = controller.currentBranch().has_value();
    if (!_hasBranch) {
        QLabel* choose = boundTexts(this).text(tabroMakeLabel(this, QString()), &SettingsTexts::chooseBranch);
        choose->setObjectName(u"chooseBranch"_s);
        choose->setAlignment(Qt::AlignCenter);
        inkLabel(choose, 14, 400, LabelInk::muted);
        outer->addWidget(choose, 1);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"calendarScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page fills the whole view (it is resized to it at least): the view itself need not.
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(pagePadding(this));
    _page = new QWidget(holder);
    _page->setMaximumWidth(kPageWidth);
    row->addWidget(_page, 1);
    // Once the page has reached its maximum width, this stretch takes the rest and the page stays
    // at the left.
    row->addStretch(0);
    scroll->setWidget(holder);
    _column = new QVBoxLayout(_page);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(12);

    QLabel* intro = boundTexts(this).text(tabroMakeLabel(_page, QString()), &SettingsTexts::calendarIntro);
    intro->setObjectName(u"calendarIntro"_s);
    inkLabel(intro, 14, 400, LabelInk::muted);
    _column->addWidget(intro);
    // The widest level the user may set comes first. The list ends with the branch in any case, so
    // it is not empty.
    _level = _levels().first();
    if (_levels().size() > 1) {
        // Built without segments; _relabel() fills them in and does so again when the city's name
        // arrives.
        _levelSwitch = new TabroSegmented({}, _page);
        _levelSwitch->setObjectName(u"calendarLevel"_s);
        _column->addWidget(_levelSwitch, 0, Qt::AlignLeft);
    }
    _levelNote = tabroMakeLabel(_page, QString());
    _levelNote->setObjectName(u"calendarLevelNote"_s);
    inkLabel(_levelNote, 13, 400, LabelInk::muted);
    _column->addWidget(_levelNote);

    // The arrows stay live while a change is under way.
    auto* arrows = new QWidget;
    auto* arrowRow = new QHBoxLayout(arrows);
    arrowRow->setContentsMargins(0, 0, 0, 0);
    arrowRow->setSpacing(4);
    const auto arrow = [this, arrows](const TabroIcon& icon, const QString& key, int delta) {
        auto* button = new TabroButton({.action = [this, delta] { _shift(delta); },
                                        .glyph = icon,
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = key},
                                       arrows);
        return button;
    };
    _prev = arrow(TabroIcon::named(u"chevron_left"), u"calendarPrev"_s, -1);
    _next = arrow(TabroIcon::named(u"chevron_right"), u"calendarNext"_s, 1);
    arrowRow->addWidget(_prev);
    arrowRow->addWidget(_next);
    auto* monthBox = new QWidget;
    _monthColumn = new QVBoxLayout(monthBox);
    _monthColumn->setContentsMargins(0, 0, 0, 0);
    _monthColumn->setSpacing(12);
    // The title changes with the month; the panel's own label is written anew.
    auto* monthPanel = new TabroPanel({.title = u" "_s, .trailing = arrows, .child = monthBox}, _page);
    monthPanel->setObjectName(u"calendarMonth"_s);
    // Only direct children are searched, so labels deeper inside the panel do not count. Both uses
    // of _monthTitle check it first, in case none is found.
    for (QLabel* label : monthPanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        _monthTitle = label;
    if (_monthTitle)
        _monthTitle->setObjectName(u"calendarMonthTitle"_s);
    _column->addWidget(monthPanel);
    // This stretch must stay the last item: _redraw() inserts the panels just before it.
    _column->addStretch(1);

    const QDate now = calendarNow()().date();
    // _month is the first day of a month throughout. _gridModel() takes the weekday of that day
    // for the blanks, and adding months to it cannot run into a shorter month.
    _month = QDate(now.year(), now.month(), 1);
    _wide = wideWidth();
    // Nothing is loaded yet, so this goes through _refresh() to _redraw(), which writes the labels
    // and leaves the month empty. _wide has to be set before, as the drawing reads it.
    retranslate();
    _load();
    _loadCity();
}

WorkCalendarScreen::~WorkCalendarScreen() = default;

// ---- State

QStringList WorkCalendarScreen::_levels() const {
    // Ordered from the widest level to the narrowest; the constructor starts on the first. A user
    // with neither network nor city scope gets the branch alone, and then no switch is built.
    const BusinessController& c = controller();
    const bool hasCity =
        c.currentBranch() && c.currentBranch()->cityId && !c.currentBranch()->cityId->isEmpty();
    QStringList levels;
    if (c.networkScope())
        levels << kNetwork;
    // A branch without a city has no city days: network days would show, and be written, as its.
    if ((c.networkScope() || c.cityScope()) && hasCity)
        levels << kCityLevel;
    levels << kBranch;
    return levels;
}

QString WorkCalendarScreen::_levelLabel(const QString& level) const {
    const SettingsTexts& t = Strings::of(this).settings();
    if (level == kNetwork)
        return t.wholeNetwork();
    // The city's name comes from a separate call; until it answers, or if the city is not in its
    // list, the general word stands in.
    if (level == kCityLevel)
        return _cityName.value_or(t.city());
    const std::optional<Branch>& branch = controller().currentBranch();
    return branch && !branch->name.isEmpty() ? branch->name : t.branchLabel();
}

CalendarScope WorkCalendarScreen::_target() const {
    const std::optional<Branch>& branch = controller().currentBranch();
    if (_level == kCityLevel)
        return {.level = CalendarScope::Level::city, .id = branch ? branch->cityId : std::nullopt};
    if (_level == kBranch)
        return {.level = CalendarScope::Level::branch,
                .id = branch ? std::optional(branch->id) : std::nullopt};
    // At the network level the scope names neither a city nor a branch.
    return {};
}

bool WorkCalendarScreen::_canManage() const {
    // The right comes with the month's answer, so until one is there nothing can be managed.
    return _loaded && _loaded->canManage;
}

// Year and month with the month padded to two digits, so March ends in "-03". The key is compared
// with the month of an answer and with the beginning of its dates, so the padding must not change.
QString WorkCalendarScreen::_monthKey() const {
    return QString::number(_month.year()) + u'-' +
           QStringLiteral("%1").arg(_month.month(), 2, 10, QLatin1Char('0'));
}

// The form the answers use for dates: the fifth of March ends in "-03-05". Cells, days and events
// are matched by comparing these strings.
QString WorkCalendarScreen::_ymd(const QDate& date) {
    return QString::number(date.year()) + u'-' +
           QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) + u'-' +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

// Returns a copy: _openDay() holds it while its dialog is open, and a load may replace _loaded in
// that time.
std::optional<CalendarDay> WorkCalendarScreen::_day(const QString& date) const {
    if (!_loaded)
        return std::nullopt;
    if (const CalendarDay* day = _loaded->day(date))
        return *day;
    return std::nullopt;
}

QList<CalendarEvent> WorkCalendarScreen::_eventsOf(const QString& date) const {
    QList<CalendarEvent> events;
    if (!_loaded)
        return events;
    for (const CalendarEvent& event : _loaded->events)
        if (event.date == date)
            events.append(event);
    return events;
}

bool WorkCalendarScreen::busy() const {
    return calls().busy(kWrite);
}

QString WorkCalendarScreen::_whereText(const CalendarDay& day, const SettingsTexts& t) {
    const CalendarMark effective = day.effective.value_or(CalendarMark{});
    const QString& note = effective.note;
    QString first;
    // Tested before day.own, so a public holiday is described by its own name, or as a moved day
    // off, and not as set here or above.
    if (effective.level == kCountryLevel)
        first = effective.movedDayOff ? t.movedDayOffOf(note) : t.publicHoliday(note);
    else if (day.own)
        first = t.setHere();
    else
        first = t.setAbove(t.calendarLevel(effective.level));
    if (day.overridden.isEmpty())
        return first;
    // Only the first of the replaced marks is named, however many there are.
    const CalendarMark& replaced = day.overridden.first();
    const QString& replacedNote = replaced.note;
    QString second;
    if (replaced.level == kCountryLevel)
        second = replaced.movedDayOff ? t.movedDayOff().toLower() + u": "_s + replacedNote
                                      : t.countryHoliday(replacedNote);
    else
        second = t.calendarLevel(replaced.level) + u": "_s + calendarKindOf(replaced, t).toLower();
    return t.replaces(first, second);
}

CalendarGridModel WorkCalendarScreen::_gridModel(const CalendarMonth& month, const QDate& first,
                                                 const Strings& strings) {
    const SettingsTexts& t = strings.settings();
    // The pointers lead into month.days, which outlives this function. If a date is listed twice,
    // its first entry counts, as the check before the insert keeps later ones out.
    QHash<QString, const CalendarDay*> days;
    for (const CalendarDay& day : month.days)
        if (!days.contains(day.date))
            days.insert(day.date, &day);
    QSet<QString> eventDays;
    for (const CalendarEvent& event : month.events)
        eventDays.insert(event.date);
    const QString& today = month.today;
    // Weeks start on Monday: Qt numbers it 1, which gives no blanks, while a month starting on
    // Sunday, 7, gets six.
    CalendarGridModel model{.blanks = first.dayOfWeek() - 1};
    const int length = calendarMonthDays(first.year(), first.month());
    for (int d = 1; d <= length; ++d) {
        CalendarCell cell{.date = _ymd(QDate(first.year(), first.month(), d)), .day = d};
        if (const auto found = days.constFind(cell.date); found != days.constEnd()) {
            const CalendarMark effective = (*found)->effective.value_or(CalendarMark{});
            const QString& kind = effective.kind;
            cell.kind = kind;
            cell.tone = calendarTone(kind);
            const QString& note = effective.note;
            // A public holiday shows its own name; every other mark, and a holiday without a name,
            // shows the word for its kind.
            cell.label = effective.level == kCountryLevel && !note.isEmpty() ? note : t.dayKind(kind);
            cell.own = (*found)->own.has_value();
        }
        cell.events = eventDays.contains(cell.date);
        cell.today = cell.date == today;
        cell.accessibleName = dayTitle(cell.date, strings);
        if (!cell.label.isEmpty())
            cell.accessibleName += u", "_s + cell.label;
        model.cells.append(cell);
    }
    return model;
}

// ---- Loading and writing

void WorkCalendarScreen::_freshLoading() {
    // A reload of the month on screen keeps its hidden frame: it takes no failures while hidden.
    if (_loading && _loaded && _loading->isHidden() && _loading->waiting() == 0 && !_loading->error())
        return;
    // Out of the tree at once, deleted later: the retry that asked for this may be inside it.
    if (_loading)
        tabroDropLater(_loading);
    _loading = new PageLoading(this);
    _loading->setObjectName(u"calendarLoading"_s);
    _loading->setFixedHeight(kLoadingHeight);
    // Hidden while a month is on screen, so a reload keeps showing the old days until the new ones
    // arrive.
    _loading->setVisible(!_loaded);
    _monthColumn->insertWidget(0, _loading);
}

void WorkCalendarScreen::_load() {
    // Taken before the call starts: month and level may change while it waits, and the request has
    // to stay as it was made.
    const CalendarScope target = _target();
    const QString monthKey = _monthKey();
    _freshLoading();
    calls().run(kLoad, [this, target, monthKey](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto monthCall = guard(this, [c, target, monthKey] {
            return CalendarApi(*c).calendarMonth(monthKey, target.cityId(), target.restaurantId());
        });
        const std::optional<CalendarMonth> loaded = co_await ticket.step(monthCall);
        if (!loaded)
            co_return;
        const CalendarMonth& answer = *loaded;
        // Only the newest load gets here; an answer for another month than asked fills nothing.
        if (answer.month != _monthKey())
            co_return;
        const QString& today = answer.today;
        // The first month was picked by the clock of this device. If the first answer puts today
        // in another month, say the last day of May while the device already has June, the page
        // moves to that month and loads again.
        if (!_settled && !today.isEmpty() && !today.startsWith(_monthKey())) {
            // Set before the new load starts, so its answer cannot move the page a second time.
            // Once an answer has been taken, later loads leave the month as chosen.
            _settled = true;
            // Only the first ten characters are the date, so a time after it does no harm. If they
            // do not parse, the month that was loaded is shown as it is.
            const QDate day = QDate::fromString(today.left(10), u"yyyy-MM-dd"_s);
            if (day.isValid()) {
                _month = QDate(day.year(), day.month(), 1);
                _loaded.reset();
                // With _loaded empty this clears the old parts and puts the new month into the
                // title before the load begins.
                _redraw();
                _load();
                co_return;
            }
        }
        _settled = true;
        _loaded = answer;
        _refresh();
    });
}

void WorkCalendarScreen::_loadCity() {
    const std::optional<Branch>& branch = controller().currentBranch();
    if (!branch || !branch->cityId)
        return;
    const QString cityId = *branch->cityId;
    calls().run(kCity, [this, cityId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto citiesCall = guard(_page, [c] { return c->cities(); });
        const std::optional<QList<City>> cities = co_await ticket.step(citiesCall);
        if (!cities)
            co_return;
        // Cleared first, so a city missing from the list falls back to the general word instead of
        // keeping an earlier name.
        _cityName.reset();
        for (const City& city : *cities) {
            if (city.id == cityId) {
                _cityName = city.name;
                break;
            }
        }
        // The name shows only in the labels, so the grid and the panels are left alone.
        _relabel();
    });
}

void WorkCalendarScreen::_shift(int delta) {
    _month = _month.addMonths(delta);
    // Reset before the redraw, so the old month's days do not stand under the new title; the load
    // comes last and reads the new _month.
    _loaded.reset();
    _redraw();
    _load();
}

void WorkCalendarScreen::_setLevel(const QString& level) {
    // A level the user may no longer set is ignored, just like a tap on the one already chosen.
    if (level == _level || !_levels().contains(level))
        return;
    _level = level;
    _loaded.reset();
    _relabel();
    _redraw();
    _load();
}

// Runs one change and shows the month that comes back. The days, the events and their removal all
// go through here, so they share one busy state, one way of reporting failures and one rule for
// late answers.
QCoro::Task<void> WorkCalendarScreen::_write(Action action, QString doneText) {
    return calls().runAwaited(kWrite, [this, action, doneText](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Called inside the running call, when busy() already counts it, so the page is held from
        // here on.
        apply();
        BusinessController* c = &controller();
        // Remembered for the comparison below, since the level can be switched while the write is
        // under way.
        const QString level = _level;
        // Failures show as a message: the month's loading frame is for the month alone.
        auto writeCall = guard(_page, [c, action] { return action(*c); });
        const std::optional<CalendarMonth> month = co_await ticket.step(writeCall);
        // Free before the redraw, so what it draws is not held.
        (void)ticket.finish();
        // The answer is of the level written: after a switch meanwhile it is not the shown one's.
        if (month && month->month == _monthKey() && level == _level && _loaded) {
            _loaded = *month;
            _refresh();
        } else {
            // _refresh() ends in apply() by itself. On this path nothing is redrawn, so without
            // the call the parts would stay held after the write.
            apply();
        }
        // The message follows the success of the write, even when the user has moved to another
        // month or level and the answer was not shown.
        if (month)
            showInfo(this, doneText);
    });
}

void WorkCalendarScreen::_openDay(const QString& date) {
    // A day is changed only with the right to the branch's hours.
    if (!offersAction(controller(), u"hours/manage"_s))
        return;
    if (busy())
        return;
    calls().run(kDay, [this, date](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The day as it was when the dialog opened; the identifier used for a removal comes from
        // this copy.
        const std::optional<CalendarDay> day = _day(date);
        auto dialogCall = dayDialogOpener()(this, DayDialogRequest{.date = date,
                                                                   .day = day,
                                                                   .levelLabel = _levelLabel(_level),
                                                                   .canManage = _canManage()});
        const std::optional<DayResult> result = co_await ticket.step(dialogCall);
        if (!result)
            co_return;
        const SettingsTexts& t = Strings::of(this).settings();
        // Empty when the day has no mark of its own at this level. An inherited mark cannot be
        // taken off here, so a removal then does nothing.
        const QString dayId = day && day->own ? day->own->dayId : QString();
        if (result->remove) {
            if (dayId.isEmpty())
                co_return;
            // The write is started on its own and not awaited, so the call that held the dialog
            // ends now.
            spawn(_write([dayId](BusinessController& c) { return CalendarApi(c).removeCalendarDay(dayId); },
                         t.daySetOff()),
                  u"calendar day"_s);
            co_return;
        }
        if (!result->mark)
            co_return;
        // Scope and date go into the write by value, so a change of level after this point does
        // not redirect it.
        const CalendarDayWrite write{.mark = *result->mark, .scope = _target(), .date = date};
        spawn(_write([write](BusinessController& c) { return CalendarApi(c).saveCalendarDay(write); },
                     t.daySaved()),
              u"calendar day"_s);
    });
}

namespace {

struct EventChoice {
    QString date;
    QString name;
};

// Asks for a day of the given month and a name. Gives nothing when the dialog is closed without
// saving. `first` is expected to be the first day of its month, as it is also the day chosen at
// the start.
QCoro::Task<std::optional<EventChoice>> askEvent(QWidget* context, QDate first) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& strings = Strings::of(context);
    const SettingsTexts& t = strings.settings();
    std::vector<std::pair<QVariant, QString>> options;
    const int length = calendarMonthDays(first.year(), first.month());
    for (int d = 1; d <= length; ++d) {
        const QString date = WorkCalendarScreen::_ymd(QDate(first.year(), first.month(), d));
        options.emplace_back(date, dayTitle(date, strings));
    }
    const QString start = WorkCalendarScreen::_ymd(first);
    // What the dialog chose, read once it closed with true.
    auto chosen = std::make_shared<EventChoice>(EventChoice{.date = start});
    TabroRoute* route = showTabroDialog(
        context,
        [&t, &strings, options, start, chosen](TabroRoute* r) {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            column->addWidget(
                line(content, t.forecastEventText(), 14, 400, LabelInk::muted, u"eventText"_s));
            column->addWidget(line(content, t.day(), 13, 500, LabelInk::muted));
            auto* date =
                new TabroSelect({.value = start,
                                 .options = options,
                                 .onChanged = [chosen](const QVariant& v) { chosen->date = v.toString(); },
                                 .label = t.day()},
                                content);
            date->setObjectName(u"eventDate"_s);
            column->addWidget(date);
            column->addWidget(line(content, t.whatEvent(), 13, 500, LabelInk::muted));
            auto* name = new QLineEdit(content);
            name->setObjectName(u"eventName"_s);
            name->setMaxLength(120);
            name->setAccessibleName(t.whatEvent());
            column->addWidget(name);

            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = strings.common().cancel(),
                                            .action = [r] { r->dismiss(); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"cancelEvent"_s}));
            auto* save = new TabroButton({.label = t.add(), .compact = true, .key = u"saveEvent"_s});
            row->addWidget(save);
            // Every keystroke decides whether the name can go.
            const auto follow = [name, save, r, chosen] {
                // A name of nothing but spaces counts as empty and leaves the button without an
                // action. Otherwise the action carries the trimmed name as it was at the last
                // keystroke.
                const QString trimmed = name->text().trimmed();
                save->setAction(trimmed.isEmpty() ? std::function<void()>()
                                                  : std::function<void()>([r, chosen, trimmed] {
                                                        chosen->name = trimmed;
                                                        r->pop(true);
                                                    }));
            };
            // textChanged is not sent for the text the field starts with, so the button is put
            // into its inactive state by hand.
            follow();
            QObject::connect(name, &QLineEdit::textChanged, save, follow);
            // The focus is set on the next turn of the event loop, after the dialog has been
            // built. With the field as context, the timer does nothing if the field is gone by
            // then.
            QTimer::singleShot(0, name, [name] { name->setFocus(); });
            auto* frame = new TabroDialogFrame(
                {.title = t.forecastEvent(), .titleSize = 20, .content = content, .footer = footer});
            frame->setObjectName(u"eventDialog"_s);
            return frame;
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // Only saving closes the dialog with a value. That value just says yes; the answer itself is
    // in `chosen`.
    if (!answer)
        co_return std::nullopt;
    co_return *chosen;
}

} // namespace

QCoro::Task<void> WorkCalendarScreen::_addEvent() {
    return calls().runAwaited(kEvent, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!offersAction(controller(), u"hours/manage"_s))
            co_return;
        auto askCall = askEvent(this, _month);
        const std::optional<EventChoice> choice = co_await ticket.step(askCall);
        if (!choice)
            co_return;
        const CalendarEventWrite event{.scope = _target(), .date = choice->date, .name = choice->name};
        // Awaited, unlike the write of a day, because the check below has to run after it.
        auto writeCall =
            _write([event](BusinessController& c) { return CalendarApi(c).addCalendarEvent(event); },
                   Strings::of(this).settings().eventAdded());
        co_await ticket.step(writeCall);
        // The dialog offers days of the month it was opened on, so a date outside the month on
        // screen means that the arrows were used meanwhile. The month now shown is then loaded
        // again.
        if (!choice->date.startsWith(_monthKey()))
            _load();
    });
}

void WorkCalendarScreen::_chooseCountry(const QString& code) {
    if (!offersAction(controller(), u"hours/manage"_s))
        return;
    calls().run(kCountry, [this, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The entry for no holidays has an empty code, which goes out as no country at all.
        const std::optional<QString> chosen = code.isEmpty() ? std::nullopt : std::optional(code);
        auto saveCall = guard(_page, [c, chosen] { return CalendarApi(*c).saveCalendarCountry(chosen); });
        const std::optional<CalendarMonth> saved = co_await ticket.step(saveCall);
        // The answer serves only as a sign of success; the month on screen is loaded again, as
        // other holidays change its days.
        if (saved)
            _load();
    });
}

// ---- Drawing

void WorkCalendarScreen::widthChanged(WidthClass) {
    if (!_hasBranch || wideWidth() == _wide)
        return;
    // The grid and the legend receive the wide flag when they are built, so crossing the limit
    // needs new ones. Changes of width that do not cross it end at the check above.
    _wide = !_wide;
    _redraw();
}

void WorkCalendarScreen::retranslate() {
    if (!_hasBranch)
        return;
    // The month on screen keeps its parts (and a chosen country's focus): only words change.
    _retext();
    _refresh();
}

// Writes the texts around the month: switch, note, title and arrows. These parts live as long as
// the screen, while _retext() looks after those that _redraw() replaces.
void WorkCalendarScreen::_relabel() {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    if (_levelSwitch) {
        std::vector<TabroSegment> segments;
        for (const QString& level : _levels())
            segments.push_back(
                {.value = level, .label = _levelLabel(level), .key = u"calendarLevel-"_s + level});
        _levelSwitch->setParams({.segments = std::move(segments),
                                 .selected = _level,
                                 .onChanged = [this](const QVariant& v) { _setLevel(v.toString()); }});
    }
    _levelNote->setText(t.levelNote(_level));
    if (_monthTitle)
        _monthTitle->setText(strings.common().monthYear(_month.year(), _month.month()));
    for (const auto& [button, tip] : {std::pair{_prev, t.previousMonth()}, std::pair{_next, t.nextMonth()}}) {
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        static_cast<TabroButton*>(button)->face()->setAccessibleName(tip);
    }
}

// Each part is checked because it exists only with a month loaded, and some of them only for
// certain answers.
void WorkCalendarScreen::_retext() {
    const SettingsTexts& t = Strings::of(this).settings();
    if (_grid)
        _grid->setCaptions(_captions());
    if (_legendPart)
        static_cast<CalendarLegend*>(_legendPart.data())->setWords(legendChips(t), t.forecastEvent());
    if (_daysPart)
        _daysPart->setTitle(t.markedDays());
    if (_eventsPart)
        _eventsPart->setTitle(t.forecastEvents());
    if (_countryPart)
        _countryPart->setTitle(t.countryHolidays());
    if (_addEventButton)
        _addEventButton->setLabel(t.addEvent());
    if (_daysEmpty)
        _daysEmpty->setText(_canManage() ? t.noMarkedDaysManage() : t.noMarkedDays());
    if (_eventsEmpty)
        _eventsEmpty->setText(t.noEvents());
}

// Drops everything that depends on the month and, if one is loaded, builds it anew. The frame, the
// labels and the loading area stay.
void WorkCalendarScreen::_redraw() {
    if (!_hasBranch)
        return;
    _relabel();
    tabroDropLater(_monthBody);
    // The old parts are deleted later and live on for a while, so every pointer into them is
    // cleared by hand. Otherwise apply() and _retext() would go on writing to widgets that have
    // left the page.
    _monthBody = nullptr;
    tabroDropLater(_panels);
    _panels = nullptr;
    _grid = nullptr;
    _dayRows = nullptr;
    _eventRows = nullptr;
    _countryText = nullptr;
    _countrySelect = nullptr;
    _legendPart = nullptr;
    _daysPart = _eventsPart = _countryPart = nullptr;
    _daysEmpty = _eventsEmpty = nullptr;
    _addEventButton = nullptr;
    // With no shape remembered, a _refresh() before the next build cannot take the page for one it
    // may update in place.
    _drawnShape.clear();
    _busyParts.clear();
    if (_loading)
        _loading->setVisible(!_loaded);
    if (_loaded) {
        _monthBody = _gridBox();
        _monthColumn->addWidget(_monthBody);
        _panels = new QWidget(_page);
        _panels->setObjectName(u"calendarPanels"_s);
        auto* column = new QVBoxLayout(_panels);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(_daysPanel());
        column->addWidget(_eventsPanel());
        if (_level == kNetwork && _canManage())
            column->addWidget(_countryPanel());
        // Before the closing stretch, which keeps the panels at the top of a tall window.
        _column->insertWidget(_column->count() - 1, _panels);
        // Shown now, not on the layout's next turn: what the page shows is the state just drawn.
        _monthBody->show();
        _panels->show();
        _drawnShape = _shapeNow();
    }
    // Comes after the building, so that parts made while a write is running are held from the
    // start.
    apply();
    Q_EMIT monthChanged();
}

// Sums up what decides which widgets exist, for example "NETWORK/1/1/0/0": network level, wide,
// may manage, with days and with events. Adding the first event turns its flag from 1 to 0, as a
// list must replace the empty text. A new condition for building a part belongs in this key too.
QString WorkCalendarScreen::_shapeNow() const {
    if (!_loaded)
        return {};
    return QStringList{_level, QString::number(int(_wide)), QString::number(int(_canManage())),
                       QString::number(int(_loaded->days.isEmpty())),
                       QString::number(int(_loaded->events.isEmpty()))}
        .join(u'/');
}

void WorkCalendarScreen::_refresh() {
    // With a part missing or another shape needed, the page is built anew; _redraw() also copes
    // with no month being loaded.
    if (!_loaded || !_monthBody || !_panels || !_grid || _drawnShape != _shapeNow())
        return _redraw();
    const Strings& strings = Strings::of(this);
    _relabel();
    if (_loading)
        _loading->setVisible(false);
    // Updating the grid in place keeps the keyboard focus and the current day, which a rebuild
    // would lose.
    _grid->setModel(_gridModel(*_loaded, _month, strings));
    if (_dayRows) {
        std::vector<CalendarRow> rows;
        for (const CalendarDay& day : _loaded->days)
            rows.push_back(_dayRow(day));
        _dayRows->setRows(std::move(rows));
    }
    if (_eventRows) {
        std::vector<CalendarRow> rows;
        for (const CalendarEvent& event : _loaded->events)
            rows.push_back(_eventRow(event));
        _eventRows->setRows(std::move(rows));
    }
    if (_countryText && _countrySelect) {
        const QString& countryName = _loaded->countryName;
        _countryText->setText(countryName.isEmpty() ? strings.settings().noPublicHolidays()
                                                    : strings.settings().publicHolidaysOf(countryName));
        _countrySelect->setParams(_countryParams());
    }
    apply();
    Q_EMIT monthChanged();
}

// Brings every part in line with busy(). It sets the full state and not just a change, so calling
// it more than once does no harm; whatever starts or ends a write, or builds parts, has to call
// it.
void WorkCalendarScreen::apply() {
    if (!_hasBranch)
        return;
    const bool held = busy();
    if (_grid)
        _grid->setBusy(held);
    for (CalendarRows* rows : {_dayRows.data(), _eventRows.data()})
        if (rows)
            rows->setBusy(held);
    // These parts have no busy state of their own. The action is taken away while a write runs and
    // put back from the stored copy afterwards.
    for (const BusyPart& part : std::as_const(_busyParts)) {
        if (!part.widget)
            continue;
        const std::function<void()> action = held ? std::function<void()>() : part.action;
        if (auto* row = qobject_cast<TabroPressable*>(part.widget.data()))
            row->setOnTap(action);
        else if (auto* button = qobject_cast<TabroButton*>(part.widget.data()))
            button->setAction(action);
        else
            part.widget->setEnabled(!held);
    }
}

// Expects a loaded month, like the panels below, because _loaded is read without a check;
// _redraw() calls them only when there is one.
QWidget* WorkCalendarScreen::_gridBox() {
    const Strings& strings = Strings::of(this);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _grid = new CalendarMonthGrid(
        _gridModel(*_loaded, _month, strings), _captions(), _wide,
        [this](const QString& date) { _openDay(date); }, box);
    column->addWidget(_grid);
    column->addWidget(_legend());
    return box;
}

QStringList WorkCalendarScreen::_captions() const {
    QStringList captions;
    // Day 1 goes into the first column, which the blanks counted in _gridModel() take to be
    // Monday.
    for (int d = 1; d <= 7; ++d)
        captions << Strings::of(this).common().weekdayShort(d).toLower();
    return captions;
}

QWidget* WorkCalendarScreen::_legend() {
    const SettingsTexts& t = Strings::of(this).settings();
    auto* legend = new CalendarLegend(legendChips(t), t.forecastEvent(), _wide);
    legend->setObjectName(u"calendarLegend"_s);
    _legendPart = legend;
    return legend;
}

// Builds either the empty text or the list, never both, and the pointer of the other stays null.
// _refresh() and _retext() go by that, and the events panel works the same way.
QWidget* WorkCalendarScreen::_daysPanel() {
    const SettingsTexts& t = Strings::of(this).settings();
    QWidget* body = nullptr;
    const QList<CalendarDay>& days = _loaded->days;
    if (days.isEmpty()) {
        _daysEmpty = line(nullptr, _canManage() ? t.noMarkedDaysManage() : t.noMarkedDays(), 14, 400,
                          LabelInk::muted, u"calendarDaysEmpty"_s);
        body = _daysEmpty;
    } else {
        std::vector<CalendarRow> rows;
        for (const CalendarDay& day : days)
            rows.push_back(_dayRow(day));
        _dayRows = new CalendarRows(std::move(rows));
        _dayRows->setObjectName(u"calendarDayRows"_s);
        body = _dayRows;
    }
    auto* panel = new TabroPanel({.title = t.markedDays(), .child = body});
    panel->setObjectName(u"calendarDays"_s);
    _daysPart = panel;
    return panel;
}

CalendarRow WorkCalendarScreen::_dayRow(const CalendarDay& day) {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    // The tap keeps the date and not the day itself, since the loaded list may be replaced before
    // the row is tapped.
    const QString date = day.date;
    const CalendarMark effective = day.effective.value_or(CalendarMark{});
    const QString& kind = effective.kind;
    QStringList pieces;
    // Hours make sense only for a day that opens, and only if the mark names them.
    if (kind != u"CLOSED" && !effective.opensAt.isEmpty())
        pieces << hoursText(effective, strings);
    const QString& note = effective.note;
    // The note of a public holiday is its name, which _whereText() already puts into the sentence;
    // adding it here would show it twice.
    if (effective.level != kCountryLevel && !note.isEmpty())
        pieces << note;
    pieces << _whereText(day, t);
    return CalendarRow{.key = u"calendarRow-"_s + date,
                       .title = dayTitle(date, strings),
                       .chip = calendarKindOf(effective, t),
                       .chipTone = calendarTone(kind),
                       .subtitle = pieces.join(u". "_s),
                       .onTap = [this, date] { _openDay(date); }};
}

QWidget* WorkCalendarScreen::_eventsPanel() {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    QWidget* body = nullptr;
    const QList<CalendarEvent>& events = _loaded->events;
    if (events.isEmpty()) {
        _eventsEmpty = line(nullptr, t.noEvents(), 14, 400, LabelInk::muted, u"calendarEventsEmpty"_s);
        body = _eventsEmpty;
    } else {
        std::vector<CalendarRow> rows;
        for (const CalendarEvent& event : events)
            rows.push_back(_eventRow(event));
        _eventRows = new CalendarRows(std::move(rows));
        _eventRows->setObjectName(u"calendarEventRows"_s);
        body = _eventRows;
    }
    QWidget* add = nullptr;
    if (_canManage()) {
        // Kept in a variable because it is needed twice: by the button and by _busyParts, from
        // which apply() restores it after a write.
        const std::function<void()> open = [this] { spawn(_addEvent(), u"calendar event"_s); };
        auto* button = new TabroButton({.label = t.addEvent(),
                                        .action = open,
                                        .glyph = TabroIcon::named(u"campaign"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"addEvent"_s});
        _busyParts.append(BusyPart{button, open});
        _addEventButton = button;
        add = button;
    }
    auto* panel = new TabroPanel({.title = t.forecastEvents(), .trailing = add, .child = body});
    panel->setObjectName(u"calendarEvents"_s);
    _eventsPart = panel;
    return panel;
}

CalendarRow WorkCalendarScreen::_eventRow(const CalendarEvent& event) {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    // Copied for the remove action, which may run after the loaded events have been replaced.
    const QString id = event.id;
    CalendarRow row{.key = u"calendarEvent-"_s + id,
                    .title = event.name,
                    .subtitle = dayTitle(event.date, strings) + u", "_s + t.calendarLevel(event.level),
                    .removeLabel = t.remove()};
    // Events of other levels are removed where they were set.
    if (_canManage() && event.level == _level)
        row.onRemove = [this, id, done = t.eventRemoved()] {
            spawn(
                _write([id](BusinessController& c) { return CalendarApi(c).removeCalendarEvent(id); }, done),
                u"calendar event"_s);
        };
    return row;
}

TabroSelectParams WorkCalendarScreen::_countryParams() {
    std::vector<std::pair<QVariant, QString>> options;
    for (const CalendarCountry& country : _loaded->countries)
        options.emplace_back(country.code, country.name);
    // The last choice, for no country, has an empty code; _chooseCountry() turns it into no value.
    options.emplace_back(QString(), Strings::of(this).settings().withoutHolidays());
    return {.value = _loaded->country,
            .options = std::move(options),
            .onChanged = [this](const QVariant& v) { _chooseCountry(v.toString()); }};
}

QWidget* WorkCalendarScreen::_countryPanel() {
    const SettingsTexts& t = Strings::of(this).settings();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const QString& countryName = _loaded->countryName;
    _countryText = line(body, countryName.isEmpty() ? t.noPublicHolidays() : t.publicHolidaysOf(countryName), 14,
                        400, LabelInk::text, u"calendarCountryText"_s);
    column->addWidget(_countryText);
    auto* select = new TabroSelect(_countryParams(), body);
    _countrySelect = select;
    select->setObjectName(u"calendarCountry"_s);
    // The list carries its own change handler, so no action is stored for it; apply() just
    // disables it while a write runs.
    _busyParts.append(BusyPart{select, {}});
    column->addWidget(select);
    auto* panel = new TabroPanel({.title = t.countryHolidays(), .child = body});
    panel->setObjectName(u"calendarCountryPanel"_s);
    _countryPart = panel;
    return panel;
}

#include "ui/branch/moc_calendar_screen.cpp"
