/*
 * Prints a ready HTML page through the system's dialog. printPage() makes a print job, lets
 * applyPageStyle() carry the page's first @page rule over to it, waits for the dialog and then
 * prints with that same job.
 */
#include "ui/common/print_page.h"

#include "native/tabro_file_dialogs.h"
#include "native/tabro_printing.h"

#include <QPagedPaintDevice>
#include <QRegularExpression>

void applyPageStyle(const QString& html, QPagedPaintDevice& printer) {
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
    // One value serves all four sides, "margin:12.5mm" giving 12.5 each; a margin in another unit
    // does not match and leaves the printer's margins as they were.
    if (mm.hasMatch()) {
        const double m = mm.captured(1).toDouble();
        printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    }
}

QCoro::Task<bool> printPage(PrintJob job) {
    if (!job.dialogs)
        co_return false;
    TabroPrinting* printing = tabroPrinting();
    if (!printing)
        co_return false;
    const std::unique_ptr<TabroPrintJob> printer = printing->job();
    // Comes before the dialog, so that what the user chooses there is not overwritten by the
    // page's rule.
    applyPageStyle(job.html, printer->page());
    auto chosenCall = job.dialogs->print(job.context, printer->printer());
    const bool chosen = co_await std::move(chosenCall);
    if (!chosen)
        co_return true;
    co_return printer->print(job.html);
}
