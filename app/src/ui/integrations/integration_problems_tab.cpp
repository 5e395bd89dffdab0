/*
 * Loads the integration events of one status filter and shows them as cards that can be retried,
 * dismissed or opened for their raw error. A filter change and the first show both lead to _load,
 * which stores the server's answer and hands over to _showEvents, and that builds each card
 * through _card. Retrying and dismissing share one call key per event, so the two exclude each
 * other, and both reload the list after success. Three remembered values (records, right,
 * freshness) decide whether _showEvents lays the cards out anew or only refreshes their presses.
 */
#include "ui/integrations/integration_problems_tab.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/tab_page.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Both the order of the chips and the status values sent as the filter.
const QStringList kChipStatuses{u"DEAD"_s, u"FAILED"_s, u"PENDING"_s, u"SUCCEEDED"_s};

// A count made fit for the texts: missing or negative becomes 0, and 5000000000 becomes 2147483647
// instead of wrapping round.
int whole(const std::optional<qint64>& n) {
    return int(std::clamp<qint64>(n.value_or(0), 0, std::numeric_limits<int>::max()));
}

} // namespace

// Only builds the page. The closing apply() runs while _answer is still empty, so the tab starts
// with its progress bar and without counts.
IntegrationProblemsTab::IntegrationProblemsTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"problemsTab"_s);
    const integrations::FilteredList parts = integrations::filteredList(this,
                                                                        {.page = u"problemsPage"_s,
                                                                         .caption = u"eventCounts"_s,
                                                                         .progress = u"eventsProgress"_s,
                                                                         .none = u"noEvents"_s,
                                                                         .list = u"eventsList"_s},
                                                                        [this] { _load(); });
    _chips = parts.chips;
    _counts = parts.caption;
    _progress = parts.progress;
    _none = parts.none;
    boundTexts(this).text(_none, &SitesTexts::noIntegrationProblems);
    inkLabel(_none, 14, 400, LabelInk::muted);
    inkLabel(_counts, 13, 400, LabelInk::muted);
    _list = parts.list;
    _showChips();
    apply();
}

void IntegrationProblemsTab::firstShow() {
    _load();
}

// The chips, the counts and the painted cards take their words when set: all are worded again in
// place.
void IntegrationProblemsTab::retranslate() {
    _showChips();
    _shownFresh = false; // the cards' texts are in the old language
    // With _shownFresh down, _showEvents passes its shortcut and calls setCards, although the
    // records and the right may be unchanged.
    apply();
}

// Runs at every call's start and end: the chips change only with the filter or the language.
void IntegrationProblemsTab::apply() {
    _showEvents();
}

void IntegrationProblemsTab::_showChips() {
    const SitesTexts& t = Strings::of(this).sites();
    integrations::StatusChips chips{.keyPrefix = u"evStatus-"_s, .allKey = u"PROBLEMS"_s, .allLabel = t.problems()};
    for (const QString& status : kChipStatuses)
        chips.statuses.append({status, t.eventStatus(status)});
    // The chips are built with the current _filter, so this has to run again after each change of
    // it. A press comes back through setFilter, with an empty optional when no single status is
    // chosen.
    integrations::showChips(_chips, chips, _filter, [this](const std::optional<QString>& status) { setFilter(status); });
}

// _filter is set first because both calls below read it. The old _answer is kept, so the previous
// cards stay visible until the new ones arrive.
void IntegrationProblemsTab::setFilter(const std::optional<QString>& status) {
    _filter = status;
    _showChips();
    _load();
}

// Fetches the events for the filter as it stands when the call starts. The request's lambda holds
// its own copies of the controller pointer and the status, so it reads nothing from the tab.
void IntegrationProblemsTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const std::optional<QString> status = _filter;
        auto eventsCall = guard(this, [c, status] { return IntegrationsApi(*c).integrationEvents(status); });
        const std::optional<IntegrationEvents> answer = co_await ticket.step(eventsCall);
        // No answer leaves _answer and the cards as they were.
        if (!answer)
            co_return;
        _answer = *answer;
        _showEvents();
    });
}

