/*
 * Gets a network's brand theme and logo, keeps them in memory and in the settings store, and
 * signals listeners when they change. refresh() runs the caller's loader, fromJson() checks the
 * answer, and applyFrom() downloads the logo if needed, swaps _theme and _logo together, then
 * writes both keys. restore() reads the same two keys back, and reset() returns to the kit's
 * theme. A ticket under kSession ties a refresh to the session it began in, so a reset() in
 * between makes its result unwanted. Memory changes before the writes, so a failing store does not
 * undo the theme in use.
 */
#include "theme/network_theme.h"

#include "async/owner_watch.h"
#include "connect/pinned_client_io.h"
#include "connect/tabro_ip.h"
#include "store/settings_store.h"
#include "theme/colors.h"

#include <QImage>
#include <QJsonDocument>
#include <QPointer>

namespace {
const QString kSession = QStringLiteral("session");

// A missing key, a null, a non-string and an empty string all become nullopt, so callers have one
// case for "not given".
std::optional<QString> nonEmptyText(const QJsonValue& v) {
    if (!v.isString() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

QJsonValue orNull(const std::optional<QString>& v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

bool localHost(const QString& host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<TabroIpAddress> address = TabroIpAddress::parse(host);
    if (!address)
        return false;
    if (address->isLoopback() || address->isLinkLocal())
        return true;
    for (const char16_t* subnet : {u"10.0.0.0/8", u"172.16.0.0/12", u"192.168.0.0/16", u"fc00::/7"}) {
        if (address->isInSubnet(subnet))
            return true;
    }
    return false;
}
} // namespace

const NetworkTheme& NetworkTheme::tabro() {
    static const NetworkTheme theme{std::nullopt, std::nullopt, BrandPalette::tabro(), std::nullopt,
                                    QStringLiteral("tabro|no-logo")};
    return theme;
}

// Only the palette and a string version are required; without either the whole theme is refused
// rather than filled with defaults.
std::optional<NetworkTheme> NetworkTheme::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto palette = BrandPalette::fromJson(o.value(QLatin1String("palette")));
    const QJsonValue version = o.value(QLatin1String("version"));
    if (!palette || !version.isString())
        return std::nullopt;
    NetworkTheme t;
    t.companyId = nonEmptyText(o.value(QLatin1String("companyId")));
    const QJsonValue brand = o.value(QLatin1String("brandColor"));
    // Unlike companyId and logoUrl, an empty brandColor is kept as it is.
    t.brandColor = brand.isString() ? std::optional<QString>(brand.toString()) : std::nullopt;
    t.palette = *palette;
    t.logoUrl = nonEmptyText(o.value(QLatin1String("logoUrl")));
    t.version = version.toString();
    return t;
}

QJsonObject NetworkTheme::toJson() const {
    return {{"companyId", orNull(companyId)},
            {"brandColor", orNull(brandColor)},
            {"palette", palette.toJson()},
            {"logoUrl", orNull(logoUrl)},
            {"version", version}};
}

TabroThemeData NetworkTheme::light(TabroDensity density) const {
    return tabroTheme(palette, TabroBrightness::light, density).tabro();
}

TabroThemeData NetworkTheme::dark(TabroDensity density) const {
    return tabroTheme(palette, TabroBrightness::dark, density).tabro();
}

const QString NetworkThemeController::themeKey = QStringLiteral("tabro.networkTheme.v2");
const QString NetworkThemeController::logoKey = QStringLiteral("tabro.networkTheme.logo.v2");

NetworkThemeController::NetworkThemeController(SettingsStore& store, QObject* parent)
    : QObject(parent), _store(store), _theme(NetworkTheme::tabro()) {}

// Also run on every redirect of a download. The host is required first, so data: and file:
// addresses without one stop there.
bool NetworkThemeController::logoUrlAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    return scheme == u"http" && localHost(url.host());
}

QCoro::Task<void> NetworkThemeController::restore() {
    try {
        auto themeRead = _store.read(themeKey);
        const std::optional<QString> text = co_await std::move(themeRead);
        if (!text)
            co_return;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            co_return;
        const std::optional<NetworkTheme> theme = NetworkTheme::fromJson(doc.object());
        // A theme without a company is not restored, so the kit's own stays.
        if (!doc.isObject() || !theme || !theme->companyId)
            co_return;
        _theme = *theme;
        _logo.reset();
        if (_theme.logoUrl) {
            auto logoRead = _store.read(logoKey);
            const std::optional<QString> logo = co_await std::move(logoRead);
            if (logo) {
                const auto decoded =
                    QByteArray::fromBase64Encoding(logo->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    co_return;
                _logo = *decoded;
            }
        }
        Q_EMIT changed();
    } catch (const std::exception&) {
        // A bad stored theme leaves the kit's own.
    }
}

QCoro::Task<std::optional<QByteArray>> NetworkThemeController::download(QString url) {
    const QUrl address(url);
    if (!logoUrlAllowed(address))
        co_return std::nullopt;
    TabroHttpRequest request;
    request.url = address;
    request.idleLimit = std::chrono::milliseconds(_logoTimeoutMs);
    // A redirect must lead to an address the logo may come from as well.
    request.followRedirect = logoUrlAllowed;
    request.maxBody = logoSizeCap;
    TabroPinnedClient net;
    const TabroHttpAnswer answer = co_await net.fetch(std::move(request));
    const QByteArray body = answer.error == TabroHttpError::none ? answer.body : QByteArray();
    if (!answer.ok || answer.status != 200 || body.isEmpty())
        co_return std::nullopt;
    // Decoded only as a check; the caller gets the bytes as they came, and those are what is
    // stored.
    if (QImage::fromData(body).isNull())
        co_return std::nullopt; // not an image: never stored
    co_return body;
}

QCoro::Task<void> NetworkThemeController::apply(NetworkTheme theme) {
    return applyFrom(std::move(theme), std::nullopt);
}

QCoro::Task<void> NetworkThemeController::applyFrom(NetworkTheme theme,
                                                    std::optional<TabroCallTicket> session) {
    const TabroOwnerWatch self(this);
    // fromJson() already does this, but apply() takes a theme built by any caller.
    if (theme.logoUrl && theme.logoUrl->isEmpty())
        theme.logoUrl.reset();
    const std::optional<QString> url = theme.logoUrl;
    // A new address is fetched, and so is a known one whose logo is not in memory, for instance
    // after a download that failed last time. With the same address and a logo at hand nothing is
    // downloaded, even if the version differs.
    const bool fetch = url != _theme.logoUrl || (url && !_logo);
    std::optional<QByteArray> logo;
    bool fresh = false;
    if (url && fetch) {
        const QString address = *url;
        auto logoDownload = download(address);
        const std::optional<QByteArray> got = co_await self.step(logoDownload);
        if (session && !session->newest())
            co_return; // signed out meanwhile: this theme is no longer wanted
        if (got) {
            logo = got;
            fresh = true;
        } else if (url == _theme.logoUrl) {
            // _theme is read again after the wait, so a logo that another apply brought in for
            // this address is kept. If the address changed and the download failed, logo stays
            // empty: the old picture belongs to the old address.
            logo = _logo;
        }
    } else if (url) {
        logo = _logo;
    }
    // A fresh download counts as a change even when its bytes are equal. Otherwise the logos match
    // when both are absent or both hold the same bytes.
    const bool sameLogo = !fresh && logo.has_value() == _logo.has_value() && (!logo || *logo == *_logo);
    const bool notify = !(theme.version == _theme.version && theme.palette == _theme.palette && sameLogo);
    _theme = theme;
    _logo = logo;
    try {
        const QString json = QString::fromUtf8(QJsonDocument(theme.toJson()).toJson(QJsonDocument::Compact));
        auto themeWrite = _store.write(themeKey, json);
        co_await self.step(themeWrite);
        std::optional<QString> base64;
        if (logo)
            base64 = QString::fromLatin1(logo->toBase64());
        // Written even without a logo; skipping it would leave the former logo for restore() to
        // pair with the new theme.
        auto logoWrite = _store.write(logoKey, base64);
        co_await self.step(logoWrite);
    } catch (const std::exception&) {
        // Kept in memory; the next start shows the stored or the kit's theme.
    }
    // Comes after the writes, though theme() and logo() already return the new values while those
    // are awaited.
    if (notify)
        Q_EMIT changed();
}

QCoro::Task<void> NetworkThemeController::refresh(Load load, std::optional<QString> companyId) {
    const TabroOwnerWatch self(this);
    // Clears another company's brand before loading, so it is not shown during the wait. When
    // either id is unknown nothing is reset.
    if (companyId && _theme.companyId && *_theme.companyId != *companyId) {
        auto otherCompanyReset = reset();
        co_await self.step(otherCompanyReset);
    }
    // Must follow the reset above, which drops the session's calls and would drop this ticket too.
    TabroCallTicket session = _calls.follow(kSession);
    std::optional<NetworkTheme> theme;
    try {
        auto themeLoad = load();
        theme = NetworkTheme::fromJson(co_await self.step(themeLoad));
    } catch (const TabroFlowEnded&) {
        // Caught ahead of the general handler, so the end of the flow is passed on and not taken
        // for a server failure.
        throw;
    } catch (...) {
        co_return; // a server failure leaves the current theme
    }
    if (!session.newest() || !theme)
        co_return;
    // Once a company is asked for, an answer naming another one or none at all is refused.
    if (companyId && theme->companyId != companyId)
        co_return;
    // The ticket goes along because the session can also end during the logo download.
    auto applying = applyFrom(*theme, std::move(session));
    co_await self.step(applying);
}

QCoro::Task<void> NetworkThemeController::reset() {
    const TabroOwnerWatch self(this);
    // Done before the first wait, so a refresh still loading finds its ticket stale and cannot
    // bring the old brand back.
    _calls.drop(kSession);
    _theme = NetworkTheme::tabro();
    _logo.reset();
    try {
        auto themeRemoval = _store.write(themeKey, std::nullopt);
        co_await self.step(themeRemoval);
        auto logoRemoval = _store.write(logoKey, std::nullopt);
        co_await self.step(logoRemoval);
    } catch (const std::exception&) {
    }
    Q_EMIT changed();
}

#include "moc_network_theme.cpp"
