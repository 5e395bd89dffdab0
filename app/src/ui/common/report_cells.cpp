/*
 * Turns decimal texts into the form report cells show, working on the characters, so round1 needs
 * no floating point. A percentage is rounded first and formatted after; a money amount is
 * formatted without its sign, which is put back at the end. Both test for zero after the rounding
 * step, because a small negative value may have become zero by then.
 */
#include "ui/common/report_cells.h"

#include "i18n/common/strings.h"
#include "state/common/branch_records.h"

#include <QLocale>

namespace report {

namespace {
// A digit string plus one.
QString incremented(QString digits) {
    // Carries from the right: 129 becomes 130. A text of nines alone leaves the loop as zeros and
    // gains a leading 1, so 99 becomes 100.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return u'1' + digits;
}

bool zeroDigits(const QString& text) {
    for (QChar c : text)
        if (c.isDigit() && c != u'0')
            return false;
    // A text without digits counts as zero too.
    return true;
}
} // namespace

QString round1(const QString& text) {
    QString t = text;
    const bool negative = t.startsWith(u'-');
    if (negative)
        t.remove(0, 1);
    const qsizetype point = t.indexOf(u'.');
    const QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    // Two places give one digit to keep and one to judge by: 12.35 makes n 123 with a 5 after it,
    // so n becomes 124 and ends as 12.4.
    while (fraction.size() < 2)
        fraction.append(u'0');
    QString n = whole + fraction[0];
    if (fraction[1] >= u'5' && fraction[1] <= u'9')
        n = incremented(n);
    while (n.size() > 1 && n.startsWith(u'0'))
        n.remove(0, 1);
    // The point needs a digit before it: .04 leaves n as 0, padded to 00 and read as 0.0.
    while (n.size() < 2)
        n.prepend(u'0');
    n.insert(n.size() - 1, u'.');
    return negative ? u'-' + n : n;
}

QString percent(const std::optional<QString>& text, const ReportsTexts* texts) {
    if (!text)
        return (texts ? *texts : appStrings().reports()).none();
    QString rounded = round1(*text);
    // -0.04 arrives here as -0.0 and loses its minus.
    if (rounded.startsWith(u'-') && zeroDigits(rounded))
        rounded.remove(0, 1);
    return decimalText(rounded) + QStringLiteral(" %");
}

QString qty(const std::optional<QString>& value) {
    return decimalText(value.value_or(QStringLiteral("0")));
}

bool moneySignPlus(const QString& text) {
    if (text.startsWith(u'-'))
        return false;
    for (QChar c : text)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

QString signedMoney(const std::optional<QString>& value) {
    const QString text = value.value_or(QStringLiteral("0"));
    const bool negative = text.startsWith(u'-');
    const QString magnitude = tengeWholeOrAsIs(negative ? text.mid(1) : text);
    if (zeroDigits(magnitude))
        return magnitude;
    if (negative)
        return QChar(0x2212) + magnitude;
    if (moneySignPlus(text))
        return u'+' + magnitude;
    return magnitude;
}

} // namespace report
