/*
 * Makes and updates the controls around the menu list: toolbar, search and category choice, filter
 * chips, and the band for working on several dishes. The constructor creates the lasting widgets
 * once, and show() then brings them in line with a state, rebuilding the chips only when they
 * differ and the bulk area each time. Where a press could lead to its own control being rebuilt,
 * the action is put off with a zero timer tied to the page. Until there is menu data, the chips
 * and bulk area stay empty and the lower new-record buttons do nothing.
 */
#include "ui/menu/menu_list_head.h"

#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/menu/menu_category_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_bulk.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const MenuTexts& menuTexts(const QWidget* w) {
    return Strings::of(w).menu();
}

// A row of controls 8 apart, flush with its box.
QHBoxLayout* controlRow(QWidget* box) {
    // Giving the layout its box as parent installs it there, so the box owns it and callers must
    // not delete it.
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return layout;
}

} // namespace

// The rights passed here settle the toolbar's buttons for good. show() reads the rights in each
// state afresh, but only for the parts under the toolbar, so a change of rights needs a new head
// to reach the toolbar.
MenuListHead::MenuListHead(QWidget* page, MenuBulk& bulk, MenuHeadActions actions, bool editor, bool approver)
    : _page(page), _bulk(bulk), _actions(std::move(actions)) {
    const MenuTexts& m = menuTexts(page);
    // Made once: the new-record buttons follow the language by their bound words.
    BoundTexts& texts = boundTexts(page);
    _toolbar = new QWidget(page);
    _toolbar->setObjectName(QStringLiteral("menuToolbar"));
    QHBoxLayout* tools = controlRow(_toolbar);
    auto* left = new QWidget(_toolbar);
    QHBoxLayout* leftLayout = controlRow(left);
    if (editor) {
        leftLayout->addWidget(
            texts.text(menuCompactButton(left, QString(), QStringLiteral("newProduct"), _actions.newDish,
                                         TabroButtonKind::main, TabroIcon::named(u"add")),
                       &MenuTexts::dishWord));
        leftLayout->addWidget(
            texts.text(menuCompactButton(left, QString(), QStringLiteral("newCategory"), _actions.newCategory,
                                         TabroButtonKind::secondary, TabroIcon::named(u"add")),
                       &MenuTexts::category));
        leftLayout->addWidget(
            texts.text(menuCompactButton(left, QString(), QStringLiteral("newGroup"), _actions.newGroup,
                                         TabroButtonKind::secondary, TabroIcon::named(u"add")),
                       &MenuTexts::addonGroupAction));
    }
    // Made only for someone who can edit or approve; showSelecting() tests for the button before
    // touching it.
    if (editor || approver) {
        _selectTool =
            menuCompactButton(left, m.select(), QStringLiteral("menuSelect"), [this] { _bulk.toggleSelecting(); });
        leftLayout->addWidget(_selectTool);
    }
    // The left part takes all the spare width, which pushes the export and print buttons to the
    // right edge.
    tools->addWidget(left, 1);
    tools->addWidget(menuCompactButton(_toolbar, Strings::of(page).docs().excel(), QStringLiteral("menuExcel"),
                                       _actions.excel, TabroButtonKind::secondary, TabroIcon::named(u"download")));
    // The printer icon: the typeface has no print sign, which drew as an unlabelled "≡".
    auto* print = menuCompactButton(_toolbar, QString(), QStringLiteral("menuPrint"), _actions.print,
                                    TabroButtonKind::secondary, TabroIcon::named(u"print"));
    // The button has no label, so the tip and the accessible name are the only places its meaning
    // is put into words.
    print->setToolTip(Strings::of(page).docs().print());
    print->setAccessibleName(Strings::of(page).docs().print());
    tools->addWidget(print);

    // Made without a parent, like _bottom further down: each gets an owner only when it is placed
    // in a widget or layout.
    _top = new MenuFlowBox;
    _top->setObjectName(QStringLiteral("menuTop"));
    auto* topLayout = new QVBoxLayout(_top);
    topLayout->setContentsMargins(0, 0, 0, 10);
    topLayout->setSpacing(10);
    auto* searchRow = new QWidget(_top);
    QHBoxLayout* searchLayout = controlRow(searchRow);
    _searchField = new SearchField([search = _actions.search](const QString& text) { search(text); }, searchRow);
    _searchField->setHint(&MenuTexts::findInMenu);
    searchLayout->addWidget(_searchField, 1);
    _categorySelect = new TabroSelect({}, searchRow);
    _categorySelect->setObjectName(QStringLiteral("menuCategory"));
    _categorySelect->setMaximumWidth(220);
    searchLayout->addWidget(_categorySelect);
    topLayout->addWidget(searchRow);
    // These repeat the toolbar's new-dish and new-category buttons for a header that is not wide.
    // They start with empty actions, and show() supplies them once there is data.
    _newButtons = new QWidget(_top);
    auto* newLayout = new WrapLayout(_newButtons, 8);
    newLayout->addWidget(
        texts.text(menuCompactButton(_newButtons, QString(), QStringLiteral("newProduct"), {},
                                     TabroButtonKind::secondary, TabroIcon::named(u"add")),
                   &MenuTexts::dishWord));
    newLayout->addWidget(
        texts.text(menuCompactButton(_newButtons, QString(), QStringLiteral("newCategory"), {},
                                     TabroButtonKind::secondary, TabroIcon::named(u"add")),
                   &MenuTexts::category));
    topLayout->addWidget(_newButtons);
    _filters = new MenuFlowBox(_top);
    _filters->setObjectName(QStringLiteral("menuFilters"));
    // The layout installs itself on the box and is later reached through _filters->layout(), so
    // the pointer is not kept.
    new WrapLayout(_filters, 8);
    topLayout->addWidget(_filters);
    _bulkBox = new MenuFlowBox(_top);
    auto* bulkLayout = new QVBoxLayout(_bulkBox);
    bulkLayout->setContentsMargins(0, 0, 0, 0);
    bulkLayout->setSpacing(8);
    topLayout->addWidget(_bulkBox);
    _bottom = new QWidget;
    new QVBoxLayout(_bottom);
    _bottom->layout()->setContentsMargins(0, 8, 0, 0);
}

