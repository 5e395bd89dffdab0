/*
 * Declares the text catalogue behind the bonus program, promotion, churn and bad-review screens,
 * as one class of virtual methods that return ready strings. The macro lists above the class drive
 * it: the fixed list is expanded into declarations here, while the methods with parameters are
 * declared by hand and named again in a second list. The base class carries the Russian wording
 * itself, and a translation derives from it and overrides the methods. A new text therefore needs
 * its list entry, its Russian definition and its Kazakh override; a new code also needs a row in
 * the choices list. Callers format dates, ratings and money beforehand, and pass counts as plain
 * numbers.
 */
#pragma once
// Texts of the loyalty program's settings, tiers and ready promotions, the churn tab and its
// win-back message, and the cases of bad reviews. Fixed texts in BONUS_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>
#include <QStringList>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define BONUS_TEXTS_FIXED(X)                                                                                 \
    X(answer)                                                                                                \
    X(autoSaid)                                                                                              \
    X(birthdayAfter)                                                                                         \
    X(birthdayBefore)                                                                                        \
    X(birthdayNote)                                                                                          \
    X(bonusesKind)                                                                                           \
    X(cashback)                                                                                              \
    X(changeRequired)                                                                                        \
    X(churnDays)                                                                                             \
    X(churnDaysHelp)                                                                                         \
    X(churnList)                                                                                             \
    X(churnTab)                                                                                              \
    X(close)                                                                                                 \
    X(closedCases)                                                                                           \
    X(closeNote)                                                                                             \
    X(closeNoteHelp)                                                                                         \
    X(codePromotion)                                                                                         \
    X(compensation)                                                                                          \
    X(conversation)                                                                                          \
    X(disable)                                                                                               \
    X(disableNote)                                                                                           \
    X(earnOnAggregators)                                                                                     \
    X(earnWithSpend)                                                                                         \
    X(edit)                                                                                                  \
    X(firstOrderOnly)                                                                                        \
    X(gavePoints)                                                                                            \
    X(giftNote)                                                                                              \
    X(give)                                                                                                  \
    X(inactiveFor)                                                                                           \
    X(inWork)                                                                                                \
    X(keptInCase)                                                                                            \
    X(lifetime)                                                                                              \
    X(lifetimeHelp)                                                                                          \
    X(lostNow)                                                                                               \
    X(lostShare)                                                                                             \
    X(nextMonth)                                                                                             \
    X(noCases)                                                                                               \
    X(noCodePromotions)                                                                                      \
    X(noComment)                                                                                             \
    X(noLost)                                                                                                \
    X(noMessages)                                                                                            \
    X(notDelivered)                                                                                          \
    X(noTiers)                                                                                               \
    X(percentRange)                                                                                          \
    X(pickCase)                                                                                              \
    X(pickCaseText)                                                                                          \
    X(pickup)                                                                                                \
    X(pointsAmount)                                                                                          \
    X(prevMonth)                                                                                             \
    X(promoCodeKind)                                                                                         \
    X(readyNote)                                                                                             \
    X(reasons)                                                                                               \
    X(referralNote)                                                                                          \
    X(reminder)                                                                                              \
    X(reminderHelp)                                                                                          \
    X(repeatWithin)                                                                                          \
    X(review)                                                                                                \
    X(reviewHelp)                                                                                            \
    X(save)                                                                                                  \
    X(secondOrderOnly)                                                                                       \
    X(sendAnswer)                                                                                            \
    X(share)                                                                                                 \
    X(shareHelp)                                                                                             \
    X(spendWithPromotions)                                                                                   \
    X(tabroSuggestion)                                                                                       \
    X(templateNumbersNote)                                                                                   \
    X(tierLabel)                                                                                             \
    X(tierNameRequired)                                                                                      \
    X(tierOrdersUp)                                                                                          \
    X(tiersNote)                                                                                             \
    X(unsaved)                                                                                               \
    X(welcome)                                                                                               \
    X(welcomeHelp)                                                                                           \
    X(wholeNumber)                                                                                           \
    X(winBack)                                                                                               \
    X(winBackOffer)                                                                                          \
    X(window)                                                                                                \
    X(windowHelp)                                                                                            \
    X(cashbackRules)                                                                                         \
    X(change)                                                                                                \
    X(changeHelp)                                                                                            \
    X(enable)                                                                                                \
    X(fromOrders)                                                                                            \
    X(guestConditions)                                                                                       \
    X(networkNumbers)                                                                                        \
    X(notComputed)                                                                                           \
    X(ownPromotions)                                                                                         \
    X(readyPromotion)                                                                                        \
    X(readyPromotions)                                                                                       \
    X(saveVersion)                                                                                           \
    X(templateNumbers)                                                                                       \
    X(tierColumn)                                                                                            \
    X(tiers)                                                                                                 \
    X(addTierLabel)                                                                                          \
    X(bonusesTitle)                                                                                          \
    X(promotionCreated)                                                                                      \
    X(promotionEnabled)                                                                                      \
    X(promotionDisabled)                                                                                     \
    X(templateNumbersSaved)                                                                                  \
    X(enterAmount)                                                                                           \
    X(bothHours)                                                                                             \
    X(promotionFinished)                                                                                     \
    X(promotionVersionSaved)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define BONUS_TEXTS_WITH_PARAMS(X)                                                                           \
    X(tag)                                                                                                   \
    X(channel)                                                                                               \
    X(answerHelp)                                                                                            \
    X(templateValue)                                                                                         \
    X(monthName)                                                                                             \
    X(guests)                                                                                                \
    X(ordersAndRevenue)                                                                                      \
    X(withoutTier)                                                                                           \
    X(shareNote)                                                                                             \
    X(monthTitle)                                                                                            \
    X(lostIn)                                                                                                \
    X(churnRule)                                                                                             \
    X(winBackNote)                                                                                           \
    X(winBackSent)                                                                                           \
    X(daysWithout)                                                                                           \
    X(lastOrder)                                                                                             \
    X(contacted)                                                                                             \
    X(computedOn)                                                                                            \
    X(version)                                                                                               \
    X(removeTier)                                                                                            \
    X(enabledCount)                                                                                          \
    X(disableNamed)                                                                                          \
    X(templateNumbersOf)                                                                                     \
    X(caseTitle)                                                                                             \
    X(food)                                                                                                  \
    X(courierOnTime)                                                                                         \
    X(courierLate)                                                                                           \
    X(gaveCode)                                                                                              \
    X(closedWith)

