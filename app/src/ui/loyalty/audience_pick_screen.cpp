/*
 * Builds the page on which a campaign's receivers are chosen: everyone, some groups or single
 * people, with guests added or removed by hand. Each edit goes into _pick, then _changed redraws
 * the controls at once and starts a pause, after which _count asks for a new preview with the
 * whole pick. The answer lands in _preview, and _redraw decides from it, from ready() and from
 * _countFailed which cards show. Finding guests to add is a second, separate path with its own
 * timer and call name. _build has to run before any redraw, because the drawing methods fill
 * widgets it made.
 */
#include "ui/loyalty/audience_pick_screen.h"

#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "state/common/model_reader.h"
#include "state/guests/guest_care_api.h"
#include "state/guests/loyalty_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QHideEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The names under which calls() runs and drops the two requests. They differ so that dropping a
// find leaves a count under way alone, and the other way round.
const QString kCount = u"count"_s;
const QString kFind = u"find"_s;
constexpr int kColumnWidth = 760;
// Caps the rows of found guests on the page; the request itself carries no such limit, so the
// answer is cut after it arrives.
constexpr int kFoundShown = 8;
constexpr int kListLimit = 50;
// The shortest text, after trimming, that counts as a search. Both fields use it: a shorter text
// empties the found guests, while for the counted list it means no search at all.
constexpr int kSearchFrom = 2;

// The prefix of a group key tells which of the two lists sent with the campaign the group belongs
// to. The keys are kept whole in the pick and cut only in toCore.
const QString kSystem = u"system:"_s;
const QString kSegment = u"segment:"_s;

// Keeps the keys of one kind and cuts their prefix, in the order they were picked. From
// "segment:7" and "system:NEW" the prefix "segment:" gives just "7"; a key with neither prefix
// would end up in no list.
QStringList stripped(const QStringList& keys, const QString& prefix) {
    QStringList out;
    for (const QString& key : keys)
        if (key.startsWith(prefix))
            out.append(key.mid(prefix.size()));
    return out;
}

