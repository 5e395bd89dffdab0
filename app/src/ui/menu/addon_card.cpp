/*
 * Edits one add-on of the menu, stored or new, and stops or lifts its sale in the branches. The
 * text fields hold names, article and price, while _draft holds group, kind, sizes and stock rows;
 * fieldsDiffer compares both with the record and with the saved key of the rows. _save checks all
 * of it before it gives the base card the steps to create or update the record and then to send
 * sizes and rows. Stops bypass the draft: _stop and _lift send them at once, then afterStops asks
 * for a menu reload and reads them again.
 */
#include "ui/menu/addon_card.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/menu/branch_stop_records.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_category_records.h"
#include "state/stock/stock_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/stop_dialog.h"
#include "ui/stock/item_picker.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using dish_block::column;

// Runs once the record itself is created or updated. Each request gets the add-on that the one
// before it answered, so the rows are sent against the record as the sizes left it. Sizes go out
// only when their key differs from that of the record just saved, rows only when given; with
// neither, the add-on comes back unchanged.
QCoro::Task<Addon> sizesAndRows(BusinessController* c, Addon current, QList<AddonSizeRow> sizes,
                                QString sizesKey, std::optional<QList<AddonDeltaLine>> rows) {
    if (AddonDraft::storedVariantsKey(current) != sizesKey) {
        auto sizesCall = MenuApi(*c).replaceModifierVariants(current, sizes);
        current = co_await std::move(sizesCall);
    }
    if (rows) {
        auto rowsCall = MenuApi(*c).replaceModifierDeltas(current, *rows);
        current = co_await std::move(rowsCall);
    }
    co_return current;
}

// Goes branch by branch, each request awaited before the next. If one throws, the rest are not
// sent and those already through are not undone here, which is why afterStops reloads after a
// failure too. True is reached only when the whole list went through.
QCoro::Task<bool> stopIn(BusinessController* c, QString modifierId, StopChoice choice) {
    for (const QString& branch : choice.branches) {
        auto stopCall = MenuApi(*c).setModifierStop(modifierId, choice.channel, branch, true, choice.reason);
        co_await std::move(stopCall);
    }
    co_return true;
}

// Sends one request for each record, since each carries the channel it was set for. As in stopIn,
// a throw leaves the earlier ones lifted.
QCoro::Task<bool> liftIn(BusinessController* c, QString modifierId, QString branchId,
                         QList<MenuStop> records) {
    for (const MenuStop& r : records) {
        auto liftCall = MenuApi(*c).setModifierStop(modifierId, r.onlyChannel(), branchId, false);
        co_await std::move(liftCall);
    }
    co_return true;
}

} // namespace

