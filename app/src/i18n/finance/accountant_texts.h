/*
 * Declares the texts as virtual methods whose base versions are Russian, so that code holding a
 * reference to the base gets the language of the object behind it. Fixed texts are declared by
 * expanding a list, while texts with parameters, maps and the weekday list are declared by hand
 * and also named in a second list. A third list repeats the maps alone. Adding a fixed text
 * therefore takes one list entry and a definition; adding a map takes a declaration, a definition
 * and an entry in both of the other lists.
 */
#pragma once
// Texts of the accountant's pages: account registers and their postings, bank statements, their
// formats and lines, quick posting, reversal, category changes, money in transit and its arrival,
// unpaid supplier invoices, the accountant's day and the similar-names hint. Fixed texts in
// ACCOUNTANT_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link. The register title is
// register_, the name itself being taken by the language.
#define ACCOUNTANT_TEXTS_FIXED(X)                                                                            \
    X(allKinds)                                                                                              \
    X(arrivalDays)                                                                                           \
    X(arrivalDaysField)                                                                                      \
    X(arrivalDaysHint)                                                                                       \
    X(arrivalDaysRange)                                                                                      \
    X(arrivalNone)                                                                                           \
    X(arrivalNote)                                                                                           \
    X(arrivalTitle)                                                                                          \
    X(arrivalWeekday)                                                                                        \
    X(arrivalWeekly)                                                                                         \
    X(arrivedOn)                                                                                             \
    X(arrivedOnHint)                                                                                         \
    X(bankClosing)                                                                                           \
    X(bankCommission)                                                                                        \
    X(bankCommissionHint)                                                                                    \
    X(bankOpening)                                                                                           \
    X(categoryChanged)                                                                                       \
    X(changeCategory)                                                                                        \
    X(changeCategoryHint)                                                                                    \
    X(clearingAccount)                                                                                       \
    X(clearSelection)                                                                                        \
    X(colAmountNo)                                                                                           \
    X(colComment)                                                                                            \
    X(colCounterpartyNo)                                                                                     \
    X(colDateNo)                                                                                             \
    X(colDocNoNo)                                                                                            \
    X(colIn)                                                                                                 \
    X(colInNo)                                                                                               \
    X(colKind)                                                                                               \
    X(colOutNo)                                                                                              \
    X(colPurposeNo)                                                                                          \
    X(colSide)                                                                                               \
    X(colTaxIdNo)                                                                                            \
    X(columnNumber)                                                                                          \
    X(commissionCategory)                                                                                    \
    X(commissionDefault)                                                                                     \
    X(credit)                                                                                                \
    X(dayNote)                                                                                               \
    X(dayTitle)                                                                                              \
    X(debit)                                                                                                 \
    X(difference)                                                                                            \
    X(excel)                                                                                                 \
    X(formatActive)                                                                                          \
    X(formatBuiltIn)                                                                                         \
    X(formatColumnsHint)                                                                                     \
    X(formatDate)                                                                                            \
    X(formatDecimalComma)                                                                                    \
    X(formatDelimiter)                                                                                       \
    X(formatEncoding)                                                                                        \
    X(formatNew)                                                                                             \
    X(formatOneAmount)                                                                                       \
    X(formatSkipRows)                                                                                        \
    X(hints)                                                                                                 \
    X(ignoreReason)                                                                                          \
    X(invoicesAuto)                                                                                          \
    X(invoicesNone)                                                                                          \
    X(invoicesTitle)                                                                                         \
    X(late)                                                                                                  \
    X(lineExplained)                                                                                         \
    X(lineIgnore)                                                                                            \
    X(lineReopen)                                                                                            \
    X(lineSettle)                                                                                            \
    X(lineTitle)                                                                                             \
    X(matchNone)                                                                                             \
    X(matchTitle)                                                                                            \
    X(moneyForDay)                                                                                           \
    X(moneyForOldest)                                                                                        \
    X(noBankBalance)                                                                                         \
    X(noLines)                                                                                               \
    X(nothingFound)                                                                                          \
    X(onlyOpen)                                                                                              \
    X(opening)                                                                                               \
    X(openSide)                                                                                              \
    X(openSum)                                                                                               \
    X(periodFrom)                                                                                            \
    X(periodTo)                                                                                              \
    X(posted)                                                                                                \
    X(postingsTitle)                                                                                         \
    X(purpose)                                                                                               \
    X(quickAdded)                                                                                            \
    X(quickNote)                                                                                             \
    X(quickOneSum)                                                                                           \
    X(quickSideHint)                                                                                         \
    X(quickSupplierOut)                                                                                      \
    X(quickTitle)                                                                                            \
    X(register_)                                                                                             \
    X(registerClosing)                                                                                       \
    X(registerOnly)                                                                                          \
    X(registerOpening)                                                                                       \
    X(rememberCommission)                                                                                    \
    X(repeatLine)                                                                                            \
    X(reverse)                                                                                               \
    X(reversed)                                                                                              \
    X(reversedDone)                                                                                          \
    X(reverseHint)                                                                                           \
    X(reverseTitle)                                                                                          \
    X(searchHint)                                                                                            \
    X(shiftKindsTitle)                                                                                       \
    X(shiftLaidOut)                                                                                          \
    X(showPostings)                                                                                          \
    X(sideAccounts)                                                                                          \
    X(sideCategories)                                                                                        \
    X(sidePetty)                                                                                             \
    X(sideRecent)                                                                                            \
    X(sideSearch)                                                                                            \
    X(statementFile)                                                                                         \
    X(statementFormat)                                                                                       \
    X(statementFormatHint)                                                                                   \
    X(statementFormats)                                                                                      \
    X(statementNone)                                                                                         \
    X(statementPickFile)                                                                                     \
    X(statements)                                                                                            \
    X(statementUpload)                                                                                       \
    X(transitClosed)                                                                                         \
    X(when)                                                                                                  \
    X(account)                                                                                               \
    X(category)                                                                                              \
    X(supplier)                                                                                              \
    X(all)                                                                                                   \
    X(suppliers)                                                                                             \
    X(nothingMatches)                                                                                        \
    X(operation)                                                                                             \
    X(colNo)                                                                                                 \
    X(colDate)                                                                                               \
    X(colCounterparty)                                                                                       \
    X(colOut)                                                                                                \
    X(lineMatch)                                                                                             \
    X(formatOff)                                                                                             \
    X(statementTooBig)

