#pragma once
// Every file the program saves or opens is chosen through this seam, as every clipboard write
// goes through TabroClipboard: the app hands its screens one (the system's dialogs unless it is
// given another), and a test hands in its own that answers in advance and records what was
// asked, so no screen test waits on a modal dialog.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

struct TabroFileRequest {
    QString title;
    QString suggestedName; // saving: the name offered, already a valid plain file name
    QString filter;        // "Excel (*.xlsx)"; several joined by ";;"
};

class TabroFileDialogs {
public:
    virtual ~TabroFileDialogs() = default;
    // The path chosen, or none when the user cancelled (or the parent went meanwhile).
    virtual QCoro::Task<std::optional<QString>> saveAs(QWidget* parent, TabroFileRequest request) = 0;
    virtual QCoro::Task<std::optional<QString>> open(QWidget* parent, TabroFileRequest request) = 0;
    // The print dialog over the printer; true when the user chose to print, false when closed.
    // The printer must outlive the wait.
    virtual QCoro::Task<bool> print(QWidget* parent, QPrinter& printer) = 0;
};

// The system's dialogs, shown over the parent without holding up the event loop.
class TabroSystemFileDialogs : public TabroFileDialogs {
public:
    QCoro::Task<std::optional<QString>> saveAs(QWidget* parent, TabroFileRequest request) override;
    QCoro::Task<std::optional<QString>> open(QWidget* parent, TabroFileRequest request) override;
    QCoro::Task<bool> print(QWidget* parent, QPrinter& printer) override;
};
