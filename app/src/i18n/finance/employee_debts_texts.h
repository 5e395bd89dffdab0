/*
 * Defines the set of texts as a class of const virtual methods, with the method names kept in
 * macro lists that other code can expand again. A caller holds an EmployeeDebtTexts reference and
 * gets the wording of whichever language object is behind it. A new fixed text needs a name in the
 * first list and a body in each language. A new text with parameters is declared by hand in both
 * classes and named in the second list, and a new code map goes into the third list as well.
 */
#pragma once
// Texts of employee debts: the debts page and its cash surpluses, a debt's operations, recording
// and settling a debt, a cashier's shortage, the salary payout and offsets against a debt. Fixed texts in
// EMPLOYEE_DEBT_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define EMPLOYEE_DEBT_TEXTS_FIXED(X)                                                                         \
    X(title)                                                                                                 \
    X(note)                                                                                                  \
    X(tabDebts)                                                                                              \
    X(tabSurpluses)                                                                                          \
    X(noDebts)                                                                                               \
    X(noSurpluses)                                                                                           \
    X(colEmployee)                                                                                           \
    X(colDebt)                                                                                               \
    X(colToWithhold)                                                                                         \
    X(colOpen)                                                                                               \
    X(colAge)                                                                                                \
    X(resolve)                                                                                               \
    X(operations)                                                                                            \
    X(openingDebt)                                                                                           \
    X(closingDebt)                                                                                           \
    X(returned)                                                                                              \
    X(deduct)                                                                                                \
    X(deductNote)                                                                                            \
    X(writeOff)                                                                                              \
    X(category)                                                                                              \
    X(toAccount)                                                                                             \
    X(fromAccount)                                                                                           \
    X(reason)                                                                                                \
    X(record)                                                                                                \
    X(employee)                                                                                              \
    X(recordNote)                                                                                            \
    X(posted)                                                                                                \
    X(toEmployeeDebt)                                                                                        \
    X(surplusOpen)                                                                                           \
    X(surplusNote)                                                                                           \
    X(cashierDebt)                                                                                           \
    X(offset)                                                                                                \
    X(keep)                                                                                                  \
    X(shift)                                                                                                 \
    X(surplus)                                                                                               \
    X(shortage)                                                                                              \
    X(shortageDebt)                                                                                          \
    X(shortageDeduct)                                                                                        \
    X(shortageWriteOff)                                                                                      \
    X(salaryPayout)                                                                                          \
    X(salaryNote)                                                                                            \
    X(payoutType)                                                                                            \
    X(addLine)                                                                                               \
    X(comment)                                                                                               \
    X(payoutDone)                                                                                            \
    X(employeeOffset)                                                                                        \
    X(employeeOffsetNote)

// Texts with parameters, code maps and lists; the Kazakh header checks that each one is its own.
#define EMPLOYEE_DEBT_TEXTS_WITH_PARAMS(X)                                                                   \
    X(ageDays)                                                                                               \
    X(openOf)                                                                                                \
    X(surplusOf)                                                                                             \
    X(shiftOf)                                                                                               \
    X(totalOf)                                                                                               \
    X(kinds)

// The code maps, for the tests' walk.
#define EMPLOYEE_DEBT_TEXTS_MAPS(X) X(kinds)

// The class is concrete, not abstract: its own bodies are one of the languages. An override left
// out of a derived class would therefore compile and quietly return the base wording. The lists
// close that gap: a fixed text is declared in the derived class by the macro and then fails to
// link without a body, and the other texts are checked by name.
class EmployeeDebtTexts {
public:
    // Virtual, so that a language object can be destroyed through a pointer to this base class.
    virtual ~EmployeeDebtTexts() = default;

// Turns each listed name into one declaration: X(title) becomes "virtual QString title() const;".
// The semicolon belongs in the macro because the list puts nothing but spaces between its entries.
#define EMPLOYEE_DEBT_TEXTS_DECLARE(name) virtual QString name() const;
    // A name entered twice in the list stops the build here, since a class cannot declare the same
    // member function twice. The helper macro is undefined right after use, so files that include
    // this header never see it.
    EMPLOYEE_DEBT_TEXTS_FIXED(EMPLOYEE_DEBT_TEXTS_DECLARE)
#undef EMPLOYEE_DEBT_TEXTS_DECLARE

    virtual QString ageDays(int days) const;
    // Amounts arrive as finished text. Rounding, digit grouping, sign and currency are settled by
    // the caller, and the method adds only the words around them.
    virtual QString openOf(const QString& amount) const;
    virtual QString surplusOf(const QString& amount) const;
    // The number is passed raw and rendered inside, while the date must already be text in the
    // reader's language, because it is pasted in unchanged.
    virtual QString shiftOf(int number, const QString& date) const;
    virtual QString totalOf(const QString& amount) const;
    // Debt operation kinds; a kind outside the map has no label.
    virtual const TextMap& kinds() const;
};
