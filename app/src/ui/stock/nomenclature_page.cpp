/*
 * Shows the stock items of a warehouse by folder and lets the user reorganise them. load() fetches
 * items and folders together into _items and _tree; _view, _expanded and _inside hold what the
 * user has picked, and changes to them end in _rebuild(). Operations run through calls(), where a
 * ticket steps over the dialogs, the server requests and the reload. Moving and deleting also
 * offer an undo through _undoable(), which sends the reverse requests and loads again. Menus and
 * undo messages can outlive the page, so their actions hold a QPointer to it and check it first.
 */
#include "ui/stock/nomenclature_page.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/items_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/common/xlsx.h"
#include "state/stock/stock_api.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/first_show.h"
#include "ui/stock/items_tab.h"
#include "ui/stock/name_dialog.h"
#include "ui/stock/nomenclature_parts.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/table.h"

#include <QApplication>
#include <QDrag>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace {

using namespace nomenparts;

} // namespace

// ---- The page --------------------------------------------------------------------------------

NomenclaturePage::NomenclaturePage(BusinessController& controller, Warehouse warehouse, QWidget* chooser,
                                   QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _chooser(chooser) {
    setObjectName(QStringLiteral("nomenclaturePage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The loading note and _body share the root layout with the same stretch, and one of them is
    // visible at a time: the note until the first successful load, the body from then on.
    _loading = new PageLoading(this, loadingNote(Strings::of(this).stock().loadingItems()), this);
    root->addWidget(_loading, 1);
    _body = new QWidget(this);
    _bodyLayout = new QVBoxLayout(_body);
    _bodyLayout->setContentsMargins(0, 0, 0, 0);
    _bodyLayout->setSpacing(0);
    _body->hide();
    root->addWidget(_body, 1);

    // The field and the table are made once and start hidden, as children of the page and not of
    // _body. Typing reaches _rebuild through _searchChanged, so a rebuild must not destroy the
    // field whose signal is still being handled.
    _search = new QLineEdit(this);
    _search->setObjectName(QStringLiteral("nomenclatureSearch"));
    _search->setClearButtonEnabled(false);
    _search->hide();
    connect(_search, &QLineEdit::textChanged, this, &NomenclaturePage::_searchChanged);
    _table = new TabroTable({.spacing = 10}, this);
    _table->setObjectName(QStringLiteral("registerTable"));
    _table->hide();
    // Presses and moves on the table's lines start item drags.
    _table->viewport()->setMouseTracking(true);
    // Watches the viewport to tell a click from a drag: a left press remembers its row and point,
    // a move far enough with the button still held starts the drag, and a release forgets the
    // press. _pressRow is -1 whenever no drag may start.
    struct DragFilter : QObject {
        NomenclaturePage* page;
        explicit DragFilter(NomenclaturePage* p) : QObject(p), page(p) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) {
                auto* e = static_cast<QMouseEvent*>(event);
                // A press with another button stores -1, which also cancels a left press
                // remembered before it.
                page->_pressRow = e->button() == Qt::LeftButton ? page->_table->rowAt(e->position().toPoint()) : -1;
                page->_pressAt = e->position().toPoint();
            } else if (event->type() == QEvent::MouseMove) {
                auto* e = static_cast<QMouseEvent*>(event);
                // The distance is measured from the press and not from the last move, so a slow
                // drag adds up. With a start distance of 10, a press at (100, 50) and a move to
                // (104, 53) gives 4 + 3 = 7 and stays a click; a move to (106, 55) gives 6 + 5 =
                // 11 and starts the drag.
                if (page->_pressRow >= 0 && (e->buttons() & Qt::LeftButton) &&
                    (e->position().toPoint() - page->_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
                    // The row is cleared before the drag starts, so that further moves of the same
                    // press, which may arrive while the drag runs, don't start a second one.
                    // Returning true then keeps this move from the table.
                    const int row = std::exchange(page->_pressRow, -1);
                    page->_startItemDrag(row);
                    return true;
                }
            } else if (event->type() == QEvent::MouseButtonRelease) {
                page->_pressRow = -1;
            }
            // Presses, releases and short moves go on to the table, so its own click handling
            // still works.
            return false;
        }
    };
    // The filter is a child of the page, which deletes it; its raw page pointer therefore stays
    // valid for as long as the filter lives.
    _table->viewport()->installEventFilter(new DragFilter(this));
    boundTexts(this).hint(_search, [this](const Strings& s) { return wide() ? s.goods().searchAll() : s.goods().searchShort(); });

    // Builds the page once before any data is there; shown() gives an empty list until load() has
    // filled both _items and _tree.
    _rebuild();
    spawn(load(), QStringLiteral("nomenclature load"));
    // When something else asked to focus an item, its cards open on top of this page, but not
    // before the page has first been shown.
    if (controller.hasFocus(QStringLiteral("inventory_item")))
        afterFirstShow(this, [this] { spawn(openCards(), QStringLiteral("nomenclature cards")); });
}

// QDrag::cancel is static and acts on the application's running drag, whoever began it, hence the
// check of this page's own flag.
NomenclaturePage::~NomenclaturePage() {
    // A drag still running would go on reading its data after the page and the drag are gone.
    if (_dragging)
        QDrag::cancel();
}

bool NomenclaturePage::_allows(const QString& action) const {
    return RightsTable::allowsAction(controller(), action);
}

bool NomenclaturePage::wide() const {
    return wideWidth();
}

// The right to see costs is asked anew on each call and set on a copy, so _view holds only the
// user's choices and a change of rights takes effect the next time the view is read.
NomenclatureView NomenclaturePage::view() const {
    NomenclatureView v = _view;
    v.costRight = StockApi(controller()).canSeeStockCost();
    return v;
}

// An empty list can mean "not loaded yet" as well as "nothing matches". The filters flag is handed
// on to nomenclatureShown; the Excel export passes true to get the list as filtered.
QList<InventoryItem> NomenclaturePage::shown(bool filters) const {
    if (!_items || !_tree)
        return {};
    return nomenclatureShown(*_items, *_tree, view(), filters);
}

// The parts around the search field and the table bind their words and follow the theme where
// they are made; only the table's painted lines are made again, in the new language or inks.
void NomenclaturePage::retranslate() {
    _fillTable();
}

void NomenclaturePage::restyle() {
    _fillTable();
}

// A resize that leaves wide() unchanged costs no rebuild; _builtWide is compared as 0 or 1.
void NomenclaturePage::widthChanged(WidthClass) {
    if (int(wide()) != _builtWide)
        _rebuild();
}

// Fetches the register again and redraws the page. The operations below await it after a
// successful change, so whatever they want kept, such as a new selection or an opened parent, has
// to be set before the call.
QCoro::Task<void> NomenclaturePage::load() {
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The pair counts as one action: a failure of either leaves the page as it was.
        using Loaded = QPair<QList<InventoryItem>, QList<InventoryFolder>>;
        auto pairCall = guard(this, [c]() -> QCoro::Task<Loaded> {
            auto itemsCall = StockApi(*c).itemsRegister(true);
            QList<InventoryItem> items = co_await std::move(itemsCall);
            auto foldersCall = StockApi(*c).inventoryFolders();
            QList<InventoryFolder> folders = co_await std::move(foldersCall);
            co_return Loaded(std::move(items), std::move(folders));
        });
        // An empty result means that one of the two requests failed. Nothing has been assigned by
        // then, so the old items and folders stay together, and on a first load the loading note
        // stays up.
        const auto pair = co_await ticket.step(pairCall);
        if (!pair)
            co_return;
        // Items and tree are replaced side by side with no await between them, so other code never
        // sees new items with old folders.
        _items = pair->first;
        _tree = FolderTree(pair->second);
        // The selected folder may have been deleted since the last load, here or by another user.
        // Dropping its id keeps the view from filtering by a folder that the tree no longer has.
        if (_view.selected && !_tree->byId().contains(*_view.selected))
            _view.selected.reset();
        // Only an empty set is filled, with the top-level folders, so the folders the user has
        // opened or closed keep their state through a reload. Once all of them are closed, the
        // next load opens the top level again.
        if (_expanded.isEmpty())
            for (const InventoryFolder& top : _tree->children(std::nullopt))
                _expanded.insert(top.id);
        // Runs on the first successful load only: the pointer is cleared along with the widget,
        // and later loads skip this block.
        if (_loading) {
            _loading->hide();
            _loading->deleteLater();
            _loading = nullptr;
            _body->show();
        }
        _rebuild();
    });
}

