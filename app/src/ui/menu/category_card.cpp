/*
 * Edits one menu category, or creates it when the card holds no record, and also orders its
 * dishes, renumbers the categories and stops or lifts its sales. The constructor builds the
 * sections once; redraw() then works out titles, visibility and the save bar from the record, the
 * menu data and the typed text. Save, stop and lift are coroutines that run through
 * calls().runAwaited() and await their steps on its ticket, while the order sections get their
 * requests as onSave callbacks. Stops, lifts and reorderings report through _calls.onSaved with
 * the category id.
 */
#include "ui/menu/category_card.h"
#include "ui/menu/menu_schedule.h"

#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_stop_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/menu/order_section.h"
#include "ui/menu/stop_dialog.h"
#include "widgets/components.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Renumbers the categories 10, 20, 30 in the new order, one request at a time, skipping those
// that hold their number already; a failure stops the walk.
QCoro::Task<void> renumber(BusinessController& c, QList<OrderSectionItem> ordered,
                           QList<MenuCategory> categories) {
    // Both lists are taken by value: the coroutine goes on after its caller has returned, when
    // references to the caller's lists could dangle.
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        // With A, B, C at 10, 20, 30, the order A, C, B sends two requests: C gets 20 and B gets
        // 30, while A is skipped.
        const qint64 wanted = (i + 1) * 10;
        const QString& id = ordered[i].id;
        MenuCategory category;
        for (const MenuCategory& candidate : categories)
            if (candidate.id == id)
                category = candidate;
        if (category.sortOrder == wanted)
            continue;
        // The update takes the record before and after the change, so the original stays untouched
        // beside the copy.
        MenuCategory renumbered = category;
        renumbered.sortOrder = wanted;
        auto updateCall = MenuApi(c).updateCategory(category, renumbered);
        co_await std::move(updateCall);
    }
}

// The whole order goes out in one request, so unlike the renumbering it has no steps between which
// it could stop.
QCoro::Task<void> orderDishes(BusinessController& c, QString categoryId, QList<OrderSectionItem> ordered) {
    QStringList ids;
    for (const OrderSectionItem& dish : ordered)
        ids << dish.id;
    auto orderCall = MenuApi(c).orderProducts(categoryId, ids);
    co_await std::move(orderCall);
}

// Sends one request per chosen branch, in turn. An exception leaves the loop at once, so true is
// reached only when every request went through.
QCoro::Task<bool> stopEverywhere(BusinessController& c, QString categoryId, StopChoice choice) {
    for (const QString& branch : choice.branches) {
        auto stopCall = MenuApi(c).setCategoryStop(categoryId, choice.channel, true, choice.reason, branch);
        co_await std::move(stopCall);
    }
    co_return true;
}

QCoro::Task<bool> liftChannels(BusinessController& c, QString categoryId, QStringList channels) {
    for (const QString& channel : channels) {
        // Turns the "*" that stopState() writes for a stop without a channel back into no channel.
        // No branch is passed, so the default of setCategoryStop() applies.
        auto liftCall = MenuApi(c).setCategoryStop(
            categoryId, channel == u"*" ? std::nullopt : std::optional<QString>(channel), false);
        co_await std::move(liftCall);
    }
    co_return true;
}

} // namespace

