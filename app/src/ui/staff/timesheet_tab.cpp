/*
 * Shows one week of a branch's shifts, as a painted grid when there is room and as a plain row
 * list when there is not, and lets a permitted user correct a shift right under its line. A load
 * stores the week in the tab, and a rebuild then throws the old page away and makes a new one from
 * the stored week, the selected shift, the width and the right to correct. Taps, corrections, week
 * steps and width changes end in that same rebuild. The grid holds plain lines and cells and
 * reports presses through two callbacks, while a screen reader gets one node per shift, found by
 * shift id. The branch clock has to be set on first show before anything is loaded or drawn, since
 * cell times are read through it.
 */
#include "ui/staff/timesheet_tab.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/staff/person_week.h"
#include "ui/staff/shift_correction_form.h"
#include "ui/staff/staff_time.h"
#include "widgets/cell_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;

// Plain pixels that do not follow the text scale; the fonts alone do. Measuring, painting and hit
// testing share these values, so a gap written as a number in one of them would put presses beside
// the painted cells.
constexpr int kPad = 12;
constexpr int kColumnGap = 8;
constexpr int kLinePad = 8;
constexpr int kCellGap = 4;
constexpr int kCellPadX = 8;
constexpr int kCellPadY = 5;

// Read anew on each call, so a change of text size is noticed at the next measure or paint.
double scale() {
    return TabroTextScale::factor();
}

// The grid's fonts at the text scale, made once per scale: rows measure and paint many short texts.
struct GridFonts {
    // Starts at 0, unlike a real text scale, so the first call of fonts() fills the set.
    double scale = 0;
    QFont head, name, position, total, start, line, waiting;
    int headH = 0, nameH = 0, positionH = 0, totalH = 0, startH = 0, lineH = 0;
};
// Hands out a reference to one shared set and refills it in place when the scale has changed. The
// line heights are kept beside the fonts because measureRow and _paintCell must add up the same
// whole pixels.
const GridFonts& fonts() {
    static GridFonts f;
    if (f.scale != scale()) {
        const double s = scale();
        f.scale = s;
        f.head = tabroKitFont(12 * s, 600);
        f.name = tabroKitFont(14 * s, 600);
        f.position = tabroKitFont(13 * s, 400);
        f.total = tabroKitFont(14 * s, 600);
        f.start = tabroKitFont(14 * s, 600);
        f.line = tabroKitFont(12 * s, 400);
        f.waiting = tabroKitFont(12 * s, 600);
        f.headH = QFontMetrics(f.head).height();
        f.nameH = QFontMetrics(f.name).height();
        f.positionH = QFontMetrics(f.position).height();
        f.totalH = QFontMetrics(f.total).height();
        f.startH = QFontMetrics(f.start).height();
        f.lineH = QFontMetrics(f.line).height();
    }
    return f;
}

// The first line stands in the larger start font, the rest in the small one: three lines take 10 +
// startH + 2 * lineH. A waiting line is bolder but is given lineH too, just as _paintCell steps.
// With no lines the clamp keeps one start line of height.
int cellHeight(const TimesheetGrid::Cell& cell) {
    const GridFonts& f = fonts();
    return kCellPadY * 2 + f.startH + f.lineH * std::max<int>(0, int(cell.lines.size()) - 1);
}

// Gaps stand between cells, not after the last: three cells add two gaps, 8 pixels. For a day
// without shifts the clamp keeps the result at 0 instead of -4.
int stackHeight(const std::vector<TimesheetGrid::Cell>& cells) {
    int h = 0;
    for (const TimesheetGrid::Cell& cell : cells)
        h += cellHeight(cell);
    return h + kCellGap * std::max<int>(0, int(cells.size()) - 1);
}

// One line of text that shrinks to fit its width, never wrapped, and never below the kit's
// smallest text: past that it is elided. A line that fits is shaped and drawn at its baseline:
// laid out as a paragraph on every paint, the grid's many short lines were most of a scrolled
// frame.
void fitted(QPainter& p, const QFont& font, const QRect& box, const QString& text, int align) {
    if (text.isEmpty())
        return;
    // The test for a width of 0 or less also keeps the division below from dividing by zero.
    const double wide = TabroCellParts::advance(font, text);
    if (wide <= box.width() || wide <= 0) {
        p.setFont(font);
        tabroDrawLine(p, box, Qt::Alignment(align), text, font, QFontMetricsF(font));
        return;
    }
    QFont smaller = font;
    // The size shrinks in the ratio of box to text, cut to whole pixels: a 14 pixel font with text
    // 120 wide in a box of 100 gives 11. The lower bound is the smaller of the kit's limit and the
    // font's own size, so a font already under the limit is not enlarged.
    smaller.setPixelSize(std::max(std::min(font.pixelSize(), int(kTabroSmallestText)),
                                  int(font.pixelSize() * double(box.width()) / wide)));
    p.setFont(smaller);
    tabroDrawLine(p, box, Qt::Alignment(align), text, smaller, QFontMetricsF(smaller));
}

} // namespace

// A missing day becomes the date staffNow gives, so the week title and the grid's first column
// have a date to work from.
QDate _day(const std::optional<QDate>& day) {
    return day ? *day : staffNow()().date();
}

// The fifth of March reads "05.03"; a missing day gives an empty string.
QString _ddmm(const std::optional<QDate>& day) {
    return day ? day->toString(u"dd.MM"_s) : QString();
}

// ---- What a reader hears of the grid ---------------------------------------------------------

