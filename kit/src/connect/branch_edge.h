#pragma once
// A branch's own copy of the server inside the branch: while the user works in that
// branch's view and the edge knows the user, requests go to the edge (self-signed, pinned
// certificate) instead of the network's main server, and back when the edge goes silent.

#include "async/screen_calls.h"
#include "connect/pinned_client_io.h"
#include "connect/tabro_http.h"
#include "store/settings_store.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

struct BranchEdge {
    QString url;         // https with a host, no trailing "/"
    QString fingerprint; // 64 lower-case hex digits

    static std::optional<BranchEdge> fromCore(const QJsonValue& value);
    QJsonObject toJson() const;
    // The edge's status resource: the url with its path replaced by "/edge/status".
    QString status() const;
    bool operator==(const BranchEdge&) const = default;
};

// Edges known for one main server, in the preference "branchEdges".
class BranchEdgeBook {
public:
    explicit BranchEdgeBook(SettingsStore& store) : _store(&store) {}
    QCoro::Task<std::optional<BranchEdge>> of(QString core, QString branchId);
    // No edge removes the branch; edges kept for another main server are dropped.
    QCoro::Task<void> keep(QString core, QString branchId, std::optional<BranchEdge> edge);
    QCoro::Task<void> forget();

private:
    SettingsStore* _store;
};

struct BranchEdgeTimings {
    std::chrono::milliseconds status{30000};
    std::chrono::milliseconds recheck{60000};
    std::chrono::milliseconds probe{5000};
};

class BranchEdgeRoute : public QObject {
    Q_OBJECT
public:
    struct Params {
        // The main server's answer for the branch's edge ("/restaurants/<id>/branch-edge").
        std::function<QCoro::Task<QJsonValue>(QString branchId)> readEdge;
        // The server client's current base address.
        std::function<QString()> apiBase;
        // Sets the server client's base address and pin together. A pin comes only with the
        // edge's own address and binds to its host and port; none clears the pin.
        std::function<void(QString address, std::optional<QString> pin)> setApi;
        std::function<TabroHeaders()> headers;
        // The session's access token, or none.
        std::function<std::optional<QString>()> token;
        std::shared_ptr<BranchEdgeBook> book;
        // The server client's own HTTP client, so the pin applies to the probes; asked for only
        // when the route needs it (it loads the network).
        std::function<TabroPinnedClient*()> client;
        BranchEdgeTimings timings;
    };

    explicit BranchEdgeRoute(Params params, QObject* parent = nullptr);
    ~BranchEdgeRoute() override;

    // The chosen place changed: a branch id, or none for the whole network.
    QCoro::Task<void> useBranch(QString core, std::optional<QString> branchId);
    // The server client's question after a request failed twice as unreachable:
    // true when the route changed.
    QCoro::Task<bool> silent();
    // Sign-out: forgets the branch and returns to the main server.
    void reset();
    // Stops everything; no notification afterwards.
    void dispose();

    bool onEdge() const;
    // On the edge and the edge runs without the main server.
    bool edgeAlone() const;
    const std::optional<QString>& core() const { return _core; }
    const std::optional<BranchEdge>& edge() const { return _edge; }
    const std::optional<QString>& mode() const { return _mode; }

Q_SIGNALS:
    void changed();

private:
    TabroPinnedClient* client() const { return _p.client ? _p.client() : nullptr; }
    // Moves to the edge when it knows the user and the step that asked is still the newest.
    QCoro::Task<bool> _tryEdge(const TabroCallTicket& step, BranchEdge edge);
    void _toCore();
    void _watch();
    QCoro::Task<void> _readStatus();
    void _startRecheck();
    void _stopRecheck();
    void _stop();
    void _notify();
    void _probePin(const std::optional<BranchEdge>& edge);
    void _forgetEdgeConnections();
    QCoro::Task<bool> _knowsMe(QString address);
    QCoro::Task<bool> _answers(QString address);
    TabroHttpRequest _request(const QString& url) const;

    Params _p;
    std::optional<QString> _core;
    std::optional<BranchEdge> _edge;
    std::optional<QString> _mode;
    QTimer* _recheck = nullptr;
    QTimer* _statusTimer = nullptr;
    bool _disposed = false;
    // The route's steps (a new place, a silent server, a recheck): one at a time is busy, and a
    // newer step, a reset or the dispose makes a running one stale.
    TabroScreenCalls _steps;
};
