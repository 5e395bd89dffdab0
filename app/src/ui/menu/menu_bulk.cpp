/*
 * Keeps the set of picked dishes, draws the band of bulk actions over them and sends each action
 * to the server. The buttons read the picks through selectedDishes() when an action starts, not
 * when the band is built. Hiding and stopping first put a question under kBulkAsk; channel, group
 * and move go straight to send(). send() runs the request under kBulk, clears the picks on an
 * answer, then reloads and shows the message under kBulkDone. approve() does not use send(): its
 * question, request and refresh all run under kBulk. busy() watches kBulk alone, and the buttons
 * are held by it.
 */
#include "ui/menu/menu_bulk.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/menu/menu_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/recipe_api.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/bulk_button.h"
#include "ui/menu/menu_host.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_row_actions.h"
#include "widgets/context_menu.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The bulk request, while it is under way.
const QString kBulk = QStringLiteral("menuBulk");
// What a bulk action asks before it is sent, and what follows it.
const QString kBulkAsk = QStringLiteral("menuBulkAsk");
// The reload and message after an answered request. It has a key of its own so that busy() does
// not count this stage.
const QString kBulkDone = QStringLiteral("menuBulkDone");
// Each code is both sent in the request and built into the key of its list entry; the order here
// is the order of the list.
const QStringList kBulkChannels{QStringLiteral("POS"), QStringLiteral("WEB"), QStringLiteral("APP"),
                                QStringLiteral("AGGREGATOR")};
// A picked key is this prefix and the dish id. toggle() takes the whole key, while pickAll() and
// setPicked() take dishes or bare ids and add the prefix themselves.
const QString kPicked = QStringLiteral("p:");

// Looked up at each call, so a message made after a request is worded at that moment and not when
// the button was pressed.
const MenuTexts& menuTexts(const QWidget* w) {
    return Strings::of(w).menu();
}

// Gives bare ids, without the pick prefix, in the order of the list.
QStringList idsOf(const QList<Dish>& dishes) {
    QStringList ids;
    ids.reserve(dishes.size());
    for (const Dish& dish : dishes)
        ids.append(dish.id);
    return ids;
}

} // namespace

// Asked while the band is built: without the right the button is not made at all. The right is not
// asked again on the press.
bool MenuBulk::allows(const char* action) const {
    return RightsTable::allowsAction(_host.business(), QLatin1String(action));
}

// False while a kBulkAsk question is open and during the kBulkDone reload; true through the whole
// of approve(), its question included.
bool MenuBulk::busy() const {
    return _host.flows().busy(kBulk);
}

// Walks the menu and not the picks, so the dishes come in menu order and a pick whose dish has
// left the menu drops out. With p:a and p:z picked and a menu of a and b, the result is a alone,
// though _picked still holds two keys. With no menu the result is empty.
QList<Dish> MenuBulk::selectedDishes() const {
    QList<Dish> dishes;
    if (!_host.menu())
        return dishes;
    for (const Dish& dish : _host.menu()->dishes())
        if (_picked.contains(kPicked + dish.id))
            dishes.append(dish);
    return dishes;
}

// The key must already carry the kPicked prefix; a bare id would be kept but would never match a
// dish.
void MenuBulk::toggle(const QString& key) {
    if (_picked.contains(key))
        _picked.remove(key);
    else
        _picked.insert(key);
    _host.refresh();
}

// Adds to the picks and replaces nothing: dishes picked earlier under another filter stay picked.
void MenuBulk::pickAll(const QList<Dish>& dishes) {
    for (const Dish& dish : dishes)
        _picked.insert(kPicked + dish.id);
    _host.refresh();
}

// Refreshes once after the loop, however many ids change. Setting a state an id already has does
// no harm.
void MenuBulk::setPicked(const QStringList& ids, bool picked) {
    for (const QString& id : ids) {
        if (picked)
            _picked.insert(kPicked + id);
        else
            _picked.remove(kPicked + id);
    }
    _host.refresh();
}

// Picks and the approval report are dropped both on entering and on leaving the mode, so nothing
// carries over into the next selection.
void MenuBulk::toggleSelecting() {
    _selecting = !_selecting;
    _picked.clear();
    _approveReport.reset();
    _host.refresh();
}

