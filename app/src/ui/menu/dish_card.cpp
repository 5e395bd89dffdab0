/*
 * Builds the card on which one dish is viewed, edited, created or taken off the menu, and moves
 * its data between the server, a draft and the section widgets. _record is the dish as last
 * received, _dish the copy the draft is compared with, and _draft the edited state; the sections
 * hold pointers to these members and report back through callbacks. fill() makes a new draft from
 * the record, takeInputs() merges reloaded menu data into it, and _loadDetails() adds prices,
 * costs, checks and stops afterwards. _save() takes a snapshot with typed(), stops at a refusal,
 * and otherwise sends it and folds the result back into the draft.
 */
#include "ui/menu/dish_card.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/recipe_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/dish_aggregators.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_header.h"
#include "ui/menu/dish_main_fields.h"
#include "ui/menu/dish_recipe.h"
#include "ui/menu/dish_size_changes.h"
#include "ui/menu/dish_sizes.h"
#include "ui/menu/dish_stops.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_schedule.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>

namespace {

using dish_block::column;

} // namespace

// ---- DishCard ----------------------------------------------------------------------------------

DishCard::DishCard(BusinessController& controller, MenuData data, std::optional<Dish> product,
                   MenuCardCalls calls, const QString& cardKey, Options options, QWidget* parent)
    : MenuRecordCard(controller, std::move(data), std::move(product), std::move(calls), cardKey,
                     QStringLiteral("dishCard"), parent),
      _options(options) {
    // The DishHeader created below is the heading of this card, so the one from the base class is
    // hidden.
    header()->hide();
    // The holders start as empty columns and are filled later, some after a load. Creating them
    // now gives late content a fixed place among the sections.
    _figuresHolder = column(this);
    _checksHolder = column(this);
    _whereHolder = column(this);
    // The section gets the address of _draft, not a copy. Later code therefore assigns new drafts
    // into the same member, and the pointer stays good.
    _fields =
        new DishMainFields({.link = link(), .draft = &_draft, .onChanged = [this] { changed(); }}, this);
    _photo = new DishPhotoRow({.link = link(), .onBusy = [this] { redraw(); }}, this);
    _sizeChanges = new DishSizeChanges(link(), &_draft, this);
    // For callbacks handed to the buttons and to DishAddons, which check that the card still
    // exists before they use it.
    const QPointer<DishCard> card(this);
    _sizes = new DishSizes(
        {.link = link(),
         .draft = &_draft,
         .prices = &_prices,
         .costs = &_costs,
         .dirty = [this] { return _dirty; },
         .onChanged = [this] { changed(); },
         .onSale =
             [this](DishSize size, bool onSale) {
                 run(_sizeChanges->setOnSale(std::move(size), onSale), QStringLiteral("size sale"));
             },
         .onProduced =
             [this](DishSize size, bool produced) {
                 run(_sizeChanges->setProduced(std::move(size), produced), QStringLiteral("size produced"));
             },
         .onPricesChanged = [this]() -> QCoro::Task<void> {
             // The page is told to reload first, then the details task is returned, not started
             // with run(), so that the sizes section can await the new prices.
             if (_calls.onReload)
                 _calls.onReload(false);
             return _loadDetails();
         }},
        this);
    _aggregatorsHolder = column(this);
    _recipe = new DishRecipe({.link = link(),
                              .dirty = [this] { return _dirty; },
                              .focusSizeId = _options.focusVariantId,
                              .focusVersionId = _options.focusVersionId,
                              .onItemCreated = _calls.onItemCreated,
                              .onChanged =
                                  [this] {
                                      if (_calls.onReload)
                                          _calls.onReload(false);
                                      run(_loadDetails(), QStringLiteral("dish details"));
                                  },
                              .onChosen = [this] { redraw(); }},
                             this);
    _addonsHolder = column(this);
    _stops = new DishStops({.link = link(), .record = &_record, .onLoaded = [this] { redraw(); }}, this);
    // The header receives the _stops pointer by value, so the stops section must exist by now
    // although it stands near the bottom of the card.
    _header = new DishHeader({.link = link(),
                              .draft = &_draft,
                              .stops = _stops,
                              .onFold =
                                  [this] {
                                      _showMain = !_showMain;
                                      redraw();
                                  },
                              .onShown = [this](bool active) { shownWanted(active); }},
                             this);
    _scheduleHolder = column(this);
    _removeHolder = column(this);
    // This list sets the order of the sections, which differs from the order of creation: _stops
    // is created before _header but added well after it.
    for (QWidget* w : std::initializer_list<QWidget*>{_header, _figuresHolder, _checksHolder, _whereHolder,
                                                      _fields, _photo, _sizes, _aggregatorsHolder, _recipe,
                                                      _addonsHolder, _stops, _scheduleHolder})
        addSection(w);
    // Adding the widget to the layout makes the holder its parent, so from here on it is destroyed
    // together with the card.
    if (_options.whereSold)
        _whereHolder->layout()->addWidget(_options.whereSold);
    addSection(_removeHolder);
    auto* remove = new RemoveButton(QStringLiteral("removeDish"), QString(), [card] {
        if (card)
            card->shownWanted(false);
    });
    auto* returnBottom = new TabroButton({.action =
                                              [card] {
                                                  if (card)
                                                      card->shownWanted(true);
                                              },
                                          .kind = TabroButtonKind::secondary,
                                          .key = QStringLiteral("returnDishBottom")});
    auto* removeRow = new QWidget(_removeHolder);
    auto* removeLayout = new QHBoxLayout(removeRow);
    removeLayout->setContentsMargins(0, 0, 0, 0);
    boundTexts(this).text(remove, &MenuTexts::removeFromMenu);
    boundTexts(this).text(returnBottom, &MenuTexts::returnToMenu);
    removeLayout->addWidget(remove);
    removeLayout->addWidget(returnBottom);
    removeLayout->addStretch(1);
    _removeHolder->layout()->addWidget(removeRow);

    _showMain = !_record;
    refill();
    // Needs the _dish and _draft that fill() sets, so it cannot move up. A new dish has its main
    // fields open in any case; a saved one opens them when placeMissing() reports a gap.
    _showMain = !_record || _draft.placeMissing(_dish);
    // A size asked for by whoever opened the card wins over the first kitchen size of the draft.
    _recipe->choose(_options.focusVariantId ? _options.focusVariantId : _draft.firstKitchenSize());
    retranslate();
    // Everything in this branch needs the id of a saved dish. A new dish has none, so it loads
    // nothing and puts the focus on its name instead.
    if (_record) {
        run(_loadDetails(), QStringLiteral("dish details"));
        run(_loadAggregators(), QStringLiteral("dish aggregators"));
        _addons = new DishAddons(controller, {.data = _data,
                                              .product = *_dish,
                                              .onReload =
                                                  [card] {
                                                      if (card && card->_calls.onReload)
                                                          card->_calls.onReload(false);
                                                  },
                                              .onOpen =
                                                  [card](const MenuPick& pick) {
                                                      if (card && card->_calls.onSelect)
                                                          card->_calls.onSelect(pick);
                                                  }});
        _addonsHolder->layout()->addWidget(_addons);
        _scheduleHolder->layout()->addWidget(
            new MenuScheduleBlock(controller, QStringLiteral("products"), productId()));
    } else
        _fields->focusName();
}

