/*
 * Draws records as numbered rows and saves each new order as soon as it is made. A clicked arrow
 * or a released OrderHandle ends in move(), which turns away idle and out-of-range moves and
 * passes the rest to send(). There the new order is shown first and saved after, and the former
 * list comes back when saving fails. Rows keep the index they were built with, so a change of
 * _items or _busy has to be followed by rebuild().
 */
#include "ui/menu/order_section.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

// The grip of a row: pressing it and letting go elsewhere moves the row.
class OrderHandle : public QWidget {
public:
    OrderHandle(OrderSection* section, int row, QWidget* parent)
        : QWidget(parent), _section(section), _row(row) {
        setFixedSize(28, 32);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink =
            isEnabled() ? TabroTheme::of(this).neutrals.icon : TabroTheme::of(this).neutrals.divider;
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Two columns of three dots, at x 10 and 18 and y 10, 16 and 22, which centres the grip in
        // the fixed 28 by 32 box.
        for (int col = 0; col < 2; ++col)
            for (int line = 0; line < 3; ++line)
                p.drawEllipse(QPointF(10 + col * 8, 10 + line * 6), 1.8, 1.8);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            _pressed = true;
            setCursor(Qt::ClosedHandCursor);
        }
    }
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so the drop is told by its global height. The call comes last because it can rebuild the
    // rows, this handle among them.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!_pressed || event->button() != Qt::LeftButton)
            return;
        _pressed = false;
        setCursor(Qt::OpenHandCursor);
        if (_section)
            _section->dragEnded(_row, int(event->globalPosition().y()));
    }

private:
    QPointer<OrderSection> _section;
    int _row;
    bool _pressed = false;
};

// _items is filled from _params, not from params, which has been moved from by then; this relies
// on _params being declared before _items.
OrderSection::OrderSection(OrderSectionParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _items(_params.items) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _rows = new QWidget;
    _rowList = new QVBoxLayout(_rows);
    _rowList->setContentsMargins(0, 0, 0, 0);
    _rowList->setSpacing(0);
    _section = new CardSection({.title = _params.title, .body = _rows, .note = _params.note}, this);
    _section->setObjectName(_params.sectionKey);
    column->addWidget(_section);
    rebuild();
}

// A list that comes during a move is passed over, since send() still holds the order it may have
// to put back.
void OrderSection::setItems(QList<OrderSectionItem> items) {
    // The same rows again need no new widgets.
    if (_busy || items == _items)
        return;
    _items = std::move(items);
    rebuild();
}

// Counts the centres above y. With other centres at 60, 100 and 140, a drop at 110 gives 2, and
// one at exactly 100 gives 1, because an equal centre does not count.
int OrderSection::dropPosition(const QList<int>& otherCentres, int y) {
    int position = 0;
    for (const int centre : otherCentres)
        position += centre < y ? 1 : 0;
    return position;
}

void OrderSection::dragEnded(int from, int globalY) {
    QList<int> centres;
    for (int i = 0; i < _rowList->count(); ++i) {
        QWidget* row = _rowList->itemAt(i)->widget();
        if (!row || i == from)
            continue;
        // Global heights, to match the one the handle reports. The dragged row is left out, so the
        // count is already its index in the list without it, and a drop back in its own place
        // gives from again.
        centres << row->mapToGlobal(QPoint(0, row->height() / 2)).y();
    }
    move(from, dropPosition(centres, globalY));
}

void OrderSection::move(int from, int to) {
    // A move that stops here sends nothing and does not call onDone either.
    if (_busy || from == to || from < 0 || to < 0 || from >= _items.size() || to >= _items.size())
        return;
    send(from, to);
}

void OrderSection::send(int from, int to) {
    _calls.run(QStringLiteral("order"), [this, from, to](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QList<OrderSectionItem> before = _items;
        QList<OrderSectionItem> after = _items;
        // The row is taken out before it is put back, so to counts in the shortened list: for A B
        // C D, moving 0 to 2 gives B C A D. The largest to that move() lets through, size - 1,
        // appends to that list.
        after.insert(to, after.takeAt(from));
        _items = after;
        _busy = true;
        rebuild();
        auto saveCall = guard(this, [onSave = _params.onSave, after] { return onSave(after); });
        const bool sent = co_await ticket.step(saveCall);
        // Cleared before the rows are drawn again, or their arrows and handles would stay
        // disabled. It also means that a setItems() called from onDone is accepted.
        _busy = false;
        if (!sent)
            _items = before;
        rebuild();
        if (_params.onDone)
            _params.onDone();
    });
}

void OrderSection::rebuild() {
    // takeAt() hands over the layout item, which is deleted here; deleting it does not delete its
    // widget, so the row is dropped separately.
    while (QLayoutItem* item = _rowList->takeAt(0)) {
        tabroDropLater(item->widget());
        delete item;
    }
    BoundTexts& texts = boundTexts(this);
    for (int i = 0; i < _items.size(); ++i) {
        const QString id = _items[i].id;
        auto* row = new QWidget(_rows);
        row->setObjectName(QStringLiteral("order-") + id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 6, 0, 6);
        line->setSpacing(8);
        QLabel* position = tabroMakeLabel(row, QString::number(i + 1), false);
        position->setObjectName(QStringLiteral("orderPosition"));
        position->setFixedWidth(28);
        followTheme(position, 12, QFont::Normal, mutedInk);
        line->addWidget(position);
        QLabel* name = tabroMakeLabel(row, plainText(_items[i].name));
        name->setObjectName(QStringLiteral("orderName"));
        followTheme(name, 14, QFont::Normal, textInk);
        line->addWidget(name, 1);
        const auto arrow = [&](Qt::ArrowType type, const QString& key, TextOf tip, bool enabled, int to) {
            auto* button = new QToolButton(row);
            button->setObjectName(key + id);
            button->setArrowType(type);
            button->setAutoRaise(true);
            texts.toolTip(button, std::move(tip));
            button->setEnabled(enabled);
            // The indexes are copied into the connection, while the rest of the helper works by
            // reference and only during this pass of the loop. For the middle one of three rows
            // the arrows call move(1, 0) and move(1, 2).
            connect(button, &QToolButton::clicked, this, [this, i, to] { move(i, to); });
            line->addWidget(button);
        };
        arrow(Qt::UpArrow, QStringLiteral("orderUp-"), &MenuTexts::moveUp, i > 0 && !_busy, i - 1);
        arrow(Qt::DownArrow, QStringLiteral("orderDown-"), &MenuTexts::moveDown,
              i + 1 < _items.size() && !_busy, i + 1);
        auto* handle = new OrderHandle(this, i, row);
        handle->setObjectName(QStringLiteral("orderHandle-") + id);
        handle->setEnabled(!_busy);
        line->addWidget(handle);
        // A line under every row but the last.
        if (i + 1 < _items.size())
            followTheme(row, [row](const TabroTheme& t) {
                tabroSetBox(row, {.border = t.neutrals.divider, .borderWidth = 1, .edges = Qt::BottomEdge});
            });
        _rowList->addWidget(row);
    }
}

#include "moc_order_section.cpp"
