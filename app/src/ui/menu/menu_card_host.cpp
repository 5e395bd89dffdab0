/*
 * Picks, builds and keeps the one card shown beside the menu list. show() turns the state into a
 * key for the record and, for a dish, its where-sold panel, and compares it with _shownKey. An
 * equal key keeps the card and only hands it the new snapshot; a different one has make() build
 * another, unless unsaved edits or a pinned key hold the old. The lookups in make() and the
 * existence check in show() mirror each other, so a new kind has to be added to both.
 */
#include "ui/menu/menu_card_host.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/common/business_controller.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/recipe_records.h"
#include "ui/common/page.h"
#include "ui/menu/addon_card.h"
#include "ui/menu/category_card.h"
#include "ui/menu/checks_card.h"
#include "ui/menu/dish_card.h"
#include "ui/menu/group_card.h"
#include "ui/menu/menu_card_parts.h"
#include "ui/menu/menu_row_actions.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_rules.h"
#include "widgets/master_detail.h"

QString menuKindName(MenuKind kind) {
    switch (kind) {
    case MenuKind::category:
        return QStringLiteral("category");
    case MenuKind::dish:
        return QStringLiteral("dish");
    case MenuKind::semi:
        return QStringLiteral("semi");
    case MenuKind::group:
        return QStringLiteral("group");
    case MenuKind::addon:
        return QStringLiteral("addon");
    case MenuKind::checks:
        return QStringLiteral("checks");
    }
    return {};
}
// A pinned key wins over the pick. Without one, a dish with the id 7 gives card-dish-7, and a dish
// still being made gives card-dish-new. show() builds the keys of semi and checks cards itself.
QString MenuCardHost::cardKey(const MenuPick& pick, const std::optional<QString>& pinnedKey) {
    if (pinnedKey)
        return *pinnedKey;
    return QStringLiteral("card-") + menuKindName(pick.kind) + u'-' + pick.id.value_or(QStringLiteral("new"));
}

