/*
 * Draws one delivery as a page and runs what a user can do with it: board actions, handover,
 * take-back and the decision on a returned order. The page is rebuilt, not patched: _render reads
 * the params, the last load's result and the user's choices, builds a new widget and swaps it into
 * the scroll area. A load fills either the delivery or a failure and then renders. Work runs as
 * calls under keys; a button made by _busyButton carries the key of its call, so apply() can
 * switch it off and on without a rebuild. Most actions end with a fresh load, while a handover
 * ends by reloading through the owner and going back.
 */
#include "ui/delivery/delivery_card.h"

#include "api/api_exception.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/delivery/dispatch_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/delivery/delivery_card_kit.h"
#include "ui/delivery/delivery_sections.h"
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
using namespace delivery_card_kit;

namespace {

// The keys name the card's calls. A button is busy while a call under its key runs, so buttons
// that share a key go idle together, and work that must not block a button needs a key of its own.
const QString kLoad = u"load"_s;
const QString kRefresh = u"refresh"_s;
const QString kAction = u"action"_s;
const QString kBackOnTheWay = u"backOnTheWay"_s;
const QString kHandover = u"handover"_s;

// Fixed widths of the outer columns in the wide layout. With the two gaps of 16 they take 300 +
// 320 + 32 = 652 pixels, so a page with 1000 pixels inside its padding leaves 348 for the middle
// column.
constexpr int kInfoWidth = 300;
constexpr int kActionWidth = 320;

} // namespace

// Puts the reasons of a batch into one text, in a fixed order, joined by "; ". A FASTEST batch
// with a lead, a courier and two pairs gives five phrases, and six if it went by ROADS. Nothing to
// explain gives an empty string.
QString batchWhy(const BatchExplanation& explanation, const DeliveryTexts& texts) {
    QStringList lines;
    // A transfer reason takes the place of the mode and courier phrases; the lead, the pairs, the
    // roads and the speed are still told. The same batch with a transfer reason thus gives four
    // phrases: the transfer, the lead and the two pairs.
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
    // Set before the load starts, because width and parent events compare against it and would
    // otherwise ask for a needless render.
    _shownWide = _wantsWide();
    _load();
    // The load's start may have made the page already.
    if (!_scroll->widget())
        _render();
}

// Redraws with the new params and loads nothing: the delivery read earlier stays on the page until
// the next _load. Buttons take their callbacks from _params as they are built, so the render is
// also what brings new callbacks into use.
void DeliveryCard::setParams(DeliveryCardParams params) {
    _params = std::move(params);
    _render();
}

// Reads the delivery and renders the outcome. It does not raise _isLoading, so a reload after an
// action leaves the present page standing until the answer is there; the retry button raises the
// flag itself.
void DeliveryCard::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<Delivery> result;
        // A failure is kept as a function of the texts, not as a string, so the same failure can
        // be worded again after a change of language.
        LoadFailure failure;
        try {
            // The delivery's own id goes first, then the returned order's id. With neither,
            // nothing is asked and the result reads as "not found" below.
            if (_params.deliveryId) {
                auto deliveryCall = DispatchApi(controller()).delivery(*_params.deliveryId);
                result = co_await ticket.step(deliveryCall);
            } else if (_params.returnedOrder) {
                auto deliveryCall = DispatchApi(controller()).deliveryOfOrder(_params.returnedOrder->id);
                result = co_await ticket.step(deliveryCall);
            }
        } catch (const TabroFlowEnded&) {
            // Passed on so that the catch-all below does not turn the end of the flow into a
            // failed load, and so that the assignments and the render after the try are skipped.
            throw;
        } catch (const ApiException& refused) {
            // The server's own words; a refusal without any reads as a failed load.
            if (refused.message.isEmpty())
                failure = [](const DeliveryTexts& d) { return d.cardNotLoaded(); };
            else
                failure = [message = refused.message](const DeliveryTexts&) { return message; };
        } catch (...) {
            failure = [](const DeliveryTexts& d) { return d.cardNotLoaded(); };
        }
        // From here on exactly one of the two is set: a result without a failure, or a failure
        // without a result.
        if (!result && !failure)
            failure = [](const DeliveryTexts& d) { return d.deliveryNotFound(); };
        // Replaced even by nothing: after a failed reload the former delivery is gone and the page
        // shows the failure in its place.
        _loadedDelivery = std::move(result);
        _loadFailure = std::move(failure);
        _isLoading = false;
        _render();
    });
}

