/*
 * Draws the add-on groups of one dish and carries out the changes to them: attaching, detaching,
 * ordering, creating, offering an add-on with the dish and pricing it by size. _read() indexes the
 * menu data, _loadLinks() fetches the dish's group links, and build() makes the widgets from both
 * and from the form state held in members, so text being typed outlives a rebuild. Changes go
 * through _run(), which marks the block busy, performs the action, has the owner reload, fetches
 * the links again and redraws. While _busy is set, the methods that start a change return without
 * doing anything. Widget callbacks hold the block by QPointer, as they may fire after it is gone.
 */
#include "ui/menu/dish_addons.h"

#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/menu/menu_api.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/addon_draft.h"
#include "ui/menu/menu_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace dish_block;

// Writes a stored price for display, with a comma and without a fraction of zeros: "150.00" gives
// "150", "150.50" gives "150,50", and "150" stays as it is. No price gives an empty text.
QString addonPriceText(const std::optional<QString>& price) {
    if (!price)
        return {};
    const QString& raw = *price;
    const qsizetype point = raw.indexOf(u'.');
    if (point < 0)
        return raw;
    const QString whole = raw.left(point);
    const QString fraction = raw.mid(point + 1);
    static const QRegularExpression significant(QStringLiteral("[1-9]"));
    // One digit from 1 to 9 keeps the whole fraction, trailing zeros included.
    return fraction.contains(significant) ? whole + u',' + fraction : whole;
}

