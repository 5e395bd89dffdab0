/*
 * Shows the orders of the chosen branch and period as a list with one order's card beside it.
 * Filters and search only change the query fields and then read a first page anew; scrolling
 * appends pages by cursor, and a timer or an order change merges a quiet refresh into what is
 * listed. All three reads write the same orders, ids, cursor and rows, so their keyed calls
 * exclude each other: a load drops the other two, a further page drops a refresh, and a refresh
 * does not start beside either. The visible state is then derived in one place, apply(), from the
 * calls and the orders held.
 */
#include "ui/orders/orders_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/record_changes.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/view_bar.h"
#include "ui/common/wrap_layout.h"
#include "ui/orders/order_card.h"
#include "ui/orders/order_rows.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The keys name the screen's calls: whether one is busy, has failed or is to be dropped is asked
// by key, so each kind of read needs its own.
const QString kLoad = u"load"_s;
// A first-page read drops the further page asked before it.
const QString kMore = u"more"_s;
const QString kPaymentTypes = u"paymentTypes"_s;
const QString kRefresh = u"refresh"_s;

// The order here is the order of the options in the channel select.
const QStringList kChannels{u"POS"_s, u"OPERATOR"_s, u"WEB"_s, u"APP"_s, u"AGGREGATOR"_s, u"KIOSK"_s};

// The search delay on a one-shot timer. Restarting a running timer begins the interval again, so a
// search falls due only after the typing has paused for the whole of it.
class TimerWait final : public OrdersSearchWait {
public:
    explicit TimerWait(QObject* owner) : _timer(new QTimer(owner)) {
        _timer->setSingleShot(true);
        _timer->setInterval(OrdersScreen::kSearchWaitMs);
        // The callback is looked up when the timer ends, not when this is connected, so it can be
        // set after construction and may be empty.
        QObject::connect(_timer, &QTimer::timeout, owner, [this] {
            if (fire)
                fire();
        });
    }
    // The timer is also a child of the owner. The screen's members go before its QObject base
    // deletes the children, so the timer is deleted once, here, and leaves the owner's list of
    // children by itself.
    ~TimerWait() override { delete _timer; }
    void restart() override { _timer->start(); }
    void cancel() override { _timer->stop(); }
    bool pending() const override { return _timer->isActive(); }

private:
    QTimer* _timer;
};

// A holder of one state block, made once: what the block says is set again in place.
QWidget* holderIn(QWidget* parent, const QString& key, TabroStateBlock* block) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(key);
    auto* box = new QVBoxLayout(holder);
    box->setContentsMargins(0, 24, 0, 24);
    box->addWidget(block);
    return holder;
}

