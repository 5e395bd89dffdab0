/*
 * Shows a business's payment types as cards and lets someone with the network settings right add
 * or change one in a form dialog. A load fetches the types first and draws the cards, then fetches
 * the categories and accounts that the dialog offers. The dialog works on a shared draft: controls
 * write into it, one sync function shows, hides and refills controls from it, and the submit step
 * sends it. After a successful save the same load runs again, so the cards are redrawn from the
 * server's answer and not from the draft.
 */
#include "ui/payments/payment_types_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/finance/settings/payment_type_choices.h"
#include "ui/finance/settings/reference_page.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Every load runs under this one key. It can't equal an edit's key, which is "new" or starts with
// "edit:", so a load started from inside an edit has a key of its own.
const QString kLoad = u"load"_s;
const QString kNoRevenue = u"NO_REVENUE"_s;
// The card's small line: kind, system mark, category, account, limit, whole-order mark.
const PaymentTypeLine kFacts{.facts = {PaymentTypeFact::kind, PaymentTypeFact::system,
                                       PaymentTypeFact::category, PaymentTypeFact::account,
                                       PaymentTypeFact::limit, PaymentTypeFact::wholeOrder},
                             .kindUnlessName = true};

// The caption is a function of Strings and not a finished text, so the wording can be asked for
// again. The layout makes field a child of holder, so hiding the returned widget hides caption and
// field together. The holder has no parent until the caller places it.
QWidget* captioned(std::function<QString(const Strings&)> caption, QWidget* field) {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(fieldCaption(std::move(caption)));
    column->addWidget(field);
    return holder;
}

// The start text goes in before the limit, and setMaxLength cuts what is longer: with a limit of
// 20, a start of 25 characters leaves the first 20 in the field. The limit counts every character,
// separators included.
QLineEdit* lineField(const QString& key, const QString& start, int limit, const QString& placeholder = {}) {
    auto* field = new QLineEdit(start);
    field->setObjectName(key);
    field->setMaxLength(limit);
    field->setPlaceholderText(placeholder);
    return field;
}

// Carries both answers unfiltered through one guarded call; _load narrows them when it stores
// them.
struct Lists {
    QList<MoneyCategory> categories;
    QList<TillAccount> accounts;
};

// The accounts are requested only after the categories have arrived, so an exception from the
// first call means the second is never sent. The controller is held by reference across both waits
// and must outlive the task.
QCoro::Task<Lists> fetchLists(BusinessController& c) {
    auto categoriesCall = FinanceApi(c).categories();
    QList<MoneyCategory> categories = co_await std::move(categoriesCall);
    auto accountsCall = FinanceApi(c).accounts(true);
    QList<TillAccount> accounts = co_await std::move(accountsCall);
    co_return Lists{.categories = std::move(categories), .accounts = std::move(accounts)};
}
} // namespace

// The column and its parts are made once here and stay for the tab's life; later loads replace
// only what is inside _cards, and apply() only switches what is visible.
PaymentTypesTab::PaymentTypesTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"paymentTypesTab"_s);
    _column = referencePage(this, u"paymentTypesScroll"_s);
    // Parts are created as children of the widget that carries the column, not of the tab itself,
    // so they belong to the scrolled page.
    QWidget* body = _column->parentWidget();
    BoundTexts& texts = boundTexts(this);
    // The words' inks follow the theme where they stand: a new theme keeps every part.
    QLabel* intro = texts.text(inkedLabel(body, QString(), 14, 400, LabelInk::muted, u"paymentTypesIntro"_s),
                               &SettingsTexts::paymentTypesIntro);
    referenceAdd(_column, referenceNote(intro));
    _newType = texts.text(new TabroButton({.action = [this] { spawn(_edit(std::nullopt), u"new payment type"_s); },
                                           .glyph = TabroIcon::named(u"add"),
                                           .key = u"newPaymentType"_s},
                                          body),
                          &SettingsTexts::newType);
    referenceAdd(_column, _newType, Qt::AlignLeft);
    _loading = new PageLoading(this, nullptr, body);
    referenceAdd(_column, _loading);
    _empty = texts.text(inkedLabel(body, QString(), 14, 400, LabelInk::muted, u"noPaymentTypes"_s),
                        &SettingsTexts::noPaymentTypes);
    referenceAdd(_column, _empty);
    _cards = new QWidget(body);
    _cards->setObjectName(u"paymentTypeCards"_s);
    auto* cards = new QVBoxLayout(_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(10);
    referenceAdd(_column, _cards);
    // Must come after the button, loading part, empty text and card holder exist, because apply()
    // uses all four pointers without a check. With no types yet, it leaves the loading part
    // showing.
    apply();
    spawn(_load(), u"payment types"_s);
}

