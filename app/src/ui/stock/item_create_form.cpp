/*
 * Builds a form for a new stock item and carries it through up to three server calls: create the
 * item, change what differs from the form, add a package conversion. The choose functions, the
 * typing handlers and the server's answers change plain state, and apply() rewrites the controls
 * from that state, so a change shows once apply() has run. create() checks the input and runs
 * _run() under a guard and a ticket. _made keeps the item as soon as the server has it, so a later
 * press continues from there and creates no second one. The host gets the item after the last
 * step.
 */
#include "async/awaiters.h"
#include "ui/stock/item_create_form.h"

#include "api/uuid.h"
#include "i18n/common/strings.h"
#include "state/common/record_answers.h"
#include "state/menu/menu_api.h"
#include "state/stock/inventory_item_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/stock/item_picker.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The order here is the order of the segments on screen. Each code is at once the value sent to
// the server, the key of its translated word and the tail of the segment's own key.
const QStringList& kindCodes() {
    static const QStringList codes{QStringLiteral("RAW"), QStringLiteral("SEMI_FINISHED"),
                                   QStringLiteral("PACKAGING"), QStringLiteral("CONSUMABLE")};
    return codes;
}
const QStringList& unitCodes() {
    static const QStringList codes{QStringLiteral("g"), QStringLiteral("ml"), QStringLiteral("pcs")};
    return codes;
}

// Makes a label without words or colours. Size and weight are stored as properties, which
// restyle() reads back; a label lacking them is passed over there. Plain text format keeps names
// and barcodes from being read as markup.
QLabel* styled(QWidget* parent, double size, int weight, const QString& name = {}) {
    QLabel* label = tabroMakeLabel(parent, QString());
    label->setTextFormat(Qt::PlainText);
    label->setProperty("tabroSize", size);
    label->setProperty("tabroWeight", weight);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A caption, the control and the help under it, 4 px apart.
QWidget* fieldBlock(QWidget* parent, std::initializer_list<QWidget*> parts) {
    // Adding a part to the layout makes it a child of the box, whatever parent it was built with.
    // Hiding the box therefore hides caption, control, help and error together, as apply() does
    // with the package size.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (QWidget* part : parts)
        column->addWidget(part);
    return box;
}
} // namespace

