#pragma once
// Data import: the server reads a file the user picked (sent whole, Base64-coded, with every
// preview and with the load), answers what it would do with each row, and loads it once the
// user confirms; the earlier uploads; and the review flags that imported recipes left for the
// chef, with their resolution.

#include "state/common/business_controller.h"
#include "state/common/record_info.h"
#include "state/guests/guest_import_api.h"
#include "state/menu/recipe_records.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// The same shapes as the guest import's: the picked file, the user's column choices (field ->
// column, or none: the field takes no column), the counts by action, an earlier upload, the
// file's columns and the fields they can feed.
using ImportFile = PickedGuestFile;
using ImportMapping = GuestImportMapping;
using ImportCounts = GuestImportCounts;
using ImportBatch = GuestImportBatch;
using ImportColumn = GuestImportColumn;
using ImportField = GuestImportField;

// The options every preview and the load carry; the optional ones only when set.
struct ImportOptions {
    bool includeUnsold = false;
    bool createMissingItems = true;
    std::optional<QString> cityId{}; // a city scope
    std::optional<QString> aggregatorCopySuffix{};
    bool modifiersToAddons = false;
    std::optional<QString> warehouseId{};
    std::optional<QString> aggregator{};
    QJsonObject json() const;
};

struct ImportRow {
    QString section;
    qint64 row = 0;
    QString name;
    QString action;
    QStringList errors;
    QStringList changes;
    QStringList notes;
    bool operator==(const ImportRow&) const = default;
    RECORD_FIELDS(ImportRow)
};

struct ImportChefCheck {
    QString target;
    std::optional<qint64> lineNo;
    QString message;
    bool operator==(const ImportChefCheck&) const = default;
    RECORD_FIELDS(ImportChefCheck)
};

// A row the import treats apart: a price copy for the aggregators, or one to move by hand.
struct ImportSpecialRow {
    qint64 row = 0;
    QString name;
    std::optional<QString> price; // decimal tenge, as the server wrote it
    QString reason;
    bool operator==(const ImportSpecialRow&) const = default;
    RECORD_FIELDS(ImportSpecialRow)
};

struct ImportSection {
    QString title;
    ImportCounts summary;
    bool operator==(const ImportSection&) const = default;
    RECORD_FIELDS(ImportSection)
};

// Pairs of an item and its copy with the suffix, offered as the aggregators' price.
struct ImportCopySuffixOffer {
    bool applied = false;
    qint64 pairs = 0;
    QString suffix;
    bool operator==(const ImportCopySuffixOffer&) const = default;
    RECORD_FIELDS(ImportCopySuffixOffer)
};

// The server's reading of the file.
struct ImportPreview {
    QString kind;
    QString sourceTitle;
    QString format;
    std::optional<qint64> headerRow; // none: no header, so no column mapping
    QList<ImportColumn> columns;
    QList<ImportField> fields;
    QStringList sheets;
    std::optional<int> sheet;
    ImportCounts summary;
    QList<ImportRow> rows;
    QList<ImportSection> sections;
    QList<ImportSpecialRow> aggregatorCopies;
    QList<ImportSpecialRow> manual;
    QList<ImportChefCheck> chefChecks;
    qint64 unsold = 0; // items without sales; only their number is used
    std::optional<ImportCopySuffixOffer> copySuffix;
    std::optional<qint64> modifiersOffer; // the iiko modifiers the file holds, when offered

    bool operator==(const ImportPreview&) const = default;
    RECORD_FIELDS(ImportPreview)
};

// An opening-balance draft the load made.
struct ImportDocument {
    QString id;
    QString docNo;
    QString warehouse;
    qint64 lines = 0;
    bool operator==(const ImportDocument&) const = default;
    RECORD_FIELDS(ImportDocument)
};

struct ImportResult {
    QString batchId;
    QString kind;
    ImportCounts summary;
    QList<ImportChefCheck> chefChecks;
    QList<ImportDocument> documents;
    bool operator==(const ImportResult&) const = default;
    RECORD_FIELDS(ImportResult)
};

// What a preview and the load send besides the file.
struct ImportRequest {
    std::optional<QString> kind{}; // none: another system's export
    ImportFile file{};
    ImportMapping mapping{};
    ImportOptions options{};
    std::optional<int> sheet{};
};

// A call group is made for a call and is often gone before the call ends: each member hands the
// central state and its arguments by value to a static coroutine.
class ImportApi {
public:
    explicit ImportApi(BusinessController& controller) : _c(controller) {}

    // The kind's template as UTF-8 with exactly one byte-order mark in front.
    QCoro::Task<QByteArray> importTemplate(QString kind) const { return _template(_c, std::move(kind)); }
    QCoro::Task<ImportPreview> importPreview(ImportRequest request) const {
        return _preview(_c, importBody(request));
    }
    // Exactly once under the operation name: one key for every attempt until the server answers.
    QCoro::Task<ImportResult> importLoad(ImportRequest request, QString operationName) const {
        return _load(_c, importBody(request), std::move(operationName));
    }
    QCoro::Task<QList<ImportBatch>> importHistory() const { return _history(_c); }

    // The review flags of a status ("OPEN" unless told).
    QCoro::Task<QList<RecipeReviewFlag>> reviewFlags(QString status = QStringLiteral("OPEN")) const;
    // Marks a flag resolved with what was decided.
    QCoro::Task<void> resolveReviewFlag(QString flagId, QString resolution) const;

    // The body of the preview and the load: the kind, the mapping and the sheet only when there.
    static QJsonObject importBody(const ImportRequest& request);
    // "ovelka-" and the kind code in lower case, then ".csv".
    static QString templateFileName(const QString& kind);

private:
    static QCoro::Task<QByteArray> _template(BusinessController& c, QString kind);
    static QCoro::Task<ImportPreview> _preview(BusinessController& c, QJsonObject body);
    static QCoro::Task<ImportResult> _load(BusinessController& c, QJsonObject body, QString name);
    static QCoro::Task<QList<ImportBatch>> _history(BusinessController& c);
    static QCoro::Task<QList<QJsonObject>> _reviewFlags(BusinessController& c, QString status);
    static QCoro::Task<void> _resolveReviewFlag(BusinessController& c, QString flagId, QString resolution);

    BusinessController& _c;
};