// The holder's layout made the block its direct child, and that is where this looks. A block
// nested deeper would not be found and the result would be null.
TabroStateBlock* blockIn(const QWidget* holder) {
    return holder->findChild<TabroStateBlock*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

OrdersScreen::OrdersScreen(BusinessController& controller, std::chrono::milliseconds refreshPeriod,
                           QWidget* parent)
    : AppScreen(controller, parent), _refreshPeriod(refreshPeriod) {
    setObjectName(u"ordersScreen"_s);
    // A changed order leads to the same quiet refresh as the timer does, so the list need not wait
    // for the next tick.
    RecordChanges::listen(this, controller, {RecordKind::order}, [this] { spawn(_refresh(), u"orders refresh"_s); });
    _wait = std::make_unique<TimerWait>(this);
    _wait->fire = [this] { _searchDue(); };

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new PageTitle(nullptr, this));
    _listHalf = new QWidget(this);
    _listHalf->setObjectName(u"ordersList"_s);
    auto* column = new QVBoxLayout(_listHalf);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    _search = new QLineEdit(_listHalf);
    _search->setObjectName(u"ordersSearch"_s);
    QAction* searchIcon = _search->addAction(QIcon(), QLineEdit::LeadingPosition);
    _clear = _search->addAction(QIcon(), QLineEdit::TrailingPosition);
    _clear->setObjectName(u"ordersSearchClear"_s);
    _clear->setVisible(false);
    followTheme(_search, [searchIcon, clear = _clear](const TabroTheme& t) {
        searchIcon->setIcon(TabroIcon::named(u"search").toIcon(t.neutrals.muted));
        clear->setIcon(TabroIcon::named(u"close").toIcon(t.neutrals.muted));
    });
    BoundTexts& texts = boundTexts(this);
    texts.bind(_search, [search = _search](const Strings& s) {
        search->setPlaceholderText(s.delivery().ordersSearchHint());
        search->setAccessibleName(s.delivery().ordersSearchHint());
    });
    texts.toolTip(_clear, &DeliveryTexts::clearSearch);
    // Clearing goes through textChanged like typing, so the unfiltered list is read after the
    // usual wait.
    connect(_clear, &QAction::triggered, this, [this] { _search->clear(); });
    connect(_search, &QLineEdit::textChanged, this, &OrdersScreen::_searchChanged);
    connect(_search, &QLineEdit::returnPressed, this, &OrdersScreen::_searchNow);
    column->addWidget(_search);

    _groups = new TabroSegmented(
        {.onChanged = [this](const QVariant& v) { setGroup(v.toString()); }, .wrap = true}, _listHalf);
    _groups->setObjectName(u"ordersGroups"_s);
    column->addWidget(_groups);

    auto* selects = new QWidget(_listHalf);
    auto* wrap = new WrapLayout(selects, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    // Both selects start without options; _setFilters() fills them in the constructor's last steps
    // and again after each read that changes the counts.
    _channel = new TabroSelect({}, selects);
    _channel->setObjectName(u"ordersChannel"_s);
    wrap->addWidget(_channel);
    _payment = new TabroSelect({}, selects);
    _payment->setObjectName(u"ordersPayment"_s);
    wrap->addWidget(_payment);
    column->addWidget(selects);

    column->addWidget(new TabroDivider(Qt::Horizontal, _listHalf));

    // The states stand in the scrolled rows' place, so that a wrapped text gets its height.
    _states = new QWidget(_listHalf);
    auto* states = new QVBoxLayout(_states);
    states->setContentsMargins(0, 0, 0, 0);
    // The blocks centre themselves in the room they are given.
    _errorHolder = holderIn(
        _states, u"ordersError"_s,
        new TabroLoadError({.message = QString(), .onRetry = [this] { _load(); }, .retryKey = u"ordersRetry"_s}));
    states->addWidget(_errorHolder, 1);
    _progress = new TabroSpinner(28, _states);
    _progress->setObjectName(u"ordersLoading"_s);
    states->addWidget(_progress, 0, Qt::AlignHCenter | Qt::AlignTop);
    _emptyHolder = holderIn(_states, u"ordersEmpty"_s,
                            new TabroEmpty({.icon = TabroIcon::named(u"receipt_long"), .text = QString()}));
    states->addWidget(_emptyHolder, 1);
    column->addWidget(_states, 1);

    _scroll = new QScrollArea(_listHalf);
    _scroll->setObjectName(u"ordersScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _bodyBox = new QVBoxLayout(body);
    _bodyBox->setContentsMargins(0, 0, 0, 0);
    _bodyBox->setSpacing(0);
    _rows = new OrderRows([this](const QString& id) { _open(id); }, body);
    _bodyBox->addWidget(_rows);
    _moreProgress = new TabroSpinner(24, body);
    _moreProgress->setObjectName(u"ordersLoadingMore"_s);
    _bodyBox->addWidget(_moreProgress, 0, Qt::AlignHCenter);
    _bodyBox->addStretch(1);
    _scroll->setWidget(body);
    // Further pages are asked for from here alone, as the list moves towards its end.
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { _maybeMore(); });
    column->addWidget(_scroll, 1);

    _footer = new QLabel(_listHalf);
    _footer->setObjectName(u"ordersFooter"_s);
    _footer->setTextFormat(Qt::PlainText);
    _footer->setWordWrap(true);
    inkLabel(_footer, 12, QFont::Normal, LabelInk::muted);
    column->addWidget(_footer);

    auto* placeholder = new CardPlaceholder(TabroIcon::named(u"receipt_long"), QString());
    placeholder->setObjectName(u"ordersPlaceholder"_s);
    // Out of the tree while a card is shown, and still in the language shown when it comes back.
    boundTexts(this).bind(placeholder, [placeholder](const Strings& s) { placeholder->setTexts(s.delivery().chooseOrder()); });
    _placeholder = placeholder;
    _masterDetail = new TabroMasterDetail({.master = _listHalf,
                                           .onClose = [this] { select(std::nullopt); },
                                           .backLabel = TabroStrings::of(this).back(),
                                           .placeholder = _placeholder,
                                           .masterWidth = masterWidth(width())},
                                          this);
    root->addWidget(_masterDetail, 1);

    // The list is the chosen branch's, for the chosen period.
    new ViewUse(this, controller, {u"RESTAURANT"_s}, true);
    connect(&controller, &BusinessController::viewChanged, this, &OrdersScreen::_viewChanged);
    // The rows hold finished texts, so a new language needs them made again from the orders held.
    new ReloadOnLanguage(this, controller.language(), [this] { _rebuildRows(); });

    // Parented to the screen: it stops when the screen goes.
    _poll = new QTimer(this);
    _poll->setObjectName(u"ordersPoll"_s);
    _poll->setInterval(_refreshPeriod);
    connect(_poll, &QTimer::timeout, this, [this] { spawn(_refresh(), u"orders refresh"_s); });
    _poll->start();

    // The filters and the blocks are put in order before the first read, so the screen has a
    // defined state while nothing is loaded yet.
    restyle();
    _setFilters();
    apply();
    _load();
    _loadPaymentTypes();
}

// Half of the width less 64, kept between 380 and 620: a width of 1000 gives 468, 700 gives 318
// and so 380, and 1400 gives 668 and so 620.
int OrdersScreen::masterWidth(int width) {
    return std::clamp((width - 64) / 2, 380, 620);
}

void OrdersScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _fitMaster();
    // A page that was too narrow for a card beside the list keeps its pending pick, and widening
    // the window carries it out here.
    _autoPick();
}

