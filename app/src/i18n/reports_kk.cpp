#include "i18n/reports_kk.h"

#include <QHash>

QString ReportsTextsKk::reportFailed() const {
    return QStringLiteral("Есеп жүктелмеді");
}
QString ReportsTextsKk::allChannels() const {
    return QStringLiteral("Барлық арналар");
}
QString ReportsTextsKk::colChannel() const {
    return QStringLiteral("Арна");
}
QString ReportsTextsKk::notesSold() const {
    return QStringLiteral("берілген немесе жеткізілген тапсырыстар, филиалдың бизнес-күні бойынша");
}
QString ReportsTextsKk::downloadExcel() const {
    return QStringLiteral("Excel жүктеп алу");
}
QString ReportsTextsKk::emptyPeriod() const {
    return QStringLiteral("Кезеңде ештеңе жоқ");
}
QString ReportsTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString ReportsTextsKk::goals() const {
    return QStringLiteral("Желі мақсаттары");
}

QString ReportsTextsKk::channel(const QString& code) const {
    static const QHash<QString, QString> labels{{QStringLiteral("POS"), QStringLiteral("Касса")},
                                                {QStringLiteral("OPERATOR"), QStringLiteral("Қоңырау")},
                                                {QStringLiteral("WEB"), QStringLiteral("Сайт")},
                                                {QStringLiteral("PARTNER_SITE"), QStringLiteral("Өз сайты")},
                                                {QStringLiteral("APP"), QStringLiteral("Қосымша")},
                                                {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
                                                {QStringLiteral("KIOSK"), QStringLiteral("Киоск")}};
    if (code.isEmpty())
        return QStringLiteral("Арна");
    return textsLookup(labels, code, QStringLiteral("Басқа арна"));
}
QString ReportsTextsKk::fileSaved(const QString& file) const {
    return QStringLiteral("«") + file + QStringLiteral("» файлы сақталды");
}
QString ReportsTextsKk::pivotPrintSaved(const QString& file) const {
    return QStringLiteral("Басып шығару үшін сақталды: ") + file;
}
