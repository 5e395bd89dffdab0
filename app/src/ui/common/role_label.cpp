#include "ui/common/role_label.h"

#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"

QString roleLabel(const RoleRecord& role, const Strings& root) {
    // A built-in role that the network did not rename reads as the catalogue names its code.
    if (role.isSystem != false && !role.renamed) {
        const QString catalogued = root.settings().roleName(role.code);
        if (!role.code.isEmpty() && catalogued != role.code)
            return catalogued;
    }
    // An empty Kazakh name reads as the Russian one, as the field's help promises.
    if (root.langCode() == QLatin1String("kk") && role.nameKk && !role.nameKk->isEmpty())
        return *role.nameKk;
    return role.name;
}