// A shift cell: a button when it can be tapped (selected when its form is open), else a text.
class TimesheetCellNode : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Keeps the shift's id and not a pointer to its cell, because setLines replaces the cells
    // while a reader may still hold this node.
    TimesheetCellNode(TimesheetGrid* grid, QString shiftId) : _grid(grid), _shiftId(std::move(shiftId)) {}
    // Turns false when the grid is gone or its lines no longer hold this shift.
    bool isValid() const override { return _grid && cell(); }
    // A cell is painted and has no QObject of its own; the reader reaches it through the grid's
    // child list.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _grid ? _grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(_grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const TimesheetGrid::Cell* c = cell();
        return t == QAccessible::Name && c ? tabroSpokenRow(c->lines) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!_grid)
            return {};
        // partRect answers in the grid's coordinates, and a reader needs the screen's, so the
        // corner is mapped and the size kept.
        const QRect local = _grid->partRect(u"timesheetCell-"_s + _shiftId);
        return QRect(_grid->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        const TimesheetGrid::Cell* c = cell();
        return c && c->tappable ? QAccessible::Button : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const TimesheetGrid::Cell* c = cell();
        s.invalid = !c;
        s.selectable = c && c->tappable;
        s.selected = c && c->selected;
        s.focusable = c && c->tappable;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        const TimesheetGrid::Cell* c = cell();
        return c && c->tappable ? QStringList{pressAction()} : QStringList();
    }
    // Whether the cell may be pressed is checked in pressCell, so an action asked for on an
    // untappable cell does nothing.
    void doAction(const QString& action) override {
        if (action == pressAction() && _grid)
            _grid->pressCell(_shiftId);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Looked up afresh at each question, so the answers follow the current lines. The pointer
    // holds until the next setLines and must not be stored.
    const TimesheetGrid::Cell* cell() const {
        if (!_grid)
            return nullptr;
        for (const TimesheetGrid::Cell* c : _grid->allCells())
            if (c->shiftId == _shiftId)
                return c;
        return nullptr;
    }
    QPointer<TimesheetGrid> _grid;
    QString _shiftId;
};

// The grid: its cells are its children, in line and day order.
class TimesheetGridNode : public QAccessibleWidget {
public:
    explicit TimesheetGridNode(TimesheetGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Counts shifts over the whole grid, not rows or columns; heading, names and totals are not
    // children here.
    int childCount() const override { return int(grid()->allCells().size()); }
    // Makes a cell's node on first request and remembers its registered id under the shift id, so
    // later requests return the same node. indexOfChild compares node pointers and depends on
    // that. A registered node belongs to Qt's accessibility cache until _forgetNodes deletes it.
    QAccessibleInterface* child(int index) const override {
        const std::vector<const TimesheetGrid::Cell*> cells = grid()->allCells();
        if (index < 0 || index >= int(cells.size()))
            return nullptr;
        const QString id = cells[size_t(index)]->shiftId;
        if (const auto known = grid()->_nodes.constFind(id); known != grid()->_nodes.constEnd())
            if (QAccessibleInterface* node = QAccessible::accessibleInterface(*known))
                return node;
        auto* node = new TimesheetCellNode(grid(), id);
        grid()->_nodes.insert(id, QAccessible::registerAccessibleInterface(node));
        return node;
    }
    // Only nodes already handed out by child() are known; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<const TimesheetGrid::Cell*> cells = grid()->allCells();
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto known = grid()->_nodes.constFind(cells[i]->shiftId);
            if (known != grid()->_nodes.constEnd() && QAccessible::accessibleInterface(*known) == child)
                return int(i);
        }
        return -1;
    }
    // The point comes in screen coordinates. Cells are tested in the same order as child() numbers
    // them, so the index found can be passed straight on.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
        const std::vector<const TimesheetGrid::Cell*> cells = grid()->allCells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (grid()->partRect(u"timesheetCell-"_s + cells[i]->shiftId).contains(at))
                return child(int(i));
        return nullptr;
    }

private:
    TimesheetGrid* grid() const { return static_cast<TimesheetGrid*>(widget()); }
};

namespace {
// Qt offers this factory other widgets as well; returning null for them leaves them to the other
// factories.
QAccessibleInterface* gridNodes(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<TimesheetGrid*>(object))
        return new TimesheetGridNode(grid);
    return nullptr;
}
} // namespace

// ---- The grid ---------------------------------------------------------------------------------

TimesheetGrid::TimesheetGrid(std::function<void(int)> open, std::function<void(const QString&)> tap, QWidget* parent)
    : TabroPaintedList(parent), _open(std::move(open)), _tap(std::move(tap)) {
    // The static initialiser runs once in the process, so a second grid does not install the
    // factory again.
    static const bool nodesInstalled = [] {
        QAccessible::installFactory(gridNodes);
        return true;
    }();
    (void)nodesInstalled;
}

// The nodes sit in Qt's cache and are not children of the widget, so destroying the grid would not
// remove them.
TimesheetGrid::~TimesheetGrid() {
    _forgetNodes();
}

void TimesheetGrid::_forgetNodes() {
    for (const unsigned id : std::as_const(_nodes))
        QAccessible::deleteAccessibleInterface(id);
    _nodes.clear();
}

// The old nodes go first, since they stand for cells about to be replaced. rowsChanged comes last,
// when heading and lines are both in place, so whatever is measured from it sees the new rows.
// Pointers taken from allCells end here.
void TimesheetGrid::setLines(std::optional<Head> head, std::vector<Line> lines) {
    _forgetNodes();
    _head = std::move(head);
    _lines = std::move(lines);
    rowsChanged();
}

// Line by line, then day by day, then down the day's stack. This order is the child numbering a
// reader sees. The pointers lead into _lines and last until setLines.
std::vector<const TimesheetGrid::Cell*> TimesheetGrid::allCells() const {
    std::vector<const Cell*> out;
    for (const Line& line : _lines)
        for (const std::vector<Cell>& day : line.days)
            for (const Cell& cell : day)
                out.push_back(&cell);
    return out;
}

