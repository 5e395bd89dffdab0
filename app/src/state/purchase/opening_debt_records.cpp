#include "state/purchase/opening_debt_records.h"

#include "format/display_forms.h"
#include "state/common/model_reader.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Ids and numbers come as texts or as whole numbers.
std::optional<QString> optKey(const JsonFields& f, const QString& key) {
    const QJsonValue value = f.object().value(key);
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(f.integer(key));
    f.fail(key, u"an id text or a whole number"_s);
}

// "set" as the documents say it: any value but null and false.
std::optional<QString> optSet(const JsonFields& f, const QString& key) {
    const QJsonValue value = f.object().value(key);
    if (value.isNull() || value.isUndefined() || value == QJsonValue(false))
        return std::nullopt;
    if (value.isString() || value.isDouble())
        return optKey(f, key);
    return QString();
}

} // namespace

OpeningDebtLine OpeningDebtLine::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return {.supplierId = optKey(f, u"supplierId"_s).value_or(QString()),
            .supplierName = f.optText(u"supplierName"_s).value_or(QString()),
            .amount = f.optDecimal(u"amount"_s),
            .comment = f.optText(u"comment"_s)};
}

OpeningDebt OpeningDebt::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return {.id = optKey(f, u"id"_s).value_or(QString()),
            .number = optKey(f, u"number"_s).value_or(QString()).toLongLong(),
            .asOf = f.optText(u"asOf"_s).value_or(QString()),
            .status = f.optText(u"status"_s).value_or(QString()),
            .lines = f.optRecords(u"lines"_s, OpeningDebtLine::fromJson),
            .total = f.optDecimal(u"total"_s),
            .postedByName = f.optText(u"postedByName"_s),
            .createdByName = f.optText(u"createdByName"_s),
            .deleted = f.optTruth(u"deleted"_s).value_or(false),
            .reversalOf = optSet(f, u"reversalOf"_s),
            .reversedBy = optSet(f, u"reversedBy"_s),
            .latestRevisionId = optKey(f, u"latestRevisionId"_s),
            .revisionNo = f.optInteger(u"revisionNo"_s).value_or(1),
            .comment = f.optText(u"comment"_s),
            .version = f.optInteger(u"version"_s)};
}

OpeningDebtSnapshot OpeningDebtSnapshot::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return {.asOf = f.optText(u"asOf"_s).value_or(QString()),
            .total = f.optDecimal(u"total"_s),
            .lines = f.optRecords(u"lines"_s, [](const QJsonObject& line) {
                const JsonFields l(line);
                return Line{.name = l.optText(u"name"_s).value_or(QString()),
                            .amount = l.optDecimal(u"amount"_s)};
            })};
}

OpeningDebtRevision OpeningDebtRevision::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return {.revisionNo = optKey(f, u"revisionNo"_s).value_or(QString()),
            .action = f.optText(u"action"_s).value_or(QString()),
            .versionId = optKey(f, u"versionId"_s).value_or(QString()),
            .createdAt = f.optText(u"createdAt"_s).value_or(QString()),
            .actorName = f.optText(u"actorName"_s),
            .reason = f.optText(u"reason"_s),
            .before = f.optRecord(u"before"_s, OpeningDebtSnapshot::fromJson),
            .after = f.optRecord(u"after"_s, OpeningDebtSnapshot::fromJson)};
}

QList<OpeningDebtRevision> OpeningDebtRevision::listOf(const QJsonObject& answer) {
    return JsonFields(answer).optRecords(u"items"_s, OpeningDebtRevision::fromJson);
}

QJsonObject OpeningDebtDraft::body() const {
    QJsonArray sent;
    for (const OpeningDebtDraftLine& line : lines) {
        QJsonObject out{{u"supplierId"_s, line.supplierId}, {u"amount"_s, line.amount}};
        if (line.comment && !line.comment->isEmpty())
            out.insert(u"comment"_s, *line.comment);
        sent.append(out);
    }
    QJsonObject out{{u"asOf"_s, ymd(asOf)}, {u"lines"_s, sent}};
    if (comment)
        out.insert(u"comment"_s, *comment);
    if (reason && !reason->isEmpty())
        out.insert(u"reason"_s, *reason);
    return out;
}
