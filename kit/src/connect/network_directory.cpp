/*
 * Asks the directory which servers know a phone, sorts its failures into NetworkConnectError, and
 * keeps the joined network as JSON text. serversOf posts the phone and gives the answer to
 * directoryServers or, on a 429, to directoryTooManyTries; when the request itself fails, _probe
 * tells a lost connection from a silent directory. Logos take a separate path that ends in none
 * instead of an error. NetworkJoin holds the link in memory and sends its text to the writer it
 * was given; restore reads the same key back, so toJsonText and fromJsonText have to agree on key
 * names and formats.
 */
#include "connect/network_directory.h"
#include "connect/pinned_client_io.h"

#include "connect/tabro_http.h"
#include "format/json_number.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <stdexcept>

namespace {
// In bytes, 1024 * 1024. logo() sends it along with the request and compares the size of the
// answer with it again; a body of exactly this size still passes.
constexpr qint64 kLogoLimit = 1048576;

QString stripTrailingSlashes(QString text) {
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

// StrictMode makes QUrl refuse malformed text instead of repairing it, so isValid() is a real test
// here.
bool httpsWithHost(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty();
}

// Invalid UTF-8 gives none instead of replacement characters inside some string. The text is
// encoded again for the parser, which takes bytes. An empty body fails the parse and gives none as
// well.
std::optional<QJsonValue> decodeJson(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens when the result becomes a QString, so hasError() can only be asked
    // after this line.
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}

// One request on a client of its own, closed when the request ends.
QCoro::Task<TabroHttpAnswer> directoryFetch(QByteArray method, QString url, std::optional<QJsonObject> body,
                                            std::chrono::milliseconds limit, qint64 maxBody = -1) {
    // Lives in the coroutine's frame, so it stays alive while the fetch below is awaited.
    TabroPinnedClient client;
    TabroHttpRequest request;
    request.method = method;
    request.url = QUrl(url);
    request.headers.append(TabroHeaders::value_type("Accept", "application/json"));
    if (body) {
        request.headers.append(TabroHeaders::value_type("Content-Type", "application/json"));
        request.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    // Head and body each get the full limit; they do not share one.
    request.headLimit = limit;
    request.bodyLimit = limit;
    request.maxBody = maxBody;
    co_return co_await tabroFetch(&client, request);
}
} // namespace

// _what is built by messageIn(), which reads problem and message, so both have to stay declared
// before _what in the class. Keeping the text as a member gives what() a pointer that lives as
// long as the exception.
NetworkConnectError::NetworkConnectError(NetworkConnectProblem problem, std::optional<QString> message,
                                         std::optional<std::chrono::seconds> retryAfter)
    : problem(problem), message(std::move(message)), retryAfter(retryAfter),
      _what(messageIn().toStdString()) {}

// Only tooManyTries lets the directory's own message replace the built-in text; the other problems
// ignore message. badAnswer leaves the switch for the last line, which also covers a value outside
// the enumeration.
QString NetworkConnectError::messageIn() const {
    switch (problem) {
    case NetworkConnectProblem::tooManyTries:
        return message ? *message
                       : QStringLiteral("Слишком много попыток. Подождите 10 минут и попробуйте снова");
    case NetworkConnectProblem::directoryUnavailable:
        return QStringLiteral("Для первого подключения нужен интернет. Подключите устройство к интернету или "
                              "Wi-Fi и нажмите «Повторить»");
    case NetworkConnectProblem::directoryDown:
        return QStringLiteral(
            "Не получилось связаться с Ovelka. Проверьте интернет и попробуйте ещё раз, или "
            "обратитесь в поддержку");
    case NetworkConnectProblem::badAnswer:
        break;
    }
    return QStringLiteral("Не получилось проверить сеть. Попробуйте ещё раз");
}

namespace {
// Without its trailing slashes; by hand, since the start makes a directory before the first
// frame and a regular expression there costs its compilation.
QString withoutTrailingSlashes(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'/')
        --end;
    text.truncate(end);
    return text;
}
} // namespace

// The slashes go before the checks, because serversOf appends a path that starts with one.
NetworkDirectory::NetworkDirectory(QString base, QString probeUrl, std::chrono::milliseconds timeout)
    : _base(withoutTrailingSlashes(std::move(base))), _probeUrl(std::move(probeUrl)), _timeout(timeout) {
    // A base of slashes alone is empty by now too, and skips the address checks.
    if (_base.isEmpty())
        return;
    const QUrl url(_base);
    const bool https = url.scheme() == QStringLiteral("https");
    const bool localHttp =
        url.scheme() == QStringLiteral("http") &&
        (url.host() == QStringLiteral("localhost") || url.host() == QStringLiteral("127.0.0.1"));
    if (!url.isValid() || !(https || localHttp))
        throw std::invalid_argument("url: the directory of networks is https only");
}

// Runs when the directory could not be asked. Only answer.ok counts, so a probe answered with an
// error status still means that the internet works. The error is returned, not thrown: the caller
// throws it.
QCoro::Task<NetworkConnectError> NetworkDirectory::_probe() {
    auto probeCall = directoryFetch(QByteArrayLiteral("GET"), _probeUrl, std::nullopt, _timeout);
    const TabroHttpAnswer answer = co_await std::move(probeCall);
    co_return NetworkConnectError(answer.ok ? NetworkConnectProblem::directoryDown
                                            : NetworkConnectProblem::directoryUnavailable);
}

// The probe is for requests that brought no usable answer; once there is a status, the status
// decides. A 503 therefore becomes directoryDown without a probe, a 302 becomes badAnswer, and a
// 429 has to be taken out before the general test turns it into directoryDown.
QCoro::Task<QStringList> NetworkDirectory::serversOf(QString phone) {
    if (_base.isEmpty()) {
        const NetworkConnectError failure = co_await _probe();
        throw failure;
    }
    const QString url = _base + QStringLiteral("/directory/sign-in");
    const QJsonObject body{{QStringLiteral("phone"), phone}};
    auto signInCall = directoryFetch(QByteArrayLiteral("POST"), url, body, _timeout);
    const TabroHttpAnswer answer = co_await std::move(signInCall);
    if (!answer.ok) {
        const NetworkConnectError failure = co_await _probe();
        throw failure;
    }
    if (answer.status == 429)
        throw directoryTooManyTries(answer.body, answer.header("retry-after"));
    if (answer.status >= 300 && answer.status <= 399)
        throw NetworkConnectError(NetworkConnectProblem::badAnswer);
    if (answer.status != 200 && answer.status != 201)
        throw NetworkConnectError(NetworkConnectProblem::directoryDown);
    co_return directoryServers(answer.body, _base.startsWith(QStringLiteral("http://")));
}

// The wait comes from details.retryAfterSeconds in the body when that is usable, else from the
// Retry-After header. A body of another shape costs the message, not the kind of error: the result
// is tooManyTries either way, and both optional fields may be empty.
NetworkConnectError directoryTooManyTries(const QByteArray& body,
                                          const std::optional<QByteArray>& retryAfter) {
    std::optional<QString> message;
    std::optional<std::chrono::seconds> wait;
    const std::optional<QJsonValue> parsed = decodeJson(body);
    if (parsed && parsed->isObject() && parsed->toObject().value(QStringLiteral("error")).isObject()) {
        const QJsonObject error = parsed->toObject().value(QStringLiteral("error")).toObject();
        const QJsonValue text = error.value(QStringLiteral("message"));
        if (text.isString() && !text.toString().trimmed().isEmpty())
            message = text.toString().trimmed();
        const QJsonValue details = error.value(QStringLiteral("details"));
        // toObject() on anything but an object gives an empty one, so this may run before details
        // is tested.
        const QJsonValue seconds = details.toObject().value(QStringLiteral("retryAfterSeconds"));
        // Rounded up to a whole second; a wait beyond 64 bits of seconds counts as none given.
        if (details.isObject() && seconds.isDouble() && seconds.toDouble() >= 0) {
            // For example, 2.3 becomes 3, so that waiting this long is not too short.
            if (const std::optional<qint64> whole = jsonWhole(seconds, WholeRounding::up))
                wait = std::chrono::seconds(*whole);
        }
    }
    // Only the number form of the header is read: "120" gives 120 seconds, while a date or a
    // negative number leaves the wait empty.
    if (!wait && retryAfter) {
        bool ok = false;
        const qint64 seconds = retryAfter->trimmed().toLongLong(&ok);
        if (ok && seconds >= 0)
            wait = std::chrono::seconds(seconds);
    }
    return NetworkConnectError(NetworkConnectProblem::tooManyTries, message, wait);
}

// A body without a "servers" array fails as a whole, while a bad entry is merely skipped. The list
// may thus come out empty, which signIn treats as a phone that no server knows.
QStringList directoryServers(const QByteArray& body, bool localDirectory) {
    const std::optional<QJsonValue> reply = decodeJson(body);
    if (!reply || !reply->isObject() || !reply->toObject().value(QStringLiteral("servers")).isArray())
        throw NetworkConnectError(NetworkConnectProblem::badAnswer);
    QStringList servers;
    for (const QJsonValue& entry : reply->toObject().value(QStringLiteral("servers")).toArray()) {
        const QJsonValue url = entry.toObject().value(QStringLiteral("serverUrl"));
        if (!entry.isObject() || !url.isString())
            continue;
        const QString text = url.toString();
        // Plain http only from a local test directory, and then only to a local server.
        if (!httpsWithHost(text) && !(localDirectory && isTabroServerUrl(text)))
            continue;
        // Cut before the comparison, so that "host/" and "host" make one entry, at the place of
        // the first. Sign-in also appends paths such as /auth/login to the result, so it must not
        // end in a slash.
        const QString clean = stripTrailingSlashes(text);
        if (!servers.contains(clean))
            servers.append(clean);
    }
    return servers;
}

// Each failure tested here ends in none, and merge awaits logos without a try block. Unlike server
// addresses, a logo address gets no exception for local http.
QCoro::Task<std::optional<QByteArray>> NetworkDirectory::logo(std::optional<QString> url) {
    if (!url || !httpsWithHost(*url))
        co_return std::nullopt;
    auto logoCall = directoryFetch(QByteArrayLiteral("GET"), *url, std::nullopt, _timeout, kLogoLimit);
    const TabroHttpAnswer answer = co_await std::move(logoCall);
    if (!answer.ok || answer.status != 200 || answer.body.isEmpty() || answer.body.size() > kLogoLimit)
        co_return std::nullopt;
    co_return answer.body;
}

bool isTabroServerUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QStringLiteral("https"))
        return true;
    if (url.scheme() == QStringLiteral("http")) {
        const QString host = url.host();
        return host == QStringLiteral("localhost") || host == QStringLiteral("127.0.0.1") ||
               host == QStringLiteral("10.0.2.2");
    }
    return false;
}

