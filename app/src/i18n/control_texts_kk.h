/*
 * Declares the Kazakh variant of ControlTexts, so that code holding the base class gets Kazakh
 * wording through virtual calls. Texts without parameters are declared by expanding a shared name
 * list, while those with parameters are written out by hand. After the class, a second shared list
 * runs over parameterised names. The public methods are overrides, so a signature changed in the
 * base stops compilation here.
 */
#pragma once
#include "i18n/control_texts.h"

class ControlTextsKk : public ControlTexts {
public:
// The list macro applies its argument to the names it holds, and this turns a name into a
// parameterless override. It has to be defined before the expansion and is dropped right after,
// which frees the macro name.
#define CONTROL_TEXTS_OVERRIDE(name) QString name() const override;
    // A name added to the list is declared here without editing this header, but it still needs a
    // body for this class.
    CONTROL_TEXTS_FIXED(CONTROL_TEXTS_OVERRIDE)
#undef CONTROL_TEXTS_OVERRIDE

    QString board(const QString& code) const override;
    QString channel(const QString& code) const override;
    QString column(const QString& code) const override;
    QString statusNote(const QString& code) const override;
    QString range(const QString& from, const QString& to) const override;
    QString comparison(const QString& label) const override;
    QString legendComparison(const QString& label) const override;
    // Two ints of the same type: swapping count and urgent still compiles and gives a wrong
    // banner.
    QString problemsBanner(int count, int urgent) const override;
    QString overdueCount(int n) const override;
    QString allCount(int n) const override;
    QString urgentCount(int n) const override;
    QString ordersShort(const QString& n) const override;
    QString onTime(const QString& percent) const override;
    QString ownChannels(const QString& percent) const override;
    QString revenueOf(const QString& caption) const override;
    QString channelDetail(const QString& percent, const QString& orders) const override;
    // Takes the raw number in 64 bits, while millions below takes text, so its number has to be
    // formatted by the caller.
    QString thousands(qint64 n) const override;
    QString millions(const QString& text) const override;
    QString revenueOn(const QString& date) const override;
    QString revenueDayTap(const QString& date) const override;
    QString revenueHourTap(const QString& hour) const override;
    QString revenueHourNote(const QString& hour) const override;
    QString segmentLine(const QString& segment, const QString& avgCheck,
                        const QString& orders) const override;
    // upliftPoints may be absent, which is not the same as an empty string, so the wording has to
    // cover a campaign without that figure.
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
    QString deviceOfflineText(bool isBranchComputer) const override;

    QString howCounted(const QString& formula) const override;
    QString minutesValue(const QString& text) const override;
    QString drillTitle(const QString& kpiName) const override;
    QString onDay(const QString& date) const override;
    QString fromTo(const QString& from, const QString& to) const override;
    QString rowsShown(int count, bool more) const override;
    QString where(const QString& section, const QStringList& tabs) const override;
    QString whereValue(const QString& levels, bool byChannel, bool byZone) const override;
    QString level(const QString& code) const override;
    QString kpiPeriod(const QString& code) const override;
    QString kpiGroup(const QString& code) const override;
    QString hoursUnit(const QString& value) const override;
    QString previousValue(const QString& value) const override;

    QString approveReport(int approved, int failed) const override;
    std::optional<QString> value(const QString& code) const override;

    // Returns a reference, so the table has to outlive the call; a function-local static would do,
    // a plain local would dangle.
    const TextMap& kpiAboutTable() const override;

private:
    // The channels whose Kazakh caption is the kit's order source.
    static bool _kitSource(const QString& code);
};

// Hands this class and a listed name to TEXTS_KK_OWN. It stands after the class body, where the
// members are already declared.
#define CONTROL_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ControlTextsKk, name)
// A method declared by hand above but absent from this list is passed over by that step.
CONTROL_TEXTS_WITH_PARAMS(CONTROL_TEXTS_KK_OWN)
#undef CONTROL_TEXTS_KK_OWN