AddonCard::AddonCard(BusinessController& controller, MenuData data, std::optional<Addon> modifier,
                     std::optional<QString> groupId, MenuCardCalls calls, const QString& cardKey,
                     QWidget* parent)
    : MenuRecordCard(controller, std::move(data), std::move(modifier), std::move(calls), cardKey,
                     QStringLiteral("addonCard"), parent),
      _draft{.groupId = std::move(groupId)} {
    // The picker's callbacks hold this guarded pointer and test it first, so one that runs after
    // the card is gone does nothing.
    const QPointer<AddonCard> card(this);
    // The base header cannot carry the sale switch; this one does.
    MenuEditCard::header()->hide();
    _switchHolder = new QWidget;
    auto* switchRow = new QHBoxLayout(_switchHolder);
    switchRow->setContentsMargins(0, 0, 0, 0);
    _header = new CardHeader(QString(), QString(), {_switchHolder}, this);
    _header->setObjectName(QStringLiteral("addonHeader"));
    addSection(_header);
    addHiddenSection();

    _nameField = new MenuTextField(QStringLiteral("addonName"));
    _nameKkField = new MenuTextField(QStringLiteral("addonNameKk"));
    _articleField = new MenuTextField(QStringLiteral("addonArticle"));
    _priceInput = new MenuTextField(QStringLiteral("addonPrice"));
    _articleField->edit()->setMaxLength(64);
    _priceInput->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _fields = column(this, 14);
    _fields->layout()->addWidget(
        new FieldGrid({_nameField, _nameKkField, _articleField, _priceInput}, 260, _fields));
    _choices = column(_fields, 0);
    _fields->layout()->addWidget(_choices);
    addSection(_fields);
    // The error goes before changed() runs, so a message about the old text does not stay beside
    // the new one. The price does the same; the second name and the article have no check of their
    // own in _save and only report the change.
    connect(_nameField->edit(), &QLineEdit::textChanged, this, [this] {
        _nameError.reset();
        changed();
    });
    connect(_nameKkField->edit(), &QLineEdit::textChanged, this, [this] { changed(); });
    connect(_articleField->edit(), &QLineEdit::textChanged, this, [this] { changed(); });
    connect(_priceInput->edit(), &QLineEdit::textChanged, this, [this] {
        _priceError.reset();
        changed();
    });

    // Stock rows: the rows are redrawn as they come and go, the picker stays.
    auto* deltas = column(nullptr, 10);
    // The cast is unchecked and relies on column() giving its widget a QVBoxLayout.
    _deltasBody = static_cast<QVBoxLayout*>(deltas->layout());
    _picker = new ItemPicker(controller,
                             {.onPick =
                                  [card](const InventoryItem& item) {
                                      if (!card)
                                          return;
                                      // The new row knows only its item; its other two values
                                      // start empty. _save has stockRows judge the rows before
                                      // anything is sent.
                                      card->_draft.deltaRows.append({item.id, {}, {}});
                                      card->changed();
                                  },
                              .canCreate = true,
                              .onCreated =
                                  [card](const InventoryItem& item) {
                                      if (!card)
                                          return;
                                      // The item joins the card's own data first, so that nameOf
                                      // and unitCodeOf can find it without waiting for the screen
                                      // to load the menu again.
                                      card->_data = card->_data.withItem(item);
                                      if (card->_calls.onItemCreated)
                                          card->_calls.onItemCreated(item);
                                  }},
                             deltas);
    _picker->setObjectName(QStringLiteral("addonItemPicker"));
    _deltasBody->addWidget(_picker);
    _deltasSection = new CardSection({.title = QString(), .body = deltas, .note = QString()}, this);
    _deltasSection->setObjectName(QStringLiteral("addonDeltas"));
    addSection(_deltasSection);

    // A search alters only what is listed, so it redraws and does not go through changed(), as an
    // edit does.
    addSection(_dishes.build(this, {.searched = [this] { redraw(); }, .changed = [this] { changed(); }}));

    _stopsHolder = column(this, 0);
    addSection(_stopsHolder);

    addRemoveSection(QStringLiteral("removeAddon"));

    BoundTexts& texts = boundTexts(this);
    // Bound after the sections are built, because the function writes straight into the fields,
    // the stock section and the dishes section.
    texts.bind(this, [this](const Strings& s) {
        const MenuTexts& m = s.menu();
        _nameField->setTexts(m.nameLabel(), m.addonNameHelp());
        _nameKkField->setTexts(m.nameKk(), m.nameKkHelp());
        _articleField->setTexts(m.article(), m.addonArticleHelp());
        _priceInput->setTexts(m.priceTenge(), m.addonPriceHelp());
        _deltasSection->setTitle(m.addonTakes());
        _deltasSection->setNote(m.addonTakesNote());
        _dishes.section()->setTitle(m.addonDishes());
        _dishes.section()->setNote(m.addonDishesNote());
        // What the header says is read from the card's state.
        headerTexts(s);
    });
    texts.text(removeButton(), &MenuTexts::removeAddon);
    texts.placeholder(_dishes.search(), &MenuTexts::findDish);
    refill();
    redraw();
    // Only a new card takes the focus, and not until the event loop turns again, when the
    // constructor has ended. The edit is also the timer's context: if it is gone by then, nothing
    // runs.
    if (!_record)
        QTimer::singleShot(0, _nameField->edit(), [edit = _nameField->edit()] { edit->setFocus(); });
    // An add-on that is not stored has no id, so there are no stops and no cost to ask for.
    if (_record) {
        spawn(_loadStops(), QStringLiteral("addon stops"));
        spawn(_loadCost(), QStringLiteral("addon cost"));
    }
}