// For callers that do not wait. A QCoro task starts running at once, and dropping the returned
// task does not stop it.
void DeliveryCard::_refresh() {
    _refreshAwaited();
}

// Lets the owner reload its data first and then starts the card's own load. What a caller waits
// for is the owner's reload; the load runs under its own key and is not awaited. If the reload
// throws, the load is not started.
QCoro::Task<void> DeliveryCard::_refreshAwaited() {
    return calls().runAwaited(kRefresh, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Copied out of _params, since the reload may well lead to setParams, which replaces the
        // params while this coroutine is still suspended in the callback.
        const auto reload = _params.onReload;
        if (reload) {
            auto reloadCall = reload();
            co_await ticket.step(reloadCall);
        }
        _load();
    });
}

// The failure in the language in force now; none while the last load stands as a success.
std::optional<QString> DeliveryCard::loadError() const {
    if (!_loadFailure)
        return std::nullopt;
    return _loadFailure(Strings::of(this).delivery());
}

// The rights that _actionColumn and _decide ask about, in a fixed order so that two lists can be
// compared. An action that depends on a further right needs that right here too, or the page will
// not be rebuilt when it changes.
QList<bool> DeliveryCard::_rights() const {
    BusinessController& c = controller();
    return {RightsTable::allowsAction(c, u"dispatch/assign"_s), RightsTable::allowsAction(c, u"delivery/reassign"_s),
            DispatchApi::canSettleReturns(c), DispatchApi::canRedeliver(c)};
}

void DeliveryCard::apply() {
    // Other rights offer other actions: the page is made again for them.
    if (_rights() != _madeUnder) {
        // The new page asks for the busy state as it makes its buttons, so the pass over them
        // below is not needed after it.
        _render();
        return;
    }
    // Busy buttons follow the card's calls in place.
    for (const BusyButton& busy : _busyButtons)
        if (busy.button)
            busy.button->setAction(calls().busy(busy.key) ? std::function<void()>() : busy.press);
}

// Registers a button with its call. The press is stored next to the key because a busy button is
// given an empty action, and apply() must be able to hand the real one back. An empty press stays
// empty, so a button without a choice behind it is not switched on when the call ends.
TabroButton* DeliveryCard::_busyButton(TabroButton* button, const QString& key, std::function<void()> press) {
    button->setAction(calls().busy(key) ? std::function<void()>() : press);
    _busyButtons.push_back({.button = button, .key = key, .press = std::move(press)});
    return button;
}

// Both must agree: the page scope, if there is one, and the card's own width. Without a scope the
// width alone decides.
bool DeliveryCard::_wantsWide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    const bool allowed = !scope || scope->data().wide;
    return allowed && wideWidth();
}

// The class passed in is not used, since the scope has a say as well. A change that leaves the
// layout as it is costs no rebuild.
void DeliveryCard::widthChanged(WidthClass) {
    if (_wantsWide() != _shownWide)
        _render();
}

bool DeliveryCard::event(QEvent* event) {
    const bool handled = AppScreen::event(event);
    // The page scope is found only once the card sits in its page.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        // _render records the layout it drew, so repeated show or parent events with the same
        // answer stop at this comparison.
        if (_wantsWide() != _shownWide)
            _render();
    }
    return handled;
}

// Empty until a delivery is loaded, so comparisons with a named status fail then. A match
// therefore also proves that _loadedDelivery can be dereferenced.
QString DeliveryCard::_deliveryStatus() const {
    return _loadedDelivery ? _loadedDelivery->status : QString();
}

// The loaded delivery goes first, then the board card, then the returned order. The header thus
// has a number to show while the load still runs; 0 means that none of them gave one.
qint64 DeliveryCard::_number() const {
    if (_loadedDelivery && _loadedDelivery->orderNumber)
        return *_loadedDelivery->orderNumber;
    if (_params.boardCard)
        return _params.boardCard->orderNumber;
    if (_params.returnedOrder)
        return _params.returnedOrder->number;
    return 0;
}