// Shows one of three states: no answer yet (progress bar alone), an empty answer (counts and the
// "none" label), or records (counts and list).
void IntegrationProblemsTab::_showEvents() {
    const SitesTexts& t = Strings::of(this).sites();
    _counts->setVisible(_answer.has_value());
    if (_answer)
        _counts->setText(t.eventCounts(whole(_answer->dead), whole(_answer->pending)));
    _progress->setVisible(!_answer);
    // Also true before the first answer, which is why the "none" label below tests _answer as
    // well: otherwise it would appear while loading.
    const bool empty = !_answer || _answer->items.isEmpty();
    _none->setVisible(_answer && empty);
    _list->setVisible(!empty);
    const LazyRecords<IntegrationEvent> events = _answer ? _answer->items : LazyRecords<IntegrationEvent>();
    const bool manage = IntegrationsApi::canManageIntegrations(controller());
    // Holds its own copy of events, so a card made later still indexes the list it was laid out
    // for, even once _answer has been replaced.
    auto make = [this, events, manage](int at) { return _card(events[at], manage); };
    // The same answer under the same right: only the buttons' presses follow the busy flags.
    // Laying thousands of cards out anew would hold up the frame, and freeing them at once more.
    if (_shownFresh && events.isSharedWith(_shown) && events.size() == _shown.size() && manage == _shownManage) {
        _list->refreshParts(std::move(make));
        return;
    }
    // The state that the shortcut above compares against next time. It must be updated together
    // with setCards, or later calls would refresh cards laid out from other records.
    _shown = events;
    _shownManage = manage;
    _shownFresh = true;
    _list->setCards(int(events.size()), std::move(make));
}

// Joins only the parts that exist, so an event without an order reference or number leaves no
// stray separators.
QString IntegrationProblemsTab::_title(const IntegrationEvent& event) const {
    const SitesTexts& t = Strings::of(this).sites();
    QStringList parts{eventHeadline(event, t), event.kindName};
    if (event.externalOrderRef)
        parts << t.orderRef(*event.externalOrderRef);
    if (event.orderNumber)
        parts << t.inTabroNumber(*event.orderNumber);
    return parts.join(u" · "_s);
}

// The first line holds status, attempts and next attempt, joined by dots; the error, the retry and
// the dismissal each add a line of their own when present. Missing attempt counts read as 0.
QString IntegrationProblemsTab::_subtitle(const IntegrationEvent& event) const {
    const SitesTexts& t = Strings::of(this).sites();
    QStringList first{t.eventStatus(event.status),
                      t.attemptsOf(whole(event.attempts), whole(event.maxAttempts), integrations::dmyHm(event.lastAttemptAt, t))};
    // A DEAD event gets no next attempt, even if its record still carries a time for one.
    if (event.nextAttemptAt && event.status != u"DEAD")
        first << t.nextAttempt(integrations::dmyHm(event.nextAttemptAt, t));
    QStringList lines{first.join(u" · "_s)};
    if (event.lastError)
        lines << t.reasonIs(errorInWords(*event.lastError, partnerName(event.integrationCode, t), t));
    if (event.retriedByName)
        lines << t.retriedBy(*event.retriedByName) + u' ' + integrations::dmyHm(event.retriedAt, t);
    if (event.dismissReason)
        lines << t.dismissedBy(*event.dismissReason);
    return lines.join(u'\n');
}

// Builds one card from the event and the busy state of its call. Presses capture the event by
// value, so they stay valid after the list is replaced.
IntegrationCard IntegrationProblemsTab::_card(const IntegrationEvent& event, bool manage) const {
    const SitesTexts& t = Strings::of(this).sites();
    const TabroStrings& common = TabroStrings::of(this);
    const TabroTheme& theme = this->theme();
    IntegrationCard card{.key = u"event-"_s + event.id};
    const QString& s = event.status;
    if (s == u"DEAD") {
        card.icon = TabroIcon::named(u"error");
        card.iconColor = theme.problem.foreground;
    } else if (s == u"FAILED") {
        card.icon = TabroIcon::named(u"warning");
        card.iconColor = theme.attention.foreground;
    } else if (s == u"SUCCEEDED") {
        card.icon = TabroIcon::named(u"check_circle");
        card.iconColor = theme.success.foreground;
    } else {
        // PENDING and any status not named above, such as DISMISSED, get this icon and no colour
        // of their own.
        card.icon = TabroIcon::named(u"schedule");
    }
    card.lines.push_back({.text = _title(event), .size = 15, .weight = 600, .color = theme.neutrals.text, .key = u"eventTitle"_s});
    card.lines.push_back({.text = _subtitle(event), .key = u"eventSubtitle"_s});
    // This method is const, but the presses start calls and change the tab, so they need a
    // non-const pointer.
    auto* self = const_cast<IntegrationProblemsTab*>(this);
    // The key must match the one used in _retry and _dismiss, or the buttons would stay live
    // during a call.
    const bool busy = calls().busy(u"event-"_s + event.id);
    if ((s == u"DEAD" || s == u"FAILED") && manage) {
        // While busy the part keeps its place and only loses its press, so a call's start and end
        // need no new layout.
        card.parts.push_back({.key = u"retry-"_s + event.id,
                              .kind = TabroPartKind::button,
                              .text = common.retry(),
                              .onPress = busy ? std::function<void()>() : std::function<void()>([self, event] { self->_retry(event); })});
        card.parts.push_back({.key = u"dismiss-"_s + event.id,
                              .kind = TabroPartKind::link,
                              .text = common.close(),
                              .onPress = busy ? std::function<void()>() : std::function<void()>([self, event] { self->_dismiss(event); })});
    }
    // Depends neither on the status nor on the right to manage: any event with an error offers its
    // raw text.
    if (event.lastError)
        card.parts.push_back({.key = u"details-"_s + event.id,
                              .kind = TabroPartKind::link,
                              .text = t.detailsForSupport(),
                              .onPress = [self, error = *event.lastError] { self->_details(error); }});
    return card;
}

