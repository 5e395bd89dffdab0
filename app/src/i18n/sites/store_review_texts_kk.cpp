/*
 * Holds the Kazakh wording that replaces the Russian bodies of StoreReviewTexts. Callers work
 * through the same method names, and virtual dispatch picks the language by the object they hold.
 * As in the base, the methods are stateless and only since() takes input. The set of names comes
 * from the shared list, so a change of meaning in one language has to be carried into the other by
 * hand.
 */
#include "i18n/sites/store_review_texts_kk.h"

QString StoreReviewTextsKk::tab() const {
    return QStringLiteral("Дүкендерді тексеру");
}
QString StoreReviewTextsKk::title() const {
    return QStringLiteral("App Store және Google Play тексеруіне арналған кіру");
}
QString StoreReviewTextsKk::intro() const {
    // The pieces join without a separator, so keep the space that ends each one but the last.
    return QStringLiteral(
        "App Store және Google Play тексерушілері қонақ қосымшасына осы нөмір мен тұрақты код "
        "арқылы кіреді. Нөмірге ештеңе жіберілмейді, одан тапсырыс рәсімделмейді. Нөмір желі "
        "қонағының нөмірі бола алмайды. Тексеру аяқталғанда кіруді өшіріңіз.");
}
QString StoreReviewTextsKk::phone() const {
    return QStringLiteral("Қызметтік нөмір");
}
QString StoreReviewTextsKk::code() const {
    return QStringLiteral("Кіру коды");
}
QString StoreReviewTextsKk::copy() const {
    return QStringLiteral("Кодты көшіру");
}
QString StoreReviewTextsKk::copied() const {
    return QStringLiteral("Код көшірілді");
}
QString StoreReviewTextsKk::newCode() const {
    return QStringLiteral("Жаңа код");
}
QString StoreReviewTextsKk::newCodeTitle() const {
    return QStringLiteral("Жаңа код жасау керек пе?");
}
QString StoreReviewTextsKk::newCodeText() const {
    return QStringLiteral(
        "Бұрынғы код жұмыс істемей қалады, тексеруші қосымшадан шығады. Жаңа кодты App Store "
        "және Google Play-ге қайта беру керек болады.");
}
QString StoreReviewTextsKk::newCodeDone() const {
    return QStringLiteral("Жаңа код дайын");
}
QString StoreReviewTextsKk::changePhone() const {
    return QStringLiteral("Нөмірді ауыстыру");
}
QString StoreReviewTextsKk::changePhoneNote() const {
    return QStringLiteral("Код жаңа болады, бұрынғы нөмірмен кірген тексеруші қосымшадан шығады");
}
QString StoreReviewTextsKk::savePhone() const {
    return QStringLiteral("Нөмірді сақтау");
}
QString StoreReviewTextsKk::phoneChanged() const {
    return QStringLiteral("Нөмір ауыстырылды, код жаңа");
}
QString StoreReviewTextsKk::enabled() const {
    return QStringLiteral("Тексеруге арналған кіру қосылды");
}
QString StoreReviewTextsKk::disabled() const {
    return QStringLiteral("Тексеруге арналған кіру өшірілді");
}
QString StoreReviewTextsKk::disableTitle() const {
    return QStringLiteral("Тексеруге арналған кіруді өшіру керек пе?");
}
// The verb "өшіру" serves both for erasing and for switching off: here it says that the number and
// code are erased, while disable() uses it for switching the sign-in off.
QString StoreReviewTextsKk::disableText() const {
    return QStringLiteral("Нөмір мен код өшіріледі, тексеруші қосымшадан бірден шығады.");
}
QString StoreReviewTextsKk::stateOn() const {
    return QStringLiteral("Қосулы");
}
QString StoreReviewTextsKk::stateOff() const {
    return QStringLiteral("Өшірулі");
}
QString StoreReviewTextsKk::enable() const {
    return QStringLiteral("Қосу");
}
QString StoreReviewTextsKk::disable() const {
    return QStringLiteral("Өшіру");
}
// The number comes first because the Kazakh word for "in the format" follows what it describes,
// unlike the Russian text.
QString StoreReviewTextsKk::phoneHelp() const {
    return QStringLiteral("+7 701 234 56 78 пішімінде");
}

// The date stands after a colon, so it needs no Kazakh case ending and any format the caller
// passes still reads correctly: "01.02" gives "Қосылған күні: 01.02".
QString StoreReviewTextsKk::since(const QString& date) const {
    return QStringLiteral("Қосылған күні: ") + date;
}
