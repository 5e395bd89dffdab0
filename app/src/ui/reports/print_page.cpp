/*
 * Prints an HTML page: its @page rule presets the printer, a dialog lets the user choose, and a
 * QTextDocument is then laid out for that printer and drawn. The result is false without dialogs
 * or when the printer fails, and true also when the dialog is declined.
 */
#include "ui/reports/print_page.h"

#include "native/tabro_file_dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

// Reads the first @page block only. "margin: 12.5mm" puts 12.5 on all four sides; a margin in
// another unit leaves the printer's own.
void applyPageStyle(const QString& html, QPrinter& printer) {
    static const QRegularExpression pageRule(QStringLiteral("@page\\s*\\{([^}]*)\\}"));
    const QRegularExpressionMatch rule = pageRule.match(html);
    if (!rule.hasMatch())
        return;
    const QString body = rule.captured(1);
    static const QRegularExpression landscape(QStringLiteral("size\\s*:\\s*landscape"));
    if (body.contains(landscape))
        printer.setPageOrientation(QPageLayout::Landscape);
    static const QRegularExpression margin(QStringLiteral("margin\\s*:\\s*(\\d+(?:\\.\\d+)?)mm"));
    const QRegularExpressionMatch mm = margin.match(body);
    if (mm.hasMatch()) {
        const double m = mm.captured(1).toDouble();
        printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    }
}

QCoro::Task<bool> printPage(PrintJob job) {
    if (!job.dialogs)
        co_return false;
    // At screen resolution the page's pixel sizes read as they do on screen; text stays vector.
    QPrinter printer(QPrinter::ScreenResolution);
    applyPageStyle(job.html, printer);
    auto chosenCall = job.dialogs->print(job.context, printer);
    const bool chosen = co_await std::move(chosenCall);
    if (!chosen)
        co_return true;
    if (!printer.isValid())
        co_return false;
    QTextDocument page;
    page.documentLayout()->setPaintDevice(&printer);
    page.setHtml(job.html);
    // The page's own margins are the printer's; the document adds none of its own.
    page.setDocumentMargin(0);
    // Measured after the dialog, so the page breaks follow the paper and orientation the printer
    // ends up with.
    page.setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    page.print(&printer);
    co_return printer.printerState() != QPrinter::Error&& printer.printerState() != QPrinter::Aborted;
}
