/*
 * Decides what may be done with a stored money transaction and carries it out: edit, delete,
 * restore, unpost, and list its versions. The record arrives as JSON and is reduced to
 * MoneyRevisionFacts, on which the permission rules work. Editing goes from the stored record to
 * form values and back to a TransactionEdit that holds just the differences; the same comparison
 * enables the save button and builds the request. The actions ask the user first, call FinanceApi
 * under guard, and return the server's answer, or null when nothing came of it. moneyRevisionItems
 * ties rules and actions together into a menu.
 */
#include "ui/finance/money_revisions.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/money.h"
#include "state/rights_table.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/finance/form_dialog.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/money_form_parts.h"
#include "ui/finance/pick_field.h"
#include "ui/suppliers/pick_day.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const auto textOf = jsonText;
QString textOr(const QJsonObject& o, const QString& key) {
    return textOf(o, key).value_or(QString());
}
// A missing flag, or one that is not a boolean, counts as false.
bool isTrue(const QJsonObject& o, const QString& key) {
    return o.value(key).toBool(false);
}
// The rights table takes a non-const controller, so the const is cast away here and the rule
// functions can keep a const reference.
bool adjusts(const BusinessController& c) {
    return RightsTable::allowsAction(const_cast<BusinessController&>(c), u"money/adjust"_s);
}
// A record without a number is its first version. A number sent as text, such as "3", also reads
// as 1, because the value must be a JSON number.
int revisionNo(const QJsonObject& o) {
    const QJsonValue v = o.value(u"revisionNo");
    return v.isDouble() ? int(v.toInteger(1)) : 1;
}
// The kinds that moneyCategoryChoices keeps out of the list for a record that is not revenue.
bool isCostKind(const QString& kind) {
    return kind == u"REVENUE" || kind == u"CONTRA_REVENUE" || kind == u"REFUND" || kind == u"COGS";
}
// A text field that had a value and was emptied goes as an empty text, so the server clears it.
void putChanged(std::optional<QString>& into, const QString& typed, const std::optional<QString>& stored) {
    // Both sides are trimmed and a missing value equals an empty one. Stored "Rent" with typed "
    // Rent " leaves the field out of the edit; stored "Rent" with nothing typed sends an empty
    // text; nothing stored and nothing typed sends nothing.
    const QString now = typed.trimmed();
    if (now != stored.value_or(QString()).trimmed())
        into = now;
}

// What the edit form needs from the server before it can open.
struct EditChoices {
    QList<QJsonObject> categories;
    QList<QJsonObject> accounts;
};
// The two lists are asked for one after the other. If the first call throws, the second is not
// made and the caller's guard handles the failure for both.
QCoro::Task<EditChoices> loadChoices(BusinessController* c) {
    auto categoriesCall = FinanceApi(*c).categories();
    EditChoices out;
    out.categories = co_await std::move(categoriesCall);
    auto accountsCall = FinanceApi(*c).accounts(true);
    out.accounts = co_await std::move(accountsCall);
    co_return out;
}

// The display name wins; an account without one is shown by its plain name.
QString accountLabel(const QJsonObject& account) {
    const QString shown = account.value(u"displayName").toString();
    return shown.isEmpty() ? account.value(u"name").toString() : shown;
}
} // namespace

// A record that names no latest revision counts as the latest itself. With id "a" and
// latestRevisionId "b" it is an older version.
bool _latest(const QJsonObject& t) {
    const QString id = textOr(t, u"id"_s);
    return textOf(t, u"latestRevisionId"_s).value_or(id) == id;
}

// Reads from the JSON once what the rules below need, so that they can work without a controller
// or a record. The right to adjust comes from the caller because the record does not carry it.
MoneyRevisionFacts moneyRevisionFacts(const QJsonObject& t, bool adjusts) {
    MoneyRevisionFacts f{.adjusts = adjusts,
                         .id = textOr(t, u"id"_s),
                         .status = t.value(u"status").toString(),
                         .type = t.value(u"type").toString(),
                         .reversible = isTrue(t, u"reversible"_s),
                         .deleted = isTrue(t, u"deleted"_s),
                         .revisionOf = textOf(t, u"revisionOfId"_s).has_value(),
                         .tillType = textOf(t, u"cashOperationTypeId"_s).has_value(),
                         .revisionNo = revisionNo(t)};
    // Set after the other fields because it falls back on f.id: a missing latestRevisionId means
    // that this is the latest version.
    f.latest = textOf(t, u"latestRevisionId"_s).value_or(f.id) == f.id;
    return f;
}

