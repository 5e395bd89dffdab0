/*
 * Supplies the Russian wording for bulk approval and for coded record values. An approval result
 * is put together from approveReport as the heading and approveFailed for each item that did not
 * pass, while value works separately, as a lookup in one constant table.
 */
#include "i18n/control_texts.h"

#include "i18n/text_map.h"

// Both counts go through textsCount, and the second half is appended even when failed is 0, so the
// sentence keeps one shape: "Утверждено …, не прошло …".
QString ControlTexts::approveReport(int approved, int failed) const {
    return QStringLiteral("Утверждено ") + textsCount(approved) + QStringLiteral(", не прошло ") +
           textsCount(failed);
}

// Adds only quotes and a colon around the arguments, with no words to translate, so the method
// needs no override: name "Суп" and reason "нет веса" give "«Суп»: нет веса".
QString ControlTexts::approveFailed(const QString& name, const QString& reason) const {
    return u'«' + name + QStringLiteral("»: ") + reason;
}

std::optional<QString> ControlTexts::value(const QString& code) const {
    // Built on the first call and only read afterwards. Priorities, order states, channels,
    // payment kinds and stock directions share this one key space, so a code can have just one
    // caption whichever record it came from; check that a new code is not already taken with
    // another meaning. The channel codes that CONTROL_TEXTS_CHOICES lists for channel() are keys
    // here too, so a new channel needs its own entry to get a caption from value().
    static const TextMap captions{
        {QStringLiteral("P1"), QStringLiteral("Срочно")},
        {QStringLiteral("P2"), QStringLiteral("Важно")},
        {QStringLiteral("P3"), QStringLiteral("Обычно")},
        {QStringLiteral("FIXED"), QStringLiteral("Устранено")},
        {QStringLiteral("EXPLAINED"), QStringLiteral("Причина найдена")},
        {QStringLiteral("FALSE_ALARM"), QStringLiteral("Ложная тревога")},
        {QStringLiteral("AUTO_CLEARED"), QStringLiteral("Закрыто источником")},
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("NEW"), QStringLiteral("Новый")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Принят")},
        {QStringLiteral("SCHEDULED"), QStringLiteral("Предзаказ")},
        {QStringLiteral("SENT_TO_PRODUCTION"), QStringLiteral("На кухне")},
        {QStringLiteral("COOKING"), QStringLiteral("Готовится")},
        {QStringLiteral("ASSEMBLING"), QStringLiteral("Собирается")},
        {QStringLiteral("READY_FOR_PICKUP"), QStringLiteral("Готов к выдаче")},
        {QStringLiteral("PICKED_UP"), QStringLiteral("Забран")},
        {QStringLiteral("ON_THE_WAY"), QStringLiteral("В пути")},
        {QStringLiteral("DELIVERED"), QStringLiteral("Доставлен")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Выдан")},
        {QStringLiteral("RETURNED"), QStringLiteral("Возвращён")},
        {QStringLiteral("ASSIGNED"), QStringLiteral("Назначен курьеру")},
        {QStringLiteral("HANDOVER"), QStringLiteral("Передаётся другому курьеру")},
        {QStringLiteral("NOT_DELIVERED"), QStringLiteral("Не доставлен")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("В работе")},
        {QStringLiteral("DONE"), QStringLiteral("Выполнено")},
        {QStringLiteral("RESOLVED"), QStringLiteral("Закрыта")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставка")},
        {QStringLiteral("PICKUP"), QStringLiteral("Самовывоз")},
        {QStringLiteral("DINE_IN"), QStringLiteral("В зале")},
        {QStringLiteral("TAKEAWAY"), QStringLiteral("С собой")},
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("PARTNER_SITE"), QStringLiteral("Свой сайт")},
        {QStringLiteral("APP"), QStringLiteral("Приложение")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
        {QStringLiteral("CASH"), QStringLiteral("Наличные")},
        {QStringLiteral("CARD"), QStringLiteral("Карта")},
        {QStringLiteral("KASPI_QR"), QStringLiteral("Kaspi QR")},
        {QStringLiteral("IN"), QStringLiteral("Приход")},
        {QStringLiteral("OUT"), QStringLiteral("Расход")},
    };
    // The lookup result is returned without a fallback, which leaves the caller to decide what to
    // show for an unknown code.
    return captions.value(code);
}

// This and the three texts below are declared through CONTROL_TEXTS_FIXED, so renaming one means
// changing the list entry, this definition and the Kazakh one together.
QString ControlTexts::approveSelected() const {
    return QStringLiteral("Утвердить выбранные");
}
QString ControlTexts::approveAllDrafts() const {
    return QStringLiteral("Утвердить все черновики");
}
QString ControlTexts::approveTitle() const {
    return QStringLiteral("Утвердить техкарты");
}
// Tells the user the order of approval, semi-finished items before dishes, but does not enforce
// it; the wording has to change if that order does.
QString ControlTexts::approveNote() const {
    return QStringLiteral("Одна причина на все. Сначала утвердятся полуфабрикаты, потом блюда");
}
