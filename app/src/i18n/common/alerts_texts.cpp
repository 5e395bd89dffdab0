#include "i18n/common/alerts_texts.h"

QString AlertsTexts::bell() const {
    return QStringLiteral("Уведомления");
}
QString AlertsTexts::readAll() const {
    return QStringLiteral("Прочитать все");
}
QString AlertsTexts::empty() const {
    return QStringLiteral("Новых уведомлений нет");
}
QString AlertsTexts::settings() const {
    return QStringLiteral("Настройки уведомлений");
}
QString AlertsTexts::whatAndWhere() const {
    return QStringLiteral("Что и куда приходит");
}
QString AlertsTexts::kinds() const {
    return QStringLiteral("Виды");
}
QString AlertsTexts::kindsHint() const {
    return QStringLiteral("Отмена заказа и плохой отзыв приходят всегда, и в тихие часы");
}
QString AlertsTexts::always() const {
    return QStringLiteral("Всегда");
}
QString AlertsTexts::where() const {
    return QStringLiteral("Куда");
}
QString AlertsTexts::branchesLabel() const {
    return QStringLiteral("Филиалы");
}
QString AlertsTexts::branchesHint() const {
    return QStringLiteral("О каких филиалах присылать");
}
QString AlertsTexts::allBranches() const {
    return QStringLiteral("Все филиалы");
}
QString AlertsTexts::quiet() const {
    return QStringLiteral("Тихие часы");
}
QString AlertsTexts::quietHint() const {
    return QStringLiteral("По времени филиала. В эти часы уведомления ждут их конца, отмена и плохой отзыв "
                          "приходят сразу");
}
QString AlertsTexts::quietFrom() const {
    return QStringLiteral("С");
}
QString AlertsTexts::quietTo() const {
    return QStringLiteral("До");
}
QString AlertsTexts::quietFormat() const {
    return QStringLiteral("Время в виде ЧЧ:ММ, например 23:00");
}
QString AlertsTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString AlertsTexts::unsaved() const {
    return QStringLiteral("Изменения не сохранены");
}
QString AlertsTexts::received() const {
    return QStringLiteral("Получено");
}
QString AlertsTexts::saved() const {
    return QStringLiteral("Настройки уведомлений сохранены");
}
QString AlertsTexts::panelTitle() const {
    return QStringLiteral("Уведомления");
}
QString AlertsTexts::bellUnread(int count) const {
    return QStringLiteral("Уведомления, новых: ") + textsCount(count);
}
QString AlertsTexts::channelHint(const QString& code) const {
    if (code == u"BUSINESS")
        return QStringLiteral("Колокольчик в Zorizezo");
    if (code == u"STAFF")
        return QStringLiteral("Карточка «Уведомления» в Staff");
    return QStringLiteral("Сообщение на телефон из карточки сотрудника");
}
