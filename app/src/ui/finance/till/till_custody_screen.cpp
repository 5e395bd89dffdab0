/*
 * Shows the cash each cashier holds on each account, grouped by branch, with a card for the chosen
 * row. load() fetches the rows into _rows, and _refresh() redraws the drop-down, the list and the
 * card from _rows, _restaurantId and the selection kept in _pick. A tap only changes _pick, whose
 * apply callback leads back to _refresh(). A change reported by the card runs load() again and
 * raises _version, which makes the open card a new one.
 */
#include "ui/finance/till/till_custody_screen.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/custody_card.h"
#include "ui/finance/till/till_common.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Two keys, because _changed() awaits load() inside its own call; under one key the inner call
// would compete with the outer one that waits for it.
const QString kLoad = u"load"_s;
const QString kChanged = u"changed"_s;

// A caption passes on only its title and total, so a heading can be neither selected nor tapped,
// even if its row carried those fields.
TabroRowShape shapeOf(const CustodyRow& row) {
    if (row.heading)
        return {.heading = true, .title = row.title, .value = row.trailing};
    return {.title = row.title,
            .subtitle = row.subtitle,
            .value = row.trailing,
            .selected = row.selected,
            .onTap = row.onTap,
            .wrap = true};
}
} // namespace

// ---- The painted rows

CustodyRows::CustodyRows(QWidget* parent) : TabroShapedRows<CustodyRow>(&shapeOf, parent) {
    setObjectName(u"custodyList"_s);
    setStickyHeadings(true);
}

// ---- The page

TillCustodyScreen::TillCustodyScreen(BusinessController& controller, std::optional<QString> restaurantId,
                                     std::optional<QString> userId, QWidget* parent)
    : AppScreen(controller, parent), _restaurantId(std::move(restaurantId)), _userId(std::move(userId)),
      _pick({.page = this,
             .first =
                 [this] {
                     // The first row of the answer is also the first one drawn, because
                     // _refreshList() keeps branches in the order they first occur. There is no
                     // key while nothing is loaded or the answer is empty.
                     return _rows && !_rows->isEmpty() ? std::optional(rowKey(_rows->first())) : std::nullopt;
                 },
             .apply = [this] { _refresh(); }}) {
    setObjectName(u"tillCustodyPage"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(pagePadding(this));
    root->setSpacing(0);

    ListCardMaster master = makeListCardMaster(u"custody"_s);
    _master = master.master;
    _branch = new TabroSelect(TabroSelectParams{}, _master);
    _branch->setObjectName(u"custodyBranch"_s);
    auto* head = new QWidget(_master);
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(8, 8, 8, 10);
    headColumn->addWidget(_branch);
    master.column->addWidget(head);
    // The maker also stores the list in _list, which _refreshList() uses without a null check, so
    // this has to happen before the first _refresh() below.
    master.addList(this, u"custody"_s, 4, [this](QWidget* inner) { return _list = new CustodyRows(inner); });
    _line = master.line;

    _masterDetail = makeListCardPage(this, {.master = _master,
                                            .pickIcon = TabroIcon::named(u"payments"),
                                            .pickTitle = &FinanceTexts::cuPickTitle,
                                            .pickText = &FinanceTexts::cuPickText,
                                            .onClose = [this] { clearSelection(); }})
                        .frame;
    _pick.setFrame(_masterDetail);
    root->addWidget(_masterDetail, 1);

    // Pull-to-refresh of the list; on a desktop the refresh key.
    addRefreshKey(this, [this] { spawn(load(), u"custody"_s); });
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(load(), u"custody"_s); });
    // The width goes in before the first _refresh(), so that the first drawing already goes by it.
    // That drawing shows the loading line, since _rows stays unset until load() gets its answer.
    _pick.setWidth(width());
    _refresh();
    spawn(load(), u"custody"_s);
}

// Both ids are needed: one cashier may hold cash on several accounts, and one account may have
// several cashiers. Account "7" and user "12" give "7/12".
QString TillCustodyScreen::rowKey(const TillCustodyRow& row) {
    return row.accountId + u'/' + row.userId;
}

