#pragma once
// What both editors of a payment type (the onboarding step's dialog and the finance settings
// card) offer and say alike: the choices of kind, terminal, category and account, the line that
// sums a type up, and the save. Each page keeps its own wording where the two always differed.

#include "state/finance/payment_type_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BusinessController;
class SettingsTexts;
class Strings;
struct Branch;

using PaymentChoiceOptions = std::vector<std::pair<QVariant, QString>>;

// How a page words the names it shows: `asCame` (the onboarding step) as the server sent them, an
// account by its name, the type's own account that no longer fits by its name alone; `plain` (the
// finance settings) as plain text, an account by its title, the own account marked closed.
enum class PaymentTypeWording { asCame, plain };

// The kinds a new type may take, each with its name.
PaymentChoiceOptions newPaymentKindOptions(const SettingsTexts& st);
// The terminals a new card type may take.
PaymentChoiceOptions paymentTerminalOptions(const SettingsTexts& st);
// The expense categories, then the type's own category when the list no longer has it, marked
// switched off, so that the type can be saved as it is.
PaymentChoiceOptions paymentCategoryOptions(const QList<MoneyCategory>& categories,
                                            const std::optional<PaymentType>& type, const SettingsTexts& st,
                                            PaymentTypeWording wording);

struct PaymentAccountChoice {
    // "By default", the accounts that may take the draft kind's money, then the type's own
    // account when it no longer fits.
    PaymentChoiceOptions options;
    // The draft's account where it is offered, else the default.
    QVariant value;
    // Some account fits the kind: the choice is offered, and an edit sends the account.
    bool offered = false;
};
PaymentAccountChoice paymentAccountChoice(const PaymentTypeDraft& draft,
                                          const std::optional<PaymentType>& type,
                                          const QList<MoneyAccount>& accounts, const Strings& s,
                                          PaymentTypeWording wording);

// What a type's line may tell.
enum class PaymentTypeFact {
    kind,
    system,
    where,
    tillManual,
    approval,
    account,
    category,
    limit,
    wholeOrder
};

struct PaymentTypeLine {
    // In the page's order; a fact the type does not have is left out.
    QList<PaymentTypeFact> facts{};
    // The kind is left out where it repeats the type's name.
    bool kindUnlessName = false;
    // `asCame` also words the account as "счёт «…»"; `plain` shows its name alone.
    PaymentTypeWording wording = PaymentTypeWording::asCame;
};
// The facts joined with " · ".
QString paymentTypeLine(const PaymentType& type, const PaymentTypeLine& line, const Strings& s,
                        const QList<Branch>& branches);

// Stores the draft: as an edit of the type with the id, else as a new type. A failure is also kept
// in `failure` when one is given, for the caller to read the fields it names.
QCoro::Task<PaymentType> sendPaymentType(BusinessController* c, std::optional<QString> id,
                                         PaymentTypeDraft draft, PaymentTypeDraft::Send send,
                                         std::shared_ptr<std::exception_ptr> failure = {});
