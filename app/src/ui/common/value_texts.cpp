/*
 * Turns values into display text and settles what stands in for a missing one. The amounts and
 * percentages share one pattern: a value goes to its formatter, and none takes the word from
 * textsOr(). The dates pass through branchTime() before they are written.
 */
#include "ui/common/value_texts.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/branch_records.h"
#include "ui/common/branch_time.h"

#include <QRegularExpression>

namespace {
// The current catalogue is asked at each call and not kept here.
const FinanceTexts& textsOr(const FinanceTexts* texts) {
    return texts ? *texts : appStrings().finance();
}
} // namespace

QString money(const std::optional<QString>& value, const FinanceTexts* texts) {
    return value ? tenge(*value) : textsOr(texts).none();
}

QString moneyWhole(const std::optional<QString>& value, const FinanceTexts* texts) {
    return value ? tengeWhole(*value) : textsOr(texts).none();
}

QString moneyWholeOrAsIs(const std::optional<QString>& value, const FinanceTexts* texts) {
    return value ? tengeWholeOrAsIs(*value) : textsOr(texts).none();
}

QString pct(const std::optional<QString>& value, const FinanceTexts* texts) {
    return value ? decimalText(*value) + QStringLiteral(" %") : textsOr(texts).none();
}

QString dmy(const QVariant& value) {
    // Checked before the clock is asked for, so an empty value does not need one.
    if (value.isNull() || !value.isValid())
        return QString();
    return dmy(value, chosenBranchClock());
}

QString dmy(const QVariant& value, const BranchClock& clock) {
    if (value.isNull() || !value.isValid())
        return QString();
    // The day is read after the moment is put in the branch's time, since near midnight two time
    // zones are on different days.
    if (const std::optional<QDateTime> moment = branchTime(value, clock))
        return dmyDate(moment->date());
    return value.toString();
}

QString dmyDate(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

QString dayMonth(const QDate& date, const TabroStrings& kit) {
    return kit.dayMonth(date.day(), date.month());
}

QString periodText(const QDate& from, const QDate& to, const FinanceTexts* texts) {
    return textsOr(texts).periodText(from, to);
}

QString plainText(QString text) {
    // Spaced dashes go before bare ones, which would otherwise turn them into " - ": "Склад —
    // приход" reads "Склад, приход", while "1–5" reads "1-5".
    text.replace(QStringLiteral(" — "), QStringLiteral(", "));
    text.replace(QStringLiteral(" – "), QStringLiteral(", "));
    text.replace(QChar(0x2014), u'-');
    text.replace(QChar(0x2013), u'-');
    text.remove(QChar(0x2026));
    text.replace(QStringLiteral(" → "), QStringLiteral(" - "));
    text.replace(QChar(0x2192), u'-');
    return text;
}

QString personShort(const std::optional<QString>& name) {
    if (!name)
        return QString();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Blanks at the ends or doubled inside give no empty pieces, and a name of blanks alone ends
    // as an empty text.
    const QStringList pieces = name->trimmed().split(blanks, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return QString();
    if (pieces.size() == 1)
        return pieces.front();
    const QString& second = pieces[1];
    // A second word that already ends in a full stop is kept whole; any other is cut to its first
    // letter with a stop added. Further words are dropped.
    return pieces.front() + u' ' + (second.endsWith(u'.') ? second : second.left(1) + u'.');
}
