#include "state/finance/till_shift_records.h"

#include "format/json_number.h"
#include "format/server_instant.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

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
        return TillPaymentWay{.name = looseString(way, "name"_L1), .amount = textOf(way, "amount"_L1)};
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
    return {.accountId = textOf(json, "accountId"_L1),
            .accountName = looseString(json, "accountName"_L1),
            .accountType = looseString(json, "accountType"_L1)};
}

TillTypeLine TillTypeLine::fromJson(const QJsonObject& json) {
    TillTypeLine line{.paymentTypeId = textOf(json, "paymentTypeId"_L1).value_or(QString()),
                      .displayName = looseString(json, "displayName"_L1),
                      .name = looseString(json, "name"_L1),
                      .kind = looseString(json, "kind"_L1),
                      .net = textOf(json, "net"_L1),
                      .payments = countOf(json, "payments"_L1),
                      .refunds = textOf(json, "refunds"_L1),
                      .atDoor = textOf(json, "atDoor"_L1),
                      .accounts = looseObjects(json.value("accounts"_L1), TillTypeAccount::fromJson)};
    for (const QJsonValue& id : json.value("refundIds"_L1).toArray())
        line.refundIds << looseOptText(id).value_or(QString());
    return line;
}

TillTypeCheck TillTypeCheck::fromJson(const QJsonObject& json) {
    return {.paymentTypeId = textOf(json, "paymentTypeId"_L1).value_or(QString()),
            .amount = textOf(json, "amount"_L1),
            .confirmedByName = textOf(json, "confirmedByName"_L1),
            .confirmedAt = tillMoment(json.value("confirmedAt"_L1)),
            .allocations = looseObjects(json.value("allocations"_L1), [](const QJsonObject& a) {
                return TillCheckAllocation{.transactionId = textOf(a, "transactionId"_L1),
                                           .accountName = looseString(a, "accountName"_L1),
                                           .amount = textOf(a, "amount"_L1)};
            })};
}

TillHandover TillHandover::fromJson(const QJsonObject& json) {
    return {.id = textOf(json, "id"_L1),
            .confirmedAt = tillMoment(json.value("confirmedAt"_L1)),
            .createdAt = tillMoment(json.value("createdAt"_L1)),
            .fromName = textOf(json, "fromName"_L1),
            .toName = textOf(json, "toName"_L1),
            .fromCounted = textOf(json, "fromCounted"_L1),
            .toCounted = textOf(json, "toCounted"_L1),
            .difference = textOf(json, "difference"_L1),
            .reason = textOf(json, "reason"_L1),
            .fromComment = textOf(json, "fromComment"_L1)};
}