// Needs a loaded menu: the two lists for the links are taken from it without a check.
QWidget* MenuBulk::band(QWidget* parent) {
    QWidget* page = _host.page();
    auto* box = new MenuTapRow(parent);
    box->setObjectName(QStringLiteral("bulkBand"));
    const TabroTheme& th = TabroTheme::of(page);
    // The fill and both text colours below hang on the same isDark() test. They must change
    // together, or the text may not show against the fill.
    box->fill = th.isDark() ? th.neutrals.background : th.neutrals.inverse;
    box->radius = 10;
    const QColor text = th.isDark() ? th.neutrals.text : th.neutrals.onInverse;
    const QColor link = th.isDark() ? th.palette.darkAccent : th.palette.soft;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    auto* first = new QWidget(box);
    auto* firstLayout = new WrapLayout(first, 6, true);
    BoundTexts& texts = boundTexts(page);
    // The count is fixed when the band is built and is right only because each change of the picks
    // calls refresh(). It counts keys, so it can be higher than the number of dishes
    // selectedDishes() finds.
    auto* chosen = texts.text(new QLabel(first), [count = int(_picked.size())](const Strings& now) {
        return now.menu().selectedCount(count);
    });
    chosen->setObjectName(QStringLiteral("menuChosen"));
    tabroStyleLabel(chosen, 13, QFont::Bold, text);
    firstLayout->addWidget(chosen);
    // Both lists are taken here once, and each link shows the size of the very list it will pick,
    // so the number and the effect agree.
    const MenuView v = _host.listView();
    const QList<Dish> byFilter = MenuRules::byFilter(v, *_host.menu());
    const QList<Dish> onScreen = MenuRules::onScreen(v, *_host.menu());
    // Makes a dot and a link after it, so the first dot parts the links from the count. The tap
    // holds its own copy of the dishes, as the band may be gone when the timer fires; the timer is
    // tied to the page and is dropped with it.
    const auto linkButton = [&](TextOf label, const QString& key, QList<Dish> dishes) {
        auto* dot = new QLabel(QStringLiteral("·"), first);
        tabroStyleLabel(dot, 13, QFont::Normal, text);
        firstLayout->addWidget(dot);
        auto* row = new MenuTapRow(first);
        row->setObjectName(key);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* name = texts.text(new QLabel(row), std::move(label));
        tabroStyleLabel(name, 13, QFont::DemiBold, link);
        rowLayout->addWidget(name);
        row->setCursor(Qt::PointingHandCursor);
        // After the tap: picking rebuilds the band the link sits in.
        row->onTap = [this, page, dishes] { QTimer::singleShot(0, page, [this, dishes] { pickAll(dishes); }); };
        firstLayout->addWidget(row);
    };
    linkButton([n = int(byFilter.size())](const Strings& now) { return now.menu().pickAllByFilter(n); },
               QStringLiteral("pickByFilter"), byFilter);
    linkButton([n = int(onScreen.size())](const Strings& now) { return now.menu().pickOnScreen(n); },
               QStringLiteral("pickOnScreen"), onScreen);
    layout->addWidget(first);
    layout->addWidget(actions(box, text));
    return box;
}