void OrdersScreen::_fitMaster() {
    // A resize can come before the constructor has made the two halves.
    if (_masterDetail)
        _masterDetail->setMasterWidth(masterWidth(width()));
}

// The open order need not belong to the new branch or period, so its card is closed first; the
// next first page may then pick an order of its own.
void OrdersScreen::_viewChanged() {
    select(std::nullopt);
    _autoSelect = true;
    _load();
}

OrderCard* OrdersScreen::card() const {
    return _masterDetail ? qobject_cast<OrderCard*>(_masterDetail->detail()) : nullptr;
}

// Keeps the marked row, the id and the card in step. No id closes the card.
void OrdersScreen::select(const std::optional<QString>& id) {
    // The same id is ignored only while its card is really there; if the card is gone, it is made
    // anew.
    if (id == _selectedId && (!id || card()))
        return;
    _selectedId = id;
    _rows->select(id);
    QWidget* old = _masterDetail->detail();
    OrderCard* made = nullptr;
    if (id) {
        // Its changes come back through the change notice, as those of a card opened elsewhere.
        made = new OrderCard(controller(), {.orderId = *id});
        made->setContentsMargins(0, 8, 24, 16);
    }
    _masterDetail->setDetail(made, made ? Strings::of(this).delivery().backToOrders() : QString());
    // The old card goes on a later turn of the event loop, once the new one is in its place, so a
    // handler of the old card that is still running does not lose its object.
    if (old && old != made)
        old->deleteLater();
}

// Once per first page, on a wide page, after the frame: the first order, unless one was chosen.
void OrdersScreen::_autoPick() {
    // The flag is left set when one of these fails, so a later resize or the end of a load tries
    // again.
    if (!_autoSelect || loading() || _items.isEmpty() || !_masterDetail ||
        !TabroMasterDetail::sideBySide(this, _masterDetail->width()))
        return;
    // Cleared before the pick is queued, so several calls in one turn queue only one.
    _autoSelect = false;
    QTimer::singleShot(0, this, [this] {
        // Until the queued call runs the user may have opened an order, or the page may have been
        // hidden or emptied; then nothing is picked.
        if (!isVisible() || _selectedId || _items.isEmpty())
            return;
        select(_items.first().id);
    });
}

