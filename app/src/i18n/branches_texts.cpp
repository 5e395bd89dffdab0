#include "i18n/branches_texts.h"

QString BranchesTexts::zoneName(const QString& zoneId) const {
    static const QHash<QString, QString> names{
        {QStringLiteral("Asia/Almaty"), QStringLiteral("Алматы")},
        {QStringLiteral("Asia/Qostanay"), QStringLiteral("Костанай")},
        {QStringLiteral("Asia/Aqtobe"), QStringLiteral("Актобе")},
        {QStringLiteral("Asia/Aqtau"), QStringLiteral("Актау")},
        {QStringLiteral("Asia/Atyrau"), QStringLiteral("Атырау")},
        {QStringLiteral("Asia/Oral"), QStringLiteral("Уральск")},
        {QStringLiteral("Asia/Qyzylorda"), QStringLiteral("Кызылорда")},
        {QStringLiteral("Asia/Tashkent"), QStringLiteral("Ташкент")},
        {QStringLiteral("Asia/Bishkek"), QStringLiteral("Бишкек")},
        {QStringLiteral("Europe/Moscow"), QStringLiteral("Москва")},
        {QStringLiteral("Asia/Omsk"), QStringLiteral("Омск")},
        {QStringLiteral("Asia/Novosibirsk"), QStringLiteral("Новосибирск")}};
    return textsLookup(names, zoneId, zoneId);
}