// The choices by code with the codes each one lists, for the tests' walk.
#define BONUS_TEXTS_CHOICES(X)                                                                               \
    X(tag, u"COLD"_qs, u"LATE"_qs, u"COURIER"_qs, u"WRONG_DISH"_qs, u"TASTE"_qs, u"PACKAGING"_qs,            \
      u"PORTION"_qs)                                                                                         \
    X(channel, u"WHATSAPP"_qs, u"WEB"_qs)                                                                    \
    X(answerHelp, u"WHATSAPP"_qs)                                                                            \
    X(templateValue, u"percent"_qs, u"withinDays"_qs, u"daysBefore"_qs, u"daysAfter"_qs, u"amount"_qs,       \
      u"minCheck"_qs, u"inactiveDays"_qs)

// A concrete class: an object of it speaks Russian, and a derived one replaces the wording. A
// method with parameters that a translation forgets to override would fall back to Russian without
// an error from the language itself, which is why those names are also kept in
// BONUS_TEXTS_WITH_PARAMS. It has no data members, so one object can serve many callers.
class BonusTexts {
public:
    // Virtual so that a translation held through a BonusTexts pointer is destroyed correctly when
    // deleted through it.
    virtual ~BonusTexts() = default;

// Turns one list entry into one declaration, so X(save) becomes virtual QString save() const;. The
// macro is undefined right after use to keep its name from leaking into files that include this
// header.
#define BONUS_TEXTS_DECLARE(name) virtual QString name() const;
    // Entries in the list must be parameterless const methods, since this is the single signature
    // the macro produces. Adding a name here declares a virtual method, which then needs a
    // definition in bonus_texts.cpp or the program won't link.
    BONUS_TEXTS_FIXED(BONUS_TEXTS_DECLARE)
#undef BONUS_TEXTS_DECLARE

    // Choices by code: a code outside the list, the empty one included, takes the last text.
    virtual QString tag(const QString& code) const;
    // Returns a label for display, not a code. Keep the original code if answerHelp is needed as
    // well.
    virtual QString channel(const QString& code) const;
    // Expects the code that channel() takes, not the label it returns. The comparison is exact, so
    // "WHATSAPP" selects the WhatsApp sentence, while the label "WhatsApp" would miss it and get
    // the general one.
    virtual QString answerHelp(const QString& channel) const;
    // Labels one number of a ready promotion's template, and the label carries the unit. For
    // example, percent and amount are both "Скидка" and differ just in "%" and "₸", so the wrong
    // key would change the meaning of the number beside it.
    virtual QString templateValue(const QString& key) const;
    // The month 1 to 12 after "in"; any other number gives an empty text.
    virtual QString monthName(int month) const;

