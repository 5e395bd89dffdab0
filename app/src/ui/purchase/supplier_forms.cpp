/*
 * Two forms that collect input, name the first thing still wanting and send the record: a new
 * position for one supplier, and a new supplier. In both, an edit runs apply(), which puts the
 * first unmet requirement from _missing() on the save button; _save() asks _missing() again, sends
 * copies of the values under the operation id made with the form, and leaves the form filled when
 * nothing comes back. The position form must first load stock items and units, and its fields wait
 * for a picked item. The supplier form also searches for similar suppliers while the name or phone
 * is typed.
 */
#include "ui/purchase/supplier_forms.h"

#include "api/uuid.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/purchase/supplier_catalogue_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_decimal.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/purchase/supplier_parts.h"
#include "ui/stock/item_picker.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const MenuTexts& menuOf(const QWidget* w) {
    return Strings::of(w).menu();
}
const StockTexts& stockOf(const QWidget* w) {
    return Strings::of(w).stock();
}

// The minimum order amount to send: blanks gone, a comma read as the point, up to two decimals,
// not zero.
std::optional<QString> minOrderOf(const QString& typed) {
    static const QRegularExpression blanks(u"[\\s\\x{00A0}\\x{202F}]"_s);
    // Anchored because QRegularExpression otherwise matches anywhere in the text, and "12abc"
    // would pass. At most twelve digits stand before the point.
    static const QRegularExpression amount(QRegularExpression::anchoredPattern(u"[0-9]{1,12}(\\.[0-9]{1,2})?"_s));
    // Left unanchored on purpose of the check: one digit other than zero anywhere is enough, so
    // "0.05" passes and "0.00" does not.
    static const QRegularExpression nonZero(u"[1-9]"_s);
    QString cleaned = typed;
    cleaned.remove(blanks);
    cleaned.replace(u',', u'.');
    // "1 500,50" becomes "1500.50" and is accepted; "1,500" becomes "1.500" and is refused for its
    // three decimals, since a comma is never read as a thousands separator.
    if (!amount.match(cleaned).hasMatch() || !nonZero.match(cleaned).hasMatch())
        return std::nullopt;
    return cleaned;
}

} // namespace

// ---- new position --------------------------------------------------------------------------

const QStringList& NewSupplierItemForm::packages() {
    // These codes stand beside the codes of the measure units: a picked one is stored in _unit,
    // worded by StockTexts::unit() and sent as purchaseUnit. Their order here is the order of the
    // chips.
    static const QStringList list{u"box"_s, u"bag"_s, u"pack"_s, u"jar"_s, u"bottle"_s, u"bucket"_s};
    return list;
}