// Builds the whole page from the present state and swaps it in. The header is there in all three
// states; below it stands the progress bar, the failure with its retry, or the content. No widget
// of the old page is reused, so whatever must survive a render, such as the chosen courier, is
// kept in the card.
void DeliveryCard::_render() {
    if (!_scroll)
        return;
    _shownWide = _wantsWide();
    // Remembered so that apply() can tell a change of rights from a mere change of busy state.
    _madeUnder = _rights();
    // The entries point at buttons of the page about to go. The builders below fill the list
    // again, so it has to be emptied before the first of them runs.
    _busyButtons.clear();
    BoundTexts& texts = boundTexts(this);
    // Read while the old page is still in place; taking it out would lose the position.
    const int scrolled = _scroll->verticalScrollBar()->value();
    auto* page = new QWidget;
    page->setObjectName(u"deliveryCardPage"_s);
    QVBoxLayout* layout = column(page);
    const QMargins padding = pagePadding(this);
    layout->setContentsMargins(padding);
    layout->addWidget(_header(page));

    if (_isLoading) {
        auto* progress = new QProgressBar(page);
        progress->setObjectName(u"cardLoading"_s);
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setMaximumHeight(4);
        layout->addWidget(progress);
    } else if (!_loadedDelivery && _loadFailure) {
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = d.openFailed(),
                                        .text = _loadFailure(d),
                                        .icon = TabroIcon::named(u"error_outline"),
                                        .key = u"cardError"_s},
                                       page);
        // The failure is captured by value, so the notice keeps its own wording function even when
        // the next load replaces _loadFailure.
        texts.bind(notice, [notice, failure = _loadFailure](const Strings& s) {
            notice->setTexts(s.delivery().openFailed(), failure(s.delivery()));
        });
        layout->addWidget(notice);
        layout->addWidget(texts.text(new TabroButton({.action =
                                                          [this] {
                                                              // The flag and the render come before the load, so
                                                              // the progress bar takes the place of the failure at
                                                              // once. _load lowers the flag when the answer or a
                                                              // failure arrives.
                                                              _isLoading = true;
                                                              _render();
                                                              _load();
                                                          },
                                                      .kind = TabroButtonKind::secondary,
                                                      .compact = true,
                                                      .key = u"cardRetry"_s},
                                                     page),
                                     [](const Strings& s) { return s.common().retry(); }),
                          0, Qt::AlignLeft);
    } else {
        if (QLabel* subtitle = _subtitle(page))
            layout->addWidget(subtitle);
        const DeliverySections sections(this, _params, orNone(_loadedDelivery));
        const bool loaded = _loadedDelivery.has_value();
        // Only a returned order shows this part, and only if the loaded delivery gives a kind or a
        // reason for the failed delivery.
        const bool notDelivered = _params.returnedOrder && loaded &&
                                  (_loadedDelivery->notDeliveredKind || _loadedDelivery->notDeliveredReason);
        // The last argument keeps the not-delivered part from appearing twice: the wide layout
        // puts it at the head of the middle column, while the narrow one has placed it above the
        // actions already and passes false.
        const auto addMain = [&](QVBoxLayout* into, QWidget* parent, bool withNotDelivered) {
            if (withNotDelivered && notDelivered)
                into->addWidget(sections.notDelivered(parent));
            if (loaded) {
                into->addWidget(sections.times(parent));
                into->addWidget(sections.composition(parent));
                into->addWidget(sections.history(parent));
            }
        };
        const auto addInfo = [&](QVBoxLayout* into, QWidget* parent) {
            into->addWidget(sections.address(parent));
            into->addWidget(sections.payment(parent));
        };
        // Side by side: address and payment, then the main sections, then the actions. The middle
        // column alone stretches, and the outer ones are aligned to the top so that a long history
        // does not pull them down.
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
            // One below the other, with the actions ahead of the address and the history, so a
            // user on a narrow page reaches them without scrolling through the sections.
            if (notDelivered)
                layout->addWidget(sections.notDelivered(page));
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
    // The new page gets its height when it is laid out, and until then the bar would cut the old
    // value to a range that is too short. Hence the position is set from the event loop. With the
    // scroll area as context the timer is dropped if the area goes first.
    QTimer::singleShot(0, _scroll, [bar = _scroll->verticalScrollBar(), scrolled] { bar->setValue(scrolled); });
}

