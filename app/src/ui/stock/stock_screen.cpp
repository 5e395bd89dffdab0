/*
 * Runs the stock section: it loads the branch's warehouses, keeps one of them chosen and shows a
 * tabbed contents whose pages work on that warehouse. Loading, choosing a warehouse and the three
 * balances flows each change some state and then call _build, which derives a key from the list,
 * the choice and a generation counter and replaces the view when that key differs. Because of
 * this, state must be set before _build runs, and a change the key does not show needs the counter
 * raised first. The contents ask _page for a page by its id, and the rights table decides which
 * ids are offered at all. The open page's id is carried over from the old contents to the new, so
 * a rebuild stays on the same page.
 */
#include "ui/stock/stock_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/recent_places.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/stock/stock_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/stock_pages.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/balances_tab.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/documents_tab.h"
#include "ui/stock/goods_reports.h"
#include "ui/stock/inventory_tab.h"
#include "ui/stock/items_register.h"
#include "ui/stock/kept_document_screen.h"
#include "ui/stock/nomenclature_page.h"
#include "ui/stock/opening_balance_page.h"
#include "ui/stock/production_tab.h"
#include "ui/stock/receipts_tab.h"
#include "ui/stock/recipes_page.h"
#include "ui/stock/returns_tab.h"
#include "ui/stock/stock_doc_rows.h"
#include "ui/stock/stock_reports.h"
#include "ui/stock/warehouses_screen.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The pages whose label is their document type's plural name.
QString docKindLabel(const Strings& s, const QString& id) {
    // An id without a document type gives an empty kind here; a kind without a translated name is
    // shown as the raw kind.
    const QString kind = stockPageKinds().value(id);
    return s.docs().kinds(kind).value_or(kind);
}

} // namespace

// Makes the section's groups with the pages the rights allow. It serves two uses: with a builder
// for contents that open pages, and with an empty one when only headings and labels are wanted in
// a new language.
std::vector<ContentsGroup> stockContents(const QWidget* context, BusinessController& c,
                                         StockPageBuilder build) {
    const Strings& s = Strings::of(context);
    const GoodsTexts& g = s.goods();
    // The page callback holds its own copies of the builder and the id, since it is called long
    // after this function's locals are gone.
    const auto item = [&](const QString& id, const QString& label) {
        return ContentsItem{.id = id, .label = label, .page = [build, id]() -> QWidget* {
                                return build ? build(id) : nullptr;
                            }};
    };
    // Each page's rights stand in the one table of rights.
    const auto allowed = [&c](const QString& id) { return RightsTable::listsFor(c, u"stock"_s, id); };
    // Keeps the given order and drops the pages the rights refuse, so the result may be empty.
    const auto listed = [&](std::initializer_list<std::pair<QString, QString>> pages) {
        std::vector<ContentsItem> out;
        for (const auto& [id, label] : pages) {
            if (allowed(id))
                out.push_back(item(id, label));
        }
        return out;
    };
    ContentsGroup items{
        .heading = g.groupItems(),
        .items =
            listed({{u"items"_s, g.secItems()}, {u"semis"_s, g.secSemis()}, {u"recipes"_s, g.secRecipes()}})};
    ContentsGroup documents{.heading = g.groupDocuments()};
    // These pages take their label from the document type, unlike the others, which have a text of
    // their own.
    for (const QString& id : {u"receipts"_s, u"writeOffs"_s, u"processing"_s, u"cooking"_s, u"transfers"_s,
                              u"returns"_s, u"inventory"_s}) {
        if (allowed(id))
            documents.items.push_back(item(id, docKindLabel(s, id)));
    }
    ContentsGroup reports{.heading = g.groupReports(),
                          .items = listed({{u"balances"_s, g.secBalances()},
                                           {u"movement"_s, g.secMovement()},
                                           {u"usage"_s, g.secUsage()}})};
    // The first three groups are returned even when the rights leave them without items; the
    // settings group is added only together with its one page.
    std::vector<ContentsGroup> groups{items, documents, reports};
    if (allowed(u"reasons"_s))
        groups.push_back(
            ContentsGroup{.heading = g.groupSettings(), .items = {item(u"reasons"_s, g.secReasons())}});
    return groups;
}

