/*
 * Reads and changes the network's brand colour and logo on the server and hands the resulting
 * theme to the theme controller. Saving a colour applies the theme found in the PUT answer, while
 * a logo upload or removal goes through _reload, which fetches the theme again before applying it.
 * _load alone applies nothing. The coroutines take the controller by reference, so it must outlive
 * the call.
 */
#include "state/settings/network_theme_api.h"

#include "state/common/business_controller.h"

#include <QJsonArray>

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::_load(BusinessController& c) {
    auto themeCall = c.api().get(QStringLiteral("/network-theme"));
    const QJsonValue answer = co_await std::move(themeCall);
    co_return NetworkTheme::fromJson(answer);
}

// Does nothing when the answer held no valid theme or there is no theme controller, so callers
// pass on what they got without checking it.
QCoro::Task<void> NetworkThemeApi::_apply(BusinessController& c, std::optional<NetworkTheme> theme) {
    if (theme && c.themeController()) {
        auto applying = c.themeController()->apply(*theme);
        co_await std::move(applying);
    }
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::_saveBrandColor(BusinessController& c,
                                                                          std::optional<QString> color) {
    // None goes out as an explicit JSON null, so "brandColor" is in the body either way.
    const QJsonObject body{
        {QStringLiteral("brandColor"), color ? QJsonValue(*color) : QJsonValue(QJsonValue::Null)}};
    auto colourCall = c.api().put(QStringLiteral("/network-theme/brand-color"), body);
    const QJsonValue answer = co_await std::move(colourCall);
    const std::optional<NetworkTheme> theme = NetworkTheme::fromJson(answer);
    auto applying = _apply(c, theme);
    co_await std::move(applying);
    co_return theme;
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::_reload(BusinessController& c) {
    auto themeLoad = _load(c);
    const std::optional<NetworkTheme> theme = co_await std::move(themeLoad);
    auto applying = _apply(c, theme);
    co_await std::move(applying);
    co_return theme;
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::_uploadLogo(BusinessController& c, QByteArray bytes,
                                                                      QString contentType) {
    auto upload =
        c.api().putFile(QStringLiteral("/network-theme/logo"), std::move(bytes), std::move(contentType));
    co_await std::move(upload);
    auto reload = _reload(c);
    co_return co_await std::move(reload);
}

QCoro::Task<std::optional<NetworkTheme>> NetworkThemeApi::_removeLogo(BusinessController& c) {
    auto removal = c.api().del(QStringLiteral("/network-theme/logo"));
    co_await std::move(removal);
    auto reload = _reload(c);
    co_return co_await std::move(reload);
}

// Works on the raw answer, so it needs no controller. A missing or non-array member converts to an
// empty array and gives false.
bool NetworkThemeApi::holdsOnNetwork(const QJsonObject& me) {
    return me.value(QStringLiteral("networkPermissions"))
        .toArray()
        .contains(QStringLiteral("network.settings"));
}