// Reads the top of the list again and merges it without a spinner or an error. While a failed load
// stands it does nothing, so the error stays until a load is made. In that and the other refused
// cases the caller gets a task that has already finished.
QCoro::Task<void> OrdersScreen::_refresh() {
    if (loading() || loadingMore() || error() || calls().busy(kRefresh))
        return []() -> QCoro::Task<void> { co_return; }();
    // Asks for as many orders as are listed, between 50 and 200: 10 listed ask for 50, 120 for
    // 120, 500 for 200. What lies beyond the answer is kept by the merge below.
    const int limit = std::clamp(int(_items.size()), 50, 200);
    // A load drops the refresh, so the step ends one that a load overtook.
    return calls().runAwaited(kRefresh, [this, limit](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = OrdersApi(controller()).ordersPage(_page(std::nullopt, limit));
        OrderListPage answer;
        try {
            answer = co_await ticket.step(pageCall);
        } catch (const TabroFlowEnded&) {
            // The end of a dropped call has to travel on to the caller; the catch-all below would
            // otherwise take it for a failed read.
            throw;
        } catch (...) {
            // A quiet refresh fails quietly: the list stays as it was.
            co_return;
        }
        if (loading())
            co_return;
        const QList<Order>& fetched = answer.items;
        QSet<QString> fetchedIds;
        for (const Order& order : fetched)
            fetchedIds.insert(order.id);
        // The orders listed after the last one the page holds again stay (all of them when it
        // holds none), so that no order read further on is lost.
        qsizetype lastHeld = -1;
        // With A B C D listed and a page of N A C, the last one held again is C at index 2. B,
        // listed before it but missing from the page, is dropped; D, after it, stays, and the
        // result is N A C D.
        for (qsizetype i = _items.size() - 1; i >= 0; --i)
            if (fetchedIds.contains(_items.at(i).id)) {
                lastHeld = i;
                break;
            }
        QList<Order> merged = fetched;
        QSet<QString> ids = fetchedIds;
        // The kept orders' rows are made already: only the page's are made anew.
        OrderRowMaker make(controller(), Strings::of(this), this, _oneDay());
        std::vector<OrderRow> rows;
        // In the same example 3 + 4 - 2 - 1 = 4 rows. With nothing held again the index is -1 and
        // the sum is both lists in full.
        rows.reserve(size_t(fetched.size() + _items.size() - lastHeld - 1));
        for (const Order& order : fetched)
            rows.push_back(make(order));
        const std::vector<OrderRow>& shown = _rows->rows();
        // Row i belongs to order i only while both lists are equally long; otherwise the kept
        // orders' rows are made again.
        const bool parallel = qsizetype(shown.size()) == _items.size();
        for (qsizetype i = lastHeld + 1; i < _items.size(); ++i) {
            const QString id = _items.at(i).id;
            // Orders past the last held one are not in the page, so this skips only an id that the
            // list itself holds twice.
            if (ids.contains(id))
                continue;
            ids.insert(id);
            merged.append(_items.at(i));
            rows.push_back(parallel ? shown[size_t(i)] : make(_items.at(i)));
        }
        // Fresh rows come unmarked and copied ones carry their old flag, so the mark is set on all
        // of them from the chosen id.
        for (OrderRow& row : rows)
            row.selected = _selectedId && row.id == *_selectedId;
        // The answer's cursor reads on after its own last order: right only when nothing older stayed.
        if (merged.size() == fetched.size())
            _nextCursor = answer.nextCursor;
        // From here to the end nothing is awaited, so orders, ids, counts and rows change together
        // and no other handler sees them apart.
        _items = std::move(merged);
        _ids = std::move(ids);
        _counts = answer.statusCounts;
        _rows->setRows(std::move(rows));
        _setFilters();
        apply();
    });
}

void OrdersScreen::showEvent(QShowEvent* event) {
    // The page's padding follows its scope, known once it is placed.
    _listHalf->layout()->setContentsMargins(pagePadding(this));
    AppScreen::showEvent(event);
}

OrdersScreen::~OrdersScreen() {
    // Stops a pending search before the widgets and fields it would read are gone.
    _wait->cancel();
}

void OrdersScreen::setSearchWait(std::unique_ptr<OrdersSearchWait> wait) {
    // The replaced wait takes its pending search with it, and the new one has no callback until
    // the next line sets it.
    _wait = std::move(wait);
    _wait->fire = [this] { _searchDue(); };
}