// _type and _group are read from _params, not from the constructor's argument, which has been
// moved from by then; _params must stay declared before them. The key is made once per form, so
// repeated create calls carry the same one.
ItemCreateForm::ItemCreateForm(BusinessController& controller, ItemCreateFormParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _type(_params.type),
      _group(groupOfKind(_params.type)), _key(uuidV7()) {
    setObjectName(QStringLiteral("itemCreateForm"));
    BoundTexts& texts = boundTexts(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);

    column->addWidget(texts.text(styled(this, 16, QFont::DemiBold), &ItemsTexts::newItemTitle));
    if (_params.barcode) {
        _barcode = styled(this, 14, QFont::Normal, QStringLiteral("itemBarcode"));
        // The lambda holds its own copy of the code, because it is kept to write the text again
        // when the language changes.
        texts.text(_barcode, [code = *_params.barcode](const Strings& s) -> QString {
            return s.items().barcode() + QStringLiteral(": ") + code;
        });
        column->addWidget(_barcode);
    }

    auto* nameLabel = texts.text(styled(this, 13, QFont::Medium), &MenuTexts::nameLabel);
    _name = new QLineEdit(_params.name, this);
    _name->setObjectName(QStringLiteral("itemName"));
    _name->setMaxLength(200);
    auto* nameHelp = texts.text(styled(this, 12, QFont::Normal), &MenuTexts::itemNameHelp);
    _nameErrorLabel = styled(this, 12, QFont::Normal, QStringLiteral("itemNameError"));
    // textEdited fires for the user's typing and not for setText(). The error goes at the first
    // keystroke; the name is checked again at the next press of the create button.
    connect(_name, &QLineEdit::textEdited, this, [this] {
        if (_nameError) {
            _nameError.reset();
            apply();
        }
    });
    column->addWidget(fieldBlock(this, {nameLabel, _name, nameHelp, _nameErrorLabel}));

    auto* groupLabel = texts.text(styled(this, 13, QFont::Medium), &MenuTexts::category);
    _groupSelect = new TabroSelect({}, this);
    _groupSelect->setObjectName(QStringLiteral("itemGroup"));
    auto* groupHelp = texts.text(styled(this, 12, QFont::Normal), &MenuTexts::itemGroupHelp);
    column->addWidget(fieldBlock(this, {groupLabel, _groupSelect, groupHelp}));

    auto* kindLabel = texts.text(styled(this, 13, QFont::Medium), &MenuTexts::kind);
    _kinds = new TabroSegmented({.segments = {}, .selected = _type, .onChanged = {}, .wrap = true}, this);
    _kinds->setObjectName(QStringLiteral("itemKinds"));
    // The choice and the fixed label share one block, and apply() shows one of the two: the
    // segments until the item exists, the plain word afterwards. The unit below works the same
    // way.
    _kindFixed = styled(this, 14, QFont::Medium, QStringLiteral("itemKindFixed"));
    _kindHelp = styled(this, 12, QFont::Normal);
    column->addWidget(fieldBlock(this, {kindLabel, _kinds, _kindFixed, _kindHelp}));

    auto* unitLabel = texts.text(styled(this, 13, QFont::Medium), &MenuTexts::baseUnit);
    _units = new TabroSegmented({.segments = {}, .selected = _unit, .onChanged = {}, .wrap = true}, this);
    _units->setObjectName(QStringLiteral("itemUnits"));
    _unitFixed = styled(this, 14, QFont::Medium, QStringLiteral("itemUnitFixed"));
    _unitHelp = styled(this, 12, QFont::Normal);
    column->addWidget(fieldBlock(this, {unitLabel, _units, _unitFixed, _unitHelp}));

    auto* packageLabel = texts.text(styled(this, 13, QFont::Medium), &MenuTexts::itemPackage);
    _packageSelect = new TabroSelect({}, this);
    _packageSelect->setObjectName(QStringLiteral("itemPackage"));
    auto* packageHelp = texts.text(styled(this, 12, QFont::Normal), &MenuTexts::itemPackageHelp);
    column->addWidget(fieldBlock(this, {packageLabel, _packageSelect, packageHelp}));

    _sizeLabel = styled(this, 13, QFont::Medium, QStringLiteral("packageSizeLabel"));
    _size = new NumField({.width = 200}, this);
    _size->setObjectName(QStringLiteral("packageSize"));
    _size->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _sizeHelp = styled(this, 12, QFont::Normal);
    _sizeErrorLabel = styled(this, 12, QFont::Normal, QStringLiteral("packageSizeError"));
    connect(_size, &QLineEdit::textEdited, this, [this] {
        if (_sizeError) {
            _sizeError.reset();
            apply();
        }
    });
    _sizeBox = fieldBlock(this, {_sizeLabel, _size, _sizeHelp, _sizeErrorLabel});
    column->addWidget(_sizeBox);

    _note = styled(this, 13, QFont::Medium, QStringLiteral("itemMadeNote"));
    column->addWidget(_note);

    _createButton =
        new TabroButton({.glyph = TabroIcon::named(u"check"), .key = QStringLiteral("createAndUse")}, this);
    _cancelButton = new TabroButton(
        {.kind = TabroButtonKind::secondary, .compact = true, .key = QStringLiteral("cancelCreate")}, this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_createButton);
    column->addLayout(buttons);
    texts.text(_createButton, &MenuTexts::createAndUse);
    texts.text(_cancelButton, &TabroStrings::cancel);

    // A name handed in by the host needs no typing, so the focus is taken just for a blank one; a
    // name of spaces counts as blank.
    if (_params.name.trimmed().isEmpty())
        _name->setFocus();
    // Has to come after the labels are built, since it finds them by walking the form's children.
    restyle();
    // The choices and the package's words are made from the state, in the language.
    texts.bind(this, [this](const Strings&) { apply(); });
}

// Gives the group a kind starts with. SEMI_FINISHED becomes SEMI, PACKAGING and CONSUMABLE keep
// their own code, and RAW or an unknown kind falls to GROCERY.
QString ItemCreateForm::groupOfKind(const QString& kind) {
    if (kind == u"SEMI_FINISHED")
        return QStringLiteral("SEMI");
    if (kind == u"PACKAGING" || kind == u"CONSUMABLE")
        return kind;
    return QStringLiteral("GROCERY");
}

const QStringList& ItemCreateForm::packageCodes() {
    static const QStringList codes{QStringLiteral("box"), QStringLiteral("bag"),    QStringLiteral("pack"),
                                   QStringLiteral("jar"), QStringLiteral("bottle"), QStringLiteral("bucket")};
    return codes;
}

// The group follows the kind until the user picks a group by hand. Packaging and consumables
// switch the unit to pieces, and going back does not undo that: from RAW in g, choosing PACKAGING
// gives pcs, and choosing RAW again gives group GROCERY with the unit still pcs. The unit can
// still be changed afterwards.
void ItemCreateForm::chooseKind(const QString& kind) {
    _type = kind;
    if (!_groupChosen)
        _group = groupOfKind(kind);
    if (kind == u"PACKAGING" || kind == u"CONSUMABLE")
        _unit = QStringLiteral("pcs");
    apply();
}

void ItemCreateForm::chooseUnit(const QString& unit) {
    _unit = unit;
    apply();
}

// From here on chooseKind() leaves the group alone, even if the user picked the one already
// selected.
void ItemCreateForm::chooseGroup(const QString& group) {
    _group = group;
    _groupChosen = true;
    apply();
}

// The size error belonged to the former package, so it is dropped; the typed size itself stays in
// the field.
void ItemCreateForm::choosePackage(const QString& package) {
    _package = package;
    _sizeError.reset();
    apply();
}

// Joins three sources without duplicates: the server's groups first, then the codes the host
// knows, then the current group if neither has it. The last step keeps the selected value among
// the options even before the server's list arrives.
QStringList ItemCreateForm::groupOptions() const {
    QStringList options;
    for (const StockCategory& group : _groupList) {
        if (!options.contains(group.code))
            options << group.code;
    }
    for (const QString& code : _params.groups) {
        if (!code.isEmpty() && !options.contains(code))
            options << code;
    }
    if (!options.contains(_group))
        options << _group;
    return options;
}

void ItemCreateForm::loadGroups() {
    const QString lang = Strings::of(this).langCode();
    if (_groupsLang == lang)
        return;
    // Set before the call starts, so showing the form again while the answer is under way starts
    // no second load for the same language.
    _groupsLang = lang;
    // A failed load keeps the list there was; the form works without one.
    calls().start(
        QStringLiteral("groups"), [c = &controller()] { return MenuApi(*c).itemCategories(); },
        [this](QList<StockCategory> groups) {
            _groupList = std::move(groups);
            apply();
        });
}

void ItemCreateForm::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    loadGroups();
}

