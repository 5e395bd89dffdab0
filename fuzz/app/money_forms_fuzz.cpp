// What a user types into the amount fields of the money forms, read on every keystroke: no text
// makes a reader throw; an amount taken has at most twelve whole digits and two decimals, reads
// back to itself and agrees with the plain typed-amount reader; the range check answers as the
// amount compares with its bounds.
#include "fuzz_checks.h"

#include "i18n/common/strings.h"
#include "state/common/money.h"
#include "ui/common/form_errors.h"

#include <QRegularExpression>

namespace {
const Tiyn fieldLimit = Tiyn(1000000000000LL) * 100; // twelve whole digits
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const qint64 lower = input.ConsumeIntegral<qint64>();
    const qint64 upper = input.ConsumeIntegral<qint64>();
    const QString typed = fuzzText(input);
    static const Strings russian;
    const FinanceTexts& texts = russian.finance();

    const std::optional<QString> amount = amountOrNull(typed);
    const std::optional<QString> why = outOfRange(typed, lower, upper, texts);
    if (amount) {
        static const QRegularExpression form(
            QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,12}(\\.[0-9]{1,2})?")));
        fuzzCheck(form.match(*amount).hasMatch(), "a taken amount is digits, at most twelve whole and two decimals",
                  fuzzShown(typed) + " -> " + fuzzShown(*amount));
        std::optional<Tiyn> tiyn;
        try {
            tiyn = tiynOf(*amount);
        } catch (const DecimalFormatError&) {
        }
        fuzzCheck(tiyn.has_value(), "a taken amount is a money amount", fuzzShown(typed));
        const Tiyn magnitude = *tiyn < 0 ? Tiyn(-*tiyn) : *tiyn;
        fuzzCheck(magnitude < fieldLimit, "a taken amount is within twelve whole digits", fuzzShown(typed));
        fuzzCheck(tiynOf(moneyOfTiyn(*tiyn)) == *tiyn, "a taken amount written and read again is the same",
                  fuzzShown(typed));
        // Exact: at most two decimals, so tiyn against the bounds in tiyn.
        const BigInt t(*tiyn);
        const bool below = t < BigInt(lower) * 100;
        const bool above = t > BigInt(upper) * 100;
        const std::optional<QString> expected = below   ? std::optional(texts.notLess(lower))
                                                : above ? std::optional(texts.notMore(upper))
                                                        : std::nullopt;
        fuzzCheck(why == expected, "the range check answers as the amount compares with its bounds",
                  fuzzShown(typed) + QStringLiteral(" in [%1, %2]").arg(lower).arg(upper));
    }
    // The plain typed-amount reader takes what the form reader takes, without its sign.
    if (const std::optional<Money> money = Money::tryInput(typed)) {
        fuzzCheck(amount && tiynOf(*amount) == money->tiyn(), "both readers take an unsigned amount alike",
                  fuzzShown(typed));
    }
    return 0;
}
