#pragma once
// Guest import: the server reads a table file the user picked (sent whole, Base64-coded), shows
// what it would do, and writes guests or archived orders once the user confirms. The program
// never parses the file; it sends the bytes and shows the server's reading of them.

#include "state/common/record_info.h"
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class BusinessController;

// The bytes of the picked file, read whole, and its name without folders.
struct PickedGuestFile {
    QByteArray bytes;
    QString name;
};

struct GuestImportColumn {
    int index = 0;
    QString header;
    std::optional<QString> field; // none: not recognised or not taken
    bool operator==(const GuestImportColumn&) const = default;
    RECORD_FIELDS(GuestImportColumn)
};

// The user's changes of the column mapping, in the order made: a field taken from a column's
// index, or from no column (none).
class GuestImportMapping {
public:
    void set(const QString& field, std::optional<int> column);
    // The user chose field (empty: none) on a column that fed had: had is taken from no column
    // when it differs, the chosen field from this column.
    void choose(const std::optional<QString>& had, const QString& field, int column);
    // The same on the column of that index among the reading's columns.
    void choose(const QList<GuestImportColumn>& columns, int column, const QString& field);
    bool empty() const { return _entries.isEmpty(); }
    const QList<std::pair<QString, std::optional<int>>>& entries() const { return _entries; }
    QJsonObject json() const;

private:
    QList<std::pair<QString, std::optional<int>>> _entries;
};

struct GuestImportOptions {
    QString source = QStringLiteral("FOODPICASSO");
    std::optional<QString> cityId{};
    QJsonObject json() const;
};

struct GuestImportField {
    QString field;
    QString label;
    bool required = false;
    bool operator==(const GuestImportField&) const = default;
    RECORD_FIELDS(GuestImportField)
};

struct GuestImportCounts {
    qint64 create = 0;
    qint64 update = 0;
    qint64 unchanged = 0;
    qint64 skip = 0;
    qint64 error = 0;
    bool operator==(const GuestImportCounts&) const = default;
    // A missing count is 0.
    RECORD_FIELDS(GuestImportCounts)
};

struct GuestImportIgnored {
    int index = 0;
    QString header;
    QString reason;
    bool operator==(const GuestImportIgnored&) const = default;
    RECORD_FIELDS(GuestImportIgnored)
};

struct GuestImportRow {
    qint64 row = 0;
    QString action;
    QString phone;
    QString name;
    QStringList errors;
    QStringList changes;
    QStringList notes;
    bool operator==(const GuestImportRow&) const = default;
    RECORD_FIELDS(GuestImportRow)
};

// The server's reading of the file.
struct GuestImportPreview {
    bool hasSource = false;
    QString sourceTitle;
    QString format;
    std::optional<qint64> headerRow; // none: the answer has no header
    QList<GuestImportColumn> columns;
    QList<GuestImportField> fields;
    QList<GuestImportIgnored> ignored;
    QList<GuestImportRow> rows;
    GuestImportCounts summary;

    bool operator==(const GuestImportPreview&) const = default;
    RECORD_FIELDS(GuestImportPreview)
};

struct GuestImportResult {
    GuestImportCounts summary;
    QString kind;
    bool operator==(const GuestImportResult&) const = default;
    RECORD_FIELDS(GuestImportResult)
};

// One earlier upload of the network.
struct GuestImportBatch {
    QString id;
    QString fileName;
    QString kind;
    QString createdAt; // date-time text as sent
    QString createdBy;
    qint64 created = 0;
    qint64 updated = 0;
    qint64 failed = 0;
    bool operator==(const GuestImportBatch&) const = default;
    RECORD_FIELDS(GuestImportBatch)
};

// A call group is made for a call and is often gone before the call ends: each member hands the
// central state and its arguments by value to a static coroutine.
// A template file read for a spreadsheet: its text with exactly one byte-order mark in front,
// which a spreadsheet needs to read UTF-8.
QCoro::Task<QByteArray> spreadsheetTemplate(BusinessController& c, QString path);
// The calls both imports make under their base path ("/guest-imports", "/imports"): the
// preview's answer, the load's answer (exactly once under the operation name), each read into
// its record (made for the two imports' records only), and the earlier uploads.
template <class Record>
QCoro::Task<Record> importPreviewAnswer(BusinessController& c, QString base, QJsonObject body);
template <class Record>
QCoro::Task<Record> importLoadAnswer(BusinessController& c, QString base, QJsonObject body, QString name);
QCoro::Task<QList<GuestImportBatch>> importBatches(BusinessController& c, QString base);

class GuestImportApi {
public:
    explicit GuestImportApi(BusinessController& controller) : _c(controller) {}

    // The kind's template as UTF-8 with exactly one byte-order mark in front.
    QCoro::Task<QByteArray> guestImportTemplate(QString kind) { return _template(_c, std::move(kind)); }
    QCoro::Task<GuestImportPreview> guestImportPreview(QString kind, PickedGuestFile file,
                                                       GuestImportMapping mapping,
                                                       GuestImportOptions options) {
        return _preview(_c, _guestBody(kind, file, mapping, options));
    }
    // Exactly once under the operation name: one key for every attempt until the server answers.
    QCoro::Task<GuestImportResult> guestImportLoad(QString kind, PickedGuestFile file,
                                                   GuestImportMapping mapping, QString operationName,
                                                   GuestImportOptions options) {
        return _load(_c, _guestBody(kind, file, mapping, options), std::move(operationName));
    }
    QCoro::Task<QList<GuestImportBatch>> guestImportHistory() { return _history(_c); }

    // The body of the preview and the load; the mapping only once the user changed it.
    static QJsonObject _guestBody(const QString& kind, const PickedGuestFile& file,
                                  const GuestImportMapping& mapping, const GuestImportOptions& options);
    // "ovelka-" and the code in lower case with "_" made "-", then ".csv".
    static QString templateFileName(const QString& kind);

private:
    static QCoro::Task<QByteArray> _template(BusinessController& c, QString kind);
    static QCoro::Task<GuestImportPreview> _preview(BusinessController& c, QJsonObject body);
    static QCoro::Task<GuestImportResult> _load(BusinessController& c, QJsonObject body, QString name);
    static QCoro::Task<QList<GuestImportBatch>> _history(BusinessController& c);
    BusinessController& _c;
};