// The answers of a count and of a find, or none when the call failed: the page shows a failed
// count as its own notice and a failed find as an empty list, never as guard's message.
QCoro::Task<std::optional<AudiencePreview>> previewOrNone(QCoro::Task<AudiencePreview> call) {
    // The exception has to be caught inside the coroutine: it is thrown at the co_await, when the
    // call is resumed, and not where the call was made.
    try {
        co_return co_await std::move(call);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// Takes the call by value, so the task lives in this coroutine's own frame while it waits.
QCoro::Task<QList<std::pair<QString, AudienceGuest>>> guestsOrNone(QCoro::Task<CustomerList> call) {
    QList<std::pair<QString, AudienceGuest>> out;
    try {
        const CustomerList answer = co_await std::move(call);
        for (const CustomerListEntry& guest : answer.items) {
            // Checked before the append, so an answer of 20 guests stops at the ninth with 8
            // taken, and an answer of 5 is taken whole.
            if (out.size() == kFoundShown)
                break;
            // A guest without a phone gets an empty text, so the row code needs no case for a
            // missing one.
            out.append({guest.id, AudienceGuest{.name = guest.name, .phone = guest.phone.value_or(QString())}});
        }
    } catch (const std::exception&) {
        out.clear();
    }
    co_return out;
}

QWidget* card(QWidget* child, const QString& key) {
    auto* c = new TabroCard({.child = child});
    c->setObjectName(key);
    return c;
}

// A plain label that wraps, so a long translation or name grows downwards instead of widening the
// column. The key becomes the name the widget is found by; it is left empty for labels inside
// repeated rows.
QLabel* line(const QString& text, double size, int weight, const QColor& color, const QString& key = {}) {
    QLabel* label = tabroPlainLabel(text, size, weight, color, key);
    label->setWordWrap(true);
    return label;
}

// How one person's state is shown: the chip's words and tone, and which button the row offers.
// Taking someone out is offered only to those who would receive now or later, giving back only to
// those removed by hand.
struct StateLook {
    QString label;
    TabroStatus tone;
    enum class Button { none, remove, giveBack } button;
};

// Called twice for a row: once with the chip's tone and button, and again from the bound words,
// where only the label is used. It must therefore depend on nothing but the state and the texts.
StateLook stateLook(const QString& state, const CrmTexts& t) {
    if (state == u"RECEIVE")
        return {t.audienceStateNow(), TabroStatus::success, StateLook::Button::remove};
    if (state == u"LATER")
        return {t.audienceStateLater(), TabroStatus::attention, StateLook::Button::remove};
    if (state == u"NO_CONSENT")
        return {t.audienceStateNoConsent(), TabroStatus::neutral, StateLook::Button::none};
    if (state == u"CONTACT_LIMIT")
        return {t.audienceStateTooOften(), TabroStatus::neutral, StateLook::Button::none};
    if (state == u"REMOVED")
        return {t.audienceStateRemoved(), TabroStatus::neutral, StateLook::Button::giveBack};
    // A state not listed above still gets a label, but in the neutral tone and with no button, so
    // the row offers no change of the pick.
    return {t.audienceStateNow(), TabroStatus::neutral, StateLook::Button::none};
}

QLineEdit* searchField(const QString& key, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(key);
    field->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

// ---- the pick

AudiencePick::AudiencePick(QStringList groupKeys, QString scope, QList<std::pair<QString, AudienceGuest>> added,
                           QStringList removed)
    : scope(std::move(scope)), groupKeys(std::move(groupKeys)), added(std::move(added)), removed(std::move(removed)) {
    // The parameter has the same name as the field and has already been moved from, so this-> is
    // needed to reach the field. Later additions are kept free of duplicates by setGroup.
    this->groupKeys.removeDuplicates();
}

// The rule for both counting and finishing. Everyone is complete as it is; groups need at least
// one key, and guests added by hand do not replace it; single people need at least one added
// guest.
bool AudiencePick::ready() const {
    if (scope == u"ALL")
        return true;
    if (scope == u"GROUPS")
        return !groupKeys.isEmpty();
    return !added.isEmpty();
}

// True when the pick says no more than one group key does: one hand-added or removed guest is
// enough to make it false.
bool AudiencePick::isSingleGroup() const {
    return scope == u"GROUPS" && groupKeys.size() == 1 && added.isEmpty() && removed.isEmpty();
}

// Sends only what the chosen scope uses, since the pick keeps the choices of the other scopes.
// With one group ticked and two guests added, GROUPS sends all three, PEOPLE only the two guests,
// ALL neither. The removed ids go along in every scope.
CampaignAudience AudiencePick::toCore() const {
    CampaignAudience out{.scope = scope, .removeCustomerIds = removed};
    if (scope == u"GROUPS") {
        out.segmentIds = stripped(groupKeys, kSegment);
        out.systemSegments = stripped(groupKeys, kSystem);
    }
    if (scope != u"ALL") {
        QStringList ids;
        for (const auto& [id, guest] : added)
            ids.append(id);
        out.addCustomerIds = ids;
    }
    return out;
}

bool AudiencePick::isAdded(const QString& id) const {
    return std::any_of(added.cbegin(), added.cend(), [&id](const auto& entry) { return entry.first == id; });
}

// Safe to repeat: switching on a key that is already there adds no second one, and switching off a
// key that is absent changes nothing.
void AudiencePick::setGroup(const QString& key, bool on) {
    if (on && !groupKeys.contains(key))
        groupKeys.append(key);
    if (!on)
        groupKeys.removeAll(key);
}

// Adding also lifts an earlier removal, so the same guest is not sent as both added and removed. A
// guest who is already added keeps the place in the list and only the name and phone are renewed.
void AudiencePick::add(const QString& id, const AudienceGuest& guest) {
    removed.removeAll(id);
    for (auto& entry : added)
        if (entry.first == id) {
            entry.second = guest;
            return;
        }
    added.append({id, guest});
}

// Undoes a hand-made addition first: such a guest just leaves the added list and is not noted as
// removed. Only a guest who came in through the scope goes among the removed, and only once.
void AudiencePick::remove(const QString& id) {
    if (isAdded(id)) {
        added.removeIf([&id](const auto& entry) { return entry.first == id; });
        return;
    }
    if (!removed.contains(id))
        removed.append(id);
}

// Only lifts the removal; the guest is not put among the added, so whether they receive is again
// up to the scope and the groups.
void AudiencePick::giveBack(const QString& id) {
    removed.removeAll(id);
}

// ---- the page

AudiencePickScreen::AudiencePickScreen(BusinessController& c, AudiencePickParams params, QWidget* parent)
    : AppScreen(c, parent), _params(std::move(params)), _pick(_params.pick.copy()) {
    // By now params has been moved from, which is why _pick is taken from _params.pick in the list
    // above; that needs _params to be declared before _pick.
    setObjectName(u"audiencePick"_s);
    _countTimer = new QTimer(this);
    _countTimer->setObjectName(u"audienceCountTimer"_s);
    // Single shot, so one pause ends in one count; the next change has to start the timer again.
    _countTimer->setSingleShot(true);
    _countTimer->setInterval(_params.countPauseMs);
    connect(_countTimer, &QTimer::timeout, this, [this] { _count(); });
    _findTimer = new QTimer(this);
    _findTimer->setObjectName(u"audienceFindTimer"_s);
    _findTimer->setSingleShot(true);
    _findTimer->setInterval(_params.findPauseMs);
    connect(_findTimer, &QTimer::timeout, this, [this] { _find(); });
    // The order matters: retranslate and _count both may redraw, and a redraw writes to the
    // widgets made here. The first count then runs without the pause, as there is no typing to
    // wait for.
    _build();
    retranslate();
    _count();
}

void AudiencePickScreen::hideEvent(QHideEvent* event) {
    // Closing the page ends its pauses: nothing counts or finds for a page no one sees. A
    // minimised window hides it only for a while.
    if (!event->spontaneous()) {
        // This ends only the waiting. A count or find that has already been sent is not dropped
        // here.
        _countTimer->stop();
        _findTimer->stop();
    }
    AppScreen::hideEvent(event);
}

// Built anew for every count, so it takes the pick, the chosen list and the search text as they
// are at that moment.
AudiencePreviewQuery AudiencePickScreen::previewRequest() const {
    AudiencePreviewQuery query{.pick = _pick.toCore(),
                               .channel = _params.channel,
                               .list = _list,
                               .limit = kListLimit,
                               .controlPercent = _params.controlPercent};
    // With "a" typed, no search is sent and the list comes back unnarrowed; with "an" it is
    // narrowed. Deleting the text therefore widens the list again on the next count.
    if (_listSearch.size() >= kSearchFrom)
        query.q = _listSearch;
    return query;
}

void AudiencePickScreen::_count() {
    if (!LoyaltyApi(controller()).canManageCampaigns())
        return;
    // A count may be asked for directly while a pause is still running. Stopping the timer keeps
    // that pause from sending the same request a second time.
    _countTimer->stop();
    if (!_pick.ready()) {
        // A newer pick that is not ready also drops what an older count would bring.
        calls().drop(kCount);
        // Without this the numbers of the last complete pick would come back as soon as the next
        // one is ready, before it has been counted.
        _preview.reset();
        _countFailed = false;
        _redraw();
        return;
    }
    BusinessController* c = &controller();
    // Copied before the call starts, so an edit made during the wait does not change a request
    // already under way; it leads to a count of its own.
    const AudiencePreviewQuery query = previewRequest();
    calls().run(kCount, [this, c, query](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto previewCall = previewOrNone(LoyaltyApi(*c).previewAudience(query));
        const std::optional<AudiencePreview> preview = co_await ticket.step(previewCall);
        // A failed count leaves the old preview in place, and _redraw hides it behind the notice.
        // The next answer that succeeds replaces it and clears the failure on the line below.
        if (preview)
            _preview = preview;
        _countFailed = !preview;
        _redraw();
        // Sent after the redraw, so a listener finds the page already showing the answer, be it
        // numbers or the failure. A pick that is not ready returns earlier and sends nothing.
        Q_EMIT counted();
    });
}

void AudiencePickScreen::_countSoon() {
    // Starting a running timer begins its interval again, so five quick ticks of groups lead to
    // one count, a pause after the last.
    _countTimer->start();
}

// Every edit of the pick ends here. The tiles, ticks and button follow at once, while the numbers
// of the last count stay until the new answer comes.
void AudiencePickScreen::_changed() {
    _redraw();
    _countSoon();
}

void AudiencePickScreen::_findSoon(const QString& text) {
    // Trimmed first, so "  a " has a length of 1 and is too short to look for.
    _findText = text.trimmed();
    // Stopped in both cases: a longer text starts the pause over, and a shorter one must not be
    // followed by a find left from before.
    _findTimer->stop();
    if (_findText.size() >= kSearchFrom) {
        _findTimer->start();
        return;
    }
    // A shorter text also drops a find still under way: its late answer must not refill the list.
    calls().drop(kFind);
    _foundGuests.clear();
    _drawFound();
}

void AudiencePickScreen::_find() {
    BusinessController* c = &controller();
    // The text is taken now, since _findText changes with every keystroke during the wait.
    const QString text = _findText;
    calls().run(kFind, [this, c, text](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto findCall = guestsOrNone(GuestCareApi(*c).customers(CustomersQuery{.search = text}));
        const QList<std::pair<QString, AudienceGuest>> guests = co_await ticket.step(findCall);
        // A failed find arrives here as an empty list and so clears the rows of the previous one.
        _foundGuests = guests;
        _drawFound();
        Q_EMIT found();
    });
}

void AudiencePickScreen::_add(const QString& id, const AudienceGuest& guest) {
    _pick.add(id, guest);
    _changed();
}

void AudiencePickScreen::_remove(const QString& id) {
    _pick.remove(id);
    _changed();
}

void AudiencePickScreen::_return(const QString& id) {
    _pick.giveBack(id);
    _changed();
}

void AudiencePickScreen::_done() {
    // The button names what is missing in this case; the check here keeps an incomplete pick from
    // reaching onDone in whichever way this method is called.
    if (!_pick.ready())
        return;
    // The pick is handed over before the window is asked to close, while this page and its _pick
    // still exist. The window's result is just true; the pick itself travels through onDone.
    if (_params.onDone)
        _params.onDone(_pick);
    closeWindowOf(this, QVariant(true));
}

// Makes the widgets once. Words that never depend on the pick are bound here and follow the
// language by themselves; tiles, ticks, counts and the main button stay blank until _redraw fills
// them.
void AudiencePickScreen::_build() {
    const TabroTheme& th = theme();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    auto* bar = new TitledBar(QString(), {}, nullptr, u"audienceTitle"_s, this);
    texts.text(bar->title(), &CrmTexts::audienceTitle);
    page->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"audienceScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* centred = new QHBoxLayout(holder);
    centred->setContentsMargins(pagePadding(this));
    auto* column = new QWidget(holder);
    column->setObjectName(u"audienceScreen"_s);
    column->setMaximumWidth(kColumnWidth);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    centred->addStretch(1);
    // The stretch of 100 against 1 on either side gives the column nearly all the width until its
    // maximum stops it. With 1000 to share, the column takes 760 and the sides get 120 each, which
    // centres it.
    centred->addWidget(column, 100);
    centred->addStretch(1);

    // The blank title only holds the place; the words are set by the binding on the next line.
    auto* consent = new TabroNotice({.tone = TabroStatus::neutral, .title = u" "_s, .key = u"audienceConsentNote"_s});
    texts.bind(consent, [consent](const Strings& s) { consent->setTexts(s.crm().audienceConsentNote()); });
    stack->addWidget(consent);

    // The scope card: three radio rows, then the groups under GROUPS.
    auto* scopeBody = new QWidget;
    auto* scopeColumn = new QVBoxLayout(scopeBody);
    scopeColumn->setContentsMargins(0, 0, 0, 0);
    scopeColumn->setSpacing(8);
    // These three values are what ready, toCore and _redraw compare with. Another scope needs a
    // tile here and a label in _redraw's map as well.
    for (const QString& scope : {u"ALL"_s, u"GROUPS"_s, u"PEOPLE"_s}) {
        auto* tile = new TabroRadioTile({});
        tile->setObjectName(u"audienceScope-"_s + scope);
        scopeColumn->addWidget(tile);
        _scopes.append({scope, tile});
    }
    _groupsBox = new QWidget;
    auto* groupsColumn = new QVBoxLayout(_groupsBox);
    groupsColumn->setContentsMargins(0, 4, 0, 0);
    groupsColumn->setSpacing(2);
    // One row for each label given to the page. A picked key that has no label gets no row, yet it
    // stays in the pick and is sent.
    for (const auto& [key, label] : _params.groupLabels) {
        auto* row = new TabroCheckRow({.title = label, .key = u"audienceGroup-"_s + key});
        groupsColumn->addWidget(row);
        _groups.append({key, row});
    }
    groupsColumn->addWidget(
        texts.text(line(QString(), 12, 400, th.neutrals.muted, u"audienceGroupsHint"_s), &CrmTexts::audienceGroupsHint));
    scopeColumn->addWidget(_groupsBox);
    stack->addWidget(card(scopeBody, u"audienceScopeCard"_s));

    // The add card.
    auto* addBody = new QWidget;
    auto* addColumn = new QVBoxLayout(addBody);
    addColumn->setContentsMargins(0, 0, 0, 0);
    addColumn->setSpacing(8);
    _addTitle = line(QString(), 16, 600, th.neutrals.text, u"audienceAddTitle"_s);
    addColumn->addWidget(_addTitle);
    _findField = searchField(u"audienceFind"_s, addBody);
    texts.placeholder(_findField, &CrmTexts::audienceFind);
    texts.bind(_findField, [field = _findField](const Strings& s) { field->setAccessibleName(s.crm().audienceFind()); });
    connect(_findField, &QLineEdit::textChanged, this, [this](const QString& text) { _findSoon(text); });
    addColumn->addWidget(_findField);
    auto* foundBox = new QWidget;
    _foundRows = new QVBoxLayout(foundBox);
    _foundRows->setContentsMargins(0, 0, 0, 0);
    _foundRows->setSpacing(4);
    addColumn->addWidget(foundBox);
    _addedCount = line(QString(), 13, 400, th.neutrals.muted, u"audienceAddedCount"_s);
    addColumn->addWidget(_addedCount);
    _addCard = card(addBody, u"audienceAddCard"_s);
    stack->addWidget(_addCard);

    // This line, the one saying that counting is under way and the two cards of results are never
    // shown together; _redraw picks between them.
    _failed = texts.text(line(QString(), 14, 400, th.problem.foreground, u"audienceCountFailed"_s),
                         &CrmTexts::audienceCountFailed);
    stack->addWidget(_failed);
    _counting = texts.text(line(QString(), 14, 400, th.neutrals.muted, u"audienceCounting"_s), &CrmTexts::audienceCounting);
    _counting->setAlignment(Qt::AlignHCenter);
    stack->addWidget(_counting);

    auto* totalsBody = new QWidget;
    _totals = new QVBoxLayout(totalsBody);
    _totals->setContentsMargins(0, 0, 0, 0);
    _totals->setSpacing(6);
    _totalsCard = card(totalsBody, u"audienceTotals"_s);
    stack->addWidget(_totalsCard);

    auto* peopleBody = new QWidget;
    auto* peopleColumn = new QVBoxLayout(peopleBody);
    peopleColumn->setContentsMargins(0, 0, 0, 0);
    peopleColumn->setSpacing(8);
    _listChoice = new TabroSegmented({});
    _listChoice->setObjectName(u"audienceList"_s);
    peopleColumn->addWidget(_listChoice);
    _listFind = searchField(u"audienceListSearch"_s, peopleBody);
    texts.placeholder(_listFind, &CrmTexts::audienceFind);
    texts.bind(_listFind, [field = _listFind](const Strings& s) { field->setAccessibleName(s.crm().audienceFind()); });
    // The list of people is searched by the server as part of the count, so typing here starts the
    // pause of the count and not that of the find.
    connect(_listFind, &QLineEdit::textChanged, this, [this](const QString& text) {
        _listSearch = text.trimmed();
        _countSoon();
    });
    peopleColumn->addWidget(_listFind);
    auto* peopleBox = new QWidget;
    _peopleRows = new QVBoxLayout(peopleBox);
    _peopleRows->setContentsMargins(0, 0, 0, 0);
    _peopleRows->setSpacing(4);
    peopleColumn->addWidget(peopleBox);
    _peopleCard = card(peopleBody, u"audiencePeople"_s);
    stack->addWidget(_peopleCard);
    stack->addStretch(1);
    scroll->setWidget(holder);
    page->addWidget(scroll, 1);

    // Placed under the scroll area and not inside it, so the main button stays in view however
    // long the list of people gets.
    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(pagePadding(this).left(), 10, pagePadding(this).right(), 10);
    _doneButton = new TabroButton({.fullWidth = true, .key = u"audienceDone"_s}, bottom);
    bottomRow->addWidget(_doneButton);
    page->addWidget(bottom);
}

void AudiencePickScreen::retranslate() {
    // The groups, the counts and the buttons are worded from what was chosen and read; the rows
    // found and counted stay, their words bound.
    _redraw();
}

// Brings every widget in line with the pick, the last answer and the language. It starts no
// request, so it can be called at any time after _build.
void AudiencePickScreen::_redraw() {
    const CrmTexts& t = Strings::of(this).crm();
    const std::map<QString, QString> scopeLabels{
        {u"ALL"_s, t.audienceAll()}, {u"GROUPS"_s, t.audienceGroups()}, {u"PEOPLE"_s, t.audiencePeople()}};
    // scopeLabels.at throws for a scope without a label, so the map above has to cover each tile
    // made in _build.
    for (const auto& [scope, tile] : std::as_const(_scopes))
        tile->setParams({.title = scopeLabels.at(scope),
                         .selected = _pick.scope == scope,
                         .onTap =
                             [this, scope] {
                                 // A tap on the chosen tile is ignored, so it starts no needless
                                 // count. A real switch leaves the groups and added guests as they
                                 // were, and they are there again on the way back.
                                 if (_pick.scope == scope)
                                     return;
                                 _pick.scope = scope;
                                 _changed();
                             }});
    _groupsBox->setVisible(_pick.scope == u"GROUPS");
    for (const auto& [key, row] : std::as_const(_groups)) {
        // Starts from the row's present parameters, so the title and key given in _build survive;
        // only the tick and the handler are set.
        TabroCheckRowParams p = row->params();
        p.value = _pick.groupKeys.contains(key);
        p.onChanged = [this, key](bool on) {
            _pick.setGroup(key, on);
            _changed();
        };
        row->setParams(p);
    }

    _addCard->setVisible(_pick.scope != u"ALL");
    _addTitle->setText(_pick.scope == u"PEOPLE" ? t.audiencePickPeopleTitle() : t.audienceAddTitle());
    _addedCount->setVisible(!_pick.added.isEmpty());
    _addedCount->setText(t.audienceAddedCount(int(_pick.added.size())));
    // Needed on each redraw because adding or removing a guest changes which of the found rows may
    // still be added.
    _drawFound();

    const bool ready = _pick.ready();
    // Four cases: not ready shows none of these; a failure shows only the notice; ready without an
    // answer yet shows the counting line; otherwise the cards. A recount with an answer at hand
    // keeps the old cards up and shows no counting line.
    _failed->setVisible(ready && _countFailed);
    _counting->setVisible(ready && !_countFailed && !_preview);
    const bool cards = ready && !_countFailed && _preview;
    _totalsCard->setVisible(cards);
    _peopleCard->setVisible(cards);
    if (cards) {
        // Drawn on every redraw, unlike the rows below: its labels are plain text made from the
        // present language, and its selection follows _list.
        _drawListChoice();
        // The rows are made again only for another answer; their words are bound.
        if (_drawnPreview != _preview) {
            _drawTotals();
            _drawPeople();
            _drawnPreview = _preview;
        }
    }

    std::optional<QString> missing;
    // Only GROUPS and PEOPLE can come here, as ALL is always ready. The text tells the button what
    // is still to be chosen; with none set nothing is missing.
    if (!ready)
        missing = _pick.scope == u"GROUPS" ? t.audiencePickGroups() : t.audiencePickPeople();
    _doneButton->setParams({.label = t.done(),
                            .action = [this] { _done(); },
                            .kind = TabroButtonKind::main,
                            .fullWidth = true,
                            .missing = missing,
                            .key = u"audienceDone"_s});
}

void AudiencePickScreen::_drawFound() {
    if (!_foundRows)
        return;
    // Made again only when the guests found, or which of them are added, changed.
    QString look;
    // A text that stands for what the rows show. Guest 7, Anna, gives "7-Anna", and "7+Anna" once
    // added, so a tap on the button is enough to make the rows again. The two control characters
    // end the name and the guest, so neighbouring values cannot run together.
    for (const auto& [id, guest] : std::as_const(_foundGuests))
        look += id + (_pick.isAdded(id) ? u"+"_s : u"-"_s) + guest.name + u'\x1f' + guest.phone + u'\x1e';
    // An unset _foundLook differs from an empty one: the first call with no guests still passes,
    // and only later ones with no guests stop here.
    if (_foundLook && *_foundLook == look)
        return;
    _foundLook = look;
    tabroEmptyLayout(_foundRows);
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    for (const auto& [id, guest] : std::as_const(_foundGuests)) {
        auto* row = new QWidget;
        row->setObjectName(u"audienceFound-"_s + id);
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(0, 2, 0, 2);
        r->setSpacing(8);
        QLabel* name = guest.name.isEmpty()
                           ? texts.text(line(QString(), 14, 500, th.neutrals.text), &CrmTexts::noName)
                           : line(guest.name, 14, 500, th.neutrals.text);
        r->addWidget(name, 1);
        r->addWidget(line(TabroFormat::phone(guest.phone), 13, 400, th.neutrals.muted));
        // Left empty for a guest already in the pick, so the button in that row has nothing to
        // run.
        std::function<void()> add;
        if (!_pick.isAdded(id))
            add = [this, id, guest] { _add(id, guest); };
        r->addWidget(texts.text(new TabroButton({.action = add,
                                                 .kind = TabroButtonKind::secondary,
                                                 .compact = true,
                                                 .key = u"audienceAdd-"_s + id}),
                                &CrmTexts::add));
        _foundRows->addWidget(row);
    }
}

// Needs _preview to be set, as it is read without a check; _redraw calls it only when the cards
// are shown.
void AudiencePickScreen::_drawTotals() {
    tabroEmptyLayout(_totals);
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    const AudiencePreview& p = *_preview;
    // The texts take an int while the counts are 64 bits wide. A count of 3000000000 is shown as
    // 2147483647 instead of turning into a wrong or negative number.
    const auto count = [](qint64 n) { return int(std::min<qint64>(n, INT_MAX)); };
    // A line of the count, its words bound.
    const auto add = [&](const std::function<QString(const CrmTexts&)>& text, double size, int weight,
                         const QColor& color, const QString& key) {
        // The text is copied into the binding, and each caller copies its number too, because the
        // words are made again on a change of language, long after this method has returned.
        _totals->addWidget(texts.text(line(QString(), size, weight, color, key),
                                      [text](const Strings& s) { return text(s.crm()); }));
    };
    // Shown even at zero, unlike the lines below, since it is the answer the page exists to give.
    add([n = count(p.receive)](const CrmTexts& t) { return t.audienceWillReceive(n); }, 22, 700, th.neutrals.text,
        u"audienceReceive"_s);
    if (p.later > 0)
        add([n = count(p.later)](const CrmTexts& t) { return t.audienceLater(n); }, 14, 400, th.neutrals.text,
            u"audienceLater"_s);
    // The total of those left out comes first and the reasons follow in a smaller, muted style,
    // each only when it has someone. With nobody left out the whole group is skipped.
    if (p.notReceiving() > 0) {
        add([n = count(p.notReceiving())](const CrmTexts& t) { return t.audienceWontReceive(n); }, 14, 600,
            th.neutrals.text, u"audienceSkip"_s);
        if (p.noConsent > 0)
            add([n = count(p.noConsent)](const CrmTexts& t) { return t.audienceNoConsent(n); }, 13, 400,
                th.neutrals.muted, u"audienceSkip-noConsent"_s);
        if (p.contactLimit > 0)
            add([n = count(p.contactLimit)](const CrmTexts& t) { return t.audienceTooOften(n); }, 13, 400,
                th.neutrals.muted, u"audienceSkip-contactLimit"_s);
        if (p.removed > 0)
            add([n = count(p.removed)](const CrmTexts& t) { return t.audienceRemovedByYou(n); }, 13, 400,
                th.neutrals.muted, u"audienceSkip-removed"_s);
    }
    if (p.control > 0)
        add([n = count(p.control)](const CrmTexts& t) { return t.audienceControl(n); }, 14, 400, th.neutrals.text,
            u"audienceControl"_s);
    add([](const CrmTexts& t) { return t.audienceMayChange(); }, 12, 400, th.neutrals.muted, u"audienceMayChange"_s);
}

void AudiencePickScreen::_drawListChoice() {
    const CrmTexts& t = Strings::of(this).crm();
    const AudiencePreview& p = *_preview;
    const auto count = [](qint64 n) { return int(std::min<qint64>(n, INT_MAX)); };
    _listChoice->setParams({.segments = {{.value = u"RECEIVE"_s,
                                          .label = t.audienceWillReceive(count(p.receive)),
                                          .key = u"audienceList-RECEIVE"_s},
                                         {.value = u"SKIP"_s,
                                          .label = t.audienceWontReceive(count(p.notReceiving())),
                                          .key = u"audienceList-SKIP"_s}},
                            .selected = _list,
                            .onChanged =
                                [this](const QVariant& v) {
                                    // Choosing the list already shown must not send another
                                    // request.
                                    if (_list == v.toString())
                                        return;
                                    // Set before the count, as previewRequest reads it. Until the
                                    // answer comes, the rows are still those of the other list.
                                    _list = v.toString();
                                    // A switch of the list counts at once.
                                    _count();
                                }});
}

void AudiencePickScreen::_drawPeople() {
    // Named words here, because texts is the column of name and phone in each row below.
    BoundTexts& words = boundTexts(this);
    const TabroTheme& th = theme();
    const AudiencePreview& p = *_preview;
    tabroEmptyLayout(_peopleRows);
    if (p.people.isEmpty())
        _peopleRows->addWidget(words.text(line(QString(), 14, 400, th.neutrals.muted, u"audienceEmptyList"_s),
                                          &CrmTexts::audienceEmptyList));
    for (const AudiencePerson& person : p.people) {
        auto* row = new QWidget;
        row->setObjectName(u"audiencePerson-"_s + person.id);
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(0, 2, 0, 2);
        r->setSpacing(8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(person.name.value_or(QString()).isEmpty()
                             ? words.text(line(QString(), 14, 500, th.neutrals.text), &CrmTexts::noName)
                             : line(*person.name, 14, 500, th.neutrals.text));
        // The person is captured by value: the binding outlives this method, and the preview that
        // p refers to is replaced by the next count.
        texts->addWidget(words.text(line(QString(), 13, 400, th.neutrals.muted), [person](const Strings& s) {
            QString phone = TabroFormat::phone(person.phone);
            if (person.manual)
                phone += u" · "_s + s.crm().audienceManual();
            return phone;
        }));
        r->addLayout(texts, 1);
        // The tone and the button are fixed when the row is made, and only the label is bound. A
        // person's state changes only with another answer, and that makes the rows anew.
        const StateLook look = stateLook(person.state, Strings::of(this).crm());
        r->addWidget(words.text(new TabroChip(look.label, look.tone),
                                [state = person.state](const Strings& s) { return stateLook(state, s.crm()).label; }));
        // The tap changes the pick and starts the pause; the row keeps its old state and button
        // until the new count answers.
        if (look.button == StateLook::Button::remove)
            r->addWidget(words.text(new TabroButton({.action = [this, id = person.id] { _remove(id); },
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = u"audienceRemove-"_s + person.id}),
                                    &CrmTexts::remove));
        else if (look.button == StateLook::Button::giveBack)
            r->addWidget(words.text(new TabroButton({.action = [this, id = person.id] { _return(id); },
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = u"audienceReturn-"_s + person.id}),
                                    &CrmTexts::returnLabel));
        _peopleRows->addWidget(row);
    }
    // The request asks for at most kListLimit people, so a longer list is cut. There is no paging
    // here; the line points to the search as the way to reach the rest.
    if (p.hasMore)
        _peopleRows->addWidget(words.text(line(QString(), 13, 400, th.neutrals.muted, u"audienceNarrowSearch"_s),
                                          &CrmTexts::audienceNarrowSearch));
}

#include "moc_audience_pick_screen.cpp"
