#pragma once
#include "i18n/guests/crm_texts.h"

class CrmTextsKk : public CrmTexts {
public:
#define CRM_TEXTS_OVERRIDE(name) QString name() const override;
    CRM_TEXTS_FIXED(CRM_TEXTS_OVERRIDE)
#undef CRM_TEXTS_OVERRIDE

    // Choices by code: a code outside the list, the empty one included, takes the last text;
    // the import kinds and actions give an unknown code back as it is.
    QString segment(const QString& code) const override;
    QString segmentHint(const QString& code) const override;
    QString contactChannel(const QString& code) const override;
    QString consentGranted(const QString& channel) const override;
    QString consentRevoked(const QString& channel) const override;
    QString consentSource(const QString& code) const override;
    QString taskReason(const QString& code) const override;
    QString autoCause(const QString& code) const override;
    QString taskStatus(const QString& code) const override;
    QString noteKind(const QString& code) const override;
    QString duplicateReason(const QString& code) const override;
    QString guestImportKind(const QString& code) const override;
    QString importAction(const QString& code) const override;
    QString guestImportAbout(const QString& kind) const override;

    // "Shown of total" for the guests of the network, a city or a branch, by the scope code.
    QString customersShown(int shown, const QString& total, const QString& scope,
                           const QString& date) const override;
    QString ordersCount(const QString& count) const override;
    QString lastOrderOn(const QString& date) const override;
    QString guestSince(const QString& date) const override;
    // Without a recency the days read as "none"; the orders noun follows the frequency.
    QString rfm(const std::optional<QString>& recency, const QString& frequency,
                const QString& amount) const override;
    QString consentSince(const QString& date) const override;
    QString policyAccepted(const std::optional<QString>& date) const override;
    QString archiveCount(int count) const override;
    QString archiveOrders(const QString& count) const override;
    QString archiveTotal(const QString& amount) const override;
    QString archiveFirst(const QString& date) const override;
    QString complaints(int count) const override;
    QString noShows(int count) const override;
    QString hiddenOn(const QString& date, const QString& reason) const override;
    QString showHidden(int count) const override;
    QString taskDue(const QString& assignee, const QString& date) const override;
    QString result(const QString& result) const override;
    QString alike(const QString& reasons) const override;
    QString duplicateSide(const QString& orders, const QString& date) const override;
    QString keepMerge(const QString& kept, const QString& merged) const override;
    QString newDuplicates(const QString& count) const override;
    // A count of file rows; loadRows and moreRows build on it.
    QString rows(int count) const override;
    QString loadRows(int count) const override;
    QString moreRows(int count) const override;
    QString rowError(const QString& row, const QString& errors) const override;
    QString notLoaded(const QString& names) const override;
    QString notRecognised(int count) const override;
    QString loadedCounts(const QString& created, const QString& updated,
                         const QString& unchanged) const override;
    QString uploadCounts(const QString& created, const QString& updated) const override;
    QString uploadErrors(const QString& count) const override;
    QString dashboardPeriod(const QString& from, const QString& to, const QString& date) const override;
    QString ltvTitle(const QString& days) const override;
    QString ltvAbout(const QString& days) const override;
    QString ltvNote(const QString& margin, const QString& guests) const override;
    QString howCounted(const QString& about, const QString& method) const override;
    // A part of a whole; the Kazakh whole takes the ablative when it reads as a number.
    QString ofTotal(const QString& part, const QString& whole) const override;
    QString avgCheckRow(const QString& segment, const QString& check, const QString& orders) const override;
    QString monthIndex(int n) const override;
    QString daysValue(const QString& days) const override;
    QString archiveLast(const QString& date) const override;
    QString policyOf(const QString& date) const override;
    QString dueDate(const QString& date) const override;
    QString windowDays(int days) const override;
    QString fileNotRead(const QString& name) const override;
    QString headerRow(const QString& row) const override;
    QString row(const QString& row) const override;
    QString errorsInRows(int count) const override;
    QString andMoreBelow(int count) const override;
    QString notLoadedErrors(const QString& count) const override;
    QString templateSaved(const QString& name) const override;

    // Choices by code for segments, audiences and campaigns. group, exclusion and templateKind test
    // one code and give their second text for any other, the missing code included.
    QString condition(const QString& field) const override;
    QString discountKind(const QString& code) const override;
    QString group(const QString& code) const override;
    QString exclusion(const QString& reason, const QString& count) const override;
    QString campaignStatus(const QString& code) const override;
    QString offer(const QString& code) const override;
    QString paramValue(const QString& code) const override;
    QString templateKind(const QString& code) const override;