// Builds the whole widget tree once; later changes only show, hide and re-word its parts. The
// operation id is made here and not in _save(), so a second attempt after a failure carries the
// same id as the first.
NewSupplierItemForm::NewSupplierItemForm(BusinessController& controller, QString supplierId,
                                         std::function<void(const SupplierProduct&)> onAdded,
                                         std::function<void()> onClose, QWidget* parent)
    : AppScreen(controller, parent), _supplierId(std::move(supplierId)), _onAdded(std::move(onAdded)),
      _onClose(std::move(onClose)), _operationId(uuidV7()) {
    setObjectName(u"newSupplierItemForm"_s);
    auto* body = new QWidget;
    auto* column = supplier_parts::column(body, 12);
    BoundTexts& texts = boundTexts(this);
    auto* header = new QHBoxLayout;
    QLabel* title = texts.text(inkedLabel(body, QString(), 16, 700, LabelInk::text), &MenuTexts::newSupplierItem);
    header->addWidget(title, 1);
    auto* close = new TabroCloseButton([this] {
        if (_onClose)
            _onClose();
    });
    close->setObjectName(u"closeSupplierItem"_s);
    header->addWidget(close, 0, Qt::AlignVCenter);
    column->addLayout(header);

    // Three pages: load error, spinner and the form itself. apply() picks the page from _items and
    // _loadFailed.
    _stack = new QStackedWidget(body);
    column->addWidget(_stack);
    _error = new TabroLoadError({.onRetry = [this] { _load(); }, .retryKey = u"stockItemsRetry"_s});
    _error->setObjectName(u"stockItemsLoadError"_s);
    texts.bind(_error, [error = _error](const Strings& s) { error->setTitle(s.menu().stockItemsNotLoaded()); });
    _stack->addWidget(_error);
    _spinner = new QWidget;
    supplier_parts::column(_spinner, 0)->addWidget(new TabroSpinner(32), 0, Qt::AlignHCenter);
    _stack->addWidget(_spinner);
    _content = new QWidget;
    auto* content = supplier_parts::column(_content, 12);
    _stack->addWidget(_content);

    _pickerBox = new QWidget;
    auto* pickerColumn = supplier_parts::column(_pickerBox, 6);
    auto* pickerCaption = tabroMakeLabel(_pickerBox, QString());
    inkLabel(pickerCaption, 14, 600, LabelInk::text);
    texts.text(pickerCaption, &MenuTexts::stockItem);
    pickerColumn->addWidget(pickerCaption);
    // Stays empty until the items have arrived, because the picker is built from them in
    // _makePicker().
    _pickerSlot = new QVBoxLayout;
    _pickerSlot->setContentsMargins(0, 0, 0, 0);
    pickerColumn->addLayout(_pickerSlot);
    content->addWidget(_pickerBox);

    _pickedBox = new QWidget;
    _pickedBox->setObjectName(u"pickedStockItem"_s);
    auto* pickedLine = new QHBoxLayout(_pickedBox);
    pickedLine->setContentsMargins(0, 0, 0, 0);
    pickedLine->setSpacing(12);
    auto* pickedTexts = new QVBoxLayout;
    pickedTexts->setSpacing(2);
    auto* pickedCaption = tabroMakeLabel(_pickedBox, QString());
    inkLabel(pickedCaption, 12, 400, LabelInk::muted);
    texts.text(pickedCaption, &MenuTexts::stockItem);
    _pickedName = tabroMakeLabel(_pickedBox, QString());
    inkLabel(_pickedName, 15, 600, LabelInk::text);
    // The name comes from data; without this QLabel would guess the format and could render a name
    // that looks like markup as rich text.
    _pickedName->setTextFormat(Qt::PlainText);
    _pickedName->setObjectName(u"pickedStockItemName"_s);
    _pickedUnit = tabroMakeLabel(_pickedBox, QString());
    inkLabel(_pickedUnit, 13, 400, LabelInk::muted);
    pickedTexts->addWidget(pickedCaption);
    pickedTexts->addWidget(_pickedName);
    pickedTexts->addWidget(_pickedUnit);
    pickedLine->addLayout(pickedTexts, 1);
    _otherItem = new TabroButton({.action =
                                      [this] {
                                          // Going back to the picker drops just the item. The
                                          // fields keep their contents while hidden, and _pick()
                                          // clears the unit and the amounts when the next item is
                                          // chosen.
                                          _picked.reset();
                                          apply();
                                      },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"otherStockItem"_s});
    texts.text(_otherItem, &MenuTexts::otherStockItem);
    pickedLine->addWidget(_otherItem, 0, Qt::AlignTop);
    content->addWidget(_pickedBox);

    _pickedFields = new QWidget;
    auto* fields = supplier_parts::column(_pickedFields, 12);
    _nameField = supplier_parts::field(u"supplierItemName"_s, 300);
    connect(_nameField, &QLineEdit::textChanged, this, [this] { apply(); });
    auto* nameGroup = new TabroFieldGroup({.child = _nameField});
    texts.bind(nameGroup, [nameGroup](const Strings& s) { nameGroup->setTexts(s.menu().itemNameAtSupplier()); });
    fields->addWidget(nameGroup);
    auto* unitCaption = tabroMakeLabel(_pickedFields, QString());
    inkLabel(unitCaption, 14, 600, LabelInk::text);
    texts.text(unitCaption, &MenuTexts::purchaseUnit);
    fields->addWidget(unitCaption);
    _unitChoices = new TabroChipRow({}, 8, _pickedFields);
    _unitChoices->setObjectName(u"purchaseUnits"_s);
    fields->addWidget(_unitChoices);
    _grossField = supplier_parts::field(u"packageGross"_s, 24);
    connect(_grossField, &QLineEdit::textChanged, this, [this] { apply(); });
    _grossGroup = new TabroFieldGroup({.note = QString(), .child = _grossField});
    _netField = supplier_parts::field(u"packageNet"_s, 24);
    connect(_netField, &QLineEdit::textChanged, this, [this] { apply(); });
    _netGroup = new TabroFieldGroup({.note = QString(), .child = _netField});
    _amounts = new FieldGrid({_grossGroup, _netGroup}, 160);
    fields->addWidget(_amounts);
    _preview = tabroMakeLabel(_pickedFields, QString());
    inkLabel(_preview, 13, 400, LabelInk::muted);
    _preview->setObjectName(u"toStockPreview"_s);
    fields->addWidget(_preview);
    _priceField = supplier_parts::field(u"firstPrice"_s, 24);
    connect(_priceField, &QLineEdit::textChanged, this, [this] { apply(); });
    _priceGroup = new TabroFieldGroup({.note = QString(), .child = _priceField});
    fields->addWidget(_priceGroup);
    content->addWidget(_pickedFields);

    // Has no label or action yet; apply() supplies both once the items are loaded and the form
    // page shows.
    _addButton = new TabroButton({.fullWidth = true, .key = u"addSupplierItem"_s});
    content->addWidget(_addButton);

    auto* outer = supplier_parts::column(this, 0);
    auto* card = new TabroCard({.child = body});
    outer->addWidget(card);
    // With no items and no failure yet, this shows the spinner page. It has to come after the last
    // widget is made, since apply() uses the stack and the other parts without null checks.
    apply();
    restyle();
    _load();
}