// Texts with parameters, code maps and lists; the Kazakh header checks that each one is its own.
#define ACCOUNTANT_TEXTS_WITH_PARAMS(X)                                                                      \
    X(allClear)                                                                                              \
    X(categoriesChanged)                                                                                     \
    X(changeCategoryMany)                                                                                    \
    X(changed)                                                                                               \
    X(directionExpenseHint)                                                                                  \
    X(directionIncomeHint)                                                                                   \
    X(expected)                                                                                              \
    X(hintSettlement)                                                                                        \
    X(hintSupplier)                                                                                          \
    X(hintTransaction)                                                                                       \
    X(invoiceRest)                                                                                           \
    X(invoicesLeft)                                                                                          \
    X(invoicesOver)                                                                                          \
    X(lateTotal)                                                                                             \
    X(postedOn)                                                                                              \
    X(printPeriod)                                                                                           \
    X(registerFile)                                                                                          \
    X(registerOf)                                                                                            \
    X(shiftNotLaidOut)                                                                                       \
    X(shown)                                                                                                 \
    X(similarNames)                                                                                          \
    X(statementCounts)                                                                                       \
    X(statementLoadedBy)                                                                                     \
    X(statementPeriod)                                                                                       \
    X(kinds)                                                                                                 \
    X(shiftKinds)                                                                                            \
    X(lineStatuses)                                                                                          \
    X(matchedBy)                                                                                             \
    X(postingRelations)                                                                                      \
    X(delimiters)                                                                                            \
    X(weekdays)                                                                                              \
    X(more)

// The code maps, for the tests' walk.
#define ACCOUNTANT_TEXTS_MAPS(X)                                                                             \
    X(kinds)                                                                                                 \
    X(shiftKinds)                                                                                            \
    X(lineStatuses)                                                                                          \
    X(matchedBy)                                                                                             \
    X(postingRelations)                                                                                      \
    X(delimiters)

// Can be used as it stands, for Russian, or as the base of another language. It has no data
// members and all its text methods are const, so a result depends only on the arguments and on the
// object's actual type. A method that a derived class leaves out still compiles and answers in
// Russian, which is why the lists above matter. A changed signature must be changed in the
// overrides as well, or they stop overriding. Amounts, dates and names come in as finished
// strings: nothing here formats money or parses a date.
class AccountantTexts {
public:
    // Virtual so that an object of a derived language class can be deleted through a pointer to
    // this base; without it such a delete would be undefined behaviour.
    virtual ~AccountantTexts() = default;

// Turns one list entry into one declaration: X(late) becomes virtual QString late() const; with
// its own semicolon. Only methods without arguments that return a QString fit this shape, so
// anything else has to be declared by hand below.
#define ACCOUNTANT_TEXTS_DECLARE(name) virtual QString name() const;
    // No semicolon follows, since each expanded entry brings its own. All fixed methods are
    // declared by this single line, so a search for the declaration of one of them leads to its
    // entry in the list. The helper macro is removed right after, so that files including this
    // header don't inherit it.
    ACCOUNTANT_TEXTS_FIXED(ACCOUNTANT_TEXTS_DECLARE)
#undef ACCOUNTANT_TEXTS_DECLARE

