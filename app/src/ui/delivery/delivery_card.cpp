#include "ui/delivery/delivery_card.h"

#include "api/api_exception.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "format/tabro_format.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/dispatch_api.h"
#include "state/rights_table.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/wrap_layout.h"
#include "ui/delivery/dispatch_returned.h"
#include "ui/delivery/zone_colors.h"
#include "widgets/charts.h"
#include "widgets/colour_dot.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kRefresh = u"refresh"_s;
const QString kAction = u"action"_s;
const QString kBackOnTheWay = u"backOnTheWay"_s;
const QString kHandover = u"handover"_s;

constexpr int kWideFrom = 1000;
constexpr int kInfoWidth = 300;
constexpr int kActionWidth = 320;

// The loaded delivery, or an empty one before it came.
const Delivery& orNone(const std::optional<Delivery>& delivery) {
    static const Delivery none;
    return delivery ? *delivery : none;
}

QVBoxLayout* column(QWidget* widget, int spacing = 12) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QString batchWhy(const BatchExplanation& explanation, const DeliveryTexts& texts) {
    QStringList lines;
    const bool transfer = explanation.transferReason.has_value();
    if (transfer)
        lines << texts.transferredBecause(*explanation.transferReason);
    if (explanation.mode == u"FASTEST" && !transfer)
        lines << texts.modeFastest();
    if (explanation.lead)
        lines << texts.leadFirst(clampedInt(explanation.lead->orderNumber), explanation.lead->slackMinutes);
    if (explanation.courier && !transfer)
        lines << texts.courierIs(*explanation.courier);
    for (const BatchPair& pair : explanation.pairs)
        lines << texts.pairWith(clampedInt(pair.orderNumber), pair.accepted, pair.reason);
    if (explanation.travel == u"ROADS")
        lines << texts.travelRoads();
    if (explanation.speed)
        lines << texts.speedIs(*explanation.speed);
    return lines.join(u"; "_s);
}

DeliveryCard::DeliveryCard(BusinessController& controller, DeliveryCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(u"deliveryCard"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"deliveryCardScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(_scroll);
    _shownWide = _wantsWide();
    _load();
    retranslate();
}

void DeliveryCard::setParams(DeliveryCardParams params) {
    _params = std::move(params);
    _render();
}

void DeliveryCard::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<Delivery> result;
        std::optional<QString> message;
        try {
            if (_params.deliveryId) {
                auto deliveryCall = DispatchApi(controller()).delivery(*_params.deliveryId);
                result = co_await ticket.step(deliveryCall);
            } else if (_params.returnedOrder) {
                auto deliveryCall = DispatchApi(controller()).deliveryOfOrder(_params.returnedOrder->id);
                result = co_await ticket.step(deliveryCall);
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (const ApiException& refused) {
            // The server's own words; a refusal without any reads as a failed load.
            message = refused.message.isEmpty() ? Strings::of(this).delivery().cardNotLoaded() : refused.message;
        } catch (...) {
            message = Strings::of(this).delivery().cardNotLoaded();
        }
        if (!result && !message)
            message = Strings::of(this).delivery().deliveryNotFound();
        _loadedDelivery = std::move(result);
        _loadError = std::move(message);
        _isLoading = false;
        _render();
    });
}

void DeliveryCard::_refresh() {
    _refreshAwaited();
}

QCoro::Task<void> DeliveryCard::_refreshAwaited() {
    return calls().runAwaited(kRefresh, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const auto reload = _params.onReload;
        if (reload) {
            auto reloadCall = reload();
            co_await ticket.step(reloadCall);
        }
        _load();
    });
}

void DeliveryCard::retranslate() {
    _render();
}

void DeliveryCard::restyle() {
    _render();
    AppScreen::restyle();
}

void DeliveryCard::apply() {
    // Busy buttons follow the card's calls.
    _render();
}

bool DeliveryCard::_wantsWide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    const bool allowed = !scope || scope->data().wide;
    return allowed && window()->width() >= kWideFrom;
}

void DeliveryCard::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (_wantsWide() != _shownWide)
        _render();
}

bool DeliveryCard::event(QEvent* event) {
    const bool handled = AppScreen::event(event);
    // The page scope is found only once the card sits in its page.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        if (_wantsWide() != _shownWide)
            _render();
    }
    return handled;
}

QString DeliveryCard::_deliveryStatus() const {
    return _loadedDelivery ? _loadedDelivery->status : QString();
}

qint64 DeliveryCard::_number() const {
    if (_loadedDelivery && _loadedDelivery->orderNumber)
        return *_loadedDelivery->orderNumber;
    if (_params.boardCard)
        return _params.boardCard->orderNumber;
    if (_params.returnedOrder)
        return _params.returnedOrder->number;
    return 0;
}

QLabel* DeliveryCard::_label(const QString& text, QWidget* parent) {
    QLabel* label = tabroPlainLabel(text, 12, QFont::Normal, theme().neutrals.muted);
    label->setParent(parent);
    label->setWordWrap(true);
    return label;
}

