#include "dev_server.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace {

const QString kId = QStringLiteral("id");
const QString kItems = QStringLiteral("items");
const QString kVersion = QStringLiteral("version");

FakeResponse refusal(int status, const QString& code, const QString& message,
                     const QJsonObject& details = {}) {
    QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    if (!details.isEmpty())
        error.insert(QStringLiteral("details"), details);
    return FakeResponse::json(QJsonObject{{QStringLiteral("error"), error}}, status);
}

FakeResponse notFound(const QString& path) {
    return FakeResponse::error(404, QStringLiteral("NOT_FOUND"),
                               QStringLiteral("no sample data for ") + path);
}

FakeResponse brokenFile(const QString& file) {
    return FakeResponse::error(500, QStringLiteral("INTERNAL_ERROR"),
                               QStringLiteral("broken sample file ") + file);
}

FakeResponse notAllowed() {
    return FakeResponse::error(405, QStringLiteral("METHOD_NOT_ALLOWED"));
}

FakeResponse notAnObject() {
    return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Ожидался объект JSON"));
}

// An id or a version as text: a string as it is, a number in its shortest form.
QString textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return value.toDouble() == double(value.toInteger()) ? QString::number(value.toInteger())
                                                             : QString::number(value.toDouble());
    return {};
}

// A number goes up by one; a text version is the server's own and stays.
QJsonValue raised(const QJsonValue& version) {
    if (version.isDouble())
        return version.toInteger() + 1;
    return version;
}

// The records of a data file when it is a collection: a list of objects that all have an id,
// bare or as the "items" of an object.
std::optional<QJsonArray> recordsOf(const QJsonValue& file) {
    const QJsonValue list = file.isObject() ? file.toObject().value(kItems) : file;
    if (!list.isArray())
        return std::nullopt;
    const QJsonArray records = list.toArray();
    const bool all = std::all_of(records.begin(), records.end(), [](const QJsonValue& record) {
        return record.isObject() && !textOf(record.toObject().value(kId)).isEmpty();
    });
    if (!all)
        return std::nullopt;
    return records;
}

QJsonValue withRecords(const QJsonValue& file, const QJsonArray& records) {
    if (!file.isObject())
        return records;
    QJsonObject shaped = file.toObject();
    shaped.insert(kItems, records);
    return shaped;
}

qsizetype indexOf(const QJsonArray& records, const QString& id) {
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (textOf(records[i].toObject().value(kId)) == id)
            return i;
    }
    return -1;
}

// The body's members over the old ones; the id and the version stay the server's.
QJsonObject merged(QJsonObject into, const QJsonObject& body) {
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.key() != kId && it.key() != kVersion)
            into.insert(it.key(), it.value());
    }
    into.insert(kVersion, raised(into.value(kVersion)));
    return into;
}

bool jsonContent(const FakeRequest& request) {
    const QByteArray type = request.header("content-type").toLower();
    return type.isEmpty() || type.contains("json");
}

