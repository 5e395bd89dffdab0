/*
 * Shows orders that came in from outside services as cards, filtered by status chips, with buttons
 * to accept, reject or import them again. A load puts its answer in _orders, and _showOrders hands
 * the painted list a maker that builds a card by index through _card when the list needs it. A
 * button's press goes to _act, directly or after _reject has asked for a reason, and a finished
 * action loads the list again. What the list was last given is remembered, so a change of busy
 * state alone renews the buttons and leaves the texts and their measured heights.
 */
#include "ui/integrations/external_orders_tab.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "state/common/business_controller.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/tab_page.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {

// These go to the server as the filter and must be spelled as the statuses _card compares.
// RECEIVED, which _card also handles, has no chip of its own.
const QStringList kChipStatuses{u"MAPPED"_s, u"MAPPING_ERROR"_s, u"ACCEPTED"_s, u"CANCELLED"_s};

} // namespace

ExternalOrdersTab::ExternalOrdersTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"externalOrdersTab"_s);
    const integrations::FilteredList parts =
        integrations::filteredList(this,
                                   {.page = u"externalOrdersPage"_s,
                                    .caption = u"externalOrdersCaption"_s,
                                    .progress = u"externalOrdersProgress"_s,
                                    .none = u"noExternalOrders"_s,
                                    .list = u"externalOrdersList"_s},
                                   [this] { _load(); });
    _chips = parts.chips;
    parts.caption->hide();
    _progress = parts.progress;
    _none = parts.none;
    boundTexts(this).text(_none, &SitesTexts::noExternalOrders);
    inkLabel(_none, 14, 400, LabelInk::muted);
    _list = parts.list;
    _showChips();
    // No answer is held yet, so this shows the progress bar and gives the list zero cards; the
    // request itself waits for firstShow.
    apply();
}

void ExternalOrdersTab::firstShow() {
    _load();
}

// The chips and the painted cards take their words when set: both are worded again in place.
void ExternalOrdersTab::retranslate() {
    _showChips();
    // With the same orders and rights _showOrders would otherwise take the refreshParts way, which
    // renews only the buttons and keeps every line already worded.
    _shownFresh = false; // the cards' texts are in the old language
    apply();
}

// Runs at every call's start and end: the chips change only with the filter or the language.
void ExternalOrdersTab::apply() {
    _showOrders();
}

void ExternalOrdersTab::_showChips() {
    const SitesTexts& t = Strings::of(this).sites();
    integrations::StatusChips chips{.keyPrefix = u"extStatus-"_s, .allKey = u"ALL"_s, .allLabel = t.allFilter()};
    for (const QString& status : kChipStatuses)
        chips.statuses.append({status, t.externalStatus(status)});
    integrations::showChips(_chips, chips, _filter, [this](const std::optional<QString>& status) { setFilter(status); });
}

void ExternalOrdersTab::setFilter(const std::optional<QString>& status) {
    // Set before the other two calls: _showChips marks the chosen chip from it and _load copies it
    // into the request.
    _filter = status;
    _showChips();
    _load();
}

void ExternalOrdersTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const std::optional<QString> status = _filter;
        auto ordersCall = guard(this, [c, status] { return IntegrationsApi(*c).externalOrders(status); });
        const std::optional<ExternalOrders> orders = co_await ticket.step(ordersCall);
        // With no result the earlier answer stays in _orders and its cards stay on screen.
        if (!orders)
            co_return;
        _orders = *orders;
        _showOrders();
    });
}

