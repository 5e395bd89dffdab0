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
QString BranchesTextsKk::newBranch() const {
    return QStringLiteral("Жаңа филиал");
}
QString BranchesTextsKk::reopenBranch() const {
    return QStringLiteral("Қайта ашу");
}
QString BranchesTextsKk::close() const {
    return QStringLiteral("Жабу");
}
QString BranchesTextsKk::rename() const {
    return QStringLiteral("Атын өзгерту");
}
QString BranchesTextsKk::timezone() const {
    return QStringLiteral("Сағат белдеуі");
}
QString BranchesTextsKk::closedChip() const {
    return QStringLiteral("Жабық");
}
QString BranchesTextsKk::closed(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы жабылды");
}
QString BranchesTextsKk::reopened(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы қайта жұмыс істейді");
}
QString BranchesTextsKk::renamed(const QString& name) const {
    return QStringLiteral("Филиал атауы: «") + name + QStringLiteral("»");
}
QString BranchesTextsKk::timezoneChanged(const QString& name, const QString& zone) const {
    return QStringLiteral("«") + name + QStringLiteral("» филиалы уақыты: ") + zone;
}
