#include "i18n/branches_texts_kk.h"

QString BranchesTextsKk::zoneName(const QString& zoneId) const {
    static const QHash<QString, QString> names{
        {QStringLiteral("Asia/Almaty"), QStringLiteral("Алматы")},
        {QStringLiteral("Asia/Qostanay"), QStringLiteral("Қостанай")},
        {QStringLiteral("Asia/Aqtobe"), QStringLiteral("Ақтөбе")},
        {QStringLiteral("Asia/Aqtau"), QStringLiteral("Ақтау")},
        {QStringLiteral("Asia/Atyrau"), QStringLiteral("Атырау")},
        {QStringLiteral("Asia/Oral"), QStringLiteral("Орал")},
        {QStringLiteral("Asia/Qyzylorda"), QStringLiteral("Қызылорда")},
        {QStringLiteral("Asia/Tashkent"), QStringLiteral("Ташкент")},
        {QStringLiteral("Asia/Bishkek"), QStringLiteral("Бішкек")},
        {QStringLiteral("Europe/Moscow"), QStringLiteral("Мәскеу")},
        {QStringLiteral("Asia/Omsk"), QStringLiteral("Омбы")},
        {QStringLiteral("Asia/Novosibirsk"), QStringLiteral("Новосібір")}};
    return textsLookup(names, zoneId, zoneId);
}
