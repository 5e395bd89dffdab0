/*
 * Gives the supplier money screens one interface for their texts, so the same call yields the
 * wording of whichever language object stands behind it. Texts without arguments come from a macro
 * list that is expanded into virtual methods, texts with arguments are declared by hand, and three
 * code-to-caption maps are returned by reference. The class holds no data, so no call prepares
 * another and a text depends on the arguments passed in. None of the methods is pure: a derived
 * class that leaves one out can still compile and then shows the base wording, and the two lists
 * exist to catch that for the Kazakh class.
 */
#pragma once
// Texts of the supplier money screens of the finance section: balances, operations, the
// reconciliation act, invoices and payments, payment orders, bank details, the payment check,
// suppliers added at the till and opening debts. Fixed texts in SUPPLIER_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define SUPPLIER_TEXTS_FIXED(X)                                                                              \
    X(pgBalance)                                                                                             \
    X(pgInvoices)                                                                                            \
    X(pgOrders)                                                                                              \
    X(pgCheck)                                                                                               \
    X(pgAct)                                                                                                 \
    X(pgOpening)                                                                                             \
    X(pgFromTill)                                                                                            \
    X(totalDebt)                                                                                             \
    X(totalAdvance)                                                                                          \
    X(withZero)                                                                                              \
    X(fromTill)                                                                                              \
    X(searchHint)                                                                                            \
    X(emptyBalance)                                                                                          \
    X(colBalance)                                                                                            \
    X(colDebt)                                                                                               \
    X(colAdvance)                                                                                            \
    X(bin)                                                                                                   \
    X(noRightAct)                                                                                            \
    X(openOperations)                                                                                        \
    X(noOperations)                                                                                          \
    X(opening)                                                                                               \
    X(closing)                                                                                               \
    X(openDocument)                                                                                          \
    X(colDate)                                                                                               \
    X(colDocument)                                                                                           \
    X(colIncrease)                                                                                           \
    X(colDecrease)                                                                                           \
    X(actTitle)                                                                                              \
    X(saldoStart)                                                                                            \
    X(saldoEnd)                                                                                              \
    X(turnover)                                                                                              \
    X(printAct)                                                                                              \
    X(bank)                                                                                                  \
    X(supplierHint)                                                                                          \
    X(chooseSupplier)                                                                                        \
    X(emptyInvoices)                                                                                         \
    X(showPaid)                                                                                              \
    X(totalLeft)                                                                                             \
    X(colIncoming)                                                                                           \
    X(colPaidOn)                                                                                             \
    X(colDue)                                                                                                \
    X(colLeft)                                                                                               \
    X(colStatus)                                                                                             \
    X(oneSupplier)                                                                                           \
    X(paySelected)                                                                                           \
    X(allSuppliers)                                                                                          \
    X(payTitle)                                                                                              \
    X(payDate)                                                                                               \
    X(payAccount)                                                                                            \
    X(paid)                                                                                                  \
    X(noRightPay)                                                                                            \
    X(closeAdvance)                                                                                          \
    X(closeReason)                                                                                           \
    X(closeDate)                                                                                             \
    X(closed)                                                                                                \
    X(orderTitle)                                                                                            \
    X(orderCreated)                                                                                          \
    X(orderPurpose)                                                                                          \
    X(orderCode)                                                                                             \
    X(noOrders)                                                                                              \
    X(orderExport)                                                                                           \
    X(orderExportNote)                                                                                       \
    X(exported)                                                                                              \
    X(orderPaid)                                                                                             \
    X(orderPaidNote)                                                                                         \
    X(orderCancelled)                                                                                        \
    X(printTitle)                                                                                            \
    X(printSender)                                                                                           \
    X(printSenderBank)                                                                                       \
    X(printSenderCode)                                                                                       \
    X(printBeneficiary)                                                                                      \
    X(printBeneficiaryBank)                                                                                  \
    X(printBeneficiaryCode)                                                                                  \
    X(printAmountWords)                                                                                      \
    X(printDateValue)                                                                                        \
    X(printSignatures)                                                                                       \
    X(printAccountant)                                                                                       \
    X(printStamp)                                                                                            \
    X(printBankMarks)                                                                                        \
    X(detailsAccount)                                                                                        \
    X(detailsNote)                                                                                           \
    X(detailsHolder)                                                                                         \
    X(detailsTaxId)                                                                                          \
    X(detailsIban)                                                                                           \
    X(detailsBic)                                                                                            \
    X(detailsBank)                                                                                           \
    X(detailsBeneficiaryCode)                                                                                \
    X(detailsCode)                                                                                           \
    X(detailsSaved)                                                                                          \
    X(checkNote)                                                                                             \
    X(checkEmpty)                                                                                            \
    X(tillNote)                                                                                              \
    X(emptyTill)                                                                                             \
    X(colTill)                                                                                               \
    X(colAdded)                                                                                              \
    X(complete)                                                                                              \
    X(completed)                                                                                             \
    X(bankDetails)                                                                                           \
    X(binFormat)                                                                                             \
    X(merge)                                                                                                 \
    X(mergeTitle)                                                                                            \
    X(remains)                                                                                               \
    X(merged)                                                                                                \
    X(noRightComplete)                                                                                       \
    X(noRightMerge)                                                                                          \
    X(similarTitle)                                                                                          \
    X(emptyOpening)                                                                                          \
    X(openingNote)                                                                                           \
    X(newOpening)                                                                                            \
    X(addLine)                                                                                               \
    X(asOfLabel)                                                                                             \
    X(amountLabel)                                                                                           \
    X(amountHint)                                                                                            \
    X(wrongAmount)                                                                                           \
    X(needLines)                                                                                             \
    X(colSuppliers)                                                                                          \
    X(noRightOpening)                                                                                        \
    X(isReversal)                                                                                            \
    X(alreadyReversed)                                                                                       \
    X(odDeletedBanner)                                                                                       \
    X(odDeleteNote)                                                                                          \
    X(reverseReason)                                                                                         \
    X(cancelDraft)                                                                                           \
    X(cancelReason)                                                                                          \
    X(odReason)                                                                                              \
    X(odReasonHelp)                                                                                          \
    X(odReasonShort)                                                                                         \
    X(odReviseNote)                                                                                          \
    X(odConfirmTitle)                                                                                        \
    X(odConfirmText)                                                                                         \
    X(odConfirm)                                                                                             \
    X(odUnpostTitle)                                                                                         \
    X(odUnpostText)                                                                                          \
    X(colSupplier)                                                                                           \
    X(colSum)                                                                                                \
    X(sumLabel)                                                                                              \
    X(balanceDate)                                                                                           \
    X(today)                                                                                                 \
    X(print)                                                                                                 \
    X(nothingFound)                                                                                          \
    X(totalLabel)                                                                                            \
    X(excel)                                                                                                 \
    X(periodLabel)                                                                                           \
    X(colRunning)                                                                                            \
    X(colBranch)                                                                                             \
    X(overdueTotal)                                                                                          \
    X(pay)                                                                                                   \
    X(payComment)                                                                                            \
    X(expenseItem)                                                                                           \
    X(printOrder)                                                                                            \
    X(cancelOrder)                                                                                           \
    X(signatureCaption)                                                                                      \
    X(done)                                                                                                  \
    X(cancel)                                                                                                \
    X(nameLabel)                                                                                             \
    X(phoneLabel)                                                                                            \
    X(reasonLabel)                                                                                           \
    X(cashier)                                                                                               \
    X(groupHeading)                                                                                          \
    X(colNo)                                                                                                 \
    X(colWho)                                                                                                \
    X(colOnDate)                                                                                             \
    X(colOpeningSum)                                                                                         \
    X(postedDone)                                                                                            \
    X(unpostDone)                                                                                            \
    X(deleteTitle)                                                                                           \
    X(deleteHint)                                                                                            \
    X(deleteDone)                                                                                            \
    X(restoreTitle)                                                                                          \
    X(restoreText)                                                                                           \
    X(restoreDone)                                                                                           \
    X(saveDraft)                                                                                             \
    X(post)                                                                                                  \
    X(unpost)                                                                                                \
    X(lineComment)                                                                                           \
    X(removeLine)                                                                                            \
    X(oldVersionBanner)                                                                                      \
    X(openLatest)                                                                                            \
    X(cancelLabel)                                                                                           \
    X(categoryLabel)                                                                                         \
    X(colAmount)                                                                                             \
    X(colPaid)                                                                                               \
    X(colSaldo)                                                                                              \
    X(commentLabel)                                                                                          \
    X(dayColumn)                                                                                             \
    X(deletedInfo)                                                                                           \
    X(fromLabel)                                                                                             \
    X(headLabel)                                                                                             \
    X(oldVersionNote)                                                                                        \
    X(onDate)                                                                                                \
    X(openAct)                                                                                               \
    X(ordersLabel)                                                                                           \
    X(overdueLabel)                                                                                          \
    X(paidInfo)                                                                                              \
    X(payLabel)                                                                                              \
    X(postLabel)                                                                                             \
    X(postedInfo)                                                                                            \
    X(printEntry)                                                                                            \
    X(restoredInfo)                                                                                          \
    X(reverseLabel)                                                                                          \
    X(saveLabel)                                                                                             \
    X(signCaption)                                                                                           \
    X(sumColumn)                                                                                             \
    X(suppliersGroup)                                                                                        \
    X(total)                                                                                                 \
    X(unpostedInfo)                                                                                          \
    X(whoColumn)                                                                                             \
    X(bankFileUnsaved)                                                                                       \
    X(bankFileSaveAgain)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define SUPPLIER_TEXTS_WITH_PARAMS(X)                                                                        \
    X(unlinked)                                                                                              \
    X(balanceFile)                                                                                           \
    X(withMerged)                                                                                            \
    X(operationsFile)                                                                                        \
    X(actBetween)                                                                                            \
    X(actPeriod)                                                                                             \
    X(fromSide)                                                                                              \
    X(settledOn)                                                                                             \
    X(advanceOn)                                                                                             \
    X(debtOn)                                                                                                \
    X(actFile)                                                                                               \
    X(soonNote)                                                                                              \
    X(selected)                                                                                              \
    X(payNote)                                                                                               \
    X(closeAdvanceNote)                                                                                      \
    X(detailsSupplier)                                                                                       \
    X(checkSettings)                                                                                         \
    X(mergeText)                                                                                             \
    X(similarWhy)                                                                                            \
    X(openingTitle)                                                                                          \
    X(odDone)                                                                                                \
    X(checkKinds)                                                                                            \
    X(orderStatus)                                                                                           \
    X(invoiceStatus)

