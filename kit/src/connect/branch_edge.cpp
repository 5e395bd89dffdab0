/*
 * Moves the program's API between a main server, the core, and the edge server of a branch. The
 * book stores the edges known for one core in the settings; the route takes an edge from the core
 * or the book, probes it under its certificate pin, and switches only when the probe succeeds.
 * Whether it is on the edge is not stored but read from apiBase() each time. Steps that can switch
 * to the edge take a ticket under the one key kRoute and check after waiting that it is still the
 * newest. Timers reread the status while on the edge and retry the edge while off it.
 */
#include "connect/branch_edge.h"

#include "async/owner_watch.h"
#include "async/spawn.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {
const QString kBookKey = QStringLiteral("branchEdges");
const QString kRoute = QStringLiteral("route");

// Missing, broken or non-object text all give nothing, so a damaged book is treated as an empty
// one and replaced by the next keep.
std::optional<QJsonObject> readBook(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}
} // namespace

std::optional<BranchEdge> BranchEdge::fromCore(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonValue url = value.toObject().value(QStringLiteral("url"));
    const QJsonValue fingerprint = value.toObject().value(QStringLiteral("fingerprint"));
    if (!url.isString() || !fingerprint.isString())
        return std::nullopt;
    const QUrl parsed(url.toString(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != QStringLiteral("https") || parsed.host().isEmpty())
        return std::nullopt;
    // The whole text must be 64 lower-case hex digits; upper case or colons between bytes are
    // refused.
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    if (!hex.match(fingerprint.toString()).hasMatch())
        return std::nullopt;
    QString clean = url.toString();
    // The base is later compared as text with apiBase() and gets "/me" and "/health" appended, so
    // all closing slashes go.
    while (clean.endsWith(u'/'))
        clean.chop(1);
    return BranchEdge{clean, fingerprint.toString()};
}

QJsonObject BranchEdge::toJson() const {
    return QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("fingerprint"), fingerprint}};
}

// setPath replaces any path of the base, so the status is read at the host's root, unlike "/me"
// and "/health", which are appended to the base.
QString BranchEdge::status() const {
    QUrl address(url);
    address.setPath(QStringLiteral("/edge/status"));
    return address.toString();
}

QCoro::Task<std::optional<BranchEdge>> BranchEdgeBook::of(QString core, QString branchId) {
    auto bookRead = _store->read(kBookKey);
    const std::optional<QJsonObject> book = readBook(co_await std::move(bookRead));
    if (!book || book->value(QStringLiteral("network")).toString() != core ||
        !book->value(QStringLiteral("network")).isString())
        co_return std::nullopt;
    co_return BranchEdge::fromCore(book->value(QStringLiteral("edges")).toObject().value(branchId));
}

// Starts from the text that is current when the change runs. With a book of core A holding
// branches 1 and 2, keeping nothing for A and 1 leaves 2, while keeping an edge for B and 3 leaves
// only 3.
QCoro::Task<void> BranchEdgeBook::keep(QString core, QString branchId, std::optional<BranchEdge> edge) {
    const SettingsStore::Change change = [core, branchId, edge](const std::optional<QString>& current) {
        const std::optional<QJsonObject> book = readBook(current);
        QJsonObject edges;
        if (book && book->value(QStringLiteral("network")).isString() &&
            book->value(QStringLiteral("network")).toString() == core)
            edges = book->value(QStringLiteral("edges")).toObject();
        if (edge)
            edges.insert(branchId, edge->toJson());
        else
            edges.remove(branchId);
        const QJsonObject next{{QStringLiteral("network"), core}, {QStringLiteral("edges"), edges}};
        return std::optional<QString>(QString::fromUtf8(QJsonDocument(next).toJson(QJsonDocument::Compact)));
    };
    auto bookUpdate = _store->update(kBookKey, change);
    co_await std::move(bookUpdate);
}

QCoro::Task<void> BranchEdgeBook::forget() {
    return _store->write(kBookKey, std::nullopt);
}

BranchEdgeRoute::BranchEdgeRoute(Params params, QObject* parent) : QObject(parent), _p(std::move(params)) {}

BranchEdgeRoute::~BranchEdgeRoute() = default;

bool BranchEdgeRoute::onEdge() const {
    return _edge && _p.apiBase && _p.apiBase() == _edge->url;
}

// An unread or failed status leaves _mode empty and counts as not alone; it takes a reported mode
// other than ONLINE.
bool BranchEdgeRoute::edgeAlone() const {
    return onEdge() && _mode && *_mode != QStringLiteral("ONLINE");
}

void BranchEdgeRoute::_notify() {
    if (!_disposed)
        Q_EMIT changed();
}

TabroHttpRequest BranchEdgeRoute::_request(const QString& url) const {
    TabroHttpRequest request;
    request.url = QUrl(url);
    if (_p.headers)
        request.headers = _p.headers();
    request.headLimit = _p.timings.probe;
    request.bodyLimit = _p.timings.probe;
    return request;
}

