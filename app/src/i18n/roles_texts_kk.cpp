/*
 * Gives the Kazakh title of the roles and rights tab.
 */
#include "i18n/roles_texts_kk.h"

QString RolesTextsKk::tab() const {
    return QStringLiteral("Рөлдер мен құқықтар");
}
