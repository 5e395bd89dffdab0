/*
 * Keeps a journalled book of idempotency keys per owner, so a repeated operation finds the key it
 * began with. Changes go through the journal: a callback looks at the book and returns the records
 * to write, or an empty list when nothing has to change, and apply() turns records into book
 * state. A name is opened, may be marked as recorded, and is free again once closed. Opening a
 * recorded name throws an exception that carries the keeper, so its catcher can release the name.
 * The first call after construction or a change of owner binds the book and journal that later
 * calls share.
 */
#include "api/operation_keys.h"

#include "api/uuid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString baseKey = QStringLiteral("moneyOperationKeys");
const QString openField = QStringLiteral("open");
const QString keyField = QStringLiteral("key");
const QString closeField = QStringLiteral("close");
const QString recordedField = QStringLiteral("recorded");
const QString methodField = QStringLiteral("method");
const QString pathField = QStringLiteral("path");
const QString bodyField = QStringLiteral("body");

// The path decides whether the request is stored: with an empty path only name and key are
// written, and apply() reads that back as a plain key.
QJsonObject openRecord(const KeptOperation& operation) {
    QJsonObject record{{openField, operation.name}, {keyField, operation.key}};
    if (!operation.path.isEmpty()) {
        record.insert(methodField, operation.method);
        record.insert(pathField, operation.path);
        record.insert(bodyField, operation.body);
    }
    return record;
}
} // namespace

// Records: {"open": name, "key": key} (with "method", "path" and "body" for a kept request),
// {"recorded": name}, {"close": name}.
struct OperationKeys::Book : JournalState {
    // New keys go at the end, which is what lets unanswered() answer oldest first; snapshot()
    // keeps the same order.
    QList<KeptOperation> keys; // in the order they were opened
    QStringList recorded;

    int indexOf(const QString& name) const {
        for (int i = 0; i < keys.size(); ++i)
            if (keys[i].name == name)
                return i;
        return -1;
    }

    void clear() override {
        keys.clear();
        recorded.clear();
    }

    // The first key of an open name wins: after open a/k1, a record open a/k2 changes nothing, but
    // with a close of a between them the name takes k2.
    void apply(const QJsonObject& record) override {
        const QJsonValue opened = record.value(openField);
        const QJsonValue key = record.value(keyField);
        if (opened.isString() && key.isString() && indexOf(opened.toString()) < 0) {
            KeptOperation operation{.name = opened.toString(), .key = key.toString()};
            // A request whose parts are not all there is kept as a plain key: it cannot be sent again.
            const QJsonValue method = record.value(methodField);
            const QJsonValue path = record.value(pathField);
            // A JSON null body counts as present here, because contains() asks for the field and
            // not for its value.
            if (method.isString() && path.isString() && !path.toString().isEmpty() && record.contains(bodyField)) {
                operation.method = method.toString();
                operation.path = path.toString();
                operation.body = record.value(bodyField);
            }
            keys.append(std::move(operation));
        }
        const QJsonValue marked = record.value(recordedField);
        if (marked.isString() && !recorded.contains(marked.toString()))
            recorded.append(marked.toString());
        // Closing drops the key and the mark together; a mark left behind would make the next
        // open() throw.
        const QJsonValue closed = record.value(closeField);
        if (closed.isString()) {
            const int at = indexOf(closed.toString());
            if (at >= 0)
                keys.removeAt(at);
            recorded.removeAll(closed.toString());
        }
    }

    QList<QJsonObject> snapshot() const override {
        QList<QJsonObject> records;
        for (const KeptOperation& operation : keys)
            records.append(openRecord(operation));
        for (const QString& name : recorded)
            records.append(QJsonObject{{recordedField, name}});
        return records;
    }

    // Earlier versions kept {"owner", "keys", "recorded"} in one preference; a damaged value
    // gives what could be read before the damage.
    QList<QJsonObject> adopt(const QString& stored) const override {
        const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
        Book book;
        // QJsonObject iterates by name, so adopted keys are in name order. They have no path, so
        // unanswered() leaves them out.
        const QJsonObject oldKeys = object.value(QStringLiteral("keys")).toObject();
        for (auto it = oldKeys.begin(); it != oldKeys.end(); ++it)
            if (it.value().isString())
                book.keys.append({.name = it.key(), .key = it.value().toString()});
        for (const QJsonValue& name : object.value(recordedField).toArray())
            if (name.isString() && !book.recorded.contains(name.toString()))
                book.recorded.append(name.toString());
        return book.snapshot();
    }
};

