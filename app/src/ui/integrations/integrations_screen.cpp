/*
 * Builds the section's strip of tabs and, as the first tab when the module for it is on, a page of
 * cards, recent events and one event's detail. Loading fetches the integrations and then the
 * events; each result is kept in a member, marks its half of the page stale and calls apply(),
 * which brings up to date what is stale or has turned busy or idle. Made cards and the made detail
 * are kept with the closures that block and free their controls. An action on a record runs as a
 * call named "change-" or "event-" plus the id, and the busy checks ask for these same names, so
 * both sides must be changed together. A successful action ends in a new load, so the page shows
 * the server's answer and does not patch its own copy.
 */
#include "ui/integrations/integrations_screen.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"
#include "ui/common/theme_inks.h"
#include "ui/integrations/card_lines.h"
#include "ui/integrations/external_orders_tab.h"
#include "ui/integrations/hub_connection_settings.h"
#include "ui/integrations/integration_problems_tab.h"
#include "ui/integrations/integration_dialogs.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/mapping_tab.h"
#include "ui/integrations/partner_sites_tab.h"
#include "ui/integrations/tab_page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QUrl>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using integrations::columnOf;

namespace {

// Width of the cards' column while both halves stand side by side. Stacked, the limit is lifted
// again in _layOut.
constexpr int kLeftWidth = 420;

// None and negative numbers give 0, and what exceeds an int gives its largest value, so the cast
// cannot wrap: -3 gives 0 and 5000000000 gives 2147483647.
int count(const std::optional<qint64>& n) {
    return int(std::clamp<qint64>(n.value_or(0), 0, std::numeric_limits<int>::max()));
}

// One mapping for the detail's chip, the table's badge and the list's badge, so a status has the
// same colour in all three.
TabroStatus eventTone(const QString& status) {
    if (status == u"DEAD")
        return TabroStatus::problem;
    if (status == u"FAILED")
        return TabroStatus::attention;
    if (status == u"PENDING")
        return TabroStatus::info;
    if (status == u"SUCCEEDED")
        return TabroStatus::success;
    // A dismissed event ends here, and so does a status this function does not know: it is shown
    // without colour instead of failing.
    return TabroStatus::neutral;
}

// Decides about both buttons of the detail, retry and dismiss. A pending, delivered or dismissed
// event offers neither.
bool retriable(const IntegrationEvent& event) {
    return event.status == u"DEAD" || event.status == u"FAILED";
}

using SitesWords = std::function<QString(const SitesTexts&)>;

// A plain label in the language and theme of the moment, and again on every change of either.
QLabel* wordedLabel(QWidget* owner, SitesWords text, double size, int weight, ThemeInk ink, const QString& key) {
    // Made empty: the words come from the binding on the next line, which turns the central
    // strings into the sites' texts that the caller's function expects.
    QLabel* label = themedLabel({}, size, weight, std::move(ink), key);
    boundTexts(owner).text(label, [text = std::move(text)](const Strings& s) { return text(s.sites()); });
    return label;
}

// What a request running for the part's record leaves pressable: set at its start and end.
std::function<void(bool)> pressWhileIdle(TabroButton* button, std::function<void()> action) {
    // While busy the button gets an empty action, and afterwards the same action again. The
    // closure holds the bare button pointer, so whoever keeps it must drop it together with the
    // button.
    return [button, action = std::move(action)](bool busy) { button->setAction(busy ? std::function<void()>() : action); };
}

// An empty list is normal: a card made for a user without the right to manage has no controls to
// block.
void busyFor(const std::vector<std::function<void(bool)>>& parts, bool busy) {
    for (const auto& part : parts)
        part(busy);
}

// The word follows the language, while the tone is fixed when the chip is made. That is enough
// because an event whose status changed no longer equals the one shown, and its detail is made
// anew.
TabroChip* eventChip(QWidget* owner, const IntegrationEvent& event) {
    auto* chip = new TabroChip({}, eventTone(event.status));
    chip->setObjectName(u"eventChip"_s);
    boundTexts(owner).text(chip, [status = event.status](const Strings& s) { return s.sites().eventStatus(status); });
    return chip;
}

// The stretch takes the spare width, so the widget keeps its own. The returned box becomes the
// widget's parent, and hiding the row means hiding that parent, as _showEvents does for the retry
// button.
QWidget* leftAligned(QWidget* w) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(w);
    row->addStretch(1);
    return box;
}

} // namespace

// ---- the section ------------------------------------------------------------------------------

IntegrationsScreen::IntegrationsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _aggregators(controller.hasModule(u"aggregators"_s)) {
    setObjectName(u"integrationsScreen"_s);
    BusinessController* c = &controller;
    // Read once for the first captions. _labels() and the pushes below must list the tabs in the
    // same order, since they are matched by position alone.
    const QStringList labels = _labels();
    std::vector<SectionTab> tabs;
    // Walks through the labels as tabs are added. Without aggregators the own site takes 0 and the
    // problems 1; with them the own site takes 2 and the problems 5.
    int at = 0;
    if (_aggregators) {
        tabs.push_back({labels[at++], new TabPage([c]() -> QWidget* { return new AggregatorsTab(*c); })});
        // The same class serves two tabs: true makes the intermediary's page, false the page of
        // the own site further down.
        tabs.push_back({labels[at++], new TabPage([c]() -> QWidget* { return new PartnerSitesTab(*c, true); })});
    }
    tabs.push_back({labels[at++], new TabPage([c]() -> QWidget* { return new PartnerSitesTab(*c, false); })});
    if (_aggregators) {
        tabs.push_back({labels[at++], new TabPage([c]() -> QWidget* { return new MappingTab(*c); })});
        tabs.push_back({labels[at++], new TabPage([c]() -> QWidget* { return new ExternalOrdersTab(*c); })});
    }
    tabs.push_back({labels[at++], new TabPage([c]() -> QWidget* { return new IntegrationProblemsTab(*c); })});
    _tabs = new SectionTabs({.tabs = std::move(tabs), .key = u"integrationsTabs"_s});
    _tabs->setObjectName(u"integrationsTabs"_s);
    // A change of language replaces the captions in place, so the pages stay as they are. The
    // number and order of labels must match the tabs made above, which holds because both follow
    // _aggregators.
    boundTexts(this).bind(_tabs, [this](const Strings&) { _tabs->setLabels(_labels()); });
    columnOf(this, 0)->addWidget(_tabs);
}

