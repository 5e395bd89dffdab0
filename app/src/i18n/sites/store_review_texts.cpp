/*
 * Holds the Russian wording of the store review settings as the bodies of the base class, so an
 * object that overrides nothing speaks Russian. StoreReviewTextsKk replaces the bodies with
 * Kazakh. Apart from since(), which appends the caller's date, the methods return fixed literals,
 * keep no state and can be called in any order. A name added to STORE_REVIEW_TEXTS_FIXED also
 * needs a body here, because the list declares it as a virtual member.
 */
#include "i18n/sites/store_review_texts.h"

QString StoreReviewTexts::tab() const {
    return QStringLiteral("Проверка магазинов");
}
QString StoreReviewTexts::title() const {
    return QStringLiteral("Вход для проверки App Store и Google Play");
}
QString StoreReviewTexts::intro() const {
    // The adjacent pieces are joined at compile time with nothing between them, so the space that
    // ends a piece is what keeps two words apart.
    return QStringLiteral(
        "Проверяющие App Store и Google Play входят в приложение гостя по этому номеру и "
        "постоянному коду. На номер ничего не отправляется, заказ с него не оформляется. Номер "
        "не может быть номером гостя сети. Выключите вход, когда проверка закончится.");
}
QString StoreReviewTexts::phone() const {
    return QStringLiteral("Служебный номер");
}
QString StoreReviewTexts::code() const {
    return QStringLiteral("Код входа");
}
QString StoreReviewTexts::copy() const {
    return QStringLiteral("Скопировать код");
}
QString StoreReviewTexts::copied() const {
    return QStringLiteral("Код скопирован");
}
QString StoreReviewTexts::newCode() const {
    return QStringLiteral("Новый код");
}
QString StoreReviewTexts::newCodeTitle() const {
    return QStringLiteral("Сделать новый код?");
}
QString StoreReviewTexts::newCodeText() const {
    return QStringLiteral(
        "Прежний код перестанет работать, проверяющий выйдет из приложения. Новый код нужно "
        "будет снова передать в App Store и Google Play.");
}
QString StoreReviewTexts::newCodeDone() const {
    return QStringLiteral("Новый код готов");
}
QString StoreReviewTexts::changePhone() const {
    return QStringLiteral("Сменить номер");
}
// Tells the user before saving that a new number also brings a new code; phoneChanged() repeats
// this afterwards.
QString StoreReviewTexts::changePhoneNote() const {
    return QStringLiteral("Код будет новым, проверяющий с прежним номером выйдет из приложения");
}
QString StoreReviewTexts::savePhone() const {
    return QStringLiteral("Сохранить номер");
}
QString StoreReviewTexts::phoneChanged() const {
    return QStringLiteral("Номер сменён, код новый");
}
QString StoreReviewTexts::enabled() const {
    return QStringLiteral("Вход для проверки включён");
}
QString StoreReviewTexts::disabled() const {
    return QStringLiteral("Вход для проверки выключен");
}
QString StoreReviewTexts::disableTitle() const {
    return QStringLiteral("Выключить вход для проверки?");
}
QString StoreReviewTexts::disableText() const {
    return QStringLiteral("Номер и код сотрутся, проверяющий сразу выйдет из приложения.");
}
QString StoreReviewTexts::stateOn() const {
    return QStringLiteral("Включено");
}
QString StoreReviewTexts::stateOff() const {
    return QStringLiteral("Выключено");
}
QString StoreReviewTexts::enable() const {
    return QStringLiteral("Включить");
}
QString StoreReviewTexts::disable() const {
    return QStringLiteral("Выключить");
}
QString StoreReviewTexts::phoneHelp() const {
    return QStringLiteral("В формате +7 701 234 56 78");
}

// The date is appended untouched, so it must already be formatted to read well after "с": "01.02"
// gives "Включено с 01.02".
QString StoreReviewTexts::since(const QString& date) const {
    return QStringLiteral("Включено с ") + date;
}
