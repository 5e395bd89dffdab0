/*
 * Words the failures of a request whose result is unclear, in Russian by default and in Kazakh by
 * override. A caller gets the set from of() and then calls the virtual texts on it.
 */
#include "i18n/failure_texts.h"

#include "i18n/strings.h"

// Both sets are built on the first call and live until the program ends, so the returned reference
// may be kept; it does not follow a later change of language.
const FailureTexts& FailureTexts::of(const Strings& strings) {
    static const FailureTexts ru;
    static const FailureTextsKk kk;
    // Only the exact code "kk" selects Kazakh: "ru", "KK" and an empty code all give Russian. The
    // cast gives both branches one type, so the result refers to the static object and is not a
    // sliced copy.
    return strings.langCode() == QStringLiteral("kk") ? static_cast<const FailureTexts&>(kk) : ru;
}

// Asks for a refresh before resending, because a blind repeat could carry the change out twice.
QString FailureTexts::outcomeUnknown() const {
    return QStringLiteral(
        "Сервер не подтвердил операцию: она могла пройти. Обновите данные, прежде чем отправлять снова");
}

QString FailureTexts::serverUnavailable() const {
    return QStringLiteral("Сервер временно недоступен. Повторите чуть позже");
}

// Unlike outcomeUnknown, tells the user to repeat at once, so it fits just a retry that sends the
// same operation key.
QString FailureTexts::refundUnanswered() const {
    return QStringLiteral("Сервер не подтвердил возврат: он мог пройти. Повторите этот же возврат — он не задвоится");
}

QString FailureTexts::correctionUnanswered() const {
    return QStringLiteral(
        "Сервер не подтвердил исправление: оно могло пройти. Повторите его же — оно не задвоится");
}

QString FailureTextsKk::outcomeUnknown() const {
    return QStringLiteral(
        "Сервер операцияны растамады: ол өтіп кетуі мүмкін. Қайта жібермес бұрын деректерді жаңартыңыз");
}

QString FailureTextsKk::serverUnavailable() const {
    return QStringLiteral("Сервер уақытша қолжетімсіз. Сәлден кейін қайталаңыз");
}

QString FailureTextsKk::refundUnanswered() const {
    return QStringLiteral(
        "Сервер қайтаруды растамады: ол өтіп кетуі мүмкін. Осы қайтаруды қайталаңыз — ол екі рет өтпейді");
}

QString FailureTextsKk::correctionUnanswered() const {
    return QStringLiteral("Сервер түзетуді растамады: ол өтіп кетуі мүмкін. Соны қайталаңыз — ол екі рет өтпейді");
}
