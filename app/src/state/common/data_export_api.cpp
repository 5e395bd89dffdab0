#include "state/common/data_export_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

std::optional<QString> textOf(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<qint64> numberOf(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    if (value.isDouble())
        return qint64(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const qint64 n = value.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

QString plainText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

} // namespace

ExportSections ExportSections::fromJson(const QJsonValue& value) {
    const QJsonObject json = answerObject(value);
    ExportSections sections;
    for (const QJsonObject& item : objectsIn(json.value(QStringLiteral("items")))) {
        const QJsonValue code = item.value(QStringLiteral("code"));
        if (!code.isString())
            throw FormatException(QStringLiteral("export section: no code"));
        sections.items.append({.code = code.toString(),
                               .name = item.value(QStringLiteral("name")).toString(),
                               .description = item.value(QStringLiteral("description")).toString(),
                               .dated = item.value(QStringLiteral("dated")).toBool()});
    }
    if (const std::optional<qint64> hours = numberOf(json, QStringLiteral("keepHours")))
        sections.keepHours = int(*hours);
    return sections;
}

DataExport DataExport::fromJson(const QJsonValue& value) {
    const QJsonObject json = answerObject(value);
    const QJsonValue id = json.value(QStringLiteral("id"));
    const QJsonValue status = json.value(QStringLiteral("status"));
    if (!id.isString() || !status.isString())
        throw FormatException(QStringLiteral("export: no id or status"));
    DataExport e;
    e.id = id.toString();
    e.status = status.toString();
    e.format = json.value(QStringLiteral("format")).toString();
    for (const QJsonValue& name : json.value(QStringLiteral("sectionNames")).toArray())
        if (name.isString())
            e.sectionNames.append(name.toString());
    if (const auto n = numberOf(json, QStringLiteral("sectionsTotal")))
        e.sectionsTotal = int(*n);
    if (const auto n = numberOf(json, QStringLiteral("sectionsDone")))
        e.sectionsDone = int(*n);
    e.rowsWritten = numberOf(json, QStringLiteral("rowsWritten"));
    e.currentSection = textOf(json, QStringLiteral("currentSection"));
    e.from = textOf(json, QStringLiteral("from"));
    e.to = textOf(json, QStringLiteral("to"));
    e.requestedByName = json.value(QStringLiteral("requestedByName")).toString();
    e.createdAt = json.value(QStringLiteral("createdAt")).toString();
    e.fileBytes = plainText(json.value(QStringLiteral("fileBytes")));
    e.expiresAt = json.value(QStringLiteral("expiresAt")).toString();
    e.downloads = int(numberOf(json, QStringLiteral("downloads")).value_or(0));
    e.lastDownloadedAt = textOf(json, QStringLiteral("lastDownloadedAt"));
    e.mine = json.value(QStringLiteral("mine")).toBool();
    const QJsonValue error = json.value(QStringLiteral("error"));
    if (error.isString())
        e.error = error.toString();
    else if (error.isObject() && error.toObject().value(QStringLiteral("message")).isString())
        e.error = error.toObject().value(QStringLiteral("message")).toString();
    e.fileName = textOf(json, QStringLiteral("fileName"));
    return e;
}

bool DataExportApi::canExportData() const {
    return _c.permissions().contains(QStringLiteral("data.export"));
}

QCoro::Task<ExportSections> DataExportApi::_sections(BusinessController& c) {
    auto sectionsCall = c.api().get(QStringLiteral("/data-exports/sections"));
    const QJsonValue answer = co_await std::move(sectionsCall);
    co_return ExportSections::fromJson(answer);
}

QCoro::Task<QList<DataExport>> DataExportApi::_exports(BusinessController& c) {
    auto exportsCall = c.api().get(QStringLiteral("/data-exports"));
    const QJsonValue answer = co_await std::move(exportsCall);
    QList<DataExport> exports;
    for (const QJsonObject& item : answerItems(answer))
        exports.append(DataExport::fromJson(item));
    co_return exports;
}

QCoro::Task<DataExport> DataExportApi::_order(BusinessController& c, QString format, std::optional<QDate> from,
                                              QStringList sections, std::optional<QDate> to) {
    QJsonObject body{{QStringLiteral("sections"), QJsonArray::fromStringList(sections)},
                     {QStringLiteral("format"), format}};
    if (from)
        body.insert(QStringLiteral("from"), ymd(*from));
    if (to)
        body.insert(QStringLiteral("to"), ymd(*to));
    auto orderCall = c.api().post(QStringLiteral("/data-exports"), body);
    const QJsonValue answer = co_await std::move(orderCall);
    co_return DataExport::fromJson(answer);
}

QCoro::Task<QByteArray> DataExportApi::_file(BusinessController& c, QString id) {
    auto fileCall = c.api().download(apiPath({QStringLiteral("data-exports"), id, QStringLiteral("file")}));
    co_return co_await std::move(fileCall);
}