std::optional<QString> normalizeNetworkCode(const QString& text) {
    QString code;
    // Upper case comes first, because the table below holds capitals only.
    for (const QChar c : text.toUpper()) {
        if (c.isSpace() || c == u'-')
            continue;
        // Paired by position: a Cyrillic letter becomes the Latin one at the same index, so both
        // strings must keep the same length. "авс-234" typed in Cyrillic becomes "ABC234". A
        // Cyrillic letter outside the table stays as it is and fails the pattern.
        static const QString cyrillic = QStringLiteral("АВЕКМНРСТХУ");
        static const QString latin = QStringLiteral("ABEKMHPCTXY");
        const qsizetype at = cyrillic.indexOf(c);
        code.append(at >= 0 ? latin[at] : c);
    }
    // 0, 1, I, L and O are not in the set, so a code with one of them gives none, as does any
    // length but six once spaces and dashes are gone. Being static, the expression is built once,
    // on first use.
    static const QRegularExpression valid(
        QRegularExpression::anchoredPattern(QStringLiteral("[2-9A-HJKMNP-Z]{6}")));
    if (!valid.match(code).hasMatch())
        return std::nullopt;
    return code;
}

// One damaged field drops the whole link, not just that field. A link needs a server address, a
// name, and a code or a network id; the logo and its address may be absent, and unknown keys are
// ignored.
std::optional<NetworkLink> NetworkLink::fromJsonText(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // fields[i] belongs to names[i], and the code below uses the bare indexes, so a new key goes
    // at the end, with both array sizes and the loop bound raised together.
    std::optional<QString> fields[6];
    const char* names[6] = {"code", "networkId", "serverUrl", "name", "logo", "logoUrl"};
    for (int i = 0; i < 6; ++i) {
        const QJsonValue value = object.value(QLatin1String(names[i]));
        // Null counts as absent because toJsonText writes null for an empty field.
        if (value.isString())
            fields[i] = value.toString();
        else if (!value.isNull() && !value.isUndefined())
            return std::nullopt;
    }
    NetworkLink link;
    if (fields[0]) {
        // Normalised again on reading, so link.code has its six-character form whatever the stored
        // text held.
        link.code = normalizeNetworkCode(*fields[0]);
        if (!link.code)
            return std::nullopt;
    }
    link.networkId = fields[1];
    if ((!link.code && !link.networkId) || !fields[2] || !isTabroServerUrl(*fields[2]) || !fields[3])
        return std::nullopt;
    link.serverUrl = *fields[2];
    link.name = *fields[3];
    if (fields[4]) {
        // With this option a stray character makes the decoding fail instead of being skipped.
        const auto decoded =
            QByteArray::fromBase64Encoding(fields[4]->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        link.logo = *decoded;
    }
    link.logoUrl = fields[5];
    return link;
}

QString NetworkLink::toJsonText() const {
    // Lets Qt do the quoting and escaping: the value goes into an array, and the brackets are cut
    // off. A"B is written as ["A\"B"] and leaves "A\"B", quotes included.
    const auto text = [](const std::optional<QString>& value) {
        return value ? QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
                     : QByteArray("null");
    };
    // Written by hand: the keys keep their order.
    QByteArray out =
        "{\"code\":" + text(code) + ",\"networkId\":" + text(networkId) + ",\"name\":" + text(name) +
        ",\"serverUrl\":" + text(serverUrl) + ",\"logoUrl\":" + text(logoUrl) + ",\"logo\":" +
        text(logo ? std::optional<QString>(QString::fromLatin1(logo->toBase64())) : std::nullopt) + "}";
    return QString::fromUtf8(out);
}

// A name of blanks alone refuses the entry, while an empty id passes. A logoUrl of another type is
// dropped without refusing the rest. The logo bytes stay empty until withLogo supplies them.
std::optional<TabroLoginNetwork> TabroLoginNetwork::fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue name = object.value(QStringLiteral("name"));
    if (!value.isObject() || !id.isString() || !name.isString() || name.toString().trimmed().isEmpty())
        return std::nullopt;
    TabroLoginNetwork network;
    network.id = id.toString();
    network.name = name.toString().trimmed();
    const QJsonValue logoUrl = object.value(QStringLiteral("logoUrl"));
    if (logoUrl.isString())
        network.logoUrl = logoUrl.toString();
    return network;
}

