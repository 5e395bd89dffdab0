/*
 * Shows one stock item as an editable card and carries its changes to the server. What the user
 * picks lives in members such as _kind, _unit and _group; _changed() compares them and the fields
 * with the item in _params to set _dirty, and apply() and _showState() write that state back to
 * the widgets. _save() checks the fields, copies them into a SaveInput and runs saveSteps(), whose
 * SaveProgress survives a failure, so that a retry goes on from what is already stored. Lots,
 * movements, usage and packages are loaded apart by _loadDetails() and drawn by _buildDetails().
 * The owner hears of edits and saves through the callbacks in _params and answers with
 * setParams().
 */
#include "ui/stock/item_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/stock/items_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/menu/menu_api.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/list_dialog.h"
#include "ui/stock/item_picker.h"
#include "ui/stock/item_usage_screen.h"
#include "ui/stock/movements_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// These codes are the values of the type segments in the order apply() shows them, and the same
// strings are matched in groupOfKind() and _chooseKind() and sent when the item is created, so a
// change here has to be made there too.
const QStringList kKinds{QStringLiteral("RAW"), QStringLiteral("SEMI_FINISHED"), QStringLiteral("PACKAGING"),
                         QStringLiteral("CONSUMABLE")};
const QStringList kUnits{QStringLiteral("g"), QStringLiteral("ml"), QStringLiteral("pcs")};
// Each code is an option of the package select, the value held in _packageUnit and the unit sent
// with the conversion.
const QStringList kPackageUnits{QStringLiteral("box"), QStringLiteral("bag"),    QStringLiteral("pack"),
                                QStringLiteral("jar"), QStringLiteral("bottle"), QStringLiteral("bucket")};

// A call whose failure only leaves its section out.
template <typename T> QCoro::Task<std::optional<T>> quiet(QCoro::Task<T> call) {
    try {
        co_return co_await std::move(call);
    } catch (...) {
        // Every failure, whatever its cause, becomes nullopt, so a caller can tell a call that
        // failed from one that answered with an empty list, but not why it failed.
        co_return std::nullopt;
    }
}

// A labelled figure, both words bound in the parent's set.
QWidget* fact(QWidget* parent, const TextOf& label, const TextOf& value, const QString& key = {}) {
    auto* box = new QWidget(parent);
    if (!key.isEmpty())
        box->setObjectName(key);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    BoundTexts& texts = boundTexts(parent);
    auto* caption = texts.text(new QLabel(box), label);
    auto* shown = texts.text(new QLabel(box), value);
    // QLabel guesses the format of its text by default; a fixed plain format keeps a value that
    // looks like markup from being rendered as such.
    shown->setTextFormat(Qt::PlainText);
    QFont font = shown->font();
    font.setWeight(QFont::DemiBold);
    font.setPointSize(font.pointSize() + 3);
    shown->setFont(font);
    column->addWidget(caption);
    column->addWidget(shown);
    return box;
}

// Gives the group that goes with a type until the user picks one by hand: SEMI_FINISHED becomes
// SEMI, PACKAGING and CONSUMABLE keep their own code, and any other type, RAW among them, falls to
// GROCERY.
QString groupOfKind(const QString& kind) {
    if (kind == u"SEMI_FINISHED")
        return QStringLiteral("SEMI");
    if (kind == u"PACKAGING" || kind == u"CONSUMABLE")
        return kind;
    return QStringLiteral("GROCERY");
}

// _take() fills the field with this text and _changed() compares against it, so an untouched field
// counts as equal: 30 days give "30" and a missing shelf life gives an empty text.
QString shelfText(const InventoryItem& item) {
    return item.shelfLifeDays ? QString::number(*item.shelfLifeDays) : QString();
}

// Builds a label, input, help and hidden error line stacked in one box. The error label is named
// after the input, so itemName gets itemNameError, and it stays hidden until showError() has a
// message for it.
CardField makeField(BoundTexts& texts, QWidget* parent, const QString& key, int maxLength, TextOf label = {},
                    TextOf help = {}) {
    CardField f;
    f.box = new QWidget(parent);
    auto* box = new QVBoxLayout(f.box);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    f.label = new QLabel(f.box);
    f.edit = new QLineEdit(f.box);
    f.edit->setObjectName(key);
    f.edit->setMaxLength(maxLength);
    f.help = new QLabel(f.box);
    f.help->setWordWrap(true);
    f.error = new QLabel(f.box);
    f.error->setObjectName(key + QStringLiteral("Error"));
    f.error->setWordWrap(true);
    f.error->setTextFormat(Qt::PlainText);
    f.error->hide();
    box->addWidget(f.label);
    box->addWidget(f.edit);
    box->addWidget(f.help);
    box->addWidget(f.error);
    // A label or help that is not given is left blank for _showState(), which writes the ones that
    // contain the unit or the warehouse name.
    if (label)
        texts.text(f.label, std::move(label));
    if (help)
        texts.text(f.help, std::move(help));
    return f;
}

// No error hides the line and clears its text. The colour is passed on each call, so the line
// takes the current theme's colour whenever apply() runs.
void showError(const CardField& f, const std::optional<QString>& error, const QColor& color) {
    f.error->setVisible(error.has_value());
    f.error->setText(error.value_or(QString()));
    tabroSetTextColor(f.error, color);
}

QLabel* smallLabel(QWidget* parent, bool strong) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    if (strong) {
        QFont font = label->font();
        font.setWeight(QFont::DemiBold);
        label->setFont(font);
    }
    return label;
}

} // namespace

// What one save did, kept past the card: the item it created, whether it added the package and
// whether the minimum met a newer version.
struct ItemCard::SaveProgress {
    // Filled as soon as the server has answered the create call, so it holds the item even when a
    // later step of the same save throws.
    std::optional<InventoryItem> created;
    bool packageAdded = false;
    bool minConflict = false;
};

namespace {

// A copy of what the card held when the save began. saveSteps() reads this and not the widgets, so
// typing while the calls run cannot mix old and new values in one save.
struct SaveInput {
    std::optional<InventoryItem> item;
    // The key is made once per card and goes with the create call, so a second attempt from the
    // same card sends the same key.
    QString key, baseUnit, group, name, kind, nameKk, barcode, warehouseId;
    std::optional<QString> folderId;
    std::optional<qint64> shelfDays;
    bool trackLot = false, trackExpiry = false;
    bool mayEdit = false;
    std::optional<QString> package; // the unit of a pending first package
    QString packageQty;
    // Kept apart from minBase because an empty minBase is a real request: it is what an emptied
    // field sends, while sendMin false means that the minimum is not touched at all.
    bool sendMin = false;
    std::optional<QString> minBase;
    qint64 minVersion = 0;
};

// Collects the fields that differ from the given item, so an unchanged item yields an empty set
// and no update call. A missing value and an empty text count as equal: with no barcode stored and
// none typed nothing is added, while clearing a stored barcode puts in nullopt rather than an
// empty string.
InventoryItemChanges changesOf(const InventoryItem& item, const SaveInput& in) {
    const auto orNone = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    InventoryItemChanges changes;
    if (in.name != item.name)
        changes.name = in.name;
    if (in.nameKk != item.nameKk.value_or(QString()))
        changes.nameKk = orNone(in.nameKk);
    if (in.barcode != item.barcode.value_or(QString()))
        changes.barcode = orNone(in.barcode);
    if (in.group != item.category.value_or(QString()))
        changes.category = in.group;
    // Both sides are optional, so clearing a stored 30 counts as a change and sends no value,
    // while two missing values compare equal.
    if (in.shelfDays != item.shelfLifeDays)
        changes.shelfLifeDays = in.shelfDays;
    if (in.trackLot != item.trackLot)
        changes.trackLot = in.trackLot;
    if (in.trackExpiry != item.trackExpiry)
        changes.trackExpiry = in.trackExpiry;
    return changes;
}

QCoro::Task<InventoryItem> saveSteps(BusinessController* c, SaveInput in,
                                     std::shared_ptr<ItemCard::SaveProgress> progress);

} // namespace