void DeliveryCard::_render() {
    if (!_scroll)
        return;
    _shownWide = _wantsWide();
    const int scrolled = _scroll->verticalScrollBar()->value();
    auto* page = new QWidget;
    page->setObjectName(u"deliveryCardPage"_s);
    QVBoxLayout* layout = column(page);
    const QMargins padding = pagePadding(this);
    layout->setContentsMargins(padding);
    layout->addWidget(_header(page));

    const DeliveryTexts& d = Strings::of(this).delivery();
    if (_isLoading) {
        auto* progress = new QProgressBar(page);
        progress->setObjectName(u"cardLoading"_s);
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setMaximumHeight(4);
        layout->addWidget(progress);
    } else if (!_loadedDelivery && _loadError) {
        layout->addWidget(new TabroNotice({.tone = TabroStatus::problem,
                                           .title = d.openFailed(),
                                           .text = *_loadError,
                                           .icon = TabroIcon::named(u"error_outline"),
                                           .key = u"cardError"_s},
                                          page));
        layout->addWidget(new TabroButton({.label = TabroStrings::of(this).retry(),
                                           .action =
                                               [this] {
                                                   _isLoading = true;
                                                   _render();
                                                   _load();
                                               },
                                           .kind = TabroButtonKind::secondary,
                                           .compact = true,
                                           .key = u"cardRetry"_s},
                                          page),
                          0, Qt::AlignLeft);
    } else {
        if (QLabel* subtitle = _subtitle(page))
            layout->addWidget(subtitle);
        const bool loaded = _loadedDelivery.has_value();
        const bool notDelivered = _params.returnedOrder && loaded &&
                                  (_loadedDelivery->notDeliveredKind || _loadedDelivery->notDeliveredReason);
        const auto addMain = [&](QVBoxLayout* into, QWidget* parent, bool withNotDelivered) {
            if (withNotDelivered && notDelivered)
                into->addWidget(_notDelivered(parent));
            if (loaded) {
                into->addWidget(_times(parent));
                into->addWidget(_composition(parent));
                into->addWidget(_history(parent));
            }
        };
        const auto addInfo = [&](QVBoxLayout* into, QWidget* parent) {
            into->addWidget(_address(parent));
            into->addWidget(_payment(parent));
        };
        if (_shownWide) {
            auto* columns = new QHBoxLayout;
            columns->setSpacing(16);
            auto* info = new QWidget(page);
            info->setObjectName(u"infoColumn"_s);
            info->setFixedWidth(kInfoWidth);
            QVBoxLayout* infoLayout = column(info);
            addInfo(infoLayout, info);
            infoLayout->addStretch(1);
            auto* main = new QWidget(page);
            main->setObjectName(u"mainColumn"_s);
            QVBoxLayout* mainLayout = column(main);
            addMain(mainLayout, main, true);
            mainLayout->addStretch(1);
            QWidget* actions = _actionColumn(page);
            actions->setFixedWidth(kActionWidth);
            columns->addWidget(info, 0, Qt::AlignTop);
            columns->addWidget(main, 1);
            columns->addWidget(actions, 0, Qt::AlignTop);
            layout->addLayout(columns);
        } else {
            if (notDelivered)
                layout->addWidget(_notDelivered(page));
            layout->addWidget(_actionColumn(page));
            auto* info = new QWidget(page);
            info->setObjectName(u"infoColumn"_s);
            addInfo(column(info), info);
            layout->addWidget(info);
            addMain(layout, page, false);
        }
    }
    layout->addStretch(1);

    // The old page may hold the button whose press led here: it goes once the press is over.
    if (QWidget* old = _scroll->takeWidget())
        old->deleteLater();
    _scroll->setWidget(page);
    QTimer::singleShot(0, _scroll, [bar = _scroll->verticalScrollBar(), scrolled] { bar->setValue(scrolled); });
}

QWidget* DeliveryCard::_header(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    auto* header = new QWidget(parent);
    header->setObjectName(u"cardHeader"_s);
    auto* row = new WrapLayout(header, 8, true);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new TabroButton({.label = d.board(),
                                    .action = _params.onBack,
                                    .glyph = TabroIcon::named(u"chevron_left"),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"cardBack"_s},
                                   header));
    QLabel* title = tabroPlainLabel(d.deliveryNo(int(_number())), 24, QFont::Bold, t.neutrals.text, u"cardTitle"_s);
    title->setParent(header);
    row->addWidget(title);
    const auto chip = [&](const QString& text, TabroStatus tone, const QString& key) {
        auto* made = new TabroChip(text, tone, header);
        made->setObjectName(key);
        row->addWidget(made);
    };
    if (_params.boardCard && _params.boardCard->problemText && !_params.boardCard->problemText->isEmpty())
        chip(*_params.boardCard->problemText, TabroStatus::problem, u"problemChip"_s);
    if (_params.returnedOrder)
        chip(_params.returnedOrder->returnOutcome ? d.returnedToBranch() : d.returnedPending(), TabroStatus::attention,
             u"returnedChip"_s);
    qint64 late = 0;
    if (_params.boardCard)
        late = _params.boardCard->expectedLateMinutes;
    else if (_loadedDelivery && _loadedDelivery->lateMinutes)
        late = *_loadedDelivery->lateMinutes;
    if (late > 0)
        chip(d.lateMinutes(clampedInt(late)), TabroStatus::problem, u"lateChip"_s);
    auto* refresh = new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(t.neutrals.icon), d.refresh(),
                                         [this] { _refresh(); }, false, header);
    refresh->setObjectName(u"cardRefresh"_s);
    row->addWidget(refresh);
    return header;
}

