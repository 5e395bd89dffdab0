/*
 * Shows one warehouse's counts as a list, opens one of them in the list's place and runs the
 * dialog that makes a new count. _load puts the server's answer into _counts, and _refreshList
 * words the rows, the two notes and the callbacks from it, so changed data reaches the screen only
 * through that pair. _open puts a count's screen into _place; _back takes it out and loads again.
 * A new count lives in one NewCountDraft, which the dialog's widgets write, _startCount sends step
 * by step and _newCount reads once the dialog has closed.
 */
#include "ui/stock/inventory_tab.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/error_message.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/form_choices.h"
#include "ui/stock/inventory_session_screen.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A status that is not listed here, even one this code has never met, is taken as finished. POSTED
// still belongs to the active ones.
const QStringList kActive{u"DRAFT"_s,  u"PREPARED"_s, u"COUNTING"_s, u"RECOUNT_REQUIRED"_s,
                          u"REVIEW"_s, u"APPROVED"_s, u"POSTED"_s};
// The dialog offers the types in this order, and a cycle count takes just the items whose type
// equals the chosen one.
const QStringList kItemTypes{u"RAW"_s, u"SEMI_FINISHED"_s, u"PACKAGING"_s, u"CONSUMABLE"_s};
constexpr int kCommentLimit = 1000;

