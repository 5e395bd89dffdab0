#include "state/finance/till_shift_records.h"

#include "format/json_number.h"
#include "format/server_instant.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> countOf(const QJsonObject& json, QLatin1StringView key) {
    return jsonInteger(json.value(key));
}

bool isTrue(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    return value.isBool() && value.toBool();
}

std::optional<TillHandover> handoverOf(const QJsonValue& value) {
    return value.isObject() ? std::optional(TillHandover::fromJson(value.toObject())) : std::nullopt;
}

QList<TillPaymentWay> waysOf(const QJsonValue& value) {
    return looseObjects(value, [](const QJsonObject& way) {
        return TillPaymentWay{.name = looseString(way, "name"_L1), .amount = looseOptText(way, "amount"_L1)};
    });
}

} // namespace

std::optional<QDateTime> tillMoment(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (const std::optional<QDateTime> utc = serverInstant(text))
        return utc;
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    // A time with an offset is an instant; one without stays the local time it names.
    return at.timeSpec() == Qt::LocalTime ? at : at.toUTC();
}

TillTypeAccount TillTypeAccount::fromJson(const QJsonObject& json) {
    return {.accountId = looseOptText(json, "accountId"_L1),
            .accountName = looseString(json, "accountName"_L1),
            .accountType = looseString(json, "accountType"_L1)};
}

TillTypeLine TillTypeLine::fromJson(const QJsonObject& json) {
    TillTypeLine line{.paymentTypeId = looseOptText(json, "paymentTypeId"_L1).value_or(QString()),
                      .displayName = looseString(json, "displayName"_L1),
                      .name = looseString(json, "name"_L1),
                      .kind = looseString(json, "kind"_L1),
                      .net = looseOptText(json, "net"_L1),
                      .payments = countOf(json, "payments"_L1),
                      .refunds = looseOptText(json, "refunds"_L1),
                      .atDoor = looseOptText(json, "atDoor"_L1),
                      .accounts = looseObjects(json.value("accounts"_L1), TillTypeAccount::fromJson)};
    for (const QJsonValue& id : json.value("refundIds"_L1).toArray())
        line.refundIds << looseOptText(id).value_or(QString());
    return line;
}

TillTypeCheck TillTypeCheck::fromJson(const QJsonObject& json) {
    return {.paymentTypeId = looseOptText(json, "paymentTypeId"_L1).value_or(QString()),
            .amount = looseOptText(json, "amount"_L1),
            .confirmedByName = looseOptText(json, "confirmedByName"_L1),
            .confirmedAt = tillMoment(json.value("confirmedAt"_L1)),
            .allocations = looseObjects(json.value("allocations"_L1), [](const QJsonObject& a) {
                return TillCheckAllocation{.transactionId = looseOptText(a, "transactionId"_L1),
                                           .accountName = looseString(a, "accountName"_L1),
                                           .amount = looseOptText(a, "amount"_L1)};
            })};
}

TillHandover TillHandover::fromJson(const QJsonObject& json) {
    return {.id = looseOptText(json, "id"_L1),
            .confirmedAt = tillMoment(json.value("confirmedAt"_L1)),
            .createdAt = tillMoment(json.value("createdAt"_L1)),
            .fromName = looseOptText(json, "fromName"_L1),
            .toName = looseOptText(json, "toName"_L1),
            .fromCounted = looseOptText(json, "fromCounted"_L1),
            .toCounted = looseOptText(json, "toCounted"_L1),
            .difference = looseOptText(json, "difference"_L1),
            .reason = looseOptText(json, "reason"_L1),
            .fromComment = looseOptText(json, "fromComment"_L1)};
}

TillShiftReport TillShiftReport::fromJson(const QJsonObject& json) {
    TillShiftReport report{
        .kind = looseString(json, "kind"_L1),
        .salesNet = looseOptText(json, "salesNet"_L1),
        .byType = looseObjects(json.value("byType"_L1), TillTypeLine::fromJson),
        .byCategory = looseObjects(json.value("byCategory"_L1),
                                   [](const QJsonObject& c) {
                                       return TillCategoryLine{.categoryId = looseOptText(c, "categoryId"_L1),
                                                               .name = looseString(c, "name"_L1),
                                                               .quantity = looseOptText(c, "quantity"_L1),
                                                               .amount = looseOptText(c, "amount"_L1)};
                                   }),
        .cashLines = looseObjects(json.value("cashLines"_L1),
                                  [](const QJsonObject& c) {
                                      return TillCashLine{.code = looseString(c, "code"_L1),
                                                          .name = looseString(c, "name"_L1),
                                                          .amount = looseOptText(c, "amount"_L1)};
                                  }),
        .cashExpected = looseOptText(json, "cashExpected"_L1),
        .paymentCorrections =
            looseObjects(json.value("paymentCorrections"_L1),
                         [](const QJsonObject& c) {
                             return TillPaymentCorrection{.number = looseOptText(c, "number"_L1),
                                                          .orderNo = looseOptText(c, "orderNo"_L1),
                                                          .cash = looseOptText(c, "cash"_L1),
                                                          .before = waysOf(c.value("before"_L1)),
                                                          .after = waysOf(c.value("after"_L1)),
                                                          .reason = looseOptText(c, "reason"_L1)};
                         }),
        .cashOperations = looseObjects(json.value("cashOperations"_L1), [](const QJsonObject& o) {
            return TillCashOperationGroup{.typeId = looseOptText(o, "typeId"_L1),
                                          .name = looseString(o, "name"_L1),
                                          .operations = countOf(o, "operations"_L1),
                                          .direction = looseString(o, "direction"_L1),
                                          .amount = looseOptText(o, "amount"_L1)};
        })};
    if (const QJsonValue kaspi = json.value("kaspiTransfers"_L1); kaspi.isObject()) {
        report.hasKaspiTransfers = true;
        report.kaspiTransfers = looseOptText(kaspi.toObject(), "amount"_L1);
    }
    if (const QJsonValue noRevenue = json.value("noRevenue"_L1); noRevenue.isObject()) {
        report.hasNoRevenue = true;
        report.noRevenueOrders = countOf(noRevenue.toObject(), "orders"_L1);
        report.noRevenueCost = looseOptText(noRevenue.toObject(), "cost"_L1);
    }
    return report;
}