// ---- state ------------------------------------------------------------------------------------

std::optional<Addon> AddonCard::recordIn(const MenuData& data, const QString& id) const {
    return data.modifier(id);
}

// Empty while the add-on is not stored. The requests that use it, for stops and cost, therefore
// test _record first.
QString AddonCard::id() const {
    return storedAddon().value_or(Addon()).id;
}

void AddonCard::takeInputs(const MenuData& data) {
    // Read before the base takes the new data, so it tells whether the card had unsaved edits when
    // the data came. Stops are read again only for a card that had none.
    const bool clean = !_dirty;
    MenuEditCard::takeInputs(data);
    if (clean && _record)
        spawn(_loadStops(), QStringLiteral("addon stops"));
}

void AddonCard::fill() {
    const Addon m = storedAddon().value_or(Addon());
    _nameField->setText(m.name);
    _nameKkField->setText(m.nameKk);
    _articleField->setText(m.article);
    _priceInput->setText(AddonDraft::priceShown(m.priceDelta));
    // A dirty card keeps its sizes and rows against a reloaded record.
    if (_dirty)
        return;
    // Only a clean card gets here. The key must be taken after the draft has taken the record:
    // then _deltasKey() equals _savedDeltasKey and fieldsDiffer sees no change in the rows. The
    // other way round it would be the key of the rows just replaced.
    _draft.take(m);
    _savedDeltasKey = _deltasKey();
    _deltasShape.clear();
    _dishes.forget();
}

QString AddonCard::_deltasKey() const {
    return _draft.deltasKey();
}

QList<AddonSizeRow> AddonCard::_variantItems() const {
    return _draft.variantItems(storedAddon());
}

bool AddonCard::sizesDiffer(const Addon& stored) const {
    return AddonDraft::variantsKey(_draft.variantItems(stored)) != AddonDraft::storedVariantsKey(stored);
}

std::optional<Addon> AddonCard::storedAddon() const {
    return _record;
}

// The right alone is not enough: the draft's items must also be known in the loaded data. While
// this is false, _save neither checks nor sends the stock rows.
bool AddonCard::_deltasEditable() const {
    return allows(QStringLiteral("recipe/edit")) && _draft.itemsKnown(_data);
}

bool AddonCard::fieldsDiffer() const {
    // A new card counts as edited once its name is more than spaces; a price or an article alone
    // does not count.
    if (!_record)
        return !_nameField->text().trimmed().isEmpty();
    // Texts are compared trimmed, as _save sends them. The price is compared with the text that
    // fill put into the field, not with the stored value, so a different way of writing the same
    // price is not an edit by itself.
    const Addon& m = *_record;
    return _nameField->text().trimmed() != m.name || _nameKkField->text().trimmed() != m.nameKk ||
           _articleField->text().trimmed() != m.article ||
           _priceInput->text().trimmed() != AddonDraft::priceShown(m.priceDelta) || sizesDiffer(m) ||
           _deltasKey() != _savedDeltasKey;
}

// Goes through the dishes once for each state of the menu data: the result remembers the data it
// was made from and is used again while that is still the card's. The reference points into this
// store, so what it shows changes when a later call finds other data.
const AddonCard::DishesRead& AddonCard::dishesRead() const {
    if (_dishesRead && _dishesRead->from.sameAs(_data))
        return *_dishesRead;
    DishesRead read{.from = _data};
    QList<Dish> dishes;
    dishes.reserve(_data.dishes().size());
    for (const Dish& dish : _data.dishes()) {
        dishes << dish;
        // The first dish's size of an id names it.
        for (const DishSize& size : dishes.last().sizes)
            if (!read.sizeNames.contains(size.id))
                read.sizeNames.insert(size.id, size.name);
    }
    // Going category by category puts the candidates in the order of the categories, and within
    // one in the order of the menu. A dish is left out when it is inactive, when sizesOf gives
    // nothing for it, or when its category is not in the data.
    for (const MenuCategory& category : _data.categories()) {
        read.categoryNames.insert(category.id, category.name);
        for (const Dish& dish : dishes)
            if (dish.categoryId.value_or(QString()) == category.id && dish.active &&
                !AddonDishesSection::sizesOf(dish).isEmpty())
                read.candidates << dish;
    }
    _dishesRead = std::move(read);
    return *_dishesRead;
}

