#pragma once
// Direct printing of a ready HTML page: the system's print dialog, then the page laid out on
// the chosen printer. A page whose style asks for landscape or for its margins
// ("@page{size:landscape;margin:12mm}") is printed so.

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

class QPagedPaintDevice;
class QWidget;
class TabroFileDialogs;

struct PrintJob {
    QPointer<QWidget> context;
    TabroFileDialogs* dialogs = nullptr;
    QString html;
};

// True when the dialog took the page: printed, or closed by the user (which, like a cancelled
// save dialog, says nothing). False when no printer can be used or printing failed, so that the
// caller saves the page instead.
QCoro::Task<bool> printPage(PrintJob job);

// The orientation and margins the page's own @page rule asks for, set on the printer.
void applyPageStyle(const QString& html, QPagedPaintDevice& printer);
