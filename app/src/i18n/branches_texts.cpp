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
QString BranchesTexts::newBranch() const {
    return QStringLiteral("Новый филиал");
}
QString BranchesTexts::reopenBranch() const {
    return QStringLiteral("Открыть снова");
}
QString BranchesTexts::close() const {
    return QStringLiteral("Закрыть");
}
QString BranchesTexts::rename() const {
    return QStringLiteral("Переименовать");
}
QString BranchesTexts::timezone() const {
    return QStringLiteral("Часовой пояс");
}
QString BranchesTexts::closedChip() const {
    return QStringLiteral("Закрыт");
}
QString BranchesTexts::closed(const QString& name) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» закрыт");
}
QString BranchesTexts::reopened(const QString& name) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» снова работает");
}
QString BranchesTexts::renamed(const QString& name) const {
    return QStringLiteral("Филиал называется «") + name + QStringLiteral("»");
}
QString BranchesTexts::timezoneChanged(const QString& name, const QString& zone) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» работает по часам: ") + zone;
}