    virtual QString allClear(const QString& date) const;
    // Reports a finished change of several operations. count is the number of operations changed,
    // not the number selected, when the two differ.
    virtual QString categoriesChanged(int count) const;
    // The offer that comes before categoriesChanged: here count is how many operations are
    // selected. Neither method has special wording for zero, so it would be shown as a plain 0.
    virtual QString changeCategoryMany(int count) const;
    // All four parameters are strings, so the compiler can't catch a swap. The order is who, date,
    // old category, new category; mixing up the last two would report the change backwards. The
    // quotation marks are added inside, so the category names should come without them.
    virtual QString changed(const QString& who, const QString& date, const QString& before,
                            const QString& after) const;
    // For an expense entered on an income category. Pass the bare category name: the method puts
    // it in quotation marks at the start of the sentence.
    virtual QString directionExpenseHint(const QString& category) const;
    // For the reverse case, income on an expense category. It takes the same bare name as its
    // neighbour, but the message asks for a check and does not forbid, so the two can't stand in
    // for each other.
    virtual QString directionIncomeHint(const QString& category) const;
    // A lower-case fragment saying on which day the money was awaited. It reads as a note beside
    // other text, not as a sentence of its own, and day is inserted exactly as given.
    virtual QString expected(const QString& day) const;
    // Suggests that money in transit may explain a bank line. name says whose money it is, amount
    // how much is lying there; the amount should already carry its separators and any currency
    // sign that the user is to see.
    virtual QString hintSettlement(const QString& name, const QString& amount) const;
    // Suggests a supplier found by tax number. Only the name is shown, although the text says that
    // the number was the ground for the match.
    virtual QString hintSupplier(const QString& name) const;
    // Suggests an existing operation. The date comes first in both the parameters and the text,
    // unlike in changed, where the person is passed before the date.
    virtual QString hintTransaction(const QString& date, const QString& name) const;
    // What an invoice keeps open, and what the payment covers of it when that is known.
    virtual QString invoiceRest(const QString& remaining, const std::optional<QString>& covered) const;
    // Announces that part of a payment stays without an invoice and becomes an advance to the
    // supplier. It has no wording for an exact fit, so a zero amount would still be called an
    // advance; call it only for a real remainder.
    virtual QString invoicesLeft(const QString& amount) const;
    // The opposite of invoicesLeft: the chosen invoices exceed the payment. amount is the
    // difference as a positive figure, because the sentence itself already says "more than". For
    // one payment at most one of the two can be true.
    virtual QString invoicesOver(const QString& amount) const;
    // Sum of the money that is overdue. The total is worked out by the caller and passed as
    // finished text; the word used matches the status in late().
    virtual QString lateTotal(const QString& amount) const;
    // A lower-case fragment with the posting date, for use beside an operation. posted() is the
    // heading for the same date.
    virtual QString postedOn(const QString& date) const;
    // Always names both ends, even when they are equal: a period from 5 May to 5 May prints the
    // day twice. statementPeriod is the one that shortens this case.
    virtual QString printPeriod(const QString& from, const QString& to) const;
    // The register's name with the account, without punctuation between them. The account goes in
    // unchanged, so characters that a file system rejects would stay in the result.
    virtual QString registerFile(const QString& account) const;
    // The same two parts as registerFile, but with a colon, for reading on screen or paper. Keep
    // them separate: the colon is the whole difference.
    virtual QString registerOf(const QString& account) const;
    // The amount of a shift that is still to be laid out. When nothing is left, shiftLaidOut()
    // gives the wording without a number, so the choice between the two is made before the call.
    virtual QString shiftNotLaidOut(const QString& amount) const;
    // shown comes first and total second; both are ints, so a swap would compile and read as "200
    // of 50". The text adds that balances and totals cover every operation of the period, which
    // must stay true for the place where it is displayed.
    virtual QString shown(int shown, int total) const;
    // The warning under a name field; the names come quoted and joined by the caller.
    virtual QString similarNames(const QString& names) const;
    // A statement's lines, and how many still wait to be sorted out.
    virtual QString statementCounts(int lines, int open) const;
    // Says who loaded a statement and when. The person comes before the date in the parameters and
    // in the text, and the verb is in the masculine form whatever the name.
    virtual QString statementLoadedBy(const QString& who, const QString& date) const;
    // A statement of one day names that day once.
    virtual QString statementPeriod(const QString& from, const QString& to) const;
    // Code maps; a code outside a map has no label.
    virtual const TextMap& kinds() const;
    // Keyed by the codes of the lines within a shift. The codes are a set of their own, so a code
    // from kinds() should not be looked up here.
    virtual const TextMap& shiftKinds() const;
    // The state of a statement line: open, matched or ignored. These are the outcomes behind the
    // open count in statementCounts, whose text calls the lines that remain "not sorted out".
    virtual const TextMap& lineStatuses() const;
    // Applies to a matched line and says how the match was made. It adds detail to the MATCHED
    // status and does not replace it; the labels are lower case, as they continue a phrase.
    virtual const TextMap& matchedBy() const;
    // Keyed by the relation of a group of postings to the operation on view, not by the kind of
    // operation. REVERSAL occurs as a code in kinds() too, with the same label today, but the maps
    // are separate and can be changed apart.
    virtual const TextMap& postingRelations() const;
    // The keys are delimiter codes and the labels are what the user picks from. Two keys are the
    // delimiter characters themselves and the third is the word TAB, so a key can't simply be used
    // as the separator without handling that one. Translations must change the labels and keep the
    // keys.
    virtual const TextMap& delimiters() const;
    // Monday first: a weekday's number is its position plus one.
    virtual QStringList weekdays() const;
    // The cases the server counted but did not send.
    virtual QString more(int count) const;
};
