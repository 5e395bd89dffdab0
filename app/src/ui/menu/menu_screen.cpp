/*
 * Runs the menu page: a list of dishes beside, or stacked with, the card of the picked record. One
 * loaded snapshot, the view settings and the current pick live in the screen, and refresh() pushes
 * them to the head, the list and the card host. User actions come back as callbacks that change
 * this state and refresh again. Loads, picks and questions run as keyed calls, so a newer one
 * replaces an older one. Changing the pick by hand passes the unsaved-edits check first, and list
 * rows can be built only once a snapshot is there.
 */
#include "ui/menu/menu_screen.h"

#include "ui/stock/semi_recipe_window.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/common/branch_records.h"
#include "state/common/rights_table.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_api.h"
#include "state/menu/recipe_api.h"
#include "state/stock/production_api.h"
#include "store/settings_store.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/view_bar.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_export.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_list_builder.h"
#include "ui/menu/menu_list_head.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Names an entry in the settings store, unlike the keys below, which name running calls. Renaming
// it would lose the folds already saved.
const QString kFolded = QStringLiteral("business.menu.folded");
// Loads that must not overlap share a key: the newest wins.
const QString kLoad = QStringLiteral("menu");
// Begun by reloadScope and also inside reload, which is how a full load learns that the place's
// own load started after it.
const QString kScope = QStringLiteral("menuScope");
const QString kPick = QStringLiteral("menuPick");
const QString kLeave = QStringLiteral("menuLeave");
const QString kCardSaved = QStringLiteral("menuCardSaved");
const QString kFocus = QStringLiteral("menuFocus");
const QString kFoldedRead = QStringLiteral("menuFolded");
// Print and Excel have separate keys, so starting one does not end the other.
const QString kPrint = QStringLiteral("menuPrint");
const QString kExcel = QStringLiteral("menuExcel");

const MenuTexts& menuTexts(const QWidget* w) {
    return Strings::of(w).menu();
}

QWidget* line(QWidget* parent) {
    return new TabroDivider(Qt::Horizontal, parent);
}

// Plain text is forced because QLabel otherwise guesses the format, and a text that looks like
// markup would be rendered as such.
QLabel* mutedLabel(QWidget* parent, const QString& text, double size = 13) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    followTheme(label, size, QFont::Normal, mutedInk);
    return label;
}

// Wraps an answer known at once as a task. Functions that return a task without being coroutines
// themselves, such as mayLeave and the leave check, use it on their early paths.
QCoro::Task<bool> given(bool value) {
    co_return value;
}

} // namespace

