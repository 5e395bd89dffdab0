/*
 * Shows the suppliers added at the till as cards, and lets the user complete one or merge it into
 * another supplier. load() fetches the list into _answer and redraw() turns that into the page's
 * body; a completion or merge that went through calls load() again instead of changing _answer
 * itself. Card buttons and the context menu lead to the same complete() and merge(), each of which
 * runs a dialog inside a coroutine. mergeSuppliers() stands outside the class and needs just a
 * widget as its context. The static helpers decide which typed values are accepted and sent.
 */
#include "ui/suppliers/till_suppliers_screen.h"

#include "async/owner_watch.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/value_texts.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {
// loading() asks about the key that load() runs under. merge() and complete() share the other key
// and start load() while their own call is still running, so the reload goes under a key of its
// own.
const QString kLoad = u"load"_s;
const QString kAct = u"act"_s;

// Null means allowed; otherwise the text says why not. The cards put it in the button's tooltip
// and the menu in the item's disabledReason.
std::optional<QString> whyNotComplete(BusinessController& c, const SupplierTexts& t) {
    return PurchaseApi::canManageSuppliers(c) ? std::nullopt : std::optional(t.noRightComplete());
}

// Merging is asked of the rights table by action name, apart from the right to complete, so each
// button is decided on its own.
std::optional<QString> whyNotMerge(BusinessController& c, const SupplierTexts& t) {
    return RightsTable::allowsAction(c, u"tillSupplier/merge"_s) ? std::nullopt : std::optional(t.noRightMerge());
}
} // namespace

bool TillSuppliersScreen::taxIdAccepted(const QString& taxId) {
    // Anchored, so that the whole text has to match: unanchored, 13 digits would pass because they
    // contain 12.
    static const QRegularExpression twelveDigits(QRegularExpression::anchoredPattern(u"[0-9]{12}"_s));
    const QString trimmed = taxId.trimmed();
    return trimmed.isEmpty() || twelveDigits.match(trimmed).hasMatch();
}

// Each typed value is trimmed, then set only if it is not empty and differs from what the supplier
// has. A result with no field set is normal, and complete() handles it.
TillSupplierChanges TillSuppliersScreen::completionChanges(const TillSupplier& supplier, const TillSupplierEdit& edit) {
    static const QRegularExpression phoneMarks(u"[\\s()-]"_s);
    TillSupplierChanges changes;
    if (const QString name = edit.name.trimmed(); !name.isEmpty() && name != supplier.name)
        changes.name = name;
    // The comparison uses the typed text with its marks, and the marks come off afterwards: "+7
    // (701) 55-5" is set as "+7701555".
    if (const QString phone = edit.phone.trimmed(); !phone.isEmpty() && phone != supplier.phone.value_or(QString()))
        changes.phone = QString(phone).remove(phoneMarks);
    if (const QString taxId = edit.taxId.trimmed(); !taxId.isEmpty() && taxId != supplier.taxId.value_or(QString()))
        changes.taxId = taxId;
    // There is no earlier value to compare with here, so any text that is not blank counts as a
    // change.
    if (const QString bank = edit.bankDetails.trimmed(); !bank.isEmpty())
        changes.bankDetails = bank;
    return changes;
}

// The length is taken after trimming: " ab " has 2 characters and gives null, " abc" gives "abc".
// Null does not stop a merge, which then goes out without a reason.
std::optional<QString> TillSuppliersScreen::mergeReason(const QString& typed) {
    const QString reason = typed.trimmed();
    return reason.size() >= 3 ? std::optional(reason) : std::nullopt;
}

TillSuppliersScreen::TillSuppliersScreen(BusinessController& controller, QWidget* parent)
    : SupplierPeriodPage(controller, {}, parent) {
    setObjectName(u"tillSuppliersScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* page = scrollingPage(outer, u"tillSuppliers"_s);
    auto* note = boundTexts(this).text(tabroMakeLabel(nullptr, QString()), &SupplierTexts::tillNote);
    inkLabel(note, 14, 400, LabelInk::muted);
    note->setObjectName(u"tillNote"_s);
    note->setWordWrap(true);
    page->addWidget(note);
    page->addSpacing(12);
    page->addStretch(1);
    retranslate();
}

bool TillSuppliersScreen::loading() const {
    return calls().busy(kLoad);
}

void TillSuppliersScreen::retranslate() {
    // The cards shown take their words again in place; the empty line is bound and the loading
    // view words itself.
    if (started() && _answer && !_answer->isEmpty())
        redraw();
}

// Asks for the list again at each such showing. The earlier answer stays in _answer until a new
// one arrives.
void TillSuppliersScreen::showAnew() {
    load();
}

void TillSuppliersScreen::load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return SupplierDebtsApi(*c).tillSuppliers(); });
        std::optional<QList<TillSupplier>> answer = co_await ticket.step(listCall);
        // Without an answer the earlier list and the body on show stay as they are, and loaded()
        // is not emitted.
        if (!answer)
            co_return;
        _answer = std::move(*answer);
        // The body is redrawn before the signal, so a listener of loaded() finds the new cards in
        // place.
        redraw();
        Q_EMIT loaded();
    });
}

