/*
 * Shows one warehouse's documents of one type as a list, and in its place the card of a chosen
 * document. A load fetches drafts, the first page and, for some types, warehouse names, stores
 * them in the tab and then calls _refresh(), which rebuilds the list's parameters from that state.
 * Opening and closing a card only changes the _open fields, and _showDocument() turns them into a
 * key and swaps the widget when the key differs. Loads, further pages, bulk posting and creation
 * run under separate keys of calls(), and changes of the offline queue redraw without a load.
 */
#include "ui/stock/documents_tab.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/kept_document_screen.h"
#include "ui/stock/opening_balance_page.h"
#include "ui/stock/stock_doc_rows.h"
#include "widgets/controls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The list's name, the breadcrumb back to it and the tab's title.
QString documentsTitle(const Strings& s, const QString& type) {
    // A type without a name of its own among the kinds falls back to the general document type
    // text.
    return s.docs().kinds(type).value_or(s.stock().documentType(type));
}

const QString kNoRevenue = u"NO_REVENUE"_s;
const QString kWriteOff = u"WRITE_OFF"_s;
// A load drops the page asked before it; a page asked during a load is its next page.
const QString kLoad = u"load"_s;
const QString kMore = u"more"_s;
const QString kPost = u"post"_s;
const QString kNew = u"new"_s;

// The list's captions of one page type.
struct PageTexts {
    QString subjectTitle;
    QString allSubjects;
    QString searchHint;
    QString emptyText;
    QString newKey;
    QString listKey;
};

// The braces fill PageTexts by position, so their order must follow the fields. The last return
// serves write-offs and also any type not named above it.
PageTexts pageTexts(const Strings& s, const QString& type) {
    const DocsTexts& d = s.docs();
    if (type == u"PROCESSING")
        return {d.colProcessing(),        d.allKinds(),       d.searchAny(),
                s.goods().noProcessing(), u"newProcessing"_s, u"processings"_s};
    if (type == u"TRANSFER")
        return {d.colRoute(),     d.allWarehouses(), d.searchAny(), s.stock().noTransfers(),
                u"newTransfer"_s, u"transfers"_s};
    if (type == u"RECEIPT")
        return {d.colSupplier(),        d.allSuppliers(), d.searchSupplier(),
                s.stock().noReceipts(), u"newReceipt"_s,  u"receipts"_s};
    if (type == u"OPENING_BALANCE")
        return {d.colReason(),           d.allReasons(),  d.searchReason(),
                s.stock().noDocuments(), u"newOpening"_s, u"openings"_s};
    return {d.colReason(),           d.allReasons(),   d.searchReason(),
            s.stock().noWriteOffs(), u"newWriteOff"_s, u"writeOffs"_s};
}

} // namespace

