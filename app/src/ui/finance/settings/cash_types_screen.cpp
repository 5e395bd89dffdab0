/*
 * Lists the cash operation types, as a table on wide screens and as cards on narrow ones, and
 * edits them in a dialog. A load brings the types and redraws, then fetches the categories and
 * accounts the dialog chooses from. The rules stand apart from the widgets as free functions: a
 * type becomes a form, the form is checked, and the form becomes the change sent to the server. In
 * the dialog the callbacks share one form object, and each edit goes through one function that
 * also redraws the controls depending on it. After a save the list is loaded again.
 */
#include "ui/finance/settings/cash_types_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/when_empty.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/settings/cash_type_changes.h"
#include "ui/finance/settings/reference_page.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
// The name field enforces its limit itself through setMaxLength. QPlainTextEdit has no such
// property, so the description's limit is applied by hand in its textChanged handler.
constexpr int kNameLimit = 100;
constexpr int kDescriptionLimit = 300;

// An unknown code gives an empty text, not the raw code. cashTypeTexts and the facts line of the
// cards drop empty texts before joining, so such a code leaves no stray separator there.
QString label(const TextMap& map, const QString& code) {
    return map.value(code).value_or(QString());
}

// The order of the tests is the order in which both the table's requirements cell and the cards'
// facts line name them. A type that demands nothing gives an empty list and adds nothing to
// either.
QStringList requirementWords(const CashOperationType& type, const FinanceTexts& f, const CashDeskTexts& d) {
    QStringList words;
    if (type.commentRequired)
        words << f.withComment();
    if (type.photoRequired)
        words << f.withPhoto();
    if (type.approvalRequired)
        words << f.withApproval();
    if (type.smallPurchase)
        words << d.withSmallPurchase();
    if (type.sourceChoice)
        words << d.withSourceChoice();
    return words;
}

// A field with its caption over it, shown and hidden as one.
QWidget* captioned(std::function<QString(const Strings&)> text, QWidget* field, QWidget* below = nullptr) {
    // The box is made without a parent; the dialog's body hands it on in its list of widgets.
    // Because caption, field and the widget below sit in one box, the dialog can drop the whole
    // category or account choice by hiding one widget.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(fieldCaption(std::move(text)));
    column->addWidget(field);
    if (below)
        column->addWidget(below);
    return box;
}

QCoro::Task<void> saveType(BusinessController* c, const CashTypeForm& form) {
    return FinanceApi(*c).saveCashOperationType(cashTypeChange(form));
}

// Categories, then the accounts over the whole network; both or nothing. Other screens read
// these lists as the server sent them; here they are read once into records.
QCoro::Task<QPair<QList<MoneyCategory>, QList<TillAccount>>> choicesOf(BusinessController* c) {
    // The accounts are asked for only after the categories have come. An exception from either
    // await leaves before the pair is made, so the caller never gets half an answer.
    auto categoriesCall = FinanceApi(*c).categories();
    const QList<MoneyCategory> categories = co_await std::move(categoriesCall);
    auto accountsCall = FinanceApi(*c).accounts(true);
    const QList<TillAccount> accounts = co_await std::move(accountsCall);
    co_return qMakePair(categories, accounts);
}
} // namespace

// ---- The rules of the form ----------------------------------------------------------------------

CashTypeForm cashTypeForm(const std::optional<CashOperationType>& type,
                          const std::optional<CashOperationType>& templ) {
    // There are three cases. With a type, the form takes that type's values; with a template
    // alone, it takes direction, category and name from the template; with neither, it starts from
    // an empty type and the fallbacks below.
    CashTypeForm form;
    form.type = type;
    const CashOperationType t = type.value_or(CashOperationType());
    // A given type leaves this one empty, which switches the template off: nothing of an edited
    // type is filled in from elsewhere.
    const CashOperationType from = type ? CashOperationType() : templ.value_or(CashOperationType());
    const auto orElse = [](const QString& text, const QString& otherwise) {
        return text.isEmpty() ? otherwise : text;
    };
    // The first text that isn't empty wins: the type's direction, then the template's, then OUT.
    // The counterparty has no template step, so a template can't set it.
    form.direction = orElse(t.direction, orElse(from.direction, u"OUT"_s));
    form.counterparty = orElse(t.counterpartyKind, u"NONE"_s);
    // The target is worked out from the type's fields, the safe before the account: a type with
    // both branchSafe and an accountId gives SAFE. One with neither gives CATEGORY. Without a type
    // the form keeps the target that CashTypeForm starts with.
    if (type)
        form.target = t.branchSafe ? u"SAFE"_s : t.accountId.has_value() ? u"ACCOUNT"_s : u"CATEGORY"_s;
    form.categoryId = type ? t.categoryId : from.categoryId;
    form.accountId = t.accountId;
    form.name = type ? t.name : from.name;
    // The form holds the limit as the text of the input field. A type without a limit leaves it
    // empty, which the check and the conversion below both read as no limit.
    if (t.amountLimit)
        form.limit = amountInputText(*t.amountLimit);
    form.description = t.description.value_or(QString());
    form.smallPurchase = t.smallPurchase;
    form.sourceChoice = t.sourceChoice;
    form.commentRequired = t.commentRequired;
    form.photoRequired = t.photoRequired;
    form.approvalRequired = t.approvalRequired;
    form.active = t.active;
    // An empty list stands for the whole network, here as in cashTypeTexts and in the dialog's
    // branch chips.
    form.branches = t.restaurantIds;
    return form;
}

