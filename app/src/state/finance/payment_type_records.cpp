/*
 * Reads payment types and carries one through editing: record to draft, draft to checks, draft to
 * request body. PaymentTypeDraft::of fills the draft, setKind drops the choices tied to the former
 * kind, valid checks the input and body writes it. Call valid before body, since body does not
 * report input it cannot parse. The kind steers nearly everything: which accounts fit, which
 * fields are required and which members are sent. PaymentTypeReach holds the branches, approval
 * and arrival terms, which are checked and sent only when the draft has them.
 */
#include "state/finance/payment_type_records.h"

#include "state/common/money.h"
#include "state/finance/finance_kinds.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kCash = u"CASH"_s;
const QString kCard = u"CARD"_s;
const QString kOnline = u"ONLINE"_s;
const QString kAggregator = u"AGGREGATOR"_s;
const QString kNoRevenue = u"NO_REVENUE"_s;
const QString kPayroll = u"PAYROLL"_s;

template <typename T, typename Keep> QList<T> kept(const QList<T>& list, Keep keep) {
    QList<T> out;
    for (const T& each : list)
        if (keep(each))
            out.append(each);
    return out;
}

} // namespace

RECORD_TABLE(PaymentType, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(displayName, LooseOptString),
             FIELD(receiptName, LooseString), FIELD(kind, Filled<LooseOptString>), FIELD(method, LooseString),
             FIELD(system, LooseTrue), FIELD(categoryId, Filled<LooseOptString>),
             FIELD(categoryName, Filled<LooseOptString>), FIELD(accountId, Filled<LooseOptString>),
             FIELD(accountName, Filled<LooseOptString>), FIELD(orderLimit, Filled<LooseOptText>),
             FIELD(combinable, LooseOptTruth), FIELD(active, LooseOptTruth), FIELD(restaurantIds, LooseTexts),
             FIELD(tillManual, LooseTrue), FIELD(approvalRequired, LooseTrue), FIELD(arrivalDays, WholeWithin<>),
             FIELD(arrivalWeekday, WholeWithin<1, 7>))

const QStringList& paymentKinds() {
    static const QStringList kinds{kCash, kCard, kOnline, kAggregator, kNoRevenue, kPayroll};
    return kinds;
}

const QStringList& newPaymentKinds() {
    static const QStringList kinds{kCash, kCard, kNoRevenue, kPayroll};
    return kinds;
}

// CASH, NO_REVENUE and unknown kinds have no account type, so accountFits refuses every account
// for them and paymentAccountsFor returns an empty list.
std::optional<QString> paymentAccountType(const QString& kind) {
    if (kind == kCard || kind == kOnline)
        return u"BANK"_s;
    if (kind == kAggregator)
        return u"AGGREGATOR_CLEARING"_s;
    if (kind == kPayroll)
        return u"EMPLOYEE_RECEIVABLE"_s;
    return std::nullopt;
}

bool networkAccount(const MoneyAccount& account) {
    // An absent restaurantId and an empty one both mean that the account belongs to no branch.
    return account.restaurantId.value_or(QString()).isEmpty() && account.status == u"ACTIVE";
}

QList<MoneyAccount> networkAccounts(const QList<MoneyAccount>& accounts) {
    return kept(accounts, networkAccount);
}

bool accountFits(const QString& kind, const MoneyAccount& account) {
    const std::optional<QString> type = paymentAccountType(kind);
    return type && account.type == *type && networkAccount(account);
}

QList<MoneyAccount> paymentAccountsFor(const QList<MoneyAccount>& accounts, const QString& kind) {
    return kept(accounts, [&kind](const MoneyAccount& account) { return accountFits(kind, account); });
}

QList<MoneyCategory> expenseCategories(const QList<MoneyCategory>& categories) {
    // Lists what is left out, so a category kind not known here counts as an expense while it is
    // active.
    static const QStringList notExpenses{u"REVENUE"_s, u"CONTRA_REVENUE"_s, u"REFUND"_s,
                                         u"CAPEX"_s,   u"FINANCING"_s,      u"INVENTORY_PURCHASE"_s};
    return kept(categories, [](const MoneyCategory& category) {
        return category.active && !notExpenses.contains(category.kind);
    });
}

PaymentTypeReach PaymentTypeReach::of(const PaymentType& type) {
    const std::optional<int> days = type.arrivalDays;
    const std::optional<int> weekday = type.arrivalWeekday;
    // Days win when both arrival values are set. They are tested for presence, not for zero:
    // arrivalDays 0 gives mode DAYS with the text "0". The weekday falls back to 1 so that a
    // switch to WEEKLY starts within 1 to 7.
    return {.wholeNetwork = type.restaurantIds.isEmpty(),
            .branches = type.restaurantIds,
            .tillManual = type.tillManual,
            .approvalRequired = type.approvalRequired,
            .arrivalMode = days      ? u"DAYS"_s
                           : weekday ? u"WEEKLY"_s
                                     : u"NONE"_s,
            .days = days ? QString::number(*days) : QString(),
            .weekday = weekday.value_or(1)};
}

std::optional<int> PaymentTypeReach::arrivalDays() const {
    // One or two ASCII digits, so signs and decimals fail and toInt below cannot overflow. " 7 "
    // gives 7 and "60" gives 60, while "61", "-1" and an empty text give none.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[0-9]{1,2}"_s));
    const QString text = days.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    const int number = text.toInt();
    return number <= 60 ? std::optional(number) : std::nullopt;
}

