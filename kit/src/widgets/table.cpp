#include "widgets/table.h"

#include "widgets/painted_text.h"
#include "widgets/tick_box.h"
#include "widgets/workspace.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

void tabroPaintTick(QPainter& p, const QRectF& box, bool ticked, const TabroTheme& t) {
    const double side = 18;
    const QRectF mark(box.left() + (box.width() - side) / 2, box.center().y() - side / 2, side, side);
    p.save();
    if (ticked) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.action());
        p.drawRoundedRect(mark, 4, 4);
        TabroIcon::named(u"check").paint(p, mark.adjusted(2, 2, -2, -2), t.onAction());
    } else {
        p.setPen(QPen(t.neutrals.muted, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(mark.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
    p.restore();
}

namespace {
QFont headFont() {
    return tabroKitFont(12, 600);
}

// A caption whose longest word is wider than its box is drawn smaller, just so far that the
// word fits, and wraps like any other: shrinking the whole caption onto one line made a long
// caption of a narrow column unreadably small. Never below the kit's smallest text: a word that
// does not fit even then is elided (captionCut), its whole caption in the head's tooltip.
QFont captionFont(const QString& caption, double width) {
    const QFont font = headFont();
    const double widest = TabroFit::longestWord(
        {caption}, TabroTextStyle::base().merged({.size = 12.0, .weight = 600, .lineHeight = 1.25}), 1.0);
    if (width <= 0 || widest <= width)
        return font;
    double size = std::max(kTabroSmallestText, 12 * width / widest * 0.98);
    QFont shrunk = tabroKitFont(size, 600);
    // Small sizes round their glyphs wider than the scaled measure: check the word as drawn.
    for (int pass = 0; pass < 3 && size > kTabroSmallestText; ++pass) {
        const QFontMetricsF fm(shrunk);
        double drawn = 0;
        for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
            drawn = std::max(drawn, fm.horizontalAdvance(word));
        if (drawn <= width)
            break;
        size = std::max(kTabroSmallestText, size * width / drawn * 0.98);
        shrunk = tabroKitFont(size, 600);
    }
    return shrunk;
}
// Whether a word of the caption is wider than its box even in its caption font.
bool captionCut(const QString& caption, double width) {
    const QFontMetricsF fm(captionFont(caption, width));
    const QStringList words = caption.split(u' ', Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), [&](const QString& w) { return fm.horizontalAdvance(w) > width; });
}
constexpr double headLineHeight = 12 * 1.25;
// Every line, the head's too, keeps its cells in one place whatever its state: inset 10 on the
// left, which leaves room for the selected mark, and 4 on the right.
constexpr int kInsetLeft = 10;
constexpr int kInsetRight = 4;

// Where a cell's parts stand: on its first line when it has a second one, else in the whole cell.
QRectF partsRoom(const TabroTableCellStyle& style, const QRectF& cell, double size, double baseSize) {
    if (style.detail.isEmpty())
        return cell;
    const double mainH = size * 1.3;
    const double detailH = 12 * size / baseSize * 1.3;
    return QRectF(cell.left(), cell.top() + std::max(0.0, (cell.height() - mainH - detailH) / 2), cell.width(), mainH);
}

// Rows from `from` on were added at the end (the lines stood at pitchBefore). A second line
// among the new rows moves every line; else only the new lines are painted, which under a long
// page are mostly out of view.
void repaintAdded(TabroTable& table, int from, int pitchBefore) {
    QWidget* lines = table.viewport();
    if (table.linePitch() != pitchBefore) {
        lines->update();
        return;
    }
    // A table as tall as its rows grows by them, and so does the page around it: for that one
    // resize the lines in view keep what they show instead of being painted again (viewportEvent).
    if (table.params().fitRows)
        lines->setAttribute(Qt::WA_StaticContents);
    const int top = table.lineRect(from).top();
    lines->update(QRect(0, top, lines->width(), lines->height() - top));
}

// A status pill at the start of the cell, its text shrunk when the cell is narrower.
void paintBadge(QPainter& p, const QRectF& box, const QString& text, const StatusColors& colors,
                double size) {
    const double pad = 8;
    double textSize = std::min(size, 13.0);
    QFont font = tabroKitFont(textSize, 600);
    double w = TabroCellParts::advance(font, text);
    if (w + 2 * pad > box.width() && w > 0) {
        // Shrunk no further than the smallest text; past that the pill's text is elided.
        textSize = std::max(std::min(textSize, kTabroSmallestText), textSize * std::max(0.0, box.width() - 2 * pad) / w);
        font = tabroKitFont(textSize, 600);
        w = TabroCellParts::advance(font, text);
    }
    const double h = std::min(box.height(), textSize * 1.3 + 8);
    const QRectF pill(box.left(), box.center().y() - h / 2, std::min(box.width(), w + 2 * pad), h);
    // The caller's pen and font are put back by hand: a saved state costs a row more.
    const QPen pen = p.pen();
    const QFont was = p.font();
    tabroPaintRounded(p, pill, h / 2, colors.background);
    p.setFont(font);
    p.setPen(colors.foreground);
    tabroPaintLine(p, pill, font, text, Qt::AlignHCenter);
    p.setPen(pen);
    p.setFont(was);
}
} // namespace

std::vector<double> TabroTable::columnWidths(const std::vector<TabroTableColumn>& columns, double width,
                                             int spacing) {
    std::vector<double> out(columns.size(), 0);
    if (columns.empty())
        return out;
    double fixed = 0;
    int total = 0;
    for (const auto& c : columns) {
        if (c.width)
            fixed += *c.width;
        total += c.weight();
    }
    const double free = std::max(0.0, width - (spacing * double(columns.size() - 1) + fixed));
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& c = columns[i];
        if (c.width)
            out[i] = *c.width;
        else
            out[i] = total != 0 ? free * c.weight() / total : 0;
    }
    return out;
}

std::vector<double> TabroTable::fittedWidths(const std::vector<TabroTableColumn>& columns, double width,
                                             int spacing, const std::vector<double>& need) {
    std::vector<double> out = columnWidths(columns, width, spacing);
    const auto needOf = [&](size_t i) { return i < need.size() ? need[i] : 0.0; };
    std::vector<size_t> weighted;
    double free = 0;
    bool cut = false;
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].width && columns[i].weight() > 0) {
            weighted.push_back(i);
            free += out[i];
            cut = cut || needOf(i) > out[i] + 0.5;
        }
    if (!cut)
        return out;
    // Water filling: a column whose share covers its need takes only that, and the rest is
    // shared again by weight among the others, until every column left needs its share.
    std::vector<bool> settled(columns.size(), false);
    for (bool moved = true; moved;) {
        moved = false;
        double left = free;
        int total = 0;
        for (size_t i : weighted) {
            if (settled[i])
                left -= needOf(i);
            else
                total += columns[i].weight();
        }
        if (total == 0)
            break;
        for (size_t i : weighted)
            if (!settled[i] && needOf(i) <= std::max(0.0, left) * columns[i].weight() / total) {
                settled[i] = true;
                moved = true;
            }
        if (!moved)
            for (size_t i : weighted)
                if (!settled[i])
                    out[i] = std::max(0.0, left) * columns[i].weight() / total;
    }
    double used = 0;
    for (size_t i : weighted)
        if (settled[i]) {
            out[i] = needOf(i);
            used += out[i];
        }
    if (std::all_of(weighted.begin(), weighted.end(), [&](size_t i) { return settled[i]; })) {
        // Everything fits: what is left is shared by weight again.
        int total = 0;
        for (size_t i : weighted)
            total += columns[i].weight();
        for (size_t i : weighted)
            out[i] += std::max(0.0, free - used) * columns[i].weight() / std::max(1, total);
    }
    return out;
}

