/*
 * Passes amounts in their API form to the shared display functions and names, field by field, how
 * a branch is read from JSON.
 */
#include "state/common/branch_records.h"

#include "state/common/record_fields.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString tenge(const Money& money) {
    return tenge(money.toApi());
}

QString tengeWhole(const Money& money) {
    return tengeWhole(money.toApi());
}

// ---- Records ------------------------------------------------------------------------------

RECORD_TABLE(Branch, FIELD(id, Id), FIELD(name, Text), FIELD(cityId, Id), FIELD(timezone, Text))