// The base rule for changing a posted record; _canUnpost builds on it, and the menu's delete item
// uses it too. An older version fails on latest, so changes start from the newest one.
bool canReviseMoney(const MoneyRevisionFacts& f) {
    return f.adjusts && f.status == u"POSTED" && f.reversible && !f.deleted && f.latest;
}

// A pending record counts here only when it points back to an earlier one through revisionOfId; a
// draft entered for the first time does not.
bool _isRevisedDraft(const MoneyRevisionFacts& f) {
    return f.adjusts && f.status == u"PENDING" && f.revisionOf && f.latest;
}

// Narrower than revising: the record must also be an expense and must not carry a cash operation
// type.
bool _canUnpost(const MoneyRevisionFacts& f) {
    return canReviseMoney(f) && f.type == u"EXPENSE" && !f.tillType;
}

// Needs deleted, while canReviseMoney needs the opposite, so one record never qualifies for both
// restore and delete.
bool _canRestore(const MoneyRevisionFacts& f) {
    return f.adjusts && f.deleted && f.latest;
}

// Revision 1 that is not deleted has no history to show. A deleted record has one even at revision
// 1. The right to adjust plays no part.
bool hasMoneyVersions(const MoneyRevisionFacts& f) {
    return f.revisionNo > 1 || f.deleted;
}

// The overloads that take a record look up the right in the controller, build the facts and apply
// the rule of the same name.
bool canReviseMoney(const BusinessController& c, const QJsonObject& t) {
    return canReviseMoney(moneyRevisionFacts(t, adjusts(c)));
}

bool _isRevisedDraft(const BusinessController& c, const QJsonObject& t) {
    return _isRevisedDraft(moneyRevisionFacts(t, adjusts(c)));
}

bool _canUnpost(const BusinessController& c, const QJsonObject& t) {
    return _canUnpost(moneyRevisionFacts(t, adjusts(c)));
}

bool _canRestore(const BusinessController& c, const QJsonObject& t) {
    return _canRestore(moneyRevisionFacts(t, adjusts(c)));
}

// The right is passed as false because the rule does not look at it.
bool hasMoneyVersions(const QJsonObject& t) {
    return hasMoneyVersions(moneyRevisionFacts(t, false));
}

// Keeps the choice on the record's own side: a revenue record is offered revenue categories,
// another one everything except the kinds in isCostKind. The record's present category is in the
// result even when these filters would drop it.
QList<QJsonObject> moneyCategoryChoices(const QList<QJsonObject>& categories, const QJsonObject& t) {
    const std::optional<QString> currentId = textOf(t, u"categoryId"_s);
    std::optional<QJsonObject> current;
    for (const QJsonObject& c : categories)
        if (currentId && c.value(u"id").toString() == *currentId)
            current = c;
    // When the record has no category, or its category is not in the list, current stays empty and
    // the record is treated as not revenue.
    const bool revenue = current && current->value(u"kind").toString() == u"REVENUE";
    QList<QJsonObject> out;
    for (const QJsonObject& c : categories) {
        // Only an explicit false hides a category; one without the field stays.
        if (c.value(u"active") == QJsonValue(false))
            continue;
        const QString kind = c.value(u"kind").toString();
        if (revenue ? kind == u"REVENUE" : !isCostKind(kind))
            out.append(c);
    }
    // The picker must be able to show the present category, or the form would open without its
    // selection. An inactive one is added back as it was loaded; one missing from the list is
    // built from the id and name in the record.
    if (currentId) {
        const bool kept = std::any_of(out.begin(), out.end(),
                                      [&](const QJsonObject& c) { return c.value(u"id").toString() == *currentId; });
        if (!kept)
            out.append(current ? *current
                               : QJsonObject{{u"id"_s, *currentId}, {u"name"_s, textOr(t, u"categoryName"_s)}});
    }
    return out;
}

