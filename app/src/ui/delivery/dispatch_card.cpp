/*
 * Turns board cards into painted values and decides which actions each one offers. setCards()
 * stores the cards, their actions and the moment each was read, and _paintShown() makes the values
 * from these. Each minute tick recomputes the lateness and repaints if some figure changed.
 * Presses on a card, its buttons or its menu all end in the one action callback, with a copy of
 * the card and an action code. _shown, _shownActions and _readAts are parallel lists and must be
 * replaced together.
 */
#include "ui/delivery/dispatch_card.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "ui/common/branch_time.h"
#include "ui/common/minute_tick.h"
#include "ui/delivery/zone_colors.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/screen_parts.h"

#include <QHash>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Times of day in the branch's zone, as its orders and couriers show them.
QString atLocal(const QDateTime& time) {
    return hhmm(chosenBranchClock().of(time));
}

// An empty text counts as absent, so it adds no line or zone to the card.
bool has(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Where the order came from and how the guest pays, " · "-joined; empty when nothing applies.
QString channelLabel(const BoardCard& card, const TabroStrings& kit) {
    QStringList parts;
    if (card.source)
        parts << kit.orderSource(*card.source);
    const QString method = card.intendedPaymentMethod.value_or(QString());
    // An absent or empty method adds nothing, while a code not named here is shown as another
    // payment. An unpaid CASH order with a source and a change amount gives three parts: source,
    // cash, change.
    if (method == u"ONLINE")
        parts << (card.paid() ? kit.paidOnline() : kit.awaitingOnline());
    else if (method == u"CASH")
        parts << kit.cashTo(true);
    else if (method == u"HALYK" || method == u"CARD")
        parts << kit.cardTo(true);
    else if (method == u"KASPI")
        parts << kit.kaspiTo(true);
    else if (!method.isEmpty())
        parts << kit.otherPayment();
    // The change matters while the cash is still to be collected, so it goes once the card is
    // paid.
    if (card.cashChangeFrom && method == u"CASH" && !card.paid())
        parts << kit.changeFrom(tengeWholeOrAsIs(*card.cashChangeFrom));
    return parts.join(u" · "_s);
}

} // namespace

QString boardStatusLabel(const BoardCard& card, const DeliveryTexts& texts) {
    return texts.cardStatus(card.status, card.orderStatus == u"READY_FOR_PICKUP");
}

// The order of the checks is the order of the menu. An ASSIGNED card with a courier and a batch,
// but no transfer or hint, gives assign (worded as reassign), unassign, split and why under the
// assign right; without that right just why remains. The codes are what the callback receives and
// what _values() looks up for its buttons, so a renamed code must change there as well.
CardActions boardCardActions(const BoardCard& card, BoardRights rights, const DeliveryTexts& d) {
    const bool right = rights.assign;
    const bool assigned = card.status == u"ASSIGNED";
    CardActions out;
    if (right && (card.status == u"PENDING" || assigned))
        out.append({u"assign"_s, card.courierName ? d.reassign() : d.assignToCourier()});
    if (right && assigned)
        out.append({u"unassign"_s, d.unassign()});
    if (right && assigned && card.batchId)
        out.append({u"split"_s, d.takeOutOfBatch()});
    if (right && card.status == u"HANDOVER")
        out.append({u"handover"_s, d.handOverToOther()});
    if (right && assigned && card.transfer)
        out.append({u"undoTransfer"_s, d.returnTo(card.transfer->fromName)});
    if (right && assigned && card.transferHint)
        out.append({u"transfer"_s, d.transferTo(card.transferHint->toName)});
    if (card.batchId)
        out.append({u"why"_s, d.whySo()});
    // This depends on the order's state and the cancel right, not on the delivery's status, so it
    // can appear beside the actions above.
    if (rights.cancel && card.orderId && card.orderStatus == u"READY_FOR_PICKUP")
        out.append({u"cancelReady"_s, d.cancelGuestRefused()});
    return out;
}