// Tries the pages with their own text first, then the document types, and gives an unknown id back
// unchanged. Rights play no part, so a page the user may not open still has a label.
QString stockPageLabel(const Strings& s, const QString& id) {
    const GoodsTexts& g = s.goods();
    const QHash<QString, QString> goods{{u"items"_s, g.secItems()},       {u"semis"_s, g.secSemis()},
                                        {u"recipes"_s, g.secRecipes()},   {u"balances"_s, g.secBalances()},
                                        {u"movement"_s, g.secMovement()}, {u"usage"_s, g.secUsage()},
                                        {u"reasons"_s, g.secReasons()}};
    if (goods.contains(id))
        return goods.value(id);
    if (stockPageKinds().contains(id))
        return docKindLabel(s, id);
    return id;
}

// ---- StockScreen ------------------------------------------------------------------------------

StockScreen::StockScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"stockScreen"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    // No warehouses are held yet, so this first build shows the loading note; the load itself
    // starts in firstShow.
    _build();
}

void StockScreen::firstShow() {
    spawn(_loadWarehouses(), u"stock warehouses"_s);
}

QCoro::Task<void> StockScreen::_loadWarehouses() {
    // Of overlapping loads the newest sets the list.
    return calls().runAwaited(u"warehouses"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return StockApi(*c).branchWarehouses(); });
        const std::optional<QList<Warehouse>> loaded = co_await ticket.step(loadCall);
        // Without an answer the list, the choice and the view stay as they were; on the first load
        // that means the loading note remains.
        if (!loaded)
            co_return;
        QStringList ids;
        for (const Warehouse& w : *loaded)
            ids << w.id;
        // A pending receipt request overrides the current choice, but only with a warehouse of the
        // loaded list. The request is not cleared here: _firstPage reads it afterwards to open the
        // receipts.
        if (const auto& request = c->receiptRequest; request && ids.contains(request->warehouseId))
            _chosen = request->warehouseId;
        _warehouses = *loaded;
        // A choice still in the list survives a reload. Otherwise the first warehouse of kind
        // BRANCH is taken, and failing that the first of the list: with w1 of another kind and w2
        // of kind BRANCH, w2 is chosen. An empty list leaves no choice.
        if (!_chosen || !ids.contains(*_chosen)) {
            _chosen.reset();
            for (const Warehouse& w : *loaded)
                if (w.kind == u"BRANCH") {
                    _chosen = w.id;
                    break;
                }
            if (!_chosen && !ids.isEmpty())
                _chosen = ids.first();
        }
        _build();
    });
}

void StockScreen::_choose(const QString& warehouseId) {
    if (warehouseId == _chosen)
        return;
    // The choice is part of the view key, so the build that follows replaces the contents and
    // their pages, now made for the new warehouse.
    _chosen = warehouseId;
    _build();
}

// Asks the controller for the requested tab once and gives the held answer on later calls, so a
// rebuild does not take another tab.
std::optional<QString> StockScreen::_requestedPage() {
    if (!_requested)
        _requested = controller().takeTab();
    return *_requested;
}

// Picks the page for contents that have none open yet. A receipt request wins over a focused
// inventory item, and that over the requested tab: with an item in focus, a requested "usage"
// still opens "items", and only "semis" is respected. The requested tab is taken first in each
// case, even when it then goes unused.
std::optional<QString> StockScreen::_firstPage() {
    const std::optional<QString> requested = _requestedPage();
    if (controller().receiptRequest)
        return u"receipts"_s;
    if (controller().hasFocus(u"inventory_item"_s))
        return requested == u"semis" ? u"semis"_s : u"items"_s;
    return requested;
}

