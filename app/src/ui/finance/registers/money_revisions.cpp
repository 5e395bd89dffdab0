/*
 * Works out which revision actions a money transaction offers and runs them against the finance
 * API as coroutines. An edit goes from the record to starting values, into a form that shares one
 * copy of those values, and back to a request holding the differences. Delete, restore and unpost
 * ask the user first and then go through one common guarded call that announces the result. The
 * menu builder joins the rules to these actions, and the history view turns stored before and
 * after snapshots into lines of change. Since a widget can go away during a wait, the coroutines
 * hold the page through an owner watch and await through its step.
 */
#include "ui/finance/registers/money_revisions.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_day.h"
#include "ui/common/pick_field.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/finance/list_dialog.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The rules take the controller as const, while allowsAction is given a mutable reference, hence
// the cast. The right is looked up on each call and not kept here.
bool adjusts(const BusinessController& c) {
    return RightsTable::allowsAction(const_cast<BusinessController&>(c), u"money/adjust"_s);
}
// Wider than its name: REVENUE counts too. moneyCategoryChoices uses the negation, so a
// transaction that is not revenue is offered categories of none of these four kinds.
bool isCostKind(const QString& kind) {
    return kind == u"REVENUE" || kind == u"CONTRA_REVENUE" || kind == u"REFUND" || kind == u"COGS";
}
// A text field that had a value and was emptied goes as an empty text, so the server clears it.
void putChanged(std::optional<QString>& into, const QString& typed, const std::optional<QString>& stored) {
    // Both sides are trimmed and a missing stored text counts as empty, so added spaces, or an
    // empty field over no value, make no change. Stored "Rent" that is emptied sets an empty text,
    // which differs from leaving the field unset.
    const QString now = typed.trimmed();
    if (now != stored.value_or(QString()).trimmed())
        into = now;
}

// The categories and accounts the other screens read as the server sent them; an edit reads
// them once into records.
struct EditChoices {
    QList<MoneyCategory> categories;
    QList<TillAccount> accounts;
};
QCoro::Task<EditChoices> loadChoices(BusinessController* c) {
    // The accounts are requested after the categories have arrived, so an exception from the first
    // load means the second is never started.
    auto categoriesCall = FinanceApi(*c).categories();
    EditChoices out;
    out.categories = co_await std::move(categoriesCall);
    auto accountsCall = FinanceApi(*c).accounts(true);
    out.accounts = co_await std::move(accountsCall);
    co_return out;
}

// Each pair is the id first and the shown text second, in the order of the input.
QList<std::pair<QString, QString>> categoryEntries(const QList<MoneyCategory>& categories) {
    QList<std::pair<QString, QString>> out;
    for (const MoneyCategory& c : categories)
        out.append({c.id, c.name});
    return out;
}
QList<std::pair<QString, QString>> accountEntries(const QList<TillAccount>& accounts) {
    QList<std::pair<QString, QString>> out;
    for (const TillAccount& a : accounts)
        out.append({a.id, a.title()});
    return out;
}
} // namespace

bool _latest(const MoneyTransaction& t) {
    return t.latest();
}

// Flattens the record so that the rules below can be asked without a controller. A transaction
// that does not say whether it is reversible counts as not reversible, which closes canReviseMoney
// to it.
MoneyRevisionFacts moneyRevisionFacts(const MoneyTransaction& t, bool adjusts) {
    return MoneyRevisionFacts{.adjusts = adjusts,
                              .id = t.id,
                              .status = t.status,
                              .type = t.type,
                              .reversible = t.reversible.value_or(false),
                              .deleted = t.deleted,
                              .latest = t.latest(),
                              .revisionOf = t.revisionOfId.has_value(),
                              .tillType = t.cashOperationTypeId.has_value(),
                              .revisionNo = clampedInt(t.revision())};
}

// The base rule for a posted transaction; every condition must hold. A PENDING one fails here even
// for a user with the right, and _isRevisedDraft covers the drafts that came from an earlier
// version.
bool canReviseMoney(const MoneyRevisionFacts& f) {
    return f.adjusts && f.status == u"POSTED" && f.reversible && !f.deleted && f.latest;
}

