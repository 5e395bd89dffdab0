#pragma once
// Whether a label's room holds all of its text: its words broken at spaces into lines of the
// label's width, every word within that width and every line within its height.

#include <QFontMetrics>
#include <QLabel>

[[nodiscard]] inline bool labelHoldsItsText(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, room.width(), 1 << 20), int(Qt::AlignLeft | Qt::TextWordWrap),
                                           label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}
