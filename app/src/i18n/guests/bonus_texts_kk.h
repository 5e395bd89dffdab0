#pragma once
#include "i18n/guests/bonus_texts.h"

class BonusTextsKk : public BonusTexts {
public:
#define BONUS_TEXTS_OVERRIDE(name) QString name() const override;
    BONUS_TEXTS_FIXED(BONUS_TEXTS_OVERRIDE)
#undef BONUS_TEXTS_OVERRIDE

    // Choices by code: a code outside the list, the empty one included, takes the last text.
    QString tag(const QString& code) const override;
    QString channel(const QString& code) const override;
    QString answerHelp(const QString& channel) const override;
    QString templateValue(const QString& key) const override;
    // The month 1 to 12 after "in"; any other number gives an empty text.
    QString monthName(int month) const override;

    // A count of guests; withoutTier and shareNote build on it in Russian.
    QString guests(int count) const override;
    QString ordersAndRevenue(int orders, const QString& revenue) const override;
    QString withoutTier(int guests) const override;
    QString shareNote(int guests) const override;
    // The month 1 to 12 of a year as a title; any other month gives an empty text.
    QString monthTitle(int year, int month) const override;
    // Guests who left in a month given as monthName gives it.
    QString lostIn(const QString& month) const override;
    QString churnRule(int days) const override;
    QString winBackNote(int days) const override;
    QString winBackSent(int count) const override;
    QString daysWithout(int days) const override;
    QString lastOrder(const QString& date) const override;
    QString contacted(const QString& date) const override;
    QString computedOn(const QString& date) const override;
    QString version(int version, const QString& date) const override;
    QString removeTier(const QString& name) const override;
    // How many ready promotions are on; one reads as a word.
    QString enabledCount(int count) const override;
    QString disableNamed(const QString& name) const override;
    QString templateNumbersOf(const QString& name) const override;
    QString caseTitle(int order) const override;
    QString food(const QString& rating) const override;
    QString courierOnTime(const QString& name) const override;
    QString courierLate(const QString& name, int minutes) const override;
    QString gaveCode(const QString& code) const override;
    QString closedWith(const QString& note) const override;
};

#define BONUS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(BonusTextsKk, name)
BONUS_TEXTS_WITH_PARAMS(BONUS_TEXTS_KK_OWN)
#undef BONUS_TEXTS_KK_OWN