// The reader's way to press a cell, by shift id instead of by place. It returns straight after the
// tap, because the loop's cell pointers may be stale by then.
void TimesheetGrid::pressCell(const QString& shiftId) {
    for (const Cell* cell : allCells())
        if (cell->shiftId == shiftId && cell->tappable && _tap) {
            const auto tap = _tap; // the tap may replace this grid
            tap(shiftId);
            return;
        }
}

// Start and width of the nine columns: employee, seven days, total. What is left after the side
// pads and eight gaps is shared out in thousandths. At width 1088 that is 1000, so the employee
// starts at 12 and is 220 wide, the first day starts at 240, and the total starts at 996 and ends
// at 1076. At 88 or less the columns have no width.
std::array<std::pair<int, int>, 9> TimesheetGrid::columns(int width) {
    // Employee 220, each day 100, total 80, with 8 between them.
    const double share = std::max(0, width - 2 * kPad - 8 * kColumnGap) / 1000.0;
    std::array<std::pair<int, int>, 9> out{};
    double x = kPad;
    for (int i = 0; i < 9; ++i) {
        const double w = share * (i == 0 ? 220 : i == 8 ? 80 : 100);
        // Both edges are cut to whole pixels from the running fraction, so the rounding does not
        // add up from column to column.
        out[size_t(i)] = {int(x), std::max(0, int(x + w) - int(x))};
        x += w + kColumnGap;
    }
    return out;
}

int TimesheetGrid::rowCount() const {
    return int(_lines.size()) + (_head ? 1 : 0);
}

// The height does not depend on the width, since text here shrinks or is elided and does not wrap.
// The tallest of the name with its position, the total, and the fullest day decides.
int TimesheetGrid::measureRow(int row, int width) const {
    Q_UNUSED(width);
    const GridFonts& f = fonts();
    const int line = _lineOf(row);
    if (line < 0)
        return f.headH + 2 * kLinePad;
    int h = std::max(f.nameH + f.positionH, f.totalH);
    for (const std::vector<Cell>& day : _lines[size_t(line)].days)
        h = std::max(h, stackHeight(day));
    return h + 2 * kLinePad;
}

// Rows with equal keys must have equal heights. One character per cell gives its line count, and a
// bar closes each day: a two-line cell on the first day and cells of three and two lines on the
// third give "2||32|||||". Anything new that changes measureRow has to enter the key too.
QString TimesheetGrid::measureKey(int row) const {
    const int line = _lineOf(row);
    if (line < 0)
        return u"head"_s;
    // The tallest stack decides the height: lines per cell, day by day.
    QString key;
    for (const std::vector<Cell>& day : _lines[size_t(line)].days) {
        for (const Cell& cell : day)
            key += QChar(char16_t(u'0' + cell.lines.size()));
        key += u'|';
    }
    return key;
}

// The line's cells with their boxes, relative to the row's own corner. Each day starts again at
// the top pad, and day d stands in column d + 1 because column 0 is the employee. A cell's place
// in this list plus one is the cell number that cellUnder gives and pressRow takes, so painting
// and pressing must both use it.
std::vector<std::pair<const TimesheetGrid::Cell*, QRect>> TimesheetGrid::_cells(int line, int width) const {
    std::vector<std::pair<const Cell*, QRect>> out;
    const auto cols = columns(width);
    for (int d = 0; d < 7; ++d) {
        int y = kLinePad;
        for (const Cell& cell : _lines[size_t(line)].days[size_t(d)]) {
            const int h = cellHeight(cell);
            out.push_back({&cell, QRect(cols[size_t(d + 1)].first, y, cols[size_t(d + 1)].second, h)});
            y += h + kCellGap;
        }
    }
    return out;
}

// The status tone sets the colours and a selection overrides them, so a selected problem shift
// shows as selected and not as a problem.
void TimesheetGrid::_paintCell(QPainter& p, const Cell& cell, const QRect& box) const {
    const TabroTheme& t = theme();
    const GridFonts& f = fonts();
    QColor fg = t.neutrals.text;
    QColor bg = t.neutrals.surface;
    if (cell.tone) {
        const StatusColors tone = t.status(*cell.tone);
        fg = tone.foreground;
        bg = tone.background;
    }
    if (cell.selected) {
        fg = t.palette.onSoft;
        bg = t.palette.soft;
    }
    // Drawn one pixel inside the box: the selected border is 2 wide and centred on the edge, so it
    // reaches exactly to the box and not over its neighbours.
    const QRectF face = QRectF(box).adjusted(1, 1, -1, -1);
    if (cell.selected) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(t.action(), 2));
        p.setBrush(bg);
        p.drawRoundedRect(face, 8, 8);
    } else {
        // Kept per size and colour: cells repeat a few of each, and an antialiased face per cell
        // costs a frame much of its time.
        tabroPaintRounded(p, face, 8, bg);
    }
    const QRect inner = box.adjusted(kCellPadX, kCellPadY, -kCellPadX, -kCellPadY);
    int y = inner.top();
    for (qsizetype i = 0; i < cell.lines.size(); ++i) {
        const bool first = i == 0;
        // Relies on _cell adding the waiting text as the last line. On a selected cell that line
        // keeps the selection's text colour, as the problem colour is meant for the ordinary
        // ground.
        const bool waitingLine = cell.waiting && i == cell.lines.size() - 1;
        const int h = first ? f.startH : f.lineH;
        p.setPen(waitingLine ? (cell.selected ? t.palette.onSoft : t.problem.foreground) : fg);
        fitted(p, first ? f.start : waitingLine ? f.waiting : f.line, QRect(inner.left(), y, inner.width(), h),
               cell.lines[i], Qt::AlignLeft);
        y += h;
    }
}

