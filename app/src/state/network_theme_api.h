#pragma once
// The network's brand colour and logo on the server.

#include "theme/network_theme.h"

#include <QByteArray>
#include <QJsonObject>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

class NetworkThemeApi {
public:
    explicit NetworkThemeApi(BusinessController& controller) : _c(controller) {}

    // None when the answer is not a valid theme.
    QCoro::Task<std::optional<NetworkTheme>> loadNetworkTheme();
    QCoro::Task<std::optional<NetworkTheme>> saveBrandColor(std::optional<QString> color);
    QCoro::Task<std::optional<NetworkTheme>> uploadLogo(QByteArray bytes, QString contentType);
    QCoro::Task<std::optional<NetworkTheme>> removeLogo();

    // The GET "/me" answer grants the network settings.
    static bool holdsOnNetwork(const QJsonObject& me);

private:
    // Static over the controller: a group made for one call may be gone after its first wait.
    static QCoro::Task<std::optional<NetworkTheme>> _reload(BusinessController& c);
    static QCoro::Task<void> _apply(BusinessController& c, std::optional<NetworkTheme> theme);

    BusinessController& _c;
};
