/*
 * Turns one state of the menu page into a flat run of list entries: semi-finished items matching a
 * search, the dishes area, chef checks, then add-ons. entries() settles at once which rows exist,
 * with their order, heights and groups, while the content of each row is left to a closure that
 * runs later. Those closures share one const Shared by shared_ptr, so they can outlive the builder
 * and still read the same state and helpers. Nothing here changes the state: a press goes out
 * through an action, and a changed state needs a new builder.
 */
#include "ui/menu/menu_list_builder.h"

#include "format/display_forms.h"
#include "i18n/menu/menu_texts.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/menu/menu_rows.h"

namespace {

// The selected row of a record being created, named so the list can find it again.
std::function<MenuHeading()> newRecordRow(QString label, QString name) {
    // The captured strings are copied into each heading, not moved out, so the closure can be
    // called again whenever the row is made anew. No onTap is set: the record being created is
    // already the selected one.
    return [label = std::move(label), name = std::move(name)] {
        return MenuHeading{.look = MenuHeading::Look::section, .key = name, .title = label, .selected = true};
    };
}

// The selected row of a dish or an add-on being created.
std::function<MenuHeading()> newItemRow(QString title, QString subtitle, QString name) {
    return [title = std::move(title), subtitle = std::move(subtitle), name = std::move(name)] {
        return MenuHeading{
            .look = MenuHeading::Look::item, .key = name, .title = title, .subtitle = subtitle, .selected = true};
    };
}

// An area's or a section's title, with the count of what it holds.
MenuHeading areaTitle(const QString& text, std::optional<int> count, const QString& key,
                      std::vector<TabroCellPart> trailing) {
    // A missing count leaves the title bare, while a count of 0 is still shown as "0". The chef
    // checks pass nullopt, the dishes and add-ons areas pass a number.
    return MenuHeading{.look = MenuHeading::Look::title,
                       .key = key,
                       .title = text,
                       .rest = count ? QString::number(*count) : QString(),
                       .trailing = std::move(trailing)};
}

// A compact button of the list's painted rows.
TabroCellPart button(const QString& key, const QString& label, const TabroIcon& glyph, const QString& tip,
                     std::function<void()> action) {
    return TabroCellPart{.key = key,
                         .kind = TabroPartKind::button,
                         .text = label,
                         .icon = glyph,
                         .tooltip = tip,
                         .tone = TabroStatus::neutral,
                         .onPress = std::move(action)};
}

// A note in the muted colour.
MenuHeading note(const QString& key, const QString& text, int size, QMargins padding = {}) {
    return MenuHeading{.look = MenuHeading::Look::note, .key = key, .subtitle = text, .size = size, .padding = padding};
}

} // namespace

// Holds the state, the actions and the row-making helpers together, so that a row closure keeps
// one pointer instead of its own copy of the whole menu data.
struct MenuListBuilder::Shared {
    MenuListState state;
    MenuListActions actions;
    // Not owned: this is the address of the constructor's argument, which must stay alive for as
    // long as a row closure may still run.
    const MenuTexts* texts;

    // Whether pick boxes are offered. Selecting mode shows them at either width; outside it they
    // need both the wide layout and the right to edit or approve, so a narrow list gets them only
    // through selecting mode.
    bool boxes(bool wide) const {
        if (state.selecting)
            return true;
        return wide && (state.editor || state.approver);
    }
    const MenuScopeSnapshot& scope() const { return state.view.scope; }

    // One item row shared by the chef checks and the add-ons. The tap closure copies the select
    // action and the pick instead of holding this, so a finished heading does not depend on Shared
    // staying alive.
    MenuHeading pickRow(const QString& key, QString title, QString subtitle, QString chip, TabroStatus tone,
                        bool selected, MenuPick pick) const {
        return MenuHeading{.look = MenuHeading::Look::item,
                           .key = key,
                           .title = std::move(title),
                           .subtitle = std::move(subtitle),
                           .chip = std::move(chip),
                           .chipTone = tone,
                           .selected = selected,
                           .onTap = [select = actions.select, pick] { select(pick); }};
    }