namespace {

// Runs the save in a fixed order: create if there is no item yet, update, first package, minimum.
// The later steps need the id that creation gives. Each success is noted in progress straight
// away, because an exception ends the coroutine and its return value is then lost. On a retry
// in.item holds the item created before, so creation is skipped.
QCoro::Task<InventoryItem> saveSteps(BusinessController* c, SaveInput in,
                                     std::shared_ptr<ItemCard::SaveProgress> progress) {
    InventoryItem item;
    if (in.item) {
        item = *in.item;
    } else {
        auto createCall =
            MenuApi(*c).createInventoryItem(in.baseUnit, in.group, in.key, in.name, in.kind, in.folderId);
        item = co_await std::move(createCall);
        // This has to come before the next wait: if the update below throws, it is the one record
        // that the item now exists.
        progress->created = item;
    }
    const QString id = item.id;
    // The create call carries the unit, group, name, type and folder, but not the second name,
    // barcode, shelf life or tracking switches. For a new item those differ from the server's
    // answer when filled in, and so travel in this update.
    const InventoryItemChanges changes = changesOf(item, in);
    if (!changes.isEmpty() && in.mayEdit) {
        auto patchCall = MenuApi(*c).updateInventoryItem(item, changes);
        item = co_await std::move(patchCall);
    }
    if (in.package) {
        auto packageCall =
            MenuApi(*c).addItemConversion(id, kitchenToBase(in.packageQty, in.baseUnit), *in.package);
        co_await std::move(packageCall);
        // Set once the call has succeeded, so that _save() does not send the same package again
        // after a later step fails.
        progress->packageAdded = true;
    }
    if (in.sendMin) {
        // By this point the item itself is stored, so a version conflict on the minimum is
        // recorded and the save still ends well; _save() then tells the user at the field. Other
        // errors go on to the caller as a failed save.
        try {
            // A version of 0 means that none is known and goes out as nullopt; a version such as 7
            // is sent so that the server can notice a newer one.
            auto minCall = StockApi(*c).setMinLevel(in.warehouseId, id, in.minBase,
                                                    in.minVersion > 0 ? std::optional<qint64>(in.minVersion)
                                                                      : std::nullopt);
            co_await std::move(minCall);
        } catch (const ApiException& e) {
            if (!e.versionConflict())
                throw;
            progress->minConflict = true;
        }
    }
    co_return item;
}

} // namespace

// Builds the widgets, connects them, fills them with _take() and only then shows the state.
// _startedNew is fixed here and stays true after the owner hands over the created item, which is
// how the later code tells a card opened for creation from one opened on an existing item.
ItemCard::ItemCard(BusinessController& controller, ItemCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _startedNew(!_params.item), _key(uuidV7()) {
    setObjectName(QStringLiteral("itemCard"));
    BoundTexts& texts = boundTexts(this);
    auto* fields = new QWidget(this);
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    _header = new CardHeader(QString(), QString(), {}, fields);
    column->addWidget(_header);

    _returnButton =
        new TabroButton({.action = [this] { spawn(_setActive(true), QStringLiteral("item back")); },
                         .kind = TabroButtonKind::secondary,
                         .key = QStringLiteral("returnItem")});
    _unusedNotice = new TabroNotice(
        {.tone = TabroStatus::neutral, .trailing = _returnButton, .key = QStringLiteral("itemUnused")},
        fields);
    texts.bind(_unusedNotice,
               [notice = _unusedNotice](const Strings& s) { notice->setTexts(s.items().unusedNotice()); });
    texts.text(_returnButton, &ItemsTexts::returnItem);
    column->addWidget(_unusedNotice);
    _readOnly = smallLabel(fields, false);
    _readOnly->setObjectName(QStringLiteral("itemReadOnly"));
    texts.text(_readOnly, &ItemsTexts::readOnlyNote);
    column->addWidget(_readOnly);

    _name = makeField(texts, fields, QStringLiteral("itemName"), 200, &ItemsTexts::nameLabel,
                      &ItemsTexts::nameHelp);
    _nameKk = makeField(texts, fields, QStringLiteral("itemNameKk"), 200, &ItemsTexts::nameKkLabel,
                        &ItemsTexts::nameKkHelp);
    _barcode = makeField(texts, fields, QStringLiteral("itemBarcode"), 64, &ItemsTexts::barcode,
                         &ItemsTexts::barcodeHelp);
    column->addWidget(new FieldGrid({_name.box, _nameKk.box, _barcode.box}, 260, fields));

    _newChoices = new QWidget(fields);
    auto* choices = new QVBoxLayout(_newChoices);
    choices->setContentsMargins(0, 0, 0, 0);
    auto* kindLabel = texts.text(smallLabel(_newChoices, true), &ItemsTexts::kindLabel);
    // The type has a handler of its own because choosing it can also move the group and the unit.
    _kindChoice = new TabroSegmented(
        {.onChanged = [this](const QVariant& v) { _chooseKind(v.toString()); }, .wrap = true}, _newChoices);
    _kindChoice->setObjectName(QStringLiteral("itemType"));
    auto* kindHint = texts.text(smallLabel(_newChoices, false), &ItemsTexts::kindHint);
    auto* unitLabel = texts.text(smallLabel(_newChoices, true), &ItemsTexts::unitLabel);
    _unitChoice = new TabroSegmented({.onChanged =
                                          [this](const QVariant& v) {
                                              _unit = v.toString();
                                              apply();
                                          },
                                      .wrap = true},
                                     _newChoices);
    _unitChoice->setObjectName(QStringLiteral("itemUnit"));
    auto* unitHint = texts.text(smallLabel(_newChoices, false), &ItemsTexts::unitHint);
    for (QWidget* w :
         std::initializer_list<QWidget*>{kindLabel, _kindChoice, kindHint, unitLabel, _unitChoice, unitHint})
        choices->addWidget(w);
    column->addWidget(_newChoices);

    _fixed = new QWidget(fields);
    _fixed->setObjectName(QStringLiteral("itemFixed"));
    auto* fixed = new QVBoxLayout(_fixed);
    auto* facts = new QHBoxLayout;
    _fixedKind = smallLabel(_fixed, false);
    _fixedUnit = smallLabel(_fixed, false);
    facts->addWidget(_fixedKind);
    facts->addWidget(_fixedUnit);
    fixed->addLayout(facts);
    fixed->addWidget(texts.text(smallLabel(_fixed, false), &ItemsTexts::fixedNote));
    column->addWidget(_fixed);

    auto* groupBox = new QWidget(fields);
    auto* groupColumn = new QVBoxLayout(groupBox);
    groupColumn->setContentsMargins(0, 0, 0, 0);
    groupColumn->setSpacing(4);
    auto* groupLabel = texts.text(new QLabel(groupBox), &ItemsTexts::groupLabel);
    _groupSelect = new TabroSelect({}, groupBox);
    _groupSelect->setObjectName(QStringLiteral("itemGroup"));
    groupColumn->addWidget(groupLabel);
    groupColumn->addWidget(_groupSelect);
    groupColumn->addWidget(texts.text(smallLabel(groupBox, false), &ItemsTexts::groupHelp));
    _shelf = makeField(texts, fields, QStringLiteral("itemShelfLife"), 4, &ItemsTexts::shelfLife,
                       &ItemsTexts::shelfLifeHelp);
    // Lets in up to four digits, and also nothing, since an empty field means no shelf life.
    // Values such as 0 or 9999 get through here and are turned down by the range check in _save().
    _shelf.edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), _shelf.edit));
    // Made without label and help, because both depend on the unit or the warehouse; _showState()
    // writes them.
    _min = makeField(texts, fields, QStringLiteral("itemMin"), 40);
    // This limits the characters, not the form: a text such as "1.,2" can be typed, and
    // qtyOrNull() decides in _save() whether it is a quantity.
    _min.edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9., ]*")), _min.edit));
    column->addWidget(new FieldGrid({groupBox, _shelf.box, _min.box}, 260, fields));

    _expiry = new TabroSwitchRow({.onChanged =
                                      [this](bool on) {
                                          _trackExpiry = on;
                                          _changed();
                                      }},
                                 fields);
    _expiry->setObjectName(QStringLiteral("itemTrackExpiry"));
    _lot = new TabroSwitchRow({.onChanged =
                                   [this](bool on) {
                                       _trackLot = on;
                                       _changed();
                                   }},
                              fields);
    _lot->setObjectName(QStringLiteral("itemTrackLot"));
    column->addWidget(_expiry);
    column->addWidget(_lot);

    // The first package of a new item.
    _packages = new QWidget(fields);
    _packages->setObjectName(QStringLiteral("itemPackages"));
    auto* packages = new QVBoxLayout(_packages);
    packages->setContentsMargins(0, 0, 0, 0);
    packages->addWidget(texts.text(smallLabel(_packages, true), &ItemsTexts::packagesTitle));
    _packageSelect = new TabroSelect({}, _packages);
    _packageSelect->setObjectName(QStringLiteral("itemPackageUnit"));
    packages->addWidget(_packageSelect);
    _packageQty =
        makeField(texts, _packages, QStringLiteral("itemPackageQty"), 40, {}, &ItemsTexts::packageHoldsHelp);
    packages->addWidget(_packageQty.box);
    _addPackageButton =
        new TabroButton({.action = [this] { spawn(_addPackage(), QStringLiteral("add package")); },
                         .kind = TabroButtonKind::secondary,
                         .key = QStringLiteral("addPackage")},
                        _packages);
    packages->addWidget(_addPackageButton, 0, Qt::AlignLeft);
    _packageLines = new QWidget(_packages);
    // The layout belongs to the widget and is found again through _packageLines->layout() when
    // _buildDetails() fills it.
    new QVBoxLayout(_packageLines);
    // At this moment index 0 is the title and index 1 the select, so the lines land between them,
    // above the controls that add a package.
    packages->insertWidget(1, _packageLines);
    column->addWidget(_packages);
    _details = new QWidget(fields);
    _detailsBox = new QVBoxLayout(_details);
    _detailsBox->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_details);

    _remove = new RemoveButton(
        QStringLiteral("removeItem"), QString(),
        [this] { spawn(_setActive(false), QStringLiteral("item off")); }, fields);
    texts.text(_remove, &ItemsTexts::remove);
    column->addWidget(_remove, 0, Qt::AlignLeft);

    // The bar starts without a save action; apply() gives it one while there is something to save
    // and no save is running.
    _saveBar = new SaveBar(
        {.onSave = {}, .saveKey = QStringLiteral("saveItem"), .onCancel = [this] { _revert(); }}, this);

    auto* body = new CardBody(
        {.sections = {fields}, .listKey = QStringLiteral("itemCardBody"), .bottomBar = _saveBar}, this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body);

    // Uses textEdited, which fires for typing but not for setText(), so filling the fields in
    // _take() does not mark the card as changed. Typing also clears that field's own error. The
    // pointer leads to a member of the card, and the connection ends with the card, so it cannot
    // dangle.
    const auto edited = [this](CardField& f, std::optional<QString>* error) {
        connect(f.edit, &QLineEdit::textEdited, this, [this, error] {
            if (error)
                error->reset();
            _changed();
        });
    };
    edited(_name, &_nameError);
    edited(_nameKk, nullptr);
    edited(_barcode, nullptr);
    edited(_shelf, &_shelfError);
    edited(_min, &_minError);
    edited(_packageQty, &_packageError);
    // Unlike textEdited this also fires for setText(), so the title follows the name when _take()
    // replaces it.
    connect(_name.edit, &QLineEdit::textChanged, this, [this] { _showState(); });

    _take();
    // Texts made of several parts, such as the type with its unit, are not bound one by one, so a
    // change of language has to run _showState() for them.
    texts.bind(this, [this](const Strings&) {
        _showState();
        // The groups' names come in the language.
        spawn(_loadGroups(), QStringLiteral("item groups"));
    });
    apply();
    spawn(_loadDetails(), QStringLiteral("item details"));
    if (_startedNew)
        _name.edit->setFocus();
}

