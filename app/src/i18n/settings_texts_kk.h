#pragma once
#include "i18n/settings_texts.h"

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

    // The checks before the first order by item ("hours", "printer", "stations", "documents");
    // any other item is the guests' sign-in by code.
    QString firstOrderPart(const QString& item) const override;
    QString firstOrderDone(const QString& item) const override;
    QString firstOrderTodo(const QString& item) const override;

    // "CASHIER", "COOK", "ASSEMBLER", "COURIER", "CITY_ADMIN"; any other code as it is.
    QString networkNamed(const QString& name) const override;
    QString roleName(const QString& code) const override;

    // The title over an invitation the server already had.
    QString alreadyInvited(const QString& name) const override;
    QString loginIs(const QString& login) const override;
    QString temporaryPasswordIs(const QString& password) const override;

    // A place template by code; none of the four: no template chosen.
    QString templateName(const QString& code) const override;
    QString productsCount(qint64 count) const override;
    QString stepsLeft(int count) const override;

    // A ratio as it is written ("4,56").
    QString whiteReads(const QString& ratio) const override;
    QString whiteReadsPoorly(const QString& ratio) const override;
    QString takeDarker(const QString& code) const override;
    QString colorNamed(const QString& code) const override;
    QString applyTemplate(const QString& title) const override;

    // A setting's value as the templates show it; anything unknown as its own text.
    QString valueWords(const QJsonValue& value) const override;
    QString changeLine(const QString& title, const QString& was, const QString& becomes) const override;
    QString overridesLine(const QString& title, qint64 count) const override;

    // The modules page.
    QString moduleOffTitle(const QString& title) const override;
    QString moduleSwitched(const QString& title, bool on) const override;

    // A staff app by code ("courier", "staff", "kds"); any other code: the bare product name.
    QString storeAppName(const QString& app) const override;

    // The branches page.
    QString branchesSummary(int cities, int branches) const override;
    QString networkPhone(const QString& phone) const override;
    QString hoursFromTo(const QString& from, const QString& to) const override;
};

#define SETTINGS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(SettingsTextsKk, name)
SETTINGS_TEXTS_WITH_PARAMS(SETTINGS_TEXTS_KK_OWN)
#undef SETTINGS_TEXTS_KK_OWN
