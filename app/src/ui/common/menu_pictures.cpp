/*
 * Fetches pictures by address, decodes them within limits and hands them to whoever asked. load
 * answers at once from the cache or for a refused address; otherwise the caller joins the waiters
 * of that address, and the first of them starts fetch. Each outcome of fetch goes through finish,
 * which caches a success and calls the waiters whose context is still alive.
 */
#include "ui/common/menu_pictures.h"

#include "connect/pinned_client_io.h"
#include "native/tabro_links.h"

#include <QBuffer>
#include <QImageReader>

namespace {
// The largest picture one may decode to.
constexpr qint64 kMaxPixels = 4096LL * 4096LL;
} // namespace

MenuPictures& MenuPictures::instance() {
    // Never deleted, so no destructor runs at exit after the application object has gone.
    static MenuPictures* pictures = new MenuPictures;
    return *pictures;
}

MenuPictures::MenuPictures() = default;

bool MenuPictures::allowed(const QUrl& url) {
    return tabroSafeLink(url);
}

void MenuPictures::load(const QString& address, QObject* context, Done done) {
    const auto cached = _cache.constFind(address);
    if (cached != _cache.constEnd()) {
        // Here done runs before load returns, so callers must be ready for that.
        done(*cached);
        return;
    }
    const QUrl url(address);
    if (!allowed(url)) {
        done(std::nullopt);
        return;
    }
    QList<Waiter>& waiters = _waiting[address];
    waiters.append(Waiter{.context = context, .done = std::move(done)});
    if (waiters.size() > 1)
        return;
    // One fetch per address; forgetting the pictures drops the fetches under way.
    _calls.run(address, [this, address, url](TabroCallTicket& ticket) { return fetch(ticket, address, url); });
}

QCoro::Task<void> MenuPictures::fetch(TabroCallTicket& ticket, QString address, QUrl url) {
    TabroHttpRequest request;
    request.url = url;
    request.idleLimit = std::chrono::milliseconds(15000);
    request.maxBody = _limit;
    // Redirects are not followed: one could lead anywhere, and a picture is taken only from where
    // it was asked for.
    if (!_net)
        _net = new TabroPinnedClient(this);
    auto fetchCall = _net->fetch(std::move(request));
    const TabroHttpAnswer answer = co_await ticket.step(fetchCall);
    if (!answer.ok || answer.error != TabroHttpError::none || answer.status != 200) {
        finish(address, std::nullopt);
        co_return;
    }
    QByteArray bytes = answer.body;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size is read ahead of the pixels, so an oversized picture is never decoded. 4096 x 4096
    // is just allowed, 4097 x 4096 is not; qint64 keeps the product from overflowing int.
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPixels) {
        finish(address, std::nullopt);
        co_return;
    }
    const QImage image = reader.read();
    finish(address, image.isNull() ? std::nullopt : std::optional<QImage>(image));
}

void MenuPictures::finish(const QString& address, std::optional<QImage> image) {
    // A failure is not kept: the next screen asks again.
    if (image)
        _cache.insert(address, image);
    // Taken out before the calls, so a done that asks for the same address again starts a new
    // list.
    const QList<Waiter> waiters = _waiting.take(address);
    for (const Waiter& waiter : waiters)
        if (waiter.context)
            waiter.done(image);
}

// Waiters are let go without their done being called.
void MenuPictures::clear() {
    _cache.clear();
    for (auto it = _waiting.cbegin(); it != _waiting.cend(); ++it)
        _calls.drop(it.key());
    _waiting.clear();
}

#include "moc_menu_pictures.cpp"