// The painter is moved to the row's corner so that the boxes from _cells fit as they are; save and
// restore keep that shift from reaching the next row, also on the early return for the heading.
void TimesheetGrid::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const GridFonts& f = fonts();
    const auto cols = columns(box.width());
    p.save();
    p.translate(box.topLeft());
    const int line = _lineOf(row);
    // Lines separate neighbouring rows, so row 0 has none; that also holds for the first row under
    // an open form.
    if (row > 0) {
        p.setPen(t.neutrals.divider);
        p.drawLine(kPad, 0, box.width() - kPad, 0);
    }
    if (line < 0) {
        p.setPen(t.neutrals.muted);
        // Only the top and height of this band are used; each heading takes its left edge and
        // width from its column.
        const QRect band(0, kLinePad, 0, f.headH);
        fitted(p, f.head, QRect(cols[0].first, band.top(), cols[0].second, band.height()), _head->employee,
               Qt::AlignLeft);
        for (int d = 0; d < 7; ++d)
            fitted(p, f.head, QRect(cols[size_t(d + 1)].first, band.top(), cols[size_t(d + 1)].second, band.height()),
                   _head->days[size_t(d)], Qt::AlignLeft);
        fitted(p, f.head, QRect(cols[8].first, band.top(), cols[8].second, band.height()), _head->total,
               Qt::AlignRight);
        p.restore();
        return;
    }
    const Line& l = _lines[size_t(line)];
    const QRect who(cols[0].first, kLinePad, cols[0].second, f.nameH + f.positionH);
    // The highlight covers the employee's column alone, since that is the place where a press
    // opens the person's week.
    if (state.hovered || state.current)
        p.fillRect(who.adjusted(-4, -2, 4, 2), t.palette.soft);
    p.setPen(t.neutrals.text);
    fitted(p, f.name, QRect(who.left(), who.top(), who.width(), f.nameH), l.name, Qt::AlignLeft);
    p.setPen(t.neutrals.muted);
    fitted(p, f.position, QRect(who.left(), who.top() + f.nameH, who.width(), f.positionH), l.position, Qt::AlignLeft);
    for (const auto& [cell, rect] : _cells(line, box.width()))
        _paintCell(p, *cell, rect);
    p.setPen(t.neutrals.text);
    fitted(p, f.total, QRect(cols[8].first, kLinePad, cols[8].second, f.totalH), l.total, Qt::AlignRight);
    p.restore();
}

// The heading is read as employee, days and total. A line is read as name, position, its shifts in
// day order and the total; days without shifts add nothing, and the day itself is not named with a
// shift.
QString TimesheetGrid::spokenRow(int row) const {
    const int line = _lineOf(row);
    if (line < 0)
        return tabroSpokenRow(QStringList{_head->employee} + QStringList(_head->days.begin(), _head->days.end()) +
                              QStringList{_head->total});
    const Line& l = _lines[size_t(line)];
    QStringList parts{l.name, l.position};
    for (const std::vector<Cell>& day : l.days)
        for (const Cell& cell : day)
            parts << cell.lines.join(u' ');
    parts << l.total;
    return tabroSpokenRow(parts);
}

bool TimesheetGrid::headingRow(int row) const {
    return _lineOf(row) < 0;
}

// Gives 0 for the employee's column at any height of the row, the cell's number from 1 on for a
// shift, and -2 for the heading, gaps and total. With two shifts on the first day and one on the
// second, the second day's shift is 3.
int TimesheetGrid::cellUnder(int row, const QPoint& at) const {
    const int line = _lineOf(row);
    if (line < 0)
        return -2;
    const QRect box = rowRect(row);
    const QPoint local = at - box.topLeft();
    const auto cols = columns(box.width());
    if (local.x() >= cols[0].first && local.x() < cols[0].first + cols[0].second)
        return 0;
    const auto cells = _cells(line, box.width());
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].second.contains(local))
            return int(i) + 1;
    return -2;
}

// Answers from the same numbering as cellUnder. The upper bound is checked because a number may
// come from before the lines changed.
bool TimesheetGrid::pressable(int row, int cell) const {
    const int line = _lineOf(row);
    if (line < 0 || cell == -2)
        return false;
    // The keys press a line as a whole: that opens the employee's week.
    if (cell <= 0)
        return true;
    const auto cells = _cells(line, width());
    return cell <= int(cells.size()) && cells[size_t(cell - 1)].first->tappable;
}

// The line handed to the open callback counts within this grid; the tab adds the offset when the
// grid is the part below a form.
void TimesheetGrid::pressRow(int row, int cell) {
    const int line = _lineOf(row);
    if (line < 0)
        return;
    if (cell <= 0) {
        if (_open)
            _open(line);
        return;
    }
    const auto cells = _cells(line, width());
    if (cell > int(cells.size()) || !cells[size_t(cell - 1)].first->tappable)
        return;
    // Copied out before the tap, which may replace the cells it is read from.
    const QString id = cells[size_t(cell - 1)].first->shiftId;
    if (_tap)
        _tap(id);
}

// Finds a named part in the grid's own coordinates: a day's heading, a whole line, the employee's
// part of a line, or a shift cell. An unknown key gives an empty rectangle, so a contains test on
// it fails.
QRect TimesheetGrid::partRect(const QString& key) const {
    const int w = width();
    const auto cols = columns(w);
    if (_head && key.startsWith(u"timesheetDay-")) {
        for (int d = 0; d < 7; ++d)
            if (u"timesheetDay-"_s + _head->dayKeys[size_t(d)] == key)
                return QRect(cols[size_t(d + 1)].first, rowRect(0).top(), cols[size_t(d + 1)].second,
                             rowRect(0).height());
        return {};
    }
    // A heading moves each line one row down, hence the difference between line and row here.
    for (size_t i = 0; i < _lines.size(); ++i) {
        const int row = int(i) + (_head ? 1 : 0);
        const QRect box = rowRect(row);
        const Line& l = _lines[i];
        if (key == u"timesheetLine-"_s + l.employeeId)
            return box;
        if (key == u"timesheetRow-"_s + l.employeeId)
            return QRect(box.left() + cols[0].first, box.top() + kLinePad, cols[0].second, box.height() - 2 * kLinePad);
        for (const auto& [cell, rect] : _cells(int(i), w))
            if (key == u"timesheetCell-"_s + cell->shiftId)
                return rect.translated(box.topLeft());
    }
    return {};
}