// A missing right leaves a button out; an empty selection leaves it in place with no action.
// Approving all drafts is the exception, as it needs no selection.
QWidget* MenuBulk::actions(QWidget* band, const QColor& ink) {
    QWidget* page = _host.page();
    BoundTexts& texts = boundTexts(page);
    auto* actions = new QWidget(band);
    actions->setObjectName(QStringLiteral("bulkActions"));
    auto* layout = new WrapLayout(actions, 8);
    // The buttons are held, not made again, while a bulk request is under way (hold()).
    const bool some = !selectedDishes().isEmpty();
    const auto add = [&](TextOf label, const QString& key, std::optional<BulkIcon> icon,
                         std::function<void()> action, bool opensList = false) {
        auto* button = new MenuBulkButton({.label = label(Strings::of(page)),
                                           .icon = icon,
                                           .opensList = opensList,
                                           .ink = ink,
                                           .action = std::move(action),
                                           .key = key},
                                          actions);
        // The label was already called once above to build the button, so it may be moved away
        // only here.
        texts.text(button, std::move(label));
        layout->addWidget(button);
        return button;
    };
    // A list button: its entries are made when it opens, for the dishes selected then.
    const auto listButton = [&](TextOf label, const QString& key, BulkIcon icon,
                                std::function<std::vector<TabroMenuItem>()> items) {
        // Made with an empty action first, because the action needs the button itself as the
        // anchor of its list. It is armed afterwards, and only when some dish is selected.
        MenuBulkButton* button = add(std::move(label), key, icon, {}, true);
        if (some)
            button->arm([this, button, items] { openMenu(button, items()); });
    };
    // Started after the tap: the action rebuilds the band the pressed button sits in.
    const auto run = [this, page](std::function<void()> action) {
        // busy() is asked when the timer fires and not at the tap, so a request begun in between
        // stops the action.
        return [this, page, action] {
            QTimer::singleShot(0, page, [this, action] {
                if (!busy())
                    action();
            });
        };
    };
    // The list may outlive the page it was opened over.
    const QPointer<QWidget> menuPage(page);
    // The page is tested before busy(), which reaches through this object; the order keeps a list
    // that outlived its page from touching it.
    const auto entry = [this, menuPage](const QString& label, const QString& key, std::function<void()> action) {
        return TabroMenuItem{.id = key,
                             .label = label,
                             .action =
                                 [this, menuPage, action] {
                                     if (menuPage && !busy())
                                         action();
                                 },
                             .key = key};
    };

    // Hide and return share one method and differ in the flag. The dishes are read inside the
    // action, so they are the ones selected when it runs.
    if (allows("recipe/edit")) {
        add(&MenuTexts::bulkHide, QStringLiteral("bulkHide"), BulkIcon::eyeOff,
            some ? run([this] { setActive(selectedDishes(), false); }) : std::function<void()>());
        add(&MenuTexts::bulkReturn, QStringLiteral("bulkReturn"), BulkIcon::eye,
            some ? run([this] { setActive(selectedDishes(), true); }) : std::function<void()>());
    }
    if (allows("stopList/manage"))
        listButton(&MenuTexts::colStop, QStringLiteral("bulkStop"), BulkIcon::block, [this, entry] {
            const MenuTexts& t = menuTexts(_host.page());
            // The flag is the lift argument of stop(): false puts the dishes on stop and asks for
            // a reason, true takes them off without asking.
            return std::vector<TabroMenuItem>{
                entry(t.bulkStopOn(), QStringLiteral("bulkStopOn"), [this] { stop(selectedDishes(), false); }),
                entry(t.bulkStopOff(), QStringLiteral("bulkStopOff"), [this] { stop(selectedDishes(), true); })};
        });
    if (allows("recipe/edit")) {
        listButton(&MenuTexts::bulkChannels, QStringLiteral("bulkChannels"), BulkIcon::globe, [this, entry] {
            const MenuTexts& t = menuTexts(_host.page());
            std::vector<TabroMenuItem> items;
            // Four channels with on and off give eight entries, on before off, with keys such as
            // bulkChannel-POS-true and bulkChannel-POS-false.
            for (const QString& code : kBulkChannels)
                for (const bool on : {true, false})
                    items.push_back(entry(t.channelSell(t.channel(code), on),
                                          QStringLiteral("bulkChannel-") + code +
                                              (on ? QStringLiteral("-true") : QStringLiteral("-false")),
                                          [this, code, on] { channel(selectedDishes(), code, on); }));
            return items;
        });
        listButton(&MenuTexts::tabAddons, QStringLiteral("bulkAddons"), BulkIcon::puzzle, [this, entry] {
            const MenuTexts& t = menuTexts(_host.page());
            std::vector<TabroMenuItem> items;
            // Each active group gives two entries, attach and then detach. The loop variable hides
            // the method of the same name, so the method is called through this.
            for (const AddonGroup& group : _host.menu()->groups()) {
                // An inactive group is left out of both attaching and detaching.
                if (!group.active)
                    continue;
                for (const bool attach : {true, false})
                    items.push_back(entry(
                        attach ? t.attachGroupItem(group.name) : t.detachGroupItem(group.name),
                        (attach ? QStringLiteral("bulkAttach-") : QStringLiteral("bulkDetach-")) + group.id,
                        [this, group, attach] { this->group(selectedDishes(), group, attach); }));
            }
            return items;
        });
        listButton(&MenuTexts::category, QStringLiteral("bulkCategory"), BulkIcon::folder, [this, entry] {
            std::vector<TabroMenuItem> items;
            // Lists the categories without a filter, the one a dish is already in included. Each
            // entry keeps its own copy of the category, so a menu reload while the list is open
            // does not disturb it.
            for (const MenuCategory& category : _host.menu()->categories())
                items.push_back(entry(category.name, QStringLiteral("bulkMove-") + category.id,
                                      [this, category] { move(selectedDishes(), category); }));
            return items;
        });
    }
    if (allows("recipe/approve")) {
        // Armed by the picks themselves and not by the dishes found, as approve() reads _picked on
        // its own.
        add(&ControlTexts::approveSelected, QStringLiteral("bulkApprove"), std::nullopt,
            !_picked.isEmpty() ? run([this] { spawn(approve(false), QStringLiteral("menu approve")); })
                               : std::function<void()>());
        add(&ControlTexts::approveAllDrafts, QStringLiteral("bulkApproveAll"), std::nullopt,
            run([this] { spawn(approve(true), QStringLiteral("menu approve")); }));
    }
    // The band can be rebuilt in the middle of a request, and its new buttons must start out held.
    hold(actions);
    return actions;
}

