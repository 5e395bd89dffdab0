#include "ui/menu/menu_list_builder.h"

#include "format/display_forms.h"
#include "i18n/menu.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* mutedLabel(QWidget* parent, const QString& text, double size = 13) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, QFont::Normal, TabroTheme::of(parent).neutrals.muted);
    return label;
}

// The selected row of a record being created, named so the list can find it again.
std::function<QWidget*()> newRecordRow(QString label, QString name) {
    return [label = std::move(label), name = std::move(name)] {
        auto* row = new TabroMasterSection({.title = label, .selected = true});
        row->setObjectName(name);
        return static_cast<QWidget*>(row);
    };
}

// The selected row of a dish or an add-on being created.
std::function<QWidget*()> newItemRow(QString title, QString subtitle, QString name) {
    return [title = std::move(title), subtitle = std::move(subtitle), name = std::move(name)] {
        auto* row = new TabroMasterRow({.title = title, .subtitle = subtitle, .selected = true});
        row->setObjectName(name);
        return static_cast<QWidget*>(row);
    };
}

// An area's or a section's title, with the count of what it holds.
QWidget* areaTitle(const QString& text, std::optional<int> count, const QString& key, QWidget* trailing) {
    auto* box = new QWidget;
    box->setObjectName(key);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, count ? 20 : 12, 0, 6);
    auto* label = new QLabel(text, box);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, count ? 20 : 15, QFont::Bold, TabroTheme::of(box).neutrals.text);
    layout->addWidget(label);
    if (count) {
        auto* n = new QLabel(QString::number(*count), box);
        tabroStyleLabel(n, 20, QFont::Normal, TabroTheme::of(box).neutrals.muted);
        n->setObjectName(key + QStringLiteral("Count"));
        layout->addWidget(n);
    }
    layout->addStretch(1);
    if (trailing) {
        trailing->setParent(box);
        layout->addWidget(trailing);
    }
    return box;
}

} // namespace

struct MenuListBuilder::Shared {
    MenuListState state;
    MenuListActions actions;
    const MenuTexts* texts;

    bool boxes(bool wide) const {
        if (state.selecting)
            return true;
        return wide && (state.editor || state.approver);
    }
    const MenuScopeSnapshot& scope() const { return state.view.scope; }

    QWidget* pickRow(const QString& key, QString title, QString subtitle, QWidget* trailing, bool selected,
                     MenuPick pick) const {
        auto* row = new TabroMasterRow({.title = std::move(title),
                                        .subtitle = std::move(subtitle),
                                        .trailing = trailing,
                                        .selected = selected,
                                        .onTap = [select = actions.select, pick] { select(pick); }});
        row->setObjectName(key);
        return row;
    }

    QWidget* plus(const QString& key, const QString& tip, MenuPick pick) const {
        auto* button = new TabroButton({.label = QString(),
                                        .action = [select = actions.select, pick] { select(pick); },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = key});
        button->setToolTip(tip);
        return button;
    }

    QWidget* columns(const QStringList& ids) const {
        const MenuTexts& m = *texts;
        auto* row = new MenuTapRow;
        row->setObjectName(QStringLiteral("menuColumns"));
        row->bottom = TabroTheme::of(row).neutrals.divider;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(10);
        if (boxes(true)) {
            auto* all = new QCheckBox(row);
            all->setObjectName(QStringLiteral("pickAll"));
            all->setTristate(true);
            int picked = 0;
            for (const QString& id : ids)
                if (state.picked.contains(QStringLiteral("p:") + id))
                    ++picked;
            const bool every = !ids.isEmpty() && picked == ids.size();
            all->setCheckState(picked == 0 ? Qt::Unchecked : every ? Qt::Checked : Qt::PartiallyChecked);
            QObject::connect(all, &QCheckBox::clicked, row,
                             [setPicked = actions.setPicked, ids, every] { setPicked(ids, !every); });
            layout->addWidget(all);
        }
        layout->addWidget(mutedLabel(row, m.colDish(), 12), 1);
        if (scope().prices) {
            auto* price = mutedLabel(row, m.colPrice(), 12);
            price->setFixedWidth(130);
            price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(price);
        }
        if (scope().summary) {
            auto* where = mutedLabel(row, m.colWhereSold(), 12);
            where->setFixedWidth(132);
            layout->addWidget(where);
            auto* stop = mutedLabel(row, m.colStop(), 12);
            stop->setFixedWidth(96);
            stop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(stop);
        }
        return row;
    }