// A pending transaction that is not a version of another one gives false, so this does not mean
// "any draft".
bool _isRevisedDraft(const MoneyRevisionFacts& f) {
    return f.adjusts && f.status == u"PENDING" && f.revisionOf && f.latest;
}

// Narrows canReviseMoney, so a change to that rule changes this one as well. An expense booked
// under a till's cash operation type is excluded.
bool _canUnpost(const MoneyRevisionFacts& f) {
    return canReviseMoney(f) && f.type == u"EXPENSE" && !f.tillType;
}

// Needs a deleted record where canReviseMoney needs one that is not, so the same facts never offer
// both restore and delete.
bool _canRestore(const MoneyRevisionFacts& f) {
    return f.adjusts && f.deleted && f.latest;
}

// Leaves the user's right out. Revision 1 that is not deleted gives false; revision 2, or a
// deleted revision 1, gives true.
bool hasMoneyVersions(const MoneyRevisionFacts& f) {
    return f.revisionNo > 1 || f.deleted;
}

bool canReviseMoney(const BusinessController& c, const MoneyTransaction& t) {
    return canReviseMoney(moneyRevisionFacts(t, adjusts(c)));
}

bool _isRevisedDraft(const BusinessController& c, const MoneyTransaction& t) {
    return _isRevisedDraft(moneyRevisionFacts(t, adjusts(c)));
}

bool _canUnpost(const BusinessController& c, const MoneyTransaction& t) {
    return _canUnpost(moneyRevisionFacts(t, adjusts(c)));
}

bool _canRestore(const BusinessController& c, const MoneyTransaction& t) {
    return _canRestore(moneyRevisionFacts(t, adjusts(c)));
}

// The right is passed as false because this rule does not read it, which spares the caller a
// controller.
bool hasMoneyVersions(const MoneyTransaction& t) {
    return hasMoneyVersions(moneyRevisionFacts(t, false));
}

// The current category is looked up in the whole list, inactive ones included, because its kind
// decides which group is offered. If it is missing or unknown, the transaction is treated as not
// being revenue.
QList<MoneyCategory> moneyCategoryChoices(const QList<MoneyCategory>& categories, const MoneyTransaction& t) {
    const std::optional<QString>& currentId = t.categoryId;
    std::optional<MoneyCategory> current;
    for (const MoneyCategory& c : categories)
        if (currentId && c.id == *currentId)
            current = c;
    const bool revenue = current && current->kind == u"REVENUE";
    QList<MoneyCategory> out;
    for (const MoneyCategory& c : categories) {
        if (!c.active)
            continue;
        // With a current REVENUE category just the active REVENUE ones pass. With a current COGS
        // category the four listed kinds are all left out, its own included, and the step after
        // the loop puts the current one back.
        if (revenue ? c.kind == u"REVENUE" : !isCostKind(c.kind))
            out.append(c);
    }
    if (currentId) {
        const bool kept =
            std::any_of(out.begin(), out.end(), [&](const MoneyCategory& c) { return c.id == *currentId; });
        // The current category may have been dropped as inactive or by its kind, or may be absent
        // from the list. It is added at the end, built from the transaction's own id and name when
        // the list does not know it, so that the form can still show the present selection.
        if (!kept)
            out.append(current ? *current
                               : MoneyCategory{.id = *currentId, .name = t.categoryName.value_or(QString())});
    }
    return out;
}

QList<TillAccount> moneyAccountChoices(const QList<TillAccount>& accounts, const std::optional<QString>& id) {
    QList<TillAccount> out = accounts;
    // Without an id the list comes back unchanged; an unknown id is added at the end.
    if (id &&
        std::none_of(accounts.begin(), accounts.end(), [&](const TillAccount& a) { return a.id == *id; }))
        out.append(TillAccount{.id = *id, .name = *id});
    return out;
}

// No stored moment gives no result. The edit then starts with an invalid day, and moneyEditOf
// leaves the date out whatever day is picked.
std::optional<QDateTime> storedMoment(const MoneyTransaction& t, const std::optional<QString>& zone) {
    return t.occurredAt ? branchTime(QVariant(*t.occurredAt), zone) : std::nullopt;
}

