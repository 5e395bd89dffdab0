/*
 * Runs the chats page: the list of one filter, the open chat and the actions on it. _flow knows
 * which chat is open and holds its record, and it calls back into the screen through the hooks
 * given in the constructor: clear the fields, place the card, read the assignees. _list feeds the
 * chips and rows through _fillList, while _fields is shared by reference with the card. Server
 * work runs as coroutines under the call keys below. An action passes its answer to _flow and then
 * loads the list again, so the list and the open chat stay in step.
 */
#include "ui/chats/chats_screen.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/guests/loyalty_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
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
#include <QHash>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A newer call of a key drops the older one, so each kind of work has its own key: loading the
// list does not cancel an action or the reading of the assignees.
const QString kList = u"list"_s;
const QString kChat = u"chat"_s;
const QString kAssignees = u"assignees"_s;
const QString kAction = u"action"_s;

// The tap handler copies the row's id and the callback, so it does not depend on the row reference
// once this function has returned.
TabroRowShape shapeOf(const ChatRow& row, const std::function<void(const QString&)>& onTap) {
    TabroRowShape shape{.title = row.title,
                        .subtitle = row.subtitle,
                        .selected = row.selected,
                        .onTap = [onTap, id = row.id] { onTap(id); },
                        .wrap = true};
    if (!row.unanswered.isEmpty())
        shape.chips.push_back({row.unanswered, TabroStatus::attention});
    if (!row.review.isEmpty())
        shape.chips.push_back({row.review, TabroStatus::problem});
    return shape;
}

} // namespace

// ---- the rows

std::optional<QString> chatZone(const BusinessController& c, const QString& restaurantId) {
    // A branch that is found decides the result even when it has no zone of its own; the chosen
    // branch counts only for an id that is not among the branches.
    for (const Branch& b : c.branches())
        if (b.id == restaurantId)
            return b.timezone;
    return c.currentBranch() ? c.currentBranch()->timezone : std::nullopt;
}

QString chatFilterLabel(const QString& label, std::optional<qint64> count) {
    return count && *count != 0 ? label + u' ' + QString::number(*count) : label;
}

// The line under the last text starts with the branch name, or with the "no card" note when there
// is neither a name nor a customer. A time that can't be read is left out: branch "Center" on 5
// March at 09:07 gives "Center · 05.03, 09:07". The line break is there even without a last text,
// which keeps that line second. The unanswered count is capped before it is narrowed to int, so
// 2,500,000 becomes 1,000,000.
ChatRow chatRow(const ChatSummary& item, bool selected, const Strings& strings, const BranchClock& clock) {
    const WhatsappTexts& w = strings.whatsapp();
    QStringList second;
    if (item.restaurantName)
        second.append(*item.restaurantName);
    else if (!item.customerId)
        second.append(w.noCard());
    if (const std::optional<QDateTime> at = branchTime(QVariant(item.lastMessageAt), clock))
        second.append(at->toString(u"dd.MM, HH:mm"_s));
    return {.key = u"chat-"_s + item.id,
            .id = item.id,
            .title = item.guestName.value_or(TabroFormat::phone(item.phone)),
            .subtitle = item.lastText.value_or(QString()) + u'\n' + second.join(u" · "_s),
            .unanswered = item.unanswered > 0 ? w.unanswered(int(std::min<qint64>(item.unanswered, 1'000'000))) : QString(),
            .review = item.reviewCaseId ? w.review() : QString(),
            .selected = selected};
}

ChatRows::ChatRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows([onTap = std::move(onTap)](const ChatRow& row) { return shapeOf(row, onTap); }, parent) {
    // Qt then delivers mouse moves with no button pressed as well.
    setMouseTracking(true);
}

// ---- the screen