// Gives two labels without aggregators and six with them, in the order in which the constructor
// adds the pages. A new tab needs its entry in both places.
QStringList IntegrationsScreen::_labels() const {
    const SitesTexts& t = Strings::of(this).sites();
    if (!_aggregators)
        return {t.tabOwnSite(), t.tabProblems()};
    return {t.tabAggregators(), t.tabIntermediary(), t.tabOwnSite(), t.tabMapping(), t.ordersTab(), t.tabProblems()};
}

// ---- the aggregators tab ----------------------------------------------------------------------

AggregatorsTab::AggregatorsTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"aggregatorsTab"_s);
    auto* page = new QWidget;
    auto* pageColumn = columnOf(page);
    auto* rowBox = new QWidget;
    // Starts stacked; _layOut turns the direction when the page is wide.
    _row = new QBoxLayout(QBoxLayout::TopToBottom, rowBox);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(16);
    pageColumn->addWidget(rowBox);
    pageColumn->addStretch(1);

    _left = new QWidget;
    QVBoxLayout* leftColumn = columnOf(_left);
    BoundTexts& texts = boundTexts(this);
    _new = new TabroButton({.action = [this] { _create(); },
                            .glyph = TabroIcon::named(u"add"),
                            .kind = TabroButtonKind::secondary,
                            .compact = true,
                            .key = u"newIntegration"_s});
    texts.text(_new, &SitesTexts::newIntegration);
    leftColumn->addWidget(leftAligned(_new));
    // Visible until a first list has arrived, which _showCards tells from _integrations having no
    // value.
    _progress = integrations::loadingLine(u"integrationsProgress"_s);
    leftColumn->addWidget(_progress);
    _none = inkedLabel(_left, {}, 14, 400, LabelInk::muted, u"noIntegrations"_s);
    texts.text(_none, &SitesTexts::noIntegrations);
    leftColumn->addWidget(_none);
    // The cards have a box of their own, so that _showCards can take them out and append them
    // again without moving the button and the notes above.
    auto* cards = new QWidget;
    _cards = columnOf(cards);
    leftColumn->addWidget(cards);
    leftColumn->addStretch(1);

    auto* right = new QWidget;
    auto* rightColumn = columnOf(right);
    rightColumn->addWidget(
        texts.text(inkedLabel(right, {}, 13, 400, LabelInk::muted, u"priceNote"_s), &SitesTexts::priceNote));

    auto* eventsBody = new QWidget;
    auto* eventsColumn = columnOf(eventsBody, 8);
    _eventsErrorText = inkedLabel(eventsBody, {}, 14, 400, LabelInk::problem, u"eventsError"_s);
    // Worded from the failure kept, so that it follows the language too.
    texts.text(_eventsErrorText, [this](const Strings& s) { return _failureWords(s.sites()); });
    eventsColumn->addWidget(_eventsErrorText);
    _eventsRetry = new TabroButton({.action = [this] { _loadEvents(); },
                                    .kind = TabroButtonKind::text,
                                    .compact = true,
                                    .key = u"eventsRetry"_s});
    texts.text(_eventsRetry, &TabroStrings::retry);
    eventsColumn->addWidget(leftAligned(_eventsRetry));
    _noEvents = inkedLabel(eventsBody, {}, 14, 400, LabelInk::muted, u"noEvents"_s);
    texts.text(_noEvents, &SitesTexts::noIntegrationProblems);
    eventsColumn->addWidget(_noEvents);
    // The table and the list below are both made now, and _showEvents shows at most one of them.
    // Changing the width therefore swaps visibility and refills rows without building either
    // again.
    _table = new TabroTable({.fitRows = true}, eventsBody);
    _table->setObjectName(u"eventsTable"_s);
    eventsColumn->addWidget(_table);
    _list = new TabroRowList({}, eventsBody);
    _list->setObjectName(u"eventsList"_s);
    eventsColumn->addWidget(_list);
    QLabel* caption = tabroMakeLabel(nullptr, QString(), false);
    inkLabel(caption, 13, 400, LabelInk::muted);
    texts.text(caption, &SitesTexts::recentEventsOrder);
    // Made with its title: a panel made without one keeps none.
    auto* eventsPanel =
        new TabroPanel({.title = Strings::of(this).sites().recentEvents(), .trailing = caption, .child = eventsBody});
    eventsPanel->setObjectName(u"eventsPanel"_s);
    texts.bind(eventsPanel, [eventsPanel](const Strings& s) { eventsPanel->setTitle(s.sites().recentEvents()); });
    rightColumn->addWidget(eventsPanel);

    auto* detailBody = new QWidget;
    _detail = columnOf(detailBody, 8);
    // The panel stays for the tab's whole life; _showDetail empties and refills the column inside
    // it.
    _detailPanel = new TabroPanel({.child = detailBody});
    _detailPanel->setObjectName(u"eventDetail"_s);
    rightColumn->addWidget(_detailPanel);
    rightColumn->addStretch(1);

    _row->addWidget(_left);
    _row->addWidget(right, 1);

    integrations::scrollingTab(this, page, u"aggregatorsPage"_s, [this] { _load(); });
    // The rights and the branch's clock come from the central state: what shows them is made
    // again. A request that starts or ends only changes what is busy (apply).
    connect(&controller, &BusinessController::changed, this, [this] {
        _cardsStale = _eventsStale = true;
        _cardsMade.clear();
        _detailMade.reset();
        apply();
    });

    // Runs once before any answer, so that the page is laid out for its width and the loading line
    // is up while the first request runs.
    apply();
    _load();
}

