#include "state/delivery/door_payment_records.h"

#include "format/display_forms.h"
#include "state/common/loose_fields.h"
#include "state/common/model_reader.h"
#include "state/common/record_fields.h"
#include "state/orders/orders_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QJsonObject& json, QLatin1StringView key) {
    return looseKey(json.value(key)).value_or(QString());
}

qint64 sumOf(const QString& where, const QString& money) {
    try {
        return tiyn(money);
    } catch (const DecimalFormatError& error) {
        throw ModelReadError(where, QString::fromStdString(error.what()));
    }
}

// A sum of two totals, checked: the card tile never wraps round.
qint64 added(qint64 a, qint64 b) {
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out))
        throw DecimalFormatError(u"a sum beyond 64 bits"_s);
    return out;
}

} // namespace

DoorPayments DoorPayments::fromJson(const QJsonObject& answer) {
    const JsonFields f(answer);
    DoorPayments out;
    const QJsonArray items = f.optList(u"items"_s).value_or(QJsonArray());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString where = u"items[%1]"_s.arg(i);
        if (!items.at(i).isObject())
            throw ModelReadError(where, u"must be an object"_s);
        const JsonFields p(items.at(i).toObject(), where);
        DoorPayment payment;
        payment.paymentId = keyOf(p.object(), "paymentId"_L1);
        payment.orderId = keyOf(p.object(), "orderId"_L1);
        payment.orderNumber = keyOf(p.object(), "orderNumber"_L1);
        payment.method = p.optText(u"method"_s).value_or(QString());
        payment.amount = p.decimal(u"amount"_s);
        (void)sumOf(where + u".amount"_s, payment.amount);
        payment.at = p.optText(u"at"_s);
        if (const std::optional<QString> change = p.optDecimal(u"change"_s)) {
            payment.change = sumOf(where + u".change"_s, *change);
            payment.changeText = *change;
        }
        payment.externalRef = p.optText(u"externalRef"_s).value_or(QString());
        payment.slipPhotoId = keyOf(p.object(), "slipPhotoId"_L1);
        out.items.append(payment);
    }
    const QJsonArray totals = f.optList(u"totals"_s).value_or(QJsonArray());
    for (qsizetype i = 0; i < totals.size(); ++i) {
        const QString where = u"totals[%1]"_s.arg(i);
        if (!totals.at(i).isObject())
            throw ModelReadError(where, u"must be an object"_s);
        const JsonFields t(totals.at(i).toObject(), where);
        DoorTotal total;
        total.amount = sumOf(where + u".amount"_s, t.optDecimal(u"amount"_s).value_or(u"0.00"_s));
        total.count = t.optInteger(u"count"_s).value_or(0);
        total.withoutPhoto = t.optInteger(u"withoutPhoto"_s).value_or(0);
        out.totals.insert(t.optText(u"method"_s).value_or(QString()), total);
    }
    // Refused here rather than wrapping round when the card tile adds them.
    (void)out.card();
    return out;
}

DoorTotal DoorPayments::card() const {
    const DoorTotal halyk = total(u"HALYK"_s);
    const DoorTotal card = total(u"CARD"_s);
    return DoorTotal{.amount = added(halyk.amount, card.amount), .count = added(halyk.count, card.count)};
}

RECORD_TABLE(CollectedPayment, FIELD(id, LooseKey), FIELD(method, LooseString), FIELD(collectedByName, LooseString),
             FIELD(externalRef, LooseString), FIELD(slipPhotoId, LooseKey))
