/*
 * Lays out, paints and steers a long list of rows of differing heights, keeping live rows for the
 * part in view. setEntries stores the descriptions, recount turns their heights into tops and a
 * scroll range, and relayout makes, measures, places and drops rows; scrolling, resizing and
 * content changes lead back to relayout. The mouse and key handlers look rows up in _rows by
 * position or index, so they work on what was last laid out. The hover, pinned and current marks
 * are indexes into _entries and lose their meaning when the entries are replaced.
 */
#include "ui/menu/menu_list.h"

#include "theme/tabro_theme.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

// Dish rows are painted and are no widgets, so they reach the list through these callbacks: a
// repaint is asked of the viewport for the row's rectangle, a changed size lays the list out
// again, and a new description is spoken anew.
MenuList::MenuList(QWidget* parent)
    : QAbstractScrollArea(parent), _rows(viewport(), [this](MenuDishRow* row) {
          row->onRepaint = [this, row] { viewport()->update(row->rect()); };
          row->onResized = [this] { relayout(); };
          row->onDescribed = [this] { speak(); };
      }) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(40);
}

MenuList::~MenuList() {
    // Kept rows belong to the caller: hand them back unparented from the viewport.
    for (const Entry& entry : _entries)
        if (entry.kept && entry.kept->parentWidget() == viewport()) {
            // Left under the viewport they would be deleted with it by Qt's ownership. A kept
            // widget that has since moved to another parent is passed over.
            entry.kept->hide();
            entry.kept->setParent(nullptr);
        }
}

// The old indexes mean nothing in the new entries, so the current row is carried over by its key,
// read before the old entries go. An empty key, or one that is gone, carries nothing over; with
// duplicate keys the first match wins.
void MenuList::setEntries(std::vector<Entry> entries) {
    const int value = verticalScrollBar()->value();
    const QString currentKey = _current >= 0 ? _entries[size_t(_current)].key : QString();
    _rows.dropAll(_entries, entries);
    _hoverHeading = _hoverPlace = _pressHeading = _pressPlace = -1;
    _pinned = -1;
    _current = -1;
    _entries = std::move(entries);
    if (!currentKey.isEmpty())
        for (int i = 0; i < count(); ++i)
            if ((_entries[size_t(i)].dish || _entries[size_t(i)].heading) && _entries[size_t(i)].key == currentKey) {
                _current = i;
                break;
            }
    recount();
    verticalScrollBar()->setValue(value);
    relayout();
    if (hasFocus())
        keysInView();
    viewport()->update();
}

const MenuHeading* MenuList::heading(const QString& key) const {
    const MenuPaintedHeading* painted = _rows.headingNamed(key);
    return painted ? &painted->row : nullptr;
}

QRect MenuList::headingRect(const QString& key) const {
    const MenuPaintedHeading* painted = _rows.headingNamed(key);
    return painted ? painted->rect : QRect();
}

int MenuList::contentHeight() const {
    return _spans.total();
}

// Tops, total and scroll range come from here, so it has to follow a change of row heights or of
// the viewport's height. Content of 1000 in a room of 400 gives a range of 0 to 600; shorter
// content than the room gives 0 to 0.
void MenuList::recount() {
    _spans.setHeights(count(), [this](int row) { return _entries[size_t(row)].height; });
    const int room = viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, contentHeight() - room));
    verticalScrollBar()->setPageStep(std::max(1, room));
}

void MenuList::make(int index) {
    _rows.make(index, _entries[size_t(index)], index == _current && hasFocus());
}

void MenuList::drop(int index) {
    // Checked before the drop, while the heading can still be found; otherwise the hover mark
    // would stay on an index with no painted row.
    if (_hoverHeading == index && _rows.heading(index))
        _hoverHeading = _hoverPlace = -1;
    _rows.drop(index, _entries[size_t(index)]);
}

void MenuList::scrollToRow(int index) {
    if (index < 0 || index >= count())
        return;
    verticalScrollBar()->setValue(_spans.top(index));
    relayout();
}

