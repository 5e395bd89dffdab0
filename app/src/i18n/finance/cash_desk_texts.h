/*
 * Declares the base class through which screens ask for cash desk texts without knowing the
 * language. Two macro lists drive it: the fixed one is expanded inside the class into
 * parameterless virtual methods, and the one for texts with parameters holds names alone, because
 * those signatures differ and are written out by hand. Each method has a default body in the .cpp
 * file, and a language class overrides it. Adding a text therefore means touching the list, the
 * default body and the Kazakh body together, plus the hand-written declaration when it takes
 * parameters.
 */
#pragma once
// Texts of the branch cash desk: the cash book, category changes of cash operations and how often
// they happen by operation type, the printed cash order, the recount of a cash account, and the
// small-purchase and money-source options of cash operation types. Fixed texts in CASH_DESK_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define CASH_DESK_TEXTS_FIXED(X)                                                                             \
    X(basis)                                                                                                 \
    X(branch)                                                                                                \
    X(byJournal)                                                                                             \
    X(cashBook)                                                                                              \
    X(cashBookNote)                                                                                          \
    X(cashier)                                                                                               \
    X(cashOrder)                                                                                             \
    X(category)                                                                                              \
    X(categoryOptional)                                                                                      \
    X(changeCategory)                                                                                        \
    X(changeCategoryNote)                                                                                    \
    X(changed)                                                                                               \
    X(changesNote)                                                                                           \
    X(changesTitle)                                                                                          \
    X(closing)                                                                                               \
    X(colCorresponding)                                                                                      \
    X(colIn)                                                                                                 \
    X(colNo)                                                                                                 \
    X(colOperation)                                                                                          \
    X(colOut)                                                                                                \
    X(colWho)                                                                                                \
    X(corresponding)                                                                                         \
    X(counted)                                                                                               \
    X(counts)                                                                                                \
    X(createType)                                                                                            \
    X(date)                                                                                                  \
    X(difference)                                                                                            \
    X(formCode)                                                                                              \
    X(head)                                                                                                  \
    X(inWords)                                                                                               \
    X(month)                                                                                                 \
    X(noCategory)                                                                                            \
    X(noChanges)                                                                                             \
    X(noDays)                                                                                                \
    X(opening)                                                                                               \
    X(paidTo)                                                                                                \
    X(pickBranch)                                                                                            \
    X(reason)                                                                                                \
    X(received)                                                                                              \
    X(receivedFrom)                                                                                          \
    X(recount)                                                                                               \
    X(recountDone)                                                                                           \
    X(recountNote)                                                                                           \
    X(reversed)                                                                                              \
    X(reversedOrder)                                                                                         \
    X(signature)                                                                                             \
    X(smallPurchase)                                                                                         \
    X(smallPurchaseNote)                                                                                     \
    X(sourceChoice)                                                                                          \
    X(sourceChoiceNote)                                                                                      \
    X(sum)                                                                                                   \
    X(taxId)                                                                                                 \
    X(totalIn)                                                                                               \
    X(totalOut)                                                                                              \
    X(week)                                                                                                  \
    X(withSmallPurchase)                                                                                     \
    X(withSourceChoice)

// Texts with parameters, code maps and lists; the Kazakh header checks that each one is its own.
#define CASH_DESK_TEXTS_WITH_PARAMS(X)                                                                       \
    X(cashBookOf)                                                                                            \
    X(cashBookFile)                                                                                          \
    X(dayOf)                                                                                                 \
    X(period)                                                                                                \
    X(shiftLine)                                                                                             \
    X(changedBy)                                                                                             \
    X(changedFact)                                                                                           \
    X(changesOf)                                                                                             \
    X(suggestion)                                                                                            \
    X(recountOf)                                                                                             \
    X(whoWhen)                                                                                               \
    X(forms)

// The code maps, for the tests' walk.
#define CASH_DESK_TEXTS_MAPS(X) X(forms)

// The class has no data members: a text depends on the arguments and on the object's dynamic type
// alone. Callers that hold a reference or pointer to this class get the wording of whichever
// language object stands behind it, so passing it by value would slice off the language and fall
// back to the Russian defaults.
class CashDeskTexts {
public:
    // Virtual, so that a language object deleted through a pointer to this base is destroyed
    // correctly; without it such a delete would be undefined behaviour.
    virtual ~CashDeskTexts() = default;

// The methods are virtual but not pure, which makes this class usable by itself as the Russian
// version. The semicolon belongs to the macro because the entries of the list carry none: X(basis)
// becomes "virtual QString basis() const;".
#define CASH_DESK_TEXTS_DECLARE(name) virtual QString name() const;
    // Expands to one declaration per name in the list. A name added there without a body in the
    // .cpp file fails at link time, as the class's virtual table refers to it. The helper macro is
    // dropped right after use so that it does not leak into the files including this header.
    CASH_DESK_TEXTS_FIXED(CASH_DESK_TEXTS_DECLARE)
#undef CASH_DESK_TEXTS_DECLARE

    virtual QString cashBookOf(const QString& branch) const;
    // Kept apart from cashBookOf because that one puts a colon before the branch, while this form
    // has none.
    virtual QString cashBookFile(const QString& branch) const;
    // The day arrives already formatted, and the method adds the words around it. Russian puts
    // them in front and Kazakh behind, which is why callers pass the value in and do not glue a
    // prefix themselves.
    virtual QString dayOf(const QString& day) const;
    // Takes both dates in order, from first. They are plain strings here, so neither their order
    // nor their format is checked: swapped arguments give a well-formed but wrong phrase.
    virtual QString period(const QString& from, const QString& to) const;
    // A cash book line that stands for a shift's payments of one kind: the kind's label (an unknown
    // kind as its code), the shift when there is one, and the number of payments.
    virtual QString shiftLine(const QString& kind, const std::optional<QString>& shift, int count) const;
    // The name and the time are both strings, so the compiler cannot notice them being swapped.
    // The Russian text writes the verb as "Сменил(а)" because the person's gender is not among the
    // arguments.
    virtual QString changedBy(const QString& who, const QString& when) const;
    // The old value comes first and the new one second in both languages, for example "Было:
    // Аренда. Стало: Ремонт". Pass ready names rather than codes, since no lookup takes place.
    virtual QString changedFact(const QString& was, const QString& now) const;
    // The changed count is the first argument even though Kazakh names the total first; the
    // override reorders the words, not the parameters. Both are int, so a swap compiles quietly: 3
    // of 20 would turn into 20 of 3.
    virtual QString changesOf(int changed, int total) const;
    // The count is passed as a number, not as text, because Russian has to choose the noun form by
    // it: "3 раза" but "5 раз".
    virtual QString suggestion(const QString& category, int count) const;
    // The account is added after a colon as it comes, so the caller decides whether that is a name
    // or a number.
    virtual QString recountOf(const QString& account) const;
    // Joins a person and a time with a comma and adds no words. It is still virtual and listed
    // among the texts with parameters, so each language class has to supply its own copy even when
    // the result is the same. An empty who leaves the comma at the start.
    virtual QString whoWhen(const QString& who, const QString& when) const;
    // Printed cash order forms by form code; a code outside the map has no label.
    virtual const TextMap& forms() const;

protected:
    // The parts of a shift line joined; the shift part only with a shift.
    static QString _shiftLine(const TextMap& kinds, const QString& kind, const std::optional<QString>& shift,
                              const QString& shiftPrefix, const QString& shiftSuffix,
                              const QString& countPart);
};
