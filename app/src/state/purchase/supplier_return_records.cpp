#include "state/purchase/supplier_return_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A text or a whole number as text; none when absent or empty.
std::optional<QString> linkOf(const QJsonObject& json, QLatin1StringView key) {
    const std::optional<QString> id = looseKey(json.value(key));
    return id && !id->isEmpty() ? id : std::nullopt;
}

// A decimal text or a number's digits; none when absent or empty.
std::optional<QString> decimalOf(const QJsonObject& json, QLatin1StringView key) {
    const std::optional<QString> text = looseOptText(json.value(key));
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

SupplierReturnLine SupplierReturnLine::fromJson(const QJsonObject& json) {
    const std::optional<QString> comment = looseOptString(json, "comment"_L1);
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .receiptLineId = looseKey(json.value("receiptLineId"_L1)),
            .itemName = looseString(json, "itemName"_L1),
            .qty = decimalOf(json, "qty"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .reasonCode = looseOptString(json, "reasonCode"_L1),
            .comment = comment && !comment->isEmpty() ? comment : std::nullopt};
}

SupplierReturn SupplierReturn::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .number = looseOptText(json.value("number"_L1)),
            .status = looseString(json, "status"_L1),
            .supplierName = looseString(json, "supplierName"_L1),
            .reason = looseString(json, "reason"_L1),
            .createdAt = looseInstant(json.value("createdAt"_L1)),
            .postedAt = looseInstant(json.value("postedAt"_L1)),
            .createdByName = looseOptString(json, "createdByName"_L1),
            .postedByName = looseOptString(json, "postedByName"_L1),
            .amount = decimalOf(json, "amount"_L1),
            .stockDocumentId = linkOf(json, "stockDocumentId"_L1),
            .correctedByReturnId = linkOf(json, "correctedByReturnId"_L1),
            .correctionOfReturnId = linkOf(json, "correctionOfReturnId"_L1),
            .lines = looseObjects(json.value("lines"_L1), SupplierReturnLine::fromJson)};
}

QJsonObject SupplierReturnCorrection::toJson() const {
    QJsonArray sent;
    for (const Line& l : lines) {
        QJsonObject line{{u"qty"_s, l.qty}};
        if (l.line.receiptLineId)
            line.insert(u"receiptLineId"_s, *l.line.receiptLineId);
        if (l.line.reasonCode)
            line.insert(u"reasonCode"_s, *l.line.reasonCode);
        if (l.line.comment)
            line.insert(u"comment"_s, *l.line.comment);
        sent.append(line);
    }
    QJsonObject body{{u"lines"_s, sent}};
    if (const QString trimmed = reason.trimmed(); !trimmed.isEmpty())
        body.insert(u"reason"_s, trimmed);
    return body;
}
