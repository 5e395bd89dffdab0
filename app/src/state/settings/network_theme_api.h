#pragma once
// The network's brand colour and logo on the server.

#include "theme/network_theme.h"

#include <QByteArray>
#include <QJsonObject>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class NetworkThemeApi {
public:
    explicit NetworkThemeApi(BusinessController& controller) : _c(controller) {}

    // None when the answer is not a valid theme.
    QCoro::Task<std::optional<NetworkTheme>> loadNetworkTheme() { return _load(_c); }
    QCoro::Task<std::optional<NetworkTheme>> saveBrandColor(std::optional<QString> color) {
        return _saveBrandColor(_c, std::move(color));
    }
    QCoro::Task<std::optional<NetworkTheme>> uploadLogo(QByteArray bytes, QString contentType) {
        return _uploadLogo(_c, std::move(bytes), std::move(contentType));
    }
    QCoro::Task<std::optional<NetworkTheme>> removeLogo() { return _removeLogo(_c); }

    // The GET "/me" answer grants the network settings.
    static bool holdsOnNetwork(const QJsonObject& me);

private:
    static QCoro::Task<std::optional<NetworkTheme>> _load(BusinessController& c);
    static QCoro::Task<std::optional<NetworkTheme>> _saveBrandColor(BusinessController& c,
                                                                    std::optional<QString> color);
    static QCoro::Task<std::optional<NetworkTheme>> _uploadLogo(BusinessController& c, QByteArray bytes,
                                                                QString contentType);
    static QCoro::Task<std::optional<NetworkTheme>> _removeLogo(BusinessController& c);
    static QCoro::Task<std::optional<NetworkTheme>> _reload(BusinessController& c);
    static QCoro::Task<void> _apply(BusinessController& c, std::optional<NetworkTheme> theme);

    BusinessController& _c;
};