void ItemCreateForm::changeEvent(QEvent* event) {
    AppScreen::changeEvent(event);
    // A hidden form does not load on a language change. Its stored language then differs from the
    // current one, so the next showEvent() fetches the list.
    if (event->type() == QEvent::LanguageChange && isVisible())
        loadGroups();
}

void ItemCreateForm::restyle() {
    const TabroTheme& t = theme();
    for (QLabel* label : findChildren<QLabel*>()) {
        const QVariant size = label->property("tabroSize");
        if (!size.isValid())
            continue;
        // The problem colour is tested first and wins over the rest. Otherwise normal weight marks
        // a help text, which is muted; the barcode has normal weight too but is content, so it is
        // excepted. A 13 px caption of medium weight gets the text colour.
        const bool problem = label == _nameErrorLabel || label == _sizeErrorLabel || label == _note;
        const bool help = label->property("tabroWeight").toInt() == QFont::Normal && label != _barcode;
        tabroStyleLabel(label, size.toDouble(), label->property("tabroWeight").toInt(),
                        problem ? t.problem.foreground
                        : help  ? t.neutrals.muted
                                : t.neutrals.text);
    }
    update();
}

void ItemCreateForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    painter.setPen(QPen(t.neutrals.border, 1));
    painter.setBrush(t.neutrals.surface);
    // The half pixel inset centres the 1 px border on whole pixels and keeps it inside the widget;
    // without it the outer half of the line would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// Can be called after any state change and as often as needed. It never writes the text of the