CardStack::CardStack(BoardCardAction onAction, QWidget* parent)
    : TabroCardColumn(parent), _onAction(std::move(onAction)) {
    MinuteTick::follow(this, [this] { _retick(); });
}

// Example: due 12:00, 5 minutes late, read at 11:50, so the arrival is foreseen at 12:05. At 12:04
// the result is 5, at 12:08 it is 8. Read at 12:20 instead, the count starts from 12:20, and 12:22
// gives 7, since the time before the read is already in the server's figure. Part minutes are
// dropped.
qint64 CardStack::lateAt(const BoardCard& card, const QDateTime& readAt, const QDateTime& now) {
    // A negative lateness becomes 0, and the upper bound keeps the multiplication by 60 within
    // range.
    const qint64 late = std::clamp<qint64>(card.expectedLateMinutes, 0, 1'000'000);
    // Without a due time or a valid moment there is nothing to count from, so the clamped figure
    // stands as it is.
    if (!card.slaDueAt || !readAt.isValid() || !now.isValid())
        return late;
    const QDateTime foreseen = std::max(readAt, card.slaDueAt->addSecs(late * 60));
    return foreseen < now ? late + foreseen.secsTo(now) / 60 : late;
}

// One moment is taken for the whole list, so the cards are compared against the same minute.
QList<qint64> CardStack::_latesNow() const {
    const QDateTime now = MinuteTick::now();
    QList<qint64> lates;
    lates.reserve(_shown.size());
    for (int i = 0; i < _shown.size(); ++i)
        lates << lateAt(_shown.at(i), _readAts.value(i), now);
    return lates;
}

// After invalidate() the tick does nothing until the next setCards(), which makes the values anew
// anyway.
void CardStack::_retick() {
    if (!_made || _latesNow() == _lates)
        return;
    _lates = _latesNow();
    _paintShown();
}

void CardStack::_paintShown() {
    std::vector<TabroCardValues> values;
    values.reserve(size_t(_shown.size()));
    for (int i = 0; i < _shown.size(); ++i)
        values.push_back(_values(_shown.at(i), _shownActions.at(i), _readAts.at(i)));
    // The base class has to be named, because setCards() of this class hides the one that takes
    // values.
    TabroCardColumn::setCards(std::move(values));
}

// The actions are worked out before the comparison because rights or language can change them
// while the cards stay equal.
void CardStack::setCards(const QList<BoardCard>& cards, bool problemStyle, const Actions& actions) {
    QList<CardActions> offered;
    offered.reserve(cards.size());
    for (const BoardCard& card : cards)
        offered << actions(card);
    if (_made && cards == _shown && offered == _shownActions && problemStyle == _problemStyle)
        return;
    _made = true;
    const QDateTime now = MinuteTick::now();
    // Old positions by delivery, so a card keeps its read moment even when it has moved within the
    // list.
    QHash<QString, int> before;
    for (int i = 0; i < _shown.size(); ++i)
        before.insert(_shown.at(i).deliveryId, i);
    QList<QDateTime> readAts;
    readAts.reserve(cards.size());
    for (const BoardCard& card : cards) {
        const int was = before.value(card.deliveryId, -1);
        // An unchanged card keeps its old moment; a new or changed one starts from now. Were the
        // moment renewed on every poll, a card past its foreseen arrival would be counted from the
        // latest poll each time and its lateness would stop growing.
        readAts << (was >= 0 && _shown.at(was) == card ? _readAts.value(was, now) : now);
    }
    // Replaced only after the loop, which still reads the old moments and the old cards.
    _readAts = std::move(readAts);
    _shown = cards;
    _shownActions = offered;
    _problemStyle = problemStyle;
    // Kept so that the next tick compares against the figures now being painted.
    _lates = _latesNow();
    _paintShown();
}

