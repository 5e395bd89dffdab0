/*
 * Sends requests to the server and turns each answer into JSON, text, bytes or an exception. The
 * JSON and upload verbs lead to _send, which repeats lost attempts and renews an expired token,
 * some of them through _once, which first opens a kept idempotency key. Text and downloads go
 * through _single. All of them end in _raw, which makes one HTTP exchange and reports the link
 * state. The session is shared by all calls: a sign-in, refresh or logout may change it during any
 * co_await, so it is looked at again after each wait that matters.
 */
#include "api/core_api.h"

#include "api/lost_answer.h"
#include "api/uuid.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>
#include <QTimer>

namespace {
const QByteArray clientName = "tabro-business/0.1.0";
const QByteArray correlationHeader = QByteArrayLiteral("x-correlation-id");

// Requests from this size on (files sent inside) count the time they take to send; the line is
// taken to carry at least this many bytes a second.
constexpr qint64 largeRequest = 1024 * 1024;
constexpr qint64 slowestLine = 128 * 1024;
// Extra time for the head of a large request: 1 MiB gives 1048576 * 1000 / 131072 = 8000 ms, 4 MiB
// give 32000 ms. One byte below 1 MiB gives none.
std::chrono::milliseconds sendingTime(qint64 bytes) {
    if (bytes < largeRequest)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(bytes * 1000 / slowestLine);
}
bool strictUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error, instead of keeping it for a next
    // piece that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The call returns a proxy that decodes only when converted to a QString. The text is
    // otherwise unused, but without it hasError() would have nothing to report.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// The decoded body: none for an empty body, FormatException when it is not UTF-8 JSON.
QJsonValue decodeJson(const QByteArray& body) {
    // An answer without a body, such as a 204, is a success with nothing to say, so it becomes
    // null; callers that need an object reject it in requireObject.
    if (body.isEmpty())
        return QJsonValue(QJsonValue::Null);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject())
            return document.object();
        return document.array();
    }
    // A bare number, text, truth value or null.
    const QByteArray trimmed = body.trimmed();
    if (!trimmed.isEmpty() && trimmed.front() != '{' && trimmed.front() != '[') {
        // QJsonDocument reads only objects and arrays at the top, so 42 is parsed as [42] and
        // taken out again. The size test rejects a body like 1,2, which is valid only inside the
        // brackets.
        const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
        if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
            return wrapped.array().first();
    }
    throw FormatException(QStringLiteral("the server's answer is not JSON"));
}

// For the bodies of refusals: an HTML error page becomes null, so the caller still gets a refusal
// with its status rather than a FormatException that hides it.
QJsonValue decodeOrNone(const QByteArray& body) {
    try {
        return decodeJson(body);
    } catch (const FormatException&) {
        return QJsonValue(QJsonValue::Null);
    }
}

QJsonObject requireObject(const QJsonValue& value) {
    if (!value.isObject())
        throw FormatException(QStringLiteral("the server's answer is not a JSON object"));
    return value.toObject();
}

// Errors other than these do not count as a lost connection; _raw then judges the answer by its
// status.
bool isOfflineError(TabroHttpError error) {
    // The connection itself failed (refused, closed, no host, TLS, time-out, ...).
    return error == TabroHttpError::connection || error == TabroHttpError::cancelled ||
           error == TabroHttpError::timeout;
}
} // namespace

CoreApi::CoreApi(QString baseUrl, QObject* parent)
    : QObject(parent), _baseUrl(std::move(baseUrl)),
      _keys(std::make_shared<OperationKeys>(std::make_shared<MemoryStore>())) {
    // _language calls this for every request, so a new language applies from the next request on.
    acceptLanguage = [] { return QStringLiteral("ru"); };
}

CoreApi::~CoreApi() = default;

// Made on first use and owned by this object as its parent, hence the const_cast. A pin set before
// that moment is kept in _pin and handed over here.
TabroPinnedClient* CoreApi::client() const {
    if (!_client) {
        _client = new TabroPinnedClient(const_cast<CoreApi*>(this));
        _client->setPin(_pin);
    }
    return _client;
}