// ---- The tab ----------------------------------------------------------------------------------

TimesheetTab::TimesheetTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    // Only the empty layout is made here; the page and the first request wait for firstShow.
    setObjectName(u"timesheetTab"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
}

// The order matters: the reference day is read from the clock, and the width and the right to
// correct are recorded before the page is built from them. The rebuild has no week yet, so it
// shows the loading page while the request runs.
void TimesheetTab::firstShow() {
    BusinessController& c = controller();
    _clock.emplace(c.currentBranch() ? c.currentBranch()->timezone : std::nullopt);
    _reference = branchToday(*_clock);
    _wide = showsGrid();
    _canCorrect = StaffApi::canCorrectShifts(c);
    _rebuild();
    _load();
}

bool TimesheetTab::showsGrid() const {
    return wideWidth();
}

// Rebuilds only when the width crosses between grid and list. While the week is still loading it
// just records the new layout, as the loading page is the same for both.
void TimesheetTab::widthChanged(WidthClass) {
    if (!firstShown() || showsGrid() == _wide)
        return;
    _wide = showsGrid();
    if (_week)
        _rebuild();
}


// Does nothing unless the right to correct has changed. Losing it drops the selection, and the
// rebuild then removes the open form with it.
void TimesheetTab::apply() {
    const bool canCorrect = StaffApi::canCorrectShifts(controller());
    if (canCorrect == _canCorrect)
        return;
    _canCorrect = canCorrect;
    if (!canCorrect)
        _selected.reset();
    if (firstShown() && _week)
        _rebuild();
}

// Starts the reload without waiting for it. PersonWeek is given _reload itself, so that it can
// await the end.
void TimesheetTab::_load() {
    spawn(_reload(), u"timesheet"_s);
}

// Before the first show there is no clock to draw with, so the task ends at once.
QCoro::Task<void> TimesheetTab::_reload() {
    if (!_clock)
        return doneTask();
    // Fixed at the call: a step to another week changes _reference but not the day this load asks
    // for.
    const QDate day = _reference;
    return calls().runAwaited(kLoad, [this, day](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto weekCall = guard(this, [c, day] { return StaffApi(*c).timesheetWeek(day); });
        const std::optional<TimesheetWeek> week = co_await ticket.step(weekCall);
        // When the step brings no week, the page stays as it is: no rebuild and no loaded signal.
        if (!week)
            co_return;
        _week = *week;
        // A selection whose shift is gone goes with it.
        if (_selected) {
            bool found = false;
            for (const TimesheetShift& s : _shifts())
                found = found || s.id == *_selected;
            if (!found)
                _selected.reset();
        }
        // The page is rebuilt before the signal, so a listener finds the new week already shown.
        _rebuild();
        Q_EMIT loaded();
    });
}

// The arrows pass -7 and 7. Clearing the week makes the rebuild show the loading page instead of
// old shifts under a new date, and the selection goes because it names a shift of the week being
// left.
void TimesheetTab::_shift(int days) {
    _reference = _reference.addDays(days);
    _week.reset();
    _selected.reset();
    _rebuild();
    _load();
}

// Called by the form after a correction. Unlike a week step it keeps _week, so the old shifts stay
// visible until the reload answers. The rebuild removes the form with deleteLater, so the form can
// still return from this call.
void TimesheetTab::_corrected() {
    _selected.reset();
    _rebuild();
    _load();
}

// A second tap on the same shift closes its form; a tap on another moves the form there.
void TimesheetTab::_tapCell(const QString& shiftId) {
    if (_selected == shiftId)
        _selected.reset();
    else
        _selected = shiftId;
    _rebuild();
}

// Without a week it returns a static empty list, so callers can take a reference either way. The
// reference into _week lasts until the week is replaced or cleared, which is why _rebuild copies
// the list.
const QList<TimesheetRow>& TimesheetTab::_rows() const {
    static const QList<TimesheetRow> none;
    return _week ? _week->employees : none;
}

// The same arrangement as _rows, over the shifts of all employees.
const QList<TimesheetShift>& TimesheetTab::_shifts() const {
    static const QList<TimesheetShift> none;
    return _week ? _week->shifts.all() : none;
}

// The sheet gets copies of the row, its shifts and the clock, since a reload may replace the week
// while the sheet is open. The tab is held weakly: if it is gone when the sheet asks for a reload,
// a finished task is returned instead.
void TimesheetTab::_open(const TimesheetRow& row) {
    if (!_clock)
        return;
    const QList<TimesheetShift> shifts = _week ? _week->shiftsOf(row.employeeId) : QList<TimesheetShift>();
    BusinessController* c = &controller();
    const BranchClock clock = *_clock;
    const QPointer<TimesheetTab> tab(this);
    showTabroSheet(this, [c, row, shifts, clock, tab](TabroRoute*) -> QWidget* {
        return new PersonWeek(*c, row, shifts, clock, [tab]() -> QCoro::Task<void> {
            if (!tab)
                return doneTask();
            return tab->_reload();
        });
    });
}

