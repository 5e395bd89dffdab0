#include "state/roles_api.h"

#include "i18n/strings.h"

QString roleLabel(const QJsonObject& role, const Strings& root) {
    if (root.langCode() == QLatin1String("kk")) {
        const QString kk = role.value(QStringLiteral("nameKk")).toString();
        if (!kk.isEmpty())
            return kk;
    }
    return role.value(QStringLiteral("name")).toString();
}
