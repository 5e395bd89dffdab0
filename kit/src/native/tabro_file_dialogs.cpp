/*
 * Shows file and print dialogs without blocking: each coroutine opens its dialog, suspends until
 * the dialog object is destroyed, then returns what a signal handler stored. The dialog deletes
 * itself on close, so the result lives in shared state that the handler and the coroutine both
 * hold.
 */
#include "native/tabro_file_dialogs.h"

#include "native/tabro_printing.h"

#include <QFileDialog>
#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <memory>

namespace {
// The wait ends when the dialog goes: closed by the user, or with its parent.
QFuture<void> closingOf(QDialog* dialog) {
    // The destroyed handler keeps a share of the promise, so it outlives this function and is
    // finished when the dialog goes.
    auto closed = std::make_shared<QPromise<void>>();
    closed->start();
    QObject::connect(dialog, &QObject::destroyed, [closed] { closed->finish(); });
    return closed->future();
}

QCoro::Task<std::optional<QString>> askForFile(QWidget* parent, TabroFileRequest request,
                                               QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, request.title, QString(), request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    // Stays empty unless fileSelected fires, so cancelling or losing the parent gives no path.
    auto chosen = std::make_shared<std::optional<QString>>();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen](const QString& path) { *chosen = path; });
    QFuture<void> closing = closingOf(dialog);
    dialog->open();
    // Past this point the dialog is gone and the parent may be too, so only the shared result is
    // used.
    co_await closing;
    co_return *chosen;
}

} // namespace

QCoro::Task<std::optional<QString>> TabroSystemFileDialogs::saveAs(QWidget* parent,
                                                                   TabroFileRequest request) {
    return askForFile(parent, std::move(request), QFileDialog::AcceptSave);
}

QCoro::Task<std::optional<QString>> TabroSystemFileDialogs::open(QWidget* parent, TabroFileRequest request) {
    return askForFile(parent, std::move(request), QFileDialog::AcceptOpen);
}

QCoro::Task<bool> TabroSystemFileDialogs::print(QWidget* parent, QPrinter& printer) {
    // The printer came from the printing module; without it no dialog can show: as if closed.
    TabroPrinting* printing = tabroPrinting();
    if (!printing)
        co_return false;
    QDialog* dialog = printing->dialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto chosen = std::make_shared<bool>(false);
    // Accepted is sent before the closed dialog is deleted, so the flag is set by the time the
    // wait ends.
    QObject::connect(dialog, &QDialog::accepted, dialog, [chosen] { *chosen = true; });
    QFuture<void> closing = closingOf(dialog);
    dialog->open();
    co_await closing;
    co_return *chosen;
}