void MenuList::relayout() {
    // Changing the scroll range or placing rows can send events that lead back here. The flag
    // makes those inner calls return at once, so one layout at a time works on _rows.
    if (_laying)
        return;
    _laying = true;
    const int width = viewport()->width();
    const int room = viewport()->height();
    QSet<int> wanted;
    // A stored height may be out of date until the row is made and measured, and a corrected one
    // changes which rows are in view. Rows stored at 100 in a room of 600 show about six; measured
    // at 50, the next pass must take in about twelve. A pass that changes nothing ends the loop,
    // and the limit of four keeps heights that never settle from hanging it.
    for (int pass = 0; pass < 4; ++pass) {
        wanted.clear();
        const int y = verticalScrollBar()->value();
        bool changed = false;
        const auto [first, last] = _spans.rowsIn(y, y + room);
        for (int i = first; first >= 0 && i <= last; ++i) {
            wanted.insert(i);
            make(i);
            const int height = _rows.heightOf(i, width);
            if (height != _entries[size_t(i)].height) {
                _entries[size_t(i)].height = height;
                changed = true;
            }
        }
        if (!changed)
            break;
        recount();
    }
    const int y = verticalScrollBar()->value();
    // The header of the group the top row belongs to, when it scrolled above the top.
    const auto held = _spans.heldHeading(
        y,
        [this](int row) {
            // Walks up from the given row to the nearest pinned entry of the same group. With a
            // header at 4 and its dishes at 5 to 9, row 7 gives 4. A row with a negative group has
            // no header to hold.
            const int group = _entries[size_t(row)].group;
            for (int h = row; group >= 0 && h >= 0; --h)
                if (_entries[size_t(h)].pinned && _entries[size_t(h)].group == group)
                    return h;
            return -1;
        },
        [this](int row) { return _entries[size_t(row)].pinned; });
    _pinned = held ? held->row : -1;
    if (_pinned >= 0) {
        // The held header may lie above the view, where the passes didn't count it; without this
        // it would be dropped just below.
        wanted.insert(_pinned);
        make(_pinned);
    }
    for (int index : _rows.indexes())
        if (!wanted.contains(index))
            drop(index);
    for (int index : std::as_const(wanted)) {
        // The held header stands where the next header pushed it.
        const int top = (index == _pinned ? held->top : _spans.top(index)) - y;
        _rows.place(index, QRect(0, top, width, _entries[size_t(index)].height));
    }
    if (_pinned >= 0)
        if (QWidget* header = _rows.widget(_pinned))
            header->raise();
    _laying = false;
}

MenuDishRow* MenuList::dishAt(const QPoint& pos, int* index) const {
    // The held header covers what scrolls under it.
    if (QWidget* header = _rows.widget(_pinned); header && header->geometry().contains(pos))
        return nullptr;
    if (auto* held = _rows.heading(_pinned); held && held->rect.contains(pos))
        return nullptr;
    for (auto it = _rows.dishes().begin(); it != _rows.dishes().end(); ++it)
        if (it.value()->rect().contains(pos)) {
            if (index)
                *index = it.key();
            return it.value();
        }
    return nullptr;
}