void NomenclaturePage::_searchChanged(const QString& text) {
    // The search is kept trimmed and in lower case, so " Milk " becomes "milk"; whatever compares
    // against it has to lower its own side too.
    _view.search = text.trimmed().toLower();
    _rebuild();
}

// Selects a folder, or no folder when id is empty, and opens it in the tree if it has children so
// that they can be seen at once.
void NomenclaturePage::_select(std::optional<QString> id, bool inside) {
    _view.selected = std::move(id);
    if (_view.selected && _tree && _tree->hasChildren(*_view.selected))
        _expanded.insert(*_view.selected);
    // Passing false does not leave the inside state, it only keeps it as it was. The way out is
    // _back() at the top level.
    _inside = inside || _inside;
    _rebuild();
}

void NomenclaturePage::_toggle(const QString& id) {
    if (_expanded.contains(id))
        _expanded.remove(id);
    else
        _expanded.insert(id);
    _rebuild();
}

// Goes one level up. From Sauces under Kitchen the first call selects Kitchen; the second finds no
// parent, clears the selection and leaves the inside state. With no tree or no selected folder it
// takes the second path straight away.
void NomenclaturePage::_back() {
    const std::optional<InventoryFolder> shownFolder = _tree ? _tree->folder(_view.selected) : std::nullopt;
    const std::optional<QString> parent = shownFolder ? shownFolder->parentId : std::nullopt;
    if (parent) {
        _view.selected = parent;
    } else {
        _view.selected.reset();
        _inside = false;
    }
    _rebuild();
}

