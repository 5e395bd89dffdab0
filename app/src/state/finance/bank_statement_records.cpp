#include "state/finance/bank_statement_records.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

using namespace Qt::StringLiterals;

namespace {

// A count; absent or no number: 0.
int countOf(const QJsonValue& value) {
    return clampedInt(jsonWhole(value).value_or(0));
}

} // namespace

StatementEntry StatementEntry::fromJson(const QJsonObject& json) {
    return {.transactionId = looseKey(json.value("transactionId"_L1)).value_or(QString()),
            .day = looseOptString(json, "day"_L1),
            .side = looseOptText(json.value("side"_L1)),
            .comment = looseOptText(json.value("comment"_L1)),
            .amount = looseOptText(json.value("amount"_L1))};
}

StatementHint StatementHint::fromJson(const QJsonObject& json) {
    return {.kind = looseString(json, "kind"_L1),
            .id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseText(json, u"name"_s),
            .amount = looseOptText(json.value("amount"_L1)),
            .day = looseOptString(json, "day"_L1)};
}

bool StatementLine::incoming() const {
    return amount && tryTiynOf(*amount).value_or(0) > 0;
}

StatementLine StatementLine::fromJson(const QJsonObject& json) {
    const QJsonValue transaction = json.value("transaction"_L1);
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .lineNo = looseText(json, u"lineNo"_s),
            .day = looseOptString(json, "day"_L1),
            .amount = looseOptText(json.value("amount"_L1)),
            .counterparty = looseOptText(json.value("counterparty"_L1)),
            .counterpartyTaxId = looseOptText(json.value("counterpartyTaxId"_L1)),
            .purpose = looseOptText(json.value("purpose"_L1)),
            .status = looseString(json, "status"_L1),
            .matchedBy = looseOptString(json, "matchedBy"_L1),
            .transaction = transaction.isObject()
                               ? std::optional(StatementEntry::fromJson(transaction.toObject()))
                               : std::nullopt,
            .ignoreReason = looseOptText(json.value("ignoreReason"_L1)),
            .hints = looseObjects(json.value("hints"_L1), StatementHint::fromJson)};
}

BankStatement BankStatement::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .from = looseOptString(json, "from"_L1),
            .to = looseOptString(json, "to"_L1),
            .lines = countOf(json.value("lines"_L1)),
            .open = countOf(json.value("open"_L1)),
            .formatName = looseText(json, u"formatName"_s),
            .fileName = looseText(json, u"fileName"_s),
            .createdByName = looseText(json, u"createdByName"_s),
            .createdAt = looseOptString(json, "createdAt"_L1),
            .accountName = looseText(json, u"accountName"_s),
            .bankOpening = looseOptText(json.value("bankOpening"_L1)),
            .bankClosing = looseOptText(json.value("bankClosing"_L1)),
            .registerOpening = looseOptText(json.value("registerOpening"_L1)),
            .registerClosing = looseOptText(json.value("registerClosing"_L1)),
            .difference = looseOptText(json.value("difference"_L1)),
            .openSum = looseOptText(json.value("openSum"_L1)),
            .items = looseList(json, "items"_L1, StatementLine::fromJson),
            .registerOnly = looseObjects(json.value("registerOnly"_L1), StatementEntry::fromJson)};
}

StatementLineAction StatementLineAction::match(const QString& transactionId) {
    return {.action = u"match"_s, .body = QJsonObject{{u"transactionId"_s, transactionId}}};
}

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
    if (commission && commission->isPositive())
        body.insert(u"commission"_s, commission->toApi());
    if (day) {
        body.insert(u"periodFrom"_s, ymd(*day));
        body.insert(u"periodTo"_s, ymd(*day));
    }
    return {.action = u"settle"_s, .body = body};
}

StatementLineAction StatementLineAction::ignore(const QString& reason) {
    return {.action = u"ignore"_s, .body = QJsonObject{{u"reason"_s, reason}}};
}

StatementLineAction StatementLineAction::reopen() {
    return {.action = u"reopen"_s, .body = {}};
}