// Lines are pushed in the order they stand on the card, and a line with nothing to say is left
// out. Keys end in the order number, as in "late-42", apart from the header's number and zone.
TabroCardValues CardStack::_values(const BoardCard& card, const CardActions& actions, const QDateTime& readAt) const {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const QString number = QString::number(card.orderNumber);
    const int late = int(lateAt(card, readAt, MinuteTick::now()));
    TabroCardValues out{.key = (_problemStyle ? u"problem-"_s : u"card-"_s) + number, .marked = late > 0};
    // The card as it is now: a poll that changes it later does not change what is sent.
    const BoardCardAction onAction = _onAction;
    out.onTap = [onAction, card] {
        if (onAction)
            onAction(card, u"open"_s);
    };
    std::vector<TabroCardLine>& lines = out.lines;
    const auto muted = [&](const QString& text, const QString& key) {
        lines.push_back({.texts = {{.key = key, .text = text}}});
    };
    const auto tinted = [&](const QString& text, TabroCardInk ink, const QString& key) {
        lines.push_back({.texts = {{.key = key, .text = text, .weight = QFont::Medium, .ink = ink}}});
    };

    // 1. Number, zone, menu.
    TabroCardLine header{.texts = {{.key = u"cardNumber"_s,
                                    .text = d.numberMark(number),
                                    .size = 15,
                                    .weight = QFont::Bold,
                                    .ink = TabroCardInk::text}}};
    if (has(card.zoneName))
        header.texts.push_back({.key = u"cardZone"_s, .text = *card.zoneName, .dot = zoneColor(card.zoneColor)});
    if (!actions.isEmpty()) {
        const QString key = u"actions-"_s + number;
        // The press handler may run after the stack is gone, so it holds a guarded pointer. The
        // const_cast is needed because this method is const while opening the menu is not.
        QPointer<const CardStack> self(this);
        header.parts.push_back({.key = key,
                                .kind = TabroPartKind::button,
                                .icon = TabroIcon::named(u"more_vert"),
                                .tooltip = d.actions(),
                                .tone = TabroStatus::neutral,
                                .onPress = [self, card, actions, key] {
                                    if (self)
                                        const_cast<CardStack*>(self.data())->_openMenu(card, actions, key);
                                }});
    }
    lines.push_back(std::move(header));

    // 2. Lateness and state.
    const QString state = boardStatusLabel(card, d);
    if (late > 0 || !state.isEmpty()) {
        TabroCardLine chips;
        if (late > 0)
            chips.parts.push_back({.key = u"late-"_s + number,
                                   .kind = TabroPartKind::badge,
                                   .text = d.lateMinutes(late),
                                   .tone = TabroStatus::problem});
        if (!state.isEmpty())
            chips.parts.push_back({.key = u"state-"_s + number,
                                   .kind = TabroPartKind::badge,
                                   .text = state,
                                   .tone = _problemStyle ? TabroStatus::problem : TabroStatus::info});
        lines.push_back(std::move(chips));
    }

    // 3. Times.
    QStringList times;
    // The expected time gives way to the actual one once the order is ready, so the two never
    // stand together.
    if (card.ertAt && !card.readyAt)
        times << d.willBeReady(atLocal(*card.ertAt));
    if (card.readyAt)
        times << d.readyAt(atLocal(*card.readyAt));
    if (card.slaDueAt)
        times << d.deliverBy(atLocal(*card.slaDueAt));
    if (card.promisedDueAt)
        times << d.promisedAt(atLocal(*card.promisedDueAt));
    if (!times.isEmpty())
        muted(times.join(u" · "_s), u"times-"_s + number);

    // 4. Route and order.
    QStringList route;
    // A distance is shown only along with a direction; the item count and total always follow, so
    // this line is never empty.
    if (card.direction)
        route << d.distance(*card.direction, card.distanceKm.value_or(QString()));
    route << d.itemsTotal(int(card.itemCount), tengeWholeOrAsIs(card.total));
    muted(route.join(u" · "_s), u"route-"_s + number);

    // 5. Address.
    lines.push_back({.texts = {{.key = u"address-"_s + number,
                                .text = card.address,
                                .size = 13,
                                .weight = QFont::DemiBold,
                                .ink = TabroCardInk::text}}});

    // 6, 7. Channel and comment.
    if (const QString channel = channelLabel(card, d.common()); !channel.isEmpty())
        muted(channel, u"channel-"_s + number);
    if (has(card.comment))
        muted(u"«"_s + *card.comment + u"»"_s, u"comment-"_s + number);

    // 8. Courier.
    if (card.courierName) {
        // Route point, last position and return time belong to a named courier and are not shown
        // without one.
        QStringList courier{*card.courierName};
        if (card.routeSeq)
            courier << d.routePoint(int(*card.routeSeq));
        if (card.courierPositionAt)
            courier << d.positionAt(atLocal(*card.courierPositionAt));
        if (card.courierBackAt)
            courier << d.backAt(atLocal(*card.courierBackAt));
        muted(courier.join(u" · "_s), u"courier-"_s + number);
    }

    // 9-11. Transfer, hint, problem.
    if (card.transfer)
        tinted(d.transferredFrom(card.transfer->fromName, atLocal(card.transfer->at)), TabroCardInk::info,
               u"transferred-"_s + number);
    if (card.transferHint)
        tinted(d.deliversInstead(card.transferHint->toName, atLocal(card.transferHint->newDeliverAt),
                                 atLocal(card.transferHint->holderDeliverAt)),
               TabroCardInk::attention, u"transferHint-"_s + number);
    if (_problemStyle && has(card.problemText))
        tinted(*card.problemText, TabroCardInk::problem, u"problemText-"_s + number);

    // 12, 13. The buttons.
    const auto button = [&](const QString& label, const QString& key, const QString& code) {
        // The label, the key and the code are separate because they can differ: the handover
        // button is keyed "handoverOpen" but sends "open".
        lines.push_back({.parts = {{.key = key + u'-' + number,
                                    .kind = TabroPartKind::button,
                                    .text = label,
                                    .tone = TabroStatus::neutral,
                                    .onPress =
                                        [onAction, card, code] {
                                            if (onAction)
                                                onAction(card, code);
                                        }}},
                         .across = true,
                         .gapBefore = 4});
    };
    // Transfer and assign buttons follow the offered actions, so the rights checked in
    // boardCardActions() hold for them too.
    const auto listed = [&actions](const QString& code) {
        return std::any_of(actions.cbegin(), actions.cend(), [&](const auto& action) { return action.first == code; });
    };
    if (listed(u"transfer"_s) && card.transferHint)
        button(d.transferTo(card.transferHint->toName), u"transfer"_s, u"transfer"_s);
    // With a courier already named, the assign action stays in the menu and gets no button.
    // HANDOVER cards are never offered assign, so the second branch takes nothing from the first.
    if (listed(u"assign"_s) && !card.courierName)
        button(d.assignToCourier(), u"assign"_s, u"assign"_s);
    else if (card.status == u"HANDOVER")
        button(d.handOverToOther(), u"handoverOpen"_s, u"open"_s);
    return out;
}

void CardStack::_openMenu(const BoardCard& card, const CardActions& actions, const QString& key) {
    // The menu button is looked up by key at the moment of the press; if the repainted cards no
    // longer have it, there is no place to anchor the menu and none opens.
    const std::optional<TabroFoundCardItem> anchor = item(key);
    if (!anchor)
        return;
    std::vector<TabroMenuItem> items;
    // Each entry holds its own copy of the card and the callback, so a repaint while the menu is
    // open does not affect what is sent.
    for (const auto& [code, label] : actions)
        items.push_back({.id = code, .label = label, .action = [onAction = _onAction, card, code] {
                             if (onAction)
                                 onAction(card, code);
                         }});
    showTabroMenu(this, items,
                  TabroMenuAnchor{.globalRect = QRect(mapToGlobal(anchor->box.topLeft()), anchor->box.size())});
}

#include "moc_dispatch_card.cpp"