void MenuList::paintDishes(const QRect& area) {
    QPainter painter(viewport());
    for (MenuDishRow* row : _rows.dishes()) {
        const QRect box = row->rect();
        if (!box.intersects(area))
            continue;
        painter.save();
        painter.translate(box.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
        row->paint(painter);
        painter.restore();
    }
    // The held header last: it covers what scrolls under it.
    const TabroTheme& theme = TabroTheme::of(this);
    const auto paintHeading = [&](const MenuPaintedHeading& heading, int index) {
        heading.paint(painter, theme,
                      {.hovered = _hoverHeading == index,
                       .hoverPlace = _hoverPlace,
                       .focused = hasFocus() && _current == index,
                       .keyPlace = _keyPlace});
    };
    for (auto it = _rows.headings().begin(); it != _rows.headings().end(); ++it)
        if (it.key() != _pinned && it->rect.intersects(area))
            paintHeading(*it, it.key());
    if (auto* held = _rows.heading(_pinned); held && held->rect.intersects(area))
        paintHeading(*held, _pinned);
}

int MenuList::headingAt(const QPoint& pos, int* place) const {
    int found = -1;
    // The held header covers what scrolls under it.
    if (auto* held = _rows.heading(_pinned); held && held->rect.contains(pos))
        found = _pinned;
    for (auto it = _rows.headings().begin(); found < 0 && it != _rows.headings().end(); ++it)
        if (it->rect.contains(pos))
            found = it.key();
    if (place)
        *place = found >= 0 ? _rows.heading(found)->placeAt(pos) : -1;
    return found;
}

void MenuList::pressHeading(int index, int place) {
    auto* found = _rows.heading(index);
    if (!found)
        return;
    // A copy: the press may set new entries, and these rows go with them.
    const std::function<void()> action = found->action(place);
    if (action)
        action();
}

// The order matters: the old row loses its mark while _current still names it, the view scrolls,
// and relayout makes the new row if it was out of view, so that there is a row to mark and
// describe at the end. A negative index just clears the current row.
void MenuList::setCurrent(int index) {
    if (MenuDishRow* before = _rows.dish(_current))
        before->setFocused(false);
    if (auto* before = _rows.heading(_current))
        viewport()->update(before->rect);
    _current = index;
    _keyPlace = -1;
    if (index < 0)
        return;
    const int y = verticalScrollBar()->value();
    const int top = _spans.top(index);
    const int bottom = top + _spans.height(index);
    // A held header covers the top of the view.
    int covered = 0;
    if (QWidget* header = _rows.widget(_pinned))
        covered = header->geometry().bottom() + 1;
    else if (auto* held = _rows.heading(_pinned); held && _pinned != index)
        covered = held->rect.bottom() + 1;
    // With 290 scrolled, a row at 300 and a held header 40 high, the row starts above 330, so the
    // list scrolls to 260 and the row stands right under the header.
    if (top < y + covered)
        verticalScrollBar()->setValue(std::max(0, top - covered));
    else if (bottom > y + viewport()->height())
        verticalScrollBar()->setValue(bottom - viewport()->height());
    relayout();
    if (MenuDishRow* row = _rows.dish(index))
        row->setFocused(hasFocus());
    if (auto* now = _rows.heading(index))
        viewport()->update(now->rect);
    speak();
}

// Painted rows are no widgets that assistive tools could find, so the list itself takes on the
// name and description of its current row. A heading is named by its texts and described by the
// part the keys are on; with no current row both become empty.
void MenuList::speak() {
    if (auto* found = _rows.heading(_current)) {
        setAccessibleName(tabroSpokenRow({found->row.title, found->row.rest, found->row.subtitle,
                                          found->row.chip.value_or(QString())}));
        setAccessibleDescription(_keyPlace >= 0 && _keyPlace < int(found->places.size())
                                     ? found->places[size_t(_keyPlace)].name
                                     : QString());
        return;
    }
    MenuDishRow* row = _rows.dish(_current);
    setAccessibleName(row ? row->accessibleName() : QString());
    setAccessibleDescription(row ? row->accessibleDescription() : QString());
}

void MenuList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = key == Qt::Key_Down ? 1 : -1;
        // Entries that are neither dishes nor pressable are stepped over. With no current row,
        // Down starts at 0, while Up starts at -2 and finds nothing. The key is accepted even at
        // the ends, so the base class doesn't scroll on it.
        for (int i = _current + step; i >= 0 && i < count(); i += step)
            if (_entries[size_t(i)].dish || reachable(i)) {
                setCurrent(i);
                break;
            }
        event->accept();
        return;
    }
    if (auto* found = _rows.heading(_current)) {
        const int places = int(found->places.size());
        if (key == Qt::Key_Right || key == Qt::Key_Left) {
            int to = _keyPlace;
            // Parts that can't be pressed are skipped, and -1 is the row itself. If parts 0 and 2
            // press and 1 does not, Right goes from 0 to 2 and Left from 0 to -1; a step past
            // either end leaves the place as it is.
            do
                to += key == Qt::Key_Right ? 1 : -1;
            while (to >= 0 && to < places && !found->places[size_t(to)].press);
            if (to >= -1 && to < places) {
                _keyPlace = to;
                viewport()->update(found->rect);
                speak();
            }
            event->accept();
            return;
        }
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
            pressHeading(_current, _keyPlace);
            event->accept();
            return;
        }
    }
    if (MenuDishRow* row = _rows.dish(_current); row && row->key(key)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void MenuList::keysInView() {
    if (!_rows.dish(_current)) {
        // The keys start on the first dish in view.
        int first = -1;
        // A dish cut off by the top edge doesn't count. The smallest index is found by comparing,
        // so the order of rows in the container doesn't matter; with no such dish _current becomes
        // -1.
        for (auto it = _rows.dishes().begin(); it != _rows.dishes().end(); ++it)
            if ((first < 0 || it.key() < first) && it.value()->rect().top() >= 0)
                first = it.key();
        _current = first;
    }
    if (MenuDishRow* row = _rows.dish(_current))
        row->setFocused(true);
    speak();
}

void MenuList::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    keysInView();
}

void MenuList::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (MenuDishRow* row = _rows.dish(_current))
        row->setFocused(false);
    if (auto* found = _rows.heading(_current))
        viewport()->update(found->rect);
}

bool MenuList::reachable(int index) {
    const Entry& entry = _entries[size_t(index)];
    if (!entry.heading)
        return false;
    // A heading out of view has no painted row yet, so one is made and laid out at the present
    // width to learn whether it can be pressed. The next relayout drops it again if it stands
    // outside the view.
    make(index);
    auto* found = _rows.heading(index);
    if (!found)
        return false;
    found->layOut(viewport()->width());
    return found->presses();
}

void MenuList::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _rows.retranslate();
        relayout();
    }
}