// Also the retry of the error page: clearing _loadFailed first makes apply() swap the error for
// the spinner. On success the filled _items is what turns the stack to the form.
void NewSupplierItemForm::_load() {
    _loadFailed = false;
    apply();
    BusinessController* c = &controller();
    calls().run(u"load"_s, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto itemsCall = StockApi(*c).inventoryItems();
            const QList<InventoryItem> items = co_await ticket.step(itemsCall);
            auto unitsCall = StockApi(*c).measureUnits();
            const QList<MeasureUnit> units = co_await ticket.step(unitsCall);
            // Both lists are stored only after both calls have succeeded. If the units fail,
            // _items stays empty and the error page shows, instead of a form that offers packages
            // but no measure units.
            _units = units;
            _items = items;
            _makePicker();
        } catch (const TabroFlowEnded&) {
            // An ended flow is not a load failure, so it is passed on before the general catch
            // could set _loadFailed and touch the page.
            throw;
        } catch (...) {
            _loadFailed = true;
        }
        apply();
    });
}

// Needs _items to be set. The first call builds the picker; later calls hand it the present list,
// so the slot never holds two pickers.
void NewSupplierItemForm::_makePicker() {
    if (_picker) {
        _picker->setItems(*_items, {});
        return;
    }
    // The right to edit recipes decides whether a missing stock item can be created from the
    // picker. Without it, a help text is given in place of that offer.
    const bool create = RightsTable::allowsAction(controller(), u"recipe/edit"_s);
    std::optional<QString> help;
    if (!create)
        help = menuOf(this).stockItemFindHelp();
    _picker = new ItemPicker(controller(),
                             {.items = *_items,
                              .onPick = [this](const InventoryItem& item) { _pick(item); },
                              .canCreate = create,
                              .onCreated =
                                  [this](const InventoryItem& item) {
                                      // The list is copied and the new item appended, then picked.
                                      QList<InventoryItem> more = _items.value_or(QList<InventoryItem>());
                                      more.append(item);
                                      _items = more;
                                      // The picker exists by the time this runs, so the call
                                      // passes it the longer list and builds nothing.
                                      _makePicker();
                                  },
                              .hint = menuOf(this).stockItemHint(),
                              .help = help,
                              .autofocus = true});
    _picker->setObjectName(u"supplierItemPicker"_s);
    _pickerSlot->addWidget(_picker);
}

