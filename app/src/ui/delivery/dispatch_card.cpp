#include "ui/delivery/dispatch_card.h"

#include "format/display_forms.h"
#include "i18n/delivery_texts.h"
#include "i18n/strings.h"
#include "theme/tabro_icon.h"
#include "ui/common/branch_time.h"
#include "ui/delivery/zone_colors.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Times of day in the branch's zone, as its orders and couriers show them.
QString atLocal(const QDateTime& time) {
    return hhmm(chosenBranchClock().of(time));
}

bool has(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The zone's colour as a small dot before its name.
class ZoneDot : public QWidget {
public:
    ZoneDot(QColor color, QWidget* parent) : QWidget(parent), _color(color) { setFixedSize(10, 10); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(_color);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QColor _color;
};

} // namespace

QString boardStatusLabel(const BoardCard& card, const DeliveryTexts& texts) {
    return texts.cardStatus(card.status, card.orderStatus == u"READY_FOR_PICKUP");
}

CardActions boardCardActions(const BoardCard& card, const QSet<QString>& permissions,
                             const DeliveryTexts& d) {
    const bool right = permissions.contains(u"delivery.assign"_s);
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
    if (permissions.contains(u"order.cancel"_s) && card.orderId && card.orderStatus == u"READY_FOR_PICKUP")
        out.append({u"cancelReady"_s, d.cancelGuestRefused()});
    return out;
}

BoardCardView::BoardCardView(OnAction onAction, QWidget* parent)
    : TabroPressable(parent, 12, Node::widget), _onAction(std::move(onAction)) {
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(12, 10, 12, 12);
    _box->setSpacing(0);
    setOnTap([this] {
        if (_onAction)
            _onAction(_card, u"open"_s);
    });
}

void BoardCardView::setCard(const BoardCard& card, bool problemStyle, const CardActions& actions) {
    if (_made && card == _card && problemStyle == _problemStyle && actions == _actions)
        return;
    const bool borderChanged = !_made || (card.expectedLateMinutes > 0) != (_card.expectedLateMinutes > 0);
    _card = card;
    _problemStyle = problemStyle;
    _actions = actions;
    setObjectName((problemStyle ? u"problem-"_s : u"card-"_s) + QString::number(card.orderNumber));
    _build();
    if (borderChanged)
        update();
}

void BoardCardView::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    const bool late = _card.expectedLateMinutes > 0;
    const double width = late ? 2 : 1;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(late ? t.problem.foreground : t.neutrals.border, width));
    p.setBrush(t.neutrals.surface);
    const double inset = width / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 12, 12);
}