// Sets the state both ways, so the same call holds the buttons when a request begins and frees
// them once it has ended. Buttons are found at any depth below the given widget.
void MenuBulk::hold(QWidget* band) {
    const bool held = busy();
    for (MenuBulkButton* button : band->findChildren<MenuBulkButton*>())
        button->setHeld(held);
}

void MenuBulk::openMenu(QWidget* anchor, std::vector<TabroMenuItem> items) {
    // A second press on the button closes its list.
    if (_bulkMenu && !_bulkMenu->isClosed()) {
        // One pointer serves all the list buttons, so a press that comes from another of them
        // while a list is open also only closes that list.
        _bulkMenu->dismiss();
        return;
    }
    // The anchor is given in screen coordinates: a 120 by 32 button whose corner is at 300, 200 on
    // the screen gives the rectangle 300, 200, 120, 32.
    _bulkMenu = showTabroMenu(_host.page(), items,
                              TabroMenuAnchor{.globalRect = QRect(anchor->mapToGlobal(QPoint()), anchor->size())});
}

// The common end of the bulk actions other than approval. The request and the message come as
// functions: the first is called under guard(), the second only after the reload.
void MenuBulk::send(Send request, Message message) {
    _host.flows().run(kBulk, [this, request, message](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sendCall = guard(_host.page(), request);
        // An empty answer means the request did not go through. The picks are then kept, so the
        // same dishes can be sent again.
        const std::optional<MenuChange> answer = co_await ticket.step(sendCall);
        if (answer)
            _picked.clear();
        // Needed on both outcomes, so it stands before the early return.
        _host.refresh();
        if (!answer)
            co_return;
        // The reload and the message follow with the band free again.
        _host.flows().run(
            kBulkDone,
            [this, change = answer->changeId, message](TabroCallTicket& after) -> QCoro::Task<void> {
                // Awaited before the message, so the message comes after the reload step. The
                // change id from the answer goes along to done().
                auto loadCall = _host.reload(true);
                co_await after.step(loadCall);
                _actions.done(message(), change, true);
            });
    });
}