QLabel* DeliveryCard::_subtitle(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    QStringList parts;
    const Delivery& delivery = orNone(_loadedDelivery);
    if (!delivery.orderSource.isEmpty())
        parts << d.orderFrom(delivery.orderSource);
    if (delivery.createdAt)
        parts << d.acceptedAtLine(_time(delivery.createdAt));
    QString branch = delivery.restaurantName;
    if (branch.isEmpty() && _params.boardCard)
        branch = _params.boardCard->restaurantName;
    if (!branch.isEmpty())
        parts << branch;
    if (delivery.zone && !delivery.zone->name.isEmpty())
        parts << delivery.zone->name;
    if (parts.isEmpty())
        return nullptr;
    QLabel* subtitle =
        tabroPlainLabel(parts.join(u" · "_s), 13, QFont::Normal, theme().neutrals.muted, u"cardSubtitle"_s);
    subtitle->setParent(parent);
    subtitle->setWordWrap(true);
    return subtitle;
}

QWidget* DeliveryCard::_actionColumn(QWidget* parent) {
    auto* actions = new QWidget(parent);
    actions->setObjectName(u"actionColumn"_s);
    QVBoxLayout* layout = column(actions);
    const bool returned = _params.returnedOrder.has_value();
    BusinessController& c = controller();
    if (!returned && _params.boardCard && _params.boardCard->status == u"HANDOVER" &&
        RightsTable::allowsAction(c, u"dispatch/assign"_s)) {
        layout->addWidget(_handover(actions));
    } else if (!returned && !_params.boardActions.isEmpty()) {
        layout->addWidget(_actionsPanel(actions));
    } else if (!returned && _deliveryStatus() == u"DELIVERED" &&
               RightsTable::allowsAction(c, u"delivery/reassign"_s)) {
        layout->addWidget(_backOnTheWay(actions));
    } else if (returned) {
        if (_deliveryStatus() == u"NOT_DELIVERED" && !_loadedDelivery->returnedToBranch &&
            RightsTable::allowsAction(c, u"delivery/reassign"_s))
            layout->addWidget(_markReturned(actions));
        layout->addWidget(_decide(actions));
    }
    if (_params.cardBatch)
        layout->addWidget(_batch(actions));
    return actions;
}

QWidget* DeliveryCard::_actionsPanel(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    const bool busy = calls().busy(kAction);
    for (const auto& [code, caption] : _params.boardActions) {
        std::function<void()> press;
        if (_params.onAction && !busy)
            press = [this, code = code] { _runAction(code); };
        layout->addWidget(new TabroButton({.label = caption,
                                           .action = std::move(press),
                                           .kind = TabroButtonKind::secondary,
                                           .fullWidth = true,
                                           .key = u"action-"_s + code},
                                          body));
    }
    auto* panel = new TabroPanel({.title = d.actions(), .child = body}, parent);
    panel->setObjectName(u"actionsPanel"_s);
    return panel;
}

void DeliveryCard::_runAction(QString code) {
    calls().run(kAction, [this, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const auto onAction = _params.onAction;
        auto actionCall = onAction(code);
        co_await ticket.step(actionCall);
        _load();
    });
}

QWidget* DeliveryCard::_backOnTheWay(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    layout->addWidget(_label(d.backOnTheWayNote(), body));
    std::function<void()> press;
    if (!calls().busy(kBackOnTheWay))
        press = [this] { _takeBack(); };
    layout->addWidget(new TabroButton({.label = d.backOnTheWay(),
                                       .action = std::move(press),
                                       .kind = TabroButtonKind::secondary,
                                       .fullWidth = true,
                                       .key = u"backOnTheWay"_s},
                                      body));
    auto* panel = new TabroPanel({.title = d.actions(), .child = body}, parent);
    panel->setObjectName(u"backOnTheWayPanel"_s);
    return panel;
}

