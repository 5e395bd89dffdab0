#include "state/finance/statement_format_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

StatementFormatTable StatementFormatTable::fromJson(const QJsonObject& json) {
    const QJsonValue comma = json.value("decimalComma"_L1);
    return {.name = looseOptString(json, "name"_L1),
            .encoding = looseOptString(json, "encoding"_L1),
            .delimiter = looseOptString(json, "delimiter"_L1),
            .skipRows = jsonInteger(json.value("skipRows"_L1)),
            .dateFormat = looseOptString(json, "dateFormat"_L1),
            .decimalComma = comma.isBool() ? std::optional(comma.toBool()) : std::nullopt,
            .dateColumn = looseKey(json.value("dateColumn"_L1)),
            .amountColumn = looseKey(json.value("amountColumn"_L1)),
            .inColumn = looseKey(json.value("inColumn"_L1)),
            .outColumn = looseKey(json.value("outColumn"_L1)),
            .purposeColumn = looseKey(json.value("purposeColumn"_L1)),
            .counterpartyColumn = looseKey(json.value("counterpartyColumn"_L1)),
            .taxIdColumn = looseKey(json.value("taxIdColumn"_L1)),
            .docNoColumn = looseKey(json.value("docNoColumn"_L1))};
}

StatementFormatRecord StatementFormatRecord::fromJson(const QJsonObject& json) {
    return {.id = looseOptString(json, "id"_L1),
            .name = looseText(json, u"name"_s),
            .active = json.value("active"_L1) != QJsonValue(false),
            .table = StatementFormatTable::fromJson(json.value("table"_L1).toObject())};
}

StatementFormats StatementFormats::fromJson(const QJsonObject& json) {
    return {.canEdit = looseTrue(json.value("canEdit"_L1)),
            .items = looseList(json, "items"_L1, StatementFormatRecord::fromJson)};
}