// The number, the chips and the two buttons that do not depend on the load, so that going back and
// refreshing work while it runs or after it failed.
QWidget* DeliveryCard::_header(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    auto* header = new QWidget(parent);
    header->setObjectName(u"cardHeader"_s);
    auto* row = new WrapLayout(header, 8, true);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(texts.text(new TabroButton({.action = _params.onBack,
                                               .glyph = TabroIcon::named(u"chevron_left"),
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = u"cardBack"_s},
                                              header),
                              &DeliveryTexts::board));
    QLabel* title = themedLabel(QString(), 24, QFont::Bold, textInk, u"cardTitle"_s);
    title->setParent(header);
    row->addWidget(
        texts.text(title, [number = int(_number())](const Strings& s) { return s.delivery().deliveryNo(number); }));
    const auto chip = [&](const TextOf& text, TabroStatus tone, const QString& key) {
        auto* made = new TabroChip(QString(), tone, header);
        made->setObjectName(key);
        row->addWidget(texts.text(made, text));
    };
    if (_params.boardCard && _params.boardCard->problemText && !_params.boardCard->problemText->isEmpty())
        chip([text = *_params.boardCard->problemText](const Strings&) { return text; }, TabroStatus::problem,
             u"problemChip"_s);
    if (_params.returnedOrder)
        chip(_params.returnedOrder->returnOutcome ? &DeliveryTexts::returnedToBranch : &DeliveryTexts::returnedPending,
             TabroStatus::attention, u"returnedChip"_s);
    // A board card decides alone, even with 0: if it expects 0 minutes and the loaded delivery
    // says 12, no chip is shown. The delivery's own figure counts when there is no board card.
    qint64 late = 0;
    if (_params.boardCard)
        late = _params.boardCard->expectedLateMinutes;
    else if (_loadedDelivery && _loadedDelivery->lateMinutes)
        late = *_loadedDelivery->lateMinutes;
    if (late > 0)
        chip([late = clampedInt(late)](const Strings& s) { return s.delivery().lateMinutes(late); },
             TabroStatus::problem, u"lateChip"_s);
    // In the icon colour of the theme in force as it is drawn.
    auto* refresh =
        new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(), QString(), [this] { _refresh(); }, false, header);
    refresh->setObjectName(u"cardRefresh"_s);
    texts.tip(refresh, &DeliveryTexts::refresh);
    row->addWidget(refresh);
    return header;
}

// Gives null when there is nothing to tell, and the caller then adds no label. The branch name
// comes from the delivery, or from the board card if the delivery has none.
QLabel* DeliveryCard::_subtitle(QWidget* parent) {
    const Delivery& delivery = orNone(_loadedDelivery);
    QString branch = delivery.restaurantName;
    if (branch.isEmpty() && _params.boardCard)
        branch = _params.boardCard->restaurantName;
    QStringList places;
    if (!branch.isEmpty())
        places << branch;
    if (delivery.zone && !delivery.zone->name.isEmpty())
        places << delivery.zone->name;
    const QString source = delivery.orderSource;
    const QString accepted = delivery.createdAt ? branchTime(delivery.createdAt) : QString();
    if (source.isEmpty() && !delivery.createdAt && places.isEmpty())
        return nullptr;
    QLabel* subtitle = themedLabel(QString(), 13, QFont::Normal, mutedInk, u"cardSubtitle"_s);
    subtitle->setParent(parent);
    subtitle->setWordWrap(true);
    // The values are captured by value because the binding runs again on a change of language,
    // when the delivery may have been replaced. A source, a time and two places give four parts
    // with " · " between them.
    return boundTexts(this).text(subtitle, [source, accepted, at = delivery.createdAt.has_value(),
                                            places](const Strings& s) {
        const DeliveryTexts& d = s.delivery();
        QStringList parts;
        if (!source.isEmpty())
            parts << d.orderFrom(source);
        if (at)
            parts << d.acceptedAtLine(accepted);
        parts << places;
        return parts.join(u" · "_s);
    });
}