// The form's comment is filled from the transaction's reason field. The form's own reason explains
// the present change and starts empty.
MoneyEditValues moneyEditStart(const MoneyTransaction& t, const std::optional<QString>& zone) {
    const std::optional<QDateTime> at = storedMoment(t, zone);
    return MoneyEditValues{.amount = t.amount ? amountInputText(*t.amount) : QString(),
                           .day = at ? at->date() : QDate(),
                           .categoryId = t.categoryId,
                           .fromAccountId = t.fromAccountId,
                           .toAccountId = t.toAccountId,
                           .counterparty = t.counterparty.value_or(QString()),
                           .documentRef = t.documentRef.value_or(QString()),
                           .comment = t.reason.value_or(QString())};
}

TransactionEdit moneyEditOf(const MoneyTransaction& t, const MoneyEditValues& v,
                            const std::optional<QString>& zone) {
    TransactionEdit edit;
    // Amounts are compared after tiynOf, not as typed, so two spellings that convert to the same
    // value are no change. An amount that cannot be read is left out here and is refused by
    // moneyEditValid.
    if (const std::optional<QString> typed = amountOrNull(v.amount))
        if (tiynOf(*typed) != tiynOf(t.amount.value_or(QString())))
            edit.amount = Money(tiynOf(*typed));
    // Days are compared and moved in the zone and converted to UTC last, so a change of UTC offset
    // between the two days does not shift the local time. Stored 10 March 23:30 with 12 March
    // picked: daysTo gives 2, and the result is 12 March 23:30 local. An earlier day gives a
    // negative count and moves back.
    if (const std::optional<QDateTime> at = storedMoment(t, zone); at && v.day.isValid() && v.day != at->date())
        edit.occurredAt = at->addDays(at->date().daysTo(v.day)).toUTC();
    // A missing choice never becomes an edit. A missing stored id is read as empty, so picking a
    // category for a transaction that had none counts as a change.
    const auto chosen = [](std::optional<QString>& into, const std::optional<QString>& id,
                           const std::optional<QString>& stored) {
        if (id && *id != stored.value_or(QString()))
            into = *id;
    };
    chosen(edit.categoryId, v.categoryId, t.categoryId);
    chosen(edit.fromAccountId, v.fromAccountId, t.fromAccountId);
    chosen(edit.toAccountId, v.toAccountId, t.toAccountId);
    putChanged(edit.counterparty, v.counterparty, t.counterparty);
    putChanged(edit.documentRef, v.documentRef, t.documentRef);
    // Compared with the transaction's reason, the field moneyEditStart filled the comment from.
    putChanged(edit.comment, v.comment, t.reason);
    // A blank reason stays unset instead of going as an empty text, unlike the three texts above.
    if (!v.reason.trimmed().isEmpty())
        edit.reason = v.reason.trimmed();
    return edit;
}

// Tests whether a field is set, not what it holds, so a counterparty emptied by the user counts as
// a change. A typed reason alone does not.
bool moneyEditChanges(const TransactionEdit& e) {
    return e.occurredAt || e.amount || e.fromAccountId || e.toAccountId || e.categoryId || e.counterparty ||
           e.documentRef || e.comment;
}

// The amount must be readable even when another field is the one being changed. The reason may be
// left empty, but once typed it needs three characters after trimming: "ab" blocks the save and "
// abc " passes.
bool moneyEditValid(const MoneyTransaction& t, const MoneyEditValues& v, const std::optional<QString>& zone) {
    const QString reason = v.reason.trimmed();
    return amountOrNull(v.amount) && (reason.isEmpty() || reason.size() >= 3) &&
           moneyEditChanges(moneyEditOf(t, v, zone));
}