// ---- Menus and dialogs -----------------------------------------------------------------------

void NomenclaturePage::folderMenu(const InventoryFolder& folder, const QPoint& globalPosition) {
    const GoodsTexts& g = Strings::of(this).goods();
    // The menu is the window's: its actions may come after the page is gone.
    const QPointer<NomenclaturePage> page(this);
    // The check of page comes before run() is called, and the run functions rely on it: they use
    // the pointer without a check of their own. The folder is captured by value, as the caller's
    // reference may be gone when the user picks an entry.
    const auto entry = [&](const QString& text, const QString& key, std::function<QCoro::Task<void>()> run) {
        return TabroMenuItem{.label = text, .action = [page, run] { if (page) spawn(run(), QStringLiteral("folder menu")); }, .key = key};
    };
    const QString id = folder.id;
    showTabroMenu(this,
                  {entry(g.rename(), QStringLiteral("folderRename"), [page, folder] { return page->renameFolder(folder); }),
                   entry(g.newSubfolder(), QStringLiteral("folderNewSub"), [page, id] { return page->newFolder(id); }),
                   entry(g.moveToFolder(), QStringLiteral("folderMove"), [page, folder] { return page->_moveFolderTo(folder); }),
                   entry(g.deleteFolder(), QStringLiteral("folderDelete"), [page, folder] { return page->deleteFolder(folder); })},
                  globalPosition);
}

// The answer has two layers: an empty outer value means the dialog was closed and nothing happens,
// an empty inner value means the root was chosen and is passed on as the target.
QCoro::Task<void> NomenclaturePage::_moveFolderTo(InventoryFolder folder) {
    return calls().runAwaited(QStringLiteral("moveFolderTo"), [this, folder](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _pickFolder(ticket, Strings::of(this).goods().moveToFolder(), folder.id);
        const auto target = co_await ticket.step(pickCall);
        if (!target)
            co_return;
        auto moveCall = moveFolder(folder, *target);
        co_await ticket.step(moveCall);
    });
}

// Moving is the only entry, so without the right to it no menu appears at all.
void NomenclaturePage::itemMenu(const InventoryItem& item, const QPoint& globalPosition) {
    if (!_allows(QStringLiteral("recipe/edit")))
        return;
    // The menu is the window's: its action may come after the page is gone.
    const QPointer<NomenclaturePage> page(this);
    const QString id = item.id;
    showTabroMenu(this,
                  {TabroMenuItem{.label = Strings::of(this).goods().moveToFolder(),
                                 .action =
                                     [page, id] {
                                         if (page)
                                             page->_moveItemTo(id);
                                     },
                                 .key = QStringLiteral("itemMove")}},
                  globalPosition);
}