namespace {

// A label of nothing but spaces counts as missing, and the size's name takes its place.
QString sizeTitle(const DishSize& size) {
    const QString label = size.sizeLabel.trimmed();
    return label.isEmpty() ? size.name : label;
}

// Drops the result of a task so that it fits the Task<void> actions of _run(). An exception still
// passes through the co_await.
template <typename T> QCoro::Task<void> done(QCoro::Task<T> task) {
    co_await std::move(task);
}

// Strings are taken by value because a coroutine resumes after its caller's temporaries are gone.
// The controller is held by reference and must outlive the task.
QCoro::Task<void> createAndAttach(BusinessController& c, QString name, QString key,
                                  std::optional<int> maxSelect, int minSelect, QString productId,
                                  std::shared_ptr<std::optional<QString>> created) {
    auto createCall = MenuApi(c).createModifierGroup(name, key, maxSelect, minSelect);
    const AddonGroup group = co_await std::move(createCall);
    *created = group.id;
    // The id is already stored in created here, so if attaching throws, the caller can still tell
    // that the group exists.
    auto attachCall = MenuApi(c).attachGroup(**created, QStringList{productId});
    co_await std::move(attachCall);
}

// Creates an add-on and then offers it with the given sizes. These are two requests, so a failure
// of the second leaves an add-on that is not yet offered.
QCoro::Task<void> createAndOffer(BusinessController& c, QString groupId, QString name, QString price,
                                 QString key, QList<DishSize> sizes) {
    auto createCall = MenuApi(c).createModifier(groupId, name, price, key);
    const Addon addon = co_await std::move(createCall);
    // Starts from the rows the server returned for the new add-on and makes sure each given size
    // has one.
    auto offerCall = MenuApi(c).replaceModifierVariants(addon, DishAddons::_offerRows(addon, sizes, true));
    co_await std::move(offerCall);
}

// A flat button that reads as text, for names that open their card.
QPushButton* textButton(const QString& label, const QString& key, ThemeInk ink, int weight) {
    auto* b = new QPushButton(label);
    b->setObjectName(key);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    followTheme(b, [b, ink = std::move(ink)](const TabroTheme& th) {
        tabroSetButtonLook(b, TabroButtonLook::textOnly(ink(th), QMargins(), Qt::AlignLeft));
    });
    tabroSetButtonFont(b, 14, weight);
    return b;
}

// Its tip is bound by the caller.
QToolButton* toolButton(const QString& key) {
    auto* b = new QToolButton;
    b->setObjectName(key);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// Each of the two create forms gets its own key at the start. It goes along with the create
// request and is replaced after a success, so a repeated try after a failure sends the same key.
DishAddons::DishAddons(BusinessController& controller, Params params, QWidget* parent)
    : DishBlock(controller, QStringLiteral("dishAddonsBlock"), parent), _params(std::move(params)),
      _groupKey(uuidV7()), _addonKey(uuidV7()) {
    // The menu data is indexed before the links are requested, since attachedGroups() matches
    // links against this index.
    _read();
    start(_loadLinks(), QStringLiteral("dish add-on links"));
}

DishAddons::~DishAddons() = default;

// Runs a task that nobody awaits; what names it for spawn().
void DishAddons::start(QCoro::Task<void>&& task, const QString& what) {
    spawn(std::move(task), what);
}

void DishAddons::takeInputs(const MenuData& data) {
    _params.data = data;
    // If the new data no longer holds the dish, the last known copy stays, so the block still has
    // sizes and an id to work with.
    if (const std::optional<Dish> product = data.product(_productId()))
        _params.product = *product;
    _read();
    // Before the first build there is nothing to refresh; _loadLinks() draws the block once the
    // links arrive.
    if (loaded())
        rebuild();
}

QString DishAddons::_productId() const {
    return _params.product.id;
}

// Rebuilds the three look-ups together, because _groupAt holds positions in _groups and would
// point at wrong entries if one changed alone. Inactive groups are kept, since a dish may still
// have one attached, while inactive add-ons are left out.
void DishAddons::_read() {
    _groups.clear();
    _groupAt.clear();
    _activeAddons.clear();
    for (const AddonGroup& group : _params.data.groups()) {
        QList<Addon> active;
        for (const Addon& addon : _params.data.addonsOf(group.id))
            if (addon.active)
                active << addon;
        _activeAddons.insert(group.id, active);
        // A later group of the same id wins, as in the snapshot's look-up.
        _groupAt.insert(group.id, _groups.size());
        // Appended after the index is taken: the size before the append is the position this group
        // gets, so the first group is stored at 0.
        _groups << group;
    }
}

bool DishAddons::canEdit() const {
    return RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit"));
}

// ---- rules -------------------------------------------------------------------------------------

QString DishAddons::_rule(const AddonGroup& group, const MenuTexts& m) {
    // A missing minimum counts as 0, while a missing maximum stays missing and means no upper
    // limit.
    const int min = clampedInt(group.minSelect.value_or(0));
    const std::optional<int> max =
        group.maxSelect ? std::optional<int>(clampedInt(*group.maxSelect)) : std::nullopt;
    // Exactly one gets its own wording. A minimum of 0 with no maximum falls through to the
    // optional wording, and the rest is a range: 0 with a maximum of 3 gives ruleRange(0, 3), and
    // 2 with no maximum gives ruleRange(2, none).
    if (min == 1 && max == 1)
        return m.ruleOne();
    if (min != 0 || max)
        return m.ruleRange(min, max);
    return m.ruleOptional();
}

// The dish's sizes without those of kind COMPOSITE. Offering, price cells and column titles all go
// through this list, so they agree on which sizes count.
QList<DishSize> DishAddons::_variants(const Dish& product) {
    QList<DishSize> sizes;
    for (const DishSize& size : product.sizes)
        if (size.kind != u"COMPOSITE")
            sizes << size;
    return sizes;
}

// Returns the add-on's full list of rows after switching it on or off for the given sizes. With
// rows for A, B and X and sizes A, B and C, off gives X alone; on gives X, A, B and a new row for
// C, where A and B keep their prices.
QList<AddonSizeRow> DishAddons::_offerRows(const Addon& addon, const QList<DishSize>& sizes, bool on) {
    QSet<QString> ids;
    for (const DishSize& size : sizes)
        ids.insert(size.id);
    const QList<AddonSizeRow>& rows = addon.variants;
    QList<AddonSizeRow> items;
    // Rows of sizes outside the list, such as those of other dishes, are carried over in both
    // cases. Without this, a change made here would remove the add-on from them.
    for (const AddonSizeRow& row : rows)
        if (!ids.contains(row.productVariantId))
            items << row;
    if (!on)
        return items;
    for (const DishSize& size : sizes) {
        // Takes the first row for a size, so repeated rows for one size come out as one.
        const auto own = std::find_if(rows.begin(), rows.end(),
                                      [&](const AddonSizeRow& r) { return r.productVariantId == size.id; });
        items << (own != rows.end() ? *own : AddonSizeRow::offering(size.id));
    }
    return items;
}

// Copies all rows and changes the price just in those for sizeId. No row is added, so a size must
// already be offered to get a price here.
QList<AddonSizeRow> DishAddons::_priceRows(const Addon& addon, const QString& sizeId,
                                           const std::optional<QString>& price) {
    QList<AddonSizeRow> items;
    for (const AddonSizeRow& row : addon.variants)
        items << (row.productVariantId == sizeId ? row.withPrice(price) : row);
    return items;
}

std::optional<QString> DishAddons::_newAddonPrice(const QString& typed) {
    const QString t = typed.trimmed();
    // Blank and "0" both mean a free add-on and are settled before the positive-number check. What
    // that check turns down comes back as none, and _createAddon() reports it.
    if (t.isEmpty() || t == u"0")
        return QStringLiteral("0");
    return positiveDecimal(t, 2);
}

// Two levels of optional: an empty outer one means the typed text was refused, while an empty
// inner one is a valid answer that sets the row to no price of its own.
std::optional<std::optional<QString>> DishAddons::_sizePrice(const QString& typed) {
    return AddonDraft::sizePrice(typed);
}

// The width grows with the text size but stays within 84 to 140: scale 1 gives 84, 1.5 gives 126,
// and 2 would give 168 and is cut to 140.
int DishAddons::_priceWidth(double textScale) {
    return std::clamp(int(std::lround(84 * textScale)), 84, 140);
}

// Tells whether count price cells fit beside the name. At scale 1 and width 320, two cells leave
// 320 - 36 - 168 = 116, which passes the 110 needed; three leave 32, so the prices go below the
// name.
bool DishAddons::_inLine(int count, int width, double textScale) {
    return width - 36 - count * _priceWidth(textScale) >= 110 * textScale;
}

// The groups in the order of the links, which is the order shown. A link whose group is not in the
// menu data is skipped, and before the links are loaded the list is empty.
QList<AddonGroup> DishAddons::attachedGroups() const {
    QList<AddonGroup> groups;
    for (const AddonGroupLink& link : _links.value_or(QList<AddonGroupLink>()))
        if (const auto at = _groupAt.constFind(link.groupId); at != _groupAt.constEnd())
            groups << _groups[*at];
    return groups;
}

// What the menu offers for attaching: active groups the dish doesn't have yet. An inactive group
// that is already attached stays in the panels but can't be chosen anew.
QList<AddonGroup> DishAddons::attachableGroups() const {
    QSet<QString> attached;
    for (const AddonGroup& g : attachedGroups())
        attached.insert(g.id);
    QList<AddonGroup> groups;
    for (const AddonGroup& g : _groups)
        if (g.active && !attached.contains(g.id))
            groups << g;
    return groups;
}

// An unknown group gives an empty list.
QList<Addon> DishAddons::_active(const QString& groupId) const {
    return _activeAddons.value(groupId);
}

// One size is enough: an add-on with a row for one of the dish's three sizes shows as ticked.
bool DishAddons::_offered(const Addon& addon) const {
    QSet<QString> ids;
    for (const DishSize& size : _variants(_params.product))
        ids.insert(size.id);
    return std::any_of(addon.variants.begin(), addon.variants.end(),
                       [&](const AddonSizeRow& r) { return ids.contains(r.productVariantId); });
}

// ---- loading and actions -----------------------------------------------------------------------

QCoro::Task<void> DishAddons::_loadLinks() {
    return calls().runAwaited(QStringLiteral("links"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Read before the request, so that the answer is filtered for the dish it was asked for,
        // even if takeInputs() runs in the meantime.
        const QString productId = _productId();
        // The first load shows its failure with a retry; a later one keeps the links shown.
        auto linksCall = guard(this, [c = &controller()] { return MenuApi(*c).productModifierGroups(); });
        const std::optional<QList<AddonGroupLink>> all = co_await ticket.step(linksCall);
        // After a failure there is no list, and _links keeps what it had.
        if (all) {
            QList<AddonGroupLink> links;
            for (const AddonGroupLink& link : *all)
                if (link.productId == productId)
                    links << link;
            // A missing position counts as 0. The sort is stable, so links with equal positions
            // keep the order they came in: positions 2, none, 0 become none, 0, 2.
            std::stable_sort(links.begin(), links.end(),
                             [](const AddonGroupLink& a, const AddonGroupLink& b) {
                                 return a.position.value_or(0) < b.position.value_or(0);
                             });
            _links = links;
        }
        // After a failed first load _links is still none; drawing then would show a dish without
        // groups.
        if (_links)
            rebuild();
    });
}

// The common course of a change. Callers check _busy first, and the result tells whether the
// action itself succeeded, whatever happens to the links fetched afterwards.
QCoro::Task<bool> DishAddons::_run(TabroCallTicket& ticket, std::function<QCoro::Task<void>()> action) {
    // Set before the rebuild, so the controls are drawn disabled or without an action while the
    // change runs.
    _busy = true;
    rebuild();
    auto actionCall = guard(this, std::move(action));
    const bool ok = co_await ticket.step(actionCall);
    // Typed prices are dropped after a failure as well, so the fields go back to the prices in the
    // data.
    _priceTexts.clear();
    // The owner reloads after a failure too, because an action of two requests may have done its
    // first half.
    if (_params.onReload)
        _params.onReload();
    // The reload may have closed the block.
    if (!ticket.newest())
        co_return false;
    // Busy lasts until the links are fetched, so the next change starts from the list as it stands
    // after this one.
    auto linksCall = _loadLinks();
    co_await ticket.step(linksCall);
    _busy = false;
    rebuild();
    co_return ok;
}

// For actions that need no follow-up, since the outcome is dropped here. Those that ask first or
// clear a form call _run() themselves.
QCoro::Task<void> DishAddons::_change(std::function<QCoro::Task<void>()> action) {
    // Changes never overlap: each waits for the one before (busy) and for the links after it.
    return calls().runAwaited(QStringLiteral("change"),
                              [this, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  // The action is captured by value because it runs after
                                  // _change() has returned.
                                  auto runCall = _run(ticket, action);
                                  co_await ticket.step(runCall);
                              });
}

QCoro::Task<void> DishAddons::_attach(QString groupId) {
    // A click while busy is dropped, not queued.
    if (_busy)
        return doneTask();
    // The request captures the controller and copies of the ids, not the block, so it reads
    // nothing from the block while it runs.
    return _change([c = &controller(), groupId, productId = _productId()] {
        return done(MenuApi(*c).attachGroup(groupId, QStringList{productId}));
    });
}

QCoro::Task<void> DishAddons::_detach(AddonGroup group) {
    if (_busy)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("change"), [this, group](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const MenuTexts& m = Strings::of(this).menu();
            auto confirmCall = confirmAction(this, m.detachGroup(), QStringLiteral("confirmDetachGroup"),
                                             m.detachGroupText(), m.detachGroupTitle(group.name));
            const bool confirmed = co_await ticket.step(confirmCall);
            // Busy is checked again because the question may stay open for a while, and another
            // change could have begun by then.
            if (!confirmed || _busy)
                co_return;
            auto runCall = _run(ticket, [c = &controller(), productId = _productId(), groupId = group.id] {
                return done(MenuApi(*c).detachDishGroup(productId, groupId));
            });
            co_await ticket.step(runCall);
        });
}

QCoro::Task<void> DishAddons::_reorder(QStringList ids, int from, int to) {
    // Both positions are checked because QList::move() needs valid indexes.
    if (_busy || from < 0 || from >= ids.size() || to < 0 || to >= ids.size())
        return doneTask();
    // Moves one group: a, b, c with from 2 and to 1 becomes a, c, b.
    ids.move(from, to);
    // The shown links are put in the new order at once, so the rebuild at the start of _run()
    // already displays it. The links fetched afterwards replace this guess, also when the request
    // failed.
    QList<AddonGroupLink> shown;
    for (const QString& id : ids)
        for (const AddonGroupLink& link : _links.value_or(QList<AddonGroupLink>()))
            if (link.groupId == id) {
                shown << link;
                // One link for each id is enough, so a repeated link for the same group is left
                // out.
                break;
            }
    _links = shown;
    return _change([c = &controller(), productId = _productId(), ids] {
        return done(MenuApi(*c).orderDishGroups(productId, ids));
    });
}

QCoro::Task<void> DishAddons::_createGroup() {
    const QString name = _groupName.trimmed();
    // The Enter key comes here without passing through the button, so the name and busy checks are
    // needed here as well.
    if (name.isEmpty() || _busy)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("change"), [this, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Required means exactly one choice, a minimum and maximum of 1. Otherwise the guest
            // may take none or several: a minimum of 0 and no maximum.
            const int minSelect = _groupRequired ? 1 : 0;
            const std::optional<int> maxSelect = _groupRequired ? std::optional<int>(1) : std::nullopt;
            // Shared between this task and the action, which fills it in as soon as the group
            // exists.
            const auto created = std::make_shared<std::optional<QString>>();
            auto runCall = _run(ticket, [c = &controller(), name, key = _groupKey, maxSelect, minSelect,
                                         productId = _productId(), created] {
                return createAndAttach(*c, name, key, maxSelect, minSelect, productId, created);
            });
            co_await ticket.step(runCall);
            // Goes by the id and not by the result of _run(). Without a group, the form stays open
            // with its name and key, ready for another try.
            if (!*created)
                co_return;
            // Created even when the attach failed: that group is then offered for attaching.
            _groupFormOpen = false;
            _groupName.clear();
            _groupRequired = false;
            // The key has served its group, so the next one gets a new key.
            _groupKey = uuidV7();
            // Opens the add-on form in the new group straight away. If the group was not attached
            // it has no panel, and the form isn't drawn.
            _addonFormGroup = **created;
            // _run() redrew the block before these fields were reset, so it has to be drawn once
            // more.
            rebuild();
        });
}

