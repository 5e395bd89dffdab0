/*
 * Turns the debt and till surplus answers into records through tables that pair each field with a
 * reader, and finds single rows in the lists read. Nested records need their own table too: a
 * list's table reads its entries through the entry's table. Day and Total add the two readings
 * that this code needs beyond the shared ones.
 */
#include "state/finance/employee_debt_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// A day as year-month-day; none for anything else.
struct Day : KindOf<std::optional<QDate>, true> {
    // toString() gives an empty text for a JSON value that is no string, and an empty text parses
    // to an invalid day, so a wrong type and an impossible date such as 2024-02-30 both end as
    // none.
    static Value read(const QJsonValue& value) {
        const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
        return day.isValid() ? Value(day) : std::nullopt;
    }
    static QJsonValue write(const Value& day) { return day ? QJsonValue(day->toString(Qt::ISODate)) : QJsonValue(); }
};

// A sum as the server wrote it; "0.00" when missing.
struct Total : KindOf<QString, true> {
    // The fallback repeats the field defaults of EmployeeDebtTotals, so totals with no sums
    // compare equal to a default-made one; change both together.
    static QString read(const QJsonValue& value) {
        return looseOptText(value).value_or(QStringLiteral("0.00"));
    }
};

} // namespace

RECORD_TABLE(EmployeeDebtEntry, FIELD(employeeId, LooseKey), FIELD(name, LooseString), FIELD(debt, LooseOptText),
             FIELD(toWithhold, LooseOptText), FIELD(open, LooseOptText), FIELD(ageDays, WholeWithin<>),
             FIELD(old, LooseTrue))

RECORD_TABLE(EmployeeDebtTotals, FIELD(debt, Total), FIELD(toWithhold, Total), FIELD(open, Total))

std::optional<EmployeeDebtEntry> EmployeeDebtList::of(const QString& employeeId) const {
    // The first match wins should an id occur twice, and the caller gets a copy.
    for (const EmployeeDebtEntry& entry : items)
        if (entry.employeeId == employeeId)
            return entry;
    return std::nullopt;
}

RECORD_TABLE(EmployeeDebtList, FIELD(items, LooseObjects<EmployeeDebtEntry>),
             FIELD(totals, LooseNested<EmployeeDebtTotals>))

RECORD_TABLE(EmployeeDebtOperation, FIELD(date, Day), FIELD(kind, LooseString), FIELD(label, LooseOptString),
             FIELD(restaurantName, LooseOptString), FIELD(amount, LooseOptText))

RECORD_TABLE(EmployeeDebtOperations, FIELD(opening, LooseOptText), FIELD(closing, LooseOptText),
             FIELD(items, LooseObjects<EmployeeDebtOperation>))

RECORD_TABLE(TillSurplus, FIELD(tillSessionId, LooseKey), FIELD(number, WholeWithin<>),
             FIELD(businessDate, Day), FIELD(restaurantName, LooseString), FIELD(cashierName, LooseOptString),
             FIELD(employeeId, LooseOptKey), FIELD(surplus, LooseOptText), FIELD(left, LooseOptText),
             FIELD(cashierDebt, LooseOptText))

std::optional<TillSurplus> TillSurplusList::of(const QString& tillSessionId) const {
    for (const TillSurplus& surplus : items)
        if (surplus.tillSessionId == tillSessionId)
            return surplus;
    return std::nullopt;
}

RECORD_TABLE(TillSurplusList, FIELD(items, LooseObjects<TillSurplus>))

RECORD_TABLE(RecordedEmployeeDebt, FIELD(transactionId, LooseOptKey))

DebtEmployee DebtEmployee::of(const StaffEmployee& employee) {
    return {.id = employee.id, .fullName = employee.fullName, .name = employee.name};
}