// The right is looked up on each call, so the next apply() follows a change in the user's rights.
bool ItemCard::_mayEdit() const {
    return RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit"));
}

// Separate from the right to edit: someone who may not change the item may still set its minimum,
// and both apply() and _save() treat the two on their own.
bool ItemCard::_mayMin() const {
    return StockApi(controller()).canSetMinLevels();
}

QString ItemCard::_warehouseId() const {
    return _params.warehouse.id;
}

// The owner's item comes first, then the one this card created. _save() relies on this: after a
// creation whose later step failed, _created makes the next attempt an update of that item and not
// a second creation.
std::optional<InventoryItem> ItemCard::_item() const {
    return _params.item ? _params.item : _created;
}

// Makes the same choice as _item() but points into the card's own members. The pointer is good
// only until _params or _created is replaced, so the callers copy the id, the name or the whole
// record before they wait for anything.
const InventoryItem* ItemCard::_record() const {
    if (_params.item)
        return &*_params.item;
    return _created ? &*_created : nullptr;
}

QString ItemCard::_baseUnit() const {
    return _unit;
}

// Fills the fields from the item in _params, or clears them when there is none, apart from a
// barcode the owner passed in. Without an item the type, unit, group and switches keep what they
// hold. The card is not marked as changed by this.
void ItemCard::_take() {
    const std::optional<InventoryItem>& item = _params.item;
    _name.edit->setText(item ? item->name : QString());
    _nameKk.edit->setText(item ? item->nameKk.value_or(QString()) : QString());
    _barcode.edit->setText(item ? item->barcode.value_or(QString()) : _params.barcode.value_or(QString()));
    _shelf.edit->setText(item ? shelfText(*item) : QString());
    if (item) {
        _kind = item->type;
        _unit = item->baseUnit;
        _group = item->category.value_or(QString());
        _trackLot = item->trackLot;
        _trackExpiry = item->trackExpiry;
    }
    // Comes last because the text of the minimum depends on _unit, which is set just above.
    _min.edit->setText(kitchenFieldText(_params.minQty, _unit));
}

// Compares the typed text with the text _take() would write, not the two quantities, so replacing
// "5" with "5.0" counts as a change.
bool ItemCard::_minChanged() const {
    return _min.edit->text().trimmed() != kitchenFieldText(_params.minQty, _unit);
}

// Works out _dirty after an edit in one of three ways. Without an item from the owner only the
// name counts, so a barcode alone leaves the card unchanged. A card opened as new that has since
// received its item counts as changed by any edit. Otherwise each field is compared with the
// stored item, so typing a value and undoing it makes the card clean again.
void ItemCard::_changed() {
    bool changed;
    if (!_params.item) {
        changed = !_name.edit->text().trimmed().isEmpty();
    } else if (_startedNew) {
        changed = true;
    } else {
        const InventoryItem& item = *_params.item;
        changed = !(_name.edit->text().trimmed() == item.name &&
                    _nameKk.edit->text().trimmed() == item.nameKk.value_or(QString()) &&
                    _barcode.edit->text().trimmed() == item.barcode.value_or(QString()) &&
                    _group == item.category.value_or(QString()) &&
                    _shelf.edit->text().trimmed() == shelfText(item) && _trackLot == item.trackLot &&
                    _trackExpiry == item.trackExpiry && !_minChanged());
    }
    // Has to be set before apply(), which reads it to decide on the save bar and its action. The
    // error of the last save goes too, since the contents it spoke of have changed.
    _dirty = changed;
    _saveError.reset();
    apply();
    if (_params.onDirty)
        _params.onDirty(changed);
}

