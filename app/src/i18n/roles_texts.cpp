/*
 * Gives the Russian title of the roles tab, the base wording.
 */
#include "i18n/roles_texts.h"

QString RolesTexts::tab() const {
    return QStringLiteral("Роли и права");
}
