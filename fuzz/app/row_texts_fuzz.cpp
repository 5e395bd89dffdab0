// The money texts list and report rows make while they paint or on a language change, fed with
// the amounts of records as the loose readers take them from any JSON and as any text: the
// paint-time forms never throw, and what the loose reader takes shows through every form.
#include "fuzz_checks.h"

#include "format/display_forms.h"
#include "state/common/branch_records.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_money.h"
#include "state/common/money.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// What an amount's row shows: the forms and the sign that tones it. Every amount the loose
// reader takes must show through every form; any other text (strict: false) may be refused by
// the strict forms only with their reading error, and the paint-time form never throws.
void rowTexts(const QString& amount, bool strict) {
    tengeWholeOrAsIs(amount);
    // A custody correction's change shows its sign and then the whole tenge of the rest.
    if (amount.startsWith(u'-'))
        tengeWholeOrAsIs(amount.mid(1));
    try {
        tenge(amount);
        tengeWhole(amount);
        decimalText(amount);
        moneySign(amount);
        decimalSign(amount);
        if (amount.startsWith(u'-'))
            tengeWhole(amount.mid(1));
    } catch (const DecimalFormatError& error) {
        fuzzCheck(!strict, "an amount the loose reader took shows through every form",
                  amount + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
    if (const std::optional<Tiyn> tiyn = tryTiynOf(amount)) {
        tenge(Money(*tiyn));
        tengeWhole(Money(*tiyn));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzUtf8(data, size);
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray("[") + fuzzBytes(data, size) + QByteArray("]"));
    QJsonArray values = document.isArray() ? document.array() : QJsonArray();
    values.append(text);
    for (const QJsonValue& value : values) {
        if (const std::optional<QString> amount = looseMoney(value))
            rowTexts(*amount, true);
        if (const std::optional<QString> amount = looseOptText(value))
            rowTexts(*amount, false);
        rowTexts(jsonDecimalText(value), false);
        grouped(looseWhole(value));
        if (value.isDouble())
            grouped(value.toInteger());
    }
    grouped(std::nullopt);
    return 0;
}