// The lines have a fixed order: start, then end or state, then paid time, then the waiting note.
// The first and last places matter, because _paintCell picks their fonts by position. A finished
// shift with pay still awaiting has four lines, so it is 10 + startH + 3 * lineH high. Statuses
// outside the three below get no tone and are painted on the plain surface.
TimesheetGrid::Cell TimesheetTab::_cell(const TimesheetShift& shift) const {
    const Strings& strings = Strings::of(this);
    const StaffTexts& texts = strings.staff();
    const QString& status = shift.status;
    const QString& problem = shift.problem;
    TimesheetGrid::Cell cell;
    cell.shiftId = shift.id;
    if (status == u"PROBLEM")
        cell.tone = TabroStatus::problem;
    else if (status == u"OPEN")
        cell.tone = TabroStatus::success;
    else if (status == u"CORRECTED")
        cell.tone = TabroStatus::info;
    const std::optional<QDateTime> end = shift.end();
    // One of the texts below fills the second line, and the first match wins: a voided shift says
    // so whatever its status. A too long shift shows its end if it has one and otherwise its
    // duration, with missing minutes counted as 0.
    cell.lines << _hhmm(*_clock, shift.start());
    if (shift.voided)
        cell.lines << texts.cellVoided();
    else if (status == u"OPEN")
        cell.lines << texts.cellRunning();
    else if (status == u"PROBLEM" && problem == u"NOT_CLOSED")
        cell.lines << texts.cellNotClosed();
    else if (status == u"PROBLEM" && problem == u"TOO_LONG" && _hhmm(*_clock, end).isEmpty())
        cell.lines << _duration(clampedInt(shift.minutes.value_or(0)), strings);
    else
        cell.lines << _hhmm(*_clock, end);
    if (shift.pay) {
        cell.lines << strings.payTime().paidShort(clampedInt(shift.pay->paidMinutes.value_or(0)));
        if (shift.pay->awaiting()) {
            cell.lines << strings.payTime().waitingShort();
            cell.waiting = true;
        }
    }
    // A running shift cannot be tapped even by someone allowed to correct.
    cell.tappable = _canCorrect && status != u"OPEN";
    cell.selected = _selected == cell.shiftId;
    return cell;
}

QWidget* TimesheetTab::_header() {
    const Strings& strings = Strings::of(this);
    const StaffTexts& texts = strings.staff();
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    // Gives back the button with a function that renames it, so a change of language can reword
    // tooltip and spoken name without rebuilding the header. The face is named as well as the
    // button around it.
    const auto arrow = [this](const TabroIcon& icon, const QString& tip, const QString& key, int days) {
        auto* b = new TabroButton({.action = [this, days] { _shift(days); },
                                   .glyph = icon,
                                   .kind = TabroButtonKind::secondary,
                                   .compact = true,
                                   .key = key});
        const auto tell = [b](const QString& tip) {
            b->setToolTip(tip);
            b->setAccessibleName(tip);
            b->face()->setAccessibleName(tip);
        };
        tell(tip);
        return std::pair{b, tell};
    };
    const auto [prev, tellPrev] = arrow(TabroIcon::named(u"chevron_left"), texts.prevWeek(), u"prevWeek"_s, -7);
    h->addWidget(prev);
    // A copy for the title's closure, which runs again on a language change and must not depend on
    // _week still being set.
    const TimesheetWeek week = _week.value_or(TimesheetWeek());
    const auto weekTitle = [week](const Strings& strings) {
        return strings.staff().weekTitle(_day(week.from), _day(week.to), hoursText(strings, week.totalHours));
    };
    QLabel* title = tabroMakeLabel(row, weekTitle(strings));
    title->setObjectName(u"weekTitle"_s);
    tabroStyleLabel(title, 15, 600, theme().neutrals.text);
    h->addWidget(title, 1);
    const auto [next, tellNext] = arrow(TabroIcon::named(u"chevron_right"), texts.nextWeek(), u"nextWeek"_s, 7);
    h->addWidget(next);
    retextOnLanguage(row, [this, title, weekTitle, tellPrev, tellNext] {
        const Strings& strings = Strings::of(this);
        title->setText(weekTitle(strings));
        tellPrev(strings.staff().prevWeek());
        tellNext(strings.staff().nextWeek());
    });
    return row;
}

// Gives the box already open for this shift, so what was typed survives a rebuild caused by a
// reload. For another shift the old box is hidden at once but deleted later, since it may be the
// one whose event is being handled.
QWidget* TimesheetTab::_formBox(const TimesheetShift& shift) {
    const QString id = shift.id;
    if (_box && _boxShift == id)
        return _box;
    if (_box) {
        _box->hide();
        _box->deleteLater();
    }
    auto* box = new TabroPanel({.child = new ShiftCorrectionForm(
                                    controller(), shift, *_clock, [this] { _corrected(); },
                                    [this] {
                                        // Closing without a correction redraws the week already
                                        // held and asks the server for nothing.
                                        _selected.reset();
                                        _rebuild();
                                    }),
                                .padding = QMargins(12, 12, 12, 12)});
    box->setObjectName(u"correctInPlace-"_s + id);
    _box = box;
    _boxShift = id;
    return box;
}

