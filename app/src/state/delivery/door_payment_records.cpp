#include "state/delivery/door_payment_records.h"

#include "format/display_forms.h"
#include "state/common/record_fields.h"
#include "state/finance/finance_kinds.h"
#include "state/orders/orders_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

qint64 moneyInTiyn(const QString& money) {
    try {
        return tiyn(money);
    } catch (const DecimalFormatError& error) {
        record_fields::fail(QString::fromStdString(error.what()));
    }
}

// A sum of two totals, checked: the card tile never wraps round.
qint64 added(qint64 a, qint64 b) {
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out))
        throw DecimalFormatError(u"a sum beyond 64 bits"_s);
    return out;
}

// A money text as it came, refused unless it holds as tiyn.
struct MoneyText : KindOf<QString> {
    static QString read(const QJsonValue& value) {
        const QString money = Decimal::read(value);
        (void)moneyInTiyn(money);
        return money;
    }
    static QJsonValue write(const QString& money) {
        return money.isEmpty() ? QJsonValue() : QJsonValue(money);
    }
};

// A money text held in tiyn.
struct InTiyn : KindOf<qint64> {
    static qint64 read(const QJsonValue& value) { return moneyInTiyn(Decimal::read(value)); }
    static QJsonValue write(qint64 tiyn) { return tiynToApi(tiyn); }
};

// The totals by method; a later total of a method replaces an earlier one.
struct TotalsByMethod : KindOf<QHash<QString, DoorTotal>> {
    static Value read(const QJsonValue& value) {
        Value out;
        for (const DoorTotal& total : Records<DoorTotal>::read(value))
            out.insert(total.method, total);
        return out;
    }
    static QJsonValue write(const Value& totals) { return Records<DoorTotal>::write(totals.values()); }
};

// Refused here rather than wrapping round when the card tile adds them.
void checkCardTotal(const DoorPayments& payments, const QJsonObject&) {
    (void)payments.card();
}

} // namespace

RECORD_TABLE(DoorPayment, FIELD(paymentId, LooseKey), FIELD(orderId, LooseKey), FIELD(orderNumber, LooseKey),
             FIELD(method, Text).orDefault(), FIELD(amount, MoneyText), FIELD(at, Text),
             member<&R::change, InTiyn>("change").orDefault().readOnly(),
             member<&R::changeText, MoneyText>("change").orDefault(), FIELD(externalRef, Text).orDefault(),
             FIELD(slipPhotoId, LooseKey))

RECORD_TABLE(DoorTotal, member<&R::amount, InTiyn>("amount").orDefault(), FIELD(count, Whole).orDefault(),
             FIELD(withoutPhoto, Whole).orDefault(), FIELD(method, Text).orDefault())

RECORD_TABLE_AND(DoorPayments, checkCardTotal, FIELD(items, Records<DoorPayment>).orDefault(),
                 FIELD(totals, TotalsByMethod).orDefault())

DoorTotal DoorPayments::card() const {
    const DoorTotal halyk = total(u"HALYK"_s);
    const DoorTotal card = total(u"CARD"_s);
    return DoorTotal{.amount = added(halyk.amount, card.amount), .count = added(halyk.count, card.count)};
}

RECORD_TABLE(CollectedPayment, FIELD(id, LooseKey), FIELD(method, LooseString),
             FIELD(collectedByName, LooseString), FIELD(externalRef, LooseString),
             FIELD(slipPhotoId, LooseKey))
