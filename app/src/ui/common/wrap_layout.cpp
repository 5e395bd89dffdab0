#include "ui/common/wrap_layout.h"

#include <QWidget>

#include <algorithm>

WrapLayout::WrapLayout(QWidget* parent, int gap, bool centred)
    : QLayout(parent), _gap(gap), _centred(centred) {
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QLayoutItem* WrapLayout::takeAt(int index) {
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

QSize WrapLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : _items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

QSize WrapLayout::sizeHint() const {
    if (!_oneLineHint)
        return minimumSize();
    QSize size(0, 0);
    int shown = 0;
    for (const QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        size.rwidth() += hint.width();
        size.setHeight(std::max(size.height(), hint.height()));
        ++shown;
    }
    size.rwidth() += std::max(0, shown - 1) * _gap;
    const QMargins m = contentsMargins();
    return size.grownBy(m);
}

void WrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    place(rect, true);
}

int WrapLayout::place(const QRect& rect, bool apply) const {
    return place(rect, apply, _balanced ? perLine(rect) : 0);
}

int evenPerLine(int count, int lines) {
    return lines > 0 ? (count + lines - 1) / lines : count;
}

int WrapLayout::perLine(const QRect& rect) const {
    // As many lines as filling each in turn takes, the items spread evenly over them.
    int lines = 0;
    int shown = 0;
    place(rect, false, 0, &lines);
    for (const QLayoutItem* item : _items)
        shown += item->isEmpty() ? 0 : 1;
    return lines > 1 ? evenPerLine(shown, lines) : 0;
}

int WrapLayout::place(const QRect& rect, bool apply, int most, int* lines) const {
    int x = rect.x();
    int y = rect.y();
    int line = 0;
    int onLine = 0;
    if (lines)
        *lines = 1;
    QList<QPair<QLayoutItem*, QRect>> placed;
    auto flush = [&] {
        const int shift = _alignEnd && !placed.isEmpty() ? rect.right() - placed.last().second.right() : 0;
        for (auto& [item, box] : placed) {
            box.translate(std::max(0, shift), 0);
            if (_centred)
                box.moveTop(y + (line - box.height()) / 2);
            item->setGeometry(box);
        }
        placed.clear();
    };
    for (QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        QSize hint = item->sizeHint();
        if (x > rect.x() && (x + hint.width() > rect.right() + 1 || (most > 0 && onLine >= most))) {
            if (apply)
                flush();
            x = rect.x();
            y += line + (_lineGap >= 0 ? _lineGap : _gap);
            line = 0;
            onLine = 0;
            if (lines)
                ++*lines;
        }
        ++onLine;
        // Wider than the whole row (a long period at a large text size): it takes the row, down to
        // its own minimum, and shortens its text, rather than standing past the row's edge.
        if (hint.width() > rect.width())
            hint.setWidth(std::max(rect.width(), item->minimumSize().width()));
        // An item that stacks when narrower (a segmented choice) is as tall as it is at its width.
        if (item->hasHeightForWidth())
            hint.setHeight(std::max(hint.height(), item->heightForWidth(hint.width())));
        if (apply)
            placed.append({item, QRect(QPoint(x, y), hint)});
        x += hint.width() + _gap;
        line = std::max(line, hint.height());
    }
    if (apply)
        flush();
    return y + line - rect.y();
}