CustodyCard* TillCustodyScreen::card() const {
    return _pick.card<CustodyCard>();
}

// The pointer leads into _rows, so it is good only until load() replaces the rows or setBranch()
// drops them. Null means that nothing is loaded or that the answer has no such row.
const TillCustodyRow* TillCustodyScreen::_rowOf(const QString& key) const {
    if (!_rows)
        return nullptr;
    for (const TillCustodyRow& row : *_rows)
        if (rowKey(row) == key)
            return &row;
    return nullptr;
}

QCoro::Task<void> TillCustodyScreen::load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            auto rowsCall = FinanceApi(*c).tillCustody(_restaurantId);
            const QList<TillCustodyRow> rows = co_await ticket.step(rowsCall);
            // The rows are replaced only after the answer is in, so a failed reload leaves the
            // former ones in place.
            _rows = rows;
            _error = nullptr;
            // The cashier given to the constructor opens only while nothing has been selected or
            // picked automatically. The first match in the answer's order is taken: with rows
            // "1/5", "2/7" and "3/7" and user "7", the pick is "2/7". Without a match an empty
            // pick is handed over.
            if (_userId && !_pick.selected() && !_pick.autoPicked()) {
                std::optional<QString> first;
                for (const TillCustodyRow& row : rows) {
                    if (row.userId == *_userId) {
                        first = rowKey(row);
                        break;
                    }
                }
                _pick.takeFirstPick(std::move(first));
            }
        } catch (const TabroFlowEnded&) {
            // This has to stand before the catch-all. An ended flow leaves here, so it neither
            // stores an error, nor redraws the page, nor emits loaded().
            throw;
        } catch (...) {
            // Shown only while no rows are loaded; rows on screen stay as they were.
            _error = std::current_exception();
        }
        // Reached after a success and after a failure alike. The page is drawn before the signal,
        // so a listener finds the new state on screen.
        _refresh();
        Q_EMIT loaded();
    });
}

QCoro::Task<void> TillCustodyScreen::_changed() {
    return calls().runAwaited(kChanged, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The order matters: load() redraws with the old version, and only then does the raised
        // version give the card a new key, so the new card is built from the new rows. A failed
        // request is caught inside load(), so the card is then made again from the rows already
        // held.
        auto loadCall = load();
        co_await ticket.step(loadCall);
        ++_version;
        _refresh();
    });
}

void TillCustodyScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (_pick.setWidth(event->size().width()))
        _refresh();
}

// autoPick() comes last, once the list and the card match the current rows. A row it picks comes
// back here through apply, so the steps above must bear being run again.
void TillCustodyScreen::_refresh() {
    _refreshBranches();
    _refreshList();
    _placeDetail();
    _pick.autoPick();
}

void TillCustodyScreen::_refreshBranches() {
    const FinanceTexts& t = Strings::of(this).finance();
    TabroSelectParams params{.value = _restaurantId ? QVariant(*_restaurantId) : QVariant(),
                             .onChanged =
                                 [this](const QVariant& value) {
                                     // The "all branches" option carries a null value; null and
                                     // empty both become no filter.
                                     setBranch(value.isNull() || value.toString().isEmpty()
                                                   ? std::nullopt
                                                   : std::optional(value.toString()));
                                 },
                             .label = t.branch()};
    params.options.emplace_back(QVariant(), t.cuAllBranches());
    // The signature holds the chosen id, every id and name, and the translated words, so a new
    // filter, a changed branch or another language each refill the drop-down. The separator keeps
    // "a", "bc" apart from "ab", "c", which would join to the same text without it.
    QStringList shown{_restaurantId.value_or(QString()), t.branch()};
    for (const Branch& branch : controller().branches()) {
        params.options.emplace_back(QVariant(branch.id), branch.name);
        shown << branch.id << branch.name;
    }
    shown << t.cuAllBranches();
    // Filled again only when it would show something else, so an open drop-down stays open
    // while the rows load.
    const QString signature = shown.join(u'\x1f');
    if (signature == _branchShown)
        return;
    _branchShown = signature;
    _branch->setParams(std::move(params));
}