    QString customersCount(const QString& size) const override;
    QString forDays(int days) const override;
    QString days(int days) const override;
    QString dataAsOf(const QString& date) const override;
    QString audienceOf(const QString& name) const override;
    QString audienceLine(const QString& date, const QString& treatment,
                         const QString& control) const override;
    // The attribution window ends on the date; while it is open the text says so.
    QString attributionUntil(const QString& days, const QString& date, bool open) const override;
    QString audienceGroup(const QString& group, const QString& guests, const QString& buyers,
                          const QString& conversion, const QString& revenue,
                          const QString& margin) const override;
    QString excluded(const QString& list) const override;
    QString uplift(const QString& points, const QString& revenue) const override;
    QString audienceSummaryGroups(int groups) const override;
    QString audienceSummaryPeople(int guests) const override;
    // The guests added and removed by hand, each part only above 0; empty when neither is.
    QString audienceSummaryHand(int added, int removed) const override;
    QString audienceAddedCount(int count) const override;
    QString audienceWillReceive(int count) const override;
    QString audienceWontReceive(int count) const override;
    QString peopleWillReceive(int count) const override;
    QString peopleWontReceive(int count) const override;
    QString audienceLater(int count) const override;
    QString audienceControl(int count) const override;
    QString audienceNoConsent(int count) const override;
    QString audienceTooOften(int count) const override;
    QString audienceRemovedByYou(int count) const override;
    QString campaignLine(const QString& treatment, const QString& control,
                         const QString& offer) const override;
    QString campaignBonus(const QString& amount, const QString& days) const override;
    QString campaignAudience(const QString& treatment, const QString& control) const override;
    QString campaignSent(const QString& sent, const QString& deferred, const QString& skipped) const override;
    QString campaignAttribution(const QString& days, const QString& date) const override;
    QString campaignGroup(const QString& group, const QString& guests) const override;
    QString campaignGroupLine(const CampaignGroupFigures& figures) const override;
    QString campaignMessages(const CampaignMessageFigures& counts) const override;
    QString conversionUplift(const QString& points) const override;
    QString stopCampaign(const QString& name) const override;
    QString switchOffTemplate(const QString& name) const override;
    QString param(int slot) const override;
    // The label of a template slot's value; screens also take it as a label function of the slot.
    QString valueSlot(int slot) const override;
    // The tokens a message text may carry; bonus and balance only with the loyalty program on.
    QString tokensHelp(bool loyaltyOn) const override;

    // Choices by code for promotions and the bonus wallet; phaseFilter answers the missing code,
    // the filter for all phases, first.
    QString mechanic(const QString& code) const override;
    QString phase(const QString& code) const override;
    QString phaseFilter(const std::optional<QString>& code) const override;
    QString economicsPeriod(const QString& code) const override;
    QString txType(const QString& code) const override;
    QString txSource(const QString& code) const override;
    QString yes(bool value) const override;

    QString percentOff(const QString& percent) const override;
    QString amountOff(const QString& amount) const override;
    QString nPlusM(const QString& n, const QString& m) const override;
    // "From an amount"; the Kazakh amount takes the ablative when it reads as one.
    QString fromSum(const QString& amount) const override;
    QString categoriesCount(int count) const override;
    QString groupNamed(const QString& group) const override;
    QString priority(const QString& priority) const override;
    QString segmentQuoted(const QString& label) const override;
    QString period(const QString& from, const std::optional<QString>& to) const override;
    QString sourceVersion(const QString& name, int version) const override;
    QString versionPeriod(const QString& version, const QString& period) const override;
    // These three take the period words of economicsPeriod.
    QString economics(const QString& period) const override;
    QString discountsFor(const QString& period) const override;
    QString discountsValue(const QString& amount) const override;
    QString promotionsSummary(const QString& period, const QString& total,
                              const QString& orders) const override;
    QString archiveNamed(const QString& name) const override;
    QString toArchiveNamed(const QString& name) const override;
    QString ruleVersion(const QString& version, const QString& date) const override;
    // A promo code's uses: the total limit and the end date only when there are ones, the limit per
    // guest or the no-limit word.
    QString codeUses(const QString& used, const std::optional<QString>& total,
                     const std::optional<QString>& perGuest,
                     const std::optional<QString>& until) const override;
    QString codesCreated(int count) const override;
    QString switchOffCode(const QString& code) const override;
    QString balance(const QString& balance, const QString& available) const override;
    QString expires(const QString& amount, const QString& date) const override;
    QString sendCampaignQuestion(const QString& name, const QString& treatment) const override;
};

#define CRM_TEXTS_KK_OWN(name) TEXTS_KK_OWN(CrmTextsKk, name)
CRM_TEXTS_WITH_PARAMS(CRM_TEXTS_KK_OWN)
#undef CRM_TEXTS_KK_OWN
