/*
 * Reads and changes the network's theme on the server and hands the outcome to the app's theme
 * controller. A saved colour is applied from the PUT answer itself, while a logo upload or removal
 * ignores its answer and reads the theme again through _reload. A plain load returns the theme
 * without applying it.
 */
#include "state/network_theme_api.h"

#include "state/business_controller.h"

#include <QJsonArray>

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::loadNetworkTheme() {
    CoreApi& api = _c.api();
    auto pending40 = api.get(QStringLiteral("/network-theme"));
    const QJsonValue answer = co_await std::move(pending40);
    co_return NetworkTheme::fromJson(answer);
}

// An answer that was no valid theme, or a controller without a theme controller, makes this a
// no-op.
QCoro::Task<void> NetworkThemeApi::_apply(BusinessController& c, std::optional<NetworkTheme> theme) {
    if (theme && c.themeController()) {
        auto pending41 = c.themeController()->apply(*theme);
        co_await std::move(pending41);
    }
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::saveBrandColor(std::optional<QString> color) {
    // Bound before the first wait, since this object may be gone afterwards; from here on only c
    // is used.
    BusinessController& c = _c;
    // Without a colour the member is still sent, as JSON null.
    const QJsonObject body{
        {QStringLiteral("brandColor"), color ? QJsonValue(*color) : QJsonValue(QJsonValue::Null)}};
    auto pending42 = c.api().put(QStringLiteral("/network-theme/brand-color"), body);
    const QJsonValue answer = co_await std::move(pending42);
    const std::optional<NetworkTheme> theme = NetworkTheme::fromJson(answer);
    auto pending43 = _apply(c, theme);
    co_await std::move(pending43);
    co_return theme;
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::_reload(BusinessController& c) {
    // The temporary dies at the end of this statement while the load is still waiting. That works
    // because a QCoro task starts at once and loadNetworkTheme reads _c only before its first
    // wait.
    auto pending44 = NetworkThemeApi(c).loadNetworkTheme();
    const std::optional<NetworkTheme> theme = co_await std::move(pending44);
    auto pending45 = _apply(c, theme);
    co_await std::move(pending45);
    co_return theme;
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::uploadLogo(QByteArray bytes, QString contentType) {
    BusinessController& c = _c;
    auto pending46 =
        c.api().putFile(QStringLiteral("/network-theme/logo"), std::move(bytes), std::move(contentType));
    co_await std::move(pending46);
    auto pending47 = _reload(c);
    co_return co_await std::move(pending47);
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::removeLogo() {
    BusinessController& c = _c;
    auto pending48 = c.api().del(QStringLiteral("/network-theme/logo"));
    co_await std::move(pending48);
    auto pending49 = _reload(c);
    co_return co_await std::move(pending49);
}

bool NetworkThemeApi::holdsOnNetwork(const QJsonObject& me) {
    // A missing or non-array member becomes an empty array, which gives false.
    return me.value(QStringLiteral("networkPermissions"))
        .toArray()
        .contains(QStringLiteral("network.settings"));
}