// Shows a centred note that can still be read in a low pane, since the label wraps and scrolls.
// The key becomes the object name, and the scroll area takes ownership of the inner widget in
// setWidget.
QWidget* emptyNote(const QString& text, const QString& key, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* label = new QLabel(text, inner);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    followTheme(label, 14, QFont::Normal, mutedInk);
    layout->addWidget(label);
    layout->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

// ---- The screen ------------------------------------------------------------------------------

MenuScreen::MenuScreen(BusinessController& c, QWidget* parent)
    : AppScreen(c, parent), _rowActions(*this), _bulk(*this, _rowActions) {
    setObjectName(QStringLiteral("menuScreen"));
    new ViewUse(this, c, {QStringLiteral("NETWORK"), QStringLiteral("CITY"), QStringLiteral("RESTAURANT")},
                false);
    // A language change reads the menu again under the same key as the other full loads, so it
    // replaces one still under way.
    new ReloadOnLanguage(this, c.language(), [this] { spawn(reload(), QStringLiteral("menu")); });

    _root = new QVBoxLayout(this);
    _root->setSpacing(8);
    _titleTrailing = new QWidget(this);
    _titleTrailing->setObjectName(QStringLiteral("menuTitleTrailing"));
    auto* trailingLayout = new QHBoxLayout(_titleTrailing);
    trailingLayout->setContentsMargins(0, 0, 0, 0);
    _title = new PageTitle(_titleTrailing, this);
    _root->addWidget(_title);
    _toolbarRow = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(_toolbarRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    _root->addWidget(_toolbarRow);

    // List column.
    BoundTexts& texts = boundTexts(this);
    // Made without a parent, as is the placeholder below; both are handed to the master-detail
    // body further down.
    _column = new QWidget;
    _columnLayout = new QVBoxLayout(_column);
    _columnLayout->setContentsMargins(0, 0, 0, 0);
    _columnLayout->setSpacing(0);
    _head = std::make_unique<MenuListHead>(
        this, _bulk,
        MenuHeadActions{
            .search = [this](const QString& text) { setSearch(text); },
            .category = [this](std::optional<QString> id) { setCategory(std::move(id)); },
            .filter = [this](MenuFilter filter) { setFilter(filter); },
            .newDish = [this] { newDish(); },
            .newCategory =
                [this] { spawn(select(MenuPick{.kind = MenuKind::category}), QStringLiteral("new category")); },
            .newGroup = [this] { spawn(select(MenuPick{.kind = MenuKind::group}), QStringLiteral("new group")); },
            .excel = [this] { exportTable(kExcel, &MenuExport::excel); },
            .print = [this] { exportTable(kPrint, &MenuExport::print); }},
        allows("recipe/edit"), allows("recipe/approve"));
    // The head makes these two, but the screen decides where they stand: placeToolbar moves the
    // toolbar, refreshTop the top controls.
    _toolbar = _head->toolbar();
    _top = _head->top();
    _columnLayout->addWidget(_top);
    _divider = line(_column);
    _columnLayout->addWidget(_divider);
    auto* loadingNote = texts.text(mutedLabel(_column, {}, 14), &MenuTexts::loadingMenu);
    loadingNote->setAlignment(Qt::AlignCenter);
    _loading = new PageLoading(this, nullptr, _column);
    _columnLayout->addWidget(_loading, 1);
    _columnLayout->addWidget(loadingNote);
    loadingNote->setObjectName(QStringLiteral("menuLoadingNote"));
    _list = new MenuList(_column);
    _list->setObjectName(QStringLiteral("menuList"));
    // A pull is a full load that is not quiet, unlike the one made when the page is shown again.
    _list->onPull = [this] { spawn(reload(), QStringLiteral("menu pull")); };
    // The list's note when no row shows: made once, the list only shows and hides it.
    _emptyNote = texts.text(mutedLabel(_column, {}, 14), [this](const Strings& s) { return emptyText(s.menu()); });
    _emptyNote->setObjectName(QStringLiteral("menuEmptyNote"));
    _emptyNote->setContentsMargins(16, 16, 16, 16);
    _emptyNote->setWordWrap(true);
    _emptyNote->hide();
    _columnLayout->addWidget(_list, 1);
    _head->bottom()->setParent(_column);
    _columnLayout->addWidget(_head->bottom());

    _placeholder = new QWidget;
    _placeholder->setObjectName(QStringLiteral("menuPlaceholder"));
    auto* placeLayout = new QVBoxLayout(_placeholder);
    placeLayout->addStretch(1);
    auto* pickTitle = texts.text(new QLabel(_placeholder), &MenuTexts::pickDishTitle);
    pickTitle->setAlignment(Qt::AlignCenter);
    followTheme(pickTitle, 17, QFont::DemiBold, textInk);
    placeLayout->addWidget(pickTitle);
    auto* pickText = texts.text(mutedLabel(_placeholder, {}, 14), &MenuTexts::pickDishText);
    pickText->setAlignment(Qt::AlignCenter);
    pickText->setWordWrap(true);
    placeLayout->addWidget(pickText);
    placeLayout->addStretch(1);

    // Going back is a pick of nothing, so it meets the same question about unsaved edits as a pick
    // of another row. The width of 320 is just the start: resizeEvent sets it anew.
    _body = new TabroMasterDetail(
        {.master = _column,
         .detail = nullptr,
         .onClose = [this] { spawn(select(std::nullopt), QStringLiteral("menu back")); },
         .backLabel = Strings::of(this).common().back(),
         .placeholder = _placeholder,
         .masterWidth = 320,
         .breakpoint = 1000},
        this);
    _root->addWidget(_body, 1);
    // The cards are parts of the page: their callbacks find the page there.
    _cards = std::make_unique<MenuCardHost>(
        this, c, _rowActions, _body,
        MenuCardHostCalls{
            .card = {.onDirty = [this](bool dirty) { _dirty = dirty; },
                     .onReload = [this](bool quiet) { spawn(reload(quiet), QStringLiteral("menu reload")); },
                     .onItemCreated = [this](const InventoryItem& item) { itemCreated(item); },
                     .onSelect = [this](const MenuPick& p) { spawn(select(p), QStringLiteral("menu select")); }},
            // The mark stays as the card last reported it: an immediate action saves with edits
            // pending. A record just made keeps the card it was made in.
            .onStored =
                [this](MenuKind kind, const QString& id, bool made) {
                    // The key of the card on show is worked out now, while _pick still describes
                    // the unsaved record; afterSave later replaces the pick with the stored id.
                    // With no pick the key is an empty text, and for a record that was not just
                    // made nothing is pinned.
                    afterSave(kind, id,
                              made ? std::optional(_pick ? MenuCardHost::cardKey(*_pick, _pinnedKey) : QString())
                                   : std::nullopt);
                }});

    // Start: the leave check, the folded set, the first load, and the place's scope.
    // The shell holds the check: once the page is gone, nothing stops the leave.
    std::function<QCoro::Task<bool>()> check = [screen = QPointer<MenuScreen>(this)]() -> QCoro::Task<bool> {
        if (!screen)
            return given(true);
        return screen->mayLeave();
    };
    // Kept in a member because the destructor has to give LeaveGuard the same pointer that was set
    // here.
    _leaveCheck = std::make_shared<const std::function<QCoro::Task<bool>()>>(std::move(check));
    LeaveGuard::set(_leaveCheck);
    // Must come before the first refresh, as refreshList hands these actions to the list builder.
    // The card host above is needed by then too, because refreshCard uses it unchecked.
    _listActions = listActions();
    readFolded();
    connect(&c, &BusinessController::viewChanged, this,
            [this] { spawn(reloadScope(), QStringLiteral("menu scope")); });
    spawn(reload(), QStringLiteral("menu"));
    // Draws the page without waiting for the load: while there is no snapshot, the column shows
    // the loading parts in place of the list.
    refresh();
}

MenuScreen::~MenuScreen() {
    LeaveGuard::clear(_leaveCheck);
    // The kept top controls go with the column, not with the list.
    if (_topInList) {
        // Done in the destructor's body, while the head and the child widgets still exist: C++
        // destroys the members next, and QWidget deletes its children last.
        _top->hide();
        _top->setParent(nullptr);
        delete _top;
    }
}

bool MenuScreen::allows(const char* action) const {
    return RightsTable::allowsAction(controller(), QLatin1String(action));
}

// False as well when the page stands outside a PageScope or inside a tab, whatever its width.
bool MenuScreen::headerWide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    return scope && scope->data().wide && !scope->data().inTab;
}

// Side by side, the list gets what is left after 500 for the card, held between 320 and 720: a
// page of 1100 gives 600, one of 1400 gives 720 instead of 900. Stacked, the list has the full
// width.
int MenuScreen::columnWidth() const {
    if (TabroMasterDetail::sideBySide(this, width()))
        return std::clamp(width() - 500, 320, 720);
    return width();
}

// Dividing by the text scale makes large text count as less room: a column of 600 at scale 1.5 is
// classed as one of 400.
bool MenuScreen::narrowList() const {
    return widthClassOf(columnWidth() / tabroTextScale(this)) == WidthClass::narrow;
}

// The list, the head and the exports are all given this same value, so a new narrowing setting
// belongs here and not in one of them.
MenuView MenuScreen::view() const {
    return MenuView{.search = _search,
                    .filter = _filter,
                    .category = _category,
                    .scope = _scope,
                    .withAddons = _withAddons,
                    .folded = _folded};
}

// Compares the trimmed, lower-case text, so a typed space at the end rebuilds nothing. Just the
// list is refreshed, and the rows picked for a bulk action stay picked, unlike in setFilter and
// setCategory.
void MenuScreen::setSearch(const QString& text) {
    const QString search = text.trimmed().toLower();
    if (search == _search)
        return;
    _search = search;
    refreshList();
}

void MenuScreen::setFilter(MenuFilter filter) {
    _filter = filter;
    // Dishes picked under the old filter may be hidden by the new one, so the picks are dropped
    // before redrawing; otherwise a bulk action could reach rows the user no longer sees.
    _bulk.clear();
    refresh();
}

void MenuScreen::setCategory(std::optional<QString> category) {
    _category = std::move(category);
    _bulk.clear();
    refresh();
}

void MenuScreen::refreshQuietly() {
    spawn(reload(true), QStringLiteral("menu quiet"));
}

void MenuScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // Made once the page is first on screen: being shown the first time is no return to it.
    if (!_whenShown) {
        // The null check above makes this once per page; a second helper would load the menu twice
        // on each return.
        _whenShown = new RefreshWhenShown(this, [this] { refreshQuietly(); });
        // The caption begins with the page's title, which the home screen words anew.
        if (PageScope* scope = PageScope::maybeOf(this))
            connect(scope, &PageScope::changed, this, [this] { _cards->retext(cardState()); });
    }
    // A load may finish while the page is hidden, and autoPick then does nothing. Being shown
    // gives it another chance.
    autoPick();
}