// An empty result means that the choices could not be loaded, the dialog was given up or no
// version was stored. The function does not check canReviseMoney or _isRevisedDraft itself, so the
// caller has to.
QCoro::Task<std::optional<MoneyTransaction>> editMoney(QWidget* context, BusinessController& c,
                                                       MoneyTransaction t, PageRefresh refresh) {
    // Code after a step uses the page without testing it again, so each wait that is followed by
    // use of the page has to go through step.
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* cp = &c;
    auto choicesCall = guard(context, [cp] { return loadChoices(cp); });
    const std::optional<EditChoices> choices = co_await page.step(choicesCall);
    if (!choices)
        co_return std::nullopt;
    const bool draft = t.status == u"PENDING";
    const bool transfer = t.type == u"INTERNAL_TRANSFER";
    const bool cash = t.cashOperationTypeId.has_value();
    const QString id = t.id;
    // Shared by the form's closures and this coroutine. The text fields are given raw pointers
    // into it, so it has to live as long as they do.
    auto values = std::make_shared<MoneyEditValues>(moneyEditStart(t));
    auto errors = std::make_shared<FormErrors>();
    // The dialog itself reports just a bool; submit leaves the saved version here for the code
    // after the dialog.
    auto answer = std::make_shared<std::optional<MoneyTransaction>>();
    const QList<std::pair<QString, QString>> categories =
        categoryEntries(moneyCategoryChoices(choices->categories, t));
    // Cash operations show no account pickers. The values still hold the stored ids, so
    // moneyEditOf finds them equal and sends no account.
    const std::optional<QString> fromId = cash ? std::nullopt : t.fromAccountId;
    const std::optional<QString> toId = cash ? std::nullopt : t.toAccountId;
    const QList<std::pair<QString, QString>> fromChoices =
        accountEntries(moneyAccountChoices(choices->accounts, fromId));
    const QList<std::pair<QString, QString>> toChoices =
        accountEntries(moneyAccountChoices(choices->accounts, toId));

    FormDialogParams params{
        .actionKey = u"saveRevision"_s,
        .body = [=](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
            const FinanceTexts& f = Strings::of(dialog).finance();
            QList<QWidget*> out;
            out << moneyNote([draft](const Strings& s) { return draft ? s.finance().mrDraftNote() : s.finance().mrNote(); });
            out << captioned([](const Strings& s) { return s.finance().amountTenge(); },
                             moneyField(u"revisionAmount"_s, values->amount, &values->amount, &edit, 32));
            out << new FormFieldError(errors, u"amount"_s);
            auto* day = new TabroButton(TabroButtonParams{.label = dmyDate(values->day),
                                                          .kind = TabroButtonKind::secondary,
                                                          .key = u"revisionDate"_s});
            // The click handler and the coroutine it starts can outlast the button, so they hold
            // it through a watch instead of a bare pointer.
            const TabroOwnerWatch<TabroButton> dayButton(day);
            day->setAction([dayButton, values, edit] {
                if (!dayButton)
                    return;
                spawn(
                    [dayButton, values, edit]() -> QCoro::Task<void> {
                        auto pickCall = pickDay(dayButton, values->day);
                        const std::optional<QDate> picked = co_await dayButton.step(pickCall);
                        if (!picked)
                            co_return;
                        // The label was made from the starting day and does not follow the values,
                        // so it is set by hand. Leaving the picker without a day changes neither
                        // the label nor the values.
                        dayButton->setLabel(dmyDate(*picked));
                        edit([&] { values->day = *picked; });
                    },
                    u"revision day"_s);
            });
            out << captioned([](const Strings& s) { return s.finance().mrDate(); }, day);
            // A transfer gets no category, counterparty or document fields. Their values stay as
            // loaded and therefore compare as unchanged.
            if (!transfer)
                out << labeledPick(PickFieldParams{
                    .labelOf = [](const Strings& s) { return s.finance().category(); },
                    .selected = values->categoryId,
                    .onChanged = [values, edit](const QString& v) { edit([&] { values->categoryId = v; }); },
                    .key = u"revisionCategory"_s,
                    .choices = categories});
            // A side without a stored account gets no picker, so this form can replace an account
            // but not set a first one. The same holds for the receiving side below.
            if (fromId)
                out << labeledPick(PickFieldParams{
                    .labelOf = [](const Strings& s) { return s.finance().fromAccount(); },
                    .selected = fromId,
                    .onChanged = [values,
                                  edit](const QString& v) { edit([&] { values->fromAccountId = v; }); },
                    .key = u"revisionFrom"_s,
                    .choices = fromChoices});
            if (toId)
                out << labeledPick(PickFieldParams{
                    .labelOf = [](const Strings& s) { return s.finance().toAccount(); },
                    .selected = toId,
                    .onChanged = [values, edit](const QString& v) { edit([&] { values->toAccountId = v; }); },
                    .key = u"revisionTo"_s,
                    .choices = toChoices});
            if (!transfer) {
                out << captioned([](const Strings& s) { return s.finance().counterparty(); }, moneyField(u"revisionCounterparty"_s, values->counterparty,
                                                              &values->counterparty, &edit));
                out << new FormFieldError(errors, u"counterparty"_s);
                out << captioned([](const Strings& s) { return s.finance().document(); }, moneyField(u"revisionDocument"_s, values->documentRef,
                                                          &values->documentRef, &edit));
                out << new FormFieldError(errors, u"documentRef"_s);
            }
            out << captioned([](const Strings& s) { return s.finance().comment(); },
                             moneyField(u"revisionComment"_s, values->comment, &values->comment, &edit));
            out << new FormFieldError(errors, u"comment"_s);
            QLineEdit* reason = moneyField(u"reviseReason"_s, values->reason, &values->reason, &edit);
            out << captioned([](const Strings& s) { return s.finance().changeReason(); }, reason);
            out << moneyNote([](const Strings& s) { return s.finance().changeReasonHelp(); });
            out << new FormFieldError(errors, u"reason"_s);
            // The local rule speaks only while the server has said nothing about the reason.
            QLabel* shortReason = moneyErrorLine(f.changeReasonShort(), u"reasonShort"_s);
            // The reason starts empty, and the check below runs on a change of text, so the line
            // has to begin hidden.
            shortReason->hide();
            retextOnLanguage(shortReason, [shortReason] {
                shortReason->setText(Strings::of(shortReason).finance().changeReasonShort());
            });
            // The label is the connection's context object, so Qt drops the connection when the
            // label is destroyed and the closure never sees a dead label.
            QObject::connect(reason, &QLineEdit::textChanged, shortReason, [shortReason, errors](const QString& text) {
                const qsizetype n = text.trimmed().size();
                const bool serverSaid = std::any_of(errors->fields().begin(), errors->fields().end(),
                                                    [](const auto& e) { return e.first == u"reason"; });
                // Uses the limits of moneyEditValid on the trimmed text: 1 or 2 characters show
                // the line, 0 or 3 and more hide it. A change to the minimum has to be made in
                // both places.
                shortReason->setVisible(n > 0 && n < 3 && !serverSaid);
            });
            out << shortReason;
            return out;
        },
        .valid = [t, values] { return moneyEditValid(t, *values); },
        .errors = errors,
        .refresh = refresh,
        .submit = [cp, id, t, values, answer]() -> QCoro::Task<void> {
            // The edit is worked out at the moment of sending, against the transaction as it was
            // when the dialog opened. If the call throws, the answer stays empty.
            auto saveCall = FinanceApi(*cp).saveTransaction(id, moneyEditOf(t, *values));
            *answer = co_await std::move(saveCall);
        },
        .texts =
            [draft](const Strings& s) {
                const FinanceTexts& f = s.finance();
                return FormDialogTexts{.title = draft ? f.mrDraftTitle() : f.mrTitle(),
                                       .actionLabel = f.saveChanges()};
            }};
    // A posted transaction asks for one more confirmation before saving, because the edit reposts
    // it; a draft is saved without the question.
    if (!draft)
        params.confirm = [](QWidget* dialog) -> QCoro::Task<bool> {
            const FinanceTexts& f = Strings::of(dialog).finance();
            return confirmAction(dialog, f.repost(), u"confirmRevise"_s, f.mrConfirmText(), f.mrConfirmTitle());
        };
    auto dialogCall = formDialog(page, std::move(params));
    const bool saved = co_await page.step(dialogCall);
    // Both tests are needed: the first covers a dialog closed without saving, the second makes
    // sure there is a version before it is dereferenced below.
    if (!saved || !*answer)
        co_return std::nullopt;
    // The texts are fetched again after the waits, as the language may have changed while the
    // dialog was open.
    const FinanceTexts& now = Strings::of(page).finance();
    showInfo(page, draft ? now.draftSaved() : now.mrDone(clampedInt((*answer)->revision())));
    co_return *answer;
}

