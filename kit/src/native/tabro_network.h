#pragma once
// The network (Qt Network and the libraries it needs: Kerberos, the proxy finder, …) lives in a
// module of its own in the data folder (kit/network), loaded with the first HTTP client, so
// that the sign-in screen's first frame does not wait for it. The interface is shared with the
// module; nothing here needs its library.

#include "connect/tabro_http.h"

#include <functional>
#include <memory>
#include <optional>

// The most the network library holds of one answer between two reads of it: an answer's
// bytes held at once stay within its size limit plus this.
inline constexpr qint64 kTabroReadChunk = 1024 * 1024;

// One connection pool with its pin; what TabroPinnedClient sends through.
class TabroNetEngine {
public:
    virtual ~TabroNetEngine() = default;
    virtual void setPin(std::optional<TabroPin> pin) = 0;
    // done is called once, from the event loop (or from abortAll), unless the engine goes first.
    virtual void send(TabroHttpRequest request, std::function<void(TabroHttpAnswer)> done) = 0;
    virtual int inFlight() const = 0;
    virtual void abortAll() = 0;
    virtual void clearConnectionCache() = 0;
    // The most bytes of one answer this engine held at once (taken and not yet handed over),
    // for tests and benchmarks of the bound.
    virtual qint64 mostHeld() const = 0;
};

// The module's one entry point: a new engine for its caller to own.
extern "C" {
using TabroNetEngineFn = TabroNetEngine* (*)();
}
inline constexpr const char* kTabroNetworkSymbol = "tabroNetModule";
inline constexpr const char* kTabroNetworkModule = "tabro_net";

// A new engine from the module, loaded on first use and kept for the run; none, with one
// warning, when it cannot be loaded.
std::unique_ptr<TabroNetEngine> tabroNetEngine();

// For tests: the folder the module is looked for in from now on (empty: the default).
void tabroSetNetworkFolder(const QString& folder);