bool cashTypeSavable(const CashTypeForm& form) {
    // A name of nothing but spaces counts as empty, in step with cashTypeChange, which trims the
    // name before sending it.
    if (form.name.trimmed().isEmpty())
        return false;
    // Only the field that the target points to has to be filled. With SAFE neither id is needed.
    if (form.target == u"CATEGORY"_s && !form.categoryId)
        return false;
    if (form.target == u"ACCOUNT"_s && !form.accountId)
        return false;
    if (form.limit.isEmpty())
        return true;
    // An empty limit has already been accepted above. Text that can't be read as money gives no
    // value, and "0" gives an amount that isn't positive; both block the save.
    const std::optional<Money> limit = Money::tryInput(form.limit);
    return limit && limit->isPositive();
}

// Expects a form that cashTypeSavable has accepted. There a limit that isn't empty has been read
// successfully, so tryInput can't quietly turn an unreadable amount into no limit here.
CashOperationTypeChange cashTypeChange(const CashTypeForm& form) {
    return {.type = form.type,
            .direction = form.direction,
            .counterpartyKind = form.counterparty,
            .target = form.target,
            .categoryId = form.categoryId,
            .accountId = form.accountId,
            .name = form.name.trimmed(),
            .amountLimit = form.limit.isEmpty() ? std::nullopt : Money::tryInput(form.limit),
            .description = form.description.trimmed(),
            .smallPurchase = form.smallPurchase,
            .sourceChoice = form.sourceChoice,
            .commentRequired = form.commentRequired,
            .photoRequired = form.photoRequired,
            .approvalRequired = form.approvalRequired,
            .active = form.active,
            .restaurantIds = form.branches};
}

// Keeps the order of the given list and doesn't look at whether a category is active; _load has
// already sorted that out for the screen. The dialog calls it on each redraw, so its answer
// follows the direction and the small purchase switch.
QList<MoneyCategory> cashTypeCategories(const QList<MoneyCategory>& categories, const QString& direction,
                                        bool smallPurchase) {
    QList<MoneyCategory> out;
    for (const MoneyCategory& category : categories) {
        const QString& kind = category.kind;
        if (kind == u"CONTRA_REVENUE"_s || kind == u"REFUND"_s)
            continue;
        // This kind is settled completely here. For OUT it is offered with smallPurchase and left
        // out without it; for IN it is left out either way. The continue keeps it from the general
        // test below, which would let it through because it isn't REVENUE.
        if (kind == u"COGS"_s) {
            if (smallPurchase && direction == u"OUT"_s)
                out.append(category);
            continue;
        }
        // With IN every remaining kind passes, revenue included. With OUT revenue is the one left
        // out.
        if (direction == u"IN"_s || kind != u"REVENUE"_s)
            out.append(category);
    }
    return out;
}

// Gives the words shared by the table and the cards, in the language of the texts passed in. It
// keeps nothing between calls, so after a language change the callers simply call it again with
// the new texts.
CashTypeTexts cashTypeTexts(const CashOperationType& type, const FinanceTexts& f, const CashDeskTexts& d) {
    CashTypeTexts out;
    const QString& direction = type.direction;
    // An outgoing type without a category gets one fixed phrase in place of its direction and
    // effect.
    if (direction == u"OUT"_s && !type.categoryId) {
        out.operation = f.ctRevenueOut();
    } else {
        QStringList parts{label(f.directions(), direction), label(f.typeEffects(), type.effect)};
        parts.removeAll(QString());
        out.operation = parts.join(u", "_s);
    }
    if (type.counterpartyKind != u"NONE"_s)
        out.counterparty = label(f.counterpartyKinds(), type.counterpartyKind);
    QStringList where;
    if (type.branchSafe)
        where << f.branchSafe();
    // These tests don't exclude each other: a type that carries both a category name and an
    // account name lists both, separated by a comma.
    if (type.categoryName)
        where << f.categoryOf(*type.categoryName);
    if (type.accountName)
        where << f.accountNamed(*type.accountName);
    out.destination = where.join(u", "_s);
    if (type.amountLimit)
        out.limit = tenge(*type.amountLimit);
    out.requirements = requirementWords(type, f, d).join(u", "_s);
    const QStringList& branches = type.restaurantIds;
    // No branches means no restriction, so the text names the whole network instead of a count of
    // zero; three ids give branchesCount(3).
    out.branches = branches.isEmpty() ? f.wholeNetwork() : f.branchesCount(int(branches.size()));
    out.active = type.active;
    out.status = out.active ? f.onTill() : f.switchedOff();
    return out;
}

// ---- The screen ---------------------------------------------------------------------------------

CashTypesScreen::CashTypesScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"cashTypesScreen"_s);
    _column = referencePage(this, u"cashTypesScroll"_s);
    QWidget* body = _column->parentWidget();
    BoundTexts& texts = boundTexts(this);
    referenceAdd(_column, referenceNote(texts.text(_styles.make(body, 14, 400, TabroLabelStyles::Tone::muted, u"cashTypesNote"_s),
                                                   &FinanceTexts::cashTypesNote)));
    _newButton = texts.text(new TabroButton({.action = [this] { spawn(_edit(), u"new cash type"_s); },
                                             .glyph = TabroIcon::named(u"add"),
                                             .key = u"newCashType"_s},
                                            body),
                            &FinanceTexts::newType);
    referenceAdd(_column, _newButton, Qt::AlignLeft);
    // The redraw after a load uses the column, the button and this indicator, so they are all made
    // before the first load is started.
    _loading = new PageLoading(this, nullptr, body);
    referenceAdd(_column, _loading);
    spawn(_load(), u"cash types"_s);
}