// Drops the edits and goes back to the item in _params. _take() has to run before _showState(),
// because the switches are drawn from the members it restores.
void ItemCard::_revert() {
    _dirty = false;
    _nameError.reset();
    _shelfError.reset();
    _minError.reset();
    _saveError.reset();
    _take();
    _showState();
    apply();
    if (_params.onDirty)
        _params.onDirty(false);
}

void ItemCard::setParams(ItemCardParams params) {
    // Compared before the move below, which replaces the old values.
    const bool other = params.item != _params.item || params.minQty != _params.minQty;
    _params = std::move(params);
    // With unsaved edits the fields are left alone, so a reload by the owner cannot wipe what the
    // user typed; later comparisons in _changed() then use the new item. A clean card takes over
    // the new values and loads its details again.
    if (other && !_dirty) {
        _take();
        spawn(_loadDetails(), QStringLiteral("item details"));
    }
    _showState();
    apply();
}

// Choosing PACKAGING on a fresh card gives the group PACKAGING and the unit pcs. Going on to RAW
// moves the group to GROCERY but leaves the unit at pcs, since only packaging and consumables set
// it. Once a group was picked by hand the type no longer touches it.
void ItemCard::_chooseKind(const QString& kind) {
    _kind = kind;
    if (!_groupByHand)
        _group = groupOfKind(kind);
    if (kind == u"PACKAGING" || kind == u"CONSUMABLE")
        _unit = QStringLiteral("pcs");
    _showState();
    apply();
}

// Keeps the member and the bar in step: apply() writes _saveError to the bar again, so an error
// set on the bar alone would vanish with the next call.
void ItemCard::_setSaveError(std::optional<QString> error) {
    _saveError = std::move(error);
    _saveBar->setError(_saveError);
}

// Checks the fields, takes a snapshot and runs saveSteps() under saveGuard(). What happens
// afterwards depends on how far the steps got, so progress is read before the result is judged.
// Bad input or a save already running returns a finished task without any call.
QCoro::Task<void> ItemCard::_save() {
    if (_saving)
        return doneTask();
    const ItemsTexts& t = Strings::of(this).items();
    const QString name = _name.edit->text().trimmed();
    const QString shelf = _shelf.edit->text().trimmed();
    // Stays empty both for an empty field and for one that is not a number; the check below tells
    // the two apart by the text.
    std::optional<qint64> shelfDays;
    bool shelfParsed = false;
    if (!shelf.isEmpty()) {
        const qint64 days = shelf.toLongLong(&shelfParsed);
        if (shelfParsed)
            shelfDays = days;
    }
    const QString minText = _min.edit->text().trimmed();
    const std::optional<QString> min = minText.isEmpty() ? std::nullopt : qtyOrNull(minText);
    // A first package is part of this save only on a card opened as new, with a unit chosen and no
    // package stored yet. Its quantity is read only then, so text left in a hidden field cannot
    // block the save.
    const bool packagePending = _startedNew && !_packageAdded && _packageUnit;
    const std::optional<QString> packageQty =
        packagePending ? qtyOrNull(_packageQty.edit->text()) : std::nullopt;

    // The four checks all run before the return, so the user sees the messages for the wrong
    // fields together. An empty result clears the message of the last attempt.
    _nameError = name.isEmpty() ? std::optional<QString>(t.nameRequired()) : std::nullopt;
    // An empty field is fine and means no shelf life. "0" fails as less than 1, "3650" passes and
    // "3651" fails.
    _shelfError = !shelf.isEmpty() && (!shelfDays || *shelfDays < 1 || *shelfDays > 3650)
                      ? std::optional<QString>(t.shelfLifeInvalid())
                      : std::nullopt;
    _minError = !minText.isEmpty() && !min ? std::optional<QString>(t.minLevelInvalid()) : std::nullopt;
    _packageError =
        packagePending && !packageQty ? std::optional<QString>(t.packageHoldsRequired()) : std::nullopt;
    if (_nameError || _shelfError || _minError || _packageError) {
        apply();
        return doneTask();
    }

    // Set before apply(), which takes the action off the save button and hides Cancel while the
    // calls run.
    _saving = true;
    apply();
    // The package and the minimum are decided here, against the state and rights of this moment.
    // An emptied minimum leaves minBase empty while sendMin is true.
    SaveInput in{.item = _item(),
                 .key = _key,
                 .baseUnit = _unit,
                 .group = _group,
                 .name = name,
                 .kind = _kind,
                 .nameKk = _nameKk.edit->text().trimmed(),
                 .barcode = _barcode.edit->text().trimmed(),
                 .warehouseId = _warehouseId(),
                 .folderId = _params.folderId,
                 .shelfDays = shelfDays,
                 .trackLot = _trackLot,
                 .trackExpiry = _trackExpiry,
                 .mayEdit = _mayEdit(),
                 .package = packagePending ? _packageUnit : std::nullopt,
                 .packageQty = packageQty.value_or(QString()),
                 .sendMin = _mayMin() && _minChanged(),
                 .minBase = min ? std::optional<QString>(kitchenToBase(*min, _unit)) : std::nullopt,
                 .minVersion = _params.minVersion};
    return calls().runAwaited(
        QStringLiteral("save"), [this, in](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Shared between this coroutine and the steps, so what was done can still be read
            // after the steps have ended with an error. The steps themselves get copies and the
            // controller, not the card.
            auto progress = std::make_shared<SaveProgress>();
            BusinessController* c = &controller();
            auto saveCall = saveGuard(
                this, [c, in, progress] { return saveSteps(c, in, progress); },
                [this](std::optional<QString> error) { _setSaveError(std::move(error)); });
            const std::optional<InventoryItem> saved = co_await ticket.step(saveCall);
            // Taken over even when the save failed. If creation succeeds and the update then
            // fails, _created is kept and _packageAdded stays false, so the next attempt skips
            // creation and still adds the package.
            if (progress->packageAdded)
                _packageAdded = true;
            if (progress->created) {
                _created = progress->created;
            }
            if (!saved) {
                _saving = false;
                apply();
                // The save failed but the item exists by now, so the owner gets its id and can
                // take it over. The fields keep what the user typed.
                if (progress->created && _params.onAdopt) {
                    auto adoptCall = _params.onAdopt(_created->id);
                    co_await ticket.step(adoptCall);
                }
                co_return;
            }
            const QString id = saved->id;
            // The item is stored and only the minimum was refused. The owner reloads first,
            // because the field is refilled from what _params holds after that.
            if (progress->minConflict) {
                if (_params.onReload) {
                    auto reloadCall = _params.onReload();
                    co_await ticket.step(reloadCall);
                }
                // _dirty is still set during the reload, so setParams() leaves the fields as they
                // are and the minimum has to be written here. setText() does not fire textEdited
                // either, hence the direct call of _changed().
                _min.edit->setText(kitchenFieldText(_params.minQty, _unit));
                _changed();
                _saving = false;
                // Shown at the minimum's own field, and needs the apply() that follows to become
                // visible.
                _minError = Strings::of(this).items().minLevelChangedElsewhere();
                apply();
                co_return;
            }
            _saving = false;
            // Has to be cleared before onSaved runs: if the owner answers with setParams(), the
            // card takes over the stored values only while it is clean.
            _dirty = false;
            // The package is stored, so the choice is emptied; otherwise the picker would still
            // offer it as one to add.
            if (progress->packageAdded) {
                _packageUnit.reset();
                _packageQty.edit->clear();
            }
            apply();
            if (_params.onDirty)
                _params.onDirty(false);
            if (_params.onSaved) {
                auto savedCall = _params.onSaved(id);
                co_await ticket.step(savedCall);
            }
            spawn(_loadDetails(), QStringLiteral("item details"));
        });
}