ChatsScreen::ChatsScreen(BusinessController& controller, std::optional<QString> chatId, QWidget* parent, ChatsPoll poll)
    : AppScreen(controller, parent),
      _flow(this, {.calls = &calls(),
                   .key = kChat,
                   .read =
                       [this](QString id, bool quiet) {
                           // Inside this lambda a bare "controller" would name the constructor's
                           // parameter, which is not captured; "this->" reaches the accessor
                           // instead.
                           BusinessController* c = &this->controller();
                           return loadGuarded(
                               _page.detail.host, [c, id] { return WhatsappApi(*c).chat(id); }, quiet);
                       },
                   .chosen =
                       [this] {
                           // Both belong to the chat that was open before. The card shares these
                           // fields, so text left here would appear in the composer of another
                           // guest.
                           _fields.candidates.clear();
                           _fields.composer.clear();
                           // The candidates of the chat that was open no longer count.
                           calls().drop(kAssignees);
                           // The selected mark is part of the row data, so moving it means making
                           // the rows again.
                           _fillList();
                       },
                   .place = [this] { _placeCard(); },
                   .opened = [this](const QString& id) { _readAssignees(id); },
                   .busy = [this] { return _fields.busy; },
                   .controller = &controller,
                   .kinds = {RecordKind::guestChat},
                   .rereadList =
                       [this] {
                           // A load under way gives the list: a newer call of the key would drop it.
                           if (!calls().busy(kList))
                               loadList(true);
                       }}) {
    // The hooks above use _page, _rows and _chips, which are only set up from here on, so no chat
    // may be opened before the page is built.
    setObjectName(u"chatsScreen"_s);
    const Strings& strings = Strings::of(this);
    const WhatsappTexts& w = strings.whatsapp();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(pagePadding(this));
    root->setSpacing(0);

    // The list pane.
    _chips = new TabroChipRow({}, 8);
    _chips->setObjectName(u"chatsFilters"_s);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(12, 12, 12, 12);
    head->addWidget(_chips, 1);
    _rows = new ChatRows([this](const QString& id) { openChat(id); });
    _rows->setObjectName(u"chatsList"_s);
    // The chat area beside it: its loading frame while the chat is read, else the chat.
    _page.build(this, _styles,
                {.head = head,
                 .rows = _rows,
                 .key = u"chats"_s,
                 .itemKey = u"chat"_s,
                 .pickIcon = TabroIcon::named(u"forum"),
                 .pickTitle = w.pickChat(),
                 .pickText = w.pickChatText(),
                 .caption = strings.sectionName(u"messages"_s),
                 .onClose = _flow.back()});
    root->addWidget(_page.frame, 1);

    _poll = new PollWhileShown(this, poll.period, [this] { refreshQuietly(); },
                               poll.lifecycle ? poll.lifecycle : AppLifecycle::application());
    // With no list yet this shows the loading state. The chat asked for is opened last, when the
    // page and its texts are in place.
    retranslate();
    restyle();
    loadList();
    if (chatId)
        openChat(chatId);
}

// Dropping the old list first makes _fillList mark the new chip and show the loading state at
// once, rather than the previous filter's rows. Choosing the same filter again also reloads it.
void ChatsScreen::chooseFilter(const QString& filter) {
    _filter = filter;
    _list.reset();
    _fillList();
    loadList();
}