DishCard::~DishCard() = default;

// Lets plain void callbacks such as button presses start a coroutine without awaiting it.
void DishCard::run(QCoro::Task<void>&& task, const QString& what) {
    spawn(std::move(task), what);
}

// The section appears when the network has at least one aggregator. An empty list or a failed call
// returns before _hasAggregators is set.
QCoro::Task<void> DishCard::_loadAggregators() {
    return calls().runAwaited(
        QStringLiteral("aggregators"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            QList<NetworkAggregator> aggregators;
            try {
                auto aggregatorsCall = MenuApi(controller()).networkAggregators();
                aggregators = co_await ticket.step(aggregatorsCall);
            } catch (const TabroFlowEnded&) {
                // The end of the flow must pass through; the catch-all below would otherwise treat
                // it as an ordinary failed load.
                throw;
            } catch (...) {
                co_return; // the section stays hidden
            }
            if (aggregators.isEmpty() || !_record)
                co_return;
            _hasAggregators = true;
            dish_block::replaceContent(_aggregatorsHolder, new DishAggregators(controller(), productId()));
            redraw();
        });
}

// Empty until the dish has been saved for the first time.
QString DishCard::productId() const {
    return _dish ? _dish->id : QString();
}

// The link holds pointers to the card's members, so a section sees each new _dish and _data
// without being told, and must not outlive the card. The page callbacks are looked up when they
// fire and may be unset.
DishCardLink DishCard::link() {
    return {.controller = &controller(),
            .card = this,
            .calls = &calls(),
            .data = &_data,
            .dish = &_dish,
            .allows = [this](const QString& action) { return allows(action); },
            .onReload =
                [this] {
                    if (_calls.onReload)
                        _calls.onReload(false);
                },
            .onSaved =
                [this] {
                    if (_calls.onSaved)
                        _calls.onSaved(productId());
                }};
}

