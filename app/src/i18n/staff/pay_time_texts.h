/*
 * Declares the wording of paid time as a class of virtual getters, plus helper functions that the
 * language versions share. One macro list expands into the getters without parameters, here as
 * virtual declarations and in the Kazakh subclass as overrides. A caller works through a
 * PayTimeTexts reference and gets the language of the object behind it by virtual dispatch. The
 * option methods turn a rule's code into a label, while the pay-line and status methods turn a
 * shift's minutes or state into a line. The class holds no data, so no order of calls matters.
 */
#pragma once
// Texts of paid time: the network's rules that turn a shift's times into paid time, their
// overrides per branch and position, one shift's pay lines with their approvals and the
// timesheet's waiting marks. Fixed texts in PAY_TIME_TEXTS_FIXED.

#include "i18n/common/text_group.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define PAY_TIME_TEXTS_FIXED(X)                                                                              \
    X(title)                                                                                                 \
    X(intro)                                                                                                 \
    X(edit)                                                                                                  \
    X(saved)                                                                                                 \
    X(recalculate)                                                                                           \
    X(payBasis)                                                                                              \
    X(earlyArrival)                                                                                          \
    X(overtime)                                                                                              \
    X(overtimeRate)                                                                                          \
    X(shortfall)                                                                                             \
    X(unplanned)                                                                                             \
    X(rounding)                                                                                              \
    X(roundingHow)                                                                                           \
    X(roundingNearest)                                                                                       \
    X(roundingDown)                                                                                          \
    X(roundingUp)                                                                                            \
    X(rateKindBase)                                                                                          \
    X(rateKindMultiplier)                                                                                    \
    X(rateKindAmount)                                                                                        \
    X(earlyFromLabel)                                                                                        \
    X(thresholdLabel)                                                                                        \
    X(multiplierLabel)                                                                                       \
    X(amountLabel)                                                                                           \
    X(graceLabel)                                                                                            \
    X(finesLaw)                                                                                              \
    X(whoApproves)                                                                                           \
    X(overrides)                                                                                             \
    X(overridesNote)                                                                                         \
    X(noOverrides)                                                                                           \
    X(newOverride)                                                                                           \
    X(anyBranch)                                                                                             \
    X(anyPosition)                                                                                           \
    X(pickLevel)                                                                                             \
    X(asAbove)                                                                                               \
    X(onlyAsAbove)                                                                                           \
    X(resetToGeneral)                                                                                        \
    X(removed)                                                                                               \
    X(approveOvertime)                                                                                       \
    X(approveUnplanned)                                                                                      \
    X(cancelApproval)                                                                                        \
    X(approved)                                                                                              \
    X(cancelled)                                                                                             \
    X(minutesLabel)                                                                                          \
    X(noPlan)                                                                                                \
    X(awaiting)                                                                                              \
    X(waitingShort)                                                                                          \
    X(waitingLegend)                                                                                         \
    X(approvalReasonLabel)                                                                                   \
    X(noRounding)                                                                                            \
    X(branchLabel)                                                                                           \
    X(positionLabel)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define PAY_TIME_TEXTS_WITH_PARAMS(X)                                                                        \
    X(payBasisOption)                                                                                        \
    X(earlyArrivalOption)                                                                                    \
    X(overtimeOption)                                                                                        \
    X(overtimeRateOption)                                                                                    \
    X(shortfallOption)                                                                                       \
    X(unplannedOption)                                                                                       \
    X(roundingOption)                                                                                        \
    X(overrideTitle)                                                                                         \
    X(plan)                                                                                                  \
    X(fact)                                                                                                  \
    X(paid)                                                                                                  \
    X(paidShort)                                                                                             \
    X(earlyArrived)                                                                                          \
    X(cameLate)                                                                                              \
    X(leftEarly)                                                                                             \
    X(leftLate)                                                                                              \
    X(notMore)                                                                                               \
    X(approvedBy)                                                                                            \
    X(overtimeStatus)                                                                                        \
    X(unplannedStatus)

// The methods are virtual but not pure, so this class needs a body for each of them and can serve
// as a language by itself. A subclass that leaves one out silently shows the wording from here,
// which is why the Kazakh version is tied to both macro lists.
class PayTimeTexts {
public:
    // A language object can be destroyed through a PayTimeTexts pointer; without the virtual
    // destructor that would be undefined behaviour.
    virtual ~PayTimeTexts() = default;

// Turns each list entry into one getter: X(title) becomes a virtual title() that returns a
// QString. A new fixed text is added to the list, not here, and then needs a body in the base
// class and one in the Kazakh class.
#define PAY_TIME_TEXTS_DECLARE(name) virtual QString name() const;
    PAY_TIME_TEXTS_FIXED(PAY_TIME_TEXTS_DECLARE)
#undef PAY_TIME_TEXTS_DECLARE