void MenuListHead::showSelecting() {
    if (!_selectTool)
        return;
    const MenuTexts& m = menuTexts(_page);
    // setParams() takes a complete set, so the current action is read back and passed in again;
    // leaving it out would give a button that does nothing.
    _selectTool->setParams({.label = _bulk.selecting() ? m.selectDone() : m.select(),
                            .action = _selectTool->params().action,
                            .glyph = _bulk.selecting() ? TabroIcon::named(u"check") : TabroIcon(),
                            .kind = TabroButtonKind::secondary,
                            .compact = true,
                            .key = QStringLiteral("menuSelect")});
}

// Can be called again for each new state. The data pointer may be null, and each part handles that
// itself: the choice of category is hidden, the buttons lose their actions, and the chips and bulk
// area are emptied.
void MenuListHead::show(const MenuHeadState& state) {
    showCategories(state);
    const MenuData* data = state.data;
    _newButtons->setVisible(state.editor && !state.headerWide);
    // Without data the buttons stay in place but have no action. Any key other than "newProduct"
    // is taken as the new-category button, which holds while there are just these two; a third
    // would need a branch of its own.
    for (auto* button : _newButtons->findChildren<TabroButton*>()) {
        TabroButtonParams params = button->params();
        if (!data)
            params.action = {};
        else if (params.key == QLatin1String("newProduct"))
            params.action = _actions.newDish;
        else
            params.action = _actions.newCategory;
        button->setParams(params);
    }
    showFilters(state);
    showBulk(state);
}