// Stores the item before touching the fields, because setText() and clear() emit textChanged,
// which runs apply() at once, and apply() reads _picked. Only an empty name field is filled from
// the item; a name already there stays.
void NewSupplierItemForm::_pick(const InventoryItem& item) {
    _picked = item;
    if (_nameField->text().trimmed().isEmpty())
        _nameField->setText(plainText(_picked->name));
    // Unit and amounts belong to the previous item's base unit, so they cannot be carried over.
    _unit.reset();
    _grossField->clear();
    _netField->clear();
    // Needed even after the field changes: clearing a field that is already empty emits nothing,
    // and resetting _unit has no signal.
    apply();
}

// The units that convert to the item's base unit come first, in the order loaded, then the
// packages, with no code twice. If g and kg had the base g and l the base ml, an item kept in g
// would get g, kg, box, bag and so on, without l.
QStringList NewSupplierItemForm::_choices() const {
    QStringList choices;
    if (_picked)
        for (const MeasureUnit& unit : _units)
            if (unit.baseCode == _picked->baseUnit && !choices.contains(unit.code))
                choices.append(unit.code);
    for (const QString& package : packages())
        if (!choices.contains(package))
            choices.append(package);
    return choices;
}

void NewSupplierItemForm::_pickUnit(const QString& code) {
    // Set before the net field is written, because that write runs apply(), which words the chips
    // and the preview from _unit.
    _unit = code;
    if (_picked)
        for (const MeasureUnit& unit : _units)
            if (unit.code == code && unit.baseCode == _picked->baseUnit) {
                if (unit.factorToBase)
                    _netField->setText(fieldNumber(unit.factorToBase));
                break;
            }
    apply();
}

// Returns the first unmet requirement in the order of the fields, or nothing when the form can be
// saved. The button shows this text and _save() refuses on it, so a new rule added here takes
// effect in both places.
std::optional<QString> NewSupplierItemForm::_missing() const {
    const MenuTexts& t = menuOf(this);
    if (!_picked)
        return t.missingStockItem();
    if (_nameField->text().trimmed().isEmpty())
        return t.missingItemName();
    if (!_unit)
        return t.missingPurchaseUnit();
    const std::optional<QString> net = qtyOrNull(_netField->text());
    if (!net)
        return t.missingNet();
    // The gross amount is optional, but if given it must be readable and not below the net. With a
    // net of 900, a gross of 850 is refused and 900 passes; an unreadable gross gets the same
    // message.
    if (!_grossField->text().trimmed().isEmpty()) {
        const std::optional<QString> gross = qtyOrNull(_grossField->text());
        if (!gross || decLess(*gross, *net))
            return t.netAboveGross();
    }
    // An empty price is allowed and is sent as no price; only a filled field that cannot be read
    // stops the form.
    if (!_priceField->text().trimmed().isEmpty() && !priceOrNull(_priceField->text()))
        return t.missingFirstPrice();
    return std::nullopt;
}

// Meant to be called once _missing() returns nothing; the empty-string fallbacks merely satisfy
// the types. Net and gross are amounts in contentUnit, the item's base unit, whatever the purchase
// unit is.
NewSupplierProduct NewSupplierItemForm::_body() const {
    return NewSupplierProduct{.supplierId = _supplierId,
                              .name = _nameField->text().trimmed(),
                              .inventoryItemId = _picked ? _picked->id : QString(),
                              .purchaseUnit = _unit.value_or(QString()),
                              .contentUnit = _picked ? _picked->baseUnit : QString(),
                              .netPerUnit = qtyOrNull(_netField->text()).value_or(QString()),
                              .grossPerUnit = qtyOrNull(_grossField->text()),
                              .price = priceOrNull(_priceField->text())};
}