void CoreApi::_setPin(std::optional<TabroPin> pin) {
    // The copy is kept before the argument is moved on, for a client that is made only later.
    _pin = pin;
    if (_client)
        _client->setPin(std::move(pin));
}

void CoreApi::setBaseUrl(QString baseUrl) {
    _baseUrl = std::move(baseUrl);
    // The cached URLs contain the old base; left in place, known paths would still go to the
    // previous address.
    _urls.clear();
    _setPin(std::nullopt);
}

void CoreApi::useEdge(QString baseUrl, QString pin) {
    _baseUrl = std::move(baseUrl);
    _urls.clear();
    const QUrl url(_baseUrl);
    // The pin is tied to one host and port. An address without a port gets its scheme's default,
    // 443 for https and 80 otherwise.
    _setPin(TabroPin{pin, url.host(), url.port(url.scheme() == QStringLiteral("https") ? 443 : 80)});
}

std::optional<QString> CoreApi::pin() const {
    // Callers sharing the client may have pinned through it.
    const std::optional<TabroPin>& pinned = _client ? _client->pin() : _pin;
    if (!pinned)
        return std::nullopt;
    return pinned->sha256;
}

// _raw reads both limits while it builds a request, so requests already under way keep theirs.
void CoreApi::setTimeouts(std::chrono::milliseconds head, std::chrono::milliseconds body) {
    _headLimit = head;
    _bodyLimit = body;
}

QUrl CoreApi::_url(const QString& path) const {
    if (const auto known = _urls.constFind(path); known != _urls.cend())
        return *known;
    // Bounded: paths with ids in them are many over a long run.
    if (_urls.size() >= 512)
        _urls.clear();
    // The key is the path without its query: _raw sets the query on its own copy, so a cached URL
    // never carries one from an earlier request.
    return *_urls.insert(path, QUrl(_baseUrl + path));
}

QByteArray CoreApi::_bearer(const QString& token) const {
    // Keeps the header of the last token and rebuilds it when the token changes. The emptiness
    // test covers the first use with an empty token, which would look unchanged although no header
    // exists yet.
    if (_bearerOf.first != token || _bearerOf.second.isEmpty())
        _bearerOf = {token, QByteArrayLiteral("Bearer ") + token.toUtf8()};
    return _bearerOf.second;
}

QByteArray CoreApi::_language() const {
    const QString language = acceptLanguage ? acceptLanguage() : QStringLiteral("ru");
    if (_languageOf.first != language || _languageOf.second.isEmpty())
        _languageOf = {language, language.toUtf8()};
    return _languageOf.second;
}

// The signal goes out only on a change, and after the member is set, so a slot that causes another
// call with the same state does not emit again.
void CoreApi::_setLink(TabroLink link) {
    if (_link == link)
        return;
    _link = link;
    Q_EMIT linkChanged(link);
}

