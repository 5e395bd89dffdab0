#pragma once
#include "i18n/settings/settings_texts.h"

class SettingsTextsKk : public SettingsTexts {
public:
#define SETTINGS_TEXTS_OVERRIDE(name) QString name() const override;
    SETTINGS_TEXTS_FIXED(SETTINGS_TEXTS_OVERRIDE)
#undef SETTINGS_TEXTS_OVERRIDE

    // Equipment: printers, devices, the branch computer and test print.
    QString testFailedBecause(const QString& reason) const override;
    QString addFoundOf(const QString& label) const override;
    // A found printer: its connection as printConnection words it, and the computer it was found by.
    QString foundVia(const QString& connection, const QString& computer) const override;
    QString versionIs(const QString& version) const override;
    QString installerVersion(const QString& version) const override;
    QString replacesComputer(const QString& name) const override;
    QString stationOf(const QString& name) const override;
    QString onlyStation(const QString& name) const override;
    QString disconnectOf(const QString& name) const override;
    QString screenThemeOf(const QString& name) const override;
    QString pairingCodeOf(const QString& name) const override;
    QString themeIs(const QString& code) const override;
    // Any code but "KK" and "GUEST" prints in Russian.
    QString printLanguage(const QString& code) const override;
    // A purpose or connection outside the list has no caption.
    QString printPurpose(const QString& code) const override;
    QString printConnection(const QString& code) const override;
    // Any code but "LIGHT" is the dark theme.
    QString screenThemeName(const QString& code) const override;
    QString deviceKind(const QString& code) const override;

    // Receipt settings.
    QString stationKkOf(const QString& name) const override;
    QString writeOff(bool on) const override;
    QString shiftCloseCheckSwitched(bool on) const override;
    // Any code but "ALLOW" and "CONFIRM" is the deny note.
    QString discountOverPromotionNote(const QString& code) const override;

    // Payment types; an amount arrives formatted.
    QString limitOf(const QString& amount) const override;
    QString categoryOf(const QString& name) const override;
    QString switchedOffCategory(const QString& name) const override;
    // The caption is paymentKind of the type's kind.
    QString kindIs(const QString& caption) const override;
    // A kind outside the list reads as its code and has no hint.
    QString paymentKind(const QString& code) const override;
    QString paymentKindHint(const QString& code) const override;
    QString stationNamed(const QString& name) const override;
    QString inKazakh(const QString& text) const override;
    QString accountOf(const QString& name) const override;

    // Branch card: a number of minutes arrives as typed; 60 or more either way reads as hours and
    // minutes, anything else as the text and the minutes word.
    QString minutes(const QString& minutes) const override;
    QString emptyNetworkNorm(const QString& minutes) const override;
    // The label is an ertLabel caption.
    QString enterNumber(const QString& label) const override;
    QString kitchenModeReason(const QString& caption) const override;
    // A source outside the list has no caption; a field outside the list is the late tolerance.
    QString normSource(const QString& code) const override;
    QString ertLabel(const QString& field) const override;

    // Kitchen blocks. A kitchen mode but "KDS" and "PRINT_ONLY" is the mixed one; kitchenModeHow
    // gives its three lines, the screens mode's for any code but "PRINT_ONLY" and "MIXED".
    QString kitchenMode(const QString& mode) const override;
    QString kitchenModeHint(const QString& mode) const override;
    QStringList kitchenModeHow(const QString& mode) const override;
    // A screen mode but "ORDERS" marks each dish.
    QString kdsMarks(const QString& mode) const override;
    QString kdsMarksShort(const QString& mode) const override;
    QString kdsMarksHint(const QString& mode) const override;
    // Who marks an order ready: any code but "TILL" and "KITCHEN" is the assembler.
    QString readyBy(const QString& code) const override;
    QString readyByHint(const QString& code) const override;
    QString readyByReason(const QString& caption) const override;
    QString kdsMarksReason(const QString& caption) const override;
    QString stationAsBranch(const QString& caption) const override;
    // Any way but "PRINT" is the station's screen.
    QString stationWay(const QString& way) const override;
    QString stationWayReason(const QString& station, const QString& way) const override;
    QString stationPrintedBy(const QString& printer) const override;
    QString phoneKitchenDone(const QString& person, bool on) const override;
    QString phoneKitchenChanged(bool on, const QString& who, const QString& when) const override;
    QString phoneKitchenState(bool onShift) const override;
    QString phoneKitchenOn(int count) const override;
    QString voiceEvent(const QString& event) const override;
    // The slots of a phrase, each with its meaning by position; a fourth and later slot takes the last.
    QString voiceSlots(const QStringList& slots) const override;

    // Opening hours: a field outside "opensAt", "closesAt" and "lastPickupAt" is the last delivery.
    QString timeLabel(const QString& field) const override;
    QString hoursLevel(const QString& level) const override;
    QString copyText(const QString& branch) const override;
    QString hoursCopied(int count) const override;
    QString hoursBadTime(const QString& day, const QString& caption) const override;
    QString hoursMissing(const QString& day, const QString& field) const override;
    QString deliveryUntil(const QString& time) const override;
    QString pickupUntil(const QString& time) const override;

    // Work calendar.
    QString dayOf(const QString& day) const override;
    QString replacesWhat(const QString& text) const override;
    QString badTime(const QString& caption) const override;
    QString replaces(const QString& dayText, const QString& replaced) const override;
    QString countryHoliday(const QString& name) const override;
    QString publicHoliday(const QString& name) const override;
    QString movedDayOffOf(const QString& name) const override;
    QString publicHolidaysOf(const QString& country) const override;
    // The caption is calendarLevel of the level the day is set on.
    QString setAbove(const QString& caption) const override;
    // A level but "NETWORK" and "CITY" is the branch's; a level or kind outside the list has no
    // caption, and a day kind reads as its code.
    QString levelNote(const QString& level) const override;
    QString calendarLevel(const QString& level) const override;
    QString dayKind(const QString& kind) const override;