// Needed for the toolbar alone, whose place depends on the page's width class. Changes in the list
// column's own width are caught in resizeEvent.
void MenuScreen::widthChanged(WidthClass) {
    placeToolbar();
}

void MenuScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _body->setMasterWidth(TabroMasterDetail::sideBySide(this, width()) ? columnWidth() : 320);
    // Beside the card the list column has a width of its own, which the page's class does not
    // tell; stacked, the column is the page.
    if (const bool narrow = narrowList(); narrow != _listNarrow) {
        // Stored before refreshing, so further resizes within the same class do not rebuild the
        // list each time.
        _listNarrow = narrow;
        refresh();
    }
    // Growing from stacked to side by side opens the card pane, which may be the first moment an
    // automatic pick is allowed.
    autoPick();
}

// The painted rows and the category choice are worded anew from the snapshot; everything made
// as a widget (the head's controls, the band, the card) keeps itself and its words are bound.
void MenuScreen::retranslate() {
    if (!_data)
        return;
    _head->showCategories(headState());
    refreshList();
    _cards->retext(cardState());
}

void MenuScreen::apply() {
    // The band's actions are disabled while a bulk request is under way.
    if (_data && _bulk.busy() != _head->bandBusy())
        _head->holdBulk();
}

// The order matters: refreshTop decides whether the top controls belong to the column or to the
// list and sets _topInList, which refreshList then reads to place them as the first entry.
// Swapped, the list would be built for the previous layout.
void MenuScreen::refresh() {
    setContentsMargins(pagePadding(this));
    placeToolbar();
    refreshTop();
    refreshList();
    refreshCard();
}

