/*
 * Shows review cases as a list beside the card of the open one and keeps the two in step. Answers
 * from loadList and from the quiet poll go into _list, which _fillList draws; openCase goes
 * through _flow, which reads the case and has _placeCard build its card. The card's buttons come
 * back as requests to runAction, whose answer goes to _flow.take and then starts another list
 * load. _fields is shared with the card by reference, so typed texts survive each rebuild of the
 * card, and anything that must show in a new card has to be set in _fields first.
 */
#include "ui/ratings/review_cases_tab.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/guests/loyalty_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/master_list_parts.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// One key per kind of call. The full load and the quiet refresh share kList, so a newer one
// replaces the older; actions have their own key, so the list load that follows an action does not
// drop it.
const QString kList = u"list"_s;
const QString kCard = u"card"_s;
const QString kAction = u"action"_s;

// The action's task, noting on the way whether the server refused it for a stale version.
QCoro::Task<ReviewCase> notingConflict(QCoro::Task<ReviewCase> sent, std::shared_ptr<bool> conflict) {
    try {
        co_return co_await std::move(sent);
    } catch (const ApiException& refused) {
        // Any 409 sets the flag, whatever the action; runAction decides by request.versioned
        // whether it matters. The flag is shared because runAction reads it after guard has turned
        // the exception into an empty answer.
        if (refused.statusCode == 409)
            *conflict = true;
        // Passed on unchanged, so that guard still sees the refusal and reports it.
        throw;
    }
}

// None both when no branch is current and when the current one has no time zone.
std::optional<QString> zoneOf(const BusinessController& c) {
    return c.currentBranch() ? c.currentBranch()->timezone : std::nullopt;
}

} // namespace

// ---- the rows

ReviewCaseRow reviewCaseRow(const ReviewCaseItem& item, bool selected, const Strings& strings, const BranchClock& clock) {
    const BonusTexts& b = strings.bonus();
    return {.key = u"reviewCase-"_s + item.id,
            .id = item.id,
            .title = b.caseTitle(clampedInt(item.orderNo)) + u" · "_s + b.food(item.food),
            .subtitle = item.comment.value_or(b.noComment()) + u'\n' + item.restaurantName + u", "_s +
                        reviewCaseDay(item.createdAt, strings, clock),
            .selected = selected};
}

ReviewCaseRows::ReviewCaseRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows(
          [onTap = std::move(onTap)](const ReviewCaseRow& row) {
              // Each row's tap holds its own copy of the id, so it does not depend on the row data
              // it was made from.
              return TabroRowShape{.title = row.title,
                                  .subtitle = row.subtitle,
                                  .selected = row.selected,
                                  .onTap = [onTap, id = row.id] { onTap(id); },
                                  .wrap = true};
          },
          parent) {
    // Without this Qt sends mouse moves only while a button is pressed.
    setMouseTracking(true);
}

// ---- the tab

ReviewCasesTab::ReviewCasesTab(BusinessController& controller, std::optional<QString> focusCaseId, QWidget* parent,
                               ReviewCasesPoll poll)
    : AppScreen(controller, parent),
      _flow(this, {.calls = &calls(),
                   .key = kCard,
                   .read =
                       [this](QString id, bool quiet) {
                           // The constructor's parameter hides the method of the same name, hence
                           // this->.
                           BusinessController* c = &this->controller();
                           return loadGuarded(
                               _page.detail.host, [c, id] { return ReviewsApi(*c).reviewCase(id); }, quiet);
                       },
                   .chosen =
                       [this] {
                           // Just the two texts written for one guest are emptied; the amount, the
                           // kind of compensation and the promotions carry over to the next case.
                           // The list is filled again because a row's selection comes from
                           // _flow.isOpen.
                           _fields.reply.clear();
                           _fields.closeNote.clear();
                           _fillList();
                       },
                   .place = [this] { _placeCard(); }}) {
    setObjectName(u"reviewCasesTab"_s);
    const Strings& strings = Strings::of(this);
    const BonusTexts& b = strings.bonus();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(pagePadding(this));
    root->setSpacing(0);

    // The list pane.
    auto* head = new QHBoxLayout;
    head->setContentsMargins(8, 8, 8, 8);
    // Made empty: _fillList gives it its segments, as the label of the first one carries a count
    // from the answer.
    _filterChoice = new TabroSegmented({});
    _filterChoice->setObjectName(u"reviewCasesFilter"_s);
    head->addWidget(_filterChoice);
    head->addStretch(1);
    _rows = new ReviewCaseRows([this](const QString& id) { openCase(id); });
    _rows->setObjectName(u"reviewCasesList"_s);
    // The card area beside it: its loading frame while the card is read, else the card.
    _page.build(this, _styles,
                {.head = head,
                 .rows = _rows,
                 .key = u"reviewCases"_s,
                 .itemKey = u"reviewCase"_s,
                 .pickIcon = TabroIcon::named(u"reviews"),
                 .pickTitle = b.pickCase(),
                 .pickText = b.pickCaseText(),
                 .caption = b.inWork(),
                 .onClose = _flow.back()});
    root->addWidget(_page.frame, 1);

    _poll = new PollWhileShown(this, poll.period, [this] { _refreshQuietly(); },
                               poll.lifecycle ? poll.lifecycle : AppLifecycle::application());
    // Needs the page and the filter built above. It ends in _fillList, which shows the loading
    // state while _list is still none.
    retranslate();
    restyle();
    loadList();
    if (focusCaseId)
        openCase(focusCaseId);
}