namespace {
// An action under guard; the info message only while the page is there.
template <typename Make>
QCoro::Task<std::optional<MoneyTransaction>> guarded(QWidget* context, Make make, PageRefresh refresh,
                                                     std::function<QString(const FinanceTexts&)> done) {
    const TabroOwnerWatch<QWidget> page(context);
    auto actionCall = guard(page, std::move(make), std::move(refresh));
    const std::optional<MoneyTransaction> answer = co_await page.step(actionCall);
    // The message is worded after the wait, in the language then in use. Without a result nothing
    // is announced here, and the caller receives the empty answer.
    if (answer)
        showInfo(page, done(Strings::of(page).finance()));
    co_return answer;
}
} // namespace

// Asks for a reason first; leaving that question ends the action before anything is sent. It does
// not test whether the transaction may be deleted, which moneyRevisionItems does before offering
// the entry.
QCoro::Task<std::optional<MoneyTransaction>> deleteMoney(QWidget* context, BusinessController& c,
                                                         MoneyTransaction t, PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    const FinanceTexts& f = Strings::of(context).finance();
    auto reasonCall = askReason(context, ReasonAsk{.title = f.mrDeleteTitle(), .hint = f.deleteReason(),
                                                   .note = f.mrDeleteNote()});
    const std::optional<QString> reason = co_await page.step(reasonCall);
    if (!reason)
        co_return std::nullopt;
    BusinessController* cp = &c;
    const QString id = t.id;
    // The closure owns copies of the id and the reason, so it does not depend on this function's
    // locals. The done text comes from the texts handed to it at the end, not from those read at
    // the start.
    auto deleteCall = guarded(
        page, [cp, id, r = *reason] { return FinanceApi(*cp).deleteTransaction(id, r); }, refresh,
        [](const FinanceTexts& f) { return f.mrDeleteDone(); });
    co_return co_await page.step(deleteCall);
}