// Returns null when nothing is picked or loaded, or when the picked record is not in the data. A
// pick without an id means a new record, except for semi, which needs an existing item. The card
// gets no parent here; show() passes it on to the body.
QWidget* MenuCardHost::make(const MenuCardState& state) {
    if (!state.pick || !state.data)
        return nullptr;
    const MenuPick pick = *state.pick;
    const MenuData& data = *state.data;
    const MenuScopeSnapshot& scope = state.scope;
    MenuCardCalls calls = _calls.card;
    // Both callbacks copy the stored function and the kind, because the state holds references
    // that need not outlive this call. The last argument tells a saved record (false) from a newly
    // made one (true).
    calls.onSaved = [stored = _calls.onStored, kind = pick.kind](const QString& id) { stored(kind, id, false); };
    calls.onCreated = [stored = _calls.onStored, kind = pick.kind](const QString& id) { stored(kind, id, true); };
    const QString key = cardKey(pick, state.pinnedKey);
    switch (pick.kind) {
    case MenuKind::category: {
        const auto category = pick.id ? data.category(*pick.id) : std::nullopt;
        if (pick.id && !category)
            return nullptr;
        return new CategoryCard(_c, data, category, calls, key);
    }
    case MenuKind::dish: {
        const auto dish = pick.id ? data.product(*pick.id) : std::nullopt;
        if (pick.id && !dish)
            return nullptr;
        DishWhereSold* whereSold = nullptr;
        // A dish still being made has no id to look up in the summary, so it gets no panel.
        if (dish && scope.summary) {
            std::function<void(const QString&, bool)> onChannel;
            // Without the editor flag the callback stays empty, so the panel is given no way to
            // switch a channel. The captured pointer is raw: the row actions must outlive the
            // card.
            if (state.editor)
                onChannel = [actions = &_actions, name = dish->name, id = *pick.id](const QString& code,
                                                                                    bool on) {
                    spawn(actions->channel({.name = name, .code = code, .on = on, .productId = id}),
                          QStringLiteral("menu channel"));
                };
            whereSold = new DishWhereSold(
                {.summary = scope.entryOf(*pick.id),
                 .branches = scope.branches,
                 .where = [actions = &_actions](const Strings& now) { return actions->where(now.menu()); },
                 .branchName = [actions = &_actions](const QString& b) { return actions->branchName(b); },
                 .onChannel = onChannel});
            whereSold->setObjectName(QStringLiteral("whereSold-") + *pick.id + u'-' +
                                     _c.place().scope);
        }
        return new DishCard(_c, data, dish, calls, key,
                            {.categoryId = pick.parentId,
                             .focusVariantId = pick.productVariantId,
                             .focusVersionId = pick.recipeVersionId,
                             .whereSold = whereSold});
    }
    case MenuKind::semi: {
        const auto item = pick.id ? data.item(*pick.id) : std::nullopt;
        if (!item)
            return nullptr;
        // This card reports a change straight to the page's reload and not through onStored. Its
        // object name, set below, is built like its key in show().
        auto* card = new SemiCard({.controller = &_c,
                                   .data = data,
                                   .item = *item,
                                   .onChanged = [reload = _calls.card.onReload] { reload(false); },
                                   .onItemCreated = _calls.card.onItemCreated,
                                   .recipeVersionId = pick.recipeVersionId});
        card->setObjectName(QStringLiteral("card-semi-") + *pick.id);
        return card;
    }
    case MenuKind::group: {
        const auto group = pick.id ? data.group(*pick.id) : std::nullopt;
        if (pick.id && !group)
            return nullptr;
        return new GroupCard(_c, data, group, calls, key);
    }
    case MenuKind::addon: {
        const auto addon = pick.id ? data.modifier(*pick.id) : std::nullopt;
        if (pick.id && !addon)
            return nullptr;
        // The add-on opens under the group it was picked in. Without one it takes the first active
        // group in the data's order, and stays without a group if none is active.
        std::optional<QString> groupId = pick.parentId;
        if (!groupId)
            for (const AddonGroup& group : data.groups())
                if (group.active) {
                    groupId = group.id;
                    break;
                }
        return new AddonCard(_c, data, addon, groupId, calls, key);
    }
    case MenuKind::checks: {
        // The count of flags is part of the key, so the card is made again when the count changes:
        // card-checks-done-3 becomes card-checks-done-2 once one flag is gone.
        const QString checksKey = QStringLiteral("card-checks-") + pick.id.value_or(QStringLiteral("done")) +
                                  u'-' + QString::number(data.flags().size());
        // No value means the pick names no place; an empty list means the named place has no
        // flags. The card is told these two apart.
        std::optional<QList<RecipeReviewFlag>> flags;
        if (pick.id) {
            flags.emplace();
            for (const auto& [place, placeFlags] : data.orphanFlags())
                if (place == *pick.id)
                    flags->append(placeFlags);
        }
        return new ChecksCard(_c, pick.id.value_or(Strings::of(_page).menu().checked()), flags, calls, checksKey);
    }
    }
    return nullptr;
}