    QWidget* categoryHeader(const QJsonObject& category, int shown, bool looksAddons) const {
        const MenuTexts& m = *texts;
        const bool wide = state.wide;
        const QString id = menuIdOf(category);
        const bool folded = !state.view.narrowing() && state.view.folded.contains(id);
        auto* row = new MenuTapRow;
        const TabroTheme& theme = TabroTheme::of(row);
        row->setObjectName(QStringLiteral("category-") + id);
        const bool selected = state.pick && state.pick->kind == MenuKind::category && state.pick->id == id;
        row->fill = selected ? theme.palette.soft : theme.neutral.background;
        row->radius = 8;
        row->onTap = [select = actions.select, id] { select(MenuPick{.kind = MenuKind::category, .id = id}); };
        auto* outer = new QVBoxLayout(row);
        outer->setContentsMargins(6, 6, 8, 6);
        outer->setSpacing(4);
        auto* line1 = new QHBoxLayout;
        line1->setSpacing(8);
        outer->addLayout(line1);
        const QString tip = folded ? m.expandAll() : m.collapseAll();
        auto* fold = new TabroButton(
            {.label = QString(),
             .action = [fold = actions.fold, id, folded] { fold({id}, !folded); },
             .glyph = folded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"arrow_drop_down"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("fold-") + id},
            row);
        fold->setToolTip(tip);
        line1->addWidget(fold);
        QString rest = QStringLiteral(" · ") + QString::number(shown);
        if (!menuActive(category))
            rest += QStringLiteral(" · ") + m.hiddenShort();
        auto* name = new QLabel(row);
        name->setObjectName(QStringLiteral("categoryTitle-") + id);
        name->setTextFormat(Qt::RichText);
        name->setText(QStringLiteral("<b>") + menuValueText(category.value(u"name")).toHtmlEscaped() +
                      QStringLiteral("</b><span style=\"color:") + theme.neutrals.muted.name() +
                      QStringLiteral("\">") + rest.toHtmlEscaped() + QStringLiteral("</span>"));
        name->setAccessibleName(menuValueText(category.value(u"name")) + rest);
        name->setMinimumWidth(40);
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line1->addWidget(name, 1);
        if (looksAddons) {
            auto* chip = new TabroChip(m.addonsLike(), TabroStatus::attention, row);
            chip->setObjectName(QStringLiteral("addonsLike-") + id);
            if (wide)
                line1->addWidget(chip);
            else
                outer->addWidget(chip, 0, Qt::AlignLeft);
        }
        if (state.editor && menuActive(category)) {
            auto* add = new TabroButton(
                {.label = QString(),
                 .action = [select = actions.select,
                            id] { select(MenuPick{.kind = MenuKind::dish, .parentId = id}); },
                 .glyph = TabroIcon::named(u"add"),
                 .kind = TabroButtonKind::secondary,
                 .compact = true,
                 .key = QStringLiteral("listDishNew-") + id},
                row);
            add->setToolTip(m.newDish());
            line1->addWidget(add);
        }
        if (wide && scope().summary) {
            const QString categoryName = menuValueText(category.value(u"name"));
            std::function<void(const QString&, bool)> toggle;
            if (state.editor)
                toggle = [channel = actions.channel, categoryName, id](const QString& code, bool on) {
                    channel({.name = categoryName, .code = code, .on = on, .categoryId = id});
                };
            line1->addWidget(new MenuChannelIcons(
                {.id = id, .summary = scope().entryOf(id), .branches = scope().branches, .onToggle = toggle}, row));
        }
        return row;
    }

