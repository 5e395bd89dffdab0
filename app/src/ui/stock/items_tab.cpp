/*
 * Shows a warehouse's items as a filtered, sorted list beside a card for the selected or new item.
 * Loading joins items, balances and minimum levels into one ItemsData, from which free functions
 * derive marks, order and visibility. User actions change a few state fields and then call
 * apply(), which brings the filters, the rows and the card in line with them. Changing the
 * selection first passes _mayLeave(), which asks when the card holds unsaved changes. A page
 * variant picks a warehouse first and then hosts the tab.
 */
#include "ui/stock/items_tab.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/items_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/item_card.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Stands in the kind filter beside the item types but is matched against the mark, not against
// item.type: it turns the list over to inactive items.
const QString kUnused = QStringLiteral("UNUSED");

// Both answers travel together, so the tab never pairs new items with old balances.
struct Lists {
    QList<InventoryItem> items;
    StockBalances balances;
};

// The id is taken by value because a coroutine keeps its parameters across suspension, while a
// reference could outlive what it points to. If either call throws, no partial result comes out.
QCoro::Task<Lists> loadLists(BusinessController* c, QString warehouseId) {
    auto itemsCall = StockApi(*c).allInventoryItems();
    QList<InventoryItem> items = co_await std::move(itemsCall);
    auto balancesCall = StockApi(*c).stockBalances(warehouseId, true);
    StockBalances balances = co_await std::move(balancesCall);
    co_return Lists{.items = std::move(items), .balances = std::move(balances)};
}

// Minimum levels are a help, not the list: without them nothing is marked running low.
QCoro::Task<QList<StockMinLevel>> quietMinLevels(BusinessController* c, QString warehouseId) {
    // The await stays inside the try: a failure that arrives while waiting is caught here, which
    // it would not be if the task were handed back unawaited.
    try {
        auto levelsCall = StockApi(*c).minLevels(warehouseId);
        co_return co_await std::move(levelsCall);
    } catch (...) {
        co_return QList<StockMinLevel>{};
    }
}

// The line the list shows above or below its rows, if any.
enum ListLine { kNoLine, kLoadingLine, kNoMatchesLine, kEmptyStartLine, kEmptyLine };

// The key becomes the object name. The parent may be null, as in _placeExtras(), which gives the
// label its parent afterwards.
QLabel* mutedLine(const QString& text, const QString& key, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(key);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(16, 24, 16, 24);
    return label;
}

} // namespace

// Gives an item exactly one mark, the first that fits in the order unused, counting, out, low. So
// 0 on hand with a minimum of 5 is out and not also low, while 3 on hand with a minimum of 5 is
// low.
ItemMark itemMark(const ItemsData& data, const InventoryItem& item) {
    if (!item.active)
        return ItemMark::unused;
    const QString& id = item.id;
    // Must come before the quantity test: items under count are taken from the hidden balances,
    // and without a visible balance they would fall through to 0 and read as out.
    if (data.counting.contains(id))
        return ItemMark::counting;
    // An item without a balance, or with a balance that has no quantity, is treated as having 0 on
    // hand and so ends up as out.
    QString onHand = QStringLiteral("0");
    if (const auto row = data.balances.constFind(id); row != data.balances.cend())
        onHand = row->onHand.value_or(onHand);
    try {
        // Asks whether 0 is less than the stock, so a negative quantity counts as out just as zero
        // does.
        if (!decLess(QStringLiteral("0"), onHand))
            return ItemMark::out;
        if (const auto min = data.minQty.constFind(id); min != data.minQty.cend() && decLess(onHand, *min))
            return ItemMark::low;
    } catch (const std::exception&) {
        // A value that is no decimal marks nothing.
    }
    return ItemMark::fine;
}

// Expects view.query already trimmed and lower-cased, as _textChanged() leaves it; a capital
// letter in it would match nothing. The text test comes first and so narrows the unused items too.
bool itemShown(const ItemsData& data, const ItemsView& view, const InventoryItem& item) {
    if (!view.query.isEmpty()) {
        // One joined string lets a query hit either name or the barcode: for an item "Flour" with
        // barcode 12345, both "flo" and "234" find it.
        const QString joined = item.name + u' ' + item.nameKk.value_or(QString()) + u' ' + itemBarcode(item);
        if (!joined.toLower().contains(view.query))
            return false;
    }
    const ItemMark mark = itemMark(data, item);
    // This returns before the low and out flags are looked at, so they have no effect on unused
    // items; apply() hides their chips to match.
    if (view.kind == kUnused)
        return mark == ItemMark::unused;
    // Under the other kinds, including the empty one that means all, inactive items stay hidden.
    if (mark == ItemMark::unused)
        return false;
    if (!view.kind.isEmpty() && item.type != view.kind)
        return false;
    if (!view.low && !view.out)
        return true;
    // The two flags widen each other: with both on, items that are low or out are shown. Items
    // being counted disappear as soon as one flag is on, since their mark is neither.
    return (view.low && mark == ItemMark::low) || (view.out && mark == ItemMark::out);
}