void NewSupplierItemForm::_save() {
    // The first test stops a second click while a call runs, the other covers a call made with
    // incomplete input.
    if (_saving || _missing())
        return;
    _saving = true;
    apply();
    BusinessController* c = &controller();
    // The id and body are copied before the call starts, so typing while it runs does not alter
    // what is sent.
    const QString operationId = _operationId;
    const NewSupplierProduct body = _body();
    calls().run(u"save"_s, [this, c, operationId, body](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c, operationId, body] {
            return PurchaseApi(*c).createSupplierProduct(operationId, body);
        });
        const std::optional<SupplierProduct> saved = co_await ticket.step(saveCall);
        // Cleared before the result is looked at, so the button works again after a failure as
        // well as after a success.
        _saving = false;
        apply();
        if (!saved)
            co_return;
        showInfo(this, menuOf(this).supplierItemAdded());
        // Kept as the last step: nothing of the form may be used after a callback that can close
        // it.
        if (_onAdded)
            _onAdded(*saved); // may close this form
    });
}

// Derives the whole visible state from _items, _picked, _unit and the field texts, and is run
// after each change to them. It writes to no input field, which keeps textChanged from calling it
// in a loop.
void NewSupplierItemForm::apply() {
    const MenuTexts& t = menuOf(this);
    const StockTexts& st = stockOf(this);
    // Until the items are there, nothing below applies. A failed load shows the error page, a
    // running one the spinner.
    if (!_items) {
        _stack->setCurrentWidget(_loadFailed ? static_cast<QWidget*>(_error) : _spinner);
        return;
    }
    _stack->setCurrentWidget(_content);
    _pickerBox->setVisible(!_picked);
    _pickedBox->setVisible(bool(_picked));
    _pickedFields->setVisible(bool(_picked));
    if (_picked) {
        _pickedName->setText(plainText(_picked->name));
        _pickedUnit->setText(st.storedIn(_picked->baseUnit));
        std::vector<TabroFilterChipParams> chips;
        // The chips are rebuilt on each run, with the selection taken from _unit. The handler
        // ignores its flag, so pressing the selected chip again keeps it selected.
        for (const QString& code : _choices())
            chips.push_back({.label = st.unit(code),
                             .selected = _unit == code,
                             .onChanged = [this, code](bool) { _pickUnit(code); },
                             .key = u"purchaseUnit-"_s + code});
        _unitChoices->setChips(std::move(chips));
        const QString word = st.unit(_picked->baseUnit);
        _grossGroup->setTexts(t.packageGross(word), t.grossHelp());
        _netGroup->setTexts(t.packageNet(word), t.netHelp());
        _priceGroup->setTexts(t.firstPrice(_unit), t.firstPriceHelp());
    }
    // The amounts describe the content of one purchase unit, so they wait until a unit is chosen.
    _amounts->setVisible(_picked && _unit);
    const std::optional<QString> net = qtyOrNull(_netField->text());
    _preview->setVisible(_picked && _unit && net);
    // Appears once the net amount can be read. For an item kept in grams, a net of 5000 is worded
    // as 5 kilograms by qtyText().
    if (_picked && _unit && net)
        _preview->setText(t.packageToStock(st.unit(*_unit), qtyText(st, net, _picked->baseUnit)));
    // An empty action keeps the button from starting another save during the call. The parameters
    // are given as a full set, so the width and key are repeated here.
    _addButton->setParams({.label = t.addSupplierItem(),
                           .action = _saving ? std::function<void()>() : [this] { _save(); },
                           .fullWidth = true,
                           .missing = _missing(),
                           .key = u"addSupplierItem"_s});
}

void NewSupplierItemForm::retranslate() {
    // The units, the package fields and the preview are worded from the item picked.
    apply();
}