void TillSuppliersScreen::redraw() {
    const Strings& s = Strings::of(this);
    const SupplierTexts& t = s.suppliers();
    // A null _answer means that nothing has been loaded yet, while an empty list is a real answer
    // with its own line below.
    if (!_answer) {
        showBody(new PageLoading(this));
        return;
    }
    if (_answer->isEmpty()) {
        QLabel* empty = boundTexts(this).text(tabroMakeLabel(nullptr, QString()), &SupplierTexts::emptyTill);
        empty->setObjectName(u"tillSuppliersEmpty"_s);
        tabroStyleLabel(empty, 14, 400, theme().neutrals.muted);
        showBody(empty);
        return;
    }
    std::vector<SupplierCard> cards;
    for (const TillSupplier& sup : *_answer) {
        // The handlers capture the supplier by value. load() replaces _answer while cards may
        // still be on show, and a reference into the old list would dangle.
        SupplierCard card{.key = u"tillSupplier-"_s + sup.id,
                          .lines = {{.text = sup.name, .size = 16, .weight = 600,
                                     .after = sup.phone ? TabroFormat::phone(*sup.phone) : QString()},
                                    {.text = t.colAdded() + u": "_s + dmy(sup.addedAt) + u", "_s + t.colTill().toLower() +
                                                 u' ' + sup.restaurantName + u", "_s + t.cashier().toLower() +
                                                 u' ' + personShort(sup.addedByName),
                                     .size = 13,
                                     .muted = true,
                                     .gapBefore = 4}},
                          .onMenu = [this, sup](QPoint at) { menu(sup, at); }};
        // The caption follows the sign: a negative balance stands under the advance caption, any
        // other under the debt one.
        SupplierCardLine sum = sumCardLine(isNegative(sup.balance) ? t.colAdvance() : t.colDebt(), sup.balance, true);
        sum.gapBefore = 4;
        card.lines.push_back(std::move(sum));
        if (!sup.similar.isEmpty()) {
            card.lines.push_back({.text = t.similarTitle(), .weight = 600,
                                  .pill = std::pair(t.merge(), TabroStatus::attention), .gapBefore = 8});
            for (const TillSupplier::Similar& like : sup.similar)
                card.lines.push_back({.text = t.similarWhy(like.name, like.why), .size = 13});
        }
        // One similar supplier is the merge's target, named on its button; else the picker.
        const std::optional<SupplierRef> only =
            sup.similar.size() == 1 ? std::optional(SupplierRef{sup.similar.first().id, sup.similar.first().name})
                                    : std::nullopt;
        // The rights are read at each redraw, so the buttons show them as they were when the cards
        // were last built.
        const std::optional<QString> noComplete = whyNotComplete(controller(), t);
        const std::optional<QString> noMerge = whyNotMerge(controller(), t);
        // A refused action gets an empty onPress and the reason as its tooltip; an allowed one
        // gets the handler and an empty tooltip. The merge button passes `only` on, so with one
        // similar supplier the picker is skipped, and with none or several merge() receives null
        // and asks.
        card.buttons = {{.key = u"complete-"_s + sup.id,
                         .kind = TabroPartKind::button,
                         .text = t.complete(),
                         .icon = TabroIcon::named(u"edit"),
                         .tooltip = noComplete.value_or(QString()),
                         .onPress = noComplete ? std::function<void()>() : [this, sup] { complete(sup); }},
                        {.key = u"merge-"_s + sup.id,
                         .kind = TabroPartKind::button,
                         .text = only ? t.merge() + u": "_s + only->name : t.merge(),
                         .icon = TabroIcon::named(u"merge"),
                         .tooltip = noMerge.value_or(QString()),
                         .tone = TabroStatus::neutral,
                         .onPress = noMerge ? std::function<void()>() : [this, sup, only] { merge(sup, only); }}};
        cards.push_back(std::move(card));
    }
    // The list on show takes its cards again: its place in the page stays.
    if (_list && _list->parentWidget() == shownBody()) {
        // _list is a QPointer and reads null once the list is destroyed. The parent check covers a
        // list that still exists but is not inside the body on show, as when the empty line has
        // taken its place; then a new list is built.
        _list->setCards(std::move(cards));
        return;
    }
    auto* list = new SupplierCards({});
    list->setObjectName(u"tillSupplierCards"_s);
    list->setCards(std::move(cards));
    _list = list;
    // The region wraps the list and becomes the shown body, which is what the parent check above
    // relies on at the next redraw.
    showBody(new TabroMenuRegion(list, [list](const QPoint& at) { list->menuAt(at); }));
}