// The nameKk text is used only when the language code is "kk" and the text is not empty; otherwise
// the main name stands in, so a missing translation does not blank the row.
QString itemDisplayName(const InventoryItem& item, const QString& langCode) {
    const QString kk = item.nameKk.value_or(QString());
    return plainText(langCode == u"kk" && !kk.isEmpty() ? kk : item.name);
}

// Filters first, then sorts by the lower-cased display name, so the order can change with the
// language. The key is built once per item instead of at each comparison.
QList<InventoryItem> shownItems(const ItemsData& data, const ItemsView& view, const QString& langCode) {
    QList<std::pair<QString, InventoryItem>> keyed;
    for (const InventoryItem& item : data.items) {
        if (itemShown(data, view, item))
            keyed.append({itemDisplayName(item, langCode).toLower(), item});
    }
    // Stable, so items with equal names keep their loaded order and do not swap places between two
    // calls of apply(). Strings compare by character code, not by the rules of a locale.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<InventoryItem> shown;
    shown.reserve(keyed.size());
    for (auto& [name, item] : keyed)
        shown.append(std::move(item));
    return shown;
}

// Builds the fixed widgets once; what depends on data or state is filled in by apply(). The load
// is started last, because it ends in apply(), which touches nearly all of these widgets.
ItemsTab::ItemsTab(BusinessController& controller, ItemsTabParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _scan(_params.clock) {
    setObjectName(QStringLiteral("itemsTab"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    _master = new QWidget(this);
    auto* column = new QVBoxLayout(_master);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    _search = new QLineEdit(_master);
    _search->setObjectName(QStringLiteral("itemsSearch"));
    _search->setClearButtonEnabled(true);
    connect(_search, &QLineEdit::textChanged, this, &ItemsTab::_textChanged);
    connect(_search, &QLineEdit::returnPressed, this, &ItemsTab::_submitted);
    column->addWidget(_search);
    BoundTexts& texts = boundTexts(this);
    texts.hint(_search, &ItemsTexts::searchHint);

    _noticeBox = new QVBoxLayout;
    _noticeBox->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_noticeBox);

    _newItem =
        new TabroButton({.action = [this] { spawn(_select(std::nullopt, true), QStringLiteral("new item")); },
                         .glyph = TabroIcon::named(u"add"),
                         .kind = TabroButtonKind::secondary,
                         .key = QStringLiteral("newItem")},
                        _master);
    texts.text(_newItem, &ItemsTexts::newItemButton);
    column->addWidget(_newItem);

    _filters = new QWidget(_master);
    auto* filterColumn = new QVBoxLayout(_filters);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    _kindSelect = new TabroSelect({}, _filters);
    _kindSelect->setObjectName(QStringLiteral("itemsKind"));
    filterColumn->addWidget(_kindSelect);
    // One chip a line: the counts make them too wide to share the list's 320.
    auto* filterRow = new QVBoxLayout;
    filterColumn->addLayout(filterRow);
    // Takes a pointer to the flag member so that both chips share one handler, which writes the
    // flag and then applies it.
    const auto chip = [this, filterRow](const QString& key, bool ItemsTab::*flag) {
        auto* button = new QPushButton(_filters);
        button->setObjectName(key);
        button->setCheckable(true);
        button->setProperty("kind", QStringLiteral("secondary"));
        connect(button, &QPushButton::toggled, this, [this, flag](bool on) {
            // When the flag already has this value the list is up to date, and another apply()
            // would be wasted.
            if (this->*flag == on)
                return;
            this->*flag = on;
            apply();
        });
        filterRow->addWidget(button, 0, Qt::AlignLeft);
        return button;
    };
    _lowChip = chip(QStringLiteral("itemsLow"), &ItemsTab::_low);
    _outChip = chip(QStringLiteral("itemsOut"), &ItemsTab::_out);
    column->addWidget(_filters);

    column->addWidget(new TabroDivider(Qt::Horizontal, _master));

    _list = new QScrollArea(_master);
    _list->setObjectName(QStringLiteral("itemsList"));
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget;
    _listBox = new QVBoxLayout(listBody);
    _listBox->setContentsMargins(0, 0, 0, 0);
    _listBox->setSpacing(0);
    // A tap only asks for the item: the highlight moves when _select() has been allowed to leave
    // the current card and calls apply().
    _rows = new ItemRows([this](const QString& id) { spawn(_select(id), QStringLiteral("item")); }, listBody);
    _listBox->addWidget(_rows);
    // The stretch takes the spare height, so a short list stays at the top.
    _listBox->addStretch(1);
    _list->setWidget(listBody);
    column->addWidget(_list, 1);

    auto* placeholder = new CardPlaceholder(TabroIcon::named(u"info"), QString(), QString());
    texts.bind(placeholder, [placeholder](const Strings& s) {
        placeholder->setTexts(s.items().pickTitle(), s.items().pickText());
    });
    // Going back is a selection of nothing, so it runs through the same question about unsaved
    // changes as choosing another row.
    _body = new TabroMasterDetail(
        {.master = _master,
         .detail = nullptr,
         .onClose = [this] { spawn(_select(std::nullopt), QStringLiteral("items back")); },
         .placeholder = placeholder,
         .masterWidth = 320,
         .breakpoint = 1000},
        this);
    texts.bind(_body, [body = _body](const Strings& s) { body->setBackLabel(s.common().back()); });
    root->addWidget(_body, 1);

    // The tab clears the check when it goes.
    std::function<QCoro::Task<bool>()> check = [this] {
        return valueOr(calls().runFor(QStringLiteral("leave"),
                                      [this](TabroCallTicket& ticket) { return _mayLeave(ticket); }), true);
    };
    // Kept as a member because the same pointer that registers the check is needed to clear it
    // again.
    _leaveCheck = std::make_shared<const LeaveCheckFn>(std::move(check));

    // Taken before the load, so a requested item is already selected when the data arrives and
    // _autoPick() does not put the first row in its place.
    _selected = controller.takeFocus(QStringLiteral("inventory_item"));
    // The kind choices and chips word the loaded counts in the language.
    texts.bind(this, [this](const Strings&) { apply(); });
    spawn(_load(), QStringLiteral("items"));
}

ItemsTab::~ItemsTab() {
    LeaveGuard::clear(_leaveCheck);
}

QCoro::Task<void> ItemsTab::load() {
    return _load();
}

QCoro::Task<void> ItemsTab::_load() {
    // A refresh during a card's save may overlap an older load: only the newest one applies.
    return calls().runAwaited(QStringLiteral("load"),
                              [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

// Gathers everything into local values and swaps them in at the end with no await in between, so
// the rest of the tab sees either the old data or the new, never a mixture.
QCoro::Task<void> ItemsTab::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    const QString warehouseId = _params.warehouse.id;
    auto listsCall = guard(this, [c, warehouseId] { return loadLists(c, warehouseId); });
    // Without lists the load stops here: earlier data stays in place and apply() is not called.
    const std::optional<Lists> lists = co_await ticket.step(listsCall);
    if (!lists)
        co_return;
    // An empty answer is acceptable here: low marks are missing then, while out and counting still
    // work, as they do not depend on minimum levels.
    auto levelsCall = quietMinLevels(c, warehouseId);
    const QList<StockMinLevel> levels = co_await ticket.step(levelsCall);

    ItemsData data;
    QHash<QString, qsizetype> itemAt;
    for (const InventoryItem& item : lists->items) {
        // The size before the append is the index the item is about to get: 0 for the first, 1 for
        // the second. Were an id to occur twice, the index would lead to the later item.
        itemAt.insert(item.id, data.items.size());
        data.items << item;
    }
    for (const StockBalance& balance : std::as_const(lists->balances.items))
        data.balances.insert(balance.itemId, balance);
    // For the hidden balances only the id is kept; it makes itemMark() answer counting, and the
    // quantity is not passed on.
    for (const StockBalance& balance : std::as_const(lists->balances.hidden))
        data.counting.insert(balance.itemId);
    // The version is stored even when the level has no quantity, because the card is given both
    // separately. A missing version is stored as 0, the same value _placeCard() uses for an item
    // without a level.
    for (const StockMinLevel& level : levels) {
        if (level.minQty)
            data.minQty.insert(level.itemId, *level.minQty);
        data.minVersion.insert(level.itemId, level.version.value_or(0));
    }
    // _itemAt holds positions in _data.items, so the two must be replaced together; an old index
    // over a new list would open the wrong item.
    _data = std::move(data);
    _itemAt = std::move(itemAt);
    _loaded = true;
    apply();
}

// Returns a copy, so the result stays valid when a later load replaces the list. An id that is not
// loaded gives nothing, and _placeCard() then shows no card.
std::optional<InventoryItem> ItemsTab::_loadedItem(const QString& id) const {
    const auto found = _itemAt.constFind(id);
    if (found == _itemAt.cend())
        return std::nullopt;
    return _data.items.at(*found);
}

ItemsView ItemsTab::_view() const {
    return {.query = _query, .kind = _kind, .low = _low, .out = _out};
}

// The key decides whether _placeCard() keeps the card widget or builds another. A new item has
// "itemCard-new"; selecting id 42 gives "itemCard-42"; after _adopt() the fixed key keeps the
// earlier name although the selection has moved on.
QString ItemsTab::cardKey() const {
    if (_fixedKey)
        return *_fixedKey;
    if (_creating)
        return QStringLiteral("itemCard-new");
    return QStringLiteral("itemCard-") + _selected.value_or(QString());
}

void ItemsTab::_textChanged(const QString& text) {
    _scan.changed(text);
    _query = text.trimmed().toLower();
    // The notice speaks of the code that was submitted, so it goes as soon as the text differs.
    _notFound.reset();
    apply();
}

// Does the work of _textChanged() by hand with signals blocked, leaving out apply(). The caller
// has to call apply() once its own state is set, which avoids a pass over half-changed state.
void ItemsTab::_clearSearch() {
    const QSignalBlocker block(_search);
    _search->clear();
    _scan.changed(QString());
    _query.clear();
    _notFound.reset();
}

// Return in the search field first tries the text as a barcode among the loaded items. If that
// fails, only text that _scan takes for a scan raises the not-found notice; for other text the
// list simply stays filtered.
void ItemsTab::_submitted() {
    const QString text = _search->text();
    const std::optional<InventoryItem> found =
        _loaded ? itemByBarcode(_data.items, text) : std::optional<InventoryItem>{};
    if (found) {
        // The search is cleared before the selection is asked for, so it stays cleared even if the
        // user then chooses to keep the unsaved card. The found item is a copy and is not
        // affected.
        _clearSearch();
        apply();
        spawn(_select(found->id), QStringLiteral("scanned item"));
        return;
    }
    if (_scan.scanned(text)) {
        _notFound = text.trimmed();
        apply();
    }
}

// Opens an empty card that carries the scanned code. Nothing changes until leaving is allowed, so
// after a refusal the notice and its button are still there for another try.
QCoro::Task<void> ItemsTab::_createWithCode(QString code) {
    return calls().runAwaited(QStringLiteral("create"),
                              [this, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto leaveCall = _mayLeave(ticket);
                                  const bool allowed = co_await ticket.step(leaveCall);
                                  if (!allowed)
                                      co_return;
                                  // Also drops the not-found notice, which the new card has
                                  // answered.
                                  _clearSearch();
                                  _fixedKey.reset();
                                  _selected.reset();
                                  _creating = true;
                                  _pendingBarcode = code;
                                  apply();
                              });
}

// Handles three requests: an id opens that item, no id closes the card, and fresh opens a card for
// a new item. State is changed only after _mayLeave() agrees.
QCoro::Task<void> ItemsTab::_select(std::optional<QString> id, bool fresh) {
    // The test of _creating matters when closing a new card: the selection is empty then, so an
    // empty id would look like no change and the card would stay open.
    if (!fresh && id == _selected && !_creating)
        return doneTask();
    if (fresh && _creating)
        return doneTask();
    return calls().runAwaited(QStringLiteral("select"),
                              [this, id, fresh](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto leaveCall = _mayLeave(ticket);
                                  const bool allowed = co_await ticket.step(leaveCall);
                                  if (!allowed)
                                      co_return;
                                  _fixedKey.reset();
                                  _selected = fresh ? std::nullopt : id;
                                  _creating = fresh;
                                  if (!fresh)
                                      _pendingBarcode.reset();
                                  apply();
                              });
}

// Reloads first and selects afterwards, because _placeCard() needs the saved item among the loaded
// ones. For a new item the key then changes from "itemCard-new" to its own, so a new card replaces
// the old one; for an existing item the card normally stays.
QCoro::Task<void> ItemsTab::_saved(QString id) {
    // Comes before the reload, so that leaving while it runs does not ask about changes already
    // saved.
    _setDirty(false);
    return calls().runAwaited(QStringLiteral("saved"),
                              [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto loadCall = _load();
                                  co_await ticket.step(loadCall);
                                  _fixedKey.reset();
                                  _selected = id;
                                  _creating = false;
                                  apply();
                              });
}

// Like _saved(), but the card widget stays and unsaved changes remain marked. It serves a card
// whose item now has an id while the card itself goes on being used.
QCoro::Task<void> ItemsTab::_adopt(QString id) {
    // Read before the reload and before the selection changes, as cardKey() would answer
    // differently afterwards. With the same key _placeCard() only hands the open card new
    // parameters.
    const QString key = cardKey();
    return calls().runAwaited(QStringLiteral("adopt"),
                              [this, id, key](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto loadCall = _load();
                                  co_await ticket.step(loadCall);
                                  _fixedKey = key;
                                  _selected = id;
                                  _creating = false;
                                  apply();
                              });
}

// Answers true at once when nothing is unsaved. After a discard the dirty flag is cleared, so the
// next step does not ask again; after a refusal it stays set.
QCoro::Task<bool> ItemsTab::_mayLeave(TabroCallTicket& ticket) {
    if (!_dirty)
        co_return true;
    // A tab that went meanwhile ends the flow here: its leave check then lets the user go.
    auto askCall = confirmDiscard(this);
    const bool discard = co_await ticket.step(askCall);
    if (discard)
        _setDirty(false);
    co_return discard;
}

// The leave check is registered only while there are unsaved changes, and only a real change of
// the flag touches the guard.
void ItemsTab::_setDirty(bool dirty) {
    if (dirty == _dirty)
        return;
    _dirty = dirty;
    if (dirty)
        LeaveGuard::set(_leaveCheck);
    else
        LeaveGuard::clear(_leaveCheck);
}

// A wider window may be the first to have room for list and card side by side, which is what
// _autoPick() waits for.
void ItemsTab::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _autoPick();
}

// Fills the card side with the first shown item, once in the life of the tab. In a narrow layout
// it does nothing, since a card there would cover the list nobody has looked at yet.
void ItemsTab::_autoPick() {
    if (_picked || !_loaded || _selected || _creating || !TabroMasterDetail::sideBySide(this, width()))
        return;
    // Set before the list is looked at, so the one attempt is used up even if no item is shown.
    // Closing the card later does not bring the first item back.
    _picked = true;
    const QList<InventoryItem> shown = shownItems(_data, _view(), Strings::of(this).langCode());
    if (shown.isEmpty())
        return;
    const QString first = shown.first().id;
    // Waits for the next turn of the event loop because the caller may be apply() itself or a
    // resize in progress. The user may select something meanwhile, hence the second test; with the
    // tab as context the call is dropped if the tab is gone.
    QTimer::singleShot(0, this, [this, first] {
        if (_selected || _creating)
            return;
        _selected = first;
        apply();
    });
}

// Brings the widgets in line with the state and can be called repeatedly: the notice, the extra
// lines and the card are rebuilt only when their key differs, while filters and rows are set again
// on each call.
void ItemsTab::apply() {
    const Strings& s = Strings::of(this);
    const ItemsTexts& t = s.items();
    const bool canEdit = RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit"));

    // The not-found notice, with creation for those who may make items: made again only for
    // another code or other rights, its words bound.
    const QString noticeFor = _notFound ? *_notFound + u'/' + QString::number(canEdit) : QString();
    if (noticeFor != _noticeFor) {
        _noticeFor = noticeFor;
        // Later: the notice's own button may be what runs this.
        if (_notice) {
            _notice->hide();
            _notice->deleteLater();
            _notice = nullptr;
        }
    }
    if (_notFound && !_notice) {
        BoundTexts& texts = boundTexts(this);
        // Copied because the lambdas below outlive _notFound, which is emptied by the next edit of
        // the search text.
        const QString code = *_notFound;
        _notice = new QWidget(_master);
        auto* box = new QVBoxLayout(_notice);
        box->setContentsMargins(0, 0, 0, 0);
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = t.barcodeNotFound(code),
                                        .key = QStringLiteral("barcodeNotFound")},
                                       _notice);
        texts.bind(notice, [notice, code](const Strings& now) { notice->setTexts(now.items().barcodeNotFound(code)); });
        box->addWidget(notice);
        if (canEdit)
            box->addWidget(texts.text(
                new TabroButton(
                    {.action = [this, code] { spawn(_createWithCode(code), QStringLiteral("create with code")); },
                     .kind = TabroButtonKind::secondary,
                     .key = QStringLiteral("createWithBarcode")},
                    _notice),
                &ItemsTexts::createWithBarcode));
        _noticeBox->addWidget(_notice);
    }

    _newItem->setVisible(canEdit);
    // Until the first load has succeeded the button gets an empty action, so no card for a new
    // item can be opened from it.
    _newItem->setAction(_loaded ? std::function<void()>([this] {
        spawn(_select(std::nullopt, true), QStringLiteral("new item"));
    })
                                : std::function<void()>());

    // Filters.
    _filters->setVisible(_loaded);
    // Counted over all loaded items, not over the shown ones, so the numbers do not move with the
    // search text or the chosen kind.
    int unusedCount = 0, lowCount = 0, outCount = 0;
    for (const InventoryItem& item : _data.items) {
        if (!item.active)
            ++unusedCount;
        const ItemMark mark = itemMark(_data, item);
        lowCount += mark == ItemMark::low;
        outCount += mark == ItemMark::out;
    }
    TabroSelectParams kinds{.value = QVariant(_kind), .label = t.kindFilter()};
    // The empty value means no type filter; itemShown() still leaves inactive items out of it.
    kinds.options.push_back({QVariant(QString()), t.allKindsOption()});
    for (const char* kind : {"RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE"})
        kinds.options.push_back(
            {QVariant(QString::fromLatin1(kind)), t.kindOption(QString::fromLatin1(kind))});
    // Offered only when there are unused items, but kept while it is the current choice: otherwise
    // reactivating the last one would leave the select with a value that has no option.
    if (unusedCount > 0 || _kind == kUnused)
        kinds.options.push_back({QVariant(kUnused), t.unused(unusedCount)});
    kinds.onChanged = [this](const QVariant& value) {
        const QString kind = value.toString();
        if (kind == _kind)
            return;
        _kind = kind;
        // Deferred because apply() gives this same select new parameters, which would replace the
        // callback while it is still running.
        QTimer::singleShot(0, this, [this] { apply(); });
    };
    _kindSelect->setParams(std::move(kinds));
    // Only the chips are hidden. Their flags keep their values and take effect again when another
    // kind is chosen.
    _lowChip->setVisible(_kind != kUnused);
    _outChip->setVisible(_kind != kUnused);
    _lowChip->setText(t.countOf(t.markLow(), lowCount));
    _outChip->setText(t.countOf(t.markOut(), outCount));
    {
        // Here the state is written to the chips, so the toggled signals are held back; they are
        // meant for the user's clicks.
        const QSignalBlocker blockLow(_lowChip), blockOut(_outChip);
        _lowChip->setChecked(_low);
        _outChip->setChecked(_out);
    }

    _rebuildRows();
    _placeCard();
    _autoPick();
}

// Turns the shown items into painted rows, replaced as a whole each time, and works out which
// extra widgets belong around them.
void ItemsTab::_rebuildRows() {
    const Strings& s = Strings::of(this);
    const ItemsTexts& t = s.items();
    const bool canEdit = RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit"));
    QList<ItemRows::Row> rows;
    // The lines around the painted rows, by what they say: made again only when that changes.
    int line = kNoLine;
    if (!_loaded) {
        line = kLoadingLine;
    } else {
        const QList<InventoryItem> shown = shownItems(_data, _view(), s.langCode());
        rows.reserve(shown.size());
        for (const InventoryItem& item : shown) {
            ItemRows::Row row{.id = item.id, .title = itemDisplayName(item, s.langCode())};
            const ItemMark mark = itemMark(_data, item);
            row.subtitle = t.kind(item.type);
            // The quantity is added only for these two marks. For out and counting the chip says
            // what matters, and for unused items the stock is left off.
            if (mark == ItemMark::fine || mark == ItemMark::low) {
                const auto balance = _data.balances.constFind(row.id);
                if (balance != _data.balances.cend()) {
                    if (const std::optional<QString>& onHand = balance->onHand)
                        row.subtitle +=
                            QStringLiteral(" · ") + kitchenQtyText(s.stock(), onHand, item.baseUnit);
                }
            }
            switch (mark) {
            case ItemMark::low:
                row.mark = t.markLow();
                row.tone = TabroStatus::attention;
                break;
            case ItemMark::out:
                row.mark = t.markOut();
                row.tone = TabroStatus::problem;
                break;
            case ItemMark::unused:
                row.mark = t.markUnused();
                break;
            case ItemMark::counting:
                row.mark = t.markCounting();
                break;
            case ItemMark::fine:
                break;
            }
            // While a new item is being made no existing row is highlighted, because the extra row
            // for the new item carries the selection.
            row.selected = !_creating && _selected == row.id;
            rows.append(std::move(row));
        }
        // With a new item open the list is not called empty, as its own row already stands there.
        if (shown.isEmpty() && !_creating) {
            // An empty result under a filter says that nothing matches. Without a filter the text
            // depends on the right to edit: only those who can add items get the version for
            // starting a list.
            const bool narrowed = !_query.isEmpty() || !_kind.isEmpty() || _low || _out;
            line = narrowed ? kNoMatchesLine : canEdit ? kEmptyStartLine : kEmptyLine;
        }
    }
    const bool newRow = _loaded && _creating;
    // _extrasMade makes the first pass place the widgets whatever the remembered values were;
    // later passes keep them, so typing in the search field does not recreate them.
    if (newRow != _extrasNew || line != _extrasLine || !_extrasMade) {
        _extrasMade = true;
        _extrasNew = newRow;
        _extrasLine = line;
        _placeExtras(newRow, line);
    }
    _rows->setRows(std::move(rows));
}

// ---- the painted rows

void ItemsTab::_placeExtras(bool newRow, int line) {
    // Later: a tap on the new item's row may be what runs this.
    for (const QPointer<QWidget>& extra : std::exchange(_listExtras, {})) {
        // The pointer is null if the widget has already been destroyed. The list was emptied by
        // the exchange beforehand, so the new extras are collected from scratch.
        if (extra) {
            _listBox->removeWidget(extra);
            extra->hide();
            extra->setParent(nullptr);
            extra->deleteLater();
        }
    }
    QWidget* body = _list->widget();
    BoundTexts& texts = boundTexts(this);
    // Shown at once: a layout shows what it is given only on the next turn of the event loop.
    const auto extra = [this, body](QWidget* w, int at) {
        w->setParent(body);
        _listBox->insertWidget(at, w);
        w->show();
        _listExtras.append(w);
    };
    if (newRow) {
        // The row stands for the card already open, so a tap on it does nothing.
        auto* row = new TabroMasterRow({.selected = true, .onTap = [] {}});
        row->setObjectName(QStringLiteral("item-new"));
        texts.bind(row, [row](const Strings& s) { row->setTexts(s.items().newItemTitle(), s.items().newItemNote()); });
        extra(row, 0);
    }
    // A line and the new item's row never occur together, as _rebuildRows() sets no line while a
    // new item is open in a loaded list. So position 0 is above the painted rows and position 1 is
    // right below them.
    if (line == kLoadingLine)
        extra(texts.text(mutedLine(QString(), QStringLiteral("itemsLoading"), nullptr), &ItemsTexts::loadingItems), 0);
    else if (line != kNoLine)
        extra(texts.text(mutedLine(QString(), QStringLiteral("itemsEmpty"), nullptr),
                         line == kNoMatchesLine    ? &ItemsTexts::noMatches
                         : line == kEmptyStartLine ? &ItemsTexts::emptyListStart
                                                   : &ItemsTexts::emptyList),
              1);
}

ItemRows::ItemRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapeList(parent), _onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("itemsRows"));
}