// ---- new supplier --------------------------------------------------------------------------

QString _phoneOf(const QString& typed) {
    // Only blanks, round brackets and hyphens are dropped: "+10 (200) 300-40-50" becomes
    // "+102003004050". Other characters stay and make _phoneOk() refuse the number.
    static const QRegularExpression noise(u"[\\s()-]"_s);
    QString cleaned = typed;
    cleaned.remove(noise);
    return cleaned;
}

// A blank number passes because phones are optional. Otherwise the cleaned text must be a plus and
// 10 to 15 digits, so a number without the plus is refused.
bool _phoneOk(const QString& typed) {
    if (typed.trimmed().isEmpty())
        return true;
    static const QRegularExpression phone(QRegularExpression::anchoredPattern(u"\\+[0-9]{10,15}"_s));
    return phone.match(_phoneOf(typed)).hasMatch();
}

// Turns blank input into "no value", which lets the callers tell an optional field left empty from
// one filled in wrongly.
std::optional<QString> _text(const QString& typed) {
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Returns a reference so that the pause can be changed from outside. It is read at each start of
// the timer, so a new value counts from the next edit.
int& NewSupplierSheet::lookupPauseMs() {
    static int pause = 400;
    return pause;
}

// Sets up the fields, then the state of the button through apply(). The operation id lives as long
// as the sheet, so a repeated attempt to create the supplier reuses it.
NewSupplierSheet::NewSupplierSheet(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _operationId(uuidV7()) {
    setObjectName(u"newSupplierSheet"_s);
    _timer = new QTimer(this);
    _timer->setObjectName(u"similarLookupTimer"_s);
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, [this] { _lookup(); });

    auto* content = new QWidget;
    auto* column = supplier_parts::column(content, 14);
    column->setContentsMargins(20, 20, 20, 20);
    BoundTexts& texts = boundTexts(this);
    QLabel* title = texts.text(inkedLabel(content, QString(), 22, 700, LabelInk::text), &MenuTexts::newSupplier);
    column->addWidget(title);
    _name = supplier_parts::field(u"supplierName"_s, 200);
    _contact = supplier_parts::field(u"supplierContact"_s, 200);
    _phone = supplier_parts::field(u"supplierPhone"_s, 24);
    _whatsapp = supplier_parts::field(u"supplierWhatsapp"_s, 24);
    _leadTime = supplier_parts::field(u"supplierLeadTime"_s, 2);
    _minOrder = supplier_parts::field(u"supplierMinOrder"_s, 16);
    _delay = supplier_parts::field(u"supplierPaymentDelay"_s, 3);
    // Each field's label and help line; the contact person has no help.
    using Words = std::function<std::pair<QString, QString>(const Strings&)>;
    // Label and help are functions of the language, not strings, so that the bindings below can
    // word the fields again after a language change.
    const std::pair<QLineEdit*, Words> captions[] = {
        {_name, [](const Strings& s) { return std::pair(s.menu().nameLabel(), s.menu().supplierNameHelp()); }},
        {_contact,
         [](const Strings& s) { return std::pair(SupplierCatalogueTexts::of(s).contactPerson(), QString()); }},
        {_phone, [](const Strings& s) { return std::pair(s.menu().phone(), s.menu().phoneHelp()); }},
        {_whatsapp, [](const Strings& s) { return std::pair(s.menu().supplierWhatsapp(), s.menu().whatsappHelp()); }},
        {_leadTime,
         [](const Strings& s) { return std::pair(SupplierCatalogueTexts::of(s).supplierLeadTime(), s.menu().leadTimeHelp()); }},
        {_minOrder, [](const Strings& s) { return std::pair(s.menu().minOrderAmount(), s.menu().minOrderHelp()); }},
        {_delay, [](const Strings& s) { return std::pair(s.menu().paymentDelayDays(), s.menu().paymentDelayHelp()); }}};
    std::vector<QWidget*> grid;
    for (const auto& [field, words] : captions) {
        connect(field, &QLineEdit::textChanged, this, [this] { apply(); });
        // An empty note still reserves a help line that setTexts() fills later; no note at all
        // means a group without one.
        const bool helped = field != _contact;
        auto* group = new TabroFieldGroup(
            {.note = helped ? std::optional<QString>(QString()) : std::nullopt, .child = field});
        // The words are captured by copy, since the captions array is gone when the constructor
        // returns.
        texts.bind(group, [group, words](const Strings& s) {
            const auto [label, help] = words(s);
            group->setTexts(label, help);
        });
        grid.push_back(group);
    }
    // A second connection beside the one to apply(): of the seven fields, only name and phone take
    // part in the search for similar suppliers.
    connect(_name, &QLineEdit::textChanged, this, [this] { _lookSimilar(); });
    connect(_phone, &QLineEdit::textChanged, this, [this] { _lookSimilar(); });
    column->addWidget(new FieldGrid(grid, 240));
    _noticeSlot = new QVBoxLayout;
    _noticeSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_noticeSlot);
    _saveButton = new TabroButton({.fullWidth = true, .key = u"saveNewSupplier"_s});
    texts.text(_saveButton, [](const Strings& s) { return SupplierCatalogueTexts::of(s).createSupplierAction(); });
    column->addWidget(_saveButton);
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    supplier_parts::column(this, 0)->addWidget(scroll);
    apply();
    restyle();
}