// The account in use stays selectable even if the server's list lacks it; the id then serves as
// its name. With no id the list is returned unchanged.
QList<QJsonObject> moneyAccountChoices(const QList<QJsonObject>& accounts, const std::optional<QString>& id) {
    QList<QJsonObject> out = accounts;
    if (id && std::none_of(accounts.begin(), accounts.end(),
                           [&](const QJsonObject& a) { return a.value(u"id").toString() == *id; }))
        out.append(QJsonObject{{u"id"_s, *id}, {u"name"_s, *id}});
    return out;
}

// The moment goes through branchTime so that its date is the branch's calendar day, which the form
// shows and moneyEditOf compares with.
std::optional<QDateTime> storedMoment(const QJsonObject& t, const std::optional<QString>& zone) {
    return branchTime(t.value(u"occurredAt").toVariant(), zone);
}

// Note the two meanings of reason: the record keeps its comment under the key "reason", and that
// fills the comment field. The reason for the change is a separate form value, which starts empty.
// A moment that cannot be read gives an invalid day.
MoneyEditValues moneyEditStart(const QJsonObject& t, const std::optional<QString>& zone) {
    const std::optional<QDateTime> at = storedMoment(t, zone);
    const std::optional<QString> amount = textOf(t, u"amount"_s);
    return MoneyEditValues{.amount = amount ? amountInputText(*amount) : QString(),
                           .day = at ? at->date() : QDate(),
                           .categoryId = textOf(t, u"categoryId"_s),
                           .fromAccountId = textOf(t, u"fromAccountId"_s),
                           .toAccountId = textOf(t, u"toAccountId"_s),
                           .counterparty = textOr(t, u"counterparty"_s),
                           .documentRef = textOr(t, u"documentRef"_s),
                           .comment = textOr(t, u"reason"_s)};
}

// Compares the form with the record and fills in just what differs, so untouched fields stay out
// of the request. Unchanged start values therefore give an edit for which moneyEditChanges is
// false.
TransactionEdit moneyEditOf(const QJsonObject& t, const MoneyEditValues& v, const std::optional<QString>& zone) {
    TransactionEdit edit;
    // The sums are compared in tiyn, not as texts, so another spelling of the same sum is no
    // change. Text that is not an amount is left out here and refused by moneyEditValid.
    if (const std::optional<QString> typed = amountOrNull(v.amount))
        if (tiynOf(*typed) != tiynOf(textOr(t, u"amount"_s)))
            edit.amount = Money(tiynOf(*typed));
    // The form picks a day, not a time, so the stored time of day is kept by shifting whole days.
    // Stored 3 March 14:20 with 5 March picked gives daysTo 2 and so 5 March 14:20, which is then
    // turned into UTC. The shift must come before toUTC, since the picked day is a day of the
    // branch.
    if (const std::optional<QDateTime> at = storedMoment(t, zone); at && v.day.isValid() && v.day != at->date())
        edit.occurredAt = at->addDays(at->date().daysTo(v.day)).toUTC();
    // An id can be replaced but not cleared: a null choice leaves the field out. This differs from
    // the texts below, where emptying a field is a change.
    const auto chosen = [&t](std::optional<QString>& into, const std::optional<QString>& id, const QString& key) {
        if (id && *id != textOr(t, key))
            into = *id;
    };
    chosen(edit.categoryId, v.categoryId, u"categoryId"_s);
    chosen(edit.fromAccountId, v.fromAccountId, u"fromAccountId"_s);
    chosen(edit.toAccountId, v.toAccountId, u"toAccountId"_s);
    putChanged(edit.counterparty, v.counterparty, textOf(t, u"counterparty"_s));
    putChanged(edit.documentRef, v.documentRef, textOf(t, u"documentRef"_s));
    // The typed comment is compared with the record's "reason" key, where the record keeps its
    // comment.
    putChanged(edit.comment, v.comment, textOf(t, u"reason"_s));
    // Explains the change and is no change itself, so moneyEditChanges does not count it.
    if (!v.reason.trimmed().isEmpty())
        edit.reason = v.reason.trimmed();
    return edit;
}

