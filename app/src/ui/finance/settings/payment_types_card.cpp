/*
 * Builds and runs the form for one stored or new payment type over a single draft, which holds the
 * user's input. The constructor makes the controls once, and apply() then sets their choices,
 * visibility, enabled state and error lines from the draft, the page's lists and the user's
 * rights. Each control reports back through _edit(), which changes the draft and runs apply()
 * again, so control goes round in a circle and no handler touches another widget. _save() sends a
 * copy of the draft and brings the server's refusal back through the same apply(). The text fields
 * must be filled before their signals are connected, and the reach must be set before _reach() is
 * first called.
 */
#include "ui/finance/settings/payment_types_card.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/staff/roles_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/settings/payment_type_choices.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds this card compares by name; its other choices by kind go through the draft's
// noRevenue() and arrives().
const QString kCash = QStringLiteral("CASH");
const QString kCard = QStringLiteral("CARD");
const QString kAggregator = QStringLiteral("AGGREGATOR");

} // namespace

// Either right is enough: a user who has only finance.transaction.create may edit as well. The
// card asks again on each apply(), so the controls follow a change of rights at the next pass.
bool canManagePaymentTypes(BusinessController& controller) {
    return controller.onNetwork(QStringLiteral("network.settings")) ||
           controller.onNetwork(QStringLiteral("finance.transaction.create"));
}

