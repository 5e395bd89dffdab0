/*
 * Turns a picked table file and the user's column choices into one JSON body, posts it for a
 * preview or a load, and reads the answers into records through the tables below. Column choices
 * gather in the mapping, where both forms of choose go through set; _guestBody then packs file,
 * mapping and options into the shape that preview and load share. The coroutines take paths,
 * bodies and names by value, so these live in the coroutine's frame across the wait, but they hold
 * the central state by reference, so it must outlive the call.
 */
#include "state/guests/guest_import_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"
#include "state/finance/finance_kinds.h"
#include "state/guests/import_answer_kinds.h"
#include "state/settings/import_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The answer has the object at all.
struct IsObject : KindOf<bool, true> {
    // Looks only at the value's kind: an empty object gives true, while null, a text or a list
    // gives false.
    static bool read(const QJsonValue& value) { return value.isObject(); }
};

} // namespace

RECORD_TABLE(GuestImportColumn, FIELD(index, ClampedInt), FIELD(header, LooseString),
             FIELD(field, Filled<LooseOptString>))

RECORD_TABLE(GuestImportField, FIELD(field, LooseString), FIELD(label, LooseString),
             FIELD(required, LooseTrue))

RECORD_TABLE(GuestImportIgnored, FIELD(index, ClampedInt), FIELD(header, LooseString),
             FIELD(reason, LooseString))

RECORD_TABLE(GuestImportRow, FIELD(row, LooseCount), FIELD(action, LooseString), FIELD(phone, LooseString),
             FIELD(name, LooseString), FIELD(errors, LooseTexts), FIELD(changes, LooseTexts),
             FIELD(notes, LooseTexts))

RECORD_TABLE(GuestImportCounts, FIELD(create, LooseCount), FIELD(update, LooseCount),
             FIELD(unchanged, LooseCount), FIELD(skip, LooseCount), FIELD(error, LooseCount))

void GuestImportMapping::set(const QString& field, std::optional<int> column) {
    // Keeps at most one entry per field: a repeated choice overwrites the column in place, so the
    // entry stays where the field was first changed.
    for (auto& entry : _entries)
        if (entry.first == field) {
            entry.second = column;
            return;
        }
    _entries.append({field, column});
}

void GuestImportMapping::choose(const std::optional<QString>& had, const QString& field, int column) {
    // Say column 2 fed "phone" and the user picks "name": "phone" is set to none and "name" to 2.
    // Picking the same field again skips the release and only records the column; picking the
    // empty field only releases "phone".
    if (had && *had != field)
        set(*had, std::nullopt);
    if (!field.isEmpty())
        set(field, column);
}

void GuestImportMapping::choose(const QList<GuestImportColumn>& columns, int column, const QString& field) {
    std::optional<QString> had;
    // The column's field comes from the given reading, not from the changes recorded so far. With
    // no column of that index, had stays none and nothing is released; if an index repeats, the
    // last one wins.
    for (const GuestImportColumn& c : columns)
        if (c.index == column)
            had = c.field;
    choose(had, field, column);
}

QJsonObject GuestImportMapping::json() const {
    QJsonObject out;
    // A field taken from no column is written as an explicit null, which keeps it apart from a
    // field the user never touched, whose key is absent. QJsonObject sorts its keys, so the order
    // of the changes does not reach the body.
    for (const auto& [field, column] : _entries)
        out.insert(field, column ? QJsonValue(*column) : QJsonValue(QJsonValue::Null));
    return out;
}

QJsonObject GuestImportOptions::json() const {
    QJsonObject out{{u"source"_s, source}};
    // Unlike the mapping's null, an unset city leaves its key out altogether; the source is sent
    // even when empty.
    if (cityId)
        out.insert(u"cityId"_s, *cityId);
    return out;
}

// hasSource reads the "source" object itself, so an answer without a source can be told from one
// whose title is empty. The columns sit inside "header" and the ignored ones under
// "ignoredColumns", so these keys differ from the member names.
RECORD_TABLE(GuestImportPreview, member<&R::hasSource, IsObject>("source").readOnly(),
             member<&R::sourceTitle, LooseString>("source.title"),
             member<&R::format, LooseString>("source.format"),
             member<&R::headerRow, import_answers::HeaderRow>("header"),
             member<&R::columns, LooseObjects<GuestImportColumn>>("header.columns"),
             FIELD(fields, LooseObjects<GuestImportField>),
             member<&R::ignored, LooseObjects<GuestImportIgnored>>("ignoredColumns"),
             FIELD(rows, LooseList<GuestImportRow>), FIELD(summary, LooseNested<GuestImportCounts>))