// Also asked when the language changes with no failure present, hence the empty text. A refusal
// that carries the server's message is quoted; another failure gets the general sentence.
QString AggregatorsTab::_failureWords(const SitesTexts& t) const {
    if (!_eventsError)
        return QString();
    return _eventsError->refusal ? t.eventsNotLoadedWith(*_eventsError->refusal) : t.eventsNotLoaded();
}

// Both must agree: a surrounding page that says it is not wide wins, even if this tab's own width
// would do. Without such a page the tab's width alone decides.
bool AggregatorsTab::wide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    if (scope && !scope->data().wide)
        return false;
    return wideWidth();
}

// For a single time. Code that writes many times passes a clock it fetched once, through the other
// overload.
QString AggregatorsTab::_time(const std::optional<QString>& timestamp) {
    return _time(timestamp, chosenBranchClock());
}

// Gives hours and minutes of branch time, such as "09:07", without the date. A missing or
// unreadable time gives an empty text, so a cell stays blank and shows no raw value.
QString AggregatorsTab::_time(const std::optional<QString>& timestamp, const BranchClock& clock) {
    if (!timestamp)
        return QString();
    const std::optional<QDateTime> time = branchTime(*timestamp, clock);
    return time ? time->toString(u"HH:mm"_s) : QString();
}

// Keeps the server's scheme, host and port and replaces its path as a whole: a server path "/api"
// with the webhook path "/hooks/a" gives "/hooks/a", not "/api/hooks/a". Query and fragment of the
// server's address are dropped.
QString AggregatorsTab::webhookAddress(const QString& serverUrl, const QString& webhookPath) {
    QUrl url(serverUrl);
    url.setPath(webhookPath);
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString();
}

// The chosen event if the current list still has it, else the first one, else none. The choice
// itself is not cleared when its event drops out, so it takes effect again should a later load
// bring that event back.
std::optional<IntegrationEvent> AggregatorsTab::shownEvent() const {
    if (!_events || _events->items.isEmpty())
        return std::nullopt;
    if (_chosen)
        for (const IntegrationEvent& e : _events->items)
            if (e.id == *_chosen)
                return e;
    return _events->items.first();
}

// Fetches both halves in order, integrations first, because the names written into the event rows
// are looked up among them. A failed list leaves the previous cards standing.
void AggregatorsTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto integrationsCall = guard(this, [c] { return IntegrationsApi(*c).integrations(); });
        const std::optional<QList<Integration>> all = co_await ticket.step(integrationsCall);
        if (all) {
            // Takes the whole list, before partner and hub records are sorted out below: events
            // may carry those codes too and need their names. It comes before apply(), since
            // making the cards already asks for names.
            knownIntegrations().take(*c, *all);
            QList<Integration> aggregators;
            // Partner and hub records get no card here; the remaining ones keep the order in which
            // they came.
            for (const Integration& i : *all)
                if (i.provider != u"partner" && i.provider != u"hub")
                    aggregators.append(i);
            _integrations = aggregators;
            _cardsStale = true;
            apply();
        }
        // The events come also after a failed list: they are the other half of the page.
        _loadEvents();
    });
}

// Also run alone by the retry button, which is why it is a call with its own name and not part of
// "load".
void AggregatorsTab::_loadEvents() {
    calls().run(u"events"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Awaited without guard(), unlike the other requests of this tab, because the failure is
        // caught here and kept, to be shown in place of the events beside a retry button.
        auto eventsCall = IntegrationsApi(*c).integrationEvents();
        try {
            const IntegrationEvents events = co_await ticket.step(eventsCall);
            // Replaced only on success. After a failed reload the older events stay in memory but
            // hidden, since the display asks for the failure first.
            _events = events;
            _eventsError.reset();
        } catch (const TabroFlowEnded&) {
            // Must stand before the catch-all: an ended flow is passed on, where the last branch
            // would record it as a failed load and go on to apply().
            throw;
        } catch (const ApiException& refusal) {
            _eventsError = EventsFailure{.refusal = refusal.message};
        } catch (...) {
            // No message to quote, so the failure is kept without one and _failureWords picks the
            // general sentence.
            _eventsError = EventsFailure{};
        }
        // The cards do not change with the events: only the events' half is shown anew.
        _eventsStale = true;
        apply();
    });
}

// The class handed in is not used, because wide() also asks the surrounding page. Resizing that
// does not flip its answer costs nothing further.
void AggregatorsTab::widthChanged(WidthClass) {
    if (_laidWide != wide())
        apply();
}

// The events' rows are painted from words and inks taken when they were set: set again. The
// cards and the detail re-word and re-colour themselves.
void AggregatorsTab::retranslate() {
    _showRows();
}

void AggregatorsTab::restyle() {
    _showRows();
}

// Runs after every start and end of a request too: only what is stale, or whose busy state
// changed, is made again, so the cards' switches keep their focus and the rows stay as made.
void AggregatorsTab::apply() {
    // Comes first because a change of layout marks the events stale, which the checks below must
    // already see.
    _layOut();
    // Compares the busy flags with those last shown. A request that starts on one card thus leads
    // to _showCards, which keeps the unchanged cards and merely blocks or frees their controls.
    if (_cardsStale || _busyCards() != _cardsBusyShown)
        _showCards();
    // _showEvents shows the detail as well, so the separate busy check is needed only when the
    // events are not stale.
    if (_eventsStale)
        _showEvents();
    else if (_busyDetail() != _detailBusyShown)
        _showDetail();
}