// This one right decides about the button for a new type, the taps on rows and cards, and the card
// with the category changes.
bool CashTypesScreen::_creates() const {
    return RightsTable::allowsAction(controller(), u"money/createOperation"_s);
}

QList<MoneyCategory> CashTypesScreen::_categoriesFor(const QString& direction, bool smallPurchase) const {
    return cashTypeCategories(_categories, direction, smallPurchase);
}

// The list words itself: a table its heads and cells, a card its facts and status.
void CashTypesScreen::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

void CashTypesScreen::apply() {
    // Taps are wired while the list is being built, so a right that was gained or lost needs a
    // full redraw. As long as it is the same, the list is left alone.
    if (_creates() != _shownCreates)
        _redraw();
}

void CashTypesScreen::widthChanged(WidthClass) {
    // The redraw is needed only when the width crosses between table and cards. Other width
    // changes keep the widgets there are.
    if ((wideWidth()) != _table)
        _redraw();
}

// Runs at the start, as the dialog's refresh and after a save. It works in two stages, types first
// and choices second, and a failure in the second stage doesn't take away the list that the first
// has shown.
QCoro::Task<void> CashTypesScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto typesCall = guard(this, [c] { return FinanceApi(*c).cashOperationTypes(); });
        const std::optional<QList<CashOperationType>> types = co_await ticket.step(typesCall);
        // _types isn't touched in this case, so a reload without an answer keeps the list shown
        // before.
        if (!types)
            co_return;
        _types = *types;
        // The list needs only the types, so it appears now and doesn't wait for the two further
        // requests.
        _redraw();
        std::optional<QPair<QList<MoneyCategory>, QList<TillAccount>>> choices;
        try {
            auto choicesCall = choicesOf(c);
            choices = co_await ticket.step(choicesCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow must get past the catch below, which would otherwise swallow it
            // as if the choices had merely failed to arrive.
            throw;
        } catch (...) {
            // The choices are extras of the dialog: without them it shows its empty notes.
        }
        // The lists are cleared only after this test, so a failed reload leaves the choices of an
        // earlier load usable.
        if (!choices)
            co_return;
        // Inactive categories are dropped here. The dialog can still meet one as the current
        // category of an edited type, and then adds it as an extra option.
        _categories.clear();
        for (const MoneyCategory& category : choices->first)
            if (category.active)
                _categories.append(category);
        _accounts.clear();
        // An account has to be both active and of one of these three types to be offered as a
        // target. The dialog treats a current account that fails this like a missing one and adds
        // it separately.
        static const QStringList receiving{u"BANK"_s, u"PETTY_CASH"_s, u"MONEY_IN_TRANSIT"_s};
        for (const TillAccount& account : choices->second)
            if (account.status == u"ACTIVE"_s && receiving.contains(account.type))
                _accounts.append(account);
        _redraw();
    });
}

// Also called by apply and widthChanged, which may come before the types have loaded. In that case
// it sets the button and the loading indicator and returns without a list.
void CashTypesScreen::_redraw() {
    const bool creates = _creates();
    // What was drawn is remembered for apply and widthChanged, which compare it with the present
    // state to see whether a redraw is due.
    _shownCreates = creates;
    _table = wideWidth();
    _newButton->setVisible(creates);
    _loading->setVisible(!_types);
    // Deleting the list removes its rows and their callbacks with it. The pointer is cleared
    // because the return below may leave without a new list, and the next redraw would then delete
    // the same widget again.
    delete _list;
    _list = nullptr;
    // The card goes when the right is lost or no type is left to report on. If the conditions are
    // met again later, a fresh card is made, which starts with its default period and loads anew.
    if (_changes && !(creates && _types && !_types->isEmpty())) {
        delete _changes;
        _changes = nullptr;
    }
    if (!_types)
        return;
    const FinanceTexts& f = Strings::of(this).finance();
    if (_types->isEmpty()) {
        QLabel* none = tabroMakeLabel(nullptr, f.noCashTypes());
        none->setObjectName(u"noCashTypes"_s);
        tabroStyleLabel(none, 14, 400, theme().neutrals.muted);
        _list = none;
    } else {
        _list = _table ? _tableOf(*_types) : _cardsOf(*_types);
    }
    // The position is counted from the loading indicator, not from the end of the column: the
    // changes card outlives the list, and a new list must still land above it.
    _column->insertWidget(_column->indexOf(_loading) + 1, _list);
    if (creates && !_types->isEmpty() && !_changes) {
        // Made once and kept across redraws: it keeps its own period and answer. 20 px below the
        // list: the column's 16 and 4 of its own.
        _changes = new CashTypeChanges(controller(), [this](const CashOperationType& filled) {
            // The template holds a type's name, direction and category as the server names them.
            spawn(_edit(std::nullopt, filled), u"new cash type"_s);
        });
        _changes->setContentsMargins(0, 4, 0, 0);
        referenceAdd(_column, _changes);
    }
}

QWidget* CashTypesScreen::_tableOf(const QList<CashOperationType>& types) {
    auto* table = new TabroTable(_tableParams(types));
    table->setObjectName(u"cashTypesTable"_s);
    // The types are copied into the callback, so a language change words the same rows again
    // without a request and without relying on _types.
    retextOnLanguage(table, [this, table, types] { table->setParams(_tableParams(types)); });
    return table;
}

