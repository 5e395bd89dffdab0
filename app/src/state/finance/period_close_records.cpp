/*
 * Reads the closing checks, the month and week rows and the closing units through member tables,
 * and works out which unit codes stay on after a switch.
 */
#include "state/finance/period_close_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// A status as it came; "OPEN" when absent or empty.
struct StatusOrOpen : KindOf<QString, true> {
    static QString read(const QJsonValue& value) {
        // None and an empty text fall into one test, so a status that is no text also counts as
        // open.
        const QString status = LooseOptString::read(value).value_or(QString());
        return status.isEmpty() ? QStringLiteral("OPEN") : status;
    }
};

} // namespace

RECORD_TABLE(PeriodCheck, FIELD(code, LooseText), FIELD(message, LooseString), FIELD(count, LooseText))

RECORD_TABLE(PeriodChecks, FIELD(month, LooseString), FIELD(status, StatusOrOpen),
             FIELD(checks, LooseList<PeriodCheck>))

RECORD_TABLE(FinancialPeriodRow, FIELD(month, LooseString), FIELD(status, LooseString),
             FIELD(closingStartedAt, LooseOptString), FIELD(closedAt, LooseOptString))

RECORD_TABLE(FinancialWeekRow, FIELD(week, LooseString), FIELD(status, LooseString),
             FIELD(closingStartedAt, LooseOptString), FIELD(closedAt, LooseOptString))

RECORD_TABLE(ClosePeriodUnit, FIELD(unit, LooseString), FIELD(name, LooseString), FIELD(description, LooseString),
             FIELD(system, LooseTrue), FIELD(enabled, LooseTrue))

QStringList closePeriodCodes(const QList<ClosePeriodUnit>& units, const QString& unit, bool on) {
    // The switched unit takes `on`, whatever its stored flag; the others keep theirs. With DAY and
    // MONTH enabled, switching WEEK on gives all three, switching DAY off gives MONTH alone.
    QStringList codes;
    for (const ClosePeriodUnit& u : units)
        if (u.unit == unit ? on : u.enabled)
            codes << u.unit;
    return codes;
}
