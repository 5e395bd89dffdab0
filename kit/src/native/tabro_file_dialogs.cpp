#include "native/tabro_file_dialogs.h"

#include <QFileDialog>
#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <memory>

namespace {
QCoro::Task<std::optional<QString>> askForFile(QWidget* parent, TabroFileRequest request,
                                               QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, request.title, QString(), request.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    auto chosen = std::make_shared<std::optional<QString>>();
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen](const QString& path) { *chosen = path; });
    // The wait ends when the dialog goes: closed by the user, or with its parent.
    auto closed = std::make_shared<QPromise<void>>();
    closed->start();
    QObject::connect(dialog, &QObject::destroyed, [closed] { closed->finish(); });
    QFuture<void> closing = closed->future();
    dialog->open();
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
