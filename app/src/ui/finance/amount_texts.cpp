/*
 * Words an optional decimal text as an amount; the two public functions differ only in the form
 * they hand to the shared helper.
 */
#include "ui/finance/amount_texts.h"

#include "format/display_forms.h"
#include "i18n/finance/finance_texts.h"

#include <exception>

namespace {
QString amountIn(const std::optional<QString>& value, const FinanceTexts& texts, QString (*form)(const QString&)) {
    if (!value)
        return texts.none();
    // The form may throw on unreadable text; one bad record then shows as none.
    try {
        return form(*value);
    } catch (const std::exception&) {
        return texts.none();
    }
}
} // namespace

QString wholeAmountOf(const std::optional<QString>& value, const FinanceTexts& texts) {
    return amountIn(value, texts, tengeWhole);
}

QString exactAmountOf(const std::optional<QString>& value, const FinanceTexts& texts) {
    return amountIn(value, texts, tenge);
}