// One exchange with no repeat and no token renewal. Every HTTP status, 4xx and 5xx included, is
// returned as an Answer; exceptions mean a lost or oversized answer or a query that cannot be
// encoded. The parameters are taken by value because the coroutine outlives the caller's
// expression once it suspends.
QCoro::Task<CoreApi::Answer> CoreApi::_raw(QByteArray method, QString path, Body body,
                                           std::optional<ApiQuery> query, std::optional<QString> token,
                                           std::optional<QString> key, std::optional<ApiVersion> version,
                                           qint64 limit, bool idleBody) {
    QUrl url = _url(path);
    if (query)
        url.setQuery(apiQuery(*query));
    TabroHttpRequest request;
    request.method = method;
    request.url = url;
    // Literal names and values: every request sets them, and a plain string would be copied to the
    // heap each time. Room for all of them at once: the list grew by reallocating.
    request.headers.reserve(7);
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    request.headers.append({QByteArrayLiteral("X-Client"), clientName});
    request.headers.append({QByteArrayLiteral("Accept-Language"), _language()});
    QByteArray bytes;
    // A body that is neither a file nor JSON sets no Content-Type and leaves the bytes empty.
    if (const auto* file = std::get_if<FileBody>(&body)) {
        request.headers.append({QByteArrayLiteral("Content-Type"), file->contentType.toUtf8()});
        bytes = file->bytes;
    } else if (const auto* json = std::get_if<QJsonValue>(&body)) {
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")});
        if (json->isObject())
            bytes = QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact);
        else if (json->isArray())
            bytes = QJsonDocument(json->toArray()).toJson(QJsonDocument::Compact);
        else {
            // QJsonDocument can write only an object or an array, so a bare value is wrapped and
            // the brackets are cut off: true becomes [true] and then true again.
            bytes = QJsonDocument(QJsonArray{*json}).toJson(QJsonDocument::Compact);
            bytes = bytes.mid(1, bytes.size() - 2);
        }
    }
    if (token)
        request.headers.append({QByteArrayLiteral("Authorization"), _bearer(*token)});
    if (key)
        request.headers.append({QByteArrayLiteral("Idempotency-Key"), key->toUtf8()});
    // If-Match takes a quoted entity tag, so version 7 goes out as "7" with the quotes.
    if (version)
        request.headers.append({QByteArrayLiteral("If-Match"), '"' + version->text.toUtf8() + '"'});
    // Taken before the bytes are moved into the request, after which the size would be lost and a
    // large upload would get no extra time.
    const qint64 sending = bytes.size();
    if (method != "GET" || !bytes.isEmpty())
        request.body = std::move(bytes);
    // One time limit for the head, then a fresh one for the body; the body is taken only up to
    // the limit. A large request (a whole file inside) must leave before its answer can come:
    // its head may take as much longer as the request takes to send on a slow line.
    request.headLimit = _headLimit + sendingTime(sending);
    if (idleBody)
        request.idleLimit = _bodyLimit;
    else
        request.bodyLimit = _bodyLimit;
    request.maxBody = limit;
    // The server may move an address within https (or from http to https).
    request.safeRedirects = true;

    TabroPinnedClient* http = client();
    TabroHttpAnswer reply = co_await http->fetch(std::move(request));

    // Tested before the time-out and the connection error. An oversized answer thus ends as a
    // FormatException, which _send does not repeat, since the next answer would be as large.
    if (reply.tooLarge) {
        // The server answered: the link is up, the answer is not one the program can take.
        _setLink(TabroLink::online);
        throw FormatException(QStringLiteral("the server's answer is larger than %1 bytes").arg(limit));
    }
    // A change that left without an answer may have been made; one that never left (a refused
    // connection, no such host) was not.
    const OfflineKind lost{.maybeDone = method != "GET" && !reply.unsent};
    if (reply.timedOut) {
        _setLink(TabroLink::offline);
        throw LostAnswer(reply.headSeen ? QStringLiteral("time-out while reading the answer")
                                        : QStringLiteral("time-out waiting for the answer"),
                         lost);
    }
    // No answer at all, or the head came and the connection broke while the body was on its way.
    if (reply.status == 0 || isOfflineError(reply.error)) {
        _setLink(TabroLink::offline);
        throw LostAnswer(reply.errorText, lost);
    }
    Answer answer;
    answer.status = reply.status;
    answer.body = std::move(reply.body);
    if (const std::optional<QByteArray> correlation = reply.header(correlationHeader))
        answer.correlationId = QString::fromUtf8(*correlation);
    // A gateway's own 502, 503 or 504 marks the link as down although HTTP worked. The answer is
    // still returned, and the caller decides what to throw.
    _setLink(gatewayDown(answer.status, answer.body) ? TabroLink::offline : TabroLink::online);
    co_return answer;
}