// Picks the panel for the state of the delivery; the first branch that fits wins. A card in
// HANDOVER goes ahead of the board's actions, but without the right to assign it falls through to
// them. A returned order skips the first three branches and ends in the decision. The batch, if
// there is one, follows in any case.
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
        // The status is read through _deliveryStatus, so a match means the delivery is loaded and
        // the dereference after it holds. The panel to mark the return stands above the decision
        // and does not replace it.
        if (_deliveryStatus() == u"NOT_DELIVERED" && !_loadedDelivery->returnedToBranch &&
            RightsTable::allowsAction(c, u"delivery/reassign"_s))
            layout->addWidget(_markReturned(actions));
        layout->addWidget(_decide(actions));
    }
    if (_params.cardBatch)
        layout->addWidget(_batch(actions));
    return actions;
}

// One button for each action the board gave, with the board's own captions. They share one key, so
// while one action runs none of them can be pressed.
QWidget* DeliveryCard::_actionsPanel(QWidget* parent) {
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    for (const auto& [code, caption] : _params.boardActions) {
        std::function<void()> press;
        // Without a callback the buttons are still shown, but with no action behind them.
        if (_params.onAction)
            press = [this, code = code] { _runAction(code); };
        layout->addWidget(_busyButton(new TabroButton({.label = caption,
                                                       .kind = TabroButtonKind::secondary,
                                                       .fullWidth = true,
                                                       .key = u"action-"_s + code},
                                                      body),
                                      kAction, std::move(press)));
    }
    return _panel(body, &DeliveryTexts::actions, u"actionsPanel"_s, parent);
}

// The title is worded once for the making of the panel and then bound, so that it follows the
// language.
QWidget* DeliveryCard::_panel(QWidget* body, const TextOf& title, const QString& key, QWidget* parent) {
    auto* panel = new TabroPanel({.title = title(Strings::of(this)), .child = body}, parent);
    panel->setObjectName(key);
    return boundTexts(this).text(panel, title);
}

// Runs the board's callback and then reads the delivery again. If the callback throws, the
// coroutine is left at the wait and the load does not follow. The callback is copied first, as
// _params may be replaced while it runs.
void DeliveryCard::_runAction(QString code) {
    calls().run(kAction, [this, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const auto onAction = _params.onAction;
        auto actionCall = onAction(code);
        co_await ticket.step(actionCall);
        _load();
    });
}

QWidget* DeliveryCard::_backOnTheWay(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    layout->addWidget(mutedLabel(texts, &DeliveryTexts::backOnTheWayNote, body));
    layout->addWidget(_busyButton(
        texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .fullWidth = true, .key = u"backOnTheWay"_s},
                                   body),
                   &DeliveryTexts::backOnTheWay),
        kBackOnTheWay, [this] { _takeBack(); }));
    return _panel(body, &DeliveryTexts::actions, u"backOnTheWayPanel"_s, parent);
}