// The rows are stored first, since makeShape() reads them by index once the base class is told
// that its shapes changed.
void ItemRows::setRows(QList<Row> rows) {
    _rows = std::move(rows);
    shapesChanged();
}

// The pointer leads into _rows and is valid only until the next setRows(); null means the id is
// not among the shown rows.
const ItemRows::Row* ItemRows::row(const QString& id) const {
    for (const Row& each : _rows) {
        if (each.id == id)
            return &each;
    }
    return nullptr;
}

// Gives an empty rectangle for an id that is filtered out or unknown.
QRect ItemRows::rowRect(const QString& id) const {
    for (int i = 0; i < _rows.size(); ++i) {
        if (_rows[i].id == id)
            return rowRect(i);
    }
    return {};
}

// The tap handler holds its own copies of the callback and the id, so it does not depend on _rows,
// which may be replaced while a tap is being handled.
TabroRowShape ItemRows::makeShape(int index) const {
    const Row& row = _rows[index];
    TabroRowShape shape{.title = row.title,
                        .subtitle = row.subtitle,
                        .selected = row.selected,
                        .onTap = [onTap = _onTap, id = row.id] { onTap(id); },
                        .wrap = true};
    // Rows marked fine have no mark text and so get no chip.
    if (!row.mark.isEmpty())
        shape.chips.push_back({row.mark, row.tone});
    return shape;
}