void MenuList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    recount();
    relayout();
}

void MenuList::scrollContentsBy(int, int) {
    relayout();
    viewport()->update();
}

bool MenuList::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        relayout();
        viewport()->update();
        break;
    case QEvent::Paint:
        paintDishes(static_cast<QPaintEvent*>(event)->rect());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const QPoint at = mouse->position().toPoint();
        int place = -1;
        if (const int heading = headingAt(at, &place); heading >= 0) {
            _pressed = nullptr;
            _pressHeading = heading;
            _pressPlace = place;
            setFocus(Qt::MouseFocusReason);
            return true;
        }
        int index = -1;
        MenuDishRow* row = dishAt(at, &index);
        _pressed = row;
        if (!row)
            break;
        if (index != _current) {
            if (MenuDishRow* before = _rows.dish(_current))
                before->setFocused(false);
            _current = index;
        }
        // _current has to be set by now, because focusInEvent marks the row it names. When the
        // list already has the focus no such event comes, so the row is marked and spoken here as
        // well.
        setFocus(Qt::MouseFocusReason);
        row->setFocused(true);
        speak();
        row->press(at - row->rect().topLeft());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && _pressHeading >= 0) {
            // A heading acts on release, and just when the pointer is still on the part that was
            // pressed; sliding off first cancels it. The press is cleared before the action runs,
            // since that may replace the entries.
            const int heading = std::exchange(_pressHeading, -1);
            const int pressedPlace = std::exchange(_pressPlace, -1);
            int place = -1;
            if (headingAt(mouse->position().toPoint(), &place) == heading && place == pressedPlace)
                pressHeading(heading, place);
            return true;
        }
        if (mouse->button() != Qt::LeftButton || !_pressed)
            break;
        MenuDishRow* row = _pressed;
        _pressed = nullptr;
        // The row was filled with another dish or left the view since the press.
        if (!_rows.dishes().values().contains(row))
            return true;
        row->release(mouse->position().toPoint() - row->rect().topLeft());
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        int place = -1;
        const int heading = headingAt(at, &place);
        if (heading != _hoverHeading || place != _hoverPlace) {
            for (const int was : {_hoverHeading, heading})
                if (auto* found = _rows.heading(was))
                    viewport()->update(found->rect);
            _hoverHeading = heading;
            _hoverPlace = place;
        }
        if (heading >= 0) {
            const bool presses = bool(_rows.heading(heading)->action(place));
            if (presses)
                viewport()->setCursor(Qt::PointingHandCursor);
            else
                viewport()->unsetCursor();
        } else if (MenuDishRow* row = dishAt(at))
            row->hover(at - row->rect().topLeft());
        else
            viewport()->unsetCursor();
        break;
    }
    case QEvent::Leave:
        if (auto* found = _rows.heading(_hoverHeading))
            viewport()->update(found->rect);
        _hoverHeading = _hoverPlace = -1;
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        int place = -1;
        if (const int heading = headingAt(help->pos(), &place); heading >= 0) {
            const QString tip = place >= 0 ? _rows.heading(heading)->places[size_t(place)].tip : QString();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, viewport());
            return true;
        }
        MenuDishRow* row = dishAt(help->pos());
        if (!row)
            break;
        const QString tip = row->tipAt(help->pos() - row->rect().topLeft());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MenuList::wheelEvent(QWheelEvent* event) {
    // Read before the base class scrolls, so the turn that reaches the top doesn't count as a
    // pull: from 40 it scrolls to 0, and the next turn up calls onPull.
    if (event->angleDelta().y() > 0 && verticalScrollBar()->value() == 0 && onPull)
        onPull();
    QAbstractScrollArea::wheelEvent(event);
}

void MenuTapRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap) {
        // A copy, as the tap may delete this row and onTap with it; for the same reason nothing of
        // the row is touched afterwards.
        const auto tap = onTap;
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MenuTapRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    if (bottom.alpha() > 0)
        painter.fillRect(QRect(0, height() - 1, width(), 1), bottom);
}

bool MenuFlowBox::hasHeightForWidth() const {
    return layout() && layout()->hasHeightForWidth();
}

// The layout works out the height its contents need at this width; without a layout the box
// answers as a plain QWidget.
int MenuFlowBox::heightForWidth(int width) const {
    return layout() ? layout()->totalHeightForWidth(width) : QWidget::heightForWidth(width);
}

TabroButton* menuCompactButton(QWidget* parent, const QString& label, const QString& key,
                               std::function<void()> action, TabroButtonKind kind, TabroIcon glyph) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = glyph,
                            .kind = kind,
                            .compact = true,
                            .key = key},
                           parent);
}

#include "moc_menu_list.cpp"