RECORD_TABLE(GuestImportResult, FIELD(summary, LooseNested<GuestImportCounts>), FIELD(kind, LooseString))

RECORD_TABLE(GuestImportBatch, FIELD(id, LooseString), FIELD(fileName, LooseString), FIELD(kind, LooseString),
             FIELD(createdAt, LooseString), FIELD(createdBy, LooseString), FIELD(created, LooseCount),
             FIELD(updated, LooseCount), FIELD(failed, LooseCount))

QJsonObject GuestImportApi::_guestBody(const QString& kind, const PickedGuestFile& file,
                                       const GuestImportMapping& mapping, const GuestImportOptions& options) {
    // Base64 yields ASCII only, so the Latin-1 conversion loses nothing whatever the file's own
    // encoding is. The text is about a third longer than the file: 300 bytes become 400
    // characters.
    QJsonObject body{{u"kind"_s, kind},
                     {u"fileName"_s, file.name},
                     {u"content"_s, QString::fromLatin1(file.bytes.toBase64())}};
    if (!mapping.empty())
        body.insert(u"mapping"_s, mapping.json());
    body.insert(u"options"_s, options.json());
    return body;
}

QString GuestImportApi::templateFileName(const QString& kind) {
    // toLower gives a new string, so replace leaves the caller's kind as it was; "A_B" becomes
    // "a-b" between the prefix and the ending.
    return u"ovelka-"_s + kind.toLower().replace(u'_', u'-') + u".csv"_s;
}

QCoro::Task<QByteArray> spreadsheetTemplate(BusinessController& c, QString path) {
    auto textCall = c.api().getText(path);
    // Adding the mark to the text before the conversion makes it the first three bytes, EF BB BF;
    // an empty template still gives those three.
    const QString text = co_await std::move(textCall);
    // getText took off one leading mark.
    co_return (QChar(0xFEFF) + text).toUtf8();
}

QCoro::Task<QByteArray> GuestImportApi::_template(BusinessController& c, QString kind) {
    return spreadsheetTemplate(c, apiPath({u"guest-imports"_s, u"templates"_s, kind}));
}

template <class Record>
QCoro::Task<Record> importPreviewAnswer(BusinessController& c, QString base, QJsonObject body) {
    // A preview writes nothing, so it goes by a plain post without an operation name, unlike the
    // load.
    auto previewCall = c.api().post(base + u"/preview"_s, body);
    const QJsonValue answer = co_await std::move(previewCall);
    co_return Record::fromJson(answerObject(answer));
}

template <class Record>
QCoro::Task<Record> importLoadAnswer(BusinessController& c, QString base, QJsonObject body, QString name) {
    auto loadCall = c.api().postOnce(base, body, name);
    const QJsonValue answer = co_await std::move(loadCall);
    co_return Record::fromJson(answerObject(answer));
}

// The template bodies are seen only in this source file, so other units link against just these
// four instances. A further record type needs its own line here, or its callers fail to link.
template QCoro::Task<GuestImportPreview> importPreviewAnswer(BusinessController&, QString, QJsonObject);
template QCoro::Task<ImportPreview> importPreviewAnswer(BusinessController&, QString, QJsonObject);
template QCoro::Task<GuestImportResult> importLoadAnswer(BusinessController&, QString, QJsonObject, QString);
template QCoro::Task<ImportResult> importLoadAnswer(BusinessController&, QString, QJsonObject, QString);

QCoro::Task<QList<GuestImportBatch>> importBatches(BusinessController& c, QString base) {
    auto historyCall = c.api().get(base);
    const QJsonValue answer = co_await std::move(historyCall);
    // Batches keep the order in which the answer lists them; no sorting is done here.
    QList<GuestImportBatch> batches;
    for (const QJsonObject& item : answerItems(answer))
        batches.append(GuestImportBatch::fromJson(item));
    co_return batches;
}

QCoro::Task<GuestImportPreview> GuestImportApi::_preview(BusinessController& c, QJsonObject body) {
    return importPreviewAnswer<GuestImportPreview>(c, u"/guest-imports"_s, std::move(body));
}

QCoro::Task<GuestImportResult> GuestImportApi::_load(BusinessController& c, QJsonObject body, QString name) {
    return importLoadAnswer<GuestImportResult>(c, u"/guest-imports"_s, std::move(body), std::move(name));
}

QCoro::Task<QList<GuestImportBatch>> GuestImportApi::_history(BusinessController& c) {
    return importBatches(c, u"/guest-imports"_s);
}
