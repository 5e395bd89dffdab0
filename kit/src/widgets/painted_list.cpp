#include "widgets/painted_list.h"

#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "widgets/painted_text.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

namespace {
// Measurements kept across loads before the cache is dropped: a few long lists' worth.
constexpr int kKeptHeights = 100'000;
// Widths whose laid-out rows are kept besides the last one.
constexpr size_t kKeptWidths = 4;
// Longer lists are measured row by row only at the width they stand at: a layout pass asks
// at several widths it will not give the list, and each would walk every row.
constexpr int kMeasuredWhole = 200;
// Rows measured at such a width to tell the list's height from.
constexpr int kSampledRows = 64;
// Rows measured at a time while the program idles: a few milliseconds' worth.
constexpr int kMeasuredPerIdle = 100;

QScrollArea* pageOf(const QWidget* widget) {
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area;
    return nullptr;
}

// The list's height is to change: the layouts around it are told, and the page is settled
// before the next frame (a layout request of the list's own, ahead of the frames waiting, is
// compressed with any other it has pending). Left to the layouts alone, each holder is laid out
// at its old size in turn, bottom up, behind a frame that paints the list at its old height.
void heightChanges(QWidget* list) {
    list->updateGeometry();
    if (list->isVisible() && pageOf(list))
        QCoreApplication::postEvent(list, new QEvent(QEvent::LayoutRequest), Qt::HighEventPriority);
}

// A holder that paints nothing of its own (a plain widget or a frameless stack of pages, at
// most filled with one colour): when it grows or shrinks with the list only what it uncovers
// needs painting, not every widget it holds.
bool plainHolder(const QWidget* w) {
    const auto* stack = w->metaObject() == &QStackedWidget::staticMetaObject ? static_cast<const QStackedWidget*>(w)
                                                                             : nullptr;
    return (w->metaObject() == &QWidget::staticMetaObject || (stack && stack->frameShape() == QFrame::NoFrame)) &&
           !w->testAttribute(Qt::WA_StyledBackground) &&
           (!w->autoFillBackground() || w->palette().brush(w->backgroundRole()).style() == Qt::SolidPattern);
}

// The page above the list laid out from the top down to the list's new height: the page takes
// its size first, then each holder once at its final size, so no holder lays its other widgets
// out at a size it is about to leave. Plain holders keep what they show where it did not move.
void settlePage(QWidget* list) {
    QScrollArea* area = pageOf(list);
    QWidget* page = area ? area->widget() : nullptr;
    if (!page || !list->isVisible() || !page->isAncestorOf(list) || list->heightForWidth(list->width()) == list->height())
        return;
    std::vector<QWidget*> holders; // from the list's parent up to the page
    for (QWidget* w = list->parentWidget(); w; w = w->parentWidget()) {
        holders.push_back(w);
        if (w == page)
            break;
    }
    for (QWidget* w : holders) {
        if (!w->testAttribute(Qt::WA_StaticContents) && plainHolder(w))
            w->setAttribute(Qt::WA_StaticContents);
        if (w != page)
            w->updateGeometry();
    }
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &request); // the page's new size
    for (auto w = holders.rbegin(); w != holders.rend(); ++w)
        if (QLayout* layout = (*w)->layout())
            layout->activate();
}
} // namespace

// ---- Where rows stand ------------------------------------------------------------------------

void TabroRowSpans::setPitch(int count, int pitch) {
    _count = std::max(0, count);
    _pitch = std::max(1, pitch);
    _tops.clear();
}

void TabroRowSpans::setHeight(int row, int height) {
    if (row < 0 || row >= _count)
        return;
    if (_pitch > 0) {
        // One row of another height: every row's top is kept from now on.
        const int pitch = _pitch;
        setHeights(_count, [pitch](int) { return pitch; });
    }
    const int by = height - this->height(row);
    for (size_t i = size_t(row) + 1; i < _tops.size(); ++i)
        _tops[i] += by;
}

int TabroRowSpans::top(int row) const {
    row = std::clamp(row, 0, _count);
    if (_pitch > 0)
        return int(std::min<qint64>(qint64(row) * _pitch, std::numeric_limits<int>::max()));
    return _tops[size_t(row)];
}

int TabroRowSpans::rowAt(int y) const {
    if (y < 0 || _count == 0 || y >= total())
        return -1;
    if (_pitch > 0)
        return y / _pitch;
    return int(std::upper_bound(_tops.cbegin(), _tops.cend() - 1, y) - _tops.cbegin()) - 1;
}

std::pair<int, int> TabroRowSpans::rowsIn(int y, int end) const {
    y = std::max(0, y);
    end = std::min(end, total());
    if (end <= y)
        return {-1, -1};
    return {rowAt(y), rowAt(end - 1)};
}

std::optional<TabroRowSpans::Held> TabroRowSpans::heldHeading(int viewTop,
                                                              const std::function<int(int row)>& headingOf,
                                                              const std::function<bool(int row)>& isHeading) const {
    const int first = rowAt(viewTop);
    if (first < 0)
        return std::nullopt;
    const int heading = headingOf(first);
    if (heading < 0 || top(heading) >= viewTop)
        return std::nullopt;
    Held held{.row = heading, .top = viewTop};
    for (int next = first + 1; next < _count; ++next)
        if (isHeading(next)) {
            held.top = std::min(held.top, top(next) - height(heading));
            break;
        }
    return held;
}

