/*
 * Shows one warehouse's receipts as a list and, in the list's place, the entry that was chosen. A
 * load gathers everything in _fetch, stores it, and ends in _refresh, which hands the list new
 * parameters and lets _showDetail match the open widget to the selection. Choices made by the user
 * go through select, which settles unsaved input before _apply writes the selection. A receipt
 * card reports back through callbacks that write _selection, _pages and the key members directly.
 * _detailKey names the widget on show, and _showDetail builds another only when the key worked out
 * from the selection differs or no widget is there.
 */
#include "ui/stock/receipts_tab.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/purchase/purchase_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/purchase/goods_receipt_screen.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/receipt_card.h"
#include "ui/stock/stock_doc_rows.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A failure that only empties a list.
template <typename T> QCoro::Task<T> quiet(QCoro::Task<T> call) {
    // The await has to sit inside the try: a failure of the call surfaces at that point, becomes
    // an empty T, and the load that waits for it goes on.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return T{};
    }
}
// loading() asks about this same key, so any run of load(), whoever started it, counts as loading.
const QString kLoad = u"load"_s;
// A load drops the page asked before it; a page asked during a load is its next page.
const QString kMore = u"more"_s;
// Bulk posting has a key of its own because it awaits load() at its end, which runs under kLoad.
const QString kPost = u"post"_s;
// Selecting and leaving both run _mayLeave, but under separate keys, so a check by the leave guard
// is not a run of select().
const QString kSelect = u"select"_s;
const QString kLeave = u"leave"_s;

} // namespace