// One coroutine reads the list, then the quick replies, then the promotions. Only the list is
// required: a failure in the later steps leaves the earlier values of _fields standing.
void ChatsScreen::loadList(bool quiet) {
    calls().run(kList, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString filter = _filter;
        // "MINE" is not a status: it goes out as the flag with no status, while "NEW" goes out as
        // the status "NEW" with the flag off.
        const bool mine = filter == u"MINE";
        const std::optional<QString> status = mine ? std::nullopt : std::optional(filter);
        auto listCall = loadGuarded(
            _page.pane.card, [c, mine, status] { return WhatsappApi(*c).chats(mine, status); }, quiet);
        const std::optional<ChatList> answer = co_await ticket.step(listCall);
        // Without an answer _list stays as it was, so a refresh that failed does not empty it.
        if (!answer)
            co_return;
        _list = *answer;
        _fillList();
        // A periodic refresh ends here and does not read the replies and promotions again.
        if (quiet)
            co_return;
        try {
            auto repliesCall = WhatsappApi(*c).quickReplies();
            const QList<QuickReply> replies = co_await ticket.step(repliesCall);
            _fields.quickReplies = replies;
        } catch (const TabroFlowEnded&) {
            // This one has to leave the coroutine: the catch-all below would swallow it and the
            // code would go on to the promotions.
            throw;
        } catch (...) {
            // The composer keeps the replies it had.
        }
        // Without this right the promotions are not requested and codePromotions keeps its value.
        if (!RightsTable::allowsAction(*c, u"chat/offerPromotion"_s))
            co_return;
        try {
            auto promotionsCall = LoyaltyApi(*c).promotions();
            const QList<Promotion> promotions = co_await ticket.step(promotionsCall);
            _fields.codePromotions = codePromotions(promotions);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            co_return;
        }
        // The card may have been closed during the waits, which _card shows as null. It shares
        // _fields but has to be told that they changed.
        if (_card)
            _card->apply();
    });
}

void ChatsScreen::refreshQuietly() {
    // The list half comes back through the rereadList hook, which does nothing while a list load
    // is under way.
    _flow.rereadAll();
}

void ChatsScreen::openChat(std::optional<QString> id) {
    _flow.open(std::move(id));
}

void ChatsScreen::_readAssignees(const QString& id) {
    calls().run(kAssignees, [this, id](TabroCallTicket& next) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            auto assigneesCall = WhatsappApi(*c).chatAssignees(id);
            const QList<ChatAssignee> candidates = co_await next.step(assigneesCall);
            // Another chat may have been opened during the wait; its candidates must not be
            // replaced by these.
            if (!_flow.isOpen(id))
                co_return;
            _fields.candidates = candidates;
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The candidates stay empty, as they were left when the chat was chosen.
            co_return;
        }
        // The chat is unchanged; the call lets the card take up the new candidates. setChat takes
        // its argument by value, so handing the card its own chat works on a copy.
        if (_card)
            _card->setChat(_card->chat());
    });
}

void ChatsScreen::runAction(ChatRequest request) {
    // One action at a time: a second request is ignored rather than queued while the first is
    // running.
    if (!openId() || _fields.busy)
        return;
    // A quiet read that began before the action would bring back the chat as it was.
    _flow.dropReads();
    // The id is copied now because the user may open another chat before the answer arrives.
    calls().run(kAction, [this, request = std::move(request), id = *openId()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _fields.busy = true;
        if (_card)
            _card->setChat(_card->chat());
        BusinessController* c = &controller();
        const auto send = request.send;
        // Failures show as messages: the master-detail takes no loading frame's place.
        auto actionCall = guard(_page.frame, [c, send] { return send(*c); });
        const std::optional<GuestChat> answer = co_await ticket.step(actionCall);
        // Cleared before any path below updates the card or the flow, since both read this flag.
        _fields.busy = false;
        if (!answer) {
            // The card only leaves its busy state; the composer keeps its text, so the user can
            // try again.
            if (_card)
                _card->setChat(_card->chat());
            co_return;
        }
        // The today screen's unanswered chats and the badge read it again.
        RecordChanges::of(controller()).announce(RecordKind::guestChat, id, this);
        // If another chat is open by now, the answer is not shown and the composer, which belongs
        // to that chat, is left alone.
        if (_flow.isOpen(id)) {
            // Emptied before the flow takes the answer, so a card updated from it already finds
            // the composer empty.
            if (request.clear)
                _fields.composer.clear();
            _flow.take(*answer);
            if (request.told)
                showInfo(this, request.told(Strings::of(this)));
        } else if (_card) {
            // The card of the other chat was sharing the busy flag and has to be released too.
            _card->setChat(_card->chat());
        }
        loadList();
    });
}