    // An add button with an icon and no label, so the tip has to carry the words. Callers pass a
    // pick without an id, which stands for a record still to be created; its parentId, when set,
    // names the group it goes into.
    TabroCellPart plus(const QString& key, const QString& tip, MenuPick pick) const {
        return button(key, QString(), TabroIcon::named(u"add"), tip,
                      [select = actions.select, pick] { select(pick); });
    }

    // The ids are the dishes of every listed category, folded ones included, so the tick here also
    // covers dishes whose rows are not on show.
    MenuHeading columns(const QStringList& ids) const {
        const MenuTexts& m = *texts;
        MenuHeading row{.look = MenuHeading::Look::columns, .key = QStringLiteral("menuColumns")};
        // Asks with true because entries() adds the column titles in the wide layout only.
        if (boxes(true)) {
            int picked = 0;
            // The picked set stores a dish as "p:" and its id, while ids holds bare ones, so the
            // prefix is added for the lookup.
            for (const QString& id : ids)
                if (state.picked.contains(QStringLiteral("p:") + id))
                    ++picked;
            const bool every = !ids.isEmpty() && picked == ids.size();
            // With five dishes, none picked gives unchecked, two partial and five checked. An
            // empty list also ends as unchecked, since zero is tested first.
            row.tick = picked == 0 ? Qt::Unchecked : every ? Qt::Checked : Qt::PartiallyChecked;
            // A partial tick picks the rest: with two of five picked, every is false and setPicked
            // receives true; with all five picked it receives false. The ids go out bare, unlike
            // the prefixed key that toggle takes.
            row.onTick = [setPicked = actions.setPicked, ids, every] { setPicked(ids, !every); };
        }
        row.columns.push_back({m.colDish()});
        // The price and availability columns depend on the same scope values that dishParams()
        // tests before filling those cells. The conditions must change together, or titles and
        // cells would no longer match.
        if (scope().prices)
            row.columns.push_back({m.colPrice(), 130, true});
        if (scope().summary) {
            row.columns.push_back({m.colWhereSold(), 132, false});
            row.columns.push_back({m.colStop(), 96, true});
        }
        return row;
    }