// Both items carry their action whatever the rights are, and the refusal travels in
// disabledReason; the card's buttons drop the handler instead.
void TillSuppliersScreen::menu(const TillSupplier& sup, const QPoint& globalPos) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    // The menu's merge always asks for the target.
    std::vector<TabroMenuItem> items{{.id = u"complete"_s,
                                      .label = t.complete(),
                                      .glyph = TabroIcon::named(u"edit"),
                                      .action = [this, sup] { complete(sup); },
                                      .disabledReason = whyNotComplete(controller(), t)},
                                     {.id = u"merge"_s,
                                      .label = t.merge(),
                                      .glyph = TabroIcon::named(u"merge"),
                                      .action = [this, sup] { merge(sup, std::nullopt); },
                                      .disabledReason = whyNotMerge(controller(), t)}};
    showTabroMenu(this, items, globalPos, sup.name);
}

void TillSuppliersScreen::merge(const TillSupplier& sup, std::optional<SupplierRef> into) {
    // The arguments are captured by value because the coroutine goes on after merge() has
    // returned. The list is reloaded only for a true result; leaving the picker or the dialog
    // gives false and changes nothing.
    calls().run(kAct, [this, sup, into](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto mergeCall = mergeSuppliers(this, controller(), sup, into);
        if (co_await ticket.step(mergeCall))
            load();
    });
}

// Runs in order: settle the target, look up both balances, show the dialog, whose submit sends the
// merge. `source` and `into` are taken by value since they are used after suspensions; the
// controller is held by reference and has to outlive the whole flow.
QCoro::Task<bool> mergeSuppliers(QWidget* context, BusinessController& controller, TillSupplier source,
                                 std::optional<SupplierRef> into) {
    // The waits of this flow go through the watch on the context widget, because the widget is
    // used again after them: for the dialog, then for the closing message.
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    if (!into) {
        auto pickCall = pickSupplier(context, controller, source.id);
        const std::optional<SupplierRecord> picked = co_await caller.step(pickCall);
        if (!picked)
            co_return false;
        into = SupplierRef{picked->id, picked->name};
    }
    // Balances only for a holder of the debts' right; without them the source's own and 0.
    SupplierMoney sourceBalance = source.balance.value_or(u"0"_s);
    // The till list says nothing of the target's balance, so it starts from 0.
    SupplierMoney targetBalance = u"0"_s;
    if (SupplierDebtsApi(controller).canSeeSupplierDebts()) {
        // The two sums are only shown in the dialog; the merge itself sends ids and a reason. A
        // failed lookup therefore does not stop it.
        try {
            auto balancesCall = SupplierDebtsApi(controller).supplierBalances();
            const SupplierBalances balances = co_await caller.step(balancesCall);
            // A supplier without a row keeps the value set above. With a source listed at 500 and
            // a row for it of 450, and no row for the target, the dialog shows 450 and 0.
            for (const SupplierBalanceRow& row : balances.items) {
                if (row.supplierId == source.id)
                    sourceBalance = row.balance;
                if (row.supplierId == into->id)
                    targetBalance = row.balance;
            }
        } catch (const TabroFlowEnded&) {
            // Has to come before the catch-all, which would swallow it and let an ended flow go on
            // to open the dialog.
            throw;
        } catch (...) {
            // The lines keep what the list said.
        }
    }
    // Shared by two closures: the field in the body writes through the raw pointer, and submit
    // reads the text later. Each closure holds its own share, so the string outlives this frame's
    // use of it.
    auto reason = std::make_shared<QString>();
    const SupplierRef target = *into;
    auto dialogCall = formDialog(
        context,
        FormDialogParams{.actionKey = u"mergeGo"_s,
                         .body = [source, target, sourceBalance, targetBalance,
                                  reason](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                             const SupplierTexts& t = Strings::of(dialog).suppliers();
                             QLabel* text = moneyNote(t.mergeText(source.name, target.name));
                             text->setObjectName(u"mergeText"_s);
                             auto* from = new SumLine(source.name, sourceBalance);
                             from->setObjectName(u"mergeFrom"_s);
                             auto* to = new SumLine(t.remains() + u": "_s + target.name, targetBalance);
                             to->setObjectName(u"mergeInto"_s);
                             return {text, from, to,
                                     captioned(t.reasonLabel(), moneyField(u"mergeReason"_s, {}, reason.get(), &edit, 500))};
                         },
                         .submit = [c, source, target, reason]() -> QCoro::Task<void> {
                             // The reason is judged only here. One that is too short is sent as
                             // none and does not hold up the dialog.
                             auto mergeCall = SupplierDebtsApi(*c).mergeSupplier(
                                 source.id, target.id, TillSuppliersScreen::mergeReason(*reason));
                             co_await std::move(mergeCall);
                         },
                         .texts = [](const Strings& s) {
                             return FormDialogTexts{.title = s.suppliers().mergeTitle(),
                                                    .actionLabel = s.suppliers().merge()};
                         }});
    const bool merged = co_await caller.step(dialogCall);
    if (merged)
        showInfo(context, Strings::of(context).suppliers().merged());
    co_return merged;
}