// Switches the item off or back on after asking for a reason. The active flag in _params is not
// changed here: the notice and the buttons follow once the owner, told through onSaved, passes in
// the new item.
QCoro::Task<void> ItemCard::_setActive(bool active) {
    const InventoryItem* item = _record();
    if (!item)
        return doneTask();
    const QString name = plainText(item->name);
    const QString id = item->id;
    return calls().runAwaited(
        QStringLiteral("active"), [this, active, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const ItemsTexts& t = Strings::of(this).items();
            ReasonAsk ask{.title = active ? t.returnTitle(name) : t.removeTitle(name),
                          .hint = active ? t.returnReasonHint() : t.removeReasonHint(),
                          .note = active ? std::nullopt : std::optional<QString>(t.removeNote()),
                          .optional = !controller().stockReasonRequired()};
            auto askCall = askReason(this, std::move(ask));
            // No value ends the action before anything is sent. An empty text is a different
            // answer and does go on to the server.
            const std::optional<QString> reason = co_await ticket.step(askCall);
            if (!reason)
                co_return;
            BusinessController* c = &controller();
            auto activeCall = guard(
                this, [c, id, active, why = *reason] { return StockApi(*c).setItemActive(id, active, why); });
            const std::optional<ItemActivation> answer = co_await ticket.step(activeCall);
            // guard() gave no result, so the call did not succeed and the owner is not told of a
            // change.
            if (!answer)
                co_return;
            const QString warning = answer->warning.value_or(QString());
            // A warning is shown only when switching off. By then the change is already made, so
            // the dialog informs and cannot take it back.
            if (!active && !warning.isEmpty()) {
                auto* text = new QLabel(warning);
                text->setTextFormat(Qt::PlainText);
                text->setWordWrap(true);
                auto warnCall = listDialog(this, {text}, QStringLiteral("itemOffWarning"),
                                           [name](const Strings& s) { return s.items().removedTitle(name); });
                co_await ticket.step(warnCall);
            }
            if (_params.onSaved) {
                auto savedCall = _params.onSaved(id);
                co_await ticket.step(savedCall);
            }
        });
}

QCoro::Task<void> ItemCard::_loadGroups() {
    const QString lang = Strings::of(this).langCode();
    // Groups are asked for once per language. The language is noted before the call starts, so a
    // second request in the same language returns here even while the first is still on its way.
    if (lang == _groupsLang)
        return doneTask();
    _groupsLang = lang;
    return calls().runAwaited(QStringLiteral("groups"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto groupsCall = MenuApi(controller()).itemCategories();
            QList<StockCategory> groups = co_await ticket.step(groupsCall);
            _serverGroups = std::move(groups);
            apply();
        } catch (const TabroFlowEnded&) {
            // TabroFlowEnded is not a failed load, so it is passed on before the catch-all below
            // can swallow it and let the coroutine carry on.
            throw;
        } catch (...) {
            // The codes the card already knows still show.
        }
    });
}

// Builds the options from three sources without repeats: the server's groups, the codes the owner
// knows, then the current one. With SEMI and GROCERY from the server, DAIRY and GROCERY from the
// owner and DAIRY chosen, the list is SEMI, GROCERY, DAIRY.
void ItemCard::_applyGroups() {
    QStringList codes;
    const auto add = [&codes](const QString& code) {
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    };
    for (const StockCategory& group : _serverGroups)
        add(group.code);
    // Sorted so that the order of the options does not depend on the order in which the owner's
    // container yields its codes.
    QStringList held(_params.groups.begin(), _params.groups.end());
    held.sort();
    for (const QString& code : held)
        add(code);
    // Makes sure that the current group has an option even before the server has answered or when
    // it no longer lists that code.
    add(_group);
    TabroSelectParams params{.value = QVariant(_group)};
    for (const QString& code : codes)
        params.options.push_back({QVariant(code), itemGroupName(_serverGroups, code)});
    params.onChanged = [this](const QVariant& value) {
        // Picking the group that is already set changes nothing, and so does not count as a choice
        // by hand.
        if (value.toString() == _group)
            return;
        _group = value.toString();
        // From now on _chooseKind() leaves the group alone.
        _groupByHand = true;
        _changed();
    };
    _groupSelect->setParams(std::move(params));
}

// Writes the texts that are put together from the name, type, unit and warehouse, along with the
// two tracking switches. It changes no state, so it can run on each change of the name.
void ItemCard::_showState() {
    const Strings& s = Strings::of(this);
    const ItemsTexts& t = s.items();
    const QString typed = plainText(_name.edit->text().trimmed());
    _header->setTitle(typed.isEmpty() ? t.newItemTitle() : typed,
                      t.kind(_kind) + QStringLiteral(" · ") + t.countedIn(_unit));
    _fixedKind->setText(t.kindLabel() + QStringLiteral(": ") + t.kind(_kind));
    _fixedUnit->setText(t.unitLabel() + QStringLiteral(": ") + t.unitName(_unit));
    _min.label->setText(t.minLevel(kitchenUnitWord(s.stock(), _unit)));
    _min.help->setText(t.minLevelHelp(plainText(_params.warehouse.name)));
    // The parameters are written as a whole, so the handler has to be given again with the texts;
    // without it the switch would stop reporting.
    _expiry->setParams({.title = t.trackExpiry(),
                        .note = t.trackExpiryHelp(),
                        .value = _trackExpiry,
                        .onChanged = [this](bool on) {
                            _trackExpiry = on;
                            _changed();
                        }});
    _lot->setParams(
        {.title = t.trackLot(), .note = t.trackLotHelp(), .value = _trackLot, .onChanged = [this](bool on) {
             _trackLot = on;
             _changed();
         }});
    _packageQty.label->setText(t.packageHolds(kitchenUnitWord(s.stock(), _unit)));
}

