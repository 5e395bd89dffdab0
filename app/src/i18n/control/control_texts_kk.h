/*
 * Declares the Kazakh implementation of the ControlTexts interface. Captions without arguments are
 * declared by expanding a shared name list, while texts that take arguments are written out one by
 * one, followed by lookup tables returned by reference. After the class, a second shared list is
 * expanded with the class name filled in. The names and signatures must stay in step with the base
 * class, and override makes the compiler reject one that drifts.
 */
#pragma once
#include "i18n/control/control_texts.h"

// Adds no data members, so instances hold no state of their own beyond the base class. The public
// methods are const overrides, and the two private helpers are static because they need nothing
// from an object.
class ControlTextsKk : public ControlTexts {
public:
// Turns one name from the shared list into one declaration. A caption added to CONTROL_TEXTS_FIXED
// is thereby declared here without an edit, but it still needs a Kazakh body before the program
// links.
#define CONTROL_TEXTS_OVERRIDE(name) QString name() const override;
    CONTROL_TEXTS_FIXED(CONTROL_TEXTS_OVERRIDE)
#undef CONTROL_TEXTS_OVERRIDE

    QString board(const QString& code) const override;
    QString channel(const QString& code) const override;
    QString column(const QString& code) const override;
    QString statusNote(const QString& code) const override;
    QString range(const QString& from, const QString& to) const override;
    QString comparison(const QString& label) const override;
    QString legendComparison(const QString& label) const override;
    // Takes raw counts, whereas ordersShort and channelDetail take numbers already formatted as
    // text. The parameter type shows which side does the formatting.
    QString problemsBanner(int count, int urgent) const override;
    QString overdueCount(int n) const override;
    QString allCount(int n) const override;
    QString urgentCount(int n) const override;
    QString ordersShort(const QString& n) const override;
    QString onTime(const QString& percent) const override;
    QString ownChannels(const QString& percent) const override;
    QString revenueOf(const QString& caption) const override;
    QString channelDetail(const QString& percent, const QString& orders) const override;
    // Expects the number of thousands, not the full amount.
    QString thousands(qint64 n) const override;
    // Text rather than a number, so the caller decides how many decimals are shown.
    QString millions(const QString& text) const override;
    QString revenueOn(const QString& date) const override;
    QString revenueDayTap(const QString& date) const override;
    QString revenueHourTap(const QString& hour) const override;
    QString revenueHourNote(const QString& hour) const override;
    QString segmentLine(const QString& segment, const QString& avgCheck,
                        const QString& orders) const override;
    // An empty optional means there is no uplift result and is worded differently from an uplift
    // of zero. Passing false for final adds a note that the counting is still going on.
    QString campaignEffect(const QString& name, const QString& exposed, const QString& control,
                           const std::optional<QString>& upliftPoints, bool final) const override;
    QString since(const QString& date) const override;

    QString liveTitle(const QString& branch, const QString& stateCaption,
                      const QString& businessDate) const override;
    QString liveState(const QString& code) const override;
    QString kitchenValue(int orders, int tasks) const override;
    QString couriersValue(int available, int busy, int unavailable) const override;
    QString lateList(const QString& list) const override;
    QString onShift(const QString& list) const override;
    QString device(bool isBranchComputer, const QString& name, bool online) const override;
    // Takes no online flag: it is meant for a device already known to be offline.
    QString deviceOfflineText(bool isBranchComputer) const override;

    QString howCounted(const QString& formula) const override;
    QString minutesValue(const QString& text) const override;
    QString drillTitle(const QString& kpiName) const override;
    QString onDay(const QString& date) const override;
    QString fromTo(const QString& from, const QString& to) const override;
    QString rowsShown(int count, bool more) const override;
    QString where(const QString& section, const QStringList& tabs) const override;
    QString whereValue(const QString& levels, bool byChannel, bool byZone) const override;
    // Unknown codes are handled differently by the next three methods: level gives a general
    // phrase, kpiPeriod an empty string, and kpiGroup the customers title.
    QString level(const QString& code) const override;
    QString kpiPeriod(const QString& code) const override;
    QString kpiGroup(const QString& code) const override;
    QString hoursUnit(const QString& value) const override;
    QString previousValue(const QString& value) const override;

    // The count is optional, so an unknown number can be passed as such instead of as zero.
    QString openCount(std::optional<int> n) const override;
    QString overdueLower(int n) const override;
    QString updatedAt(const QString& time) const override;
    QString handledBy(const QString& name) const override;
    QString dueBy(const QString& time) const override;
    // Day and month are both plain integers, so swapping them compiles without a warning; day
    // comes first.
    QString dayShort(int day, int month) const override;
    // Three plain counts in a row, then an optional one: the compiler cannot catch a wrong order,
    // and a missing failed count is distinct from zero failures.
    QString sweepResult(int created, int repeated, int closed, std::optional<int> failed) const override;
    QString severity(const QString& code) const override;
    QString domain(const QString& code) const override;
    QString problemStatus(const QString& code) const override;

