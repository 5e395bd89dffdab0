#include "state/finance/payment_calendar_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::optional<CashGap> gapOf(const QJsonValue& value) {
    return value.isObject() ? std::optional(CashGap::fromJson(value.toObject())) : std::nullopt;
}

QJsonArray shiftsOf(const QList<std::pair<QString, int>>& shifts) {
    QJsonArray out;
    for (const auto& [id, days] : shifts)
        out.append(QJsonObject{{u"id"_s, id}, {u"days"_s, days}});
    return out;
}

} // namespace

CashGap CashGap::fromJson(const QJsonObject& json) {
    return {.date = looseOptString(json, "date"_L1),
            .deficit = looseOptText(json, u"deficit"_s),
            .minBalance = looseOptText(json, u"minBalance"_s),
            .minBalanceDate = looseOptString(json, "minBalanceDate"_L1)};
}

CashHorizon CashHorizon::fromJson(const QJsonObject& json) {
    const qint64 days = jsonInteger(json.value("days"_L1)).value_or(0);
    return {.days = int(std::clamp<qint64>(days, -100000, 100000)),
            .expectedInflow = looseOptText(json, u"expectedInflow"_s),
            .requiredOutflow = looseOptText(json, u"requiredOutflow"_s),
            .projectedClosingCash = looseOptText(json, u"projectedClosingCash"_s),
            .gap = gapOf(json.value("gap"_L1))};
}

CashForecast CashForecast::fromJson(const QJsonObject& json) {
    return {.openingCash = looseOptText(json, u"openingCash"_s),
            .horizons = looseList(json, "horizons"_L1, CashHorizon::fromJson),
            .gap = gapOf(json.value("gap"_L1)),
            .formula = looseString(json, "formula"_L1),
            .scenario = looseString(json, "scenario"_L1)};
}

CalendarItem CalendarItem::fromJson(const QJsonObject& json) {
    return {.type = looseString(json, "type"_L1),
            .title = looseString(json, "title"_L1),
            .amount = looseOptText(json, u"amount"_s)};
}

CalendarBucket CalendarBucket::fromJson(const QJsonObject& json) {
    return {.period = looseString(json, "period"_L1),
            .openingCash = looseOptText(json, u"openingCash"_s),
            .expectedInflow = looseOptText(json, u"expectedInflow"_s),
            .requiredOutflow = looseOptText(json, u"requiredOutflow"_s),
            .projectedClosingCash = looseOptText(json, u"projectedClosingCash"_s),
            .items = looseList(json, "items"_L1, CalendarItem::fromJson)};
}

CalendarOverdue CalendarOverdue::fromJson(const QJsonObject& json) {
    return {.title = looseString(json, "title"_L1),
            .amount = looseOptText(json, u"amount"_s),
            .date = looseOptString(json, "date"_L1),
            .kind = looseString(json, "kind"_L1)};
}

PaymentCalendar PaymentCalendar::fromJson(const QJsonObject& json) {
    return {.buckets = looseList(json, "buckets"_L1, CalendarBucket::fromJson),
            .overdue = looseList(json, "overdue"_L1, CalendarOverdue::fromJson)};
}

bool PaymentObligation::open() const {
    return status != u"PAID" && status != u"CANCELLED";
}

PaymentObligation PaymentObligation::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .title = looseString(json, "title"_L1),
            .kind = looseString(json, "kind"_L1),
            .status = looseString(json, "status"_L1),
            .counterparty = looseString(json, "counterparty"_L1),
            .dueDate = looseOptString(json, "dueDate"_L1),
            .overdue = looseTrue(json.value("overdue"_L1)),
            .amount = looseOptText(json, u"amount"_s),
            .remainingAmount = looseOptText(json, u"remainingAmount"_s),
            .categoryName = looseString(json, "categoryName"_L1)};
}

ExpectedReceipt ExpectedReceipt::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .title = looseString(json, "title"_L1),
            .kind = looseString(json, "kind"_L1),
            .status = looseString(json, "status"_L1),
            .expectedDate = looseOptString(json, "expectedDate"_L1),
            .amount = looseOptText(json, u"amount"_s),
            .probability = looseOptText(json, u"probability"_s),
            .weightedAmount = looseOptText(json, u"weightedAmount"_s)};
}

SupplierInvoiceToPay SupplierInvoiceToPay::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .invoiceNo = looseText(json, u"invoiceNo"_s),
            .invoiceDate = looseOptString(json, "invoiceDate"_L1),
            .totalAmount = looseOptText(json, u"totalAmount"_s),
            .status = looseString(json, "status"_L1)};
}

PurchaseOrderToPay PurchaseOrderToPay::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .number = looseText(json, u"number"_s),
            .supplierName = looseString(json, "supplierName"_L1),
            .total = looseOptText(json, u"total"_s),
            .status = looseString(json, "status"_L1)};
}

QJsonObject WhatIfScenario::toJson() const {
    QJsonObject out{{u"name"_s, name}};
    if (delayReceipts)
        out.insert(u"delayReceipts"_s, shiftsOf(*delayReceipts));
    if (moveObligations)
        out.insert(u"moveObligations"_s, shiftsOf(*moveObligations));
    if (receiptsChangePct)
        out.insert(u"receiptsChangePct"_s, *receiptsChangePct);
    if (!extraOutflows.isEmpty()) {
        QJsonArray outflows;
        for (const Outflow& o : extraOutflows)
            outflows.append(QJsonObject{
                {u"date"_s, o.date.toString(Qt::ISODate)}, {u"amount"_s, o.amount}, {u"title"_s, o.title}});
        out.insert(u"extraOutflows"_s, outflows);
    }
    return out;
}