void MenuListHead::showCategories(const MenuHeadState& state) {
    const MenuTexts& m = menuTexts(_page);
    const MenuData* data = state.data;
    // With fewer than two categories there is nothing to choose between, so the control is hidden.
    const bool choice = data && data->categories().size() >= 2;
    _categorySelect->setVisible(choice);
    if (choice) {
        std::vector<std::pair<QVariant, QString>> options;
        // Only active dishes are counted. One without a category goes under the empty key: of five
        // active dishes, if one has no category, the "all" option shows 5 and that dish is missing
        // from each category's own number.
        QHash<QString, int> active;
        int all = 0;
        for (const Dish& dish : data->dishes())
            if (dish.active) {
                ++all;
                ++active[dish.categoryId.value_or(QString())];
            }
        // The empty string stands for all categories inside the control, and the change handler
        // turns it back into nullopt.
        options.emplace_back(QVariant(QString()), m.allCategories(all));
        for (const MenuCategory& category : data->categories())
            options.emplace_back(QVariant(category.id),
                                 category.name + u' ' + QString::number(active.value(category.id)));
        const QString current = state.view.category.value_or(QString());
        _categorySelect->setParams({.value = QVariant(current),
                                    .options = std::move(options),
                                    .onChanged =
                                        [page = _page, category = _actions.category, current](const QVariant& value) {
                                            // current is the value set by this very call, so
                                            // choosing the same entry again does nothing.
                                            const QString id = value.toString();
                                            if (id == current)
                                                return;
                                            // The action runs from the event loop, after the
                                            // control has finished with its own change, since it
                                            // may lead to another show() that replaces the
                                            // control's parameters. With the page as context, the
                                            // call is dropped if the page is destroyed first.
                                            QTimer::singleShot(0, page, [category, id] {
                                                category(id.isEmpty() ? std::nullopt : std::optional(id));
                                            });
                                        },
                                    .label = m.category()});
    }
}

void MenuListHead::showFilters(const MenuHeadState& state) {
    if (!state.data) {
        // The chips and the stored counts are dropped as well, so that nothing from the old menu
        // is compared with the next one.
        tabroEmptyLayout(_filters->layout());
        _chips.clear();
        _counted.reset();
        _filters->setVisible(false);
        return;
    }
    // Counted again only when what the counts read changed: the snapshot, the chosen category,
    // the place's summary or the add-on links.
    const bool same = _counted && _counted->data.sameAs(*state.data) &&
                      _counted->category == state.view.category &&
                      _counted->summary == state.view.scope.summary.has_value() &&
                      _counted->summaryItems == state.view.scope.summaryItems &&
                      _counted->withAddons == state.view.withAddons;
    // The inputs are stored beside the counts for the next comparison. If MenuRules::counts()
    // comes to depend on something more, it must be added both here and to the test above, or the
    // chips would keep old numbers.
    if (!same)
        _counted = Counted{.data = *state.data,
                           .category = state.view.category,
                           .summary = state.view.scope.summary.has_value(),
                           .summaryItems = state.view.scope.summaryItems,
                           .withAddons = state.view.withAddons,
                           .counts = MenuRules::counts(state.view, *state.data)};
    // The order of this list is the order of the chips. Filters that depend on a right, the
    // place's summary or the add-on links are offered only when these are present.
    QList<MenuFilter> offered{MenuFilter::noPhoto};
    if (state.seesRecipes)
        offered.append(MenuFilter::noRecipe);
    offered.append(MenuFilter::stop);
    if (state.view.withAddons)
        offered.append(MenuFilter::noAddons);
    offered.append(MenuFilter::hidden);
    if (state.view.scope.summary)
        offered.append(MenuFilter::notOnWeb);
    offered.append(MenuFilter::untranslated);
    if (state.seesLabels)
        offered.append(MenuFilter::chef);
    QList<Chip> chips;
    for (MenuFilter filter : std::as_const(offered)) {
        const int count = _counted->counts.of(filter);
        const bool selected = filter == state.view.filter;
        // A filter that would find nothing gets no chip, unless it is the one in use: if its count
        // falls to 0 the chip has to stay, because pressing it is how the filter is taken off.
        if (selected || count > 0)
            chips.append(Chip{.filter = filter, .count = count, .selected = selected});
    }
    // The same chips stay as they are.
    if (chips == _chips)
        return;
    _chips = chips;
    QLayout* layout = _filters->layout();
    // takeAt() hands the item over, so it is deleted here, while the button goes through
    // deleteLater() in case one of its own events is still being handled.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    for (const Chip& chip : std::as_const(chips))
        layout->addWidget(boundTexts(_page).text(
            menuCompactButton(
                _filters, QString(), QStringLiteral("filter-") + MenuRules::filterKey(chip.filter),
                [page = _page, choose = _actions.filter, filter = chip.filter, selected = chip.selected] {
                    // Put off because the choice can lead back to showFilters(), which would
                    // remove the chip being pressed. A chip already selected goes back to the
                    // "all" filter.
                    QTimer::singleShot(
                        0, page, [choose, filter, selected] { choose(selected ? MenuFilter::all : filter); });
                },
                chip.selected ? TabroButtonKind::main : TabroButtonKind::secondary),
            [key = MenuRules::filterKey(chip.filter), count = chip.count](const Strings& now) -> QString {
                // The words are looked up again from the strings passed in, and only the key and
                // count are stored. That is why unchanged chips can be kept as they are when the
                // language changes.
                return now.menu().filterName(key) + u' ' + QString::number(count);
            }));
    _filters->setVisible(layout->count() > 0);
}