// _whId is taken from the member _warehouse, not from the parameter, which has been moved from by
// then. This relies on _warehouse being declared before _whId in the class.
ReceiptsTab::ReceiptsTab(BusinessController& controller, Warehouse warehouse, QWidget* chooser,
                         QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _whId(_warehouse.id),
      _chooser(chooser) {
    setObjectName(u"receiptsTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Nothing is loaded yet, so these parameters carry no rows; the first _refresh after the load
    // brings them.
    _list = new DocList(controller, _listParams());
    // Going back is a selection of nothing. It passes through select(), so unsaved input is asked
    // about and the list is read again.
    _place = new DocPlace(
        _list, [](const Strings& s) { return s.docs().kinds(u"RECEIPT"_s).value_or(QString()); },
        [this] { spawn(select(std::nullopt), u"receipts back"_s); }, this);
    layout->addWidget(_place);
    // A purchase order's goods receipt asked for this warehouse opens once the page is loaded.
    if (const auto& request = controller.receiptRequest; request && request->warehouseId == _whId)
        _selection = Pick{Kind::order, std::exchange(controller.receiptRequest, std::nullopt)->goodsReceiptId};
    // A posting kept offline, sent or refused changes what a draft offers.
    connect(&controller.stockQueue(), &StockQueue::changed, this, [this] { _refresh(); });
    // A receipt drafted, posted or given up from a purchase order's own page changes this list.
    RecordChanges::listen(
        this, controller, {RecordKind::supply}, [](const RecordChange& change) { return !change.id.isEmpty(); },
        [this] { spawn(load(), u"receipts after an order"_s); });
    // A selection made above waits for this load: _showDetail opens nothing until loaded() holds.
    spawn(load(), u"receipts load"_s);
}

// The leave check captures this, so a tab that goes while dirty has to withdraw it here; otherwise
// the check could still be called on a destroyed tab.
ReceiptsTab::~ReceiptsTab() {
    if (_guard)
        LeaveGuard::clear(_guard);
}

QWidget* ReceiptsTab::detail() const {
    return _place->document();
}

// Made on first use with the timezone of the branch current at that moment, or with none when
// there is no branch, then kept for the tab's life.
const BranchClock& ReceiptsTab::_clock() {
    if (!_clockMade) {
        const std::optional<Branch>& branch = controller().currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

// The texts in the list parameters are read when they are built, so a new language needs a new
// set. _list is null until the constructor makes it, hence the check.
void ReceiptsTab::retranslate() {
    if (_list)
        _refresh();
}

// ---- Loads ------------------------------------------------------------------------------------

StockDocumentsQuery ReceiptsTab::_query() const {
    // load() and _more() both start from this query, so a further page is asked with the same
    // warehouse and filters as the first.
    return _pages.query(_whId, u"RECEIPT"_s);
}

// Static and fed by value, so it reads no member of the tab while its calls are pending; load()
// stores the result afterwards. The calls run one after another. A failure of the documents, items
// or units ends the fetch, while supplier names and goods receipts fall back to empty lists.
QCoro::Task<ReceiptsTab::Loaded> ReceiptsTab::_fetch(BusinessController* c, StockDocumentsQuery q,
                                                     std::optional<QList<InventoryItem>> items,
                                                     QList<MeasureUnit> units) {
    StockApi api(*c);
    auto firstCall = DocPages::first(c, q, true);
    const DocPages::First first = co_await std::move(firstCall);
    Loaded loaded{.drafts = first.drafts, .page = first.page};
    // Items that are present, even as an empty list, mean that an earlier load has read both items
    // and units, since load() stores the two together. The units therefore need no marker of their
    // own.
    if (items) {
        loaded.items = *items;
        loaded.units = units;
    } else {
        auto itemsCall = api.inventoryItems();
        loaded.items = co_await std::move(itemsCall);
        auto unitsCall = api.measureUnits();
        loaded.units = co_await std::move(unitsCall);
    }
    auto namesCall = quiet(api.supplierNames());
    loaded.names = co_await std::move(namesCall);
    // When goods receipts can't be drafted the call is not made, the list stays empty and _rows
    // adds no such rows.
    if (PurchaseApi::canDraftGoodsReceipt(*c)) {
        auto receiptsCall = quiet(api.openGoodsReceipts(q.warehouseId.value_or(QString())));
        loaded.goodsReceipts = co_await std::move(receiptsCall);
    }
    co_return loaded;
}

QCoro::Task<void> ReceiptsTab::load() {
    calls().drop(kMore);
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Query, items and units are copied as the run starts, so a filter changed while the fetch
        // is pending takes effect with the next load.
        auto loadCall = guard(this, [c = &controller(), q = _query(), items = _items, units = _units] {
            return _fetch(c, q, items, units);
        });
        const std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        // No member has been written so far, so a fetch without a result leaves the list, the
        // items and the open entry as they were.
        if (!loaded)
            co_return;
        _pages.restart(loaded->drafts, loaded->page);
        _items = loaded->items;
        _units = loaded->units;
        // Names found on the loaded documents are added to the supplier list, so the card can
        // still suggest them when the names call failed. The loop dereferences _pages.documents
        // and so must come after restart().
        QStringList names = loaded->names;
        for (const QList<StockDocument>* list : {&_pages.drafts, &*_pages.documents})
            for (const StockDocument& d : *list)
                if (d.supplierName)
                    names << *d.supplierName;
        // Only exact repeats go: "Farm" and "farm" both stay, and the sort, which ignores case,
        // puts them side by side.
        names.removeDuplicates();
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
        _supplierNames = names;
        _goodsReceipts = loaded->goodsReceipts;
        // Comes last, because the rows and the detail are built from all the members set above.
        _refresh();
    });
}

bool ReceiptsTab::loading() const {
    return calls().busy(kLoad);
}

// Only documents are asked for; items, units and supplier names stay as the last load left them.
QCoro::Task<void> ReceiptsTab::_more() {
    return _pages.more(this, calls(), kMore, controller(), _query(), [this] { _refresh(); });
}

// ---- Rows and the list ------------------------------------------------------------------------

QList<DocRow> ReceiptsTab::_rows() const {
    const Strings& s = Strings::of(this);
    QList<DocRow> rows;
    // _clock() fills its cache on first use and so is not const; the cast lets this const method
    // share it.
    const BranchClock& clock = const_cast<ReceiptsTab*>(this)->_clock();
    const QString& whName = _warehouse.name;
    for (const GoodsReceiptRecord& g : _goodsReceipts) {
        DocRow row;
        row.id = g.id();
        // The handlers in _listParams test this type to open the entry as Kind::order. Such a row
        // has no document set, so document acts don't apply to it.
        row.type = u"GOODS_RECEIPT"_s;
        const QDateTime at = QDateTime::fromString(g.occurredAt.value_or(QString()), Qt::ISODateWithMs);
        // A missing time reads as an empty text, which parses as invalid, and the row then goes
        // without a date. section() keeps what stands before the first space.
        if (at.isValid()) {
            row.occurredAt = at;
            row.date = clock.format(at).section(u' ', 0, 0);
        }
        const QString who = plainText(g.supplierName.value_or(s.stock().receiptNoSupplier()));
        const auto number = _orderNumbers.constFind(row.id);
        row.subtitle =
            who + u" · "_s +
            (number != _orderNumbers.cend() ? s.stock().rcByOrder(*number) : s.menu().receiptHead());
        row.warehouse = whName;
        row.state = DocState::inWork;
        rows << row;
    }
    const StockDocRowOf of{.warehouses = {{_whId, whName}}};
    // A draft can arrive both from the drafts query and in a page of all receipts. The drafts are
    // added first and their ids remembered, so the page's copy is skipped.
    QSet<QString> listed;
    for (const StockDocument& d : _pages.drafts) {
        listed.insert(d.id);
        rows << stockDocRow(s, d, clock, of);
    }
    // Only the drafts the drafts query brought are left out: a draft past its first hundred
    // still shows from the pages of all receipts.
    for (const StockDocument& d : _pages.documents.value_or(QList<StockDocument>()))
        if (!listed.contains(d.id))
            rows << stockDocRow(s, d, clock, of);
    return rows;
}

// Builds the whole set anew on each call, for the constructor, _refresh and the card callbacks
// that change the drafts. Texts, rows and the rights behind the new button, the sum title and
// posting are fixed at that moment; the handlers read the tab's state when they run.
DocListParams ReceiptsTab::_listParams() {
    const Strings& s = Strings::of(this);
    const DocsTexts& d = s.docs();
    StockApi api(controller());
    DocListParams p{
        .title = d.kinds(u"RECEIPT"_s).value_or(QString()),
        .subjectTitle = d.colSupplier(),
        .allSubjects = d.allSuppliers(),
        .searchHint = d.searchSupplier(),
        .emptyText = s.stock().noReceipts(),
    };
    // The same condition as loaded(), so rows and detail become available from the same load on.
    if (_pages.documents && _items)
        p.rows = _rows();
    p.onOpen = [this](const DocRow& row) {
        spawn(select(Pick{row.type == u"GOODS_RECEIPT" ? Kind::order : Kind::document, row.id}),
              u"receipt open"_s);
    };
    p.actsOf = [this](const DocRow& row) {
        if (row.type == u"GOODS_RECEIPT")
            return DocActs{DocAction{u"open"_s}};
        if (!row.document)
            return DocActs{DocAction{u"open"_s}};
        // The acts depend on stockPostWaits as well as on the document, which is why the
        // constructor refreshes the page whenever the stock queue changes.
        return stockDocActs(Strings::of(this), controller(), *row.document,
                            stockPostWaits(controller(), row.id));
    };
    p.onAct = [this](const DocRow& row, const QString& action) {
        if (row.type == u"GOODS_RECEIPT") {
            spawn(select(Pick{Kind::order, row.id}), u"receipt act"_s);
            return;
        }
        // "open" turns into no action and so gives the same selection as a click on the row.
        // Another name, such as "post", is kept in _action and makes _showDetail choose the
        // document view over the draft card.
        spawn(select(Pick{Kind::document, row.id},
                     action == u"open" ? std::nullopt : std::optional<QString>(action)),
              u"receipt act"_s);
    };
    p.listKey = u"receipts"_s;
    if (api.canDraftReceipt()) {
        p.newKey = u"newReceipt"_s;
        p.newLabel = d.newOf(u"RECEIPT"_s).value_or(QString());
        p.onNew = [this] { spawn(select(Pick{Kind::fresh}), u"new receipt"_s); };
    }
    if (FinanceApi(controller()).has(u"stock.cost.view"_s))
        p.sumTitle = d.colSum();
    _pages.wire(
        p, [this] { return load(); }, [this] { return _more(); }, u"receipts"_s);
    // The right is read once for this set of parameters, while the wait in the queue is checked
    // anew for each row asked about. Goods receipt rows fail the type test, so they can't be
    // posted in bulk.
    const bool posts = RightsTable::allowsAction(controller(), u"receipt/post"_s);
    p.canPost = [this, posts](const DocRow& row) {
        return posts && row.type == u"RECEIPT" && !stockPostWaits(controller(), row.id);
    };
    p.onBulkPost = [this](QList<DocRow> rows) {
        // The rows are copied into the run, which goes on after this handler has returned. The
        // reload waits for the posting to end, so the list shows its outcome.
        return calls().runAwaited(kPost, [this, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto postCall = postDrafts(this, controller(), rows);
            co_await ticket.step(postCall);
            auto reloadCall = load();
            co_await ticket.step(reloadCall);
        });
    };
    p.unpostedWording = true;
    if (_chooser)
        p.filters.push_back(_chooser);
    // Handed again on each refresh: a load or a change of language keeps the switch.
    p.filters.push_back(_pages.deletedSwitch(
        _deletedFilter, s, [this] { return load(); }, u"receipts"_s));
    return p;
}

// Safe to repeat after any change of state: the list gets new parameters, and the detail is
// replaced only if its key has changed.
void ReceiptsTab::_refresh() {
    _list->setParams(_listParams());
    _showDetail();
}

// ---- Selection --------------------------------------------------------------------------------

QCoro::Task<void> ReceiptsTab::select(std::optional<Pick> pick, std::optional<QString> action,
                                      std::optional<StockDocument> fixOf) {
    // Choosing what is already chosen does nothing. Two fresh picks are equal, so asking for a new
    // receipt while an unsaved new one is open keeps that card. A fix always passes, since it
    // brings a document of its own.
    if (pick == _selection && !fixOf && action == _action)
        return doneTask();
    return calls().runAwaited(
        kSelect,
        [this, pick = std::move(pick), action = std::move(action),
         fixOf = std::move(fixOf)](TabroCallTicket& ticket) mutable -> QCoro::Task<void> {
            auto leaveCall = _mayLeave(ticket);
            const bool leave = co_await ticket.step(leaveCall);
            if (!leave)
                co_return;
            // Spawned, not awaited, so the list comes back at once and is brought up to date when
            // the load ends.
            if (!pick)
                spawn(load(), u"receipts reload"_s);
            _apply(std::move(pick), std::move(action), std::move(fixOf));
        });
}

QCoro::Task<bool> ReceiptsTab::_mayLeave(TabroCallTicket& ticket) {
    // Without unsaved input there is nothing to ask, and a tab that isn't visible puts no question
    // either.
    if (!isVisible() || !_dirty)
        co_return true;
    auto askCall = confirmDiscard(this);
    // The answer stands even when the tab went meanwhile.
    const bool discard = co_await ticket.through(askCall);
    // The tab's members are touched only while this run is still the newest. Clearing the mark
    // also withdraws the leave check.
    if (discard && ticket.newest())
        _setDirty(false);
    co_return discard;
}

// Writes the selection without any question; select() has settled unsaved input by then.
void ReceiptsTab::_apply(std::optional<Pick> pick, std::optional<QString> action,
                         std::optional<StockDocument> fixOf) {
    _action = std::move(action);
    _selection = std::move(pick);
    _fixing = std::move(fixOf);
    // _freshKey and _adoptedId tie a selection to a card already on screen. A new choice breaks
    // both ties, except that choosing the adopted draft itself keeps the second.
    _freshKey.reset();
    if (!_selection || _selection->id != _adoptedId)
        _adoptedId.reset();
    // The counter gives each new receipt its own key. The first is card-new-1; once that card has
    // been saved and adopted, the next new receipt is card-new-2, so a new card is built.
    if (_selection && _selection->kind == Kind::fresh)
        ++_newCards;
    _showDetail();
}

// Keeps the leave check registered exactly while the tab is dirty. The early return stops a
// repeated report from registering a second check.
void ReceiptsTab::_setDirty(bool dirty) {
    if (dirty == _dirty)
        return;
    _dirty = dirty;
    if (dirty) {
        // The tab clears the check when it goes.
        _guard = std::make_shared<const LeaveCheckFn>([this] {
            // When the run brings no answer, true is taken and leaving is allowed.
            return valueOr(
                calls().runFor(kLeave, [this](TabroCallTicket& ticket) { return _mayLeave(ticket); }), true);
        });
        LeaveGuard::set(_guard);
    } else if (_guard) {
        // The check is withdrawn before the pointer is let go, because clear() is told by that
        // pointer which check to remove.
        LeaveGuard::clear(_guard);
        _guard.reset();
    }
}

// Drafts are searched first because onSaved puts the saved copy there and leaves the pages alone,
// so a page may hold an older one. Nothing is returned for a document on no loaded page.
std::optional<StockDocument> ReceiptsTab::_listed(const QString& id) const {
    for (const StockDocument& d : _pages.drafts)
        if (d.id == id)
            return d;
    for (const StockDocument& d : _pages.documents.value_or(QList<StockDocument>()))
        if (d.id == id)
            return d;
    return std::nullopt;
}

ReceiptCard* ReceiptsTab::_card(std::optional<StockDocument> draft, std::optional<StockDocument> fixOf,
                                const QString& key) {
    // Read before fixOf is moved into the parameters; the callbacks need it later.
    const bool fix = fixOf.has_value();
    auto* card = new ReceiptCard(
        controller(), {.warehouse = _warehouse,
                       .items = _items.value_or(QList<InventoryItem>()),
                       .units = _units,
                       .supplierNames = _supplierNames,
                       .draft = std::move(draft),
                       .fixOf = std::move(fixOf),
                       .onDirty = [this](bool d) { _setDirty(d); },
                       .onSaved =
                           [this, fix, key](const StockDocument& saved) {
                               const QString id = saved.id;
                               // Removing before prepending keeps a draft in the list once, with
                               // the one saved last on top.
                               _pages.drafts.removeIf([&](const StockDocument& o) { return o.id == id; });
                               _pages.drafts.prepend(saved);
                               // The first save of a new receipt turns it into a draft without
                               // replacing its card. If card-new-1 is saved as d7, the selection
                               // becomes document d7 while the key stays card-new-1, so
                               // _showDetail leaves the widget and its input alone. A fix, or a
                               // draft already selected, needs no such change.
                               if (!fix && !(_selection && _selection->id == id)) {
                                   _adoptedId = id;
                                   _adoptedKey = key;
                                   _selection = Pick{Kind::document, id};
                                   _action.reset();
                                   _detailKey = key; // the same card goes on with the draft
                               }
                               // Only the list needs new parameters; the card on show is already
                               // the right one.
                               _list->setParams(_listParams());
                           },
                       .onPosted =
                           [this](const StockDocument& d) {
                               // The input has been posted, so the mark goes and the selection is
                               // written directly, with no question asked.
                               _setDirty(false);
                               _selection = Pick{Kind::document, d.id};
                               _fixing.reset();
                               _adoptedId.reset();
                               _freshKey.reset();
                               _action.reset();
                               spawn(load(), u"receipts reload"_s);
                               _showDetail();
                           },
                       .onClose =
                           [this, fix] {
                               _setDirty(false);
                               // Closing a fix leads back to the document being fixed, any other
                               // card to the list. _fixing must be read here, before it is reset.
                               _selection = fix && _fixing
                                                ? std::optional<Pick>(Pick{Kind::document, _fixing->id})
                                                : std::nullopt;
                               _fixing.reset();
                               _adoptedId.reset();
                               _freshKey.reset();
                               ++_newCards;
                               spawn(load(), u"receipts reload"_s);
                               _showDetail();
                           },
                       .onRemoved =
                           [this, key](const QString& id) {
                               _pages.drafts.removeIf([&](const StockDocument& o) { return o.id == id; });
                               if (_pages.documents)
                                   _pages.documents->removeIf(
                                       [&](const StockDocument& o) { return o.id == id; });
                               _adoptedId.reset();
                               // The card outlives its deleted draft as a new receipt. With
                               // card-draft-d7 kept as _freshKey, the fresh selection works out to
                               // that same key and the widget stays.
                               _freshKey = key;
                               _selection = Pick{Kind::fresh};
                               _detailKey = key;
                               _list->setParams(_listParams());
                           },
                       .onItemCreated = [this](const InventoryItem& item) { _items->append(item); },
                       .onSupplierCreated = [this](const QString& name) { _supplierNames << name; },
                       .onOpenDocument =
                           [this](const QString& id) {
                               // Goes through select(), unlike the callbacks above, because the
                               // card may still hold unsaved input.
                               spawn(select(Pick{Kind::document, id}), u"receipt open"_s);
                           }});
    card->setObjectName(key);
    return card;
}

// Works out a key, a title and a maker from the selection, and runs the maker only if the widget
// has to change.
void ReceiptsTab::_showDetail() {
    // Before the first load the selection is kept, not dropped, so the _refresh that ends the load
    // can open it.
    if (!loaded() || !_selection) {
        if (_place->document())
            _place->setDocument(nullptr);
        _detailKey.clear();
        return;
    }
    const Pick pick = *_selection;
    QString key;
    TextOf title;
    std::function<QWidget*()> make;
    const std::optional<StockDocument> listed = pick.id ? _listed(*pick.id) : std::nullopt;
    if (listed)
        title = [docNo = listed->docNo](const Strings& s) { return s.goods().docNo(u"RECEIPT"_s, docNo); };
    switch (pick.kind) {
    case Kind::fresh:
        key = _freshKey.value_or(u"card-new-"_s + QString::number(_newCards));
        title = [](const Strings& s) { return s.docs().newTitle(u"RECEIPT"_s).value_or(QString()); };
        make = [this, key] { return _card(std::nullopt, std::nullopt, key); };
        break;
    case Kind::fix:
        key = u"card-fix-"_s + pick.id.value_or(QString());
        title = [](const Strings& s) { return s.stock().fxTitle(); };
        make = [this, key] { return _card(std::nullopt, _fixing, key); };
        break;
    case Kind::order: {
        key = u"card-order-"_s + pick.id.value_or(QString());
        title = [](const Strings& s) { return s.menu().receiptHead(); };
        const QString id = pick.id.value_or(QString());
        // The supplier's name comes from the loaded goods receipts; when the receipt is not among
        // them the field keeps its default.
        make = [this, id, key] {
            GoodsReceiptScreen::Order order{.warehouseName = _warehouse.name};
            for (const GoodsReceiptRecord& g : _goodsReceipts)
                if (g.id() == id && g.supplierName)
                    order.supplierName = *g.supplierName;
            auto* screen = new GoodsReceiptScreen(
                controller(), {.order = order,
                               .goodsReceiptId = id,
                               .embedded = true,
                               .onChanged = [this] { spawn(load(), u"receipts reload"_s); }});
            screen->setObjectName(key);
            return static_cast<QWidget*>(screen);
        };
        break;
    }
    case Kind::document:
        if (_adoptedId && pick.id == _adoptedId && _adoptedKey) {
            // No maker is set, since the adopted card is already on show under this key.
            key = *_adoptedKey;
        } else if (!_action && listed && listed->status == u"DRAFT" && !listed->sourceType &&
                   StockApi(controller()).canDraftReceipt()) {
            // The editable card is for a listed draft without a source, opened with no action by
            // someone who may draft receipts. Everything else gets the document view.
            key = u"card-draft-"_s + *pick.id;
            make = [this, key, draft = *listed] { return _card(draft, std::nullopt, key); };
        } else {
            // The action is part of the key, so d7 gives card-doc-d7- and d7 with "post" gives
            // card-doc-d7-post, two different widgets. A document pick must carry an id, which is
            // dereferenced here.
            key = u"card-doc-"_s + *pick.id + u"-"_s + _action.value_or(QString());
            const QString id = *pick.id;
            make = [this, id] {
                DocumentScreenParams params{
                    .action = _action,
                    .embedded = true,
                    .onFix =
                        [this](const StockDocument& fixOf) {
                            spawn(select(Pick{Kind::fix, fixOf.id}, std::nullopt, fixOf), u"receipt fix"_s);
                        },
                    .onChanged = [this] { spawn(load(), u"receipts reload"_s); },
                    .onOpen =
                        [this](const QString& other) {
                            spawn(select(Pick{Kind::document, other}), u"receipt open"_s);
                        }};
                return static_cast<QWidget*>(new DocumentScreen(controller(), id, std::move(params)));
            };
        }
        break;
    }
    // Reloads and language changes usually end here, and the open widget keeps what was typed into
    // it.
    if (key == _detailKey && _place->document())
        return;
    // Only an adopted draft leaves the maker empty; if its card is not on show, the place stays as
    // it is.
    if (!make)
        return;
    _detailKey = key;
    _place->setDocument(make(), title);
}

#include "moc_receipts_tab.cpp"
