/*
 * Holds one framed column of the wide board and the block of returned orders that can stand at the
 * end of such a column or directly on the narrow page. The column passes its cards to a CardStack
 * inside a scroll area and paints its own rounded background, while the returned block rebuilds
 * its card widgets when the orders change.
 */
#include "ui/delivery/dispatch_columns.h"

#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "ui/delivery/dispatch_returned.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReturnedBlock::ReturnedBlock(std::function<void(const QString&)> onOpen, QWidget* parent)
    : QWidget(parent), _onOpen(std::move(onOpen)) {
    setObjectName(u"column-RETURNED"_s);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
}

void ReturnedBlock::setOrders(const QList<ReturnedOrder>& orders) {
    // _made lets the first call through even with an empty list; otherwise it would equal the
    // initial _orders and the empty block would not be hidden.
    if (_made && orders == _orders)
        return;
    _made = true;
    _orders = orders;
    auto* box = static_cast<QVBoxLayout*>(layout());
    tabroEmptyLayout(box);
    for (const ReturnedOrder& order : _orders)
        box->addWidget(new ReturnedCardView(order, _onOpen, this));
    // Reached only when the orders changed, so a visibility set by the owner survives a repeat of
    // the same list.
    setVisible(!_orders.isEmpty());
}

// The title may be empty here and be set later through setTitle(). A given returned block goes
// below the cards and scrolls with them; null leaves it out.
DispatchColumn::DispatchColumn(const QString& code, const QString& title, BoardCardAction onAction,
                               ReturnedBlock* returned, QWidget* parent)
    : TabroControl(parent) {
    setObjectName(u"column-"_s + code);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 12, 10, 0);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    _title = tabroPlainLabel(title, 14, QFont::DemiBold, theme().neutrals.text, u"title-"_s + code);
    header->addWidget(_title);
    header->addStretch(1);
    _count = new TabroCount(0, this);
    _count->setObjectName(u"count-"_s + code);
    header->addWidget(_count);
    column->addLayout(header);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"scroll-"_s + code);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport and the content stay unfilled so that the background drawn in paintEvent()
    // shows through.
    _scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 10);
    list->setSpacing(8);
    _stack = new CardStack(std::move(onAction), content);
    list->addWidget(_stack);
    if (returned)
        list->addWidget(returned);
    list->addStretch(1);
    _scroll->setWidget(content);
    column->addWidget(_scroll, 1);
}

// The count is given apart from the cards because the owner may count by its own rule, as the
// problems column does.
void DispatchColumn::setCards(const QList<BoardCard>& cards, bool problemStyle,
                              const CardStack::Actions& actions, int count) {
    _stack->setCards(cards, problemStyle, actions);
    _count->setCount(count);
}

void DispatchColumn::setTitle(const QString& title) {
    _title->setText(title);
}

void DispatchColumn::setTinted(bool tinted) {
    if (tinted == _tinted)
        return;
    _tinted = tinted;
    // restyle() recolours the title, and update() asks for the background to be painted again.
    restyle();
    update();
}

// The title colour is taken from _tinted, so the flag must be set before this runs.
void DispatchColumn::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 14, QFont::DemiBold, _tinted ? t.problem.foreground : t.neutrals.text);
    TabroControl::restyle();
}

void DispatchColumn::paintEvent(QPaintEvent*) {
    const TabroTheme& t = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor fill = t.neutrals.border;
    // The problem fill is used at full strength; the neutral one is the border colour at 35
    // percent opacity.
    if (_tinted)
        fill = t.problem.background;
    else
        fill.setAlphaF(0.35);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

#include "moc_dispatch_columns.cpp"