void ExternalOrdersTab::_showOrders() {
    // No answer yet shows the progress bar, an empty answer the "none" label, and anything else
    // the list, so just one of the three is visible.
    _progress->setVisible(!_orders);
    _none->setVisible(_orders && _orders->isEmpty());
    _list->setVisible(_orders && !_orders->isEmpty());
    // The copy shares the list's storage, so capturing it in the maker costs little and keeps the
    // orders alive for cards made later, even after _orders is replaced.
    const ExternalOrders orders = _orders.value_or(ExternalOrders());
    const Rights rights = _rights();
    auto make = [this, orders, rights](int at) { return _card(orders[at], rights); };
    // The same answer under the same rights: only the buttons' presses follow the busy flags.
    // Laying thousands of cards out anew would hold up the frame, and freeing them at once more.
    if (_shownFresh && orders.isSharedWith(_shown) && orders.size() == _shown.size() && rights == _shownRights) {
        _list->refreshParts(std::move(make));
        return;
    }
    // Holding the shown list also keeps its storage from being freed, so a later answer cannot
    // land at the same address and pass for this one in the test above. A new answer with equal
    // contents still counts as new.
    _shown = orders;
    _shownRights = rights;
    _shownFresh = true;
    _list->setCards(int(orders.size()), std::move(make));
}

ExternalOrdersTab::Rights ExternalOrdersTab::_rights() const {
    const BusinessController& c = controller();
    return {.accept = IntegrationsApi::canAcceptOrders(c),
            .cancel = IntegrationsApi::canCancelOrders(c),
            .manage = IntegrationsApi::canManageIntegrations(c)};
}

// Runs when the list first needs the card, and again after refreshParts, when only the parts of
// the result are used. A line's text must therefore not depend on the busy flags, or it would go
// stale.
IntegrationCard ExternalOrdersTab::_card(const ExternalOrder& order, const Rights& rights) const {
    const SitesTexts& t = Strings::of(this).sites();
    const TabroTheme& theme = this->theme();
    const QString id = order.id;
    IntegrationCard card{.key = u"extOrder-"_s + id};
    // The external number comes first, then the external id, and an empty text when the order has
    // neither.
    QString heading = t.externalTitle(order.integrationName, order.externalNumber.value_or(order.externalOrderId.value_or(QString())));
    if (order.orderNumber)
        heading += u" · "_s + t.tabroOrder(*order.orderNumber);
    card.lines.push_back({.text = heading, .size = 15, .weight = 600, .color = theme.neutrals.text, .key = u"extTitle"_s});

    QStringList state{t.externalStatus(order.status)};
    if (order.orderStatus)
        state << t.inTabro(t.orderStatus(*order.orderStatus));
    state << t.fulfillment(order.fulfillment.value_or(QString()))
          << order.restaurantName.value_or(t.branchNotLinked())
          << t.receivedAt(integrations::dmyHm(order.receivedAt, t));
    card.lines.push_back({.text = state.join(u" · "_s), .key = u"extState"_s});

    QStringList sums{t.externalTotal(money(order.externalTotal))};
    if (order.coreTotal)
        sums << t.coreTotal(money(order.coreTotal));
    const QString percent = decimalTextOf(order.commissionPercent);
    const QString amount = money(order.commissionAmount);
    sums << (order.commissionDefault ? t.commissionDefaultIs(percent, amount) : t.commissionIs(percent, amount));
    if (order.priceMismatch)
        sums << t.sumsDiffer();
    card.lines.push_back({.text = sums.join(u" · "_s), .color = theme.neutrals.text, .key = u"extMoney-"_s + id});

    if (order.customerName)
        card.lines.push_back({.text = t.guest(*order.customerName), .color = theme.neutrals.text, .key = u"extGuest"_s});
    QStringList positions;
    for (const ExternalOrderLine& line : order.lines) {
        // A quantity of "2" and the name "Soup" give "2 × Soup"; the positions are then joined by
        // "; " into one line that wraps.
        QString text = line.quantity.value_or(QString()) + u" × "_s + line.name;
        if (line.problem)
            text += u' ' + t.lineNotMapped();
        positions << text;
    }
    if (!positions.isEmpty())
        card.lines.push_back({.text = positions.join(u"; "_s), .color = theme.neutrals.text, .key = u"extLines"_s});
    if (order.error)
        card.lines.push_back({.text = *order.error, .color = theme.problem.foreground, .key = u"extError-"_s + id});
    if (order.cancelReason)
        card.lines.push_back({.text = t.cancelled(order.cancelledByAggregator, *order.cancelReason), .key = u"extCancel"_s});

    const QString& s = order.status;
    // A running action leaves the card's buttons unpressable: a double press sends one request.
    const bool busy = calls().busy(u"act-"_s + id);
    // A busy order keeps its buttons but with an empty press. Leaving them out would change the
    // card's height, and refreshParts repaints without measuring the rows again.
    const auto button = [&](const QString& key, const QString& label, TabroStatus tone, std::function<void()> action) {
        card.parts.push_back({.key = key + id,
                              .kind = TabroPartKind::button,
                              .text = label,
                              .tone = tone,
                              .onPress = busy ? std::function<void()>() : std::move(action)});
    };
    // The presses run later and start calls that change the tab, while this method is const.
    auto* self = const_cast<ExternalOrdersTab*>(this);
    // A MAPPED order can offer accept and reject; a RECEIVED or MAPPING_ERROR one reject and
    // reimport, each only with its right. Someone who may cancel but not manage sees just reject
    // on a RECEIVED order.
    if (s == u"MAPPED" && rights.accept)
        button(u"accept-"_s, t.acceptOrder(), TabroStatus::success, [self, id, msg = t.accepted()] {
            BusinessController* bc = &self->controller();
            self->_act(id, [bc, id] { return IntegrationsApi(*bc).acceptExternalOrder(id); }, msg);
        });
    if ((s == u"RECEIVED" || s == u"MAPPING_ERROR" || s == u"MAPPED") && rights.cancel)
        button(u"reject-"_s, t.reject(), TabroStatus::problem, [self, order] { self->_reject(order); });
    if ((s == u"MAPPING_ERROR" || s == u"RECEIVED") && rights.manage)
        button(u"reimport-"_s, t.reimport(), TabroStatus::info, [self, id, msg = t.reimported()] {
            BusinessController* bc = &self->controller();
            self->_act(id, [bc, id] { return IntegrationsApi(*bc).reimportExternalOrder(id); }, msg);
        });
    return card;
}