// Gives a default Warehouse when nothing is loaded or chosen; callers get no other sign of it.
Warehouse StockScreen::_warehouse() const {
    for (const Warehouse& w : _warehouses.value_or(QList<Warehouse>()))
        if (w.id == _chosen)
            return w;
    return {};
}

// Makes a new select on each call, without a parent, so the caller must place it or hand it on.
// With fewer than two warehouses there is nothing to choose and the result is null, which callers
// have to allow for.
QWidget* StockScreen::_chooser() {
    if (!_warehouses || _warehouses->size() < 2)
        return nullptr;
    std::vector<std::pair<QVariant, QString>> options;
    for (const Warehouse& w : *_warehouses)
        options.push_back({w.id, w.name});
    auto* select = new TabroSelect(
        TabroSelectParams{.value = _chosen.value_or(QString()),
                          .options = options,
                          // After the signal: the choice rebuilds the section, this select with it.
                          .onChanged =
                              [this](const QVariant& v) {
                                  // The screen is the context object, so Qt drops the queued call
                                  // if the screen is destroyed first. The id is copied out of the
                                  // variant now, as the signal's argument will be gone by then.
                                  QMetaObject::invokeMethod(
                                      this, [this, id = v.toString()] { _choose(id); }, Qt::QueuedConnection);
                              },
                          .label = Strings::of(this).stock().warehouse()});
    select->setObjectName(u"warehouse"_s);
    return select;
}

// Builds the page of an id for the warehouse chosen at this moment, and gives null for an unknown
// id. A later choice does not reach a page already built; it gets a new one through _build.
QWidget* StockScreen::_page(const QString& id) {
    BusinessController& c = controller();
    const Warehouse warehouse = _warehouse();
    const QList<Warehouse> warehouses = _warehouses.value_or(QList<Warehouse>());
    QWidget* page = nullptr;
    if (id == u"items" || id == u"semis") {
        page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        // For these two pages the chooser is laid out here, above the page; the other pages that
        // use one receive it in their constructor.
        if (QWidget* chooser = _chooser()) {
            chooser->setMaximumWidth(360);
            column->addWidget(chooser, 0, Qt::AlignLeft);
        }
        QWidget* inner = id == u"items" ? static_cast<QWidget*>(new NomenclaturePage(c, warehouse))
                                        : static_cast<QWidget*>(new ItemsRegisterPage(c, warehouse));
        column->addWidget(inner, 1);
    } else if (id == u"recipes") {
        page = new RecipesPage(c);
    } else if (id == u"receipts") {
        page = new ReceiptsTab(c, warehouse, _chooser());
    } else if (id == u"writeOffs" || id == u"processing" || id == u"transfers") {
        page = new DocumentsTab(c, warehouse, stockPageKinds().value(id), _chooser());
    } else if (id == u"cooking") {
        page = new ProductionTab(c);
    } else if (id == u"returns") {
        page = new ReturnsTab(c, warehouse, _chooser());
    } else if (id == u"inventory") {
        page = new InventoryTab(c, warehouse, _chooser());
    } else if (id == u"balances") {
        StockApi api(c);
        // The page is the screen's: its actions never outlive it.
        BalancesActions actions;
        // An action whose right is missing stays an empty function.
        if (api.canRunInventory()) {
            // The warehouse is captured by value, so the flow works on the one this page was built
            // for.
            actions.openingBalances = [this, warehouse] {
                spawn(_openingBalances(warehouse), u"opening balances"_s);
            };
            actions.branchWarehouses = [this] { spawn(_branchWarehouses(), u"branch warehouses"_s); };
        }
        if (api.canDraftWriteOff())
            actions.newWriteOff = [this, warehouse] { spawn(_newWriteOff(warehouse), u"new write-off"_s); };
        // Both posting rights are needed; lacking either one sets the note.
        const bool posts = RightsTable::allowsAction(c, u"receipt/post"_s) &&
                           RightsTable::allowsAction(c, u"inventory/post"_s);
        if (!posts)
            actions.note = &StockTexts::accountantPosts;
        page = new BalancesTab(c, warehouse, warehouses, std::move(actions));
    } else if (id == u"movement") {
        page = new TurnoverTab(c, warehouse, warehouses);
    } else if (id == u"usage") {
        page = new UsageReportPage(c);
    } else if (id == u"reasons") {
        page = new WriteOffReasonsPage(c);
    }
    if (!page)
        return nullptr;
    // For "balances" with warehouse w1 and generation 2 the key is "goods-balances-w1-2". It sits
    // on the page itself, not on the holder that is returned.
    page->setProperty("pageKey", QString(u"goods-"_s + id + u"-"_s + _chosen.value_or(QString()) + u"-"_s +
                                         QString::number(_generation)));
    // The section's pages stand at the page insets.
    auto* holder = new QWidget;
    auto* inset = new QVBoxLayout(holder);
    inset->setContentsMargins(pagePadding(this));
    inset->addWidget(page);
    return holder;
}