// Interface and default wording in one: the methods have bodies of their own, so an override can
// call the base form, as the Kazakh similarWhy does. A new text therefore needs a base body as
// well as a Kazakh one. Work through a reference or a pointer to this class; copying a derived
// object into a SupplierTexts value would cut it down to the base and bring back the base wording.
class SupplierTexts {
public:
    // Virtual so that deleting a language object through a SupplierTexts pointer runs the derived
    // destructor; without it such a delete would be undefined behaviour.
    virtual ~SupplierTexts() = default;

// Turns one list entry into one declaration: X(pgBalance) becomes virtual QString pgBalance()
// const; with the semicolon supplied here, since the list puts no separator between entries. The
// result type and the empty parameter list are the same for each entry, so a text that needs a
// number or a name can't go into the fixed list. The macro is undefined right after use to keep
// its name out of the files that include this header.
#define SUPPLIER_TEXTS_DECLARE(name) virtual QString name() const;
    // Declares the fixed texts in list order. A name entered twice gives two equal declarations
    // and the compiler rejects the class. The list is one logical line: an entry added after
    // bankFileSaveAgain needs a backslash on the entry above it, or the list ends early. Adding,
    // removing or moving an entry also changes the virtual table, so everything that includes this
    // header must be rebuilt.
    SUPPLIER_TEXTS_FIXED(SUPPLIER_TEXTS_DECLARE)
#undef SUPPLIER_TEXTS_DECLARE

