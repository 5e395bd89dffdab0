/*
 * Fetches the map tiles a view wants over a fixed set of lanes, one tile a lane, and keeps the
 * decoded pictures in a cache bounded by bytes. want() replaces the wanted list and _pump() hands
 * its missing tiles to idle lanes in list order. Each answer comes to _arrived(), which frees the
 * lane, stores the picture or marks the tile failed, pumps again and emits tilesChanged. The
 * lanes' tile fields are the record of what is being fetched, so they must be set and cleared in
 * step with the calls.
 */
#include "widgets/map_tile_layer.h"

#include "connect/pinned_client_io.h"
#include "native/tabro_links.h"
#include "theme/motion.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {
constexpr qint64 kFadeMs = 200;
// Larger pictures are not decoded: a tile is 256 px.
constexpr int kMostTileSide = 1024;
constexpr std::chrono::seconds kTileLimit{30};

// Names a lane's call; _start and _cancel must use the same key for a drop to find it.
QString laneKey(int lane) {
    return QStringLiteral("tile-lane-%1").arg(lane);
}
} // namespace

size_t qHash(const TabroTileKey& key, size_t seed) noexcept {
    return qHashMulti(seed, key.z, key.x, key.y);
}

TabroTileLayer::TabroTileLayer(QObject* parent) : QObject(parent) {
    _clock.start();
    for (Lane& lane : _lanes)
        lane.client = std::make_unique<TabroPinnedClient>();
    _cache.setMaxCost(_source.cacheBytes);
}

TabroTileLayer::~TabroTileLayer() = default;

void TabroTileLayer::setSource(TabroTileSource source) {
    // Compared before the move below overwrites the old source. A change of only the cache size,
    // fade or user agent keeps the tiles already loaded.
    const bool sameTiles = source.urlTemplate == _source.urlTemplate && source.subdomains == _source.subdomains;
    _source = std::move(source);
    _cache.setMaxCost(_source.cacheBytes);
    if (sameTiles)
        return;
    // Lanes are emptied before the pump below, which would otherwise take them as busy with tiles
    // of the old source.
    for (int i = 0; i < kLanes; ++i)
        _cancel(_lanes[i], i);
    _cache.clear();
    _arrivedAt.clear();
    _failed.clear();
    _pump();
    Q_EMIT tilesChanged();
}

// Fills the template for one tile; the sum of x and y picks the subdomain, so with three of them
// tile 5, 3 takes index 2. That sum must not be negative. The {r} mark is simply removed.
std::optional<QUrl> TabroTileLayer::address(const TabroTileKey& key) const {
    if (_source.urlTemplate.isEmpty())
        return std::nullopt;
    QString text = _source.urlTemplate;
    // Neighbouring tiles ask different subdomains, so the browser-style per-host limit spreads.
    const QString subdomain =
        _source.subdomains.isEmpty() ? QString() : _source.subdomains.at((key.x + key.y) % _source.subdomains.size());
    text.replace(QLatin1String("{s}"), subdomain)
        .replace(QLatin1String("{z}"), QString::number(key.z))
        .replace(QLatin1String("{x}"), QString::number(key.x))
        .replace(QLatin1String("{y}"), QString::number(key.y))
        .replace(QLatin1String("{r}"), QString());
    const QUrl url(text, QUrl::StrictMode);
    if (!tabroSafeLink(url))
        return std::nullopt;
    return url;
}

void TabroTileLayer::want(const QList<TabroTileKey>& tiles) {
    _wanted = tiles;
    const QSet<TabroTileKey> wanted(tiles.begin(), tiles.end());
    // Lanes whose tile is still wanted carry on, so moving the view a little does not restart
    // their downloads.
    for (int i = 0; i < kLanes; ++i)
        if (_lanes[i].tile && !wanted.contains(*_lanes[i].tile))
            _cancel(_lanes[i], i);
    // A tile that failed may be asked again once it has left the view and come back.
    for (auto it = _failed.begin(); it != _failed.end();)
        it = wanted.contains(*it) ? std::next(it) : _failed.erase(it);
    _pump();
}

// The cache owns the picture, and a later insert or a new source may delete it, so use the pointer
// at once and do not keep it.
const QImage* TabroTileLayer::tile(const TabroTileKey& key) const {
    return _cache.object(key);
}