namespace {
// What a row's cells need in each column, folded into need (the widest so far). A cell of parts
// is laid by the room it gets: its column's need is infinite, read as its share.
void foldNeed(std::vector<double>& need, const std::vector<TabroTableColumn>& columns, const TabroTableRow& r,
              double size, const QFont& plain, const QFont& detail) {
    for (size_t i = 0; i < columns.size() && i < need.size(); ++i) {
        const TabroTableCellStyle* style = i < r.styles.size() ? &r.styles[i] : nullptr;
        if (style && !style->parts.empty()) {
            need[i] = std::numeric_limits<double>::infinity();
            continue;
        }
        const QString text = i < size_t(r.cells.size()) ? r.cells[qsizetype(i)] : QString();
        const QFont font = style && style->weight != 400 ? tabroKitFont(size, style->weight) : plain;
        double w = TabroCellParts::advance(font, text);
        if (style && style->badge)
            w = TabroCellParts::advance(tabroKitFont(std::min(size, 13.0), 600), text) + 16;
        if (style && !style->detail.isEmpty())
            w = std::max(w, TabroCellParts::advance(detail, style->detail) + (style->detailBadge ? 16 : 0));
        if (style)
            w += style->indent + (style->mark ? TabroTableCellStyle::kMarkWidth : 0);
        need[i] = std::max(need[i], std::ceil(w) + 1);
    }
}
} // namespace