int tabroStepRow(int from, int by, int count, const std::function<bool(int row)>& skipped) {
    if (count <= 0 || by == 0)
        return from;
    const int dir = by > 0 ? 1 : -1;
    const int start = std::clamp(from + by, 0, count - 1);
    for (int row = start; row >= 0 && row < count; row += dir)
        if (!skipped(row))
            return row;
    // Only headings beyond: the nearest row on the way there.
    for (int row = start - dir; row != from && row >= 0 && row < count; row -= dir)
        if (!skipped(row))
            return row;
    return from;
}

bool tabroRowKey(int key, int current, int count, int page, const TabroRowKeys& list) {
    int row = current;
    switch (key) {
    case Qt::Key_Up:
        row = tabroStepRow(current, -1, count, list.skipped);
        break;
    case Qt::Key_Down:
        row = tabroStepRow(current, 1, count, list.skipped);
        break;
    case Qt::Key_PageUp:
        row = tabroStepRow(current, -std::max(1, page), count, list.skipped);
        break;
    case Qt::Key_PageDown:
        row = tabroStepRow(current, std::max(1, page), count, list.skipped);
        break;
    case Qt::Key_Home:
        row = tabroStepRow(-1, 1, count, list.skipped);
        break;
    case Qt::Key_End:
        row = tabroStepRow(count, -1, count, list.skipped);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current >= 0 && current < count)
            list.press(current);
        return true;
    default:
        return false;
    }
    if (row >= 0 && row < count)
        list.move(row);
    return true;
}

QRect tabroSeenRect(const QWidget* widget) {
    if (QScrollArea* page = pageOf(widget)) {
        const QPoint top = widget->mapFrom(page->viewport(), QPoint(0, 0));
        return QRect(top, page->viewport()->size()).intersected(widget->rect());
    }
    return widget->rect();
}

void tabroScrollPageBy(QWidget* widget, int by) {
    if (QScrollArea* page = pageOf(widget))
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->value() + by);
}

void tabroShowInPage(QWidget* widget, const QRect& box) {
    if (QScrollArea* page = pageOf(widget); page && page->widget()) {
        const QPoint top = widget->mapTo(page->widget(), box.topLeft());
        page->ensureVisible(top.x(), top.y() + box.height() / 2, 0, box.height() / 2);
    }
}

QString tabroSpokenRow(const QStringList& parts) {
    QStringList said;
    for (const QString& part : parts)
        if (!part.isEmpty())
            said << part;
    return said.join(QStringLiteral(", "));
}

TabroPaintedList::TabroPaintedList(QWidget* parent) : TabroControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TabroPaintedList::setStickyHeadings(bool on) {
    _sticky = on;
    update();
}

void TabroPaintedList::rowsChanged() {
    _laidWidth = -1;
    _lastPainted = {-1, -1};
    _lazy = false;
    _laidBefore.clear();
    _estimated.clear();
    _samples.clear();
    _hovered = _pressed = -1;
    _parts = {};
    _current = std::min(_current, rowCount() - 1);
    _heightOwed = false;
    heightChanges(this);
    update();
}

void TabroPaintedList::rowChanged(int row) {
    if (row < 0 || row >= rowCount() || _laidWidth < 0 || _spans.count() != rowCount()) {
        rowsChanged();
        return;
    }
    _laidBefore.clear(); // laid out with the row as it was
    _estimated.clear();
    _samples.clear();
    const int was = _spans.height(row);
    QHash<QString, int>* atWidth = nullptr;
    const int now = _heightOf(row, _laidWidth, &atWidth);
    if (_lazy) {
        if (!_known[size_t(row)])
            --_unknown;
        _known[size_t(row)] = true;
        _heights[size_t(row)] = now;
    }
    if (now != was) {
        _spans.setHeight(row, now);
        heightChanges(this);
        update();
    } else {
        update(rowRect(row));
    }
}

void TabroPaintedList::rowsAppended(int from) {
    const int n = rowCount();
    if (from <= 0 || from > n || _laidWidth < 0 || _spans.count() != from) {
        rowsChanged();
        return;
    }
    _laidBefore.clear(); // laid out without the new rows
    _estimated.clear();
    _samples.clear();
    if (_lazy || n > kMeasuredWhole) {
        // Rows of a long list are measured where they are painted and, for the rest, once the
        // frame is out: until then each new row stands at the mean of the rows before it.
        if (!_lazy) {
            _heights.resize(size_t(from));
            for (int row = 0; row < from; ++row)
                _heights[size_t(row)] = _spans.height(row);
            _known.assign(size_t(from), true);
            _unknown = 0;
            _nextUnknown = from;
            _lazy = true;
        }
        const int guess = std::max(1, (_spans.total() + from / 2) / from);
        _known.resize(size_t(n), false);
        _heights.resize(size_t(n), guess);
        _unknown += n - from;
        _nextUnknown = std::min(_nextUnknown, from);
        _spans.setHeights(n, [this](int row) { return _heights[size_t(row)]; });
    } else {
        QHash<QString, int>* atWidth = nullptr;
        std::vector<int> heights(static_cast<size_t>(n));
        for (int row = 0; row < n; ++row)
            heights[size_t(row)] = row < from ? _spans.height(row) : _heightOf(row, _laidWidth, &atWidth);
        _spans.setHeights(n, [&heights](int row) { return heights[size_t(row)]; });
    }
    heightChanges(this);
    update(QRect(0, _spans.top(from), width(), _spans.total() - _spans.top(from)));
}

int TabroPaintedList::_heightOf(int row, int width, QHash<QString, int>** atWidth) const {
    const QString key = measureKey(row);
    if (key.isEmpty())
        return measureRow(row, width);
    // One layout pass asks at a few widths: each keeps its own heights.
    if (_measuredCount > kKeptHeights) {
        _measured.clear();
        _measuredCount = 0;
        *atWidth = nullptr;
    }
    if (!*atWidth)
        *atWidth = &_measured[width];
    if (const auto known = (*atWidth)->constFind(key); known != (*atWidth)->cend())
        return *known;
    const int height = measureRow(row, width);
    (*atWidth)->insert(key, height);
    ++_measuredCount;
    return height;
}