// The reason is left out on purpose: typing a reason alone must not make the form ready to save.
bool moneyEditChanges(const TransactionEdit& e) {
    return e.occurredAt || e.amount || e.fromAccountId || e.toAccountId || e.categoryId || e.counterparty ||
           e.documentRef || e.comment;
}

// The save condition: a readable amount, a reason that is either empty or at least 3 characters
// after trimming, and at least one real change. The reason " ab " has 2 characters and blocks
// saving.
bool moneyEditValid(const QJsonObject& t, const MoneyEditValues& v, const std::optional<QString>& zone) {
    const QString reason = v.reason.trimmed();
    return amountOrNull(v.amount) && (reason.isEmpty() || reason.size() >= 3) &&
           moneyEditChanges(moneyEditOf(t, v, zone));
}

// Loads the choices, opens the form, and returns the saved record. Null means that the load
// failed, the form was closed without saving, or there was no answer. The record t stays as it was
// passed in; form values are compared with it until the end.
QCoro::Task<std::optional<QJsonObject>> editMoney(QWidget* context, BusinessController& c, QJsonObject t,
                                                  PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    // The lambdas below keep this address beyond the current step, so the controller must outlive
    // the dialog.
    BusinessController* cp = &c;
    auto choicesCall = guard(context, [cp] { return loadChoices(cp); });
    const std::optional<EditChoices> choices = co_await page.step(choicesCall);
    if (!choices)
        co_return std::nullopt;
    const bool draft = t.value(u"status").toString() == u"PENDING";
    const bool transfer = t.value(u"type").toString() == u"INTERNAL_TRANSFER";
    const bool cash = textOf(t, u"cashOperationTypeId"_s).has_value();
    const QString id = textOr(t, u"id"_s);
    // Shared between the form's lambdas and this coroutine: the fields write into values, submit
    // reads it and fills answer, and errors links the form's error handling with the lines under
    // the fields.
    auto values = std::make_shared<MoneyEditValues>(moneyEditStart(t));
    auto errors = std::make_shared<FormErrors>();
    auto answer = std::make_shared<std::optional<QJsonObject>>();
    const QList<QJsonObject> categories = moneyCategoryChoices(choices->categories, t);
    // A record with a cash operation type gets no account pickers. Its account values still hold
    // the stored ids, so moneyEditOf sees no change in them.
    const std::optional<QString> fromId = cash ? std::nullopt : textOf(t, u"fromAccountId"_s);
    const std::optional<QString> toId = cash ? std::nullopt : textOf(t, u"toAccountId"_s);
    const QList<QJsonObject> fromChoices = moneyAccountChoices(choices->accounts, fromId);
    const QList<QJsonObject> toChoices = moneyAccountChoices(choices->accounts, toId);

    FormDialogParams params{
        .actionKey = u"saveRevision"_s,
        .body = [=](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
            const FinanceTexts& f = Strings::of(dialog).finance();
            QList<QWidget*> out;
            out << moneyNote([draft](const Strings& s) { return draft ? s.finance().mrDraftNote() : s.finance().mrNote(); });
            // The field is given the address of the member in values. The captured shared pointer
            // keeps that object alive as long as the form's lambdas exist.
            out << captioned([](const Strings& s) { return s.finance().amountTenge(); },
                             moneyField(u"revisionAmount"_s, values->amount, &values->amount, &edit, 32));
            out << new FormFieldError(errors, u"amount"_s);
            auto* day = new TabroButton(TabroButtonParams{.label = dmyDate(values->day),
                                                          .kind = TabroButtonKind::secondary,
                                                          .key = u"revisionDate"_s});
            // Picking a day takes time and the dialog may close meanwhile, so the button is
            // reached through a watch instead of a bare pointer.
            const TabroOwnerWatch<TabroButton> dayButton(day);
            day->setAction([dayButton, values, edit] {
                if (!dayButton)
                    return;
                spawn(
                    [dayButton, values, edit]() -> QCoro::Task<void> {
                        auto pickCall = pickDay(dayButton, values->day);
                        const std::optional<QDate> picked = co_await dayButton.step(pickCall);
                        // Closing the picker without a choice keeps the day as it was.
                        if (!picked)
                            co_return;
                        // The label is set by hand because the button holds a text of its own and
                        // does not follow values->day.
                        dayButton->setLabel(dmyDate(*picked));
                        edit([&] { values->day = *picked; });
                    },
                    u"revision day"_s);
            });
            out << captioned([](const Strings& s) { return s.finance().mrDate(); }, day);
            // A transfer between own accounts has no category, and further down no counterparty or
            // document either.
            if (!transfer)
                out << labeledPick(PickFieldParams{
                    .labelOf = [](const Strings& s) { return s.finance().category(); },
                    .items = categories,
                    .selected = values->categoryId,
                    .onChanged = [values, edit](const QString& v) { edit([&] { values->categoryId = v; }); },
                    .itemLabel = [](const QJsonObject& o) { return o.value(u"name").toString(); },
                    .key = u"revisionCategory"_s});
            // The picker appears only if the record already has an account on this side, so an
            // edit can swap an account but not add one.
            if (fromId)
                out << labeledPick(PickFieldParams{
                    .labelOf = [](const Strings& s) { return s.finance().fromAccount(); },
                    .items = fromChoices,
                    .selected = fromId,
                    .onChanged = [values, edit](const QString& v) { edit([&] { values->fromAccountId = v; }); },
                    .itemLabel = accountLabel,
                    .key = u"revisionFrom"_s});
            if (toId)
                out << labeledPick(PickFieldParams{
                    .labelOf = [](const Strings& s) { return s.finance().toAccount(); },
                    .items = toChoices,
                    .selected = toId,
                    .onChanged = [values, edit](const QString& v) { edit([&] { values->toAccountId = v; }); },
                    .itemLabel = accountLabel,
                    .key = u"revisionTo"_s});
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
            // Kept in a variable because the length hint below listens to this field.
            QLineEdit* reason = moneyField(u"reviseReason"_s, values->reason, &values->reason, &edit);
            out << captioned([](const Strings& s) { return s.finance().changeReason(); }, reason);
            out << moneyNote([](const Strings& s) { return s.finance().changeReasonHelp(); });
            out << new FormFieldError(errors, u"reason"_s);
            // The local rule speaks only while the server has said nothing about the reason.
            QLabel* shortReason = moneyErrorLine(f.changeReasonShort(), u"reasonShort"_s);
            shortReason->hide();
            retextOnLanguage(shortReason, [shortReason] {
                shortReason->setText(Strings::of(shortReason).finance().changeReasonShort());
            });
            // The label is the connection's context object, so the connection ends with it. The
            // hint shows for 1 or 2 characters after trimming. An empty reason is allowed and from
            // 3 characters on the rule is met, which matches moneyEditValid.
            QObject::connect(reason, &QLineEdit::textChanged, shortReason, [shortReason, errors](const QString& text) {
                const qsizetype n = text.trimmed().size();
                const bool serverSaid = std::any_of(errors->fields().begin(), errors->fields().end(),
                                                    [](const auto& e) { return e.first == u"reason"; });
                shortReason->setVisible(n > 0 && n < 3 && !serverSaid);
            });
            out << shortReason;
            return out;
        },
        .valid = [t, values] { return moneyEditValid(t, *values); },
        .errors = errors,
        .refresh = refresh,
        .submit = [cp, id, t, values, answer]() -> QCoro::Task<void> {
            // Builds the edit from the same record and values that valid checked. If the call
            // throws, answer stays empty.
            auto saveCall = FinanceApi(*cp).saveTransaction(id, moneyEditOf(t, *values));
            *answer = co_await std::move(saveCall);
        },
        .texts =
            [draft](const Strings& s) {
                const FinanceTexts& f = s.finance();
                return FormDialogTexts{.title = draft ? f.mrDraftTitle() : f.mrTitle(),
                                       .actionLabel = f.saveChanges()};
            }};
    // Saving a posted record posts it anew, so the user must confirm first. A draft is saved
    // without the question.
    if (!draft)
        params.confirm = [](QWidget* dialog) -> QCoro::Task<bool> {
            const FinanceTexts& f = Strings::of(dialog).finance();
            return confirmAction(dialog, f.repost(), u"confirmRevise"_s, f.mrConfirmText(), f.mrConfirmTitle());
        };
    auto dialogCall = formDialog(page, std::move(params));
    const bool saved = co_await page.step(dialogCall);
    // Both are needed: the dialog must report a save and the server must have returned a record.
    if (!saved || !*answer)
        co_return std::nullopt;
    const FinanceTexts& now = Strings::of(page).finance();
    // The texts are looked up after the wait, in the language of this moment. The version number
    // comes from the server's answer, not from t; an answer with revisionNo 3 is announced as
    // version 3.
    showInfo(page, draft ? now.draftSaved() : now.mrDone(revisionNo(**answer)));
    co_return *answer;
}

