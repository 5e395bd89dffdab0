#include "state/finance/similar_finance_name_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

SimilarFinanceName SimilarFinanceName::fromJson(const QJsonObject& json) {
    return {.name = looseString(json, "name"_L1)};
}
