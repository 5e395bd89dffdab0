/*
 * Builds the Russian texts and chooses the catalogue in use. Screens reach a catalogue through
 * stringsFor or appStrings, and virtual calls then give the wording of that language. The
 * catalogues live in function statics, and setAppStrings only records which one is current.
 */
#include "i18n/strings.h"

#include "i18n/strings_kk.h"

namespace {
// Keeps a number and its unit on one line when the text wraps.
const QChar nbsp(0x00A0);

// Picks the Russian form by the last digits: 21 gives "минуту", 22 "минуты", but 11 and 112 give
// "минут" because the teens are excluded.
QString minuteForm(qint64 n) {
    const qint64 last = n % 10;
    const qint64 lastTwo = n % 100;
    if (last == 1 && lastTwo != 11)
        return QStringLiteral("минуту");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("минуты");
    return QStringLiteral("минут");
}

// 125 becomes "2 ч 5 мин", 120 just "2 ч", and -5 is worded as 5 behind a true minus sign.
QString duration(qint64 minutes) {
    if (minutes < 0)
        return QChar(0x2212) + duration(-minutes);
    if (minutes < 60)
        return QString::number(minutes) + nbsp + QStringLiteral("мин");
    QString text = QString::number(minutes / 60) + nbsp + QStringLiteral("ч");
    if (minutes % 60 != 0)
        text += u' ' + QString::number(minutes % 60) + nbsp + QStringLiteral("мин");
    return text;
}

// Not owned; null until setAppStrings is called.
const Strings* current = nullptr;
} // namespace

QString Strings::lockedLater() const {
    return QStringLiteral("Слишком много попыток, попробуйте позже");
}

QString Strings::lockedMinutes(qint64 minutes) const {
    // Stays in minutes however long the wait: 90 reads "90 минут", where lockedFor gives "1 ч 30
    // мин".
    return QStringLiteral("Слишком много попыток, попробуйте через ") + QString::number(minutes) + u' ' +
           minuteForm(minutes);
}

QString Strings::lockedFor(qint64 minutes) const {
    return QStringLiteral("Слишком много попыток, попробуйте ") + inMinutes(minutes);
}

QString Strings::serverAddressEmpty() const {
    return QStringLiteral("Укажите адрес компьютера филиала");
}

QString Strings::serverAddressMalformed() const {
    return QStringLiteral("Это не похоже на адрес компьютера филиала. Проверьте его у администратора");
}

QString Strings::serverAddressCleartext() const {
    return QStringLiteral("Без защищённого подключения можно работать только с компьютером внутри филиала. "
                          "Проверьте адрес у администратора");
}

QString Strings::unclearAnswer() const {
    return QStringLiteral("Ответ не понятен, обновите данные");
}

QString Strings::noConnection() const {
    return QStringLiteral("Нет связи. Повторите, когда появится интернет");
}

QString Strings::notDone() const {
    return QStringLiteral("Не получилось. Повторите ещё раз");
}

QString Strings::serverError() const {
    return QStringLiteral("Что-то пошло не так. Повторите через минуту");
}

QString Strings::inMinutes(qint64 minutes) const {
    return QStringLiteral("через ") + duration(minutes);
}

const StockTexts& Strings::stock() const {
    static const StockTexts texts;
    return texts;
}

const Strings& stringsFor(const QString& code) {
    static const Strings russian;
    static const KkStrings kazakh;
    // An unknown or empty code falls through to Russian.
    if (code == QStringLiteral("kk"))
        return kazakh;
    return russian;
}

const Strings& appStrings() {
    return current ? *current : stringsFor(QStringLiteral("ru"));
}

void setAppStrings(const Strings& strings) {
    // Keeps the address, so the catalogue must outlive its use; references taken earlier still
    // point to the previous one.
    current = &strings;
}

QString Strings::appTitle() const {
    return QStringLiteral("Ovelka Zorizezo");
}

QString Strings::signInHint() const {
    return QStringLiteral("Войдите своим номером телефона и паролем");
}

QString Strings::noBranches() const {
    return QStringLiteral("Нет филиалов в вашей зоне доступа");
}
