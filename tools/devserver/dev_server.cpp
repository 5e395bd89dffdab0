#include "dev_server.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

DevServer::DevServer(const QString& dataDir) : _data(dataDir) {}

QString DevServer::fileFor(const QString& path) const {
    const QString prefix = QString::fromLatin1(kPrefix);
    if (!path.startsWith(prefix + QLatin1Char('/')))
        return {};
    const QStringList segments = path.mid(prefix.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    // Only plain names: a request never reaches outside the data folder.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-][A-Za-z0-9_.-]*")));
    for (const QString& segment : segments) {
        if (!plain.match(segment).hasMatch() || segment.contains(QLatin1String("..")))
            return {};
    }
    return _data.filePath(segments.join(QLatin1Char('/')) + QStringLiteral(".json"));
}

std::optional<FakeResponse> DevServer::scriptedWrite(const FakeRequest& request) const {
    QString file = fileFor(request.path);
    if (file.isEmpty())
        return std::nullopt;
    file.chop(int(qstrlen(".json")));
    QFile data(file + QStringLiteral(".post.json"));
    if (!data.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(data.readAll());
    const QJsonObject script = doc.object();
    if (doc.isNull() || !script.value(QStringLiteral("answer")).isObject())
        return FakeResponse::error(500, QStringLiteral("INTERNAL_ERROR"),
                                   QStringLiteral("broken sample file ") + data.fileName());
    // "when": the body members the write must carry to get "answer"; else "otherwise".
    const QJsonObject body = request.json().toObject();
    const QJsonObject when = script.value(QStringLiteral("when")).toObject();
    bool matches = true;
    for (auto it = when.begin(); it != when.end(); ++it)
        matches = matches && body.value(it.key()) == it.value();
    if (matches)
        return FakeResponse::json(script.value(QStringLiteral("answer")).toObject(), 200);
    const QJsonObject otherwise = script.value(QStringLiteral("otherwise")).toObject();
    return FakeResponse::json(otherwise.value(QStringLiteral("body")).toObject(),
                              otherwise.value(QStringLiteral("status")).toInt(400));
}

FakeResponse DevServer::answer(const FakeRequest& request) const {
    if (request.method == "GET") {
        const QString file = fileFor(request.path);
        QFile data(file);
        if (file.isEmpty() || !data.open(QIODevice::ReadOnly))
            return FakeResponse::error(404, QStringLiteral("NOT_FOUND"),
                                       QStringLiteral("no sample data for ") + request.path);
        const QJsonDocument doc = QJsonDocument::fromJson(data.readAll());
        if (doc.isNull())
            return FakeResponse::error(500, QStringLiteral("INTERNAL_ERROR"),
                                       QStringLiteral("broken sample file ") + file);
        return doc.isObject() ? FakeResponse::json(doc.object()) : FakeResponse::json(doc.array());
    }
    if (request.method == "DELETE")
        return FakeResponse::empty(204);
    if (request.method == "POST" || request.method == "PUT" || request.method == "PATCH") {
        if (const std::optional<FakeResponse> scripted = scriptedWrite(request))
            return *scripted;
        QJsonObject echo = request.json().toObject();
        echo.insert(QStringLiteral("version"), echo.value(QStringLiteral("version")).toInteger() + 1);
        return FakeResponse::json(echo, request.method == "POST" ? 201 : 200);
    }
    return FakeResponse::error(405, QStringLiteral("METHOD_NOT_ALLOWED"));
}