void ReviewCasesTab::chooseFilter(const QString& filter) {
    // Choosing the current filter again neither empties the list nor starts a load.
    if (filter == _filter)
        return;
    _filter = filter;
    // Dropping the old answer first makes _fillList show the loading state instead of rows of the
    // other filter. The count in the filter's label goes with it until the new answer.
    _list.reset();
    _fillList();
    loadList();
}

void ReviewCasesTab::loadList() {
    calls().run(kList, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString filter = _filter;
        auto listCall = guard(_page.pane.card, [c, filter] { return ReviewsApi(*c).reviewCases(filter); });
        const std::optional<ReviewCaseList> answer = co_await ticket.step(listCall);
        // A failed load leaves _list as it was. After chooseFilter that is none, until a later
        // load or quiet refresh brings an answer.
        if (!answer)
            co_return;
        _list = *answer;
        _fillList();
        // The rows are already drawn here, so the promotions do not hold them up. They are asked
        // for only with the right to manage loyalty.
        if (!LoyaltyApi(*c).canManageLoyalty())
            co_return;
        try {
            auto promotionsCall = LoyaltyApi(*c).promotions();
            const QList<Promotion> promotions = co_await ticket.step(promotionsCall);
            _fields.codePromotions = codePromotions(promotions);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The compensation keeps the promotions it had.
            co_return;
        }
        // A card opened before the promotions came was built without them; apply lets it pick them
        // up. The pointer is null when no card is placed.
        if (_cardView)
            _cardView->apply();
    });
}

void ReviewCasesTab::_refreshQuietly() {
    // A tick while the list loads waits for the next one: a newer call would drop the load.
    if (calls().busy(kList))
        return;
    // Runs under the key of loadList, so switching the filter replaces a refresh still under way
    // and its rows for the old filter do not arrive late.
    calls().run(kList, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            auto listCall = ReviewsApi(*c).reviewCases(_filter);
            const ReviewCaseList answer = co_await ticket.step(listCall);
            _list = answer;
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // No guard here: a failed refresh leaves the shown rows in place without a message.
            co_return;
        }
        _fillList();
    });
}

void ReviewCasesTab::openCase(std::optional<QString> id) {
    _flow.open(std::move(id));
}