// name or size field, so what the user typed survives.
void ItemCreateForm::apply() {
    const Strings& s = Strings::of(this);
    const MenuTexts& m = s.menu();
    const bool made = _made.has_value();

    _nameErrorLabel->setText(_nameError.value_or(QString()));
    _nameErrorLabel->setVisible(_nameError.has_value());

    std::vector<std::pair<QVariant, QString>> groups;
    for (const QString& code : groupOptions())
        groups.emplace_back(code, itemGroupName(_groupList, code));
    // The controls are the form's children: their callbacks never outlive it.
    _groupSelect->setParams({.value = _group,
                             .options = std::move(groups),
                             .onChanged = _busy ? std::function<void(const QVariant&)>()
                                                : [this](const QVariant& v) { chooseGroup(v.toString()); },
                             .label = m.category()});

    std::vector<TabroSegment> kinds;
    for (const QString& code : kindCodes())
        kinds.push_back({code, m.itemKind(code), QStringLiteral("itemKind-") + code});
    _kinds->setParams({.segments = std::move(kinds),
                       .selected = _type,
                       .onChanged =
                           [this](const QVariant& v) {
                               if (!_busy)
                                   chooseKind(v.toString());
                           },
                       .wrap = true});
    std::vector<TabroSegment> units;
    for (const QString& code : unitCodes())
        units.push_back({code, m.unitName(code), QStringLiteral("itemUnit-") + code});
    _units->setParams({.segments = std::move(units),
                       .selected = _unit,
                       .onChanged =
                           [this](const QVariant& v) {
                               if (!_busy)
                                   chooseUnit(v.toString());
                           },
                       .wrap = true});
    // Once the item exists its kind and unit are settled, so they are no longer offered. Name,
    // group and package stay open, because _run() can still send those.
    _kinds->setVisible(!made);
    _units->setVisible(!made);
    _kindFixed->setVisible(made);
    _unitFixed->setVisible(made);
    _kindFixed->setText(m.itemKind(_type));
    _unitFixed->setText(m.unitName(_unit));
    _kindHelp->setText(made ? m.itemKindFixed() : m.itemKindHelp());
    _unitHelp->setText(made ? m.itemKindFixed() : m.itemBaseUnitHelp());

    std::vector<std::pair<QVariant, QString>> packages{{QString(), m.noPackage()}};
    for (const QString& code : packageCodes())
        packages.emplace_back(code, s.stock().unit(code));
    _packageSelect->setParams({.value = _package,
                               .options = std::move(packages),
                               .onChanged = _busy
                                                ? std::function<void(const QVariant&)>()
                                                : [this](const QVariant& v) { choosePackage(v.toString()); },
                               .label = m.itemPackage()});

    const QString unitShort = s.common().unit(_unit);
    _sizeBox->setVisible(!_package.isEmpty());
    if (!_package.isEmpty())
        _sizeLabel->setText(m.packageFactor(s.stock().unit(_package), unitShort));
    _sizeHelp->setText(m.packageFactorHelp(unitShort));
    _size->setPlaceholderText(unitShort);
    _size->setError(_sizeError.has_value());
    _sizeErrorLabel->setText(_sizeError.value_or(QString()));
    _sizeErrorLabel->setVisible(_sizeError.has_value());
    // A style sheet rule on a property is not evaluated again when the property changes; unpolish
    // and polish force it, so the field takes or loses its error look.
    _name->setProperty("error", _nameError.has_value());
    _name->style()->unpolish(_name);
    _name->style()->polish(_name);

    _note->setText(m.itemAlreadyMade());
    _note->setVisible(_madeNote);

    // While a save runs the button has no action; create() also tests _busy itself, for a call
    // that comes another way.
    _createButton->setAction(_busy ? std::function<void()>() : [this] { spawn(create()); });
    _cancelButton->setAction(_busy || !_params.onCancel ? std::function<void()>() : [this] {
        if (_params.onCancel)
            _params.onCancel();
    });
}