// Picks one of three outcomes: in the title when the page is of the wide class, in a row of its
// own when the header is wide but the class is not, and hidden otherwise or before the first load.
void MenuScreen::placeToolbar() {
    const bool wide = headerWide() && _data;
    const bool inTitle = wide && widthClass() == WidthClass::wide;
    QWidget* holder = inTitle ? _titleTrailing : _toolbarRow;
    // Moved only when the holder really changes. Qt hides a widget on setParent, so the setVisible
    // below must come after the move.
    if (_toolbar->parentWidget() != holder) {
        _toolbar->setParent(holder);
        holder->layout()->addWidget(_toolbar);
    }
    _toolbar->setVisible(wide);
    _toolbarRow->setVisible(wide && !inTitle);
    _titleTrailing->setVisible(inTitle);
    _head->showSelecting();
}

MenuHeadState MenuScreen::headState() const {
    // The pointer leads into _data and is null before the first load. It holds only until the
    // snapshot is replaced, so a state must be made anew for each use and not kept.
    return MenuHeadState{.data = _data ? &*_data : nullptr,
                         .view = view(),
                         .headerWide = headerWide(),
                         .narrow = narrowList(),
                         .editor = allows("recipe/edit"),
                         .approver = allows("recipe/approve"),
                         .seesRecipes = RecipeApi::canSeeRecipes(controller()),
                         .seesLabels = ProductionApi::canSeeLabels(controller())};
}