TabroTable::Params CashTypesScreen::_tableParams(const QList<CashOperationType>& types) {
    const FinanceTexts& f = Strings::of(this).finance();
    const CashDeskTexts& d = Strings::of(this).cashDesk();
    const QStringList heads = f.ctHead();
    // One share for each column, in the order of the cells below: name, operation, counterparty,
    // destination, limit, requirements, branches, status. The shares, the loop's count, the cells
    // and the style indexes have to change together: 4 is the limit column and 7 the status.
    // Should the texts hold fewer heads, heads.value gives an empty caption and doesn't read past
    // the end.
    const double shares[] = {1.3, 1.1, 0.9, 1.3, 0.8, 1.4, 0.8, 1.1};
    std::vector<TabroTableColumn> columns;
    for (int i = 0; i < 8; ++i)
        columns.push_back({.caption = heads.value(i), .share = shares[i], .numeric = i == 4});
    std::vector<TabroTableRow> rows;
    const bool creates = _creates();
    for (const CashOperationType& type : types) {
        const CashTypeTexts texts = cashTypeTexts(type, f, d);
        TabroTableRow row{.cells = {type.name, texts.operation, texts.counterparty, texts.destination,
                                    texts.limit, texts.requirements, texts.branches, texts.status},
                          .key = u"cashType-"_s + type.id};
        // Resized before the entries are written by index. Columns 1 to 6 keep the default style.
        row.styles.resize(8);
        row.styles[0] = {.weight = 500, .detail = type.description.value_or(QString())};
        row.styles[7] = {.badge = texts.active ? TabroStatus::success : TabroStatus::neutral};
        // The callback carries its own copy of the type, so a tap opens the record that the row
        // shows, whatever has happened to _types since. Without the right the row gets no tap at
        // all.
        if (creates)
            row.onTap = [this, type] { spawn(_edit(type), u"edit cash type"_s); };
        rows.push_back(std::move(row));
    }
    return {.columns = columns, .rows = rows, .spacing = 10, .fitRows = true};
}

QWidget* CashTypesScreen::_cardsOf(const QList<CashOperationType>& types) {
    const FinanceTexts& f = Strings::of(this).finance();
    const CashDeskTexts& d = Strings::of(this).cashDesk();
    const bool creates = _creates();
    auto* cards = new QWidget;
    cards->setObjectName(u"cashTypesCards"_s);
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const CashOperationType& type : types) {
        const CashTypeTexts texts = cashTypeTexts(type, f, d);
        auto* inside = new QWidget;
        auto* row = new QHBoxLayout(inside);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(4);
        QLabel* name = tabroMakeLabel(inside, type.name);
        name->setTextFormat(Qt::PlainText);
        tabroStyleLabel(name, 16, 600, theme().neutrals.text);
        lines->addWidget(name);
        if (type.description) {
            QLabel* about = tabroMakeLabel(inside, *type.description);
            about->setTextFormat(Qt::PlainText);
            tabroStyleLabel(about, 14, 400, theme().neutrals.text);
            lines->addWidget(about);
        }
        // A function, so that the first text and the one after a language change are built the
        // same way. Unlike the table, the line says nothing about branches when the type is for
        // the whole network: two ids add branchesCount(2), none adds nothing.
        const auto factsLine = [this, type] {
            const FinanceTexts& words = Strings::of(this).finance();
            const CashDeskTexts& desk = Strings::of(this).cashDesk();
            const CashTypeTexts typeTexts = cashTypeTexts(type, words, desk);
            QStringList facts{label(words.directions(), type.direction),
                              label(words.typeEffects(), type.effect), typeTexts.counterparty};
            if (type.branchSafe)
                facts << words.branchSafe();
            if (type.categoryName)
                facts << words.categoryOf(*type.categoryName);
            if (type.accountName)
                facts << words.accountNamed(*type.accountName);
            if (!typeTexts.limit.isEmpty())
                facts << words.limitOf(typeTexts.limit);
            facts << requirementWords(type, words, desk);
            const qsizetype branches = type.restaurantIds.size();
            if (branches > 0)
                facts << words.branchesCount(int(branches));
            // A NONE counterparty and codes without a word come out as empty texts. They are
            // removed here, or two separators would stand next to each other.
            facts.removeAll(QString());
            return facts.join(u" · "_s);
        };
        QLabel* small = tabroMakeLabel(inside, factsLine());
        small->setTextFormat(Qt::PlainText);
        tabroStyleLabel(small, 13, 400, theme().neutrals.muted);
        lines->addWidget(small);
        // The stretch gives the lines the spare width, while the badge keeps its own size at the
        // top right.
        row->addLayout(lines, 1);
        auto* status =
            new StatusBadge(texts.active ? TabroStatus::success : TabroStatus::neutral, texts.status, {}, inside);
        row->addWidget(status, 0, Qt::AlignTop);
        // Only the wording is redone. The badge's colour depends on whether the type is active,
        // which a language change doesn't alter.
        retextOnLanguage(inside, [this, small, status, factsLine, type] {
            small->setText(factsLine());
            status->label()->setText(
                cashTypeTexts(type, Strings::of(this).finance(), Strings::of(this).cashDesk()).status);
        });
        auto* card = new TabroCard({.child = inside}, cards);
        card->setObjectName(u"cashType-"_s + type.id);
        if (creates)
            card->setOnTap([this, type] { spawn(_edit(type), u"edit cash type"_s); });
        column->addWidget(card);
    }
    return cards;
}