void TillCustodyScreen::_refreshList() {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<CustodyRows::Row> rows;
    // Without rows the line tells either the last failure or that loading is under way, and the
    // list is emptied. An error that comes while rows are held is not shown.
    if (!_rows) {
        _line->setText(_error ? errorMessage(_error, Strings::of(this)) : t.cuLoading());
        _line->show();
        _list->setRows({});
        return;
    }
    _line->setVisible(_rows->isEmpty());
    _line->setText(t.cuEmpty());
    // Branches in the order they first occur, rows within in the answer's order.
    QStringList branches;
    // A hash keeps no order, so the separate list of names does. Rows of branches A, B, A give the
    // captions A and B, with both A rows under the first.
    QHash<QString, QList<TillCustodyRow>> byBranch;
    for (const TillCustodyRow& row : *_rows) {
        const QString& branch = row.restaurantName;
        if (!byBranch.contains(branch))
            branches << branch;
        byBranch[branch].append(row);
    }
    for (const QString& branch : branches) {
        const QList<TillCustodyRow>& members = byBranch[branch];
        // Rows without an amount are left out of the branch total but still listed, with the
        // "none" text at the right. Amounts of 1000, none and 500 make a caption of 1500.
        QStringList amounts;
        for (const TillCustodyRow& row : members)
            if (row.amount)
                amounts << *row.amount;
        rows.push_back({.key = u"branch-"_s + branch,
                        .heading = true,
                        .title = branch,
                        .trailing = tenge(Money::sum(amounts).toApi())});
        for (const TillCustodyRow& row : members) {
            const QString key = rowKey(row);
            QString subtitle = row.accountName;
            if (row.responsible)
                subtitle += u" · "_s + t.cuResponsibleLower();
            const std::optional<QString>& amount = row.amount;
            // The tap captures the key by value and not the row, so it still works after _rows has
            // been replaced.
            rows.push_back({.key = key,
                            .title = personShort(row.name),
                            .subtitle = subtitle,
                            .trailing = amount ? tenge(*amount) : t.none(),
                            .selected = _pick.selected() == key,
                            .onTap = [this, key] { select(key); }});
        }
    }
    _list->setRows(std::move(rows));
}

void TillCustodyScreen::_placeDetail() {
    const std::optional<QString>& selected = _pick.selected();
    // A selected key that the new answer lacks gives no row, and the empty key below then stands
    // for no card.
    const TillCustodyRow* row = selected ? _rowOf(*selected) : nullptr;
    // The key joins row and version, for example "custody-7/12-0", then "custody-7/12-1" after a
    // reported change. The maker captures locals by reference, so it has to run before this method
    // returns.
    _pick.placeCard(row ? u"custody-"_s + *selected + u'-' + QString::number(_version) : QString(),
                    &FinanceTexts::tabCustody, [&] {
                        return new CustodyCard(
                            controller(),
                            CustodyCardParams{.row = *row, .onChanged = [this] { return _changed(); }});
                    });
}

void TillCustodyScreen::select(const QString& key) {
    _pick.choose(key);
}

void TillCustodyScreen::clearSelection() {
    _pick.choose(std::nullopt);
}

void TillCustodyScreen::setBranch(std::optional<QString> restaurantId) {
    // Choosing the branch already in force does nothing, so the rows and the open card stay.
    if (restaurantId == _restaurantId)
        return;
    _restaurantId = std::move(restaurantId);
    // The pick starts over and the old rows go before the redraw, so the page shows the loading
    // line and not the former branch's rows under the new filter. The load comes last because it
    // reads _restaurantId.
    _pick.restart();
    _rows.reset();
    _refresh();
    spawn(load(), u"custody"_s);
}

#include "moc_till_custody_screen.cpp"
