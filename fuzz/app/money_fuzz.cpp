// Money texts from the server: read as an amount or refused with a format failure (or as beyond
// 128 bits), never anything else; an amount read, written and read again is the same; the
// display forms never fail where they only move characters.
#include "fuzz_checks.h"

#include "state/common/branch_records.h"
#include "state/common/money.h"

#include <QRegularExpression>

namespace {
int signOf(const Tiyn& t) {
    return t < 0 ? -1 : (t > 0 ? 1 : 0);
}

// The server form: digits without needless leading zeros, a point, two digits.
bool serverForm(const QString& text) {
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("-?(0|[1-9][0-9]*)\\.[0-9]{2}")));
    return form.match(text).hasMatch() && text != QStringLiteral("-0.00");
}

std::optional<Tiyn> read(const QString& text) {
    try {
        return tiynOf(text);
    } catch (const DecimalFormatError&) {
    } catch (const std::overflow_error&) {
    }
    return std::nullopt;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzUtf8(data, size);
    const std::optional<Tiyn> tiyn = read(text);
    // Up to 36 whole digits an amount is held exactly; beyond, it is refused as out of range.
    if (serverForm(text) && text.indexOf(u'.') - (text.startsWith(u'-') ? 1 : 0) <= 36)
        fuzzCheck(tiyn && moneyOfTiyn(*tiyn) == text, "a server money text reads back to itself",
                  fuzzShown(text));
    if (tiyn) {
        const QString written = moneyOfTiyn(*tiyn);
        fuzzCheck(serverForm(written) || written == QStringLiteral("0.00"),
                  "an amount is written in the server form", fuzzShown(text) + " -> " + written);
        fuzzCheck(tiynOf(written) == *tiyn, "an amount read, written and read again is the same",
                  fuzzShown(text) + " -> " + written);
        fuzzCheck(Money::parse(text).tiyn() == *tiyn, "Money::parse reads as tiynOf", fuzzShown(text));
        fuzzCheck(moneySign(text) == signOf(*tiyn), "moneySign is the sign of the amount", fuzzShown(text));
        fuzzCheck(compareDecimal(text, written) == 0, "a text equals its written amount", fuzzShown(text));
        // The whole-tenge form of a readable amount is readable too.
        tengeWhole(Money(*tiyn));
        chartTenge(text);
        sharePercent(text, written);
        shareFraction(text, written);
        divideMoneyWhole(text, 3);
    }
    // These only move characters or read what they can: they never fail.
    tenge(text);
    decimalText(text);
    addMoney({text, text});
    decimalSign(text);
    try {
        tengeWhole(text);
    } catch (const DecimalFormatError&) {
    }
    try {
        exactQuotient(text, QStringLiteral("4"));
    } catch (const DecimalFormatError&) {
    }
    return 0;
}