void TabroPaintedList::_layOut(int width) const {
    const int n = rowCount();
    if (width == _laidWidth && _spans.count() == n)
        return;
    if (n > kMeasuredWhole) {
        _layOutLazily(width);
        return;
    }
    _lazy = false;
    // A layout pass asks at a few widths in turn: the rows laid out at each are kept, so going
    // back to one walks no row again.
    if (_laidWidth >= 0 && _spans.count() == n) {
        if (_laidBefore.size() >= kKeptWidths)
            _laidBefore.erase(_laidBefore.begin());
        _laidBefore.emplace_back(_laidWidth, std::move(_spans));
        _spans = TabroRowSpans();
    }
    _laidWidth = width;
    for (auto kept = _laidBefore.begin(); kept != _laidBefore.end(); ++kept)
        if (kept->first == width && kept->second.count() == n) {
            _spans = std::move(kept->second);
            _laidBefore.erase(kept);
            return;
        }
    QHash<QString, int>* atWidth = nullptr; // looked up once for the pass
    _spans.setHeights(n, [&](int row) { return _heightOf(row, width, &atWidth); });
}

void TabroPaintedList::_layOutLazily(int width) const {
    // The first frame measures only what it shows; the rest are measured while the program
    // idles. Until then a row stands at its height at the width before (a width change), else
    // at the mean of rows spread over the list.
    const int n = rowCount();
    const bool laidBefore = _laidWidth >= 0 && _spans.count() == n;
    if (laidBefore && !_lazy) {
        _heights.resize(size_t(n));
        for (int row = 0; row < n; ++row)
            _heights[size_t(row)] = _spans.height(row);
    }
    _lazy = true;
    _laidBefore.clear();
    _laidWidth = width;
    _known.assign(size_t(n), false);
    _unknown = n;
    _nextUnknown = 0;
    if (!laidBefore) {
        const Sample& sample = _sampleAt(width);
        _heights.assign(size_t(n), sample.mean);
        for (const auto& [row, height] : sample.rows) {
            _heights[size_t(row)] = height;
            _known[size_t(row)] = true;
        }
        _unknown -= int(sample.rows.size());
    }
    _spans.setHeights(n, [this](int row) { return _heights[size_t(row)]; });
    // The rest waits for the first frame (a paint starts it): it would only delay that frame.
}

const TabroPaintedList::Sample& TabroPaintedList::_sampleAt(int width) const {
    // Measured once per width: a layout pass asks at a few widths, each more than once.
    if (const auto known = _samples.constFind(width); known != _samples.cend())
        return *known;
    if (_samples.size() >= int(kKeptWidths) * 4)
        _samples.clear();
    const int n = rowCount();
    const int count = std::min(n, kSampledRows);
    Sample sample;
    sample.rows.reserve(size_t(count));
    QHash<QString, int>* atWidth = nullptr;
    for (int i = 0; i < count; ++i) {
        const int row = int(qint64(i) * n / count);
        const int height = _heightOf(row, width, &atWidth);
        sample.rows.emplace_back(row, height);
        sample.sum += height;
    }
    sample.mean = count ? int((sample.sum + count / 2) / count) : 0;
    sample.total = count ? sample.sum * n / count : 0;
    return *_samples.insert(width, std::move(sample));
}

int TabroPaintedList::_measureRows(int first, int last, int most, bool idle) const {
    // Rows above the view that change height would move what is shown: the page scrolls by as
    // much (where the view will stand once a scroll still owed is made).
    const int anchor = _viewed().top() + _scrollOwed;
    const int total = _spans.total();
    int above = 0;
    int measured = 0;
    bool changed = false;
    QHash<QString, int>* atWidth = nullptr;
    int row = std::max(0, first);
    for (; row <= last && row < int(_known.size()) && measured < most; ++row) {
        const size_t at = size_t(row);
        if (_known[at])
            continue;
        _known[at] = true;
        --_unknown;
        ++measured;
        const int height = _heightOf(row, _laidWidth, &atWidth);
        if (height == _heights[at])
            continue;
        if (_spans.top(row + 1) <= anchor)
            above += height - _heights[at];
        _heights[at] = height;
        changed = true;
    }
    if (changed) {
        _spans.setHeights(int(_heights.size()), [this](int each) { return _heights[size_t(each)]; });
        auto* self = const_cast<TabroPaintedList*>(this);
        self->_scrollOwed += above;
        // Scrolled once the page has its new height, or right after this when it keeps it.
        const QRect seen = _viewed();
        const bool farBelow = idle && above == 0 && _unknown > 0 && seen.isValid() &&
                              seen.bottom() + 2 * seen.height() < height();
        if (_spans.total() != total && farBelow)
            _heightOwed = true;
        else if (_spans.total() != total || _heightOwed)
            _payHeight();
        else if (_scrollOwed != 0)
            QMetaObject::invokeMethod(self, &TabroPaintedList::_payScroll, Qt::QueuedConnection);
    }
    return changed ? row : -row - 1;
}

void TabroPaintedList::_payHeight() const {
    _heightOwed = false;
    heightChanges(const_cast<TabroPaintedList*>(this));
}

void TabroPaintedList::_payScroll() {
    if (const int by = std::exchange(_scrollOwed, 0))
        tabroScrollPageBy(this, by);
}