// Passing none clears the logo in the copy; this object stays unchanged.
TabroLoginNetwork TabroLoginNetwork::withLogo(std::optional<QByteArray> bytes) const {
    TabroLoginNetwork copy = *this;
    copy.logo = std::move(bytes);
    return copy;
}

// The values follow the order of NetworkLink's fields. name and serverUrl are both QString, so
// swapping them would still compile. The code stays empty, and the id alone satisfies
// fromJsonText.
NetworkLink TabroLoginNetwork::linkAt(const QString& serverUrl) const {
    return NetworkLink{std::nullopt, id, name, serverUrl, logoUrl, logo};
}

// Writes nothing. restore is static and sets no link, so its result has to be passed in here for
// link() to show it. directory() dereferences the pointer, so it must not be null by then.
NetworkJoin::NetworkJoin(std::shared_ptr<NetworkDirectory> directory, Writer write,
                         std::optional<NetworkLink> link)
    : _directory(std::move(directory)), _write(std::move(write)), _link(std::move(link)) {}

// A missing value and a text that fromJsonText refuses both give none; the stored text is not
// touched.
QCoro::Task<std::optional<NetworkLink>> NetworkJoin::restore(Reader read) {
    co_return NetworkLink::fromJsonText(co_await read(QString::fromLatin1(kTabroNetworkLinkKey)));
}

// Memory changes before the write is awaited, so link() shows the new network while the write
// runs, and also if it fails.
QCoro::Task<void> NetworkJoin::joined(NetworkLink link) {
    _link = link;
    co_await _write(QString::fromLatin1(kTabroNetworkLinkKey), link.toJsonText());
}

// The writer gets none where joined passes a text, under the same key.
QCoro::Task<void> NetworkJoin::manual() {
    _link.reset();
    co_await _write(QString::fromLatin1(kTabroNetworkLinkKey), std::nullopt);
}