// Asks for more than _answers: the edge must accept the user's token with a 200. Without a token
// nothing is sent and the probe fails.
QCoro::Task<bool> BranchEdgeRoute::_knowsMe(QString address) {
    const std::optional<QString> token = _p.token ? _p.token() : std::nullopt;
    if (!token)
        co_return false;
    TabroHttpRequest request = _request(address + QStringLiteral("/me"));
    request.headers.append(TabroHeaders::value_type("Authorization", "Bearer " + token->toUtf8()));
    const QPointer<TabroPinnedClient> client = this->client();
    auto meRead = tabroFetch(client.data(), request);
    const TabroHttpAnswer answer = co_await std::move(meRead);
    co_return answer.ok&& answer.status == 200;
}

QCoro::Task<bool> BranchEdgeRoute::_answers(QString address) {
    const TabroHttpRequest request = _request(address + QStringLiteral("/health"));
    const QPointer<TabroPinnedClient> client = this->client();
    auto healthRead = tabroFetch(client.data(), request);
    const TabroHttpAnswer answer = co_await std::move(healthRead);
    co_return answer.ok;
}

void BranchEdgeRoute::_forgetEdgeConnections() {
    // A kept-alive connection to the edge passed its check under the old pin; none may
    // outlive it.
    if (TabroPinnedClient* http = client())
        http->clearConnectionCache();
}

void BranchEdgeRoute::_probePin(const std::optional<BranchEdge>& edge) {
    TabroPinnedClient* http = client();
    if (!http)
        return;
    if (!edge) {
        http->setPin(std::nullopt);
        return;
    }
    const QUrl url(edge->url);
    // Port 443 is used when the address names none, so the pin is bound to a definite port.
    http->setPin(TabroPin{.sha256 = edge->fingerprint, .host = url.host(), .port = url.port(443)});
}

QCoro::Task<bool> BranchEdgeRoute::_tryEdge(const TabroCallTicket& step, BranchEdge edge) {
    const TabroOwnerWatch self(this);
    // The pin goes first, bound to the edge's own host and port, so the probe can accept
    // the edge's certificate while every other address is verified as usual.
    _probePin(edge);
    const std::optional<TabroPin> probing = client() ? client()->pin() : std::nullopt;
    auto knowsCall = _knowsMe(edge.url);
    // If this object is destroyed during the wait, step ends the flow here, so the members used
    // below still exist.
    const bool knows = co_await self.step(knowsCall);
    // A late answer is dropped: the ticket must be the newest and the edge unchanged. setApi comes
    // before _watch because _readStatus returns at once unless onEdge() holds.
    if (knows && step.newest() && _edge == edge) {
        _stopRecheck();
        _p.setApi(edge.url, edge.fingerprint);
        _watch();
        _notify();
        co_return true;
    }
    // Still on the main server: the probe's pin goes, unless a newer step set its own.
    const std::optional<TabroPin> now = client() ? client()->pin() : std::nullopt;
    if (!onEdge() && now && probing && now->sha256 == probing->sha256 && now->host == probing->host &&
        now->port == probing->port) {
        _probePin(std::nullopt);
        _forgetEdgeConnections();
    }
    co_return false;
}

// Leaves _edge as it is, so a recheck can return to it. Without a core there is no address to
// switch to, and only the status timer and the mode are cleared.
void BranchEdgeRoute::_toCore() {
    if (_statusTimer) {
        _statusTimer->stop();
        _statusTimer->deleteLater();
        _statusTimer = nullptr;
    }
    _mode.reset();
    if (!_core)
        return;
    if (_p.apiBase() == *_core) {
        // Nothing to switch; a pin left by a probe goes all the same.
        if (client() && client()->pin())
            _probePin(std::nullopt);
        return;
    }
    _p.setApi(*_core, std::nullopt);
    _forgetEdgeConnections();
    _notify();
}

void BranchEdgeRoute::_watch() {
    spawn(_readStatus(), QStringLiteral("edge status"));
    if (!_statusTimer) {
        _statusTimer = new QTimer(this);
        _statusTimer->setInterval(_p.timings.status);
        connect(_statusTimer, &QTimer::timeout, this,
                [this] { spawn(_readStatus(), QStringLiteral("edge status")); });
        _statusTimer->start();
    }
}

QCoro::Task<void> BranchEdgeRoute::_readStatus() {
    if (!_edge || !onEdge())
        co_return;
    const TabroOwnerWatch self(this);
    // A copy, because _edge may be replaced during the wait; an answer from the former edge must
    // not set the mode of the new one.
    const BranchEdge edge = *_edge;
    const TabroHttpRequest request = _request(edge.status());
    const QPointer<TabroPinnedClient> client = this->client();
    auto statusRead = tabroFetch(client.data(), request);
    const TabroHttpAnswer answer = co_await self.step(statusRead);
    if (_disposed || !_edge || *_edge != edge || !onEdge())
        co_return;
    std::optional<QString> mode;
    if (answer.ok && answer.status == 200) {
        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        if (document.isObject() && document.object().value(QStringLiteral("mode")).isString())
            mode = document.object().value(QStringLiteral("mode")).toString();
    }
    if (mode != _mode) {
        _mode = mode;
        _notify();
    }
}