std::vector<double> TabroTable::widths() const {
    const double size = cellTextSize() * tabroTextScale(this);
    // Long tables of plain rows keep their shares: measuring thousands on each change of the
    // rows costs their opening. Lazily made rows are measured as they are made (painted,
    // pressed or read), never made for it, and each once (row()).
    if (!_params.makeRow && rowCount() > 2000)
        return columnWidths(_params.columns, innerWidth(), _params.spacing);
    if (_needSize != size) {
        _needSize = size;
        _need.assign(_params.columns.size(), 0);
        const QFont plain = tabroKitFont(size);
        const QFont detail = tabroKitFont(12 * size / cellTextSize(), 400);
        for (size_t i = 0; i < _params.columns.size(); ++i)
            _need[i] = TabroFit::longestWord({_params.columns[i].caption},
                                             TabroTextStyle::base().merged({.size = 12.0, .weight = 600}), 1.0);
        if (_params.makeRow)
            for (const auto& [index, made] : _made)
                foldNeed(_need, _params.columns, made, size, plain, detail);
        else
            for (const TabroTableRow& plainRow : _params.rows)
                foldNeed(_need, _params.columns, plainRow, size, plain, detail);
    }
    // A column of parts keeps its share: its need is its share's width, so it neither gives nor takes.
    std::vector<double> need = _need;
    const std::vector<double> shares = columnWidths(_params.columns, innerWidth(), _params.spacing);
    for (size_t i = 0; i < need.size(); ++i)
        if (need[i] == 0 || std::isinf(need[i]))
            need[i] = shares[i];
    return fittedWidths(_params.columns, innerWidth(), _params.spacing, need);
}

bool TabroTable::hasGroups(const std::vector<TabroTableColumn>& columns) {
    return std::any_of(columns.begin(), columns.end(), [](const auto& c) { return !c.group.isEmpty(); });
}

std::vector<TabroTableRun> TabroTable::groupRuns(const std::vector<TabroTableColumn>& columns, double width,
                                                 int spacing) {
    return groupRuns(columns, columnWidths(columns, width, spacing), spacing);
}

std::vector<TabroTableRun> TabroTable::groupRuns(const std::vector<TabroTableColumn>& columns,
                                                 const std::vector<double>& widths, int spacing) {
    std::vector<TabroTableRun> runs;
    size_t i = 0;
    while (i < columns.size()) {
        TabroTableRun run{
            .group = columns[i].group, .firstColumn = int(i), .columnCount = 1, .width = widths[i]};
        size_t j = i + 1;
        if (!run.group.isEmpty())
            for (; j < columns.size() && columns[j].group == run.group; ++j) {
                run.width += widths[j] + spacing;
                ++run.columnCount;
            }
        runs.push_back(run);
        i = j;
    }
    return runs;
}

// The fixed head: the group row (when any column has a group) and the caption row.
class TabroTable::Head : public QWidget {
public:
    explicit Head(TabroTable* table) : QWidget(table), _table(table) {
        setObjectName(QStringLiteral("tabroTable.head"));
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            // An elided caption shows whole in its tooltip.
            auto* help = static_cast<QHelpEvent*>(event);
            const int column = _table->columnAt(help->pos().x());
            const auto widths = _table->widths();
            if (column >= 0 && captionCut(_table->_params.columns[size_t(column)].caption, widths[size_t(column)])) {
                QToolTip::showText(help->globalPos(), _table->_params.columns[size_t(column)].caption, this);
                return true;
            }
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& t = TabroTheme::of(this);
        p.fillRect(rect(), t.neutrals.surface);
        const auto& params = _table->_params;
        const int spacing = params.spacing;
        const QFont font = headFont();
        const QFontMetricsF fm(font);
        p.setFont(font);
        p.setPen(t.neutrals.muted);
        int y = 0;
        const int gh = _table->groupHeight();
        if (gh > 0) {
            double x = kInsetLeft;
            for (const auto& run : groupRuns(params.columns, _table->widths(), spacing)) {
                if (!run.group.isEmpty()) {
                    const QRectF box(x, 0, run.width, gh - 1);
                    p.setPen(t.neutrals.muted);
                    p.drawText(box, Qt::AlignHCenter | Qt::AlignBottom,
                               fm.elidedText(run.group, Qt::ElideRight, run.width));
                    p.fillRect(QRectF(x, gh - 1, run.width, 1), t.neutrals.border);
                }
                x += run.width + spacing;
            }
            y = gh;
        }
        const auto widths = _table->widths();
        const double headH = height() - y;
        double x = kInsetLeft;
        for (size_t i = 0; i < params.columns.size(); ++i) {
            const auto& c = params.columns[i];
            const QRectF box(x, y, widths[i], headH - 5);
            const bool right = c.numeric;
            p.setPen(t.neutrals.muted);
            const QFont captions = captionFont(c.caption, box.width());
            p.setFont(captions);
            const Qt::Alignment across = right ? Qt::AlignRight : Qt::AlignLeft;
            if (captionCut(c.caption, box.width())) {
                // One line, elided at its bottom: its words would overflow the column.
                const QFontMetricsF cm(captions);
                const QRectF line(box.left(), box.bottom() - cm.height(), box.width(), cm.height());
                tabroDrawLine(p, line, across, c.caption, captions, cm);
            } else {
                p.drawText(box, across | Qt::AlignBottom | Qt::TextWordWrap, c.caption);
                tabroTellDrawn(p, box, captions, c.caption, true, false);
            }
            p.setFont(font);
            x += widths[i] + spacing;
        }
        p.fillRect(QRect(0, height() - 1, width(), 1), t.neutrals.border);
    }

private:
    TabroTable* _table;
};