CategoryCard::CategoryCard(BusinessController& controller, MenuData data,
                           std::optional<MenuCategory> category, MenuCardCalls calls, const QString& cardKey,
                           QWidget* parent)
    : MenuRecordCard(controller, std::move(data), std::move(category), std::move(calls), cardKey,
                     QStringLiteral("categoryCard"), parent) {
    addHiddenSection();
    _name = new MenuTextField(QStringLiteral("categoryName"));
    _nameKk = new MenuTextField(QStringLiteral("categoryNameKk"));
    _order = new MenuTextField(QStringLiteral("categoryOrder"));
    _order->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _fields = addFieldsSection({_name, _nameKk, _order});
    // Typing takes back the error of the last save attempt before changed() runs; the next save
    // checks the name afresh.
    connect(_name->edit(), &QLineEdit::textChanged, this, [this] {
        _nameError.reset();
        changed();
    });
    connect(_nameKk->edit(), &QLineEdit::textChanged, this, [this] { changed(); });
    connect(_order->edit(), &QLineEdit::textChanged, this, [this] {
        _orderError.reset();
        changed();
    });

    const MenuTexts& m = Strings::of(this).menu();
    // The items start empty here and are set by redraw(), which has the dishes at hand.
    _dishOrder = new OrderSection(
        {.sectionKey = QStringLiteral("productOrder"),
         .title = m.dishOrder(),
         .note = m.dishOrderNote(),
         .items = {},
         .onSave =
             // A retry of the page's loading view may come after the card.
         [c = &controller, card = QPointer<CategoryCard>(this)](QList<OrderSectionItem> ordered) {
             return orderDishes(*c, card ? card->id() : QString(), ordered);
         },
         .onDone =
             [this] {
                 if (_calls.onSaved)
                     _calls.onSaved(id());
             }},
        this);
    addSection(_dishOrder);
    _categoryOrder = new OrderSection(
        {.sectionKey = QStringLiteral("categoryOrderList"),
         .title = m.categoryOrder(),
         .note = m.categoryOrderNote(),
         .items = {},
         .onSave =
             [c = &controller, card = QPointer<CategoryCard>(this)](QList<OrderSectionItem> ordered) {
                 // Without the card there is no record to renumber: the walk fails before sending.
                 return renumber(*c, ordered, card ? card->_data.categories() : QList<MenuCategory>());
             },
         .onDone =
             [this] {
                 if (_calls.onSaved)
                     _calls.onSaved(id());
             }},
        this);
    addSection(_categoryOrder);
    // The schedule is built around a category id, which a new category does not have yet. redraw()
    // tests the pointer before it shows the section.
    if (_record) {
        _schedule = new CategoryScheduleSection(controller, id(), this);
        addSection(_schedule);
    }

    // Header, state line, buttons and note share one container, so the layout shows or hides them
    // as a unit.
    _stop = new QWidget(this);
    _stop->setObjectName(QStringLiteral("categoryStop"));
    auto* stop = new QVBoxLayout(_stop);
    stop->setContentsMargins(0, 0, 0, 0);
    stop->setSpacing(10);
    QLabel* stopHeader = inkedLabel(_stop, QString(), 15, QFont::DemiBold, LabelInk::text);
    _stopLine = inkedLabel(_stop, QString(), 14, QFont::Normal, LabelInk::text, QStringLiteral("categoryStopState"));
    _stopAll = new TabroButton({.action = [this] { spawn(stopCategory(), QStringLiteral("category stop")); },
                                .kind = TabroButtonKind::secondary,
                                .compact = true,
                                .key = QStringLiteral("categoryStopOn")},
                               _stop);
    _lift = new TabroButton({.action = [this] { spawn(liftCategory(), QStringLiteral("category lift")); },
                             .glyph = TabroIcon::named(u"check"),
                             .kind = TabroButtonKind::secondary,
                             .compact = true,
                             .key = QStringLiteral("categoryStopOff")},
                            _stop);
    QLabel* stopNote = inkedLabel(_stop, QString(), 12, QFont::Normal, LabelInk::muted);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_stopAll);
    buttons->addWidget(_lift);
    buttons->addStretch(1);
    stop->addWidget(stopHeader);
    stop->addWidget(_stopLine);
    stop->addLayout(buttons);
    stop->addWidget(stopNote);
    addSection(_stop);

    addRemoveSection(QStringLiteral("removeCategory"));

    BoundTexts& texts = boundTexts(this);
    texts.bind(_fields, [this](const Strings& now) {
        const MenuTexts& m = now.menu();
        _name->setTexts(m.nameLabel(), m.categoryNameHelp(), m.categoryHint());
        _nameKk->setTexts(m.nameKk(), m.nameKkHelp());
        _order->setTexts(m.sortOrder(), m.sortOrderHelp());
    });
    texts.text(_stopAll, &MenuTexts::categoryStopAll);
    texts.text(_lift, &MenuTexts::categoryLift);
    texts.text(removeButton(), &MenuTexts::removeFromMenu);
    texts.text(stopHeader, &MenuTexts::categoryStopHeader);
    texts.text(stopNote, &MenuTexts::stopRightsNote);

    refill();
    // The fields, both order sections and the stop widgets must exist by now, as redraw() reaches
    // for them.
    redraw();
    // The zero timer puts the focus off until the event loop runs. With the edit as its context
    // object, the call is dropped if the edit is destroyed first.
    if (!_record)
        QTimer::singleShot(0, _name->edit(), [edit = _name->edit()] { edit->setFocus(); });
}

