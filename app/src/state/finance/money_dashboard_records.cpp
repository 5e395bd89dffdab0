#include "state/finance/money_dashboard_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// The accounts when the answer has a list of them.
struct AccountList : KindOf<std::optional<QList<MoneyAccount>>, true> {
    static Value read(const QJsonValue& value) {
        return value.isArray() ? Value(moneyAccounts(value)) : std::nullopt;
    }
    static QJsonValue write(const Value& accounts) {
        return accounts ? LooseObjects<MoneyAccount>::write(*accounts) : QJsonValue();
    }
    static bool kept(const Value& a, const Value& b) {
        return a.has_value() == b.has_value() && (!a || LooseObjects<MoneyAccount>::kept(*a, *b));
    }
};

// How many entries a list has, clamped to int; its entries are not read.
struct EntryCount : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(value.toArray().size()); }
    static QJsonValue write(int) { return QJsonValue(); }
};

} // namespace

RECORD_TABLE(MoneyInTransit, FIELD(ageDays, ClampedInt))

RECORD_TABLE(MoneyDashboard, FIELD(accounts, AccountList), FIELD(totalSystem, LooseAmount),
             FIELD(pending, EntryCount).readOnly(), FIELD(unclassified, ClampedInt), FIELD(openIssues, ClampedInt),
             FIELD(inTransit, LooseList<MoneyInTransit>))
