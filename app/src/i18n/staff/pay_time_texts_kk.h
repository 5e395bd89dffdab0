/*
 * Declares the Kazakh subclass of the paid-time texts, which overrides the fixed texts through the
 * shared list and the texts with parameters by hand.
 */
#pragma once
#include "i18n/staff/pay_time_texts.h"

class PayTimeTextsKk : public PayTimeTexts {
public:
/* The override keyword makes the compiler refuse a getter that the base class does not declare,
   and each expanded name needs a body in the .cpp. */
#define PAY_TIME_TEXTS_OVERRIDE(name) QString name() const override;
    PAY_TIME_TEXTS_FIXED(PAY_TIME_TEXTS_OVERRIDE)
#undef PAY_TIME_TEXTS_OVERRIDE

    QString payBasisOption(const QString& code) const override;
    QString earlyArrivalOption(const QString& code, const QVariant& minutes) const override;
    QString overtimeOption(const QString& code, const QVariant& minutes) const override;
    QString overtimeRateOption(const QString& code, const std::optional<QString>& multiplier,
                               const std::optional<QString>& amount) const override;
    QString shortfallOption(const QString& code, const QVariant& minutes) const override;
    QString unplannedOption(const QString& code) const override;
    QString roundingOption(const QVariant& step, const QString& mode) const override;
    QString overrideTitle(const std::optional<QString>& branch,
                          const std::optional<QString>& position) const override;

    QString plan(const QString& start, const QString& end) const override;
    QString fact(int minutes) const override;
    QString paid(int minutes) const override;
    QString paidShort(int minutes) const override;
    QString earlyArrived(int minutes) const override;
    QString cameLate(int minutes) const override;
    QString leftEarly(int minutes) const override;
    QString leftLate(int minutes) const override;
    QString notMore(int minutes) const override;
    QString approvedBy(const QString& who, int minutes, const QString& reason) const override;
    QString overtimeStatus(const QString& state, int minutes) const override;
    QString unplannedStatus(const QString& state) const override;

private:
    /* Hides the private _m of the base class, which this class cannot call. */
    QString _m(const QVariant& minutes) const;
    /* Same input as _m, but gives the duration in the ablative case, for «from so many minutes». */
    QString _abl(const QVariant& minutes) const;
};

/* Runs TEXTS_KK_OWN once for each name in the list. A new text with parameters must be entered
   there by hand, or this step passes over it. */
#define PAY_TIME_TEXTS_KK_OWN(name) TEXTS_KK_OWN(PayTimeTextsKk, name)
PAY_TIME_TEXTS_WITH_PARAMS(PAY_TIME_TEXTS_KK_OWN)
#undef PAY_TIME_TEXTS_KK_OWN
