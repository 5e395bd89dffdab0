#include "i18n/reports.h"

#include <QHash>

QString ReportsTexts::reportFailed() const {
    return QStringLiteral("Отчёт не загрузился");
}
QString ReportsTexts::allChannels() const {
    return QStringLiteral("Все каналы");
}
QString ReportsTexts::colChannel() const {
    return QStringLiteral("Канал");
}
QString ReportsTexts::notesSold() const {
    return QStringLiteral("заказы выданы или доставлены, по бизнес-дню филиала");
}
QString ReportsTexts::downloadExcel() const {
    return QStringLiteral("Скачать Excel");
}
QString ReportsTexts::emptyPeriod() const {
    return QStringLiteral("За период ничего нет");
}
QString ReportsTexts::none() const {
    return QStringLiteral("нет");
}
QString ReportsTexts::goals() const {
    return QStringLiteral("Цели сети");
}

QString ReportsTexts::channel(const QString& code) const {
    static const QHash<QString, QString> labels{{QStringLiteral("POS"), QStringLiteral("Касса")},
                                                {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
                                                {QStringLiteral("WEB"), QStringLiteral("Сайт")},
                                                {QStringLiteral("PARTNER_SITE"), QStringLiteral("Свой сайт")},
                                                {QStringLiteral("APP"), QStringLiteral("Приложение")},
                                                {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
                                                {QStringLiteral("KIOSK"), QStringLiteral("Киоск")}};
    return textsLookup(labels, code, QStringLiteral("Канал"));
}
QString ReportsTexts::fileSaved(const QString& file) const {
    return QStringLiteral("Файл «") + file + QStringLiteral("» сохранён");
}
QString ReportsTexts::pivotPrintSaved(const QString& file) const {
    return QStringLiteral("Сохранено для печати: ") + file;
}