NewSupplierSheet::~NewSupplierSheet() {
    // The timer is a child and is deleted only in the QObject destructor, after this class's own
    // members are gone; stopping it first rules out a timeout in between.
    _timer->stop();
}

void NewSupplierSheet::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // Runs at each show, not just the first, so the typing starts at the name whenever the sheet
    // appears.
    _name->setFocus();
}

std::optional<int> NewSupplierSheet::_days() const {
    return supplier_parts::wholeDays(_leadTime->text(), 90);
}

std::optional<int> NewSupplierSheet::_delayDays() const {
    return supplier_parts::wholeDays(_delay->text(), 365);
}

std::optional<QString> NewSupplierSheet::_missing() const {
    const MenuTexts& t = menuOf(this);
    if (!_text(_name->text()))
        return SupplierCatalogueTexts::of(Strings::of(this)).missingName();
    if (!_phoneOk(_phone->text()))
        return t.missingPhone();
    if (!_phoneOk(_whatsapp->text()))
        return t.missingWhatsapp();
    // _days() is empty both for a blank field and for an unusable number. Testing the text first
    // keeps a blank field acceptable and reports just the wrong entry; the minimum order and the
    // payment delay follow the same pattern.
    if (_text(_leadTime->text()) && !_days())
        return t.missingLeadTime();
    if (_text(_minOrder->text()) && !minOrderOf(_minOrder->text()))
        return t.missingMinOrder();
    if (_text(_delay->text()) && !_delayDays())
        return t.missingPaymentDelay();
    return std::nullopt;
}

// Collects the optional details after _missing() has passed them; a field left blank stays unset.
SupplierDetails NewSupplierSheet::_extra() const {
    SupplierDetails extra{.contactName = _text(_contact->text()),
                          .leadTimeDays = _days(),
                          .paymentDelayDays = _delayDays()};
    // Without this test a blank field would be sent as an empty phone number, because _phoneOf()
    // returns a string in any case.
    if (_text(_phone->text()))
        extra.phone = _phoneOf(_phone->text());
    if (_text(_whatsapp->text()))
        extra.whatsapp = _phoneOf(_whatsapp->text());
    if (_text(_minOrder->text()))
        extra.minOrderAmount = minOrderOf(_minOrder->text());
    return extra;
}

void NewSupplierSheet::_lookSimilar() {
    // Starting a running timer begins its pause anew, so a burst of typing leads to one lookup.
    // With a pause of 400 ms, edits at 0, 150 and 300 ms give a single lookup at about 700 ms.
    _timer->start(lookupPauseMs());
}