// Asked from the controller each time and not stored, because the right can change while the tab
// is open.
bool PaymentTypesTab::_manages() const {
    return controller().networkSettings();
}

// Works on the stored account list, so the result is only as fresh as the last load that got both
// lists.
QList<TillAccount> PaymentTypesTab::accountsFor(const QString& kind) const {
    return paymentAccountsFor(_accounts, kind);
}

void PaymentTypesTab::apply() {
    // The right comes and goes with the central state.
    _newType->setVisible(_manages());
    // One of three states shows at a time: no value in _types means loading, a value with no
    // entries shows the empty text, and one or more entries show the cards. An empty list is
    // therefore an answer, not a pending load.
    _loading->setVisible(!_types);
    _empty->setVisible(_types && _types->isEmpty());
    _cards->setVisible(_types && !_types->isEmpty());
}

// Draws the cards from _types, so _types must be set before the call. The right is read once for
// the whole pass.
void PaymentTypesTab::_rebuild() {
    QLayout* box = _cards->layout();
    // The old cards go first; without this, each reload would add a second set below the first.
    tabroEmptyLayout(box);
    const Strings& strings = Strings::of(this);
    const SettingsTexts& t = strings.settings();
    const bool manages = _manages();
    for (const PaymentType& type : _types.value_or(QList<PaymentType>())) {
        auto* inner = new QWidget;
        auto* row = new QHBoxLayout(inner);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel* name = themedLabel(type.name, 15, 600, textInk, u"paymentTypeTitle"_s);
        texts->addWidget(name);
        QLabel* line = nullptr;
        // Without facts no label is made and line stays null, which the language callback below
        // has to check.
        if (const QString facts = paymentTypeLine(type, kFacts, strings, {}); !facts.isEmpty()) {
            line = themedLabel(facts, 13, 400, mutedInk, u"paymentTypeFacts"_s);
            texts->addWidget(line);
        }
        row->addLayout(texts, 1);
        // Anything other than true counts as off. The result is kept so that the badge's colour
        // and its later re-wording agree.
        const bool on = type.active == true;
        auto* badge =
            new StatusBadge(on ? TabroStatus::success : TabroStatus::neutral, on ? t.onTill() : t.typeOff());
        badge->setObjectName(u"paymentTypeBadge"_s);
        // The card re-words itself: a focused card keeps the focus.
        retextOnLanguage(inner, [this, type, line, badge, on] {
            // The strings are looked up inside the callback, since the ones read at the top of the
            // pass belong to the language of that moment. The callback has its own copy of the
            // type, so it doesn't depend on _types, which a reload replaces.
            const Strings& now = Strings::of(this);
            if (line)
                line->setText(paymentTypeLine(type, kFacts, now, {}));
            badge->label()->setText(on ? now.settings().onTill() : now.settings().typeOff());
        });
        row->addWidget(badge, 0, Qt::AlignTop);
        // Left empty without the right, so the card gets no action. The action holds a copy of the
        // type as it was drawn, and _edit checks the right again because a card can outlive it.
        std::function<void()> tap;
        if (manages)
            tap = [this, type] { spawn(_edit(type), u"edit payment type"_s); };
        auto* card = new TabroCard({.child = inner, .onTap = std::move(tap)});
        // The id makes each card's object name its own: a type with id 7 gives "paymentType-7".
        card->setObjectName(u"paymentType-"_s + type.id);
        box->addWidget(card);
    }
    // Runs after the cards are built, so the loading part gives way to a filled list or to the
    // empty text.
    apply();
    referenceRelayout(_cards);
}