// Asks for a reason, sends the take-back, tells the user and refreshes. Leaving the question
// without a reason ends the call with nothing sent, and a guarded call that reports false ends it
// with no message of success.
void DeliveryCard::_takeBack() {
    calls().run(kBackOnTheWay, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        // Taken before the question opens: a load that ends in the meantime can replace or clear
        // _loadedDelivery, and the take-back must go to the delivery the user was asked about.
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

// The couriers who can take the delivery over: those AVAILABLE or BUSY, less the one who holds it
// by the board card. With A available, B busy and holding it, and C in some other status, only A
// is left. Without a known holder nobody is left out on that ground.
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

// Has two forms under the box that says why the courier cannot finish. An OPEN handover with a
// named receiver shows just the wait; otherwise the user picks a courier and a button hands over.
// Picking renders the page anew, which is how the tile and the button's words come to match the
// choice.
QWidget* DeliveryCard::_handover(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    const DeliveryHandover handover = orNone(_loadedDelivery).handover.value_or(DeliveryHandover());
    const QString giver = _giverName();

    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    auto* box = new StatusBox(TabroStatus::problem, 12, body);
    box->setObjectName(u"cannotFinishBox"_s);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, 10, 12, 10);
    QLabel* cannot = themedLabel(QString(), 13, QFont::Normal, statusInk(TabroStatus::problem), u"cannotFinish"_s);
    cannot->setWordWrap(true);
    // The name is captured even when empty and replaced by the general word inside the binding, so
    // that this word follows the language too.
    texts.text(cannot, [giver, reason = handover.reason](const Strings& s) {
        const DeliveryTexts& d = s.delivery();
        return d.cannotFinish(giver.isEmpty() ? d.courier() : giver, reason);
    });
    boxLayout->addWidget(cannot);
    layout->addWidget(box);

    const QString receiver = handover.toName;
    if (handover.status == u"OPEN" && !receiver.isEmpty()) {
        // Offered already: only the wait for the receiver.
        QLabel* waiting = themedLabel(QString(), 14, QFont::Normal, textInk, u"awaitingAccept"_s);
        waiting->setWordWrap(true);
        texts.text(waiting, [receiver](const Strings& s) { return s.delivery().awaitingAccept(receiver); });
        layout->addWidget(waiting);
    } else {
        const QList<Courier> candidates = _candidates();
        if (candidates.isEmpty()) {
            QLabel* none = mutedLabel(texts, &DeliveryTexts::noCouriersOnShift, body);
            none->setObjectName(u"noCouriers"_s);
            layout->addWidget(none);
        }
        // Filled only if the chosen courier is still a candidate. If new params drop that courier
        // or make them unavailable, the remembered id matches no tile and the button asks for a
        // choice again.
        std::optional<Courier> chosen;
        for (const Courier& courier : candidates) {
            const bool busy = courier.status == u"BUSY";
            const bool selected = _chosenCourier && *_chosenCourier == courier.userId;
            if (selected)
                chosen = courier;
            // Used for the making of the tile and again by its binding later, so it holds copies
            // of the courier and the flags and not references to loop variables.
            const auto params = [this, courier, busy, selected](const DeliveryTexts& d) {
                const int active = int(courier.activeDeliveries);
                return TabroRadioTileParams{
                    .title = courier.name,
                    .note = busy ? d.inHand(active) : d.onShift(),
                    .chip = std::pair(d.courierChip(courier.status, active), busy ? TabroStatus::info : TabroStatus::success),
                    .selected = selected,
                    .onTap =
                        [this, id = courier.userId] {
                            _chosenCourier = id;
                            _render();
                        }};
            };
            auto* tile = new TabroRadioTile(params(Strings::of(this).delivery()), body);
            tile->setObjectName(u"courier-"_s + courier.userId);
            texts.bind(tile, [tile, params, made = true](const Strings& s) mutable {
                // Made in these words already.
                if (!std::exchange(made, false))
                    tile->setParams(params(s.delivery()));
            });
            layout->addWidget(tile);
        }
        // Left empty when nobody is chosen. _busyButton keeps an empty press empty, so the button
        // cannot be pressed before there is a receiver.
        std::function<void()> press;
        if (chosen)
            press = [this] { _handOver(); };
        auto* button = new TabroButton(
            {.kind = TabroButtonKind::main, .fullWidth = true, .key = u"handoverButton"_s}, body);
        texts.text(button, [name = chosen ? std::optional(chosen->name) : std::nullopt](const Strings& s) {
            return name ? s.delivery().handTo(*name) : s.delivery().pickCourier();
        });
        layout->addWidget(_busyButton(button, kHandover, std::move(press)));
        layout->addWidget(mutedLabel(texts, &DeliveryTexts::handoverNote, body));
    }
    return _panel(body, &DeliveryTexts::handOverToOther, u"handoverPanel"_s, parent);
}

// The name in the handover record goes first, then the courier on the board card. It may be empty;
// callers put the general word in its place.
QString DeliveryCard::_giverName() const {
    QString giver = orNone(_loadedDelivery).handover.value_or(DeliveryHandover()).fromName;
    if (giver.isEmpty() && _params.boardCard && _params.boardCard->courierName)
        giver = *_params.boardCard->courierName;
    return giver;
}

// For texts worded once, such as the question before a handover. A bound text takes _giverName
// instead, as the word filled in here stays in the language of the moment.
QString DeliveryCard::_giver() const {
    const QString giver = _giverName();
    return giver.isEmpty() ? Strings::of(this).delivery().courier() : giver;
}

// Looks the chosen courier up among the present candidates, asks for confirmation, sends the
// handover, reloads the owner's data and goes back. Without a valid choice or a board card it does
// nothing.
void DeliveryCard::_handOver() {
    std::optional<Courier> chosen;
    for (const Courier& courier : _candidates())
        if (_chosenCourier && courier.userId == *_chosenCourier)
            chosen = courier;
    if (!chosen || !_params.boardCard)
        return;
    const DeliveryTexts& d = Strings::of(this).delivery();
    // The question, the delivery and the receiver are fixed before the dialog opens, so what is
    // sent is what the user confirmed, even if the params or the choice change meanwhile.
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
        // The reload is awaited before going back, so the page the user returns to has had its
        // chance to read the new holder. The card does not load itself again, since it is being
        // left.
        const auto reload = _params.onReload;
        if (reload) {
            auto reloadCall = reload();
            co_await ticket.step(reloadCall);
        }
        // The last step of the flow, with nothing of the card used after it, and the callback held
        // in a local, since going back may change the params or the card itself.
        if (const auto back = _params.onBack)
            back();
    });
}

