#pragma once
// The HTTP client. It may also talk to one known server with a self-signed certificate: such a
// certificate is accepted only when its SHA-256 equals the pin and only on the host and port
// the pin was set for. Certificates that pass normal verification are accepted as usual, pin or
// no pin. The exchanges are made by the network module, loaded with the first client.

#include "connect/tabro_http.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class TabroNetEngine;

class TabroPinnedClient : public QObject {
    Q_OBJECT
public:
    explicit TabroPinnedClient(QObject* parent = nullptr);
    ~TabroPinnedClient() override;

    // Read at every check, so a new pin counts from the next connection on.
    void setPin(std::optional<TabroPin> pin);
    const std::optional<TabroPin>& pin() const { return _pin; }
    // Requests sent and not yet finished (tests wait for none before tearing down).
    int inFlight() const;

    // What an exchange still running when the client goes does: it is never answered (its waiter
    // goes with the same owner), or it is answered then as cancelled (its waiter may outlive
    // the client).
    enum class WhenGone { unanswered, answered };
    QCoro::Task<TabroHttpAnswer> fetch(TabroHttpRequest request, WhenGone gone = WhenGone::unanswered);
    // Every running exchange ends now, as cancelled.
    void abortAll();
    // The next request opens a new connection (a server that changed its certificate).
    void clearConnectionCache();
    // The most bytes of one answer held at once by this client so far (tests of the bound).
    qint64 mostHeld() const;

    struct Waiting;

private:
    std::unique_ptr<TabroNetEngine> _engine; // none when the module cannot be loaded
    std::optional<TabroPin> _pin;
    std::vector<std::weak_ptr<Waiting>> _answerWhenGone;
};
