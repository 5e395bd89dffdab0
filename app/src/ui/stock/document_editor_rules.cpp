/*
 * Decides whether a draft may be saved and converts a cost share between typed percent and stored
 * fraction. Both conversions screen their text with one number pattern before doing decimal
 * arithmetic, then round and pad the result.
 */
#include "ui/stock/document_editor_rules.h"

#include "state/stock/stock_decimal.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isReceipt(const DocumentDraft& d) {
    return d.type == u"RECEIPT";
}

// The decimal text with exactly that many decimals.
QString withDecimals(const QString& plain, int decimals) {
    // Pads or cuts but never rounds, so callers round first: "12.5" with two decimals gives
    // "12.50".
    const qsizetype point = plain.indexOf(u'.');
    QString whole = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    fraction = fraction.leftJustified(decimals, u'0', true);
    return decimals == 0 ? whole : whole + u'.' + fraction;
}

// Accepts "5", "5.25" and ".5", but no sign, exponent or trailing point.
const QRegularExpression& plainNumber() {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)?|\\.[0-9]+")));
    return pattern;
}

} // namespace

bool documentDraftReady(const DocumentDraft& d, bool linesOnly, bool momentAhead) {
    if (d.lines.isEmpty())
        return false;
    const bool processing = d.type == u"PROCESSING";
    const bool transfer = d.type == u"TRANSFER";
    if (processing) {
        const auto isOutput = [](const StockDraftLine& line) { return line.output(); };
        // Both sides are needed: outputs alone or inputs alone fail.
        if (std::none_of(d.lines.begin(), d.lines.end(), isOutput) ||
            std::all_of(d.lines.begin(), d.lines.end(), isOutput))
            return false;
    }
    if (linesOnly)
        return true;
    const bool priced = isReceipt(d) || d.type == u"OPENING_BALANCE";
    // Any type not named here needs a reason.
    if (!priced && !transfer && !processing && !d.reasonCode)
        return false;
    if (transfer && !d.destination)
        return false;
    // A draft dated now ignores momentAhead.
    return d.dateIsNow || !momentAhead;
}

std::optional<QString> processingShareOf(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    if (!plainNumber().match(text).hasMatch())
        return std::nullopt;
    // "0" fails and "100" passes; "12,5" becomes "0.125000".
    if (!decLess(u"0"_s, text) || decLess(u"100"_s, text))
        return std::nullopt;
    return withDecimals(decRound(decMul(text, u"0.01"_s), 6), 6);
}

QString processingPercentOf(const QString& share) {
    // An unreadable share shows as 0.
    QString value = u"0"_s;
    if (plainNumber().match(share).hasMatch())
        value = decMul(share, u"100"_s);
    if (!value.contains(u'.'))
        return value;
    return withDecimals(decRound(value, 2), 2);
}

