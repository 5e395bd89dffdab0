/*
 * Reads a bank statement with its lines, hints and register entries, and builds the requests that
 * act on a line. Reading is lenient and settled by the kind beside each member. The action
 * builders send nothing and check nothing: each returns a path segment with its body for the
 * caller to send.
 */
#include "state/finance/bank_statement_records.h"

#include "format/display_forms.h"
#include "state/common/money.h"
#include "state/finance/finance_kinds.h"

using namespace Qt::StringLiterals;

namespace {

// A count; absent or no number: 0.
struct Count : KindOf<int, true> {
    // The 0 is put in before narrowing, so clampedInt gets a number in every case.
    static int read(const QJsonValue& value) { return clampedInt(jsonWhole(value).value_or(0)); }
};

} // namespace

RECORD_TABLE(StatementEntry, FIELD(transactionId, LooseKey), FIELD(day, LooseOptString), FIELD(side, LooseOptText),
             FIELD(comment, LooseOptText), FIELD(amount, LooseOptText))

RECORD_TABLE(StatementHint, FIELD(kind, LooseString), FIELD(id, LooseKey), FIELD(name, LooseText),
             FIELD(amount, LooseOptText), FIELD(day, LooseOptString))

bool StatementLine::incoming() const {
    // "1500" gives true; "0", "-1500", an absent amount and an unreadable text give false. False
    // therefore does not prove that money went out.
    return amount && tryTiynOf(*amount).value_or(0) > 0;
}

// LooseObjects drops a hint that is no map, while LooseList keeps such an entry of a statement's
// items as an empty line: a map followed by a 5 gives one hint, but two lines.
RECORD_TABLE(StatementLine, FIELD(id, LooseKey), FIELD(lineNo, LooseText), FIELD(day, LooseOptString),
             FIELD(amount, LooseOptText), FIELD(counterparty, LooseOptText), FIELD(counterpartyTaxId, LooseOptText),
             FIELD(purpose, LooseOptText), FIELD(status, LooseString), FIELD(matchedBy, LooseOptString),
             FIELD(transaction, LooseOptNested<StatementEntry>), FIELD(ignoreReason, LooseOptText),
             FIELD(hints, LooseObjects<StatementHint>))

RECORD_TABLE(BankStatement, FIELD(id, LooseKey), FIELD(from, LooseOptString), FIELD(to, LooseOptString),
             FIELD(lines, Count), FIELD(open, Count), FIELD(formatName, LooseText), FIELD(fileName, LooseText),
             FIELD(createdByName, LooseText), FIELD(createdAt, LooseOptString), FIELD(accountName, LooseText),
             FIELD(bankOpening, LooseOptText), FIELD(bankClosing, LooseOptText),
             FIELD(registerOpening, LooseOptText), FIELD(registerClosing, LooseOptText),
             FIELD(difference, LooseOptText), FIELD(openSum, LooseOptText), FIELD(items, LooseList<StatementLine>),
             FIELD(registerOnly, LooseObjects<StatementEntry>))

StatementLineAction StatementLineAction::match(const QString& transactionId) {
    return {.action = u"match"_s, .body = QJsonObject{{u"transactionId"_s, transactionId}}};
}

// The side's type picks the key the id is sent under: "SUPPLIER" with "s1" gives {"supplierId":
// "s1"}. Any unknown type, also one in another letter case, falls through to counterAccountId.
StatementLineAction StatementLineAction::post(const QString& sideType, const QString& id) {
    const QString key = sideType == u"CATEGORY"   ? u"categoryId"_s
                        : sideType == u"SUPPLIER" ? u"supplierId"_s
                                                  : u"counterAccountId"_s;
    return {.action = u"post"_s, .body = QJsonObject{{key, id}}};
}

StatementLineAction StatementLineAction::settle(const QString& clearingAccountId,
                                                const std::optional<Money>& commission,
                                                const std::optional<QDate>& day) {
    QJsonObject body{{u"clearingAccountId"_s, clearingAccountId}};
    // A zero or negative commission is left out just like a missing one, so the body does not tell
    // them apart.
    if (commission && commission->isPositive())
        body.insert(u"commission"_s, commission->toApi());
    // Both ends are set together or not at all, so a period never goes out half open.
    if (day) {
        body.insert(u"periodFrom"_s, ymd(*day));
        body.insert(u"periodTo"_s, ymd(*day));
    }
    return {.action = u"settle"_s, .body = body};
}

StatementLineAction StatementLineAction::ignore(const QString& reason) {
    return {.action = u"ignore"_s, .body = QJsonObject{{u"reason"_s, reason}}};
}

// The action's name says it all; the body is an empty object.
StatementLineAction StatementLineAction::reopen() {
    return {.action = u"reopen"_s, .body = {}};
}