    virtual QString unlinked(int count) const;
    // The day is text and not a QDate, so the caller decides the date format. The Kazakh form adds
    // it unchanged after a fixed phrase: 31.03 gives "Жеткізушілер бойынша баланс 31.03". No file
    // extension is added.
    virtual QString balanceFile(const QString& day) const;
    // Takes the names as one finished string, so the caller joins several suppliers with its own
    // separator first. The Kazakh form puts a lead-in with a colon before it; an empty string
    // would leave the colon with nothing after it, so call this when there is a name to show.
    virtual QString withMerged(const QString& names) const;
    // The place of the name is left to the language. The Kazakh form starts with it and puts the
    // noun after it, so a caller can't count on a fixed beginning. As with balanceFile, the result
    // has no extension.
    virtual QString operationsFile(const QString& name) const;
    // Network first, supplier second. Both are plain strings, so swapping them compiles and prints
    // the parties in reverse order. The Kazakh form keeps the order: A and B give "A мен B
    // арасында".
    virtual QString actBetween(const QString& network, const QString& supplier) const;
    // Takes both ends of the period already formatted, the first day before the last; their order
    // isn't checked. In Kazakh the words follow the dates, "01.03 бастап 31.03 дейінгі кезең", so
    // the phrase can't be built from labels placed in front of two date fields.
    virtual QString actPeriod(const QString& from, const QString& to) const;
    // Says on whose behalf something is stated. Either party can be passed in, so one method
    // serves both sides of the act.
    virtual QString fromSide(const QString& party) const;
    // One of three sentences on how the two sides stand: this one when nothing is owed, advanceOn
    // when the supplier holds an advance, debtOn when one side owes the other. The caller makes
    // the choice, as no amount is passed here that could contradict it.
    virtual QString settledOn(const QString& day) const;
    // The amount arrives as text and is shown as it is, so the caller formats it; a minus left in
    // it would stand beside words that already say advance. The three arguments share one type,
    // and a mixed-up order compiles and gives a wrong sentence.
    virtual QString advanceOn(const QString& day, const QString& supplier, const QString& amount) const;
    // Names who owes whom by position: debtor first, creditor second. That lets one sentence serve
    // both directions; for our debt the network goes in as debtor, for theirs the supplier does.
    // Swapping the two turns the meaning round without a compiler error. With 31.03, A, B and 5000
    // the Kazakh form reads "31.03 күні A қарызы B алдында: 5000".
    virtual QString debtOn(const QString& day, const QString& debtor, const QString& creditor,
                           const QString& amount) const;
    // The Kazakh form puts the name last here but first in operationsFile, so treat the result as
    // a whole and don't cut the name back out of it. The extension is again left to the caller.
    virtual QString actFile(const QString& name) const;
    // Takes the threshold as a number, because the language class turns it into text itself. Pass
    // the same value by which invoices get the DUE_SOON status: the note explains that status, and
    // another number would make it contradict the list.
    virtual QString soonNote(int days) const;
    // The count is formatted inside, the amount outside. Take both from the same selection at the
    // same moment, or the line shows a count and a sum that don't belong together.
    virtual QString selected(int count, const QString& amount) const;
    // The amount is the sum of the selected invoices, not the sum being paid. The Kazakh text says
    // that anything above it becomes an advance: with 100000 selected and 120000 paid, 20000 goes
    // to the advance.
    virtual QString payNote(const QString& amount) const;
    // The amount is what the supplier still owes us without an invoice. It stands inside a
    // sentence that already says who owes, so it is expected without a minus.
    virtual QString closeAdvanceNote(const QString& amount) const;
    // The Kazakh form sets the name in quotation marks of its own, so a name that the caller has
    // already quoted would show two pairs.
    virtual QString detailsSupplier(const QString& name) const;
    // days is the window for double payments, small the upper bound of a small remainder. Pass the
    // values that the check ran with, or the text explains the found lines wrongly. The first is
    // formatted inside; the second arrives ready, with a currency sign if one is wanted.
    virtual QString checkSettings(int days, const QString& small) const;
    // The documents and payments of from will be counted for into, so into is the supplier that
    // stays. Both have one type, and a swap would have the user agree to the opposite merge.
    virtual QString mergeText(const QString& from, const QString& into) const;
    // The reason arrives as text, so it has to be in the interface language before it gets here.
    // The Kazakh class passes both arguments on to this base version, so a change to the base
    // wording shows in Kazakh too.
    virtual QString similarWhy(const QString& name, const QString& why) const;
    // Needs a number that exists: a document still without one would be shown with whatever int is
    // passed, such as 0. The fixed list has newOpening for a new document.
    virtual QString openingTitle(int number) const;
    // version is the version just posted, not the one it replaces: when version 2 is corrected and
    // posted again, pass 3, and the Kazakh text ends in "3-нұсқа".
    virtual QString odDone(int version) const;
    // Maps the code of a check finding to its caption. The result is a reference, so an override
    // must return a map that outlives the call; a plain local map would leave the caller with a
    // dangling reference. The keys are codes, not texts: they have to be equal in each language
    // while the captions differ.
    virtual const TextMap& checkKinds() const;
    // Captions of payment order states by code. A new state needs an entry in each language: the
    // keys are run-time strings, so the compiler can't notice a missing one and it shows up only
    // at lookup.
    virtual const TextMap& orderStatus() const;
    // Kept apart from orderStatus although the Kazakh maps both have a PAID key. Look up an
    // invoice state only here, since codes such as OVERDUE or OVERPAID have no entry among the
    // Kazakh order states.
    virtual const TextMap& invoiceStatus() const;
};