// Builds the lines, then lays them out as one grid, or as two with the correction form between
// them when a selected shift is shown.
QWidget* TimesheetTab::_grid(const QList<TimesheetRow>& employees, const QList<TimesheetShift>& shifts,
                             const QDate& first) {
    // The lines in the given words: drawn now, and again on a change of language.
    struct Drawn {
        TimesheetGrid::Head head;
        std::vector<TimesheetGrid::Line> lines;
        std::optional<size_t> formLine;
        std::optional<TimesheetShift> formShift;
    };
    // Captures copies of its input because the closure is kept for language changes and runs long
    // after this call. It reads the selection and the right to correct afresh through _cell.
    const auto draw = [this, employees, shifts, first](const Strings& strings) {
    TimesheetGrid::Head head{.employee = strings.staff().employee(), .days = {}, .dayKeys = {},
                             .total = strings.staff().hoursColumn()};
    for (int i = 0; i < 7; ++i) {
        const QDate d = first.addDays(i);
        // The key holds the date in a form free of language, so partRect finds a day whatever
        // words the heading shows.
        head.dayKeys[size_t(i)] = ymd(d);
        head.days[size_t(i)] = strings.common().weekdayShort(d.dayOfWeek()) + u' ' + QString::number(d.day());
    }
    std::vector<TimesheetGrid::Line> lines;
    lines.reserve(size_t(employees.size()));
    // From employee id to line number, so that each shift finds its line without a search.
    QHash<QString, size_t> lineOf;
    for (const TimesheetRow& e : employees) {
        TimesheetGrid::Line line{.employeeId = e.employeeId,
                                 .name = e.fullName,
                                 .position = e.positionName,
                                 .total = hoursText(strings, e.hours),
                                 .days = {}};
        lineOf.insert(line.employeeId, lines.size());
        lines.push_back(std::move(line));
    }
    std::optional<size_t> formLine;
    std::optional<TimesheetShift> formShift;
    for (const TimesheetShift& s : shifts) {
        const auto at = lineOf.constFind(s.employeeId);
        if (at == lineOf.constEnd())
            continue;
        // Days from the week's first: with a week from the 3rd, a shift of the 5th gets index 2,
        // the third day column, and one of the 10th gets 7 and is left out. A shift without a
        // business date is left out the same way.
        const qint64 index = s.businessDate ? first.daysTo(*s.businessDate) : -1;
        if (index < 0 || index > 6)
            continue;
        TimesheetGrid::Cell cell = _cell(s);
        // Noted only for a shift that gets a place, so a selected shift without one leaves
        // formLine empty.
        if (cell.selected) {
            formLine = *at;
            formShift = s;
        }
        lines[*at].days[size_t(index)].push_back(std::move(cell));
    }
    return Drawn{std::move(head), std::move(lines), formLine, formShift};
    };
    Drawn drawn = draw(Strings::of(this));
    TimesheetGrid::Head& head = drawn.head;
    std::vector<TimesheetGrid::Line>& lines = drawn.lines;
    const std::optional<size_t> formLine = drawn.formLine;
    const std::optional<TimesheetShift> formShift = drawn.formShift;
    // A selection the grid does not show has no form.
    if (!formLine)
        _selected.reset();
    auto* holder = new QWidget;
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    const QList<TimesheetRow> rows = employees;
    // The offset turns a part's own line number into a place in the full list. With five employees
    // and the form under the second, split is 2, the lower part has offset 2, and a press on its
    // first line opens rows[2]. The bound keeps an outdated number from reading past the end.
    const auto part = [this, rows, v](std::optional<TimesheetGrid::Head> h, std::vector<TimesheetGrid::Line> ls,
                                      int offset) {
        auto* grid = new TimesheetGrid(
            [this, rows, offset](int line) {
                if (offset + line < rows.size())
                    _open(rows[offset + line]);
            },
            [this](const QString& id) { _tapCell(id); });
        grid->setObjectName(u"timesheetGrid"_s);
        grid->setLines(std::move(h), std::move(ls));
        // The upper part is added first; the language closure below tells the parts apart by this
        // order.
        _parts.append(grid);
        v->addWidget(grid);
    };
    if (!formLine) {
        part(head, std::move(lines), 0);
    } else {
        // The selected shift's line stays above the form, hence the one added. If it is the last
        // line, nothing is left below and no second grid is made.
        const size_t split = *formLine + 1;
        std::vector<TimesheetGrid::Line> above(std::make_move_iterator(lines.begin()),
                                               std::make_move_iterator(lines.begin() + qsizetype(split)));
        std::vector<TimesheetGrid::Line> below(std::make_move_iterator(lines.begin() + qsizetype(split)),
                                               std::make_move_iterator(lines.end()));
        part(head, std::move(above), 0);
        auto* gap = new QWidget;
        auto* g = new QVBoxLayout(gap);
        g->setContentsMargins(kPad, 4, kPad, 8);
        g->addWidget(_formBox(*formShift));
        v->addWidget(gap);
        if (!below.empty())
            part(std::nullopt, std::move(below), int(split));
    }
    // The parts keep their split around the form; only their words change.
    retextOnLanguage(holder, [this, draw, parts = _parts] {
        // New lines go into the grids that already stand, so the form between them is not touched.
        // Without a form the split is the full count and the first grid takes everything. The list
        // of parts was copied in, because _rebuild clears _parts.
        Drawn again = draw(Strings::of(this));
        const size_t split = again.formLine ? *again.formLine + 1 : again.lines.size();
        if (!parts.isEmpty() && parts[0])
            parts[0]->setLines(again.head, std::vector<TimesheetGrid::Line>(again.lines.begin(),
                                                                              again.lines.begin() + qsizetype(split)));
        if (parts.size() > 1 && parts[1])
            parts[1]->setLines(std::nullopt, std::vector<TimesheetGrid::Line>(again.lines.begin() + qsizetype(split),
                                                                               again.lines.end()));
    });
    return new TabroPanel({.child = holder, .padding = QMargins(0, 4, 0, 4)});
}

