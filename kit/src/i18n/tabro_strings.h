/*
 * Supplies the interface texts through one class of virtual methods, where the base class stands
 * for Russian and a subclass replaces the wording. A caller takes a const reference from of() or
 * forLanguage() and asks it for a text, so virtual dispatch picks the language and the calling
 * code needs no language branch. The language of() answers with is shared state, set through
 * tabroSetStringsLanguage, while forLanguage() works from its argument. Fixed texts can also be
 * reached through a table of member pointers; texts with parameters build a sentence from what
 * they are given.
 */
#pragma once
// The kit's own texts in Russian; TabroStringsKk gives the Kazakh wording of every member.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A forward declaration is enough because only a pointer to the widget appears in this header, so
// including it does not pull in Qt Widgets.
class QWidget;

// Sets the language TabroStrings::of answers with; TabroLanguage calls it on every change.
void tabroSetStringsLanguage(const QString& code);
// Returns by value, so a string a caller keeps does not change when the language is switched
// later.
QString tabroStringsLanguage();

// No text is pure virtual. A method that the Kazakh class does not override still compiles and
// answers in Russian, so a new text needs its override added by hand.
class TabroStrings {
public:
    // Virtual so that a catalogue deleted through a TabroStrings pointer runs the destructor of
    // its real class.
    virtual ~TabroStrings() = default;

    // The catalogue of the current language (see TabroLanguage); Russian when none is set.
    static const TabroStrings& of(const QWidget* widget = nullptr);
    // "kk" gives the Kazakh catalogue, any other code the Russian one.
    static const TabroStrings& forLanguage(const QString& code);
    // A catalogue in another language has to override this as well, or it would report itself as
    // Russian.
    virtual QString langCode() const { return QStringLiteral("ru"); }

    // Fixed texts.
    virtual QString close() const;
    virtual QString done() const;
    virtual QString retry() const;
    virtual QString theme() const;
    virtual QString language() const;
    virtual QString pinnedSections() const;
    virtual QString pinnedFull() const;
    virtual QString dragToMove() const;
    virtual QString foldGroup() const;
    virtual QString unfoldGroup() const;
    virtual QString pin() const;
    virtual QString unpin() const;
    virtual QString show() const;
    virtual QString hide() const;
    virtual QString signIn() const;
    virtual QString phoneNumber() const;
    virtual QString forgotPassword() const;
    virtual QString rememberMe() const;
    virtual QString rememberMeHint() const;
    virtual QString phoneNeeded() const;
    virtual QString wrongPhoneOrPassword() const;
    virtual QString tooManyTries() const;
    virtual QString directoryDown() const;
    virtual QString directoryUnavailable() const;
    virtual QString chooseNetworkTitle() const;
    virtual QString chooseNetworkText() const;
    virtual QString forgotTitle() const;
    virtual QString forgotText() const;
    virtual QString newPasswordTitle() const;
    virtual QString newPasswordText() const;
    virtual QString newPasswordLabel() const;
    virtual QString newPasswordAgain() const;
    virtual QString newPasswordSave() const;
    virtual QString newPasswordSame() const;
    virtual QString passwordsDiffer() const;
    virtual QString connectionSettings() const;
    virtual QString connectionSettingsText() const;
    virtual QString branchAddressHelp() const;
    virtual QString edgeAlone() const;
    virtual QString secondFactorText() const;
    virtual QString secondFactorRequired() const;
    virtual QString secondFactorOff() const;
    virtual QString secondFactorUnavailable() const;
    virtual QString enrolRequiredText() const;
    virtual QString totpKey() const;
    virtual QString codeText() const;
    virtual QString useAppCode() const;
    virtual QString useBackupCode() const;
    virtual QString backupCode() const;
    virtual QString backupCodeText() const;
    virtual QString backupTitle() const;
    virtual QString backupText() const;
    virtual QString copyCodes() const;
    virtual QString copied() const;
    virtual QString turnOffText() const;
    virtual QString tillPinText() const;
    virtual QString tillPinNotSet() const;
    virtual QString newPin() const;
    virtual QString changePin() const;
    virtual QString pinRule() const;
    virtual QString pinDigitsOnly() const;
    virtual QString deleteAccount() const;
    virtual QString deleteAccountTitle() const;
    virtual QString deleteAccountText() const;
    virtual QString deleteAccountKept() const;
    virtual QString deleteAccountAction() const;
    virtual QString deleteAccountSent() const;
    virtual QString changeNetwork() const;
    virtual QString changeNetworkTitle() const;
    virtual QString changeNetworkAction() const;
    virtual QString updateRequiredTitle() const;
    virtual QString updateRequiredText() const;
    virtual QString updateHowServer() const;
    virtual QString updateHowAppStore() const;
    virtual QString updateHowPlay() const;
    virtual QString updateHowWeb() const;
    virtual QString updateHowAndroid() const;
    virtual QString updateHowApple() const;
    virtual QString updateHowAsk() const;
    virtual QString updateOpenAppStore() const;
    virtual QString updateOpenPlay() const;
    virtual QString updateOpenTestFlight() const;
    virtual QString updateDownloading() const;
    virtual QString updateDownloadFailed() const;
    virtual QString updateInstallingTitle() const;
    virtual QString updateInstallingText() const;
    virtual QString updateFailed() const;
    virtual QString updateLater() const;
    virtual QString aboutVersion() const;
    virtual QString linkOnline() const;
    virtual QString linkSyncing() const;
    virtual QString offline() const;
    virtual QString allSections() const;
    virtual QString less() const;
    virtual QString more() const;
    virtual QString loadFailed() const;
    virtual QString nothingToChoose() const;
    virtual QString nothingToChooseText() const;
    virtual QString themeLight() const;
    virtual QString themeDark() const;
    virtual QString themeSystem() const;
    virtual QString paidOnline() const;
    virtual QString awaitingOnline() const;
    virtual QString otherPayment() const;
    virtual QString serverError() const;
    virtual QString cannotReachOvelka() const;
    virtual QString branchSilent() const;
    virtual QString enrolText() const;
    virtual QString resetMenu() const;
    virtual QString openToOperations() const;
    virtual QString backupSaved() const;
    virtual QString cancel() const;
    virtual QString save() const;
    virtual QString back() const;
    virtual QString loading() const;
    virtual QString today() const;
    virtual QString updateAvailable() const;
    virtual QString updating() const;
    virtual QString updateDownload() const;
    virtual QString checkAgain() const;
    virtual QString password() const;
    virtual QString showPassword() const;
    virtual QString hidePassword() const;
    virtual QString signingIn() const;
    virtual QString networkLogo() const;
    virtual QString secondFactor() const;
    virtual QString enrolTitle() const;
    virtual QString codeTitle() const;
    virtual QString codeLabel() const;
    virtual QString turnOff() const;
    virtual QString updateInstall() const;
    virtual QString secondFactorOn() const;
    virtual QString turnOn() const;
    virtual QString copyKey() const;
    virtual QString tillPin() const;
    virtual QString tillPinSet() const;
    virtual QString setPin() const;
    virtual QString pinSaved() const;
    virtual QString hiddenSection() const;
    virtual QString appWord() const;
    virtual QString phoneHint() const;
    virtual QString serverAddress() const;