void TabroPaintedList::_measureInView(int top, int bottom) const {
    if (!_lazy)
        return;
    // Measured rows push the ones below them: measure until the band holds no guessed row.
    for (int pass = 0; pass < 8; ++pass) {
        const auto [first, last] = _spans.rowsIn(top, bottom);
        if (first < 0 || _measureRows(first, last) < 0)
            break;
    }
}

void TabroPaintedList::_measureLater() const {
    if (!_lazy || _unknown <= 0)
        return;
    // A timer, not a posted call: posted calls run before the frames and keys waiting.
    if (!_measureTimer) {
        auto* self = const_cast<TabroPaintedList*>(this);
        _measureTimer = new QTimer(self);
        _measureTimer->setSingleShot(true);
        _measureTimer->setInterval(0);
        connect(_measureTimer, &QTimer::timeout, self, &TabroPaintedList::_measureSome);
    }
    if (!_measureTimer->isActive())
        _measureTimer->start();
}

void TabroPaintedList::_measureSome() {
    // A hidden list waits: its next frame goes on.
    if (!_lazy || _unknown <= 0 || _spans.count() != rowCount() || _laidWidth != width() || !isVisible())
        return;
    // No repaint: the rows in view were measured when painted, and a change above them moves the
    // page by as much, which repaints what moved.
    const int next = _measureRows(_nextUnknown, rowCount() - 1, kMeasuredPerIdle, true);
    _nextUnknown = next < 0 ? -next - 1 : next;
    if (_heightOwed && _unknown <= 0)
        _payHeight();
    _measureLater();
}

bool TabroPaintedList::_laidAt(int width) const {
    const int n = rowCount();
    if (width == _laidWidth && _spans.count() == n)
        return true;
    return std::any_of(_laidBefore.begin(), _laidBefore.end(),
                       [&](const auto& kept) { return kept.first == width && kept.second.count() == n; });
}

int TabroPaintedList::_estimatedHeight(int width) const {
    if (const auto told = _estimated.constFind(width); told != _estimated.cend())
        return *told;
    // Laid out at another width: its rows' heights there stand for theirs here, as they will
    // until measured (a width change measures the rows in view first). Else rows spread evenly
    // over the list stand for the rest, measured at the first width asked: they stand for the
    // other widths a layout asks at before it places the list too, as laid rows do (measured
    // anew at each, they were much of a long list's first frame).
    const bool laid = _laidWidth >= 0 && _spans.count() == rowCount();
    const qint64 sampled = laid ? 0 : !_samples.isEmpty() ? _samples.cbegin()->total : _sampleAt(width).total;
    const int height = laid ? _spans.total() : int(std::min<qint64>(sampled, QWIDGETSIZE_MAX));
    _estimated.insert(width, height);
    return height;
}

int TabroPaintedList::heightForWidth(int width) const {
    // Before it is shown, a list stands at no width yet: every width asked is a guess.
    const bool standsAt = isVisible() && width == this->width();
    const auto told = [&] {
        if (rowCount() > kMeasuredWhole)
            return true;
        // A short list in a layout, until it paints its rows: measured whole at the first width
        // asked (or where it stands, when shown); the other widths the layouts around it ask at
        // while they settle (their natural widths, their sizes before they are placed) are told
        // from those rows, and placed at a told width it is measured there (_settleTold). Once
        // painted, or asked directly by its caller, it is measured at every width asked.
        if (!parentWidget() || isHidden() || _lastPainted.first >= 0)
            return false;
        if (_laidWidth >= 0 && _spans.count() == rowCount())
            return true;
        if (!isVisible())
            return false;
        _layOut(this->width());
        return true;
    };
    if (!standsAt && !_laidAt(width) && told())
        return _estimatedHeight(width);
    _layOut(width);
    return _spans.total();
}

void TabroPaintedList::_settleTold() {
    // The layout placed the list by a told height: once measured, the true one replaces it.
    const auto told = _estimated.constFind(width());
    if (told == _estimated.cend())
        return;
    const int was = *told;
    _estimated.erase(told);
    _layOut(width());
    if (_spans.total() != was)
        heightChanges(this);
}

void TabroPaintedList::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    _payScroll();
    _settleTold();
}

QSize TabroPaintedList::sizeHint() const {
    return {280, heightForWidth(std::max(width(), 280))};
}

QRect TabroPaintedList::rowRect(int row) const {
    _layOut(width());
    if (row < 0 || row >= rowCount())
        return {};
    if (_lazy)
        _measureRows(row, row);
    return QRect(0, _spans.top(row), width(), _spans.height(row));
}

int TabroPaintedList::rowAt(const QPoint& pos) const {
    _layOut(width());
    if (pos.x() < 0 || pos.x() >= width())
        return -1;
    _measureInView(pos.y(), pos.y() + 1);
    return _spans.rowAt(pos.y());
}

int TabroPaintedList::_headingOf(int row) const {
    while (row >= 0 && !headingRow(row))
        --row;
    return row;
}

QRect TabroPaintedList::_viewed() const {
    return tabroSeenRect(this);
}

