/*
 * Holds the Kazakh titles returned when a caller's SitesTexts reference or pointer leads to a
 * SitesTextsKk object.
 */
#include "i18n/sites_texts_kk.h"

QString SitesTextsKk::policy() const {
    return QStringLiteral("Құпиялылық саясаты");
}
QString SitesTextsKk::offer() const {
    return QStringLiteral("Жария оферта");
}
QString SitesTextsKk::staffPolicy() const {
    return QStringLiteral("Қызметкерлерге арналған саясат");
}
QString SitesTextsKk::contacts() const {
    return QStringLiteral("Байланыстар");
}
