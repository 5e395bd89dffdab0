// The loose money readers of the records and the money readers under them: an amount that reads
// is one Money holds exactly, and its written text reads back to the same amount; a reader fails
// only with the documented reading error (an amount beyond the digits Money holds, a text that is
// no amount), and a sum only beyond 128 bits.
#include "fuzz_checks.h"

#include "state/common/loose_fields.h"
#include "state/common/loose_money.h"
#include "state/common/money.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace {
int fractionDigits(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

// A text that reads: written in the server form, it reads back to the same amount, and one with
// at most two fraction digits is that very amount.
void amountHolds(const QString& text, const Tiyn& tiyn, const QString& from) {
    const QString written = moneyOfTiyn(tiyn);
    std::optional<Tiyn> again = tryTiynOf(written);
    fuzzCheck(again && *again == tiyn, "a written amount reads back to the same amount",
              from + u" -> " + written);
    if (fractionDigits(text.trimmed()) <= 2)
        fuzzCheck(compareDecimal(text, written) == 0, "an amount of whole tiyn is held exactly",
                  from + u" -> " + written);
}

// A decimal text of a record: it reads as an amount or is refused with the reading error.
void decimalReads(const QString& text, const QString& from) {
    std::optional<Tiyn> tiyn;
    try {
        tiyn = tiynOf(text);
    } catch (const DecimalFormatError& error) {
        fuzzCheck(*error.what() != 0, "a reading error says what is wrong", from);
    }
    fuzzCheck(tryTiynOf(text) == tiyn, "tryTiynOf reads as tiynOf", from);
    if (tiyn)
        amountHolds(text, *tiyn, from);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = fuzzUtf8(data, size);
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + bytes + QByteArray("]"));
    QJsonArray values = document.isArray() ? document.array() : QJsonArray();
    values.append(text);
    for (const QJsonValue& value : values) {
        const QString shown = fuzzShown(jsonDecimalText(value));
        if (const std::optional<QString> loose = looseMoney(value)) {
            static const QRegularExpression plain(
                QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
            fuzzCheck(plain.match(*loose).hasMatch(), "a loose amount is plain decimal digits",
                      shown + u" -> " + *loose);
            decimalReads(*loose, shown);
        }
        const QJsonObject record{{QStringLiteral("amount"), value}};
        if (const std::optional<QString> loose = looseDecimal(record, QLatin1StringView("amount")))
            decimalReads(*loose, shown);
        if (value.isDouble())
            decimalReads(jsonDecimalText(value), shown);
    }
    decimalReads(text, fuzzShown(text));
    // What a user typed: an amount that reads is written to the field and read again the same.
    if (const std::optional<Money> typed = Money::tryInput(text)) {
        const QString field = amountInputText(*typed);
        const std::optional<Money> again = Money::tryInput(field);
        fuzzCheck(again && *again == *typed, "a typed amount written to its field reads again the same",
                  fuzzShown(text) + u" -> " + fuzzShown(field));
        amountHolds(typed->toApi(), typed->tiyn(), fuzzShown(text));
    }
    try {
        Money::sum({text, text, text});
    } catch (const DecimalFormatError&) {
    } catch (const std::overflow_error&) {
    }
    return 0;
}