namespace {
// An action under guard; the info message only while the page is there.
template <typename Make>
QCoro::Task<std::optional<QJsonObject>> guarded(QWidget* context, Make make, PageRefresh refresh,
                                                std::function<QString(const FinanceTexts&)> done) {
    // Deleting, restoring and unposting share this last part. A null result means that the action
    // gave no record, and then nothing is announced.
    const TabroOwnerWatch<QWidget> page(context);
    auto actionCall = guard(page, std::move(make), std::move(refresh));
    const std::optional<QJsonObject> answer = co_await page.step(actionCall);
    // The message is passed as a function so that it is worded now, in the language in use after
    // the action.
    if (answer)
        showInfo(page, done(Strings::of(page).finance()));
    co_return answer;
}
} // namespace

// Asks for a reason and then deletes. The caller decides beforehand whether deleting is allowed;
// the menu does so with canReviseMoney.
QCoro::Task<std::optional<QJsonObject>> deleteMoney(QWidget* context, BusinessController& c, QJsonObject t,
                                                    PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    const FinanceTexts& f = Strings::of(context).finance();
    auto reasonCall = askReason(context, ReasonAsk{.title = f.mrDeleteTitle(), .hint = f.deleteReason(),
                                                   .note = f.mrDeleteNote()});
    const std::optional<QString> reason = co_await page.step(reasonCall);
    // No reason means that the user backed out; nothing is sent.
    if (!reason)
        co_return std::nullopt;
    BusinessController* cp = &c;
    const QString id = textOr(t, u"id"_s);
    // The id and the reason are copied into the lambda, so it does not depend on this function's
    // variables.
    auto deleteCall = guarded(
        page, [cp, id, r = *reason] { return FinanceApi(*cp).deleteTransaction(id, r); }, refresh,
        [](const FinanceTexts& f) { return f.mrDeleteDone(); });
    co_return co_await page.step(deleteCall);
}

