#include "state/common/decision_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/model_reader.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A whole number of at least 0, kept in an int; none for anything else.
std::optional<int> countOf(const QJsonValue& value) {
    const std::optional<qint64> whole = jsonInteger(value);
    if (!whole)
        return std::nullopt;
    return int(std::clamp<qint64>(*whole, 0, std::numeric_limits<int>::max()));
}

std::optional<QString> filledText(const QJsonObject& json, const QString& key) {
    return looseFilled(looseOptText(json, key));
}

// A kind of the eleven: no object, an item that is no object or one its reader refuses fails
// the answer.
template <typename Read>
auto kindOf(const JsonFields& root, const QString& key, Read read)
    -> DecisionGroup<decltype(read(JsonFields(QJsonObject())))> {
    DecisionGroup<decltype(read(JsonFields(QJsonObject())))> out;
    const std::optional<JsonFields> group = root.optFields(key);
    if (!group)
        return out;
    out.count = countOf(group->object().value("count"_L1));
    out.items =
        group->optRecords(u"items"_s, [&](const QJsonObject& item) { return read(JsonFields(item)); });
    return out;
}

DecisionDocument documentOf(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .type = looseText(json, u"type"_s),
            .docNo = looseText(json, u"docNo"_s),
            .supplierName = filledText(json, u"supplierName"_s),
            .totalAmount = looseFilled(looseDecimal(json, "totalAmount"_L1)),
            .createdByName = filledText(json, u"createdByName"_s)};
}

// A document group: what is no object is passed over.
DecisionGroup<DecisionDocument> documentsOf(const QJsonValue& value) {
    const QJsonObject group = value.toObject();
    return {.count = countOf(group.value("count"_L1)),
            .items = looseObjects(group.value("items"_L1), documentOf)};
}

DecisionProblem problemOf(const JsonFields& f) {
    const QJsonObject& json = f.object();
    return {.id = f.text(u"id"_s),
            .title = filledText(json, u"title"_s),
            .typeName = filledText(json, u"typeName"_s),
            .restaurantName = filledText(json, u"restaurantName"_s),
            .severity = looseString(json, "severity"_L1),
            .ownerName = filledText(json, u"ownerName"_s)};
}

TillApprovalRequest tillRequestOf(const JsonFields& f) {
    f.text(u"id"_s);
    return TillApprovalRequest::fromJson(f.object());
}

DecisionPayroll payrollOf(const JsonFields& f) {
    const JsonFields period = f.fields(u"period"_s);
    period.text(u"id"_s);
    return {.period = PayrollPeriod::fromJson(period.object()),
            .totals = PayrollTotals::ofDetail(f.object()),
            .problemShifts = problemShiftsIn(PayrollWarning::listOf(f.object()))};
}

DecisionRecipe recipeOf(const JsonFields& f) {
    const QJsonObject& json = f.object();
    return {.versionId = f.text(u"versionId"_s),
            .versionNo = jsonInteger(json.value("versionNo"_L1)),
            .name = filledText(json, u"name"_s),
            .changeReason = filledText(json, u"changeReason"_s),
            .unitCost = filledText(json, u"unitCost"_s),
            .costDeltaPct = looseOptText(json.value("costDeltaPct"_L1))};
}

DecisionTransfer transferOf(const JsonFields& f) {
    // Every member the settlement and its branch are read from is required.
    for (const QString& key : {u"courierUserId"_s, u"courierName"_s, u"method"_s, u"status"_s})
        f.text(key);
    return {.settlement = CourierSettlement::fromJson(f.object()), .restaurantId = f.text(u"restaurantId"_s)};
}

DecisionChat chatOf(const JsonFields& f) {
    const QJsonObject& json = f.object();
    return {.id = f.text(u"id"_s),
            .guestName = filledText(json, u"guestName"_s),
            .phone = filledText(json, u"phone"_s),
            .restaurantName = filledText(json, u"restaurantName"_s),
            .unanswered = countOf(json.value("unanswered"_L1)).value_or(0)};
}

DecisionReview reviewOf(const JsonFields& f) {
    const QJsonObject& json = f.object();
    return {.id = f.text(u"id"_s),
            .orderNo = int(std::clamp<qint64>(f.integer(u"orderNo"_s), 0, std::numeric_limits<int>::max())),
            .food = filledText(json, u"food"_s),
            .restaurantName = filledText(json, u"restaurantName"_s),
            .comment = filledText(json, u"comment"_s)};
}

ReturnedOrder returnedOf(const JsonFields& f) {
    f.text(u"status"_s);
    f.decimal(u"total"_s);
    return ReturnedOrder::fromJson(f.object());
}

} // namespace

Decisions Decisions::fromJson(const QJsonObject& json) {
    const JsonFields root(json);
    const QJsonValue failed = json.value("failed"_L1);
    return {
        .problems = kindOf(root, u"problems"_s, problemOf),
        .tillRequests = kindOf(root, u"tillRequests"_s, tillRequestOf),
        .payroll = kindOf(root, u"payroll"_s, payrollOf),
        .expenses = kindOf(root, u"expenses"_s,
                           [](const JsonFields& f) { return MoneyTransaction::fromJson(f.object()); }),
        .payments = kindOf(root, u"payments"_s,
                           [](const JsonFields& f) { return PaymentObligation::fromJson(f.object()); }),
        .recipes = kindOf(root, u"recipes"_s, recipeOf),
        .courierTransfers = kindOf(root, u"courierTransfers"_s, transferOf),
        .tills =
            kindOf(root, u"tills"_s, [](const JsonFields& f) { return TillShift::fromJson(f.object()); }),
        .chats = kindOf(root, u"chats"_s, chatOf),
        .reviews = kindOf(root, u"reviews"_s, reviewOf),
        .returnedOrders = kindOf(root, u"returnedOrders"_s, returnedOf),
        .stockDrafts = documentsOf(json.value("stockDrafts"_L1)),
        .sent = documentsOf(json.value("sent"_L1)),
        .total = countOf(json.value("total"_L1)).value_or(0),
        .failed = failed.isArray() && !failed.toArray().isEmpty(),
        .answer = json,
    };
}
