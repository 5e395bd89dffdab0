/*
 * Runs the file dialogs as coroutines: a cancelled dialog gives an empty or false result, and a
 * file error throws the words to show. pickFileUnder and saveFileAs throw to their caller, while
 * saveFetched runs its fetch and then its save through guard. The dialogs object is held by
 * reference across the wait, so it must outlive the call.
 */
#include "ui/common/file_choice.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "native/tabro_file_dialogs.h"
#include "ui/common/guard.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

QCoro::Task<std::optional<PickedGuestFile>> pickFileUnder(QWidget* context, TabroFileDialogs& dialogs,
                                                          QString filter, qint64 cap, QString tooLarge) {
    const TabroOwnerWatch<QWidget> asking(context);
    auto openCall = dialogs.open(context, {.title = QString(), .suggestedName = QString(), .filter = filter});
    const std::optional<QString> path = co_await asking.step(openCall);
    if (!path)
        co_return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserTextException(file.errorString());
    // Told before anything is read: the whole file would travel with every request.
    if (file.size() > cap)
        throw UserTextException(tooLarge);
    const QByteArray bytes = file.readAll();
    // readAll returns no error of its own, only fewer bytes, so the file's error state is checked
    // before the bytes are handed on.
    if (file.error() != QFileDevice::NoError)
        throw UserTextException(file.errorString());
    co_return PickedGuestFile{.bytes = bytes, .name = QFileInfo(*path).fileName()};
}

QCoro::Task<bool> saveFileAs(QWidget* context, TabroFileDialogs& dialogs, QString name, QString filter,
                             QByteArray bytes, QString notWritten) {
    const TabroOwnerWatch<QWidget> asking(context);
    auto saveCall = dialogs.saveAs(context, {.title = QString(), .suggestedName = name, .filter = filter});
    const std::optional<QString> path = co_await asking.step(saveCall);
    if (!path)
        co_return false;
    // Written aside and put in place at the end: a failed write leaves no half file.
    QSaveFile file(*path);
    // The chain stops at the first failure, so commit runs only after a full-length write; without
    // it an existing target keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw UserTextException(notWritten.isEmpty() ? file.errorString() : notWritten);
    co_return true;
}

QCoro::Task<bool> saveFetched(QWidget* page, std::function<QCoro::Task<QByteArray>()> fetch,
                              std::function<QCoro::Task<bool>(QWidget* page, QByteArray bytes)> save) {
    const TabroOwnerWatch<QWidget> asking(page);
    auto fetchCall = guard(page, std::move(fetch));
    const std::optional<QByteArray> bytes = co_await asking.step(fetchCall);
    if (!bytes)
        co_return false;
    // A QPointer, so the save sees null and not a dangling address if the page is destroyed first.
    const QPointer<QWidget> owner(asking.owner());
    auto saveCall =
        guard(owner, [owner, save = std::move(save), bytes = *bytes] { return save(owner, bytes); });
    const std::optional<bool> saved = co_await asking.step(saveCall);
    co_return saved.value_or(false);
}
