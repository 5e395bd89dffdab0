/*
 * Builds the Kazakh texts that replace the Russian defaults of Strings. Waiting times pass through
 * kkDuration, which supplies the case ending that "кейін" (after) requires, so sentence builders
 * add only the words around it. The stock group is handed out as a Kazakh object behind the base
 * type.
 */
#include "i18n/strings_kk.h"

#include "i18n/stock_texts_kk.h"

namespace {
const QChar nbsp(0x00A0);

// The Kazakh ablative of a duration ("5 минуттан", "2 сағаттан", "1 сағ 5 минуттан").
QString kkDuration(qint64 minutes) {
    // 59 stays in minutes, while 60 already takes the hours branch.
    if (minutes < 60)
        return QString::number(minutes) + nbsp + QStringLiteral("минуттан");
    const qint64 rest = minutes % 60;
    if (rest == 0)
        return QString::number(minutes / 60) + nbsp + QStringLiteral("сағаттан");
    // Only the last unit carries the ending: 125 gives "2 сағ 5 минуттан", with the hours left as
    // a bare abbreviation.
    return QString::number(minutes / 60) + nbsp + QStringLiteral("сағ ") + QString::number(rest) + nbsp +
           QStringLiteral("минуттан");
}
} // namespace

QString KkStrings::lockedLater() const {
    return QStringLiteral("Әрекет тым көп, кейінірек қайталаңыз");
}

QString KkStrings::lockedMinutes(qint64 minutes) const {
    // One word form fits any number here, so nothing like the Russian minuteForm is needed.
    return QStringLiteral("Әрекет тым көп, ") + QString::number(minutes) +
           QStringLiteral(" минуттан кейін қайталаңыз");
}

QString KkStrings::lockedFor(qint64 minutes) const {
    // inMinutes already ends in "кейін", so only the verb is added after it; repeating the word
    // here would double it.
    return QStringLiteral("Әрекет тым көп, ") + inMinutes(minutes) + QStringLiteral(" қайталаңыз");
}

QString KkStrings::serverAddressEmpty() const {
    return QStringLiteral("Филиал компьютерінің мекенжайын көрсетіңіз");
}

QString KkStrings::serverAddressMalformed() const {
    return QStringLiteral("Бұл филиал компьютерінің мекенжайына ұқсамайды. Әкімшіден тексеріңіз");
}

QString KkStrings::serverAddressCleartext() const {
    return QStringLiteral("Қорғалған қосылымсыз тек филиал ішіндегі компьютермен жұмыс істеуге болады. "
                          "Мекенжайды әкімшіден тексеріңіз");
}

QString KkStrings::unclearAnswer() const {
    return QStringLiteral("Жауап түсініксіз, деректерді жаңартыңыз");
}

QString KkStrings::noConnection() const {
    return QStringLiteral("Байланыс жоқ. Интернет пайда болғанда қайталаңыз");
}

QString KkStrings::notDone() const {
    return QStringLiteral("Болмады. Қайталап көріңіз");
}

QString KkStrings::serverError() const {
    return QStringLiteral("Бірдеңе дұрыс болмады. Бір минуттан кейін қайталаңыз");
}

QString KkStrings::inMinutes(qint64 minutes) const {
    return kkDuration(minutes) + QStringLiteral(" кейін");
}

const StockTexts& KkStrings::stock() const {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const StockTextsKk texts;
    return texts;
}

QString KkStrings::signInHint() const {
    return QStringLiteral("Телефон нөміріңіз бен құпиясөзіңізбен кіріңіз");
}

QString KkStrings::noBranches() const {
    return QStringLiteral("Сіздің қолжетімділік аймағыңызда филиал жоқ");
}
