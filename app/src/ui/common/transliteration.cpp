/*
 * Turns names into codes in two stages: latinCode() rewrites the text character by character and
 * tidies the underscores, then newStationCode() mends what a station's code may not be and makes
 * it unique among those taken.
 */
#include "ui/common/transliteration.h"

#include <QHash>

namespace {
const QHash<QChar, QString>& latinOf() {
    static const QHash<QChar, QString> table{
        {u'а', u"A"_qs},  {u'ә', u"A"_qs},  {u'б', u"B"_qs},  {u'в', u"V"_qs},    {u'г', u"G"_qs},
        {u'ғ', u"G"_qs},  {u'д', u"D"_qs},  {u'е', u"E"_qs},  {u'ё', u"E"_qs},    {u'ж', u"ZH"_qs},
        {u'з', u"Z"_qs},  {u'и', u"I"_qs},  {u'й', u"I"_qs},  {u'і', u"I"_qs},    {u'л', u"L"_qs},
        {u'м', u"M"_qs},  {u'н', u"N"_qs},  {u'ң', u"N"_qs},  {u'о', u"O"_qs},    {u'ө', u"O"_qs},
        {u'п', u"P"_qs},  {u'р', u"R"_qs},  {u'с', u"S"_qs},  {u'т', u"T"_qs},    {u'у', u"U"_qs},
        {u'ұ', u"U"_qs},  {u'ү', u"U"_qs},  {u'к', u"K"_qs},  {u'ф', u"F"_qs},    {u'х', u"KH"_qs},
        {u'һ', u"H"_qs},  {u'ц', u"TS"_qs}, {u'ч', u"CH"_qs}, {u'ш', u"SH"_qs},   {u'щ', u"SHCH"_qs},
        {u'ъ', QString()}, {u'ы', u"Y"_qs}, {u'ь', QString()}, {u'э', u"E"_qs},   {u'ю', u"YU"_qs},
        {u'я', u"YA"_qs}, {u'қ', u"Q"_qs},
    };
    return table;
}
} // namespace

QString latinCode(const QString& text) {
    // Lower-casing first lets the table hold one case only. "Цех №2" becomes "TSEKH_2": the space
    // gives the underscore and "№" adds no second one.
    const QString lower = text.toLower();
    const QHash<QChar, QString>& table = latinOf();
    QString out;
    out.reserve(lower.size());
    for (const QChar ch : lower) {
        if (const auto found = table.constFind(ch); found != table.constEnd()) {
            out += *found;
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9')) {
            out += ch.toUpper();
        } else if (!out.endsWith(u'_')) {
            out += u'_';
        }
    }
    // A letter written as nothing (ъ, ь) can bring two underscores together.
    while (out.contains(u"__"))
        out.replace(u"__"_qs, u"_"_qs);
    if (out.startsWith(u'_'))
        out.remove(0, 1);
    if (out.endsWith(u'_'))
        out.chop(1);
    return out;
}

QString newStationCode(const QString& name, const QStringList& taken) {
    QString code = latinCode(name);
    // "2 этаж" gives "2_ETAZH", which begins with a digit and so becomes "STATION_2_ETAZH".
    if (code.isEmpty())
        code = u"STATION"_qs;
    else if (!(code.front() >= u'A' && code.front() <= u'Z'))
        code = u"STATION_"_qs + code;
    // A single letter such as "B" becomes "B_1".
    if (code.size() < 2)
        code += u"_1"_qs;
    if (code.size() > 40) {
        code.truncate(40);
        // The cut can fall just after an underscore; latinCode() leaves no two together, so
        // dropping one is enough.
        if (code.endsWith(u'_'))
            code.chop(1);
    }
    if (!taken.contains(code))
        return code;
    // The bare code counts as the first, so numbering starts at 2: with "BAR" and "BAR_2" taken
    // the result is "BAR_3". The list is finite, so the loop ends. Codes are compared with regard
    // to case.
    for (int n = 2;; ++n) {
        const QString candidate = code + u'_' + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}