void DeliveryCard::_takeBack() {
    calls().run(kBackOnTheWay, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        const QString id = _loadedDelivery->id;
        auto reasonCall =
            askReason(this, {.title = d.backOnTheWayTitle(int(_number())), .hint = d.reasonHint()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        // An already recorded take-back refreshes the card before it says so.
        auto backCall = guard(this, [c, id, reason = *reason] { return DispatchApi(*c).backOnTheWay(id, reason); },
                              [this] { return _refreshAwaited(); });
        const bool done = co_await ticket.step(backCall);
        if (!done)
            co_return;
        showInfo(this, Strings::of(this).delivery().backOnTheWayDone());
        _refresh();
    });
}

QList<Courier> DeliveryCard::_candidates() const {
    const std::optional<QString> holder = _params.boardCard ? _params.boardCard->courierUserId : std::nullopt;
    QList<Courier> out;
    for (const Courier& courier : _params.boardCouriers) {
        if (courier.status != u"AVAILABLE" && courier.status != u"BUSY")
            continue;
        if (holder && courier.userId == *holder)
            continue;
        out.append(courier);
    }
    return out;
}

QWidget* DeliveryCard::_handover(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const DeliveryHandover handover = orNone(_loadedDelivery).handover.value_or(DeliveryHandover());
    const QString giver = _giver();

    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    auto* box = new StatusBox(TabroStatus::problem, 12, body);
    box->setObjectName(u"cannotFinishBox"_s);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, 10, 12, 10);
    QLabel* cannot = tabroPlainLabel(d.cannotFinish(giver, handover.reason), 13, QFont::Normal,
                                     t.status(TabroStatus::problem).foreground, u"cannotFinish"_s);
    cannot->setWordWrap(true);
    boxLayout->addWidget(cannot);
    layout->addWidget(box);

    const QString receiver = handover.toName;
    if (handover.status == u"OPEN" && !receiver.isEmpty()) {
        // Offered already: only the wait for the receiver.
        QLabel* waiting =
            tabroPlainLabel(d.awaitingAccept(receiver), 14, QFont::Normal, t.neutrals.text, u"awaitingAccept"_s);
        waiting->setWordWrap(true);
        layout->addWidget(waiting);
    } else {
        const QList<Courier> candidates = _candidates();
        if (candidates.isEmpty()) {
            QLabel* none = _label(d.noCouriersOnShift(), body);
            none->setObjectName(u"noCouriers"_s);
            layout->addWidget(none);
        }
        std::optional<Courier> chosen;
        for (const Courier& courier : candidates) {
            const bool busy = courier.status == u"BUSY";
            const bool selected = _chosenCourier && *_chosenCourier == courier.userId;
            if (selected)
                chosen = courier;
            auto* tile = new TabroRadioTile(
                {.title = courier.name,
                 .note = busy ? d.inHand(int(courier.activeDeliveries)) : d.onShift(),
                 .chip = std::pair(d.courierChip(courier.status, int(courier.activeDeliveries)),
                                   busy ? TabroStatus::info : TabroStatus::success),
                 .selected = selected,
                 .onTap =
                     [this, id = courier.userId] {
                         _chosenCourier = id;
                         _render();
                     }},
                body);
            tile->setObjectName(u"courier-"_s + courier.userId);
            layout->addWidget(tile);
        }
        std::function<void()> press;
        if (chosen && !calls().busy(kHandover))
            press = [this] { _handOver(); };
        layout->addWidget(new TabroButton({.label = chosen ? d.handTo(chosen->name) : d.pickCourier(),
                                           .action = std::move(press),
                                           .kind = TabroButtonKind::main,
                                           .fullWidth = true,
                                           .key = u"handoverButton"_s},
                                          body));
        layout->addWidget(_label(d.handoverNote(), body));
    }
    auto* panel = new TabroPanel({.title = d.handOverToOther(), .child = body}, parent);
    panel->setObjectName(u"handoverPanel"_s);
    return panel;
}

QString DeliveryCard::_giver() const {
    QString giver = orNone(_loadedDelivery).handover.value_or(DeliveryHandover()).fromName;
    if (giver.isEmpty() && _params.boardCard && _params.boardCard->courierName)
        giver = *_params.boardCard->courierName;
    return giver.isEmpty() ? Strings::of(this).delivery().courier() : giver;
}

void DeliveryCard::_handOver() {
    std::optional<Courier> chosen;
    for (const Courier& courier : _candidates())
        if (_chosenCourier && courier.userId == *_chosenCourier)
            chosen = courier;
    if (!chosen || !_params.boardCard)
        return;
    const DeliveryTexts& d = Strings::of(this).delivery();
    const QString title = d.handoverQuestion(int(_params.boardCard->orderNumber), _giver(), chosen->name);
    const QString deliveryId = _params.boardCard->deliveryId;
    calls().run(kHandover, [this, title, deliveryId, to = chosen->userId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto answerCall = confirmKeyed(this, u"handoverConfirm"_s, title, d.handoverKeepsTimes(),
                                       TabroStrings::of(this).cancel(), d.handOver(), u"handoverYes"_s);
        const bool yes = co_await ticket.step(answerCall);
        if (!yes)
            co_return;
        BusinessController* c = &controller();
        auto handoverCall = guard(this, [c, deliveryId, to] { return DispatchApi(*c).handover(deliveryId, to); });
        const bool done = co_await ticket.step(handoverCall);
        if (!done)
            co_return;
        const auto reload = _params.onReload;
        if (reload) {
            auto reloadCall = reload();
            co_await ticket.step(reloadCall);
        }
        if (const auto back = _params.onBack)
            back();
    });
}

QWidget* DeliveryCard::_batch(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const BoardBatch& batch = *_params.cardBatch;
    const QString text =
        batch.source == u"AUTO" ? d.batchAuto(batchWhy(batch.explanation, d)) : d.batchManual();
    QLabel* label = tabroPlainLabel(text, 13, QFont::Normal, theme().neutrals.text, u"batchText"_s);
    label->setWordWrap(true);
    auto* panel = new TabroPanel({.title = d.batch(), .child = label}, parent);
    panel->setObjectName(u"batchPanel"_s);
    return panel;
}

// ---- the sections ----------------------------------------------------------------------------