QCoro::Task<QJsonValue> CoreApi::_send(QByteArray method, QString path, SendOptions options) {
    std::optional<QString> key;
    // Chosen once, before the loop, so that every repeat carries the same key and the server can
    // recognise the change as one it already has.
    if (method != "GET")
        key = options.idempotencyKey ? *options.idempotencyKey : uuidV7();
    // A GET whose attempts are all lost goes out at most three times: the first, one immediate
    // repeat, and one more if retryRoute reports a change. A changing request stops after two. The
    // single repeat after a 401 is counted apart.
    bool repeatedOnce = false;
    bool routeAsked = false;
    bool refreshed = false;
    // Whether one of the attempts may have made the change, so that a later one refused at the
    // door does not make the failure look harmless.
    bool maybeDone = false;
    Answer answer;
    for (;;) {
        // Read anew on every pass, so the pass after a renewal carries the new token.
        std::optional<QString> token;
        if (options.auth && _session)
            token = _session->accessToken;
        // The failure is carried out of the handler because co_await is not allowed inside a catch
        // block, and retryRoute has to be awaited.
        std::exception_ptr offline;
        try {
            auto answerCall =
                _raw(method, path, options.body, options.query, token, key, options.version, _answerLimit);
            answer = co_await std::move(answerCall);
        } catch (const OfflineException& lost) {
            const OfflineKind kind = offlineKindOf(lost);
            // Doubt only adds up: if the first attempt timed out after leaving and the second was
            // refused a connection, the thrown LostAnswer still says the change may have been
            // made.
            maybeDone = maybeDone || kind.maybeDone;
            offline = std::make_exception_ptr(
                LostAnswer(lost.cause, {.gateway = kind.gateway, .maybeDone = maybeDone}));
        }
        if (offline) {
            if (!repeatedOnce) {
                repeatedOnce = true;
                continue;
            }
            if (routeAsked)
                std::rethrow_exception(offline);
            // Asked once per call; a changing request is still not sent a third time.
            routeAsked = true;
            bool changed = false;
            // Also awaited for a changing request, whose failure is thrown afterwards all the
            // same. _raw builds its URL on each attempt, so a base URL replaced in here applies to
            // the next pass.
            if (retryRoute) {
                auto routeCall = retryRoute();
                changed = co_await std::move(routeCall);
            }
            if (changed && method == "GET")
                continue;
            std::rethrow_exception(offline);
        }
        if (answer.status != 401)
            break;
        // No renewal for calls without a token, such as signing in, after one renewal already
        // tried, or once the session is gone. The 401 then becomes an ordinary refusal below.
        if (!options.auth || refreshed || !_session)
            break;
        // Two requests leave with token A; the first gets its 401 and renews to B. When the 401 of
        // the second arrives, the session holds B, not A, so it only repeats with B and does not
        // renew again.
        if (token && _session->accessToken == *token) {
            // Runs outside the try above, so a refresh that throws ends this call with its own
            // exception and is not counted as a lost attempt.
            const TabroSharedTask<bool> refresh = _refresh();
            const bool renewed = co_await refresh;
            if (!renewed)
                break;
        }
        refreshed = true;
    }
    // A gateway may have passed the change on before it failed.
    if (gatewayDown(answer.status, answer.body))
        throw LostAnswer(QStringLiteral("HTTP ") + QString::number(answer.status),
                         {.gateway = true, .maybeDone = method != "GET"});
    // Gateway failures have left above, so what remains is the server's own word: a result below
    // 400, a refusal from 400 on.
    if (answer.status < 400)
        co_return decodeJson(answer.body);
    throw _error(answer.status, decodeOrNone(answer.body), answer.correlationId);
}

// _send, _single and resume renew through _refreshing and not by calling _refreshOnce themselves;
// a second run alongside would send the same refresh token again.
TabroSharedTask<bool> CoreApi::_refresh() {
    return _refreshing.run([this] { return _refreshOnce(); });
}

