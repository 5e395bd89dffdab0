#include "connect/branch_edge.h"

#include "async/spawn.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {
const QString kBookKey = QStringLiteral("branchEdges");

std::optional<QJsonObject> readBook(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// Clears the busy mark at the end of a step, unless a newer step owns the route by then.
struct BusyGuard {
    std::shared_ptr<bool> alive;
    bool* busy;
    const int* generation;
    int mine;
    ~BusyGuard() {
        if (*alive && *generation == mine)
            *busy = false;
    }
};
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
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    if (!hex.match(fingerprint.toString()).hasMatch())
        return std::nullopt;
    QString clean = url.toString();
    while (clean.endsWith(u'/'))
        clean.chop(1);
    return BranchEdge{clean, fingerprint.toString()};
}

QJsonObject BranchEdge::toJson() const {
    return QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("fingerprint"), fingerprint}};
}

QString BranchEdge::status() const {
    QUrl address(url);
    address.setPath(QStringLiteral("/edge/status"));
    return address.toString();
}

QCoro::Task<std::optional<BranchEdge>> BranchEdgeBook::of(QString core, QString branchId) {
    const std::optional<QJsonObject> book = readBook(co_await _store->read(kBookKey));
    if (!book || book->value(QStringLiteral("network")).toString() != core ||
        !book->value(QStringLiteral("network")).isString())
        co_return std::nullopt;
    co_return BranchEdge::fromCore(book->value(QStringLiteral("edges")).toObject().value(branchId));
}

QCoro::Task<void> BranchEdgeBook::keep(QString core, QString branchId, std::optional<BranchEdge> edge) {
    // A named change: GCC destroys a lambda temporary inside co_await twice.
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
    co_await _store->update(kBookKey, change);
}

QCoro::Task<void> BranchEdgeBook::forget() {
    co_await _store->write(kBookKey, std::nullopt);
}

BranchEdgeRoute::BranchEdgeRoute(Params params, QObject* parent)
    : QObject(parent), _p(std::move(params)), _alive(std::make_shared<bool>(true)) {}

BranchEdgeRoute::~BranchEdgeRoute() {
    *_alive = false;
}

bool BranchEdgeRoute::onEdge() const {
    return _edge && _p.apiBase && _p.apiBase() == _edge->url;
}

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

QCoro::Task<bool> BranchEdgeRoute::_knowsMe(QString address) {
    const std::optional<QString> token = _p.token ? _p.token() : std::nullopt;
    if (!token)
        co_return false;
    TabroHttpRequest request = _request(address + QStringLiteral("/me"));
    request.headers.append(TabroHeaders::value_type("Authorization", "Bearer " + token->toUtf8()));
    const QPointer<TabroPinnedClient> client = _p.client;
    const TabroHttpAnswer answer = co_await tabroFetch(client.data(), request);
    co_return answer.ok&& answer.status == 200;
}

QCoro::Task<bool> BranchEdgeRoute::_answers(QString address) {
    const TabroHttpRequest request = _request(address + QStringLiteral("/health"));
    const QPointer<TabroPinnedClient> client = _p.client;
    const TabroHttpAnswer answer = co_await tabroFetch(client.data(), request);
    co_return answer.ok;
}

void BranchEdgeRoute::_forgetEdgeConnections() {
    // A kept-alive connection to the edge passed its check under the old pin; none may
    // outlive it.
    if (_p.client)
        _p.client->clearConnectionCache();
}

void BranchEdgeRoute::_probePin(const std::optional<BranchEdge>& edge) {
    if (!_p.client)
        return;
    if (!edge) {
        _p.client->setPin(std::nullopt);
        return;
    }
    const QUrl url(edge->url);
    _p.client->setPin(TabroPin{edge->fingerprint, url.host(), url.port(443)});
}

QCoro::Task<bool> BranchEdgeRoute::_tryEdge(int generation, BranchEdge edge) {
    const std::shared_ptr<bool> alive = _alive;
    // The pin goes first, bound to the edge's own host and port, so the probe can accept
    // the edge's certificate while every other address is verified as usual.
    _probePin(edge);
    const std::optional<TabroPin> probing = _p.client ? _p.client->pin() : std::nullopt;
    const bool knows = co_await _knowsMe(edge.url);
    if (!*alive)
        co_return false;
    if (knows && _generation == generation && _edge == edge) {
        _stopRecheck();
        _p.setApi(edge.url, edge.fingerprint);
        _watch();
        _notify();
        co_return true;
    }
    // Still on the main server: the probe's pin goes, unless a newer step set its own.
    const std::optional<TabroPin> now = _p.client ? _p.client->pin() : std::nullopt;
    if (!onEdge() && now && probing && now->sha256 == probing->sha256 && now->host == probing->host &&
        now->port == probing->port) {
        _probePin(std::nullopt);
        _forgetEdgeConnections();
    }
    co_return false;
}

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
        if (_p.client && _p.client->pin())
            _probePin(std::nullopt);
        return;
    }
    _p.setApi(*_core, std::nullopt);
    _forgetEdgeConnections();
    _notify();
}