// Asks for confirmation, with no reason to type, and then restores. Null is returned both when the
// user declines and when the call gives no record, so callers cannot tell these apart.
QCoro::Task<std::optional<QJsonObject>> restoreMoney(QWidget* context, BusinessController& c, QJsonObject t,
                                                     PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    auto confirmCall = confirmAction(context, s.docs().restore(), u"confirmRestore"_s, s.finance().mrRestoreText(),
                                     s.finance().restoreTitle());
    const bool confirmed = co_await page.step(confirmCall);
    if (!confirmed)
        co_return std::nullopt;
    BusinessController* cp = &c;
    const QString id = textOr(t, u"id"_s);
    auto restoreCall = guarded(
        page, [cp, id] { return FinanceApi(*cp).restoreTransaction(id); }, refresh,
        [](const FinanceTexts& f) { return f.mrRestoreDone(); });
    co_return co_await page.step(restoreCall);
}

// Works like restoreMoney, with its own question and call. Whether the record qualifies is settled
// before, by _canUnpost in the menu.
QCoro::Task<std::optional<QJsonObject>> unpostMoney(QWidget* context, BusinessController& c, QJsonObject t,
                                                    PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    auto confirmCall = confirmAction(context, s.docs().unpost(), u"confirmUnpost"_s, s.finance().mrUnpostText(),
                                     s.finance().unpostTitle());
    const bool confirmed = co_await page.step(confirmCall);
    if (!confirmed)
        co_return std::nullopt;
    BusinessController* cp = &c;
    const QString id = textOr(t, u"id"_s);
    auto unpostCall = guarded(
        page, [cp, id] { return FinanceApi(*cp).unpostTransaction(id); }, refresh,
        [](const FinanceTexts& f) { return f.mrUnpostDone(); });
    co_return co_await page.step(unpostCall);
}