QCoro::Task<void> DishAddons::_createAddon(QString groupId) {
    const QString name = _addonName.trimmed();
    // A nameless add-on is not sent, and neither is a second one while a change is running.
    if (name.isEmpty() || _busy)
        return doneTask();
    const std::optional<QString> price = _newAddonPrice(_addonPrice);
    // A price that can't be read is reported here, before a request is made, and the form keeps
    // what was typed.
    if (!price) {
        showError(this,
                  std::make_exception_ptr(UserTextException(Strings::of(this).menu().addonPriceInvalid())));
        return doneTask();
    }
    return calls().runAwaited(
        QStringLiteral("change"),
        [this, groupId, name, price = *price](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // The sizes are copied when the change starts, so the add-on is offered with the sizes
            // the dish had then.
            auto runCall = _run(ticket, [c = &controller(), groupId, name, price, key = _addonKey,
                                         sizes = _variants(_params.product)] {
                return createAndOffer(*c, groupId, name, price, key, sizes);
            });
            const bool ok = co_await ticket.step(runCall);
            // After a failure the name, price and key all stay, so the same add-on can be sent
            // again.
            if (!ok)
                co_return;
            // The form is emptied but left open, as _addonFormGroup is not touched, and the next
            // add-on can be typed at once.
            _addonKey = uuidV7();
            _addonName.clear();
            _addonPrice.clear();
            rebuild();
        });
}