    // A count of guests; withoutTier and shareNote build on it in Russian.
    virtual QString guests(int count) const;
    // orders picks the noun form; revenue is text that must already contain its currency sign,
    // because none is added here.
    virtual QString ordersAndRevenue(int orders, const QString& revenue) const;
    // Takes the number of guests who have no tier, not the total. The parameter has the same name
    // as the method guests(), which matters inside an override: the method must then be called
    // through this->.
    virtual QString withoutTier(int guests) const;
    // The number the share of lost guests is taken from, not the number lost. If 200 guests had
    // ordered before the month began and 10 of them left, pass 200.
    virtual QString shareNote(int guests) const;
    // The month 1 to 12 of a year as a title; any other month gives an empty text.
    virtual QString monthTitle(int year, int month) const;
    // Guests who left in a month given as monthName gives it.
    virtual QString lostIn(const QString& month) const;
    // days is the time without a paid order after which a guest counts as gone. It is printed as
    // given; the range quoted by churnDaysHelp is not checked here.
    virtual QString churnRule(int days) const;
    // days is the shortest pause between two messages to the same guest. It is an int like the
    // threshold in churnRule, so the compiler won't notice if the two are swapped.
    virtual QString winBackNote(int days) const;
    // The caller must count messages over the last 30 days, because the text names that period
    // itself.
    virtual QString winBackSent(int count) const;
    // Days since one guest's order, for a single row, unlike churnRule, which states the general
    // threshold. 45 gives "45 дн. без заказа".
    virtual QString daysWithout(int days) const;
    // date is inserted as it comes, so the caller chooses its format and language. An empty string
    // would leave the words without a date, so call this for a guest who has an order.
    virtual QString lastOrder(const QString& date) const;
    // The date a message went to the guest, in the same ready-made form as in lastOrder.
    virtual QString contacted(const QString& date) const;
    // For figures that have been calculated at least once; notComputed is the fixed text for the
    // state before that, when there is no date to pass.
    virtual QString computedOn(const QString& date) const;
    // The number of a saved version of the rules and the day it takes effect. The date follows
    // "с", so a form that names the month in words has to suit that preposition.
    virtual QString version(int version, const QString& date) const;
    // The name is placed between quotation marks unchanged, so an empty one gives an empty pair of
    // quotes. The same holds for disableNamed and templateNumbersOf.
    virtual QString removeTier(const QString& name) const;
    // How many ready promotions are on; one reads as a word.
    virtual QString enabledCount(int count) const;
    // The longer form of disable(), for places where the button alone doesn't tell which promotion
    // is meant.
    virtual QString disableNamed(const QString& name) const;
    // Names the template whose numbers are shown; templateNumbers is the general heading without a
    // name.
    virtual QString templateNumbersOf(const QString& name) const;
    // A case is titled by the number of the order it concerns, so pass the order's number and not
    // an identifier of the case.
    virtual QString caseTitle(int order) const;
    // The scale of 5 is part of the text, so a rating on another scale must be converted first. It
    // is a string so that the caller decides how a fraction looks: "4,5" gives "Еда: 4,5 из 5".
    virtual QString food(const QString& rating) const;
    // One of a pair with courierLate. The caller decides which applies, as neither method looks at
    // the order's times.
    virtual QString courierOnTime(const QString& name) const;
    // minutes is the delay itself, not the delivery time, and should be above zero: 0 still
    // produces the late wording, with no switch to courierOnTime.
    virtual QString courierLate(const QString& name, int minutes) const;
    // For compensation by promo code, with the code shown as passed; gavePoints is the counterpart
    // for bonuses and names no amount.
    virtual QString gaveCode(const QString& code) const;
    // note is the employee's own text about how the case ended, asked for under closeNote, and it
    // is added after the colon without trimming or shortening.
    virtual QString closedWith(const QString& note) const;

protected:
    // The entry of a twelve-month table for the month 1 to 12, else an empty text.
    static QString _month(const QStringList& months, int month);
};