// The initializers read _warehouse and _type after the arguments were moved into them, which works
// because those members are declared before _whId and _kind.
DocumentsTab::DocumentsTab(BusinessController& controller, Warehouse warehouse, QString type,
                           QWidget* chooser, QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _whId(_warehouse.id),
      _type(std::move(type)), _chooser(chooser), _kind(_type) {
    setObjectName(u"documentsTab-"_s + _type);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _list = new DocList(controller, _listParams());
    _place = new DocPlace(
        _list, [type = _type](const Strings& s) { return documentsTitle(s, type); }, [this] { _back(); }, this);
    layout->addWidget(_place);
    // Kept documents come, turn refused and go with the queue, without a reload.
    connect(&controller.stockQueue(), &StockQueue::changed, this, [this] { _refresh(); });
    spawn(_load(), u"documents load"_s);
}

const BranchClock& DocumentsTab::_clock() const {
    if (!_branchClock) {
        const std::optional<Branch>& branch = controller().currentBranch();
        // Made on first use and then kept for the life of the tab. Without a current branch it is
        // built with no time zone.
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

QString DocumentsTab::_title() const {
    return documentsTitle(Strings::of(this), _type);
}

// Only these types make _fetch() ask for the warehouses as well; for the others the tab's own
// warehouse is the one name _rows() has.
bool DocumentsTab::_namesWarehouses() const {
    return _type == u"TRANSFER" || _type == u"PROCESSING";
}

bool DocumentsTab::_postWaits(const QString& documentId) const {
    return stockPostWaits(controller(), documentId);
}

void DocumentsTab::retranslate() {
    // Guards a call that comes before the constructor has made the list.
    if (_list)
        _refresh();
}

// ---- Loads ------------------------------------------------------------------------------------

StockDocumentsQuery DocumentsTab::_query() const {
    // Asks by _kind and not by _type: the write-off page stays WRITE_OFF while its filter may have
    // switched the query to NO_REVENUE.
    return _pages.query(_whId, _kind);
}

// Static, with all its input passed in, so the requests do not touch the tab. The result is
// applied in _load() after the wait.
QCoro::Task<DocumentsTab::Loaded> DocumentsTab::_fetch(BusinessController* c, StockDocumentsQuery q,
                                                       bool names) {
    StockApi api(*c);
    // Write-offs made from orders are never drafts.
    auto firstCall = DocPages::first(c, q, q.type != kNoRevenue);
    const DocPages::First first = co_await std::move(firstCall);
    Loaded loaded{.drafts = first.drafts, .page = first.page};
    // When names are not wanted, warehouses stays unset, and _load() takes that as leaving the
    // known names alone.
    if (names) {
        auto warehousesCall = api.allWarehouses();
        loaded.warehouses = co_await std::move(warehousesCall);
    }
    co_return loaded;
}

QCoro::Task<void> DocumentsTab::_load() {
    // This function is not a coroutine itself, so a pending next page is dropped at the moment of
    // the call and cannot be added to the list being replaced.
    calls().drop(kMore);
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The query is built here and copied into the call, so a filter changed later does not
        // alter a request already under way.
        auto loadCall = guard(this, [c = &controller(), q = _query(), names = _namesWarehouses()] {
            return _fetch(c, q, names);
        });
        const std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        // A load without a result leaves the pages, the names and the shown rows as they were.
        if (!loaded)
            co_return;
        _pages.restart(loaded->drafts, loaded->page);
        if (loaded->warehouses) {
            // The names are replaced before _refresh(), since the rows built there look them up.
            _warehouseNames.clear();
            for (const Warehouse& w : *loaded->warehouses)
                _warehouseNames.insert(w.id, w.name);
        }
        _refresh();
    });
}

bool DocumentsTab::loading() const {
    return calls().busy(kLoad);
}

QCoro::Task<void> DocumentsTab::_more() {
    return _pages.more(this, calls(), kMore, controller(), _query(), [this] { _refresh(); });
}

// ---- Rows and the list ------------------------------------------------------------------------

QList<DocRow> DocumentsTab::_rows() const {
    QList<DocRow> rows;
    // Nothing is listed before the first load has come, not even the documents kept offline.
    if (!_pages.documents)
        return rows;
    const Strings& s = Strings::of(this);
    const QString& whName = _warehouse.name;
    for (const StockPress& press : controller().stockQueue().drafts(_whId, _kind))
        rows << keptDocRow(s, press, _clock(), whName);
    // The tab's own warehouse is added to a copy of the loaded names, so it has a name even for
    // types that never load the list, and the tab's own record wins over a loaded one.
    QHash<QString, QString> names = _warehouseNames;
    names.insert(_whId, whName);
    const StockDocRowOf of{.here = _whId, .warehouses = names};
    for (const StockDocument& d : _pages.drafts)
        rows << stockDocRow(s, d, _clock(), of);
    // Drafts come from their own query only, so none shows twice and a page adds none.
    for (const StockDocument& d : *_pages.documents)
        if (d.status != u"DRAFT")
            rows << stockDocRow(s, d, _clock(), of);
    return rows;
}

DocListParams DocumentsTab::_listParams() {
    const Strings& s = Strings::of(this);
    const DocsTexts& d = s.docs();
    const PageTexts texts = pageTexts(s, _type);
    DocListParams p{
        .title = _title(),
        .subjectTitle = texts.subjectTitle,
        .allSubjects = texts.allSubjects,
        .searchHint = texts.searchHint,
        .emptyText = _kind == kNoRevenue ? s.goods().noNoRevenue() : texts.emptyText,
    };
    if (_pages.documents)
        p.rows = _rows();
    p.onOpen = [this](const DocRow& row) { _act(row, u"open"_s); };
    p.actsOf = [this](const DocRow& row) {
        // A row without a server document offers nothing but opening.
        if (!row.document)
            return DocActs{DocAction{u"open"_s}};
        return stockDocActs(Strings::of(this), controller(), *row.document, _postWaits(row.id));
    };
    p.onAct = [this](const DocRow& row, const QString& action) { _act(row, action); };
    p.listKey = texts.listKey;
    p.newKey = texts.newKey;
    // Without the right to draft, neither the label nor the handler of the new button is set.
    if (canDraftStock(controller(), _type)) {
        p.newLabel = d.newOf(_type).value_or(QString());
        p.onNew = [this] { spawn(_new(), u"new document"_s); };
    }
    if (FinanceApi(controller()).has(u"stock.cost.view"_s))
        p.sumTitle = _type == u"RECEIPT" ? d.colSum() : d.colCost();
    _pages.wire(
        p, [this] { return _load(); }, [this] { return _more(); }, u"documents"_s);
    if (_type != u"TRANSFER" && _type != u"OPENING_BALANCE") {
        BusinessController* c = &controller();
        // A draft whose posting waits in the queue is posted from there, never a second time.
        p.canPost = [this, c](const DocRow& row) {
            // A kept row is no server draft, so it cannot be chosen for posting. The right is
            // checked for the row's own type.
            return !row.pressId && canPostStock(*c, row.type) && !_postWaits(row.id);
        };
        p.onBulkPost = [this](QList<DocRow> rows) {
            return calls().runAwaited(kPost, [this, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
                // The outcome is not looked at: the list is loaded again in either case, since
                // some of the drafts may have been posted before one failed.
                auto postCall = postDrafts(this, controller(), rows, [this] { return _load(); });
                co_await ticket.step(postCall);
                auto reloadCall = _load();
                co_await ticket.step(reloadCall);
            });
        };
    } else {
        p.canPost = [](const DocRow&) { return false; };
    }
    if (_chooser)
        p.filters.push_back(_chooser);
    // The filters are made once and handed to the list again, so a load or a change of language
    // keeps a pressed or focused filter; their texts are set again each time.
    if (_type == kWriteOff) {
        // The pointer turns null by itself when the select is destroyed, and then a new one is
        // made here.
        if (!_kindFilter) {
            _kindFilter = new TabroSelect(_kindParams());
            _kindFilter->setObjectName(u"writeOffKind"_s);
        } else {
            _kindFilter->setParams(_kindParams());
        }
        p.filters.push_back(_kindFilter);
    }
    if (_kind != kNoRevenue) {
        p.filters.push_back(_pages.deletedSwitch(
            _deletedFilter, s, [this] { return _load(); }, u"documents"_s));
    } else {
        // The list drops a filter it is not handed.
        _deletedFilter = nullptr;
    }
    return p;
}

TabroSelectParams DocumentsTab::_kindParams() {
    const Strings& s = Strings::of(this);
    return {.value = _kind,
            .options = {{kWriteOff, s.goods().filterActs()}, {kNoRevenue, s.goods().filterNoRevenue()}},
            // After the signal: the select's own change is over before the list changes.
            .onChanged =
                [this](const QVariant& v) {
                    // With the tab as its context, the queued call is dropped if the tab is
                    // destroyed before it runs.
                    QMetaObject::invokeMethod(
                        this, [this, chosen = v.toString()] { _setKind(chosen); }, Qt::QueuedConnection);
                },
            .label = s.docs().allKinds()};
}

void DocumentsTab::_setKind(const QString& kind) {
    if (kind == _kind)
        return;
    _kind = kind;
    // The pages are cleared and the list redrawn before the load starts, so rows of the old kind
    // do not stand under the new filter while the answer is on its way.
    _pages.clear();
    _refresh();
    spawn(_load(), u"documents kind"_s);
}

void DocumentsTab::_refresh() {
    _list->setParams(_listParams());
    // An open card survives this: its key has not changed, so _showDocument() returns early and a
    // reload does not rebuild it.
    _showDocument();
}

// ---- The document area ------------------------------------------------------------------------

void DocumentsTab::_act(const DocRow& row, const QString& action) {
    // Tested first, because a kept row is known by its press and is opened from the queue whatever
    // the action was.
    if (row.pressId) {
        _openKept(*row.pressId);
        return;
    }
    // A write-off made by an order opens that order's card, for any action. If the source is
    // another kind or its id is missing, the row goes on to the ordinary document card.
    if (const std::optional<StockDocument>& d = row.document;
        d && d->type == kNoRevenue && d->sourceType == u"ORDER" && d->sourceId && !d->sourceId->isEmpty()) {
        BusinessController* c = &controller();
        const QString orderId = *d->sourceId;
        spawn(openFullPage(this, u"orderCardDialog"_s,
                           [c, orderId](QWidget* window) -> QWidget* {
                               return new OrderCardDialog(*c, orderId, window);
                           }),
              u"order card"_s);
        return;
    }
    // Plain opening is passed on as no action, while any other one goes to the card by its name.
    _openDocument(row.id, action == u"open" ? std::nullopt : std::optional<QString>(action));
}

void DocumentsTab::_openDocument(const QString& id, std::optional<QString> action) {
    // The id is copied before _showDocument() runs, because the caller's reference may belong to
    // the card that is about to be replaced. At most one of _openId and _openPress is set, so each
    // opener clears the other.
    _openId = id;
    _openAction = std::move(action);
    _openPress.reset();
    _showDocument();
}

void DocumentsTab::_openKept(const QString& pressId) {
    _openId.reset();
    _openAction.reset();
    _openPress = pressId;
    _showDocument();
}

void DocumentsTab::_back() {
    _openId.reset();
    _openAction.reset();
    _openPress.reset();
    _showDocument();
    // The list is loaded again on the way back, as the document may have changed while its card
    // was open.
    spawn(_load(), u"documents back"_s);
}

void DocumentsTab::_showDocument() {
    // The key names what should be shown. Document 42 with action "post" gives "doc-42-post",
    // without an action "doc-42-", press 7 gives "kept-7", and an empty key means the list. The
    // same document with another action therefore gets a new card.
    QString key;
    if (_openId)
        key = u"doc-"_s + *_openId + u"-"_s + _openAction.value_or(QString());
    else if (_openPress)
        key = u"kept-"_s + *_openPress;
    // An equal key is not enough when a card is due: if the place no longer holds one, it is built
    // again.
    if (key == _shownKey && (key.isEmpty() || _place->document()))
        return;
    _shownKey = key;
    if (key.isEmpty()) {
        _place->setDocument(nullptr);
        return;
    }
    QWidget* document = nullptr;
    // The document lives in the place, a child of the tab: its callbacks never outlive the tab.
    if (_openId) {
        document = new DocumentScreen(
            controller(), *_openId,
            DocumentScreenParams{
                .action = _openAction,
                .embedded = true,
                .onChanged = [this] { spawn(_load(), u"documents reload"_s); },
                .onOpen = [this](const QString& other) { _openDocument(other, std::nullopt); }});
    } else {
        document = new KeptDocumentScreen(
            controller(), *_openPress,
            KeptDocumentParams{.embedded = true,
                               .onOpen = [this](const QString& id) { _openDocument(id, std::nullopt); },
                               .onBack = [this] { _back(); }});
    }
    document->setProperty("placeKey", key);
    _place->setDocument(document);
}

// ---- New documents ----------------------------------------------------------------------------

QCoro::Task<void> DocumentsTab::_new() {
    return calls().runAwaited(kNew, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<DocumentEditorResult> result;
        if (_type == u"OPENING_BALANCE") {
            auto editorCall = openOpeningBalanceEditor(this, controller(), _warehouse);
            const std::optional<StockDocument> saved = co_await ticket.step(editorCall);
            // This editor returns a bare document, so it is wrapped to share the path below with
            // the other types.
            if (saved)
                result = DocumentEditorResult{.document = *saved};
        } else {
            auto editorCall = DocumentEditorScreen::open(
                this, controller(), DocumentEditorInputs{.type = _type, .warehouseId = _whId});
            result = co_await ticket.step(editorCall);
        }
        if (!result)
            co_return;
        if (result->kept) {
            // A document kept offline opens from the queue, with no load of the server's list.
            _openKept(*result->kept);
            co_return;
        }
        const QString id = result->document.id;
        // The load is awaited first, so the list behind the card already had its chance to take in
        // the new document. With an empty id the page stays on the list.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
        if (!id.isEmpty())
            _openDocument(id, std::nullopt);
    });
}

#include "moc_documents_tab.cpp"
