/*
 * Supplies the Russian texts of the floating document windows, which are also what a derived
 * language class inherits where it has no override. Nearly all are constant literals that depend
 * on no state, so they can be called in any order; fullText alone builds its sentence from
 * arguments.
 */
#include "i18n/common/window_texts.h"

QString WindowTexts::pinHint() const {
    return QStringLiteral("Закрепить: окно останется поверх всех разделов");
}
QString WindowTexts::unpinHint() const {
    return QStringLiteral("Закреплено. Открепить: окно снова принадлежит вкладке");
}
QString WindowTexts::maximize() const {
    return QStringLiteral("Развернуть");
}
QString WindowTexts::restore() const {
    return QStringLiteral("Вернуть");
}
QString WindowTexts::width() const {
    return QStringLiteral("Ширина листа и окна");
}
QString WindowTexts::stripPinned() const {
    return QStringLiteral("Закреплено:");
}
QString WindowTexts::stripTab() const {
    return QStringLiteral("Окна вкладки:");
}
QString WindowTexts::minimized() const {
    return QStringLiteral("свёрнуто");
}
QString WindowTexts::fullTitle() const {
    return QStringLiteral("Закреплено уже три окна");
}
QString WindowTexts::replace() const {
    return QStringLiteral("Заменить");
}
// Names the keys together with their effect, so the wording has to change along with the key
// handling of the edit field.
QString WindowTexts::editHint() const {
    return QStringLiteral("Enter: сохранить · Esc: отменить");
}
QString WindowTexts::saving() const {
    return QStringLiteral("Сохраняем");
}
QString WindowTexts::minimize() const {
    return QStringLiteral("Свернуть");
}
QString WindowTexts::close() const {
    return QStringLiteral("Закрыть");
}
QString WindowTexts::back() const {
    return QStringLiteral("Назад");
}
QString WindowTexts::cancel() const {
    return QStringLiteral("Отмена");
}

// The window about to be pinned comes first and the one giving up its place second; both are
// QString, so swapped arguments would still compile and reverse the question. With "Меню" and
// "Склад" it starts: Закрепить «Меню» вместо самого старого, «Склад»?
QString WindowTexts::fullText(const QString& window, const QString& oldest) const {
    return QStringLiteral("Закрепить «") + window + QStringLiteral("» вместо самого старого, «") + oldest +
           QStringLiteral("»? Оно станет обычным окном своей вкладки.");
}
