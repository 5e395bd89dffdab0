#pragma once
// The words of a set of server codes, said once: the set's codes, the text group and its map
// that words them in the language shown, and what a code without words shows. A screen words a
// code through its set, never through a map or switch of its own, so a code the program does
// not know is never shown raw but where its screen says it shows such a code as it came.

#include "i18n/common/strings.h"
#include "i18n/common/text_map.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/code_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

template <class Group> class CodeWords {
public:
    struct Params {
        // The group in a catalogue, and its map of the set's words.
        const Group& (Strings::*group)() const = nullptr;
        QStringList codes;
        const TextMap& (Group::*words)() const = nullptr;
        // The text of a code without words (codeWords::noWords: an empty text); none: the code
        // as it came (only where its screen says so).
        QString (*fallback)(const Group&) = nullptr;
    };
    explicit CodeWords(Params params) : _params(std::move(params)) {}

    QString of(const Group& texts, const QString& code) const {
        if (const std::optional<QString> words = (texts.*_params.words)().value(code))
            return *words;
        return _params.fallback ? _params.fallback(texts) : code;
    }
    QString of(const Strings& strings, const QString& code) const {
        return of((strings.*_params.group)(), code);
    }
    // A set whose codes a record reads into an enum (record_fields' Word) words its values.
    template <class E> QString of(const Group& texts, const CodeList<E>& list, E value) const {
        return of(texts, list.codeOf(value));
    }
    const QStringList& codes() const { return _params.codes; }
    bool showsUnknownAsItCame() const { return _params.fallback == nullptr; }

private:
    Params _params;
};

// Each set once.
namespace codeWords {
template <class Group> QString noWords(const Group&) {
    return {};
}

// Money operations' types and statuses; a code without words is an empty text.
extern const CodeWords<FinanceTexts> transactionTypes;
extern const CodeWords<FinanceTexts> transactionStatuses;
// A budget version's scenario; another scenario reads "другой".
extern const CodeWords<FinanceTexts> budgetScenarios;
// A finding of the suppliers' payment check, an invoice's and a payment order's status: shown
// as they came when the program has no words for them.
extern const CodeWords<SupplierTexts> paymentCheckKinds;
extern const CodeWords<SupplierTexts> supplierInvoiceStatuses;
extern const CodeWords<SupplierTexts> paymentOrderStatuses;

// These, like most, show an empty text for a code without words.
extern const CodeWords<FinanceTexts> directions;             // A cash operation's direction.
extern const CodeWords<FinanceTexts> obligationKinds;        // A payment obligation's kind.
extern const CodeWords<FinanceTexts> cjEffects;              // What a cash operation does to the money.
extern const CodeWords<FinanceTexts> jrKinds;                // A till journal line's kind.
extern const CodeWords<FinanceTexts> rcDiscountKinds;        // A receipt discount's kind.
extern const CodeWords<FinanceTexts> budgetVersionStatuses;  // A budget version's status.
extern const CodeWords<FinanceTexts> categoryKinds;          // A money category's kind.
extern const CodeWords<FinanceTexts> payrollStatuses;        // A payroll period's status.
extern const CodeWords<FinanceTexts> alertKinds;             // A money alert's kind.
extern const CodeWords<FinanceTexts> reconciliationStatuses; // A reconciliation's status.
extern const CodeWords<FinanceTexts> accountTypes;           // A money account's type.
extern const CodeWords<FinanceTexts> sourceTypes;            // What a money operation came from.
extern const CodeWords<FinanceTexts> bonusMetrics;           // The figure a bonus rule measures.
extern const CodeWords<FinanceTexts> cashflowSections;       // A cash-flow statement's section.
extern const CodeWords<AccountantTexts> postingRelations;    // How a posting stands to the statement line.
extern const CodeWords<AccountantTexts> matchedBy;           // How a statement line was matched.

// Every set by its name, for the table test.
struct AnySet {
    QString name;
    QStringList codes;
    std::function<QString(const Strings&, const QString&)> of;
    bool showsUnknownAsItCame = false;
};
const QList<AnySet>& all();
} // namespace codeWords