// Takes a plain confirmation and no reason. A refusal returns an empty answer without a request.
// Like deleteMoney, it leaves the check of the rule to the caller.
QCoro::Task<std::optional<MoneyTransaction>> restoreMoney(QWidget* context, BusinessController& c,
                                                          MoneyTransaction t, PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    auto confirmCall = confirmAction(context, s.docs().restore(), u"confirmRestore"_s, s.finance().mrRestoreText(),
                                     s.finance().restoreTitle());
    const bool confirmed = co_await page.step(confirmCall);
    if (!confirmed)
        co_return std::nullopt;
    BusinessController* cp = &c;
    const QString id = t.id;
    auto restoreCall = guarded(
        page, [cp, id] { return FinanceApi(*cp).restoreTransaction(id); }, refresh,
        [](const FinanceTexts& f) { return f.mrRestoreDone(); });
    co_return co_await page.step(restoreCall);
}

// Follows the same path as restoreMoney with its own wording and request; _canUnpost has to be
// asked beforehand.
QCoro::Task<std::optional<MoneyTransaction>> unpostMoney(QWidget* context, BusinessController& c,
                                                         MoneyTransaction t, PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    auto confirmCall = confirmAction(context, s.docs().unpost(), u"confirmUnpost"_s, s.finance().mrUnpostText(),
                                     s.finance().unpostTitle());
    const bool confirmed = co_await page.step(confirmCall);
    if (!confirmed)
        co_return std::nullopt;
    BusinessController* cp = &c;
    const QString id = t.id;
    auto unpostCall = guarded(
        page, [cp, id] { return FinanceApi(*cp).unpostTransaction(id); }, refresh,
        [](const FinanceTexts& f) { return f.mrUnpostDone(); });
    co_return co_await page.step(unpostCall);
}