    // The number after the name is the count of dishes entries() lists under the category. Whether
    // it looks like add-ons is also decided there, once, so that the chip here and the hint row
    // below follow the same answer.
    MenuHeading categoryHeader(const MenuCategory& category, int shown, bool looksAddons) const {
        const MenuTexts& m = *texts;
        const bool wide = state.wide;
        const QString id = category.id;
        // Folding is ignored while the list is narrowed, so that a match is not kept out of sight
        // by a folded category. entries() makes the same test before adding the dish rows; if the
        // two differed, the arrow would contradict what is below it.
        const bool folded = !state.view.narrowing() && state.view.folded.contains(id);
        MenuHeading row{.look = MenuHeading::Look::category, .key = QStringLiteral("category-") + id};
        row.selected = state.pick && state.pick->kind == MenuKind::category && state.pick->id == id;
        row.onTap = [select = actions.select, id] { select(MenuPick{.kind = MenuKind::category, .id = id}); };
        row.leading.push_back(button(QStringLiteral("fold-") + id, QString(),
                                     folded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"arrow_drop_down"),
                                     folded ? m.expandAll() : m.collapseAll(),
                                     [fold = actions.fold, id, folded] { fold({id}, !folded); }));
        row.title = category.name;
        row.rest = QStringLiteral(" · ") + QString::number(shown);
        if (!category.active)
            row.rest += QStringLiteral(" · ") + m.hiddenShort();
        if (looksAddons) {
            row.chip = m.addonsLike();
            row.chipTone = TabroStatus::attention;
            row.chipBelow = !wide;
        }
        // New dishes are offered only under an active category. The pick has a parentId and no id,
        // the same pair entries() looks for when it places the row of a dish not yet saved.
        if (state.editor && category.active)
            row.trailing.push_back(button(QStringLiteral("listDishNew-") + id, QString(), TabroIcon::named(u"add"),
                                          m.newDish(), [select = actions.select, id] {
                                              select(MenuPick{.kind = MenuKind::dish, .parentId = id});
                                          }));
        if (wide && scope().summary) {
            const QString categoryName = category.name;
            const std::optional<MenuSummaryEntry> summary = scope().entryOf(id);
            const int branches = scope().branches;
            for (const QString& code : menuChannels()) {
                MenuHeading::Channel channel{.code = code, .off = _offIn(summary, code)};
                // At least one branch is required, because with no branches 0 >= 0 would mark the
                // channel as off everywhere. With three branches, three off sets allOff and two
                // off does not.
                channel.allOff = branches >= 1 && channel.off >= branches;
                channel.tip = MenuChannelIcons::tipOf(m, code, channel.off, branches);
                channel.name = m.channel(code);
                // A press turns the channel on if it is off in even one branch, and turns it off
                // only when no branch has it off: one off out of five sends on = true. Without the
                // edit right the channel is still shown, but gets no press action.
                if (state.editor)
                    channel.onPress = [change = actions.channel, categoryName, id, code, on = channel.off > 0] {
                        change({.name = categoryName, .code = code, .on = on, .categoryId = id});
                    };
                row.channels.push_back(std::move(channel));
            }
        }
        return row;
    }

    // The text names the first dish and counts the others: four dishes give the first name and 3.
    // first() needs an element, so with no dishes the hint keeps its title alone.
    MenuHeading addonsHint(const MenuCategory& category, const QList<Dish>& dishes) const {
        const MenuTexts& m = *texts;
        const QString id = category.id;
        const QString name = category.name;
        QString text = m.addonsHintTitle();
        if (!dishes.isEmpty())
            text += u' ' + m.addonsHintText(dishes.first().name, int(dishes.size()) - 1, name);
        MenuHeading hint{.look = MenuHeading::Look::hint,
                         .key = QStringLiteral("addonsHint-") + id,
                         .subtitle = QStringLiteral("💡 ") + text};
        hint.trailing.push_back(button(QStringLiteral("addonsHintOff-") + id, m.addonsHintOff(), {}, {},
                                       [off = actions.addonsOff, id, name] { off(id, name); }));
        hint.trailing.push_back(button(QStringLiteral("addonsHintDishes-") + id, m.addonsHintDishes(), {}, {},
                                       [dishes = actions.addonsAreDishes, id, name] { dishes(id, name); }));
        return hint;
    }

    // Sizes are tried in order and the search stops at the first with a flag. If the first size
    // has none and the second has two, the pick takes the second size's id and the version of its
    // first flag. With no flagged size, or under another filter, it carries the dish id alone.
    MenuPick dishPick(const Dish& dish) const {
        MenuPick pick{.kind = MenuKind::dish, .id = dish.id};
        if (state.view.filter == MenuFilter::chef)
            for (const DishSize& size : dish.sizes) {
                const QList<RecipeReviewFlag> flags = state.data.flagsOf(size.id);
                if (!flags.isEmpty()) {
                    pick.productVariantId = size.id;
                    pick.recipeVersionId = flags.first().recipeVersionId;
                    break;
                }
            }
        return pick;
    }

    // Rights and scope work here by omission: a callback, price or availability cell that does not
    // apply is left at its default. The parameters are built from nothing on each call, so no
    // value from a previously shown dish is carried over.
    MenuDishRow::Params dishParams(const Dish& dish) const {
        const MenuTexts& m = *texts;
        const MenuData& data = state.data;
        const bool wide = state.wide;
        const QString id = dish.id;
        const QString key = QStringLiteral("p:") + id;
        const DishMark mark = dishMark(data, dish);
        MenuDishRow::Params row{.id = id, .name = dish.name, .wide = wide};
        row.current = state.pick && state.pick->kind == MenuKind::dish && state.pick->id == id;
        // In selecting mode a tap anywhere on the row toggles the pick instead of opening the
        // dish. Otherwise the pick is worked out now, when the row is filled, and the tap just
        // sends it.
        if (state.selecting)
            row.onTap = [toggle = actions.toggle, key] { toggle(key); };
        else
            row.onTap = [select = actions.select, pick = dishPick(dish)] { select(pick); };
        if (boxes(wide)) {
            row.box = state.picked.contains(key);
            row.onBox = [toggle = actions.toggle, key] { toggle(key); };
        }
        const bool hasImage = !dish.imageUrl.isEmpty();
        // The thumbnail is preferred and the full image is the fallback; with neither, the photo
        // is nullopt.
        row.photo = !dish.imageThumbUrl.isEmpty() ? std::optional(dish.imageThumbUrl)
                                                  : (hasImage ? std::optional(dish.imageUrl) : std::nullopt);
        row.noPhoto = !hasImage;

        // Only the price rows use this list. An active dish leaves out its inactive sizes; an
        // inactive dish keeps them all, so it can still show prices even if each of its sizes is
        // inactive too.
        QList<DishSize> shownSizes;
        for (const DishSize& size : dish.sizes)
            if (!dish.active || size.active)
                shownSizes.append(size);
        // A size without a label of its own is shown by its name.
        QStringList labels;
        for (const DishSize& size : dish.sizes)
            labels.append(!size.sizeLabel.isEmpty() ? size.sizeLabel : size.name);
        row.sizes = labels.join(QStringLiteral(" · "));
        if (mark == DishMark::noRecipe)
            if (const std::optional<QString> note = recipeGapNote(data, dish, m))
                row.sizes += QStringLiteral(" · ") + *note;
        const bool chef = state.view.filter == MenuFilter::chef;
        // Under the chef filter the chip says "to check" whatever the dish's mark, in the
        // attention tone. Under the others, a dish on sale or on stop gets no chip, hidden and
        // untranslated ones get a neutral chip, and the remaining marks use the attention tone.
        if (chef || (mark != DishMark::onSale && mark != DishMark::stop)) {
            row.chip = chef ? m.toCheck() : dishMarkText(mark, m, data, dish);
            row.chipTone = !chef && (mark == DishMark::hidden || mark == DishMark::untranslated)
                               ? TabroStatus::neutral
                               : TabroStatus::attention;
        }

        if (scope().prices && !shownSizes.isEmpty()) {
            MenuPriceCell::Rows rows;
            for (const DishSize& size : std::as_const(shownSizes))
                rows.append({size, scope().priceOf(size.id)});
            // Each size is paired with its price in the current scope. Without the right to manage
            // prices, a default-made Save takes the place of the real action.
            row.price = MenuPriceCell::Params{.productId = id,
                                              .rows = rows,
                                              .level = state.level,
                                              .branchName = actions.branchName,
                                              .cityName = actions.cityName,
                                              .onSave = state.managesPrices ? actions.savePrice
                                                                            : MenuPriceCell::Save()};
            // The level is part of the key so that the cell of one dish differs between places:
            // dish 7 gives "priceCell-7-CITY" in a city and "priceCell-7-NETWORK" for the network.
            row.priceKey = QStringLiteral("priceCell-") + id + u'-' + state.level;
        }
        if (scope().summary) {
            row.availability = true;
            row.summary = scope().entryOf(id);
            row.branches = scope().branches;
            // No channel code is passed, unlike in the category header, which asks for each
            // channel by its code. The same number is later handed to the stop action.
            row.off = _offIn(row.summary, std::nullopt);
            // The change carries a productId where the category header sends a categoryId, so the
            // id that is set tells the receiver whether one dish or a whole category is meant.
            if (state.editor)
                row.onChannel = [channel = actions.channel, name = row.name, id](const QString& code, bool on) {
                    channel({.name = name, .code = code, .on = on, .productId = id});
                };
            if (state.managesStops)
                row.onStop = [stop = actions.stop, dish, off = row.off] { stop(dish, off); };
        }
        return row;
    }
};

