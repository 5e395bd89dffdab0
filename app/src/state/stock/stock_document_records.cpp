/*
 * Reads stock documents, their revisions, shortages and duplicate candidates from JSON through
 * field tables, and turns documents into the draft lines that are sent back. Members read by the
 * optional readers can stay absent, and much of the code keeps absent apart from empty, because a
 * draft line writes an empty text but leaves out an absent one. StockDocument::linked is the
 * shared step that folds empty into absent where that difference must vanish. A document also
 * keeps its raw object, which is what a later answer is merged into before everything is read
 * again.
 */
#include "state/stock/stock_document_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A member in its text form, as the history shows it: a text, a number's digits, "true" or
// "false"; none for null or absent, "" for a list or an object.
struct HistoryShown : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        if (value.isBool())
            return value.toBool() ? u"true"_s : u"false"_s;
        // A value that has no text form becomes "" here, so it stays distinct from the null or
        // missing member handled above.
        return looseOptText(value).value_or(QString());
    }
};
using HistoryText = OrEmpty<HistoryShown>;

// A whole number within int; none for anything else.
struct RevisionNo : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> revision = jsonInteger(value);
        // The narrowing to int happens only when clampedInt leaves the number unchanged, so an
        // out-of-range revision is dropped instead of being shown as a different number.
        return revision && *revision == clampedInt(*revision) ? Value(int(*revision)) : std::nullopt;
    }
};

// The lines when the answer has a list of them at all; none else.
struct DocumentLines : KindOf<std::optional<QList<StockDocumentLine>>, true> {
    using Lines = LooseList<StockDocumentLine>;
    static Value read(const QJsonValue& value) {
        // An empty list still counts as having lines; only a member that is not a list gives none.
        // lineList() hides this difference from callers that just iterate.
        return value.isArray() ? Value(Lines::read(value)) : std::nullopt;
    }
    static QJsonValue write(const Value& lines) { return lines ? Lines::write(*lines) : QJsonValue(); }
    static bool kept(const Value& a, const Value& b) {
        // The has_value comparison comes first, so *b is read only when both sides hold a list.
        // None and an empty list count as different.
        return a.has_value() == b.has_value() && (!a || Lines::kept(*a, *b));
    }
};

// One side of a revision, told only when both sides are objects.
template <bool After> struct RevisionSide : KindOf<std::optional<StockRevisionSnapshot>, true> {
    // Receives the whole revision, not one member, since the table binds it to the name "". Both
    // instances make the same check on both sides, so before and after are either both present or
    // both absent.
    static Value read(const QJsonValue& revision) {
        const QJsonValue before = revision.toObject().value("before"_L1);
        const QJsonValue after = revision.toObject().value("after"_L1);
        if (!before.isObject() || !after.isObject())
            return std::nullopt;
        return StockRevisionSnapshot::fromJson((After ? after : before).toObject());
    }
    static QJsonValue write(const Value& side) { return side ? recordBody(*side) : QJsonValue(); }
};

} // namespace

RECORD_TABLE(StockDocumentLine, FIELD(id, LooseOptKey), FIELD(lineNo, LooseOptText), FIELD(itemId, LooseOptKey),
             FIELD(itemName, LooseOptString), FIELD(role, LooseOptString), FIELD(origin, LooseOptString),
             FIELD(selectionId, LooseOptKey), FIELD(lotNo, LooseOptText), FIELD(comment, LooseOptString),
             FIELD(expiryDate, LooseOptString), FIELD(inputQty, LooseOptText), FIELD(inputUnit, LooseOptString),
             FIELD(baseQty, LooseOptText), FIELD(baseUnit, LooseOptString), FIELD(conversionFactor, LooseOptText),
             FIELD(inputUnitPrice, LooseOptText), FIELD(amount, LooseOptText), FIELD(costShare, LooseOptText),
             FIELD(receivedQty, LooseOptText), FIELD(inTransitQty, LooseOptText),
             FIELD(discrepancyReason, LooseOptString))