// The rules and labels are evaluated once, so the entries must be built anew after the
// transaction, the user's right or the language changes. For a user with the right, a posted,
// reversible, latest EXPENSE at revision 2 with no till type gets unpost, versions and delete, in
// that order. A deleted latest one gets restore and versions. Editing is not among the entries;
// callers reach editMoney separately.
std::vector<TabroMenuItem> moneyRevisionItems(QWidget* context, BusinessController& c, MoneyTransaction t,
                                              std::function<QCoro::Task<void>()> changed) {
    const DocsTexts& d = Strings::of(context).docs();
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* cp = &c;
    using Action = QCoro::Task<std::optional<MoneyTransaction>> (*)(QWidget*, BusinessController&,
                                                                    MoneyTransaction, PageRefresh);
    // Runs the action and, when it gave a result, the caller's change.
    const auto run = [page, cp, t, changed](Action action) {
        // The entry is clicked after this function has returned, so the closure keeps its own
        // copies and checks that the page still exists before starting.
        return [page, cp, t, changed, action] {
            if (!page)
                return;
            spawn(
                [page, cp, t, changed, action]() -> QCoro::Task<void> {
                    auto actionCall = action(page, *cp, t, changed);
                    const std::optional<MoneyTransaction> answer = co_await page.step(actionCall);
                    // A cancelled or failed action gives no answer and so skips the caller's
                    // change here. The callback may also be empty, which is why it is tested
                    // before the call.
                    if (answer && changed) {
                        auto changedCall = changed();
                        co_await page.step(changedCall);
                    }
                },
                u"money revision"_s);
        };
    };
    std::vector<TabroMenuItem> items;
    if (_canUnpost(c, t))
        items.push_back(TabroMenuItem{.id = u"unpost"_s, .label = d.unpost(), .glyph = TabroIcon::named(u"edit_off"),
                                      .action = run(&unpostMoney)});
    if (_canRestore(c, t))
        items.push_back(TabroMenuItem{.id = u"restore"_s, .label = d.restore(), .glyph = TabroIcon::named(u"restore"),
                                      .action = run(&restoreMoney)});
    // Does not go through run, since viewing the history yields no transaction and calls for no
    // reload. It is also the one entry that does not depend on the right to adjust.
    if (hasMoneyVersions(t))
        items.push_back(TabroMenuItem{.id = u"versions"_s,
                                      .label = d.versions(),
                                      .glyph = TabroIcon::named(u"layers"),
                                      .action = [page, cp, t] {
                                          if (page)
                                              spawn(showMoneyVersions(page, *cp, t), u"money versions"_s);
                                      }});
    // Delete has the same condition as a revision of a posted transaction, so drafts do not get it
    // here.
    if (canReviseMoney(c, t))
        items.push_back(TabroMenuItem{.id = u"delete"_s, .label = d.del(), .glyph = TabroIcon::named(u"delete"),
                                      .action = run(&deleteMoney), .danger = true});
    return items;
}

void openMoneyMenu(QWidget* context, const std::vector<TabroMenuItem>& items, QPoint globalAt, const QString& title) {
    showTabroMenu(context, items, globalAt, title);
}

