/*
 * Lays its visible items out at equal width and shared height, or in a column when the room is
 * narrow. One routine, place(), does the arithmetic both for measuring and for setting geometry,
 * so the height reported for a width agrees with the one applied. Changes to the items or the gaps
 * invalidate the layout, which makes Qt ask for the sizes again.
 */
#include "ui/common/same_height_row.h"

#include <QWidget>

#include <algorithm>

namespace {
// The child's own height at a fixed width: wrapped text grows, a fixed box keeps its hint.
int naturalHeight(const QLayoutItem* item, int width) {
    const int own = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    // A minimum height overrides a smaller hint: a hint of 30 with a minimum of 40 gives 40.
    return std::max(own, item->minimumSize().height());
}
} // namespace

SameHeightRow::SameHeightRow(QWidget* parent, int gap) : QLayout(parent), _gap(gap) {
    setContentsMargins(0, 0, 0, 0);
}

SameHeightRow::~SameHeightRow() {
    // The layout owns its items but not the widgets in them, which belong to their parent. takeAt
    // returns null once the list is empty, and that ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void SameHeightRow::setGap(int gap) {
    _gap = gap;
    invalidate();
}

void SameHeightRow::setColumnBelow(int width, int gap) {
    _columnBelow = width;
    _columnGap = gap;
    invalidate();
}

void SameHeightRow::addItem(QLayoutItem* item) {
    _items.append(item);
    invalidate();
}

QLayoutItem* SameHeightRow::takeAt(int index) {
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem* item = _items.takeAt(index);
    invalidate();
    return item;
}

QList<QLayoutItem*> SameHeightRow::shown() const {
    QList<QLayoutItem*> items;
    // A hidden widget's item reports itself empty, so it takes neither a share of the width nor a
    // gap.
    for (QLayoutItem* item : _items)
        if (!item->isEmpty())
            items.append(item);
    return items;
}

int SameHeightRow::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    // place() works inside the margins, so they come off the width first and are added to the
    // height afterwards.
    return place(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
}

QSize SameHeightRow::sizeHint() const {
    const QList<QLayoutItem*> items = shown();
    int width = 0;
    for (const QLayoutItem* item : items)
        width += item->sizeHint().width();
    // With no items the count of gaps would be -1, hence the lower bound of 0.
    width += std::max<int>(0, int(items.size()) - 1) * _gap;
    const QMargins m = contentsMargins();
    width += m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize SameHeightRow::minimumSize() const {
    const QList<QLayoutItem*> items = shown();
    int widest = 0;
    for (const QLayoutItem* item : items)
        widest = std::max(widest, item->minimumSize().width());
    // With a column to fall back to, one child's width is enough; else all of them side by side.
    const int n = int(items.size());
    // Three children, the widest 100, with a gap of 16 need 332 side by side, but 100 when a
    // column is allowed.
    const int width = _columnBelow > 0 || n == 0 ? widest : n * widest + (n - 1) * _gap;
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), heightForWidth(width + m.left() + m.right())};
}

void SameHeightRow::setGeometry(const QRect& rect) {
    // The base call stores the rectangle that contentsRect() reads on the next line, so it has to
    // come first.
    QLayout::setGeometry(rect);
    place(contentsRect(), true);
}

int SameHeightRow::place(const QRect& rect, bool apply) const {
    const QList<QLayoutItem*> items = shown();
    const int n = int(items.size());
    if (n == 0)
        return 0;
    const int width = std::max(0, rect.width());
    // The width compared here is without margins. The default threshold of 0 keeps the row form,
    // since the width is at least 0.
    if (inColumn(width)) {
        int y = rect.y();
        for (QLayoutItem* item : items) {
            const int h = naturalHeight(item, width);
            if (apply)
                item->setGeometry(QRect(rect.x(), y, width, h));
            y += h + _columnGap;
        }
        // Takes off the gap added after the last child: heights 40 and 60 with a gap of 12 bring y
        // to 124, and 112 is returned.
        return y - _columnGap - rect.y();
    }
    // Integer division leaves the remainder free at the right: width 502, three children and a gap
    // of 16 give 156 each, with 2 pixels over.
    const int w = std::max(0, (width - (n - 1) * _gap) / n);
    // First pass: every child at the shared width, any height; the tallest sets the row.
    int h = 0;
    for (const QLayoutItem* item : items)
        h = std::max(h, naturalHeight(item, w));
    // Second pass: each child takes the row's height.
    if (apply)
        for (int i = 0; i < n; ++i)
            items[i]->setGeometry(QRect(rect.x() + i * (w + _gap), rect.y(), w, h));
    return h;
}