RECORD_TABLE(StockDocumentSelection, FIELD(id, LooseOptKey), FIELD(name, LooseString), FIELD(kind, LooseString),
             FIELD(itemType, LooseOptString), FIELD(itemId, LooseOptKey), FIELD(productVariantId, LooseOptKey),
             FIELD(modifierId, LooseOptKey), FIELD(inputQty, LooseOptText), FIELD(inputUnit, LooseOptString),
             FIELD(amount, LooseOptText))

RECORD_TABLE(StockDocumentRecost, FIELD(movementId, LooseOptKey), FIELD(documentId, LooseOptKey),
             FIELD(documentType, LooseString), FIELD(documentNo, LooseOptText), FIELD(amount, LooseOptText))

RECORD_TABLE(StockDocumentMovement, FIELD(id, LooseOptKey), FIELD(type, LooseString), FIELD(recostOf, LooseOptKey),
             FIELD(itemId, LooseOptKey), FIELD(quantity, LooseOptText), FIELD(baseUnit, LooseOptString),
             FIELD(amount, LooseOptText))

RECORD_TABLE(StockDocument, FIELD(id, LooseKey), FIELD(version, LooseWhole), FIELD(type, LooseString),
             FIELD(status, LooseString), FIELD(docNo, LooseOptText), FIELD(occurredAt, LooseInstant),
             FIELD(receivedAt, LooseInstant), FIELD(createdAt, LooseInstant), FIELD(postedAt, LooseInstant),
             FIELD(invoiceDate, LooseOptString), FIELD(warehouseId, LooseOptKey),
             FIELD(warehouseName, LooseOptString), FIELD(destinationWarehouseId, LooseOptKey),
             FIELD(destinationName, LooseOptString), FIELD(supplierId, LooseOptKey),
             FIELD(supplierName, LooseOptString), FIELD(externalNo, LooseOptText), FIELD(reasonCode, LooseOptString),
             FIELD(reasonName, LooseOptString), FIELD(expenseCategoryId, LooseOptKey),
             FIELD(createdByName, LooseOptString), FIELD(postedByName, LooseOptString),
             FIELD(totalAmount, LooseOptText), FIELD(comment, LooseOptString), FIELD(cancelReason, LooseOptString),
             FIELD(sourceType, LooseOptString), FIELD(sourceId, LooseOptKey),
             FIELD(reversalOfDocumentId, LooseOptKey), FIELD(reversedByDocumentId, LooseOptKey),
             FIELD(correctionOfDocumentId, LooseOptKey), FIELD(correctedByDocumentId, LooseOptKey),
             FIELD(settlementDocumentId, LooseOptKey), FIELD(latestRevisionId, LooseOptKey),
             FIELD(revisionNo, RevisionNo), FIELD(deleted, LooseTrue), FIELD(lines, DocumentLines),
             FIELD(selections, LooseObjects<StockDocumentSelection>),
             FIELD(recosts, LooseObjects<StockDocumentRecost>), FIELD(movements, LooseObjects<StockDocumentMovement>),
             member<&R::raw, WholeObject>("").readOnly())

std::optional<QString> StockDocument::linked(const std::optional<QString>& id) {
    // Serves for more than ids: the opening lines, the page cursor and the kept document's type
    // also use it to treat "" like a missing value.
    return id && !id->isEmpty() ? id : std::nullopt;
}

const QList<StockDocumentLine>& StockDocument::lineList() const {
    // Static, so the returned reference stays valid when there are no lines. Otherwise the
    // reference points into this document and must not outlive it or its current lines.
    static const QList<StockDocumentLine> none;
    return lines ? *lines : none;
}