void TillSuppliersScreen::complete(const TillSupplier& sup) {
    calls().run(kAct, [this, sup](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The dialog edits this shared copy, never the supplier itself, so cancelling leaves
        // nothing to undo. The bank details start empty, and if left so they are not sent.
        auto d = std::make_shared<TillSupplierEdit>(
            TillSupplierEdit{sup.name, sup.phone.value_or(QString()), sup.taxId.value_or(QString()), QString()});
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"completeDone"_s,
                .body = [d](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    const Strings& s = Strings::of(dialog);
                    const SupplierTexts& t = s.suppliers();
                    QLabel* taxError = moneyErrorLine(t.binFormat(), u"completeTaxIdError"_s);
                    // Set once by hand because textChanged comes only with a later edit: a stored
                    // tax id of the wrong form shows its error as soon as the dialog opens.
                    taxError->setVisible(!taxIdAccepted(d->taxId));
                    QLineEdit* tax = moneyField(u"completeTaxId"_s, d->taxId, &d->taxId, &edit, 20);
                    // The label is the connection's context object, so the handler is dropped with
                    // the label it points to.
                    QObject::connect(tax, &QLineEdit::textChanged, taxError,
                                     [taxError](const QString& text) { taxError->setVisible(!taxIdAccepted(text)); });
                    auto* bank = new QPlainTextEdit;
                    bank->setObjectName(u"completeBank"_s);
                    // Room for three lines and 16 px around them: with a line spacing of 18 the
                    // field is 18 * 3 + 16 = 70 high.
                    bank->setFixedHeight(bank->fontMetrics().lineSpacing() * 3 + 16);
                    // `edit` is captured by value, since the parameter is gone when the body has
                    // been built, while the handler runs at each keystroke. The write is made
                    // inside edit(), not directly into the shared copy.
                    QObject::connect(bank, &QPlainTextEdit::textChanged, bank, [bank, d, edit] {
                        edit([&] { d->bankDetails = bank->toPlainText(); });
                    });
                    return {moneyNote(d->name),
                            captioned(t.nameLabel(), moneyField(u"completeName"_s, d->name, &d->name, &edit, 200)),
                            captioned(t.phoneLabel(), moneyField(u"completePhone"_s, d->phone, &d->phone, &edit, 40)),
                            captioned(t.bin(), tax), taxError, captioned(t.bankDetails(), bank)};
                },
                // A wrong tax id is caught here, before anything is sent.
                .valid = [d] { return taxIdAccepted(d->taxId); },
                .submit = [c, d, sup]() -> QCoro::Task<void> {
                    // Compared with the supplier as it was when the dialog opened, not with the
                    // record fetched below.
                    const TillSupplierChanges changes = completionChanges(sup, *d);
                    SupplierRecord record{.id = sup.id, .name = sup.name};
                    // The version comes from the record as it is now, only when something is saved.
                    if (!changes.isEmpty()) {
                        auto recordCall = SupplierDebtsApi(*c).supplier(sup.id);
                        record = co_await std::move(recordCall);
                    }
                    // Also called when nothing was changed: the supplier is then completed as it
                    // stands, with a record that holds just its id and name.
                    auto completeCall = SupplierDebtsApi(*c).completeTillSupplier(record, changes);
                    co_await std::move(completeCall);
                },
                .texts = [](const Strings& s) {
                    return FormDialogTexts{.title = s.suppliers().complete(), .actionLabel = s.crm().done()};
                }});
        // A dialog left without submitting ends here, with no message and no reload.
        if (!co_await ticket.step(dialogCall))
            co_return;
        showInfo(this, Strings::of(this).suppliers().completed());
        load();
    });
}

#include "moc_till_suppliers_screen.cpp"
