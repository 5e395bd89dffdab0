#pragma once
// How the preferences store fails: loudly, with nothing half-written.

#include <QString>

#include <exception>
#include <string>

// A change could not be made: a file of the store could not be read or written.
class StoreFailure : public std::exception {
public:
    StoreFailure(QString path, QString reason)
        : path(std::move(path)), reason(std::move(reason)),
          _text(QStringLiteral("%1: %2").arg(this->path, this->reason).toStdString()) {}
    QString path;
    QString reason;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

// Another running instance held the store's lock for longer than a change may wait.
class StoreBusy : public StoreFailure {
public:
    using StoreFailure::StoreFailure;
};