const QList<Dish>& AddonCard::candidates() const {
    return dishesRead().candidates;
}

QString AddonCard::nameOf(const QString& itemId) const {
    const std::optional<MenuStockItem> item = _data.stockItem(itemId);
    return plainText(item ? item->name : Strings::of(this).menu().unknownItem());
}

QString AddonCard::unitCodeOf(const QString& itemId) const {
    // An unknown item and an item without a base unit both give an empty code.
    const std::optional<MenuStockItem> item = _data.stockItem(itemId);
    return item ? item->baseUnit.value_or(QString()) : QString();
}

QString AddonCard::unitOf(const QString& itemId) const {
    return Strings::of(this).common().unit(unitCodeOf(itemId));
}

QString AddonCard::_sizeName(const QString& sizeId) const {
    return dishesRead().sizeNames.value(sizeId);
}

QList<MenuStop> AddonCard::_stopsHere() const {
    const std::optional<Branch>& here = controller().currentBranch();
    if (!here)
        return {};
    // The question is whether the branch is there, not whether its list is empty: a branch read
    // with no stops must answer "none" and not fall back to the snapshot.
    if (_stops.contains(here->id))
        return _stops.value(here->id);
    // That branch did not load: the snapshot still knows whether the add-on is stopped there.
    QList<MenuStop> known;
    // The snapshot holds the stops of other add-ons as well, hence the match by id; of this
    // add-on's own, only those set by hand are taken.
    const QString mine = id();
    for (const MenuStop& r : _data.modifierStops())
        if (r.modifierId == mine && r.byHand())
            known << r;
    return known;
}

bool AddonCard::wide() const {
    // The stock rows span the card's column: a table from the card's medium width on.
    return widthClass() != WidthClass::narrow;
}

// ---- saving -----------------------------------------------------------------------------------

void AddonCard::savePressed() {
    spawn(_save(), QStringLiteral("addon save"));
}