// Builds the query from the present filters, search text and period. Without a cursor it asks for
// a first page. The "all" group matches neither branch below and leaves the status list empty.
OrdersPageQuery OrdersScreen::_page(std::optional<QString> cursor, int limit) const {
    const QPair<QDate, QDate> period = controller().periodRange();
    QStringList status;
    if (_group == u"active")
        status = activeOrderStatuses();
    else if (_group == u"cancelled")
        status = QStringList{u"CANCELLED"_s};
    // Counts are asked for with a first page only; _more() does not use them, so the totals shown
    // stay those of the last load or refresh.
    const bool counts = !cursor;
    return OrdersPageQuery{.from = period.first,
                           .to = period.second,
                           .limit = limit,
                           .q = _q,
                           .status = status,
                           .source = _source,
                           .paymentTypeId = _paymentTypeId,
                           .cursor = std::move(cursor),
                           .counts = counts};
}

// Replaces the whole list. The two other reads are dropped first, because their answers belong to
// the list being replaced and would be merged into the new one.
void OrdersScreen::_load() {
    calls().drop(kMore);
    calls().drop(kRefresh);
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // A failure leaves the rows, counts and cursor of the last good page under the error.
        auto pageCall = OrdersApi(controller()).ordersPage(_page());
        OrderListPage answer = co_await ticket.step(pageCall);
        // The orders listed before may be thousands: they are let go once the new page is shown.
        QTimer::singleShot(0, this, [gone = std::exchange(_items, std::move(answer.items))] { Q_UNUSED(gone); });
        _nextCursor = answer.nextCursor;
        _counts = answer.statusCounts;
        // The ids must mirror the orders held, since _more() relies on them to leave out repeats.
        _ids.clear();
        for (const Order& order : _items)
            _ids.insert(order.id);
        _rebuildRows();
        // Another first page begins at its top, and a scroll down reads on from there.
        _scroll->verticalScrollBar()->setValue(0);
    });
}

void OrdersScreen::_more() {
    // No cursor means that the last page has been read.
    if (!_nextCursor || loading() || loadingMore())
        return;
    // A refresh under way would put its page over the orders this one adds.
    calls().drop(kRefresh);
    calls().run(kMore, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = OrdersApi(controller()).ordersPage(_page(_nextCursor));
        const OrderListPage answer = co_await ticket.step(pageCall);
        QList<Order> added;
        for (const Order& order : answer.items) {
            const QString id = order.id;
            // An order that the page brings again keeps its place and its row.
            if (_ids.contains(id))
                continue;
            _ids.insert(id);
            added.append(order);
        }
        _items.append(added);
        _nextCursor = answer.nextCursor;
        // Only the orders really added get rows, which keeps the rows in step with the orders,
        // index by index.
        _appendRows(added);
    });
}

// Started by the constructor beside the first load and independent of it: the list shows without
// waiting for the payment types.
void OrdersScreen::_loadPaymentTypes() {
    calls().run(kPaymentTypes, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto typesCall = FinanceApi(controller()).paymentTypes(false);
        try {
            _paymentTypes = co_await ticket.step(typesCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // Without the types the list has no payment filter: nothing to show.
            co_return;
        }
        _setFilters();
    });
}

void OrdersScreen::showFailure(const QString& key) {
    // The first page's failure stands in the list; a further page's shows nothing.
    if (key == kLoad || key == kMore)
        return;
    AppScreen::showFailure(key);
}

bool OrdersScreen::loading() const {
    return calls().busy(kLoad);
}

bool OrdersScreen::loadingMore() const {
    return calls().busy(kMore);
}

// Only the first page's failure counts as the screen's error; a further page or a refresh that
// fails leaves the list in view.
std::exception_ptr OrdersScreen::error() const {
    return calls().failure(kLoad);
}

// Sums the counts of every status the server named, including those that belong to neither of the
// other two groups.
qint64 OrdersScreen::total() const {
    qint64 sum = 0;
    for (const qint64 count : _counts)
        sum += count;
    return sum;
}

qint64 OrdersScreen::activeSum() const {
    qint64 sum = 0;
    // A status without a count adds zero.
    for (const QString& status : activeOrderStatuses())
        sum += _counts.value(status);
    return sum;
}

qint64 OrdersScreen::cancelledCount() const {
    static const QString cancelled = u"CANCELLED"_s;
    return _counts.value(cancelled);
}