QCoro::Task<void> DishAddons::_offer(Addon addon, bool on) {
    if (_busy)
        return doneTask();
    // Switching off drops the rows of this dish's sizes together with their own prices. Switching
    // on again adds fresh rows.
    return _change([c = &controller(), addon, items = _offerRows(addon, _variants(_params.product), on)] {
        return done(MenuApi(*c).replaceModifierVariants(addon, items));
    });
}

QCoro::Task<void> DishAddons::_setPrice(Addon addon, QString sizeId, QString typed) {
    if (_busy)
        return doneTask();
    const std::optional<std::optional<QString>> price = _sizePrice(typed);
    // A refused price starts no change, so _priceTexts is not cleared and the field keeps the
    // typed text for correction.
    if (!price) {
        showError(this,
                  std::make_exception_ptr(UserTextException(Strings::of(this).menu().addonPriceInvalid())));
        return doneTask();
    }
    // Here the outer optional is known to be set; the inner one may be empty and is passed on as
    // no price.
    return _change([c = &controller(), addon, items = _priceRows(addon, sizeId, *price)] {
        return done(MenuApi(*c).replaceModifierVariants(addon, items));
    });
}

// ---- drawing -----------------------------------------------------------------------------------

std::pair<bool, bool> DishAddons::shapeAt(int width) const {
    // Before the first layout the width can be 0, and 640 stands in for it. That leaves 640 - 50 =
    // 590, above the 520 for the wide header; the limit lies at a block width of 570.
    const int w = width > 0 ? width : 640;
    const double scale = tabroTextScale(this);
    // The rows sit inside the box (14 px each side) and their group's panel (10 px each side).
    return {_inLine(int(_variants(_params.product).size()), w - 50, scale), w - 50 >= 520};
}

void DishAddons::resizeEvent(QResizeEvent* event) {
    DishBlock::resizeEvent(event);
    const std::pair<bool, bool> shape = shapeAt(width());
    // Most resizes change neither flag and cost nothing. A rebuild is needed when, for instance,
    // the width goes from 569 to 570.
    if (shape == _shape || !loaded())
        return;
    // Stored before the delayed rebuild, so further resizes with the same shape don't queue
    // another one.
    _shape = shape;
    // Rebuilding replaces child widgets, so it waits until this resize event has been handled.
    QTimer::singleShot(0, this, [addons = QPointer<DishAddons>(this)] {
        if (addons)
            addons->rebuild();
    });
}