TabroTable::TabroTable(Params params, QWidget* parent)
    : QAbstractScrollArea(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("tabroTable"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    _head = new Head(this);
    rowsChanged();
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, [this] {
        viewport()->update();
        _head->update();
    });
    updateGeometries();
}

TabroTable::~TabroTable() = default;

const TabroTableRow& TabroTable::row(int index) const {
    if (!_params.makeRow)
        return _params.rows[size_t(index)];
    auto made = _made.find(index);
    if (made == _made.end()) {
        made = _made.emplace(index, _params.makeRow(index)).first;
        // Folded into what the columns need, alone: measuring every made row again at each new
        // one made scrolling a long table quadratic.
        if (_needSize >= 0)
            foldNeed(_need, _params.columns, made->second, _needSize, tabroKitFont(_needSize),
                     tabroKitFont(12 * _needSize / cellTextSize(), 400));
    }
    return made->second;
}

void TabroTable::rowsChanged() {
    _made.clear();
    _cut.clear();
    _needSize = -1;
    _twoLines = _params.makeRow
                    ? _params.twoLines
                    : std::any_of(_params.rows.begin(), _params.rows.end(), [](const TabroTableRow& r) {
                          return std::any_of(r.styles.begin(), r.styles.end(),
                                             [](const auto& s) { return !s.detail.isEmpty(); });
                      });
    setVerticalScrollBarPolicy(_params.fitRows ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TabroTable::setParams(Params params) {
    _params = std::move(params);
    _hover = _pressed = -1;
    _parts = {};
    rowsChanged();
    updateGeometries();
    viewport()->update();
    _head->update();
}

void TabroTable::rowChanged(int index) {
    if (index < 0 || index >= rowCount())
        return;
    if (_params.makeRow)
        _made.erase(index);
    viewport()->update(lineRect(index));
}

void TabroTable::setRows(std::vector<TabroTableRow> rows) {
    _params.rows = std::move(rows);
    _params.makeRow = {};
    _hover = _pressed = -1;
    _parts = {};
    if (_focusRow >= int(_params.rows.size()))
        setFocusRow(-1);
    rowsChanged();
    updateGeometries();
    viewport()->update();
}

void TabroTable::appendRows(std::vector<TabroTableRow> rows) {
    if (_params.makeRow) {
        setRows(std::move(rows));
        return;
    }
    const bool details = std::any_of(rows.begin(), rows.end(), [](const TabroTableRow& r) {
        return std::any_of(r.styles.begin(), r.styles.end(), [](const auto& s) { return !s.detail.isEmpty(); });
    });
    const int from = rowCount();
    const int pitch = linePitch();
    const std::vector<double> before = widths();
    _params.rows.insert(_params.rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    _twoLines = _twoLines || details;
    _needSize = -1;
    updateGeometries();
    if (widths() != before) {
        // Wider texts among the new rows moved the columns.
        viewport()->update();
        _head->update();
        return;
    }
    repaintAdded(*this, from, pitch);
}

void TabroTable::appendRows(int rowCount, std::function<TabroTableRow(int row)> makeRow) {
    if (!_params.makeRow || rowCount < _params.rowCount) {
        // Nothing made to keep, or rows gone: the rows as a whole.
        Params params = _params;
        params.rows.clear();
        params.rowCount = rowCount;
        params.makeRow = std::move(makeRow);
        setParams(std::move(params));
        return;
    }
    const int from = _params.rowCount;
    const int pitch = linePitch();
    const std::vector<double> before = widths();
    _params.rowCount = rowCount;
    _params.makeRow = std::move(makeRow);
    _needSize = -1;
    updateGeometries();
    if (widths() != before) {
        viewport()->update();
        _head->update();
        return;
    }
    repaintAdded(*this, from, pitch);
}


bool TabroTable::dense() const {
    return TabroDense::of(this);
}

int TabroTable::linePitch() const {
    const double scale = tabroTextScale(this);
    double text = cellTextSize() * scale * 1.3 + 2 * (dense() ? 3 : 6);
    if (_twoLines)
        text += 12 * scale * 1.3;
    return std::max(minimumLineHeight(), int(std::ceil(text)));
}

int TabroTable::groupHeight() const {
    if (!hasGroups(_params.columns))
        return 0;
    return int(std::ceil(headLineHeight * tabroTextScale(this))) + 6;
}

int TabroTable::headHeight() const {
    const auto widths = this->widths();
    double h = 0;
    for (size_t i = 0; i < _params.columns.size(); ++i) {
        const QString& c = _params.columns[i].caption;
        const QFontMetricsF fm(captionFont(c, widths[i]));
        const double lines =
            widths[i] > 0 ? fm.boundingRect(QRectF(0, 0, widths[i], 1e6), Qt::TextWordWrap, c).height() : 0;
        h = std::max(h, lines);
    }
    return std::max(32, int(std::ceil(h)) + 6);
}

double TabroTable::innerWidth() const {
    return std::max(0, viewport()->width() - kInsetLeft - kInsetRight);
}

void TabroTable::updateGeometries() {
    const int top = groupHeight() + headHeight();
    setViewportMargins(0, top, 0, 0);
    _head->setGeometry(contentsRect().left(), contentsRect().top(), viewport()->width(), top);
    const int pitch = linePitch();
    auto* bar = verticalScrollBar();
    const qint64 total = qint64(rowCount()) * pitch;
    bar->setRange(0, int(std::max<qint64>(0, total - viewport()->height())));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(pitch);
    horizontalScrollBar()->setRange(0, 0);
    if (_params.fitRows) {
        const QMargins frame = contentsMargins();
        const qint64 whole = top + total + frame.top() + frame.bottom();
        const int height = int(std::min<qint64>(whole, QWIDGETSIZE_MAX));
        if (minimumHeight() != height || maximumHeight() != height)
            setFixedHeight(height);
    }
}

const TabroRowSpans& TabroTable::spans() const {
    _spans.setPitch(rowCount(), linePitch());
    return _spans;
}

QRect TabroTable::lineRect(int row) const {
    const TabroRowSpans& lines = spans();
    return QRect(0, lines.top(row) - verticalScrollBar()->value(), viewport()->width(), lines.height(row));
}

int TabroTable::rowAt(const QPoint& pos) const {
    if (pos.y() < 0 || pos.x() < 0 || pos.x() >= viewport()->width())
        return -1;
    return spans().rowAt(pos.y() + verticalScrollBar()->value());
}

int TabroTable::columnAt(int x) const {
    const auto widths = this->widths();
    double left = kInsetLeft;
    for (size_t i = 0; i < widths.size(); ++i) {
        // A column reaches half the gap on either side, so a press between two cells counts.
        if (x < left + widths[i] + _params.spacing / 2.0)
            return x >= left - _params.spacing / 2.0 ? int(i) : -1;
        left += widths[i] + _params.spacing;
    }
    return -1;
}

void TabroTable::scrollToRow(int row) {
    const QRect r = lineRect(row);
    if (_params.fitRows) {
        // No scroll bar of its own: the page around it brings the line into view.
        tabroShowInPage(viewport(), r);
        return;
    }
    auto* bar = verticalScrollBar();
    if (r.top() < 0)
        bar->setValue(bar->value() + r.top());
    else if (r.bottom() > viewport()->height())
        bar->setValue(bar->value() + r.bottom() - viewport()->height() + 1);
}

// What every line of one paint shares, worked out once per paint.
struct TabroTable::PaintContext {
    const TabroTheme* theme;
    bool dense;
    double size;
    QFont font;
    QFontMetricsF metrics;
    std::vector<double> widths; // of the columns
    QFont detailFont;           // of second lines
    QFontMetricsF detailMetrics;
    double baseSize;            // the cell text's size before the text scale
};

namespace {
// The boxes of a line's cells, in the viewport.
std::vector<QRectF> lineCells(const QRect& line, const std::vector<double>& widths, int spacing, bool dense) {
    const int vpad = dense ? 3 : 6;
    const QRect content = line.adjusted(kInsetLeft, vpad, -kInsetRight, -vpad);
    std::vector<QRectF> boxes;
    boxes.reserve(widths.size());
    double x = content.left();
    for (const double w : widths) {
        boxes.emplace_back(x, content.top(), w, content.height());
        x += w + spacing;
    }
    return boxes;
}
} // namespace

std::vector<QRectF> TabroTable::cellBoxes(const QRect& line, const std::vector<double>& widths) const {
    return lineCells(line, widths, _params.spacing, dense());
}

QString TabroTable::cutCellText(int row, int column) const {
    const auto cut = _cut.constFind(row);
    if (cut == _cut.cend() || !cut->contains(column))
        return {};
    const TabroTableRow& r = this->row(row);
    QString text = column < r.cells.size() ? r.cells[column] : QString();
    if (size_t(column) < r.styles.size() && !r.styles[size_t(column)].detail.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + r.styles[size_t(column)].detail;
    return text;
}

std::vector<TabroPlacedPart> TabroTable::placedParts(int row) const {
    std::vector<TabroPlacedPart> parts;
    if (row < 0 || row >= rowCount())
        return parts;
    const TabroTableRow& r = this->row(row);
    if (std::none_of(r.styles.begin(), r.styles.end(), [](const auto& s) { return !s.parts.empty(); }))
        return parts;
    const auto widths = this->widths();
    const std::vector<QRectF> cells = cellBoxes(lineRect(row), widths);
    const double size = cellTextSize() * tabroTextScale(this);
    for (size_t i = 0; i < _params.columns.size() && i < r.styles.size(); ++i)
        if (!_params.columns[i].tick && cells[i].width() > 0)
            TabroCellParts::lay(r.styles[i].parts, partsRoom(r.styles[i], cells[i], size, cellTextSize()), size, parts,
                                _partsLead(r, i));
    return parts;
}

bool TabroTable::_partsLead(const TabroTableRow& row, size_t column) const {
    // The parts of a cell without text are its content: from the left, or the right of a number's column.
    const bool empty = column >= size_t(row.cells.size()) || row.cells[qsizetype(column)].isEmpty();
    return empty && !_params.columns[column].numeric;
}

std::optional<TabroFoundPart> TabroTable::part(const QString& key) const {
    return TabroCellParts::find(key, rowCount(), [this](int row) { return placedParts(row); });
}

void TabroTable::hoverPart(const QPoint& pos, int row) {
    const auto parts = placedParts(row);
    const TabroPartFocus::At at{row, TabroCellParts::at(parts, pos)};
    const TabroPartFocus::At hovered = at.part >= 0 ? at : TabroPartFocus::At{};
    if (!(hovered == _parts.hovered)) {
        _parts.hovered = hovered;
        viewport()->update();
    }
}

void TabroTable::paintLine(QPainter& p, int row, const QRect& line, const PaintContext& ctx) {
    const auto& t = *ctx.theme;
    const auto& r = this->row(row);
    const bool selected = r.selected;
    const bool highlighted = r.highlighted && !selected;
    if (selected || highlighted) {
        p.fillRect(line, t.neutrals.surface);
        QPainterPath path;
        path.addRoundedRect(QRectF(line), 10, 10);
        p.fillPath(path, selected ? t.palette.soft : t.neutrals.background);
    } else {
        p.fillRect(line.adjusted(0, 0, 0, -1), t.neutrals.surface);
        p.fillRect(QRect(line.left(), line.bottom(), line.width(), 1), t.neutrals.border);
    }
    if (row == _hover && r.onTap) {
        QColor tint = t.neutrals.text;
        tint.setAlphaF(row == _pressed ? 0.10 : 0.04);
        QPainterPath path;
        path.addRoundedRect(QRectF(line), 10, 10);
        p.fillPath(path, tint);
    }
    if (row == _focusRow && hasFocus()) {
        p.setPen(QPen(t.neutrals.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(line).adjusted(1, 1, -1, -1), 10, 10);
    }
    const auto& widths = ctx.widths;
    const std::vector<QRectF> cells = lineCells(line, widths, _params.spacing, ctx.dense);
    std::vector<TabroPlacedPart> parts;
    p.setPen(t.neutrals.text);
    _cut.remove(row);
    // A line cut with an ellipsis keeps its whole text for the cell's tooltip.
    const auto drawLine = [&](size_t column, const QRectF& box, Qt::Alignment across, const QString& text,
                              const QFont& font, const QFontMetricsF& metrics) {
        tabroDrawLine(p, box, across, text, font, metrics);
        if (TabroCellParts::advance(font, text) > box.width())
            _cut[row].insert(int(column));
    };
    for (size_t i = 0; i < _params.columns.size(); ++i) {
        const auto& c = _params.columns[i];
        const QRectF& cellBox = cells[i];
        if (c.tick) {
            if (r.onTick)
                tabroPaintTick(p, cellBox, r.ticked, t);
            continue;
        }
        if (cellBox.width() <= 0)
            continue;
        const TabroTableCellStyle* style = i < r.styles.size() ? &r.styles[i] : nullptr;
        QRectF box = cellBox;
        if (style && !style->parts.empty()) {
            const size_t from = parts.size();
            const bool leading = _partsLead(r, i);
            box.setRight(std::max(box.left(), TabroCellParts::lay(style->parts,
                                                                  partsRoom(*style, cellBox, ctx.size, ctx.baseSize),
                                                                  ctx.size, parts, leading) -
                                                  6));
            for (size_t k = from; k < parts.size(); ++k) {
                const TabroPartFocus::At at{row, int(k)};
                TabroCellParts::paint(p, parts[k], t, ctx.size, _parts.hovered == at,
                                      hasFocus() && row == _focusRow && _parts.current == int(k));
            }
        }
        const QString text = i < size_t(r.cells.size()) ? r.cells[qsizetype(i)] : QString();
        // A cell of parts alone may still have its second line, and a cell of an icon alone its icon.
        if (text.isEmpty() && !(style && ((!style->parts.empty() && !style->detail.isEmpty()) || style->mark)))
            continue;
        const bool right = c.numeric || c.width.has_value();
        if (style && (style->indent > 0 || style->mark)) {
            box.setLeft(std::min(box.right(), box.left() + style->indent));
            if (style->mark) {
                const double side = 18 * ctx.size / ctx.baseSize;
                style->mark->paint(
                    p, QRectF(box.left() + (TabroTableCellStyle::kMarkWidth - side) / 2, box.center().y() - side / 2, side, side),
                    style->markTone ? t.status(*style->markTone).foreground : t.neutrals.muted);
                box.setLeft(std::min(box.right(), box.left() + TabroTableCellStyle::kMarkWidth));
            }
        }
        QRectF textBox = box;
        if (style && !style->detail.isEmpty()) {
            // Name over a muted detail, the pair centred in the line.
            const double detailSize = 12 * ctx.size / ctx.baseSize;
            const double mainH = ctx.size * 1.3;
            // A badge fills its whole line: the detail keeps a gap below it, within the row's
            // padding, so the pill never sits on the detail's letters.
            const double gap = style->badge ? 3 : 0;
            const double detailH = detailSize * 1.3;
            const double top = box.top() + std::max(0.0, (box.height() - mainH - gap - detailH) / 2);
            textBox = QRectF(box.left(), top, box.width(), mainH);
            const QRectF detailBox(box.left(), top + mainH + gap, box.width(), detailH);
            if (style->detailBadge) {
                paintBadge(p, detailBox, style->detail, t.status(*style->detailBadge), detailSize);
            } else {
                p.setFont(ctx.detailFont);
                p.setPen(t.neutrals.muted);
                drawLine(i, detailBox, right ? Qt::AlignRight : Qt::AlignLeft, style->detail, ctx.detailFont,
                         ctx.detailMetrics);
            }
        }
        if (text.isEmpty())
            continue;
        if (style && style->badge) {
            // Over the second line, when there is one.
            paintBadge(p, style->detail.isEmpty() ? box : textBox, text, t.status(*style->badge), ctx.size);
            continue;
        }
        const bool styled = style && style->weight != 400;
        const QFont font = styled ? tabroKitFont(ctx.size, style->weight) : ctx.font;
        const QFontMetricsF metrics = styled ? QFontMetricsF(font) : ctx.metrics;
        p.setPen(style && style->color ? *style->color : t.neutrals.text);
        const bool shrinks = c.numeric || (style && style->shrink);
        const double w = shrinks ? TabroCellParts::advance(font, text) : 0;
        if (shrinks && w > box.width()) {
            // Numbers shrink to fit their line, no further than the smallest text; past that
            // they are elided, the whole text in the cell's tooltip.
            // A little under the exact ratio: advances do not shrink quite in step with the size.
            const QFont shrunk = tabroKitFont(std::max(std::min(ctx.size, kTabroSmallestText),
                                                       0.97 * ctx.size * box.width() / w),
                                              styled ? style->weight : 400);
            p.setFont(shrunk);
            drawLine(i, textBox, right ? Qt::AlignRight : Qt::AlignLeft, text, shrunk, QFontMetricsF(shrunk));
        } else {
            p.setFont(font);
            drawLine(i, textBox, right ? Qt::AlignRight : Qt::AlignLeft, text, font, metrics);
        }
        p.setFont(ctx.font);
    }
    if (selected) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(line.left(), line.top() + 6, 4, line.height() - 12), 2, 2);
        p.fillPath(bar, t.action());
    }
}

void TabroTable::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const auto& t = TabroTheme::of(this);
    const QRect exposed = event->rect();
    const int offset = verticalScrollBar()->value();
    const TabroRowSpans& lines = spans();
    const auto [first, last] = lines.rowsIn(exposed.top() + offset, exposed.bottom() + 1 + offset);
    const bool d = dense();
    const double size = cellTextSize() * tabroTextScale(this);
    const QFont font = tabroKitFont(size);
    const QFont detailFont = tabroKitFont(12 * size / cellTextSize(), 400);
    PaintContext ctx{&t,
                     d,
                     size,
                     font,
                     QFontMetricsF(font),
                     widths(),
                     detailFont,
                     QFontMetricsF(detailFont),
                     cellTextSize()};
    const int paintedBottom = (first < 0 ? lines.total() : lines.top(last + 1)) - offset;
    if (paintedBottom < exposed.bottom() + 1)
        p.fillRect(
            QRect(exposed.left(), paintedBottom, exposed.width(), exposed.bottom() + 1 - paintedBottom),
            t.neutrals.surface);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    // Placed from the spans of this paint: a line's rect asked anew reads the text scale and
    // the dense marker up the widget tree for every line.
    const int lineWidth = viewport()->width();
    for (int row = first; first >= 0 && row <= last; ++row)
        paintLine(p, row, QRect(0, lines.top(row) - offset, lineWidth, lines.height(row)), ctx);
    _lastPainted = {first, last};
    // Rows first made by this paint may move the columns: painted again at once in their places.
    if (_params.makeRow && widths() != ctx.widths)
        // After this paint: the head's height may follow the columns.
        QMetaObject::invokeMethod(
            this,
            [this] {
                updateGeometries();
                viewport()->update();
                _head->update();
            },
            Qt::QueuedConnection);
}

void TabroTable::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateGeometries();
}

void TabroTable::showEvent(QShowEvent* event) {
    // The dense marker is known once the table stands in its place.
    QAbstractScrollArea::showEvent(event);
    updateGeometries();
}

bool TabroTable::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (viewport()->testAttribute(Qt::WA_StaticContents)) {
            viewport()->setAttribute(Qt::WA_StaticContents, false);
            // Columns follow the width: only a taller table keeps its lines.
            if (static_cast<QResizeEvent*>(event)->oldSize().width() != viewport()->width())
                viewport()->update();
        }
        updateGeometries();
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (TabroCellParts::showTip(help, placedParts(row), viewport()))
            return true;
        if (const QString whole = cutCellText(row, columnAt(help->pos().x())); !whole.isEmpty()) {
            QToolTip::showText(help->globalPos(), whole, viewport());
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TabroTable::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row >= 0) {
        _pressed = row;
        setFocusRow(row);
        const int part = TabroCellParts::at(placedParts(row), event->position());
        _parts.pressed = part >= 0 ? TabroPartFocus::At{row, part} : TabroPartFocus::At{};
        viewport()->update();
    }
    event->accept();
}

