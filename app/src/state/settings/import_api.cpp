/*
 * Builds the body of a file import, sends it for a preview or a load, and reads the answers into
 * records. A request becomes JSON in importBody(), with its options nested inside; the answers
 * pass through the member tables, helped by the small kinds below where a value needs more than a
 * plain read. The private calls take the controller as an argument and leave the shared import
 * steps to the guest import helpers. Recipe review flags are a separate pair of calls: list them
 * by status, then resolve one by its id.
 */
#include "state/settings/import_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/record_answers.h"
#include "state/common/record_fields.h"
#include "state/guests/guest_import_api.h"
#include "state/guests/import_answer_kinds.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A price as the server wrote it, a number by its exact digits; a number that may stand for
// other digits is no price to show.
struct SpecialPrice : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& price) {
        // A text is kept character for character, so "12.50" does not lose its last zero.
        // Everything else, an empty text included, is left to jsonDecimal.
        if (price.isString() && !price.toString().isEmpty())
            return price.toString();
        return jsonDecimal(price);
    }
};

// Sheet names of any kind, as texts.
struct SheetNames : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) {
        QStringList names;
        // A sheet named by a number, such as 2024, arrives as a JSON number, for which toString()
        // alone would give "". Each entry yields one name, because leaving one out would shift the
        // positions a sheet index counts by.
        for (const QJsonValue& name : list.toArray())
            names << (name.isString() ? name.toString() : name.toVariant().toString());
        return names;
    }
    static QJsonValue write(const QStringList& names) { return Texts::write(names); }
};

// A sheet's index from 0, held within int; none for anything else.
struct SheetIndex : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> sheet = jsonInteger(value);
        // 0 is a valid index, the first sheet; -1 gives none. The explicit Value is needed because
        // an int and std::nullopt have no common type in a conditional.
        return sheet && *sheet >= 0 ? Value(clampedInt(*sheet)) : std::nullopt;
    }
};

// Only the number of a list's entries is kept: a mark derived by the reader.
struct EntryCount : KindOf<qint64, true> {
    // ["a", "b", "c"] gives 3, and a value that is no array gives 0. The entries cannot be rebuilt
    // from their number, which is why the table marks the member read-only.
    static qint64 read(const QJsonValue& list) { return list.toArray().size(); }
};

// The "count" of an offer's object; none when the offer is not there.
struct OfferCount : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& offer) {
        if (!offer.isObject())
            return std::nullopt;
        // An offer that is there without a usable count gives 0, which stays distinct from none:
        // {} reads as 0, {"count": 4} as 4, and null as none.
        return jsonInteger(offer.toObject().value("count"_L1)).value_or(0);
    }
    // Mirrors read(), so a value survives the round trip: 4 becomes {"count": 4}, and none becomes
    // null, which reads as none again.
    static QJsonValue write(const Value& count) { return count ? QJsonValue(QJsonObject{{u"count"_s, *count}}) : QJsonValue(); }
};

} // namespace

// The two flags are always sent, so the result is never an empty object; the other members appear
// only when they are set.
QJsonObject ImportOptions::json() const {
    QJsonObject out{{u"includeUnsold"_s, includeUnsold}, {u"createMissingItems"_s, createMissingItems}};
    // The scope and its city go together: without a city neither key is sent.
    if (cityId) {
        out.insert(u"scopeType"_s, u"CITY"_s);
        out.insert(u"cityId"_s, *cityId);
    }
    // An empty suffix is an answer too: the offer was declined.
    if (aggregatorCopySuffix)
        out.insert(u"aggregatorCopySuffix"_s, *aggregatorCopySuffix);
    // Sent as true or not at all; the body never holds a false here.
    if (modifiersToAddons)
        out.insert(u"modifiersToAddons"_s, true);
    if (warehouseId)
        out.insert(u"warehouseId"_s, *warehouseId);
    if (aggregator)
        out.insert(u"aggregator"_s, *aggregator);
    return out;
}

RECORD_TABLE(ImportRow, FIELD(section, LooseString), FIELD(row, LooseCount), FIELD(name, LooseString),
             FIELD(action, LooseString), FIELD(errors, LooseTexts), FIELD(changes, LooseTexts), FIELD(notes, LooseTexts))

RECORD_TABLE(ImportChefCheck, FIELD(target, LooseString), FIELD(lineNo, LooseWhole), FIELD(message, LooseString))

RECORD_TABLE(ImportSpecialRow, FIELD(row, LooseCount), FIELD(name, LooseString), FIELD(price, SpecialPrice),
             FIELD(reason, LooseString))

RECORD_TABLE(ImportSection, FIELD(title, LooseString), FIELD(summary, LooseNested<ImportCounts>))

RECORD_TABLE(ImportCopySuffixOffer, FIELD(applied, LooseTrue), FIELD(pairs, LooseCount), FIELD(suffix, LooseString))