std::optional<MenuCategory> CategoryCard::recordIn(const MenuData& data, const QString& id) const {
    return data.category(id);
}

std::optional<MenuCategory> CategoryCard::category() const {
    return _record;
}

// Without a record this is the id of a default MenuCategory, so callers that can meet a new card
// test _record first.
QString CategoryCard::id() const {
    return category().value_or(MenuCategory()).id;
}

QList<Dish> CategoryCard::dishes() const {
    QList<Dish> found;
    // A new card must stop here: its empty id would match the dishes that have no category, since
    // those compare as an empty string too.
    if (!_record)
        return found;
    const QString categoryId = id();
    for (const Dish& dish : _data.dishes())
        if (dish.categoryId.value_or(QString()) == categoryId)
            found << dish;
    return found;
}

// The next free place in steps of ten: four categories give (4 + 1) * 10 = 50. The sum is done in
// 64 bits and then clamped to int.
int CategoryCard::defaultOrder() const {
    return clampedInt((qint64(_data.categories().size()) + 1) * 10);
}

// Counts sizes, not dishes or stop records. With three active sizes, one of them stopped in two
// channels, the result is total 3, stopped 1 and two channel codes.
CategoryCard::StopState CategoryCard::stopState(const MenuData& data, const QString& categoryId) {
    StopState state;
    // Sets make a size count once, however many stop records name it.
    QSet<QString> onSale;
    QSet<QString> stopped;
    for (const Dish& dish : data.dishes()) {
        if (dish.categoryId.value_or(QString()) != categoryId)
            continue;
        for (const DishSize& size : dish.sizes) {
            if (size.active) {
                ++state.total;
                onSale.insert(size.id);
            }
        }
        for (const MenuStop& stop : data.manualStops(dish)) {
            // Only sizes on sale count, so the line never names more stopped than there are.
            if (onSale.contains(stop.productVariantId))
                stopped.insert(stop.productVariantId);
            // The channel is noted even when the stopped size is not on sale, so the lift button
            // also reaches those records. An empty channel is written as "*", and liftChannels()
            // undoes that.
            const QString code = stop.channel.isEmpty() ? QStringLiteral("*") : stop.channel;
            if (!state.channels.contains(code))
                state.channels << code;
        }
    }
    state.stopped = int(stopped.size());
    return state;
}

void CategoryCard::fill() {
    const MenuCategory c = category().value_or(MenuCategory());
    _name->setText(c.name);
    _nameKk->setText(c.nameKk);
    // A record without a sort order shows the default. fieldsDiffer() falls back to the same
    // number, so opening such a category does not count as an edit.
    _order->setText(QString::number(c.sortOrder.value_or(defaultOrder())));
}

bool CategoryCard::fieldsDiffer() const {
    const std::optional<MenuCategory> c = category();
    // On a new card only the name counts: a typed order or _nameKk alone does not make it differ.
    if (!c)
        return !_name->text().trimmed().isEmpty();
    return _name->text().trimmed() != c->name || _nameKk->text().trimmed() != c->nameKk ||
           _order->text().trimmed() != QString::number(c->sortOrder.value_or(defaultOrder()));
}

// The title, the dish count and the stop line are worked out from the record and the typing.
void CategoryCard::retranslate() {
    redraw();
}