void TabroTable::mouseReleaseEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    const int pressed = _pressed;
    _pressed = -1;
    viewport()->update();
    const bool onPart = _parts.pressed.part >= 0;
    if (row < 0) {
        _parts.pressed = {};
        return;
    }
    if (onPart) {
        // A press on a part is the part's alone, never the row's tap.
        const auto parts = placedParts(row);
        const TabroPartFocus::At at{row, TabroCellParts::at(parts, event->position())};
        if (const TabroCellPart* part = _parts.released(at, parts); part && event->button() == Qt::LeftButton) {
            auto onPress = part->onPress;
            onPress(); // may replace the rows
        }
        event->accept();
        return;
    }
    const auto& r = this->row(row);
    const int column = columnAt(event->position().toPoint().x());
    const bool onTickBox = column >= 0 && _params.columns[size_t(column)].tick && r.onTick;
    if (event->button() == Qt::LeftButton && row == pressed && onTickBox) {
        auto onTick = r.onTick;
        onTick(!r.ticked);
    } else if (event->button() == Qt::LeftButton && row == pressed && r.onTap) {
        auto onTap = r.onTap;
        onTap();
    } else if (event->button() == Qt::RightButton && r.onMenu) {
        auto onMenu = r.onMenu;
        onMenu(event->globalPosition().toPoint());
    }
    event->accept();
}