void StockScreen::_build() {
    QString key;
    if (!_warehouses)
        key = u"loading"_s;
    else if (_warehouses->isEmpty())
        key = u"empty"_s;
    else
        key = u"contents-"_s + _chosen.value_or(QString()) + u"-"_s + QString::number(_generation);
    // An equal key keeps the view, with its open pages and whatever was typed in them. The check
    // for a view lets the very first build through.
    if (key == _viewKey && _view)
        return;
    _viewKey = key;
    // Read before the old contents are let go. _firstPage decides only when this gives nothing.
    std::optional<QString> open = _contents ? _contents->openId() : std::nullopt;
    // The old view leaves the layout and the screen at once but is deleted from the event loop,
    // because a build can be set off by a widget inside that view.
    if (_view) {
        _layout->removeWidget(_view);
        _view->hide();
        _view->deleteLater();
    }
    // The old contents were the view now awaiting deletion, and the loading and empty branches set
    // no new ones, so the pointer must not be kept.
    _contents = nullptr;
    const Strings& s = Strings::of(this);
    BoundTexts& texts = boundTexts(this);
    if (!_warehouses) {
        auto* note = texts.text(new QLabel, &StockTexts::loadingStock);
        note->setObjectName(u"loadingStock"_s);
        note->setAlignment(Qt::AlignCenter);
        note->setTextFormat(Qt::PlainText);
        tabroStyleLabel(note, 14, 400, theme().neutrals.muted);
        _view = new PageLoading(this, note);
    } else if (_warehouses->isEmpty()) {
        const std::optional<Branch>& branch = controller().currentBranch();
        _view = new QWidget;
        auto* column = new QVBoxLayout(_view);
        QWidget* none = emptyNote(QString(), u"noWarehouse"_s);
        // The branch name is copied into the bound text, so wording it again does not depend on
        // the controller's branch still being there.
        texts.text(none->findChild<QLabel*>(), [name = branch ? branch->name : QString()](const Strings& s) {
            return s.stock().noWarehouse(name);
        });
        column->addWidget(none, 1);
        // The desktop's pull-to-refresh.
        column->addWidget(
            texts.text(new TabroButton({.action = [this] { spawn(_loadWarehouses(), u"stock warehouses"_s); },
                                        .kind = TabroButtonKind::text,
                                        .key = u"loadWarehousesAgain"_s}),
                       &TabroStrings::retry),
            0, Qt::AlignHCenter);
    } else {
        if (!open)
            open = _firstPage();
        // The contents are the screen's: their callbacks never outlive it.
        QHash<QString, QIcon> icons{{u"items"_s, TabroIcon::named(u"account_tree").toIcon()},
                                    {u"semis"_s, TabroIcon::named(u"blender").toIcon()},
                                    {u"recipes"_s, TabroIcon::named(u"menu_book").toIcon()},
                                    {s.goods().groupDocuments(), TabroIcon::named(u"description").toIcon()},
                                    {s.goods().groupReports(), TabroIcon::named(u"bar_chart").toIcon()},
                                    {s.goods().groupSettings(), TabroIcon::named(u"tune").toIcon()}};
        _contents = new SectionContents(SectionContents::Params{
            .groups = stockContents(this, controller(),
                                    [this](const QString& id) -> QWidget* { return _page(id); }),
            .icons = icons,
            .tabbed = true,
            .onOpen = [this](const QString& id) { controller().recent().visit(u"stock"_s, id); },
            .initial = open,
            .key = u"stockContents"_s});
        // The pages re-apply their own texts and keep what was typed; the contents take their
        // labels anew.
        boundTexts(this).bind(_contents, [this, contents = _contents](const Strings&) {
            // With no builder the page callbacks would give null, so these groups serve for their
            // texts alone; the pages already open are left as they are.
            contents->setTexts(stockContents(this, controller(), {}));
        });
        _view = _contents;
        // The contents tell only the pages chosen later; the first one is recorded here.
        if (_contents->openId())
            controller().recent().visit(u"stock"_s, *_contents->openId());
    }
    // Each branch has set a view by now. Adding it to the layout also makes it a child of the
    // screen, which then owns it.
    _layout->addWidget(_view, 1);
}

