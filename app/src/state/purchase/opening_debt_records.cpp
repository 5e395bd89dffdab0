/*
 * Reads opening debt documents, their snapshots and revisions through field tables, and builds the
 * body that a draft sends. The local readers accept the several forms in which an id, a number or
 * a link may come and bring each to one type, and the tables apply them field by field. The
 * draft's body is put together by hand, because its optional members follow different rules for
 * empty texts.
 */
#include "state/purchase/opening_debt_records.h"

#include "format/display_forms.h"
#include "state/common/model_reader.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Ids and numbers come as texts or as whole numbers.
struct KeyText : KindOf<QString> {
    static QString read(const QJsonValue& value) {
        if (value.isString())
            return value.toString();
        // Goes through Whole, so the number 42 becomes "42" and compares equal to an id sent as
        // that text.
        if (value.isDouble())
            return QString::number(Whole::read(value));
        record_fields::fail(u"an id text or a whole number"_s);
    }
};

// A document number, sent as a text or a whole number.
struct NumberKey : KindOf<qint64> {
    // Reading through KeyText first lets 17 and "17" both give 17.
    static qint64 read(const QJsonValue& value) { return KeyText::read(value).toLongLong(); }
};

// "set" as the documents say it: any value but null and false; a text or number as its key.
struct SetMark : KindOf<std::optional<QString>> {
    // Being set and being named are separate facts: "15" or 15 gives "15", while true or an object
    // gives a set but empty text. Test whether the optional holds a value, not whether its text is
    // empty.
    static Value read(const QJsonValue& value) {
        if (value == QJsonValue(false))
            return std::nullopt;
        return value.isString() || value.isDouble() ? KeyText::read(value) : QString();
    }
};

} // namespace

RECORD_TABLE(OpeningDebtLine, FIELD(supplierId, KeyText).orDefault(), FIELD(supplierName, Text).orDefault(),
             FIELD(amount, Decimal), FIELD(comment, Text))

RECORD_TABLE(OpeningDebt, FIELD(id, KeyText).orDefault(), FIELD(number, NumberKey).orDefault(),
             FIELD(asOf, Text).orDefault(), FIELD(status, Text).orDefault(),
             FIELD(lines, Records<OpeningDebtLine>).orDefault(), FIELD(total, Decimal),
             FIELD(postedByName, Text), FIELD(createdByName, Text), FIELD(deleted, Truth).orDefault(),
             FIELD(reversalOf, SetMark).orDefault(), FIELD(reversedBy, SetMark).orDefault(),
             FIELD(latestRevisionId, KeyText), FIELD(revisionNo, Whole).orDefault(), FIELD(comment, Text),
             FIELD(version, Whole))

RECORD_TABLE(OpeningDebtSnapshot::Line, FIELD(name, Text).orDefault(), FIELD(amount, Decimal))

RECORD_TABLE(OpeningDebtSnapshot, FIELD(asOf, Text).orDefault(), FIELD(total, Decimal),
             FIELD(lines, Records<R::Line>).orDefault())

RECORD_TABLE(OpeningDebtRevision, FIELD(revisionNo, KeyText).orDefault(), FIELD(action, Text).orDefault(),
             FIELD(versionId, KeyText).orDefault(), FIELD(createdAt, Text).orDefault(),
             FIELD(actorName, Text), FIELD(reason, Text), FIELD(before, Nested<OpeningDebtSnapshot>),
             FIELD(after, Nested<OpeningDebtSnapshot>))

QList<OpeningDebtRevision> OpeningDebtRevision::listOf(const QJsonObject& answer) {
    return JsonFields(answer).optRecords(u"items"_s, OpeningDebtRevision::fromJson);
}

// Written by hand: a line's comment and the reason go only when not empty.
QJsonObject OpeningDebtDraft::body() const {
    // Lines keep the draft's order, and a draft without lines still sends an empty array.
    QJsonArray sent;
    for (const OpeningDebtDraftLine& line : lines) {
        QJsonObject out{{u"supplierId"_s, line.supplierId}, {u"amount"_s, line.amount}};
        if (line.comment && !line.comment->isEmpty())
            out.insert(u"comment"_s, *line.comment);
        sent.append(out);
    }
    QJsonObject out{{u"asOf"_s, ymd(asOf)}, {u"lines"_s, sent}};
    // Unlike a line's comment and the reason, a document comment that is set goes even when empty,
    // so a revision carries it over unchanged.
    if (comment)
        out.insert(u"comment"_s, *comment);
    if (reason && !reason->isEmpty())
        out.insert(u"reason"_s, *reason);
    return out;
}