// Plain text keeps a warehouse name with characters such as "<b>" from being read as markup.
QLabel* plainLabel(const QString& text) {
    auto* label = tabroMakeLabel(nullptr, text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

const QString kLoad = u"load"_s;
} // namespace

InventoryTab::InventoryTab(BusinessController& controller, Warehouse warehouse, QWidget* picker,
                           QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _picker(picker) {
    setObjectName(u"inventoryTab"_s);
    // Only the title is given here; the _refreshList call below hands over the rows and callbacks
    // once the notes it needs are made.
    _list = new DocList(
        controller,
        DocListParams{.title = Strings::of(this).docs().kinds(u"INVENTORY"_s).value_or(QString())});
    _place = new DocPlace(
        _list, [](const Strings& s) { return s.docs().kinds(u"INVENTORY"_s).value_or(QString()); },
        [this] { _back(); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_place);
    // The notes over the list are made once and handed to it on every refresh.
    _openNote =
        themedLabel(QString(), 14, QFont::DemiBold, statusInk(TabroStatus::attention), u"openCounts"_s);
    _whoRunsNote = themedLabel(QString(), 13, 400, mutedInk, u"whoRunsCount"_s);
    // Must come after both notes, whose texts it sets. No counts are loaded yet, so the list gets
    // its buttons and filters now and its rows after the load.
    _refreshList();
    spawn(_load(), u"inventory counts"_s);
}

InventoryTab::~InventoryTab() = default;

bool InventoryTab::isActive(const QString& status) {
    return kActive.contains(status);
}

// Null while the list is shown, since the place then holds no document.
InventorySessionScreen* InventoryTab::session() const {
    return qobject_cast<InventorySessionScreen*>(_place->document());
}

// The rows and the notes are worded from the loaded counts.
void InventoryTab::retranslate() {
    if (_list)
        _refreshList();
}

// Made at the first use and kept, so the dates of all rows come from one clock, in the zone the
// current branch had at that moment.
const BranchClock& InventoryTab::_clockNow() {
    if (!_clock) {
        const auto& branch = controller().currentBranch();
        _clock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clock;
}

// When the step brings no value, the function leaves before touching _counts, so the rows of the
// last good load stay on the screen.
QCoro::Task<void> InventoryTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString warehouseId = _warehouse.id;
        auto countsCall =
            guard(this, [c, warehouseId] { return StockApi(*c).inventorySessions(warehouseId); });
        const std::optional<QList<InventorySession>> counts = co_await ticket.step(countsCall);
        if (!counts)
            co_return;
        // Splitting into two lists keeps the server's order inside each group: finished A, active
        // B, finished C, active D become B, D, A, C.
        QList<InventorySession> active;
        QList<InventorySession> finished;
        for (const InventorySession& count : *counts)
            (isActive(count.status) ? active : finished).append(count);
        _counts = active + finished;
        _refreshList();
    });
}

DocRow InventoryTab::_row(const InventorySession& count) {
    const StockTexts& t = Strings::of(this).stock();
    QString date;
    // Keeps what stands before the first space: "05.03.2025 14:30" gives "05.03.2025". A count not
    // started yet has an empty date here, while occurredAt falls back to the time it was created.
    if (count.startedAt)
        date = _clockNow().format(*count.startedAt).section(u' ', 0, 0);
    return DocRow{.id = count.id,
                  .type = u"INVENTORY"_s,
                  .occurredAt = count.startedAt ? count.startedAt : count.createdAt,
                  .date = date,
                  .subtitle = count.kind == u"CYCLE"_s ? t.cycleCount() : t.fullCount(),
                  .warehouse = _warehouse.name,
                  .author = count.createdByName.value_or(QString()),
                  .state = countStateOf(count.status)};
}

// Replaces the whole set of parameters each time, so a parameter added to the list has to be given
// here or the next load or change of language drops it.
void InventoryTab::_refreshList() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const DocsTexts& d = s.docs();
    // One right decides two things: with it the user gets the button for a new count, without it
    // the note on who runs counts.
    const bool runs = RightsTable::allowsAction(controller(), u"inventory/post"_s);
    // No value means nothing has been loaded yet; an empty list means the warehouse has no counts.
    // Keep the two apart, since emptyText is true only of the second.
    std::optional<QList<DocRow>> rows;
    int open = 0;
    if (_counts) {
        rows.emplace();
        for (const InventorySession& count : *_counts) {
            rows->append(_row(count));
            if (isActive(count.status))
                ++open;
        }
    }
    _openNote->setText(t.openCounts(open));
    _openNote->setVisible(open > 0);
    _whoRunsNote->setText(t.whoRunsCount());
    _whoRunsNote->setVisible(!runs);
    const std::vector<QWidget*> notes{_openNote, _whoRunsNote};
    std::vector<QWidget*> filters;
    // The picker comes from outside and may be destroyed before the tab; the guarded pointer is
    // then null and the filter is left out.
    if (_picker)
        filters.push_back(_picker);
    // The list is a child of the tab: its callbacks never outlive it.
    _list->setParams(DocListParams{
        .title = d.kinds(u"INVENTORY"_s).value_or(QString()),
        .rows = rows,
        .subjectTitle = t.itemOption(),
        .allSubjects = d.allKinds(),
        .searchHint = d.searchAny(),
        .emptyText = t.noCounts(),
        .onOpen = [this](const DocRow& row) { _open(row.id); },
        .actsOf =
            [](const DocRow&) {
                // Both acts open the same count; "history" only sets the flag that _open passes on
                // to the screen.
                return DocActs{{u"open"_s, std::nullopt}, {u"history"_s, std::nullopt}};
            },
        .onAct = [this](const DocRow& row, const QString& action) { _open(row.id, action == u"history"_s); },
        .listKey = u"counts"_s,
        .newKey = u"newCount"_s,
        .newLabel = d.newOf(u"INVENTORY"_s).value_or(QString()),
        .onNew =
            runs ? std::function<void()>([this] { spawn(_new(), u"new count"_s); }) : std::function<void()>(),
        .filters = filters,
        .underHead = notes,
        .onRefresh = [this] { return _load(); }});
}

void InventoryTab::_open(const QString& id, bool history) {
    _openId = id;
    _history = history;
    auto* screen = new InventorySessionScreen(controller(), id, true, history);
    screen->setObjectName(u"count-"_s + id);
    _place->setDocument(screen);
}

