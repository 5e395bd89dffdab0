/*
 * Loads the payment types, lists them as rows grouped by kind and filtered by the search, and
 * opens the chosen one in a card. Data comes in through _loading, which stores the types,
 * repaints, and then adds the accounts and categories. apply brings rows, card and choice into
 * line with _types and _choice; typing in the search renews just the rows. _choice holds the
 * chosen id, the creating state and the dirty mark, and calls back into apply. A card's save goes
 * through _saved, which changes the local list first and then loads it again.
 */
#include "ui/finance/settings/payment_types_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/settings/settings_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/finance/settings/payment_type_choices.h"
#include "ui/finance/settings/payment_types_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The key the load runs under. loading() in the header asks for the same text, so the two must
// stay equal.
const QString kLoad = QStringLiteral("load");

// The row's subtitle: kind, where it is offered, the till and approval marks, account,
// category, limit and the system mark.
const PaymentTypeLine kSubtitle{.facts = {PaymentTypeFact::kind, PaymentTypeFact::where,
                                          PaymentTypeFact::tillManual, PaymentTypeFact::approval,
                                          PaymentTypeFact::account, PaymentTypeFact::category,
                                          PaymentTypeFact::limit, PaymentTypeFact::system},
                                .wording = PaymentTypeWording::plain};

// Both lists travel together, so the page takes over a full pair or nothing.
struct Lists {
    QList<MoneyAccount> accounts;
    QList<MoneyCategory> categories;
};

// The accounts and categories the card offers: a help, not the page, so a failure is dropped
// and the lists keep what they had.
QCoro::Task<std::optional<Lists>> quietLists(BusinessController* c) {
    try {
        auto accountsCall = FinanceApi(*c).accounts(true);
        QList<MoneyAccount> accounts = co_await std::move(accountsCall);
        // The second request is made once the first has answered; if either throws, the result of
        // both is given up.
        auto categoriesCall = FinanceApi(*c).categories();
        const QList<MoneyCategory> categories = co_await std::move(categoriesCall);
        // Inactive categories are left out here, so the card does not offer them.
        QList<MoneyCategory> active;
        for (const MoneyCategory& category : categories)
            if (category.active)
                active.append(category);
        co_return Lists{.accounts = std::move(accounts), .categories = std::move(active)};
    } catch (...) {
        // Not the same as empty lists: a success without accounts replaces the earlier ones, while
        // nullopt makes _loading leave them alone.
        co_return std::nullopt;
    }
}

} // namespace

// Lowers the type's text but not the query, so a query with a capital letter would match nothing.
// Name and receipt name are searched as one text: "Gift card" and "Voucher" become "gift card
// voucher", which the query "card vou" matches across the blank.
bool paymentTypeShown(const PaymentType& type, const QString& query) {
    if (query.isEmpty())
        return true;
    const QString joined = type.name + u' ' + type.receiptName;
    return joined.toLower().contains(query);
}

// ---- the painted rows

PaymentTypeRows::PaymentTypeRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : ListChoiceRows(std::move(onTap), parent) {
    setObjectName(QStringLiteral("paymentTypeRows"));
    setStickyHeadings(true);
}

// ---- the page