// Needs a batch in the params; the caller checks for it. The batch is copied into the binding so
// that its reasons can be worded again in another language. Only an AUTO batch gives its reasons,
// any other source reads as made by hand.
QWidget* DeliveryCard::_batch(QWidget* parent) {
    QLabel* label = themedLabel(QString(), 13, QFont::Normal, textInk, u"batchText"_s);
    label->setWordWrap(true);
    boundTexts(this).text(label, [batch = *_params.cardBatch](const Strings& s) {
        const DeliveryTexts& d = s.delivery();
        return batch.source == u"AUTO" ? d.batchAuto(batchWhy(batch.explanation, d)) : d.batchManual();
    });
    return _panel(label, &DeliveryTexts::batch, u"batchPanel"_s, parent);
}

// ---- the sections ----------------------------------------------------------------------------

namespace {

const QString kMarkReturned = u"markReturned"_s;
const QString kDecide = u"decide"_s;

} // namespace

// Shown for an undelivered order that is not yet marked as back at the branch. Once a load brings
// a delivery with returnedToBranch set, the panel is no longer made.
QWidget* DeliveryCard::_markReturned(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 10);
    QLabel* text = themedLabel(QString(), 13, QFont::Normal, textInk, u"notBackYetText"_s);
    text->setWordWrap(true);
    layout->addWidget(texts.text(text, &DeliveryTexts::notBackYet));
    layout->addWidget(_busyButton(
        texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .fullWidth = true, .key = u"markReturned"_s},
                                   body),
                   &DeliveryTexts::markReturned),
        kMarkReturned, [this] { _markReturnedNow(); }));
    return panelOf(body, QString(), u"notBackYet"_s, parent);
}