// Safe to repeat: the method sets state on widgets that exist already and creates none, so every
// change of the record, the typing or the language can end here.
void CategoryCard::redraw() {
    const Strings& s = Strings::of(this);
    const MenuTexts& m = s.menu();
    const bool edit = allows(QStringLiteral("recipe/edit"));
    const bool existing = _record.has_value();
    const QList<Dish> ownDishes = dishes();
    const QString name = _name->text().trimmed();
    // The title follows the typed name rather than the stored one, and falls back to the
    // new-category text while the field is blank.
    header()->setTitle(name.isEmpty() ? m.newCategory() : name,
                       existing ? m.categoryDishes(int(ownDishes.size())) : m.category());
    for (MenuTextField* field : {_name, _nameKk, _order})
        field->setEditable(edit);
    _name->setError(_nameError);
    _order->setError(_orderError);

    // The order of the test matters, as category() is empty on a new card and must not be
    // dereferenced.
    const bool hidden = existing && !category()->active;
    showHidden(hidden, &MenuTexts::hiddenInMenu, &MenuTexts::returnToMenu, edit);

    if (existing) {
        // The object names carry the category id, which is known only once there is a record.
        _dishOrder->setObjectName(QStringLiteral("productOrder-") + id());
        _categoryOrder->setObjectName(QStringLiteral("categoryOrder-") + id());
        QList<OrderSectionItem> dishItems;
        for (const Dish& dish : ownDishes)
            dishItems << OrderSectionItem{dish.id, dish.name};
        QList<OrderSectionItem> categoryItems;
        for (const MenuCategory& category : _data.categories())
            categoryItems << OrderSectionItem{category.id, category.name};
        _dishOrder->setItems(dishItems);
        _categoryOrder->setItems(categoryItems);
    }

    const std::optional<Branch>& branch = controller().currentBranch();
    // A stop needs a stored category, the right to manage stops, a current branch and at least one
    // dish. The block below reads branch->name and relies on this test for it.
    const bool stopShown =
        existing && allows(QStringLiteral("stopList/manage")) && branch && !ownDishes.isEmpty();
    if (stopShown) {
        const StopState state = stopState(_data, id());
        _stopLine->setText(state.stopped > 0
                               ? m.categoryStoppedCount(state.stopped, state.total, branch->name)
                               : m.categoryNothingStopped(branch->name));
        // Hidden when nothing is left to stop: at 3 of 3, and also at 0 of 0, when no size is on
        // sale.
        _stopAll->setVisible(state.stopped < state.total);
        // The lift stays while any stop record of the category exists.
        _lift->setVisible(!state.channels.isEmpty());
    }

    std::optional<BarShape> bar;
    // With the edit right, a new card shows the bar from the start, its button disabled until a
    // name is typed; a stored category gets the bar only after a change.
    if (edit && (!existing || _dirty))
        bar = BarShape{.saveText =
                           [existing](const Strings& now) {
                               return existing ? now.common().save() : now.menu().createCategory();
                           },
                       .saveKey = QStringLiteral("saveCategory"),
                       .cancel = existing && !_saving,
                       .hint = !existing && !_dirty ? TextOf(&MenuTexts::newCardNote) : TextOf(),
                       .enabled = _dirty && !_saving};
    // Pairs each section with its visibility. The order lists need at least two entries, since one
    // alone cannot be moved, and a hidden category loses the remove button because its hidden
    // section offers the return instead.
    layOut({{hiddenSection(), hidden},
            {_fields, true},
            {_dishOrder, existing && edit && ownDishes.size() > 1},
            {_categoryOrder, existing && edit && _data.categories().size() > 1},
            {_schedule, _schedule != nullptr},
            {_stop, stopShown},
            {removeButton()->parentWidget(), existing && !hidden && edit}},
           bar);
}

void CategoryCard::savePressed() {
    spawn(saveCategory(), QStringLiteral("category save"));
}

QCoro::Task<void> CategoryCard::saveCategory() {
    return calls().runAwaited(
        QStringLiteral("saveCategory"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // A second press while a save is under way ends here without a request.
            if (_saving)
                co_return;
            const MenuTexts& m = Strings::of(this).menu();
            const QString name = _name->text().trimmed();
            const std::optional<int> order = menuWholeNumber(_order->text().trimmed());
            // Both fields are checked before either can end the save, so a blank name and a bad
            // order show their errors together.
            _nameError = name.isEmpty() ? std::optional<QString>(m.categoryNameRequired()) : std::nullopt;
            _orderError = order ? std::nullopt : std::optional<QString>(m.sortOrderInvalid());
            if (_nameError || _orderError) {
                redraw();
                co_return;
            }
            const QString nameKk = _nameKk->text().trimmed();
            BusinessController* c = &controller();
            // The order is dereferenced in these callbacks, which is sound only because an
            // unreadable order has set _orderError and returned above. They capture values and the
            // controller pointer, not the card or its fields, so typing during the request does
            // not alter what is sent.
            auto saveCall = save(
                {.create = [c, name, order,
                            key = _createKey] { return MenuApi(*c).createCategory(name, *order, key); },
                 .edited = [name, nameKk,
                            order](const MenuCategory& base) { return base.edited(name, nameKk, *order); },
                 .update = [c](MenuCategory base,
                               MenuCategory edited) { return MenuApi(*c).updateCategory(base, edited); }});
            co_await ticket.step(saveCall);
        });
}