// The raw error opens over the list: a painted card holds no widgets of its own.
void IntegrationProblemsTab::_details(const QString& lastError) {
    TabroRoute* route = showTabroDialog(
        this,
        [lastError](TabroRoute* opened) -> QWidget* {
            auto* details = new ErrorDetails(lastError);
            // ErrorDetails starts folded; here it is the whole content of the dialog, so it is
            // opened at once.
            details->setOpen(true);
            // The route may be gone by the time onClose runs; the QPointer then reads null and
            // nothing is dismissed.
            QPointer<TabroRoute> closing(opened);
            return new TabroDialogFrame({.title = Strings::of(opened).sites().detailsForSupport(),
                                         .titleSize = 20,
                                         .content = details,
                                         .onClose = [closing] {
                                             if (closing)
                                                 closing->dismiss();
                                         }});
        },
        560);
    if (route)
        route->setObjectName(u"errorDetailsDialog"_s);
}

// Asks the server to deliver the event again. The busy check stops a second press, and also a
// retry while the same event is being dismissed.
void IntegrationProblemsTab::_retry(const IntegrationEvent& event) {
    if (calls().busy(u"event-"_s + event.id))
        return;
    calls().run(u"event-"_s + event.id, [this, event](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _showEvents();
        BusinessController* c = &controller();
        const QString id = event.id;
        auto retryCall = guard(this, [c, id] { return IntegrationsApi(*c).retryIntegrationEvent(id); });
        const std::optional<IntegrationEvent> after = co_await ticket.step(retryCall);
        // After a failure the list is not reloaded; only the card's presses are brought up to
        // date.
        if (!after) {
            _showEvents();
            co_return;
        }
        // Fetched after the wait, so the message uses the language current at that moment.
        const SitesTexts& t = Strings::of(this).sites();
        // An accepted retry need not have delivered: any status but SUCCEEDED is named in the
        // message.
        showInfo(this, after->status == u"SUCCEEDED" ? t.deliveredToPartner() : t.retryDone(t.eventStatus(after->status)));
        // The event's new status changes the counts and may take it out of the current filter.
        _load();
    });
    // Repeated after run has returned, so the presses follow the busy flags as they stand then.
    _showEvents();
}

// The event's call begins before the reason is asked for, so its key also covers the time the
// question is open. The server is contacted only once a reason was given.
void IntegrationProblemsTab::_dismiss(const IntegrationEvent& event) {
    if (calls().busy(u"event-"_s + event.id))
        return;
    calls().run(u"event-"_s + event.id, [this, event](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = Strings::of(this).sites();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.dismissTitle(), .hint = t.reasonHint(), .note = t.dismissNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // No reason means the user backed out, and the event stays as it is.
        if (!reason)
            co_return;
        _showEvents();
        BusinessController* c = &controller();
        const QString id = event.id;
        const QString why = *reason;
        auto dismissCall = guard(this, [c, id, why] { return IntegrationsApi(*c).dismissIntegrationEvent(id, why); });
        if (!co_await ticket.step(dismissCall)) {
            _showEvents();
            co_return;
        }
        // The texts are looked up again rather than taken from t, which was fetched before the
        // waits.
        showInfo(this, Strings::of(this).sites().eventStatus(u"DISMISSED"_s));
        _load();
    });
}

#include "moc_integration_problems_tab.cpp"