void MenuScreen::refreshTop() {
    const bool loaded = _data.has_value();
    _head->show(headState());
    // Where the top controls stand: above a divider, or as the list's first row.
    const bool narrow = narrowList();
    const bool inList = loaded && narrow;
    // Acts on a change of place and not on each refresh, so the controls are not taken out of a
    // layout or reparented again and again, for instance while the user is typing in them.
    if (inList != _topInList) {
        _topInList = inList;
        if (!inList) {
            // Back from the list to the column: index 0 puts the controls above the divider, and
            // show() is needed because setParent has hidden them.
            _top->setParent(_column);
            _columnLayout->insertWidget(0, _top);
            _top->show();
        } else
            _columnLayout->removeWidget(_top);
    }
    _divider->setVisible(loaded && !narrow);
    _loading->setVisible(!loaded);
    // The constructor keeps no member for this note, so it is found by its object name; the two
    // names must stay equal.
    if (auto* note = _column->findChild<QLabel*>(QStringLiteral("menuLoadingNote")))
        note->setVisible(!loaded);
    _list->setVisible(loaded);
    // In a narrow column the band stands at the bottom.
    const bool bottomBand = loaded && narrow && (allows("recipe/edit") || allows("recipe/approve")) &&
                            (_bulk.selecting() || !_bulk.picked().isEmpty());
    // Shown in a narrow column to those who may edit or approve, and then while selecting or while
    // something is still picked.
    _head->bottom()->setVisible(bottomBand);
}

// ---- The list --------------------------------------------------------------------------------

MenuListState MenuScreen::listState(bool wide) const {
    // Reads *_data without a check, so a snapshot must be loaded; refreshList returns early when
    // there is none.
    const BusinessController& c = controller();
    return MenuListState{.data = *_data,
                         .view = view(),
                         .pick = _pick,
                         .picked = _bulk.picked(),
                         .selecting = _bulk.selecting(),
                         .notAddons = _notAddons,
                         .level = c.place().scope,
                         .wide = wide,
                         .editor = allows("recipe/edit"),
                         .approver = allows("recipe/approve"),
                         .seesRecipes = RecipeApi::canSeeRecipes(c),
                         .managesPrices = MenuApi::canManagePrices(c),
                         .managesStops = MenuApi::canManageStopList(c)};
}

// Built once in the constructor: the callbacks capture the page and read its state when they run,
// so they stay right after a reload. The zero timer behind the delayed ones has the page as its
// context, and Qt drops the call if the page is gone by then.
MenuListActions MenuScreen::listActions() {
    // Picks and folds run after the tap: they rebuild the list the tapped row sits in.
    const auto later = [this](std::function<void()> change) { QTimer::singleShot(0, this, std::move(change)); };
    return MenuListActions{
        .select = [this](const MenuPick& pick) { spawn(select(pick), QStringLiteral("menu pick")); },
        .toggle = [this, later](const QString& key) { later([this, key] { _bulk.toggle(key); }); },
        .setPicked = [this,
                      later](const QStringList& ids,
                             bool picked) { later([this, ids, picked] { _bulk.setPicked(ids, picked); }); },
        .fold = [this, later](const QStringList& ids,
                              bool folded) { later([this, ids, folded] { fold(ids, folded); }); },
        .openSemi =
            [this](const QString& itemId) {
                // The request is set before the place is opened, so that it is already there when
                // the other page looks for it. Without an openPlace handler, nothing opens.
                BusinessController& c = controller();
                c.focusRequest = QPair<QString, QString>(QStringLiteral("inventory_item"), itemId);
                if (c.openPlace)
                    c.openPlace(QStringLiteral("stock/semis"), false);
            },
        .stop = [this](const Dish& dish,
                       int off) { spawn(_rowActions.stop(dish, off), QStringLiteral("menu stop")); },
        .channel =
            [this](const MenuChannelChange& change) {
                spawn(_rowActions.channel(change), QStringLiteral("menu channel"));
            },
        .savePrice =
            [this](DishSize size, std::optional<MenuScopePrice> price, qint64 whole) {
                return _rowActions.savePrice(std::move(size), std::move(price), whole);
            },
        .addonsOff =
            [this](const QString& id, const QString& name) {
                spawn(_rowActions.addonsOff(id, name), QStringLiteral("hint off"));
            },
        .addonsAreDishes =
            [this](const QString& id, const QString& name) {
                spawn(_rowActions.addonsAreDishes(id, name), QStringLiteral("hint dishes"));
            },
        .branchName = [this](const QString& id) { return _rowActions.branchName(id); },
        .cityName = [this](const QString& id) { return controller().cityNames().value(id, id); }};
}