void DishAddons::_toggleMenu(QWidget* anchor) {
    // A click while the menu is open closes it instead of opening another.
    if (_menu && _menu->isVisible()) {
        _menu->close();
        return;
    }
    // _menu is shared with the move menu, so an older menu of either kind is disposed of before a
    // new one takes its place.
    if (_menu)
        _menu->deleteLater();
    const MenuTexts& m = Strings::of(this).menu();
    const QPointer<DishAddons> addons(this);
    _menu = new QMenu(this);
    _menu->setObjectName(QStringLiteral("addAddonMenu"));
    for (const AddonGroup& group : attachableGroups()) {
        // Copied because the action fires after the loop and its group are gone.
        const QString id = group.id;
        QAction* item = _menu->addAction(group.name + QStringLiteral(" · ") + _rule(group, m));
        item->setObjectName(QStringLiteral("attachGroup-") + id);
        connect(item, &QAction::triggered, this, [addons, id] {
            if (addons)
                addons->start(addons->_attach(id), QStringLiteral("attach add-on group"));
        });
    }
    QAction* fresh =
        _menu->addAction(TabroIcon::named(u"add").toIcon(theme().neutrals.icon), m.newAddonGroup());
    fresh->setObjectName(QStringLiteral("addonGroupNew"));
    connect(fresh, &QAction::triggered, this, [addons] {
        if (!addons)
            return;
        // The flag comes first, then the rebuild that creates the form, and then the search for
        // its name field, which doesn't exist before that.
        addons->_groupFormOpen = true;
        addons->rebuild();
        if (auto* name = addons->findChild<QLineEdit*>(QStringLiteral("addonGroupName")))
            QTimer::singleShot(0, name, [name] { name->setFocus(); });
    });
    _menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

// Offers to move one group by one place. index and count describe the list at the time the panels
// were drawn.
void DishAddons::_moveMenu(QWidget* anchor, int index, int count) {
    if (_menu)
        _menu->deleteLater();
    const MenuTexts& m = Strings::of(this).menu();
    const QPointer<DishAddons> addons(this);
    // The ids are fixed when the menu opens, so the positions keep matching this list even if the
    // links change while it is open.
    QStringList ids;
    for (const AddonGroup& g : attachedGroups())
        ids << g.id;
    _menu = new QMenu(this);
    _menu->setObjectName(QStringLiteral("moveGroupMenu"));
    const auto item = [&](const QString& label, const QString& key, int to) {
        QAction* a = _menu->addAction(label);
        a->setObjectName(key);
        connect(a, &QAction::triggered, this, [addons, ids, index, to] {
            if (addons)
                addons->start(addons->_reorder(ids, index, to), QStringLiteral("order add-on groups"));
        });
    };
    // The first group can't go up and the last can't go down: of three groups, index 0 gets just
    // the move to 1. The handle is drawn from two groups on, so the menu has at least one entry.
    if (index > 0)
        item(m.moveUp(), QStringLiteral("moveGroupUp"), index - 1);
    if (index + 1 < count)
        item(m.moveDown(), QStringLiteral("moveGroupDown"), index + 1);
    _menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

// Makes the whole block anew from the current members. It returns a widget without a parent and
// changes nothing but _shape.
QWidget* DishAddons::build() {
    BoundTexts& texts = this->texts();
    const bool can = canEdit();
    const QPointer<DishAddons> addons(this);
    // Kept for resizeEvent() to compare with and for the panels, which must all use the same
    // shape.
    _shape = shapeAt(width());
    const QList<AddonGroup> attached = attachedGroups();

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dishAddons"));
    followTheme(box, [box](const TabroTheme& th) {
        tabroSetBox(box, {.border = th.neutrals.outline, .borderWidth = 1, .radius = 12});
    });
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setSpacing(10);

    auto* title = row(box, 8);
    // The cast relies on row() giving its widget a QHBoxLayout.
    auto* titleLayout = static_cast<QHBoxLayout*>(title->layout());
    titleLayout->addWidget(label(texts, title, &MenuTexts::tabAddons, 16, QFont::Bold, textInk));
    if (!attached.isEmpty()) {
        QLabel* note = label(
            texts, title,
            [n = int(attached.size())](const Strings& now) { return now.menu().dishGroupsNote(n); }, 12,
            QFont::Normal, mutedInk, QStringLiteral("dishGroupsNote"));
        titleLayout->addWidget(note, 1, Qt::AlignBaseline);
    } else
        titleLayout->addStretch(1);
    layout->addWidget(title);

    // Shown once the links are known, so that a dish still loading isn't said to have no groups.
    // An open group form makes the note needless.
    if (_links && attached.isEmpty() && !_groupFormOpen)
        layout->addWidget(label(texts, box, &MenuTexts::noDishGroups, 14, QFont::Normal, mutedInk,
                                QStringLiteral("noDishGroups")));
    if (can) {
        auto* add = texts.text(new TabroButton({.glyph = TabroIcon::named(u"add"),
                                                .kind = TabroButtonKind::secondary,
                                                .compact = true,
                                                .key = QStringLiteral("addAddon")}),
                               &MenuTexts::addAddon);
        // While busy the button gets no action. It is held by QPointer because the menu is placed
        // by it and a rebuild may have replaced it.
        add->setAction(_busy ? std::function<void()>() : [addons, add = QPointer<TabroButton>(add)] {
            if (addons && add)
                addons->_toggleMenu(add);
        });
        auto* addRow = row(box, 8);
        addRow->layout()->addWidget(add);
        static_cast<QHBoxLayout*>(addRow->layout())->addStretch(1);
        layout->addWidget(addRow);
    }
    // The right is checked again, since the form may have been open when it was withdrawn.
    if (_groupFormOpen && can)
        layout->addWidget(_groupForm());
    for (int i = 0; i < attached.size(); ++i)
        layout->addWidget(_groupPanel(attached[i], i, int(attached.size()), _shape.first));
    return box;
}

// One attached group with its add-ons. inLine places the prices beside the names, while the width
// for the header comes from _shape.second.
QWidget* DishAddons::_groupPanel(const AddonGroup& group, int index, int count, bool inLine) {
    BoundTexts& texts = this->texts();
    const bool can = canEdit();
    const QPointer<DishAddons> addons(this);
    const QString id = group.id;
    const QList<Addon> active = _active(id);
    const QList<DishSize> sizes = _variants(_params.product);
    const int priceWidth = _priceWidth(tabroTextScale(this));

    auto* panel = new QWidget;
    const QString key = QStringLiteral("dishGroupPanel-") + id;
    panel->setObjectName(key);
    // A group without active add-ons is drawn in the attention colours, matching the note in its
    // header.
    followTheme(panel, [panel, empty = active.isEmpty()](const TabroTheme& th) {
        const StatusColors warning = th.attention;
        tabroSetBox(panel, empty ? TabroBox{.fill = warning.background, .border = warning.foreground,
                                            .borderWidth = 1, .radius = 10}
                                 : TabroBox{.border = th.neutrals.border, .borderWidth = 1, .radius = 10});
    });
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(6);

    auto* head = row(panel, 6);
    auto* headLayout = static_cast<QHBoxLayout*>(head->layout());
    // With a single group there is nothing to reorder.
    if (can && count >= 2) {
        QToolButton* handle =
            texts.tip(toolButton(QStringLiteral("moveGroup-") + id),
                      [count](const Strings& now) { return now.menu().dishGroupsNote(count); });
        handle->setIcon(TabroIcon::named(u"drag_indicator").toIcon());
        handle->setEnabled(!_busy);
        // The raw handle pointer holds here because the click comes from that same button.
        connect(handle, &QToolButton::clicked, this, [addons, handle, index, count] {
            if (addons)
                addons->_moveMenu(handle, index, count);
        });
        headLayout->addWidget(handle);
    }
    // Narrow, the rule goes under the name rather than squeezing the buttons.
    const bool wide = _shape.second;
    // The rule label is made inside this widget in both shapes; when narrow it is moved out below
    // the header further down.
    QWidget* name = wide ? row(head, 0) : column(head, 0);
    name->setObjectName(QStringLiteral("dishGroup-") + id);
    auto* nameLayout = static_cast<QBoxLayout*>(name->layout());
    nameLayout->addWidget(label(name, group.name, 14, QFont::Bold, textInk));
    QLabel* rule = label(
        texts, name,
        [wide, group](const Strings& now) -> QString {
            return (wide ? QStringLiteral("  ") : QString()) + _rule(group, now.menu());
        },
        12, QFont::Normal, mutedInk, QStringLiteral("dishGroupRule-") + id);
    if (wide) {
        rule->setWordWrap(false);
        nameLayout->addWidget(rule, 0, Qt::AlignBaseline);
        static_cast<QHBoxLayout*>(nameLayout)->addStretch(1);
    }
    headLayout->addWidget(name, 1);
    if (active.isEmpty())
        headLayout->addWidget(label(texts, head, &MenuTexts::emptyGroupHidden, 12, QFont::Medium,
                                    inkOf(LabelInk::attention), QStringLiteral("emptyGroup-") + id));
    QToolButton* open = texts.tip(toolButton(QStringLiteral("openGroup-") + id), &MenuTexts::openGroupCard);
    followTheme(open, [open](const TabroTheme& th) {
        open->setIcon(TabroIcon::named(u"chevron_right").toIcon(th.neutrals.icon));
    });
    connect(open, &QToolButton::clicked, this, [addons, id] {
        if (addons && addons->_params.onOpen)
            addons->_params.onOpen(MenuPick{.kind = MenuKind::group, .id = id});
    });
    headLayout->addWidget(open);
    if (can) {
        auto* detach = new TabroButton(
            {.action = _busy ? std::function<void()>()
                             : [addons, group] {
                                   if (addons)
                                       addons->start(addons->_detach(group), QStringLiteral("detach add-on group"));
                               },
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("detachGroup-") + id});
        texts.text(detach, &MenuTexts::detachGroup);
        detach->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        headLayout->addWidget(detach);
    }
    layout->addWidget(head);
    if (!wide) {
        // The indent makes room for the move handle and is left out when no handle stands before
        // the name.
        rule->setContentsMargins(can && count >= 2 ? 30 : 0, 0, 0, 0);
        // Adding the label to the panel's layout also moves it out of the name widget, as Qt
        // reparents widgets to the layout's owner.
        layout->addWidget(rule);
    }

    // Titles make sense only above prices set in columns. A single size needs none, and neither
    // does a group without rows.
    if (!active.isEmpty() && sizes.size() >= 2 && inLine) {
        auto* columns = row(panel, 0);
        columns->setObjectName(QStringLiteral("addonColumns-") + id);
        auto* columnsLayout = static_cast<QHBoxLayout*>(columns->layout());
        columnsLayout->addSpacing(26);
        columnsLayout->addWidget(
            label(texts, columns, &MenuTexts::addon, 12, QFont::Medium, mutedInk), 1);
        for (const DishSize& size : sizes) {
            QLabel* title = label(columns, sizeTitle(size), 12, QFont::Medium, mutedInk);
            title->setAlignment(Qt::AlignCenter);
            // The same width as the price holders in _addonRow(), so the titles stand above their
            // columns.
            title->setFixedWidth(priceWidth);
            columnsLayout->addWidget(title);
        }
        layout->addWidget(columns);
    }
    for (const Addon& addon : active)
        layout->addWidget(_addonRow(addon, inLine));
    if (can) {
        // _addonFormGroup holds one id, so at most one group shows the form and the others show
        // the button that moves it to them.
        if (_addonFormGroup == id)
            layout->addWidget(_addonForm(id, _shape.second));
        else {
            auto* newRow = row(panel, 0);
            newRow->layout()->addWidget(
                texts.text(new TabroButton({.action =
                                                [addons, id] {
                                                    if (!addons)
                                                        return;
                                                    addons->_addonFormGroup = id;
                                                    addons->rebuild();
                                                },
                                            .glyph = TabroIcon::named(u"add"),
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("addonNewIn-") + id}),
                           &MenuTexts::newAddonTitle));
            static_cast<QHBoxLayout*>(newRow->layout())->addStretch(1);
            layout->addWidget(newRow);
        }
    }
    return panel;
}

// One add-on: a tick for offering it, its name with any marks, and a price field for each size
// while it is offered.
QWidget* DishAddons::_addonRow(const Addon& addon, bool inLine) {
    BoundTexts& texts = this->texts();
    const bool can = canEdit();
    const QPointer<DishAddons> addons(this);
    const QString id = addon.id;
    const bool offered = _offered(addon);
    const QList<DishSize> sizes = _variants(_params.product);
    const int priceWidth = _priceWidth(tabroTextScale(this));

    auto* box = column(nullptr, 4);
    box->setObjectName(QStringLiteral("dishAddon-") + id);
    auto* line = row(box, 6);
    auto* lineLayout = static_cast<QHBoxLayout*>(line->layout());
    auto* check = new QCheckBox(line);
    check->setObjectName(QStringLiteral("dishAddonOn-") + id);
    check->setChecked(offered);
    check->setEnabled(can && !_busy);
    check->setAccessibleName(addon.name);
    // clicked() comes from the user and not from setChecked(), so drawing the current state can't
    // start a change.
    connect(check, &QCheckBox::clicked, this, [addons, addon](bool on) {
        if (addons)
            addons->start(addons->_offer(addon, on), QStringLiteral("offer add-on"));
    });
    lineLayout->addWidget(check, 0, Qt::AlignVCenter);

    auto* nameBlock = column(line, 2);
    QPushButton* name = textButton(addon.name, QStringLiteral("openAddon-") + id,
                                   offered ? ThemeInk(textInk) : ThemeInk(mutedInk), QFont::DemiBold);
    connect(name, &QPushButton::clicked, this, [addons, id] {
        if (addons && addons->_params.onOpen)
            addons->_params.onOpen(MenuPick{.kind = MenuKind::addon, .id = id});
    });
    const bool stopped = _params.data.modifierStopped(id);
    // The extra row is built when there is a mark to show; otherwise the name stands alone.
    if (!offered || stopped) {
        auto* marks = row(nameBlock, 6);
        auto* marksLayout = static_cast<QHBoxLayout*>(marks->layout());
        marksLayout->addWidget(name);
        if (!offered) {
            QLabel* note = label(texts, marks, &MenuTexts::notOffered, 12, QFont::Normal, mutedInk,
                                 QStringLiteral("notOffered-") + id);
            note->setWordWrap(false);
            marksLayout->addWidget(note);
        }
        if (stopped) {
            auto* chip =
                texts.text(new TabroChip(QString(), TabroStatus::problem, marks), &MenuTexts::markStop);
            chip->setObjectName(QStringLiteral("addonStop-") + id);
            marksLayout->addWidget(chip);
        }
        marksLayout->addStretch(1);
        nameBlock->layout()->addWidget(marks);
    } else
        nameBlock->layout()->addWidget(name);
    lineLayout->addWidget(nameBlock, 1);

    // Makes the price field of one size. It is called within this method only, so capturing locals
    // by reference holds; the callbacks inside take copies.
    const auto cell = [&](const DishSize& size) {
        const QString sizeId = size.id;
        const QString key = id + u'|' + sizeId;
        // The text is taken from the data once and then kept in _priceTexts, so a rebuild in the
        // middle of typing doesn't undo it. A row with "50.00" starts as "50"; one without its own
        // price starts empty, and the hint shows the add-on's general price, such as "+100".
        if (!_priceTexts.contains(key)) {
            QString shown;
            for (const AddonSizeRow& r : addon.variants)
                if (r.productVariantId == sizeId) {
                    shown = addonPriceText(r.priceDelta);
                    break;
                }
            _priceTexts.insert(key, shown);
        }
        auto* field = new NumField({.text = _priceTexts.value(key),
                                    .unit = QStringLiteral("₸"),
                                    // The focus also leaves while this block drops its content or
                                    // its window is destroyed: the change starts from the event loop,
                                    // and not at all once the block is gone.
                                    .onCommit =
                                        [addons, addon, sizeId](const QString& typed) {
                                            if (!addons)
                                                return;
                                            QTimer::singleShot(0, addons, [addons, addon, sizeId, typed] {
                                                addons->start(addons->_setPrice(addon, sizeId, typed),
                                                              QStringLiteral("add-on size price"));
                                            });
                                        },
                                    .onChange =
                                        [addons, key](const QString& typed) {
                                            // Each keystroke is stored, because the field itself
                                            // goes away with the next rebuild.
                                            if (addons)
                                                addons->_priceTexts.insert(key, typed);
                                        },
                                    .enabled = can && !_busy,
                                    .width = priceWidth - 6,
                                    .hint = QStringLiteral("+") + addonPriceText(addon.priceDelta)});
        field->setObjectName(QStringLiteral("addonPrice-") + id + u'-' + sizeId);
        texts.bind(field,
                   [field, size, hint = QString(QStringLiteral("+") + addonPriceText(addon.priceDelta))](
                       const Strings& now) {
                       field->setTexts(hint, now.menu().addonPriceForSize(sizeTitle(size)));
                   });
        return field;
    };
    if (inLine) {
        for (const DishSize& size : sizes) {
            // The holder is there even when the add-on isn't offered and has no field, so the
            // names keep the same width and the columns stay aligned.
            auto* holder = new QWidget(line);
            holder->setFixedWidth(priceWidth);
            auto* holderLayout = new QHBoxLayout(holder);
            holderLayout->setContentsMargins(0, 0, 0, 0);
            if (offered)
                holderLayout->addWidget(cell(size), 0, Qt::AlignCenter);
            lineLayout->addWidget(holder, 0, Qt::AlignVCenter);
        }
        box->layout()->addWidget(line);
        return box;
    }
    box->layout()->addWidget(line);
    // When narrow, the prices go on wrapping lines below, each beside its size's title since there
    // is no heading row.
    if (offered && !sizes.isEmpty()) {
        auto* cells = new QWidget(box);
        auto* wrap = new WrapLayout(cells, 10, true);
        // Indents by the width of the checkbox plus the spacing of the line above, so the prices
        // start under the name.
        wrap->setContentsMargins(check->sizeHint().width() + 6, 0, 0, 0);
        for (const DishSize& size : sizes) {
            auto* pair = row(cells, 6);
            pair->layout()->addWidget(label(pair, sizeTitle(size), 12, QFont::Medium, mutedInk));
            pair->layout()->addWidget(cell(size));
            wrap->addWidget(pair);
        }
        box->layout()->addWidget(cells);
    }
    return box;
}

QWidget* DishAddons::_groupForm() {
    BoundTexts& texts = this->texts();
    const QPointer<DishAddons> addons(this);
    auto* form = column(nullptr, 10);
    form->setObjectName(QStringLiteral("addonGroupForm"));
    followTheme(form, [form](const TabroTheme& th) {
        tabroSetBox(form, {.border = th.neutrals.border, .borderWidth = 1, .radius = 10});
    });
    form->layout()->setContentsMargins(12, 10, 12, 12);
    auto* name = new MenuTextField(QStringLiteral("addonGroupName"), form);
    texts.bind(name, [name](const Strings& now) {
        const MenuTexts& m = now.menu();
        name->setTexts(m.groupNameLabel(), m.groupNameHelp(), m.defaultGroupName());
    });
    // Restores what was typed before the last rebuild.
    name->setText(_groupName);
    form->layout()->addWidget(name);
    // Builds the switch's full set of parameters, as a new text binding needs the value and
    // callback as well as the words. The value is the one at build time; a change stores the new
    // value and rebuilds the form with it.
    const auto requiredParams = [addons, on = _groupRequired](const MenuTexts& m) -> TabroSwitchRowParams {
        return {.title = m.requiredOne(),
                .note = m.optionalSeveral(),
                .value = on,
                .onChanged = [addons](bool on) {
                    if (!addons)
                        return;
                    addons->_groupRequired = on;
                    addons->rebuild();
                }};
    };
    auto* required = new TabroSwitchRow(requiredParams(Strings::of(this).menu()), form);
    required->setObjectName(QStringLiteral("addonGroupRequired"));
    texts.bind(required, [required, requiredParams](const Strings& now) {
        required->setParams(requiredParams(now.menu()));
    });
    form->layout()->addWidget(required);
    auto* buttons = row(form, 8);
    auto* buttonsLayout = static_cast<QHBoxLayout*>(buttons->layout());
    auto* create = texts.text(new TabroButton({.glyph = TabroIcon::named(u"check"),
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = QStringLiteral("addonGroupCreate")}),
                              &MenuTexts::create);
    // Gives the action that fits the current state: none while busy or with a blank name,
    // otherwise creating the group.
    const auto createAction = [addons]() -> std::function<void()> {
        if (!addons || addons->_busy || addons->_groupName.trimmed().isEmpty())
            return {};
        return [addons] {
            if (addons)
                addons->start(addons->_createGroup(), QStringLiteral("create add-on group"));
        };
    };
    create->setAction(createAction());
    // textEdited fires for the user's typing and not for setText(), so restoring the name doesn't
    // come through here. The action is worked out after the name is stored, since it reads it.
    connect(name->edit(), &QLineEdit::textEdited, create,
            [addons, create, createAction](const QString& typed) {
                if (!addons)
                    return;
                addons->_groupName = typed;
                create->setAction(createAction());
            });
    connect(name->edit(), &QLineEdit::returnPressed, this, [addons] {
        if (addons)
            addons->start(addons->_createGroup(), QStringLiteral("create add-on group"));
    });
    buttonsLayout->addWidget(create);
    buttonsLayout->addWidget(texts.text(new TabroButton({.action =
                                                             [addons] {
                                                                 if (!addons)
                                                                     return;
                                                                 // Cancelling hides the form but keeps the name and
                                                                 // the switch, so they are there when it is opened
                                                                 // again.
                                                                 addons->_groupFormOpen = false;
                                                                 addons->rebuild();
                                                             },
                                                         .kind = TabroButtonKind::secondary,
                                                         .compact = true,
                                                         .key = QStringLiteral("addonGroupCancel")}),
                                        &TabroStrings::cancel));
    buttonsLayout->addStretch(1);
    form->layout()->addWidget(buttons);
    return form;
}

// The form for a new add-on inside a group's panel. Its name and price are held once for the
// block, so text typed in one group goes along when the form is opened in another.
QWidget* DishAddons::_addonForm(const QString& groupId, bool oneRow) {
    BoundTexts& texts = this->texts();
    const QPointer<DishAddons> addons(this);
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("addonForm-") + groupId);
    QBoxLayout* layout = oneRow ? static_cast<QBoxLayout*>(new QHBoxLayout(form)) : new QVBoxLayout(form);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(10);
    auto* name = new MenuTextField(QStringLiteral("addonName"), form);
    texts.bind(name, [name](const Strings& now) {
        name->setTexts(now.menu().newAddonTitle(), now.menu().addonNameHelp());
    });
    name->setText(_addonName);
    auto* price = new MenuTextField(QStringLiteral("addonPrice"), form);
    texts.bind(price, [price](const Strings& now) {
        price->setTexts(now.menu().priceTenge(), now.menu().addonPriceHelp());
    });
    price->setText(_addonPrice);
    price->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto* create = texts.text(new TabroButton({.glyph = TabroIcon::named(u"add"),
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = QStringLiteral("addonCreate")}),
                              &MenuTexts::add);
    // The price plays no part here: a bad one is reported by _createAddon() when the button is
    // pressed.
    const auto createAction = [addons, groupId]() -> std::function<void()> {
        if (!addons || addons->_busy || addons->_addonName.trimmed().isEmpty())
            return {};
        return [addons, groupId] {
            if (addons)
                addons->start(addons->_createAddon(groupId), QStringLiteral("create add-on"));
        };
    };
    create->setAction(createAction());
    connect(name->edit(), &QLineEdit::textEdited, create,
            [addons, create, createAction](const QString& typed) {
                if (!addons)
                    return;
                addons->_addonName = typed;
                // Refreshed with each edit, so the button gains its action with the first visible
                // character and loses it when the name is blank again.
                create->setAction(createAction());
            });
    connect(price->edit(), &QLineEdit::textEdited, this, [addons](const QString& typed) {
        // Stored for the next rebuild and for _createAddon(), which reads the member and not the
        // field.
        if (addons)
            addons->_addonPrice = typed;
    });
    if (oneRow) {
        // The name and the price share the free width 3 to 2, and the button keeps its own. Top
        // alignment keeps them level when the help texts below differ in height.
        layout->addWidget(name, 3, Qt::AlignTop);
        layout->addWidget(price, 2, Qt::AlignTop);
        layout->addWidget(create, 0, Qt::AlignTop);
        layout->setAlignment(create, Qt::AlignTop);
    } else {
        layout->addWidget(name);
        layout->addWidget(price);
        // Stacked, the button gets a row of its own with a stretch, so it isn't drawn across the
        // full width.
        auto* buttons = row(form, 0);
        buttons->layout()->addWidget(create);
        static_cast<QHBoxLayout*>(buttons->layout())->addStretch(1);
        layout->addWidget(buttons);
    }
    return form;
}

#include "moc_dish_addons.cpp"