void TabroTable::wheelEvent(QWheelEvent* event) {
    // A table as tall as its rows leaves the wheel to the page around it.
    if (_params.fitRows) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void TabroTable::mouseMoveEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    hoverPart(event->position().toPoint(), row);
    const auto& hovered = _parts.hovered;
    const bool onPart = hovered.part >= 0 && placedParts(row)[size_t(hovered.part)].part->onPress;
    viewport()->setCursor(onPart || (row >= 0 && this->row(row).onTap) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (row != _hover) {
        _hover = row;
        viewport()->update();
    }
}

void TabroTable::leaveEvent(QEvent* event) {
    _hover = -1;
    _parts.hovered = {};
    viewport()->update();
    QAbstractScrollArea::leaveEvent(event);
}

void TabroTable::setFocusRow(int row) {
    if (row != _focusRow)
        _parts.current = -1;
    _focusRow = row;
    if (row < 0 || row >= rowCount())
        return;
    const auto parts = _parts.current >= 0 ? placedParts(row) : std::vector<TabroPlacedPart>{};
    setAccessibleName(_parts.current >= 0 && _parts.current < int(parts.size())
                          ? parts[size_t(_parts.current)].part->spoken()
                          : tabroSpokenRow(this->row(row).cells));
}

void TabroTable::keyPressEvent(QKeyEvent* event) {
    const int n = rowCount();
    if (event->key() == Qt::Key_Menu) {
        if (_focusRow >= 0 && _focusRow < n && this->row(_focusRow).onMenu) {
            auto onMenu = this->row(_focusRow).onMenu;
            onMenu(viewport()->mapToGlobal(lineRect(_focusRow).center()));
        }
        return;
    }
    if (_parts.key(event->key(), placedParts(_focusRow), [this] {
            setFocusRow(_focusRow);
            viewport()->update();
        }))
        return;
    // A table as tall as its rows pages by what its page shows of it.
    const int page = std::max(1, tabroSeenRect(viewport()).height() / linePitch());
    const TabroRowKeys keys{.skipped = [](int) { return false; },
                            .move =
                                [this](int row) {
                                    setFocusRow(row);
                                    scrollToRow(row);
                                    viewport()->update();
                                },
                            .press =
                                [this](int row) {
                                    if (auto onTap = this->row(row).onTap)
                                        onTap();
                                }};
    if (!tabroRowKey(event->key(), _focusRow, n, page, keys))
        QAbstractScrollArea::keyPressEvent(event);
}

#include "moc_table.cpp"