void NomenclaturePage::_moveItemTo(QString id) {
    calls().run(QStringLiteral("moveItemTo"), [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // No moving folder is given, so the dialog leaves out the root option: an item has to go
        // into a folder. The check below still covers an empty inner value before it is
        // dereferenced twice.
        auto pickCall = _pickFolder(ticket, Strings::of(this).goods().moveToFolder(), std::nullopt);
        const auto target = co_await ticket.step(pickCall);
        if (!target || !*target)
            co_return;
        auto moveCall = moveItems({id}, **target);
        co_await ticket.step(moveCall);
    });
}

// Asks for a target folder and needs a loaded _tree. An empty outer value means the dialog was
// dismissed, an empty inner value means the root, otherwise the inner value is the folder's id.
// With movingId set the root is offered too, and the tree decides which folders that one may go
// to.
QCoro::Task<std::optional<std::optional<QString>>> NomenclaturePage::_pickFolder(TabroCallTicket& ticket, QString title,
                                                                                 std::optional<QString> movingId) {
    // The dialog works on its own copy, so a reload that replaces _tree while it is open can't
    // change the folders under the user's hand.
    const FolderTree tree = *_tree;
    TabroRoute* route = showTabroDialog(
        this,
        [tree, title, movingId](TabroRoute* r) {
            const GoodsTexts& g = appStrings().goods();
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            // Options from the left, a folder under its parent indented by its depth.
            const auto option = [&](const QString& text, const QString& key, int indent, const QString& value) {
                column->addWidget(new TabroButton({.label = text,
                                                   .action = [r, value] { r->pop(value); },
                                                   .kind = TabroButtonKind::text,
                                                   .fullWidth = true,
                                                   .key = key,
                                                   .inset = indent + 8},
                                                  content));
            };
            if (movingId)
                option(g.toRoot(), QStringLiteral("pickFolder-root"), 0, QString());
            for (const InventoryFolder& folder : tree.targetsFor(movingId)) {
                // The path includes the folder itself, so a top-level folder has depth 0. A path
                // of three names gives depth 2, an indent of 32 and, with the 8 that option()
                // adds, an inset of 40. The lower bound of 0 covers an empty path, which would
                // give -1.
                const int depth = int(folder.path.size()) - 1;
                option(tree.label(folder), QStringLiteral("pickFolder-") + folder.id, std::max(0, depth) * 16,
                       folder.id);
            }
            column->addStretch(1);
            auto* frame = new TabroDialogFrame({.title = title, .content = content, .onClose = [r] { r->dismiss(); }});
            frame->setObjectName(QStringLiteral("pickFolderDialog"));
            return frame;
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    // The root option pops an empty string, which is turned back into an empty inner value here.
    // The nested type is spelled out because a bare std::nullopt would read as a dismissed dialog.
    const QString id = answer->toString();
    co_return std::optional<std::optional<QString>>(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

// Shows a message for ten seconds with an undo button. The undo function must carry what it needs
// by value, since it runs long after the operation that made it has returned.
void NomenclaturePage::_undoable(QString message, std::function<QCoro::Task<void>()> undo) {
    // The message area is the frame's: its action may come after the page is gone.
    const QPointer<NomenclaturePage> page(this);
    MessageArea* area = MessageArea::of(this);
    area->hideMessage();
    area->showMessage(PageMessage{
        .text = message,
        .key = QStringLiteral("folderDone"),
        .duration = std::chrono::milliseconds(10000),
        .actionLabel = Strings::of(this).goods().undo(),
        .actionKey = QStringLiteral("folderUndo"),
        .onAction = [page, undo] {
            if (page)
                page->_undo(undo);
        }});
}

// Runs the reverse requests under guard and loads the page again only if they went through. No new
// undo is offered, so an undo can't itself be undone.
void NomenclaturePage::_undo(std::function<QCoro::Task<void>()> undo) {
    calls().run(QStringLiteral("undo"), [this, undo](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto undoCall = guard(this, undo);
        const bool undone = co_await ticket.step(undoCall);
        if (!undone)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Folder operations -----------------------------------------------------------------------

QCoro::Task<void> NomenclaturePage::newFolder(std::optional<QString> parentId) {
    return calls().runAwaited(QStringLiteral("newFolder"), [this, parentId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& s = Strings::of(this);
        const GoodsTexts& g = s.goods();
        auto nameCall = askName(this, NameAsk{.title = parentId ? g.newSubfolder() : g.newFolder(),
                                              .label = g.folderName(),
                                              .maxLength = 120,
                                              .confirm = g.create(),
                                              .cancel = g.cancel(),
                                              .fieldKey = QStringLiteral("folderName"),
                                              .confirmKey = QStringLiteral("folderNameSave")});
        const std::optional<QString> name = co_await ticket.step(nameCall);
        if (!name)
            co_return;
        BusinessController* c = &controller();
        const QString folderName = *name;
        auto createCall = guard(this, [c, folderName, parentId] { return StockApi(*c).createFolder(folderName, parentId); });
        const std::optional<InventoryFolder> created = co_await ticket.step(createCall);
        if (!created)
            co_return;
        // The parent is opened and the new folder selected before the reload, whose rebuild then
        // draws them. The selection survives load() because the fresh tree already holds the new
        // id.
        if (parentId)
            _expanded.insert(*parentId);
        _view.selected = created->id;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

QCoro::Task<void> NomenclaturePage::renameFolder(InventoryFolder folder) {
    return calls().runAwaited(QStringLiteral("renameFolder"), [this, folder](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const GoodsTexts& g = Strings::of(this).goods();
        const QString current = folder.name;
        auto nameCall = askName(this, NameAsk{.title = g.rename(),
                                              .label = g.folderName(),
                                              .initial = current,
                                              .maxLength = 120,
                                              .confirm = current.isEmpty() ? g.create() : g.save(),
                                              .cancel = g.cancel(),
                                              .fieldKey = QStringLiteral("folderName"),
                                              .confirmKey = QStringLiteral("folderNameSave")});
        const std::optional<QString> name = co_await ticket.step(nameCall);
        // Confirming the unchanged name ends here, without a request or a reload.
        if (!name || *name == current)
            co_return;
        BusinessController* c = &controller();
        const FolderChange change{.name = *name};
        auto updateCall = guard(this, [c, folder, change] { return StockApi(*c).updateFolder(folder, change); });
        const std::optional<InventoryFolder> updated = co_await ticket.step(updateCall);
        if (!updated)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// Moves a folder under target, or to the root when target is empty. Choosing the parent it already
// has returns a finished task, so no request is sent and no pointless undo is offered.
QCoro::Task<void> NomenclaturePage::moveFolder(InventoryFolder folder, std::optional<QString> target) {
    const std::optional<QString> previous = folder.parentId;
    if (previous == target)
        return doneTask();
    return calls().runAwaited(QStringLiteral("moveFolder"), [this, folder, target, previous](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto updateCall = guard(this, [c, folder, target] {
            return StockApi(*c).updateFolder(folder, FolderChange{.parentId = target});
        });
        const std::optional<InventoryFolder> moved = co_await ticket.step(updateCall);
        if (!moved)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        if (!_tree)
            co_return;
        const GoodsTexts& g = Strings::of(this).goods();
        const QString where = target ? _tree->name(target) : g.root();
        // The undo sends the version the move gave the folder.
        const InventoryFolder answered = *moved;
        const std::optional<QString> back = previous;
        _undoable(g.folderMovedTo(_tree->label(folder), where), [c, answered, back] {
            // The coroutine takes its data as parameters and captures nothing. Parameters are
            // copied into the coroutine's own frame, while captures live in the lambda object, a
            // temporary here that is gone once the call returns; reading them after the first
            // suspension would touch freed memory.
            return [](BusinessController* c, InventoryFolder answered, std::optional<QString> back) -> QCoro::Task<void> {
                auto undoCall = StockApi(*c).updateFolder(answered, FolderChange{.parentId = back});
                co_await std::move(undoCall);
            }(c, answered, back);
        });
    });
}

// Asks for confirmation and, for a folder with contents, where these should go. An empty outer
// value means cancelled; an empty inner value means delete without moving anything. It reads _tree
// and _items unchecked, which deleteFolder() checks before calling.
QCoro::Task<std::optional<std::optional<QString>>> NomenclaturePage::_askDelete(TabroCallTicket& ticket, InventoryFolder folder) {
    const FolderTree tree = *_tree;
    const QString id = folder.id;
    // The branch contains the folder itself, hence the minus one: two subfolders, one of which has
    // a child, make a branch of 4 and a count of 3.
    const int subfolders = int(tree.branch(id).size()) - 1;
    const int itemCount = int(folder.itemCount);
    bool holdsItems = false;
    for (const InventoryItem& item : *_items)
        if (nomenclatureFolderOf(item) == id)
            holdsItems = true;
    // The folder's own count and the loaded items are both consulted, and either is enough to make
    // it non-empty. Treating a folder with contents as empty would skip the question of where they
    // go.
    const bool empty = subfolders == 0 && itemCount == 0 && !holdsItems;
    const QList<InventoryFolder> targets = tree.targetsFor(id);
    // The contents go to the parent by default. A top-level folder has none, so the first possible
    // target is preselected; if there is no target either, nothing is.
    std::optional<QString> moveTo = folder.parentId;
    if (!moveTo && !targets.isEmpty())
        moveTo = targets.first().id;
    const QString title = Strings::of(this).goods().deleteTitle(tree.label(folder));
    TabroRoute* route = showTabroDialog(
        this,
        [=](TabroRoute* r) {
            const GoodsTexts& g = appStrings().goods();
            const TabroTheme& t = TabroTheme::of();
            // Shared between the select, which writes it, and the confirm button, which reads it
            // when pressed. It has to be on the heap because both callbacks run after this builder
            // has returned.
            auto chosen = std::make_shared<std::optional<QString>>(moveTo);
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            const auto fact = [&](const QString& glyph, const QString& text) {
                auto* row = new QHBoxLayout;
                row->setSpacing(10);
                QLabel* icon = label(content, glyph, 16, QFont::Normal, t.neutrals.muted, false);
                icon->setFixedWidth(18);
                row->addWidget(icon, 0, Qt::AlignTop);
                row->addWidget(label(content, text, 13, QFont::Normal, t.neutrals.muted), 1);
                column->addLayout(row);
            };
            auto* confirm = new TabroButton({.label = empty ? g.del() : g.moveAndDelete(),
                                             .kind = TabroButtonKind::danger,
                                             .compact = true,
                                             .key = QStringLiteral("folderDeleteConfirm")});
            // Sets the confirm button's action from the current choice: a folder with contents
            // gets one only once a target is chosen, an empty folder gets one regardless.
            const auto follow = [confirm, chosen, empty, r] {
                TabroButtonParams p = confirm->params();
                p.action = empty || *chosen ? std::function<void()>([r, chosen] { r->pop(QVariant(chosen->value_or(QString()))); })
                                            : std::function<void()>();
                confirm->setParams(p);
            };
            if (empty) {
                QLabel* line = label(content, g.folderEmpty(), 14, QFont::Normal, t.neutrals.muted);
                line->setObjectName(QStringLiteral("folderDeleteHolds"));
                column->addWidget(line);
            } else {
                QLabel* line = label(content, g.folderHolds(itemCount, subfolders), 14, QFont::Normal, t.neutrals.muted);
                line->setObjectName(QStringLiteral("folderDeleteHolds"));
                column->addWidget(line);
                column->addSpacing(6);
                column->addWidget(label(content, g.moveContentsTo(), 13, QFont::Medium, t.neutrals.text));
                std::vector<std::pair<QVariant, QString>> options;
                for (const InventoryFolder& target : targets)
                    options.emplace_back(QVariant(target.id), target.path.join(QStringLiteral(" › ")));
                auto* select = new TabroSelect({.value = moveTo ? std::optional<QVariant>(QVariant(*moveTo)) : std::nullopt,
                                                .options = options,
                                                .onChanged =
                                                    [chosen, follow](const QVariant& v) {
                                                        *chosen = v.toString();
                                                        follow();
                                                    },
                                                .label = g.moveContentsTo()},
                                               content);
                select->setObjectName(QStringLiteral("folderDeleteMoveTo"));
                column->addWidget(select);
                fact(QStringLiteral("⟲"), g.deleteKeeps());
            }
            fact(QStringLiteral("↶"), g.deleteUndo());
            // Gives the button its first action, as it was made without one. An empty folder has
            // no select to trigger this later, so without the call its deletion could never be
            // confirmed.
            follow();
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = g.cancel(),
                                            .action = [r] { r->dismiss(); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = QStringLiteral("folderDeleteCancel")},
                                           footer));
            confirm->setParent(footer);
            row->addWidget(confirm);
            auto* frame = new TabroDialogFrame({.title = title, .content = content, .footer = footer, .onClose = [r] { r->dismiss(); }});
            frame->setObjectName(QStringLiteral("folderDeleteDialog"));
            return frame;
        },
        520);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    const QString target = answer->toString();
    // For an empty folder the popped value is ignored. Empty Sauces under Kitchen still pops
    // Kitchen's id, the preselected target, but the result says there is nothing to move; with
    // contents the same id is returned as the target.
    co_return std::optional<std::optional<QString>>(empty || target.isEmpty() ? std::nullopt : std::optional<QString>(target));
}

QCoro::Task<void> NomenclaturePage::deleteFolder(InventoryFolder folder) {
    if (!_tree || !_items)
        return doneTask();
    return calls().runAwaited(QStringLiteral("deleteFolder"), [this, folder](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = _askDelete(ticket, folder);
        const std::optional<std::optional<QString>> asked = co_await ticket.step(askCall);
        if (!asked)
            co_return;
        const QString id = folder.id;
        // The branch and the shown name are taken before the deletion, because the reload below
        // replaces the tree with one that no longer has this folder.
        const QSet<QString> branch = _tree->branch(id);
        const QString shownName = _tree->label(folder);
        BusinessController* c = &controller();
        const std::optional<QString> moveTo = *asked;
        auto deleteCall = guard(this, [c, id, moveTo] { return StockApi(*c).deleteFolder(id, moveTo); });
        const std::optional<FolderDeletion> answer = co_await ticket.step(deleteCall);
        if (!answer)
            co_return;
        // A selection on the folder or anywhere beneath it moves to where the contents went, or is
        // cleared if they went nowhere. This comes before the reload so that the rebuild already
        // shows the right place.
        if (_view.selected && branch.contains(*_view.selected)) {
            _view.selected = answer->movedTo;
        }
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        const InventoryFolder deleted = folder;
        const FolderDeletion moved = *answer;
        _undoable(Strings::of(this).goods().folderDeleted(shownName), [c, deleted, moved] {
            // Made again as a new folder; its contents go back in, subfolders with their fresh versions.
            return [](BusinessController* c, InventoryFolder deleted, FolderDeletion moved) -> QCoro::Task<void> {
                // The new folder has to exist first, since it gets a new id and both the items and
                // the subfolders are sent to that one.
                auto createCall = StockApi(*c).createFolder(deleted.name, deleted.parentId, deleted.nameKk);
                const InventoryFolder made = co_await std::move(createCall);
                const QString madeId = made.id;
                if (!moved.movedItemIds.isEmpty()) {
                    auto moveCall = StockApi(*c).moveItems(moved.movedItemIds, madeId);
                    co_await std::move(moveCall);
                }
                auto foldersCall = StockApi(*c).inventoryFolders();
                const FolderTree fresh(co_await std::move(foldersCall));
                // Each moved subfolder is hung directly under the new folder. One that has
                // disappeared in the meantime is skipped, so the rest can still go back.
                for (const QString& subId : moved.movedFolderIds) {
                    const std::optional<InventoryFolder> sub = fresh.folder(subId);
                    if (!sub)
                        continue;
                    auto parentCall = StockApi(*c).updateFolder(*sub, FolderChange{.parentId = madeId});
                    co_await std::move(parentCall);
                }
            }(c, deleted, moved);
        });
    });
}

// Moves items into one folder and offers an undo that returns them to the folders they came from,
// which may differ from item to item.
QCoro::Task<void> NomenclaturePage::moveItems(QStringList itemIds, QString folderId) {
    return calls().runAwaited(QStringLiteral("moveItems"), [this, itemIds, folderId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto moveCall = guard(this, [c, itemIds, folderId] { return StockApi(*c).moveItems(itemIds, folderId); });
        const std::optional<QList<ItemMove>> entries = co_await ticket.step(moveCall);
        if (!entries)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        if (!_tree)
            co_return;
        // Grouped by the folder each item left, groups in order of first appearance.
        QList<QPair<QString, QStringList>> groups;
        for (const ItemMove& entry : *entries) {
            // An item the server names no source for stays where it went.
            if (!entry.fromFolderId)
                continue;
            const QString fromId = *entry.fromFolderId;
            // If A and C left folder F1 and B left F2, the answer A, B, C gives the groups F1: A,
            // C and F2: B, and the undo sends two requests instead of three.
            auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == fromId; });
            if (at == groups.end())
                groups.append({fromId, {entry.itemId}});
            else
                at->second << entry.itemId;
        }
        // The message counts the items asked for, not the entries the server answered with.
        const QString message = Strings::of(this).goods().movedTo(int(itemIds.size()), _tree->name(folderId));
        _undoable(message, [c, groups] {
            return [](BusinessController* c, QList<QPair<QString, QStringList>> groups) -> QCoro::Task<void> {
                // One request per group, as a request names a single target folder; they run one
                // after another in the order of the groups.
                for (const auto& [from, ids] : groups) {
                    auto backCall = StockApi(*c).moveItems(ids, from);
                    co_await std::move(backCall);
                }
            }(c, groups);
        });
    });
}

// Opens the item cards for this warehouse and the selected folder as a full page. The wanted item
// isn't among the tab's parameters: it travels in the controller's focusRequest, so it must be set
// before the tab is made. Without an id, a request already waiting there is left alone, which the
// constructor relies on.
QCoro::Task<void> NomenclaturePage::openCards(std::optional<QString> itemId) {
    if (itemId)
        controller().focusRequest = QPair<QString, QString>(QStringLiteral("inventory_item"), *itemId);
    return calls().runAwaited(QStringLiteral("cards"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const Warehouse warehouse = _warehouse;
        const std::optional<QString> folderId = _view.selected;
        auto pageCall = openFullPage(this, Strings::of(this).goods().secItems(), [c, warehouse, folderId](QWidget*) {
            return static_cast<QWidget*>(new ItemsTab(*c, ItemsTabParams{.warehouse = warehouse, .folderId = folderId}));
        });
        co_await ticket.step(pageCall);
        // The cards may have changed items, so the register is loaded again once the page's task
        // has finished.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// Exports the rows the user currently sees, with search and filters applied. Before the first load
// there is nothing to export and a finished task is returned.
QCoro::Task<void> NomenclaturePage::excel() {
    if (!_tree)
        return doneTask();
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();
    // Read once and used for both the header and the rows, so the cost column is present in both
    // or in neither and the columns stay aligned.
    const bool cost = StockApi(controller()).canSeeStockCost();
    QStringList header{g.colName(), g.colArticle(), g.colKind(), g.colFolder(), g.colUnit(), g.colBalance()};
    if (cost)
        header << g.colUnitCost();
    QList<QVariantList> rows;
    for (const InventoryItem& item : shown(true)) {
        const std::optional<QString>& onHand = item.onHand;
        // The order of the values must match the header above. Balances go in as XlsxNumber, made
        // from the stored text, and an unknown balance leaves the cell empty instead of claiming
        // zero; the price below is treated the same way.
        QVariantList row{item.name, item.article.value_or(QString()),
                         s.items().kind(item.type),
                         _tree->path(nomenclatureFolderOf(item)).join(QStringLiteral(" › ")),
                         s.stock().unit(item.baseUnit),
                         onHand ? QVariant::fromValue(XlsxNumber{*onHand}) : QVariant()};
        if (cost) {
            const std::optional<QString> price = nomenclaturePrice(item);
            row << (price ? QVariant::fromValue(XlsxNumber{*price}) : QVariant());
        }
        rows << row;
    }
    return exportExcel(this, controller(), g.itemsFile(), header, rows);
}

#include "moc_nomenclature_page.cpp"