// Brings visibility, enabled state, choices, errors and the save bar in line with the members. It
// is the one place for these rules, so code that changes a member calls it afterwards instead of
// touching the widgets. Calling it again without a change gives the same result.
void ItemCard::apply() {
    const Strings& s = Strings::of(this);
    const ItemsTexts& t = s.items();
    const bool mayEdit = _mayEdit();
    const bool mayMin = _mayMin();
    const std::optional<InventoryItem>& item = _params.item;
    // Looks at the owner's item and not at _created: after a half-finished creation the card keeps
    // its form for a new item until setParams() brings the record.
    const bool exists = item.has_value();

    _unusedNotice->setVisible(exists && !item->active);
    _returnButton->setVisible(mayEdit);
    _readOnly->setVisible(exists && !mayEdit);
    for (const CardField* f : {&_name, &_nameKk, &_barcode, &_shelf})
        f->edit->setEnabled(mayEdit);
    _groupSelect->setEnabled(mayEdit);
    _expiry->setEnabled(mayEdit);
    _lot->setEnabled(mayEdit);
    // A user without the right still sees a minimum that is set, but cannot edit it; with neither
    // the right nor a value the field is left out.
    _min.box->setVisible(mayMin || _params.minQty.has_value());
    _min.edit->setEnabled(mayMin);

    // Type and unit can be chosen only until the item exists. After that the fixed texts stand in
    // their place, so exactly one of the two blocks shows.
    _newChoices->setVisible(!exists);
    _fixed->setVisible(exists);
    std::vector<TabroSegment> kinds, units;
    for (const QString& kind : kKinds)
        kinds.push_back({.value = kind, .label = t.kind(kind), .key = QStringLiteral("itemType-") + kind});
    for (const QString& unit : kUnits)
        units.push_back(
            {.value = unit, .label = t.unitName(unit), .key = QStringLiteral("itemUnit-") + unit});
    // Starts from the current parameters so that the handler and the wrapping given in the
    // constructor are kept; only the segments and the selection are replaced.
    TabroSegmented::Params kindParams = _kindChoice->params();
    kindParams.segments = std::move(kinds);
    kindParams.selected = _kind;
    _kindChoice->setParams(std::move(kindParams));
    TabroSegmented::Params unitParams = _unitChoice->params();
    unitParams.segments = std::move(units);
    unitParams.selected = _unit;
    _unitChoice->setParams(std::move(unitParams));
    _applyGroups();

    // For an existing item the block shows its packages, even to a reader without rights. For a
    // new one it holds nothing but the first package, so it goes once that is added or when the
    // user may not edit.
    _packages->setVisible(exists || (_startedNew && !_packageAdded && mayEdit));
    _packageSelect->setVisible(mayEdit && (exists || !_packageAdded));
    _addPackageButton->setLabel(t.addPackage());
    // On a new item the package travels with the save, so the button of its own appears only for
    // an existing item with a unit chosen.
    _addPackageButton->setVisible(mayEdit && exists && _packageUnit.has_value());
    // With no action the button does nothing, which keeps a second press from sending the package
    // twice or in the middle of a save.
    _addPackageButton->setAction(_adding || _saving ? std::function<void()>() : std::function<void()>([this] {
        spawn(_addPackage(), QStringLiteral("add package"));
    }));
    TabroSelectParams packages{.value = _packageUnit ? QVariant(*_packageUnit) : QVariant(QString()),
                               .hint = t.pickPackage(),
                               .label = t.package()};
    // The empty code stands for no package, and the handler below turns it back into nullopt.
    packages.options.push_back({QVariant(QString()), exists ? t.pickPackage() : t.noPackage()});
    for (const QString& unit : kPackageUnits)
        packages.options.push_back({QVariant(unit), s.stock().unit(unit)});
    packages.onChanged = [this](const QVariant& value) {
        const QString unit = value.toString();
        // The choice does not go through _changed(), since a package is not part of the comparison
        // behind _dirty: it is sent with a new item or by its own button.
        _packageUnit = unit.isEmpty() ? std::nullopt : std::optional<QString>(unit);
        _packageError.reset();
        apply();
    };
    _packageSelect->setParams(std::move(packages));
    _packageQty.box->setVisible(_packageUnit.has_value());

    _remove->setVisible(exists && item->active && mayEdit);

    const QColor errorColor = theme().status(TabroStatus::problem).foreground;
    showError(_name, _nameError, errorColor);
    showError(_shelf, _shelfError, errorColor);
    showError(_min, _minError, errorColor);
    showError(_packageQty, _packageError, errorColor);

    // Uses _item(), so an item this card has already created no longer counts as new here.
    const bool newItem = !_item();
    // A new item keeps the bar in view even before anything is typed, while an existing one shows
    // it only with unsaved changes. The right to set the minimum is enough for an existing item
    // but not for creating one.
    _saveBar->setVisible((mayEdit || (exists && mayMin)) && (newItem || _dirty));
    SaveBar::Params bar{.saveLabel = newItem || (_startedNew && !exists) ? t.createItem() : s.common().save(),
                        .saveKey = QStringLiteral("saveItem")};
    _saveBar->saveButton()->setLabel(bar.saveLabel);
    // On a new card _dirty needs a name, so the button has no action until one is typed.
    _saveBar->setOnSave(_dirty && !_saving
                            ? std::function<void()>([this] { spawn(_save(), QStringLiteral("item save")); })
                            : std::function<void()>());
    _saveBar->setError(_saveError);
    // Cancel goes back to the server's item: not for a card opened as new, not while saving.
    if (auto* cancel = _saveBar->cancelButton())
        cancel->setVisible(!_startedNew && !_saving);
    if (auto* hint = _saveBar->findChild<QLabel*>(QStringLiteral("saveHint")))
        hint->setText(_startedNew && !_dirty ? t.newCardNote() : s.unsavedTitle());
}

// Loads the packages, lots, movements and usage one after another, each through quiet(), so one
// failed call does not stop the rest. Without an owner's item that has an id there is nothing to
// ask for.
QCoro::Task<void> ItemCard::_loadDetails() {
    if (!_params.item || _params.item->id.isEmpty())
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("details"), [this, id = _params.item->id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            // Read once before the first wait, so the calls of this run agree with each other even
            // if setParams() changes _params meanwhile.
            const QString warehouseId = _warehouseId();
            const bool counting = _params.counting;
            auto conversionsCall = quiet(StockApi(*c).itemConversions(id));
            std::optional<QList<ItemConversion>> conversions = co_await ticket.step(conversionsCall);
            std::optional<QList<StockLot>> lots;
            std::optional<QList<StockMovement>> movements;
            // During a blind count lots and movements are not even requested, since they would
            // give away the quantity being counted.
            if (!counting) {
                auto lotsCall = quiet(StockApi(*c).itemLots(warehouseId, id));
                lots = co_await ticket.step(lotsCall);
                auto movementsCall = quiet(StockApi(*c).itemMovements(warehouseId, id, 4));
                const std::optional<StockMovementPage> page = co_await ticket.step(movementsCall);
                if (page)
                    movements = page->items;
            }
            std::optional<ItemUsage> usage;
            // Without the right the usage stays nullopt, which leaves its section out instead of
            // claiming that the item is unused.
            if (StockApi(*c).canSeeUsage()) {
                auto usageCall = quiet(StockApi(*c).itemUsage(id));
                usage = co_await ticket.step(usageCall);
            }
            // The members are written together after the last wait, so the old sections stay on
            // screen until the new ones can be drawn in one go.
            _conversions = conversions.value_or(QList<ItemConversion>{});
            _lots = lots.value_or(QList<StockLot>{});
            _movements = movements.value_or(QList<StockMovement>{});
            _usage = usage;
            _buildDetails();
        });
}

namespace {

// The item's sections under its fields: stock at the warehouse, lots, last movements and usage,
// made anew from the records the card loaded.
class ItemCardDetails {
public:
    struct Params {
        QWidget* details = nullptr;
        // The layout of the details widget; each section appends its own box to it.
        QVBoxLayout* box = nullptr;
        QString warehouseName;
        // A blind count runs: no balance, lots or movements.
        bool counting = false;
        std::optional<StockBalance> balance;
        // The item's base unit.
        QString unit;
        QList<StockLot> lots;
        std::optional<QList<StockMovement>> movements;
        std::optional<ItemUsage> usage;
        // The user may replace the item in recipes: the usage says where.
        bool mayReplace = false;
        std::function<void()> onMovements;
        std::function<void()> onUsage;
    };
    // The object is a temporary that _buildDetails() drops after fill(), while the bound texts
    // live on with the widgets. That is why the lambdas in the sections capture values and not
    // this.
    explicit ItemCardDetails(Params params) : _p(std::move(params)) {}

    void fill() const;

private:
    QVBoxLayout* _section(const QString& key, const TextOf& title) const;
    BoundTexts& _texts() const;
    void _stock() const;
    void _lotsSection(const BranchClock& clock) const;
    void _movementsSection(const BranchClock& clock) const;
    void _usageSection() const;

