/*
 * Runs the pivot report screen: it holds a definition of rows, columns, measures and filters,
 * loads figures for it and shows them as a grid on a wide page or as cards on a narrow one. A
 * changed definition goes through _apply(), which stores it, refreshes the setup part and reloads;
 * the loader's signal then copies the data to _answer and rebuilds the result. Presets, saved
 * views, the setup sheet and the export are menu or dialog flows that end in those same steps. The
 * grid and cards paint from plain models worded here, so a new language or theme replaces the
 * model and not the widgets. Cells lead back through _cell() to the orders behind a figure.
 */
#include "ui/reports/pivot_report.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/reports/analytics_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/report_cells.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/pivot_save_view.h"
#include "ui/reports/pivot_setup_editor.h"
#include "ui/reports/pivot_setup_parts.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pivot {

namespace {

QString joined(const QStringList& labels) {
    return labels.join(u" · "_s);
}

} // namespace

// Row 2, column 1 and revenue give "pivotCell-2-1-revenue"; the total block, whose column is -1,
// gives "pivotRowTotal-2-revenue". The totals row is tested first, so the corner cell counts as a
// column total: "pivotColTotal--1-revenue". PivotGrid::find() indexes the cells by these keys.
QString PivotGridModel::keyOf(int row, int block, int measure) const {
    const int column = blocks[size_t(block)].column;
    const QString m = measures.value(measure);
    if (totalsRow && row == dataRows())
        return u"pivotColTotal-"_s + QString::number(column) + u'-' + m;
    if (column < 0)
        return u"pivotRowTotal-"_s + QString::number(row) + u'-' + m;
    return u"pivotCell-"_s + QString::number(row) + u'-' + QString::number(column) + u'-' + m;
}

