#pragma once
// The tiles under a map view: fetched through the kit's HTTP client from the tile server's
// address template, kept in a bounded memory cache, and cancelled once they left the view.

#include "async/screen_calls.h"
#include "connect/tabro_http.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class TabroPinnedClient;

struct TabroTileSource {
    // "{s}" a subdomain, "{z}", "{x}", "{y}" the tile; "{r}" (a high-density mark) is left empty.
    QString urlTemplate;
    QStringList subdomains;
    int tileSize = 256;
    int minNativeZoom = 0;
    // Deeper zooms scale the tiles of this one.
    int maxNativeZoom = 17;
    bool fadeIn = true;
    QByteArray userAgent;
    qint64 maxTileBytes = 1024 * 1024;
    qint64 cacheBytes = 96ll * 1024 * 1024;
};

struct TabroTileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TabroTileKey&, const TabroTileKey&) = default;
};
size_t qHash(const TabroTileKey& key, size_t seed = 0) noexcept;

class TabroTileLayer : public QObject {
    Q_OBJECT
public:
    explicit TabroTileLayer(QObject* parent = nullptr);
    ~TabroTileLayer() override;

    void setSource(TabroTileSource source);
    const TabroTileSource& source() const { return _source; }
    // The address of a tile: none when the template is empty or the address is not a safe one
    // (https, or http to this machine).
    std::optional<QUrl> address(const TabroTileKey& key) const;

    // The tiles the view shows now, the most wanted first: the others still on their way are
    // cancelled, and the missing ones are asked for.
    void want(const QList<TabroTileKey>& tiles);
    // A tile that came, if it is in the cache.
    const QImage* tile(const TabroTileKey& key) const;
    // How far the tile has faded in, 0 to 1.
    double opacity(const TabroTileKey& key) const;
    int inFlight() const;
    // Exchanges the HTTP clients still hold open: a cancelled tile's is gone at once.
    int openExchanges() const;
    bool failed(const TabroTileKey& key) const { return _failed.contains(key); }
    // For benchmarks and tests that paint over tiles without a server.
    void insert(const TabroTileKey& key, QImage image);

Q_SIGNALS:
    // A tile came (or failed, which paints nothing): the view repaints.
    void tilesChanged();

private:
    static constexpr int kLanes = 6;
    struct Lane {
        std::unique_ptr<TabroPinnedClient> client;
        std::optional<TabroTileKey> tile;
    };
    void _pump();
    void _start(int lane, const TabroTileKey& key);
    void _arrived(int lane, const TabroTileKey& key, const TabroHttpAnswer& answer);
    void _cancel(Lane& lane, int index);

    TabroTileSource _source;
    std::array<Lane, kLanes> _lanes;
    QList<TabroTileKey> _wanted;
    QSet<TabroTileKey> _failed;
    QCache<TabroTileKey, QImage> _cache;
    QHash<TabroTileKey, qint64> _arrivedAt;
    QElapsedTimer _clock;
    // Last, so that it goes first: no answer of a client going after it delivers into the layer.
    TabroScreenCalls _calls;
};