PaymentTypesScreen::PaymentTypesScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent),
      _choice(this, calls(),
              {.keepSameChoice = true,
               .first =
                   [this] {
                       // The first row as shown, in the order of kinds and after the search, which
                       // need not be the first entry of _types. With nothing listed there is no id
                       // to offer.
                       const QList<PaymentType> listed = _listed();
                       return listed.isEmpty() ? std::nullopt : std::optional(listed.first().id);
                   },
               .apply = [this] { apply(); }}) {
    setObjectName(QStringLiteral("paymentTypesScreen"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    // _search and _newType get their values inside this callback, so nothing may use them before
    // it has run.
    const ListCardColumn column =
        makeListCardColumn(this, u"paymentTypes"_s, [this](QWidget* master, QVBoxLayout* head) {
            _search = new QLineEdit(master);
            _search->setObjectName(QStringLiteral("paymentTypeSearch"));
            _search->setClearButtonEnabled(true);
            connect(_search, &QLineEdit::textChanged, this, [this](const QString& text) {
                // Trimmed and lowered here, as paymentTypeShown expects it. Typing renews the rows
                // and leaves the card alone, so a chosen type that the search filters out stays
                // open with its edits.
                _query = text.trimmed().toLower();
                _rebuildRows();
            });
            BoundTexts& texts = boundTexts(this);
            texts.placeholder(_search, &FinanceTexts::ptSearch);
            texts.bind(_search, [search = _search](const Strings& s) { search->setAccessibleName(s.finance().ptSearch()); });
            head->addWidget(_search);
            _newType = new TabroButton({.glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .key = QStringLiteral("newPaymentType")},
                                       master);
            head->addWidget(texts.text(_newType, &SettingsTexts::newType), 0, Qt::AlignLeft);
        });
    _master = column.master;
    BoundTexts& texts = boundTexts(this);
    _intro = texts.text(column.intro, &SettingsTexts::paymentTypesIntro);
    _list = column.list;
    _progress = new TabroSpinner(28, column.listBody);
    _progress->setObjectName(QStringLiteral("paymentTypesLoading"));
    column.add(_progress, Qt::AlignHCenter);
    _empty = texts.text(mutedListLine(QStringLiteral("paymentTypesEmpty"), column.listBody), &SettingsTexts::noPaymentTypes);
    column.add(_empty);
    // The row of a type not saved yet; its texts come with the language.
    _newRow = new TabroMasterRow({.selected = true, .onTap = [] {}}, column.listBody);
    _newRow->setObjectName(QStringLiteral("paymentType-new"));
    texts.bind(_newRow, [row = _newRow](const Strings& s) { row->setTexts(s.settings().newPaymentType(), s.finance().ptNotSaved()); });
    column.add(_newRow);
    _notFound = texts.text(mutedListLine(QStringLiteral("paymentTypesNotFound"), column.listBody), &FinanceTexts::ptNotFound);
    column.add(_notFound);
    _rows = new PaymentTypeRows([this](const QString& id) { spawn(_select(id, false), u"payment type"_s); },
                                column.listBody);
    column.add(_rows);

    _body = makeListCardPage(
                this, {.master = _master,
                       .pickIcon = TabroIcon::named(u"payments"),
                       .pickTitle = &FinanceTexts::ptPickTitle,
                       .pickText = &FinanceTexts::ptPickText,
                       .insets = pagePadding(this),
                       .onClose = [this] { spawn(_select(std::nullopt, false), u"payment types back"_s); }})
                .frame;
    root->addWidget(_body, 1);

    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"payment types"_s); });

    restyle();
    // A first pass while _types is still unset: the spinner shows and the button for a new type
    // has no action. The load started next fills in the rest.
    apply();
    spawn(_load(), u"payment types"_s);
}

PaymentTypesScreen::~PaymentTypesScreen() = default;

QCoro::Task<void> PaymentTypesScreen::load() {
    return _load();
}

QCoro::Task<void> PaymentTypesScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

// Works in two stages, so the list can show without waiting for the accounts and categories. When
// the first stage yields nothing the load ends there, and _types keeps what it had, be it unset or
// the earlier list.
QCoro::Task<void> PaymentTypesScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto typesCall = guard(this, [c] { return FinanceApi(*c).paymentTypes(); });
    const std::optional<QList<PaymentType>> types = co_await ticket.step(typesCall);
    if (!types)
        co_return;
    _types = *types;
    // The page is renewed before the signal, so a receiver finds the rows already up to date. The
    // accounts and categories are not asked for until after it, so a receiver cannot count on
    // them.
    apply();
    Q_EMIT typesLoaded();
    auto listsCall = quietLists(c);
    const std::optional<Lists> lists = co_await ticket.step(listsCall);
    if (!lists)
        co_return;
    _accounts = lists->accounts;
    _categories = lists->categories;
    // The second pass is for the card: _placeCard hands the new lists to a card that is kept, so
    // edits under way are not lost to a rebuild.
    apply();
}

// Gives a copy, or nothing both before the first load and when the id is no longer in the list, as
// can happen after a reload.
std::optional<PaymentType> PaymentTypesScreen::_type(const QString& id) const {
    if (_types)
        for (const PaymentType& type : *_types)
            if (type.id == id)
                return type;
    return std::nullopt;
}

// The outer loop sets the order of the groups, the inner one keeps the loaded order within a
// group: with kinds A and B, the types b1, a1, b2 come out as a1, b1, b2. Each kind thus forms one
// unbroken run, which the headings in _rebuildRows rely on. A type whose kind is not among
// paymentKinds() gets no row.
QList<PaymentType> PaymentTypesScreen::_listed() const {
    QList<PaymentType> listed;
    if (!_types)
        return listed;
    for (const QString& kind : paymentKinds())
        for (const PaymentType& type : *_types)
            if (type.kind == kind && paymentTypeShown(type, _query))
                listed.append(type);
    return listed;
}

void PaymentTypesScreen::_saved(const PaymentType& type) {
    _choice.setDirty(false);
    const QString id = type.id;
    _choice.chooseSaved(id);
    // The card starts afresh from the saved type at once; the list follows with the reload.
    if (_types) {
        // A known id is replaced in place, so the list holds no second entry for it. A new type
        // goes to the end, and _listed then sorts it under its kind. Before a first load there is
        // no list to amend, and the reload below brings it.
        const auto at = std::find_if(_types->begin(), _types->end(),
                                     [&id](const PaymentType& each) { return each.id == id; });
        if (at != _types->end())
            *at = type;
        else
            _types->append(type);
    }
    apply();
    spawn(_load(), u"payment types"_s);
}