void TabroPaintedList::paintEvent(QPaintEvent* event) {
    const int n = rowCount();
    if (n == 0)
        return;
    const QRect exposed = event->rect();
    _settleTold(); // shown at the width it was placed at while hidden
    _layOut(width());
    _measureInView(exposed.top(), exposed.bottom() + 1);
    // Painted near the end the list stands at: the rows measured below need their height now.
    if (_heightOwed && exposed.bottom() + 2 * std::max(1, _viewed().height()) >= height())
        _payHeight();
    _measureLater();
    const auto [first, last] = _spans.rowsIn(exposed.top(), exposed.bottom() + 1);
    _lastPainted = {first, last};
    if (first < 0)
        return;
    QPainter p(this);
    const auto stateOf = [this](int row) {
        return TabroRowState{.hovered = row == _hovered,
                             .pressed = row == _pressed,
                             .current = row == _current,
                             .focused = row == _current && hasFocus(),
                             .hoveredPart = _parts.hovered.row == row ? _parts.hovered.part : -1,
                             .focusedPart = row == _current && hasFocus() ? _parts.current : -1};
    };
    for (int i = first; i <= last; ++i) {
        p.save();
        paintRow(p, i, rowRect(i), stateOf(i));
        p.restore();
    }
    if (!_sticky)
        return;
    // The heading of the group at the top of the view, held there until the next one pushes it.
    const auto held = _spans.heldHeading(
        _viewed().top(), [this](int row) { return _headingOf(row); }, [this](int row) { return headingRow(row); });
    if (!held)
        return;
    QRect box = rowRect(held->row);
    box.moveTop(held->top);
    if (!box.intersects(exposed))
        return;
    p.save();
    p.fillRect(box, theme().neutrals.surface); // the rows scroll under it
    paintRow(p, held->row, box, stateOf(held->row));
    p.restore();
}

void TabroPaintedList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return TabroControl::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at);
    if (row < 0 || headingRow(row))
        return;
    _pressed = row;
    _pressedCell = cellUnder(row, at);
    const int part = TabroCellParts::at(_partsOf(row), event->position());
    _parts.pressed = part >= 0 ? TabroPartFocus::At{row, part} : TabroPartFocus::At{};
    update(rowRect(row));
}

void TabroPaintedList::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = std::exchange(_pressed, -1);
    const int cell = std::exchange(_pressedCell, -1);
    if (event->button() != Qt::LeftButton || pressed < 0)
        return TabroControl::mouseReleaseEvent(event);
    update(rowRect(pressed));
    const QPoint at = event->position().toPoint();
    if (_parts.pressed.part >= 0) {
        // A press on a part is the part's alone, never the row's.
        const auto parts = _partsOf(pressed);
        const TabroPartFocus::At on{rowAt(at) == pressed ? pressed : -1, TabroCellParts::at(parts, event->position())};
        if (const TabroCellPart* part = _parts.released(on, parts)) {
            _current = pressed;
            auto onPress = part->onPress;
            onPress(); // may replace the rows
        }
        return;
    }
    if (rowAt(at) != pressed || cellUnder(pressed, at) != cell)
        return;
    const int target = pressable(pressed, cell) ? cell : -1;
    if (!pressable(pressed, target))
        return;
    _current = pressed;
    pressRow(pressed, target); // may replace the rows
}

void TabroPaintedList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    int hovered = rowAt(at);
    const auto parts = _partsOf(hovered);
    const int part = TabroCellParts::at(parts, event->position());
    const TabroPartFocus::At onPart = part >= 0 ? TabroPartFocus::At{hovered, part} : TabroPartFocus::At{};
    if (!(onPart == _parts.hovered)) {
        update(rowRect(_parts.hovered.row));
        _parts.hovered = onPart;
        update(rowRect(onPart.row));
    }
    const bool pressablePart = part >= 0 && parts[size_t(part)].part->onPress;
    if (hovered >= 0 && !pressablePart && !pressable(hovered, cellUnder(hovered, at)) && !pressable(hovered, -1))
        hovered = -1;
    setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (hovered == _hovered)
        return;
    update(rowRect(_hovered));
    _hovered = hovered;
    update(rowRect(_hovered));
}

void TabroPaintedList::leaveEvent(QEvent* event) {
    TabroControl::leaveEvent(event);
    update(rowRect(_hovered));
    update(rowRect(_parts.hovered.row));
    _hovered = -1;
    _parts.hovered = {};
}

void TabroPaintedList::keyPressEvent(QKeyEvent* event) {
    if (_parts.key(event->key(), _partsOf(_current), [this] { _showRow(_current); }))
        return;
    const int page = std::max(1, _viewed().height() / std::max(1, rowRect(std::max(0, _current)).height()));
    const TabroRowKeys keys{.skipped = [this](int row) { return headingRow(row); },
                            .move = [this](int row) { setCurrent(row); },
                            .press =
                                [this](int row) {
                                    if (pressable(row, -1))
                                        pressRow(row, -1);
                                }};
    if (!tabroRowKey(event->key(), _current, rowCount(), page, keys))
        TabroControl::keyPressEvent(event);
}

void TabroPaintedList::setCurrent(int row) {
    if (row < -1 || row >= rowCount())
        return;
    update(rowRect(_current));
    if (row != _current)
        _parts.current = -1;
    _current = row;
    _showRow(row);
}

void TabroPaintedList::_showRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    const auto parts = _parts.current >= 0 ? _partsOf(row) : std::vector<TabroPlacedPart>{};
    setAccessibleName(_parts.current >= 0 && _parts.current < int(parts.size())
                          ? parts[size_t(_parts.current)].part->spoken()
                          : spokenRow(row));
    const QRect box = rowRect(row);
    tabroShowInPage(this, box);
    update(box);
}

std::vector<TabroPlacedPart> TabroPaintedList::_partsOf(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return rowParts(row, rowRect(row));
}

std::optional<TabroFoundPart> TabroPaintedList::part(const QString& key) const {
    return TabroCellParts::find(key, rowCount(), [this](int row) { return _partsOf(row); });
}