// The number the footer compares the listed orders with, so it has to follow the chosen group.
qint64 OrdersScreen::shownTotal() const {
    if (_group == u"active")
        return activeSum();
    if (_group == u"cancelled")
        return cancelledCount();
    return total();
}

// The common end of every filter and search change. The query fields must be set before it is
// called, because the load builds its query from them.
void OrdersScreen::_reread() {
    select(std::nullopt);
    _autoSelect = true;
    _load();
}

void OrdersScreen::setGroup(const QString& group) {
    _group = group;
    // The segments show the new choice at once, still with the old counts; the new ones come with
    // the page.
    _setFilters();
    _reread();
}

// The select shows its choice already; it takes new options only after the read, outside its
// own signal.
void OrdersScreen::setSource(std::optional<QString> source) {
    _source = std::move(source);
    _reread();
}

void OrdersScreen::setPaymentTypeId(std::optional<QString> id) {
    _paymentTypeId = std::move(id);
    _reread();
}

void OrdersScreen::_searchChanged(const QString& text) {
    _clear->setVisible(!text.isEmpty());
    _wait->restart();
}

void OrdersScreen::_searchDue() {
    const QString trimmed = _search->text().trimmed();
    // The wait also ends after edits that change nothing: "ann" followed by a space trims to the
    // same text, and the list and the open card stay as they are.
    if (trimmed == _q)
        return;
    _q = trimmed;
    _reread();
}

// Enter searches without the wait and reads again even when the text is the same. The pending wait
// is cancelled, as it would have nothing left to do.
void OrdersScreen::_searchNow() {
    _wait->cancel();
    _q = _search->text().trimmed();
    _reread();
}

void OrdersScreen::_maybeMore() {
    const QScrollBar* bar = _scroll->verticalScrollBar();
    // The bar reports every small move, so the two busy checks keep this to one page at a time. It
    // starts a little before the end, within kMoreWithin of the maximum.
    if (_nextCursor && !loading() && !loadingMore() && bar->maximum() - bar->value() <= kMoreWithin)
        _more();
}

void OrdersScreen::_open(const QString& id) {
    select(id);
}

// A period that starts and ends on the same day needs no date beside the rows' times.
bool OrdersScreen::_oneDay() const {
    const QPair<QDate, QDate> period = controller().periodRange();
    return period.first == period.second;
}

// Makes every row again from the orders held, without asking the server. It serves both a new
// first page and a new language.
void OrdersScreen::_rebuildRows() {
    OrderRowMaker make(controller(), Strings::of(this), this, _oneDay());
    std::vector<OrderRow> rows;
    rows.reserve(size_t(_items.size()));
    for (const Order& order : _items) {
        rows.push_back(make(order));
        // The maker knows nothing of the selection, so a chosen order that is still listed gets
        // its mark back here.
        rows.back().selected = _selectedId && rows.back().id == *_selectedId;
    }
    _rows->setRows(std::move(rows));
    _setFilters();
    apply();
}

// Adds rows for one further page and leaves the present ones alone. The filters are not set again,
// since such a page brings no new counts.
void OrdersScreen::_appendRows(const QList<Order>& orders) {
    OrderRowMaker make(controller(), Strings::of(this), this, _oneDay());
    std::vector<OrderRow> rows;
    rows.reserve(size_t(orders.size()));
    for (const Order& order : orders) {
        rows.push_back(make(order));
        rows.back().selected = _selectedId && rows.back().id == *_selectedId;
    }
    _rows->appendRows(std::move(rows));
    apply();
}