void MenuScreen::refreshList() {
    if (!_data) {
        _list->setEntries({});
        return;
    }
    std::vector<MenuList::Entry> rows =
        MenuListBuilder(listState(!narrowList()), _listActions, menuTexts(this)).entries();
    // Taken from the rows alone: once the top controls are added, the full entry list is not empty
    // even when no dish matches.
    const bool empty = rows.empty();
    std::vector<MenuList::Entry> entries;
    // Room for two entries beyond the rows: the top controls, and at the end either the empty note
    // or a blank heading 16 high that leaves space under the last row.
    entries.reserve(rows.size() + 2);
    if (_topInList)
        entries.push_back({.kept = _top, .height = 120});
    entries.insert(entries.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    if (empty) {
        // The bound text follows the language, but the wording also depends on the snapshot and
        // the filters, so it is set again here.
        _emptyNote->setText(emptyText(menuTexts(this)));
        entries.push_back({.kept = QPointer<QWidget>(_emptyNote.data()), .height = 56});
    } else
        entries.push_back({.heading = [] { return MenuHeading{}; }, .height = 16});
    _list->setEntries(std::move(entries));
}

// The order decides the wording: a menu without categories is called empty even while a search is
// on, and "nothing found" is kept for a menu that has categories but is narrowed. Before the first
// load the plain empty text is given.
QString MenuScreen::emptyText(const MenuTexts& m) const {
    if (_data && _data->categories().isEmpty())
        return allows("recipe/edit") ? m.menuEmptyStart() : m.menuEmpty();
    if (_data && view().narrowing())
        return m.nothingFound();
    return m.menuEmpty();
}

void MenuScreen::fold(const QStringList& ids, bool fold) {
    for (const QString& id : ids) {
        if (fold)
            _folded.insert(id);
        else
            _folded.remove(id);
    }
    // Redrawn before saving, so the fold shows at once and does not wait for the store.
    refresh();
    saveFolded();
}

void MenuScreen::saveFolded() {
    QStringList ids(_folded.begin(), _folded.end());
    // A QSet has no fixed order; sorting makes the same folds give the same text, for example
    // "a,b" whichever was folded first.
    ids.sort();
    if (auto store = controller().store())
        spawn(store->write(kFolded, ids.join(u',')), QStringLiteral("menu folded"));
}

// Restores what saveFolded wrote. The load does not wait for it: whichever ends later redraws the
// page. A missing or empty value leaves the set as it is, and without a store the folds last as
// long as the page.
void MenuScreen::readFolded() {
    auto store = controller().store();
    if (!store)
        return;
    calls().run(kFoldedRead, [this, store](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The task is held in a local of the coroutine, which outlives the wait. The other awaited
        // steps in the screen's calls are written the same way.
        auto readCall = store->read(kFolded);
        const std::optional<QString> value = co_await ticket.step(readCall);
        if (!value || value->isEmpty())
            co_return;
        const QStringList ids = value->split(u',', Qt::SkipEmptyParts);
        _folded = QSet<QString>(ids.begin(), ids.end());
        refresh();
    });
}

// ---- Loading ---------------------------------------------------------------------------------

QCoro::Task<void> MenuScreen::reload(bool quiet) {
    // Returns the running load so that afterSave can wait for it; other callers spawn it. When no
    // snapshot comes back, the page keeps what it had.
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The load's summary and prices count unless a load of the place's alone began after it.
        TabroCallTicket scopeTurn = calls().begin(kScope);
        auto snapshotCall = loadGuarded(this, [c] { return MenuApi(*c).snapshot(); }, quiet);
        std::optional<MenuSnapshot> snapshot = co_await ticket.step(snapshotCall);
        if (!snapshot)
            co_return;
        // Suppose the place changes while the snapshot is on its way: reloadScope has then begun
        // this key again, finish() is false, and the older prices are left out while the catalogue
        // is still taken. The scope is set before publish, whose refresh draws both together.
        if (scopeTurn.finish())
            _scope = std::move(snapshot->scope);
        publish(MenuData(std::move(snapshot->catalogue)), std::move(snapshot->withAddons),
                std::move(snapshot->notAddons));
        // Runs after publish because a requested dish is looked up in the new snapshot.
        openFocused();
    });
}

QCoro::Task<void> MenuScreen::reloadScope() {
    // A change of place reads just the summary and prices again; the catalogue, the pick and the
    // folds stay.
    return calls().runAwaited(kScope, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto scopeCall = MenuApi(controller()).scopeSnapshot();
        MenuScopeSnapshot scope = co_await ticket.step(scopeCall);
        publishScope(std::move(scope));
    });
}