    // Option labels of the rules editor; a code outside the list takes the last text. A threshold
    // is whole minutes (an int) or, while the field holds no whole number, the field's text.
    virtual QString payBasisOption(const QString& code) const;
    // The threshold comes as a QVariant so that the label can be redrawn while the field is still
    // being typed in. The Kazakh form reads it for FROM and ignores it for other codes.
    virtual QString earlyArrivalOption(const QString& code, const QVariant& minutes) const;
    // Same threshold rule as earlyArrivalOption, but in the Kazakh form the code that uses it is
    // AUTO: overtime from that many minutes on is paid without approval.
    virtual QString overtimeOption(const QString& code, const QVariant& minutes) const;
    // Both values are ready texts, not numbers, and each belongs to one code: multiplier to
    // MULTIPLIER, amount to AMOUNT. An empty optional means that there is no value yet, and the
    // Kazakh form then prints a question mark in its place.
    virtual QString overtimeRateOption(const QString& code, const std::optional<QString>& multiplier,
                                       const std::optional<QString>& amount) const;
    // In the Kazakh form the minutes matter only for GRACE, the tolerated shortfall. PLAN pays the
    // schedule in full, and other codes pay the time worked.
    virtual QString shortfallOption(const QString& code, const QVariant& minutes) const;
    virtual QString unplannedOption(const QString& code) const;
    // No rounding while the step is absent, not whole or 0.
    virtual QString roundingOption(const QVariant& step, const QString& mode) const;
    // Either name can be absent: an override may be set for a branch, for a position, or for a
    // position within a branch.
    virtual QString overrideTitle(const std::optional<QString>& branch,
                                  const std::optional<QString>& position) const;

    // One shift's pay lines; minutes are written as the kit's duration.
    virtual QString plan(const QString& start, const QString& end) const;
    // From here on minutes is a plain int, since these lines describe counted time and not a field
    // being typed in.
    virtual QString fact(int minutes) const;
    virtual QString paid(int minutes) const;
    virtual QString paidShort(int minutes) const;
    // In this and the next three lines the direction is in the words, so minutes is the length of
    // the gap and not a signed difference: leaving 20 minutes before the end is leftEarly(20), not
    // leftLate(-20).
    virtual QString earlyArrived(int minutes) const;
    virtual QString cameLate(int minutes) const;
    virtual QString leftEarly(int minutes) const;
    virtual QString leftLate(int minutes) const;
    // States an upper limit that is itself still allowed: notMore(30) admits 30 minutes.
    virtual QString notMore(int minutes) const;
    virtual QString approvedBy(const QString& who, int minutes, const QString& reason) const;
    // The state is what became of the overtime, not the rule's code. The Kazakh form knows
    // AWAITING, APPROVED and AUTO and takes anything else as late leaving that is not paid, in
    // which case minutes is not printed.
    virtual QString overtimeStatus(const QString& state, int minutes) const;
    // Its codes differ from those of unplannedOption: paying by actual time is PAID_FACT here and
    // FACT there. Mixing them up gives the fallback text and no error.
    virtual QString unplannedStatus(const QString& state) const;

private:
    // Private and not virtual, so the Kazakh class can neither call nor replace it and has an _m
    // of its own. A change to one does not reach the other.
    QString _m(const QVariant& minutes) const;
};

// Shared by both languages: whole minutes (not a threshold still being typed), the rounding step
// when there is one, and an override's title from the names given.
bool payTimeWholeMinutes(const QVariant& minutes);
// An empty result stands for no rounding, so a caller tests for a value once instead of checking
// for absent, partial and zero steps itself.
std::optional<int> payTimeRoundingStep(const QVariant& step);
// Knows no language of its own: the caller passes neither, its word for an override with no branch
// and no position.
QString payTimeOverrideTitle(const std::optional<QString>& branch, const std::optional<QString>& position,
                             const QString& neither);

// The option labels that the rules editor's choices take as functions of a code.
std::function<QString(const QString&)> payBasisLabels(const PayTimeTexts& texts);
// Of the option methods only payBasisOption and unplannedOption need nothing more than a code, so
// only these two have such a wrapper.
std::function<QString(const QString&)> unplannedLabels(const PayTimeTexts& texts);
