/*
 * Holds the Russian titles of the guest-site documents as constant literals, which SitesTextsKk
 * overrides with Kazakh ones.
 */
#include "i18n/sites_texts.h"

QString SitesTexts::policy() const {
    return QStringLiteral("Политика конфиденциальности");
}
QString SitesTexts::offer() const {
    return QStringLiteral("Публичная оферта");
}
QString SitesTexts::staffPolicy() const {
    return QStringLiteral("Политика для сотрудников");
}
QString SitesTexts::contacts() const {
    return QStringLiteral("Контакты");
}
