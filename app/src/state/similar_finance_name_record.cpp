/*
 * Builds the record from a JSON object, taking its single text from "name".
 */
#include "state/similar_finance_name_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

SimilarFinanceName SimilarFinanceName::fromJson(const QJsonObject& json) {
    return {.name = looseString(json, "name"_L1)};
}
