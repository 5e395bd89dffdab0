#pragma once
// Texts of the control area: the board with its panels, the branch live card, KPI tiles, the drill-down
// page, the report catalogue and the KPI dictionary, and for now the bulk approval report and the
// captions of coded record values.

#include "i18n/text_group.h"
#include "i18n/text_map.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define CONTROL_TEXTS_FIXED(X)                                                                               \
    X(criticalProblems)                                                                                      \
    X(noOpenProblems)                                                                                        \
    X(openProblems)                                                                                          \
    X(networkLower)                                                                                          \
    X(urgentColumn)                                                                                          \
    X(badBranchNote)                                                                                         \
    X(noDataBranches)                                                                                        \
    X(noDataCities)                                                                                          \
    X(cities)                                                                                                \
    X(revenueShare)                                                                                          \
    X(revenueByDays)                                                                                         \
    X(revenueByHours)                                                                                        \
    X(noSales)                                                                                               \
    X(allChannels)                                                                                           \
    X(updating)                                                                                              \
    X(noAccess)                                                                                              \
    X(wholeNetwork)                                                                                          \
    X(noAudiences)                                                                                           \
    X(audiences)                                                                                             \
    X(noCampaigns)                                                                                           \
    X(campaigns)                                                                                             \
    X(noSegment)                                                                                             \
    X(segmentsAvgCheck)                                                                                      \
    X(ordersToday)                                                                                           \
    X(ordersTodayHint)                                                                                       \
    X(revenueToday)                                                                                          \
    X(revenueTodayHint)                                                                                      \
    X(tillNow)                                                                                               \
    X(tillNowHint)                                                                                           \
    X(inProgress)                                                                                            \
    X(inProgressHint)                                                                                        \
    X(inKitchen)                                                                                             \
    X(inKitchenHint)                                                                                         \
    X(oldest)                                                                                                \
    X(oldestHint)                                                                                            \
    X(late)                                                                                                  \
    X(lateHint)                                                                                              \
    X(couriersHint)                                                                                          \
    X(nobodyOnShift)                                                                                         \
    X(kpiHintDefault)                                                                                        \
    X(noOperations)                                                                                          \
    X(madeOf)                                                                                                \
    X(redIf)                                                                                                 \
    X(fromWhichData)                                                                                         \
    X(whereToSee)                                                                                            \
    X(withoutScreen)                                                                                         \
    X(valueNone)                                                                                             \
    X(kpiNoData)                                                                                             \
    X(branchColumn)                                                                                          \
    X(channelFilter)                                                                                         \
    X(bannerOpen)                                                                                            \
    X(channelsPanel)                                                                                         \
    X(branchesPanel)                                                                                         \
    X(cityColumn)                                                                                            \
    X(couriersFact)                                                                                          \
    X(formulaTitle)                                                                                          \
    X(period)                                                                                                \
    X(approveSelected)                                                                                       \
    X(approveAllDrafts)                                                                                      \
    X(approveTitle)                                                                                          \
    X(approveNote)

// Texts with parameters that differ by language; the Kazakh header checks that each one is its own.
#define CONTROL_TEXTS_WITH_PARAMS(X)                                                                         \
    X(board)                                                                                                 \
    X(channel)                                                                                               \
    X(column)                                                                                                \
    X(statusNote)                                                                                            \
    X(range)                                                                                                 \
    X(comparison)                                                                                            \
    X(legendComparison)                                                                                      \
    X(problemsBanner)                                                                                        \
    X(overdueCount)                                                                                          \
    X(allCount)                                                                                              \
    X(urgentCount)                                                                                           \
    X(ordersShort)                                                                                           \
    X(onTime)                                                                                                \
    X(ownChannels)                                                                                           \
    X(revenueOf)                                                                                             \
    X(channelDetail)                                                                                         \
    X(thousands)                                                                                             \
    X(millions)                                                                                              \
    X(revenueOn)                                                                                             \
    X(revenueDayTap)                                                                                         \
    X(revenueHourTap)                                                                                        \
    X(revenueHourNote)                                                                                       \
    X(segmentLine)                                                                                           \
    X(campaignEffect)                                                                                        \
    X(since)                                                                                                 \
    X(liveTitle)                                                                                             \
    X(liveState)                                                                                             \
    X(kitchenValue)                                                                                          \
    X(couriersValue)                                                                                         \
    X(lateList)                                                                                              \
    X(onShift)                                                                                               \
    X(device)                                                                                                \
    X(deviceOfflineText)                                                                                     \
    X(howCounted)                                                                                            \
    X(minutesValue)                                                                                          \
    X(drillTitle)                                                                                            \
    X(onDay)                                                                                                 \
    X(fromTo)                                                                                                \
    X(rowsShown)                                                                                             \
    X(where)                                                                                                 \
    X(whereValue)                                                                                            \
    X(level)                                                                                                 \
    X(kpiPeriod)                                                                                             \
    X(kpiGroup)                                                                                              \
    X(hoursUnit)                                                                                             \
    X(previousValue)                                                                                         \
    X(kpiAboutTable)                                                                                         \
    X(approveReport)                                                                                         \
    X(value)

// The ordered tables behind the lookups by code, for the tests' walk: lookup, table.
#define CONTROL_TEXTS_MAPS(X) X(kpiAbout, kpiAboutTable)