// Leaves reach and terminal unset. A type without a kind takes the one passed as kindless, and
// absent combinable or active flags count as true.
PaymentTypeDraft PaymentTypeDraft::of(const std::optional<PaymentType>& type, const QString& kindless) {
    if (!type)
        return {.kind = kNoRevenue};
    const PaymentType& t = *type;
    return {.kind = t.kind.value_or(kindless),
            .name = t.name,
            .receiptName = t.receiptName,
            .limit = t.orderLimit ? amountInputText(*t.orderLimit) : QString(),
            .categoryId = t.categoryId,
            .accountId = t.accountId,
            .combinable = t.combinable.value_or(true),
            .active = t.active.value_or(true)};
}

bool PaymentTypeDraft::noRevenue() const {
    return kind == kNoRevenue;
}

bool PaymentTypeDraft::arrives() const {
    // Phrased as an exclusion, so an unknown kind is treated as money that arrives later.
    return kind != kCash && kind != kNoRevenue;
}

bool PaymentTypeDraft::setKind(const QString& to) {
    if (to == kind)
        return false;
    kind = to;
    // The account type that fits depends on the kind, so earlier choices must not outlive a
    // change. Setting the same kind again returns before this and keeps them.
    categoryId.reset();
    accountId.reset();
    return true;
}

// Gives "" both for a blank limit and for one that does not parse; valid parses the text itself to
// tell them apart.
QString PaymentTypeDraft::limitMoney() const {
    const std::optional<Money> amount = Money::tryInput(limit.trimmed());
    return amount ? amount->toApi() : QString();
}

bool PaymentTypeDraft::valid() const {
    if (name.trimmed().isEmpty())
        return false;
    // Only a type without revenue shows the category and the limit: a hidden field never holds
    // the save back.
    if (noRevenue()) {
        if (!categoryId)
            return false;
        // A blank limit means no limit and passes; "0" parses but is refused because it is not
        // positive.
        if (const QString typed = limit.trimmed(); !typed.isEmpty()) {
            const std::optional<Money> amount = Money::tryInput(typed);
            if (!amount || !amount->isPositive())
                return false;
        }
    }
    if (reach) {
        // An empty branch list reads back as the whole network (see PaymentTypeReach::of), so
        // choosing branches without naming one is refused.
        if (!reach->wholeNetwork && reach->branches.isEmpty())
            return false;
        if (arrives() && reach->arrivalMode == u"DAYS" && !reach->arrivalDays())
            return false;
    }
    return true;
}

QJsonObject PaymentTypeDraft::body(const Send& send) const {
    const bool withoutRevenue = noRevenue();
    const QJsonValue none(QJsonValue::Null);
    QJsonObject body{{u"name"_s, name.trimmed()}};
    if (const QString receipt = receiptName.trimmed(); !receipt.isEmpty())
        body.insert(u"receiptName"_s, receipt);
    else if (send.update && send.clearReceipt)
        body.insert(u"receiptName"_s, none);
    const QString money = limitMoney();
    // An update sends null to clear a limit or account, while a creation leaves out what is not
    // set. The kind and terminal go only with a creation.
    if (send.update) {
        if (withoutRevenue) {
            if (categoryId)
                body.insert(u"categoryId"_s, *categoryId);
            body.insert(u"orderLimit"_s, money.isEmpty() ? none : QJsonValue(money));
        }
        if (send.withAccount)
            body.insert(u"accountId"_s, accountId ? QJsonValue(*accountId) : none);
        body.insert(u"active"_s, active);
    } else {
        body.insert(u"kind"_s, kind);
        if (kind == kCard)
            body.insert(u"terminal"_s, terminal);
        if (categoryId)
            body.insert(u"categoryId"_s, *categoryId);
        if (accountId)
            body.insert(u"accountId"_s, *accountId);
        if (withoutRevenue && !money.isEmpty())
            body.insert(u"orderLimit"_s, money);
    }
    if (!withoutRevenue)
        body.insert(u"combinable"_s, combinable);
    if (!reach)
        return body;
    if (reach->wholeNetwork) {
        body.insert(u"restaurantIds"_s, none);
    } else {
        // In the network's order; ids of branches this user does not see stay as they were.
        QJsonArray ids;
        // With branches c, x, a and the order a, b, c, the loop takes out a and c, and x follows:
        // a, c, x. removeAll also drops repeats, so a branch held twice is sent once if the order
        // names it.
        QStringList rest = reach->branches;
        for (const QString& id : send.branchOrder)
            if (rest.removeAll(id) > 0)
                ids.append(id);
        for (const QString& id : rest)
            ids.append(id);
        body.insert(u"restaurantIds"_s, ids);
    }
    if (send.update && kind == kAggregator)
        body.insert(u"tillManual"_s, reach->tillManual);
    if (withoutRevenue)
        body.insert(u"approvalRequired"_s, reach->approvalRequired);
    if (arrives()) {
        // Both arrival members are sent together so that a changed mode clears the other one: DAYS
        // with "3" sends 3 and null, WEEKLY with 5 sends null and 5, any other mode two nulls.
        // Days left behind would win over the weekday when read back.
        const std::optional<int> days = reach->arrivalMode == u"DAYS" ? reach->arrivalDays() : std::nullopt;
        body.insert(u"arrivalDays"_s, days ? QJsonValue(*days) : none);
        body.insert(u"arrivalWeekday"_s, reach->arrivalMode == u"WEEKLY" ? QJsonValue(reach->weekday) : none);
    }
    return body;
}