// Both places are covered because the band sits in the top box or at the bottom depending on the
// width.
void MenuListHead::holdBulk() {
    _bandBusy = _bulk.busy();
    _bulk.hold(_bulkBox);
    _bulk.hold(_bottom);
}

void MenuListHead::showBulk(const MenuHeadState& state) {
    // Both places are emptied before anything is added: a change between narrow and not narrow
    // moves the band, and it would otherwise remain in the old place too.
    tabroEmptyLayout(_bulkBox->layout());
    tabroEmptyLayout(_bottom->layout());
    const bool rights = state.editor || state.approver;
    _bulkBox->setVisible(state.data && rights);
    if (!state.data || !rights)
        return;
    _bandBusy = _bulk.busy();
    // In the wide list dishes can be picked without entering selecting mode, so having picks is
    // enough to bring up the band.
    const bool shown = _bulk.selecting() || !_bulk.picked().isEmpty();
    // When the header is not wide the select button lives here. It is remade by each call of this
    // method, so its toggle waits for the event loop; the toolbar's own button is not rebuilt and
    // toggles at once.
    if (!state.headerWide) {
        auto* button = boundTexts(_page).text(
            menuCompactButton(
                _bulkBox, QString(), QStringLiteral("menuSelect"),
                [this] { QTimer::singleShot(0, _page, [this] { _bulk.toggleSelecting(); }); },
                TabroButtonKind::secondary, _bulk.selecting() ? TabroIcon::named(u"check") : TabroIcon()),
            _bulk.selecting() ? &MenuTexts::selectDone : &MenuTexts::select);
        // The holder's stretch keeps the button at its own width; placed directly in the vertical
        // layout it could be drawn across the whole box.
        auto* holder = new QWidget(_bulkBox);
        auto* holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(button);
        holderLayout->addStretch(1);
        _bulkBox->layout()->addWidget(holder);
    }
    if (shown && !state.narrow)
        _bulkBox->layout()->addWidget(_bulk.band(_bulkBox));
    if (shown && state.narrow)
        _bottom->layout()->addWidget(_bulk.band(_bottom));
    if (_bulk.approveReport())
        _bulkBox->layout()->addWidget(approveReportNotice(_page, *_bulk.approveReport()));
    // Having the rights does not mean there is something to show: with a wide header, no picks and
    // no report the box is empty, and hiding it also removes the gap it would leave in the column.
    _bulkBox->setVisible(_bulkBox->layout()->count() > 0);
}
