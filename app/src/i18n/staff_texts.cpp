/*
 * Holds the Russian wording that StaffTexts returns unless a subclass overrides it.
 */
#include "i18n/staff_texts.h"

QString StaffTexts::copyPassword() const {
    return QStringLiteral("Скопировать");
}
QString StaffTexts::passwordCopied() const {
    return QStringLiteral("Пароль скопирован");
}
