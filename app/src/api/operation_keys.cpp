#include "api/operation_keys.h"

#include "api/uuid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString baseKey = QStringLiteral("moneyOperationKeys");

struct Book {
    std::optional<QString> owner;
    QList<QPair<QString, QString>> keys; // in the order they were opened
    QStringList recorded;

    int indexOf(const QString& name) const {
        for (int i = 0; i < keys.size(); ++i)
            if (keys[i].first == name)
                return i;
        return -1;
    }
};

// A damaged value reads as what could be read before the damage, the rest empty.
Book readBook(const std::optional<QString>& text) {
    Book book;
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or(QStringLiteral("{}")).toUtf8());
    if (!document.isObject())
        return book;
    const QJsonObject object = document.object();
    const QJsonValue owner = object.value(QStringLiteral("owner"));
    if (owner.isString())
        book.owner = owner.toString();
    const QJsonObject keys = object.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (it.value().isString())
            book.keys.append({it.key(), it.value().toString()});
    for (const QJsonValue& name : object.value(QStringLiteral("recorded")).toArray())
        if (name.isString() && !book.recorded.contains(name.toString()))
            book.recorded.append(name.toString());
    return book;
}

QString writeBook(const Book& book) {
    QJsonObject keys;
    for (const auto& [name, key] : book.keys)
        keys.insert(name, key);
    QJsonObject object{
        {QStringLiteral("owner"), book.owner ? QJsonValue(*book.owner) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("keys"), keys},
        {QStringLiteral("recorded"), QJsonArray::fromStringList(book.recorded)}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

OperationRecorded::OperationRecorded(QString name_, std::shared_ptr<OperationKeys> keys_)
    : name(std::move(name_)), keys(std::move(keys_)) {
    _text = QString(QStringLiteral("OperationRecorded(") + name + u')').toStdString();
}

QCoro::Task<void> OperationRecorded::release() const {
    const auto keeper = keys;
    const QString operation = name;
    co_await keeper->close(operation);
}

OperationKeys::OperationKeys(std::shared_ptr<SettingsStore> store) : _store(std::move(store)) {}

QString OperationKeys::storeKey() const {
    return _owner ? baseKey + u':' + *_owner : baseKey;
}

QCoro::Task<QString> OperationKeys::open(QString name) {
    bool isRecorded = false;
    QString key;
    const std::optional<QString> owner = _owner;
    auto pending1 =
        _store->update(storeKey(), [&](const std::optional<QString>& current) -> std::optional<QString> {
            Book book = readBook(current);
            book.owner = owner;
            if (book.recorded.contains(name)) {
                isRecorded = true;
                return writeBook(book);
            }
            const int at = book.indexOf(name);
            if (at >= 0) {
                key = book.keys[at].second;
                return writeBook(book);
            }
            key = uuidV7();
            book.keys.append({name, key});
            return writeBook(book);
        });
    co_await std::move(pending1);
    if (isRecorded)
        throw OperationRecorded(name, shared_from_this());
    co_return key;
}

QCoro::Task<void> OperationKeys::close(QString name) {
    const std::optional<QString> owner = _owner;
    auto pending2 =
        _store->update(storeKey(), [&](const std::optional<QString>& current) -> std::optional<QString> {
            Book book = readBook(current);
            book.owner = owner;
            const int at = book.indexOf(name);
            if (at >= 0)
                book.keys.removeAt(at);
            book.recorded.removeAll(name);
            return writeBook(book);
        });
    co_await std::move(pending2);
}

QCoro::Task<void> OperationKeys::recorded(QString name) {
    const std::optional<QString> owner = _owner;
    auto pending3 =
        _store->update(storeKey(), [&](const std::optional<QString>& current) -> std::optional<QString> {
            Book book = readBook(current);
            book.owner = owner;
            if (!book.recorded.contains(name))
                book.recorded.append(name);
            return writeBook(book);
        });
    co_await std::move(pending3);
}

QCoro::Task<void> OperationKeys::signedIn(QString userId) {
    _owner = userId;
    co_return;
}