void ReviewCasesTab::runAction(ReviewCaseRequest request) {
    // The busy flag is shared by whichever card is open, so a second action is ignored until the
    // first has its answer, even after another case was opened.
    if (!selected() || _fields.busy)
        return;
    // The id is fixed at the start because the user may open another case before the answer comes.
    calls().run(kAction, [this, request = std::move(request), id = *selected()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _fields.busy = true;
        if (_cardView)
            _cardView->apply();
        BusinessController* c = &controller();
        auto conflict = std::make_shared<bool>(false);
        const auto send = request.send;
        PageRefresh refresh;
        if (request.once)
            refresh = [this] { return _flow.reread(); };
        // Failures show as messages: the master-detail takes no loading frame's place.
        auto actionCall = guard(
            _page.frame, [c, send, conflict] { return notingConflict(send(*c), conflict); }, refresh);
        const std::optional<ReviewCase> answer = co_await ticket.step(actionCall);
        // Cleared before anything below builds or updates a card, since the card reads it from
        // _fields.
        _fields.busy = false;
        const bool stillOpen = _flow.isOpen(id);
        if (!answer) {
            if (_cardView)
                _cardView->apply();
            // The next action must go with the current version.
            if (*conflict && request.versioned && stillOpen) {
                auto rereadCall = _flow.reread();
                co_await ticket.step(rereadCall);
            }
            co_return;
        }
        if (stillOpen) {
            // Before _flow.take: the card made from the answer is filled from _fields, so a reply
            // cleared afterwards would still stand in it.
            if (request.done)
                request.done(_fields);
            _flow.take(*answer);
            if (request.told)
                showInfo(this, request.told(Strings::of(this), *answer));
        } else if (_cardView) {
            // Another case is open now: the answer is not shown in its card, but its buttons must
            // learn that the action is over.
            _cardView->apply();
        }
        // An action can change which filter a case belongs to and the count in work, so the list
        // is read again even if the case was left meanwhile.
        loadList();
    });
}

void ReviewCasesTab::_fillList() {
    const Strings& strings = Strings::of(this);
    const BonusTexts& b = strings.bonus();
    // With 7 cases in work the label is the word, a blank and 7; without an answer or a count the
    // trailing blank is trimmed off and the word stands alone.
    const QString count = _list && _list->inWork ? QString::number(*_list->inWork) : QString();
    const QString inWork = QString(b.inWork() + u' ' + count).trimmed();
    std::vector<TabroSegment> segments{
        {.value = u"IN_WORK"_s, .label = inWork, .key = u"reviewCasesFilter-IN_WORK"_s},
        {.value = u"CLOSED"_s, .label = b.closedCases(), .key = u"reviewCasesFilter-CLOSED"_s}};
    _filterChoice->setParams({.segments = std::move(segments),
                              .selected = _filter,
                              .onChanged = [this](const QVariant& value) { chooseFilter(value.toString()); }});
    // None means not answered yet, which is different from an answer without items below.
    if (!_list) {
        _page.showLoading();
        return;
    }
    if (_list->items.isEmpty()) {
        _page.showEmpty(b.noCases());
        _rows->setRows({});
        return;
    }
    const BranchClock clock(zoneOf(controller()));
    std::vector<ReviewCaseRow> rows;
    rows.reserve(size_t(_list->items.size()));
    for (const ReviewCaseItem& item : _list->items)
        rows.push_back(reviewCaseRow(item, _flow.isOpen(item.id), strings, clock));
    _rows->setRows(std::move(rows));
    _page.showRows();
}

void ReviewCasesTab::_placeCard() {
    const std::optional<ReviewCase>& record = _flow.record();
    _page.holdDetail(selected().has_value(), Strings::of(this).bonus().inWork());
    if (!selected()) {
        dropHeldCard(_cardView);
        return;
    }
    // The same case again (an action's answer): the card stays where it was scrolled to.
    std::optional<int> scrolled;
    // Compared before the old card is dropped, as both its case and its position are read from it.
    // A different case starts at the top.
    if (_cardView && record && _cardView->record().id == record->id)
        scrolled = _cardView->scrolled();
    dropHeldCard(_cardView);
    // A case is chosen but its record is not read yet.
    if (!record) {
        _page.showCardLoading();
        return;
    }
    _cardView = new ReviewCaseCard(*record, _fields, zoneOf(controller()),
                                   [this](ReviewCaseRequest request) { runAction(std::move(request)); });
    _page.putCard(_cardView);
    if (scrolled)
        _cardView->scrollTo(*scrolled);
}

void ReviewCasesTab::retranslate() {
    const Strings& strings = Strings::of(this);
    const BonusTexts& b = strings.bonus();
    _page.retranslate(this, b.inWork(), b.pickCase(), b.pickCaseText());
    // The open card re-words itself and keeps what is typed in it.
    _fillList();
}

void ReviewCasesTab::restyle() {
    _styles.restyle(theme());
}

#include "moc_review_cases_tab.cpp"