namespace {

const QString kMarkReturned = u"markReturned"_s;
const QString kDecide = u"decide"_s;

QWidget* panelOf(QWidget* child, const QString& title, const QString& key, QWidget* parent) {
    auto* panel =
        new TabroPanel({.title = title, .child = child, .padding = QMargins(18, 14, 18, 14)}, parent);
    panel->setObjectName(key);
    return panel;
}

// A money text of the server in whole tenge; none when absent or not money.
std::optional<QString> tengeOf(const std::optional<QString>& amount) {
    static const QRegularExpression money(QRegularExpression::anchoredPattern(u"-?[0-9]+(?:\\.[0-9]+)?"_s));
    const QString text = amount.value_or(QString()).trimmed();
    if (!money.match(text).hasMatch())
        return std::nullopt;
    try {
        return tengeWhole(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// No amount at all counts as zero.
bool zeroAmount(const std::optional<QString>& amount) {
    static const QRegularExpression zero(QRegularExpression::anchoredPattern(u"\\s*-?0*(\\.0*)?\\s*"_s));
    return zero.match(amount.value_or(QString())).hasMatch();
}

QWidget* divider(QWidget* parent) {
    return new TabroDivider(Qt::Horizontal, parent);
}

// One line in bold that shrinks its type until it fits its width.
class FitLabel : public QLabel {
public:
    FitLabel(const QString& text, int pixelSize, QWidget* parent) : QLabel(parent), _size(pixelSize) {
        setTextFormat(Qt::PlainText);
        setText(text);
        setMinimumWidth(1);
        QFont f = font();
        f.setPixelSize(_size);
        f.setWeight(QFont::Bold);
        setFont(f);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        QFont f = font();
        int size = _size;
        f.setPixelSize(size);
        while (size > 10 && QFontMetrics(f).horizontalAdvance(text()) > width()) {
            f.setPixelSize(--size);
        }
        if (f.pixelSize() != font().pixelSize())
            setFont(f);
    }

private:
    int _size;
};

} // namespace

QString DeliveryCard::_time(const std::optional<QDateTime>& at) {
    return at ? TabroFormat::time(chosenBranchClock().of(*at)) : QString();
}

QWidget* DeliveryCard::_address(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const Delivery& delivery = orNone(_loadedDelivery);
    const DeliveryAddress& address = delivery.address;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    QVBoxLayout* head = new QVBoxLayout;
    head->setSpacing(2);
    head->addWidget(_label(d.addressTitle(), body));
    QString text = address.canonicalText;
    if (text.isEmpty())
        text = address.text;
    if (text.isEmpty() && _params.boardCard)
        text = _params.boardCard->address;
    if (text.isEmpty() && _params.returnedOrder)
        text = _params.returnedOrder->address.value_or(QString());
    QLabel* line = tabroPlainLabel(text, 18, QFont::Bold, t.neutrals.text, u"addressText"_s);
    line->setWordWrap(true);
    head->addWidget(line);
    layout->addLayout(head);

    const QList<std::tuple<QString, QString, std::optional<QString>>> pairs{
        {d.apartment(), u"apartment"_s, address.apartment},
        {d.entrance(), u"entrance"_s, address.entrance},
        {d.floor(), u"floor"_s, address.floor},
        {d.intercom(), u"intercom"_s, address.intercom}};
    QWidget* details = nullptr;
    WrapLayout* row = nullptr;
    for (const auto& [caption, key, value] : pairs) {
        const QString shown = value.value_or(QString());
        if (shown.isEmpty())
            continue;
        if (!details) {
            details = new QWidget(body);
            details->setObjectName(u"addressDetails"_s);
            row = new WrapLayout(details, 18);
            row->setContentsMargins(0, 0, 0, 0);
        }
        auto* pair = new QWidget(details);
        pair->setObjectName(u"detail-"_s + key);
        QVBoxLayout* pairLayout = column(pair, 0);
        pairLayout->addWidget(_label(caption, pair));
        pairLayout->addWidget(tabroPlainLabel(shown, 14, QFont::DemiBold, t.neutrals.text));
        row->addWidget(pair);
    }
    if (details)
        layout->addWidget(details);
    if (address.intercomStatus) {
        auto* intercom = new IntercomStatusLine(*address.intercomStatus, body);
        intercom->setObjectName(u"intercomStatus"_s);
        layout->addWidget(intercom);
    }
    if (const QString& comment = address.comment; !comment.isEmpty()) {
        QLabel* label = tabroPlainLabel(comment, 13, QFont::Normal, t.neutrals.text, u"addressComment"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (delivery.zone) {
        const DeliveryZone& zone = *delivery.zone;
        auto* zoneRow = new QHBoxLayout;
        zoneRow->setSpacing(8);
        zoneRow->addWidget(new TabroColourDot(zoneColor(zone.color), 10, body));
        QString zoneText = address.hasPoint ? d.pointByAddress() : QString();
        zoneText += d.zoneFee(zone.name, tengeOf(zone.fee).value_or(QString()));
        QLabel* label = _label(zoneText, body);
        label->setObjectName(u"zoneLine"_s);
        zoneRow->addWidget(label, 1);
        layout->addLayout(zoneRow);
    }
    const QString& name = delivery.customerName;
    const QString& phone = delivery.customerPhone;
    if (!name.isEmpty() || !phone.isEmpty()) {
        layout->addWidget(divider(body));
        if (!name.isEmpty())
            layout->addWidget(tabroPlainLabel(name, 14, QFont::DemiBold, t.neutrals.text, u"customerName"_s));
        if (!phone.isEmpty()) {
            QLabel* label = _label(phone, body);
            label->setObjectName(u"customerPhone"_s);
            layout->addWidget(label);
        }
    }
    if (const QString& comment = delivery.comment; !comment.isEmpty()) {
        QLabel* label = tabroPlainLabel(u"«"_s + comment + u"»"_s, 13, QFont::Normal, t.neutrals.text,
                                        u"deliveryComment"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return panelOf(body, QString(), u"deliveryAddress"_s, parent);
}

QWidget* DeliveryCard::_payment(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const DeliveryPayment& payment = orNone(_loadedDelivery).payment;
    const bool atDoor = payment.timing == u"ON_RECEIPT" && payment.status != u"PAID";
    const TabroStatus tone = atDoor ? TabroStatus::attention : TabroStatus::success;
    const QColor ink = theme().status(tone).foreground;
    const bool returned = _params.returnedOrder.has_value();

    auto* box = new StatusBox(tone, 16, parent);
    box->setObjectName(u"deliveryPayment"_s);
    QVBoxLayout* layout = column(box, 4);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(
        tabroPlainLabel(atDoor ? d.payOnReceipt(d.payAtDoor(payment.intendedMethod)) : d.paidLabel(), 12,
                        QFont::DemiBold, ink, u"paymentTitle"_s));
    std::optional<QString> amount = tengeOf(payment.due);
    if (!amount)
        amount = tengeOf(payment.total);
    if (!amount && returned)
        amount = tengeOf(_params.returnedOrder->total);
    if (amount) {
        const QString text = !atDoor ? *amount : returned ? d.notReceived(*amount) : d.collect(*amount);
        auto* label = new FitLabel(text, 20, box);
        label->setObjectName(u"paymentAmount"_s);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ink);
        label->setPalette(palette);
        layout->addWidget(label);
    }
    const auto small = [&](const QString& text, const QString& key) {
        QLabel* label = tabroPlainLabel(text, 12, QFont::Normal, ink, key);
        label->setWordWrap(true);
        layout->addWidget(label);
    };
    if (atDoor) {
        if (const std::optional<QString> change = tengeOf(payment.changeFrom))
            small(TabroStrings::of(this).changeFrom(*change), u"paymentChange"_s);
        if (returned)
            small(d.noMoneyNothingBack(), u"paymentNote"_s);
        else if (_params.boardCard && _params.boardCard->status == u"HANDOVER")
            small(d.moneyNotTaken(), u"paymentNote"_s);
    }
    return box;
}

QWidget* DeliveryCard::_notDelivered(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const Delivery& delivery = orNone(_loadedDelivery);
    const QColor ink = theme().status(TabroStatus::problem).foreground;
    auto* box = new StatusBox(TabroStatus::problem, 16, parent);
    box->setObjectName(u"notDelivered"_s);
    QVBoxLayout* layout = column(box, 4);
    layout->setContentsMargins(14, 14, 14, 14);
    QString head = d.notDeliveredAt(_time(delivery.notDeliveredAt));
    if (!delivery.courierName.isEmpty())
        head += u" · "_s + delivery.courierName;
    layout->addWidget(tabroPlainLabel(head, 12, QFont::DemiBold, ink, u"notDeliveredHead"_s));
    const std::optional<QString> kind = d.notDeliveredKind(delivery.notDeliveredKind.value_or(QString()));
    if (kind) {
        QLabel* label = tabroPlainLabel(*kind, 16, QFont::Bold, theme().neutrals.text, u"notDeliveredKind"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (const QString words = delivery.notDeliveredReason.value_or(QString()).trimmed(); !words.isEmpty()) {
        QLabel* label =
            tabroPlainLabel(u"«"_s + words + u"»"_s, kind ? 14 : 16, kind ? QFont::Normal : QFont::Bold,
                            theme().neutrals.text, u"notDeliveredWords"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return box;
}

QWidget* DeliveryCard::_times(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const Delivery& delivery = orNone(_loadedDelivery);
    const DeliveryZone zone = delivery.zone.value_or(DeliveryZone());
    qint64 late = 0;
    if (_params.boardCard)
        late = _params.boardCard->expectedLateMinutes;
    else if (delivery.lateMinutes)
        late = *delivery.lateMinutes;

    auto* body = new QWidget;
    auto* row = new WrapLayout(body, 24);
    row->setContentsMargins(0, 0, 0, 0);
    const auto block = [&](const QString& key, const QString& label, const QString& value,
                           const QColor& color, const QString& note) {
        auto* cell = new QWidget(body);
        cell->setObjectName(u"time-"_s + key);
        QVBoxLayout* cellLayout = column(cell, 2);
        cellLayout->addWidget(_label(label, cell));
        cellLayout->addWidget(tabroPlainLabel(value, 18, QFont::Bold, color, u"timeValue-"_s + key));
        if (!note.isEmpty()) {
            QLabel* noteLabel = _label(note, cell);
            noteLabel->setWordWrap(false);
            noteLabel->setObjectName(u"timeNote-"_s + key);
            cellLayout->addWidget(noteLabel);
        }
        row->addWidget(cell);
    };
    const TabroStrings& kit = TabroStrings::of(this);
    const std::optional<int> sla = zone.slaMinutes;
    const std::optional<int> promised = zone.promisedMinutes;
    // A time the delivery does not have hides its block.
    if (const QString due = _time(delivery.slaDueAt); !due.isEmpty())
        block(u"deliverBy"_s, d.deliverByLabel(), due, t.neutrals.text, sla ? d.zoneTarget(*sla) : QString());
    if (const QString promisedAt = _time(delivery.promisedDueAt); !promisedAt.isEmpty())
        block(u"promised"_s, d.promisedToGuest(), promisedAt, t.neutrals.text,
              promised ? kit.duration(*promised) : QString());
    if (_params.boardCard)
        block(u"forecast"_s, d.forecastLabel(),
              TabroFormat::time(chosenBranchClock().of(_params.boardCard->expectedAt)), t.neutrals.text,
              QString());
    block(u"lateness"_s, d.lateness(), late < 1 ? d.inTime() : d.lateMinutes(clampedInt(late)),
          late > 0 ? t.status(TabroStatus::problem).foreground : t.neutrals.text, d.toZoneTarget());
    return panelOf(body, QString(), u"deliveryTimes"_s, parent);
}

QWidget* DeliveryCard::_composition(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const Delivery& delivery = orNone(_loadedDelivery);
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 6);
    int index = 0;
    for (const DeliveryItem& item : delivery.items) {
        auto* row = new QHBoxLayout;
        QLabel* name = tabroPlainLabel(item.name, 14, QFont::Normal, t.neutrals.text,
                                       u"itemName-"_s + QString::number(index));
        name->setWordWrap(true);
        row->addWidget(name, 1);
        row->addWidget(tabroPlainLabel(u"× "_s + item.quantity, 14, QFont::Normal, t.neutrals.muted,
                                       u"itemQuantity-"_s + QString::number(index)));
        layout->addLayout(row);
        ++index;
    }
    if (const std::optional<QString> total = tengeOf(delivery.payment.total)) {
        layout->addWidget(divider(body));
        auto* row = new QHBoxLayout;
        row->addWidget(tabroPlainLabel(d.compositionTotal(), 14, QFont::Bold, t.neutrals.text), 1);
        row->addWidget(tabroPlainLabel(*total, 14, QFont::Bold, t.neutrals.text, u"itemsTotal"_s));
        layout->addLayout(row);
    }
    return panelOf(body, d.composition(), u"deliveryItems"_s, parent);
}

QWidget* DeliveryCard::_history(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const QList<DeliveryHistoryEntry>& history = orNone(_loadedDelivery).history;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 10);
    if (history.isEmpty()) {
        QLabel* empty = _label(d.historyEmpty(), body);
        empty->setObjectName(u"historyEmpty"_s);
        layout->addWidget(empty);
    }
    int index = 0;
    for (const DeliveryHistoryEntry& entry : history) {
        const QString& to = entry.to;
        const QString n = QString::number(index++);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        QLabel* time = _label(_time(entry.occurredAt), body);
        time->setWordWrap(false);
        time->setFixedWidth(46);
        time->setObjectName(u"historyTime-"_s + n);
        row->addWidget(time, 0, Qt::AlignTop);
        QColor color = t.info.foreground;
        if (to == u"NOT_DELIVERED" || to == u"HANDOVER" || to == u"CANCELLED")
            color = t.problem.foreground;
        else if (to == u"DELIVERED")
            color = t.action();
        auto* dot = new TabroColourDot(color, 8, body);
        dot->setObjectName(u"historyDot-"_s + n);
        row->addWidget(dot, 0, Qt::AlignTop);
        row->addSpacing(0);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        text->addWidget(tabroPlainLabel(d.deliveryStatus(to), 14, QFont::DemiBold, t.neutrals.text,
                                        u"historyStatus-"_s + n));
        QStringList under;
        if (!entry.courierName.isEmpty())
            under << entry.courierName;
        if (!entry.reason.isEmpty())
            under << u"«"_s + entry.reason + u"»"_s;
        if (!under.isEmpty()) {
            QLabel* note = _label(under.join(u" · "_s), body);
            note->setObjectName(u"historyNote-"_s + n);
            text->addWidget(note);
        }
        row->addLayout(text, 1);
        layout->addLayout(row);
    }
    return panelOf(body, d.history(), u"deliveryHistory"_s, parent);
}

QWidget* DeliveryCard::_markReturned(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 10);
    QLabel* text =
        tabroPlainLabel(d.notBackYet(), 13, QFont::Normal, theme().neutrals.text, u"notBackYetText"_s);
    text->setWordWrap(true);
    layout->addWidget(text);
    std::function<void()> press;
    if (!calls().busy(kMarkReturned))
        press = [this] { _markReturnedNow(); };
    layout->addWidget(new TabroButton({.label = d.markReturned(),
                                       .action = std::move(press),
                                       .kind = TabroButtonKind::secondary,
                                       .fullWidth = true,
                                       .key = u"markReturned"_s},
                                      body));
    return panelOf(body, QString(), u"notBackYet"_s, parent);
}

void DeliveryCard::_markReturnedNow() {
    const QString id = orNone(_loadedDelivery).id;
    calls().run(kMarkReturned, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto markCall = guard(this, [c, id] { return DispatchApi(*c).returnedToBranch(id); });
        const bool done = co_await ticket.step(markCall);
        if (!done)
            co_return;
        showInfo(this, Strings::of(this).delivery().markReturnedDone());
        _load();
    });
}

QList<ReturnOption> returnOptions(bool settle, const std::optional<QString>& fee, const DeliveryTexts& d) {
    return {
        {.code = u"redeliver"_s,
         .label = d.redelivery(),
         .note = d.redeliveryNote(fee, settle),
         .button = d.sendAgain(),
         .enabled = true},
        {.code = u"writeOff"_s,
         .label = d.writeOff(),
         .note = settle ? d.writeOffNeedsReason() : d.cityAdminDecides(),
         .button = d.writeOff(),
         .enabled = settle},
        {.code = u"sellToStaff"_s,
         .label = d.sellToStaffOption(),
         .note = settle ? d.sellToStaffNote() : d.cityAdminDecides(),
         .button = d.sellToStaff(),
         .enabled = settle},
    };
}

void DeliveryCard::chooseReturn(const QString& code) {
    _chosenReturn = code;
    _render();
}

QString DeliveryCard::selectedReturn() const {
    const QList<ReturnOption> options = returnOptions(DispatchApi::canSettleReturns(controller()),
                                                      std::nullopt, Strings::of(this).delivery());
    for (const ReturnOption& option : options)
        if (option.code == _chosenReturn && option.enabled)
            return option.code;
    return options.first().code;
}

QWidget* DeliveryCard::_decide(QWidget* parent) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const ReturnedOrder& order = *_params.returnedOrder;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    if (order.returnOutcome && !order.returnOutcome->isEmpty()) {
        QLabel* line = tabroPlainLabel(returnDecisionText(order, d), 14, QFont::Normal, theme().neutrals.text,
                                       u"returnDecisionLine"_s);
        line->setWordWrap(true);
        layout->addWidget(line);
        return panelOf(body, d.whatToDo(), u"returnDecided"_s, parent);
    }
    const bool settle = DispatchApi::canSettleReturns(controller());
    if (!settle && !DispatchApi::canRedeliver(controller())) {
        QLabel* admin = _label(d.cityAdminDecides(), body);
        admin->setObjectName(u"returnDecisionAdminText"_s);
        layout->addWidget(admin);
        return panelOf(body, d.whatToDo(), u"returnDecisionAdmin"_s, parent);
    }
    const std::optional<QString> fee = orNone(_loadedDelivery).zone.value_or(DeliveryZone()).fee;
    std::optional<QString> feeText;
    if (!zeroAmount(fee))
        feeText = tengeOf(fee);
    const QList<ReturnOption> options = returnOptions(settle, feeText, d);
    const QString selectedCode = selectedReturn();
    const ReturnOption* selected = &options.first();
    for (const ReturnOption& option : options)
        if (option.code == selectedCode)
            selected = &option;
    const QString number = QString::number(order.number);
    for (const ReturnOption& option : options) {
        std::function<void()> tap;
        if (option.enabled)
            tap = [this, code = option.code] { chooseReturn(code); };
        auto* tile = new TabroRadioTile({.title = option.label,
                                         .note = option.note,
                                         .selected = &option == selected,
                                         .onTap = std::move(tap)},
                                        body);
        tile->setObjectName(option.code + u'-' + number);
        // The tile paints its note; assistive technology reads it here.
        tile->setAccessibleDescription(option.note);
        if (!option.enabled) {
            auto* dim = new QGraphicsOpacityEffect(tile);
            dim->setOpacity(0.6);
            tile->setGraphicsEffect(dim);
        }
        layout->addWidget(tile);
    }
    std::function<void()> press;
    // One decision at a time: a second press while the first runs would send it twice.
    if (!calls().busy(kDecide))
        press = [this] { _decideNow(); };
    layout->addWidget(new TabroButton({.label = selected->button,
                                       .action = std::move(press),
                                       .kind = TabroButtonKind::main,
                                       .fullWidth = true,
                                       .key = u"decideReturn"_s},
                                      body));
    QLabel* note = _label(d.decisionNote(), body);
    note->setObjectName(u"decisionNote"_s);
    layout->addWidget(note);
    return panelOf(body, d.whatToDo(), u"returnDecision"_s, parent);
}

void DeliveryCard::_decideNow() {
    if (!_params.returnedOrder)
        return;
    const QString code = selectedReturn();
    std::function<QCoro::Task<void>(ReturnedOrder)> callback = _params.onRedeliver;
    if (code == u"writeOff")
        callback = _params.onWriteOff;
    else if (code == u"sellToStaff")
        callback = _params.onSellToStaff;
    if (!callback)
        return;
    calls().run(
        kDecide,
        [this, callback, order = *_params.returnedOrder](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto decisionCall = callback(order);
            try {
                co_await ticket.step(decisionCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // The decision shows its own failures; the card reads what the server holds now.
            }
            _load();
        });
}
