#pragma once
// A lock that the running instances of the program share: the system's own lock on a file
// beside the preferences (flock, or LockFileEx on Windows). The system lets go of it when its
// holder ends, also when the holder is killed, so a lock file never outlives its holder; on
// POSIX systems the holder writes its process id into it, which only the log of an instance
// that waits reads. A change never runs without it: a live holder is waited for without
// blocking the event loop, and a wait that runs out fails with StoreBusy.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <chrono>

class StoreLock {
public:
    explicit StoreLock(QString path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    const QString& path() const { return _path; }
    bool isLocked() const { return _locked; }
    // Once, without waiting; false also while this object is held already.
    bool tryLock();
    // Waits while a live holder keeps it; StoreBusy when it was not had within `patience`.
    QCoro::Task<void> lock(std::chrono::milliseconds patience);
    // The same, blocking the thread; for code that cannot wait.
    void lockNow(std::chrono::milliseconds patience);
    void unlock();

    // A lock file in QLockFile's manner (QSettings' own, or an earlier version's): removes it
    // when its holder cannot be alive, that is when it is empty and older than a moment (a kill
    // between creating it and writing the holder's id) or nobody holds it; true when it did.
    static bool takeOverIfGone(const QString& path);

private:
    bool _open();
    // "process 1234" for the log, from what the holder wrote; empty when nothing can be read.
    QByteArray _holder() const;
    [[noreturn]] void _busy() const;

    QString _path;
    bool _locked = false;
#ifdef Q_OS_WIN
    void* _handle = nullptr;
#else
    int _fd = -1;
    QByteArray _native; // the path as the system takes it
    QByteArray _pid; // as written into the file; empty until it has been cut once
    quint64 _device = 0;
    quint64 _inode = 0;
    // Whether the file already names this holder.
    bool _holds(const QByteArray& pid) const;
#endif
};