// Checks first and sends nothing until all checks pass; a failed one shows its message and ends
// with a finished task, the edits left as they are. From there on it works with copies taken at
// the press, so typing during the save does not reach the requests.
QCoro::Task<void> AddonCard::_save() {
    // A second press while a save is running starts nothing.
    if (_saving)
        return doneTask();
    const MenuTexts& m = Strings::of(this).menu();
    const QString name = _nameField->text().trimmed();
    const QString priceText = _priceInput->text().trimmed();
    // An empty field and "0" both become "0" without asking positiveDecimal. Any other text must
    // pass it, and a refusal leaves price empty, which sets _priceError below.
    const std::optional<QString> price = priceText.isEmpty() || priceText == u"0"
                                             ? std::optional<QString>(QStringLiteral("0"))
                                             : positiveDecimal(priceText, 2);
    // Each check either sets its error or clears it, so no message is left over from an earlier
    // press, and several faults show at once instead of one after another.
    _nameError = name.isEmpty() ? std::optional<QString>(m.addonNameRequired()) : std::nullopt;
    _priceError = price ? std::nullopt : std::optional<QString>(m.addonPriceInvalid());
    // A new replacing add-on must name what it replaces.
    _replacesError = !_record && _draft.kind == u"REPLACE" && !_draft.replacesItemId
                         ? std::optional<QString>(m.addonReplacesRequired())
                         : std::nullopt;
    _badSize = _draft.badSizePrice().value_or(QString());
    if (_nameError || _priceError || _replacesError || !_badSize.isEmpty()) {
        // The field is found by its object name, which ends in the id of the size. If no such
        // field exists, the message alone tells of the fault; the save stops either way.
        if (!_badSize.isEmpty()) {
            _saveError = m.addonPriceInvalid();
            if (auto* field = findChild<NumField*>(QStringLiteral("addonSizePrice-") + _badSize))
                field->setError(true);
        }
        redraw();
        return doneTask();
    }
    // The create step takes the value out of _draft.groupId without asking again, so it depends on
    // this check.
    if (!_draft.groupId) {
        _saveError = m.addGroupFirst();
        redraw();
        return doneTask();
    }
    // Stock rows only when they may be edited: rows never sent never block the save.
    const bool rowsEditable = _deltasEditable();
    QList<AddonDeltaLine> rows;
    if (rowsEditable) {
        // No list at all means that some row cannot be sent. An empty list is a proper answer, so
        // the two must not be mixed up.
        const std::optional<QList<AddonDeltaLine>> sent = _draft.stockRows(_data);
        if (!sent) {
            _saveError = m.deltaQtyInvalid();
            redraw();
            return doneTask();
        }
        rows = *sent;
    }
    // No value makes sizesAndRows skip the request, while an empty list replaces the stored rows
    // with none. That is how rows the user removed get removed from the record, and rows nobody
    // touched are left alone.
    const std::optional<QList<AddonDeltaLine>> rowsSent =
        rowsEditable && _deltasKey() != _savedDeltasKey ? std::optional(rows) : std::nullopt;
    const QList<AddonSizeRow> sizes = _draft.variantItems(storedAddon());
    const QString sizesKey = AddonDraft::variantsKey(sizes);
    const QString nameKk = _nameKkField->text().trimmed();
    const QString article = _articleField->text().trimmed();
    const bool wasNew = !_record;
    // The key of the rows as they are at the press. It becomes the saved key only after the save,
    // once the card is clean.
    const QString rowsKey = _deltasKey();
    BusinessController* c = &controller();
    // The steps capture values, and the controller by pointer, but not the card. The replaced item
    // goes along only for the kind REPLACE, so one still in the draft under another kind is not
    // sent.
    const SaveSteps steps{
        .create =
            [c, groupId = *_draft.groupId, name, price = *price, key = _createKey, kind = _draft.kind,
             replaces = _draft.kind == u"REPLACE" ? _draft.replacesItemId : std::nullopt] {
                return MenuApi(*c).createModifier(groupId, name, price, key, kind, replaces);
            },
        .edited =
            [name, nameKk, article, priceText, price = *price](const Addon& base) {
                // Starts from the record it is given, so whatever this step does not set goes back
                // as it came.
                Addon edited = base;
                edited.name = name;
                edited.nameKk = nameKk;
                edited.article = article;
                // An untouched price keeps the stored value itself; only a text that differs from
                // the shown one is written over it.
                if (priceText != AddonDraft::priceShown(base.priceDelta))
                    edited.priceDelta = price;
                return edited;
            },
        .update = [c](Addon base, Addon edited) { return MenuApi(*c).updateModifier(base, edited); },
        .after = [c, sizes, sizesKey,
                  rowsSent](Addon current) { return sizesAndRows(c, current, sizes, sizesKey, rowsSent); }};
    return calls().runAwaited(QStringLiteral("addonSave"),
                              [this, steps, rowsKey, wasNew](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto saveCall = save(steps);
                                  co_await ticket.step(saveCall);
                                  // A clean card means the save was taken: the rows of that press
                                  // are now the ones fieldsDiffer compares with.
                                  if (!_dirty) {
                                      _savedDeltasKey = rowsKey;
                                      co_return;
                                  }
                                  // Adopted: the screen reloads for onCreated. Otherwise the menu is reloaded
                                  // here.
                                  if (!(wasNew && _record) && _calls.onReload)
                                      _calls.onReload(false);
                              });
}

void AddonCard::shownWanted(bool active) {
    const MenuTexts& m = Strings::of(this).menu();
    // The name comes from the record and not from the field, so the question speaks of the stored
    // add-on even when an unsaved new name has been typed.
    const QString name = storedAddon().value_or(Addon()).name;
    spawn(setShown(active,
                   {.title = m.removeAddonTitle(name),
                    .text = m.removeAddonText(),
                    .confirmLabel = m.removeAddon(),
                    .confirmKey = QStringLiteral("confirmRemoveAddon")},
                   [c = &controller()](Addon addon, Addon edited) {
                       return MenuApi(*c).updateModifier(addon, edited);
                   }),
          QStringLiteral("addon shown"));
}