void BoardCardView::_build() {
    _made = true;
    if (_content) {
        _content->hide();
        _content->deleteLater();
    }
    _content = new QWidget(this);
    _box->addWidget(_content);
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const QString number = QString::number(_card.orderNumber);
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const auto muted = [&](const QString& text, const QString& key = {}) {
        QLabel* label = tabroPlainLabel(text, 12, QFont::Normal, t.neutrals.muted, key);
        label->setWordWrap(true);
        column->addWidget(label);
        return label;
    };
    const auto tinted = [&](const QString& text, const QColor& color, const QString& key) {
        QLabel* label = tabroPlainLabel(text, 12, QFont::Medium, color, key);
        label->setWordWrap(true);
        column->addWidget(label);
    };

    // 1. Number, zone, menu.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    header->addWidget(
        tabroPlainLabel(d.numberMark(number), 15, QFont::Bold, t.neutrals.text, u"cardNumber"_s));
    if (has(_card.zoneName)) {
        header->addWidget(new ZoneDot(zoneColor(_card.zoneColor), _content));
        header->addWidget(
            tabroPlainLabel(*_card.zoneName, 12, QFont::Normal, t.neutrals.muted, u"cardZone"_s));
    }
    header->addStretch(1);
    if (!_actions.isEmpty()) {
        auto* menu = new TabroRoundButton(TabroIcon::named(u"more_vert").toIcon(t.neutrals.icon), d.actions(),
                                          {}, false, _content);
        menu->setOnTap([this, menu] { _openMenu(menu); });
        menu->setObjectName(u"actions-"_s + number);
        header->addWidget(menu);
    }
    column->addLayout(header);

    // 2. Lateness and state.
    const QString state = boardStatusLabel(_card, d);
    if (_card.expectedLateMinutes > 0 || !state.isEmpty()) {
        auto* chips = new QHBoxLayout;
        chips->setContentsMargins(0, 2, 0, 2);
        chips->setSpacing(6);
        if (_card.expectedLateMinutes > 0) {
            auto* chip =
                new TabroChip(d.lateMinutes(int(_card.expectedLateMinutes)), TabroStatus::problem, _content);
            chip->setObjectName(u"late-"_s + number);
            chips->addWidget(chip);
        }
        if (!state.isEmpty()) {
            auto* chip =
                new TabroChip(state, _problemStyle ? TabroStatus::problem : TabroStatus::info, _content);
            chip->setObjectName(u"state-"_s + number);
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        column->addLayout(chips);
    }

    // 3. Times.
    QStringList times;
    if (_card.ertAt && !_card.readyAt)
        times << d.willBeReady(atLocal(*_card.ertAt));
    if (_card.readyAt)
        times << d.readyAt(atLocal(*_card.readyAt));
    if (_card.slaDueAt)
        times << d.deliverBy(atLocal(*_card.slaDueAt));
    if (_card.promisedDueAt)
        times << d.promisedAt(atLocal(*_card.promisedDueAt));
    if (!times.isEmpty())
        muted(times.join(u" · "_s), u"times-"_s + number);

    // 4. Route and order.
    QStringList route;
    if (_card.direction)
        route << d.distance(*_card.direction, _card.distanceKm.value_or(QString()));
    route << d.itemsTotal(int(_card.itemCount), tengeWhole(_card.total));
    muted(route.join(u" · "_s), u"route-"_s + number);

    // 5. Address.
    QLabel* address =
        tabroPlainLabel(_card.address, 13, QFont::DemiBold, t.neutrals.text, u"address-"_s + number);
    address->setWordWrap(true);
    column->addWidget(address);

    // 6, 7. Channel and comment.
    if (const QString channel = _card.channelLabel(d.common()); !channel.isEmpty())
        muted(channel, u"channel-"_s + number);
    if (has(_card.comment))
        muted(u"«"_s + *_card.comment + u"»"_s, u"comment-"_s + number);

    // 8. Courier.
    if (_card.courierName) {
        QStringList courier{*_card.courierName};
        if (_card.routeSeq)
            courier << d.routePoint(int(*_card.routeSeq));
        if (_card.courierPositionAt)
            courier << d.positionAt(atLocal(*_card.courierPositionAt));
        if (_card.courierBackAt)
            courier << d.backAt(atLocal(*_card.courierBackAt));
        muted(courier.join(u" · "_s), u"courier-"_s + number);
    }

    // 9-11. Transfer, hint, problem.
    if (_card.transfer)
        tinted(d.transferredFrom(_card.transfer->fromName, atLocal(_card.transfer->at)), t.info.foreground,
               u"transferred-"_s + number);
    if (_card.transferHint)
        tinted(d.deliversInstead(_card.transferHint->toName, atLocal(_card.transferHint->newDeliverAt),
                                 atLocal(_card.transferHint->holderDeliverAt)),
               t.attention.foreground, u"transferHint-"_s + number);
    if (_problemStyle && has(_card.problemText))
        tinted(*_card.problemText, t.problem.foreground, u"problemText-"_s + number);

    // 12, 13. The buttons.
    const auto button = [&](const QString& label, const QString& key, const QString& code) {
        column->addSpacing(4);
        column->addWidget(new TabroButton({.label = label,
                                           .action = [this, code] { _onAction(_card, code); },
                                           .kind = TabroButtonKind::secondary,
                                           .fullWidth = true,
                                           .compact = true,
                                           .key = key + u'-' + number},
                                          _content));
    };
    const auto listed = [this](const QString& code) {
        return std::any_of(_actions.cbegin(), _actions.cend(),
                           [&](const auto& action) { return action.first == code; });
    };
    if (listed(u"transfer"_s) && _card.transferHint)
        button(d.transferTo(_card.transferHint->toName), u"transfer"_s, u"transfer"_s);
    if (listed(u"assign"_s) && !_card.courierName)
        button(d.assignToCourier(), u"assign"_s, u"assign"_s);
    else if (_card.status == u"HANDOVER")
        button(d.handOverToOther(), u"handoverOpen"_s, u"open"_s);
}

void BoardCardView::_openMenu(QWidget* anchor) {
    std::vector<TabroMenuItem> items;
    for (const auto& [code, label] : _actions)
        items.push_back({.id = code,
                         .label = label,
                         // The card as it is now: a poll that changes it later does not change what is sent.
                         .action = [onAction = _onAction, card = _card, code] { onAction(card, code); }});
    showTabroMenu(this, items,
                  TabroMenuAnchor{.globalRect = QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size())});
}
