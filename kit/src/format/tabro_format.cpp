/*
 * Builds the display texts for amounts, counts, percentages, dates and phone numbers, and reads
 * money texts back as integers. The decimal formatters split the text at its point, cut or round
 * on the digit characters, choose the sign from what is left, and only then group the digits. They
 * do not check that the text is a number. tabroMoneyTiyn is a separate, strict parser that takes
 * plain and shown amounts alike, and tabroCompareMoney orders texts by its results.
 */
#include "format/tabro_format.h"

#include "i18n/tabro_strings.h"

#include <QtNumeric>

namespace {
const QChar kNbsp(0x00A0);
const QChar kMinus(0x2212);

struct Parts {
    bool negative = false;
    QString whole;
    QString fraction;
};

// A missing part comes back empty, not as "0": "5" has no fraction and "" has neither part, so
// each caller fills the gaps itself.
Parts split(const QString& text) {
    Parts p;
    QString t = text.trimmed();
    if (t.startsWith(u'-') || t.startsWith(kMinus)) {
        p.negative = true;
        t.remove(0, 1);
    }
    const QStringList pieces = t.split(u'.');
    p.whole = pieces.value(0);
    p.fraction = pieces.value(1);
    return p;
}

// Leading zeros dropped; no digits are 0.
QString significant(const QString& digits) {
    // Stops one short of the end, so "000" keeps its last zero.
    qsizetype start = 0;
    while (start + 1 < digits.size() && digits[start] == u'0')
        ++start;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(start);
}

QString groups(const QString& digits) {
    return TabroFormat::digitGroups(significant(digits));
}

// Also true for an empty text, so an absent part counts as zero.
bool allZero(const QString& digits) {
    for (const QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

// Adds one to a text of decimal digits of any length.
QString increment(QString digits) {
    if (digits.isEmpty())
        return QStringLiteral("1");
    qsizetype i = digits.size() - 1;
    // Carries from the right: in "199" both nines turn to zero and the 1 becomes 2, giving "200".
    for (; i >= 0; --i) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    // Reached only when every digit was a nine: "999" is now "000" and becomes "1000".
    return u'1' + digits;
}

bool roundsUp(QChar digit) { return digit >= u'5' && digit <= u'9'; }
} // namespace

QString TabroFormat::digitGroups(QStringView digits, QChar separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts the characters still to come, so groups line up from the right: "1234567" is
        // split before the 2 and before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

QString TabroFormat::moneyText(QStringView sign, QStringView wholeDigits, QStringView fraction) {
    QString out = sign.toString() + digitGroups(wholeDigits);
    if (!fraction.isEmpty())
        out += u',' + fraction.toString();
    return out + kNbsp + u'₸';
}

QString TabroFormat::number(qint64 n) {
    QString digits = QString::number(n);
    // The sign is cut from the text instead of negating n, because the smallest qint64 has no
    // positive counterpart.
    if (n < 0)
        return kMinus + groups(digits.mid(1));
    return groups(digits);
}

QString TabroFormat::money(const QString& decimal) {
    const Parts p = split(decimal);
    // Pads or cuts to exactly two digits: "5" becomes "50" and "129" becomes "12".
    const QString tiyn = p.fraction.leftJustified(2, u'0', true);
    const bool hasTiyn = !allZero(tiyn);
    // Judged after the cut, so "-0.004" shows as a plain 0 without a minus.
    const bool zero = !hasTiyn && allZero(p.whole);
    const QString sign = p.negative && !zero ? QString(kMinus) : QString();
    return moneyText(sign, significant(p.whole), hasTiyn ? tiyn : QString());
}

QString TabroFormat::moneyWhole(const QString& decimal) {
    const Parts p = split(decimal);
    QString whole = p.whole.isEmpty() ? QStringLiteral("0") : p.whole;
    // The first fraction digit alone decides: "2.49" gives 2 and "2.5" gives 3.
    if (!p.fraction.isEmpty() && roundsUp(p.fraction[0]))
        whole = increment(whole);
    // The sign is tested on the rounded digits: "-0.4" loses its minus, "-0.5" becomes minus 1.
    const QString sign = p.negative && !allZero(whole) ? QString(kMinus) : QString();
    return moneyText(sign, significant(whole), {});
}

QString TabroFormat::percent(const QString& decimal) {
    const Parts p = split(decimal);
    // Padding guarantees the two digits that are indexed below, also when there is no fraction.
    const QString fraction = p.fraction.leftJustified(2, u'0');
    // The whole part and the first decimal form one count of tenths, so a carry runs through both:
    // "9.96" gives "99", rounds to "100", and splits again into 10 and a zero that is not shown.
    QString tenths = (p.whole.isEmpty() ? QStringLiteral("0") : p.whole) + fraction[0];
    if (roundsUp(fraction[1]))
        tenths = increment(tenths);
    const QChar last = tenths.back();
    const QString whole = tenths.left(tenths.size() - 1);
    const QString sign = p.negative && !allZero(tenths) ? QString(kMinus) : QString();
    return sign + groups(whole) + (last != u'0' ? u',' + QString(last) : QString()) + kNbsp + u'%';
}

QString TabroFormat::time(const QDateTime& t) {
    return QStringLiteral("%1:%2").arg(t.time().hour(), 2, 10, QChar(u'0')).arg(t.time().minute(), 2, 10, QChar(u'0'));
}

QString TabroFormat::date(const QDateTime& t) {
    const QDate d = t.date();
    return QStringLiteral("%1.%2.%3").arg(d.day(), 2, 10, QChar(u'0')).arg(d.month(), 2, 10, QChar(u'0')).arg(d.year());
}

QString TabroFormat::phone(const QString& text) {
    QString d;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            d += c;
    }
    // Only the digit count is checked; a text with any other count is returned exactly as it came.
    if (d.size() != 11)
        return text;
    // A Kazakhstan number dialled with the domestic 8 is the same number as +7; written with "+",
    // an 8 is a country code of its own (+81 is Japan).
    const bool domestic = d[0] == u'8' && !text.contains(u'+');
    const QChar country = domestic ? QChar(u'7') : d[0];
    return u'+' + QString(country) + u' ' + d.mid(1, 3) + u' ' + d.mid(4, 3) + u' ' + d.mid(7, 2) + u' ' + d.mid(9, 2);
}

QString TabroFormat::dayMonth(const QWidget* context, const QDate& date) {
    return TabroStrings::of(context).dayMonth(date.day(), date.month());
}

QString TabroFormat::period(const QWidget* context, const QDate& from, const QDate& to) {
    return TabroStrings::of(context).period(from, to);
}

QString orderSourceLabel(const QString& code, const TabroStrings& texts) { return texts.orderSource(code); }

std::optional<QString> guestPaymentLabel(const std::optional<QString>& method, bool paid, const TabroStrings& texts) {
    // No method means no label, whereas an unknown code still gets the general one. The paid flag
    // matters only for ONLINE.
    if (!method)
        return std::nullopt;
    if (*method == u"ONLINE")
        return paid ? texts.paidOnline() : texts.awaitingOnline();
    if (*method == u"CASH")
        return texts.cashTo(true);
    if (*method == u"HALYK" || *method == u"CARD")
        return texts.cardTo(true);
    if (*method == u"KASPI")
        return texts.kaspiTo(true);
    return texts.otherPayment();
}

std::optional<qint64> tabroMoneyTiyn(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == QChar(0x00A0) || text[i] == QChar(0x202F)))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == QChar(0x2212))) {
        negative = true;
        ++i;
    }
    qint64 whole = 0;
    int digits = 0;
    // Digits of the whole part, in groups or not.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        if (c < u'0' || c > u'9')
            break;
        // Checked at each digit, so a long text is refused before the value can wrap.
        if (qMulOverflow(whole, qint64(10), &whole) || qAddOverflow(whole, qint64(c.unicode() - u'0'), &whole))
            return std::nullopt;
        ++digits;
    }
    int fraction = 0; // tiyn
    bool up = false;
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        int place = 0;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, ++place) {
            const int d = text[i].unicode() - u'0';
            // Two places fill the tiyn, the third only sets the rounding, and later ones are read
            // but change nothing.
            if (place < 2)
                fraction = fraction * 10 + d;
            else if (place == 2)
                up = d >= 5; // half away from zero, as Money reads a third decimal
            ++digits;
        }
        // A short fraction is scaled up: "1.2" means 20 tiyn, not 2.
        for (; place < 2; ++place)
            fraction *= 10;
    }
    skipBlanks();
    if (i < n && text[i] == QChar(0x20B8))
        ++i;
    skipBlanks();
    // Digits count on both sides of the separator, so ".5" is 50 tiyn, while a lone sign or any
    // leftover text is no amount.
    if (digits == 0 || i != n)
        return std::nullopt;
    qint64 tiyn = 0;
    // Rounding is added to the total, so "0.999" needs no carry of its own: 99 + 1 is 100 tiyn.
    if (qMulOverflow(whole, qint64(100), &tiyn) || qAddOverflow(tiyn, qint64(fraction + (up ? 1 : 0)), &tiyn))
        return std::nullopt;
    // The magnitude fits qint64, so negating it cannot overflow.
    return negative ? -tiyn : tiyn;
}

int tabroCompareMoney(QStringView a, QStringView b) {
    const std::optional<qint64> x = tabroMoneyTiyn(a);
    const std::optional<qint64> y = tabroMoneyTiyn(b);
    // Two texts that are no amounts compare equal, which keeps the order consistent for sorting.
    if (!x || !y)
        return x ? -1 : (y ? 1 : 0); // what is no amount goes last
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
}