TillShiftReport TillShiftReport::fromJson(const QJsonObject& json) {
    TillShiftReport report{
        .kind = looseString(json, "kind"_L1),
        .salesNet = textOf(json, "salesNet"_L1),
        .byType = looseObjects(json.value("byType"_L1), TillTypeLine::fromJson),
        .byCategory = looseObjects(json.value("byCategory"_L1),
                                   [](const QJsonObject& c) {
                                       return TillCategoryLine{.categoryId = textOf(c, "categoryId"_L1),
                                                               .name = looseString(c, "name"_L1),
                                                               .quantity = textOf(c, "quantity"_L1),
                                                               .amount = textOf(c, "amount"_L1)};
                                   }),
        .cashLines = looseObjects(json.value("cashLines"_L1),
                                  [](const QJsonObject& c) {
                                      return TillCashLine{.code = looseString(c, "code"_L1),
                                                          .name = looseString(c, "name"_L1),
                                                          .amount = textOf(c, "amount"_L1)};
                                  }),
        .cashExpected = textOf(json, "cashExpected"_L1),
        .paymentCorrections =
            looseObjects(json.value("paymentCorrections"_L1),
                         [](const QJsonObject& c) {
                             return TillPaymentCorrection{.number = textOf(c, "number"_L1),
                                                          .orderNo = textOf(c, "orderNo"_L1),
                                                          .cash = textOf(c, "cash"_L1),
                                                          .before = waysOf(c.value("before"_L1)),
                                                          .after = waysOf(c.value("after"_L1)),
                                                          .reason = textOf(c, "reason"_L1)};
                         }),
        .cashOperations = looseObjects(json.value("cashOperations"_L1), [](const QJsonObject& o) {
            return TillCashOperationGroup{.typeId = textOf(o, "typeId"_L1),
                                          .name = looseString(o, "name"_L1),
                                          .operations = countOf(o, "operations"_L1),
                                          .direction = looseString(o, "direction"_L1),
                                          .amount = textOf(o, "amount"_L1)};
        })};
    if (const QJsonValue kaspi = json.value("kaspiTransfers"_L1); kaspi.isObject()) {
        report.hasKaspiTransfers = true;
        report.kaspiTransfers = textOf(kaspi.toObject(), "amount"_L1);
    }
    if (const QJsonValue noRevenue = json.value("noRevenue"_L1); noRevenue.isObject()) {
        report.hasNoRevenue = true;
        report.noRevenueOrders = countOf(noRevenue.toObject(), "orders"_L1);
        report.noRevenueCost = textOf(noRevenue.toObject(), "cost"_L1);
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
    TillShift shift{.id = textOf(json, "id"_L1).value_or(QString()),
                    .number = textOf(json, "number"_L1),
                    .status = looseString(json, "status"_L1),
                    .restaurantId = looseOptString(json, "restaurantId"_L1),
                    .businessDate = looseText(json, u"businessDate"_s),
                    .openedAt = tillMoment(json.value("openedAt"_L1)),
                    .closedAt = tillMoment(json.value("closedAt"_L1)),
                    .cashierName = textOf(json, "cashierName"_L1),
                    .acceptedByName = textOf(json, "acceptedByName"_L1),
                    .acceptedAt = tillMoment(json.value("acceptedAt"_L1)),
                    .acceptComment = textOf(json, "acceptComment"_L1),
                    .blind = isTrue(json, "blind"_L1),
                    .undistributed = textOf(json, "undistributed"_L1),
                    .cashRequired = isTrue(json, "cashRequired"_L1),
                    .cashNotRequired = json.value("cashRequired"_L1) == QJsonValue(false),
                    .cashAccepted = textOf(json, "cashAcceptedAt"_L1).has_value(),
                    .cashAcceptedAt = tillMoment(json.value("cashAcceptedAt"_L1)),
                    .cashAcceptedByName = textOf(json, "cashAcceptedByName"_L1),
                    .cashCounted = textOf(json, "cashCounted"_L1),
                    .cashDifference = textOf(json, "cashDifference"_L1),
                    .cashComment = textOf(json, "cashComment"_L1),
                    .openingExpected = textOf(json, "openingExpected"_L1),
                    .openingCounted = textOf(json, "openingCounted"_L1),
                    .openingDifference = textOf(json, "openingDifference"_L1),
                    .openingReason = textOf(json, "openingReason"_L1),
                    .closingExpected = textOf(json, "closingExpected"_L1),
                    .closingCounted = textOf(json, "closingCounted"_L1),
                    .closingDifference = textOf(json, "closingDifference"_L1),
                    .closingReason = textOf(json, "closingReason"_L1),
                    .closedByOther = isTrue(json, "closedByOther"_L1),
                    .threshold = textOf(json, "threshold"_L1),
                    .mixupHints = looseObjects(
                        json.value("mixupHints"_L1),
                        [](const QJsonObject& h) {
                            return TillMixupHint{.surplus = textOf(h, "surplus"_L1),
                                                 .amount = textOf(h, "amount"_L1),
                                                 .paymentTypeName = looseString(h, "paymentTypeName"_L1),
                                                 .orderNo = textOf(h, "orderNo"_L1),
                                                 .at = tillMoment(h.value("at"_L1)),
                                                 .byName = looseString(h, "byName"_L1)};
                        }),
                    .deductionId = textOf(json, "deductionId"_L1),
                    .deductionStatus = looseString(json, "deductionStatus"_L1),
                    .deductionCancelReason = textOf(json, "deductionCancelReason"_L1),
                    .openedByHandover = handoverOf(json.value("openedByHandover"_L1)),
                    .closedByHandover = handoverOf(json.value("closedByHandover"_L1)),
                    .checks = looseObjects(json.value("checks"_L1), TillTypeCheck::fromJson)};
    if (const QJsonValue report = json.value("report"_L1); report.isObject())
        shift.report = TillShiftReport::fromJson(report.toObject());
    return shift;
}

TillOperation TillOperation::fromJson(const QJsonObject& json) {
    return {.id = textOf(json, "id"_L1).value_or(QString()),
            .kind = looseString(json, "kind"_L1),
            .at = tillMoment(json.value("at"_L1)),
            .atText = looseString(json, "at"_L1),
            .title = looseString(json, "title"_L1),
            .payer = textOf(json, "payer"_L1),
            .byName = textOf(json, "byName"_L1),
            .detail = textOf(json, "detail"_L1),
            .comment = textOf(json, "comment"_L1),
            .amount = textOf(json, "amount"_L1),
            .orderId = textOf(json, "orderId"_L1)};
}

QList<TillAccount> tillAccounts(const QList<QJsonObject>& accounts) {
    QList<TillAccount> out;
    out.reserve(accounts.size());
    for (const QJsonObject& account : accounts)
        out << TillAccount::fromJson(account);
    return out;
}