// Makes the detail side match the selection: no card, the same card with new parameters, or a new
// card, depending on cardKey().
void ItemsTab::_placeCard() {
    const std::optional<InventoryItem> item =
        _creating || !_selected ? std::optional<InventoryItem>{} : _loadedItem(*_selected);
    // The selected id is kept even though no item was found for it. An item requested before the
    // first load therefore gets its card as soon as the data arrives.
    if (!_creating && !item) {
        if (_card) {
            // The card is taken out of the layout before it is deleted, and the shown key is
            // cleared so that the same item gets a new card next time.
            _body->setDetail(nullptr);
            _card->deleteLater();
            _card = nullptr;
            _cardShownKey.clear();
        }
        return;
    }
    ItemCardParams params{.warehouse = _params.warehouse, .item = item};
    if (_creating) {
        params.barcode = _pendingBarcode;
        params.folderId = _params.folderId;
    } else {
        const QString id = *_selected;
        // An item without a balance leaves params.balance as it was created, so the card can tell
        // that apart from a balance of zero.
        if (const auto row = _data.balances.constFind(id); row != _data.balances.cend())
            params.balance = *row;
        params.counting = _data.counting.contains(id);
        if (const auto min = _data.minQty.constFind(id); min != _data.minQty.cend())
            params.minQty = *min;
        params.minVersion = _data.minVersion.value(id, 0);
    }
    // Collects the categories in use over all loaded items, whatever the filters show; an item
    // without a category adds the empty string.
    for (const InventoryItem& each : _data.items)
        params.groups.insert(each.category.value_or(QString()));
    // A replaced card lives on, detached, until it is deleted: its callbacks look for the tab.
    const QPointer<ItemsTab> tab(this);
    params.onDirty = [tab](bool dirty) {
        if (tab)
            tab->_setDirty(dirty);
    };
    params.onSaved = [tab](QString id) { return tab ? tab->_saved(std::move(id)) : doneTask(); };
    params.onAdopt = [tab](QString id) { return tab ? tab->_adopt(std::move(id)) : doneTask(); };
    params.onReload = [tab] { return tab ? tab->_load() : doneTask(); };

    const QString key = cardKey();
    const PageScope* scope = PageScope::maybeOf(this);
    // Puts the page title in front of the tab's own when there is one; outside a page, or with an
    // empty title, the tab title stands alone.
    const QString caption =
        scope && !scope->data().title.isEmpty()
            ? scope->data().title + QStringLiteral(" · ") + Strings::of(this).items().tabTitle()
            : Strings::of(this).items().tabTitle();
    // Keeping the widget is what lets a reload or a language change pass without tearing down a
    // card that is being edited.
    if (_card && key == _cardShownKey) {
        _card->setParams(std::move(params));
        return;
    }
    ItemCard* old = _card;
    _card = new ItemCard(controller(), std::move(params));
    _card->setObjectName(key);
    _cardShownKey = key;
    _body->setDetail(_card, caption);
    // Deleted only after the new card has taken its place, and not at once, since a callback of
    // the old card may be what led here.
    if (old)
        old->deleteLater();
}