void TabroPaintedList::paintParts(QPainter& p, const std::vector<TabroPlacedPart>& parts, const TabroRowState& state,
                                  double size) const {
    for (size_t i = 0; i < parts.size(); ++i)
        TabroCellParts::paint(p, parts[i], theme(), size, state.hoveredPart == int(i), state.focusedPart == int(i));
}

bool TabroPaintedList::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        settlePage(this);
        // The rows the next frame shows are measured now, and the page takes the height they
        // correct before that frame, not in another after it.
        if (_lazy && isVisible()) {
            const QRect seen = _viewed();
            _measureInView(seen.top(), seen.bottom() + 1);
            settlePage(this);
        }
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (TabroCellParts::showTip(help, _partsOf(rowAt(help->pos())), this))
            return true;
    }
    return TabroControl::event(event);
}

void TabroPaintedList::focusInEvent(QFocusEvent* event) {
    TabroControl::focusInEvent(event);
    if (_current < 0)
        _current = tabroStepRow(-1, 1, rowCount(), [this](int row) { return headingRow(row); });
    // A click focuses the list where the user points: scrolling to the current row then would
    // move the row away under the pointer, and the click would land elsewhere.
    if (event->reason() != Qt::MouseFocusReason)
        _showRow(_current);
}

void TabroPaintedList::focusOutEvent(QFocusEvent* event) {
    TabroControl::focusOutEvent(event);
    update(rowRect(_current));
}

// ---- Rows in the list row's look ------------------------------------------------------------

namespace {
const QFont& rowTitleFont() {
    static const QFont font = tabroFont(16, 600);
    return font;
}
const QFont& rowSubtitleFont(bool toned) {
    static const QFont muted = tabroFont(13, 400);
    static const QFont strong = tabroFont(13, 600);
    return toned ? strong : muted;
}
const QFont& rowValueFont() {
    static const QFont font = tabroFont(15, 700);
    return font;
}
const QFont& rowBadgeFont() {
    static const QFont font = tabroFont(13, 600);
    return font;
}
} // namespace

namespace {
// A font's glyph advances, kept as lists measure text after text: a text whose lines fit the
// width glyph by glyph is as many lines tall as it has, without laying it out.
struct FontAdvances {
    QFont font;
    QFontMetrics metrics;
    QFontMetricsF exact;
    int line = 0;
    std::vector<float> advances = std::vector<float>(0x10000, -1);
    // The heights of the texts last laid out, by width: a row's texts are measured when it is
    // placed and again when it is painted, and laying one out costs more than the rest of it.
    QHash<std::pair<int, QString>, int> laid;
};

FontAdvances& advancesOf(const QFont& font) {
    static std::vector<std::unique_ptr<FontAdvances>> known;
    for (const auto& k : known)
        if (k->font == font)
            return *k;
    if (known.size() >= 16)
        known.erase(known.begin());
    auto made = std::make_unique<FontAdvances>(FontAdvances{.font = font, .metrics = QFontMetrics(font), .exact = QFontMetricsF(font)});
    made->line = made->metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextWordWrap, QStringLiteral("X")).height();
    known.push_back(std::move(made));
    return *known.back();
}

double glyphAdvance(FontAdvances& f, QChar ch) {
    float& known = f.advances[ch.unicode()];
    if (known < 0)
        known = float(f.exact.horizontalAdvance(ch));
    return double(known);
}

// Whether a character joins the letters around it as letters do, so that a line breaks only at
// spaces: Latin, Greek and Cyrillic text, digits, the common signs; not dashes, slashes, other
// spaces or scripts that break between letters.
bool plainBreaks(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x20 || c == u'-' || c == u'/' || c == 0x00AD)
        return false;
    if (c < 0x0530)
        return true;
    switch (c) {
    case 0x2212: // minus
    case 0x20B8: // tenge
    case 0x2116: // numero
    case 0x202F: // narrow no-break space
    case 0x2026: // ellipsis
    case 0x2030: // per mille
    case 0x201C:
    case 0x201D:
    case 0x201E:
        return true;
    default:
        return false;
    }
}

// A hyphen-minus before a digit is a sign: no line breaks after it (nor, as always, before it).
// Summed advances may exceed the laid-out widths of digits and signs by a pixel or two, which
// errs safely in the one-line test; a count of lines decides only away from the width.
bool plainAt(const QString& text, qsizetype i) {
    const QChar ch = text[i];
    if (ch == u'-' && i + 1 < text.size()) {
        const QChar next = text[i + 1];
        return next >= u'0' && next <= u'9';
    }
    return plainBreaks(ch);
}
} // namespace

int tabroWrappedHeight(const QFont& font, int width, const QString& text) {
    FontAdvances& f = advancesOf(font);
    const auto laidOut = [&] {
        const std::pair<int, QString> key{width, text};
        if (const auto known = f.laid.constFind(key); known != f.laid.cend())
            return *known;
        if (f.laid.size() >= 4096)
            f.laid.clear();
        return *f.laid.insert(
            key, f.metrics.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap, text)
                     .height());
    };
    if (text.isEmpty())
        return laidOut();
    const auto advance = [&f](QChar ch) { return glyphAdvance(f, ch); };
    // Lines broken at spaces as the layout breaks them; a no-break space joins its words. A word
    // wider than a line, or any other break, is left to the layout.
    const double space = advance(u' ');
    int lines = 1;
    double line = 0;  // the width taken on the line so far
    double word = 0;  // the word being read
    bool words = false; // the line holds a word
    bool overflow = false;
    // Summed advances differ from the laid-out width by rounding and kerning, a few pixels on a
    // long line: a break decided that close to the width is left to the layout.
    bool close = false;
    const auto near = [&](double taken) { return std::abs(taken - width) <= 2 + taken * 0.03; };
    const auto endWord = [&] {
        overflow = overflow || word > width || near(word);
        if (!words) {
            line = word;
            words = true;
        } else {
            close = close || near(line + space + word);
            if (line + space + word <= width) {
                line += space + word;
            } else {
                ++lines;
                line = word;
            }
        }
        word = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\n') {
            endWord();
            ++lines;
            line = 0;
            words = false;
        } else if (ch == u' ') {
            endWord();
        } else if (plainBreaks(ch)) {
            word += advance(ch);
        } else if (plainAt(text, i)) {
            word += advance(ch); // a sign before a digit ("Н-42") joins them as letters do
        } else {
            return laidOut();
        }
    }
    endWord();
    if (overflow || close)
        return laidOut();
    return lines * f.line;
}

