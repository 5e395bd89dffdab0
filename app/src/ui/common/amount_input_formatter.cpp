/*
 * Cleans an edited text, matches it against the amount pattern and groups the digits again, or
 * refuses it. Grouping moves the spaces, so the caret is placed by counting digits and separators.
 * The validator writes the result back through its reference parameters.
 */
#include "ui/common/amount_input_formatter.h"

#include <QRegularExpression>

namespace {
bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}
} // namespace

std::optional<AmountEdit> formatAmountEdit(const QString& text, int caret) {
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            clean.append(c == u'.' ? QChar(u',') : c);
    // [0-9], not \d: \d also takes the digits of other scripts.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]*)(,[0-9]{0,2})?")));
    // Both parts are optional, so an empty field and ",5" are accepted.
    const QRegularExpressionMatch match = pattern.match(clean);
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(1);
    QString formatted;
    formatted.reserve(whole.size() + whole.size() / 3 + 3);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A space goes where the digits left are a multiple of three: "1234567" becomes "1 234
        // 567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            formatted.append(u' ');
        formatted.append(whole[i]);
    }
    formatted.append(match.captured(2));

    const qsizetype end = caret < 0 ? text.size() : std::min<qsizetype>(caret, text.size());
    qsizetype typed = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (text[i].isDigit() || text[i] == u',' || text[i] == u'.')
            ++typed;
    // Steps past as many non-space characters as stood before the caret: "1234" with the caret at
    // 4 gives "1 234" and 5.
    qsizetype at = 0;
    for (qsizetype counted = 0; at < formatted.size() && counted < typed; ++at)
        if (formatted[at] != u' ')
            ++counted;
    return AmountEdit{formatted, int(at)};
}

QValidator::State AmountInputFormatter::validate(QString& input, int& pos) const {
    const std::optional<AmountEdit> edit = formatAmountEdit(input, pos);
    if (!edit)
        return Invalid;
    input = edit->text;
    pos = edit->caret;
    return Acceptable;
}

#include "moc_amount_input_formatter.cpp"