QStringList DishCard::whereBranches() const {
    return _stops->whereBranches();
}

void DishCard::takeDish() {
    _dish = _record;
}

std::optional<Dish> DishCard::recordIn(const MenuData& data, const QString& id) const {
    return data.product(id);
}

// ---- taking the product ------------------------------------------------------------------------

DishDraft::Source DishCard::source() const {
    // Gathers what a draft needs besides the dish itself: the category the card was opened with,
    // the loaded prices and the current menu time.
    DishDraft::Source given{
        .categoryId = _options.categoryId, .prices = _prices, .now = BranchClock::menuNow()()};
    if (!_data.categories().isEmpty())
        given.firstCategoryId = _data.categories().first().id;
    // Reads the open rows of the draft that is about to be replaced, so this has to run before
    // _draft is assigned. A row without a variant is left out.
    for (const DishSizeRow& row : _draft.rows)
        if (row.open && row.variant)
            given.open.insert(row.id());
    return given;
}

// The draft combined with what the input fields hold now. The dirty check, the merge on reload and
// the save all go through here and so judge the same input.
DishDraft DishCard::typed() const {
    return _fields->typed(_draft);
}

// _dish has to be set first because the draft is made from it, and the fields and size rows then
// show that draft. Whatever was typed is dropped, so a dirty card takes reloaded data by another
// path.
void DishCard::fill() {
    takeDish();
    _draft = DishDraft::of(_dish, source());
    _fields->showTexts(_draft, false);
    _fields->clearErrors();
    _fields->fillChoices();
    _sizes->rebuild();
}

// Has three outcomes: a dish that is new or absent from the data keeps its state, a clean card is
// refilled if the record changed, and a dirty card is merged with the fresh record.
void DishCard::takeInputs(const MenuData& data) {
    _data = data;
    if (_addons)
        _addons->takeInputs(data);
    std::optional<Dish> fresh;
    if (_record)
        fresh = recordIn(_data, productId());
    if (!fresh) {
        redraw();
        return;
    }
    if (!_dirty) {
        // An equal record skips the refill and the reload of details, so a menu reload that did
        // not touch this dish costs no more calls here.
        if (*fresh != *_record) {
            _record = fresh;
            refill();
            // The refill may have dropped the size whose recipe is on show. With sizes A and B and
            // B shown, a reload that leaves just A moves the recipe to the first kitchen size; if
            // B is still there, the choice stays.
            const std::optional<QString>& shown = _recipe->sizeId();
            if (!shown || std::none_of(_draft.rows.begin(), _draft.rows.end(),
                                       [&](const DishSizeRow& r) { return r.id() == *shown; }))
                _recipe->choose(_draft.firstKitchenSize());
            run(_loadDetails(), QStringLiteral("dish details"));
        }
        redraw();
        return;
    }
    // A dirty card keeps what was typed and nothing else: untouched fields take the reloaded
    // values, so another person's change is not sent back over.
    _draft = DishDraft::retaken(typed(), _dish, *fresh, source());
    // Must follow the merge above, which needs the old _dish to tell typed fields from untouched
    // ones.
    _record = fresh;
    _dish = fresh;
    _fields->clearErrors();
    _fields->showTexts(_draft, true);
    _fields->fillChoices();
    _sizes->rebuild();
    // The merge can leave nothing to save: if the name was changed to "Soup" and the reloaded dish
    // is already called "Soup", that edit no longer counts as a difference.
    _dirty = fieldsDiffer();
    redraw();
    if (_calls.onDirty)
        _calls.onDirty(_dirty);
    run(_loadDetails(), QStringLiteral("dish details"));
}