// Rebuilds the draft from what was chosen when the document tells it, and from the plain lines
// only when there are neither outputs nor selections. With one OUTPUT line, two INPUT lines and
// one selection the result has two entries: the output and the selection. The INPUT lines are left
// out, as the selections stand for the input side.
QList<StockDraftLine> StockDraftLine::listOf(const StockDocument& document) {
    const bool processing = document.type == u"PROCESSING";
    QList<StockDraftLine> outputs;
    for (const StockDocumentLine& line : document.lineList())
        if (line.role == u"OUTPUT")
            outputs.append({.itemId = line.itemId,
                            .qty = line.inputQty,
                            .unit = line.inputUnit,
                            .role = u"OUTPUT"_s,
                            .costShare = line.costShare,
                            .name = line.itemName});
    QList<StockDraftLine> chosen;
    for (const StockDocumentSelection& selection : document.selections) {
        StockDraftLine line{.qty = selection.inputQty, .unit = selection.inputUnit, .name = selection.name};
        // The kind decides which single id is carried over, even if the selection has several. A
        // kind other than DISH or MODIFIER falls back to the item id.
        if (selection.kind == u"DISH")
            line.productVariantId = selection.productVariantId;
        else if (selection.kind == u"MODIFIER")
            line.modifierId = selection.modifierId;
        else
            line.itemId = selection.itemId;
        // In other document types the role stays absent, so toJson writes no "role" for these
        // lines.
        if (processing)
            line.role = u"INPUT"_s;
        chosen.append(line);
    }
    // Outputs come before selections whatever their order in the document; within each group the
    // document's order is kept.
    if (!outputs.isEmpty() || !chosen.isEmpty())
        return outputs + chosen;
    QList<StockDraftLine> lines;
    for (const StockDocumentLine& line : document.lineList()) {
        // sentOf leaves out comment and name, so both are added here. Role and cost share are not
        // carried on this path.
        StockDraftLine draft = sentOf(line);
        draft.comment = line.comment;
        draft.name = line.itemName;
        lines.append(draft);
    }
    return lines;
}

// Copies the texts as they stand, so an empty lot number stays "" and is written as such. The
// initializers here and in openingOf must follow the struct's declaration order, or C++20 rejects
// them.
StockDraftLine StockDraftLine::sentOf(const StockDocumentLine& line) {
    return {.itemId = line.itemId,
            .qty = line.inputQty,
            .unit = line.inputUnit,
            .unitPrice = line.inputUnitPrice,
            .lotNo = line.lotNo,
            .expiryDate = line.expiryDate};
}

// Unlike sentOf, empty quantity, price, lot and expiry become absent and so drop out of the JSON.
// The item id and unit are still copied unchanged, and the name is added.
StockDraftLine StockDraftLine::openingOf(const StockDocumentLine& line) {
    return {.itemId = line.itemId,
            .qty = StockDocument::linked(line.inputQty),
            .unit = line.inputUnit,
            .unitPrice = StockDocument::linked(line.inputUnitPrice),
            .lotNo = StockDocument::linked(line.lotNo),
            .expiryDate = StockDocument::linked(line.expiryDate),
            .name = line.itemName};
}

bool StockDraftLine::output() const {
    // An absent role compares unequal to the text, so a line without a role is not an output.
    return role == u"OUTPUT";
}

QJsonObject StockDraftLine::toJson() const {
    QJsonObject json;
    // Leaves out an absent value but writes an empty one, so callers that want "" omitted must
    // fold it beforehand, as openingOf does. Quantities and prices go out as JSON strings, which
    // keeps their digits exact.
    const auto put = [&json](QLatin1StringView key, const std::optional<QString>& value) {
        if (value)
            json.insert(key, *value);
    };
    // The name is not among the written members: it serves the draft on this side only and is lost
    // in a round trip through this JSON.
    put("itemId"_L1, itemId);
    put("productVariantId"_L1, productVariantId);
    put("modifierId"_L1, modifierId);
    put("qty"_L1, qty);
    put("unit"_L1, unit);
    put("unitPrice"_L1, unitPrice);
    put("lotNo"_L1, lotNo);
    put("expiryDate"_L1, expiryDate);
    put("comment"_L1, comment);
    put("role"_L1, role);
    put("costShare"_L1, costShare);
    return json;
}

QJsonArray StockDraftLine::listToJson(const QList<StockDraftLine>& lines) {
    QJsonArray json;
    for (const StockDraftLine& line : lines)
        json.append(line.toJson());
    return json;
}

std::optional<QString> stockNextCursor(const QJsonObject& page) {
    // An empty cursor counts as no cursor, so a caller can take any returned value as one to ask
    // the next page with.
    return StockDocument::linked(looseOptString(page, "nextCursor"_L1));
}