// The body a write carries as an object; an empty body is an empty object.
std::optional<QJsonObject> bodyObject(const FakeRequest& request) {
    if (request.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue body = request.json();
    if (!body.isObject())
        return std::nullopt;
    return body.toObject();
}

// Equal JSON bodies hash alike whatever their member order or spacing.
QByteArray bodyHash(const FakeRequest& request) {
    const QJsonValue body = request.json();
    QByteArray canonical = request.body;
    if (body.isObject())
        canonical = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        canonical = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    return QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex();
}

// An If-Match that names another version than the current one; none or "*" asks for nothing.
std::optional<FakeResponse> staleVersion(const FakeRequest& request, const QJsonValue& current) {
    if (!request.hasHeader("if-match") || current.isUndefined() || current.isNull())
        return std::nullopt;
    QString given = QString::fromUtf8(request.header("if-match")).trimmed();
    if (given == QLatin1String("*"))
        return std::nullopt;
    if (given.startsWith(QLatin1String("W/")))
        given = given.mid(2);
    if (given.size() >= 2 && given.startsWith(u'"') && given.endsWith(u'"'))
        given = given.mid(1, given.size() - 2);
    if (given == textOf(current))
        return std::nullopt;
    bool number = false;
    const qint64 expected = given.toLongLong(&number);
    const QJsonObject details{
        {QStringLiteral("expectedVersion"), number ? QJsonValue(expected) : QJsonValue(given)},
        {QStringLiteral("currentVersion"), current}};
    return refusal(409, QStringLiteral("CONFLICT"),
                   QStringLiteral("Запись уже изменили. Обновите её и повторите"), details);
}

// The first answer given under an idempotency key, and what it was given for.
struct Kept {
    QByteArray method;
    QByteArray target;
    QByteArray bodyHash;
    FakeResponse answer;
    // Only answers of writes that changed the data go into a state file: an echo or a scripted
    // answer (a sign-in, a password change) may carry what must not be stored.
    bool wrote = false;
};

QByteArray contentTypeOf(const FakeResponse& response) {
    for (const auto& [name, value] : response.headers) {
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool plainKey(const QString& key) {
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-][A-Za-z0-9_.-]*")));
    const QStringList segments = key.split(u'/');
    return std::all_of(segments.begin(), segments.end(), [](const QString& segment) {
        return plain.match(segment).hasMatch() && !segment.contains(QLatin1String(".."));
    });
}

// The data file a request path names, without ".json"; empty when it names none.
QString keyOf(const QString& path) {
    const QString prefix = QString::fromLatin1(DevServer::kPrefix);
    if (!path.startsWith(prefix + QLatin1Char('/')))
        return {};
    const QString key = path.mid(prefix.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(u'/');
    // Only plain names: a request never reaches outside the data folder.
    return !key.isEmpty() && plainKey(key) ? key : QString();
}

// "a/b.x.y" for "/a/b?k=x&l=y": the file that answers this query, when every value is a plain
// name; empty otherwise.
QString queryKey(const QString& key, const QUrlQuery& query) {
    static const QRegularExpression plainValue(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    const auto items = query.queryItems(QUrl::FullyDecoded);
    if (items.isEmpty())
        return {};
    QString chosen = key;
    for (const auto& item : items) {
        if (!plainValue.match(item.second).hasMatch())
            return {};
        chosen += u'.' + item.second;
    }
    return chosen;
}

// A member as a query writes it: texts and numbers as they read, truth values as "true" and "false".
QString queryText(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return textOf(value);
}

// The collection's records that match every query parameter naming a member of some record;
// an "offset" pages them, by the "limit" when one is given; the other parameters (a cursor)
// narrow nothing.
QJsonValue narrowed(const QJsonValue& file, const QUrlQuery& query) {
    std::optional<QJsonArray> records = recordsOf(file);
    if (!records)
        return file;
    for (const auto& [name, wanted] : query.queryItems(QUrl::FullyDecoded)) {
        const bool named = std::any_of(records->begin(), records->end(),
                                       [&](const QJsonValue& r) { return r.toObject().contains(name); });
        if (!named)
            continue;
        QJsonArray kept;
        for (const QJsonValue& record : *records) {
            const QJsonObject object = record.toObject();
            if (object.contains(name) && queryText(object.value(name)) == wanted)
                kept.append(record);
        }
        records = kept;
    }
    // An offset pages the records, by the limit when one is given.
    bool offsetRead = false;
    const qsizetype offset = query.queryItemValue(QStringLiteral("offset")).toLongLong(&offsetRead);
    if (offsetRead && offset >= 0) {
        bool limited = false;
        const qsizetype limit = query.queryItemValue(QStringLiteral("limit")).toLongLong(&limited);
        QJsonArray page;
        const qsizetype end =
            limited && limit >= 0 ? std::min(records->size(), offset + limit) : records->size();
        for (qsizetype i = offset; i < end; ++i)
            page.append(records->at(i));
        records = page;
    }
    return withRecords(file, *records);
}

} // namespace

struct DevServer::State {
    explicit State(const QString& dataDir) : data(dataDir) {}

    QDir data;
    // Data files by their path without ".json", as they are now; null: none (or removed).
    QHash<QString, QJsonValue> files;
    QSet<QString> broken;  // files that are not JSON
    QSet<QString> changed; // written during the run: what a state file keeps
    QHash<QByteArray, Kept> keys;
    int writes = 0;

    // Read at first use; a collection's records without a version start at 1.
    QJsonValue file(const QString& key) {
        const auto known = files.constFind(key);
        if (known != files.constEnd())
            return *known;
        QJsonValue value = QJsonValue::Null;
        QFile in(data.filePath(key + QStringLiteral(".json")));
        if (in.open(QIODevice::ReadOnly)) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
            if (error.error != QJsonParseError::NoError)
                broken.insert(key);
            else if (doc.isObject())
                value = doc.object();
            else
                value = doc.array();
        }
        if (std::optional<QJsonArray> records = recordsOf(value)) {
            for (qsizetype i = 0; i < records->size(); ++i) {
                QJsonObject record = records->at(i).toObject();
                if (!record.contains(kVersion)) {
                    record.insert(kVersion, 1);
                    records->replace(i, record);
                }
            }
            value = withRecords(value, *records);
        }
        files.insert(key, value);
        return value;
    }

    void put(const QString& key, const QJsonValue& value) {
        files.insert(key, value);
        changed.insert(key);
        ++writes;
    }

    bool isCollection(const QString& key) { return recordsOf(file(key)).has_value(); }

    // A record as it is answered: members of its own data file that the record lacks are added.
    QJsonObject view(const QString& collection, const QJsonObject& record) {
        const QString id = textOf(record.value(kId));
        if (!plainKey(id))
            return record;
        const QJsonValue own = file(collection + u'/' + id);
        if (!own.isObject() || recordsOf(own))
            return record;
        QJsonObject out = own.toObject();
        for (auto it = record.begin(); it != record.end(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }

    FakeResponse read(const FakeRequest& request, const QString& key);
    FakeResponse write(const FakeRequest& request, const QString& key);
    FakeResponse toCollection(const FakeRequest& request, const QString& key);
    FakeResponse toRecord(const FakeRequest& request, const QString& collection, const QString& id,
                          bool action);
    FakeResponse toDocument(const FakeRequest& request, const QString& key);
    std::optional<FakeResponse> scripted(const FakeRequest& request, const QString& key) const;
};

FakeResponse DevServer::State::read(const FakeRequest& request, const QString& key) {
    const QJsonValue value = file(key);
    if (broken.contains(key))
        return brokenFile(data.filePath(key + QStringLiteral(".json")));
    const qsizetype slash = key.lastIndexOf(u'/');
    if (!recordsOf(value) && slash > 0) {
        const QString collection = key.left(slash);
        if (const std::optional<QJsonArray> records = recordsOf(file(collection))) {
            const qsizetype at = indexOf(*records, key.mid(slash + 1));
            if (at < 0)
                return notFound(request.path);
            return FakeResponse::json(view(collection, (*records)[at].toObject()));
        }
    }
    if (value.isNull())
        return notFound(request.path);
    return FakeResponse::json(narrowed(value, request.query));
}

FakeResponse DevServer::State::write(const FakeRequest& request, const QString& key) {
    if (!request.body.trimmed().isEmpty() && jsonContent(request) && request.json().isUndefined())
        return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Тело запроса не является JSON"));
    if (request.method != "DELETE") {
        if (std::optional<FakeResponse> answer = scripted(request, key))
            return *answer;
    }
    (void)file(key);
    if (broken.contains(key))
        return brokenFile(data.filePath(key + QStringLiteral(".json")));
    if (isCollection(key))
        return toCollection(request, key);
    const QStringList segments = key.split(u'/');
    const qsizetype n = segments.size();
    // A POST to "/a/{x}" is a verb of the collection, not a record: it goes on as any other write.
    if (n >= 2 && request.method != "POST" && isCollection(segments.first(n - 1).join(u'/')))
        return toRecord(request, segments.first(n - 1).join(u'/'), segments[n - 1], false);
    if (n >= 3 && request.method != "DELETE" && isCollection(segments.first(n - 2).join(u'/')))
        return toRecord(request, segments.first(n - 2).join(u'/'), segments[n - 2], true);
    return toDocument(request, key);
}

FakeResponse DevServer::State::toCollection(const FakeRequest& request, const QString& key) {
    if (request.method != "POST")
        return notAllowed();
    std::optional<QJsonObject> record = bodyObject(request);
    if (!record)
        return notAnObject();
    const QJsonValue value = file(key);
    QJsonArray records = *recordsOf(value);
    record->insert(kId, QUuid::createUuid().toString(QUuid::WithoutBraces));
    record->insert(kVersion, 1);
    records.append(*record);
    put(key, withRecords(value, records));
    return FakeResponse::json(*record, 201);
}

FakeResponse DevServer::State::toRecord(const FakeRequest& request, const QString& collection,
                                        const QString& id, bool action) {
    const QJsonValue value = file(collection);
    QJsonArray records = *recordsOf(value);
    const qsizetype at = indexOf(records, id);
    if (at < 0)
        return notFound(request.path);
    QJsonObject record = records[at].toObject();
    if (std::optional<FakeResponse> stale = staleVersion(request, record.value(kVersion)))
        return *stale;
    if (request.method == "DELETE") {
        records.removeAt(at);
        put(collection, withRecords(value, records));
        return FakeResponse::empty(204);
    }
    if (action) {
        // What an action does is a business rule; the stand-in only records that it happened.
        record.insert(kVersion, raised(record.value(kVersion)));
    } else {
        const std::optional<QJsonObject> body = bodyObject(request);
        if (!body)
            return notAnObject();
        record = merged(record, *body);
    }
    records[at] = record;
    put(collection, withRecords(value, records));
    return FakeResponse::json(view(collection, record));
}

FakeResponse DevServer::State::toDocument(const FakeRequest& request, const QString& key) {
    const QJsonValue value = file(key);
    if (request.method == "DELETE") {
        if (!value.isNull())
            put(key, QJsonValue::Null);
        return FakeResponse::empty(204);
    }
    if (value.isObject() && request.method != "POST") {
        if (std::optional<FakeResponse> stale = staleVersion(request, value.toObject().value(kVersion)))
            return *stale;
        const std::optional<QJsonObject> body = bodyObject(request);
        if (!body)
            return notAnObject();
        const QJsonObject document = merged(value.toObject(), *body);
        put(key, document);
        return FakeResponse::json(document);
    }
    // Nothing to keep it in: the write is echoed.
    QJsonObject echo = request.json().toObject();
    echo.insert(kVersion, echo.value(kVersion).toInteger() + 1);
    // A create answers with the record it made, and a record has an id.
    if (request.method == "POST" && !echo.contains(kId))
        echo.insert(kId, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return FakeResponse::json(echo, request.method == "POST" ? 201 : 200);
}

namespace {
// A scripted answer may name a moment from now, so that a sample that expires stays fresh:
// the text "@now+N" becomes the moment N seconds after the answer, in UTC.
QJsonValue withMoments(const QJsonValue& value) {
    if (value.isString()) {
        const QString text = value.toString();
        static const QString prefix = QStringLiteral("@now+");
        bool ok = false;
        const qint64 seconds = text.startsWith(prefix) ? text.mid(prefix.size()).toLongLong(&ok) : 0;
        if (!ok)
            return value;
        return QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODateWithMs);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withMoments(item));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withMoments(it.value());
        return out;
    }
    return value;
}
} // namespace

std::optional<FakeResponse> DevServer::State::scripted(const FakeRequest& request, const QString& key) const {
    QFile in(data.filePath(key + QStringLiteral(".post.json")));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
    const QJsonObject script = doc.object();
    if (doc.isNull() || !script.value(QStringLiteral("answer")).isObject())
        return brokenFile(in.fileName());
    // "when": the body members the write must carry to get "answer"; else "otherwise".
    const QJsonObject body = request.json().toObject();
    const QJsonObject when = script.value(QStringLiteral("when")).toObject();
    bool matches = true;
    for (auto it = when.begin(); it != when.end(); ++it)
        matches = matches && body.value(it.key()) == it.value();
    if (matches)
        return FakeResponse::json(withMoments(script.value(QStringLiteral("answer"))).toObject(), 200);
    const QJsonObject otherwise = script.value(QStringLiteral("otherwise")).toObject();
    return FakeResponse::json(otherwise.value(QStringLiteral("body")).toObject(),
                              otherwise.value(QStringLiteral("status")).toInt(400));
}

DevServer::DevServer(const QString& dataDir) : _state(std::make_unique<State>(dataDir)) {}

DevServer::~DevServer() = default;

QString DevServer::fileFor(const QString& path) const {
    const QString key = keyOf(path);
    return key.isEmpty() ? QString() : _state->data.filePath(key + QStringLiteral(".json"));
}

FakeResponse DevServer::answer(const FakeRequest& request) const {
    const QString key = keyOf(request.path);
    if (key.isEmpty())
        return notFound(request.path);
    if (request.method == "GET") {
        const QString chosen = queryKey(key, request.query);
        if (!chosen.isEmpty() && !_state->file(chosen).isNull())
            return _state->read(request, chosen);
        return _state->read(request, key);
    }
    if (request.method != "POST" && request.method != "PUT" && request.method != "PATCH" &&
        request.method != "DELETE")
        return notAllowed();
    const QByteArray idempotencyKey = request.header("idempotency-key");
    if (idempotencyKey.isEmpty())
        return _state->write(request, key);
    const QByteArray hash = bodyHash(request);
    const auto kept = _state->keys.constFind(idempotencyKey);
    if (kept != _state->keys.constEnd()) {
        if (kept->method == request.method && kept->target == request.rawTarget && kept->bodyHash == hash)
            return kept->answer;
        return refusal(422, QStringLiteral("IDEMPOTENCY_KEY_REUSED"),
                       QStringLiteral("Этот ключ уже использован для другого запроса"));
    }
    const int writes = _state->writes;
    FakeResponse answer = _state->write(request, key);
    _state->keys.insert(idempotencyKey,
                        Kept{request.method, request.rawTarget, hash, answer, _state->writes != writes});
    return answer;
}

bool DevServer::saveState(const QString& file, QString& problem) const {
    QJsonObject files;
    for (const QString& key : _state->changed)
        files.insert(key, _state->files.value(key));
    QJsonObject keys;
    for (auto it = _state->keys.constBegin(); it != _state->keys.constEnd(); ++it) {
        if (!it->wrote)
            continue;
        keys.insert(QString::fromUtf8(it.key()),
                    QJsonObject{{QStringLiteral("method"), QString::fromLatin1(it->method)},
                                {QStringLiteral("target"), QString::fromUtf8(it->target)},
                                {QStringLiteral("bodyHash"), QString::fromLatin1(it->bodyHash)},
                                {QStringLiteral("status"), it->answer.status},
                                {QStringLiteral("contentType"), QString::fromUtf8(contentTypeOf(it->answer))},
                                {QStringLiteral("body"), QString::fromUtf8(it->answer.body)}});
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        problem = out.errorString();
        return false;
    }
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("files"), files}, {QStringLiteral("keys"), keys}})
                  .toJson(QJsonDocument::Indented));
    if (!out.commit()) {
        problem = out.errorString();
        return false;
    }
    return true;
}