RECORD_TABLE(ImportPreview, FIELD(kind, LooseString), member<&R::sourceTitle, LooseString>("source.title"),
             member<&R::format, LooseString>("source.format"),
             member<&R::headerRow, import_answers::HeaderRow>("header"),
             member<&R::columns, LooseObjects<ImportColumn>>("header.columns"),
             FIELD(fields, LooseObjects<ImportField>), FIELD(sheets, SheetNames), FIELD(sheet, SheetIndex),
             FIELD(summary, LooseNested<ImportCounts>), FIELD(rows, LooseList<ImportRow>),
             FIELD(sections, LooseObjects<ImportSection>), FIELD(aggregatorCopies, LooseObjects<ImportSpecialRow>),
             FIELD(manual, LooseObjects<ImportSpecialRow>), FIELD(chefChecks, LooseObjects<ImportChefCheck>),
             member<&R::unsold, EntryCount>("unsold").readOnly(),
             member<&R::copySuffix, LooseOptNested<ImportCopySuffixOffer>>("offers.copySuffix"),
             member<&R::modifiersOffer, OfferCount>("offers.modifiers"))

RECORD_TABLE(ImportDocument, FIELD(id, LooseString), FIELD(docNo, LooseString), FIELD(warehouse, LooseString),
             FIELD(lines, LooseCount))

RECORD_TABLE(ImportResult, FIELD(batchId, LooseString), FIELD(kind, LooseString),
             FIELD(summary, LooseNested<ImportCounts>), FIELD(chefChecks, LooseObjects<ImportChefCheck>),
             FIELD(documents, LooseObjects<ImportDocument>))

QJsonObject ImportApi::importBody(const ImportRequest& request) {
    // Optional parts are left out rather than sent as null. The file's name, its content and the
    // options are always there.
    QJsonObject body;
    if (request.kind)
        body.insert(u"kind"_s, *request.kind);
    body.insert(u"fileName"_s, request.file.name);
    // Standard alphabet, padded, on one line.
    body.insert(u"content"_s, QString::fromLatin1(request.file.bytes.toBase64()));
    // An empty mapping is not sent at all, so the body does not claim a mapping without columns.
    if (!request.mapping.empty())
        body.insert(u"mapping"_s, request.mapping.json());
    body.insert(u"options"_s, request.options.json());
    // Tests whether a sheet was given, not its value, so the first sheet, 0, is sent too.
    if (request.sheet)
        body.insert(u"sheet"_s, *request.sheet);
    return body;
}

QString ImportApi::templateFileName(const QString& kind) {
    // The kind "STOCK" gives a name ending in "-stock.csv". QString::toLower() does not depend on
    // the user's locale, so the name is the same on every machine.
    return u"ovelka-"_s + kind.toLower() + u".csv"_s;
}

QCoro::Task<QByteArray> ImportApi::_template(BusinessController& c, QString kind) {
    return spreadsheetTemplate(c, apiPath({u"imports"_s, u"templates"_s, kind}));
}

QCoro::Task<ImportPreview> ImportApi::_preview(BusinessController& c, QJsonObject body) {
    // The type argument picks the table that reads the answer. Preview and load share one path and
    // differ in the helper that sends them; the load also takes a name.
    return importPreviewAnswer<ImportPreview>(c, u"/imports"_s, std::move(body));
}

QCoro::Task<ImportResult> ImportApi::_load(BusinessController& c, QJsonObject body, QString name) {
    return importLoadAnswer<ImportResult>(c, u"/imports"_s, std::move(body), std::move(name));
}

QCoro::Task<QList<ImportBatch>> ImportApi::_history(BusinessController& c) {
    return importBatches(c, u"/imports"_s);
}

QCoro::Task<QList<RecipeReviewFlag>> ImportApi::reviewFlags(QString status) const {
    // Two steps: the inner task fetches the raw objects, and answerRecords turns them into records
    // once they are in.
    return answerRecords<RecipeReviewFlag>(_reviewFlags(_c, std::move(status)));
}

QCoro::Task<QList<QJsonObject>> ImportApi::_reviewFlags(BusinessController& c, QString status) {
    // The status is a parameter held in the coroutine's frame and is not used again, so it can be
    // moved into the query.
    auto flagsCall = c.api().get(u"/recipe-review-flags"_s, ApiQuery{{u"status"_s, std::move(status)}});
    const QJsonValue answer = co_await std::move(flagsCall);
    co_return answerItems(answer);
}

QCoro::Task<void> ImportApi::resolveReviewFlag(QString flagId, QString resolution) const {
    return _resolveReviewFlag(_c, std::move(flagId), std::move(resolution));
}

QCoro::Task<void> ImportApi::_resolveReviewFlag(BusinessController& c, QString flagId, QString resolution) {
    // Built before sending: an id that cannot be a path segment fails through the task.
    const QString path = apiPath({u"recipe-review-flags"_s, flagId, u"resolve"_s});
    // The answer's body is not read; a failed call reaches the caller when the task is awaited.
    auto resolveCall = c.api().post(path, QJsonObject{{u"resolution"_s, resolution}});
    co_await std::move(resolveCall);
}
