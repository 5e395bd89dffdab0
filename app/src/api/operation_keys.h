#pragma once
// One idempotency key per named operation, kept on the machine until the server has taken or
// refused the operation, so that a repetition (also after a restart) reuses the same key.
// Keys are kept per user in a journal beside the preferences: a new key is on disk before the
// request that carries it leaves, and every change starts from what is on disk, so two running
// instances of the program never lose each other's keys nor bring back a closed one.

#include "store/settings_store.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <string>

class OperationKeys;

// A write kept until the server answers it: the request it sends and the key it goes under, so
// that a reopened form or the next run can send the very same request again.
struct KeptOperation {
    QString name;
    QString key;
    QString method;
    QString path;
    QJsonValue body;
};

// The server already recorded this operation under its key.
class OperationRecorded : public std::exception {
public:
    OperationRecorded(QString name, std::shared_ptr<OperationKeys> keys);
    QString name;
    std::shared_ptr<OperationKeys> keys;
    // Frees the name, so that the next attempt is a new operation with a new key.
    QCoro::Task<void> release() const;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

class OperationKeys : public std::enable_shared_from_this<OperationKeys> {
public:
    explicit OperationKeys(std::shared_ptr<SettingsStore> store);

    // The name's key, a new stored one when it has none; OperationRecorded when recorded.
    QCoro::Task<QString> open(QString name);
    // The same, storing the request with a new key (the operation's key and name are its own).
    QCoro::Task<QString> open(KeptOperation operation);
    // The stored requests under a subject ("<subject>#…" names) that are neither answered nor
    // recorded, oldest first, as they are on disk now.
    QCoro::Task<QList<KeptOperation>> unanswered(QString subject);
    // Forgets the name's key and its recorded mark.
    QCoro::Task<void> close(QString name);
    // Marks the name as recorded by the server.
    QCoro::Task<void> recorded(QString name);
    // The keys from now on belong to this user; another user's keys stay stored for them.
    QCoro::Task<void> signedIn(QString userId);

    std::optional<QString> owner() const { return _owner; }
    std::shared_ptr<SettingsStore> store() const { return _store; }
    // Where the current owner's keys are stored.
    QString storeKey() const;

private:
    struct Book;
    // The current owner's book and its journal, made on first use.
    void _bind();

    std::shared_ptr<SettingsStore> _store;
    std::optional<QString> _owner;
    std::shared_ptr<Book> _book;
    std::shared_ptr<StoreJournal> _journal;
};
