#pragma once
#include "i18n/settings_texts.h"

class SettingsTextsKk : public SettingsTexts {
public:
#define SETTINGS_TEXTS_OVERRIDE(name) QString name() const override;
    SETTINGS_TEXTS_FIXED(SETTINGS_TEXTS_OVERRIDE)
#undef SETTINGS_TEXTS_OVERRIDE
    QString networkNamed(const QString& name) const override;
    QString roleName(const QString& code) const override;
    QString alreadyInvited(const QString& name) const override;
    QString loginIs(const QString& login) const override;
    QString temporaryPasswordIs(const QString& password) const override;
    QString templateName(const QString& code) const override;
    QString productsCount(qint64 count) const override;
    QString stepsLeft(int count) const override;
    QString whiteReads(const QString& ratio) const override;
    QString whiteReadsPoorly(const QString& ratio) const override;
    QString takeDarker(const QString& code) const override;
    QString colorNamed(const QString& code) const override;
    QString applyTemplate(const QString& title) const override;
    QString valueWords(const QJsonValue& value) const override;
    QString changeLine(const QString& title, const QString& was, const QString& becomes) const override;
    QString overridesLine(const QString& title, qint64 count) const override;
    QString moduleOffTitle(const QString& title) const override;
    QString moduleSwitched(const QString& title, bool on) const override;
    QString storeAppName(const QString& app) const override;
    QString branchesSummary(int cities, int branches) const override;
    QString networkPhone(const QString& phone) const override;
    QString hoursFromTo(const QString& from, const QString& to) const override;
};

#define SETTINGS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(SettingsTextsKk, name)
SETTINGS_TEXTS_WITH_PARAMS(SETTINGS_TEXTS_KK_OWN)
#undef SETTINGS_TEXTS_KK_OWN
