#pragma once
// A payment type as GET /payment-types lists it (and as a save answers it). Read once; a member
// of another type reads as absent, the kind stays as it came, the order limit is the exact
// decimal text the server sent. Also the draft both editors of a type fill in, and the rules
// they share: the kinds, the accounts a kind's money may go to, the categories offered.

#include "state/common/record_info.h"
#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct PaymentType {
    QString id;
    QString name;
    // None when absent or not a text.
    std::optional<QString> displayName;
    QString receiptName;
    // "CASH", "CARD", "ONLINE", "AGGREGATOR", "NO_REVENUE", "PAYROLL" or another, as it came;
    // none when absent or empty.
    std::optional<QString> kind;
    // "CASH", "CARD", "KASPI", "HALYK", "ONLINE" or another, as it came; "" when absent.
    QString method;
    bool system = false;
    // None when absent or empty.
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    // None for no limit (absent, null or empty).
    std::optional<QString> orderLimit;
    // None when absent: the card and the dialog read a missing flag differently.
    std::optional<bool> combinable;
    std::optional<bool> active;
    // The branches whose till offers the type, entries that are no text left out; empty for the
    // whole network.
    QStringList restaurantIds;
    bool tillManual = false;
    bool approvalRequired = false;
    // Any whole number within int as it came (the card marks one outside 0 to 60); none else.
    std::optional<int> arrivalDays;
    // 1 (Monday) to 7; none for anything else.
    std::optional<int> arrivalWeekday;

    // displayName when given, else name.
    QString title() const { return displayName.value_or(name); }
    RECORD_FIELDS(PaymentType)
    bool operator==(const PaymentType&) const = default;
};

// The known kinds in the order the lists group them.
const QStringList& paymentKinds();
// The kinds a new type may take, in the order of the choice.
const QStringList& newPaymentKinds();
// The money account type that receives a kind's payments: a bank account for cards and online
// payment, the aggregators' clearing account, the employees' debts for meals on account of pay;
// none for cash, orders without revenue and other kinds.
std::optional<QString> paymentAccountType(const QString& kind);
// An active account of the network itself, bound to no branch.
bool networkAccount(const MoneyAccount& account);
QList<MoneyAccount> networkAccounts(const QList<MoneyAccount>& accounts);
// Whether an account may take the money of a type of the kind: a network account of the kind's
// account type.
bool accountFits(const QString& kind, const MoneyAccount& account);
QList<MoneyAccount> paymentAccountsFor(const QList<MoneyAccount>& accounts, const QString& kind);
// The categories a type without revenue may book to: the active ones that take costs, none of
// revenue, refunds, investment, financing or stock buying.
QList<MoneyCategory> expenseCategories(const QList<MoneyCategory>& categories);

// Where the till offers a type, how it treats it and when the bank pays its money out.
struct PaymentTypeReach {
    bool wholeNetwork = true;
    // Kept while the whole network is chosen, so that a switch back finds them.
    QStringList branches{};
    bool tillManual = false;
    bool approvalRequired = false;
    // "NONE", "DAYS" or "WEEKLY".
    QString arrivalMode = QStringLiteral("NONE");
    // As typed.
    QString days{};
    // 1 (Monday) to 7.
    int weekday = 1;

    static PaymentTypeReach of(const PaymentType& type);
    // The typed days when they are a whole number from 0 to 60.
    std::optional<int> arrivalDays() const;
    bool operator==(const PaymentTypeReach&) const = default;
};

// A payment type as its editor holds it while the user fills it in, and the bodies that store it.
struct PaymentTypeDraft {
    // The longest name and receipt name the editors take.
    static constexpr int nameLength = 100;
    static constexpr int receiptLength = 60;

    QString kind{};
    // "KASPI", "HALYK" or "CARD"; sent for a new card type only.
    QString terminal = QStringLiteral("CARD");
    QString name{};
    QString receiptName{};
    // The order limit as typed; a type without revenue only.
    QString limit{};
    std::optional<QString> categoryId{};
    std::optional<QString> accountId{};
    bool combinable = true;
    bool active = true;
    // None where the editor does not offer these: the bodies leave them out.
    std::optional<PaymentTypeReach> reach{};

    // How a body is written.
    struct Send {
        // An edit of a stored type; else a new one.
        bool update = false;
        // An edit where the account choice was offered: the account goes, null for the default.
        bool withAccount = false;
        // An edit: an emptied receipt name goes as null, which clears it on the server; sending
        // nothing keeps the old name.
        bool clearReceipt = true;
        // The branch ids in the network's order: chosen branches go in it, others after them.
        QStringList branchOrder{};
    };

    // The start for a type, or for a new one (without revenue); a type without a kind starts as
    // `kindless`.
    static PaymentTypeDraft of(const std::optional<PaymentType>& type, const QString& kindless);
    bool noRevenue() const;
    // Whether the bank pays the money out later: not for cash and orders without revenue.
    bool arrives() const;
    // Another kind drops the category and the account the old one took; false when it is the same.
    bool setKind(const QString& to);
    // The limit as money text; "" when empty or not an amount.
    QString limitMoney() const;
    bool valid() const;
    QJsonObject body(const Send& send) const;
    bool operator==(const PaymentTypeDraft&) const = default;
};