// Hiding and returning both pass through here; the flag goes on to setShown() with the texts of
// the confirmation and the request that stores the change.
void CategoryCard::shownWanted(bool active) {
    const MenuTexts& m = Strings::of(this).menu();
    const QString name = category().value_or(MenuCategory()).name;
    spawn(setShown(active,
                   {.title = m.removeCategoryTitle(name),
                    .text = m.categoryHiddenWarning(),
                    .confirmLabel = m.removeFromMenu(),
                    .confirmKey = QStringLiteral("confirmRemoveCategory")},
                   [c = &controller()](MenuCategory category, MenuCategory edited) {
                       return MenuApi(*c).updateCategory(category, edited);
                   }),
          QStringLiteral("category shown"));
}

QCoro::Task<void> CategoryCard::stopCategory() {
    return calls().runAwaited(
        QStringLiteral("stopCategory"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const std::optional<Branch>& branch = controller().currentBranch();
            if (!_record || !branch)
                co_return;
            // Id and name are copied before the dialog opens, because the record can change while
            // the coroutine waits. The branch reference is likewise read only before the first
            // wait.
            const QString categoryId = id();
            const QString name = category()->name;
            StopOffer branches;
            // Every branch is offered, and the current one is passed beside the list.
            for (const Branch& b : controller().branches())
                branches.append({b.id, b.name});
            auto askCall = askStop(this, branches, branch->id, {}, name);
            const std::optional<StopChoice> choice = co_await ticket.step(askCall);
            // A dismissed dialog sends nothing, so it reports nothing through onSaved either.
            if (!choice)
                co_return;
            // The choice is captured by value, and stopEverywhere() copies its arguments into its
            // own coroutine, so neither depends on this lambda staying alive.
            auto stopCall = guard(this, [c = &controller(), categoryId, choice = *choice] {
                return stopEverywhere(*c, categoryId, choice);
            });
            const std::optional<bool> done = co_await ticket.step(stopCall);
            if (done)
                showInfo(this, Strings::of(this).menu().categoryStoppedToast(name));
            // After a failure too: the branches before it stay stopped, and the reload shows them.
            if (_calls.onSaved)
                _calls.onSaved(categoryId);
        });
}

QCoro::Task<void> CategoryCard::liftCategory() {
    return calls().runAwaited(
        QStringLiteral("liftCategory"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (!_record)
                co_return;
            const MenuTexts& m = Strings::of(this).menu();
            const QString categoryId = id();
            const QString name = category()->name;
            // Taken before the question is asked, so the lift covers the channels known at that
            // moment, one request for each.
            const QStringList channels = stopState(_data, categoryId).channels;
            auto askCall = confirmAction(this, m.categoryLift(), QStringLiteral("confirmCategoryLift"),
                                         m.categoryLiftText(), m.categoryLiftTitle(name));
            const bool yes = co_await ticket.step(askCall);
            if (!yes)
                co_return;
            auto liftCall = guard(this, [c = &controller(), categoryId, channels] {
                return liftChannels(*c, categoryId, channels);
            });
            const std::optional<bool> done = co_await ticket.step(liftCall);
            // The strings are fetched again instead of reusing m, as the language may have changed
            // during the waits.
            if (done)
                showInfo(this, Strings::of(this).menu().categoryBackToast(name));
            // Runs after a failed lift as well: the channels before the failure are lifted
            // already, and the caller has to learn of it.
            if (_calls.onSaved)
                _calls.onSaved(categoryId);
        });
}

#include "moc_category_card.cpp"