void MenuScreen::publish(MenuData data, std::optional<QSet<QString>> withAddons, QSet<QString> notAddons) {
    // Both sets are replaced by each load, even when the records below prove the same and the old
    // snapshot is kept.
    _withAddons = std::move(withAddons);
    _notAddons = std::move(notAddons);
    // A read that brings the same records (the menu again in another language) keeps the
    // snapshot the open card holds: the card keeps its parts and only re-words them.
    if (!_data || !_data->sameRecords(data))
        _data = std::move(data);
    refresh();
    autoPick();
}

void MenuScreen::publishScope(MenuScopeSnapshot scope) {
    _scope = std::move(scope);
    refresh();
}

void MenuScreen::holdsDishes(const QString& categoryId) {
    // Marks the category locally, without a load; the next publish replaces the whole set with
    // what was read.
    _notAddons.insert(categoryId);
    refresh();
}

QWidget* MenuScreen::page() const {
    return const_cast<MenuScreen*>(this);
}

BusinessController& MenuScreen::business() const {
    return controller();
}

TabroScreenCalls& MenuScreen::flows() {
    return calls();
}

void MenuScreen::exportTable(const QString& key, MenuExport::Make make) {
    if (!_data)
        return;
    calls().run(key, [this, make](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The view and the snapshot are read when the export starts, so it is given the filters in
        // force at that moment.
        auto exportCall = make(this, controller(), view(), *_data);
        co_await ticket.step(exportCall);
    });
}

// ---- The pick and the card -------------------------------------------------------------------

void MenuScreen::openFocused() {
    BusinessController& c = controller();
    const std::optional<QString> version = c.takeFocus(QStringLiteral("recipe_version"));
    const std::optional<QString> product = c.takeFocus(QStringLiteral("product"));
    // A dish found in the snapshot wins over a requested version; one that is not there falls
    // through to the version.
    if (product && _data && _data->product(*product)) {
        spawn(select(MenuPick{.kind = MenuKind::dish, .id = *product}), QStringLiteral("menu focus"));
        return;
    }
    if (version)
        openFocusedVersion(*version);
}

// Follows a version to its recipe and from there either to the dish with that size, opened as a
// pick, or to the produced item, opened in its own window. If a link in this chain is missing, the
// call ends with nothing changed.
void MenuScreen::openFocusedVersion(QString versionId) {
    calls().run(kFocus, [this, versionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = controller();
        try {
            auto versionCall = RecipeApi(c).recipeVersion(versionId);
            const RecipeVersion version = co_await ticket.step(versionCall);
            if (!_data || !_data->recipes() || !version.recipeId)
                co_return;
            std::optional<Recipe> recipe;
            for (const Recipe& each : *_data->recipes())
                if (each.id == *version.recipeId) {
                    recipe = each;
                    break;
                }
            if (!recipe)
                co_return;
            if (recipe->productVariantId) {
                const QString sizeId = *recipe->productVariantId;
                for (const Dish& dish : _data->dishes())
                    for (const DishSize& size : dish.sizes)
                        if (size.id == sizeId) {
                            auto selectCall = select(MenuPick{.kind = MenuKind::dish,
                                                              .id = dish.id,
                                                              .productVariantId = sizeId,
                                                              .recipeVersionId = versionId});
                            // Ends right after the wait: a reload may have replaced _data in the
                            // meantime, and the loops over it must not go on.
                            co_await ticket.step(selectCall);
                            co_return;
                        }
            } else if (recipe->outputItemId) {
                const QString itemId = *recipe->outputItemId;
                // An item absent from the snapshot still opens, with just the recipe's id for its
                // output and the recipe's name filled in.
                const InventoryItem item = _data->item(itemId).value_or(
                    InventoryItem{.id = itemId, .name = recipe->name.value_or(QString())});
                // Spawned and not awaited, so this call can end while the recipe window is still
                // open.
                spawn(openSemiRecipe(this, c, item, versionId), QStringLiteral("semi recipe"));
            }
        } catch (const TabroFlowEnded&) {
            // Has to get past the catch-all below, which would otherwise swallow the signal that
            // the flow was ended.
            throw;
        } catch (...) {
            // A focus that cannot be followed leaves the page as it is.
        }
    });
}