PaymentTypeCard::PaymentTypeCard(BusinessController& controller, PaymentTypeCardParams params,
                                 QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)),
      // A stored type without a kind stays without one.
      _draft(PaymentTypeDraft::of(_params.type, QString())) {
    // A new type has no record, so a default PaymentType supplies the starting values of the
    // reach.
    const PaymentType type = _params.type.value_or(PaymentType());
    // _reach() dereferences this without a test, and the days field and the switch rows keep
    // pointers to its members. It must therefore stay set for as long as the card lives.
    _draft.reach = PaymentTypeReach::of(type);

    const Strings& s = Strings::of(this);
    const SettingsTexts& st = s.settings();
    const FinanceTexts& ft = s.finance();
    const AccountantTexts& at = s.accountant();

    // Main section: the kind, its hint, the names.
    auto* main = new QWidget(this);
    _mainColumn = new QVBoxLayout(main);
    _mainColumn->setContentsMargins(0, 0, 0, 0);
    _mainColumn->setSpacing(10);
    // Only a new type gets the select; a stored one shows its kind as text and has no control to
    // change it. One of _kindSelect and _kindText thus stays null, and apply() tests each before
    // use.
    if (_isNew()) {
        _kindSelect = new TabroSelect({}, main);
        _kindSelect->setObjectName(QStringLiteral("paymentTypeKind"));
        _kindField = _field(_kindSelect, QStringLiteral("paymentTypeKind"), &SettingsTexts::kind, &FinanceTexts::ptKindHint);
        _mainColumn->addWidget(_kindField.box);
    } else {
        _kindText = _styles.make(main, 15, QFont::DemiBold, TabroLabelStyles::Tone::text);
        _mainColumn->addWidget(_kindText);
    }
    _kindHint = _styles.make(main, 13, QFont::Normal, TabroLabelStyles::Tone::muted);
    _kindHint->setWordWrap(true);
    _mainColumn->addWidget(_kindHint);
    _terminalSelect = new TabroSelect({}, main);
    _terminalSelect->setObjectName(QStringLiteral("paymentTypeTerminal"));
    // The boxes of the terminal, name and receipt fields join no layout here. _placeGrids() lays
    // them out during the first apply(), because the kind decides which of them are shown.
    _terminalField = _field(_terminalSelect, QStringLiteral("paymentTypeTerminal"), &SettingsTexts::terminal);
    _name = new QLineEdit(_draft.name, main);
    _name->setObjectName(QStringLiteral("paymentTypeName"));
    // setMaxLength() also cuts text that is already in the field. No handler is connected yet, so
    // the draft keeps its own text until the user types.
    _name->setMaxLength(PaymentTypeDraft::nameLength);
    _nameField = _field(_name, QStringLiteral("paymentTypeName"), &SettingsTexts::name, &FinanceTexts::ptNameHint);
    _receipt = new QLineEdit(_draft.receiptName, main);
    _receipt->setObjectName(QStringLiteral("paymentTypeReceipt"));
    _receipt->setMaxLength(PaymentTypeDraft::receiptLength);
    _receiptField =
        _field(_receipt, QStringLiteral("paymentTypeReceipt"), &SettingsTexts::receiptName, &FinanceTexts::ptReceiptHint);

    std::vector<QWidget*> mainBadges;
    if (!_isNew())
        mainBadges.push_back(_draft.active ? new TabroChip(st.onTill(), TabroStatus::success, this)
                                           : new TabroChip(st.typeOff(), TabroStatus::neutral, this));
    auto* mainSection = new CardSection(
        {.title = _isNew() ? st.newPaymentType() : plainText(type.name),
         .badges = mainBadges,
         .body = main,
         .note = _editable() ? std::nullopt : std::optional<QString>(ft.ptReadOnly())},
        this);
    mainSection->setObjectName(QStringLiteral("paymentTypeMain"));

    // The default account, or the expense category and the limit.
    auto* account = new QWidget(this);
    _accountColumn = new QVBoxLayout(account);
    _accountColumn->setContentsMargins(0, 0, 0, 0);
    _accountColumn->setSpacing(10);
    BoundTexts& texts = boundTexts(this);
    _cashText = texts.text(_styles.make(account, 15, QFont::Normal, TabroLabelStyles::Tone::text), &FinanceTexts::ptCashAccount);
    _cashText->setWordWrap(true);
    _accountColumn->addWidget(_cashText);
    _categorySelect = new TabroSelect({}, account);
    _categorySelect->setObjectName(QStringLiteral("paymentTypeCategory"));
    _categoryField = _field(_categorySelect, QStringLiteral("paymentTypeCategory"), &SettingsTexts::expenseCategory,
                            &FinanceTexts::ptCategoryHint);
    // This field and the category's box are likewise left out of the column for now; _placeGrids()
    // inserts them only for a type without revenue.
    _limit = new QLineEdit(account);
    _limit->setObjectName(QStringLiteral("paymentTypeLimit"));
    _limit->setValidator(new AmountInputFormatter(_limit));
    _limit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _limit->setText(_draft.limit);
    _limitField = _field(_limit, QStringLiteral("paymentTypeLimit"), &SettingsTexts::orderLimit, &FinanceTexts::ptLimitHint);
    _accountSelect = new TabroSelect({}, account);
    _accountSelect->setObjectName(QStringLiteral("paymentTypeAccount"));
    _accountField = _field(_accountSelect, QStringLiteral("paymentTypeAccount"), &FinanceTexts::ptDefaultAccount,
                           &FinanceTexts::ptAccountHint);
    _accountColumn->addWidget(_accountField.box);
    auto* accountSection = texts.text(new CardSection({.body = account}, this), &FinanceTexts::ptDefaultAccount);
    accountSection->setObjectName(QStringLiteral("paymentTypeAccountSection"));

    // When the bank pays the money out.
    auto* arrival = new QWidget(this);
    auto* arrivalColumn = new QVBoxLayout(arrival);
    arrivalColumn->setContentsMargins(0, 0, 0, 0);
    arrivalColumn->setSpacing(10);
    _arrivalChoice = new TabroSegmented({}, arrival);
    _arrivalChoice->setObjectName(QStringLiteral("paymentTypeArrivalMode"));
    arrivalColumn->addWidget(_arrivalChoice);
    _daysEdit = new QLineEdit(_reach().days, arrival);
    _daysEdit->setObjectName(QStringLiteral("paymentTypeArrivalDays"));
    // This is only a hint to on-screen keyboards, and other characters can still be typed. The
    // text is therefore kept as text in the reach and judged in apply().
    _daysEdit->setInputMethodHints(Qt::ImhDigitsOnly);
    _daysField = _field(_daysEdit, QStringLiteral("paymentTypeArrivalDays"), &AccountantTexts::arrivalDaysField,
                        &AccountantTexts::arrivalDaysHint);
    arrivalColumn->addWidget(_daysField.box);
    _weekdaySelect = new TabroSelect({}, arrival);
    _weekdaySelect->setObjectName(QStringLiteral("paymentTypeArrivalWeekday"));
    _weekdayField = _field(_weekdaySelect, QStringLiteral("paymentTypeArrivalWeekday"), &AccountantTexts::arrivalWeekday);
    arrivalColumn->addWidget(_weekdayField.box);
    _arrivalSection = new CardSection({.title = at.arrivalTitle(), .body = arrival, .note = at.arrivalNote()}, this);
    _arrivalSection->setObjectName(QStringLiteral("paymentTypeArrival"));

    // Where the till offers it.
    auto* where = new QWidget(this);
    auto* whereColumn = new QVBoxLayout(where);
    whereColumn->setContentsMargins(0, 0, 0, 0);
    whereColumn->setSpacing(10);
    _everywhere = new TabroSegmented({}, where);
    _everywhere->setObjectName(QStringLiteral("paymentTypeEverywhere"));
    whereColumn->addWidget(_everywhere);
    _whereHint = _styles.make(where, 13, QFont::Normal, TabroLabelStyles::Tone::muted);
    _whereHint->setWordWrap(true);
    whereColumn->addWidget(_whereHint);
    _branchChips = new QWidget(where);
    auto* chips = new WrapLayout(_branchChips, 8);
    // The chips are stored in the order of the controller's branches. apply() pairs _chips[i] with
    // branches[i], so a chip must not be skipped or sorted here without changing that loop too.
    for (const Branch& branch : controller.branches()) {
        auto* chip = new QPushButton(plainText(branch.name), _branchChips);
        chip->setObjectName(QStringLiteral("paymentTypeBranch-") + branch.id);
        chip->setCheckable(true);
        chip->setProperty("kind", QStringLiteral("secondary"));
        const QString id = branch.id;
        // clicked comes from the user's press and not from setChecked(), so apply() can set the
        // chips without causing an edit. The id is captured as a copy because the handler outlives
        // the loop. The contains() test keeps an id from entering the list twice.
        connect(chip, &QPushButton::clicked, this, [this, id](bool on) {
            _edit([this, id, on] {
                QStringList& branches = _reach().branches;
                if (on && !branches.contains(id))
                    branches.append(id);
                else if (!on)
                    branches.removeAll(id);
            });
        });
        chips->addWidget(chip);
        _chips.push_back(chip);
    }
    whereColumn->addWidget(_branchChips);
    _whereError = _styles.make(where, 13, QFont::Normal, TabroLabelStyles::Tone::problem,
                               QStringLiteral("paymentTypeWhereError"));
    _whereError->setWordWrap(true);
    whereColumn->addWidget(_whereError);
    auto* whereSection = new CardSection({.title = ft.ptWhereTitle(), .body = where}, this);
    whereSection->setObjectName(QStringLiteral("paymentTypeWhere"));

    // How the till treats it.
    auto* till = new QWidget(this);
    auto* tillColumn = new QVBoxLayout(till);
    tillColumn->setContentsMargins(0, 0, 0, 0);
    tillColumn->setSpacing(4);
    _combinableRow = new TabroSwitchRow({}, till);
    _combinableRow->setObjectName(QStringLiteral("paymentTypeCombinable"));
    _activeRow = new TabroSwitchRow({}, till);
    _activeRow->setObjectName(QStringLiteral("paymentTypeActive"));
    _tillManualRow = new TabroSwitchRow({}, till);
    _tillManualRow->setObjectName(QStringLiteral("paymentTypeTillManual"));
    // Stands directly under the row it belongs to, since the loop below adds the widgets in the
    // order listed.
    _tillManualError = _styles.make(till, 13, QFont::Normal, TabroLabelStyles::Tone::problem,
                                    QStringLiteral("paymentTypeTillManualError"));
    _tillManualError->setWordWrap(true);
    _approvalRow = new TabroSwitchRow({}, till);
    _approvalRow->setObjectName(QStringLiteral("paymentTypeApproval"));
    for (QWidget* w : {static_cast<QWidget*>(_combinableRow), static_cast<QWidget*>(_activeRow),
                       static_cast<QWidget*>(_tillManualRow), static_cast<QWidget*>(_tillManualError),
                       static_cast<QWidget*>(_approvalRow)})
        tillColumn->addWidget(w);
    _tillSection = new CardSection({.title = ft.ptTill(), .body = till}, this);
    _tillSection->setObjectName(QStringLiteral("paymentTypeTill"));

    _saveBar = new SaveBar({.saveText = [isNew = _isNew()](const Strings& now) {
                                return isNew ? now.finance().ptCreate() : now.common().save();
                            },
                            .saveKey = QStringLiteral("savePaymentType")},
                           this);

    auto* body = new CardBody({.sections = {mainSection, accountSection, _arrivalSection, whereSection, _tillSection},
                               .listKey = QStringLiteral("paymentTypeCardList"),
                               .bottomBar = _saveBar},
                              this);
    body->setObjectName(QStringLiteral("paymentTypeCard"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body);

    // Typing is an edit too; the fields were filled above, before these are connected.
    const std::pair<QLineEdit*, QString*> typed[] = {{_name, &_draft.name},
                                                     {_receipt, &_draft.receiptName},
                                                     {_limit, &_draft.limit},
                                                     {_daysEdit, &_reach().days}};
    for (const auto& field : typed) {
        QString* text = field.second;
        // The pointer leads into _draft, a member that lives as long as the card. The new text may
        // be captured by reference because _edit() runs the change before it returns; a delayed
        // change would need a copy.
        connect(field.first, &QLineEdit::textChanged, this,
                [this, text](const QString& now) { _edit([text, &now] { *text = now; }); });
    }

    restyle();
    // The first pass fills the selects, builds the grids and hides what the kind does not use. It
    // has to come after all the widgets are made, since it uses nearly all of them without a null
    // test.
    apply();
}

// Wraps a control in a box that the caller must place in a layout itself. The error label's key is
// derived from the control's: "paymentTypeLimit" gives "paymentTypeLimitError". Without a note, no
// note label is made.
PaymentTypeCard::Field PaymentTypeCard::_field(QWidget* control, const QString& key, TextOf caption, TextOf note) {
    Field f;
    // The box takes the control's present parent, so this has to be read before setParent() below
    // moves the control into the box.
    f.box = new QWidget(control->parentWidget());
    auto* column = new QVBoxLayout(f.box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    BoundTexts& texts = boundTexts(this);
    QLabel* captionLabel = texts.text(_styles.make(f.box, 12, QFont::Normal, TabroLabelStyles::Tone::muted), caption);
    // A typed field is named by its caption for assistive technology.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        texts.bind(edit, [edit, caption](const Strings& s) { edit->setAccessibleName(caption(s)); });
    f.error = _styles.make(f.box, 12, QFont::Normal, TabroLabelStyles::Tone::problem, key + QStringLiteral("Error"));
    f.error->setWordWrap(true);
    f.error->hide();
    control->setParent(f.box);
    column->addWidget(captionLabel);
    column->addWidget(control);
    if (note) {
        QLabel* noteLabel = texts.text(_styles.make(f.box, 12, QFont::Normal, TabroLabelStyles::Tone::muted), std::move(note));
        noteLabel->setWordWrap(true);
        column->addWidget(noteLabel);
    }
    column->addWidget(f.error);
    return f;
}

// No error clears the text and hides the line, so apply() can call this on each pass without first
// asking whether an old message is still there.
void PaymentTypeCard::_setError(const Field& field, const std::optional<QString>& error) {
    field.error->setText(error.value_or(QString()));
    field.error->setVisible(error.has_value());
}

bool PaymentTypeCard::_editable() const {
    return canManagePaymentTypes(controller());
}

bool PaymentTypeCard::valid() const {
    return _draft.valid();
}

// New lists are not an edit: the draft, _dirty and the server's errors stay as they are. apply()
// does not write to the text fields either, so half-typed text and the cursor survive.
void PaymentTypeCard::setLists(QList<MoneyAccount> accounts, QList<MoneyCategory> categories) {
    _params.accounts = std::move(accounts);
    _params.categories = std::move(categories);
    apply();
}

void PaymentTypeCard::_edit(const std::function<void()>& change) {
    change();
    // The server's errors belong to the draft as it was sent. After a change of one field they may
    // no longer hold, so all of them go, not just that field's.
    _errors.clear();
    _saveError.reset();
    // The page hears only of the first edit since the card was made or last saved. Typing three
    // letters runs _edit() three times but calls onDirty once.
    if (!_dirty) {
        _dirty = true;
        if (_params.onDirty)
            _params.onDirty(true);
    }
    apply();
}

std::optional<QString> PaymentTypeCard::_serverError(const QString& key) {
    return _errors.of(key);
}

PaymentTypeDraft::Send PaymentTypeCard::_send() const {
    // The ids follow the controller's order of branches, whereas the draft's own list follows the
    // order in which the chips were pressed.
    QStringList order;
    for (const Branch& branch : controller().branches())
        order.append(branch.id);
    // These flags depend on the stored type and the lists, not only on the draft. clearReceipt is
    // true whenever the stored type has a receipt name, even if the field still holds text.
    // _isNew() is tested first there because a new type has no record to read.
    return {.update = !_isNew(),
            // The type's own account goes back as it was, even when it no longer fits.
            .withAccount = !paymentAccountsFor(_params.accounts, _draft.kind).isEmpty(),
            // Emptied: back to the name, as the field's note promises; an absent member keeps the old one.
            .clearReceipt = !_isNew() && !_params.type->receiptName.isEmpty(),
            .branchOrder = order};
}

void PaymentTypeCard::_save() {
    // Repeats the condition under which apply() gives the save bar a handler, so that a call
    // arriving by another way starts neither an invalid save nor a second one.
    if (!valid() || saving())
        return;
    // The fields stay enabled while the call runs. Copies made here keep later typing from
    // changing what is being sent.
    const PaymentTypeDraft draft = _draft;
    const PaymentTypeDraft::Send send = _send();
    // _isNew() is tested first, so the type is read only when there is one. A type with an empty
    // id also yields no id, and sendPaymentType() then stores the draft as a new type.
    const std::optional<QString> id =
        _isNew() || _params.type->id.isEmpty() ? std::nullopt : std::optional(_params.type->id);
    _errors.clear();
    // The key must be the one saving() asks about, or the card would not know that a save is under
    // way.
    calls().run(
        QStringLiteral("save"), [this, draft, send, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            // Shared between this coroutine and the guarded call: sendPaymentType() leaves the
            // exception here, so the fields it names can still be read after saveGuard has turned
            // the failure into a message.
            auto failure = std::make_shared<std::exception_ptr>();
            auto saveCall = saveGuard(
                this, [c, id, draft, send, failure] { return sendPaymentType(c, id, draft, send, failure); },
                [this](std::optional<QString> error) {
                    _saveError = std::move(error);
                    apply();
                });
            // An empty result means the save did not succeed; the draft and _dirty are then left
            // alone so the user can correct and try again.
            const std::optional<PaymentType> saved = co_await ticket.step(saveCall);
            if (!saved) {
                // When the failure names fields, their messages go to the fields and the bar's
                // text is replaced by the one pointing to them. A refusal of arrivalDays, for
                // example, marks the days field while the bar shows fixAbove(). A failure that
                // names no field keeps the message already in _saveError.
                if (*failure && !fieldErrors(*failure).isEmpty()) {
                    _errors.refuse(*failure, Strings::of(this));
                    _saveError = Strings::of(this).roles().fixAbove();
                }
                apply();
                co_return;
            }
            // Cleared before apply(), which then hides the save bar of a stored type. The next
            // edit will again report to the page as a first one.
            _dirty = false;
            apply();
            const SettingsTexts& st = Strings::of(this).settings();
            showInfo(this, id ? st.paymentTypeSaved() : st.paymentTypeCreated());
            // The page is told last: this body uses nothing of the card after the callback
            // returns.
            if (_params.onSaved)
                _params.onSaved(*saved);
        });
    // Shows the card again after the call has been started: while it is busy, the save bar is left
    // without a handler.
    apply();
}

void PaymentTypeCard::retranslate() {
    // The choices, the kind's words and the badges are worded in apply().
    if (_saveBar)
        apply();
}

void PaymentTypeCard::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

// Regroups the fields when the kind changes which of them are needed. The boxes are moved, not
// made anew, so their text, connections and error labels survive.
void PaymentTypeCard::_placeGrids() {
    const bool terminal = _isNew() && _draft.kind == kCard;
    const bool limit = _draft.noRevenue();
    // Two digits, terminal then limit: a new CARD type that brings revenue gives "10", a type
    // without revenue that needs no terminal gives "01". _gridsFor starts empty and matches
    // neither digit pair, so the first call always builds the grids.
    const QString shape = QString::number(int(terminal)) + QString::number(int(limit));
    if (shape == _gridsFor)
        return;
    _gridsFor = shape;
    // The fields move into new grids; the grids themselves hold no input.
    std::vector<QWidget*> mainFields;
    if (terminal)
        mainFields.push_back(_terminalField.box);
    mainFields.push_back(_nameField.box);
    mainFields.push_back(_receiptField.box);
    if (!terminal) {
        // A field that is not shown is handed to the card itself. If it stayed a child of the old
        // grid, it would be deleted with it, and _terminalSelect would point to nothing.
        _terminalField.box->setParent(this);
        _terminalField.box->hide();
    }
    FieldGrid* oldMain = std::exchange(_mainGrid, new FieldGrid(mainFields, 260));
    _mainColumn->addWidget(_mainGrid);
    // Shown at once: a layout shows what it is given only on the next turn of the event loop.
    _mainGrid->show();
    for (QWidget* field : mainFields)
        field->show();
    // By now the three fields belong to the new grid or to the card, so the old grid takes none
    // with it. deleteLater() puts the deletion off until control is back in the event loop, as
    // this can run inside a control's own callback.
    if (oldMain)
        oldMain->deleteLater();

    FieldGrid* oldLimit = _limitGrid;
    _limitGrid = nullptr;
    if (limit) {
        _limitGrid = new FieldGrid({_categoryField.box, _limitField.box}, 260);
        // Index 1 is the place just after _cashText, which keeps index 0 even while hidden. The
        // grid thus stands above the account field.
        _accountColumn->insertWidget(1, _limitGrid);
        _limitGrid->show();
        _categoryField.box->show();
        _limitField.box->show();
    } else {
        // Parked on the card for the same reason as the terminal field above, before the old grid
        // is deleted.
        _categoryField.box->setParent(this);
        _categoryField.box->hide();
        _limitField.box->setParent(this);
        _limitField.box->hide();
    }
    if (oldLimit)
        oldLimit->deleteLater();
}

void PaymentTypeCard::apply() {
    // _saveBar is the last widget made of those used below, so this one test covers the others. A
    // call that comes during construction does nothing.
    if (!_saveBar)
        return;
    const Strings& s = Strings::of(this);
    const SettingsTexts& st = s.settings();
    const FinanceTexts& ft = s.finance();
    const AccountantTexts& at = s.accountant();
    const bool editable = _editable();
    const bool busy = saving();
    const bool noRevenue = _draft.noRevenue();
    const QString& kindNow = _draft.kind;
    PaymentTypeReach& reach = _reach();

    // The kind.
    if (_kindSelect) {
        TabroSelectParams kinds{
            .value = QVariant(kindNow), .options = newPaymentKindOptions(st), .label = st.kind()};
        kinds.onChanged = [this](const QVariant& value) {
            const QString kind = value.toString();
            // Choosing the same kind again must not make the card dirty or run setKind() a second
            // time.
            if (kind == _draft.kind)
                return;
            _edit([this, kind] { _draft.setKind(kind); });
        };
        _kindSelect->setParams(std::move(kinds));
        _kindSelect->setEnabled(editable);
    }
    if (_kindText)
        _kindText->setText(st.kindIs(st.paymentKind(kindNow)));
    _kindHint->setText(st.paymentKindHint(kindNow));
    _kindHint->setVisible(!_kindHint->text().isEmpty());
    _placeGrids();

    TabroSelectParams terminals{
        .value = QVariant(_draft.terminal), .options = paymentTerminalOptions(st), .label = st.terminal()};
    terminals.onChanged = [this](const QVariant& value) {
        _edit([this, terminal = value.toString()] { _draft.terminal = terminal; });
    };
    _terminalSelect->setParams(std::move(terminals));
    for (QWidget* control : {static_cast<QWidget*>(_terminalSelect), static_cast<QWidget*>(_name),
                             static_cast<QWidget*>(_receipt), static_cast<QWidget*>(_limit),
                             static_cast<QWidget*>(_daysEdit)})
        control->setEnabled(editable);

    // The default account, or the category.
    _cashText->setVisible(kindNow == kCash);
    if (noRevenue) {
        TabroSelectParams categories{.options = paymentCategoryOptions(_params.categories, _params.type, st,
                                                                       PaymentTypeWording::plain),
                                     .label = st.expenseCategory()};
        // With no category chosen yet, the select's value is left unset rather than given an empty
        // id.
        if (_draft.categoryId)
            categories.value = QVariant(*_draft.categoryId);
        categories.onChanged = [this](const QVariant& value) {
            _edit([this, id = value.toString()] { _draft.categoryId = id; });
        };
        _categorySelect->setParams(std::move(categories));
        _categorySelect->setEnabled(editable);
    }
    // Cash shows a fixed text and a type without revenue shows a category and a limit, so the
    // account choice is left to the other kinds.
    const bool accountShown = kindNow != kCash && !noRevenue;
    _accountField.box->setVisible(accountShown);
    if (accountShown) {
        // The type's own account that no longer fits stays offered, marked, so the type can be
        // saved as it is.
        PaymentAccountChoice choice =
            paymentAccountChoice(_draft, _params.type, _params.accounts, s, PaymentTypeWording::plain);
        TabroSelectParams accounts{
            .value = choice.value, .options = std::move(choice.options), .label = ft.ptDefaultAccount()};
        accounts.onChanged = [this](const QVariant& value) {
            // The default choice has no account id, so empty text is stored as no account at all.
            // The draft does not get an empty string as an id from here.
            const QString id = value.toString();
            _edit(
                [this, id] { _draft.accountId = id.isEmpty() ? std::nullopt : std::optional<QString>(id); });
        };
        _accountSelect->setParams(std::move(accounts));
        // When no account fits the kind there is nothing to choose, and the select is disabled
        // even for a user who may edit.
        _accountSelect->setEnabled(editable && choice.offered);
        _setError(_accountField, _serverError(u"accountId"_s));
    }

    // Arrival.
    showCardSection(_arrivalSection, _draft.arrives());
    if (_draft.arrives()) {
        TabroSegmented::Params modes{
            .segments = {{QVariant(QStringLiteral("NONE")), at.arrivalNone(), QStringLiteral("arrivalNone")},
                         {QVariant(QStringLiteral("DAYS")), at.arrivalDays(), QStringLiteral("arrivalDays")},
                         {QVariant(QStringLiteral("WEEKLY")), at.arrivalWeekly(),
                          QStringLiteral("arrivalWeekly")}},
            .selected = QVariant(reach.arrivalMode),
            .wrap = true};
        // This control is not disabled for a user without the right; it is given no handler
        // instead, so a press cannot reach the draft.
        if (editable)
            modes.onChanged = [this](const QVariant& value) {
                const QString mode = value.toString();
                if (mode != _reach().arrivalMode)
                    _edit([this, mode] { _reach().arrivalMode = mode; });
            };
        _arrivalChoice->setParams(std::move(modes));
        _daysField.box->setVisible(reach.arrivalMode == u"DAYS");
        // The server's message comes first, then the local check. A blank field, or one with only
        // spaces, shows no message here; other text for which arrivalDays() gives nothing shows
        // the allowed range.
        std::optional<QString> daysError = _serverError(u"arrivalDays"_s);
        if (!daysError && !reach.days.trimmed().isEmpty() && !reach.arrivalDays())
            daysError = at.arrivalDaysRange();
        _setError(_daysField, daysError);
        _daysEdit->setProperty("error", daysError.has_value());
        _weekdayField.box->setVisible(reach.arrivalMode == u"WEEKLY");
        TabroSelectParams weekdays{.value = QVariant(reach.weekday), .label = at.arrivalWeekday()};
        const QStringList names = at.weekdays();
        // Days are stored from 1 but the names are indexed from 0, so day 3 takes names[2]. The
        // second condition keeps a shorter list of names from being read past its end.
        for (int day = 1; day <= 7 && day <= names.size(); ++day)
            weekdays.options.push_back({QVariant(day), names[day - 1]});
        weekdays.onChanged = [this](const QVariant& value) {
            _edit([this, day = value.toInt()] { _reach().weekday = day; });
        };
        _weekdaySelect->setParams(std::move(weekdays));
        _weekdaySelect->setEnabled(editable);
        _setError(_weekdayField, _serverError(u"arrivalWeekday"_s));
    }

    // Where.
    TabroSegmented::Params everywhere{
        .segments = {{QVariant(true), ft.ptWholeNetwork(), QStringLiteral("paymentTypeWholeNetwork")},
                     {QVariant(false), ft.ptSomeBranches(), QStringLiteral("paymentTypeSomeBranches")}},
        .selected = QVariant(reach.wholeNetwork),
        .wrap = true};
    if (editable)
        everywhere.onChanged = [this](const QVariant& value) {
            const bool whole = value.toBool();
            if (whole != _reach().wholeNetwork)
                _edit([this, whole] { _reach().wholeNetwork = whole; });
        };
    _everywhere->setParams(std::move(everywhere));
    _whereHint->setText(reach.wholeNetwork ? ft.ptWhereHint() : ft.ptBranchesHint());
    // Only the chips are hidden. reach.branches is kept, so switching to the whole network and
    // back brings the earlier picks back.
    _branchChips->setVisible(!reach.wholeNetwork);
    const QList<Branch>& branches = controller().branches();
    // Both bounds are needed because the chips were made once, while the branches are read anew on
    // each pass.
    for (size_t i = 0; i < _chips.size() && i < size_t(branches.size()); ++i) {
        const QSignalBlocker block(_chips[i]);
        _chips[i]->setChecked(reach.branches.contains(branches[qsizetype(i)].id));
        _chips[i]->setEnabled(editable);
    }
    // Without a message from the server, the card adds its own: choosing "some branches" with no
    // chip pressed shows the required text at once, before a save.
    std::optional<QString> whereError = _serverError(u"restaurantIds"_s);
    if (!whereError && !reach.wholeNetwork && reach.branches.isEmpty())
        whereError = ft.ptBranchesRequired();
    _whereError->setText(whereError.value_or(QString()));
    _whereError->setVisible(whereError.has_value());

    // The till.
    showCardSection(_tillSection, !(_isNew() && noRevenue));
    // The flags live in the card's own draft, which outlives the rows' callbacks.
    const auto toggled = [this, editable](bool* flag) -> std::function<void(bool)> {
        // An empty function leaves the row with nothing to call, so its flag cannot be changed by
        // a user without the right.
        if (!editable)
            return {};
        return [this, flag](bool on) { _edit([flag, on] { *flag = on; }); };
    };
    _combinableRow->setVisible(!noRevenue);
    _combinableRow->setParams(
        {.title = st.combinable(), .value = _draft.combinable, .onChanged = toggled(&_draft.combinable)});
    _activeRow->setVisible(!_isNew());
    _activeRow->setParams({.title = st.showOnTill(),
                           .note = st.offStaysInHistory(),
                           .value = _draft.active,
                           .onChanged = toggled(&_draft.active)});
    _tillManualRow->setVisible(kindNow == kAggregator);
    _tillManualRow->setParams({.title = ft.ptTillManual(),
                               .note = ft.ptTillManualHint(),
                               .value = reach.tillManual,
                               .onChanged = toggled(&reach.tillManual)});
    // The row is hidden for other kinds, so the message is dropped for them too; otherwise an
    // error would stand with no switch above it.
    const std::optional<QString> tillManualError =
        kindNow == kAggregator ? _serverError(u"tillManual"_s) : std::nullopt;
    _tillManualError->setText(tillManualError.value_or(QString()));
    _tillManualError->setVisible(tillManualError.has_value());
    _approvalRow->setVisible(noRevenue);
    _approvalRow->setParams({.title = ft.ptApprovalRequired(),
                             .note = ft.ptApprovalHint(),
                             .value = reach.approvalRequired,
                             .onChanged = toggled(&reach.approvalRequired)});

    // The save bar.
    _saveBar->setVisible(editable && (_isNew() || _dirty));
    // The handler is renewed on each pass, so an edit that makes the draft invalid takes it away
    // and one that mends the draft brings it back.
    _saveBar->setOnSave(valid() && !busy ? std::function<void()>([this] { _save(); }) : std::function<void()>());
    _saveBar->setError(_saveError);
}

#include "moc_payment_types_card.cpp"