// An ordinary function that returns a task, not a coroutine: the checks and the switch to busy
// happen at the call, before anything is awaited.
QCoro::Task<void> ItemCreateForm::create() {
    if (_busy)
        return doneTask();
    const Strings& s = Strings::of(this);
    const QString name = _name->text().trimmed();
    std::optional<QString> size;
    // The size is read just when a package is chosen. Text left in the hidden field after going
    // back to no package is neither checked nor sent.
    if (!_package.isEmpty())
        size = positiveDecimal(_size->text(), 6);
    // Both errors are worked out before returning, so an empty name and a bad size show together
    // after one press.
    _nameError = name.isEmpty() ? std::optional<QString>(s.menu().itemNameRequired()) : std::nullopt;
    _sizeError = !_package.isEmpty() && !size ? std::optional<QString>(s.menu().packageFactorRequired())
                                              : std::nullopt;
    if (_nameError || _sizeError) {
        apply();
        return doneTask();
    }
    _busy = true;
    apply();
    return calls().runAwaited(
        QStringLiteral("create"), [this, name, size](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // The name and size are captured by value, so a repeat of the action by the guard
            // sends what was checked at the press, even if the fields have been edited since.
            auto runCall = guard(this, [this, &ticket, name, size] { return _run(ticket, name, size); });
            // Two layers of optional: the outer one is the step's own result, the inner one is
            // what _run() returned. Both must hold a value before the host is told.
            const std::optional<std::optional<InventoryItem>> item = co_await ticket.step(runCall);
            _busy = false;
            apply();
            // Comes last, with the form already out of its busy state, and nothing of the form is
            // used after it.
            if (item && *item && _params.onCreated)
                _params.onCreated(**item);
        });
}

// The action of a guard, which may run it again: it never ends the flow itself, so it awaits
// through() and looks at the ticket after each answer.
QCoro::Task<std::optional<InventoryItem>> ItemCreateForm::_run(TabroCallTicket& ticket, QString name,
                                                             std::optional<QString> size) {
    // The choices are copied before the first await, so the calls of one run work from the same
    // values.
    BusinessController& c = controller();
    const QString kind = _type;
    const QString unit = _unit;
    const QString group = _group;
    const QString package = _package;
    const std::optional<QString> barcode = _params.barcode;
    // A run after a failed later step starts from the item already made. If the create succeeded
    // and the barcode change failed, the next run skips the create and goes straight to the
    // changes.
    std::optional<InventoryItem> item = _made;
    if (!item) {
        auto createCall = MenuApi(c).createInventoryItem(unit, group, _key, name, kind);
        const InventoryItem made = co_await ticket.through(createCall);
        if (!ticket.newest())
            co_return std::nullopt;
        // Stored before anything else can fail or return, since it is what stops a further create.
        _made = made;
        if (made.type != kind || made.baseUnit != unit) {
            // The key already made an item, with another kind or unit: show it as it is.
            _type = made.type;
            _unit = made.baseUnit;
            _madeNote = true;
            apply();
            // Nothing is returned, so the host is not told and the flow stops for the user to
            // look. Example: the form asked for RAW in g and the key's item is RAW in pcs; the
            // form now shows pcs, and a size typed for grams can be corrected. The next press
            // finds _made and carries on with that item.
            co_return std::nullopt;
        }
        item = made;
        apply();
    }
    // The record goes back with the change: it carries the version.
    const InventoryItem read = *item;
    // Holds just the differences from the server's record. After a create that kept the name and
    // group, a scanned barcode is typically all that is left; after a failed attempt it also picks
    // up a name or group edited since.
    InventoryItemChanges changes;
    if (name != read.name)
        changes.name = name;
    if (group != read.category.value_or(QString()))
        changes.category = group;
    if (barcode && *barcode != itemBarcode(read))
        changes.barcode = std::optional(*barcode);
    if (!changes.isEmpty()) {
        auto updateCall = MenuApi(c).updateInventoryItem(read, changes);
        const InventoryItem updated = co_await ticket.through(updateCall);
        if (!ticket.newest())
            co_return std::nullopt;
        item = updated;
        // Keeps the newer record, so that a later press compares against it and sends its version
        // rather than the one this update replaced.
        _made = updated;
    }
    // Runs last, as it needs the item's id, which the update does not change. If it fails, the
    // next press finds no differences left, unless the user made some, and repeats just this call.
    if (!package.isEmpty() && size) {
        auto conversionCall = MenuApi(c).addItemConversion(read.id, *size, package);
        co_await ticket.through(conversionCall);
        if (!ticket.newest())
            co_return std::nullopt;
    }
    co_return item;
}

#include "moc_item_create_form.cpp"