QCoro::Task<void> AddonCard::_loadCost() {
    // Without a stored record or the right to see costs no request is made.
    if (!_record || !has(QStringLiteral("stock.cost.view")))
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("addonCost"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // TabroFlowEnded has to pass through to whoever runs the call; the second handler
            // would otherwise take it for a failed read. Other failures are dropped, since the
            // card works without a cost.
            try {
                auto costCall = StockApi(controller()).modifierCost(id());
                _cost = co_await ticket.step(costCall);
                redraw();
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // No cost in the subtitle.
            }
        });
}

// ---- stops ------------------------------------------------------------------------------------

QCoro::Task<void> AddonCard::_loadStops() {
    if (!_record)
        return doneTask();
    // The load that began last wins; an older one ending later is dropped.
    return calls().runAwaited(QStringLiteral("addonStops"),
                              [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto stopsCall = stopsAcrossBranches(controller(), {.modifierId = id()});
                                  const BranchStops found = co_await ticket.step(stopsCall);
                                  // The answer replaces the stops of all branches at once. If the
                                  // read throws, this line is not reached and the earlier stops
                                  // stay.
                                  _stops = found;
                                  _stopsStale = true;
                                  redraw();
                              });
}

QCoro::Task<void> AddonCard::_stop() {
    if (!_record)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("addonStop"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            StopOffer branches;
            for (const Branch& b : c->branches())
                branches << qMakePair(b.id, b.name);
            const std::optional<QString> current =
                c->currentBranch() ? std::optional(c->currentBranch()->id) : std::nullopt;
            // Name and id are taken before the dialog opens: the record may be replaced while the
            // user decides, and the requests and the message must still mean the add-on that was
            // asked about.
            const QString name = _record->name;
            const QString modifierId = id();
            auto askCall = askStop(this, branches, current, {}, name);
            const std::optional<StopChoice> choice = co_await ticket.step(askCall);
            // Closed without a choice: nothing was sent, so the menu is not reloaded either.
            if (!choice)
                co_return;
            auto stopCall =
                guard(this, [c, modifierId, choice = *choice] { return stopIn(c, modifierId, choice); });
            const std::optional<bool> done = co_await ticket.step(stopCall);
            // No answer from guard counts as not done: the message is left out, but the reload
            // still runs.
            auto afterCall =
                afterStops(ticket, done.value_or(false), Strings::of(this).menu().stoppedToast(name));
            co_await ticket.step(afterCall);
        });
}

// Like _stop without the question: the name and id are taken first, the requests run under guard,
// and afterStops ends it.
QCoro::Task<void> AddonCard::_lift(QString branchId, QList<MenuStop> records) {
    if (!_record)
        return doneTask();
    // Lifts in several branches may overlap: a key for each.
    return calls().runAwaited(QStringLiteral("addonLift-") + branchId,
                              [this, branchId, records](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  BusinessController* c = &controller();
                                  const QString name = _record->name;
                                  const QString modifierId = id();
                                  auto liftCall = guard(this, [c, modifierId, branchId, records] {
                                      return liftIn(c, modifierId, branchId, records);
                                  });
                                  const std::optional<bool> done = co_await ticket.step(liftCall);
                                  auto afterCall = afterStops(ticket, done.value_or(false),
                                                              Strings::of(this).menu().backOnSale(name));
                                  co_await ticket.step(afterCall);
                              });
}

// The common end of _stop and _lift. The message is taken by value because this coroutine waits
// and a temporary string would be gone by then. The ticket is only a reference, so the caller must
// await this inside the call that owns it, as both do.
QCoro::Task<void> AddonCard::afterStops(TabroCallTicket& ticket, bool done, QString said) {
    if (done)
        showInfo(this, said);
    // After a failure too: what went through before it shows after the reload.
    if (_calls.onReload)
        _calls.onReload(false);
    // The reload may have closed the card.
    if (!ticket.newest())
        co_return;
    // _loadStops runs under its own key, "addonStops", so it does not displace the stop or lift
    // that is waiting for it here.
    auto stopsCall = _loadStops();
    co_await ticket.step(stopsCall);
}

#include "moc_addon_card.cpp"