// Works in two stages so that the cards need not wait for the dialog's lists. Both the first load
// and every reload come through here.
QCoro::Task<void> PaymentTypesTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto typesCall = guard(this, [c] { return FinanceApi(*c).paymentTypes(); });
        const std::optional<QList<PaymentType>> types = co_await ticket.step(typesCall);
        // Without an answer nothing is touched: earlier types, cards and lists stay as they were.
        if (!types)
            co_return;
        _types = *types;
        _rebuild();
        // Both lists or neither: a half-read pair would offer accounts without categories.
        auto listsCall = loadGuarded(
            this, [c] { return fetchLists(*c); }, true);
        const std::optional<Lists> lists = co_await ticket.step(listsCall);
        // The cards already drawn stay, and _categories and _accounts keep their earlier values
        // together.
        if (!lists)
            co_return;
        // The lists are narrowed once here, so every dialog opened later starts from the narrowed
        // ones.
        _categories = expenseCategories(lists->categories);
        _accounts = networkAccounts(lists->accounts);
    });
}

// Handles both cases: no type means a new one, a type means changing that one. The steps are the
// right, the draft, the dialog, the message and the reload, and each early return skips all that
// follows.
QCoro::Task<void> PaymentTypesTab::_edit(std::optional<PaymentType> type) {
    // The key is separate for each type: id 7 gives "edit:7", while creating uses "new".
    const QString key = type ? u"edit:"_s + type->id : u"new"_s;
    return calls().runAwaited(key, [this, type](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Checked here as well as on the button and cards, because the right may have gone since
        // they were drawn.
        if (!_manages())
            co_return;
        const Strings* all = &Strings::of(this);
        const SettingsTexts* t = &all->settings();
        const bool existing = type.has_value();
        // One draft is shared by the body's handlers, the validity check and the submit step, so
        // what is checked and sent is what the controls last wrote.
        auto form = std::make_shared<PaymentTypeDraft>(PaymentTypeDraft::of(type, kNoRevenue));
        // Whether the dialog offers the account choice now; the update body follows it.
        auto withAccount = std::make_shared<bool>(false);
        // Copies, because the dialog's refresh can run _load and replace the members while the
        // dialog is open; its choices stay the ones it opened with.
        const QList<MoneyCategory> categories = _categories;
        const QList<TillAccount> accounts = _accounts;
        auto errors = std::make_shared<FormErrors>();
        BusinessController* c = &controller();
        const QString typeId = type ? type->id : QString();

        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"savePaymentType"_s,
                .body = [all, t, form, type, existing, categories, accounts, withAccount,
                         errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    // Every control is made once; a change shows, hides and refills them.
                    auto sync = std::make_shared<std::function<void()>>();

                    TabroSelect* kindChoice = nullptr;
                    if (!existing) {
                        // The handler holds sync before sync has a body; the function is assigned
                        // only once all controls exist. Calling it earlier would throw
                        // std::bad_function_call, so nothing may trigger this handler while the
                        // body is still being built.
                        kindChoice = new TabroSelect({.value = QVariant(form->kind),
                                                      .options = newPaymentKindOptions(*t),
                                                      .onChanged =
                                                          [form, edit, sync](const QVariant& value) {
                                                              const QString kind = value.toString();
                                                              // An empty value is no choice, and picking the
                                                              // current kind again must not run setKind a second
                                                              // time on fields already filled in.
                                                              if (kind.isEmpty() || kind == form->kind)
                                                                  return;
                                                              edit([&] {
                                                                  // The kind is set before sync runs, because sync
                                                                  // reads everything from the draft. Both happen
                                                                  // inside one edit.
                                                                  form->setKind(kind);
                                                                  (*sync)();
                                                              });
                                                          },
                                                      .label = t->kind()});
                        kindChoice->setObjectName(u"paymentTypeKind"_s);
                        out << captioned([](const Strings& s) { return s.settings().kind(); }, kindChoice);
                    } else {
                        // The kind of an existing type is plain text with no handler, so it can't
                        // be changed here, and sync runs only once for such a dialog.
                        QLabel* kindIs = tabroMakeLabel(nullptr, t->kindIs(t->paymentKind(form->kind)));
                        kindIs->setObjectName(u"paymentTypeKindIs"_s);
                        kindIs->setTextFormat(Qt::PlainText);
                        tabroStyleLabel(kindIs, 14, 500, TabroTheme::of().neutrals.text);
                        out << kindIs;
                    }
                    QLabel* hint = tabroMakeLabel(nullptr, QString());
                    hint->setObjectName(u"paymentTypeKindHint"_s);
                    tabroStyleLabel(hint, 13, 400, TabroTheme::of().neutrals.muted);
                    out << hint;

                    // Stays null for an existing type, which is why sync tests it before use.
                    QWidget* terminal = nullptr;
                    if (!existing) {
                        auto* choice =
                            new TabroSelect({.value = QVariant(form->terminal),
                                             .options = paymentTerminalOptions(*t),
                                             .onChanged =
                                                 [form, edit](const QVariant& value) {
                                                     // An empty value is ignored, so the draft keeps its
                                                     // last terminal. Hiding the control for another kind
                                                     // doesn't clear the draft's terminal either.
                                                     if (!value.toString().isEmpty())
                                                         edit([&] { form->terminal = value.toString(); });
                                                 },
                                             .label = t->terminal()});
                        choice->setObjectName(u"paymentTypeTerminal"_s);
                        terminal = captioned([](const Strings& s) { return s.settings().terminal(); }, choice);
                        out << terminal;
                    }

                    QLineEdit* name =
                        lineField(u"paymentTypeName"_s, form->name, PaymentTypeDraft::nameLength);
                    // textEdited fires only for the user's typing, not for setText. The inner
                    // function takes typed by reference, so it must run before the handler
                    // returns.
                    QObject::connect(name, &QLineEdit::textEdited, name, [form, edit](const QString& typed) {
                        edit([&] { form->name = typed; });
                    });
                    out << captioned([](const Strings& s) { return s.settings().name(); }, name) << new FormFieldError(errors, u"name"_s);
                    QLineEdit* receipt = lineField(u"paymentTypeReceipt"_s, form->receiptName,
                                                   PaymentTypeDraft::receiptLength, t->likeName());
                    QObject::connect(
                        receipt, &QLineEdit::textEdited, receipt,
                        [form, edit](const QString& typed) { edit([&] { form->receiptName = typed; }); });
                    out << captioned([](const Strings& s) { return s.settings().receiptName(); }, receipt)
                        << new FormFieldError(errors, u"receiptName"_s);

                    // The type's own category stays choosable when the list no longer has it.
                    const PaymentChoiceOptions categoryOptions =
                        paymentCategoryOptions(categories, type, *t, PaymentTypeWording::asCame);
                    // Made without value or options; the sync call at the end of the body fills it
                    // before the list of controls is returned.
                    auto* category = new TabroSelect({});
                    category->setObjectName(u"paymentTypeCategory"_s);
                    const auto categoryParams = [form, edit, categoryOptions, t]() {
                        // Built anew on each call so that the value is the draft's category at
                        // that moment; a draft without one gives the select no value.
                        return TabroSelectParams{
                            .value =
                                form->categoryId ? std::optional(QVariant(*form->categoryId)) : std::nullopt,
                            .options = categoryOptions,
                            .onChanged =
                                [form, edit](const QVariant& value) {
                                    // An empty choice is dropped, so a category once set can be
                                    // replaced here but not cleared.
                                    if (!value.toString().isEmpty())
                                        edit([&] { form->categoryId = value.toString(); });
                                },
                            .label = t->expenseCategory()};
                    };
                    QWidget* categoryField = captioned([](const Strings& s) { return s.settings().expenseCategory(); }, category);
                    out << categoryField << new FormFieldError(errors, u"categoryId"_s);

                    QLineEdit* limit = lineField(u"paymentTypeLimit"_s, form->limit, 20, t->noLimit());
                    limit->setValidator(new AmountInputFormatter(limit));
                    limit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    // textChanged also reports text set by code, unlike textEdited, so the handler
                    // compares with the draft first and starts no edit when nothing differs.
                    QObject::connect(limit, &QLineEdit::textChanged, limit,
                                     [form, edit](const QString& typed) {
                                         if (typed != form->limit)
                                             edit([&] { form->limit = typed; });
                                     });
                    QWidget* limitField = captioned([](const Strings& s) { return s.settings().orderLimit(); }, limit);
                    out << limitField << new FormFieldError(errors, u"orderLimit"_s);

                    auto* account = new TabroSelect({});
                    account->setObjectName(u"paymentTypeAccount"_s);
                    QWidget* accountField = captioned([](const Strings& s) { return s.settings().account(); }, account);
                    out << accountField << new FormFieldError(errors, u"accountId"_s);

                    auto* combinable = new TabroSwitchRow(
                        {.title = t->combinable(),
                         .value = form->combinable,
                         .onChanged = [form, edit](bool on) { edit([&] { form->combinable = on; }); }});
                    combinable->setObjectName(u"paymentTypeCombinable"_s);
                    out << combinable;
                    // Only an existing type can be switched on or off; for a new one the draft's
                    // starting value is left alone.
                    if (existing) {
                        auto* active = new TabroSwitchRow(
                            {.title = t->showOnTill(),
                             .note = t->offStaysInHistory(),
                             .value = form->active,
                             .onChanged = [form, edit](bool on) { edit([&] { form->active = on; }); }});
                        active->setObjectName(u"paymentTypeActive"_s);
                        out << active;
                    }

                    *sync = [=] {
                        // Everything is derived again from the draft, so the order of earlier
                        // changes doesn't matter. For a new type of kind CARD the terminal shows,
                        // and for any other kind it hides. When noRevenue() is true, category and
                        // limit show and the combinable switch hides; when it is false, the
                        // reverse.
                        const QString kind = form->kind;
                        const bool noRevenue = form->noRevenue();
                        hint->setText(t->paymentKindHint(kind));
                        // A kind without a hint leaves no blank line in the form.
                        hint->setVisible(!hint->text().isEmpty());
                        if (terminal)
                            terminal->setVisible(kind == u"CARD");
                        // The holder is hidden, not just the select, so its caption goes too.
                        categoryField->setVisible(noRevenue);
                        category->setParams(categoryParams());
                        limitField->setVisible(noRevenue);
                        // The choice depends on the draft's kind and account as well as the
                        // original type, so it is worked out on each sync. Its offered flag is
                        // stored for the submit step, which keeps the visible field and the sent
                        // body in step.
                        PaymentAccountChoice choice =
                            paymentAccountChoice(*form, type, accounts, *all, PaymentTypeWording::asCame);
                        *withAccount = choice.offered;
                        accountField->setVisible(*withAccount);
                        account->setParams(TabroSelectParams{
                            .value = choice.value,
                            .options = std::move(choice.options),
                            .onChanged =
                                [form, edit](const QVariant& value) {
                                    // Unlike the category, an empty value counts here: it clears
                                    // the account in the draft.
                                    const QString id = value.toString();
                                    edit([&] {
                                        form->accountId = id.isEmpty() ? std::nullopt : std::optional(id);
                                    });
                                },
                            .label = t->account()});
                        combinable->setVisible(!noRevenue);
                    };
                    (*sync)();
                    return out;
                },
                .valid = [form] { return form->valid(); },
                .errors = errors,
                .refresh = [this] { return _load(); },
                .submit = [c, form, existing, typeId, withAccount]() -> QCoro::Task<void> {
                    // withAccount is read when the user submits, not when the dialog opens, so it
                    // reflects the last kind chosen. A new type is sent without an id, an existing
                    // one with its own.
                    auto saveCall = sendPaymentType(c, existing ? std::optional(typeId) : std::nullopt, *form,
                                                    {.update = existing, .withAccount = *withAccount});
                    co_await std::move(saveCall);
                },
                .texts =
                    [existing](const Strings& s) {
                        // Title and button text come from the strings passed in, not from those
                        // captured when the dialog opened.
                        const SettingsTexts* t = &s.settings();
                        const Strings& strings = s;
                        return FormDialogTexts{.title = existing ? t->paymentType() : t->newPaymentType(),
                                               .actionLabel =
                                                   existing ? strings.common().save() : t->createType()};
                    }});
        // False means nothing was saved, so there is neither a message nor a reload.
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // Looked up again because the language may have changed while the dialog was open.
        const SettingsTexts& now = Strings::of(this).settings();
        showInfo(this, existing ? now.paymentTypeSaved() : now.paymentTypeCreated());
        // The reload is awaited inside the edit, so the edit's call ends only after the load has
        // finished.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

#include "ui/payments/moc_payment_types_screen.cpp"