    Params _p;
};

void ItemCardDetails::fill() const {
    _stock();
    // The zone source may be an empty function, so it is tested before it is called; the clock
    // then gets nullopt. One clock serves both sections, so their times are shown in the same
    // zone.
    const BranchClock clock(chosenBranchZone() ? chosenBranchZone()() : std::nullopt);
    _lotsSection(clock);
    _movementsSection(clock);
    _usageSection();
}

// Appends a titled box to the details and returns its inner column for the caller to fill. The box
// is added even if nothing follows, so a section that may be empty has to be checked before this
// call.
QVBoxLayout* ItemCardDetails::_section(const QString& key, const TextOf& title) const {
    auto* box = new QWidget(_p.details);
    box->setObjectName(key);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 8);
    column->addWidget(_texts().text(smallLabel(box, true), title));
    _p.box->addWidget(box);
    return column;
}

BoundTexts& ItemCardDetails::_texts() const {
    return boundTexts(_p.details);
}

void ItemCardDetails::_stock() const {
    BoundTexts& texts = _texts();
    const QString unit = _p.unit;
    // Stock.
    QVBoxLayout* stock = _section(QStringLiteral("itemStock"), [name = plainText(_p.warehouseName)](const Strings& s) {
        return s.items().stockTitle(name);
    });
    // Tested before the balance, so that a blind count hides the figures even when the owner
    // passed them in.
    if (_p.counting) {
        stock->addWidget(texts.text(smallLabel(_p.details, false), &ItemsTexts::countingNote));
    } else if (_p.balance) {
        const StockBalance& b = *_p.balance;
        // Returns a function instead of finished text, because the unit words depend on the
        // language; it holds copies of the quantity and the unit for later calls.
        const auto qty = [unit](const std::optional<QString>& q) {
            return [q, unit](const Strings& s) { return kitchenQtyText(s.stock(), q, unit); };
        };
        auto* row = new QHBoxLayout;
        row->addWidget(fact(_p.details, &ItemsTexts::onHand, qty(b.onHand), QStringLiteral("itemOnHand")));
        row->addWidget(fact(_p.details, &ItemsTexts::reserved, qty(b.reserved)));
        row->addWidget(fact(_p.details, &ItemsTexts::available, qty(b.available)));
        if (b.value)
            row->addWidget(fact(_p.details, &ItemsTexts::stockValue, [value = moneyWhole(b.value)](const Strings&) { return value; }));
        if (b.avgUnitCost)
            row->addWidget(fact(_p.details, &ItemsTexts::avgCost, [cost = b.avgUnitCost, unit](const Strings& s) {
                return unitCostText(s.stock(), cost, unit);
            }));
        row->addStretch(1);
        stock->addLayout(row);
        stock->addWidget(
            texts.text(new TabroButton({.label = Strings::of(_p.details).items().openMovements(),
                                        .action = _p.onMovements,
                                        .kind = TabroButtonKind::secondary,
                                        .key = QStringLiteral("itemOpenMovements")},
                                       _p.details),
                       &ItemsTexts::openMovements),
            0, Qt::AlignLeft);
    } else {
        auto* none = texts.text(smallLabel(_p.details, false), &ItemsTexts::noStockYet);
        none->setObjectName(QStringLiteral("itemNoStock"));
        stock->addWidget(none);
    }
}

void ItemCardDetails::_lotsSection(const BranchClock& clock) const {
    BoundTexts& texts = _texts();
    const QString unit = _p.unit;
    // Lots.
    if (!_p.counting && !_p.lots.isEmpty()) {
        QVBoxLayout* lots = _section(QStringLiteral("itemLots"), &ItemsTexts::lotsTitle);
        for (const StockLot& lot : _p.lots) {
            auto* row = new QWidget(_p.details);
            row->setObjectName(QStringLiteral("itemLot-") + lot.id);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            // An exact moment wins over a bare date and is shown in the branch's zone; the date
            // needs no zone. With neither the lot is shown as having no expiry.
            const std::optional<QString> until = lot.expiresAt ? std::optional(clock.format(*lot.expiresAt))
                                                 : lot.expiryDate ? std::optional(dateText(*lot.expiryDate))
                                                                  : std::nullopt;
            auto* what = new QVBoxLayout;
            what->addWidget(texts.text(smallLabel(row, true), [until](const Strings& s) {
                return until ? s.stock().goodUntil(*until) : s.stock().noExpiry();
            }));
            if (lot.lotNo)
                what->addWidget(texts.text(smallLabel(row, false), [no = *lot.lotNo](const Strings& s) { return s.stock().lot(no); }));
            line->addLayout(what, 1);
            const QString& state = lot.state;
            // Other states get no chip.
            if (state == u"EXPIRED")
                line->addWidget(texts.text(new TabroChip(QString(), TabroStatus::problem, row), &StockTexts::expired));
            else if (state == u"EXPIRING")
                line->addWidget(texts.text(new TabroChip(QString(), TabroStatus::attention, row), &StockTexts::expiring));
            // The quantity on hand is preferred, and an absent or empty one falls back to the
            // lot's own: with nothing on hand given and qty "500" the row shows 500.
            const QString onHand = lot.onHand.value_or(QString());
            line->addWidget(texts.text(smallLabel(row, true), [q = onHand.isEmpty() ? lot.qty.value_or(QString()) : onHand, unit](const Strings& s) {
                return kitchenQtyText(s.stock(), q, unit);
            }));
            lots->addWidget(row);
        }
    }
}

void ItemCardDetails::_movementsSection(const BranchClock& clock) const {
    BoundTexts& texts = _texts();
    const QString unit = _p.unit;
    // Last movements.
    if (!_p.counting && _p.movements && !_p.movements->isEmpty()) {
        QVBoxLayout* moves = _section(QStringLiteral("itemLastMovements"), &ItemsTexts::movementsTitle);
        for (const StockMovement& movement : *_p.movements) {
            auto* row = new QWidget(_p.details);
            row->setObjectName(QStringLiteral("itemMovement-") + movement.id);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* what = new QVBoxLayout;
            what->addWidget(texts.text(smallLabel(row, true), [type = movement.type, recost = movement.recostOf.has_value()](const Strings& s) {
                return movementWord(s, type, recost);
            }));
            // Makes the second line from the time, the invoice and the supplier and drops the
            // empty parts, so no separator is left hanging. With the time 10:30, no invoice and
            // the supplier Dairy it reads "10:30 · Dairy"; with the time alone it is just "10:30".
            const auto under = [at = movement.occurredAt ? clock.format(*movement.occurredAt) : QString(),
                                invoice = movement.documentExternalNo,
                                supplier = movement.documentSupplierName ? plainText(*movement.documentSupplierName) : QString()](const Strings& s) {
                QStringList source;
                if (invoice)
                    source << s.stock().invoice(*invoice);
                source << supplier;
                source.removeAll(QString());
                QStringList under{at, source.join(QStringLiteral(", "))};
                under.removeAll(QString());
                return under.join(QStringLiteral(" · "));
            };
            what->addWidget(texts.text(smallLabel(row, false), under));
            line->addLayout(what, 1);
            const QString quantity = movement.quantity.value_or(QString());
            // Looks for a digit other than zero in the text, which needs no conversion to a
            // number: "0.000" and an empty text show no quantity, while "-0.5" does.
            if (quantity.contains(QRegularExpression(QStringLiteral("[1-9]")))) {
                line->addWidget(texts.text(smallLabel(row, true), [quantity, unit](const Strings& s) {
                    QString shown = kitchenQtyText(s.stock(), quantity, unit);
                    // 0x2212 is the typographic minus sign. A text that does not begin with it is
                    // taken as an increase and gets a plus, so "12" becomes "+12".
                    if (!shown.startsWith(QChar(0x2212)))
                        shown.prepend(u'+');
                    return shown;
                }));
            }
            moves->addWidget(row);
        }
    }
}

