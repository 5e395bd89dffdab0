#include "state/guests/guest_import_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"
#include "state/settings/import_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace import_answers {

QString text(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

qint64 count(const QJsonObject& object, const QString& key) {
    return jsonInteger(object.value(key)).value_or(0);
}

QStringList texts(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& entry : value.toArray())
        if (entry.isString())
            out << entry.toString();
    return out;
}

Header header(const QJsonObject& answer) {
    Header h;
    if (!answer.value(u"header"_s).isObject())
        return h;
    const QJsonObject header = answer.value(u"header"_s).toObject();
    h.row = count(header, u"row"_s);
    for (const QJsonObject& column : objectsIn(header.value(u"columns"_s))) {
        const QJsonValue field = column.value(u"field"_s);
        h.columns.append({.index = clampedInt(count(column, u"index"_s)),
                          .header = text(column, u"header"_s),
                          .field = field.isString() && !field.toString().isEmpty()
                                       ? std::optional<QString>(field.toString())
                                       : std::nullopt});
    }
    return h;
}

QList<GuestImportField> fields(const QJsonObject& answer) {
    QList<GuestImportField> out;
    for (const QJsonObject& field : objectsIn(answer.value(u"fields"_s)))
        out.append({.field = text(field, u"field"_s),
                    .label = text(field, u"label"_s),
                    .required = field.value(u"required"_s).toBool(false)});
    return out;
}

} // namespace import_answers

namespace {

using import_answers::count;
using import_answers::text;
using import_answers::texts;

} // namespace

RECORD_TABLE(GuestImportCounts, FIELD(create, LooseCount), FIELD(update, LooseCount),
             FIELD(unchanged, LooseCount), FIELD(skip, LooseCount), FIELD(error, LooseCount))

GuestImportCounts GuestImportCounts::fromJson(const QJsonValue& summary) {
    return fromJson(summary.toObject());
}

void GuestImportMapping::set(const QString& field, std::optional<int> column) {
    for (auto& entry : _entries)
        if (entry.first == field) {
            entry.second = column;
            return;
        }
    _entries.append({field, column});
}

void GuestImportMapping::choose(const std::optional<QString>& had, const QString& field, int column) {
    if (had && *had != field)
        set(*had, std::nullopt);
    if (!field.isEmpty())
        set(field, column);
}

void GuestImportMapping::choose(const QList<GuestImportColumn>& columns, int column, const QString& field) {
    std::optional<QString> had;
    for (const GuestImportColumn& c : columns)
        if (c.index == column)
            had = c.field;
    choose(had, field, column);
}

QJsonObject GuestImportMapping::json() const {
    QJsonObject out;
    for (const auto& [field, column] : _entries)
        out.insert(field, column ? QJsonValue(*column) : QJsonValue(QJsonValue::Null));
    return out;
}

QJsonObject GuestImportOptions::json() const {
    QJsonObject out{{u"source"_s, source}};
    if (cityId)
        out.insert(u"cityId"_s, *cityId);
    return out;
}

GuestImportPreview GuestImportPreview::fromJson(const QJsonObject& answer) {
    GuestImportPreview p;
    if (answer.value(u"source"_s).isObject()) {
        const QJsonObject source = answer.value(u"source"_s).toObject();
        p.hasSource = true;
        p.sourceTitle = text(source, u"title"_s);
        p.format = text(source, u"format"_s);
    }
    auto [headerRow, columns] = import_answers::header(answer);
    p.headerRow = headerRow;
    p.columns = std::move(columns);
    p.fields = import_answers::fields(answer);
    for (const QJsonObject& column : objectsIn(answer.value(u"ignoredColumns"_s)))
        p.ignored.append({.index = clampedInt(count(column, u"index"_s)),
                          .header = text(column, u"header"_s),
                          .reason = text(column, u"reason"_s)});
    p.rows = import_answers::rows<GuestImportRow>(answer, [](const QJsonObject& row) {
        return GuestImportRow{.row = count(row, u"row"_s),
                              .action = text(row, u"action"_s),
                              .phone = text(row, u"phone"_s),
                              .name = text(row, u"name"_s),
                              .errors = texts(row.value(u"errors"_s)),
                              .changes = texts(row.value(u"changes"_s)),
                              .notes = texts(row.value(u"notes"_s))};
    });
    p.summary = GuestImportCounts::fromJson(answer.value(u"summary"_s));
    return p;
}

RECORD_TABLE(GuestImportResult, FIELD(summary, LooseNested<GuestImportCounts>), FIELD(kind, LooseString))

RECORD_TABLE(GuestImportBatch, FIELD(id, LooseString), FIELD(fileName, LooseString), FIELD(kind, LooseString),
             FIELD(createdAt, LooseString), FIELD(createdBy, LooseString), FIELD(created, LooseCount),
             FIELD(updated, LooseCount), FIELD(failed, LooseCount))

QJsonObject GuestImportApi::_guestBody(const QString& kind, const PickedGuestFile& file,
                                       const GuestImportMapping& mapping, const GuestImportOptions& options) {
    QJsonObject body{{u"kind"_s, kind},
                     {u"fileName"_s, file.name},
                     {u"content"_s, QString::fromLatin1(file.bytes.toBase64())}};
    if (!mapping.empty())
        body.insert(u"mapping"_s, mapping.json());
    body.insert(u"options"_s, options.json());
    return body;
}

QString GuestImportApi::templateFileName(const QString& kind) {
    return u"ovelka-"_s + kind.toLower().replace(u'_', u'-') + u".csv"_s;
}

QCoro::Task<QByteArray> spreadsheetTemplate(BusinessController& c, QString path) {
    auto textCall = c.api().getText(path);
    const QString text = co_await std::move(textCall);
    // getText took off one leading mark.
    co_return (QChar(0xFEFF) + text).toUtf8();
}

QCoro::Task<QByteArray> GuestImportApi::_template(BusinessController& c, QString kind) {
    return spreadsheetTemplate(c, apiPath({u"guest-imports"_s, u"templates"_s, kind}));
}

template <class Record>
QCoro::Task<Record> importPreviewAnswer(BusinessController& c, QString base, QJsonObject body) {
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

template QCoro::Task<GuestImportPreview> importPreviewAnswer(BusinessController&, QString, QJsonObject);
template QCoro::Task<ImportPreview> importPreviewAnswer(BusinessController&, QString, QJsonObject);
template QCoro::Task<GuestImportResult> importLoadAnswer(BusinessController&, QString, QJsonObject, QString);
template QCoro::Task<ImportResult> importLoadAnswer(BusinessController&, QString, QJsonObject, QString);

QCoro::Task<QList<GuestImportBatch>> importBatches(BusinessController& c, QString base) {
    auto historyCall = c.api().get(base);
    const QJsonValue answer = co_await std::move(historyCall);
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