// ---- The balances page's flows ----------------------------------------------------------------

QCoro::Task<void> StockScreen::_newWriteOff(Warehouse warehouse) {
    return calls().runAwaited(u"writeOff"_s, [this, warehouse](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto editorCall = DocumentEditorScreen::open(
            this, *c, DocumentEditorInputs{.type = u"WRITE_OFF"_s, .warehouseId = warehouse.id});
        const std::optional<DocumentEditorResult> result = co_await ticket.step(editorCall);
        // An editor that ends without a result leaves the generation alone, so the balances page
        // stays untouched.
        if (!result)
            co_return;
        const std::optional<QString> kept = result->kept;
        const QString id = result->document.id;
        // A result with a kept id opens the kept document's screen, any other the document by its
        // own id. Both ids are copied into the callback, which therefore needs nothing from the
        // result.
        auto pageCall =
            openFullPage(this, u"stockDocumentPage"_s, [c, kept, id](QWidget* window) -> QWidget* {
                if (kept)
                    return new KeptDocumentScreen(*c, *kept, {}, window);
                return new DocumentScreen(*c, id, window);
            });
        co_await ticket.step(pageCall);
        // The warehouse is the same as before, so without a new generation the key would match and
        // _build would keep the balances from before the write-off.
        ++_generation;
        _build();
    });
}

QCoro::Task<void> StockScreen::_openingBalances(Warehouse warehouse) {
    return calls().runAwaited(u"openings"_s, [this, warehouse](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pageCall =
            openFullPage(this, u"openingBalancePage"_s, [c, warehouse](QWidget* window) -> QWidget* {
                return new OpeningBalancePage(*c, warehouse, window);
            });
        co_await ticket.step(pageCall);
        // Raised whether or not anything was entered on the page, so the balances are built anew
        // each time it ends.
        ++_generation;
        _build();
    });
}

QCoro::Task<void> StockScreen::_branchWarehouses() {
    return calls().runAwaited(u"branchWarehouses"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pageCall = openFullPage(this, u"warehousesPage"_s, [c](QWidget* window) -> QWidget* {
            return new WarehousesScreen(*c, window);
        });
        co_await ticket.step(pageCall);
        // The reload comes before the new generation, so the rebuilt pages get the fresh list. If
        // it brings no answer, they are rebuilt from the old one.
        auto loadCall = _loadWarehouses();
        co_await ticket.step(loadCall);
        // The reload's own build notices only a changed choice or a list that became empty or
        // filled. If w1 is chosen and merely renamed, the key stays "contents-w1-3"; raising it to
        // "contents-w1-4" brings the new name into the chooser and the pages.
        ++_generation;
        _build();
    });
}

#include "moc_stock_screen.cpp"