void ItemCardDetails::_usageSection() const {
    BoundTexts& texts = _texts();
    // Usage.
    if (_p.usage) {
        QVBoxLayout* usage = _section(QStringLiteral("itemUsage"), &ItemsTexts::usageTitle);
        const qsizetype r = _p.usage->recipes.size();
        const qint64 m = _p.usage->modifiers;
        const qint64 p = _p.usage->packaging;
        // Counts are compared one by one: a sum of counts near the 64-bit ends would overflow.
        const bool used = r > 0 || m > 0 || p > 0;
        auto* text = smallLabel(_p.details, false);
        text->setObjectName(QStringLiteral("itemUsedIn"));
        texts.text(text, [used, r, m, p](const Strings& s) {
            const ItemsTexts& t = s.items();
            if (!used)
                return t.notUsed();
            // The recipes are named first even when there are none, while the other two appear
            // only above zero: with 0 recipes, 2 modifiers and no packaging the line has the
            // recipe part for 0 and the add-on part for 2.
            QStringList parts{t.usedInRecipes(clampedInt(r))};
            if (m > 0)
                parts << t.usedInAddons(clampedInt(m));
            if (p > 0)
                parts << t.usedInPackaging(clampedInt(p));
            return parts.join(QStringLiteral(", "));
        });
        usage->addWidget(text);
        if (used) {
            usage->addWidget(
                texts.text(new TabroButton({.label = Strings::of(_p.details).items().openUsage(),
                                            .action = _p.onUsage,
                                            .kind = TabroButtonKind::secondary,
                                            .key = QStringLiteral("itemOpenUsage")},
                                           _p.details),
                           &ItemsTexts::openUsage),
                0, Qt::AlignLeft);
            if (_p.mayReplace)
                usage->addWidget(texts.text(smallLabel(_p.details, false), &ItemsTexts::usageNote));
        }
    }
}

} // namespace

// Redraws the package lines and the sections from the members the loads have filled. Both layouts
// are emptied first, so it can run again after each load or added package without doubling rows.
void ItemCard::_buildDetails() {
    BoundTexts& texts = boundTexts(this);
    const bool item = _params.item.has_value();

    // The package lines in force.
    if (QLayout* lines = _packageLines->layout()) {
        tabroEmptyLayout(lines);
        if (item && _conversions) {
            int shown = 0;
            for (const ItemConversion& conversion : *_conversions) {
                // A conversion with an end date is no longer in force and is skipped. The count of
                // lines shown, not the length of the list, decides on the note below: two
                // conversions that both have an end give the note that there are no packages.
                if (!conversion.validTo.value_or(QString()).isEmpty())
                    continue;
                ++shown;
                const QString& unit = conversion.fromUnit;
                auto* line = smallLabel(_packageLines, true);
                line->setObjectName(QStringLiteral("package-") + unit);
                // The lambda takes copies, because _conversions may be replaced while the line
                // still has to be written in another language.
                texts.text(line, [unit, factor = conversion.factorToBase.value_or(QString()), base = _unit](const Strings& s) {
                    return s.items().packageLine(s.stock().unit(unit), kitchenQtyText(s.stock(), factor, base));
                });
                lines->addWidget(line);
            }
            if (shown == 0) {
                auto* none = smallLabel(_packageLines, false);
                none->setObjectName(QStringLiteral("noPackages"));
                texts.text(none, [base = _unit](const Strings& s) { return s.items().noPackages(kitchenUnitWord(s.stock(), base)); });
                lines->addWidget(none);
            }
        }
    }

    // Comes before the return, so a card without an item is not left with the sections of an
    // earlier one.
    tabroEmptyLayout(_detailsBox);
    if (!item)
        return;
    ItemCardDetails({.details = _details,
                     .box = _detailsBox,
                     .warehouseName = _params.warehouse.name,
                     .counting = _params.counting,
                     .balance = _params.balance,
                     .unit = _unit,
                     .lots = _lots,
                     .movements = _movements,
                     .usage = _usage,
                     .mayReplace = RightsTable::allowsAction(controller(), QStringLiteral("recipe/replace")),
                     .onMovements = [this] { spawn(_openMovements(), QStringLiteral("movements")); },
                     .onUsage = [this] { spawn(_openUsage(), QStringLiteral("usage")); }})
        .fill();
}

// Adds a package to an item that already exists, by a call of its own apart from the save. It does
// not start while another package or a save is on its way, and apply() takes the button's action
// off for the same reason.
QCoro::Task<void> ItemCard::_addPackage() {
    const InventoryItem* item = _record();
    if (!item || _adding || _saving)
        return doneTask();
    const std::optional<QString> qty = qtyOrNull(_packageQty.edit->text());
    // A missing unit and an unreadable quantity give the same message, and nothing is sent.
    if (!_packageUnit || !qty) {
        _packageError = Strings::of(this).items().packageHoldsRequired();
        apply();
        return doneTask();
    }
    _packageError.reset();
    _adding = true;
    apply();
    return calls().runAwaited(
        QStringLiteral("package"), [this, id = item->id, qty](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const QString factor = kitchenToBase(*qty, _unit);
            const QString unit = *_packageUnit;
            auto addCall = guard(
                this, [c, id, factor, unit] { return MenuApi(*c).addItemConversion(id, factor, unit); });
            const std::optional<ItemConversion> added = co_await ticket.step(addCall);
            // Cleared before the result is judged, so the button works again after a failure too;
            // the unit and quantity then stay in place for another try.
            _adding = false;
            if (!added) {
                apply();
                co_return;
            }
            // The list is read back from the server instead of appending the answer. If that
            // fails, the package is still added and the old list stays on screen until the next
            // load.
            auto reloadCall = quiet(StockApi(*c).itemConversions(id));
            const std::optional<QList<ItemConversion>> conversions = co_await ticket.step(reloadCall);
            _packageAdded = true;
            _packageUnit.reset();
            _packageQty.edit->clear();
            if (conversions)
                _conversions = conversions;
            _buildDetails();
            apply();
        });
}

// Opens the usage page with copies of the id and the name, so the page does not depend on the
// card's record staying in place.
QCoro::Task<void> ItemCard::_openUsage() {
    const InventoryItem* item = _record();
    if (!item)
        return doneTask();
    return calls().runAwaited(QStringLiteral("usage"),
                              [this, id = item->id,
                               name = item->name](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  BusinessController* c = &controller();
                                  const QString title = Strings::of(this).items().usageTitle();
                                  auto pageCall = openFullPage(this, title, [c, id, name](QWidget*) {
                                      return static_cast<QWidget*>(new ItemUsageScreen(*c, id, name));
                                  });
                                  co_await ticket.step(pageCall);
                                  // The owner's reload goes before _loadDetails(), which takes the
                                  // id and the warehouse from _params and should see the refreshed
                                  // ones.
                                  if (_params.onReload) {
                                      auto reloadCall = _params.onReload();
                                      co_await ticket.step(reloadCall);
                                  }
                                  spawn(_loadDetails(), QStringLiteral("item details"));
                              });
}

// The record, warehouse and balance are copied for the page, since a setParams() while it is being
// opened could replace the ones in the card.
QCoro::Task<void> ItemCard::_openMovements() {
    const InventoryItem* record = _record();
    if (!record)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("movements"), [this, shown = *record](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const Warehouse warehouse = _params.warehouse;
            const std::optional<StockBalance> balance = _params.balance;
            const QString title = Strings::of(this).items().movementsTitle();
            auto pageCall = openFullPage(this, title, [c, warehouse, shown, balance](QWidget*) {
                return static_cast<QWidget*>(new MovementsScreen(*c, warehouse, shown, balance));
            });
            co_await ticket.step(pageCall);
            if (_params.onReload) {
                auto reloadCall = _params.onReload();
                co_await ticket.step(reloadCall);
            }
        });
}

#include "moc_item_card.cpp"