// Only hiding asks first; returning goes on to send() at once. The dishes are taken by value
// because the work goes on after the caller has returned.
void MenuBulk::setActive(QList<Dish> dishes, bool show) {
    _host.flows().run(kBulkAsk, [this, dishes, show](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QWidget* page = _host.page();
        const int count = int(dishes.size());
        if (!show) {
            const MenuTexts& m = menuTexts(page);
            auto confirmCall = confirmAction(page, m.removeFromMenu(), QStringLiteral("confirmBulkHide"),
                                             m.removeSelectedText(), m.removeSelected(count));
            const bool yes = co_await ticket.step(confirmCall);
            if (!yes)
                co_return;
        }
        BusinessController* c = &_host.business();
        // Taken from the list handed over at the start, so picks changed while the question was
        // open do not alter what is sent.
        const QStringList ids = idsOf(dishes);
        send([c, ids, show] { return MenuApi(*c).menuBulk(show ? QStringLiteral("SHOW") : QStringLiteral("HIDE"), ids); },
             [page, count, show] { return show ? menuTexts(page).shownMany(count) : menuTexts(page).hiddenMany(count); });
    });
}

// A stop needs a reason; lifting one skips the question and sends the reason unset.
void MenuBulk::stop(QList<Dish> dishes, bool lift) {
    _host.flows().run(kBulkAsk, [this, dishes, lift](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        const int count = int(dishes.size());
        std::optional<QString> reason;
        if (!lift) {
            // Collects the branch names for the note of the question; they are not part of the
            // request. With A and B in one city and C in another, a CITY place in the first gives
            // A and B, a RESTAURANT place at B gives B alone, and any other scope gives all three.
            // The branch id is wrapped as an optional so that an unset restaurantId matches no
            // branch.
            const ViewPlace& place = c->place();
            QStringList branches;
            for (const Branch& branch : c->branches()) {
                const bool covered = place.scope == QLatin1String("RESTAURANT")
                                         ? std::optional(branch.id) == place.restaurantId
                                     : place.scope == QLatin1String("CITY") ? branch.cityId == place.cityId
                                                                            : true;
                if (covered)
                    branches.append(branch.name);
            }
            const MenuTexts& m = menuTexts(page);
            auto reasonCall =
                askReason(page, ReasonAsk{.title = m.stopManyTitle(count), .note = m.stopManyNote(branches)});
            reason = co_await ticket.step(reasonCall);
            // Only an absent reason ends the action here; nothing has been sent and the picks
            // stay.
            if (!reason)
                co_return;
        }
        const QStringList ids = idsOf(dishes);
        send(
            [c, ids, lift, reason] {
                // The second argument is lift here and on in channel(): true lifts the stop or
                // turns the channel on.
                return MenuApi(*c).setMenuAvailability(QStringLiteral("STOP"), lift,
                                                       MenuAvailabilityOptions{.productIds = ids, .reason = reason});
            },
            [this, page, count, lift] { return menuTexts(page).stoppedMany(count, lift, _actions.where()); });
    });
}

// Sends without a question. The option takes a list of channels, but one entry changes one
// channel, so the list holds a single code.
void MenuBulk::channel(QList<Dish> dishes, QString code, bool on) {
    QWidget* page = _host.page();
    BusinessController* c = &_host.business();
    const int count = int(dishes.size());
    const QStringList ids = idsOf(dishes);
    send(
        [c, ids, code, on] {
            return MenuApi(*c).setMenuAvailability(
                QStringLiteral("CHANNEL"), on, MenuAvailabilityOptions{.productIds = ids, .channels = QStringList{code}});
        },
        [this, page, count, code, on] {
            const MenuTexts& m = menuTexts(page);
            return m.channelMany(count, m.channel(code), on, _actions.where());
        });
}

// Sends without a question. The group's id and name are copied out, so the message names the group
// as it was at the press, even if the reload brings another name.
void MenuBulk::group(QList<Dish> dishes, AddonGroup group, bool attach) {
    QWidget* page = _host.page();
    BusinessController* c = &_host.business();
    const int count = int(dishes.size());
    const QStringList ids = idsOf(dishes);
    const QString groupId = group.id;
    const QString name = group.name;
    send(
        [c, ids, groupId, attach] {
            // The two directions use different calls. In menuBulk() the third argument is the
            // category that move() fills, so detaching passes none there and gives the group as
            // the fourth.
            return attach ? MenuApi(*c).attachGroup(groupId, ids)
                          : MenuApi(*c).menuBulk(QStringLiteral("DETACH_GROUP"), ids, std::nullopt, groupId);
        },
        [page, count, name, attach] {
            return attach ? menuTexts(page).attachedMany(count, name) : menuTexts(page).detachedMany(count, name);
        });
}