// Gives true when new tokens are in the session, and false when there is none or the server turned
// the refresh token down. Uses _raw because a 401 inside _send would start another refresh from
// within this one.
QCoro::Task<bool> CoreApi::_refreshOnce() {
    if (!_session)
        co_return false;
    QJsonObject body;
    body.insert(QStringLiteral("refreshToken"), _session->refreshToken);
    auto tokensCall = _raw(QByteArrayLiteral("POST"), QStringLiteral("/auth/refresh"), QJsonValue(body),
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, _answerLimit);
    const Answer answer = co_await std::move(tokensCall);
    // The refresh token is no longer accepted, so the session ends and the listener hears of it.
    // The false makes the waiting callers report their own 401.
    if (answer.status == 400 || answer.status == 401) {
        _session.reset();
        if (sessionChanged)
            sessionChanged(std::nullopt);
        co_return false;
    }
    // The session is kept here and for any other status below: a failing gateway or a 500 says
    // nothing about the refresh token, and a later call may still renew with it.
    if (gatewayDown(answer.status, answer.body))
        throw LostAnswer(QStringLiteral("HTTP ") + QString::number(answer.status), {.gateway = true});
    if (answer.status == 200) {
        const QJsonObject tokens = requireObject(decodeJson(answer.body));
        const QJsonValue access = tokens.value(QStringLiteral("accessToken"));
        const QJsonValue refresh = tokens.value(QStringLiteral("refreshToken"));
        // Both are checked before either is stored, so the session never holds a new token beside
        // an old one.
        if (!access.isString() || !refresh.isString())
            throw FormatException(QStringLiteral("the refresh answer has no tokens"));
        // A logout may have emptied the session during the wait. The new tokens are dropped then,
        // or they would sign the user in again.
        if (!_session)
            co_return false;
        _session->accessToken = access.toString();
        _session->refreshToken = refresh.toString();
        // Called after both tokens are written, so the listener sees a matching pair.
        if (sessionChanged)
            sessionChanged(_session);
        co_return true;
    }
    throw _error(answer.status, decodeOrNone(answer.body), answer.correlationId);
}

ApiException CoreApi::_error(int status, const QJsonValue& body,
                             const std::optional<QString>& correlationId) {
    // Scheduled before the envelope is read, so a malformed one still reloads the rights.
    const QJsonValue rule = body.toObject()
                                .value(QStringLiteral("error"))
                                .toObject()
                                .value(QStringLiteral("details"))
                                .toObject()
                                .value(QStringLiteral("rule"));
    // The rule counts under any status. A body that is null or has no such member gives an
    // undefined rule, which matches nothing.
    if ((status == 403 || rule == QStringLiteral("MODULE_DISABLED")) && accessRefused)
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, when the refusal is already on its way to the caller, and
            // not at all if this object is gone by then. The callback may have been cleared in
            // between, so it is tested again.
            if (accessRefused)
                accessRefused();
        });
    return ApiException::fromEnvelope(status, body, correlationId);
}

// The verbs only hand their arguments on: the tasks they return are those of _send and _once.
QCoro::Task<QJsonValue> CoreApi::get(QString path, std::optional<ApiQuery> query) {
    return _send(QByteArrayLiteral("GET"), std::move(path), SendOptions{.query = std::move(query)});
}

// No key is passed, so _send makes one for this call. It covers the repeats inside the call, but
// calling post again is a new operation to the server.
QCoro::Task<QJsonValue> CoreApi::post(QString path, QJsonValue body, std::optional<ApiVersion> version) {
    return _send(QByteArrayLiteral("POST"), std::move(path),
                 SendOptions{.body = std::move(body), .version = std::move(version)});
}

QCoro::Task<QJsonValue> CoreApi::put(QString path, QJsonValue body, std::optional<ApiVersion> version) {
    return _send(QByteArrayLiteral("PUT"), std::move(path),
                 SendOptions{.body = std::move(body), .version = std::move(version)});
}

QCoro::Task<QJsonValue> CoreApi::patch(QString path, QJsonValue body, std::optional<ApiVersion> version) {
    return _send(QByteArrayLiteral("PATCH"), std::move(path),
                 SendOptions{.body = std::move(body), .version = std::move(version)});
}

QCoro::Task<QJsonValue> CoreApi::del(QString path, QJsonValue body, std::optional<ApiQuery> query) {
    return _send(QByteArrayLiteral("DELETE"), std::move(path),
                 SendOptions{.body = std::move(body), .query = std::move(query)});
}

// The caller holds the key, as CallerKey does for a form, so separate calls can count as one
// operation.
QCoro::Task<QJsonValue> CoreApi::postDraft(QString path, QJsonValue body, QString key) {
    return _send(QByteArrayLiteral("POST"), std::move(path),
                 SendOptions{.body = std::move(body), .idempotencyKey = std::move(key)});
}