    // Texts with parameters.
    virtual QString network(const QString& name) const;
    // Both arguments are int, so the compiler does not notice a swap: the current step comes
    // first, the total second.
    virtual QString stepOf(int step, int total) const;
    // The amount arrives as ready text. The Kazakh version hands it to kkCase as it stands, so
    // number format and currency sign are settled by the caller.
    virtual QString changeFrom(const QString& amount) const;
    virtual QString fromTo(const QString& from, const QString& to) const;
    // Months count from 1 for January. The Kazakh version clamps other values, so 0 reads as
    // January and 13 as December.
    virtual QString monthName(int month) const;
    virtual QString dayMonth(int day, int month) const;
    // The year comes first here, while dayMonth() takes the month last after the day; in both the
    // month is the second argument.
    virtual QString monthYear(int year, int month) const;
    // Pass two valid dates with the earlier one first. The Kazakh version prints them in the order
    // given and does not sort them.
    virtual QString period(const QDate& from, const QDate& to) const;
    // Days count from 1 for Monday to 7 for Sunday, the same numbering as QDate::dayOfWeek().
    virtual QString weekdayLong(int weekday) const;
    virtual QString weekdayShort(int weekday) const;
    virtual QString duration(int minutes) const;
    virtual QString durationDecimal(const QString& minutes) const;
    // The minutes are the rest beside the hours, not the total: 90 minutes is passed as 1 and 30.
    // The Kazakh version does not carry 60 minutes over into an hour.
    virtual QString hoursMinutesShort(int hours, int minutes) const;
    virtual QString minutesShort(int minutes) const;
    // The Kazakh version translates the code "pcs" itself and asks this one for every other code,
    // so a change here shows in both languages.
    virtual QString unit(const QString& code) const;
    virtual QString orderSource(const QString& code) const;
    virtual QString inMinutes(int minutes) const;
    virtual QString backupLeft(int count) const;
    virtual QString totpAccount(const QString& name) const;
    virtual QString deleteAccountSentAt(const QString& when) const;
    // An absent name selects a sentence without one. An empty string still counts as a name and
    // would be shown as empty quotes.
    virtual QString changeNetworkText(const std::optional<QString>& name) const;
    // Takes no argument, but stands apart from the fixed texts because the Kazakh wording is
    // composed from two numbers with case endings.
    virtual QString newPasswordLength() const;
    virtual QString newPasswordRules() const;
    virtual QString user(const QString& name) const;
    virtual QString userWithRole(const QString& name, const QString& role) const;
    // Only the count is passed in; in the Kazakh version the total of 5 is part of the wording.
    virtual QString pinnedOf(int count) const;
    virtual QString versionAndBuild(const QString& version, const QString& build) const;
    // The number of roles is not printed in Kazakh, it only chooses between the singular and the
    // plural heading.
    virtual QString aboutRole(int roles) const;
    virtual QString updateOpenFailed(const QString& store) const;
    virtual QString updateVersions(const QString& current, const QString& required) const;
    // True words the payment as made to the courier, false as made at the till. The same flag has
    // the same meaning in cardTo() and cashTo().
    virtual QString kaspiTo(bool courier) const;
    virtual QString cardTo(bool courier) const;
    virtual QString cashTo(bool courier) const;

    // Every fixed text by name, for checks that no Kazakh text is missing.
    struct FixedText {
        // A plain pointer that owns nothing, so it has to point at text that outlives the table,
        // as a string literal does.
        const char* name;
        // Calling through this pointer still dispatches virtually, so one entry yields Russian or
        // Kazakh depending on the catalogue it is applied to. Only const methods without arguments
        // that return QString fit the type.
        QString (TabroStrings::*get)() const;
        // A missing override returns the Russian text, so equal wording in both catalogues hints
        // at a gap. This flag sets apart the texts that are meant to be equal.
        bool sameInBoth;
    };
    // Static because the list does not depend on a language; whoever walks it chooses the
    // catalogue. A text left out of the list is not seen by such a check.
    static const std::vector<FixedText>& fixedTexts();
};
