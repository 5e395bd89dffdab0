#include "state/finance/employee_debt_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QJsonObject& json, QLatin1StringView key) {
    return looseKey(json.value(key)).value_or(QString());
}

std::optional<int> smallWhole(const QJsonValue& value) {
    const std::optional<qint64> whole = jsonInteger(value);
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}

// A day as year-month-day; none for anything else.
std::optional<QDate> dayOf(const QJsonValue& value) {
    const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

QString totalOf(const QJsonObject& totals, QLatin1StringView key) {
    return looseOptText(totals.value(key)).value_or(u"0.00"_s);
}

} // namespace

EmployeeDebtEntry EmployeeDebtEntry::fromJson(const QJsonObject& json) {
    return {.employeeId = keyOf(json, "employeeId"_L1),
            .name = looseString(json, "name"_L1),
            .debt = looseOptText(json.value("debt"_L1)),
            .toWithhold = looseOptText(json.value("toWithhold"_L1)),
            .open = looseOptText(json.value("open"_L1)),
            .ageDays = smallWhole(json.value("ageDays"_L1)),
            .old = looseTrue(json.value("old"_L1))};
}

std::optional<EmployeeDebtEntry> EmployeeDebtList::of(const QString& employeeId) const {
    for (const EmployeeDebtEntry& entry : items)
        if (entry.employeeId == employeeId)
            return entry;
    return std::nullopt;
}

EmployeeDebtList EmployeeDebtList::fromJson(const QJsonObject& json) {
    const QJsonObject totals = json.value("totals"_L1).toObject();
    return {.items = looseObjects(json.value("items"_L1), EmployeeDebtEntry::fromJson),
            .totals = {.debt = totalOf(totals, "debt"_L1),
                       .toWithhold = totalOf(totals, "toWithhold"_L1),
                       .open = totalOf(totals, "open"_L1)}};
}

EmployeeDebtOperation EmployeeDebtOperation::fromJson(const QJsonObject& json) {
    return {.date = dayOf(json.value("date"_L1)),
            .kind = looseString(json, "kind"_L1),
            .label = looseOptString(json, "label"_L1),
            .restaurantName = looseOptString(json, "restaurantName"_L1),
            .amount = looseOptText(json.value("amount"_L1))};
}

EmployeeDebtOperations EmployeeDebtOperations::fromJson(const QJsonObject& json) {
    return {.opening = looseOptText(json.value("opening"_L1)),
            .closing = looseOptText(json.value("closing"_L1)),
            .items = looseObjects(json.value("items"_L1), EmployeeDebtOperation::fromJson)};
}

TillSurplus TillSurplus::fromJson(const QJsonObject& json) {
    return {.tillSessionId = keyOf(json, "tillSessionId"_L1),
            .number = smallWhole(json.value("number"_L1)),
            .businessDate = dayOf(json.value("businessDate"_L1)),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .cashierName = looseOptString(json, "cashierName"_L1),
            .employeeId = looseKey(json.value("employeeId"_L1)),
            .surplus = looseOptText(json.value("surplus"_L1)),
            .left = looseOptText(json.value("left"_L1)),
            .cashierDebt = looseOptText(json.value("cashierDebt"_L1))};
}

std::optional<TillSurplus> TillSurplusList::of(const QString& tillSessionId) const {
    for (const TillSurplus& surplus : items)
        if (surplus.tillSessionId == tillSessionId)
            return surplus;
    return std::nullopt;
}

TillSurplusList TillSurplusList::fromJson(const QJsonObject& json) {
    return {.items = looseObjects(json.value("items"_L1), TillSurplus::fromJson)};
}

RecordedEmployeeDebt RecordedEmployeeDebt::fromJson(const QJsonObject& json) {
    return {.transactionId = looseKey(json.value("transactionId"_L1))};
}

DebtEmployee DebtEmployee::of(const StaffEmployee& employee) {
    return {.id = employee.id, .fullName = employee.fullName, .name = employee.name};
}
