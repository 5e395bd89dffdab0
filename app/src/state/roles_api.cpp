/*
 * Picks a role's display name in steps: the catalogue's name for a built-in role, then "nameKk" in
 * Kazakh, then "name".
 */
#include "state/roles_api.h"

#include "i18n/settings_texts.h"
#include "i18n/strings.h"

#include <QJsonValue>

QString roleLabel(const QJsonObject& role, const Strings& root) {
    // A built-in role that the network did not rename reads as the catalogue names its code.
    const bool builtIn = role.value(QStringLiteral("isSystem")) != QJsonValue(false);
    // Missing flags count as built-in and not renamed, so a record with just a code and a name
    // still tries the catalogue.
    const bool renamed = role.value(QStringLiteral("renamed")) == QJsonValue(true);
    if (builtIn && !renamed) {
        const QString code = role.value(QStringLiteral("code")).toString();
        const QString catalogued = root.settings().roleName(code);
        // A catalogue answer equal to the code counts as no name.
        if (!code.isEmpty() && catalogued != code)
            return catalogued;
    }
    if (root.langCode() == QLatin1String("kk")) {
        const QString kk = role.value(QStringLiteral("nameKk")).toString();
        if (!kk.isEmpty())
            return kk;
    }
    return role.value(QStringLiteral("name")).toString();
}