// Does nothing while the width keeps its kind, so apply() can call it each time.
void AggregatorsTab::_layOut() {
    const bool isWide = wide();
    if (_laidWide != isWide) {
        _laidWide = isWide;
        // The kind of width decides between table and list and whether the detail panel shows, so
        // the events' half must be made again.
        _eventsStale = true;
        _row->setDirection(isWide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        if (isWide)
            _left->setFixedWidth(kLeftWidth);
        else {
            // A fixed width sets the minimum and the maximum alike, so both are undone here.
            // Without this the stacked column would stay at the width it had beside the events.
            _left->setMinimumWidth(0);
            _left->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

// One flag per record in list order, empty before the first load. When a request starts on the
// second of two cards, the list goes from false, false to false, true and apply() notices the
// difference.
QList<bool> AggregatorsTab::_busyCards() const {
    QList<bool> busy;
    if (_integrations)
        for (const Integration& integration : *_integrations)
            busy.append(calls().busy(u"change-"_s + integration.id));
    return busy;
}

// Asks about the event on display and no other: a request running for an event that is not shown
// leaves the detail's buttons pressable.
bool AggregatorsTab::_busyDetail() const {
    const std::optional<IntegrationEvent> shown = shownEvent();
    return shown && calls().busy(u"event-"_s + shown->id);
}

void AggregatorsTab::_showCards() {
    _cardsStale = false;
    _cardsBusyShown = _busyCards();
    _new->setVisible(IntegrationsApi::canManageIntegrations(controller()));
    // No value means that no list has arrived yet; an empty list is an answer and shows the note
    // below instead.
    _progress->setVisible(!_integrations);
    _none->setVisible(_integrations && _integrations->isEmpty());
    // A card is made once per record and state: a reload that brings the same record keeps it.
    const bool manage = IntegrationsApi::canManageIntegrations(controller());
    QHash<QString, MadeCard> kept;
    if (_integrations)
        for (const Integration& integration : *_integrations) {
            const bool busy = calls().busy(u"change-"_s + integration.id);
            // Taking the card out of the old map leaves behind the ones whose record did not come
            // again; they are dropped after the loop.
            MadeCard made = _cardsMade.take(integration.id);
            // A card is made anew when there is none, when the record differs in some compared
            // value, or when the right to manage has changed, since that decides whether the card
            // has controls.
            if (!made.card || made.record != integration || made.manage != manage) {
                if (made.card)
                    tabroDropLater(made.card);
                // Replaces the entry as a whole, including its busy parts. The old parts point to
                // buttons of the dropped card and must not be called again.
                made = {.record = integration, .manage = manage};
                made.card = _card(integration, made.busyParts);
            }
            // Applied to kept and new cards alike. For a kept card this also puts its switches
            // back to the record's values.
            busyFor(made.busyParts, busy);
            // Removing and appending brings kept cards into the new order without remaking them.
            // With A, B on screen and B, A loaded, appending B leaves A, B and appending A then
            // gives B, A.
            _cards->removeWidget(made.card);
            _cards->addWidget(made.card);
            kept.insert(integration.id, made);
        }
    // What is still in the old map has no record in the new list.
    for (const MadeCard& gone : std::as_const(_cardsMade))
        if (gone.card)
            tabroDropLater(gone.card);
    _cardsMade = kept;
}

// Shows the chosen event beside the cards when the page is wide. A failed load hides it, although
// the older events are still in memory.
void AggregatorsTab::_showDetail() {
    _detailBusyShown = _busyDetail();
    const std::optional<IntegrationEvent> shown = _eventsError ? std::nullopt : shownEvent();
    const bool isWide = wide();
    _detailPanel->setVisible(isWide && shown.has_value());
    // Made once per event, so that a reload of the same events keeps it; a request that starts
    // or ends only changes what may be pressed.
    const std::optional<IntegrationEvent> now = isWide && shown ? shown : std::nullopt;
    // The same event as before keeps its widgets, provided that they exist; then just the buttons
    // are set to busy or idle. With nothing to show, equality alone is enough.
    if (now == _detailMade && (!now || _detail->count() > 0)) {
        busyFor(_detailBusyParts, _detailBusyShown);
        return;
    }
    _detailMade = now;
    // Emptied before the layout, because the parts point to the buttons that are about to go.
    _detailBusyParts.clear();
    tabroEmptyLayout(_detail);
    if (now)
        _detail->addWidget(_eventDetail(*shown, false, &_detailBusyParts));
}

// Brings exactly one state to view: a failure first, else the note for no events, else the table
// when wide or the list when narrow. A failed reload over forty kept events shows the error and
// retry, not the forty rows.
void AggregatorsTab::_showEvents() {
    _eventsStale = false;
    const bool isWide = wide();
    const bool failed = _eventsError.has_value();
    const bool empty = !_events || _events->items.isEmpty();
    // Set here as well as by its binding: the binding answers to a change of language, while a new
    // failure in the same language needs this line.
    _eventsErrorText->setText(_failureWords(Strings::of(this).sites()));
    _eventsErrorText->setVisible(failed);
    // Hides the box around the button, not just the button, so that no empty row is left in the
    // column.
    _eventsRetry->parentWidget()->setVisible(failed);
    _noEvents->setVisible(!failed && empty);
    _table->setVisible(!failed && !empty && isWide);
    _list->setVisible(!failed && !empty && !isWide);
    _showDetail();
    _showRows();
}

// Fills whichever of table and list fits the width. It is called directly on a change of language
// or theme too, so it checks for itself whether there are rows to show; after a failure is over,
// _showEvents fills them.
void AggregatorsTab::_showRows() {
    const bool failed = _eventsError.has_value();
    const bool empty = !_events || _events->items.isEmpty();
    if (failed || empty)
        return;
    const SitesTexts& t = Strings::of(this).sites();
    const bool isWide = wide();
    const std::optional<IntegrationEvent> shown = shownEvent();
    // One name per code and one clock for the whole list.
    const BranchClock clock = chosenBranchClock();
    // Shared, because the row makers below run long after this function has returned. Each filling
    // of the rows starts an empty one, so the names follow the language and a newly loaded list of
    // integrations.
    auto partners = std::make_shared<QHash<QString, QString>>();
    // Looks a name up once per code and remembers it. The reference it returns can be broken by
    // the next insertion, so callers must copy the text at once, as both row makers do.
    const auto partnerOf = [partners, tp = &t](const QString& code) -> const QString& {
        auto it = partners->find(code);
        if (it == partners->end())
            it = partners->insert(code, partnerName(code, *tp));
        return *it;
    };
    if (isWide) {
        const QColor muted = theme().neutrals.muted;
        // The row maker keeps this list and does not read _events, so the row count and the rows
        // stay in step even if a reload replaces the events before the rows are set again.
        const LazyRecords<IntegrationEvent> all = _events->items;
        // The selection is fixed when the rows are set; a tap therefore has to set them again to
        // move the mark.
        const std::optional<QString> shownId = shown ? std::optional<QString>(shown->id) : std::nullopt;
        // Rows are made when first painted: the events come whole, thousands of them.
        _table->setParams({.columns = {{.caption = t.colTime(), .share = 0.8},
                                       {.caption = t.colIntegration(), .share = 1},
                                       {.caption = t.colEvent(), .share = 1.6},
                                       {.caption = t.colOrder(), .share = 1},
                                       {.caption = t.colAttempts(), .share = 0.8, .numeric = true},
                                       {.caption = t.colStatus(), .share = 1.6}},
                           .fitRows = true,
                           .rowCount = int(all.size()),
                           .makeRow = [this, all, shownId, clock, muted, partnerOf, tp = &t](int at) {
                               const IntegrationEvent& event = all[at];
                               TabroTableRow row;
                               const QString id = event.id;
                               row.key = u"event-"_s + id;
                               row.selected = shownId == id;
                               row.onTap = [this, id] {
                                   // Stores the choice and shows the events' half directly.
                                   // Nothing was marked stale, so apply() would have no reason to
                                   // do it.
                                   _chosen = id;
                                   _showEvents();
                               };
                               // The cells stand in the order of the six captions above. Styles
                               // are matched by the same positions: 0 is the time and 5 the
                               // status, so inserting a column means moving these numbers too.
                               row.cells = {_time(event.lastAttemptAt, clock),
                                            partnerOf(event.integrationCode),
                                            event.kindName,
                                            event.externalOrderRef.value_or(tp->noneWord()),
                                            QString::number(count(event.attempts)),
                                            tp->eventStatus(event.status)};
                               row.styles.resize(6);
                               row.styles[0].color = muted;
                               row.styles[5].badge = eventTone(event.status);
                               row.styles[5].shrink = true;
                               return row;
                           }});
    } else {
        // As the table's: rows are made when first measured or painted.
        const LazyRecords<IntegrationEvent> all = _events->items;
        // A narrow page has no detail panel, so these rows mark no selection and a tap opens the
        // event in a sheet.
        _list->setRows(int(all.size()), [this, all, clock, partnerOf, tp = &t](int at) {
            const IntegrationEvent& event = all[at];
            const QString id = event.id;
            return TabroRowValues{.key = u"event-"_s + id,
                                  .title = partnerOf(event.integrationCode) + u" · "_s + event.kindName,
                                  .subtitle = tp->attemptsAt(_time(event.lastAttemptAt, clock), count(event.attempts)),
                                  .badge = tp->eventStatus(event.status),
                                  .badgeTone = eventTone(event.status),
                                  .onTap = [this, id] { _openEventSheet(id); }};
        });
    }
}

// Used for both the panel beside the cards and the sheet. With sheet set, the buttons close it
// before they act; busyParts may be null when the caller will not update the buttons later.
QWidget* AggregatorsTab::_eventDetail(const IntegrationEvent& event, bool sheet, BusyParts* busyParts) {
    // Made for the event; its texts and inks follow the language and theme in place.
    BoundTexts& texts = boundTexts(this);
    // Kept by the lines below for their later rewordings. A change in the central state leads to a
    // new detail, which then takes the clock anew.
    const BranchClock clock = chosenBranchClock();
    auto* box = new QWidget;
    box->setObjectName(u"eventDetail-"_s + event.id);
    auto* column = columnOf(box, 8);
    const auto line = [&](SitesWords text, double size, int weight, ThemeInk ink, const QString& key) {
        column->addWidget(wordedLabel(this, std::move(text), size, weight, std::move(ink), key));
    };
    column->addWidget(leftAligned(eventChip(this, event)));
    line([event](const SitesTexts& t) { return eventHeadline(event, t); }, 16, 700, textInk, u"eventHeadline"_s);
    line([kind = event.kindName, ref = event.externalOrderRef](const SitesTexts& t) -> QString {
        return ref ? kind + u" · "_s + t.orderRef(*ref) : kind;
    }, 14, 400, textInk, u"eventKind"_s);
    line([event, clock](const SitesTexts& t) {
        // The sentence starts this line, hence the capital letter.
        QString attempts =
            capitalized(t.attemptsOf(count(event.attempts), count(event.maxAttempts), _time(event.lastAttemptAt, clock)));
        // The next attempt is announced only where one is still to come: a dead event gets none,
        // even if its record still carries a time.
        if (event.nextAttemptAt && event.status != u"DEAD")
            attempts += u" · "_s + t.nextAttempt(_time(event.nextAttemptAt, clock));
        return attempts;
    }, 13, 400, mutedInk, u"eventAttempts"_s);
    // First the reason in plain words, which is reworded with the language, and under it the raw
    // text for support, which stays as it came.
    if (event.lastError) {
        line([error = *event.lastError, code = event.integrationCode](const SitesTexts& t) {
            return t.reasonIs(errorInWords(error, partnerName(code, t), t));
        }, 14, 400, textInk, u"eventReason"_s);
        column->addWidget(new ErrorDetails(*event.lastError));
    }
    if (event.orderNumber)
        line([number = *event.orderNumber](const SitesTexts& t) { return t.orderNumber(number); }, 14, 600, textInk,
             u"eventOrderNumber"_s);
    if (event.retriedByName)
        line([name = *event.retriedByName](const SitesTexts& t) { return t.retriedBy(name); }, 13, 400, mutedInk,
             u"eventRetriedBy"_s);
    if (IntegrationsApi::canManageIntegrations(controller()) && retriable(event)) {
        // Looks for the surrounding sheet at the moment of the press, since the box is not yet
        // inside one while it is being built. If there is none, nothing happens.
        const auto closeSheet = [box] {
            if (TabroRoute* route = TabroRoute::of(box))
                route->dismiss();
        };
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        // The button closures outlive the reference passed in, so they hold a copy.
        const IntegrationEvent e = event;
        auto* retry = new TabroButton({.glyph = TabroIcon::named(u"refresh"), .compact = true, .key = u"retryEvent"_s});
        row->addWidget(texts.text(retry, &TabroStrings::retry));
        auto* dismiss = new TabroButton({.kind = TabroButtonKind::secondary, .compact = true, .key = u"dismissEvent"_s});
        row->addWidget(texts.text(dismiss, &SitesTexts::dismissWithReason));
        BusyParts parts;
        parts.push_back(pressWhileIdle(retry, [this, e, sheet, closeSheet] {
            if (sheet)
                closeSheet();
            _retry(e);
        }));
        // The sheet goes first here as well, so that the question for a reason opens over the tab
        // and not on top of the sheet.
        parts.push_back(pressWhileIdle(dismiss, [this, e, sheet, closeSheet] {
            if (sheet)
                closeSheet();
            _dismiss(e);
        }));
        // The detail can be made while a request for this event is already running, for example
        // after the central state changed. This call also gives the idle buttons their action,
        // which they are made without.
        busyFor(parts, calls().busy(u"event-"_s + event.id));
        // The panel keeps the parts to follow later requests. The sheet passes null, so its
        // buttons keep the state they had on opening.
        if (busyParts)
            *busyParts = std::move(parts);
        row->addStretch(1);
        column->addWidget(buttons);
        line([](const SitesTexts& t) { return t.retrySafe(); }, 13, 400, mutedInk, u"retrySafe"_s);
    }
    return box;
}

// Also stores the choice, so that the same event is in the detail panel if the page becomes wide.
void AggregatorsTab::_openEventSheet(const QString& eventId) {
    _chosen = eventId;
    const std::optional<IntegrationEvent> event = shownEvent();
    if (!event)
        return;
    // The sheet gets a copy of the event and shows it as it was on opening; a reload behind it
    // does not change what is being read.
    TabroRoute* route = showTabroSheet(this, [this, e = *event](TabroRoute*) -> QWidget* {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        QWidget* body = _eventDetail(e, true, nullptr);
        body->setContentsMargins(16, 16, 16, 16);
        scroll->setWidget(body);
        return scroll;
    });
    if (route)
        route->setObjectName(u"eventSheet"_s);
}

// Makes the whole card for one record and adds to busyParts a closure for each switch and button
// it contains. The caller must run these once, because the buttons are made without an action and
// the switches without a handler.
QWidget* AggregatorsTab::_card(const Integration& integration, BusyParts& busyParts) {
    // Made for the record; its texts and inks follow the language and theme in place.
    BoundTexts& texts = boundTexts(this);
    const QString id = integration.id;
    const QString code = integration.code;
    // Asks for the name at each wording, so that it follows the language together with the
    // sentence around it.
    const auto partnerOf = [code](const SitesTexts& t) { return partnerName(code, t); };
    const bool manage = IntegrationsApi::canManageIntegrations(controller());
    auto* body = new QWidget;
    auto* column = columnOf(body, 6);
    // Lines of plain text in a row are painted as one part; the controls between them stay widgets.
    using LineOf = std::function<CardLine(const SitesTexts&, const TabroTheme&)>;
    // Text lines wait here until a widget or the end of the card comes. Their functions are kept,
    // not their words, so language and theme can still change them.
    std::vector<LineOf> lines;
    // Puts the waiting lines into the column as one painted part and then the widget, which keeps
    // the order of the calls. Null places the lines alone.
    const auto add = [&](QWidget* w) {
        if (!lines.empty())
            column->addWidget(wordedLines(
                this,
                [of = std::exchange(lines, {})](const Strings& s, const TabroTheme& theme) {
                    std::vector<CardLine> out;
                    out.reserve(of.size());
                    for (const LineOf& line : of)
                        out.push_back(line(s.sites(), theme));
                    return out;
                },
                column->spacing()));
        if (w)
            column->addWidget(w);
    };
    const auto muted = [&](SitesWords text, const QString& key) {
        lines.push_back([text = std::move(text), key](const SitesTexts& t, const TabroTheme& theme) {
            return CardLine{.text = text(t), .color = theme.neutrals.muted, .key = key};
        });
    };

    auto* head = new QWidget;
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    headRow->addWidget(themedLabel(integration.name, 16, 700, textInk, u"integrationName"_s), 1);
    // Pausing outranks health: a paused integration shows a neutral chip even when its link is
    // down.
    const bool paused = integration.status == u"PAUSED";
    auto* chip = new TabroChip({}, paused ? TabroStatus::neutral : healthTone(integration.health.state));
    chip->setObjectName(u"integrationChip"_s);
    texts.text(chip, [paused, state = integration.health.state](const Strings& s) {
        return paused ? s.sites().paused() : s.sites().health(state);
    });
    headRow->addWidget(chip, 0, Qt::AlignTop);
    add(head);

    if (integration.statusTableDraft)
        muted([partnerOf](const SitesTexts& t) { return t.statusesNotChecked(partnerOf(t)); }, u"statusesNotChecked"_s);
    const IntegrationHealth& h = integration.health;
    // Without a time the sentence says that nothing was sent yet, instead of showing an empty
    // date. The line for incoming data works the same way.
    muted([partnerOf, at = h.lastSuccessAt](const SitesTexts& t) {
        return at ? t.lastSent(partnerOf(t), integrations::dmyHm(at, t)) : t.nothingSent(partnerOf(t));
    }, u"outgoing"_s);
    muted([partnerOf, at = h.lastInboundAt](const SitesTexts& t) {
        return at ? t.lastReceived(partnerOf(t), integrations::dmyHm(at, t)) : t.nothingReceived(partnerOf(t));
    }, u"incoming"_s);

    struct Counter {
        QString key;
        // A pointer to the text method, not the text, so that the label can be asked for again in
        // another language.
        QString (SitesTexts::*label)() const;
        std::optional<qint64> value;
        bool alarm;
    };
    const QList<Counter> counters{{u"countPending"_s, &SitesTexts::countPending, h.pending, false},
                                  {u"countDead"_s, &SitesTexts::countDead, h.dead, true},
                                  {u"countFailed"_s, &SitesTexts::countFailed, h.failed24h, true},
                                  {u"countAwaiting"_s, &SitesTexts::countAwaiting, h.awaitingAcceptance, false},
                                  {u"countMappingErrors"_s, &SitesTexts::countMappingErrors, h.mappingErrors, true},
                                  {u"countUnmapped"_s, &SitesTexts::countUnmapped, h.unmappedSkus, true}};
    for (const Counter& counter : counters) {
        const int n = count(counter.value);
        // The value turns to the problem colour only for an alarm counter of at least 1: two dead
        // events are coloured, no dead events and five pending ones are not.
        lines.push_back([counter, n](const SitesTexts& t, const TabroTheme& theme) {
            return CardLine{.text = (t.*counter.label)(),
                            .value = QString::number(n),
                            .size = 14,
                            .color = theme.neutrals.text,
                            .valueColor = counter.alarm && n >= 1 ? theme.problem.foreground : theme.neutrals.text,
                            .key = counter.key};
        });
    }

    // Both secrets must be set; one alone still counts as not ready. The icon, the sentence, its
    // weight and its colour all follow from this one value.
    const bool ready = integration.webhookSecretSet && integration.apiTokenSet;
    auto* connection = new QWidget;
    auto* connectionRow = new QHBoxLayout(connection);
    connectionRow->setContentsMargins(0, 0, 0, 0);
    connectionRow->setSpacing(6);
    const ThemeInk tone = statusInk(ready ? TabroStatus::success : TabroStatus::problem);
    auto* mark = new QLabel;
    // The icon is drawn into pixels in a theme colour, so a change of theme needs a new pixmap and
    // not just a new ink.
    followTheme(mark, [mark, ready, tone](const TabroTheme& theme) {
        mark->setPixmap(
            (ready ? TabroIcon::named(u"check_circle") : TabroIcon::named(u"cancel")).toIcon(tone(theme)).pixmap(18, 18));
    });
    connectionRow->addWidget(mark, 0, Qt::AlignTop);
    connectionRow->addWidget(wordedLabel(
                                 this,
                                 [partnerOf, ready](const SitesTexts& t) {
                                     return ready ? t.connectionReady(partnerOf(t)) : t.connectionNotReady(partnerOf(t));
                                 },
                                 14, ready ? 400 : 600, tone, u"connectionLine"_s),
                             1);
    add(connection);

    if (integration.webhookPath) {
        muted([partnerOf](const SitesTexts& t) { return t.webhookNote(partnerOf(t)); }, u"webhookNote"_s);
        // Worked out once, when the card is made. The button copies exactly this text.
        const QString address = webhookAddress(controller().serverUrl(), *integration.webhookPath);
        auto* copy = new TabroButton({.action =
                                          [this, address] {
                                              TabroClipboard::write(address);
                                              showInfo(this, Strings::of(this).sites().addressCopied());
                                          },
                                      .glyph = TabroIcon::named(u"content_copy"),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = u"copyAddress-"_s + id});
        texts.text(copy, [partnerOf](const Strings& s) { return s.sites().copyAddressFor(partnerOf(s.sites())); });
        add(leftAligned(copy));
    }
    // The percentage is formatted here once, as its form does not depend on the language: "12.50"
    // reads "12,5" and a missing value "0".
    muted([auto_ = integration.autoAccept, percent = decimalTextOf(integration.commissionPercent),
           link = integration.linkCustomers](const SitesTexts& t) { return t.settingsLine(auto_, percent, link); },
          u"settingsLine"_s);
    muted([venues = integration.venues](const SitesTexts& t) {
        if (venues.isEmpty())
            return t.noVenues();
        QStringList words;
        // Whether credentials are configured is passed on only for a venue that has a credentials
        // code. Without a code it is none, which keeps "not needed" apart from "missing".
        for (const IntegrationVenue& v : venues)
            words.append(t.venue(v.externalVenueId, v.restaurantName.value_or(QString()), v.active,
                                 v.credentialsCode ? std::optional<bool>(v.credentialsConfigured) : std::nullopt));
        return t.venues(words.join(u"; "_s));
    }, u"venuesLine"_s);
    muted([synced = integration.availabilitySync](const SitesTexts& t) {
        return synced ? t.menuScheduleSynced() : t.menuScheduleNotSynced();
    }, u"menuScheduleLine"_s);

    if (manage) {
        // Builds one switch row. The change function turns the new position into a change of a
        // single setting.
        const auto switchRow = [&](const QString& key, QString (SitesTexts::*title)() const, bool value,
                                   std::function<IntegrationChange(bool)> change) {
            auto* row = new TabroSwitchRow({.title = (Strings::of(this).sites().*title)(), .value = value});
            row->setObjectName(key + id);
            texts.text(row->titleLabel(), title);
            // Set again at the end of a request too: after a refusal the switch shows the record's value.
            busyParts.push_back([this, row, value, integration, change](bool busy) {
                // The parameters are set as a whole, so the title is read back from the label: the
                // title from the time of making could be in a former language by now. An empty
                // handler blocks the switch while a request runs.
                row->setParams({.title = row->titleLabel()->text(),
                                .value = value,
                                .onChanged = busy ? std::function<void(bool)>()
                                                  : std::function<void(bool)>([this, integration, change](bool on) {
                                                        _change(integration, change(on));
                                                    })});
            });
            add(row);
        };
        // Any status other than paused shows as accepting orders. The switch writes one of two
        // statuses, active or paused.
        switchRow(u"accepts-"_s, &SitesTexts::acceptsOrders, !paused, [](bool on) {
            return IntegrationChange{.status = on ? u"ACTIVE"_s : u"PAUSED"_s};
        });
        switchRow(u"autoAccept-"_s, &SitesTexts::autoAccept, integration.autoAccept,
                  [](bool on) { return IntegrationChange{.autoAccept = on}; });
        switchRow(u"linkCustomers-"_s, &SitesTexts::linkCustomers, integration.linkCustomers,
                  [](bool on) { return IntegrationChange{.linkCustomers = on}; });
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        const auto button = [&](const QString& key, QString (SitesTexts::*label)() const, const TabroIcon& glyph,
                                std::function<void()> action) {
            auto* made = new TabroButton(
                {.glyph = glyph, .kind = TabroButtonKind::secondary, .compact = true, .key = key + id});
            row->addWidget(texts.text(made, label));
            // The action is not given to the button at its making but through its busy part, so
            // the first busyFor after the card is built makes it pressable.
            busyParts.push_back(pressWhileIdle(made, std::move(action)));
        };
        button(u"commission-"_s, &SitesTexts::commission, {}, [this, integration] { _commission(integration); });
        button(u"venues-"_s, &SitesTexts::venuesButton, {}, [this, integration] { _editVenues(integration); });
        if (integration.availabilitySync)
            button(u"sync-"_s, &SitesTexts::sendStopList, TabroIcon::named(u"sync"),
                   [this, integration] { _sync(integration); });
        row->addStretch(1);
        add(buttons);
    }
    // Places the lines still waiting. For a user who may not manage, nothing follows the settings,
    // venues and menu lines, and without this call they would be missing from the card.
    add(nullptr);
    auto* card = new TabroPanel({.child = body});
    card->setObjectName(u"integration-"_s + id);
    return card;
}

// ---- actions ----------------------------------------------------------------------------------

void AggregatorsTab::_afterChange() {
    _load();
}

// Sends one changed setting. The call's name is shared with commission, venues and sync, so any of
// them running blocks the controls of this card and leaves the other cards free.
void AggregatorsTab::_change(const Integration& integration, IntegrationChange change) {
    calls().run(u"change-"_s + integration.id, [this, integration, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto changeCall = guard(this, [c, integration, change] { return IntegrationsApi(*c).updateIntegration(integration, change); });
        const bool done = co_await ticket.step(changeCall);
        if (done) {
            _afterChange();
        } else {
            _cardsStale = true; // the switch shows the record's value again
            apply();
        }
    });
}

// The dialog is part of the call, so the card's controls are blocked from its opening until it
// closes and not just during the request.
void AggregatorsTab::_commission(const Integration& integration) {
    calls().run(u"change-"_s + integration.id, [this, integration](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Starts from the record's own decimal text, not from the form with a comma that the card
        // shows; a missing percentage starts empty.
        auto askCall = askPercent(this, integration.commissionPercent.value_or(QString()),
                                  [c, integration](QString percent) {
                                      return IntegrationsApi(*c).updateIntegration(integration,
                                                                                   {.commissionPercent = percent});
                                  });
        if (co_await ticket.step(askCall))
            _afterChange();
    });
}

// The dialog hands back a list of venues that replaces the record's list as a whole, not one venue
// at a time. As with the commission, a reload follows only a dialog that ended in success.
void AggregatorsTab::_editVenues(const Integration& integration) {
    calls().run(u"change-"_s + integration.id, [this, integration](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = integration.id;
        auto dialogCall = venuesDialog(this, *c, integration, [c, id](QList<IntegrationVenue> venues) {
            return IntegrationsApi(*c).replaceVenues(id, std::move(venues));
        });
        if (co_await ticket.step(dialogCall))
            _afterChange();
    });
}

void AggregatorsTab::_sync(const Integration& integration) {
    calls().run(u"change-"_s + integration.id, [this, integration](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = integration.id;
        auto syncCall = guard(this, [c, id] { return IntegrationsApi(*c).syncAvailability(id); });
        const std::optional<AvailabilitySync> queued = co_await ticket.step(syncCall);
        // No result means that the request did not succeed, so there are no numbers to report and
        // nothing to reload.
        if (!queued)
            co_return;
        showInfo(this, Strings::of(this).sites().stopListQueued(count(queued->venues), count(queued->items)));
        _afterChange();
    });
}

// This name is not among those the busy checks ask for, so the existing cards stay usable while
// the dialog is open.
void AggregatorsTab::_create() {
    calls().run(u"create"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto dialogCall = newIntegrationDialog(
            this, [c](NewIntegration integration) { return IntegrationsApi(*c).createIntegration(std::move(integration)); });
        if (co_await ticket.step(dialogCall))
            _afterChange();
    });
}

// Shares its name with _dismiss, so while one of the two runs for an event, the detail shows both
// buttons blocked.
void AggregatorsTab::_retry(const IntegrationEvent& event) {
    calls().run(u"event-"_s + event.id, [this, event](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = event.id;
        auto retryCall = guard(this, [c, id] { return IntegrationsApi(*c).retryIntegrationEvent(id); });
        const std::optional<IntegrationEvent> after = co_await ticket.step(retryCall);
        if (!after)
            co_return;
        // Fetched after the wait, because the language may have changed while the request ran.
        const SitesTexts& t = Strings::of(this).sites();
        // A request that went through does not mean a delivery: the event comes back with its new
        // status, and any status but success is named in the message.
        showInfo(this, after->status == u"SUCCEEDED" ? t.deliveredToPartner() : t.retryDone(t.eventStatus(after->status)));
        _afterChange();
    });
}

// Asks for a reason first and sends the request second, both within one call, so the event counts
// as busy while the question is open.
void AggregatorsTab::_dismiss(const IntegrationEvent& event) {
    calls().run(u"event-"_s + event.id, [this, event](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = Strings::of(this).sites();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.dismissTitle(), .hint = t.reasonHint(), .note = t.dismissNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // Leaving the question without an answer ends the call here; the event stays as it was and
        // nothing is sent.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = event.id;
        const QString why = *reason;
        auto dismissCall = guard(this, [c, id, why] { return IntegrationsApi(*c).dismissIntegrationEvent(id, why); });
        if (!co_await ticket.step(dismissCall))
            co_return;
        // The texts are fetched again and not taken from above: two waits lie in between, and the
        // language may have changed during either.
        showInfo(this, Strings::of(this).sites().eventStatus(u"DISMISSED"_s));
        _afterChange();
    });
}

#include "moc_integrations_screen.cpp"
