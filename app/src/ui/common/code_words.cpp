/*
 * Defines the sets of server codes as namespace-scope constants, each tying a list of codes to the
 * text group and word map that read them out. A lookup goes from the catalogue through .group to
 * the text group, then through .words to its map, and only when the map has no entry for the code
 * to .fallback. The .codes list takes no part in that lookup; it tells callers, and all(), which
 * codes the set is meant to cover. At the end all() wraps the sets in one common type, so that
 * they can be walked without knowing their text groups.
 */
#include "ui/common/code_words.h"

using namespace Qt::StringLiterals;

namespace codeWords {

// The member pointers make one constant serve every language: the map is fetched from the
// catalogue handed to of() at each call, so no word is stored here. The designated initialisers
// have to keep the order of the fields in Params (group, codes, words, fallback), or the code does
// not compile.
const CodeWords<FinanceTexts> transactionTypes({
    .group = &Strings::finance,
    .codes = {u"REVENUE_RECEIPT"_s, u"INTERNAL_TRANSFER"_s, u"REFUND"_s, u"ADJUSTMENT"_s, u"REVERSAL"_s,
              u"EXPENSE"_s, u"INCOME"_s},
    .words = &FinanceTexts::transactionTypes,
    .fallback = noWords<FinanceTexts>,
});

// POSTED and REVERSED also stand in other sets of this file with maps of their own, so a code has
// to be worded through the set of the field it came from.
const CodeWords<FinanceTexts> transactionStatuses({
    .group = &Strings::finance,
    .codes = {u"PENDING"_s, u"POSTED"_s, u"CANCELLED"_s, u"REVERSED"_s},
    .words = &FinanceTexts::transactionStatuses,
    .fallback = noWords<FinanceTexts>,
});

// The fallback words an unknown scenario instead of leaving it empty: a code the map lacks, say
// STRETCH, reads as otherScenario() in the language of the texts passed in. The lambda must
// capture nothing, because Params keeps a plain function pointer.
const CodeWords<FinanceTexts> budgetScenarios({
    .group = &Strings::finance,
    .codes = {u"BASE"_s, u"OPTIMISTIC"_s, u"PESSIMISTIC"_s},
    .words = &FinanceTexts::budgetScenarios,
    .fallback = [](const FinanceTexts& t) { return t.otherScenario(); },
});

// Leaving .fallback out is a choice with an effect: the pointer stays null, of() returns the code
// itself, and showsUnknownAsItCame() is true. A kind NEW_KIND without words would read NEW_KIND.
// Adding noWords here would turn that into an empty text.
const CodeWords<SupplierTexts> paymentCheckKinds({
    .group = &Strings::suppliers,
    .codes = {u"DUPLICATE"_s, u"OTHER_SUPPLIER"_s, u"SMALL_REMAINDER"_s, u"ADVANCE"_s},
    .words = &SupplierTexts::checkKinds,
});

// No fallback here either, so a status without words is shown as its code.
const CodeWords<SupplierTexts> supplierInvoiceStatuses({
    .group = &Strings::suppliers,
    .codes = {u"OPEN"_s, u"DUE_SOON"_s, u"OVERDUE"_s, u"PAID"_s, u"OVERPAID"_s},
    .words = &SupplierTexts::invoiceStatus,
});

// PAID is listed here and among the invoice statuses, but is worded by orderStatus here and by
// invoiceStatus there.
const CodeWords<SupplierTexts> paymentOrderStatuses({
    .group = &Strings::suppliers,
    .codes = {u"DRAFT"_s, u"SENT"_s, u"PAID"_s, u"CANCELLED"_s},
    .words = &SupplierTexts::orderStatus,
});

const CodeWords<FinanceTexts> directions({
    .group = &Strings::finance,
    .codes = {u"OUT"_s, u"IN"_s},
    .words = &FinanceTexts::directions,
    .fallback = noWords<FinanceTexts>,
});

// OTHER is a code with an entry of its own to look up, not the catch-all: a kind the map lacks
// gives an empty text, not the words of OTHER.
const CodeWords<FinanceTexts> obligationKinds({
    .group = &Strings::finance,
    .codes = {u"SUPPLIER"_s, u"RENT"_s, u"SALARY"_s, u"TAX"_s, u"LOAN"_s, u"UTILITY"_s, u"MARKETING"_s,
              u"OTHER"_s},
    .words = &FinanceTexts::obligationKinds,
    .fallback = noWords<FinanceTexts>,
});

// These three codes also occur in transactionTypes, yet they are looked up in cjEffects, so the
// two sets can word them differently.
const CodeWords<FinanceTexts> cjEffects({
    .group = &Strings::finance,
    .codes = {u"EXPENSE"_s, u"INCOME"_s, u"INTERNAL_TRANSFER"_s},
    .words = &FinanceTexts::cjEffects,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> jrKinds({
    .group = &Strings::finance,
    .codes = {u"SALE"_s, u"REFUND"_s, u"CASH_IN"_s, u"CASH_OUT"_s},
    .words = &FinanceTexts::jrKinds,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> rcDiscountKinds({
    .group = &Strings::finance,
    .codes = {u"MANUAL"_s, u"PROMOTION"_s, u"PROMO_CODE"_s, u"LOYALTY"_s, u"AGGREGATOR"_s},
    .words = &FinanceTexts::rcDiscountKinds,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> budgetVersionStatuses({
    .group = &Strings::finance,
    .codes = {u"DRAFT"_s, u"ACTIVE"_s, u"ARCHIVED"_s},
    .words = &FinanceTexts::budgetVersionStatuses,
    .fallback = noWords<FinanceTexts>,
});

// The codes are spelled apart from those of obligationKinds even where they look alike: UTILITIES
// here, UTILITY there. A code passed to the wrong set may find no words and come out empty.
const CodeWords<FinanceTexts> categoryKinds({
    .group = &Strings::finance,
    .codes = {u"REVENUE"_s, u"CONTRA_REVENUE"_s, u"REFUND"_s, u"COGS"_s, u"WRITE_OFF"_s,
              u"INVENTORY_VARIANCE"_s, u"LABOR"_s, u"RENT"_s, u"UTILITIES"_s, u"MARKETING"_s,
              u"AGGREGATOR_COMMISSION"_s, u"PAYMENT_COMMISSION"_s, u"DELIVERY_COST"_s, u"OTHER_OPEX"_s,
              u"CAPEX"_s, u"FINANCING"_s, u"INVENTORY_PURCHASE"_s},
    .words = &FinanceTexts::categoryKinds,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> payrollStatuses({
    .group = &Strings::finance,
    .codes = {u"DRAFT"_s, u"CALCULATED"_s, u"APPROVED"_s, u"CLOSED"_s},
    .words = &FinanceTexts::payrollStatuses,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> alertKinds({
    .group = &Strings::finance,
    .codes = {u"PAYMENT_DUE_SOON"_s, u"PAYMENT_OVERDUE"_s, u"PAYMENT_UNFUNDED"_s, u"CASH_GAP"_s,
              u"YIELD_VARIANCE"_s},
    .words = &FinanceTexts::alertKinds,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> reconciliationStatuses({
    .group = &Strings::finance,
    .codes = {u"OPEN"_s, u"ISSUE"_s, u"CLOSED"_s},
    .words = &FinanceTexts::reconciliationStatuses,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> accountTypes({
    .group = &Strings::finance,
    .codes = {u"CASH_REGISTER"_s, u"COURIER_CASH"_s, u"BANK"_s, u"ACQUIRING_CLEARING"_s,
              u"AGGREGATOR_CLEARING"_s, u"PETTY_CASH"_s, u"MONEY_IN_TRANSIT"_s, u"EMPLOYEE_RECEIVABLE"_s,
              u"SAFE"_s},
    .words = &FinanceTexts::accountTypes,
    .fallback = noWords<FinanceTexts>,
});

// REFUND is in this set, in transactionTypes, in jrKinds and in categoryKinds, each time with a
// different map behind it.
const CodeWords<FinanceTexts> sourceTypes({
    .group = &Strings::finance,
    .codes = {u"MANUAL"_s,
              u"ADMIN"_s,
              u"ORDER"_s,
              u"ORDER_ITEM"_s,
              u"PAYMENT"_s,
              u"REFUND"_s,
              u"SETTLEMENT"_s,
              u"TILL_SESSION"_s,
              u"COURIER_SETTLEMENT"_s,
              u"TRANSFER"_s,
              u"PAYMENT_OBLIGATION"_s,
              u"SUPPLIER_INVOICE"_s,
              u"SUPPLIER_RETURN"_s,
              u"GOODS_RECEIPT"_s,
              u"INVENTORY_SESSION"_s,
              u"PRODUCTION_BATCH"_s,
              u"SHIFT"_s,
              u"DELIVERY"_s,
              u"PAYROLL"_s,
              u"CAMPAIGN"_s,
              u"MIGRATION"_s,
              u"MERGE"_s,
              u"SYSTEM"_s},
    .words = &FinanceTexts::sourceTypes,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> bonusMetrics({
    .group = &Strings::finance,
    .codes = {u"BRANCH_REVENUE"_s, u"BRANCH_ORDERS"_s, u"BRANCH_AVG_CHECK"_s, u"BRANCH_FOOD_COST_PCT"_s,
              u"BRANCH_WRITE_OFFS"_s, u"BRANCH_WRITE_OFF_PCT"_s, u"EMPLOYEE_SHIFTS"_s, u"EMPLOYEE_HOURS"_s,
              u"EMPLOYEE_DELIVERIES"_s, u"EMPLOYEE_LATE_DELIVERIES"_s, u"EMPLOYEE_LATE_DELIVERY_PCT"_s,
              u"EMPLOYEE_AVG_DELIVERY_MINUTES"_s, u"EMPLOYEE_BASE"_s},
    .words = &FinanceTexts::bonusMetrics,
    .fallback = noWords<FinanceTexts>,
});

const CodeWords<FinanceTexts> cashflowSections({
    .group = &Strings::finance,
    .codes = {u"OPERATING"_s, u"INVESTING"_s, u"FINANCING"_s, u"TRANSFER"_s},
    .words = &FinanceTexts::cashflowSections,
    .fallback = noWords<FinanceTexts>,
});

// From here the group is the accountant's texts, so .group, .words and the argument of noWords all
// change together; the template parameter makes the compiler refuse a mix of groups.
const CodeWords<AccountantTexts> postingRelations({
    .group = &Strings::accountant,
    .codes = {u"SELF"_s, u"REVERSAL"_s, u"REVERSED"_s, u"LINKED"_s},
    .words = &AccountantTexts::postingRelations,
    .fallback = noWords<AccountantTexts>,
});

const CodeWords<AccountantTexts> matchedBy({
    .group = &Strings::accountant,
    .codes = {u"AUTO"_s, u"HAND"_s, u"POSTED"_s},
    .words = &AccountantTexts::matchedBy,
    .fallback = noWords<AccountantTexts>,
});

namespace {
// Hides the group type: sets over different groups become one AnySet type and fit in one list. The
// name is passed in because a set does not know its own.
template <class Group> AnySet any(const QString& name, const CodeWords<Group>& set) {
    // The codes and the flag are copied, but the lookup holds a reference to the set, so the set
    // has to outlive the AnySet. The namespace-scope constants above do; a temporary would leave
    // the reference dangling.
    return AnySet{.name = name,
                  .codes = set.codes(),
                  .of = [&set](const Strings& s, const QString& code) { return set.of(s, code); },
                  .showsUnknownAsItCame = set.showsUnknownAsItCame()};
}
} // namespace

// Walks the sets for checks that cover them together. A new set needs its definition, its extern
// declaration and a line here; without that line it still words codes but is absent from the list.
const QList<AnySet>& all() {
    // Built once, at the first call, and shared afterwards. It copies the codes of constants
    // initialised at start-up, so that first call belongs after static initialisation, not in
    // another file's global initialiser.
    static const QList<AnySet> sets{
        any(u"transactionTypes"_s, transactionTypes),
        any(u"transactionStatuses"_s, transactionStatuses),
        any(u"budgetScenarios"_s, budgetScenarios),
        any(u"paymentCheckKinds"_s, paymentCheckKinds),
        any(u"supplierInvoiceStatuses"_s, supplierInvoiceStatuses),
        any(u"paymentOrderStatuses"_s, paymentOrderStatuses),
        any(u"directions"_s, directions),
        any(u"obligationKinds"_s, obligationKinds),
        any(u"cjEffects"_s, cjEffects),
        any(u"jrKinds"_s, jrKinds),
        any(u"rcDiscountKinds"_s, rcDiscountKinds),
        any(u"budgetVersionStatuses"_s, budgetVersionStatuses),
        any(u"categoryKinds"_s, categoryKinds),
        any(u"payrollStatuses"_s, payrollStatuses),
        any(u"alertKinds"_s, alertKinds),
        any(u"reconciliationStatuses"_s, reconciliationStatuses),
        any(u"accountTypes"_s, accountTypes),
        any(u"sourceTypes"_s, sourceTypes),
        any(u"bonusMetrics"_s, bonusMetrics),
        any(u"cashflowSections"_s, cashflowSections),
        any(u"postingRelations"_s, postingRelations),
        any(u"matchedBy"_s, matchedBy),
    };
    return sets;
}

} // namespace codeWords