void tabroPaintRule(QPainter& p, double x1, double x2, int y, const QColor& color) {
    p.fillRect(QRectF(x1 - 0.5, y, x2 - x1 + 1, 1), color);
}

bool tabroFitsOneLine(const QFont& font, int width, const QString& text) {
    FontAdvances& f = advancesOf(font);
    double advance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!plainAt(text, i))
            return false;
        advance += glyphAdvance(f, text[i]);
    }
    // A pixel to spare: the laid-out width may differ from the sum by rounding.
    return advance + 1 <= width;
}

struct TabroRowList::Parts {
    QRect texts;   // the title and subtitle, from the row's top left
    int titleHeight = 0;
    QSize value;   // none: empty
    QSize badge;   // none: empty
    int height = 0;
};

TabroRowList::TabroRowList(std::vector<TabroRowValues> rows, QWidget* parent)
    : TabroPaintedList(parent), _rows(std::move(rows)) {
    rowsChanged();
}

void TabroRowList::setRows(std::vector<TabroRowValues> rows) {
    _rows = std::move(rows);
    _madeRows.clear();
    _make = {};
    rowsChanged();
}

void TabroRowList::setRows(int count, std::function<TabroRowValues(int index)> make) {
    _rows.clear(); // the rows before are not kept as made ones
    _rows.resize(size_t(std::max(0, count)));
    _madeRows.assign(_rows.size(), false);
    _make = std::move(make);
    rowsChanged();
}

const TabroRowValues& TabroRowList::row(int index) const {
    const size_t at = size_t(index);
    if (!_madeRows.empty() && !_madeRows[at]) {
        _rows[at] = _make(index);
        _madeRows[at] = true;
    }
    return _rows[at];
}

const std::vector<TabroRowValues>& TabroRowList::rows() const {
    for (size_t i = 0; i < _madeRows.size(); ++i)
        row(int(i));
    return _rows;
}

void TabroRowList::setRow(int index, TabroRowValues row) {
    if (index < 0 || index >= int(_rows.size()))
        return;
    _rows[size_t(index)] = std::move(row);
    if (!_madeRows.empty())
        _madeRows[size_t(index)] = true;
    rowChanged(index);
}

int TabroRowList::indexOf(const QString& key) const {
    for (int i = 0; i < int(_rows.size()); ++i)
        if (row(i).key == key)
            return i;
    return -1;
}

namespace {
// The badge's text in whole pixels, rounded up: a width rounded down elides a text that fits.
int badgeTextWidth(const QString& text) {
    return int(std::ceil(TabroCellParts::advance(rowBadgeFont(), text)));
}

// A row's text from the top of its box, wrapped at words as drawText wraps it; a line that
// fits by its glyph advances is shaped and drawn at its baseline, without laying it out.
void paintWrapped(QPainter& p, const QRect& box, const QFont& font, const QString& text) {
    p.setFont(font);
    const FontAdvances& f = advancesOf(font);
    if (box.height() == f.line && tabroFitsOneLine(font, box.width(), text)) {
        p.drawText(QPointF(box.left(), box.top() + f.exact.ascent()), text);
        return;
    }
    p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, text);
}
} // namespace

TabroRowList::Parts TabroRowList::_parts(const TabroRowValues& row, int width) const {
    Parts parts;
    if (!row.value.isEmpty()) {
        const QFontMetrics fm(rowValueFont());
        parts.value = QSize(fm.horizontalAdvance(row.value), fm.height());
    }
    if (!row.badge.isEmpty()) {
        const QFontMetrics fm(rowBadgeFont());
        // As wide as the window's 40 % at most, as the list row keeps its trailing part.
        parts.badge = QSize(std::min(badgeTextWidth(row.badge) + 20, std::max(40, int(window()->width() * 0.4))),
                            fm.height() + 8);
    }
    const int right = std::max(parts.value.width(), parts.badge.width());
    const int rightHeight = parts.value.height() + parts.badge.height() +
                            (parts.value.isEmpty() || parts.badge.isEmpty() ? 0 : 4);
    std::vector<TabroPlacedPart> placed;
    const int partsWidth = row.parts.empty() ? 0 : int(std::ceil(_layParts(row, QRect(0, 0, width, 52), placed)));
    const int textWidth = width - 12 - (row.onTap ? 36 : 12) - (right ? right + 12 : 0) - (partsWidth > 0 ? partsWidth + 12 : 0);
    parts.titleHeight = tabroWrappedHeight(rowTitleFont(), textWidth, row.title);
    int textHeight = parts.titleHeight;
    if (!row.subtitle.isEmpty())
        textHeight += 2 + tabroWrappedHeight(rowSubtitleFont(bool(row.tone)), textWidth, row.subtitle);
    parts.height = std::max({52, textHeight + 16, rightHeight + 16});
    parts.texts = QRect(12, (parts.height - textHeight) / 2, std::max(1, textWidth), textHeight);
    return parts;
}

