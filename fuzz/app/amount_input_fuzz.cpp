// What a user types into an amount field: an accepted amount is never negative, fits the field's
// twelve whole digits, and the text the field then shows reads back to the same amount. The text
// a field starts with, made from any server amount, reads back to that amount too.
#include "fuzz_checks.h"

#include "state/common/branch_records.h"
#include "state/common/money.h"

namespace {
const Tiyn fieldLimit = Tiyn(1000000000000LL) * 100; // twelve whole digits
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString typed = fuzzText(input);
    if (const std::optional<Money> amount = Money::tryInput(typed)) {
        fuzzCheck(!amount->isNegative(), "a typed amount is never negative", fuzzShown(typed));
        fuzzCheck(amount->tiyn() < fieldLimit, "a typed amount has at most twelve whole digits",
                  fuzzShown(typed));
        const QString shown = amountInputText(*amount);
        fuzzCheck(Money::tryInput(shown) == amount, "an amount typed, shown and read again is the same",
                  fuzzShown(typed) + " -> " + fuzzShown(shown));
        tenge(*amount);
        tengeWhole(*amount);
    }

    const QString server = fuzzText(input);
    try {
        const Tiyn t = tiynOf(server);
        const QString start = amountInputText(server);
        // A null text (no amount) gives an empty field, not 0.
        if (!server.isNull() && t >= 0 && t < fieldLimit) {
            const std::optional<Money> again = Money::tryInput(start);
            fuzzCheck(again && again->tiyn() == t, "a field's first text reads back to the server's amount",
                      fuzzShown(server) + " -> " + fuzzShown(start));
        }
    } catch (const DecimalFormatError&) {
    } catch (const std::overflow_error&) {
    }
    return 0;
}
