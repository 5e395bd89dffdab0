#pragma once
// The display forms shared by every text and screen: money, numbers, plurals and dates. Below
// the text catalogues, which word their counts and dates with them.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>
#include <stdexcept>

// A money or decimal text that cannot be read where a reading is required.
class DecimalFormatError : public std::runtime_error {
public:
    explicit DecimalFormatError(const QString& message);
};

// ---- Display texts -------------------------------------------------------------------------

// A date-time text that is not ISO 8601, or a value that is not a text at all.
class DateFormatError : public std::runtime_error {
public:
    explicit DateFormatError(const QString& message);
};

// 1 234 567,50 ₸ with no-break spaces; the fraction only when it is not zero, never rounded.
QString tenge(const QString& money);
// Rounded half away from zero to whole tenge: 1 234 568 ₸. Throws DecimalFormatError for a
// fraction that is not digits.
QString tengeWhole(const QString& money);
// The same for texts made while painting or on a language change, where nothing may throw: a
// text that is no amount ("12.5e1", "1.x", "abc") shows as it came, never as other digits.
QString tengeWholeOrAsIs(const QString& money);
// Digits in groups of three with no-break spaces; no value counts as 0.
QString grouped(std::optional<qint64> value);
// Shortest decimal with a comma and the minus sign U+2212; a null text gives an empty one.
QString decimalText(const QString& text);
QString decimalText(double value);
QString decimalText(qint64 value);
QString decimalText(int value);
QString plural(qint64 n, const QString& one, const QString& few, const QString& many);
// 2024-03-07: the form sent to the server.
QString ymd(const QDate& date);
QString ymd(const QDateTime& dateTime);
// A server date-time text in local time; null stays null. Throws DateFormatError.
std::optional<QDateTime> date(const QJsonValue& value);
QString hhmm(const QTime& time);
QString hhmm(const QDateTime& dateTime);
QString codeLabel(const QHash<QString, QString>& table, const QString& code);

// ---- Digits -------------------------------------------------------------------------------

// True for a non-empty run of the ASCII digits 0-9 (not other scripts' digits).
bool asciiDigits(QStringView text);
// Digits grouped by three with plain spaces, for texts that go back into amount fields.
QString groupDigits(const QString& digits);