MenuListBuilder::MenuListBuilder(MenuListState state, MenuListActions actions, const MenuTexts& texts)
    : _s(std::make_shared<const Shared>(
          Shared{.state = std::move(state), .actions = std::move(actions), .texts = &texts})) {}

// Goes through the same Shared method as the closures made by entries(), so a single dish filled
// on its own gets the same parameters as its row in the list.
MenuDishRow::Params MenuListBuilder::dishParams(const Dish& dish) const {
    return _s->dishParams(dish);
}

MenuPick MenuListBuilder::dishPick(const Dish& dish) const {
    return _s->dishPick(dish);
}

// The local references below point into the object that s keeps alive during this call. The row
// closures run after it returns, so they must capture s or copies of values, not these references
// or anything that belongs to the loops.
std::vector<MenuList::Entry> MenuListBuilder::entries() const {
    std::vector<MenuList::Entry> out;
    const std::shared_ptr<const Shared> s = _s;
    const MenuListState& state = s->state;
    const MenuData& data = state.data;
    const MenuView& v = state.view;
    const MenuTexts& m = *s->texts;
    const std::optional<MenuPick>& pick = state.pick;
    const bool narrowing = v.narrowing();
    const bool editor = state.editor;
    const bool wide = state.wide;
    // key: what the keys' row is found by again after a rebuild.
    const auto paint = [&out](std::function<MenuHeading()> heading, int height, bool pinned = false,
                              int group = -1, const QString& key = {}) {
        // Rows outside a category keep group -1; the dishes area numbers its categories from 0.
        out.push_back(MenuList::Entry{
            .heading = std::move(heading), .key = key, .height = height, .pinned = pinned, .group = group});
    };

    // 1. Semi-finished items a search finds.
    if (!v.search.isEmpty() && state.seesRecipes) {
        QList<InventoryItem> semis;
        // Only the name is put in lower case, so the search text is expected to be in lower case
        // already: "dough" finds "Dough", while "Dough" would find nothing.
        for (const InventoryItem& item : data.semis())
            if (item.name.toLower().contains(v.search))
                semis.append(item);
        for (const InventoryItem& item : std::as_const(semis)) {
            const QString id = item.id;
            const QString text = m.semiFound(plainText(item.name));
            // A semi-finished item, and that it opens elsewhere: marks beside its words.
            paint(
                [open = s->actions.openSemi, id, text] {
                    return MenuHeading{.look = MenuHeading::Look::link,
                                       .key = QStringLiteral("semiLink-") + id,
                                       .title = text,
                                       .marks = {TabroIcon::named(u"hourglass_empty"), TabroIcon::named(u"open_in_new")},
                                       .onTap = [open, id] { open(id); }};
                },
                48);
        }
        // One note follows all the links, and with no match neither links nor note appear.
        if (!semis.isEmpty()) {
            paint([text = m.semiNote()] { return note(QString(), text, 12); }, 24);
        }
    }

    // 2. The dishes area.
    const QHash<QString, QList<Dish>> byCategory = MenuRules::byCategory(v, data);
    // What is listed is settled before the first row of the area is added, because the area's head
    // stands above the categories yet needs their total and fold state.
    struct Listed {
        MenuCategory category;
        QList<Dish> dishes;
        bool newHere;
    };
    QList<Listed> listed;
    for (const MenuCategory& category : data.categories()) {
        const QString id = category.id;
        const QList<Dish> dishes = byCategory.value(id);
        // A dish pick without an id is a dish being created, and its parentId says which category
        // gets the placeholder row.
        const bool newHere = pick && pick->kind == MenuKind::dish && !pick->id && pick->parentId == id;
        bool listIt;
        // Outside narrowing each active category is listed, even an empty one. When narrowed, a
        // category needs a matching dish or the new one; under the hidden filter an inactive
        // category is also kept without dishes, provided the search is empty or matches its name.
        if (!narrowing)
            listIt = category.active;
        else
            listIt = !dishes.isEmpty() || newHere ||
                     (v.filter == MenuFilter::hidden && !category.active &&
                      (v.search.isEmpty() || category.name.toLower().contains(v.search)));
        if (listIt)
            listed.append({category, dishes, newHere});
    }
    const bool newCategory = pick && pick->kind == MenuKind::category && !pick->id;
    // A category being created brings up the area even when nothing else is listed, as its own row
    // needs somewhere to go.
    if (!listed.isEmpty() || newCategory) {
        int total = 0;
        // Starts true only if something is listed, and one unfolded category is enough to make it
        // false. With two of three folded, the button therefore offers to collapse all; only with
        // three of three does it offer to expand.
        bool allFolded = !listed.isEmpty();
        QStringList listedIds;
        QStringList dishIds;
        for (const Listed& l : std::as_const(listed)) {
            total += int(l.dishes.size());
            listedIds.append(l.category.id);
            if (!v.folded.contains(l.category.id))
                allFolded = false;
            for (const Dish& dish : l.dishes)
                dishIds.append(dish.id);
        }
        const QString foldLabel = allFolded ? m.expandAll() : m.collapseAll();
        const bool anyListed = !listed.isEmpty();
        const QString dishesTitle = m.dishesTitle();
        paint(
            [fold = s->actions.fold, anyListed, wide, foldLabel, listedIds, allFolded, dishesTitle, total] {
                std::vector<TabroCellPart> trailing;
                // With only a new category in the area there is nothing to fold, so the button is
                // left out. In the narrow layout the button loses its label, and the words remain
                // in its tip.
                if (anyListed)
                    trailing.push_back(button(
                        QStringLiteral("foldAll"), wide ? foldLabel : QString(),
                        allFolded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"arrow_drop_down"),
                        foldLabel, [fold, listedIds, allFolded] { fold(listedIds, !allFolded); }));
                return areaTitle(dishesTitle, total, QStringLiteral("dishArea"), std::move(trailing));
            },
            60);
        if (wide)
            paint([s, dishIds] { return s->columns(dishIds); }, 32);
        if (newCategory)
            paint(newRecordRow(m.newCategory(), QStringLiteral("category-new")), 44);
        // Each listed category takes the next number, folded or not. Its pinned header and the
        // rows beneath carry the same number, which is what ties them together for the list.
        int group = 0;
        for (const Listed& l : std::as_const(listed)) {
            const QString id = l.category.id;
            const bool folded = !narrowing && v.folded.contains(id);
            // An inactive category is not examined for add-ons, so it gets neither the chip nor
            // the hint.
            const bool looks =
                l.category.active && MenuRules::looksLikeAddons(l.category, l.dishes, state.notAddons);
            // l refers to an element of a list that is gone once this method returns, so the
            // closures capture copies of the category and its dishes.
            const MenuCategory category = l.category;
            const int shown = int(l.dishes.size());
            // The entry's key is the same text that categoryHeader() gives the heading itself.
            paint([s, category, shown, looks] { return s->categoryHeader(category, shown, looks); },
                  wide ? 52 : 64, true, group, QStringLiteral("category-") + id);
            if (!folded) {
                if (editor && looks) {
                    const QList<Dish> dishes = l.dishes;
                    const int branches = s->scope().branches;
                    const std::optional<MenuSummaryEntry> entry = s->scope().entryOf(id);
                    // The hint goes away once both WEB and APP are off in each branch. With three
                    // branches, counts of 3 and 3 remove it and 3 and 2 keep it. The branch test
                    // matters because with zero branches 0 >= 0 would remove it as well.
                    const bool offBoth = branches >= 1 && _offIn(entry, QStringLiteral("WEB")) >= branches &&
                                         _offIn(entry, QStringLiteral("APP")) >= branches;
                    if (!offBoth)
                        paint([s, category, dishes] { return s->addonsHint(category, dishes); }, 96, false, group);
                }
                if (l.newHere)
                    paint(newItemRow(m.newDish(), m.notSavedYet(), QStringLiteral("product-new")), 56, false, group);
                // Said only of a category that is truly empty: while narrowing, dishes may exist
                // that the filter left out, and a new dish already has its own row here.
                if (l.dishes.isEmpty() && !l.newHere && !narrowing) {
                    paint([text = m.noDishes()] { return note(QStringLiteral("noDishes"), text, 13, {12, 6, 12, 6}); },
                          30, false, group);
                }
                // Dish entries fill .dish instead of .heading and are keyed by the bare dish id.
                // Each closure owns a copy of its dish, and dishParams() runs when the list asks
                // for the row.
                for (const Dish& dish : l.dishes)
                    out.push_back(MenuList::Entry{.dish = [s, dish] { return s->dishParams(dish); },
                                                  .key = dish.id,
                                                  .height = wide ? 64 : 96,
                                                  .group = group});
            }
            ++group;
        }
    }

    // 3. Chef checks.
    if (v.filter == MenuFilter::chef) {
        const auto orphans = data.orphanFlags();
        if (!orphans.isEmpty()) {
            const QString title = m.checksWithoutCard();
            paint([title] { return areaTitle(title, std::nullopt, QStringLiteral("checksArea"), {}); }, 44);
        }
        for (const auto& [name, flags] : orphans) {
            if (!v.search.isEmpty() && !name.toLower().contains(v.search))
                continue;
            // value(0) returns a default flag for an empty list, where first() would need an
            // element. Only this first flag feeds the subtitle; a flag without a version number
            // gives the "card not loaded" text instead.
            const RecipeReviewFlag first = flags.value(0);
            const QString subtitle = first.versionNo ? m.versionNote(QString::number(*first.versionNo),
                                                                     m.recipeStatus(first.versionStatus))
                                                     : m.cardNotLoaded();
            // These checks have no card to refer to, so the name itself serves as the pick's id
            // and as part of the row key.
            const bool selected = pick && pick->kind == MenuKind::checks && pick->id == name;
            const QString check = m.toCheck();
            // A plain copy for the closure to own, since name is only a binding into the orphans
            // list.
            const QString targetName = name;
            paint(
                [s, targetName, subtitle, selected, check] {
                    return s->pickRow(QStringLiteral("check-") + targetName, targetName, subtitle, check,
                                      TabroStatus::attention, selected,
                                      MenuPick{.kind = MenuKind::checks, .id = targetName});
                },
                56);
        }
        // A checks pick without an id means the closing "checked" row. That row is added under the
        // chef filter even when there are no orphan flags.
        const bool selected = pick && pick->kind == MenuKind::checks && !pick->id;
        const QString t1 = m.checked(), t2 = m.checkedHistoryNote();
        paint(
            [select = s->actions.select, t1, t2, selected] {
                return MenuHeading{.look = MenuHeading::Look::item,
                                   .key = QStringLiteral("checksDone"),
                                   .title = t1,
                                   .subtitle = t2,
                                   .selected = selected,
                                   .onTap = [select] { select(MenuPick{.kind = MenuKind::checks}); },
                                   .top = 12};
            },
            68);
    }

    // 4. Add-ons.
    std::vector<MenuList::Entry> addonRows;
    // The add-on rows are collected separately first: the area's title goes above them, but needs
    // to know how many groups were listed and whether there are rows at all.
    int groupsListed = 0;
    const auto addAddon = [&addonRows](std::function<MenuHeading()> heading, int height) {
        addonRows.push_back(MenuList::Entry{.heading = std::move(heading), .height = height});
    };
    // The group being created is a row but is not counted, so with no other group the title shows
    // 0 above it.
    if (pick && pick->kind == MenuKind::group && !pick->id)
        addAddon(newRecordRow(m.newAddonGroup(), QStringLiteral("group-new")), 44);
    for (const AddonGroup& group : data.groups()) {
        const QString gid = group.id;
        QList<Addon> addons;
        for (const Addon& addon : data.addonsOf(gid))
            if (MenuRules::addonShown(v, data, addon))
                addons.append(addon);
        const bool newHere = pick && pick->kind == MenuKind::addon && !pick->id && pick->parentId == gid;
        const bool inactive = !group.active;
        // Inactive groups appear only while narrowing. There a group needs a matching add-on, or
        // one being created in it, or must itself be inactive under the hidden filter.
        if (!narrowing && inactive)
            continue;
        if (narrowing && addons.isEmpty() && !newHere && !(v.filter == MenuFilter::hidden && inactive))
            continue;
        ++groupsListed;
        const bool selected = pick && pick->kind == MenuKind::group && pick->id == gid;
        const QString name = group.name;
        const QString note = inactive ? m.hiddenShort() : QString();
        // An inactive group takes no new add-ons, as with categories and dishes above.
        const bool canAdd = editor && !inactive;
        const QString addTip = m.newAddonTitle();
        addAddon(
            [s, gid, name, note, selected, canAdd, addTip] {
                MenuHeading row{.look = MenuHeading::Look::section,
                                .key = QStringLiteral("group-") + gid,
                                .title = name,
                                .rest = note,
                                .selected = selected,
                                .onTap = [select = s->actions.select,
                                          gid] { select(MenuPick{.kind = MenuKind::group, .id = gid}); }};
                if (canAdd)
                    row.trailing.push_back(s->plus(QStringLiteral("listAddonNew-") + gid, addTip,
                                                   MenuPick{.kind = MenuKind::addon, .parentId = gid}));
                return row;
            },
            48);
        if (newHere)
            addAddon(newItemRow(m.newAddonTitle(), m.notSavedYet(), QStringLiteral("addon-new")), 56);
        for (const Addon& addon : std::as_const(addons)) {
            const QString aid = addon.id;
            // An add-on with no size variants is described as not offered.
            const int sizes = int(addon.variants.size());
            const QString subtitle = u'+' + (addon.priceDelta ? tenge(*addon.priceDelta) : QString()) +
                                     QStringLiteral(" · ") +
                                     (sizes > 0 ? m.offeredShort(sizes) : m.notOfferedShort());
            QString chip;
            // Has no starting value, so each branch below must set it.
            TabroStatus tone;
            // The order decides which mark wins: an add-on both hidden and stopped reads as
            // hidden, and one that is stopped but active reads as stopped.
            if (!addon.active) {
                chip = m.statusHidden();
                tone = TabroStatus::neutral;
            } else if (data.modifierStopped(aid)) {
                chip = m.markStop();
                tone = TabroStatus::problem;
            } else {
                chip = m.onSale();
                tone = TabroStatus::success;
            }
            const bool picked = pick && pick->kind == MenuKind::addon && pick->id == aid;
            const QString name = addon.name;
            addAddon(
                [s, aid, name, subtitle, chip, tone, picked] {
                    return s->pickRow(QStringLiteral("addon-") + aid, name, subtitle, chip, tone, picked,
                                      MenuPick{.kind = MenuKind::addon, .id = aid});
                },
                56);
        }
    }
    // An editor gets the area even without rows, because its title carries the button that creates
    // the first group. While narrowing, or without the edit right, an empty area is left out.
    if (!addonRows.empty() || (!narrowing && editor)) {
        const bool none = addonRows.empty();
        const QString head = m.tabAddons(), empty = m.noGroups(), tip = m.newAddonGroup();
        paint(
            [s, editor, head, empty, tip, none, groupsListed] {
                std::vector<TabroCellPart> trailing;
                if (editor)
                    trailing.push_back(s->plus(QStringLiteral("listGroupNew"), tip, MenuPick{.kind = MenuKind::group}));
                MenuHeading title = areaTitle(head, groupsListed, QStringLiteral("addonArea"), std::move(trailing));
                // The empty-area text is a second line under the title, which is why the row is 84
                // high instead of 60.
                if (none)
                    title.subtitle = empty;
                return title;
            },
            none ? 84 : 60);
        for (MenuList::Entry& row : addonRows)
            out.push_back(std::move(row));
    }
    return out;
}
