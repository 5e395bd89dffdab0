#include "state/finance/cashflow_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

CashflowLine CashflowLine::fromJson(const QJsonObject& json) {
    return {.section = looseString(json, "section"_L1),
            .code = looseString(json, "code"_L1),
            .name = looseString(json, "name"_L1),
            .inflow = looseOptText(json, u"inflow"_s),
            .outflow = looseOptText(json, u"outflow"_s),
            .net = looseOptText(json, u"net"_s)};
}

CashflowPeriod CashflowPeriod::fromJson(const QJsonObject& json) {
    return {.period = looseString(json, "period"_L1),
            .openingBalance = looseOptText(json, u"openingBalance"_s),
            .inflow = looseOptText(json, u"inflow"_s),
            .outflow = looseOptText(json, u"outflow"_s),
            .closingBalance = looseOptText(json, u"closingBalance"_s),
            .lines = looseList(json, "lines"_L1, CashflowLine::fromJson)};
}

CashflowReport CashflowReport::fromJson(const QJsonObject& json) {
    CashflowReport report{.openingBalance = looseOptText(json, u"openingBalance"_s),
                          .inflow = looseOptText(json, u"inflow"_s),
                          .outflow = looseOptText(json, u"outflow"_s),
                          .closingBalance = looseOptText(json, u"closingBalance"_s),
                          .formula = looseString(json, "formula"_L1),
                          .lines = looseList(json, "lines"_L1, CashflowLine::fromJson),
                          .periods = looseList(json, "periods"_L1, CashflowPeriod::fromJson)};
    const QJsonObject sections = json.value("sections"_L1).toObject();
    static const QStringList known{u"OPERATING"_s, u"INVESTING"_s, u"FINANCING"_s, u"TRANSFER"_s};
    QStringList order;
    for (const QString& code : known)
        if (sections.contains(code))
            order << code;
    for (const QString& code : sections.keys())
        if (!known.contains(code))
            order << code;
    for (const QString& code : order)
        report.sections.append({code, looseOptText(sections, code)});
    return report;
}

QString CashflowOperation::signedAmount() const {
    bool inflowShown = false;
    if (inflow) {
        try {
            inflowShown = !Money::parse(*inflow).isZero();
        } catch (const std::exception&) {
            inflowShown = false;
        }
    }
    if (inflowShown)
        return *inflow;
    const QString text = outflow.value_or(u"0"_s);
    return text.startsWith(u'-') ? text : u"-"_s + text;
}

CashflowOperation CashflowOperation::fromJson(const QJsonObject& json) {
    return {.transactionId = looseKey(json.value("transactionId"_L1)).value_or(QString()),
            .type = looseString(json, "type"_L1),
            .documentRef = looseString(json, "documentRef"_L1),
            .comment = looseString(json, "comment"_L1),
            .businessDate = looseOptString(json, "businessDate"_L1),
            .occurredAt = looseOptString(json, "occurredAt"_L1),
            .inflow = looseOptText(json, u"inflow"_s),
            .outflow = looseOptText(json, u"outflow"_s)};
}

CashflowDrill CashflowDrill::fromJson(const QJsonObject& json) {
    const std::optional<qint64> count = jsonInteger(json.value("count"_L1));
    return {.items = looseList(json, "items"_L1, CashflowOperation::fromJson),
            .inflow = looseOptText(json, u"inflow"_s),
            .outflow = looseOptText(json, u"outflow"_s),
            .total = looseOptText(json, u"total"_s),
            .truncated = looseTrue(json.value("truncated"_L1)),
            .count = count ? int(std::clamp<qint64>(*count, 0, 1'000'000'000)) : 0};
}
