/*
 * Shows the supplier returns of a warehouse as a list and puts a card in its place for the one
 * that is open. The open id and action decide which is visible: open() and close() change them,
 * and _showDetail() makes the place match. load() stores the answer in _returns and then rebuilds
 * the list parameters from it, so rows and card titles read the same data. The constructor starts
 * the first load and closing a card starts another. create() waits for the editor page and hands
 * the saved id to open().
 */
#include "ui/stock/returns_tab.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/stock/stock_api.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/return_card.h"
#include "ui/stock/return_editor.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReturnsTab::ReturnsTab(BusinessController& controller, Warehouse warehouse, QWidget* chooser,
                       QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)),
      _chooser(chooser) {
    setObjectName(u"returnsTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // _listParams() already reads _chooser here, so that has to be set in the initialiser list.
    // _returns is still unset, so the list starts with the default rows.
    _list = new DocList(controller, _listParams());
    _place = new DocPlace(
        _list, [](const Strings& s) { return s.docs().kinds(u"SUPPLIER_RETURN"_s).value_or(QString()); },
        [this] { close(); }, this);
    layout->addWidget(_place);
    spawn(load(), u"returns load"_s);
}

ReturnScreen* ReturnsTab::card() const {
    return qobject_cast<ReturnScreen*>(_place->document());
}

const BranchClock& ReturnsTab::_clock() {
    // Made on first use and then kept, so the rows share the time zone of the branch that was
    // current at that moment; with no branch the clock is given no zone.
    if (!_clockMade) {
        const std::optional<Branch>& branch = controller().currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

void ReturnsTab::retranslate() {
    if (_list)
        _refresh();
}

QCoro::Task<void> ReturnsTab::load() {
    return calls().runAwaited(u"returns"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall =
            guard(this, [c = &controller(), id = _warehouse.id] { return StockApi(*c).supplierReturns(id); });
        const std::optional<QList<SupplierReturn>> loaded = co_await ticket.step(loadCall);
        // Without a result the earlier _returns stays, and with it the rows already shown.
        if (!loaded)
            co_return;
        _returns = *loaded;
        _refresh();
    });
}

DocListParams ReturnsTab::_listParams() {
    const Strings& s = Strings::of(this);
    const DocsTexts& d = s.docs();
    // One flag is handed to the rows and also decides the sum column's title below, so the two
    // agree.
    const bool sums = StockApi(controller()).canSeeStockCost();
    DocListParams p{
        .title = d.kinds(u"SUPPLIER_RETURN"_s).value_or(QString()),
        .subjectTitle = d.colSupplier(),
        .allSubjects = d.allSuppliers(),
        .searchHint = d.searchSupplier(),
        .emptyText = s.stock().noReturns(),
    };
    // An empty answer assigns an empty list, while no answer yet leaves p.rows at its default.
    if (_returns) {
        QList<DocRow> rows;
        const ReturnRowOf of{.warehouse = _warehouse.name, .sums = sums};
        for (const SupplierReturn& r : *_returns)
            rows << returnRow(s, r, _clock(), of);
        p.rows = rows;
    }
    p.onOpen = [this](const DocRow& row) { open(row.id); };
    p.actsOf = [this](const DocRow& row) {
        return returnActs(this, controller(), row.supplierReturn.value_or(SupplierReturn()));
    };
    p.onAct = [this](const DocRow& row, const QString& action) { open(row.id, action); };
    p.listKey = u"returns"_s;
    if (RightsTable::allowsAction(controller(), u"return/post"_s)) {
        p.newKey = u"newReturn"_s;
        p.newLabel = d.newOf(u"SUPPLIER_RETURN"_s).value_or(QString());
        p.onNew = [this] { spawn(create(), u"new return"_s); };
    }
    if (sums)
        p.sumTitle = d.colSum();
    p.onRefresh = [this] { return load(); };
    if (_chooser)
        p.filters.push_back(_chooser);
    return p;
}

void ReturnsTab::_refresh() {
    _list->setParams(_listParams());
    _showDetail();
}

void ReturnsTab::open(const QString& id, std::optional<QString> action) {
    _openId = id;
    // "open" is stored as no action, so both ways of opening a return give the same key in
    // _showDetail().
    _openAction = action == u"open" ? std::nullopt : std::move(action);
    _showDetail();
}

void ReturnsTab::close() {
    // Both are cleared first, because _showDetail() takes the card away only when no id is set.
    // The reload then picks up what was changed in the card.
    _openId.reset();
    _openAction.reset();
    _showDetail();
    spawn(load(), u"returns reload"_s);
}

void ReturnsTab::_showDetail() {
    if (!_openId) {
        if (_place->document())
            _place->setDocument(nullptr);
        _detailKey.clear();
        return;
    }
    const QString key = u"return-"_s + *_openId + u'-' + _openAction.value_or(u"null"_s);
    // A list refresh also comes through here; with the same key the card stays, along with its
    // state. Opening return 42 gives return-42-null, and opening it with the action post gives
    // return-42-post, so that builds a new card.
    if (key == _detailKey && _place->document())
        return;
    _detailKey = key;
    // Stays empty when the return is not in _returns, as for one just drafted, and the title is
    // then the kind alone.
    std::optional<QString> number;
    for (const SupplierReturn& r : _returns.value_or(QList<SupplierReturn>()))
        if (r.id == *_openId)
            number = shortDocumentNo(r.number.value_or(QString()));
    const auto title = [number](const Strings& s) -> QString {
        const QString kind = s.docs().kind(u"SUPPLIER_RETURN"_s).value_or(QString());
        return number ? QString(kind + u' ' + *number).trimmed() : kind;
    };
    // The card lives in the place, a child of the tab: it never outlives it.
    auto* card =
        new ReturnScreen(controller(), *_openId, _openAction, [this](const QString& other) { open(other); });
    card->setObjectName(key);
    _place->setDocument(card, title);
}

QCoro::Task<void> ReturnsTab::create() {
    return calls().runAwaited(u"new"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const Warehouse warehouse = _warehouse;
        auto pageCall = openFullPage(this, u"returnEditor"_s, [c, warehouse](QWidget*) {
            return static_cast<QWidget*>(new ReturnEditorScreen(*c, warehouse));
        });
        const std::optional<QVariant> result = co_await ticket.step(pageCall);
        // A page closed without a result ends here and leaves the list as it was.
        if (!result || !result->isValid())
            co_return;
        const QString saved = result->toString();
        if (saved.isEmpty())
            co_return;
        // The list is not reloaded at this point; close() does that, so the new return gets its
        // row once its card is closed.
        open(saved);
    });
}

#include "moc_returns_tab.cpp"