QString TabroRowList::measureKey(int index) const {
    const TabroRowValues& row = this->row(index);
    QString key = row.title + u'\x1f' + row.subtitle + u'\x1f' + row.value + u'\x1f' + row.badge + u'\x1f' +
                  (row.onTap ? u'1' : u'0') + (row.tone ? u'1' : u'0');
    for (const TabroCellPart& part : row.parts)
        key += u'\x1f' + QString::number(int(part.kind)) + part.text + (part.icon ? u"+"_qs : QString());
    return key;
}

double TabroRowList::_layParts(const TabroRowValues& row, const QRect& box, std::vector<TabroPlacedPart>& out) const {
    int right = 0;
    if (!row.value.isEmpty())
        right = QFontMetrics(rowValueFont()).horizontalAdvance(row.value);
    if (!row.badge.isEmpty())
        right = std::max(right, std::min(badgeTextWidth(row.badge) + 20, std::max(40, int(window()->width() * 0.4))));
    const double end = box.right() + 1 - (row.onTap ? 36 : 12) - (right ? right + 12 : 0);
    const double room = box.width() * 0.4;
    return end - TabroCellParts::lay(row.parts, QRectF(end - room, box.top() + 8, room, box.height() - 16), 13, out);
}

std::vector<TabroPlacedPart> TabroRowList::rowParts(int index, const QRect& box) const {
    std::vector<TabroPlacedPart> placed;
    _layParts(row(index), box, placed);
    return placed;
}

int TabroRowList::measureRow(int index, int width) const {
    return _parts(row(index), width).height;
}

void TabroRowList::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const TabroRowValues& row = this->row(index);
    const Parts parts = _parts(row, box.width());
    p.setRenderHint(QPainter::Antialiasing);
    const QRect texts = parts.texts.translated(box.topLeft());
    p.setPen(t.neutrals.text);
    paintWrapped(p, QRect(texts.left(), texts.top(), texts.width(), parts.titleHeight), rowTitleFont(), row.title);
    if (!row.subtitle.isEmpty()) {
        p.setPen(row.tone ? t.status(*row.tone).foreground : t.neutrals.muted);
        paintWrapped(p,
                     QRect(texts.left(), texts.top() + parts.titleHeight + 2, texts.width(),
                           texts.height() - parts.titleHeight - 2),
                     rowSubtitleFont(bool(row.tone)), row.subtitle);
    }
    const int rightEdge = box.right() + 1 - (row.onTap ? 36 : 12);
    const int rightHeight = parts.value.height() + parts.badge.height() +
                            (parts.value.isEmpty() || parts.badge.isEmpty() ? 0 : 4);
    int y = box.top() + (box.height() - rightHeight) / 2;
    if (!parts.value.isEmpty()) {
        p.setFont(rowValueFont());
        p.setPen(t.neutrals.text);
        p.drawText(QRect(rightEdge - parts.value.width(), y, parts.value.width(), parts.value.height()),
                   Qt::AlignRight | Qt::AlignVCenter, row.value);
        y += parts.value.height() + 4;
    }
    if (!parts.badge.isEmpty()) {
        const StatusColors colors = t.status(row.badgeTone);
        const QRectF badge(rightEdge - parts.badge.width(), y, parts.badge.width(), parts.badge.height());
        // Kept: rows repeat a few statuses, and an antialiased pill and a laid-out line per row
        // are most of a frame.
        tabroPaintRounded(p, badge, std::min(badge.height() / 2.0, 14.0), colors.background);
        p.setPen(colors.foreground);
        tabroPaintLine(p, badge.adjusted(10, 0, -10, 0), rowBadgeFont(), row.badge);
    }
    if (index + 1 < count()) {
        tabroPaintRule(p, box.left() + 12, box.right() + 1 - 12, box.bottom(), t.neutrals.divider);
    }
    if (!row.parts.empty())
        paintParts(p, rowParts(index, box), state, 13);
    if (row.onTap)
        TabroIcon::named(u"chevron_right")
            .paint(p, QRectF(box.right() + 1 - 32, box.top() + (box.height() - 20) / 2.0, 20, 20), t.neutrals.muted);
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, state.hovered, state.focused);
}

QString TabroRowList::spokenRow(int index) const {
    const TabroRowValues& row = this->row(index);
    return tabroSpokenRow({row.title, row.subtitle, row.value, row.badge});
}

void TabroRowList::pressRow(int index, int) {
    const auto tap = row(index).onTap;
    tap(); // may replace the rows
}

// ---- Search and sort ------------------------------------------------------------------------

QString TabroRowSearch::fold(const QString& text) {
    return text.toCaseFolded();
}

void TabroRowSearch::setTexts(std::vector<QString> texts) {
    _folded = std::move(texts);
    for (QString& text : _folded)
        text = fold(text);
}

std::vector<int> TabroRowSearch::matching(const QString& query, const std::vector<int>* among) const {
    const QString folded = fold(query);
    std::vector<int> out;
    const auto take = [&](int row) {
        if (row >= 0 && row < size() && _folded[size_t(row)].contains(folded))
            out.push_back(row);
    };
    if (among) {
        out.reserve(among->size());
        for (int row : *among)
            take(row);
    } else {
        out.reserve(_folded.size());
        for (int row = 0; row < size(); ++row)
            take(row);
    }
    return out;
}

std::vector<int> tabroSortedRows(int count, const std::function<bool(int a, int b)>& less) {
    std::vector<int> rows(size_t(std::max(0, count)));
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), less);
    return rows;
}

#include "moc_painted_list.cpp"