bool DevServer::loadState(const QString& file, QString& problem) {
    QFile in(file);
    if (!in.exists())
        return true;
    if (!in.open(QIODevice::ReadOnly)) {
        problem = in.errorString();
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    const QJsonObject root = doc.object();
    if (error.error != QJsonParseError::NoError || !root.value(QStringLiteral("files")).isObject() ||
        !root.value(QStringLiteral("keys")).isObject()) {
        problem = QStringLiteral("not a state file of the stand-in server");
        return false;
    }
    // Taken whole or not at all.
    QHash<QString, QJsonValue> files;
    const QJsonObject savedFiles = root.value(QStringLiteral("files")).toObject();
    for (auto it = savedFiles.begin(); it != savedFiles.end(); ++it) {
        if (!plainKey(it.key())) {
            problem = QStringLiteral("a data file name that is not plain: ") + it.key();
            return false;
        }
        files.insert(it.key(), it.value());
    }
    QHash<QByteArray, Kept> keys;
    const QJsonObject savedKeys = root.value(QStringLiteral("keys")).toObject();
    for (auto it = savedKeys.begin(); it != savedKeys.end(); ++it) {
        const QJsonObject kept = it.value().toObject();
        const QJsonValue status = kept.value(QStringLiteral("status"));
        if (!kept.value(QStringLiteral("method")).isString() ||
            !kept.value(QStringLiteral("target")).isString() ||
            !kept.value(QStringLiteral("bodyHash")).isString() ||
            !kept.value(QStringLiteral("body")).isString() || !status.isDouble() ||
            status.toInteger() < 100 || status.toInteger() > 599) {
            problem = QStringLiteral("a kept answer that cannot be read for the key ") + it.key();
            return false;
        }
        FakeResponse answer;
        answer.status = int(status.toInteger());
        answer.body = kept.value(QStringLiteral("body")).toString().toUtf8();
        const QByteArray type = kept.value(QStringLiteral("contentType")).toString().toUtf8();
        if (!type.isEmpty())
            answer.header("Content-Type", type);
        keys.insert(it.key().toUtf8(),
                    Kept{kept.value(QStringLiteral("method")).toString().toLatin1(),
                         kept.value(QStringLiteral("target")).toString().toUtf8(),
                         kept.value(QStringLiteral("bodyHash")).toString().toLatin1(), answer, true});
    }
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        _state->put(it.key(), it.value());
    _state->keys.insert(keys);
    return true;
}
