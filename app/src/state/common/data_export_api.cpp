/*
 * Fetches and orders data exports and turns the JSON answers into records. The small kinds at the
 * top decide what each field becomes when its value is missing or of another type; the record
 * tables bind them to members, and the coroutines run the request and pass the answer through
 * fromJson. Most fields fall back to a default or none, while a code, id or status that is no text
 * throws. The coroutines are static and get the controller by reference, so the DataExportApi may
 * go before they finish but the controller may not.
 */
#include "state/common/data_export_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A number cut to a whole one, or a text of a whole number; none for anything else (a number
// beyond 64 bits included).
std::optional<qint64> numberOf(const QJsonValue& value) {
    if (value.isDouble())
        return jsonWhole(value);
    if (value.isString()) {
        bool ok = false;
        // The whole text has to parse: "120" gives 120, while "12.5", "12 rows" and "" leave ok
        // false and end as none.
        const qint64 n = value.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

// Keeps the full 64 bits, for the count of rows written; the section counts go through ServerCount
// into an int.
struct ServerNumber : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) { return numberOf(value); }
};

struct ServerCount : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> n = numberOf(value);
        // Value(...) gives both branches one type, so nullopt converts to an empty optional. "7"
        // and 7.9 both end as 7.
        return n ? Value(int(*n)) : std::nullopt;
    }
};

// How long a ready archive is kept: 24 hours unless the server says otherwise.
struct KeepHours : KindOf<int, true> {
    // Only an unreadable value becomes 24; a 0 from the server stays 0.
    static int read(const QJsonValue& value) { return ServerCount::read(value).value_or(24); }
};

// Shown as a plain count, so an unreadable value becomes 0 and can't be told from no downloads.
struct Downloads : KindOf<int, true> {
    static int read(const QJsonValue& value) { return ServerCount::read(value).value_or(0); }
};

// A size as the server wrote it: a text as it came, a number by its whole digits; "" else.
struct PlainText : KindOf<QString, true> {
    static QString read(const QJsonValue& value) {
        // A text is passed on without being parsed, so even one that is no number reaches the
        // place that shows it; the number 2048 becomes "2048".
        if (value.isString())
            return value.toString();
        if (const std::optional<qint64> whole = jsonWhole(value))
            return QString::number(*whole);
        return {};
    }
};

// A text the export cannot do without.
template <const char* What> struct NeededText : KindOf<QString, true> {
    static QString read(const QJsonValue& value) {
        // Only the type is checked: null or a number throws, but an empty text passes.
        if (!value.isString())
            throw FormatException(QString::fromLatin1(What));
        return value.toString();
    }
};
// Named arrays because a string literal can't be a template argument; each one is the message its
// NeededText throws with.
constexpr char noCode[] = "export section: no code";
constexpr char noIdOrStatus[] = "export: no id or status";

// The failure as a text, or the "message" of an error object.
struct FailureText : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& error) {
        // An empty text still counts as a failure that is present; none is left for null, a
        // number, or an object whose "message" is no text.
        if (error.isString())
            return error.toString();
        if (const QJsonValue message = error.toObject().value(QStringLiteral("message")); message.isString())
            return message.toString();
        return std::nullopt;
    }
};

} // namespace

// The code is the one strict field here: a section without it makes the whole answer fail, while a
// missing name or description does not.
RECORD_TABLE(ExportSection, FIELD(code, NeededText<noCode>), FIELD(name, LooseString),
             FIELD(description, LooseString), FIELD(dated, LooseTrue))

RECORD_TABLE(ExportSections, FIELD(items, LooseObjects<ExportSection>), FIELD(keepHours, KeepHours))

RECORD_TABLE(DataExport, FIELD(id, NeededText<noIdOrStatus>), FIELD(status, NeededText<noIdOrStatus>),
             FIELD(format, LooseString), FIELD(sectionNames, LooseTexts), FIELD(sectionsTotal, ServerCount),
             FIELD(sectionsDone, ServerCount), FIELD(rowsWritten, ServerNumber), FIELD(currentSection, LooseOptString),
             FIELD(from, LooseOptString), FIELD(to, LooseOptString), FIELD(requestedByName, LooseString),
             FIELD(createdAt, LooseString), FIELD(fileBytes, PlainText), FIELD(expiresAt, LooseString),
             FIELD(downloads, Downloads), FIELD(lastDownloadedAt, LooseOptString), FIELD(mine, LooseTrue),
             FIELD(error, FailureText), FIELD(fileName, LooseOptString))

bool DataExportApi::canExportData() const {
    return _c.permissions().contains(QStringLiteral("data.export"));
}

QCoro::Task<ExportSections> DataExportApi::_sections(BusinessController& c) {
    auto sectionsCall = c.api().get(QStringLiteral("/data-exports/sections"));
    const QJsonValue answer = co_await std::move(sectionsCall);
    co_return ExportSections::fromJson(answerObject(answer));
}

QCoro::Task<QList<DataExport>> DataExportApi::_exports(BusinessController& c) {
    auto exportsCall = c.api().get(QStringLiteral("/data-exports"));
    const QJsonValue answer = co_await std::move(exportsCall);
    QList<DataExport> exports;
    // One export without a text id or status throws out of this loop, so the caller gets no list
    // at all, not a shortened one.
    for (const QJsonObject& item : answerItems(answer))
        exports.append(DataExport::fromJson(item));
    co_return exports;
}

QCoro::Task<DataExport> DataExportApi::_order(BusinessController& c, QString format, std::optional<QDate> from,
                                              QStringList sections, std::optional<QDate> to) {
    QJsonObject body{{QStringLiteral("sections"), QJsonArray::fromStringList(sections)},
                     {QStringLiteral("format"), format}};
    // Each bound is independent: with only a start date the body has "from" and no "to" key.
    if (from)
        body.insert(QStringLiteral("from"), ymd(*from));
    if (to)
        body.insert(QStringLiteral("to"), ymd(*to));
    auto orderCall = c.api().post(QStringLiteral("/data-exports"), body);
    const QJsonValue answer = co_await std::move(orderCall);
    // The answer to the order is itself read as an export, so the caller has its id and status
    // without another request.
    co_return DataExport::fromJson(answerObject(answer));
}

QCoro::Task<QByteArray> DataExportApi::_file(BusinessController& c, QString id) {
    auto fileCall = c.api().download(apiPath({QStringLiteral("data-exports"), id, QStringLiteral("file")}));
    // The archive arrives as one byte array, held in memory as a whole.
    co_return co_await std::move(fileCall);
}