// Rewords the three filters from the counts, the choices and the payment types held. The handlers
// are handed over again with each set of parameters.
void OrdersScreen::_setFilters() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    // The counts are 64-bit while the texts take an int, so each one is clamped on the way.
    _groups->setParams(
        {.segments = {{u"all"_s, d.ordersAll(clampedInt(total())), u"ordersGroup-all"_s},
                      {u"active"_s, d.ordersActive(clampedInt(activeSum())), u"ordersGroup-active"_s},
                      {u"cancelled"_s, d.ordersCancelled(clampedInt(cancelledCount())),
                       u"ordersGroup-cancelled"_s}},
         .selected = _group,
         .onChanged = [this](const QVariant& v) { setGroup(v.toString()); },
         .wrap = true});
    // The null value stands for no filter: it is the first option, is selected while no channel is
    // set, and comes back from the handler as an empty optional. The payment select below works
    // the same way.
    std::vector<std::pair<QVariant, QString>> channels{{QVariant(), d.ordersAllChannels()}};
    for (const QString& code : kChannels)
        channels.emplace_back(code, d.common().orderSource(code));
    _channel->setParams({.value = _source ? QVariant(*_source) : QVariant(),
                         .options = std::move(channels),
                         .onChanged =
                             [this](const QVariant& v) {
                                 setSource(v.isNull() ? std::nullopt : std::optional(v.toString()));
                             },
                         .label = d.ordersChannel()});
    std::vector<std::pair<QVariant, QString>> payments{{QVariant(), d.allPayments()}};
    for (const PaymentType& type : _paymentTypes)
        payments.emplace_back(type.id, type.name);
    _payment->setParams({.value = _paymentTypeId ? QVariant(*_paymentTypeId) : QVariant(),
                         .options = std::move(payments),
                         .onChanged =
                             [this](const QVariant& v) {
                                 setPaymentTypeId(v.isNull() ? std::nullopt : std::optional(v.toString()));
                             },
                         .label = d.ordersPayment()});
    // Until the types have arrived, or when there are none, the only option would be "all", so the
    // select is hidden.
    _payment->setVisible(!_paymentTypes.isEmpty());
}

void OrdersScreen::retranslate() {
    // A style or language change can come while the constructor is still running. The footer is
    // the last of the list's widgets to be made, so once it is there the others are too.
    if (!_footer)
        return;
    // The filters' chips and the footer are worded from what is chosen and loaded.
    _setFilters();
    apply();
}

// Sets every block from the present state and may be called at any time. A failure goes first and
// hides the rows; then come the rows, if there are any; without them it is the spinner during a
// load and the empty block after it.
void OrdersScreen::apply() {
    if (!_footer)
        return;
    const DeliveryTexts& d = Strings::of(this).delivery();
    // Remembers the last state, so that the end of a load is noticed once, in the last lines
    // below.
    const bool wasLoading = std::exchange(_wasLoading, loading());
    const bool failed = bool(error());
    const bool any = !_items.isEmpty();
    _errorHolder->setVisible(failed);
    // A refusal of rights says so, rather than that the list did not load.
    if (failed)
        blockIn(_errorHolder)->textLabel()->setText(refusedForRights(error()) ? Strings::of(this).noRights()
                                                                               : d.ordersFailed());
    // The spinner shows only when there is nothing else to show: a new load over a filled list
    // leaves the old rows in view until the answer comes.
    _progress->setVisible(!failed && loading() && !any);
    const bool empty = !failed && !loading() && !any;
    _emptyHolder->setVisible(empty);
    if (empty) {
        TabroStateBlock* block = blockIn(_emptyHolder);
        // An empty result of a search names the text sought and adds a hint; without a search it
        // speaks of the period alone.
        block->titleLabel()->setText(_q.isEmpty() ? d.noOrdersInPeriod() : d.nothingFoundFor(_q));
        block->textLabel()->setText(_q.isEmpty() ? QString() : d.ordersSearchHelp());
        block->textLabel()->setVisible(!_q.isEmpty());
    }
    // The states and the rows share one place, and exactly one of the two is visible.
    _states->setVisible(failed || !any);
    _scroll->setVisible(!failed && any);
    _rows->setVisible(!failed && any);
    _moreProgress->setVisible(!failed && any && loadingMore());
    _footer->setVisible(!failed && any);
    if (!failed && any) {
        // With 50 orders read out of 230 in the group, the footer gives both numbers, and the
        // scroll hint stays as long as there is a cursor.
        QStringList parts{d.ordersShown(clampedInt(_items.size()), clampedInt(shownTotal()))};
        if (_nextCursor)
            parts << d.ordersMoreOnScroll();
        parts << d.ordersRefreshItself();
        _footer->setText(parts.join(u" · "_s));
    }
    // Runs once for each load that ends, failed or not. The pick comes before the signal, though
    // the card itself opens on a later turn of the event loop.
    if (wasLoading && !_wasLoading) {
        _autoPick();
        Q_EMIT pageLoaded();
    }
}

#include "moc_orders_screen.cpp"