const QList<TillTypeLine>& TillShift::types() const {
    static const QList<TillTypeLine> none;
    return report ? report->byType : none;
}

std::optional<TillTypeCheck> TillShift::checkOf(const QString& paymentTypeId) const {
    for (const TillTypeCheck& check : checks)
        if (check.paymentTypeId == paymentTypeId)
            return check;
    return std::nullopt;
}

TillShift TillShift::fromJson(const QJsonObject& json) {
    TillShift shift{.id = looseOptText(json, "id"_L1).value_or(QString()),
                    .number = looseOptText(json, "number"_L1),
                    .status = looseString(json, "status"_L1),
                    .restaurantId = looseOptString(json, "restaurantId"_L1),
                    .businessDate = looseText(json, u"businessDate"_s),
                    .openedAt = tillMoment(json.value("openedAt"_L1)),
                    .closedAt = tillMoment(json.value("closedAt"_L1)),
                    .cashierName = looseOptText(json, "cashierName"_L1),
                    .acceptedByName = looseOptText(json, "acceptedByName"_L1),
                    .acceptedAt = tillMoment(json.value("acceptedAt"_L1)),
                    .acceptComment = looseOptText(json, "acceptComment"_L1),
                    .blind = isTrue(json, "blind"_L1),
                    .undistributed = looseOptText(json, "undistributed"_L1),
                    .cashRequired = isTrue(json, "cashRequired"_L1),
                    .cashNotRequired = json.value("cashRequired"_L1) == QJsonValue(false),
                    .cashAccepted = looseOptText(json, "cashAcceptedAt"_L1).has_value(),
                    .cashAcceptedAt = tillMoment(json.value("cashAcceptedAt"_L1)),
                    .cashAcceptedByName = looseOptText(json, "cashAcceptedByName"_L1),
                    .cashCounted = looseOptText(json, "cashCounted"_L1),
                    .cashDifference = looseOptText(json, "cashDifference"_L1),
                    .cashComment = looseOptText(json, "cashComment"_L1),
                    .openingExpected = looseOptText(json, "openingExpected"_L1),
                    .openingCounted = looseOptText(json, "openingCounted"_L1),
                    .openingDifference = looseOptText(json, "openingDifference"_L1),
                    .openingReason = looseOptText(json, "openingReason"_L1),
                    .closingExpected = looseOptText(json, "closingExpected"_L1),
                    .closingCounted = looseOptText(json, "closingCounted"_L1),
                    .closingDifference = looseOptText(json, "closingDifference"_L1),
                    .closingReason = looseOptText(json, "closingReason"_L1),
                    .closedByOther = isTrue(json, "closedByOther"_L1),
                    .threshold = looseOptText(json, "threshold"_L1),
                    .mixupHints = looseObjects(
                        json.value("mixupHints"_L1),
                        [](const QJsonObject& h) {
                            return TillMixupHint{.surplus = looseOptText(h, "surplus"_L1),
                                                 .amount = looseOptText(h, "amount"_L1),
                                                 .paymentTypeName = looseString(h, "paymentTypeName"_L1),
                                                 .orderNo = looseOptText(h, "orderNo"_L1),
                                                 .at = tillMoment(h.value("at"_L1)),
                                                 .byName = looseString(h, "byName"_L1)};
                        }),
                    .deductionId = looseOptText(json, "deductionId"_L1),
                    .deductionStatus = looseString(json, "deductionStatus"_L1),
                    .deductionCancelReason = looseOptText(json, "deductionCancelReason"_L1),
                    .openedByHandover = handoverOf(json.value("openedByHandover"_L1)),
                    .closedByHandover = handoverOf(json.value("closedByHandover"_L1)),
                    .checks = looseObjects(json.value("checks"_L1), TillTypeCheck::fromJson)};
    if (const QJsonValue report = json.value("report"_L1); report.isObject())
        shift.report = TillShiftReport::fromJson(report.toObject());
    return shift;
}

TillOperation TillOperation::fromJson(const QJsonObject& json) {
    return {.id = looseOptText(json, "id"_L1).value_or(QString()),
            .kind = looseString(json, "kind"_L1),
            .at = tillMoment(json.value("at"_L1)),
            .atText = looseString(json, "at"_L1),
            .title = looseString(json, "title"_L1),
            .payer = looseOptText(json, "payer"_L1),
            .byName = looseOptText(json, "byName"_L1),
            .detail = looseOptText(json, "detail"_L1),
            .comment = looseOptText(json, "comment"_L1),
            .amount = looseOptText(json, "amount"_L1),
            .orderId = looseOptText(json, "orderId"_L1)};
}

QList<TillAccount> tillAccounts(const QList<QJsonObject>& accounts) {
    QList<TillAccount> out;
    out.reserve(accounts.size());
    for (const QJsonObject& account : accounts)
        out << TillAccount::fromJson(account);
    return out;
}