void MenuCardHost::show(const MenuCardState& state) {
    const std::optional<MenuPick>& pick = state.pick;
    const std::optional<MenuData>& data = state.data;
    QString key;
    if (pick && data) {
        // Semi and checks keys leave the pinned key aside and have to be put together the same way
        // as in make().
        if (pick->kind == MenuKind::semi)
            key = QStringLiteral("card-semi-") + pick->id.value_or(QString());
        else if (pick->kind == MenuKind::checks)
            key = QStringLiteral("card-checks-") + pick->id.value_or(QStringLiteral("done")) + u'-' +
                  QString::number(data->flags().size());
        else
            key = cardKey(*pick, state.pinnedKey);
        // A record that went away shows the placeholder.
        const auto exists = [&]() -> bool {
            // Without an id the pick is a record being made, which needs no lookup. A semi cannot
            // be made here, so it counts as missing.
            if (!pick->id)
                return pick->kind != MenuKind::semi;
            switch (pick->kind) {
            case MenuKind::category:
                return data->category(*pick->id).has_value();
            case MenuKind::dish:
                return data->product(*pick->id).has_value();
            case MenuKind::semi:
                return data->item(*pick->id).has_value();
            case MenuKind::group:
                return data->group(*pick->id).has_value();
            case MenuKind::addon:
                return data->modifier(*pick->id).has_value();
            case MenuKind::checks:
                return true;
            }
            return false;
        }();
        if (!exists)
            key.clear();
        // The where-sold panel follows the place and the summary.
        if (!key.isEmpty() && pick->kind == MenuKind::dish && state.scope.summary)
            key += QStringLiteral("|whereSold-") + _c.place().scope +
                   QString::number(
                       qHash(state.scope.entryOf(pick->id.value_or(QString())).value_or(MenuSummaryEntry())));
    }
    // A card that stays takes the reloaded snapshot: it edits the record's new version. The
    // snapshot it holds already brings nothing new, so its parts stay.
    const auto handInputs = [this, &data] {
        if (auto* card = qobject_cast<MenuEditCard*>(_card.data()); card && data && !card->holds(*data))
            card->takeInputs(*data);
    };
    // A set key also needs a living card: _card is a QPointer and turns null if the widget is
    // deleted elsewhere, and then the card is built again.
    if (key == _shownKey && (key.isEmpty() || _card)) {
        handInputs();
        return;
    }
    // Only the where-sold panel differs: a card with unsaved edits stays (a new one would drop
    // them unasked); it is made again once it is clean.
    const auto recordKey = [](const QString& k) { return k.section(QStringLiteral("|whereSold-"), 0, 0); };
    // The part before the bar names the record, so two keys that differ only after it mean the
    // same dish. _shownKey is left as it was on purpose: the next call with a clean card still
    // sees the difference and rebuilds.
    if (state.dirty && _card && !key.isEmpty() && recordKey(key) == recordKey(_shownKey)) {
        handInputs();
        return;
    }
    // A pinned key keeps the card itself (its state and input).
    if (state.pinnedKey && _card && _card->objectName() == *state.pinnedKey) {
        // This also holds when the key was cleared because the snapshot does not carry the new
        // record yet. Taking over the key lets the next call with the same state stop at the first
        // check.
        _shownKey = key;
        handInputs();
        return;
    }
    QWidget* old = _card;
    _shownKey = key;
    _card = key.isEmpty() ? nullptr : make(state);
    _body->setDetail(_card, _card && pick ? caption(state) : QString());
    if (old) {
        // The old card goes only after the body has its replacement, and deleteLater() waits for
        // the event loop, so a callback still running inside the old card can return.
        old->hide();
        old->deleteLater();
    }
}

void MenuCardHost::retext(const MenuCardState& state) {
    if (_card && state.pick && state.data)
        _body->setDetailCaption(caption(state));
}

// Needs both the pick and the data to be set; the callers check this. The page's own title comes
// first, with the menu word in its place when there is no title.
QString MenuCardHost::caption(const MenuCardState& state) const {
    const MenuPick& pick = *state.pick;
    const MenuData& data = *state.data;
    const MenuTexts& m = Strings::of(_page).menu();
    const PageScope* scope = PageScope::maybeOf(_page);
    QString caption = scope && !scope->data().title.isEmpty() ? scope->data().title : m.menuWord();
    QString extra;
    switch (pick.kind) {
    case MenuKind::dish: {
        QString categoryId = pick.parentId.value_or(QString());
        // A loaded dish's own category wins over the one in the pick, which may be out of date
        // after a move. A dish still being made has only the pick's.
        if (pick.id)
            if (const auto dish = data.product(*pick.id))
                categoryId = dish->categoryId.value_or(QString());
        if (const auto category = data.category(categoryId))
            extra = category->name;
        break;
    }
    case MenuKind::semi:
        extra = m.semisTitle();
        break;
    case MenuKind::group:
    case MenuKind::addon:
        extra = m.tabAddons();
        break;
    case MenuKind::checks:
        extra = m.tabChefChecks();
        break;
    case MenuKind::category:
        break;
    }
    if (!extra.isEmpty())
        caption += QStringLiteral(" · ") + extra;
    return caption;
}