namespace {

// A translucent tint of the text colour, stronger on a dark theme. Being translucent, it adds up:
// a total cell under the pointer is filled twice and looks darker than its neighbours.
QColor shade(const TabroTheme& t) {
    QColor c = t.neutrals.text;
    c.setAlphaF(t.isDark() ? 0.07 : 0.035);
    return c;
}

// The text on one line in the box, placed as drawText(box, align | AlignVCenter) places it, from
// a single shaping: measuring and then drawing shapes it twice, and a scrolled grid paints a
// few hundred new texts a frame. False, drawing nothing, when it does not fit the box (or ends
// in a space, which the measure and the line count apart).
bool paintLineIfFits(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                     Qt::Alignment align) {
    if (text.isEmpty() || text.back().isSpace())
        return false;
    QTextLayout layout(text, font, p.device());
    layout.setCacheEnabled(true); // else endLayout() drops the glyphs and draw() shapes again
    QTextOption option(align | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Far wider than a cell, so the text is not broken and its real width can be compared with the
    // box. The place in the box is worked out below from the measured advance.
    line.setLineWidth(1 << 24);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // Past the box either way drawText would clip: left to it.
    const double advance = line.horizontalAdvance();
    const double height = line.ascent() + line.descent();
    if (line.naturalTextWidth() > box.width() || advance > box.width() || height > box.height())
        return false;
    // Text 60 wide in a box of 100 starts 40 in when right-aligned and 20 in when centred.
    double x = box.left();
    if (align & Qt::AlignRight)
        x += box.width() - advance;
    else if (align & Qt::AlignHCenter)
        x += (box.width() - advance) / 2;
    line.draw(&p, QPointF(x, box.top() + (box.height() - height) / 2));
    return true;
}

// A cell's text on one line, right-aligned, shrunk when it is wider than the box.
void paintFitted(QPainter& p, const QRectF& box, const QString& text, const QFont& font) {
    if (paintLineIfFits(p, box, text, font, Qt::AlignRight))
        return;
    // Reached when the text is too wide or too high, is empty, or ends in a space. Only the width
    // shrinks the font: at 14 pixels, text 120 wide in a box of 100 gives int(14 × 100 / 120) =
    // 11, and 6 is the smallest size used. The division is guarded by the test for a positive
    // width.
    QFont f = font;
    const double wide = QFontMetricsF(f).horizontalAdvance(text);
    if (wide > box.width() && wide > 0)
        f.setPixelSize(std::max(6, int(f.pixelSize() * box.width() / wide)));
    p.setFont(f);
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// Up to `lines` lines of text wrapped in the box, the last cut with an ellipsis.
void paintLines(QPainter& p, const QRectF& box, const QString& text, const QFont& font, int lines,
                Qt::Alignment align) {
    const QFontMetricsF m(font);
    p.setFont(font);
    if (lines >= 1) {
        // Most texts fit on their first line.
        const double lineH = m.height();
        // Places one line just as the block placement at the end would, so a text looks the same
        // whichever way it is drawn.
        double y = box.top();
        if (align & Qt::AlignBottom)
            y = box.bottom() - lineH;
        else if (align & Qt::AlignVCenter)
            y = box.center().y() - lineH / 2;
        if (paintLineIfFits(p, QRectF(box.left(), y, box.width(), lineH), text, font,
                            align & Qt::AlignHorizontal_Mask))
            return;
    }
    QStringList out;
    QString rest = text;
    for (int i = 0; i < lines && !rest.isEmpty(); ++i) {
        // The last permitted line takes whatever is left and is cut with an ellipsis; a remainder
        // that fits ends the loop early.
        if (i == lines - 1 || m.horizontalAdvance(rest) <= box.width()) {
            out << m.elidedText(rest, Qt::ElideRight, box.width());
            break;
        }
        // Drops characters until the start of the text fits. It stops at one character even when
        // that is too wide, so the loop makes progress in a very narrow box.
        int cut = int(rest.size());
        while (cut > 1 && m.horizontalAdvance(rest.left(cut)) > box.width())
            --cut;
        // Looks one character past the fitting part, so a space right after it counts as a break.
        // If "Net sales" of "Net sales total" fits, the space at 9 is found and the cut stays
        // there; without the extra character it would fall back to 3. A word longer than the line
        // has no such space and is cut inside.
        const int space = rest.left(cut + 1).lastIndexOf(u' ');
        if (space > 0)
            cut = space;
        out << rest.left(cut);
        // The space at the break is trimmed, or the next line would start with it.
        rest = rest.mid(cut).trimmed();
    }
    const double lineH = m.height();
    // The height of the lines really made, not of the number allowed, so that a short text is
    // still centred or set at the bottom.
    const double total = lineH * out.size();
    double y = box.top();
    if (align & Qt::AlignBottom)
        y = box.bottom() - total;
    else if (align & Qt::AlignVCenter)
        y = box.center().y() - total / 2;
    for (const QString& line : out) {
        p.drawText(QRectF(box.left(), y, box.width(), lineH),
                   (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, line);
        y += lineH;
    }
}

// The fixed label column of the grid.
class GridLabels : public TabroControl {
public:
    GridLabels(const PivotGridModel& model, QWidget* parent) : TabroControl(parent), _m(model) {
        setObjectName(u"pivotLabels"_s);
        // The height is fixed here from the number of rows. That is why PivotGrid::setTexts() may
        // change words but not the shape of the model.
        setFixedSize(PivotGrid::kLabelWidth,
                     PivotGrid::kHeaderHeight + PivotGrid::kCellHeight * int(_m.rowLabels.size()));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const TabroTheme& t = theme();
        const QRect seen = event->rect();
        const int w = width();
        p.setPen(t.neutrals.muted);
        paintLines(p, QRectF(0, 8, w - 12, PivotGrid::kHeaderHeight - 16), _m.header, tabroKitFont(13, 600),
                   3, Qt::AlignLeft | Qt::AlignBottom);
        tabroPaintRule(p, 0, w, PivotGrid::kHeaderHeight - 2, t.neutrals.outline);
        tabroPaintRule(p, 0, w, PivotGrid::kHeaderHeight - 1, t.neutrals.outline);
        // Works out which rows the area to repaint touches, so that a long table costs no more
        // than its visible part. The clamps hold the range inside rowLabels when the area covers
        // the header or reaches past the end.
        const int first = std::max(0, (seen.top() - PivotGrid::kHeaderHeight) / PivotGrid::kCellHeight);
        const int last = std::min(int(_m.rowLabels.size()) - 1,
                                  (seen.bottom() - PivotGrid::kHeaderHeight) / PivotGrid::kCellHeight);
        const QFont label = tabroKitFont(14, 600);
        const QFont bold = tabroKitFont(14, 700);
        for (int r = first; r <= last; ++r) {
            const int y = PivotGrid::kHeaderHeight + r * PivotGrid::kCellHeight;
            // The totals row, when there is one, comes straight after the data rows, so its index
            // equals their number.
            const bool totals = _m.totalsRow && r == _m.dataRows();
            if (totals)
                p.fillRect(QRect(0, y, w, PivotGrid::kCellHeight), shade(t));
            p.setPen(t.neutrals.text);
            paintLines(p, QRectF(0, y + 4, w - 12, PivotGrid::kCellHeight - 8), _m.rowLabels[size_t(r)],
                       totals ? bold : label, 2, Qt::AlignLeft | Qt::AlignVCenter);
            tabroPaintRule(p, 0, w, y + PivotGrid::kCellHeight - 1, t.neutrals.divider);
        }
    }

private:
    // Refers to the model kept in the PivotGrid, so a model put in its place is seen at the next
    // paint.
    const PivotGridModel& _m;
};

// The value blocks: header and cells, painted only where seen.
class GridValues : public TabroControl {
public:
    GridValues(const PivotGridModel& model, QWidget* parent) : TabroControl(parent), _m(model) {
        setObjectName(u"pivotValues"_s);
        // Without tracking, Qt sends move events only while a button is held, and the hover tint
        // and the hand cursor would not follow the pointer.
        setMouseTracking(true);
        // A block is one column of the answer, or the total, and holds one cell for each measure.
        // Painting and hit testing depend on this same layout.
        const int blockWidth = PivotGrid::kCellWidth * int(_m.measures.size());
        _size = QSize(blockWidth * int(_m.blocks.size()),
                      PivotGrid::kHeaderHeight + PivotGrid::kCellHeight * int(_m.rowLabels.size()));
        setFixedSize(_size);
    }
    QSize sizeHint() const override { return _size; }
    // The cell under a point: (row, block, measure), or none.
    std::optional<std::tuple<int, int, int>> at(const QPoint& pos) const {
        // The header answers none. Below it the position is divided by the cell size, and the
        // running cell number is split into block and measure: with three measures, cell 7 is
        // block 2, measure 1. The test for empty measures also keeps that split from dividing by
        // zero.
        if (pos.y() < PivotGrid::kHeaderHeight || pos.x() < 0 || pos.x() >= _size.width())
            return std::nullopt;
        const int row = (pos.y() - PivotGrid::kHeaderHeight) / PivotGrid::kCellHeight;
        if (row >= int(_m.rowLabels.size()) || _m.measures.isEmpty())
            return std::nullopt;
        const int cell = pos.x() / PivotGrid::kCellWidth;
        return std::tuple{row, cell / int(_m.measures.size()), cell % int(_m.measures.size())};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const TabroTheme& t = theme();
        const QRect seen = event->rect();
        const int n = int(_m.measures.size());
        // Without measures there are no cells, and the block numbers below are divided by n.
        if (n == 0)
            return;
        const int cw = PivotGrid::kCellWidth;
        const int blockWidth = cw * n;
        // Cells are numbered across the blocks, so the same number picks the place on screen and
        // the entry in a row of the model: block × n + measure.
        const int firstCell = std::max(0, seen.left() / cw);
        const int lastCell = std::min(int(_m.blocks.size()) * n - 1, seen.right() / cw);
        if (seen.top() < PivotGrid::kHeaderHeight) {
            const QFont title = tabroKitFont(13, 600);
            const QFont measure = tabroKitFont(12, 400);
            // A block seen in part has its title painted at its full width and clipped, so the
            // title stays centred on the block and does not shift with the scroll.
            for (int b = firstCell / n; b <= lastCell / n; ++b) {
                const int x = b * blockWidth;
                p.setPen(t.neutrals.text);
                paintLines(p, QRectF(x + 8, 6, blockWidth - 16, 34), _m.blocks[size_t(b)].title, title, 2,
                           Qt::AlignHCenter | Qt::AlignVCenter);
                p.setPen(t.neutrals.muted);
                for (int k = 0; k < n; ++k)
                    paintLines(p, QRectF(x + k * cw + 6, 42, cw - 12, 34), _m.measureLabels.value(k), measure,
                               2, Qt::AlignRight | Qt::AlignVCenter);
            }
            tabroPaintRule(p, seen.left(), seen.right() + 1, PivotGrid::kHeaderHeight - 2,
                           t.neutrals.outline);
            tabroPaintRule(p, seen.left(), seen.right() + 1, PivotGrid::kHeaderHeight - 1,
                           t.neutrals.outline);
        }
        const int firstRow = std::max(0, (seen.top() - PivotGrid::kHeaderHeight) / PivotGrid::kCellHeight);
        const int lastRow = std::min(int(_m.rowLabels.size()) - 1,
                                     (seen.bottom() - PivotGrid::kHeaderHeight) / PivotGrid::kCellHeight);
        const QFont plain = tabroKitFont(14, 400);
        const QFont strong = tabroKitFont(14, 600);
        const QColor shaded = shade(t);
        p.setPen(t.neutrals.text);
        for (int r = firstRow; r <= lastRow; ++r) {
            const int y = PivotGrid::kHeaderHeight + r * PivotGrid::kCellHeight;
            const std::vector<PivotGridModel::Cell>& row = _m.cells[size_t(r)];
            for (int c = firstCell; c <= lastCell; ++c) {
                const PivotGridModel::Cell& cell = row[size_t(c)];
                const QRect box(c * cw, y, cw, PivotGrid::kCellHeight);
                if (cell.strong)
                    p.fillRect(box, shaded);
                // The hovered cell is kept as block and measure and turned back into the running
                // number here. Absent cells get no tint, in line with the cursor and the tap.
                if (_hover && std::get<0>(*_hover) == r &&
                    std::get<1>(*_hover) * n + std::get<2>(*_hover) == c && cell.present)
                    p.fillRect(box, shaded);
                if (!cell.text.isEmpty()) {
                    p.setPen(t.neutrals.text);
                    paintFitted(p, QRectF(box.adjusted(6, 0, -10, 0)), cell.text,
                                cell.strong ? strong : plain);
                }
            }
            tabroPaintRule(p, firstCell * cw, (lastCell + 1) * cw, y + PivotGrid::kCellHeight - 1,
                           t.neutrals.divider);
        }
        // A thin rule on the left of every block.
        for (int b = firstCell / n; b <= lastCell / n; ++b)
            p.fillRect(QRect(b * blockWidth, seen.top(), 1, seen.height()), t.neutrals.divider);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const auto now = at(event->position().toPoint());
        // Repaints when the pointer enters another cell, not on each move within one.
        if (now != _hover) {
            _hover = now;
            update();
        }
        setCursor(now && cellOf(*now).present ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void leaveEvent(QEvent*) override {
        _hover.reset();
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        // The tap passes the row and block but not the measure: the measures of one block describe
        // the same orders.
        if (const auto hit = at(event->position().toPoint()); hit && cellOf(*hit).present && _m.onTap)
            _m.onTap(std::get<0>(*hit), std::get<1>(*hit));
    }

private:
    // Takes a hit from at(), which has already checked it against the size; the indices are not
    // checked again.
    const PivotGridModel::Cell& cellOf(const std::tuple<int, int, int>& hit) const {
        return _m.cells[size_t(std::get<0>(hit))]
                       [size_t(std::get<1>(hit) * int(_m.measures.size()) + std::get<2>(hit))];
    }
    const PivotGridModel& _m;
    QSize _size;
    std::optional<std::tuple<int, int, int>> _hover;
};

// A vertical wheel over the sideways strip scrolls the page, as everywhere else on it.
class PageWheel : public QObject {
public:
    PageWheel(QWidget* grid, QObject* parent) : QObject(parent), _grid(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Sideways scrolling, by Shift or by a horizontal delta, is left to the strip by returning
        // false.
        if (wheel->modifiers() & Qt::ShiftModifier || wheel->angleDelta().x() != 0)
            return false;
        // Looks upward from the grid's parent. The strip's own scroll area lies inside the grid,
        // so the first one found here is around it, that is, the page.
        for (QWidget* w = _grid->parentWidget(); w; w = w->parentWidget())
            if (auto* page = qobject_cast<QScrollArea*>(w)) {
                QScrollBar* bar = page->verticalScrollBar();
                // Turning the wheel down gives a negative delta, and subtracting it moves the page
                // down: -120 adds 120. Returning true then keeps the strip from handling the event
                // as well.
                bar->setValue(bar->value() - wheel->angleDelta().y());
                return true;
            }
        return false;
    }

private:
    QWidget* _grid;
};

} // namespace

PivotGrid::PivotGrid(PivotGridModel model, QWidget* parent) : QWidget(parent), _model(std::move(model)) {
    setObjectName(u"pivotTable"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Both parts get a reference to the member _model, not to the constructor's parameter, which
    // has been moved from by now.
    _labels = new GridLabels(_model, this);
    row->addWidget(_labels, 0, Qt::AlignTop);
    _values = new GridValues(_model, nullptr);
    _fade = new TabroScrollFade(_values, kFade, this);
    // Wheel events over a scroll area arrive at its viewport, so the filter is put there and not
    // on the area itself.
    _fade->scrollArea()->viewport()->installEventFilter(new PageWheel(this, this));
    row->addWidget(_fade, 1, Qt::AlignTop);
}

void PivotGrid::setTexts(PivotGridModel model) {
    // The labels and values read the model where it is kept; its shape, and so their sizes, stay.
    _model = std::move(model);
    // The index holds pointers to cells of the replaced model. It is emptied here and find()
    // builds it again when next asked.
    _byKey.clear();
    _labels->update();
    _values->update();
}

QStringList PivotGrid::blockTitles() const {
    QStringList out;
    for (const PivotGridModel::Block& b : _model.blocks)
        out << b.title;
    return out;
}

std::optional<PivotGrid::Found> PivotGrid::find(const QString& key) const {
    // The index is built at the first lookup and holds present cells only, so a key of an absent
    // cell answers none just like an unknown key. The cell pointer in the answer lasts until the
    // next setTexts().
    if (_byKey.isEmpty()) {
        const int n = int(_model.measures.size());
        for (int r = 0; r < int(_model.cells.size()); ++r)
            for (int b = 0; b < int(_model.blocks.size()); ++b)
                for (int k = 0; k < n; ++k) {
                    const PivotGridModel::Cell& cell = _model.cells[size_t(r)][size_t(b * n + k)];
                    if (cell.present)
                        _byKey.insert(_model.keyOf(r, b, k), Found{r, b, k, &cell});
                }
    }
    const auto it = _byKey.constFind(key);
    if (it == _byKey.constEnd())
        return std::nullopt;
    return *it;
}

// Takes the same way as a mouse tap on the cell. False means that no present cell has the key or
// that the model has no tap handler.
bool PivotGrid::press(const QString& key) {
    const auto found = find(key);
    if (!found || !_model.onTap)
        return false;
    _model.onTap(found->row, found->block);
    return true;
}

// The heights are measured once and must agree with paintRow(). A line draws its title 10 below
// its top and the values 2 below the title, which leaves 10 of the extra 22 under them.
PivotCards::PivotCards(Params params, QWidget* parent)
    : TabroPaintedList(parent), _p(std::move(params)),
      _titleHeight(int(QFontMetricsF(tabroKitFont(15, 700)).height()) + 24),
      _lineHeight(
          int(QFontMetricsF(tabroKitFont(15, 600)).height() + QFontMetricsF(tabroKitFont(14, 400)).height()) +
          22) {
    setObjectName(u"pivotCards"_s);
}

// The base list is told that its rows changed, since the new cards may differ in number and height
// from the old ones.
void PivotCards::setParams(Params params) {
    _p = std::move(params);
    rowsChanged();
}

QString PivotCards::keyOf(const Card& card) {
    return card.row < 0 ? u"pivotTotal"_s : u"pivotRow-"_s + QString::number(card.row);
}

// A linear search by key. The pointer leads into _p.cards and is good until setParams() replaces
// them.
const PivotCards::Card* PivotCards::card(const QString& key) const {
    for (const Card& c : _p.cards)
        if (keyOf(c) == key)
            return &c;
    return nullptr;
}

// The single place where a line of the model becomes titles, texts, a key and a tap. Painting, the
// spoken text and press() all go through it and so agree with one another. Row 2 gives
// "pivotCell-2-1" for column 1 and "pivotRowTotal-2" for its total; no measure is in the key
// because the line shows them together.
PhoneCell PivotCards::phoneCell(const Card& card, const Line& line) const {
    PhoneCell cell{.title = line.column < 0 ? _p.totalTitle : _p.columnTitles.value(line.column),
                   .strong = line.strong,
                   .last = line.last};
    // Labels and values are paired by position, so both must follow the order of the measures;
    // _cardsParams() fills them that way.
    for (int k = 0; k < line.values.size(); ++k)
        cell.lines << _p.measureLabels.value(k) + u' ' + line.values[k];
    const int row = card.row;
    const std::optional<int> column = line.column < 0 ? std::nullopt : std::optional<int>(line.column);
    cell.key = column ? QString(u"pivotCell-"_s + QString::number(row) + u'-' + QString::number(*column))
                      : QString(u"pivotRowTotal-"_s + QString::number(row));
    // The cell takes its own copy of the handler, so it does not refer back to _p. A cell without
    // a handler is painted without its arrow.
    if (_p.onTap)
        cell.onTap = [onTap = _p.onTap, row, column] { onTap(row, column); };
    return cell;
}

std::vector<PhoneCell> PivotCards::phoneCells(const QString& cardKey) const {
    std::vector<PhoneCell> out;
    if (const Card* c = card(cardKey))
        for (const Line& line : c->lines)
            out.push_back(phoneCell(*c, line));
    return out;
}

// False when the card or the line is unknown, or when the line has no tap handler.
bool PivotCards::press(const QString& cardKey, const QString& lineKey) {
    for (const PhoneCell& cell : phoneCells(cardKey))
        if (cell.key == lineKey && cell.onTap) {
            cell.onTap();
            return true;
        }
    return false;
}

int PivotCards::titleHeight() const {
    return _titleHeight;
}

int PivotCards::lineHeight() const {
    return _lineHeight;
}

QString PivotCards::measureKey(int row) const {
    // A card's height depends only on how many lines it has.
    const Card& c = _p.cards[size_t(row)];
    // A card with three lines gives "3/0" and a totals card with two measures "0/2"; cards with
    // the same key have the same height.
    return QString::number(c.lines.size()) + u'/' + QString::number(c.totals.size());
}

int PivotCards::measureRow(int row, int) const {
    const Card& c = _p.cards[size_t(row)];
    // A totals card has no lines and counts 30 for a measure plus 8: three measures make 98.
    // paintRow() uses the same 30, so change both together.
    const int body = c.totals.empty() ? lineHeight() * int(c.lines.size()) : 30 * int(c.totals.size()) + 8;
    return titleHeight() + body + 10 + 10; // the card's bottom padding and the gap after it
}

int PivotCards::cellUnder(int row, const QPoint& at) const {
    const Card& c = _p.cards[size_t(row)];
    // Counts from the end of the title. The test for a negative value has to come before the
    // division, because -5 divided by the line height is 0 and the title would count as the first
    // line.
    const int y = at.y() - rowRect(row).top() - titleHeight();
    if (y < 0 || c.lines.empty())
        return -1;
    // The space under the last line gives a number past the end and is answered with -1, the same
    // as the title and the totals card.
    const int line = y / lineHeight();
    return line < int(c.lines.size()) ? line : -1;
}

bool PivotCards::pressable(int row, int cell) const {
    const Card& c = _p.cards[size_t(row)];
    return cell >= 0 && cell < int(c.lines.size()) && bool(_p.onTap);
}

// Checks pressable() first, which covers both the index into the lines and an empty handler. A
// total line passes no column, which widens the orders to the whole row.
void PivotCards::pressRow(int row, int cell) {
    if (!pressable(row, cell))
        return;
    const Card& c = _p.cards[size_t(row)];
    const Line& line = c.lines[size_t(cell)];
    _p.onTap(c.row, line.column < 0 ? std::nullopt : std::optional<int>(line.column));
}

QString PivotCards::spokenRow(int row) const {
    const Card& c = _p.cards[size_t(row)];
    // Read in the order it is painted: the title, then the lines with their values, then the
    // totals.
    QStringList parts{c.title};
    for (const Line& line : c.lines) {
        const PhoneCell cell = phoneCell(c, line);
        parts << cell.title + u' ' + cell.lines.join(u", "_s);
    }
    for (const auto& [label, value] : c.totals)
        parts << label + u' ' + value;
    return tabroSpokenRow(parts);
}

void PivotCards::paintRow(QPainter& p, int row, const QRect& whole, const TabroRowState&) {
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    const Card& c = _p.cards[size_t(row)];
    // Leaves out the gap of 10 between cards that measureRow() counted in.
    const QRect box = whole.adjusted(0, 0, 0, -10);
    QPainterPath card;
    // Half a pixel inward puts the 1-pixel border on whole pixels; on the edge itself antialiasing
    // would spread it over two.
    card.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(card, t.neutrals.surface);
    p.setPen(QPen(t.neutrals.border, 1));
    p.drawPath(card);
    const int side = 16;
    const QFont titleFont = tabroKitFont(15, 700);
    p.setPen(t.neutrals.text);
    p.setFont(titleFont);
    const QFontMetricsF tm(titleFont);
    p.drawText(QRectF(box.left() + side, box.top() + 12, box.width() - 2 * side, tm.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               tm.elidedText(c.title, Qt::ElideRight, box.width() - 2 * side));
    int y = box.top() + titleHeight();
    // The totals card ends in this branch: its measures stand one under another, and there are no
    // lines to paint or tap.
    if (!c.totals.empty()) {
        const QFont label = tabroKitFont(14, 400);
        const QFont value = tabroKitFont(14, 600);
        for (const auto& [text, figure] : c.totals) {
            const QRectF line(box.left() + side, y, box.width() - 2 * side, 30);
            p.setFont(label);
            p.setPen(t.neutrals.muted);
            p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
            p.setFont(value);
            p.setPen(t.neutrals.text);
            p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, figure);
            y += 30;
        }
        return;
    }
    const int lh = lineHeight();
    const QFontMetricsF plainM(tabroKitFont(14, 400));
    for (const Line& kept : c.lines) {
        const PhoneCell line = phoneCell(c, kept);
        const QFont title = tabroKitFont(15, line.strong ? 700 : 600);
        const QFontMetricsF m(title);
        // Keeps 28 free at the right for the arrow, 20 wide with 8 before it. The room is kept
        // even without an arrow, so texts are cut at the same place.
        const double textWidth = box.width() - 2 * side - 28;
        p.setFont(title);
        p.setPen(t.neutrals.text);
        p.drawText(QRectF(box.left() + side, y + 10, textWidth, m.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m.elidedText(line.title, Qt::ElideRight, textWidth));
        p.setFont(tabroKitFont(14, 400));
        p.setPen(t.neutrals.muted);
        p.drawText(QRectF(box.left() + side, y + 12 + m.height(), textWidth, plainM.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   plainM.elidedText(line.lines.join(u" · "_s), Qt::ElideRight, textWidth));
        if (line.onTap)
            TabroIcon::named(u"chevron_right")
                .paint(p, QRectF(box.right() - side - 20, y + lh / 2.0 - 10, 20, 20), t.neutrals.muted);
        if (!line.last)
            tabroPaintRule(p, box.left() + side, box.right() - side, y + lh - 1, t.neutrals.divider);
        // Must step by the same height that measureRow() and cellUnder() use, or taps would land
        // on a neighbouring line.
        y += lh;
    }
}

namespace {

class MenuDivider : public TabroControl {
public:
    explicit MenuDivider(QWidget* parent) : TabroControl(parent) { setFixedHeight(16); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        tabroPaintRule(p, 0, width(), height() / 2, theme().neutrals.divider);
    }
};

// The popup of saved views: headings, the views and their delete buttons. Pops "open:" or
// "delete:" followed by the view's id.
QWidget* viewsMenuBody(TabroRoute* route, const QList<PivotView>& views, const ReportsTexts& t) {
    auto* body = new QWidget;
    body->setObjectName(u"pivotViewsMenu"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(0);
    QList<PivotView> shared, own;
    // Splits the views into two groups and keeps their order within each.
    for (const PivotView& v : views)
        (v.shared ? shared : own).append(v);
    const auto heading = [&](const QString& text, const QString& key) {
        QLabel* label = tabroMakeLabel(body, text, false);
        label->setObjectName(key);
        label->setFont(tabroKitFont(13, 600));
        label->setFixedHeight(32);
        // The heading is disabled so that it reads as a caption and not as a choice.
        label->setEnabled(false);
        label->setContentsMargins(10, 0, 10, 0);
        column->addWidget(label);
    };
    const auto item = [&](const PivotView& v) {
        // The handlers outlive this call and the view they are made from, so they take a copy of
        // the id.
        const QString id = v.id;
        auto* rowWidget = new QWidget(body);
        auto* row = new QHBoxLayout(rowWidget);
        row->setContentsMargins(0, 0, 4, 0);
        QLabel* name = tabroMakeLabel(rowWidget, v.name, false);
        // Names are shown as they are written; a name with markup characters would otherwise be
        // read as rich text.
        name->setTextFormat(Qt::PlainText);
        name->setContentsMargins(10, 0, 10, 0);
        auto* press = new TabroPressable(
            name, [route, id] { route->pop(QString(u"open:"_s + id)); }, 10, rowWidget);
        press->setObjectName(u"view-"_s + id);
        press->setFixedHeight(48);
        row->addWidget(press, 1);
        // The delete button goes to views the user may edit. It pops the same route as a tap on
        // the name, with another prefix, and _openViews() tells the two apart.
        if (v.canEdit) {
            auto* remove = new QToolButton(rowWidget);
            remove->setObjectName(u"deleteView-"_s + id);
            remove->setIcon(TabroIcon::named(u"delete").toIcon());
            remove->setIconSize(QSize(20, 20));
            remove->setAutoRaise(true);
            remove->setToolTip(t.deleteView());
            remove->setAccessibleName(t.deleteView());
            QObject::connect(remove, &QToolButton::clicked, route,
                             [route, id] { route->pop(QString(u"delete:"_s + id)); });
            row->addWidget(remove);
        }
        column->addWidget(rowWidget);
    };
    if (!shared.isEmpty()) {
        heading(t.viewsShared(), u"viewsShared"_s);
        for (const PivotView& v : shared)
            item(v);
    }
    if (!shared.isEmpty() && !own.isEmpty()) {
        auto* divider = new MenuDivider(body);
        column->addWidget(divider);
    }
    if (!own.isEmpty()) {
        // Own views get a heading only when shared ones stand above them; a list of just own views
        // needs no caption.
        if (!shared.isEmpty())
            heading(t.viewsMine(), u"viewsMine"_s);
        for (const PivotView& v : own)
            item(v);
    }
    return body;
}

// Names under which calls().run() starts this screen's work. The menus and dialogs share kMenu,
// while _deleteView() adds the view's id to kDelete so that two deletions run under different
// names.
const QString kViews = u"views"_s;
const QString kSave = u"saveView"_s;
const QString kDelete = u"deleteView"_s;
const QString kRefresh = u"refresh"_s;
const QString kMenu = u"menu"_s;

} // namespace

} // namespace pivot

using namespace pivot;

const QList<std::pair<QString, PivotSetupPtr>>& PivotReport::presets() {
    // Made once and handed out from then on. The id does triple duty: it picks the translated
    // name, forms the entry's key and is the value _openPresets() looks up, so it has to be
    // unique.
    static const QList<std::pair<QString, PivotSetupPtr>> list{
        {u"months"_s,
         PivotSetup::make({.rows = {u"month"_s}, .measures = {u"revenue"_s, u"orders"_s, u"avgCheck"_s}})},
        {u"days"_s,
         PivotSetup::make({.rows = {u"date"_s}, .measures = {u"revenue"_s, u"orders"_s, u"avgCheck"_s}})},
        {u"categories"_s, PivotSetup::make({.rows = {u"category"_s},
                                            .measures = {u"quantity"_s, u"revenue"_s, u"share"_s},
                                            .sort = u"revenue"_s})},
        {u"avgCheck"_s,
         PivotSetup::make({.rows = {u"branch"_s}, .columns = {u"week"_s}, .measures = {u"avgCheck"_s}})},
        {u"shiftDishes"_s,
         PivotSetup::make({.rows = {u"tillShift"_s, u"item"_s}, .measures = {u"quantity"_s, u"revenue"_s}})},
        {u"paymentSets"_s, PivotSetup::make({.rows = {u"paymentSet"_s},
                                             .measures = {u"orders"_s, u"revenue"_s, u"avgCheck"_s}})},
        {u"discounts"_s,
         PivotSetup::make({.rows = {u"discountKind"_s},
                           .measures = {u"discounts"_s, u"gross"_s, u"revenue"_s, u"orders"_s},
                           .sort = u"discounts"_s})},
    };
    return list;
}

PivotReport::PivotReport(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _setup(PivotSetup::standard()) {
    setObjectName(u"pivotReport"_s);
    // The contract of a clock: a positive interval replaces whatever was running, and zero or less
    // just stops it. setAutoClock() can put another in its place, and the callers rely on nothing
    // else.
    _clock = [this](int ms, std::function<void()> tick) {
        delete _timer;
        _timer = nullptr;
        if (ms <= 0)
            return;
        _timer = new QTimer(this);
        _timer->setInterval(ms);
        connect(_timer, &QTimer::timeout, this, std::move(tick));
        _timer->start();
    };
    // A preset handed over with the request is the first table shown.
    if (const std::optional<ReportRequest> request = takePivotPreset(controller)) {
        // The request's filters are turned into pivot filters, field by field, with the values'
        // order kept.
        PivotFilters filters;
        if (request->filters)
            for (auto it = request->filters->cbegin(); it != request->filters->cend(); ++it) {
                QList<PivotFilterValue> values;
                for (const ReportFilterEntry& e : it.value())
                    values << PivotFilterValue{.key = e.key, .label = e.label};
                filters << PivotFilter{.field = it.key(), .values = values};
            }
        // Rows and columns missing from the request become empty lists, so the standard ones do
        // not remain. Measures are passed on only when the request names some, since a table
        // without measures would have no cells.
        _setup = _setup->copyWith({.rows = request->rows.value_or(QStringList()),
                                   .columns = request->columns.value_or(QStringList()),
                                   .measures = request->measures && !request->measures->isEmpty()
                                                   ? request->measures
                                                   : std::optional<QStringList>(),
                                   .filters = filters});
    }
    // The order matters from here: _build() reads _wide to choose the editor or the summary and
    // asks the loader for its filter and placeholder. The definition is settled above because
    // fetch() reads it.
    _wide = reportWide(this);
    _loader = new ReportLoaderOf<PivotAnswer>(this, controller,
                                              [this](ReportFilter f) { return fetch(std::move(f)); });
    _build();
    // The editor's value sheets read the figures of the current period and place.
    connect(&_loader->filter(), &ReportFilterNotifier::changed, this, [this] {
        if (_editor)
            _editor->setFilter(_loader->filter().value());
    });
    // The one place where new figures reach the screen. Without data _answer becomes empty, the
    // export button loses its tap and the result is taken away.
    connect(_loader, &ReportLoader::changed, this, [this] {
        _answer = _loader->data();
        _applyExportButton();
        _rebuildResult();
    });
    _loadViews();
}

// The tick captures this object, and a clock set from outside may live longer than it; stopping it
// here prevents a call into a destroyed report.
PivotReport::~PivotReport() {
    if (_clock)
        _clock(0, {});
}

QWidget* pivotReportPage(BusinessController& controller) {
    return new PivotReport(controller);
}

// The old clock is stopped before it is dropped, or it would go on ticking beside the new one. A
// chosen interval is then started again on the new clock.
void PivotReport::setAutoClock(PivotClock clock) {
    if (_clock)
        _clock(0, {});
    _clock = std::move(clock);
    if (_autoMinutes > 0)
        _setAuto(_autoMinutes);
}

// Reads the definition at the moment of the call, which is why _apply() and _openView() store the
// new one before they cause a load.
QCoro::Task<PivotAnswer> PivotReport::fetch(ReportFilter filter) {
    return AnalyticsApi::pivot(controller(), PivotQuery{.filter = std::move(filter),
                                                        .rows = _setup->rows(),
                                                        .columns = _setup->columns(),
                                                        .measures = _setup->measures(),
                                                        .filters = _setup->figureFilters(),
                                                        .sort = _setup->sort(),
                                                        .direction = _setup->direction()});
}

void PivotReport::_build() {
    const ReportsTexts& t = Strings::of(this).reports();
    _exportButton = boundTexts(this).text(
        new ReportBarButton({.label = t.exportLabel(), .glyph = TabroIcon::named(u"download"), .key = u"pivotExport"_s}),
        &ReportsTexts::exportLabel);
    auto* bar =
        new ReportFilterBar({.controller = &controller(), .channels = true, .trailing = _exportButton});
    auto gap = [](int h) {
        auto* w = new QWidget;
        w->setFixedHeight(h);
        return w;
    };
    auto* setupHolder = new QWidget;
    // The two slots stay for the life of the page while their contents are exchanged: the setup by
    // _rebuildSetup(), the result by _rebuildResult(). The loader's placeholder stands between
    // them.
    _setupSlot = new QVBoxLayout(setupHolder);
    _setupSlot->setContentsMargins(0, 0, 0, 0);
    auto* resultHolder = new QWidget;
    _resultSlot = new QVBoxLayout(resultHolder);
    _resultSlot->setContentsMargins(0, 0, 0, 0);
    auto* page = new ReportPage(
        {.children = {bar, gap(14), setupHolder, gap(14), _loader->placeholder(), resultHolder},
         .listKey = u"pivotScroll"_s});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    _rebuildSetup();
    _applyExportButton();
    _rebuildResult();
}

void PivotReport::_applyExportButton() {
    // An empty handler stands for "nothing to export". _exportAs() tests the data once more,
    // because it can go while the menu is open.
    if (_loader->data())
        _exportButton->setOnTap([this] { _export(_exportButton); });
    else
        _exportButton->setOnTap({});
}

void PivotReport::widthChanged(WidthClass) {
    const bool wide = reportWide(this);
    // Several width classes can fall on the same side, and rebuilding then would throw away the
    // editor and the shown result for nothing.
    if (wide == _wide)
        return;
    _wide = wide;
    _rebuildSetup();
    _rebuildResult();
}

// The setup, its summary and the view buttons bind their own words; the result's grid and cards
// are painted from a model worded here.
void PivotReport::retranslate() {
    AppScreen::retranslate();
    // Reworded from the answer at hand; no figures are loaded for a change of language.
    _rewordResult();
}

namespace {
// Out of the layout at once, deleted once the event that may be running in it has ended.
void retire(QWidget* w) {
    if (!w)
        return;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}
void refill(QVBoxLayout* slot, QWidget*& shown, QWidget* next) {
    // The first call finds nothing shown, which retire() accepts. The pointer is a reference, so
    // the caller's member ends up naming the new widget.
    retire(shown);
    shown = next;
    slot->addWidget(next);
}
} // namespace

// The result's notes carry the muted colour of the theme they were made in.
void PivotReport::restyle() {
    AppScreen::restyle();
    _rewordResult();
}

void PivotReport::_rebuildSetup() {
    const ReportsTexts& t = Strings::of(this).reports();
    BoundTexts& texts = boundTexts(this);
    retire(_setupPanel);
    // These three lie inside the retired panel. They have to be cleared before _refreshSetup()
    // runs below: it chooses by _editor and _summaryShown, and _buttonsShown would otherwise be
    // retired a second time.
    _editor = nullptr;
    _summaryShown = nullptr;
    _buttonsShown = nullptr;
    auto* buttonsHolder = new QWidget;
    _buttonsSlot = new QVBoxLayout(buttonsHolder);
    _buttonsSlot->setContentsMargins(0, 0, 0, 0);
    if (_wide) {
        // The editor reports a change through _apply(), the same way as presets and the setup
        // sheet.
        _editor = new SetupEditor({.controller = &controller(),
                                   .filter = _loader->filter().value(),
                                   .setup = _setup,
                                   .onChange = [this](PivotSetupPtr next) { _apply(std::move(next)); }});
        _setupPanel = texts.text(new TabroPanel({.title = t.whatToShow(), .trailing = buttonsHolder, .child = _editor}),
                                 &ReportsTexts::whatToShow);
    } else {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        _summaryShown = _summary();
        column->addWidget(_summaryShown);
        column->addSpacing(8);
        column->addWidget(texts.text(new TabroButton({.action = [this] { _openSetup(); },
                                                      .glyph = TabroIcon::named(u"tune"),
                                                      .kind = TabroButtonKind::secondary,
                                                      .fullWidth = true,
                                                      .key = u"pivotSetup"_s}),
                                     &ReportsTexts::setupButton));
        column->addSpacing(10);
        column->addWidget(buttonsHolder);
        _setupPanel = texts.text(new TabroPanel({.title = t.whatToShow(), .child = content}), &ReportsTexts::whatToShow);
    }
    _setupPanel->setObjectName(u"pivotSetupPanel"_s);
    _setupSlot->addWidget(_setupPanel);
    // Fills the still empty button slot and brings the new editor or summary up to date.
    _refreshSetup();
}

// The definition or the views changed: the editor shows the new definition, the summary words
// it, the view buttons are made again.
void PivotReport::_refreshSetup() {
    if (_editor) {
        _editor->setFilter(_loader->filter().value());
        // When the change came from the editor itself and it already holds this definition,
        // setting it again would be needless work in the middle of its own change.
        if (_editor->setup() != _setup)
            _editor->setSetup(_setup);
    } else if (_summaryShown) {
        _wordSummary(_summaryShown);
    }
    _rebuildViewButtons();
}

void PivotReport::_rebuildViewButtons() {
    refill(_buttonsSlot, _buttonsShown, _viewButtons());
}

namespace {
// Their order is that of the lines in _wordSummary(), which pairs the two lists by index; a new
// line has to be added to both at the same place.
const QStringList kSummaryLines{u"summaryRows"_s, u"summaryColumns"_s, u"summaryMeasures"_s, u"summaryFilters"_s,
                                u"summarySort"_s};
} // namespace

// The summary's lines, made once with the setup panel; the definition, the language and the
// theme word and colour them in place.
QWidget* PivotReport::_summary() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const QString& key : kSummaryLines) {
        QLabel* line = tabroMakeLabel(box, QString());
        line->setObjectName(key);
        line->setTextFormat(Qt::RichText);
        line->setFont(tabroKitFont(14));
        column->addWidget(line);
    }
    // Both bindings are needed: the words depend on the language, and the muted colour is written
    // into the label's markup, where a new palette does not reach it.
    boundTexts(this).bind(box, [this, box](const Strings&) { _wordSummary(box); });
    restyleOnTheme(box, [this, box](const TabroTheme&) { _wordSummary(box); });
    return box;
}

void PivotReport::_wordSummary(QWidget* box) {
    const ReportsTexts& t = Strings::of(this).reports();
    const auto labels = [&t](const QStringList& fields, bool measures) {
        QStringList out;
        for (const QString& f : fields)
            out << (measures ? t.pivotMeasure(f) : t.pivotField(f));
        return out.join(u", "_s);
    };
    QStringList filters;
    // A filter is summed up by its number of values: a field with three chosen values reads as its
    // label followed by "(3)".
    for (const PivotFilter& f : _setup->filters())
        filters << t.pivotField(f.field) + u" ("_s + QString::number(f.values.size()) + u')';
    const std::pair<QString, QString> lines[] = {
        {t.rowsLabel(), labels(_setup->rows(), false)},
        {t.columnsLabel(), _setup->columns().isEmpty() ? t.noColumns() : labels(_setup->columns(), false)},
        {t.measuresLabel(), labels(_setup->measures(), true)},
        {t.filtersLabel(), filters.isEmpty() ? t.noFilters() : filters.join(u", "_s)},
        {t.sortLabel(), _sortText(*_setup, t)},
    };
    const TabroTheme& theme = TabroTheme::of(this);
    for (qsizetype i = 0; i < kSummaryLines.size(); ++i) {
        auto* line = box->findChild<QLabel*>(kSummaryLines[i]);
        const auto& [label, value] = lines[i];
        // Label and value are escaped because the line is rich text, and a "<" or "&" in a word
        // would be taken for markup.
        line->setText(u"<span style=\"color:%1\">%2: </span><span style=\"font-weight:600\">%3</span>"_s.arg(
            theme.neutrals.muted.name(), label.toHtmlEscaped(), value.toHtmlEscaped()));
        // Assistive technology gets the plain text without the tags.
        line->setAccessibleName(label + u": "_s + value);
    }
}

QWidget* PivotReport::_viewButtons() {
    const ReportsTexts& t = Strings::of(this).reports();
    BoundTexts& texts = boundTexts(this);
    // A select button's words, its value and its name for assistive technology, with its tap.
    const auto worded = [&texts](TabroSelectButton* button, std::function<void()> tap,
                                 std::function<QString(const Strings&)> words) {
        // Starts from the button's present parameters so that its icon is kept, and replaces the
        // words and the tap. The same words serve as the value and as the spoken label.
        texts.bind(button, [button, tap = std::move(tap), words = std::move(words)](const Strings& s) {
            TabroSelectButton::Params params = button->params();
            params.value = params.label = words(s);
            params.onTap = tap;
            button->setParams(std::move(params));
        });
    };
    auto* holder = new QWidget;
    holder->setObjectName(u"pivotViewButtons"_s);
    // In the panel's header the buttons keep one row; under the summary they wrap.
    QLayout* row;
    if (_wide) {
        auto* line = new QHBoxLayout(holder);
        line->setSpacing(8);
        row = line;
    } else {
        auto* wrap = new WrapLayout(holder, 8);
        wrap->setLineGap(8);
        row = wrap;
    }
    row->setContentsMargins(0, 0, 0, 0);
    auto* presetsButton = new TabroSelectButton({.value = t.presetsButton(),
                                                 .icon = TabroIcon::named(u"table_chart").toIcon(),
                                                 .label = t.presetsButton()},
                                                holder);
    worded(presetsButton, [this, presetsButton] { _openPresets(presetsButton); },
           [](const Strings& s) { return s.reports().presetsButton(); });
    presetsButton->setObjectName(u"pivotPresets"_s);
    row->addWidget(presetsButton);
    // With no saved views there is nothing to choose and the button is left out; _loadViews()
    // makes the buttons again when the list arrives.
    if (!_views.isEmpty()) {
        const QString label =
            _view ? t.viewCurrent(_view->name) : t.viewsCount(int(_views.size()));
        auto* viewsButton = new TabroSelectButton(
            {.value = label, .icon = TabroIcon::named(u"bookmarks").toIcon(), .label = label}, holder);
        worded(viewsButton, [this, viewsButton] { _openViews(viewsButton); }, [this](const Strings& s) {
            return _view ? s.reports().viewCurrent(_view->name) : s.reports().viewsCount(int(_views.size()));
        });
        viewsButton->setObjectName(u"pivotViews"_s);
        row->addWidget(viewsButton);
    }
    // Saves over the current view under its own name and sharing. It is offered when that view may
    // be edited.
    if (_canSaveInView()) {
        row->addWidget(texts.text(new ReportBarButton({.label = t.save(),
                                                       .glyph = TabroIcon::named(u"bookmark_added"),
                                                       .onTap = [this] { _save(_view->name, _view->shared); },
                                                       .key = u"saveView"_s},
                                                      holder),
                                  &ReportsTexts::save));
    }
    // With a current view this becomes "save as" under another key. The plain "saveView" key is
    // thereby not given twice, since the button above needs a current view.
    row->addWidget(texts.text(new ReportBarButton({.label = _view ? t.saveViewAs() : t.saveView(),
                                                   .glyph = TabroIcon::named(u"bookmark_add"),
                                                   .onTap = [this] { _saveViewAs(); },
                                                   .key = _view ? u"saveViewAs"_s : u"saveView"_s},
                                                  holder),
                              [named = _view.has_value()](const Strings& s) {
                                  return named ? s.reports().saveViewAs() : s.reports().saveView();
                              }));
    const QString autoLabel = _autoMinutes > 0 ? t.autoEvery(_autoMinutes) : t.autoRefresh();
    auto* autoButton = new TabroSelectButton(
        {.value = autoLabel, .icon = TabroIcon::named(u"autorenew").toIcon(), .label = autoLabel}, holder);
    // Reads the interval when the words are asked for; _setAuto() rebuilds the buttons after
    // changing it.
    worded(autoButton, [this, autoButton] { _pickAuto(autoButton); }, [this](const Strings& s) {
        return _autoMinutes > 0 ? s.reports().autoEvery(_autoMinutes) : s.reports().autoRefresh();
    });
    autoButton->setObjectName(u"pivotAuto"_s);
    row->addWidget(autoButton);
    return holder;
}

void PivotReport::_rebuildResult() {
    // Both point into the widget being retired, and _rewordResult() would use them. They are set
    // again by _result() if it builds a table.
    _grid = nullptr;
    _cards = nullptr;
    retire(_resultWidget);
    _resultWidget = nullptr;
    if (!_answer)
        return;
    _resultWidget = _result();
    _resultSlot->addWidget(_resultWidget);
}

void PivotReport::_rewordResult() {
    if (!_answer || !_resultWidget)
        return;
    const PivotAnswer& l = *_answer;
    const QColor muted = TabroTheme::of(this).neutrals.muted;
    // The colour was fixed in the label's palette when it was made, so it has to be set again for
    // a new theme.
    const auto mute = [&muted](QLabel* label) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, muted);
        label->setPalette(pal);
    };
    // The parts are found by the object names that _result() gives them. An empty result has just
    // this label, a filled one has the note and either the grid or the cards.
    if (auto* none = _resultWidget->findChild<QLabel*>(u"pivotEmpty"_s)) {
        none->setText(Strings::of(this).reports().noSales());
        mute(none);
    }
    if (auto* note = _resultWidget->findChild<QLabel*>(u"pivotBasis"_s)) {
        note->setText(_basisNote(l));
        mute(note);
    }
    if (_grid)
        _grid->setTexts(_wideModel(l));
    if (_cards)
        _cards->setParams(_cardsParams(l));
}

QWidget* PivotReport::_result() {
    const ReportsTexts& t = Strings::of(this).reports();
    const PivotAnswer& l = *_answer;
    // An answer without rows shows a note in place of a table with nothing but totals.
    if (l.rows.isEmpty()) {
        QLabel* none = tabroMakeLabel(nullptr, t.noSales());
        none->setObjectName(u"pivotEmpty"_s);
        QPalette pal = none->palette();
        pal.setColor(QPalette::WindowText, TabroTheme::of(this).neutrals.muted);
        none->setPalette(pal);
        return new TabroPanel({.child = none});
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* note = tabroMakeLabel(box, _basisNote(l));
    note->setObjectName(u"pivotBasis"_s);
    note->setFont(tabroKitFont(13));
    QPalette pal = note->palette();
    pal.setColor(QPalette::WindowText, TabroTheme::of(this).neutrals.muted);
    note->setPalette(pal);
    column->addWidget(note);
    column->addSpacing(12);
    column->addWidget(_wide ? _wideTable(l) : _narrowTable(l));
    return box;
}

QString PivotReport::_basisNote(const PivotAnswer& answer) const {
    const ReportsTexts& t = Strings::of(this).reports();
    // Fields used in filters count as well as those in the table. A discount field or the payment
    // field among them adds its part to the note through the two flags.
    QStringList inUse = _setup->used() + _setup->filterFields();
    const QString basis =
        answer.itemsBasis() ? t.basisItems() : t.basisOrders();
    return t.pivotNote(basis, inUse.contains(u"discountKind"_s) || inUse.contains(u"discountApprover"_s),
                       inUse.contains(u"payment"_s));
}

QWidget* PivotReport::_wideTable(const PivotAnswer& l) {
    _grid = new PivotGrid(_wideModel(l));
    return _grid;
}

PivotGridModel PivotReport::_wideModel(const PivotAnswer& l) {
    const ReportsTexts& t = Strings::of(this).reports();
    PivotGridModel m;
    QStringList rowFields;
    for (const QString& f : _setup->rows())
        rowFields << t.pivotField(f);
    m.header = rowFields.join(u" · "_s);
    m.measures = _setup->measures();
    for (const QString& measure : m.measures)
        m.measureLabels << t.pivotMeasure(measure);
    // Without column fields no separate total block is added below, as the answer's own columns
    // are then the only blocks. _colLabel() titles a column that has no label as the total.
    const bool hasColumns = !_setup->columns().isEmpty();
    for (int i = 0; i < l.columns.size(); ++i)
        m.blocks.push_back({.column = i, .title = _colLabel(l.columns[i], t)});
    // The column -1 marks the total block. keyOf(), the cell loops below and the tap handler all
    // read a negative column this way.
    if (hasColumns)
        m.blocks.push_back({.column = -1, .title = t.total()});
    // One row without column fields would be repeated word for word by a totals row, so it gets
    // none. With columns even a single row has one.
    m.totalsRow = l.rows.size() >= 2 || hasColumns;
    const int n = int(m.measures.size());
    // Four columns and the total with two measures make (4 + 1) × 2 = 10 cells in a row.
    const int cellCount = int(m.blocks.size()) * n;
    m.rowLabels.reserve(size_t(l.rows.size()) + 1);
    m.cells.reserve(size_t(l.rows.size()) + 1);
    for (int r = 0; r < l.rows.size(); ++r) {
        m.rowLabels.push_back(joined(l.rows[r].label));
        // The cells start out as not present. A combination the answer lacks keeps that state and
        // is drawn blank, without hover, cursor or tap.
        std::vector<PivotGridModel::Cell> row(static_cast<size_t>(cellCount));
        for (int b = 0; b < int(m.blocks.size()); ++b) {
            const int col = m.blocks[size_t(b)].column;
            const PivotValues* values = nullptr;
            PivotValues rowTotal;
            if (col >= 0) {
                values = l.cell(r, col);
            } else {
                // Copied to a local because value() returns a temporary, which the pointer must
                // not be left with.
                rowTotal = l.rowTotals.value(r);
                values = &rowTotal;
            }
            if (!values)
                continue;
            for (int k = 0; k < n; ++k)
                row[size_t(b * n + k)] = {.text = _value(m.measures[k], values->value(m.measures[k]), t),
                                          .present = true,
                                          .strong = col < 0};
        }
        m.cells.push_back(std::move(row));
    }
    if (m.totalsRow) {
        m.rowLabels.push_back(t.total());
        std::vector<PivotGridModel::Cell> row(static_cast<size_t>(cellCount));
        for (int b = 0; b < int(m.blocks.size()); ++b) {
            const int col = m.blocks[size_t(b)].column;
            // In the totals row a column takes its own total and the total block takes the grand
            // total, which fills the corner.
            const PivotValues values = col >= 0 ? l.columnTotals.value(col) : l.total;
            for (int k = 0; k < n; ++k)
                row[size_t(b * n + k)] = {.text = _value(m.measures[k], values.value(m.measures[k]), t),
                                          .present = true,
                                          .strong = true};
        }
        m.cells.push_back(std::move(row));
    }
    const int dataRows = int(l.rows.size());
    // Captures what it needs by value, so it goes on working after this local model has been moved
    // into the grid.
    m.onTap = [this, dataRows, blocks = m.blocks](int row, int block) {
        const int col = blocks[size_t(block)].column;
        const std::optional<int> column = col >= 0 ? std::optional<int>(col) : std::nullopt;
        // Translates grid positions into the answer's: the totals row becomes no row and the total
        // block no column. The corner thus asks for the orders of the whole table.
        _cell(row < dataRows ? std::optional<int>(row) : std::nullopt, column);
    };
    return m;
}

QWidget* PivotReport::_narrowTable(const PivotAnswer& l) {
    _cards = new PivotCards(_cardsParams(l));
    return _cards;
}

PivotCards::Params PivotReport::_cardsParams(const PivotAnswer& l) {
    const ReportsTexts& t = Strings::of(this).reports();
    const QStringList& measures = _setup->measures();
    const bool hasColumns = !_setup->columns().isEmpty();
    // Values come out in the order of the measures, the same as measureLabels, because PivotCards
    // pairs them by index.
    const auto valuesOf = [&](const PivotValues& values) {
        QStringList out;
        out.reserve(measures.size());
        for (const QString& m : measures)
            out << _value(m, values.value(m), t);
        return out;
    };
    PivotCards::Params p{
        .totalTitle = t.total(),
        .onTap = [this](std::optional<int> row, std::optional<int> column) { _cell(row, column); }};
    for (const QString& m : measures)
        p.measureLabels << t.pivotMeasure(m);
    for (const PivotLine& c : l.columns)
        p.columnTitles << _colLabel(c, t);
    p.cards.reserve(size_t(l.rows.size()) + 1);
    for (int r = 0; r < l.rows.size(); ++r) {
        PivotCards::Card card{.row = r, .title = joined(l.rows[r].label)};
        // A column without figures for this row gets no line, so the cards leave out what the grid
        // shows as blank cells.
        for (int i = 0; i < l.columns.size(); ++i)
            if (const PivotValues* values = l.cell(r, i))
                card.lines.push_back({.column = i,
                                      .values = valuesOf(*values),
                                      .last = i == l.columns.size() - 1 && !hasColumns});
        // With column fields the card closes with the row's total, which is then its last line and
        // drops the rule under it.
        if (hasColumns)
            card.lines.push_back(
                {.column = -1, .values = valuesOf(l.rowTotals.value(r)), .strong = true, .last = true});
        p.cards.push_back(std::move(card));
    }
    // The grand totals stand in a card of their own, with row -1 for the key "pivotTotal". It
    // fills totals and not lines, and so offers nothing to tap.
    PivotCards::Card totals{.row = -1, .title = t.pivotTotal()};
    for (const QString& m : measures)
        totals.totals.push_back({t.pivotMeasure(m), _value(m, l.total.value(m), t)});
    p.cards.push_back(std::move(totals));
    return p;
}

void PivotReport::_apply(PivotSetupPtr setup) {
    // No definition means no change. Otherwise it is stored first, because both the setup part and
    // the load read _setup.
    if (!setup)
        return;
    _setup = std::move(setup);
    _refreshSetup();
    _loader->reload();
}

QString PivotReport::_value(const QString& measure, const std::optional<QString>& text, const ReportsTexts& texts) {
    // A missing count means that nothing was counted and is shown as 0. A count that is not a
    // whole number is written as a decimal and not dropped.
    if (measure == u"orders" || measure == u"refundCount") {
        if (!text)
            return u"0"_s;
        bool ok = false;
        const qint64 whole = text->toLongLong(&ok);
        return ok ? grouped(whole) : decimalText(*text);
    }
    // A missing quantity is 0, like the counts, while a missing share or amount gets the
    // catalogue's word for no value: there nothing can be said about the figure.
    if (measure == u"quantity")
        return text ? report::qty(text) : u"0"_s;
    if (measure == u"share")
        return text ? decimalText(*text) + u" %"_s : texts.none();
    return text ? tengeWholeOrAsIs(*text) : texts.none();
}

QString PivotReport::_colLabel(const PivotLine& column, const ReportsTexts& texts) {
    return column.label.isEmpty() ? texts.total() : joined(column.label);
}

QString PivotReport::_sortText(const PivotSetup& setup, const ReportsTexts& texts) {
    // Without a chosen measure the table is sorted by name. With one, the text names it and says
    // whether the order is descending.
    if (!setup.sort())
        return texts.sortByName();
    return texts.sortBy(texts.pivotMeasure(*setup.sort()), setup.direction() == u"desc");
}

void PivotReport::_cell(const std::optional<int>& row, const std::optional<int>& column) {
    if (!_answer)
        return;
    const PivotAnswer& answer = *_answer;
    // Starts from the pivot's own filters and narrows them by the tapped cell, so the orders
    // listed are those behind its figure.
    FigureFilters filters = _setup->figureFilters();
    QStringList title;
    // Pairs the fields with the line's keys by position: rows of tillShift and item take the first
    // and second key. A line with fewer keys than fields passes an empty key for the rest.
    const auto take = [&](const QStringList& fields, const PivotLine& entry) {
        for (int k = 0; k < fields.size(); ++k)
            filters.keys(fields[k], {k < entry.key.size() ? std::optional(entry.key[k]) : std::nullopt});
        title << entry.label;
    };
    // A tap on a total leaves out the row, the column or both, and that side is then not narrowed.
    if (row)
        take(_setup->rows(), answer.rows.value(*row));
    if (column)
        take(_setup->columns(), answer.columns.value(*column));
    const ReportsTexts& t = Strings::of(this).reports();
    const QString name = title.isEmpty() ? t.allOrders() : title.join(u" · "_s);
    // Cost and margin are figures of staff sales, so the list is asked to take these in when
    // either is shown.
    const bool staff = _setup->measures().contains(u"cost"_s) || _setup->measures().contains(u"margin"_s);
    spawn(showReportOrders(this, controller(), _loader->filter().value(), name,
                           {.filters = filters, .staffSales = staff}));
}

void PivotReport::_openSetup() {
    calls().run(kMenu, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = _openSetupSheet(this, controller(), _loader->filter().value(), _setup);
        PivotSetupPtr next = co_await ticket.step(sheetCall);
        // A sheet closed without a result leaves the report as it is and loads nothing.
        if (next)
            _apply(std::move(next));
    });
}

bool PivotReport::_canSaveInView() const {
    return _view && _view->canEdit;
}

void PivotReport::_openPresets(QWidget* anchor) {
    calls().run(kMenu, [this, anchor](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ReportsTexts& t = Strings::of(this).reports();
        QList<MenuItem> items;
        for (const auto& [id, setup] : presets())
            items << MenuItem{.value = id, .label = t.pivotPreset(id), .key = u"preset-"_s + id};
        auto menuCall = _menuAt(anchor, items, 280);
        const std::optional<QString> chosen = co_await ticket.step(menuCall);
        if (!chosen)
            co_return;
        // The menu answers with the id, which is looked up in the same list that made the entries.
        // The current view stays current, so its save button then refers to the preset's
        // definition.
        for (const auto& [id, setup] : presets())
            if (id == *chosen)
                _apply(setup);
    });
}

void PivotReport::_openViews(QWidget* anchor) {
    calls().run(kMenu, [this, anchor](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // A copy, because _loadViews() may replace _views while the popup is open; the choice is
        // then looked up among the views the user saw.
        const QList<PivotView> views = _views;
        const ReportsTexts& t = Strings::of(this).reports();
        QWidget* window = anchor->window();
        // The popup opens 4 below the button, in the window's coordinates.
        const QPoint under = anchor->mapTo(window, QPoint(0, anchor->height() + 4));
        // Follows the button's width within limits: 200 becomes 260 and 500 becomes 360.
        const int width = std::clamp(anchor->width(), 260, 360);
        TabroRoute* route = TabroRoute::open(
            anchor, {.kind = TabroRoute::Kind::popup, .position = under, .popupWidth = width},
            [&views, &t](TabroRoute* r) { return viewsMenuBody(r, views, t); });
        auto closedCall = TabroRoute::result(route);
        const std::optional<QVariant> picked = co_await ticket.step(closedCall);
        if (!picked)
            co_return;
        const QString choice = picked->toString();
        // Takes everything after the first colon, so an id that holds a colon itself stays whole:
        // "open:a:b" gives "a:b".
        const QString id = choice.section(u':', 1);
        if (choice.startsWith(u"delete:")) {
            _deleteView(id);
            co_return;
        }
        for (const PivotView& v : views)
            if (v.id == id)
                _openView(v);
    });
}

void PivotReport::_openView(const PivotView& view) {
    PivotSetupPtr read;
    try {
        // Read before anything is changed: a definition that cannot be read leaves the current
        // view, the definition and the filter as they were.
        read = PivotSetup::of(view.definition);
    } catch (const PivotSetupError&) {
        return;
    }
    // Set before either way below, since both rebuild the buttons and these name the current view.
    _view = view;
    const std::optional<QString> channel = view.channel;
    ReportFilterNotifier& filter = _loader->filter();
    // The filter would not change, so the load has to be asked for directly.
    if (channel == filter.value().channel) {
        _apply(read);
        return;
    }
    // The filter's change loads this table once, and the other reports with the new channel.
    _setup = std::move(read);
    _refreshSetup();
    filter.setValue(filter.value().copyWith(std::nullopt, std::nullopt, ChannelChange{channel}));
}

void PivotReport::_deleteView(QString id) {
    // The id in the name keeps the deletion of one view apart from that of another.
    calls().run(kDelete + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto deleteCall = guard(this, [c, id] { return AnalyticsApi::deletePivotView(*c, id); });
        const bool deleted = co_await ticket.step(deleteCall);
        // Only a view that is gone stops being the current one.
        if (deleted && _view && _view->id == id) {
            _view.reset();
            _rebuildViewButtons();
        }
        // Reads the list again whether the deletion went through or not, so that the menu shows
        // what the server has.
        _loadViews();
    });
}

void PivotReport::_saveViewAs() {
    calls().run(kMenu, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<QString> name;
        // Offers the current view's name as a start; without a current view the field has no
        // suggestion.
        if (_view)
            name = _view->name;
        auto askCall = _askViewName(this, AnalyticsApi::canShareViews(controller()), name);
        const std::optional<SavedViewName> answer = co_await ticket.step(askCall);
        if (answer)
            _save(answer->name, answer->shared);
    });
}

void PivotReport::_save(QString name, bool shared) {
    calls().run(kSave, [this, name, shared](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The definition and the channel are taken before the wait, so changes made while the
        // request runs do not slip into the saved view.
        const PivotSetupPtr setup = _setup;
        const std::optional<QString> channel = _loader->filter().value().channel;
        auto saveCall = guard(this, [c, name, setup, channel, shared] {
            return AnalyticsApi::savePivotView(*c, name, *setup, channel, shared);
        });
        const std::optional<PivotView> saved = co_await ticket.step(saveCall);
        // A failed save leaves the current view and the buttons alone.
        if (!saved)
            co_return;
        // The server's version becomes the current view, which turns the buttons to "save" and
        // "save as"; the list is then read again to include it.
        _view = *saved;
        _rebuildViewButtons();
        showInfo(this, Strings::of(this).reports().viewSaved(saved->name));
        _loadViews();
    });
}

void PivotReport::_loadViews() {
    calls().run(kViews, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<QList<PivotView>> views;
        try {
            auto viewsCall = AnalyticsApi::pivotViews(controller());
            views = co_await ticket.step(viewsCall);
        } catch (const TabroFlowEnded&) {
            // Passed on and not treated as a failed request: the flow has ended, and nothing of
            // this screen may be touched after that.
            throw;
        } catch (...) {
            co_return; // the list stays as it was
        }
        // Reached only when the request succeeded, so the optional holds a list here.
        _views = std::move(*views);
        _rebuildViewButtons();
    });
}

void PivotReport::_pickAuto(QWidget* anchor) {
    calls().run(kMenu, [this, anchor](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ReportsTexts& t = Strings::of(this).reports();
        QList<MenuItem> items{{.value = u"0"_s, .label = t.autoOff(), .key = u"auto-0"_s}};
        // The menu's values are the minutes as text, with "0" for off, so the choice goes to
        // _setAuto() as a plain number.
        for (const int m : {5, 15, 30})
            items << MenuItem{
                .value = QString::number(m), .label = t.autoEvery(m), .key = u"auto-"_s + QString::number(m)};
        auto menuCall = _menuAt(anchor, items, 220);
        const std::optional<QString> chosen = co_await ticket.step(menuCall);
        if (chosen)
            _setAuto(chosen->toInt());
    });
}

void PivotReport::_setAuto(int minutes) {
    // Stops the running clock first, so choosing "off" needs nothing more. Five minutes start it
    // with 300000 ms, and a negative number is kept as 0.
    _clock(0, {});
    if (minutes > 0)
        _clock(minutes * 60 * 1000, [this] { _refresh(); });
    _autoMinutes = std::max(0, minutes);
    _rebuildViewButtons();
}

void PivotReport::_refresh() {
    // A tick is skipped while the last request still runs, so slow answers do not pile up, and
    // also while no table is shown that could be replaced.
    if (_refreshing || !_loader->data())
        return;
    _refreshing = true;
    // What the request was made for, kept to compare once the answer is in. The counter of
    // assignments also notices a filter that was changed and then set back, which comparing values
    // would miss.
    const PivotSetupPtr asked = _setup;
    const quint64 assigned = _loader->filter().assignments();
    const ReportFilter filter = _loader->filter().value();
    calls().run(kRefresh, [this, asked, assigned, filter](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Taken before the request, so that a load begun in the meantime shows up as newer.
        const TabroCallTicket load = _loader->followLoad();
        std::optional<PivotAnswer> answer;
        try {
            auto fetchCall = fetch(filter);
            answer = co_await ticket.step(fetchCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // Silent: the shown table stays, the next tick tries again.
        }
        _refreshing = false;
        // The answer is used only if the definition, the filter and the newest load are still
        // those of the start and a table is still shown. Otherwise it is dropped, as it would put
        // figures of an older question under the present setup.
        if (answer && _setup == asked && _loader->filter().assignments() == assigned && load.newest() &&
            _loader->data())
            _loader->replaceQuietly(std::move(*answer));
    });
}

void PivotReport::_export(QWidget* anchor) {
    calls().run(kMenu, [this, anchor](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ReportsTexts& t = Strings::of(this).reports();
        QList<MenuItem> items{{.value = u"excel"_s, .label = t.excelEntry(), .key = u"export-excel"_s},
                              {.value = u"csv"_s, .label = t.exportCsv(), .key = u"export-csv"_s},
                              {.value = u"print"_s, .label = t.exportPrint(), .key = u"export-print"_s}};
        auto menuCall = _menuAt(anchor, items);
        const std::optional<QString> chosen = co_await ticket.step(menuCall);
        if (chosen)
            _exportAs(*chosen);
    });
}

void PivotReport::_exportAs(const QString& kind) {
    if (!_loader->data())
        return;
    // The table is a finished copy that is moved into the writer, so later changes of the report
    // do not reach an export under way.
    PivotTable table = _table();
    if (kind == u"excel") {
        spawn(pivotExcel(this, controller(), std::move(table)));
    } else if (kind == u"csv") {
        spawn(pivotCsv(this, controller(), std::move(table)));
    } else if (kind == u"print") {
        // The formatter captures the texts and not the report, as the print task may still ask for
        // numbers later on.
        const ReportsTexts* t = &Strings::of(this).reports();
        // The printed page writes the numbers as the screen does.
        spawn(pivotPrint(this, controller(), std::move(table),
                         [t](const PivotNumber& n) { return _value(n.measure, n.value, *t); }));
    }
}

PivotTable PivotReport::_table() const {
    const ReportsTexts& t = Strings::of(this).reports();
    PivotTable table{.title = t.pivotTitle()};
    if (!_answer)
        return table;
    const PivotAnswer& l = *_answer;
    const QStringList& measures = _setup->measures();
    const bool hasColumns = !_setup->columns().isEmpty();
    // The header sets the order that the rows and the totals row must repeat: row fields, then the
    // measures column by column, then the totals. Two row fields, three columns and two measures
    // make 2 + 6 + 2 = 10 cells.
    for (const QString& f : _setup->rows())
        table.header << t.pivotField(f);
    if (hasColumns)
        for (const PivotLine& c : l.columns)
            for (const QString& m : measures)
                table.header << _colLabel(c, t) + u" · "_s + t.pivotMeasure(m);
    for (const QString& m : measures)
        table.header << (hasColumns ? t.totalOf(t.pivotMeasure(m)) : t.pivotMeasure(m));
    // Tells two gaps apart: a combination the answer lacks becomes an invalid QVariant, an empty
    // cell, while a measure without a value stays a PivotNumber with none, which the formatter can
    // still word.
    const auto number = [](const QString& m, const PivotValues* values) -> QVariant {
        if (!values)
            return QVariant();
        return QVariant::fromValue(PivotNumber{.measure = m, .value = values->value(m)});
    };
    for (int r = 0; r < l.rows.size(); ++r) {
        // The cells line up with the header as long as a row's label has one part for each row
        // field.
        QVariantList row;
        for (const QString& label : l.rows[r].label)
            row << label;
        if (hasColumns)
            for (int c = 0; c < l.columns.size(); ++c)
                for (const QString& m : measures)
                    row << number(m, l.cell(r, c));
        // Looked up with constFind() because value() would give a default for a missing total, and
        // the cell could not be left empty.
        const auto total = l.rowTotals.constFind(r);
        for (const QString& m : measures)
            row << number(m, total == l.rowTotals.constEnd() ? nullptr : &total.value());
        table.rows << row;
    }
    QVariantList totals{t.total()};
    // The word for the total takes the first row field's place; blank texts fill the others. With
    // two row fields one is added, with one none.
    for (int k = 1; k < _setup->rows().size(); ++k)
        totals << QString();
    if (hasColumns)
        for (int c = 0; c < l.columns.size(); ++c) {
            const auto total = l.columnTotals.constFind(c);
            for (const QString& m : measures)
                totals << number(m, total == l.columnTotals.constEnd() ? nullptr : &total.value());
        }
    for (const QString& m : measures)
        totals << number(m, &l.total);
    table.rows << totals;
    // The period and place come from the answer, so they name what the figures were worked out
    // for. The channel is read from the filter and left out when none is set.
    table.meta << std::pair{t.salesExcelPeriod(),
                            periodText(l.from, l.to)};
    table.meta << std::pair{t.salesExcelPlace(),
                            l.scopeName};
    if (const std::optional<QString>& channel = _loader->filter().value().channel)
        table.meta << std::pair{t.colChannel(), t.channel(*channel)};
    // Filters are written out with the labels of their values, unlike the on-screen summary, which
    // gives their number.
    for (const PivotFilter& f : _setup->filters()) {
        QStringList labels;
        for (const PivotFilterValue& v : f.values)
            labels << v.label;
        table.meta << std::pair{t.pivotField(f.field), labels.join(u", "_s)};
    }
    table.meta << std::pair{t.sortLabel(), _sortText(*_setup, t)};
    return table;
}

#include "moc_pivot_report.cpp"