// The key is kept under the name, so a later call with the same name after an uncertain outcome
// goes on with the same key.
QCoro::Task<QJsonValue> CoreApi::postOnce(QString path, QJsonValue body, QString name) {
    return _once(QByteArrayLiteral("POST"), std::move(path), std::move(body), std::move(name));
}

QCoro::Task<QJsonValue> CoreApi::putOnce(QString path, QJsonValue body, QString name) {
    return _once(QByteArrayLiteral("PUT"), std::move(path), std::move(body), std::move(name));
}

QCoro::Task<QJsonValue> CoreApi::postKept(QString path, QJsonValue body, QString subject) {
    // Computed in a statement of its own, before the path and body are moved from in the next one.
    QString name = keptName(subject, QByteArrayLiteral("POST"), path, body);
    return _once(QByteArrayLiteral("POST"), std::move(path), std::move(body), std::move(name), true);
}

// Takes the kept name as it is instead of deriving it again, so the request finds the key it was
// first sent under.
QCoro::Task<QJsonValue> CoreApi::resend(KeptOperation operation) {
    return _once(operation.method.toLatin1(), std::move(operation.path), std::move(operation.body),
                 std::move(operation.name), true);
}

QString CoreApi::keptName(const QString& subject, const QByteArray& method, const QString& path,
                          const QJsonValue& body) {
    // An object's members are written in key order, so one request always gives one text.
    const QJsonDocument document =
        body.isObject() ? QJsonDocument(body.toObject())
                        : QJsonDocument(body.isArray() ? body.toArray() : QJsonArray{body});
    // The space and the line break keep method, path and body apart, so text cannot shift from one
    // into the next and give the same digest.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(method);
    digest.addData(QByteArrayView(" "));
    digest.addData(path.toUtf8());
    digest.addData(QByteArrayView("\n"));
    digest.addData(document.toJson(QJsonDocument::Compact));
    // Keeps 32 of the 64 hex digits, so the subject "sale" gives "sale#" and 32 digits. Equal
    // requests for one subject share a name and thereby a key; any change in the body gives
    // another.
    return subject + u'#' + QString::fromLatin1(digest.result().toHex().left(32));
}

QCoro::Task<QJsonValue> CoreApi::_once(QByteArray method, QString path, QJsonValue body, QString name,
                                       bool keepRequest) {
    // The keys may be replaced meanwhile; this operation stays with the store it began in.
    const std::shared_ptr<OperationKeys> keys = _keys;
    auto keyCall = keepRequest ? keys->open(KeptOperation{.name = name,
                                                          .method = QString::fromLatin1(method),
                                                          .path = path,
                                                          .body = body})
                               : keys->open(name);
    // The name is opened before anything is sent, so an answer lost on the way leaves its key
    // behind for the next attempt.
    const QString key = co_await std::move(keyCall);
    QJsonValue result;
    std::optional<ApiException> refusal;
    std::exception_ptr failure;
    try {
        auto resultCall = _send(method, path, SendOptions{.body = body, .idempotencyKey = key});
        result = co_await std::move(resultCall);
    } catch (const ApiException& error) {
        // Only refusals are held back here. A LostAnswer or a FormatException leaves at once with
        // the name still open, because the change may have been made. The refusal is copied out
        // since the store cannot be awaited inside the handler.
        refusal = error;
        failure = std::current_exception();
    }
    if (refusal) {
        // The server knows this key from another request, so an earlier attempt was taken. The
        // name is marked before the throw, so whoever handles OperationRecorded finds the mark in
        // place.
        if (refusal->code == QStringLiteral("IDEMPOTENCY_KEY_REUSED")) {
            auto markCall = keys->recorded(name);
            co_await std::move(markCall);
            throw OperationRecorded(name, keys);
        }
        // A definite refusal frees the name; an uncertain one keeps the key for the retry.
        if (definiteRefusal(*refusal)) {
            auto closeCall = keys->close(name);
            co_await std::move(closeCall);
        }
        std::rethrow_exception(failure);
    }
    // The change is made and the name is free: the next operation of this name starts with a new
    // key.
    auto closeCall = keys->close(name);
    co_await std::move(closeCall);
    co_return result;
}