// ---- The edit dialog ----------------------------------------------------------------------------

namespace {
using Options = std::vector<std::pair<QVariant, QString>>;

// The dialog's controls whose look follows the form; each redraw sets them from it.
struct EditParts {
    // The pointers are QPointers because the dialog's widgets can be destroyed while a callback
    // still refers to this struct; each then reads as null, and redraw tests them before use.
    QPointer<QWidget> categoryBox;
    QPointer<TabroSelect> category;
    QPointer<WhenEmpty> categoryNote;
    QPointer<QWidget> accountBox;
    QPointer<TabroSelect> account;
    QPointer<TabroSwitchRow> smallPurchase;
    QPointer<TabroSwitchRow> sourceChoice;
    // Each switch is kept with the function that makes its parameters, so a redraw can ask that
    // function again and get the form's present value.
    QList<QPair<QPointer<TabroSwitchRow>, std::function<TabroSwitchRowParams()>>> switches;
    QPointer<TabroFilterChip> allBranches;
    // The branch id stands beside its chip, so a redraw can look up in the form whether the chip
    // should be selected.
    QList<QPair<QString, QPointer<TabroFilterChip>>> branches;
    std::function<void()> redraw;
};

// A missing id stays a missing value and doesn't become a QVariant with an empty string, which
// would look like a choice.
std::optional<QVariant> chosen(const std::optional<QString>& id) {
    return id ? std::optional<QVariant>(*id) : std::nullopt;
}

} // namespace