// The load is repeated because steps taken on the count's screen can change its status, and with
// it the group and the number in the open-counts note.
void InventoryTab::_back() {
    _openId.reset();
    _history = false;
    _place->setDocument(nullptr);
    spawn(_load(), u"inventory counts"_s);
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. Each answer is stored before the next request: if
// "prepare" throws, created is already set, and the next press sends "prepare" for that same
// count.
QCoro::Task<void> InventoryTab::_startCount(BusinessController* c, QString warehouseId,
                                            std::shared_ptr<NewCountDraft> draft, QString noItemsText) {
    if (!draft->created) {
        QStringList ids;
        for (const InventoryItem& item : draft->items)
            if (item.type == draft->itemType)
                ids << item.id;
        const bool cycle = draft->kind == u"CYCLE"_s;
        // Thrown before any request, so the draft is unchanged and another type can be chosen. A
        // full count passes with no matching items, because it sends no item ids at all.
        if (cycle && ids.isEmpty())
            throw UserTextException(noItemsText);
        NewInventoryCount count{.warehouseId = warehouseId,
                                .kind = draft->kind,
                                .itemIds = cycle ? std::optional(ids) : std::nullopt,
                                .blind = draft->blind,
                                .comment = draft->comment.trimmed().isEmpty()
                                               ? std::nullopt
                                               : std::optional(draft->comment.trimmed())};
        // The operation id was drawn when the dialog was made, so a create repeated after a lost
        // answer goes out under the same id.
        auto createCall = StockApi(*c).createInventorySession(draft->operationId, count);
        draft->created = co_await std::move(createCall);
    }
    if (!draft->prepared) {
        auto prepareCall =
            StockApi(*c).inventoryStep(draft->created->id, u"prepare"_s);
        draft->prepared = co_await std::move(prepareCall);
    }
    // The last step needs no check like the two above: as long as it fails, a new press skips both
    // of them and comes straight here.
    auto startCall = StockApi(*c).inventoryStep(draft->prepared->id, u"start"_s);
    draft->started = co_await std::move(startCall);
}

// The key differs from kLoad because _newCount awaits _load while its own call is still running.
QCoro::Task<void> InventoryTab::_new() {
    return calls().runAwaited(u"new"_s, [this](TabroCallTicket& ticket) { return _newCount(ticket); });
}

// The items are fetched before the dialog opens, so choosing a type needs no further request;
// without them no dialog is shown.
QCoro::Task<void> InventoryTab::_newCount(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto itemsCall = guard(this, [c] { return StockApi(*c).inventoryItems(); });
    const std::optional<QList<InventoryItem>> items = co_await ticket.step(itemsCall);
    if (!items)
        co_return;
    // Shared by the dialog's body, its submit and this coroutine, which reads the started count
    // after the dialog is gone.
    auto draft = std::make_shared<NewCountDraft>();
    draft->items = *items;
    // Drawn once per dialog and not per press; a new id at each press would make a repeated create
    // look like another count.
    draft->operationId = uuidV7();
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const QString warehouseId = _warehouse.id;
    const QString warehouseName = _warehouse.name;
    const StockTexts* texts = &t;
    auto dialogCall = formDialog(
        this,
        FormDialogParams{
            .actionKey = u"startCount"_s,
            .body = [draft, texts, warehouseName](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StockTexts& t = *texts;
                auto* warehouse = plainLabel(t.warehouseLine(warehouseName));
                // The callbacks are built before all three choices exist, so they share this list,
                // which is filled once the last one is made. It holds guarded pointers: a
                // destroyed choice is skipped, and the list owns no widget.
                auto holders = std::make_shared<QList<QPointer<RedrawnChoice>>>();
                const auto redraw = [holders] {
                    for (const QPointer<RedrawnChoice>& holder : *holders)
                        if (holder)
                            holder->redraw();
                };
                // The function runs again at each redraw, so the marked choice is read from the
                // draft and not remembered by the widget.
                auto* typeHolder = new RedrawnChoice(
                    [draft, texts, edit, redraw] {
                        QList<QPair<QString, QString>> choices;
                        for (const QString& type : kItemTypes)
                            choices.append({type, texts->itemType(type)});
                        return ChoiceList::Params{.title = texts->itemKind(),
                                                  .choices = choices,
                                                  .current = draft->itemType,
                                                  .onChoose = [draft, edit, redraw](const QString& value) {
                                                      // The inner function holds value by reference, so it
                                                      // is valid only while this callback runs. The redraw
                                                      // comes after the change, or it would show the old
                                                      // choice.
                                                      edit([&] { draft->itemType = value; });
                                                      redraw();
                                                  }};
                    },
                    u"countItemType"_s);
                // The type matters only to a cycle count. A new draft is FULL, so this choice
                // starts hidden.
                typeHolder->setVisible(draft->kind == u"CYCLE"_s);
                // The type choice is made before the kind choice, whose callback shows and hides
                // it; on the screen the kind still comes first, by the order of the returned list.
                const QPointer<RedrawnChoice> typeShown(typeHolder);
                auto* kindHolder = new RedrawnChoice(
                    [draft, texts, edit, redraw, typeShown] {
                        return ChoiceList::Params{
                            .title = texts->itemOption(),
                            .choices = {{u"FULL"_s, texts->countFull()}, {u"CYCLE"_s, texts->countCycle()}},
                            .current = draft->kind,
                            .onChoose = [draft, edit, redraw, typeShown](const QString& value) {
                                edit([&] { draft->kind = value; });
                                if (typeShown)
                                    typeShown->setVisible(value == u"CYCLE"_s);
                                redraw();
                            }};
                    },
                    u"countKind"_s);
                auto* blindHolder = new RedrawnChoice(
                    [draft, texts, edit, redraw] {
                        // The choices are keyed by text, so the flag travels as "true" or "false"
                        // and is turned back in onChoose.
                        return ChoiceList::Params{
                            .title = texts->blindTitle(),
                            .choices = {{u"true"_s, texts->blindHide()}, {u"false"_s, texts->blindShow()}},
                            .current = draft->blind ? u"true"_s : u"false"_s,
                            .onChoose = [draft, edit, redraw](const QString& value) {
                                edit([&] { draft->blind = value == u"true"_s; });
                                redraw();
                            }};
                    },
                    u"countBlind"_s);
                *holders = {kindHolder, typeHolder, blindHolder};
                auto* commentLabel = plainLabel(t.commentField());
                auto* comment = new QPlainTextEdit;
                comment->setObjectName(u"countComment"_s);
                comment->setPlaceholderText(t.countCommentHint());
                comment->setFixedHeight(84);
                QObject::connect(comment, &QPlainTextEdit::textChanged, comment, [comment, draft, edit] {
                    QString text = comment->toPlainText();
                    // Setting the cut text fires textChanged again, and that inner run stores it.
                    // Of 1200 pasted characters, the first run cuts to 1000 and returns, and the
                    // nested run finds 1000, which is within the limit, and saves them.
                    if (text.size() > kCommentLimit) {
                        text.truncate(kCommentLimit);
                        comment->setPlainText(text);
                        // Setting the text puts the cursor at the start; without this move the
                        // user would go on typing before the first character.
                        comment->moveCursor(QTextCursor::End);
                        return;
                    }
                    edit([&] { draft->comment = text; });
                });
                auto* rule = plainLabel(t.countRule());
                return {warehouse, kindHolder, typeHolder, blindHolder, commentLabel, comment, rule};
            },
            .submit = [c, warehouseId, draft, texts]() -> QCoro::Task<void> {
                // The message is worded at the press, so it names the type chosen by then;
                // _startCount is static and has no texts of its own.
                return _startCount(c, warehouseId, draft,
                                   texts->noItemsOfKind(texts->itemType(draft->itemType)));
            },
            .texts =
                [](const Strings& s) {
                    const StockTexts& t = s.stock();
                    return FormDialogTexts{.title = s.docs().newTitle(u"INVENTORY"_s).value_or(QString()),
                                           .actionLabel = t.start()};
                }});
    const bool started = co_await ticket.step(dialogCall);
    // A dialog left without a started count ends here, with no reload and nothing opened; past
    // this point the started count's id can be read.
    if (!started || !draft->started)
        co_return;
    // The list is loaded before the count opens over it, so the new count is already among the
    // rows behind the screen.
    auto reloadCall = _load();
    co_await ticket.step(reloadCall);
    _open(draft->started->id);
}

#include "moc_inventory_tab.cpp"
