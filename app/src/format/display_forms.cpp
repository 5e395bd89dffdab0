#include "format/display_forms.h"

#include "format/tabro_format.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Decimal digits plus one, carried by hand: the wide integer's header brings <iostream>, whose
// start-up object sets up the standard streams and their locales whenever the library loads.
QString plusOne(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QChar(u'1') + digits;
}

// Digits in groups of three with no-break spaces. Characters are moved, never read as a number.
QString groups(const QString& digits) {
    return TabroFormat::digitGroups(digits);
}

QString twoDigits(int value) {
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace

DateFormatError::DateFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString tenge(const QString& money) {
    // Views and plain scans, no lists or regular expressions: long lists format thousands of
    // amounts before their first frame.
    QStringView text(money);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.mid(1);
    const qsizetype dot = text.indexOf(u'.');
    const QStringView whole = dot < 0 ? text : text.left(dot);
    QStringView fraction;
    if (dot >= 0) {
        const QStringView after = text.mid(dot + 1);
        const qsizetype next = after.indexOf(u'.');
        const QStringView piece = next < 0 ? after : after.left(next);
        if (std::any_of(piece.cbegin(), piece.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
            fraction = piece;
    }
    return TabroFormat::moneyText(negative ? u"-" : u"", whole, fraction);
}

QString tengeWhole(const QString& money) {
    QString text = money;
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const QStringList pieces = text.split(u'.');
    const QString& whole = pieces.at(0);
    // Only the first fraction digit counts: half up on the magnitude. A fraction that is not
    // digits ("1.x", "1.e2") is no amount, and is not rounded as if it were one.
    bool up = false;
    if (pieces.size() > 1 && !pieces.at(1).isEmpty()) {
        if (!asciiDigits(pieces.at(1)))
            throw DecimalFormatError(u"not a money amount: \"%1\""_s.arg(money));
        up = pieces.at(1).at(0).unicode() >= 0x35;
    }
    // Up to 18 digits (and the carry) fit 64 bits; longer amounts take the wide integer.
    if (whole.size() <= 18 && asciiDigits(whole)) {
        qint64 value = 0;
        for (QChar c : whole)
            value = value * 10 + (c.unicode() - u'0');
        if (up)
            value += 1;
        const bool minus = negative && value != 0;
        return TabroFormat::moneyText(minus ? u"-" : u"", QString::number(value), {});
    }
    QString value = asciiDigits(whole) ? QString(whole) : QString();
    const qsizetype zeros = std::find_if(value.cbegin(), value.cend(), [](QChar c) { return c != u'0'; }) - value.cbegin();
    value.remove(0, zeros);
    if (value.isEmpty())
        value = QStringLiteral("0");
    if (up)
        value = plusOne(value);
    const bool minus = negative && value != u"0";
    return TabroFormat::moneyText(minus ? u"-" : u"", value, {});
}

QString tengeWholeOrAsIs(const QString& money) {
    // The shape tengeWhole reads, by a plain scan: long lists show thousands of amounts.
    QStringView text(money);
    if (text.startsWith(u'-'))
        text = text.mid(1);
    const qsizetype dot = text.indexOf(u'.');
    const QStringView whole = dot < 0 ? text : text.left(dot);
    const QStringView fraction = dot < 0 ? QStringView() : text.mid(dot + 1);
    if ((!whole.isEmpty() && !asciiDigits(whole)) || (!fraction.isEmpty() && !asciiDigits(fraction)))
        return money;
    return tengeWhole(money);
}

QString grouped(std::optional<qint64> value) {
    const QString text = QString::number(value.value_or(0));
    if (text.startsWith(u'-'))
        return QChar(u'-') + groups(text.mid(1));
    return groups(text);
}

QString decimalText(const QString& text) {
    if (text.isNull())
        return {};
    QString out = text;
    if (out.contains(u'.')) {
        while (out.endsWith(u'0'))
            out.chop(1);
        if (out.endsWith(u'.'))
            out.chop(1);
    }
    if (out.startsWith(u'-'))
        out = QChar(0x2212) + out.mid(1);
    out.replace(u'.', u',');
    return out;
}

QString decimalText(double value) {
    return decimalText(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

QString decimalText(qint64 value) {
    return decimalText(QString::number(value));
}

QString decimalText(int value) {
    return decimalText(static_cast<qint64>(value));
}

QString plural(qint64 n, const QString& one, const QString& few, const QString& many) {
    const quint64 magnitude = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    const quint64 d = magnitude % 10;
    const quint64 h = magnitude % 100;
    if (d == 1 && h != 11)
        return one;
    if (d >= 2 && d <= 4 && (h < 12 || h > 14))
        return few;
    return many;
}

QString ymd(const QDate& date) {
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

QString ymd(const QDateTime& dateTime) {
    return ymd(dateTime.date());
}

std::optional<QDateTime> date(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        throw DateFormatError(u"must be a date-time text"_s);
    const QString text = value.toString();
    // A text with "Z" or an offset is an instant; one without is the machine's local time.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        throw DateFormatError(u"is not an ISO 8601 date-time: \"%1\""_s.arg(text));
    return parsed.toLocalTime();
}

QString hhmm(const QTime& time) {
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

QString hhmm(const QDateTime& dateTime) {
    return hhmm(dateTime.time());
}

QString codeLabel(const QHash<QString, QString>& table, const QString& code) {
    const auto found = table.constFind(code);
    return found == table.constEnd() ? u""_s : *found;
}

DecimalFormatError::DecimalFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}

bool asciiDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}
QString groupDigits(const QString& digits) {
    return TabroFormat::digitGroups(digits, u' ');
}