double TabroTileLayer::opacity(const TabroTileKey& key) const {
    if (!_source.fadeIn || TabroMotion::reduced())
        return 1;
    const auto it = _arrivedAt.constFind(key);
    // No mark means the tile was put in by insert() or its fade is long over, so it is drawn in
    // full. With a mark, 50 ms after arrival gives 0.25.
    if (it == _arrivedAt.constEnd())
        return 1;
    return std::clamp(double(_clock.elapsed() - *it) / kFadeMs, 0.0, 1.0);
}

int TabroTileLayer::inFlight() const {
    return int(std::count_if(_lanes.begin(), _lanes.end(), [](const Lane& lane) { return lane.tile.has_value(); }));
}

// Sums what the clients report, while inFlight() counts lanes that hold a tile; _cancel clears the
// tile before it aborts the exchange.
int TabroTileLayer::openExchanges() const {
    int open = 0;
    for (const Lane& lane : _lanes)
        open += lane.client->inFlight();
    return open;
}

void TabroTileLayer::insert(const TabroTileKey& key, QImage image) {
    // Read before the move, which leaves the image empty.
    const qint64 cost = image.sizeInBytes();
    _cache.insert(key, new QImage(std::move(image)), cost);
    // A tile put in directly shows without a fade; _arrived sets its mark after this call for that
    // reason.
    _arrivedAt.remove(key);
}

// Leaves the lane idle without refilling it; callers run _pump once all their cancelling is done.
void TabroTileLayer::_cancel(Lane& lane, int index) {
    if (!lane.tile)
        return;
    lane.tile.reset();
    _calls.drop(laneKey(index));
    // One tile a lane, so stopping the lane's client stops only that tile.
    lane.client->abortAll();
}

void TabroTileLayer::_pump() {
    for (const TabroTileKey& key : std::as_const(_wanted)) {
        const auto idle = std::find_if(_lanes.begin(), _lanes.end(), [](const Lane& lane) { return !lane.tile; });
        if (idle == _lanes.end())
            return;
        // Skipping failed tiles matters because _arrived pumps again after a failure, which would
        // otherwise ask for the same tile endlessly.
        if (_cache.contains(key) || _failed.contains(key))
            continue;
        // An idle lane's empty tile equals no key, so this finds only tiles under way, including
        // one listed twice in _wanted.
        if (std::any_of(_lanes.begin(), _lanes.end(), [&](const Lane& lane) { return lane.tile == key; }))
            continue;
        if (!address(key)) {
            // A template the program may not fetch from: nothing to ask, the background stays.
            _failed.insert(key);
            continue;
        }
        _start(int(idle - _lanes.begin()), key);
    }
}

void TabroTileLayer::_start(int lane, const TabroTileKey& key) {
    TabroHttpRequest request;
    // Dereferenced unchecked: _pump calls this only for keys that have an address.
    request.url = *address(key);
    if (!_source.userAgent.isEmpty())
        request.headers.append({QByteArrayLiteral("User-Agent"), _source.userAgent});
    request.maxBody = _source.maxTileBytes;
    request.totalLimit = kTileLimit;
    request.safeRedirects = true;
    _lanes[lane].tile = key;
    TabroPinnedClient* client = _lanes[lane].client.get();
    // The answer's lambda copies the key, since the reference points into _wanted, which want()
    // may replace before the answer comes.
    _calls.start(
        laneKey(lane),
        [client, request] { return client->fetch(request, TabroPinnedClient::WhenGone::answered); },
        [this, lane, key](TabroHttpAnswer answer) { _arrived(lane, key, answer); });
}

void TabroTileLayer::_arrived(int lane, const TabroTileKey& key, const TabroHttpAnswer& answer) {
    _lanes[lane].tile.reset();
    QImage image;
    if (answer.ok && answer.status == 200) {
        QBuffer buffer;
        buffer.setData(answer.body);
        QImageReader reader(&buffer);
        // The size is asked before decoding, so an oversized picture is never unpacked. A format
        // that cannot tell its size counts as failed, as does any status but 200.
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= kMostTileSide && size.height() <= kMostTileSide)
            image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (image.isNull()) {
        _failed.insert(key);
    } else {
        insert(key, std::move(image));
        _arrivedAt.insert(key, _clock.elapsed());
    }
    // Forget fade marks of tiles that are long in.
    if (_arrivedAt.size() > 256)
        _arrivedAt.removeIf([now = _clock.elapsed()](const auto& entry) { return now - entry.value() > kFadeMs; });
    // Runs after the tile is cached or marked failed, so the freed lane goes to another tile.
    _pump();
    Q_EMIT tilesChanged();
}

#include "moc_map_tile_layer.cpp"