// With a type it edits that type; with only a template it opens a new form filled from it; with
// neither it opens a blank one. The flow has a key of its own, different from the one used by
// _load, which it awaits itself at the end.
QCoro::Task<void> CashTypesScreen::_edit(std::optional<CashOperationType> type,
                                         std::optional<CashOperationType> templ) {
    return calls().runAwaited(u"edit"_s, [this, type, templ](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& f = Strings::of(this).finance();
        const FinanceTexts* texts = &f;
        const CashDeskTexts* desk = &Strings::of(this).cashDesk();
        const Strings* strings = &Strings::of(this);
        // The fields write to this one object, and valid and submit read it, so what is checked
        // and sent is what the fields last wrote.
        auto form = std::make_shared<CashTypeForm>(cashTypeForm(type, templ));
        auto errors = std::make_shared<FormErrors>();
        auto parts = std::make_shared<EditParts>();
        // What the dialog chooses from: the lists as they stand when it opens.
        const QList<MoneyCategory> categories = _categories;
        const QList<TillAccount> accounts = _accounts;
        QList<QPair<QString, QString>> branches;
        // With fewer than two branches there is nothing to choose, and the list stays empty, which
        // leaves the whole branch section out of the dialog. Branches already stored in the form
        // are then sent back unchanged.
        if (controller().branches().size() >= 2)
            for (const Branch& branch : controller().branches())
                branches.append({branch.id, branch.name});
        BusinessController* c = &controller();
        const bool isNew = !type.has_value();

        // Reads the form at each call, so the options follow the direction and the small purchase
        // switch. The count covers only the categories truly on offer: five allowed ones plus a
        // current one that is switched off give six options and a count of 5.
        const auto categoryOptions = [form, categories, texts](qsizetype* allowedCount) {
            Options options;
            const QList<MoneyCategory> allowed =
                cashTypeCategories(categories, form->direction, form->smallPurchase);
            bool listed = false;
            for (const MoneyCategory& category : allowed) {
                const QString& id = category.id;
                options.push_back({id, category.name});
                listed = listed || (form->categoryId && *form->categoryId == id);
            }
            // The form's category may be inactive or not allowed for this kind of operation.
            // Without an option of its own the select would hold a value it can't show. Its name
            // comes from the edited type, as the lists needn't contain it; failing that, the
            // general word for a category is used.
            if (form->categoryId && !listed) {
                const QString name =
                    form->type ? form->type->categoryName.value_or(texts->category()) : texts->category();
                options.push_back({*form->categoryId, texts->categoryOff(name)});
            }
            *allowedCount = allowed.size();
            return options;
        };
        const auto accountOptions = [form, accounts, texts] {
            Options options;
            bool listed = false;
            for (const TillAccount& account : accounts) {
                const QString& id = account.id;
                options.push_back({id, account.name});
                listed = listed || (form->accountId && *form->accountId == id);
            }
            // The same care for the account: one that _load filtered out is still shown as the
            // current choice, marked through accountClosed, and isn't silently lost when the
            // dialog opens.
            if (form->accountId && !listed) {
                const QString name =
                    form->type ? form->type->accountName.value_or(texts->account()) : texts->account();
                options.push_back({*form->accountId, texts->accountClosed(name)});
            }
            return options;
        };
        // Searches only the categories the dialog opened with. No id, or one that isn't among
        // them, gives an empty kind, so it doesn't count as COGS.
        const auto kindOf = [categories](const std::optional<QString>& id) {
            for (const MoneyCategory& category : categories)
                if (id && category.id == *id)
                    return category.kind;
            return QString();
        };

        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveCashType"_s,
                .body = [form, errors, parts, texts, desk, strings, branches, categoryOptions, accountOptions,
                         kindOf,
                         accountsCount = accounts.size()](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    // Every change redraws the parts that follow the form. Held weakly: the parts
                    // hold the callbacks that hold this.
                    const std::weak_ptr<EditParts> held = parts;
                    // Every field goes through here. The form is changed first and the redraw
                    // follows, so that the redraw reads the new values. The functions passed in
                    // capture locals by reference and must therefore be run before this returns,
                    // not stored for later.
                    const auto change = [edit, held](const std::function<void()>& what) {
                        edit(what);
                        if (const std::shared_ptr<EditParts> p = held.lock(); p && p->redraw)
                            p->redraw();
                    };
                    QList<QWidget*> out;

                    auto* name = new QLineEdit(form->name);
                    name->setObjectName(u"cashTypeName"_s);
                    name->setMaxLength(kNameLimit);
                    QObject::connect(name, &QLineEdit::textEdited, name,
                                     [change, form](const QString& text) { change([&] { form->name = text; }); });
                    // Deferred to the next turn of the event loop, because the field isn't in the
                    // dialog yet while the body is still being built. With name as the context,
                    // the call is dropped if the field is destroyed first.
                    QTimer::singleShot(0, name, [name] { name->setFocus(Qt::OtherFocusReason); });
                    out << captioned([](const Strings& s) { return s.finance().name(); }, name, new FormFieldError(errors, u"name"_s));

                    auto* description = new QPlainTextEdit(form->description);
                    description->setObjectName(u"cashTypeDescription"_s);
                    description->setTabChangesFocus(true);
                    // Room for three lines of text and 16 px around them: a line spacing of 18
                    // gives 70 px.
                    description->setFixedHeight(QFontMetrics(description->font()).lineSpacing() * 3 + 16);
                    // textChanged also fires for changes made by code, unlike the textEdited
                    // signal used for the line edits. That is why the handler has to guard against
                    // its own setPlainText.
                    QObject::connect(description, &QPlainTextEdit::textChanged, description, [description, change, form] {
                        QString text = description->toPlainText();
                        if (text.size() > kDescriptionLimit) {
                            // Pasted past the limit: cut, the caret at the end.
                            text.truncate(kDescriptionLimit);
                            // Without the blocker, setting the shortened text would run this
                            // handler again from within itself. A paste that makes 340 characters
                            // is cut to 300, and the form gets that text once, below.
                            const QSignalBlocker quiet(description);
                            description->setPlainText(text);
                            description->moveCursor(QTextCursor::End);
                        }
                        // The signal can come without a different text, for instance when typing
                        // past the limit at the end has just been cut off again. The form is then
                        // left alone and nothing is redrawn.
                        if (text != form->description)
                            change([&] { form->description = text; });
                    });
                    QLabel* descriptionHint = tabroMakeLabel(nullptr, texts->cashTypeDescriptionHint());
                    tabroStyleLabel(descriptionHint, 12, 400, TabroTheme::of().neutrals.muted);
                    out << captioned([](const Strings& s) { return s.finance().cashTypeDescription(); }, description, descriptionHint);

                    // Direction and counterparty can be chosen only while the type is new. For an
                    // existing type the same two facts appear as a plain line further down.
                    if (form->isNew()) {
                        Options directions;
                        for (const auto& [code, text] : texts->directions())
                            directions.push_back({code, text});
                        auto* direction = new TabroSelect({});
                        direction->setObjectName(u"cashTypeDirection"_s);
                        const QPointer<TabroSelect> shownDirection(direction);
                        direction->setParams({.value = QVariant(form->direction),
                                              .options = directions,
                                              .onChanged =
                                                  [change, form](const QVariant& value) {
                                                      // Picking the direction already set must not count
                                                      // as a change, since a change clears the category
                                                      // and both switches below.
                                                      if (value.toString() == form->direction)
                                                          return;
                                                      change([&] {
                                                          form->direction = value.toString();
                                                          // The allowed categories depend on the direction,
                                                          // and each of the two switches is shown for one
                                                          // direction only. A value kept from the old
                                                          // direction could stay in the form unseen.
                                                          form->categoryId.reset();
                                                          form->smallPurchase = false;
                                                          form->sourceChoice = false;
                                                      });
                                                  },
                                              .label = texts->direction()});
                        out << captioned([](const Strings& s) { return s.finance().direction(); }, direction);
                        const Options counterparties{{u"NONE"_s, texts->no()},
                                                     {u"SUPPLIER"_s, texts->supplier()},
                                                     {u"EMPLOYEE"_s, texts->employee()}};
                        auto* counterparty = new TabroSelect({});
                        counterparty->setObjectName(u"cashTypeCounterparty"_s);
                        counterparty->setParams(
                            {.value = QVariant(form->counterparty),
                             .options = counterparties,
                             .onChanged = [change, form](
                                              const QVariant& value) { change([&] { form->counterparty = value.toString(); }); },
                             .label = texts->counterparty()});
                        out << captioned([](const Strings& s) { return s.finance().counterparty(); }, counterparty);
                    } else {
                        QLabel* fixed = tabroMakeLabel(nullptr, label(texts->directions(), form->direction) + u" · "_s +
                                                                    label(texts->counterpartyKinds(), form->counterparty));
                        fixed->setObjectName(u"cashTypeFixed"_s);
                        tabroStyleLabel(fixed, 15, 600, TabroTheme::of().neutrals.text);
                        out << fixed;
                    }

                    const Options targets{{u"CATEGORY"_s, texts->targetCategory()},
                                          {u"SAFE"_s, texts->targetSafe()},
                                          {u"ACCOUNT"_s, texts->targetAccount()}};
                    auto* target = new TabroSelect({});
                    target->setObjectName(u"cashTypeTarget"_s);
                    target->setParams({.value = QVariant(form->target),
                                       .options = targets,
                                       .onChanged = [change, form](
                                                        const QVariant& value) { change([&] { form->target = value.toString(); }); },
                                       .label = texts->target()});
                    out << captioned([](const Strings& s) { return s.finance().target(); }, target);

                    // Made without options or callback on purpose: the redraw at the end of the
                    // body supplies them, and does so again after every change.
                    parts->category = new TabroSelect({});
                    parts->category->setObjectName(u"cashTypeCategory"_s);
                    // Starts at zero because the number of categories depends on the form; the
                    // redraw sets the real count.
                    parts->categoryNote = whenEmpty(parts->category, 0, strings->emptyChoice(u"cashCategories"_s));
                    parts->categoryBox = captioned([](const Strings& s) { return s.finance().category(); }, parts->categoryNote);
                    out << parts->categoryBox;

                    parts->account = new TabroSelect({});
                    parts->account->setObjectName(u"cashTypeAccount"_s);
                    // This count can be fixed when the dialog opens, because the accounts on offer
                    // don't depend on anything in the form.
                    auto* accountNote =
                        whenEmpty(parts->account, accountsCount, strings->emptyChoice(u"accounts"_s));
                    parts->accountBox = captioned([](const Strings& s) { return s.finance().account(); }, accountNote);
                    out << parts->accountBox;

                    auto* limit = new QLineEdit(form->limit);
                    limit->setObjectName(u"cashTypeLimit"_s);
                    // The validator has the field as its parent and is deleted with it. It works
                    // on the typing only; whether the amount is acceptable is decided by
                    // cashTypeSavable.
                    limit->setValidator(new AmountInputFormatter(limit));
                    limit->setPlaceholderText(texts->noLimit());
                    limit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    QObject::connect(limit, &QLineEdit::textEdited, limit,
                                     [change, form](const QString& text) { change([&] { form->limit = text; }); });
                    out << captioned([](const Strings& s) { return s.finance().limit(); }, limit, new FormFieldError(errors, u"amountLimit"_s));

                    // Builds a switch and enters it in the list that the redraw goes through. A
                    // switch made without this would keep the parameters it was created with.
                    const auto bound = [parts](const QString& key, std::function<TabroSwitchRowParams()> make) {
                        auto* row = new TabroSwitchRow(make());
                        row->setObjectName(key);
                        parts->switches.append({QPointer<TabroSwitchRow>(row), make});
                        return row;
                    };
                    parts->smallPurchase = bound(u"cashTypeSmallPurchase"_s, [form, desk, change, kindOf] {
                        return TabroSwitchRowParams{
                            .title = desk->smallPurchase(),
                            .note = desk->smallPurchaseNote(),
                            .value = form->smallPurchase,
                            .onChanged = [form, change, kindOf](bool on) {
                                change([&] {
                                    // The switch and the category change in one step, so one
                                    // redraw sees both. Otherwise it would find a COGS category
                                    // that is no longer allowed and list it as an option marked
                                    // through categoryOff.
                                    form->smallPurchase = on;
                                    // A cost-of-goods category is there only for small purchases.
                                    if (!on && kindOf(form->categoryId) == u"COGS"_s)
                                        form->categoryId.reset();
                                });
                            }};
                    });
                    out << parts->smallPurchase;
                    parts->sourceChoice = bound(u"cashTypeSourceChoice"_s, [form, desk, change] {
                        return TabroSwitchRowParams{
                            .title = desk->sourceChoice(),
                            .note = desk->sourceChoiceNote(),
                            .value = form->sourceChoice,
                            .onChanged = [form, change](bool on) { change([&] { form->sourceChoice = on; }); }};
                    });
                    out << parts->sourceChoice;
                    out << bound(u"cashTypeComment"_s, [form, texts, change] {
                        return TabroSwitchRowParams{
                            .title = texts->commentRequired(),
                            .value = form->commentRequired,
                            .onChanged = [form, change](bool on) { change([&] { form->commentRequired = on; }); }};
                    });
                    out << bound(u"cashTypePhoto"_s, [form, texts, change] {
                        return TabroSwitchRowParams{
                            .title = texts->photoRequired(),
                            .note = texts->photoRequiredNote(),
                            .value = form->photoRequired,
                            .onChanged = [form, change](bool on) { change([&] { form->photoRequired = on; }); }};
                    });
                    out << bound(u"cashTypeApproval"_s, [form, texts, change] {
                        return TabroSwitchRowParams{
                            .title = texts->approvalRequired(),
                            .note = texts->approvalRequiredNote(),
                            .value = form->approvalRequired,
                            .onChanged = [form, change](bool on) { change([&] { form->approvalRequired = on; }); }};
                    });

                    if (!branches.isEmpty()) {
                        QLabel* heading = tabroMakeLabel(nullptr, texts->typeBranches());
                        tabroStyleLabel(heading, 15, 600, TabroTheme::of().neutrals.text);
                        out << heading;
                        auto* chips = new QWidget;
                        auto* wrap = new WrapLayout(chips, 8);
                        // An empty list in the form means all branches, so this chip has no value
                        // of its own: pressing it clears the list whichever way it was toggled,
                        // and the redraw then selects it.
                        parts->allBranches = new TabroFilterChip(
                            {.label = texts->allBranches(),
                             .selected = form->branches.isEmpty(),
                             .onChanged = [change, form](bool) { change([&] { form->branches.clear(); }); },
                             .key = u"cashTypeAllBranches"_s});
                        wrap->addWidget(parts->allBranches);
                        for (const auto& [id, branchName] : branches) {
                            const QString branchId = id;
                            auto* one = new TabroFilterChip({.label = branchName,
                                                             .selected = form->branches.contains(branchId),
                                                             .onChanged =
                                                                 [change, form, branchId](bool) {
                                                                     change([&] {
                                                                         // The form decides between adding and removing, not
                                                                         // the state the chip reports. If A is the only
                                                                         // branch and is pressed, the list becomes empty, and
                                                                         // the redraw lights the chip for all branches.
                                                                         if (form->branches.contains(branchId))
                                                                             form->branches.removeAll(branchId);
                                                                         else
                                                                             form->branches.append(branchId);
                                                                     });
                                                                 },
                                                             .key = u"cashTypeBranch-"_s + id});
                            wrap->addWidget(one);
                            parts->branches.append({branchId, QPointer<TabroFilterChip>(one)});
                        }
                        out << chips;
                    }

                    // Only an existing type can be taken off the till here. A new one keeps the
                    // active value that cashTypeForm gave it.
                    if (!form->isNew())
                        out << bound(u"cashTypeActive"_s, [form, texts, change] {
                            return TabroSwitchRowParams{
                                .title = texts->showOnTill(),
                                .note = texts->showOnTillOff(),
                                .value = form->active,
                                .onChanged = [form, change](bool on) { change([&] { form->active = on; }); }};
                        });

                    // Brings everything that depends on the form up to date from the form alone,
                    // so it can run after any change without knowing what changed. The weak
                    // pointer is tried first: once the dialog's parts are gone there is nothing to
                    // redraw.
                    parts->redraw = [held, form, categoryOptions, accountOptions, change] {
                        const std::shared_ptr<EditParts> p = held.lock();
                        if (!p)
                            return;
                        const bool toCategory = form->target == u"CATEGORY"_s;
                        if (p->categoryBox)
                            p->categoryBox->setVisible(toCategory);
                        if (p->category) {
                            // Filled in by categoryOptions and passed to the note below, which
                            // must not count the extra option for a category that isn't allowed.
                            qsizetype allowed = 0;
                            Options options = categoryOptions(&allowed);
                            p->category->setParams(
                                {.value = chosen(form->categoryId),
                                 .options = std::move(options),
                                 .onChanged = [change, form](
                                                  const QVariant& value) { change([&] { form->categoryId = value.toString(); }); }});
                            // The number moves with the form: if the only two categories are COGS
                            // ones, an outgoing type has 0 choices with small purchase off and 2
                            // with it on.
                            if (p->categoryNote)
                                p->categoryNote->setChoices(allowed);
                        }
                        if (p->accountBox)
                            p->accountBox->setVisible(form->target == u"ACCOUNT"_s);
                        if (p->account)
                            p->account->setParams(
                                {.value = chosen(form->accountId),
                                 .options = accountOptions(),
                                 .onChanged = [change, form](
                                                  const QVariant& value) { change([&] { form->accountId = value.toString(); }); }});
                        // Small purchases concern outgoing operations booked to a category, so
                        // both conditions must hold. The source choice below is for incoming ones,
                        // and the two switches are never visible together.
                        if (p->smallPurchase)
                            p->smallPurchase->setVisible(form->direction == u"OUT"_s && toCategory);
                        if (p->sourceChoice)
                            p->sourceChoice->setVisible(form->direction == u"IN"_s);
                        const auto select = [](TabroFilterChip* chip, bool on) {
                            // A chip that already looks right is skipped, so a change elsewhere in
                            // the form doesn't reset the parameters of every chip. The null test
                            // covers a dialog without branch chips.
                            if (!chip || chip->params().selected == on)
                                return;
                            TabroFilterChipParams params = chip->params();
                            params.selected = on;
                            chip->setParams(std::move(params));
                        };
                        // With no branch in the form the chip for all is selected and the others
                        // aren't; as soon as one is added it is the reverse for the chips
                        // concerned.
                        select(p->allBranches, form->branches.isEmpty());
                        for (const auto& [id, chip] : p->branches)
                            select(chip, form->branches.contains(id));
                        // A switch's own press is still running: its new look is set after it.
                        for (const auto& [row, make] : p->switches)
                            QTimer::singleShot(0, row, [row = row, make = make] {
                                // The row may have been destroyed between the redraw and this
                                // call. make() runs only now, so it reads the form as it stands at
                                // this moment, including changes made since the timer was set.
                                if (row)
                                    row->setParams(make());
                            });
                    };
                    // The first run gives the category and account selects their options and hides
                    // the fields that don't fit the starting form. Without it they would stay
                    // empty until the first edit.
                    parts->redraw();
                    return out;
                },
                .valid = [form] { return cashTypeSavable(*form); },
                .errors = errors,
                .refresh = [this] { return _load(); },
                .submit = [c, form] { return saveType(c, *form); },
                .texts =
                    [isNew](const Strings& s) {
                        const FinanceTexts& f = s.finance();
                        return FormDialogTexts{.title = isNew ? f.newType() : f.cashTypeTitle(),
                                               .actionLabel = isNew ? f.create() : f.save()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        // Nothing was saved, so there is no message to show and no reason to load the list again.
        if (!saved)
            co_return;
        showInfo(this, isNew ? Strings::of(this).finance().typeCreated() : Strings::of(this).finance().typeSaved());
        // Awaited as part of this flow, so the edit isn't over until the reload has finished.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

#include "moc_cash_types_screen.cpp"