    QWidget* addonsHint(const QJsonObject& category, const QList<QJsonObject>& dishes) const {
        const MenuTexts& m = *texts;
        const QString id = menuIdOf(category);
        const QString name = menuValueText(category.value(u"name"));
        auto* box = new MenuTapRow;
        const TabroTheme& theme = TabroTheme::of(box);
        box->setObjectName(QStringLiteral("addonsHint-") + id);
        box->fill = theme.info.background;
        box->radius = 8;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(8);
        QString text = m.addonsHintTitle();
        if (!dishes.isEmpty())
            text += u' ' +
                    m.addonsHintText(menuValueText(dishes.first().value(u"name")), int(dishes.size()) - 1, name);
        auto* label = new QLabel(QStringLiteral("💡 ") + text, box);
        label->setObjectName(QStringLiteral("addonsHintText-") + id);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        tabroStyleLabel(label, 13, QFont::Normal, theme.info.foreground);
        layout->addWidget(label);
        auto* buttons = new QWidget(box);
        auto* buttonsLayout = new WrapLayout(buttons, 8);
        const auto button = [buttons](const QString& text, const QString& key, std::function<void()> action) {
            return new TabroButton({.label = text,
                                    .action = std::move(action),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = key},
                                   buttons);
        };
        buttonsLayout->addWidget(button(m.addonsHintOff(), QStringLiteral("addonsHintOff-") + id,
                                        [off = actions.addonsOff, id, name] { off(id, name); }));
        buttonsLayout->addWidget(button(m.addonsHintDishes(), QStringLiteral("addonsHintDishes-") + id,
                                        [dishes = actions.addonsAreDishes, id, name] { dishes(id, name); }));
        layout->addWidget(buttons);
        auto* flow = new MenuFlowBox;
        auto* flowLayout = new QVBoxLayout(flow);
        flowLayout->setContentsMargins(0, 4, 0, 4);
        flowLayout->addWidget(box);
        flow->setObjectName(QStringLiteral("addonsHintRow-") + id);
        return flow;
    }

    MenuPick dishPick(const QJsonObject& dish) const {
        MenuPick pick{.kind = MenuKind::dish, .id = menuIdOf(dish)};
        if (state.view.filter == MenuFilter::chef)
            for (const QJsonObject& size : MenuData::variantsOf(dish)) {
                const QList<QJsonObject> flags = state.data.flagsOf(menuIdOf(size));
                if (!flags.isEmpty()) {
                    pick.productVariantId = menuIdOf(size);
                    const QJsonValue version = flags.first().value(u"recipeVersionId");
                    if (!version.isNull() && !version.isUndefined())
                        pick.recipeVersionId = menuValueText(version);
                    break;
                }
            }
        return pick;
    }