void DeliveryCard::_markReturnedNow() {
    // Copied before the call starts, so a load that replaces the delivery cannot change which one
    // is marked.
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

// The options in a fixed order that other code leans on: selectedReturn falls back to the first,
// which therefore must stay enabled, and _decide keeps positions in the list across languages.
// Without the right to settle, redelivery stays open while the other two are disabled and their
// note says who decides. The codes are matched again in _decideNow.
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

// The user's choice if it is still allowed, else the first option. If "writeOff" was chosen and
// the right to settle is then lost, the answer becomes "redeliver". The fee is left out because it
// affects the words alone, not the codes or what is enabled.
QString DeliveryCard::selectedReturn() const {
    const QList<ReturnOption> options = returnOptions(DispatchApi::canSettleReturns(controller()),
                                                      std::nullopt, Strings::of(this).delivery());
    for (const ReturnOption& option : options)
        if (option.code == _chosenReturn && option.enabled)
            return option.code;
    return options.first().code;
}

// Needs a returned order. It shows one of three things: the decision already taken, a note that
// others decide when the user may neither settle nor redeliver, or the options with a button.
QWidget* DeliveryCard::_decide(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    const ReturnedOrder& order = *_params.returnedOrder;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    // An outcome that is present but empty counts as no decision yet.
    if (order.returnOutcome && !order.returnOutcome->isEmpty()) {
        QLabel* line = themedLabel(QString(), 14, QFont::Normal, textInk, u"returnDecisionLine"_s);
        line->setWordWrap(true);
        layout->addWidget(
            texts.text(line, [order](const Strings& s) { return returnDecisionText(order, s.delivery()); }));
        return panelOf(texts, body, &DeliveryTexts::whatToDo, u"returnDecided"_s, parent);
    }
    const bool settle = DispatchApi::canSettleReturns(controller());
    if (!settle && !DispatchApi::canRedeliver(controller())) {
        QLabel* admin = mutedLabel(texts, &DeliveryTexts::cityAdminDecides, body);
        admin->setObjectName(u"returnDecisionAdminText"_s);
        layout->addWidget(admin);
        return panelOf(texts, body, &DeliveryTexts::whatToDo, u"returnDecisionAdmin"_s, parent);
    }
    // Comes from the zone of the loaded delivery. A zero amount leaves feeText unset, so the
    // redelivery note is worded without a price.
    const std::optional<QString> fee = orNone(_loadedDelivery).zone.value_or(DeliveryZone()).fee;
    std::optional<QString> feeText;
    if (!zeroAmount(fee))
        feeText = tengeOf(fee);
    // Which options there are and which is taken is the same in every language; their words follow it.
    const auto optionsIn = [settle, feeText](const Strings& s) { return returnOptions(settle, feeText, s.delivery()); };
    const QList<ReturnOption> options = optionsIn(Strings::of(this));
    const QString selectedCode = selectedReturn();
    // The position is kept, not the option itself: the bindings make the list again in the new
    // language and take the entry at the same place.
    qsizetype selected = 0;
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i].code == selectedCode)
            selected = i;
    const QString number = QString::number(order.number);
    for (qsizetype i = 0; i < options.size(); ++i) {
        const ReturnOption& option = options[i];
        // A disabled option gets no tap and is dimmed below, so it can be read but not chosen.
        std::function<void()> tap;
        if (option.enabled)
            tap = [this, code = option.code] { chooseReturn(code); };
        auto* tile = new TabroRadioTile({}, body);
        tile->setObjectName(option.code + u'-' + number);
        texts.bind(tile, [tile, optionsIn, i, chosen = i == selected, tap](const Strings& s) {
            const ReturnOption worded = optionsIn(s)[i];
            tile->setParams({.title = worded.label, .note = worded.note, .selected = chosen, .onTap = tap});
            // The tile paints its note; assistive technology reads it here.
            tile->setAccessibleDescription(worded.note);
        });
        if (!option.enabled) {
            // The tile owns the effect once it is set, so it goes with the page.
            auto* dim = new QGraphicsOpacityEffect(tile);
            dim->setOpacity(0.6);
            tile->setGraphicsEffect(dim);
        }
        layout->addWidget(tile);
    }
    // One decision at a time: a second press while the first runs would send it twice.
    auto* decide = new TabroButton({.kind = TabroButtonKind::main, .fullWidth = true, .key = u"decideReturn"_s}, body);
    texts.text(decide, [optionsIn, selected](const Strings& s) { return optionsIn(s)[selected].button; });
    layout->addWidget(_busyButton(decide, kDecide, [this] { _decideNow(); }));
    QLabel* note = mutedLabel(texts, &DeliveryTexts::decisionNote, body);
    note->setObjectName(u"decisionNote"_s);
    layout->addWidget(note);
    return panelOf(texts, body, &DeliveryTexts::whatToDo, u"returnDecision"_s, parent);
}

// Maps the selected code to the owner's callback, with redelivery as the starting case. The code
// comes from selectedReturn and not from _chosenReturn, so a choice that is no longer allowed
// cannot reach its callback. If the owner gave no callback for it, nothing happens.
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
    // The order is copied into the call, so the decision concerns the order on the page at the
    // press even if new params arrive while it runs.
    calls().run(
        kDecide,
        [this, callback, order = *_params.returnedOrder](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto decisionCall = callback(order);
            try {
                co_await ticket.step(decisionCall);
            } catch (const TabroFlowEnded&) {
                // Must not fall into the catch-all, which would swallow it and let the load below
                // start although the flow has ended.
                throw;
            } catch (...) {
                // The decision shows its own failures; the card reads what the server holds now.
            }
            // Runs after a success and after a failure alike: a decision that failed here may
            // still have been recorded, or been taken by someone else.
            _load();
        });
}

#include "moc_delivery_card.cpp"