// Needs both snapshots; a revision lacking either has no lines. The lines come in a fixed order of
// amount, date, category and comment, which showMoneyVersions relies on when it picks them by
// index.
QStringList diff(const MoneyRevision& revision, const Strings& s) {
    if (!revision.before || !revision.after)
        return {};
    const MoneyTransactionSnapshot& before = *revision.before;
    const MoneyTransactionSnapshot& after = *revision.after;
    const FinanceTexts& f = s.finance();
    const QString none = s.stock().notSpecified();
    const auto named = [&none](const std::optional<QString>& text) {
        return text && !text->isEmpty() ? *text : none;
    };
    QStringList lines;
    if (before.amount != after.amount)
        lines << s.stock().hvChange(f.amount(), money(before.amount, &f), money(after.amount, &f));
    const auto day = [](const std::optional<QDateTime>& at) {
        return at ? dmy(QVariant(*at)) : dmy(QVariant());
    };
    const QString dayBefore = day(before.occurredAt);
    const QString dayAfter = day(after.occurredAt);
    // The formatted days are compared, not the moments, so a move from 09:00 to 18:00 on one day
    // gives no line.
    if (dayBefore != dayAfter)
        lines << s.stock().hvChange(f.date(), dayBefore, dayAfter);
    // Ids decide whether the category changed and names are what is shown, so a renamed category
    // with the same id gives no line.
    if (before.categoryId != after.categoryId)
        lines << s.stock().hvChange(f.category(), named(before.categoryName), named(after.categoryName));
    if (before.comment != after.comment)
        lines << s.stock().hvChange(f.comment(), named(before.comment), named(after.comment));
    return lines;
}

QCoro::Task<void> showMoneyVersions(QWidget* context, BusinessController& c, MoneyTransaction t) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* cp = &c;
    const QString id = t.id;
    auto revisionsCall = guard(context, [cp, id] { return FinanceApi(*cp).transactionRevisions(id); });
    const std::optional<MoneyRevisionHistory> answer = co_await page.step(revisionsCall);
    if (!answer)
        co_return;
    // Refers into the answer, which stays in the coroutine's frame until the dialog is done.
    const QList<MoneyRevision>& items = answer->items;
    QList<QWidget*> blocks;
    // Worded through bindings, so a change of language while the sheet is open re-words it.
    if (items.isEmpty()) {
        QLabel* none = themedLabel(QString(), 14, 400, textInk);
        boundTexts(none).text(none, &FinanceTexts::mrNoVersions);
        blocks << none;
    }
    // Runs from the last entry to the first: three items are visited as 2, 1, 0. The index must be
    // signed, because it ends at -1 and an empty list starts there.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const MoneyRevision& r = items[i];
        const QString& action = r.action;
        const QString no = QString::number(r.revision());
        auto* block = new QWidget;
        // The action is part of the name so that entries with one revision number but different
        // actions can be told apart.
        block->setObjectName(u"revision-"_s + no + u'-' + action);
        BoundTexts& texts = boundTexts(block);
        auto* column = new QVBoxLayout(block);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        // The entry whose version is the transaction the view was opened for is set in bold. A
        // missing version id is read as empty.
        const bool current = r.versionId.value_or(QString()) == id;
        QLabel* head = themedLabel(QString(), 14, current ? QFont::Bold : QFont::Medium, textInk);
        head->setObjectName(u"revisionHead"_s);
        // The closure copies the number and the action because it is called again whenever the
        // language changes.
        texts.text(head, [no, action](const Strings& s) { return s.stock().hvHead(no, s.finance().mrAction(action)); });
        column->addWidget(head);
        QString when = r.createdAt ? dmy(QVariant(*r.createdAt)) : dmy(QVariant());
        if (r.actorName)
            when += u" · "_s + *r.actorName;
        column->addWidget(themedLabel(when, 12, 400, mutedInk));
        if (r.reason) {
            QLabel* reason = themedLabel(QString(), 13, 400, textInk);
            texts.text(reason, [said = *r.reason](const Strings& s) { return s.stock().hvReason(said); });
            column->addWidget(reason);
        }
        // Which lines there are depends on the values only, so the n-th line stays the n-th.
        const qsizetype changes = diff(r, appStrings()).size();
        for (qsizetype n = 0; n < changes; ++n) {
            QLabel* line = themedLabel(QString(), 13, 400, textInk);
            // Each line builds the whole diff again in the language at hand and takes its own
            // entry. The revision is copied into the closure, so the line does not depend on the
            // loaded list, and value returns an empty text if the index is out of range.
            texts.text(line, [r, n](const Strings& s) { return diff(r, s).value(n); });
            column->addWidget(line);
        }
        blocks << block;
    }
    auto listCall = listDialog(page, blocks, u"revisions"_s, [](const Strings& s) { return s.docs().versions(); });
    co_await page.step(listCall);
}