    // Rules: days and values arrive formatted; a level but "NETWORK" and "CITY" is the branch's.
    QString historyFrom(const QString& day) const override;
    // The start is historyFrom of the change's day, or historyCancelled.
    QString historyLine(const QString& place, const QString& was, const QString& became,
                              const QString& start) const override;
    QString changeReplaced(const QString& day, const QString& value) const override;
    QString laterChangeStays(const QString& day) const override;
    QString cancelChangeText(const QString& day) const override;
    QString cancelChangeAsk(const QString& day) const override;
    // The level codes a rule may be set at, each as forLevel words it.
    QString ruleOnlyAt(const QStringList& levels) const override;
    QString ruleLevelNote(const QString& level) const override;
    // Any source but "DEFAULT", "NETWORK" and "CITY" is the branch's own.
    QString ruleSource(const QString& source) const override;
    // The level words are forLevel of the level the value would come from.
    QString setHereInstead(const QString& levelWords, const QString& value) const override;
    QString setHereDefault(const QString& value) const override;
    QString forLevel(const QString& level) const override;
    // An approval code outside the three reads as its code; its note is the deny note.
    QString approvalNote(const QString& code) const override;
    QString approval(const QString& code) const override;
    QString fromDay(const QString& day) const override;
    // No blank is left at the end when the unit is empty.
    QString range(const QString& from, const QString& to, const QString& unit) const override;
    QString onOff(bool on) const override;
    QString nowIs(const QString& value) const override;

    // Ratings and the heat map: a score arrives formatted; the name part is " (" name ")" or empty.
    QString foodScoreOf(const QString& score) const override;
    QString foodRating(const QString& score) const override;
    QString operatorRating(const QString& score, const QString& namePart) const override;
    QString courierRating(const QString& score, const QString& namePart) const override;
    QString lateBy(int minutes) const override;
    QString ordersCount(int count) const override;
    QString heatSummary(const QString& branch, int total) const override;
    // Any layer but "ALL" and "LATE" is the low ratings; any period but "TODAY" and "WEEK" is 30 days.
    QString heatLayer(const QString& layer) const override;
    QString ratingsPeriod(const QString& period) const override;

    // Data export: sizes and days arrive formatted.
    QString exportIntro(int hours) const override;
    QString exportPeriod(const QString& from, const QString& to) const override;
    QString orderedBy(const QString& who, const QString& when) const override;
    QString exportProgress(int done, int total, qint64 rows) const override;
    QString nowAt(const QString& section) const override;
    QString downloadUntil(const QString& size, const QString& until) const override;
    QString downloaded(int count, const QString& last) const override;
    QString fileDeleted(const QString& lastDownload) const override;
    // Any status outside the four has expired; any preset outside the three is all time.
    QString exportStatus(const QString& status) const override;
    QString exportPreset(const QString& preset) const override;
    QString durationOf(int minutes) const override;
    QString orderNo(const QString& number) const override;
    QString shownOf(int shown, int total) const override;

    // The checks before the first order by item ("hours", "printer", "stations", "documents");
    // any other item is the guests' sign-in by code.
    QString firstOrderPart(const QString& item) const override;
    QString firstOrderDone(const QString& item) const override;
    QString firstOrderTodo(const QString& item) const override;

    // Network settings, brand style and the wizard. Counts of branches and cities take their
    // Russian form; a ratio arrives as written ("4,56").
    QString networkPhone(const QString& phone) const override;
    QString branches(int count) const override;
    QString cities(int count) const override;
    QString takeDarker(const QString& code) const override;
    QString whiteReadsBadly(const QString& ratio) const override;
    QString whiteReads(const QString& ratio) const override;
    QString colourOf(const QString& name) const override;
    QString stepsLeft(int count) const override;
    // A step outside the wizard's seven is the summary; a part outside the list is the staff.
    QString stepTitle(const QString& step) const override;
    QString summaryPart(const QString& part) const override;
    // A template outside the four, or none, is none chosen.
    QString templateName(const QString& code) const override;
    QString temporaryPassword(const QString& password) const override;
    QString loginIs(const QString& login) const override;
    QString alreadyInvited(const QString& name) const override;
    QString applyTemplate(const QString& name) const override;
    // How many cities or branches keep their own value of a setting.
    QString templateOverrides(const QString& setting, qint64 count) const override;
    QString wasWillBe(const QString& was, const QString& willBe) const override;
    // A setting's value in the template panel: a truth value or an approval in words, anything else
    // (numbers, amounts) as its text.
    QString valueWords(const QJsonValue& value) const override;
    // A system role by code; any other code, a network's own role or an empty one, as it is.
    QString roleName(const QString& code) const override;
    QString moduleState(bool on) const override;
    QString moduleSwitched(const QString& title, bool on) const override;
    QString moduleOffTitle(const QString& title) const override;
    // A staff app by code ("courier", "staff", "kds"); any other code: the bare product name.
    QString storeAppName(const QString& app) const override;
    QString menuItemsCount(qint64 count) const override;
    // The wizard's network line and a branch's hours in the branches table.
    QString networkNamed(const QString& name) const override;
    QString hoursFromTo(const QString& from, const QString& to) const override;
};

#define SETTINGS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(SettingsTextsKk, name)
SETTINGS_TEXTS_WITH_PARAMS(SETTINGS_TEXTS_KK_OWN)
#undef SETTINGS_TEXTS_KK_OWN