// An upload takes the same path as JSON: a lost one is sent again in full under the same key.
// QByteArray shares its data, so holding the bytes for a repeat does not duplicate the file.
QCoro::Task<QJsonValue> CoreApi::postFile(QString path, QByteArray bytes, QString contentType,
                                          std::optional<ApiQuery> query) {
    return _send(
        QByteArrayLiteral("POST"), std::move(path),
        SendOptions{.body = FileBody{std::move(bytes), std::move(contentType)}, .query = std::move(query)});
}

QCoro::Task<QJsonValue> CoreApi::putFile(QString path, QByteArray bytes, QString contentType) {
    return _send(QByteArrayLiteral("PUT"), std::move(path),
                 SendOptions{.body = FileBody{std::move(bytes), std::move(contentType)}});
}

// A GET for raw content, sent again only after a successful renewal; a lost answer is thrown at
// once, unlike in _send. A 401 that could not be renewed is returned, and the callers turn it into
// a refusal.
QCoro::Task<CoreApi::Answer> CoreApi::_single(QString path, std::optional<ApiQuery> query, qint64 limit,
                                              bool idleBody) {
    // A function rather than a value, so that the second request reads the renewed token.
    const auto token = [this]() -> std::optional<QString> {
        return _session ? std::optional<QString>(_session->accessToken) : std::nullopt;
    };
    auto answerCall = _raw(QByteArrayLiteral("GET"), path, std::monostate{}, query, token(), std::nullopt,
                           std::nullopt, limit, idleBody);
    Answer answer = co_await std::move(answerCall);
    if (answer.status == 401 && _session) {
        const TabroSharedTask<bool> refresh = _refresh();
        const bool renewed = co_await refresh;
        if (renewed) {
            auto retryCall = _raw(QByteArrayLiteral("GET"), path, std::monostate{}, query, token(),
                                  std::nullopt, std::nullopt, limit, idleBody);
            answer = co_await std::move(retryCall);
        }
    }
    if (gatewayDown(answer.status, answer.body))
        throw LostAnswer(QStringLiteral("HTTP ") + QString::number(answer.status), {.gateway = true});
    co_return answer;
}

QCoro::Task<QString> CoreApi::getText(QString path, std::optional<ApiQuery> query) {
    auto answerCall = _single(std::move(path), std::move(query), _answerLimit);
    const Answer answer = co_await std::move(answerCall);
    if (answer.status >= 400)
        throw _error(answer.status, decodeOrNone(answer.body), answer.correlationId);
    // Checked on the raw bytes, because fromUtf8 would silently put replacement characters in
    // place of broken ones.
    if (!strictUtf8(answer.body))
        throw FormatException(QStringLiteral("the server's text is not UTF-8"));
    QString text = QString::fromUtf8(answer.body);
    // A byte order mark is not part of the text and would otherwise stick to its first word.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    co_return text;
}

QCoro::Task<QByteArray> CoreApi::getBytes(QString path, std::optional<ApiQuery> query,
                                          std::optional<qint64> limit) {
    auto answerCall = _single(std::move(path), std::move(query), limit.value_or(_answerLimit));
    const Answer answer = co_await std::move(answerCall);
    // The body of a refusal is not decoded here, so the exception is built from the status alone.
    if (answer.status >= 400)
        throw _error(answer.status, QJsonValue(QJsonValue::Null), answer.correlationId);
    co_return answer.body;
}

QCoro::Task<QByteArray> CoreApi::download(QString path, std::optional<qint64> limit) {
    // A large archive may take longer than the body limit: it is cut only when it stops coming.
    auto answerCall = _single(std::move(path), std::nullopt, limit.value_or(_answerLimit), true);
    const Answer answer = co_await std::move(answerCall);
    if (answer.status >= 400)
        throw _error(answer.status, decodeOrNone(answer.body), answer.correlationId);
    co_return answer.body;
}