void NewSupplierSheet::_lookup() {
    // Raised even when the input turns out too short, so that an answer to an earlier lookup no
    // longer matches and is ignored.
    const quint64 sequence = ++_sequence;
    const QString name = _name->text().trimmed();
    const QString phone = _phone->text();
    // Three characters of the name or ten of the phone are enough; the lookup is skipped only when
    // both are shorter. The phone is counted as typed, with its blanks and brackets. Skipping also
    // removes a notice found for the earlier text.
    if (name.size() < 3 && phone.trimmed().size() < 10) {
        calls().drop(u"similar"_s);
        _similar.clear();
        _showSimilar();
        return;
    }
    BusinessController* c = &controller();
    calls().run(u"similar"_s, [this, c, name, phone, sequence](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto similarCall = SupplierDebtsApi(*c).similarSuppliers(name, phone);
            QList<SimilarSupplier> found = co_await ticket.step(similarCall);
            // Answers can outlive the text they were asked for: if lookup 4 returns after lookup 5
            // has begun, its result is dropped.
            if (sequence != _sequence)
                co_return;
            _similar = std::move(found);
            _showSimilar();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // A lookup that failed changes nothing and says nothing.
        }
    });
}

// Works like the save of the position form, but hands the created record to whoever opened the
// sheet, as the result of the route.
void NewSupplierSheet::_save() {
    if (_busy || _missing())
        return;
    _busy = true;
    apply();
    BusinessController* c = &controller();
    const QString operationId = _operationId;
    const QString name = _name->text().trimmed();
    const SupplierDetails extra = _extra();
    calls().run(u"create"_s, [this, c, operationId, name, extra](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto createCall = guard(this, [c, operationId, name, extra] {
            return StockApi(*c).createSupplier(operationId, name, extra);
        });
        const std::optional<SupplierRecord> created = co_await ticket.step(createCall);
        _busy = false;
        apply();
        if (!created)
            co_return;
        showInfo(this, menuOf(this).supplierCreated());
        // The pop comes last because it closes the sheet. Outside a route there is nothing to pop,
        // and the sheet stays open.
        if (TabroRoute* route = TabroRoute::of(this))
            route->pop(QVariant::fromValue(*created));
    });
}

void NewSupplierSheet::_showSimilar() {
    // Holds its own copy of the list, so a later language change words the notice from the
    // suppliers it was made for, whatever _similar contains by then.
    const auto text = [similar = _similar](const SupplierTexts& s) {
        QStringList lines;
        for (const SimilarSupplier& one : similar)
            lines << s.similarWhy(one.name, one.why);
        return lines.join(u'\n');
    };
    // The old notice is hidden at once because deleteLater() waits for the event loop, and both
    // would otherwise be visible for a moment. The pointer is cleared so that the next call does
    // not touch the old widget.
    if (_notice) {
        _notice->hide();
        _notice->deleteLater();
        _notice = nullptr;
    }
    if (_similar.isEmpty())
        return;
    const SupplierTexts& s = Strings::of(this).suppliers();
    auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                    .title = s.similarTitle(),
                                    .text = text(s),
                                    .icon = TabroIcon::named(u"people"),
                                    .key = u"similarSuppliers"_s});
    // A new language re-words the notice in its place.
    boundTexts(this).bind(notice, [notice, text](const Strings& s) {
        notice->setTexts(s.suppliers().similarTitle(), text(s.suppliers()));
    });
    _notice = notice;
    _noticeSlot->addWidget(_notice);
    _notice->show();
}

// The button is the one part that depends on the input: it carries the first missing entry, and
// has no action while a creation is running.
void NewSupplierSheet::apply() {
    _saveButton->setParams({.label = SupplierCatalogueTexts::of(Strings::of(this)).createSupplierAction(),
                            .action = _busy ? std::function<void()>() : [this] { _save(); },
                            .fullWidth = true,
                            .missing = _missing(),
                            .key = u"saveNewSupplier"_s});
}

#include "moc_supplier_forms.cpp"
