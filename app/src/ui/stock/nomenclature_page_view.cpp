// The items page's widgets: the folder rows, the tree and list panels, the phone's tiles and
// list, and the drags that start from them.
#include "ui/stock/nomenclature_page.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/items_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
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
#include "ui/stock/items_tab.h"
#include "ui/stock/name_dialog.h"
#include "ui/stock/nomenclature_parts.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace {


using namespace nomenparts;

// The flag gives the line's own orientation, not the layout's: a vertical divider stands between
// the tree and the list in a horizontal row, a horizontal one lies under the toolbar.
QWidget* divider(QWidget* parent, bool vertical) {
    return new TabroDivider(vertical ? Qt::Vertical : Qt::Horizontal, parent);
}

// A checkable button flips its own mark on a click before onToggle runs. The callers change the
// page's view and rebuild, so the mark on screen comes back from the view through checked, not
// from the button. The key becomes the object name by which the chip can be found.
QPushButton* chip(QWidget* parent, const QString& text, const QString& key, bool checked, std::function<void()> onToggle) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(key);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setProperty("kind", QStringLiteral("secondary"));
    QObject::connect(button, &QPushButton::clicked, parent, [onToggle] { onToggle(); });
    return button;
}

// A drag image: the name on a raised rounded surface.
QPixmap dragChip(const QWidget* context, const QString& text) {
    const TabroTheme& t = TabroTheme::of(context);
    QFont font = QApplication::font();
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    // The extra 54 px of width are the room around the text: it starts at 40 (14 margin, 18 for
    // the square, 8 gap) and leaves 14 at the right. A name 100 px wide gives a chip of 154, with
    // the square at 14 to 26 and the text from 40 to 140.
    const QSize size(metrics.horizontalAdvance(text) + 28 + 26, metrics.height() + 20);
    const qreal ratio = context ? context->devicePixelRatioF() : 1.0;
    // The pixmap is made in device pixels and then told its ratio, so all painting below stays in
    // logical units. At ratio 2 a chip of 154 by 40 has 308 by 80 pixels behind it and stays
    // sharp.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(t.neutrals.border);
    p.setBrush(t.neutrals.surface);
    // The half pixel inset puts the centre of the one pixel pen in the middle of a pixel, so the
    // border is not cut off at the pixmap's edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(t.palette.color);
    p.drawRoundedRect(QRectF(14, size.height() / 2.0 - 6, 12, 12), 3, 3);
    p.setPen(t.neutrals.text);
    p.setFont(font);
    p.drawText(QRect(14 + 18 + 8, 0, size.width() - 40, size.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    return pixmap;
}

} // namespace

namespace nomenparts {

// Takes a finished colour and styles the label with it here. The overload below takes a ThemeInk,
// a function from theme to colour, and hands it to followTheme; labels that must change with the
// theme use that one.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color, bool wrap) {
    QLabel* l = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(l, size, weight, color);
    return l;
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink, bool wrap) {
    return followTheme(tabroMakeLabel(parent, text, wrap), size, weight, std::move(ink));
}

} // namespace nomenparts

// ---- Folder rows -----------------------------------------------------------------------------