void PaymentTypesScreen::restyle() {
    const TabroTheme& t = theme();
    for (QLabel* label : {_intro, _empty, _notFound})
        tabroStyleLabel(label, 13, QFont::Normal, t.neutrals.muted);
    AppScreen::restyle();
}

void PaymentTypesScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // A new width can change whether list and card fit side by side, so the choice is offered
    // again. The flag is false as long as there is nothing to choose from.
    _choice.autoSelect(_types && !_types->isEmpty());
}

void PaymentTypesScreen::apply() {
    // _newRow starts as null and so tells that the widgets are not built yet. The other widget
    // pointers have no initial value and must not be read before that.
    if (!_newRow)
        return;
    _newType->setVisible(canManagePaymentTypes(controller()));
    // An empty function leaves the button without an action until the types are there, so a new
    // type cannot be started over a list that has not loaded.
    _newType->setAction(_types ? std::function<void()>([this] { spawn(_select(std::nullopt, true), u"new payment type"_s); })
                               : std::function<void()>());
    _rebuildRows();
    _placeCard();
    // Comes last, when rows and card already match the present choice.
    _choice.autoSelect(_types && !_types->isEmpty());
}

// Builds all rows afresh from _types, _query and _choice. The spinner, the empty line and the
// not-found line exclude one another: unset types show the spinner, a loaded list of none shows
// the empty line, and five loaded types with a query that fits none show the not-found line.
void PaymentTypesScreen::_rebuildRows() {
    const Strings& s = Strings::of(this);
    const SettingsTexts& st = s.settings();
    _progress->setVisible(!_types);
    _empty->setVisible(_types && _types->isEmpty());
    _newRow->setVisible(_types && _choice.creating());
    const QList<PaymentType> listed = _listed();
    _notFound->setVisible(_types && !_types->isEmpty() && listed.isEmpty());
    QList<PaymentTypeRows::Row> rows;
    // The kind of the group being filled. A heading goes in where the kind differs from the row
    // before, so the kinds A, A, B give two headings, before the first and the third type.
    QString kind;
    for (const PaymentType& type : listed) {
        const QString typeKind = type.kind.value_or(QString());
        if (typeKind != kind) {
            kind = typeKind;
            rows.append({.key = u"paymentTypeGroup-"_s + kind, .title = st.paymentKind(kind), .heading = true});
        }
        const QString& id = type.id;
        // A type that does not say whether it is active counts as active and gets the chip of the
        // till.
        const bool active = type.active.value_or(true);
        rows.append({.key = u"paymentType-"_s + id,
                     .id = id,
                     .title = plainText(type.name),
                     .subtitle = paymentTypeLine(type, kSubtitle, s, controller().branches()),
                     .chip = active ? st.onTill() : st.typeOff(),
                     .tone = active ? TabroStatus::success : TabroStatus::neutral,
                     .selected = _choice.chosen(id)});
    }
    // Asked before the next line moves the rows away.
    _rows->setVisible(!rows.isEmpty());
    _rows->setRows(std::move(rows));
}

// Puts the card for the present choice into the page, or keeps the one that is there. The type is
// empty in three cases: a new type is being made, nothing is chosen, or the chosen id is not in
// the list.
void PaymentTypesScreen::_placeCard() {
    const std::optional<PaymentType> type =
        _choice.creating() || !_choice.selected() ? std::optional<PaymentType>{} : _type(*_choice.selected());
    // A replaced card lives on, detached, until it is deleted: its callbacks look for the page.
    const QPointer<PaymentTypesScreen> page(this);
    PaymentTypeCardParams params{.type = type,
                                 .accounts = _accounts,
                                 .categories = _categories,
                                 .onDirty =
                                     [page](bool dirty) {
                                         if (page)
                                             page->_choice.setDirty(dirty);
                                     },
                                 .onSaved =
                                     [page](const PaymentType& saved) {
                                         if (page)
                                             page->_saved(saved);
                                     }};
    // The factory captures by reference and moves params out, so it must run within this call and
    // no more than once.
    const bool kept =
        _choice.placeCard(_body, type.has_value(), u"pt-"_s, &FinanceTexts::paymentTypes,
                          [&] { return new PaymentTypeCard(controller(), std::move(params)); });
    // A kept card did not receive the params made above, so the lists reach it here. Without this,
    // a card opened before the accounts and categories arrived would go on without them.
    if (kept)
        card()->setLists(_accounts, _categories);
}

#include "ui/finance/settings/moc_payment_types_screen.cpp"