OperationRecorded::OperationRecorded(QString name_, std::shared_ptr<OperationKeys> keys_)
    : name(std::move(name_)), keys(std::move(keys_)) {
    // Held as a member because what() returns a pointer into it.
    _text = QString(QStringLiteral("OperationRecorded(") + name + u')').toStdString();
}

QCoro::Task<void> OperationRecorded::release() const {
    // Copied into the coroutine's frame, since the exception may be destroyed while the close is
    // still awaited.
    const auto keeper = keys;
    const QString operation = name;
    auto closing = keeper->close(operation);
    co_await std::move(closing);
}

OperationKeys::OperationKeys(std::shared_ptr<SettingsStore> store) : _store(std::move(store)) {}

// Owner u1 gives "moneyOperationKeys:u1"; before any sign-in the bare base key is used.
QString OperationKeys::storeKey() const {
    return _owner ? baseKey + u':' + *_owner : baseKey;
}

void OperationKeys::_bind() {
    if (_journal)
        return;
    _book = std::make_shared<Book>();
    _journal = _store->journal(storeKey(), storeKey(), _book);
}

QCoro::Task<QString> OperationKeys::open(QString name) {
    return open(KeptOperation{.name = std::move(name)});
}

QCoro::Task<QString> OperationKeys::open(KeptOperation operation) {
    _bind();
    const QString name = operation.name;
    // The owner may change meanwhile; this operation stays with the book it began in.
    const std::shared_ptr<Book> book = _book;
    const std::shared_ptr<StoreJournal> journal = _journal;
    bool isRecorded = false;
    QString key;
    // The callback captures locals by reference; they live in this coroutine's frame, which stays
    // until the awaited change is finished.
    auto opening = journal->change([&]() -> QList<QJsonObject> {
        // Checked before the key, because recorded() leaves the key in the book and a finished
        // operation must not be handed it again.
        if (book->recorded.contains(name)) {
            isRecorded = true;
            return {};
        }
        const int at = book->indexOf(name);
        // The stored request stays as it was; the one passed in now is dropped.
        if (at >= 0) {
            key = book->keys[at].key;
            return {};
        }
        key = uuidV7();
        operation.key = key;
        return {openRecord(operation)};
    });
    co_await std::move(opening);
    if (isRecorded)
        throw OperationRecorded(name, shared_from_this());
    co_return key;
}

QCoro::Task<QList<KeptOperation>> OperationKeys::unanswered(QString subject) {
    _bind();
    const std::shared_ptr<Book> book = _book;
    const std::shared_ptr<StoreJournal> journal = _journal;
    auto reading = journal->read();
    co_await std::move(reading);
    // The '#' ends the subject, so "order1" finds "order1#x" but not "order12#x".
    const QString prefix = subject + u'#';
    QList<KeptOperation> found;
    for (const KeptOperation& operation : book->keys)
        if (operation.name.startsWith(prefix) && !operation.path.isEmpty() && !book->recorded.contains(operation.name))
            found.append(operation);
    co_return found;
}

QCoro::Task<void> OperationKeys::close(QString name) {
    _bind();
    const std::shared_ptr<Book> book = _book;
    const std::shared_ptr<StoreJournal> journal = _journal;
    auto closing = journal->change([&]() -> QList<QJsonObject> {
        // Both are checked because a name can be marked without having a key.
        if (book->indexOf(name) < 0 && !book->recorded.contains(name))
            return {};
        return {QJsonObject{{closeField, name}}};
    });
    co_await std::move(closing);
}

QCoro::Task<void> OperationKeys::recorded(QString name) {
    _bind();
    const std::shared_ptr<Book> book = _book;
    const std::shared_ptr<StoreJournal> journal = _journal;
    auto marking = journal->change([&]() -> QList<QJsonObject> {
        if (book->recorded.contains(name))
            return {};
        return {QJsonObject{{recordedField, name}}};
    });
    co_await std::move(marking);
}

QCoro::Task<void> OperationKeys::signedIn(QString userId) {
    // Signing in again as the same user keeps the bound book. For another user both pointers are
    // dropped, so the next _bind() uses the new storeKey(), while calls under way finish on their
    // own copies.
    if (_owner != userId) {
        _owner = userId;
        _book.reset();
        _journal.reset();
    }
    co_return;
}