Session CoreApi::accept(const QJsonObject& answer) {
    const QJsonValue access = answer.value(QStringLiteral("accessToken"));
    const QJsonValue refresh = answer.value(QStringLiteral("refreshToken"));
    // Checked before the session is replaced, so an answer without tokens leaves the present
    // session as it was.
    if (!access.isString() || !refresh.isString())
        throw FormatException(QStringLiteral("the sign-in answer has no tokens"));
    Session session{access.toString(), refresh.toString(),
                    answer.value(QStringLiteral("mustChangePassword")).toBool(false)};
    _session = session;
    if (sessionChanged)
        sessionChanged(_session);
    return session;
}

// Sent without a token: a 401 here refuses the credentials themselves, and must not start a
// refresh of some earlier session.
QCoro::Task<Session> CoreApi::_open(QString path, QJsonObject body) {
    auto answerCall =
        _send(QByteArrayLiteral("POST"), std::move(path), SendOptions{.auth = false, .body = body});
    const QJsonValue answer = co_await std::move(answerCall);
    co_return accept(requireObject(answer));
}

QCoro::Task<Session> CoreApi::loginWithCode(QString challenge, QString code) {
    QJsonObject body;
    body.insert(QStringLiteral("challenge"), challenge);
    body.insert(QStringLiteral("code"), code);
    return _open(QStringLiteral("/auth/login/second-factor"), body);
}

// Returns the answer as it came and leaves the session alone, as enrolConfirm does; only accept
// opens one.
QCoro::Task<QJsonObject> CoreApi::enrolSetup(QString challenge) {
    QJsonObject body;
    body.insert(QStringLiteral("challenge"), challenge);
    auto answerCall = _send(QByteArrayLiteral("POST"), QStringLiteral("/auth/login/second-factor/setup"),
                            SendOptions{.auth = false, .body = body});
    const QJsonValue answer = co_await std::move(answerCall);
    co_return requireObject(answer);
}

QCoro::Task<QJsonObject> CoreApi::enrolConfirm(QString challenge, QString code) {
    QJsonObject body;
    body.insert(QStringLiteral("challenge"), challenge);
    body.insert(QStringLiteral("code"), code);
    auto answerCall = _send(QByteArrayLiteral("POST"), QStringLiteral("/auth/login/second-factor/confirm"),
                            SendOptions{.auth = false, .body = body});
    const QJsonValue answer = co_await std::move(answerCall);
    co_return requireObject(answer);
}

QCoro::Task<void> CoreApi::logout() {
    // The session is taken out and the listener told before the request leaves, so the user is
    // signed out here at once, even offline. The old copy keeps the token that the request still
    // needs.
    const std::optional<Session> old = std::exchange(_session, std::nullopt);
    if (sessionChanged)
        sessionChanged(std::nullopt);
    if (!old)
        co_return;
    try {
        // Goes straight to _raw: no repeat and no renewal for a session that is being given up.
        // Whatever status comes back is ignored.
        auto logoutCall =
            _raw(QByteArrayLiteral("POST"), QStringLiteral("/auth/logout"), QJsonValue(QJsonObject()),
                 std::nullopt, old->accessToken, std::nullopt, std::nullopt, _answerLimit);
        co_await std::move(logoutCall);
    } catch (...) {
        // Signing out never fails on the server's account.
    }
}

QCoro::Task<bool> CoreApi::resume(QString refreshToken) {
    // Only the refresh token is known, so the access token stays empty until _refreshOnce fills in
    // both. A false result means the token was turned down or the session was closed meanwhile;
    // either way it is already empty.
    _session = Session{QString(), std::move(refreshToken), false};
    try {
        const TabroSharedTask<bool> refresh = _refresh();
        co_return co_await refresh;
    } catch (...) {
        // The half-filled session must not stay, or later calls would send an empty token.
        // sessionChanged is not called here, so a failed connection is not announced as the end of
        // the session.
        _session.reset();
        throw;
    }
}

#include "moc_core_api.cpp"