// The choices by code with the codes each one lists, for the tests' walk.
#define CONTROL_TEXTS_CHOICES(X)                                                                             \
    X(board, u"OPERATIONS"_qs, u"RESOURCES"_qs, u"CUSTOMERS"_qs)                                             \
    X(channel, u"POS"_qs, u"OPERATOR"_qs, u"WEB"_qs, u"PARTNER_SITE"_qs, u"APP"_qs, u"AGGREGATOR"_qs,        \
      u"KIOSK"_qs)                                                                                           \
    X(column, u"NET_REVENUE"_qs, u"ORDERS"_qs, u"AVG_CHECK"_qs, u"DELIVERY_SLA_PCT"_qs, u"FOOD_COST_PCT"_qs) \
    X(statusNote, u"NO_ACCESS"_qs, u"NOT_APPLICABLE"_qs, u"NO_DATA"_qs)                                      \
    X(liveState, u"WORKING"_qs, u"NO_STAFF"_qs, u"INACTIVE"_qs)                                              \
    X(level, u"NETWORK"_qs, u"CITY"_qs, u"RESTAURANT"_qs)                                                    \
    X(kpiPeriod, u"PERIOD"_qs, u"NOW"_qs, u"FORECAST"_qs)                                                    \
    X(kpiGroup, u"EXECUTIVE"_qs, u"KITCHEN"_qs, u"DELIVERY"_qs, u"WAREHOUSE"_qs, u"STAFF"_qs,                \
      u"PROCUREMENT"_qs)

class ControlTexts {
public:
    virtual ~ControlTexts() = default;

#define CONTROL_TEXTS_DECLARE(name) virtual QString name() const;
    CONTROL_TEXTS_FIXED(CONTROL_TEXTS_DECLARE)
#undef CONTROL_TEXTS_DECLARE

    // Board and overview. Choices by code: a code outside a choice takes its fallback.
    virtual QString board(const QString& code) const;
    // A sales channel; an unknown code comes back as it is.
    virtual QString channel(const QString& code) const;
    // The caption of a KPI column of the branch and city table; none for another code.
    virtual QString column(const QString& code) const;
    // Why a KPI cell has no value; none for another code.
    virtual QString statusNote(const QString& code) const;
    virtual QString range(const QString& from, const QString& to) const;
    virtual QString comparison(const QString& label) const;
    virtual QString legendComparison(const QString& label) const;
    virtual QString problemsBanner(int count, int urgent) const;
    virtual QString overdueCount(int n) const;
    virtual QString allCount(int n) const;
    virtual QString urgentCount(int n) const;
    virtual QString ordersShort(const QString& n) const;
    virtual QString onTime(const QString& percent) const;
    virtual QString ownChannels(const QString& percent) const;
    virtual QString revenueOf(const QString& caption) const;
    virtual QString channelDetail(const QString& percent, const QString& orders) const;
    // Revenue in whole thousands, and in millions with one decimal as the caller writes it.
    virtual QString thousands(qint64 n) const;
    virtual QString millions(const QString& text) const;
    virtual QString revenueOn(const QString& date) const;
    virtual QString revenueDayTap(const QString& date) const;
    virtual QString revenueHourTap(const QString& hour) const;
    virtual QString revenueHourNote(const QString& hour) const;
    virtual QString segmentLine(const QString& segment, const QString& avgCheck, const QString& orders) const;
    // A campaign's effect; no uplift reads as no data, a campaign still counting says so.
    virtual QString campaignEffect(const QString& name, const QString& exposed, const QString& control,
                                   const std::optional<QString>& upliftPoints, bool final) const;
    // The opening date of an item older than a day.
    virtual QString since(const QString& date) const;

    // Branch live card.
    virtual QString liveTitle(const QString& branch, const QString& stateCaption,
                              const QString& businessDate) const;
    virtual QString liveState(const QString& code) const;
    // Orders and station tasks in the kitchen, each number bound to its noun.
    virtual QString kitchenValue(int orders, int tasks) const;
    // Couriers by state; the unavailable ones show only when there are some.
    virtual QString couriersValue(int available, int busy, int unavailable) const;
    // One late order: its number and how late it is, as a formatted duration.
    QString lateOrder(const QString& number, const QString& late) const;
    virtual QString lateList(const QString& list) const;
    virtual QString onShift(const QString& list) const;
    virtual QString device(bool isBranchComputer, const QString& name, bool online) const;
    virtual QString deviceOfflineText(bool isBranchComputer) const;

    // KPI tile, drill-down page, report catalogue and KPI dictionary.
    // The built-in one-sentence description of a KPI; none for an unknown code.
    std::optional<QString> kpiAbout(const QString& code) const;
    virtual QString howCounted(const QString& formula) const;
    // A number of minutes given as text, through the kit's decimal duration.
    virtual QString minutesValue(const QString& text) const;
    virtual QString drillTitle(const QString& kpiName) const;
    virtual QString onDay(const QString& date) const;
    virtual QString fromTo(const QString& from, const QString& to) const;
    virtual QString rowsShown(int count, bool more) const;
    // Where a report lives: its section and the tabs inside it, outermost first.
    virtual QString where(const QString& section, const QStringList& tabs) const;
    virtual QString whereValue(const QString& levels, bool byChannel, bool byZone) const;
    virtual QString level(const QString& code) const;
    virtual QString kpiPeriod(const QString& code) const;
    virtual QString kpiGroup(const QString& code) const;
    virtual QString hoursUnit(const QString& value) const;
    virtual QString previousValue(const QString& value) const;

    // Bulk approval of recipe drafts: the notice's title and one line per item that did not pass,
    // which reads the same in both languages.
    virtual QString approveReport(int approved, int failed) const;
    QString approveFailed(const QString& name, const QString& reason) const;
    // The caption of a coded value of a server record; no caption for an unknown code.
    virtual std::optional<QString> value(const QString& code) const;

    // The ordered tables behind the lookups by code.
    virtual const TextMap& kpiAboutTable() const;
};