void BranchEdgeRoute::_watch() {
    spawn(
        [this, alive = _alive]() -> QCoro::Task<void> {
            if (*alive)
                co_await _readStatus();
        },
        QStringLiteral("edge status"));
    if (!_statusTimer) {
        _statusTimer = new QTimer(this);
        _statusTimer->setInterval(_p.timings.status);
        connect(_statusTimer, &QTimer::timeout, this, [this] {
            spawn(
                [this, alive = _alive]() -> QCoro::Task<void> {
                    if (*alive)
                        co_await _readStatus();
                },
                QStringLiteral("edge status"));
        });
        _statusTimer->start();
    }
}

QCoro::Task<void> BranchEdgeRoute::_readStatus() {
    if (!_edge || !onEdge())
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    const BranchEdge edge = *_edge;
    const TabroHttpRequest request = _request(edge.status());
    const QPointer<TabroPinnedClient> client = _p.client;
    const TabroHttpAnswer answer = co_await tabroFetch(client.data(), request);
    if (!*alive || _disposed || !_edge || *_edge != edge || !onEdge())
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

void BranchEdgeRoute::_startRecheck(int generation) {
    if (_recheck)
        return;
    _recheck = new QTimer(this);
    _recheck->setInterval(_p.timings.recheck);
    connect(_recheck, &QTimer::timeout, this, [this, generation] {
        if (_generation != generation || !_edge)
            return;
        if (!onEdge() && !_busy) {
            spawn(
                [this, alive = _alive, generation, edge = *_edge]() -> QCoro::Task<void> {
                    if (*alive)
                        co_await _tryEdge(generation, edge);
                },
                QStringLiteral("edge recheck"));
        }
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
    const int generation = ++_generation;
    _stop();
    _core = core;
    if (!branchId) {
        _edge.reset();
        _toCore();
        co_return;
    }
    _busy = true;
    const std::shared_ptr<bool> alive = _alive;
    const BusyGuard guard{alive, &_busy, &_generation, generation};
    const std::shared_ptr<BranchEdgeBook> book = _p.book;

    std::optional<std::optional<BranchEdge>> fresh;
    try {
        const QJsonValue answer = co_await _p.readEdge(*branchId);
        fresh = BranchEdge::fromCore(answer);
    } catch (...) {
        // The main server cannot be asked: the edge kept from an earlier run serves.
    }
    if (!*alive || _generation != generation)
        co_return;

    std::optional<BranchEdge> edge;
    if (fresh) {
        edge = *fresh;
        if (book) {
            try {
                co_await book->keep(core, *branchId, edge);
            } catch (const std::exception& error) {
                qWarning("branch edge book not written: %s", error.what());
            }
        }
    } else if (book) {
        try {
            edge = co_await book->of(core, *branchId);
        } catch (const std::exception& error) {
            qWarning("branch edge book not read: %s", error.what());
        }
    }
    if (!*alive || _generation != generation)
        co_return;

    if (edge != _edge && onEdge())
        _toCore();
    _edge = edge;
    if (!_edge) {
        _toCore();
    } else if (onEdge()) {
        _watch();
    } else {
        const bool switched = co_await _tryEdge(generation, *_edge);
        if (*alive && !switched && _generation == generation)
            _startRecheck(generation);
    }
}

QCoro::Task<bool> BranchEdgeRoute::silent() {
    if (_busy || !_edge || !_core)
        co_return false;
    _busy = true;
    const int generation = _generation;
    const std::shared_ptr<bool> alive = _alive;
    const BusyGuard guard{alive, &_busy, &_generation, generation};
    const BranchEdge edge = *_edge;
    const QString core = *_core;

    if (!onEdge())
        co_return co_await _tryEdge(generation, edge);
    // The edge answers: the failure was not the edge's.
    const bool edgeAnswers = co_await _answers(edge.url);
    if (!*alive || edgeAnswers)
        co_return false;
    const bool coreAnswers = co_await _answers(core);
    if (!*alive || !coreAnswers || _generation != generation)
        co_return false;
    _toCore();
    _startRecheck(generation);
    co_return true;
}

void BranchEdgeRoute::reset() {
    ++_generation;
    _busy = false;
    _stop();
    _edge.reset();
    if (_core)
        _toCore();
    _core.reset();
}

void BranchEdgeRoute::dispose() {
    _disposed = true;
    ++_generation;
    _stop();
    disconnect(this, &BranchEdgeRoute::changed, nullptr, nullptr);
}