// Picks the first active dish so that the card pane is not blank, at most once per page and only
// when it is visible with both panes side by side. After the user closes a card, none is picked
// again.
void MenuScreen::autoPick() {
    if (!_data || _pick || _autoPicked)
        return;
    if (!TabroMasterDetail::sideBySide(this, width()) || !isVisible())
        return;
    // Set before the search, so a menu with no active dish is not searched again on each resize or
    // load.
    _autoPicked = true;
    for (const Dish& dish : _data->dishes())
        if (dish.active) {
            const QString id = dish.id;
            QTimer::singleShot(0, this, [this, id] {
                // The user may have picked something before the timer fired; that pick stands.
                if (_pick)
                    return;
                _pick = MenuPick{.kind = MenuKind::dish, .id = id};
                _pinnedKey.reset();
                refresh();
            });
            return;
        }
}

QCoro::Task<bool> MenuScreen::mayLeave() {
    // Answers at once when nothing is unsaved; otherwise the user is asked. select and the shell's
    // leave check both come through here.
    if (!_dirty)
        return given(true);
    return valueOr(calls().runFor(kLeave,
                                   [this](TabroCallTicket& ticket) -> QCoro::Task<bool> {
                                       auto askCall = confirmDiscard(this);
                                       const bool discard = co_await ticket.step(askCall);
                                       // Cleared as soon as the user agrees to discard, so the
                                       // same edits are not asked about twice.
                                       if (discard)
                                           _dirty = false;
                                       co_return discard;
                                   }),
                    true);
}

QCoro::Task<void> MenuScreen::select(std::optional<MenuPick> pick) {
    // Picking the row already open does nothing, so it neither asks about unsaved edits nor resets
    // the card.
    if (pick && _pick && pick->same(*_pick))
        return doneTask();
    return calls().runAwaited(kPick, [this, pick](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto leaveCall = mayLeave();
        const bool yes = co_await ticket.step(leaveCall);
        if (!yes)
            co_return;
        // Changed only after the user has agreed, so a refusal leaves the old row marked and its
        // card open. The pinned key belonged to the card of a record just made and must not pass
        // to the next one.
        _pick = pick;
        _pinnedKey.reset();
        refresh();
    });
}

void MenuScreen::newDish() {
    if (!_data)
        return;
    if (_data->categories().isEmpty()) {
        showInfo(this, menuTexts(this).addCategoryFirst());
        return;
    }
    // Chooses the new dish's category from the pick: the picked category itself, the category of a
    // picked dish, or the parent of a dish not yet saved. Failing these it is the first category,
    // which exists because an empty menu has returned above.
    std::optional<QString> category;
    if (_pick && _pick->kind == MenuKind::category && _pick->id)
        category = _pick->id;
    else if (_pick && _pick->kind == MenuKind::dish) {
        if (_pick->id) {
            if (const auto dish = _data->product(*_pick->id))
                category = dish->categoryId;
        } else
            category = _pick->parentId;
    }
    if (!category)
        category = _data->categories().first().id;
    // A pick with a parent and no id stands for a dish not yet stored. Through select it still
    // asks about unsaved edits.
    spawn(select(MenuPick{.kind = MenuKind::dish, .parentId = category}), QStringLiteral("menu new dish"));
}

void MenuScreen::afterSave(MenuKind kind, const QString& id, std::optional<QString> pinnedKey) {
    calls().run(kCardSaved, [this, kind, id, pinnedKey](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The load comes first so that a new id can be found in the snapshot when it becomes the
        // pick. The pick is then set directly and not through select, so no question about unsaved
        // edits comes up after a save.
        auto loadCall = reload();
        co_await ticket.step(loadCall);
        _pinnedKey = pinnedKey;
        _pick = MenuPick{.kind = kind, .id = id};
        refresh();
    });
}

void MenuScreen::itemCreated(const InventoryItem& item) {
    if (!_data)
        return;
    // Adds the item to the snapshot in memory, so the open card can use it without waiting for a
    // load.
    _data = _data->withItem(item);
    refresh();
}

MenuCardState MenuScreen::cardState() const {
    // Hands over the optional snapshot itself, empty before the first load, where headState gives
    // a pointer. The same state serves both show and retext.
    return {.pick = _pick,
            .data = _data,
            .scope = _scope,
            .dirty = _dirty,
            .pinnedKey = _pinnedKey,
            .editor = allows("recipe/edit")};
}

void MenuScreen::refreshCard() {
    _cards->show(cardState());
}

#include "moc_menu_screen.cpp"