// ---- dirtiness ---------------------------------------------------------------------------------

bool DishCard::fieldsDiffer() const {
    return typed().differs(_dish);
}

// ---- loading -----------------------------------------------------------------------------------

namespace {

// In costs, a missing key means the cost was not asked for, while a key without a value means it
// was asked for and none came.
struct DishDetails {
    QHash<QString, QList<DishPrice>> prices;
    QHash<QString, std::optional<QString>> costs;
};

// Each size's prices, and the cost of each kitchen size when costs may be seen (none when it
// did not load). What loaded before a failure stays in `into`.
QCoro::Task<void> detailsOf(BusinessController* c, QList<DishSize> sized, bool seeCosts,
                            std::shared_ptr<DishDetails> into) {
    // Sizes load one after another, and a failed price call ends the loop. With sizes A, B and C
    // and a failure at B, prices holds A alone and C is never asked. The list is a by-value
    // parameter, so it lives in the coroutine frame and id stays valid across each co_await.
    for (const DishSize& s : sized) {
        const QString& id = s.id;
        auto pricesCall = MenuApi(*c).prices(id);
        into->prices.insert(id, co_await std::move(pricesCall));
        if (seeCosts && s.cooked()) {
            // A cost is optional: its failure is swallowed here so that the remaining sizes still
            // load.
            std::optional<QString> cost;
            try {
                auto costCall = MenuApi(*c).variantCost(id);
                cost = co_await std::move(costCall);
            } catch (...) {
            }
            into->costs.insert(id, cost);
        }
    }
}

} // namespace

// Loads prices and costs, then the menu checks, then the stops. It does nothing for an unsaved
// dish, which has no sizes on the server to ask about.
QCoro::Task<void> DishCard::_loadDetails() {
    if (!_record)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("details"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            // A size whose prices did not load keeps its price unchanged.
            auto details = std::make_shared<DishDetails>();
            // The lambda is not a coroutine itself; it passes copies to detailsOf(), whose frame
            // keeps them. The shared pointer lets partial results be read here after that call has
            // ended.
            auto loadCall = guard(this, [c, sized = dishSizes(_dish), seeCosts = RecipeApi::canSeeRecipes(*c),
                                         details] { return detailsOf(c, sized, seeCosts, details); });
            co_await ticket.step(loadCall);
            // Stays empty when the checks fail to load, and then replaces the earlier _checks, so
            // old warnings do not linger beside new prices.
            std::optional<MenuCostChecks> checks;
            try {
                auto checksCall = MenuApi(*c).menuChecks();
                checks = co_await ticket.step(checksCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
            }
            // The members change after both loads are over, so the card goes from the old details
            // to the new ones in one step. The draft takes the prices before the size rows are
            // rebuilt from it.
            _prices = details->prices;
            _costs = details->costs;
            _checks = checks;
            _draft.takePrices(_prices, BranchClock::menuNow()());
            _sizes->rebuild();
            redraw();
            // Comes after the redraw so that prices and costs do not wait for the stops, which ask
            // for their own redraw through onLoaded.
            auto stopsCall = _stops->load();
            co_await ticket.step(stopsCall);
        });
}

