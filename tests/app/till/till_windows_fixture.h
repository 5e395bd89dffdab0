#pragma once
// The till report windows' tests: a signed-in page over the fake server, files saved through
// the file-dialog seam into a temporary folder (the process-wide savers and printer put back
// afterwards), and the saved spreadsheet read back by cell.

#include "test_file_dialogs.h"
#include "till_fixture.h"
#include "ui/common/report_export.h"
#include "ui/finance/till/till_window_parts.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace till {

struct SavedFiles {
    TestFileDialogs dialogs;
    QTemporaryDir dir;
    FileSaver excel = excelSaver();
    FileSaver page = pageSaver();
    PagePrinter printer = pagePrinter();
    explicit SavedFiles(BusinessController& c) {
        c.setFileDialogs(&dialogs);
        // No printer: a printed page is saved.
        pagePrinter() = [](PrintJob) -> QCoro::Task<bool> { co_return false; };
    }
    ~SavedFiles() {
        excelSaver() = excel;
        pageSaver() = page;
        pagePrinter() = printer;
    }
    QString next(const QString& name) {
        const QString path = dir.filePath(name);
        dialogs.setNextFileName(path);
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The name the save dialog suggested last.
    QString suggested() const {
        return dialogs.asked().isEmpty() ? QString() : dialogs.asked().last().request.suggestedName;
    }
};

// A sheet row by column letter: the cell's text and whether it is a number.
struct ReadCell {
    QString text;
    bool number = false;
    bool operator==(const ReadCell&) const = default;
};
inline QHash<QString, ReadCell> cellsOf(const QList<Cell>& row) {
    QHash<QString, ReadCell> out;
    for (const Cell& cell : row) {
        QString column = cell.ref;
        while (!column.isEmpty() && column.back().isDigit())
            column.chop(1);
        out.insert(column, ReadCell{cell.text, cell.type != QStringLiteral("inlineStr")});
    }
    return out;
}

// The painted lines of a list by key; a failed lookup fails the test.
inline const TillLine* lineOf(const TillLineList* list, const QString& key) {
    if (!list)
        return nullptr;
    const int at = list->indexOf(key);
    return at < 0 ? nullptr : &list->line(at);
}

} // namespace till