void ExternalOrdersTab::_act(const QString& orderId, std::function<QCoro::Task<void>()> action, QString message) {
    // The key must match the one _card reads for its busy flag. Checked here too, since _reject
    // arrives after a wait during which another action on the order may have begun.
    if (calls().busy(u"act-"_s + orderId))
        return;
    calls().run(u"act-"_s + orderId, [this, action, message](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _showOrders();
        auto actCall = guard(this, action);
        const bool done = co_await ticket.step(actCall);
        if (!done) {
            // A failed action changes no order here, so the held answer is shown again without a
            // reload.
            _showOrders();
            co_return;
        }
        showInfo(this, message);
        // The new answer has its own storage, so _showOrders makes the cards anew and the order's
        // changed status reaches its texts and buttons.
        _load();
    });
    _showOrders();
}

void ExternalOrdersTab::_reject(const ExternalOrder& order) {
    // The order belongs to the pressed button's function, which may be freed when the parts are
    // made again, so the coroutine carries its own copy of the id.
    const QString id = order.id;
    if (calls().busy(u"act-"_s + id))
        return;
    // Asking runs under its own key, apart from "act-": _act would find its own key busy and
    // return if the question were held under it.
    calls().run(u"reject-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = Strings::of(this).sites();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.rejectTitle(), .hint = t.reasonHint(), .note = t.rejectNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // Without a reason nothing is sent and the order stays as it is.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString why = *reason;
        _act(id, [c, id, why] { return IntegrationsApi(*c).rejectExternalOrder(id, why); }, t.rejectSent());
    });
}

#include "moc_external_orders_tab.cpp"
