/*
 * Adds Kazakh case endings to numbers, clock times and tenge amounts shown in figures. The ending
 * depends on the last word heard when the text is read aloud, so kkCase gets that word from
 * spoken, which uses wordOf for numbers, and looks it up in endingTable. kkDuration stands apart
 * and writes its endings out in full.
 */
#include "i18n/kk_case.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

namespace {
struct Endings {
    const char16_t* dat;
    const char16_t* abl;
    const char16_t* loc;
};

// Each word that wordOf or spoken can return needs a row here, spelled identically; a lookup that
// misses yields null endings.
const QHash<QString, Endings>& endingTable() {
    static const QHash<QString, Endings> table = {
        {u"нөл"_qs, {u"ге", u"ден", u"де"}},       {u"бір"_qs, {u"ге", u"ден", u"де"}},
        {u"екі"_qs, {u"ге", u"ден", u"де"}},       {u"үш"_qs, {u"ке", u"тен", u"те"}},
        {u"төрт"_qs, {u"ке", u"тен", u"те"}},      {u"бес"_qs, {u"ке", u"тен", u"те"}},
        {u"алты"_qs, {u"ға", u"дан", u"да"}},      {u"жеті"_qs, {u"ге", u"ден", u"де"}},
        {u"сегіз"_qs, {u"ге", u"ден", u"де"}},     {u"тоғыз"_qs, {u"ға", u"дан", u"да"}},
        {u"он"_qs, {u"ға", u"нан", u"да"}},        {u"жиырма"_qs, {u"ға", u"дан", u"да"}},
        {u"отыз"_qs, {u"ға", u"дан", u"да"}},      {u"қырық"_qs, {u"қа", u"тан", u"та"}},
        {u"елу"_qs, {u"ге", u"ден", u"де"}},       {u"алпыс"_qs, {u"қа", u"тан", u"та"}},
        {u"жетпіс"_qs, {u"ке", u"тен", u"те"}},    {u"сексен"_qs, {u"ге", u"нен", u"де"}},
        {u"тоқсан"_qs, {u"ға", u"нан", u"да"}},    {u"жүз"_qs, {u"ге", u"ден", u"де"}},
        {u"мың"_qs, {u"ға", u"нан", u"да"}},       {u"миллион"_qs, {u"ға", u"нан", u"да"}},
        {u"миллиард"_qs, {u"қа", u"тан", u"та"}},  {u"теңге"_qs, {u"ге", u"ден", u"де"}},
    };
    return table;
}

QString wordOf(quint64 n) {
    static const std::array<const char16_t*, 10> units = {u"", u"бір", u"екі", u"үш", u"төрт",
                                                           u"бес", u"алты", u"жеті", u"сегіз", u"тоғыз"};
    static const std::array<const char16_t*, 10> tens = {u"", u"он", u"жиырма", u"отыз", u"қырық",
                                                          u"елу", u"алпыс", u"жетпіс", u"сексен", u"тоқсан"};
    if (n == 0)
        return u"нөл"_qs;
    // The lowest part that is not zero is the last one spoken, so the tests run from units upward:
    // 25 gives "бес", 40 "қырық", 300 "жүз" and 5000 "мың".
    if (n % 10 != 0)
        return QString::fromUtf16(units[n % 10]);
    if (n % 100 != 0)
        return QString::fromUtf16(tens[(n % 100) / 10]);
    if (n % 1000 != 0)
        return u"жүз"_qs;
    if (n % 1000000 != 0)
        return u"мың"_qs;
    if (n % 1000000000 != 0)
        return u"миллион"_qs;
    return u"миллиард"_qs;
}

// The word a Kazakh reader says last when reading the text aloud; empty when there is none.
QString spoken(const QString& text) {
    const QString trimmed = text.trimmed();
    // The currency word comes last whatever the amount, so the digits are not looked at.
    if (trimmed.endsWith(u'₸'))
        return u"теңге"_qs;
    static const QRegularExpression clock(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,2}):(\\d{2})")));
    if (const auto m = clock.match(trimmed); m.hasMatch()) {
        quint64 n = m.captured(2).toULongLong();
        // At a full hour the hour is the last number said: "10:30" is judged by 30, "09:00" by 9,
        // and "00:00" by zero.
        if (n == 0)
            n = m.captured(1).toULongLong();
        return wordOf(n);
    }
    QString digits;
    for (const QChar c : trimmed) {
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        digits += c;
    }
    static const QRegularExpression allDigits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    // Group blanks are gone by now, so "1 500" passes; a sign, comma or letter does not, and
    // kkCase then returns the text unchanged.
    if (!allDigits.match(digits).hasMatch())
        return {};
    bool ok = false;
    const quint64 n = digits.toULongLong(&ok);
    if (!ok)
        return {};  // too long for a whole number: no ending rather than a wrong one
    return wordOf(n);
}
} // namespace

QString kkCase(const QString& text, KkCase kase) {
    const QString word = spoken(text);
    if (word.isEmpty())
        return text;
    const Endings e = endingTable().value(word);
    const char16_t* ending = kase == KkCase::dat ? e.dat : kase == KkCase::abl ? e.abl : e.loc;
    // The non-breaking hyphen keeps the ending on the same line as its number: "25" in dat becomes
    // "25‑ке".
    return text + QChar(0x2011) + QString::fromUtf16(ending);
}

QString kkDuration(int minutes) {
    const QChar nbsp(0x00A0);
    // Only the last unit takes the ending: 45 gives "45 минуттан", 120 "2 сағаттан", and 90 "1 сағ
    // 30 минуттан", where the hours stay abbreviated.
    if (minutes < 60)
        return QString::number(minutes) + nbsp + u"минуттан";
    const int h = minutes / 60;
    const int r = minutes % 60;
    if (r == 0)
        return QString::number(h) + nbsp + u"сағаттан";
    return QString::number(h) + nbsp + u"сағ " + QString::number(r) + nbsp + u"минуттан";
}