void BranchEdgeRoute::_startRecheck() {
    if (_recheck)
        return;
    // Every new step stops the recheck (_stop), so it only ever serves the step that started it.
    _recheck = new QTimer(this);
    _recheck->setInterval(_p.timings.recheck);
    connect(_recheck, &QTimer::timeout, this, [this] {
        // Beginning a step overtakes the one in progress, so a tick is skipped while another is
        // busy.
        if (!_edge || onEdge() || _steps.busy(kRoute))
            return;
        // _tryEdge takes the ticket by reference; the callable holds it, and spawn keeps the
        // callable until the task ends.
        spawn(
            [this, step = _steps.begin(kRoute), edge = *_edge]() -> QCoro::Task<void> {
                auto recheck = _tryEdge(step, edge);
                co_await std::move(recheck);
            },
            QStringLiteral("edge recheck"));
    });
    _recheck->start();
}

void BranchEdgeRoute::_stopRecheck() {
    if (_recheck) {
        _recheck->stop();
        _recheck->deleteLater();
        _recheck = nullptr;
    }
}

void BranchEdgeRoute::_stop() {
    _stopRecheck();
    if (_statusTimer) {
        _statusTimer->stop();
        _statusTimer->deleteLater();
        _statusTimer = nullptr;
    }
    _mode.reset();
}

QCoro::Task<void> BranchEdgeRoute::useBranch(QString core, std::optional<QString> branchId) {
    const TabroCallTicket step = _steps.begin(kRoute);
    _stop();
    _core = core;
    if (!branchId) {
        _edge.reset();
        _toCore();
        co_return;
    }
    const std::shared_ptr<BranchEdgeBook> book = _p.book;

    // Outer empty means the core could not be asked, inner empty that it answered without a usable
    // edge. A null answer therefore removes the branch from the book and goes to the core, while a
    // failed read leaves the book alone and uses its entry.
    std::optional<std::optional<BranchEdge>> fresh;
    try {
        auto edgeRead = _p.readEdge(*branchId);
        const QJsonValue answer = co_await std::move(edgeRead);
        fresh = BranchEdge::fromCore(answer);
    } catch (...) {
        // The main server cannot be asked: the edge kept from an earlier run serves.
    }
    if (!step.newest())
        co_return;

    std::optional<BranchEdge> edge;
    if (fresh) {
        edge = *fresh;
        if (book) {
            try {
                auto edgeKept = book->keep(core, *branchId, edge);
                co_await std::move(edgeKept);
            } catch (const std::exception& error) {
                qWarning("branch edge book not written: %s", error.what());
            }
        }
    } else if (book) {
        try {
            auto keptEdge = book->of(core, *branchId);
            edge = co_await std::move(keptEdge);
        } catch (const std::exception& error) {
            qWarning("branch edge book not read: %s", error.what());
        }
    }
    if (!step.newest())
        co_return;

    // Must run before _edge is replaced: onEdge() compares with the old edge and would be false
    // afterwards, which could leave the program on the former address.
    if (edge != _edge && onEdge())
        _toCore();
    _edge = edge;
    if (!_edge) {
        _toCore();
    } else if (onEdge()) {
        _watch();
    } else {
        auto edgeTry = _tryEdge(step, *_edge);
        const bool switched = co_await std::move(edgeTry);
        if (!switched && step.newest())
            _startRecheck();
    }
}

// Returns true only when the address was switched. Off the edge it probes the edge; on it, it goes
// to the core only if the edge fails to answer and the core does, so with both silent the route
// stays.
QCoro::Task<bool> BranchEdgeRoute::silent() {
    if (_steps.busy(kRoute) || !_edge || !_core)
        co_return false;
    const TabroCallTicket step = _steps.begin(kRoute);
    const BranchEdge edge = *_edge;
    const QString core = *_core;

    if (!onEdge()) {
        auto edgeTry = _tryEdge(step, edge);
        co_return co_await std::move(edgeTry);
    }
    // The edge answers: the failure was not the edge's.
    auto edgeCheck = _answers(edge.url);
    const bool edgeAnswers = co_await std::move(edgeCheck);
    if (!step.newest() || edgeAnswers)
        co_return false;
    auto coreCheck = _answers(core);
    const bool coreAnswers = co_await std::move(coreCheck);
    if (!step.newest() || !coreAnswers)
        co_return false;
    _toCore();
    // _edge is still set, so the recheck can bring the program back once the edge answers again.
    _startRecheck();
    co_return true;
}

void BranchEdgeRoute::reset() {
    _steps.drop(kRoute);
    _stop();
    _edge.reset();
    // _core is cleared after this, since _toCore switches nothing without it; _edge can go first
    // because _toCore compares apiBase() with the core alone.
    if (_core)
        _toCore();
    _core.reset();
}

// Does not switch the address back as reset does. The flag silences _notify, and makes a status
// read still waiting stop without touching the state.
void BranchEdgeRoute::dispose() {
    _disposed = true;
    _steps.drop(kRoute);
    _stop();
    disconnect(this, &BranchEdgeRoute::changed, nullptr, nullptr);
}

#include "moc_branch_edge.cpp"