// The chips are filled in every case, without counts while there is no list. After them comes one
// of three states: loading, empty or rows.
void ChatsScreen::_fillList() {
    const Strings& strings = Strings::of(this);
    const WhatsappTexts& w = strings.whatsapp();
    const std::optional<qint64> newCount = _list ? _list->newCount : std::nullopt;
    const std::optional<qint64> inWorkCount = _list ? _list->inWorkCount : std::nullopt;
    const std::vector<std::pair<QString, QString>> filters{{u"NEW"_s, chatFilterLabel(w.filterNew(), newCount)},
                                                           {u"IN_WORK"_s, chatFilterLabel(w.filterInWork(), inWorkCount)},
                                                           {u"MINE"_s, w.filterMine()},
                                                           {u"RESOLVED"_s, w.filterResolved()}};
    std::vector<TabroFilterChipParams> chips;
    for (const auto& [code, label] : filters)
        chips.push_back({.label = label,
                         .selected = code == _filter,
                         .onChanged = [this, code](bool) { chooseFilter(code); },
                         .key = u"chats-"_s + code});
    _chips->setChips(std::move(chips));
    if (!_list) {
        _page.showLoading();
        return;
    }
    if (_list->items.isEmpty()) {
        _page.showEmpty(w.noChats());
        _rows->setRows({});
        return;
    }
    // One clock per branch: finding a zone by name costs more than turning a time.
    QHash<QString, BranchClock> clocks;
    std::vector<ChatRow> rows;
    rows.reserve(size_t(_list->items.size()));
    for (const ChatSummary& item : _list->items) {
        // Fifty chats from two branches make two clocks, not fifty.
        auto clock = clocks.find(item.restaurantId);
        if (clock == clocks.end())
            clock = clocks.insert(item.restaurantId, BranchClock(chatZone(controller(), item.restaurantId)));
        rows.push_back(chatRow(item, _flow.isOpen(item.id), strings, *clock));
    }
    _rows->setRows(std::move(rows));
    _page.showRows();
}

// Brings the detail pane in line with the flow: no record drops the card, the same chat updates
// it, and a different chat replaces it.
void ChatsScreen::_placeCard() {
    const std::optional<GuestChat>& chat = _flow.record();
    _page.holdDetail(openId().has_value(), Strings::of(this).sectionName(u"messages"_s));
    if (!chat) {
        dropHeldCard(_card);
        // An open id without a record means that the chat is still being read; with no id the pane
        // gets no loading frame.
        if (openId())
            _page.showCardLoading();
        return;
    }
    // The same chat again: the card follows it in place and keeps its bubbles.
    if (_card && _card->chat().id == chat->id) {
        _card->setChat(*chat);
        _page.showCard();
        return;
    }
    dropHeldCard(_card);
    // The card keeps a reference to _fields, so it must not outlive this screen. The clock is
    // asked for again at each call instead of being fixed when the card is made.
    _card = new ChatCard(controller(), *chat, _fields, chatZone(controller(), chat->restaurantId),
                         [] { return BranchClock::menuNow()(); },
                         [this](ChatRequest request) { runAction(std::move(request)); });
    _page.putCard(_card);
}

void ChatsScreen::retranslate() {
    const Strings& strings = Strings::of(this);
    const WhatsappTexts& w = strings.whatsapp();
    // Rows hold finished texts in one language, so _fillList then makes them again from the list
    // in memory, with no server call.
    _page.retranslate(this, strings.sectionName(u"messages"_s), w.pickChat(), w.pickChatText());
    // The open card re-words itself and keeps what is typed in it.
    _fillList();
}

void ChatsScreen::restyle() {
    _styles.restyle(theme());
}

#include "moc_chats_screen.cpp"