// The codes and tones repeat those chosen in _cell; a tone changed in one place has to change in
// the other.
QWidget* TimesheetTab::_legend() {
    const Strings& strings = Strings::of(this);
    const StaffTexts& texts = strings.staff();
    auto* legend = new QWidget;
    legend->setObjectName(u"timesheetLegend"_s);
    auto* v = new QVBoxLayout(legend);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    for (const auto& [code, tone] : {std::pair{u"PROBLEM"_s, TabroStatus::problem},
                                     std::pair{u"CORRECTED"_s, TabroStatus::info},
                                     std::pair{u"OPEN"_s, TabroStatus::success}}) {
        auto* chip = new TabroChip(texts.shiftStatus(code), tone, legend);
        chip->setObjectName(u"legend-"_s + code);
        retextOnLanguage(chip, [this, chip, code] { chip->setText(Strings::of(this).staff().shiftStatus(code)); });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    v->addLayout(chips);
    // The text is passed as a function and not as a string, so the label can ask for it again in
    // the new language. The inner closure keeps its own copies, as it outlives this call.
    const auto note = [&](const std::function<QString(const Strings&)>& text, const QString& key) {
        QLabel* l = tabroMakeLabel(legend, text(strings));
        l->setObjectName(key);
        tabroStyleLabel(l, 13, 400, theme().neutrals.muted);
        retextOnLanguage(l, [this, l, text] { l->setText(text(Strings::of(this))); });
        v->addWidget(l);
    };
    note([](const Strings& s) { return s.payTime().waitingLegend(); }, u"waitingLegend"_s);
    // Shown only to those whose cells can be tapped; apply() rebuilds the page when that right
    // changes.
    if (_canCorrect)
        note([](const Strings& s) { return s.staff().tapShiftToFix(); }, u"tapShiftToFix"_s);
    return legend;
}

// The closure holds its own pointer to the list, because _narrow is cleared at each rebuild. There
// are no single shifts to tap in this layout; a tap opens the person's week.
QWidget* TimesheetTab::_list(const QList<TimesheetRow>& employees) {
    _narrow = new TabroRowList(_listRows(employees));
    _narrow->setObjectName(u"timesheetList"_s);
    retextOnLanguage(_narrow, [this, list = _narrow, employees] { list->setRows(_listRows(employees)); });
    return new TabroPanel({.child = _narrow, .padding = QMargins(0, 4, 0, 4)});
}

std::vector<TabroRowValues> TimesheetTab::_listRows(const QList<TimesheetRow>& employees) {
    const Strings& strings = Strings::of(this);
    const StaffTexts& texts = strings.staff();
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(employees.size()));
    for (const TimesheetRow& e : employees) {
        QStringList parts{e.positionName, texts.shiftsN(e.shifts)};
        // A missing paid time is left out, but a paid time of 0 is shown.
        if (e.paidMinutes)
            parts << strings.payTime().paidShort(clampedInt(*e.paidMinutes));
        if (e.awaiting)
            parts << strings.payTime().awaiting();
        // Empty parts go before joining, so an employee without a position does not get a subtitle
        // that starts with a dot.
        parts.removeAll(QString());
        const int problems = e.problems;
        // The key has the same form as the one the grid's partRect knows for the employee's part,
        // so a person is found by one name in both layouts.
        rows.push_back({.key = u"timesheetRow-"_s + e.employeeId,
                        .title = e.fullName,
                        .subtitle = parts.join(u" · "_s),
                        .value = hoursText(strings, e.hours),
                        .badge = problems >= 1 ? texts.problemsN(problems) : QString(),
                        .badgeTone = TabroStatus::problem,
                        .onTap = [this, e] { _open(e); }});
    }
    return rows;
}

// Replaces the whole page from the current state. It may run inside a press on the page it
// replaces, so old widgets are hidden and deleted later, not at once.
void TimesheetTab::_rebuild() {
    // Stays 0 when the loading page was showing, so a newly loaded week starts at the top, while a
    // tap or a reload keeps the place.
    int keepScroll = 0;
    if (_scroll)
        keepScroll = _scroll->verticalScrollBar()->value();
    // The open form's box outlives the redraw: it is taken out before the old page goes.
    if (_box) {
        // Making the tab its parent keeps the box from being deleted with the old page, and later
        // shows whether the new page has taken it.
        _box->hide();
        _box->setParent(this);
    }
    if (_body) {
        _root->removeWidget(_body);
        _body->hide();
        _body->deleteLater();
        _body = nullptr;
    }
    // These point into the page just dropped, so they are cleared before anything new is built.
    _scroll = nullptr;
    _narrow = nullptr;
    _parts.clear();
    // Without a week there is no line to hang a form under, so the box goes too.
    if (!_week) {
        if (_box) {
            _box->deleteLater();
            _box = nullptr;
        }
        _body = new PageLoading(this);
        _body->setObjectName(u"timesheetLoading"_s);
        _root->addWidget(_body, 1);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"timesheet"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    column->addWidget(_header());
    const QList<TimesheetRow> employees = _rows();
    if (employees.isEmpty()) {
        QLabel* none = tabroMakeLabel(page, Strings::of(this).staff().noShiftsWeek());
        none->setObjectName(u"noShiftsWeek"_s);
        retextOnLanguage(none, [this, none] { none->setText(Strings::of(this).staff().noShiftsWeek()); });
        tabroStyleLabel(none, 14, 400, theme().neutrals.muted);
        column->addWidget(none);
    } else if (_wide) {
        column->addWidget(_grid(employees, _shifts(), _day(_week->from)));
        column->addWidget(_legend());
    } else {
        column->addWidget(_list(employees));
    }
    column->addStretch(1);
    scroll->setWidget(page);
    _scroll = scroll;
    _body = scroll;
    _root->addWidget(scroll, 1);
    // A box left out of this page (no selection, the narrow list) goes.
    if (_box && _box->parentWidget() == this) {
        _box->deleteLater();
        _box = nullptr;
    }
    // It was hidden explicitly above, so the page's own showing would not bring it back.
    if (_box)
        _box->show();
    scroll->verticalScrollBar()->setValue(keepScroll);
}

// One grid, or two around an open form, from top to bottom; empty while loading and in the narrow
// layout.
QList<TimesheetGrid*> TimesheetTab::gridParts() const {
    QList<TimesheetGrid*> out;
    for (const QPointer<TimesheetGrid>& p : _parts)
        if (p)
            out.append(p);
    return out;
}

// Null while no correction is open.
ShiftCorrectionForm* TimesheetTab::form() const {
    return _box ? _box->findChild<ShiftCorrectionForm*>() : nullptr;
}

#include "moc_timesheet_tab.cpp"
