#pragma once
// The export of the network's data: the sections that can be exported, the exports ordered,
// a new order and the ready archive's bytes.

#include "state/common/record_info.h"

#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

struct ExportSection {
    QString code;
    QString name;
    QString description;
    bool dated = false;

    RECORD_FIELDS(ExportSection)
    bool operator==(const ExportSection&) const = default;
};

struct ExportSections {
    QList<ExportSection> items;
    int keepHours = 24;
    // FormatException when a section has no code.
    RECORD_FIELDS(ExportSections)
};

struct DataExport {
    QString id;
    QString status; // "QUEUED", "RUNNING", "READY", "FAILED", "EXPIRED"
    QString format; // "XLSX" or "CSV"
    QStringList sectionNames;
    std::optional<int> sectionsTotal;
    std::optional<int> sectionsDone;
    std::optional<qint64> rowsWritten;
    std::optional<QString> currentSection;
    std::optional<QString> from;
    std::optional<QString> to;
    QString requestedByName;
    QString createdAt;
    QString fileBytes; // as the server wrote it: read where shown
    QString expiresAt;
    int downloads = 0;
    std::optional<QString> lastDownloadedAt;
    bool mine = false;
    std::optional<QString> error;
    std::optional<QString> fileName;

    bool operator==(const DataExport&) const = default;
    int total() const { return sectionsTotal.value_or(int(sectionNames.size())); }
    bool inProgress() const { return status == u"QUEUED" || status == u"RUNNING"; }
    // FormatException when "id" or "status" is not a text.
    RECORD_FIELDS(DataExport)
};

class DataExportApi {
public:
    explicit DataExportApi(BusinessController& controller) : _c(controller) {}

    bool canExportData() const;
    QCoro::Task<ExportSections> exportSections() { return _sections(_c); }
    QCoro::Task<QList<DataExport>> dataExports() { return _exports(_c); }
    QCoro::Task<DataExport> orderDataExport(QString format, std::optional<QDate> from, QStringList sections,
                                            std::optional<QDate> to) {
        return _order(_c, std::move(format), from, std::move(sections), to);
    }
    QCoro::Task<QByteArray> dataExportFile(QString id) { return _file(_c, std::move(id)); }

private:
    static QCoro::Task<ExportSections> _sections(BusinessController& c);
    static QCoro::Task<QList<DataExport>> _exports(BusinessController& c);
    static QCoro::Task<DataExport> _order(BusinessController& c, QString format, std::optional<QDate> from,
                                          QStringList sections, std::optional<QDate> to);
    static QCoro::Task<QByteArray> _file(BusinessController& c, QString id);

    BusinessController& _c;
};