// Moves all the dishes in one request, those already in the category included, and the message
// counts them too.
void MenuBulk::move(QList<Dish> dishes, MenuCategory category) {
    QWidget* page = _host.page();
    BusinessController* c = &_host.business();
    const int count = int(dishes.size());
    const QStringList ids = idsOf(dishes);
    const QString categoryId = category.id;
    const QString name = category.name;
    send([c, ids, categoryId] { return MenuApi(*c).menuBulk(QStringLiteral("MOVE"), ids, categoryId); },
         [page, count, name] { return menuTexts(page).movedMany(count, name); });
}

// Works in two modes: the open drafts of the picked dishes, or all drafts with no list of
// versions. Both need a loaded menu, which is copied before the modes part. As everything runs
// under kBulk, the band counts as busy while the reason is being asked.
QCoro::Task<void> MenuBulk::approve(bool allDrafts) {
    return _host.flows().runAwaited(kBulk, [this, allDrafts](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        const MenuData data = *_host.menu();
        std::optional<QStringList> versionIds;
        if (!allDrafts) {
            // Goes from picked dishes to their sizes, from sizes to the recipes made for them, and
            // from recipes to open versions. A dish with sizes s1 and s2 takes the recipes tied to
            // s1 and s2; a recipe with no productVariantId is passed over. If the recipes are not
            // loaded, the list is simply empty.
            QSet<QString> sizes;
            for (const Dish& dish : data.dishes())
                if (_picked.contains(kPicked + dish.id))
                    for (const DishSize& size : dish.sizes)
                        sizes.insert(size.id);
            QStringList recipeIds;
            for (const Recipe& recipe : data.recipes().value_or(QList<Recipe>())) {
                if (recipe.productVariantId && sizes.contains(*recipe.productVariantId))
                    recipeIds.append(recipe.id);
            }
            auto draftsCall = guard(page, [c, recipeIds] { return RecipeApi(*c).openVersionIds(recipeIds); });
            const std::optional<QStringList> drafts = co_await ticket.step(draftsCall);
            // No answer and an empty answer both end here, but only the empty one shows the
            // notice. Past this point versionIds is either unset, for all drafts, or has at least
            // one id.
            if (!drafts || drafts->isEmpty()) {
                if (drafts)
                    showInfo(page, menuTexts(page).noDraftsChosen());
                co_return;
            }
            versionIds = *drafts;
        }
        const ControlTexts& ct = Strings::of(page).control();
        auto reasonCall = askReason(page, ReasonAsk{.title = ct.approveTitle(),
                                                    .note = ct.approveNote(),
                                                    .optional = !c->stockReasonRequired()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // An absent result cancels the approval even where the reason is optional.
        if (!reason)
            co_return;
        // A new name for every approval: a repeat of this one is the same operation, the next is not.
        const QString name = QStringLiteral("approve-many:") + uuidV7();
        const RecipeApi::ApproveMany which{.versionIds = versionIds, .allDrafts = allDrafts};
        // The name is made outside this function and copied in, so calling the function again
        // would send the same name.
        auto approveCall = guard(
            page, [c, name, reason = *reason, which] { return RecipeApi(*c).approveManyRecipeVersions(name, reason, which); },
            [this] { return _host.reload(true); });
        const std::optional<RecipeApprovalReport> answer = co_await ticket.step(approveCall);
        if (!answer)
            co_return;
        // Stored and the picks cleared only on an answer; after a failure the selection stays for
        // another try. The report is kept until toggleSelecting() drops it or the next approval
        // replaces it.
        _approveReport = *answer;
        _picked.clear();
        _host.refresh();
        // Loaded again once the band is free: the drafts became versions.
        spawn(_host.reload(false), QStringLiteral("menu approved"));
    });
}
