#include "state/settings/import_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/record_answers.h"
#include "state/guests/guest_import_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

using import_answers::count;
using import_answers::text;
using import_answers::texts;

QList<ImportChefCheck> chefChecksOf(const QJsonValue& value) {
    QList<ImportChefCheck> checks;
    for (const QJsonObject& check : objectsIn(value))
        checks.append({.target = text(check, u"target"_s),
                       .lineNo = jsonInteger(check.value(u"lineNo"_s)),
                       .message = text(check, u"message"_s)});
    return checks;
}

QList<ImportSpecialRow> specialRowsOf(const QJsonValue& value) {
    QList<ImportSpecialRow> rows;
    for (const QJsonObject& row : objectsIn(value)) {
        ImportSpecialRow r{.row = count(row, u"row"_s), .name = text(row, u"name"_s), .reason = text(row, u"reason"_s)};
        // A decimal as the server wrote it, a number by its exact digits; a number that may stand
        // for other digits is no price to show.
        const QJsonValue price = row.value(u"price"_s);
        if (price.isString() && !price.toString().isEmpty())
            r.price = price.toString();
        else
            r.price = jsonDecimal(price);
        rows.append(r);
    }
    return rows;
}

} // namespace

QJsonObject ImportOptions::json() const {
    QJsonObject out{{u"includeUnsold"_s, includeUnsold}, {u"createMissingItems"_s, createMissingItems}};
    if (cityId) {
        out.insert(u"scopeType"_s, u"CITY"_s);
        out.insert(u"cityId"_s, *cityId);
    }
    // An empty suffix is an answer too: the offer was declined.
    if (aggregatorCopySuffix)
        out.insert(u"aggregatorCopySuffix"_s, *aggregatorCopySuffix);
    if (modifiersToAddons)
        out.insert(u"modifiersToAddons"_s, true);
    if (warehouseId)
        out.insert(u"warehouseId"_s, *warehouseId);
    if (aggregator)
        out.insert(u"aggregator"_s, *aggregator);
    return out;
}

ImportPreview ImportPreview::fromJson(const QJsonObject& answer) {
    ImportPreview p;
    p.kind = text(answer, u"kind"_s);
    const QJsonObject source = answer.value(u"source"_s).toObject();
    p.sourceTitle = text(source, u"title"_s);
    p.format = text(source, u"format"_s);
    auto [headerRow, columns] = import_answers::header(answer);
    p.headerRow = headerRow;
    p.columns = std::move(columns);
    p.fields = import_answers::fields(answer);
    // Names of any kind are shown as texts.
    for (const QJsonValue& name : answer.value(u"sheets"_s).toArray())
        p.sheets << (name.isString() ? name.toString() : name.toVariant().toString());
    if (const std::optional<qint64> sheet = jsonInteger(answer.value(u"sheet"_s)); sheet && *sheet >= 0)
        p.sheet = clampedInt(*sheet);
    p.summary = ImportCounts::fromJson(answer.value(u"summary"_s));
    p.rows = import_answers::rows<ImportRow>(answer, [](const QJsonObject& row) {
        return ImportRow{.section = text(row, u"section"_s),
                         .row = count(row, u"row"_s),
                         .name = text(row, u"name"_s),
                         .action = text(row, u"action"_s),
                         .errors = texts(row.value(u"errors"_s)),
                         .changes = texts(row.value(u"changes"_s)),
                         .notes = texts(row.value(u"notes"_s))};
    });
    for (const QJsonObject& section : objectsIn(answer.value(u"sections"_s)))
        p.sections.append({.title = text(section, u"title"_s),
                           .summary = ImportCounts::fromJson(section.value(u"summary"_s))});
    p.aggregatorCopies = specialRowsOf(answer.value(u"aggregatorCopies"_s));
    p.manual = specialRowsOf(answer.value(u"manual"_s));
    p.chefChecks = chefChecksOf(answer.value(u"chefChecks"_s));
    p.unsold = answer.value(u"unsold"_s).toArray().size();
    const QJsonObject offers = answer.value(u"offers"_s).toObject();
    if (offers.value(u"copySuffix"_s).isObject()) {
        const QJsonObject offer = offers.value(u"copySuffix"_s).toObject();
        p.copySuffix = ImportCopySuffixOffer{.applied = offer.value(u"applied"_s).toBool(false),
                                             .pairs = count(offer, u"pairs"_s),
                                             .suffix = text(offer, u"suffix"_s)};
    }
    if (offers.value(u"modifiers"_s).isObject())
        p.modifiersOffer = count(offers.value(u"modifiers"_s).toObject(), u"count"_s);
    return p;
}

ImportResult ImportResult::fromJson(const QJsonObject& answer) {
    ImportResult r{.batchId = text(answer, u"batchId"_s),
                   .kind = text(answer, u"kind"_s),
                   .summary = ImportCounts::fromJson(answer.value(u"summary"_s)),
                   .chefChecks = chefChecksOf(answer.value(u"chefChecks"_s)),
                   .documents = {}};
    for (const QJsonObject& document : objectsIn(answer.value(u"documents"_s)))
        r.documents.append({.id = text(document, u"id"_s),
                            .docNo = text(document, u"docNo"_s),
                            .warehouse = text(document, u"warehouse"_s),
                            .lines = count(document, u"lines"_s)});
    return r;
}

QJsonObject ImportApi::importBody(const ImportRequest& request) {
    QJsonObject body;
    if (request.kind)
        body.insert(u"kind"_s, *request.kind);
    body.insert(u"fileName"_s, request.file.name);
    // Standard alphabet, padded, on one line.
    body.insert(u"content"_s, QString::fromLatin1(request.file.bytes.toBase64()));
    if (!request.mapping.empty())
        body.insert(u"mapping"_s, request.mapping.json());
    body.insert(u"options"_s, request.options.json());
    if (request.sheet)
        body.insert(u"sheet"_s, *request.sheet);
    return body;
}

QString ImportApi::templateFileName(const QString& kind) {
    return u"ovelka-"_s + kind.toLower() + u".csv"_s;
}

QCoro::Task<QByteArray> ImportApi::_template(BusinessController& c, QString kind) {
    return spreadsheetTemplate(c, apiPath({u"imports"_s, u"templates"_s, kind}));
}

QCoro::Task<ImportPreview> ImportApi::_preview(BusinessController& c, QJsonObject body) {
    return importPreviewAnswer<ImportPreview>(c, u"/imports"_s, std::move(body));
}

QCoro::Task<ImportResult> ImportApi::_load(BusinessController& c, QJsonObject body, QString name) {
    return importLoadAnswer<ImportResult>(c, u"/imports"_s, std::move(body), std::move(name));
}

QCoro::Task<QList<ImportBatch>> ImportApi::_history(BusinessController& c) {
    return importBatches(c, u"/imports"_s);
}

QCoro::Task<QList<RecipeReviewFlag>> ImportApi::reviewFlags(QString status) const {
    return answerRecords<RecipeReviewFlag>(_reviewFlags(_c, std::move(status)));
}

QCoro::Task<QList<QJsonObject>> ImportApi::_reviewFlags(BusinessController& c, QString status) {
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
    auto resolveCall = c.api().post(path, QJsonObject{{u"resolution"_s, resolution}});
    co_await std::move(resolveCall);
}