    MenuDishRow::Params dishParams(const QJsonObject& dish) const {
        const MenuTexts& m = *texts;
        const MenuData& data = state.data;
        const bool wide = state.wide;
        const QString id = menuIdOf(dish);
        const QString key = QStringLiteral("p:") + id;
        const DishMark mark = dishMark(data, dish);
        MenuDishRow::Params row{.id = id, .name = menuValueText(dish.value(u"name")), .wide = wide};
        row.current = state.pick && state.pick->kind == MenuKind::dish && state.pick->id == id;
        if (state.selecting)
            row.onTap = [toggle = actions.toggle, key] { toggle(key); };
        else
            row.onTap = [select = actions.select, pick = dishPick(dish)] { select(pick); };
        if (boxes(wide)) {
            row.box = state.picked.contains(key);
            row.onBox = [toggle = actions.toggle, key] { toggle(key); };
        }
        const QString thumb = menuValueText(dish.value(u"imageThumbUrl"));
        const QString image = menuValueText(dish.value(u"imageUrl"));
        const bool hasImage = dish.value(u"imageUrl").isString() && !image.isEmpty();
        row.photo = dish.value(u"imageThumbUrl").isString() && !thumb.isEmpty()
                        ? std::optional(thumb)
                        : (hasImage ? std::optional(image) : std::nullopt);
        row.noPhoto = !hasImage;

        const QList<QJsonObject> sizes = MenuData::variantsOf(dish);
        QList<QJsonObject> shownSizes;
        for (const QJsonObject& size : sizes)
            if (!menuActive(dish) || menuActive(size))
                shownSizes.append(size);
        QStringList labels;
        for (const QJsonObject& size : sizes) {
            const QJsonValue label = size.value(u"sizeLabel");
            labels.append(label.isString() ? label.toString() : menuValueText(size.value(u"name")));
        }
        row.sizes = labels.join(QStringLiteral(" · "));
        if (mark == DishMark::noRecipe)
            if (const std::optional<QString> note = recipeGapNote(data, dish, m))
                row.sizes += QStringLiteral(" · ") + *note;
        const bool chef = state.view.filter == MenuFilter::chef;
        if (chef || (mark != DishMark::onSale && mark != DishMark::stop)) {
            row.chip = chef ? m.toCheck() : dishMarkText(mark, m, data, dish);
            row.chipTone = !chef && (mark == DishMark::hidden || mark == DishMark::untranslated)
                               ? TabroStatus::neutral
                               : TabroStatus::attention;
        }

        if (scope().prices && !shownSizes.isEmpty()) {
            QList<QPair<QJsonObject, std::optional<QJsonObject>>> rows;
            for (const QJsonObject& size : std::as_const(shownSizes))
                rows.append({size, scope().priceOf(menuIdOf(size))});
            row.price = MenuPriceCell::Params{.productId = id,
                                              .rows = rows,
                                              .level = state.level,
                                              .branchName = actions.branchName,
                                              .cityName = actions.cityName,
                                              .onSave = state.managesPrices ? actions.savePrice
                                                                            : MenuPriceCell::Save()};
            row.priceKey = QStringLiteral("priceCell-") + id + u'-' + state.level;
        }
        if (scope().summary) {
            row.availability = true;
            row.summary = scope().entryOf(id);
            row.branches = scope().branches;
            row.off = _offIn(row.summary, std::nullopt);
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

MenuDishRow::Params MenuListBuilder::dishParams(const QJsonObject& dish) const {
    return _s->dishParams(dish);
}

MenuPick MenuListBuilder::dishPick(const QJsonObject& dish) const {
    return _s->dishPick(dish);
}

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
    const auto add = [&out](std::function<QWidget*()> make, int height, bool pinned = false, int group = -1) {
        out.push_back(MenuList::Entry{.make = std::move(make), .height = height, .pinned = pinned, .group = group});
    };

    // 1. Semi-finished items a search finds.
    if (!v.search.isEmpty() && state.seesRecipes) {
        QList<QJsonObject> semis;
        for (const QJsonObject& item : data.semis())
            if (menuValueText(item.value(u"name")).toLower().contains(v.search))
                semis.append(item);
        for (const QJsonObject& item : std::as_const(semis)) {
            const QString id = menuIdOf(item);
            const QString text = m.semiFound(plainText(menuValueText(item.value(u"name"))));
            add(
                [open = s->actions.openSemi, id, text] {
                    auto* box = new MenuTapRow;
                    box->setObjectName(QStringLiteral("semiLink-") + id);
                    box->fill = TabroTheme::of(box).info.background;
                    box->radius = 8;
                    auto* layout = new QHBoxLayout(box);
                    layout->setContentsMargins(12, 8, 12, 8);
                    layout->setSpacing(8);
                    const QColor ink = TabroTheme::of(box).info.foreground;
                    // A semi-finished item, and that it opens elsewhere: marks beside its words.
                    const auto mark = [box, ink](const TabroIcon& icon, const QString& key) {
                        auto* shown = new QLabel(box);
                        shown->setObjectName(key);
                        shown->setPixmap(icon.toIcon(ink).pixmap(QSize(18, 18), box->devicePixelRatioF()));
                        return shown;
                    };
                    layout->addWidget(mark(TabroIcon::named(u"hourglass_empty"), QStringLiteral("semiLinkMark")));
                    auto* label = new QLabel(text, box);
                    label->setObjectName(QStringLiteral("semiLinkText"));
                    label->setTextFormat(Qt::PlainText);
                    label->setWordWrap(true);
                    tabroStyleLabel(label, 14, QFont::DemiBold, ink);
                    layout->addWidget(label, 1);
                    layout->addWidget(mark(TabroIcon::named(u"open_in_new"), QStringLiteral("semiLinkOpen")));
                    box->onTap = [open, id] { open(id); };
                    return static_cast<QWidget*>(box);
                },
                48);
        }
        if (!semis.isEmpty()) {
            const QString note = m.semiNote();
            add([note] { return static_cast<QWidget*>(mutedLabel(nullptr, note, 12)); }, 24);
        }
    }

    // 2. The dishes area.
    QHash<QString, QList<QJsonObject>> byCategory;
    for (const QJsonObject& dish : data.products())
        if (MenuRules::dishShown(v, data, dish))
            byCategory[menuValueText(dish.value(u"categoryId"))].append(dish);
    struct Listed {
        QJsonObject category;
        QList<QJsonObject> dishes;
        bool newHere;
    };
    QList<Listed> listed;
    for (const QJsonObject& category : data.categories()) {
        const QString id = menuIdOf(category);
        const QList<QJsonObject> dishes = byCategory.value(id);
        const bool newHere = pick && pick->kind == MenuKind::dish && !pick->id && pick->parentId == id;
        bool listIt;
        if (!narrowing)
            listIt = menuActive(category);
        else
            listIt = !dishes.isEmpty() || newHere ||
                     (v.filter == MenuFilter::hidden && !menuActive(category) &&
                      (v.search.isEmpty() || menuValueText(category.value(u"name")).toLower().contains(v.search)));
        if (listIt)
            listed.append({category, dishes, newHere});
    }
    const bool newCategory = pick && pick->kind == MenuKind::category && !pick->id;
    if (!listed.isEmpty() || newCategory) {
        int total = 0;
        bool allFolded = !listed.isEmpty();
        QStringList listedIds;
        QStringList dishIds;
        for (const Listed& l : std::as_const(listed)) {
            total += int(l.dishes.size());
            listedIds.append(menuIdOf(l.category));
            if (!v.folded.contains(menuIdOf(l.category)))
                allFolded = false;
            for (const QJsonObject& dish : l.dishes)
                dishIds.append(menuIdOf(dish));
        }
        const QString foldLabel = allFolded ? m.expandAll() : m.collapseAll();
        const bool anyListed = !listed.isEmpty();
        const QString dishesTitle = m.dishesTitle();
        add(
            [fold = s->actions.fold, anyListed, wide, foldLabel, listedIds, allFolded, dishesTitle, total] {
                QWidget* trailing = nullptr;
                if (anyListed) {
                    auto* button = new TabroButton(
                        {.label = wide ? foldLabel : QString(),
                         .action = [fold, listedIds, allFolded] { fold(listedIds, !allFolded); },
                         .glyph = allFolded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"arrow_drop_down"),
                         .kind = TabroButtonKind::secondary,
                         .compact = true,
                         .key = QStringLiteral("foldAll")});
                    button->setToolTip(foldLabel);
                    trailing = button;
                }
                return areaTitle(dishesTitle, total, QStringLiteral("dishArea"), trailing);
            },
            60);
        if (wide)
            add([s, dishIds] { return s->columns(dishIds); }, 32);
        if (newCategory)
            add(newRecordRow(m.newCategory(), QStringLiteral("category-new")), 44);
        int group = 0;
        for (const Listed& l : std::as_const(listed)) {
            const QString id = menuIdOf(l.category);
            const bool folded = !narrowing && v.folded.contains(id);
            const bool looks =
                menuActive(l.category) && MenuRules::looksLikeAddons(l.category, l.dishes, state.notAddons);
            const QJsonObject category = l.category;
            const int shown = int(l.dishes.size());
            add([s, category, shown, looks] { return s->categoryHeader(category, shown, looks); }, wide ? 48 : 64,
                true, group);
            if (!folded) {
                if (editor && looks) {
                    const QList<QJsonObject> dishes = l.dishes;
                    const int branches = s->scope().branches;
                    const std::optional<QJsonObject> entry = s->scope().entryOf(id);
                    const bool offBoth = branches >= 1 && _offIn(entry, QStringLiteral("WEB")) >= branches &&
                                         _offIn(entry, QStringLiteral("APP")) >= branches;
                    if (!offBoth)
                        add([s, category, dishes] { return s->addonsHint(category, dishes); }, 96, false, group);
                }
                if (l.newHere)
                    add(newItemRow(m.newDish(), m.notSavedYet(), QStringLiteral("product-new")), 56, false, group);
                if (l.dishes.isEmpty() && !l.newHere && !narrowing) {
                    const QString note = m.noDishes();
                    add(
                        [note] {
                            auto* label = mutedLabel(nullptr, note, 13);
                            label->setObjectName(QStringLiteral("noDishes"));
                            label->setContentsMargins(12, 6, 12, 6);
                            return static_cast<QWidget*>(label);
                        },
                        30, false, group);
                }
                for (const QJsonObject& dish : l.dishes)
                    out.push_back(MenuList::Entry{.dish = [s, dish] { return s->dishParams(dish); },
                                                  .key = menuIdOf(dish),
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
            add([title] { return areaTitle(title, std::nullopt, QStringLiteral("checksArea"), nullptr); }, 44);
        }
        for (const auto& [name, flags] : orphans) {
            if (!v.search.isEmpty() && !name.toLower().contains(v.search))
                continue;
            const QJsonObject first = flags.value(0);
            const QJsonValue versionNo = first.value(u"versionNo");
            const QString subtitle =
                versionNo.isNull() || versionNo.isUndefined()
                    ? m.cardNotLoaded()
                    : m.versionNote(menuValueText(versionNo), m.recipeStatus(menuValueText(first.value(u"versionStatus"))));
            const bool selected = pick && pick->kind == MenuKind::checks && pick->id == name;
            const QString check = m.toCheck();
            const QString targetName = name;
            add(
                [s, targetName, subtitle, selected, check] {
                    auto* chip = new TabroChip(check, TabroStatus::attention);
                    return s->pickRow(QStringLiteral("check-") + targetName, targetName, subtitle, chip, selected,
                                      MenuPick{.kind = MenuKind::checks, .id = targetName});
                },
                56);
        }
        const bool selected = pick && pick->kind == MenuKind::checks && !pick->id;
        const QString t1 = m.checked(), t2 = m.checkedHistoryNote();
        add(
            [select = s->actions.select, t1, t2, selected] {
                auto* box = new QWidget;
                auto* layout = new QVBoxLayout(box);
                layout->setContentsMargins(0, 12, 0, 0);
                auto* row = new TabroMasterRow({.title = t1,
                                                .subtitle = t2,
                                                .selected = selected,
                                                .onTap = [select] { select(MenuPick{.kind = MenuKind::checks}); }});
                row->setObjectName(QStringLiteral("checksDone"));
                layout->addWidget(row);
                return box;
            },
            68);
    }

    // 4. Add-ons.
    std::vector<MenuList::Entry> addonRows;
    int groupsListed = 0;
    const auto addAddon = [&addonRows](std::function<QWidget*()> make, int height) {
        addonRows.push_back(MenuList::Entry{.make = std::move(make), .height = height});
    };
    if (pick && pick->kind == MenuKind::group && !pick->id)
        addAddon(newRecordRow(m.newAddonGroup(), QStringLiteral("group-new")), 44);
    for (const QJsonObject& group : data.groups()) {
        const QString gid = menuIdOf(group);
        QList<QJsonObject> addons;
        for (const QJsonObject& addon : data.modifiersOf(gid))
            if (MenuRules::addonShown(v, data, addon))
                addons.append(addon);
        const bool newHere = pick && pick->kind == MenuKind::addon && !pick->id && pick->parentId == gid;
        const bool inactive = menuGroupInactive(group);
        if (!narrowing && inactive)
            continue;
        if (narrowing && addons.isEmpty() && !newHere && !(v.filter == MenuFilter::hidden && inactive))
            continue;
        ++groupsListed;
        const bool selected = pick && pick->kind == MenuKind::group && pick->id == gid;
        const QString name = menuValueText(group.value(u"name"));
        const QString note = inactive ? m.hiddenShort() : QString();
        const bool canAdd = editor && !inactive;
        const QString addTip = m.newAddonTitle();
        addAddon(
            [s, gid, name, note, selected, canAdd, addTip] {
                QWidget* trailing = canAdd ? s->plus(QStringLiteral("listAddonNew-") + gid, addTip,
                                                     MenuPick{.kind = MenuKind::addon, .parentId = gid})
                                           : nullptr;
                auto* row = new TabroMasterSection(
                    {.title = name,
                     .note = note,
                     .trailing = trailing,
                     .onTap = [select = s->actions.select,
                               gid] { select(MenuPick{.kind = MenuKind::group, .id = gid}); },
                     .selected = selected});
                row->setObjectName(QStringLiteral("group-") + gid);
                return static_cast<QWidget*>(row);
            },
            48);
        if (newHere)
            addAddon(newItemRow(m.newAddonTitle(), m.notSavedYet(), QStringLiteral("addon-new")), 56);
        for (const QJsonObject& addon : std::as_const(addons)) {
            const QString aid = menuIdOf(addon);
            const QJsonValue delta = addon.value(u"priceDelta");
            const int sizes = int(addon.value(u"variants").toArray().size());
            const QString subtitle =
                u'+' + (delta.isNull() || delta.isUndefined() ? QString() : tenge(menuValueText(delta))) +
                QStringLiteral(" · ") + (sizes > 0 ? m.offeredShort(sizes) : m.notOfferedShort());
            QString chip;
            TabroStatus tone;
            if (!menuActive(addon)) {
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
            const QString name = menuValueText(addon.value(u"name"));
            addAddon(
                [s, aid, name, subtitle, chip, tone, picked] {
                    return s->pickRow(QStringLiteral("addon-") + aid, name, subtitle, new TabroChip(chip, tone),
                                      picked, MenuPick{.kind = MenuKind::addon, .id = aid});
                },
                56);
        }
    }
    if (!addonRows.empty() || (!narrowing && editor)) {
        const bool none = addonRows.empty();
        const QString head = m.tabAddons(), empty = m.noGroups(), tip = m.newAddonGroup();
        add(
            [s, editor, head, empty, tip, none, groupsListed] {
                QWidget* trailing =
                    editor ? s->plus(QStringLiteral("listGroupNew"), tip, MenuPick{.kind = MenuKind::group}) : nullptr;
                QWidget* t = areaTitle(head, groupsListed, QStringLiteral("addonArea"), trailing);
                if (!none)
                    return t;
                auto* box = new QWidget;
                auto* layout = new QVBoxLayout(box);
                layout->setContentsMargins(0, 0, 0, 0);
                t->setParent(box);
                layout->addWidget(t);
                layout->addWidget(mutedLabel(box, empty, 13));
                return box;
            },
            none ? 84 : 60);
        for (MenuList::Entry& row : addonRows)
            out.push_back(std::move(row));
    }
    return out;
}