RECORD_TABLE(StockDocumentPage, FIELD(items, LooseList<StockDocument>), FIELD(nextCursor, Filled<LooseOptString>))

RECORD_TABLE(StockRevisionSnapshot::Line, FIELD(name, HistoryText), FIELD(qty, HistoryText), FIELD(unit, HistoryShown))

RECORD_TABLE(StockRevisionSnapshot, FIELD(occurredAt, LooseInstant), FIELD(totalAmount, LooseOptText),
             FIELD(lines, LooseList<StockRevisionSnapshot::Line>))

// The snapshots are read from the revision's object: a change is told only between two of them.
RECORD_TABLE(StockRevision, FIELD(revisionNo, HistoryText), FIELD(action, HistoryText), FIELD(versionId, LooseOptKey),
             FIELD(createdAt, LooseInstant), FIELD(actorName, HistoryShown), FIELD(reason, HistoryShown),
             member<&R::before, RevisionSide<false>>("").readOnly(),
             member<&R::after, RevisionSide<true>>("").readOnly())

QList<StockRevision> StockRevision::listFromJson(const QJsonObject& answer) {
    // Each row goes through the table above, so the check that both snapshots exist is made per
    // revision and one incomplete row does not affect the others.
    return looseList(answer, "items"_L1, StockRevision::fromJson);
}

// The member is bound by hand because its JSON name, "short", is a C++ keyword and cannot name a
// field.
RECORD_TABLE(StockShortage, FIELD(itemName, LooseString), member<&R::shortQty, LooseOptText>("short"),
             FIELD(baseUnit, LooseString))

RECORD_TABLE(StockDuplicateCandidate, FIELD(documentId, HistoryText), FIELD(path, LooseString),
             FIELD(externalNo, HistoryText), FIELD(supplierName, HistoryText), FIELD(warehouseName, HistoryText),
             FIELD(occurredAt, LooseInstant))

QList<StockDuplicateCandidate> StockDuplicateCandidate::listFromDetails(const QJsonObject& details) {
    return looseList(details, "candidates"_L1, StockDuplicateCandidate::fromJson);
}

// Gathers one record from three objects: the type comes from first, the time, supplier and comment
// from body, and the reason and lines from view. A value present in a different object from the
// one named here is not picked up.
KeptStockDocument KeptStockDocument::fromPress(const QJsonObject& first, const QJsonObject& body,
                                               const QJsonObject& view) {
    const std::optional<QString> type = StockDocument::linked(looseOptString(first, "type"_L1));
    // A missing type and an empty one both end as WRITE_OFF, because linked folds "" into none
    // before the default applies.
    return {.type = type.value_or(u"WRITE_OFF"_s),
            .occurredAt = looseInstant(body.value("occurredAt"_L1)),
            .supplierName = looseOptString(body, "supplierName"_L1),
            .comment = looseOptString(body, "comment"_L1),
            .reason = looseOptString(view, "reason"_L1),
            .lines = looseList(view, "lines"_L1, [](const QJsonObject& line) {
                return Line{.name = looseOptString(line, "name"_L1),
                            .qty = looseOptText(line.value("qty"_L1)),
                            .unit = looseOptString(line, "unit"_L1)};
            })};
}

// Lays the answer's members over this document's and returns a new document; this one is
// unchanged. Members the answer lacks survive: version 3 with a comment, answered by version 4
// alone, gives version 4 with the same comment. The merge is one level deep, so a "lines" list in
// the answer replaces the old list whole, and a null replaces a value.
StockDocument StockDocument::withAnswer(const StockDocument& answer) const {
    QJsonObject merged = raw;
    for (auto it = answer.raw.begin(); it != answer.raw.end(); ++it)
        merged.insert(it.key(), it.value());
    // Reading the merged object again keeps the typed fields and raw in step. Only raw is merged,
    // so a change made to a typed field alone does not reach the result.
    return fromJson(merged);
}

StockDocument StockDocument::found(const SearchDocument& document) {
    // Goes through the same table as any other document, so raw is filled too and withAnswer can
    // later merge into the result.
    return fromJson(document.raw);
}
