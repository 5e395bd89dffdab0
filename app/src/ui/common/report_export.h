#pragma once
// The one way screens save a table as a spreadsheet or a ready HTML page for printing. Files
// are named by the title and today's date; the outcome is shown on the calling screen while it
// is there. The savers and the printer are process-wide hooks that tests or another platform
// replace.

#include "native/tabro_file_dialogs.h"
#include "ui/common/print_page.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class BusinessController;
class ReportsTexts;
class QWidget;

struct SaveFile {
    QPointer<QWidget> context;
    TabroFileDialogs* dialogs = nullptr;
    QString name; // a plain file name
    QByteArray bytes;
};

// Saves the bytes; the chosen location, or none when the user cancelled. Throws on failure.
using FileSaver = std::function<QCoro::Task<std::optional<QString>>(SaveFile)>;
// Prints a page; true when the page needs no saving (printed, or the print dialog closed).
using PagePrinter = std::function<QCoro::Task<bool>(PrintJob job)>;

FileSaver& excelSaver();
FileSaver& pageSaver();
PagePrinter& pagePrinter();

// The savers' default: the save-as dialog of the given seam, then the bytes written whole
// (through QSaveFile, so a failed write leaves no file). A name with a reserved character is
// refused before the dialog opens.
QCoro::Task<std::optional<QString>> saveWithDialog(SaveFile file);

// A numeric spreadsheet cell of a server value: none for a missing value.
QVariant excelNumber(const QJsonValue& value);
QVariant excelNumber(const std::optional<QString>& value);

// Today of the views' clock as dd.mm.yyyy.
QString reportToday(const BusinessController& c);
// "<title> dd.mm.yyyy<extension>", made a plain file name.
QString reportFileName(const BusinessController& c, const QString& title, const QString& extension);

// Saves through the saver and shows "saved" (the file name) on the context while it is there;
// a failure is shown there too, a cancel says nothing. Never throws.
QCoro::Task<void> saveAndTell(QWidget* context, FileSaver saver, SaveFile file,
                              std::function<QString(const ReportsTexts&, const QString&)> saved);

// Never throws: the outcome is shown on the context while it is there.
QCoro::Task<void> exportExcel(QWidget* context, BusinessController& c, QString title, QStringList header,
                              QList<QVariantList> rows);
QCoro::Task<void> printHtmlPage(QWidget* context, BusinessController& c, QString title, QString html);
