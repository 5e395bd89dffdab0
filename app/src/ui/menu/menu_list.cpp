#include "ui/menu/menu_list.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

MenuList::MenuList(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(40);
}

MenuList::~MenuList() {
    // Kept rows belong to the caller: hand them back unparented from the viewport.
    for (const Entry& entry : _entries)
        if (entry.kept && entry.kept->parentWidget() == viewport()) {
            entry.kept->hide();
            entry.kept->setParent(nullptr);
        }
}

void MenuList::setEntries(std::vector<Entry> entries) {
    const int value = verticalScrollBar()->value();
    // A kept row that stays keeps its focus: it is not hidden on the way.
    QSet<QWidget*> staying;
    for (const Entry& entry : entries)
        if (entry.kept)
            staying.insert(entry.kept.data());
    for (auto it = _made.begin(); it != _made.end(); ++it) {
        const Entry& old = _entries[size_t(it.key())];
        if (old.kept) {
            if (!staying.contains(old.kept.data()))
                old.kept->hide();
        } else if (it.value()) {
            release(old, it.value());
        }
    }
    _made.clear();
    _pinned = -1;
    _entries = std::move(entries);
    recount();
    verticalScrollBar()->setValue(value);
    relayout();
}

QList<QWidget*> MenuList::madeRows() const {
    QList<QWidget*> rows;
    for (auto it = _made.begin(); it != _made.end(); ++it)
        rows.append(it.value());
    return rows;
}

int MenuList::contentHeight() const {
    return _spans.total();
}

void MenuList::recount() {
    _spans.setHeights(count(), [this](int row) { return _entries[size_t(row)].height; });
    const int room = viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, contentHeight() - room));
    verticalScrollBar()->setPageStep(std::max(1, room));
}

int MenuList::heightOf(QWidget* widget) const {
    const int width = viewport()->width();
    if (widget->hasHeightForWidth())
        return std::max(1, widget->heightForWidth(width));
    return std::max(1, widget->sizeHint().height());
}

QWidget* MenuList::made(int index) {
    if (QWidget* widget = _made.value(index))
        return widget;
    Entry& entry = _entries[size_t(index)];
    QWidget* widget = nullptr;
    if (entry.kept)
        widget = entry.kept.data();
    else if (entry.shape != 0 && entry.fill && !_spare.value(entry.shape).isEmpty()) {
        widget = _spare[entry.shape].takeLast();
        entry.fill(widget);
    } else if (entry.make)
        widget = entry.make();
    if (!widget)
        widget = new QWidget;
    if (widget->parentWidget() != viewport())
        widget->setParent(viewport());
    _made.insert(index, widget);
    return widget;
}

void MenuList::drop(int index) {
    QWidget* widget = _made.take(index);
    if (!widget)
        return;
    if (_entries[size_t(index)].kept)
        widget->hide();
    else
        release(_entries[size_t(index)], widget);
}

void MenuList::release(const Entry& entry, QWidget* widget) {
    widget->hide();
    // Enough spares for a few screens of rows; beyond that they go.
    constexpr qsizetype kSpares = 64;
    if (entry.shape != 0 && entry.fill) {
        QList<QWidget*>& spares = _spare[entry.shape];
        if (spares.size() < kSpares) {
            // A spare is nobody's row: it answers to no row's name until it is filled again.
            widget->setObjectName(QString());
            spares.append(widget);
            return;
        }
    }
    // A row may be rebuilding the list from its own click: it goes once that returns.
    widget->setParent(nullptr);
    widget->deleteLater();
}

void MenuList::scrollToRow(int index) {
    if (index < 0 || index >= count())
        return;
    verticalScrollBar()->setValue(_spans.top(index));
    relayout();
}

void MenuList::relayout() {
    if (_laying)
        return;
    _laying = true;
    const int width = viewport()->width();
    const int room = viewport()->height();
    QSet<int> wanted;
    for (int pass = 0; pass < 4; ++pass) {
        wanted.clear();
        const int y = verticalScrollBar()->value();
        bool changed = false;
        const auto [first, last] = _spans.rowsIn(y, y + room);
        for (int i = first; first >= 0 && i <= last; ++i) {
            wanted.insert(i);
            QWidget* widget = made(i);
            const int height = heightOf(widget);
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
            const int group = _entries[size_t(row)].group;
            for (int h = row; group >= 0 && h >= 0; --h)
                if (_entries[size_t(h)].pinned && _entries[size_t(h)].group == group)
                    return h;
            return -1;
        },
        [this](int row) { return _entries[size_t(row)].pinned; });
    _pinned = held ? held->row : -1;
    if (_pinned >= 0)
        wanted.insert(_pinned);
    const QList<int> madeNow = _made.keys();
    for (int index : madeNow)
        if (!wanted.contains(index))
            drop(index);
    for (int index : std::as_const(wanted)) {
        QWidget* widget = made(index);
        // The held header stands where the next header pushed it.
        const int top = (index == _pinned ? held->top : _spans.top(index)) - y;
        widget->setGeometry(0, top, width, _entries[size_t(index)].height);
        widget->show();
    }
    if (_pinned >= 0)
        _made.value(_pinned)->raise();
    _laying = false;
}

void MenuList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        for (Entry& entry : _entries)
            if (!entry.kept)
                entry.height = std::max(1, entry.height);
    recount();
    relayout();
}

void MenuList::scrollContentsBy(int, int) {
    relayout();
}

bool MenuList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QAbstractScrollArea::viewportEvent(event);
}

void MenuList::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0 && verticalScrollBar()->value() == 0 && onPull)
        onPull();
    QAbstractScrollArea::wheelEvent(event);
}

void MenuTapRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap) {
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