    QString ownerLine(const QString& who) const override;
    QString youSince(const QString& time) const override;
    QString yesterdayAt(const QString& time) const override;
    QString recentTimes(int n, bool networkWide) const override;
    QString clearedNote(const QString& time) const override;
    // Takes the length of time as ready text, as do left and ago. The method span makes such text
    // from minutes, so the usual call is overdueBy(span(m)).
    QString overdueBy(const QString& span) const override;
    QString left(const QString& span) const override;
    QString ago(const QString& span) const override;
    // The argument is in whole minutes. Inside overdueBy, left and ago, a parameter of the same
    // name hides this method.
    QString span(int minutes) const override;
    QString allHistory(int n) const override;
    QString opens(const QString& place) const override;
    QString resolveBy(const QString& names) const override;
    QString problemEvent(const QString& code) const override;
    QString taskStatus(const QString& code) const override;
    QString refType(const QString& type) const override;

    QString threshold(const QString& key) const override;
    QString unit(const QString& code) const override;
    // A 64-bit limit, so large values are not cut to the range of int.
    QString atMost(qint64 max) const override;

    QString minutes(int m) const override;
    QString addMinutes(int m) const override;
    QString optionUntil(const QString& option, const QString& time) const override;
    QString turnOnPauseUntil(const QString& time) const override;
    QString notAcceptingUntil(const QString& time) const override;
    // Minutes come as a number and the end time as text. extraWhat is the form without an end
    // time.
    QString extraWhatUntil(int m, const QString& time) const override;
    QString extraWhat(int m) const override;
    QString extraUntil(int m, const QString& time) const override;
    QString pausedUntil(const QString& time) const override;
    QString pauseWhoStarted(const QString& name) const override;
    QString unsupportedFor(const QString& names) const override;
    QString aggregatorWaiting(const QString& name) const override;
    QString aggregatorPaused(const QString& name) const override;
    QString aggregatorRefused(const QString& name) const override;
    QString aggregatorUnsupported(const QString& name) const override;
    QString branchPausedUntil(const QString& branch, const QString& time) const override;
    QString branchExtraUntil(const QString& branch, int m, const QString& time) const override;
    QString branchPauseLifted(const QString& branch) const override;
    QString branchExtraLifted(const QString& branch) const override;

    // Optional, so "no kind chosen" can be told apart from a kind with an empty code.
    QString importKind(const std::optional<QString>& kind) const override;
    QString templateSaved(const QString& kindCaption) const override;
    QString batchCounts(int created, int updated) const override;
    QString batchErrors(int n) const override;
    QString sheet(const QString& name) const override;
    QString sheetsCount(int n) const override;
    QString headerRow(int n) const override;
    QString fileNotRead(const QString& name) const override;
    QString sheetNoTable(const QString& name) const override;
    QString notRecognisedCount(int n) const override;
    QString missingColumns(const QStringList& names) const override;
    QString includeUnsold(int n) const override;
    QString modifiersOffer(int n) const override;
    // Here pairs is a number, while suffix is the literal text to show.
    QString copySuffixOffer(int pairs, const QString& suffix) const override;
    // The counts come in the order create, update, errors; all three are int, so a mix-up would go
    // unnoticed by the compiler.
    QString sectionCounts(const QString& section, int create, int update, int errors) const override;
    QString errorsInRows(int n) const override;
    QString andMoreBelow(int n) const override;
    QString row(int n) const override;
    QString lineOf(int n) const override;
    QString rows(int n) const override;
    QString chefChecks(int n) const override;
    QString andMore(int n) const override;
    QString loadRows(int n) const override;
    QString moreRows(int n) const override;
    QString loadedCounts(int created, int updated, int unchanged) const override;
    QString notLoadedErrors(int n) const override;
    QString chefDiffs(int n) const override;
    // The document number is text, so leading zeros or letters in it survive; only lines is a
    // count.
    QString openingDoc(const QString& number, const QString& warehouse, int lines) const override;
    QString approveReport(int approved, int failed) const override;
    QString rowAction(const QString& code) const override;

    // The tables are returned by reference, so each override has to return an object that outlives
    // the call. kpiAboutTable does this with a function-local static, and a local non-static table
    // would leave the caller with a dangling reference.
    const TextMap& kpiAboutTable() const override;
    const TextMap& fieldTable() const override;
    const TextMap& valueTable() const override;
    const TextMap& refTypeTable() const override;
    const TextMap& importKindTable() const override;
    const TextMap& importKindAboutTable() const override;
    const TextMap& importFormatTable() const override;

private:
    // The channels whose Kazakh caption is the kit's order source.
    static bool _kitSource(const QString& code);
    // A time with its dative ending and "until": every pause text that means until a time.
    static QString _till(const QString& time);
};

// The shared list supplies only a method name, while TEXTS_KK_OWN also needs the class, so this
// wrapper fills the class in.
#define CONTROL_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ControlTextsKk, name)
// Placed after the class because the expansion refers to ControlTextsKk. The helper macro is then
// undefined, so it does not leak into files that include this header.
CONTROL_TEXTS_WITH_PARAMS(CONTROL_TEXTS_KK_OWN)
#undef CONTROL_TEXTS_KK_OWN
