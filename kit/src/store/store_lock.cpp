#include "store/store_lock.h"

#include "async/awaiters.h"
#include "store/store_failure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {
constexpr auto firstPause = 1ms;
constexpr auto longestPause = 20ms;
// An empty QLockFile file younger than this may belong to a maker writing its id right now.
constexpr qint64 momentMs = 1000;
// After this long a wait is worth a line in the log.
constexpr qint64 noticeMs = 1000;
#ifndef Q_OS_WIN
// Wide enough for any process id.
constexpr qsizetype pidWidth = 20;
#endif

#ifndef Q_OS_WIN
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif
} // namespace

StoreLock::StoreLock(QString path) : _path(std::move(path)) {}

StoreLock::~StoreLock() {
    unlock();
#ifdef Q_OS_WIN
    if (_handle)
        CloseHandle(_handle);
#else
    if (_fd >= 0)
        ::close(_fd);
#endif
}

bool StoreLock::_open() {
#ifdef Q_OS_WIN
    if (_handle)
        return true;
    QDir().mkpath(QFileInfo(_path).absolutePath());
    // Not shared for deletion: nobody can remove the file while an instance has it open.
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(_path).utf16()),
                    GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw StoreFailure(_path,
                           QStringLiteral("the lock file cannot be opened (error %1)").arg(GetLastError()));
    _handle = handle;
#else
    if (_fd >= 0)
        return true;
    QDir().mkpath(QFileInfo(_path).absolutePath());
    _native = QFile::encodeName(_path);
    _fd = ::open(_native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    struct stat opened {};
    if (_fd < 0 || ::fstat(_fd, &opened) != 0)
        throw StoreFailure(_path, systemError());
    _device = opened.st_dev;
    _inode = opened.st_ino;
#endif
    return true;
}

bool StoreLock::tryLock() {
    if (_locked)
        return false;
    _open();
#ifdef Q_OS_WIN
    OVERLAPPED whole{};
    if (!LockFileEx(_handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        const DWORD error = GetLastError();
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
            return false;
        throw StoreFailure(_path, QStringLiteral("the lock cannot be taken (error %1)").arg(error));
    }
#else
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR)
            return false;
        throw StoreFailure(_path, systemError());
    }
    // Someone removed or replaced the file meanwhile (an earlier version's clean-up of a lock it
    // took for stale): a lock on the old one guards nothing, so take the one now there.
    struct stat named {};
    if (::stat(_native.constData(), &named) != 0 || _device != named.st_dev ||
        _inode != named.st_ino) {
        ::close(_fd);
        _fd = -1;
        _pid.clear();
        return tryLock();
    }
    // Who holds it, for an instance that waits: a stopped copy can then be told apart by its id.
    // Written padded to one width, so it covers what any holder wrote before without a
    // truncation on every take (the file is cut once, when first taken here, and only when it
    // is longer than that: a cut costs a journal write of the file system, at every start).
    if (_pid.isEmpty()) {
        _pid = QByteArray::number(QCoreApplication::applicationPid()).leftJustified(pidWidth, ' ');
        struct stat now {};
        if (::fstat(_fd, &now) != 0 || (now.st_size > _pid.size() && ::ftruncate(_fd, 0) != 0))
            _pid.clear();
    }
    if (!_pid.isEmpty() && !_holds(_pid)) {
        [[maybe_unused]] const ssize_t written = ::pwrite(_fd, _pid.constData(), size_t(_pid.size()), 0);
    }
#endif
    _locked = true;
    return true;
}

QCoro::Task<void> StoreLock::lock(std::chrono::milliseconds patience) {
    if (tryLock())
        co_return;
    QElapsedTimer waited;
    waited.start();
    std::chrono::milliseconds pause = firstPause;
    bool told = false;
    while (!tryLock()) {
        if (waited.elapsed() >= patience.count())
            _busy();
        if (!told && waited.elapsed() >= noticeMs) {
            told = true;
            qInfo("preferences: waiting for %s, held by another running instance %s", qPrintable(_path),
                  _holder().constData());
        }
        auto pausing = sleepFor(pause);
        co_await std::move(pausing);
        pause = std::min(pause * 2, std::chrono::milliseconds(longestPause));
    }
}

void StoreLock::lockNow(std::chrono::milliseconds patience) {
    QElapsedTimer waited;
    waited.start();
    std::chrono::milliseconds pause = firstPause;
    while (!tryLock()) {
        if (waited.elapsed() >= patience.count())
            _busy();
        QThread::msleep(static_cast<unsigned long>(pause.count()));
        pause = std::min(pause * 2, std::chrono::milliseconds(longestPause));
    }
}

void StoreLock::unlock() {
    if (!_locked)
        return;
    _locked = false;
#ifdef Q_OS_WIN
    OVERLAPPED whole{};
    UnlockFileEx(_handle, 0, 1, 0, &whole);
#else
    ::flock(_fd, LOCK_UN);
#endif
}

#ifndef Q_OS_WIN
// Whether the file already starts with `pid`: mostly it does (the last holder was this
// instance), and a read leaves the file's times alone where a write makes the system record
// them at every take.
bool StoreLock::_holds(const QByteArray& pid) const {
    char text[pidWidth];
    return ::pread(_fd, text, sizeof text, 0) == pid.size() && std::memcmp(text, pid.constData(), sizeof text) == 0;
}
#endif

QByteArray StoreLock::_holder() const {
#ifndef Q_OS_WIN
    char text[24] = {};
    const ssize_t read = _fd >= 0 ? ::pread(_fd, text, sizeof text - 1, 0) : -1;
    const QByteArray pid = read > 0 ? QByteArray(text, read).trimmed() : QByteArray();
    bool number = false;
    pid.toLongLong(&number);
    if (number)
        return QByteArrayLiteral("(process ") + pid + ')';
#endif
    return {};
}

void StoreLock::_busy() const {
    qWarning("preferences: gave up waiting for %s, held by another running instance %s; the change was not made",
             qPrintable(_path), _holder().constData());
    throw StoreBusy(_path, QStringLiteral("held by another running instance"));
}

bool StoreLock::takeOverIfGone(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    qint64 pid = 0;
    QString host;
    QString app;
    const bool named = QLockFile(path).getLockInfo(&pid, &host, &app);
    if (!named && qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < momentMs)
        return false;
#ifndef Q_OS_WIN
    // A live QLockFile keeps an exclusive flock on its file while it holds it.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat opened {};
        struct stat current {};
        if (::fstat(fd, &opened) == 0 && ::stat(name.constData(), &current) == 0 &&
            opened.st_dev == current.st_dev && opened.st_ino == current.st_ino)
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
#else
    // A live holder keeps the file open, which refuses its removal. A file naming another
    // process goes when QLockFile finds that process gone.
    const bool thisProcess =
        pid == QCoreApplication::applicationPid() && (host.isEmpty() || host == QSysInfo::machineHostName());
    if (!named || thisProcess)
        return QFile::remove(path);
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0))
        return false;
    probe.unlock();
    return true;
#endif
}