// Serves both removing and returning the dish; the removal texts are passed in either case. The
// update captures the controller and not the card.
void DishCard::shownWanted(bool active) {
    const MenuTexts& m = Strings::of(this).menu();
    const QString name = _dish ? _dish->name : QString();
    run(setShown(active,
                 {.title = m.removeDishTitle(name),
                  .text = m.productHiddenWarning(),
                  .confirmLabel = m.removeFromMenu(),
                  .confirmKey = QStringLiteral("confirmRemoveDish")},
                 [c = &controller()](Dish product, Dish edited) {
                     return MenuApi(*c).updateProduct(product, edited);
                 }),
        QStringLiteral("dish shown"));
}

// ---- saving ------------------------------------------------------------------------------------

namespace {
// A refused save's message may stand out of the part of the form in view: once laid out, the
// page brings it into view.
void showRefusal(QWidget* message) {
    // The message is also the timer's context object, so if it is deleted before the event loop
    // runs, the call is dropped. A null message, from a findChild() that found nothing, is
    // ignored.
    if (message)
        QTimer::singleShot(0, message, [message] { tabroShowInPage(message, message->rect()); });
}
} // namespace

void DishCard::savePressed() {
    run(_save(), QStringLiteral("dish save"));
}

// A second press while a save is running does nothing. Each refusal shows its message and returns
// before anything is sent.
QCoro::Task<void> DishCard::_save() {
    if (_saving)
        return doneTask();
    const MenuTexts& m = Strings::of(this).menu();
    const DishDraft draft = typed();
    switch (draft.refusal()) {
    case DishDraft::Refusal::name:
        _fields->showNameError(m.dishNameRequired());
        // The name field is in the foldable main part, so that part is opened before scrolling to
        // the top; the missing station below needs the same.
        _showMain = true;
        redraw();
        if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("dishCard")))
            scroll->ensureVisible(0, 0);
        return doneTask();
    case DishDraft::Refusal::category:
        // This refusal belongs to no single field, so it goes into the card's general save error.
        _saveError = m.addCategoryFirst();
        redraw();
        return doneTask();
    case DishDraft::Refusal::station:
        _fields->showStationMissing();
        _showMain = true;
        redraw();
        showRefusal(findChild<QWidget*>(QStringLiteral("productStation")));
        return doneTask();
    case DishDraft::Refusal::price:
        _sizes->showPriceError();
        redraw();
        showRefusal(findChild<QWidget*>(QStringLiteral("priceError")));
        return doneTask();
    case DishDraft::Refusal::none:
        break;
    }
    _saving = true;
    redraw();
    // The request is fixed here from the snapshot and the user's rights on prices and recipes.
    // What is typed while it is under way is not part of it.
    const DishSave save = draft.save(
        _dish, _createKey,
        {.prices = allows(QStringLiteral("price/manage")), .recipes = allows(QStringLiteral("recipe/edit"))});
    return calls().runAwaited(
        QStringLiteral("save"), [this, save](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Shared with saveDish() so that the steps which went through can still be read when a
            // later one fails.
            auto progress = std::make_shared<DishSaveProgress>();
            auto saveCall = saveGuard(
                this, [c = &controller(), save, progress] { return saveDish(*c, save, progress); },
                saveErrorSetter());
            const std::optional<QString> saved = co_await ticket.step(saveCall);
            _saving = false;
            // What went through stays, saved or not: a retry patches what exists.
            _draft.take(*progress);
            // A non-empty id means the whole save succeeded. The page hears that the card is clean
            // before it hears of the save.
            if (saved && !saved->isEmpty()) {
                _dirty = false;
                _sizes->rebuild();
                redraw();
                if (_calls.onDirty)
                    _calls.onDirty(false);
                if (_calls.onSaved)
                    _calls.onSaved(*saved);
                co_return;
            }
            // The dish was created but a later step failed. Taking the new record gives the card
            // an id, and _dirty is left as it was because part of the input is still unsaved.
            if (progress->created) {
                // The product exists now: the next attempt patches it.
                _record = progress->created;
                takeDish();
                _sizes->rebuild();
                redraw();
                if (_calls.onCreated)
                    _calls.onCreated(_dish->id);
                co_return;
            }
            // Nothing new was created and the save did not finish: the rows are rebuilt from the
            // draft, which keeps the typed values for another try.
            _sizes->rebuild();
            redraw();
        });
}

#include "moc_dish_card.cpp"