// Builds the menu for the record as it is now; the items do not follow later changes, so the list
// must be built again after an action. With the right to adjust, a reversible posted expense at
// revision 1 without a cash operation type gets unpost and delete. At revision 2 versions joins
// them. A deleted latest record gets restore and versions.
std::vector<TabroMenuItem> moneyRevisionItems(QWidget* context, BusinessController& c, QJsonObject t,
                                              std::function<QCoro::Task<void>()> changed) {
    const DocsTexts& d = Strings::of(context).docs();
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* cp = &c;
    using Action = QCoro::Task<std::optional<QJsonObject>> (*)(QWidget*, BusinessController&, QJsonObject,
                                                                PageRefresh);
    // Runs the action and, when it gave a result, the caller's change.
    const auto run = [page, cp, t, changed](Action action) {
        return [page, cp, t, changed, action] {
            // The menu item may be clicked after the page has gone.
            if (!page)
                return;
            spawn(
                [page, cp, t, changed, action]() -> QCoro::Task<void> {
                    // The caller's change also serves as the action's page refresh, which guard
                    // receives.
                    auto actionCall = action(page, *cp, t, changed);
                    const std::optional<QJsonObject> answer = co_await page.step(actionCall);
                    // A declined question or a failed call gives null, and then the change is not
                    // run from here.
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
    // Reading the history alters nothing, so this item does not go through run and does not
    // trigger the caller's change.
    if (hasMoneyVersions(t))
        items.push_back(TabroMenuItem{.id = u"versions"_s,
                                      .label = d.versions(),
                                      .glyph = TabroIcon::named(u"layers"),
                                      .action = [page, cp, t] {
                                          if (page)
                                              spawn(showMoneyVersions(page, *cp, t), u"money versions"_s);
                                      }});
    // Deleting follows the same rule as editing. It is added last and marked as dangerous.
    if (canReviseMoney(c, t))
        items.push_back(TabroMenuItem{.id = u"delete"_s, .label = d.del(), .glyph = TabroIcon::named(u"delete"),
                                      .action = run(&deleteMoney), .danger = true});
    return items;
}

void openMoneyMenu(QWidget* context, const std::vector<TabroMenuItem>& items, QPoint globalAt, const QString& title) {
    showTabroMenu(context, items, globalAt, title);
}

QWidget* moneyMoreButton(QWidget* context, QString key, std::vector<TabroMenuItem> items, QString title) {
    const TabroTheme& theme = TabroTheme::of(context);
    // The click handler is created before the button exists, so it gets an empty shared holder
    // that is filled right after construction. The QPointer inside turns null when the button is
    // destroyed, and the handler then does nothing.
    auto watched = std::make_shared<QPointer<TabroRoundButton>>();
    auto* button = new TabroRoundButton(TabroIcon::named(u"more_horiz").toIcon(theme.neutrals.icon),
                                        Strings::of(context).finance().more(), [watched, items, title] {
                                            QPointer<TabroRoundButton> b = *watched;
                                            if (!b)
                                                return;
                                            // The bottom-right corner; the origin while never laid out.
                                            const QPoint at = b->isVisible()
                                                                  ? b->mapToGlobal(b->rect().bottomRight())
                                                                  : QPoint();
                                            openMoneyMenu(b, items, at, title);
                                        });
    *watched = button;
    button->setObjectName(key);
    return button;
}

// Describes in lines what one revision changed. Without both a before and an after object there is
// nothing to compare and the list is empty. Amount, date, category and comment are looked at;
// other differences do not show.
QStringList diff(const QJsonObject& revision, const Strings& s) {
    const QJsonValue beforeValue = revision.value(u"before");
    const QJsonValue afterValue = revision.value(u"after");
    if (!beforeValue.isObject() || !afterValue.isObject())
        return {};
    const QJsonObject before = beforeValue.toObject();
    const QJsonObject after = afterValue.toObject();
    const FinanceTexts& f = s.finance();
    const QString none = s.stock().notSpecified();
    // A missing or empty text is shown as not specified, so neither side of a change line is
    // blank.
    const auto named = [&none](const std::optional<QString>& text) {
        return text && !text->isEmpty() ? *text : none;
    };
    QStringList lines;
    const std::optional<QString> amountBefore = textOf(before, u"amount"_s);
    const std::optional<QString> amountAfter = textOf(after, u"amount"_s);
    if (amountBefore != amountAfter)
        lines << s.stock().hvChange(f.amount(), money(amountBefore, &f), money(amountAfter, &f));
    // Compared as shown days: a change of the hour within one day gives no line, while a move from
    // 3 to 5 March does.
    const QString dayBefore = dmy(before.value(u"occurredAt").toVariant());
    const QString dayAfter = dmy(after.value(u"occurredAt").toVariant());
    if (dayBefore != dayAfter)
        lines << s.stock().hvChange(f.date(), dayBefore, dayAfter);
    // The ids decide and the names are shown, so a category that was merely renamed is not
    // reported as a change.
    if (textOf(before, u"categoryId"_s) != textOf(after, u"categoryId"_s))
        lines << s.stock().hvChange(f.category(), named(textOf(before, u"categoryName"_s)),
                                    named(textOf(after, u"categoryName"_s)));
    // The snapshots keep the comment under "comment", unlike the record, which has it under
    // "reason".
    if (textOf(before, u"comment"_s) != textOf(after, u"comment"_s))
        lines << s.stock().hvChange(f.comment(), named(textOf(before, u"comment"_s)),
                                    named(textOf(after, u"comment"_s)));
    return lines;
}

// Loads the revisions, turns each into a block of lines, and shows the blocks in a list window.
// The task completes when that window closes. A failed load opens no window.
QCoro::Task<void> showMoneyVersions(QWidget* context, BusinessController& c, QJsonObject t) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* cp = &c;
    const QString id = textOr(t, u"id"_s);
    auto revisionsCall = guard(context, [cp, id] { return FinanceApi(*cp).transactionRevisions(id); });
    const std::optional<QJsonObject> answer = co_await page.step(revisionsCall);
    if (!answer)
        co_return;
    const Strings& s = Strings::of(page);
    const TabroTheme& theme = TabroTheme::of(page);
    const QJsonArray items = answer->value(u"items").toArray();
    QList<QWidget*> blocks;
    // An empty history still opens the window, with one line that says so.
    if (items.isEmpty())
        blocks << moneyLine(s.finance().mrNoVersions(), 14, 400, theme.neutrals.text);
    // Runs from the end, so the last item of the answer stands on top: 3 items are taken as 2, 1,
    // 0. The index must be signed, because the loop stops at -1.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const QJsonObject r = items[i].toObject();
        const QString action = r.value(u"action").toString();
        const QString no = QString::number(revisionNo(r));
        // Has no parent yet; the layout in listDialog takes it over.
        auto* block = new QWidget;
        // The action is part of the name because the number alone need not be unique: items
        // without a number all read as 1.
        block->setObjectName(u"revision-"_s + no + u'-' + action);
        auto* column = new QVBoxLayout(block);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        // The version that the list was opened from is set in bold, found by its versionId.
        const bool current = textOr(r, u"versionId"_s) == id;
        QLabel* head = moneyLine(s.stock().hvHead(no, s.finance().mrAction(action)), 14,
                                 current ? QFont::Bold : QFont::Medium, theme.neutrals.text);
        head->setObjectName(u"revisionHead"_s);
        column->addWidget(head);
        QString when = dmy(r.value(u"createdAt").toVariant());
        // The name of the person follows the day only if the revision carries one.
        if (const std::optional<QString> actor = textOf(r, u"actorName"_s))
            when += u" · "_s + *actor;
        column->addWidget(moneyLine(when, 12, 400, theme.neutrals.muted));
        if (const std::optional<QString> reason = textOf(r, u"reason"_s))
            column->addWidget(moneyLine(s.stock().hvReason(*reason), 13, 400, theme.neutrals.text));
        // A revision without both snapshots adds no lines here and shows just its head, day and
        // reason.
        for (const QString& line : diff(r, s))
            column->addWidget(moneyLine(line, 13, 400, theme.neutrals.text));
        blocks << block;
    }
    auto listCall = listDialog(page, blocks, u"revisions"_s, s.docs().versions());
    co_await page.step(listCall);
}