// Shows a loading note while the warehouses are fetched, then puts an ItemsTab for the chosen one
// in its place.
ItemsPage::ItemsPage(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("itemsPage"));
    _layout->setContentsMargins(16, 16, 16, 0);
    _layout->addWidget(loadingNote(Strings::of(this).items().loadingItems(), this));
    spawn(_load(), QStringLiteral("items page"));
}

QCoro::Task<void> ItemsPage::_load() {
    return calls().runAwaited(QStringLiteral("load"),
                              [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> ItemsPage::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto warehousesCall = guard(this, [c] { return StockApi(*c).allWarehouses(); });
    const std::optional<QList<Warehouse>> warehouses = co_await ticket.step(warehousesCall);
    if (!warehouses)
        co_return;
    const std::optional<QString> branch = c->place().restaurantId;
    std::optional<Warehouse> chosen;
    // The call lists active warehouses only; the branch's own comes first.
    for (const Warehouse& warehouse : *warehouses) {
        // The first warehouse is a fallback that the first one of the current branch replaces.
        // With branch B and warehouses of A, B and B, the choice goes from the first to the
        // second, and the third no longer replaces it. Without a branch the first stays.
        if (!chosen || (branch && warehouse.restaurantId == *branch && chosen->restaurantId != *branch))
            chosen = warehouse;
    }
    if (!chosen)
        co_return;
    // Clears the loading note first, so the tab has the page to itself.
    tabroEmptyLayout(_layout);
    _layout->addWidget(new ItemsTab(controller(), {.warehouse = *chosen}, this));
}

#include "moc_items_tab.cpp"
