/*
 * Saves a report as a spreadsheet or an HTML page and tells the outcome on the calling screen. The
 * Excel and print paths each make a file name and then share saveAndTell, which runs the saver it
 * was handed. These coroutines are suspended while a dialog is open, so they watch the screen and
 * check that it is still there before they show a message on it.
 */
#include "ui/common/report_export.h"

#include "async/owner_watch.h"
#include "format/file_names.h"
#include "i18n/common/strings.h"
#include "state/reports/report_count.h"
#include "state/common/business_controller.h"
#include "state/common/xlsx.h"
#include "ui/common/message_area.h"
#include "ui/common/report_cells.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QWidget>

#include <stdexcept>

FileSaver& excelSaver() {
    // Callers get a reference to the one stored saver: assigning to it changes later exports,
    // while an export under way keeps the copy it was passed.
    static FileSaver saver = saveWithDialog;
    return saver;
}

FileSaver& pageSaver() {
    static FileSaver saver = saveWithDialog;
    return saver;
}

PagePrinter& pagePrinter() {
    static PagePrinter printer = printPage;
    return printer;
}

QCoro::Task<std::optional<QString>> saveWithDialog(SaveFile file) {
    if (file.name.contains(QRegularExpression(QStringLiteral("[<>:/\\\\|?*\"]"))))
        throw std::invalid_argument("a file name with a reserved character");
    if (!file.dialogs)
        throw std::logic_error("no file dialogs to save through");
    auto pathCall = file.dialogs->saveAs(
        file.context,
        TabroFileRequest{.title = QStringLiteral("Save File"), .suggestedName = file.name, .filter = {}});
    const std::optional<QString> path = co_await std::move(pathCall);
    // A cancel is an empty result, kept apart from a failure, which throws.
    if (!path)
        co_return std::nullopt;
    QSaveFile out(*path);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a short write or a
    // failed commit leaves a file already at that path as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() || !out.commit())
        throw std::runtime_error(out.errorString().toStdString());
    co_return path;
}

QVariant excelNumber(const std::optional<QString>& value) {
    if (!value)
        return {};
    // The digits are handed over as text, without a conversion to double here.
    return QVariant::fromValue(XlsxNumber{*value});
}

QVariant excelNumber(const QJsonValue& value) {
    return excelNumber(reportValueText(value));
}

QString reportToday(const BusinessController& c) {
    return c.viewToday().date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString reportFileName(const BusinessController& c, const QString& title, const QString& extension) {
    // The parts are joined before the cleaning, so it covers the title as well as the extension.
    return tabroPlainFileName(title + u' ' + reportToday(c) + extension);
}

QCoro::Task<void> saveAndTell(QWidget* context, FileSaver saver, SaveFile file,
                              std::function<QString(const ReportsTexts&, const QString&)> saved) {
    const TabroOwnerWatch<QWidget> screen(context);
    // Copied before file is moved into the saver, because the message needs the name afterwards.
    const QString name = file.name;
    try {
        auto saveCall = saver(std::move(file));
        // The file is written whatever became of the screen; only the word needs it.
        const std::optional<QString> location = co_await screen.through(saveCall);
        if (location && screen.lives())
            showInfo(screen, saved(Strings::of(screen).reports(), name));
    } catch (const TabroFlowEnded&) {
        // Must stand before the catch-all, which would show an ended flow as an error.
        throw;
    } catch (...) {
        if (screen)
            showError(screen, std::current_exception());
    }
}

QCoro::Task<void> exportExcel(QWidget* context, BusinessController& c, QString title, QStringList header,
                              QList<QVariantList> rows) {
    const TabroOwnerWatch<QWidget> screen(context);
    const QString name = reportFileName(c, title, QStringLiteral(".xlsx"));
    QByteArray bytes;
    try {
        bytes = xlsxBytes(title, header, rows);
    } catch (...) {
        // Building the workbook failed, so the flow ends before a save dialog opens.
        if (screen)
            showError(screen, std::current_exception());
        co_return;
    }
    auto saveCall =
        saveAndTell(screen, excelSaver(),
                    SaveFile{.context = screen.owner(), .dialogs = &c.fileDialogs(), .name = name, .bytes = bytes},
                    [](const ReportsTexts& texts, const QString& file) { return texts.fileSaved(file); });
    co_await screen.through(saveCall);
}

QCoro::Task<void> printHtmlPage(QWidget* context, BusinessController& c, QString title, QString html) {
    const TabroOwnerWatch<QWidget> screen(context);
    const QString name = reportFileName(c, title, QStringLiteral(".html"));
    // The name and the dialogs are taken from c before the first suspension; c is not used after
    // it, but the dialogs must still be alive for the save.
    TabroFileDialogs* dialogs = &c.fileDialogs();
    try {
        // The job gets a copy of html, since the save below still needs the text.
        auto printCall = pagePrinter()(PrintJob{.context = screen.owner(), .dialogs = dialogs, .html = html});
        // True ends the flow with nothing saved; false goes on to save the page as a file. A
        // printing error is shown and does not lead to a save.
        if (co_await screen.step(printCall))
            co_return;
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        if (screen)
            showError(screen, std::current_exception());
        co_return;
    }
    auto saveCall = saveAndTell(
        screen, pageSaver(),
        SaveFile{.context = screen.owner(), .dialogs = dialogs, .name = name, .bytes = html.toUtf8()},
        [](const ReportsTexts& texts, const QString& file) { return texts.pivotPrintSaved(file); });
    co_await screen.through(saveCall);
}