// One row of the folder tree: tap, toggle, the menu at the pointer, and for folders a drag
// source and a drop target with a highlight while an acceptable drag hovers.
class NomenclatureFolderRow : public QFrame {
public:
    // An empty folder stands for the "all" row. Such a row takes no drops, and dropEvent relies on
    // this: it reads _folder->id with no check of its own.
    NomenclatureFolderRow(NomenclaturePage* page, std::optional<InventoryFolder> folder, QWidget* parent)
        : QFrame(parent), _page(page), _folder(std::move(folder)) {
        setAcceptDrops(bool(_folder));
        setMinimumHeight(44);
        setCursor(Qt::PointingHandCursor);
    }
    // The builder fills these in after construction. draggable may be set just for a row that has
    // a folder, because mouseMoveEvent reads _folder without asking.
    std::function<void()> onTap;
    std::function<void(QPoint)> onMenu;
    bool selected = false;
    bool draggable = false;
    bool highlighted() const { return _highlight; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = TabroTheme::of(this);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.palette.soft);
            // The selection's fill is painted before the highlight's outline, so a selected row
            // that is also a drop target shows both. The outline is 2 px wide and centred 1 px
            // inside the edge, which keeps its whole width within the row.
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        }
        if (_highlight) {
            p.setPen(QPen(t.palette.color, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // With a menu set, the right press ends here and does not go on to the base class. A row
        // without one, such as "all" or a row of a user who may not manage folders, treats the
        // press as a plain frame would.
        if (event->button() == Qt::RightButton && onMenu) {
            onMenu(event->globalPosition().toPoint());
            return;
        }
        if (event->button() == Qt::LeftButton)
            _pressAt = event->position().toPoint();
        QFrame::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // The press becomes a drag once the pointer has gone startDragDistance, counted as
        // horizontal plus vertical way. With a distance of 10, a move of 6 and 3 is still a tap
        // and a move of 6 and 4 starts the drag.
        if (!draggable || !(event->buttons() & Qt::LeftButton) || !_pressAt ||
            (event->position().toPoint() - *_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        // Forgetting the press before the drag starts keeps later moves from starting a second
        // one, and keeps a release after the drag from counting as a tap.
        _pressAt.reset();
        if (!_page)
            return;
        // _runDrag returns when the drag has ended, and a rebuild in the meantime may have deleted
        // this row. The guarded pointer is checked before the row is touched again; setting a null
        // effect then deletes the fade, which the widget owns.
        const QPointer<NomenclatureFolderRow> row(this);
        // The row stays in place, faded, while it is dragged.
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(0.45);
        setGraphicsEffect(fade);
        _page->_runDrag({.folderId = _folder->id, .name = _page->_tree->label(*_folder)});
        if (row)
            setGraphicsEffect(nullptr);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A tap needs the press to have begun on this row and the release to fall inside it, so
        // sliding off the row before letting go cancels it. The press is cleared before onTap,
        // since onTap leads to a rebuild that replaces the rows, and nothing of the row is used
        // after that call.
        const bool tap = event->button() == Qt::LeftButton && _pressAt && rect().contains(event->position().toPoint());
        _pressAt.reset();
        if (tap && onTap)
            onTap();
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // The highlight goes on just for a drag that this folder would take. A folder dragged over
        // its own sub-folder therefore gets no outline, and the event is ignored.
        if (accepts(event->mimeData())) {
            event->acceptProposedAction();
            _highlight = true;
            update();
        } else {
            event->ignore();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        // The question is asked again at each move and not remembered from the enter event,
        // because a reload during the drag can replace the tree that the answer depends on.
        if (accepts(event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override {
        _highlight = false;
        update();
    }
    void dropEvent(QDropEvent* event) override {
        // Qt sends no leave event after a drop, so the highlight has to be cleared here too,
        // whether the drop is taken or refused.
        _highlight = false;
        update();
        const std::optional<NomenclatureDrag> drag = payload(event->mimeData());
        if (!drag || !_page || !_page->acceptsDrop(*drag, _folder->id)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        // After the drag's own loop has ended.
        const QPointer<NomenclaturePage> page(_page);
        // The target and the payload are copied out because the row and the mime data may be gone
        // when the timer fires. The page is the timer's context, so its destruction cancels the
        // call, and drop() asks acceptsDrop once more at that moment.
        const QString target = _folder->id;
        const NomenclatureDrag dropped = *drag;
        QTimer::singleShot(0, page, [page, dropped, target] {
            if (page)
                page->drop(dropped, target);
        });
    }

private:
    // Drags that lack the page's own mime type yield nothing, so text or files dragged in from
    // elsewhere are refused before any decoding.
    static std::optional<NomenclatureDrag> payload(const QMimeData* mime) {
        if (!mime || !mime->hasFormat(NomenclatureDrag::mimeType))
            return std::nullopt;
        return NomenclatureDrag::decode(mime->data(NomenclatureDrag::mimeType));
    }
    // Both the folder and the page are checked before use, so the "all" row and a row that
    // outlives its page answer no. The rights and the tree's shape are judged by the page's
    // acceptsDrop.
    bool accepts(const QMimeData* mime) const {
        const std::optional<NomenclatureDrag> drag = payload(mime);
        return drag && _folder && _page && _page->acceptsDrop(*drag, _folder->id);
    }

    QPointer<NomenclaturePage> _page;
    std::optional<InventoryFolder> _folder;
    std::optional<QPoint> _pressAt;
    bool _highlight = false;
};

// ---- Panels' builders ----------------------------------------------------------------------

// The wide form's folder tree: "all", the folders as far as they are open, new folder and hint.
class NomenclatureTreePanel {
public:
    explicit NomenclatureTreePanel(NomenclaturePage* page) : _page(page) {}
    QWidget* build() const;

private:
    // The builder is a temporary inside _rebuild and is gone once build() returns. Callbacks given
    // to the widgets must therefore capture the page, not this; the same holds for the two
    // builders below.
    NomenclaturePage* _page;
};

// The items of the page's scope: the search line, the scope's path or the found count, the
// filters, then the table (wide) or a list of rows (narrow). The search field and the table are
// the page's: they move into the new panel.
class NomenclatureListPanel {
public:
    explicit NomenclatureListPanel(NomenclaturePage* page) : _page(page) {}
    QWidget* build(bool wideForm) const;

private:
    NomenclaturePage* _page;
};

// The narrow form: the start's folder tiles, and one folder with its sub-folders and items.
class NomenclaturePhoneForm {
public:
    explicit NomenclaturePhoneForm(NomenclaturePage* page) : _page(page) {}
    QWidget* start() const;
    QWidget* folderList() const;

private:
    // A count above zero in noPrice or noRecipe adds its chip to the tile. strong marks the "all"
    // tile, which gets the filled icon and a coloured border, while folder tiles pass false.
    QWidget* _tile(const QString& key, const TextOf& text, qint64 count, qint64 noPrice, qint64 noRecipe,
                   std::function<void()> onTap, bool strong) const;

    NomenclaturePage* _page;
};

// ---- Panels --------------------------------------------------------------------------------

void NomenclaturePage::_rebuild() {
    // Without items and tree there is nothing to show, so just the form is noted: 1 for wide, 0
    // for narrow, in place of the initial -1. Everything below may then dereference both.
    if (!_items || !_tree) {
        _builtWide = int(wide());
        return;
    }
    // The language flag is set before any panel is built, because some readers take names straight
    // from _tree, such as the folder row when it names its drag image.
    _tree->kk = Strings::of(this).langCode() == QStringLiteral("kk");
    const bool isWide = wide();
    _builtWide = int(isWide);
    // The focus is read before the field is moved, since giving a widget a new parent hides it and
    // takes its focus. Without this, a rebuild caused by typing would stop the typing.
    const bool searchFocused = _search->hasFocus();
    // The search field and the table live across rebuilds; everything around them is made anew.
    _search->setParent(this);
    _search->hide();
    _table->setParent(this);
    _table->hide();
    // The section's warehouse chooser is the section's: it must not go with the old toolbar.
    if (_chooser) {
        _chooser->hide();
        _chooser->setParent(this);
    }
    // The old panels may go at this point and not earlier: the search field, the table and the
    // chooser were children of those panels and had to be moved to the page first, or they would
    // be destroyed with them.
    tabroEmptyLayout(_bodyLayout);
    // Wide, the tree keeps 300 px and the list takes the rest of the row. Narrow, the tiles show
    // just while the user is not inside a folder and the search is empty; a search begun on the
    // tiles therefore switches to the list form without setting _inside.
    if (isWide) {
        _bodyLayout->addWidget(_toolbar());
        _bodyLayout->addWidget(divider(_body, false));
        auto* row = new QWidget(_body);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        QWidget* tree = NomenclatureTreePanel(this).build();
        tree->setFixedWidth(300);
        line->addWidget(tree);
        line->addWidget(divider(row, true));
        line->addWidget(NomenclatureListPanel(this).build(true), 1);
        _bodyLayout->addWidget(row, 1);
    } else if (!_inside && _view.search.isEmpty()) {
        _bodyLayout->addWidget(NomenclaturePhoneForm(this).start(), 1);
    } else {
        _bodyLayout->addWidget(NomenclaturePhoneForm(this).folderList(), 1);
    }
    // The accessible name is taken from the placeholder, which the panel built above has just
    // chosen for the form, long or short. This line must therefore follow the build.
    _search->setAccessibleName(_search->placeholderText());
    // The field was hidden for the move, so it is shown again once it sits in its new panel, and
    // the focus is given back last. The table is shown by the list panel itself, and just when it
    // has rows in the wide form.
    _search->show();
    if (searchFocused)
        _search->setFocus();
}

// Sets the language on the page's one shared tree and returns that same tree, not a copy. Texts
// that are written again on a change of language go through here, so the names they read match the
// strings they were given. The tree must be loaded, and the reference should be used at once, not
// kept.
const FolderTree& NomenclaturePage::_treeIn(const Strings& strings) {
    _tree->kk = strings.langCode() == QStringLiteral("kk");
    return *_tree;
}

// The table's rows are painted from lines made in the language of the moment: a new language
// makes the lines again, in the same table.
void NomenclaturePage::_fillTable() {
    // The list panel empties _tableItems when it shows the narrow list or the empty note. A call
    // made in those forms, for example after a change of language, then leaves the hidden table as
    // it is.
    if (_tableItems.isEmpty())
        return;
    const Strings& s = Strings::of(this);
    const NomenclatureView v = view();
    // The table calls makeRow by index later on, so the callback carries its own copy of the list.
    // Row i of rows and item i of list then stay the same item even when a reload replaces
    // _tableItems.
    const QList<InventoryItem> list = _tableItems;
    const NomenclatureRows rows = nomenclatureRows(s, list, _treeIn(s), _tablePathLine, v.costRight);
    const bool edit = _allows(QStringLiteral("recipe/edit"));
    const auto make = [page = this, rows, list, edit](int i) {
        TabroTableRow row = rows.make(i);
        const InventoryItem item = list[i];
        const QString id = item.id;
        row.onTap = [page, id] { spawn(page->openCards(id), QStringLiteral("nomenclature cards")); };
        // Opening the cards is open to each user who sees the row; the menu is set just with the
        // edit right. Rights are read when the rows are filled, so a change in them shows after
        // the next fill.
        if (edit)
            row.onMenu = [page, item](QPoint at) { page->itemMenu(item, at); };
        return row;
    };
    _table->setParams({.columns = nomenclatureColumns(s, v.costRight),
                       .spacing = 10,
                       .rowCount = rows.count,
                       .makeRow = make,
                       .twoLines = rows.twoLines});
}

// The folder is made with no parent id, the same empty value with which children() is asked for
// the top level. A button bound this way has its label written now and again at a change of
// language.
QWidget* NomenclaturePage::_newFolderButton(QWidget* parent) {
    auto* button = new TabroButton(
        {.label = Strings::of(this).goods().newFolder(),
         .action = [this] { spawn(newFolder(std::nullopt), QStringLiteral("new folder")); },
         .glyph = TabroIcon::named(u"add"),
         .kind = TabroButtonKind::text,
         .compact = true,
         .key = QStringLiteral("folderNew")},
        parent);
    return boundTexts(this).text(button, &GoodsTexts::newFolder);
}

// One button with two faces: with the edit right it reads as adding an item and is the main
// button, without it it leads to the cards as a secondary one. Action and key are the same in
// both. The bound text captures edit, so a change of language keeps the face that was built.
QWidget* NomenclaturePage::_cardsButton(QWidget* parent) {
    const GoodsTexts& g = Strings::of(this).goods();
    const bool edit = _allows(QStringLiteral("recipe/edit"));
    auto* button = new TabroButton({.label = edit ? g.addItem() : g.cards(),
                            .action = [this] { spawn(openCards(), QStringLiteral("nomenclature cards")); },
                            .glyph = edit ? TabroIcon(TabroIcon::named(u"add")) : TabroIcon(TabroIcon::named(u"chevron_right")),
                            .kind = edit ? TabroButtonKind::main : TabroButtonKind::secondary,
                            .compact = true,
                            .key = QStringLiteral("registerCards")},
                           parent);
    return boundTexts(this).text(button, [edit](const Strings& s) { return edit ? s.goods().addItem() : s.goods().cards(); });
}

QWidget* NomenclaturePage::_toolbar() {
    const GoodsTexts& g = Strings::of(this).goods();
    BoundTexts& texts = boundTexts(this);
    auto* bar = new QWidget(_body);
    bar->setObjectName(QStringLiteral("nomenclatureToolbar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 12, 24, 12);
    row->setSpacing(12);
    row->addWidget(texts.text(label(bar, g.secItems(), 20, QFont::Bold, textInk, false), &GoodsTexts::secItems));
    row->addWidget(_cardsButton(bar));
    row->addStretch(1);
    // Adding the chooser to this row makes the toolbar its parent, although the page does not own
    // it by design. That is why _rebuild must take it out before the toolbar is emptied away. It
    // was hidden there, hence the show().
    if (_chooser) {
        row->addWidget(_chooser);
        _chooser->show();
    }
    row->addWidget(texts.text(new TabroButton({.label = g.excel(),
                                               .action = [this] { spawn(excel(), QStringLiteral("nomenclature excel")); },
                                               .glyph = TabroIcon::named(u"download"),
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = QStringLiteral("registerExcel")},
                                              bar),
                              &GoodsTexts::excel));
    return bar;
}

// A count of zero gets no chip, so two zeros give a box with nothing to see in it. The tree and
// the tiles test the counts first and skip the box; the list's path line adds it for any folder.
// The counts are fixed at build time, and a change of language rewrites just the words.
QWidget* NomenclaturePage::_problems(qint64 noPrice, qint64 noRecipe, QWidget* parent) {
    const GoodsTexts& g = Strings::of(this).goods();
    BoundTexts& texts = boundTexts(this);
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (noPrice > 0)
        row->addWidget(texts.text(new TabroChip(g.noPriceCount(int(noPrice)), TabroStatus::attention, box),
                                  [noPrice](const Strings& s) { return s.goods().noPriceCount(int(noPrice)); }));
    if (noRecipe > 0)
        row->addWidget(texts.text(new TabroChip(g.noRecipeCount(int(noRecipe)), TabroStatus::problem, box),
                                  [noRecipe](const Strings& s) { return s.goods().noRecipeCount(int(noRecipe)); }));
    row->addStretch(1);
    return box;
}

QWidget* NomenclatureTreePanel::build() const {
    NomenclaturePage* const page = _page;
    const GoodsTexts& g = Strings::of(page).goods();
    BoundTexts& texts = boundTexts(page);
    // The right to manage folders governs dragging rows, their menus and the new folder button;
    // the right to edit governs moving items onto a folder. The hint at the bottom speaks to both,
    // so either right is enough to show it.
    const bool manage = page->_allows(QStringLiteral("folder/manage"));
    const bool edit = page->_allows(QStringLiteral("recipe/edit"));
    auto* scroll = new QScrollArea(page->_body);
    scroll->setObjectName(QStringLiteral("folderTree"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget at the end hands it to the scroll area, which owns
    // it from then on.
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(2);

    // Builds one row and adds it to the column. It captures by reference, which is fine while it
    // is called just within build(); what outlives the build, such as the toggle's click, captures
    // the page and a copied id instead. An empty expanded means the row has nothing to open.
    const auto makeRow = [&](const QString& key, const TextOf& text, qint64 count, int depth, bool selected,
                             std::optional<bool> expanded, qint64 noPrice, qint64 noRecipe,
                             std::optional<InventoryFolder> folder, std::function<void()> onTap) {
        auto* row = new NomenclatureFolderRow(page, folder, inner);
        row->setObjectName(key);
        row->selected = selected;
        row->onTap = std::move(onTap);
        auto* line = new QHBoxLayout(row);
        // Each level moves the row's content 18 px to the right: a folder at depth 2 starts at 40.
        // The indent is a margin inside the row, so the fill, the highlight and the tap area keep
        // the full width.
        line->setContentsMargins(depth * 18 + 4, 4, 8, 4);
        line->setSpacing(6);
        // The slot keeps its 28 px even when there is no toggle, so names at the same depth line
        // up whether or not a folder has sub-folders. The toggle is a button of its own, so
        // clicking it opens or closes the branch without selecting the folder.
        auto* slot = new QWidget(row);
        slot->setFixedWidth(28);
        if (expanded && folder) {
            auto* toggle = new QToolButton(slot);
            toggle->setIcon((*expanded ? TabroIcon::named(u"expand_more") : TabroIcon::named(u"chevron_right")).toIcon());
            toggle->setObjectName(key + QStringLiteral("-toggle"));
            toggle->setAutoRaise(true);
            toggle->setFixedSize(28, 28);
            const QString id = folder->id;
            QObject::connect(toggle, &QToolButton::clicked, page, [page, id] { page->_toggle(id); });
        }
        line->addWidget(slot);
        auto* icon = new QLabel(row);
        // A folder is drawn open when it is selected or when its branch holds the selected folder.
        // If C lies in B and B in A, selecting C draws A open as well, so a collapsed A still
        // shows where the selection is. This is apart from the toggle, which tells whether the
        // sub-folders are listed.
        const TabroIcon mark = folder ? (selected || (page->_view.selected && page->_tree->branch(folder->id).contains(*page->_view.selected)) ? TabroIcon::named(u"folder_open") : TabroIcon::named(u"folder")) : TabroIcon::named(u"inventory_2");
        followTheme(icon, [icon, mark, selected](const TabroTheme& th) {
            icon->setPixmap(mark.toIcon(selected ? th.palette.color : th.neutrals.icon).pixmap(20, 20));
        });
        line->addWidget(icon);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        const ThemeInk ink = selected ? ThemeInk([](const TabroTheme& th) { return th.palette.onSoft; }) : ThemeInk(textInk);
        words->addWidget(texts.text(label(row, QString(), 14, selected || depth == 0 ? QFont::Bold : QFont::Medium, ink), text));
        if (noPrice > 0 || noRecipe > 0)
            words->addWidget(page->_problems(noPrice, noRecipe, row));
        line->addLayout(words, 1);
        QLabel* number = label(row, QString::number(count), 13, QFont::DemiBold, mutedInk, false);
        number->setObjectName(key + QStringLiteral("-count"));
        line->addWidget(number);
        column->addWidget(row);
        return row;
    };

    // The "all" row is selected exactly when no folder is. It passes no folder, so it gets no
    // toggle and takes no drops, and it passes zero for both problem counts, so it carries no
    // chips.
    makeRow(QStringLiteral("folderAll"), &GoodsTexts::allNomenclature, page->_items->size(), 0, !page->_view.selected, std::nullopt, 0, 0,
            std::nullopt, [page] { page->_view.selected.reset(); page->_rebuild(); });
    // Walks the tree depth first, so sub-folders come right below their parent. Only open folders
    // are entered: with A open and its child B closed, A is built at depth 0, B at depth 1 and B's
    // children not at all. It is a std::function because the lambda has to call itself by name.
    const std::function<void(const std::optional<QString>&, int)> walk = [&](const std::optional<QString>& parent, int depth) {
        for (const InventoryFolder& folder : page->_tree->children(parent)) {
            // The id and the folder record are copied into the callbacks, since the tree they come
            // from may be replaced by a reload while the row is still on screen.
            const QString id = folder.id;
            const bool hasSubs = page->_tree->hasChildren(id);
            const bool open = page->_expanded.contains(id);
            NomenclatureFolderRow* row = makeRow(
                QStringLiteral("folder-") + id,
                [page, folder](const Strings& s) { return page->_treeIn(s).label(folder); }, folder.itemCount, depth,
                page->_view.selected == id, hasSubs ? std::optional<bool>(open) : std::nullopt,
                folder.noPriceCount, folder.noRecipeCount, folder,
                [page, id] { page->_select(id, false); });
            // Rows made here have a folder, which is what allows draggable to be set. The "all"
            // row keeps the default of false.
            row->draggable = manage;
            if (manage)
                row->onMenu = [page, folder](QPoint at) { page->folderMenu(folder, at); };
            if (hasSubs && open)
                walk(id, depth + 1);
        }
    };
    walk(std::nullopt, 0);
    if (manage) {
        column->addSpacing(8);
        column->addWidget(page->_newFolderButton(inner), 0, Qt::AlignLeft);
    }
    if (manage || edit) {
        QLabel* hint = texts.text(label(inner, g.treeHint(), 12, QFont::Normal, mutedInk), &GoodsTexts::treeHint);
        hint->setObjectName(QStringLiteral("treeHint"));
        column->addWidget(hint);
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* NomenclatureListPanel::build(bool wideForm) const {
    NomenclaturePage* const page = _page;
    const Strings& s = Strings::of(page);
    const GoodsTexts& g = s.goods();
    BoundTexts& texts = boundTexts(page);
    const NomenclatureView v = page->view();
    // Two lists are kept apart: all is the scope before the filters, list is what passes them. The
    // counts on the filter chips and the kinds come from all, so switching a filter on does not
    // change the numbers. With 10 items, 3 of them without a price, the chip says 3 both before
    // and after it is checked.
    const QList<InventoryItem> all = page->shown(false);
    QList<InventoryItem> list;
    for (const InventoryItem& item : all)
        if (nomenclatureFiltered(item, v))
            list.append(item);
    const bool searching = !v.search.isEmpty();
    const std::optional<InventoryFolder> folder = page->_tree->folder(v.selected);
    int noPrice = 0;
    int negative = 0;
    QStringList kinds;
    for (const InventoryItem& item : all) {
        // Prices are looked at just for users with the cost right. For others the count stays 0
        // and the chip that would show it is not built.
        if (v.costRight && !nomenclaturePrice(item))
            ++noPrice;
        if (nomenclatureNegative(item))
            ++negative;
        const QString kind = item.type;
        if (!kinds.contains(kind))
            kinds << kind;
    }
    // The raw kinds are sorted, not their translated names, so the order of the choices is the
    // same in each language and does not depend on the order of the items.
    std::sort(kinds.begin(), kinds.end());

    auto* panel = new QWidget(page->_body);
    panel->setObjectName(QStringLiteral("itemsRegister"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(wideForm ? 24 : 16, 12, wideForm ? 24 : 16, 24);
    column->setSpacing(10);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(10);
    page->_search->setParent(panel);
    // Both limits are set in each form because the field is reused: the 320 to 460 px of the wide
    // form would otherwise stay on it in the narrow one, where it should fill the row.
    page->_search->setMaximumWidth(wideForm ? 460 : QWIDGETSIZE_MAX);
    page->_search->setMinimumWidth(wideForm ? 320 : 0);
    page->_search->setPlaceholderText(wideForm ? g.searchAll() : g.searchShort());
    searchRow->addWidget(page->_search, wideForm ? 0 : 1);
    if (searching) {
        auto* clear = new TabroRoundButton(
            TabroRoundButton::Glyph::close, QString(), [page] { page->_search->clear(); }, false, panel);
        clear->setObjectName(QStringLiteral("nomenclatureSearchClear"));
        searchRow->addWidget(clear);
    }
    if (!wideForm)
        searchRow->addWidget(page->_cardsButton(panel));
    // Where to search is a question just when a folder is selected. Both chips mirror the single
    // flag searchHere in opposite ways; clicking the one already checked sets the same value, and
    // the rebuild puts its mark back.
    if (searching && folder) {
        searchRow->addWidget(texts.text(chip(panel, g.inAll(), QStringLiteral("searchAll"), !v.searchHere,
                                             [page] { page->_view.searchHere = false; page->_rebuild(); }),
                                        &GoodsTexts::inAll));
        searchRow->addWidget(texts.text(chip(panel, g.inFolder(), QStringLiteral("searchHere"), v.searchHere,
                                             [page] { page->_view.searchHere = true; page->_rebuild(); }),
                                        &GoodsTexts::inFolder));
    }
    searchRow->addStretch(1);
    column->addLayout(searchRow);

    auto* scope = new QHBoxLayout;
    scope->setSpacing(10);
    if (searching) {
        QLabel* found = label(panel, QString(), 18, QFont::Bold, textInk);
        found->setTextFormat(Qt::RichText);
        found->setObjectName(QStringLiteral("foundLine"));
        // The hint's colour is written into the text: a new theme writes it again.
        const auto word = [found, count = int(list.size()), here = v.searchHere && bool(folder)](const Strings& s) {
            const GoodsTexts& g = s.goods();
            const QString hint = here ? g.foundFolderHint() : g.foundAllHint();
            // The label is rich text, so the translated words are escaped before they go between
            // the tags. The accessible name below is plain and takes them as they are.
            found->setText(g.found(count).toHtmlEscaped() +
                           QStringLiteral("&nbsp;&nbsp;<span style=\"font-size:13px; font-weight:400; color:%1\">%2</span>")
                               .arg(TabroTheme::of(found).neutrals.muted.name(), hint.toHtmlEscaped()));
            found->setAccessibleName(g.found(count) + QStringLiteral("  ") + hint);
        };
        texts.bind(found, word);
        restyleOnTheme(found, [found, word](const TabroTheme&) { word(Strings::of(found)); });
        scope->addWidget(found);
    } else {
        // A selected id that the tree does not know gives no folder, and the line then falls back
        // to the name for the whole nomenclature instead of an empty path.
        const std::optional<QString> selected = folder ? v.selected : std::nullopt;
        const auto pathIn = [page, selected](const Strings& s) {
            return selected ? page->_treeIn(s).path(selected) : QStringList{s.goods().allNomenclature()};
        };
        // One label is made for each part of the path, and their number is fixed here; a change of
        // language rewrites the names in place. For a path of three, the first two are small and
        // muted with an arrow after them, the third is large and bold. value(i) gives an empty
        // string, not a failure, if the path has become shorter.
        const qsizetype parts = pathIn(s).size();
        for (qsizetype i = 0; i < parts; ++i) {
            const bool last = i == parts - 1;
            QLabel* part = label(panel, QString(), last ? 18 : 13, last ? QFont::Bold : QFont::Normal,
                                 last ? ThemeInk(textInk) : ThemeInk(mutedInk), false);
            part->setObjectName(QStringLiteral("scopePath-") + QString::number(i));
            texts.text(part, [pathIn, i, last](const Strings& s) -> QString {
                const QString name = pathIn(s).value(i);
                return last ? name : name + QStringLiteral("  ›");
            });
            scope->addWidget(part);
        }
        QLabel* count = label(panel, QString(), 13, QFont::Normal, mutedInk, false);
        count->setObjectName(QStringLiteral("folderCount"));
        // This counts the scope before the filters, whereas the found line of a search counts what
        // is left after them.
        texts.text(count, [n = int(all.size())](const Strings& s) { return s.goods().positions(n); });
        scope->addWidget(count);
        if (folder)
            scope->addWidget(page->_problems(folder->noPriceCount, folder->noRecipeCount, panel));
    }
    scope->addStretch(1);
    column->addLayout(scope);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(8);
    if (v.costRight)
        filters->addWidget(texts.text(chip(panel, QString(), QStringLiteral("filterNoPrice"), v.noPrice,
                                           [page] { page->_view.noPrice = !page->_view.noPrice; page->_rebuild(); }),
                                      [noPrice](const Strings& s) -> QString {
                                          return s.goods().filterNoPrice() + QStringLiteral("  ") + QString::number(noPrice);
                                      }));
    filters->addWidget(texts.text(chip(panel, QString(), QStringLiteral("filterNegative"), v.negative,
                                       [page] { page->_view.negative = !page->_view.negative; page->_rebuild(); }),
                                  [negative](const Strings& s) -> QString {
                                      return s.goods().filterNegative() + QStringLiteral("  ") + QString::number(negative);
                                  }));
    if (kinds.size() >= 2) {
        // An empty string stands for all kinds inside the select and is turned back into an empty
        // optional when it is chosen. The options are made by a function so that the bound text
        // below can make them again in another language with the same choice.
        const auto params = [page, kinds, value = QVariant(v.kind.value_or(QString()))](const Strings& s) {
            std::vector<std::pair<QVariant, QString>> options{{QVariant(QString()), s.goods().allKinds()}};
            for (const QString& kind : kinds)
                options.emplace_back(QVariant(kind), s.items().kind(kind));
            return TabroSelectParams{.value = value,
                                     .options = options,
                                     .onChanged =
                                         [page](const QVariant& value) {
                                             const QString kind = value.toString();
                                             page->_view.kind = kind.isEmpty() ? std::nullopt : std::optional<QString>(kind);
                                             // The rebuild removes the select that is making this
                                             // call, so it is queued and runs after the select has
                                             // finished with its own change.
                                             QMetaObject::invokeMethod(page, [page] { page->_rebuild(); }, Qt::QueuedConnection);
                                         },
                                     .label = s.goods().colKind()};
        };
        auto* select = new TabroSelect(params(s), panel);
        select->setObjectName(QStringLiteral("filterKind"));
        // The longest kind still shows whole, in the language of the moment.
        texts.bind(select, [select, params](const Strings& s) {
            // The options have to be set before the width, because the size hint follows their
            // texts. A hint of 180 leaves the limit at 220, a hint of 260 raises it to 260.
            select->setParams(params(s));
            select->setMaximumWidth(std::max(220, select->sizeHint().width()));
        });
        filters->addWidget(select);
    }
    filters->addStretch(1);
    column->addLayout(filters);

    if (list.isEmpty()) {
        auto* empty = new QFrame(panel);
        empty->setObjectName(QStringLiteral("registerEmptyPanel"));
        empty->setFrameShape(QFrame::StyledPanel);
        auto* box = new QVBoxLayout(empty);
        QLabel* note = label(empty, QString(), 14, QFont::Normal, mutedInk);
        // The reasons are tried from the widest to the narrowest: no items in the whole
        // nomenclature, then a search with no hits, then an empty scope. The last also covers a
        // folder whose items are all hidden by the filters.
        texts.text(note, [none = page->_items->isEmpty(), searching](const Strings& s) {
            return none ? s.goods().noItems() : searching ? s.stock().nothingFound() : s.goods().emptyFolder();
        });
        note->setObjectName(QStringLiteral("registerEmpty"));
        note->setAlignment(Qt::AlignCenter);
        box->addWidget(note);
        column->addWidget(empty);
        column->addStretch(1);
        // With no rows on show, the page's row list must be empty too: _fillTable and
        // _startItemDrag both go by it. The table itself stays hidden on the page, where _rebuild
        // left it.
        page->_tableItems.clear();
        return panel;
    }
    if (wideForm) {
        // The folder's path is worth a second line just when rows may come from different folders:
        // in a search, in the whole nomenclature, or in a folder with sub-folders. In a folder
        // without any, each row would repeat the same path. The test for folder comes before
        // *v.selected because it is what makes sure that an id is there.
        page->_tablePathLine = searching || !folder || page->_tree->hasChildren(*v.selected);
        page->_tableItems = list;
        page->_table->setParent(panel);
        // Reads _tableItems and _tablePathLine, so both must be set by now. The order of
        // _tableItems is also the order of the rows, by which _startItemDrag finds the item.
        page->_fillTable();
        page->_table->show();
        column->addWidget(page->_table, 1);
        return panel;
    }
    // The narrow form lists its items as widgets, not in the table, so the table's rows are
    // dropped and a later _fillTable does nothing.
    page->_tableItems.clear();
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("registerList"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* card = new QWidget;
    auto* rowsBox = new QVBoxLayout(card);
    rowsBox->setContentsMargins(0, 0, 0, 0);
    rowsBox->setSpacing(0);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const InventoryItem& item = list[i];
        const QString id = item.id;
        // The lines are made again at each change of language, long after the local list is gone,
        // so the item is captured by value. They are the folder path, such as "Dairy › Milk", then
        // the kind and the stock on hand, then, with the cost right, the unit cost or the words
        // for a missing price.
        const auto subtitle = [page, item, costRight = v.costRight](const Strings& s) {
            const QString unit = item.baseUnit;
            QStringList lines;
            lines << page->_treeIn(s).path(nomenclatureFolderOf(item)).join(QStringLiteral(" › "));
            QStringList second;
            const QString kind = s.items().kind(item.type);
            if (!kind.isEmpty())
                second << kind;
            second << s.goods().onHandLine(qtyText(s.stock(), item.onHand, unit), QString());
            lines << second.join(QStringLiteral(" · "));
            if (costRight) {
                const std::optional<QString> price = nomenclaturePrice(item);
                lines << (price ? unitCostText(s.stock(), price, unit) : s.goods().noPrice());
            }
            // Parts that came out empty, such as the path of an item whose folder gives none, are
            // removed so that they leave no blank line in the row.
            lines.removeAll(QString());
            return lines.join(u'\n');
        };
        auto* row = new TabroListRow({.title = item.name,
                                      .subtitle = subtitle(s),
                                      .onTap = [page, id] { spawn(page->openCards(id), QStringLiteral("nomenclature cards")); },
                                      .last = i == list.size() - 1},
                                     card);
        row->setObjectName(QStringLiteral("register-") + id);
        texts.bind(row, [row, title = item.name, subtitle](const Strings& s) { row->setTexts(title, subtitle(s)); });
        rowsBox->addWidget(row);
    }
    rowsBox->addStretch(1);
    scroll->setWidget(card);
    column->addWidget(scroll, 1);
    return panel;
}

QWidget* NomenclaturePhoneForm::_tile(const QString& key, const TextOf& text, qint64 count, qint64 noPrice, qint64 noRecipe,
                                 std::function<void()> onTap, bool strong) const {
    NomenclaturePage* const page = _page;
    BoundTexts& texts = boundTexts(page);
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* icon = new QLabel(inner);
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    // The icon's colour and its box both come from the theme, so both are set together in the
    // function that followTheme is given; the box alone would leave the old icon on the new fill.
    followTheme(icon, [icon, strong](const TabroTheme& t) {
        icon->setPixmap((strong ? TabroIcon::named(u"inventory_2") : TabroIcon::named(u"folder"))
                            .toIcon(strong ? t.neutrals.surface : t.palette.onSoft)
                            .pixmap(24, 24));
        tabroSetBox(icon, {.fill = strong ? t.palette.color : t.palette.soft, .radius = 12});
    });
    row->addWidget(icon);
    auto* words = new QVBoxLayout;
    words->setSpacing(3);
    words->addWidget(texts.text(label(inner, QString(), 17, QFont::Bold, textInk), text));
    auto* facts = new QHBoxLayout;
    facts->setSpacing(8);
    QLabel* number = label(inner, QString(), 13, QFont::Normal, mutedInk, false);
    number->setObjectName(key + QStringLiteral("-count"));
    texts.text(number, [count](const Strings& s) { return s.goods().positions(int(count)); });
    facts->addWidget(number);
    if (noPrice > 0 || noRecipe > 0)
        facts->addWidget(page->_problems(noPrice, noRecipe, inner));
    facts->addStretch(1);
    words->addLayout(facts);
    row->addLayout(words, 1);
    // The tile opens its folder: the chevron says so.
    auto* chevron = new QLabel(inner);
    chevron->setObjectName(key + QStringLiteral("-chevron"));
    followTheme(chevron, [chevron](const TabroTheme& t) {
        chevron->setPixmap(TabroIcon::named(u"chevron_right").toIcon(t.neutrals.muted).pixmap(20, 20));
    });
    chevron->setFixedSize(20, 20);
    row->addWidget(chevron);
    // The card takes the whole content as its child and carries the tap, so the tile opens from
    // anywhere on it and the chevron needs no handler.
    auto* card = new TabroCard({.child = inner, .padding = QMargins(14, 14, 14, 14), .onTap = std::move(onTap)});
    card->setObjectName(key);
    followTheme(card, [card, strong](const TabroTheme& t) {
        tabroSetBox(card, {.border = strong ? t.palette.color : t.neutrals.border, .borderWidth = 1, .radius = 16});
    });
    return card;
}

QWidget* NomenclaturePhoneForm::start() const {
    NomenclaturePage* const page = _page;
    const GoodsTexts& g = Strings::of(page).goods();
    auto* scroll = new QScrollArea(page->_body);
    scroll->setObjectName(QStringLiteral("folderTiles"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(pagePadding(page));
    column->setSpacing(10);
    // The page's own field moves in here, as in the list panel, and its width limits are lifted
    // because the wide form may have left 320 and 460 on it.
    page->_search->setParent(inner);
    page->_search->setMaximumWidth(QWIDGETSIZE_MAX);
    page->_search->setMinimumWidth(0);
    page->_search->setPlaceholderText(g.searchShort());
    column->addWidget(page->_search);
    column->addSpacing(2);
    column->addWidget(page->_cardsButton(inner), 0, Qt::AlignLeft);
    // In the narrow form the chooser has its place on this start view. folderList does not add it,
    // so inside a folder it stays hidden on the page until the user comes back.
    if (page->_chooser) {
        column->addWidget(page->_chooser, 0, Qt::AlignLeft);
        page->_chooser->show();
    }
    column->addSpacing(2);
    // Unlike the tree's "all" row, this tap also sets _inside: with no folder selected, that flag
    // alone tells _rebuild to leave the tiles for the list. Both are set before the rebuild, which
    // reads them.
    column->addWidget(_tile(QStringLiteral("folderAll"), &GoodsTexts::allNomenclature, page->_items->size(), 0, 0,
                            [page] { page->_view.selected.reset(); page->_inside = true; page->_rebuild(); }, true));
    // Just the top level gets tiles here. Deeper folders are reached through the tiles that
    // folderList shows inside each folder.
    for (const InventoryFolder& folder : page->_tree->children(std::nullopt)) {
        const QString id = folder.id;
        column->addWidget(_tile(QStringLiteral("folder-") + id,
                                [page, folder](const Strings& s) { return page->_treeIn(s).label(folder); }, folder.itemCount,
                                folder.noPriceCount, folder.noRecipeCount,
                                [page, id] { page->_select(id, true); }, false));
    }
    if (page->_allows(QStringLiteral("folder/manage"))) {
        column->addWidget(page->_newFolderButton(inner), 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* NomenclaturePhoneForm::folderList() const {
    NomenclaturePage* const page = _page;
    const GoodsTexts& g = Strings::of(page).goods();
    BoundTexts& texts = boundTexts(page);
    auto* list = new QWidget(page->_body);
    list->setObjectName(QStringLiteral("folderList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const std::optional<InventoryFolder> folder = page->_tree->folder(page->_view.selected);
    // While a search runs, the header and the sub-folder tiles are left out and the list panel
    // stands alone, with its own line telling how much was found.
    if (page->_view.search.isEmpty()) {
        auto* header = new QWidget(list);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(8, 8, 8, 0);
        auto* back = new TabroRoundButton(
            TabroRoundButton::Glyph::back, Strings::of(page).common().back(), [page] { page->_back(); }, false,
            header);
        back->setObjectName(QStringLiteral("folderBack"));
        texts.tip(back, &TabroStrings::back);
        row->addWidget(back);
        QLabel* title = label(header, QString(), 17, QFont::Bold, textInk, false);
        title->setObjectName(QStringLiteral("folderTitle"));
        texts.text(title, [page, folder](const Strings& s) {
            return folder ? page->_treeIn(s).label(*folder) : s.goods().allNomenclature();
        });
        title->setMinimumWidth(0);
        // An ignored width lets the title shrink below its text, so a long folder name is cut at
        // the edge and does not push the actions button out or widen the page.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(title, 1);
        if (folder && page->_allows(QStringLiteral("folder/manage"))) {
            const InventoryFolder shownFolder = *folder;
            // The menu opens at a fixed point, the page's right edge and 48 px down, since the
            // button passes no pointer position. The folder is copied for the callback because the
            // record found above is local.
            auto* more = new TabroRoundButton(
                TabroIcon::named(u"more_vert").toIcon(), g.folderActions(),
                [page, shownFolder] { page->folderMenu(shownFolder, page->mapToGlobal(QPoint(page->width(), 48))); }, false,
                header);
            more->setObjectName(QStringLiteral("folderActions"));
            texts.tip(more, &GoodsTexts::folderActions);
            row->addWidget(more);
        }
        column->addWidget(header);
        // The test matters for more than the title: children() with no id returns the top level,
        // which would put all the start tiles above the list of the whole nomenclature.
        if (folder) {
            const QList<InventoryFolder> subs = page->_tree->children(page->_view.selected);
            if (!subs.isEmpty()) {
                auto* tiles = new QWidget(list);
                auto* box = new QVBoxLayout(tiles);
                box->setContentsMargins(16, 8, 16, 0);
                box->setSpacing(10);
                for (const InventoryFolder& sub : subs) {
                    const QString id = sub.id;
                    box->addWidget(_tile(QStringLiteral("folder-") + id,
                                         [page, sub](const Strings& s) { return page->_treeIn(s).label(sub); }, sub.itemCount,
                                         sub.noPriceCount, sub.noRecipeCount,
                                         [page, id] { page->_select(id, true); }, false));
                }
                column->addWidget(tiles);
            }
        }
    }
    column->addWidget(NomenclatureListPanel(page).build(false), 1);
    return list;
}

// ---- Drag and drop ---------------------------------------------------------------------------

void NomenclaturePage::_startItemDrag(int row) {
    // Row numbers refer to _tableItems. The bounds turn away -1, the header's value for no pressed
    // row, and also rows of a list that has become shorter or been emptied since the press.
    if (!_allows(QStringLiteral("recipe/edit")) || row < 0 || row >= _tableItems.size())
        return;
    // The item is copied because the drag runs an event loop of its own, in which a reload can
    // replace _tableItems.
    const InventoryItem item = _tableItems[row];
    _runDrag({.itemId = item.id, .name = item.name});
}

// The drag belongs to the page, not to its source row: a reload that rebuilds the tree takes
// the row away while the drag goes on, and the drag's loop reads the data until it ends.
void NomenclaturePage::_runDrag(const NomenclatureDrag& payload) {
    auto* mime = new QMimeData;
    mime->setData(NomenclatureDrag::mimeType, payload.encode());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragChip(this, payload.name));
    // exec returns when the drag has ended, and the page may have been destroyed by then, so the
    // flag is cleared through the guarded pointer. The result of exec is not used: the move itself
    // is made by drop(), called from the row that took the payload.
    const QPointer<NomenclaturePage> page(this);
    _dragging = true;
    drag->exec(Qt::MoveAction);
    if (page)
        _dragging = false;
}

bool NomenclaturePage::acceptsDrop(const NomenclatureDrag& drag, const QString& folderId) const {
    if (!_tree)
        return false;
    // An item may go to any folder, the one it is already in included, and needs just the edit
    // right; the folder id is not looked at here.
    if (drag.itemId)
        return _allows(QStringLiteral("recipe/edit"));
    // A folder must not land inside its own branch, or it would become its own ancestor. With C in
    // B and B in A, A is refused on B and on C, while C may be dropped on A.
    if (drag.folderId)
        return _allows(QStringLiteral("folder/manage")) && !_tree->branch(*drag.folderId).contains(folderId);
    return false;
}

void NomenclaturePage::drop(const NomenclatureDrag& drag, const QString& folderId) {
    // The check is repeated because the call arrives from a timer after the drop, and the tree or
    // the rights may have changed since the row accepted it.
    if (!acceptsDrop(drag, folderId))
        return;
    if (drag.itemId) {
        spawn(moveItems({*drag.itemId}, folderId), QStringLiteral("drop item"));
        return;
    }
    // The payload carries just the id, so the current record is looked up in the tree. If the
    // folder has gone in the meantime, nothing is found and nothing is moved.
    if (const std::optional<InventoryFolder> folder = _tree->folder(drag.folderId))
        spawn(moveFolder(*folder, folderId), QStringLiteral("drop folder"));
}

