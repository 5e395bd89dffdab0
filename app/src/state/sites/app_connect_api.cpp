#include "state/sites/app_connect_api.h"

#include "api/api_exception.h"
#include "state/common/business_controller.h"

#include <QJsonObject>

namespace {

QJsonObject objectOrEmpty(const QJsonValue& value, const QString& what) {
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isObject())
        throw FormatException(QStringLiteral("app links: ") + what + QStringLiteral(" is not an object"));
    return value.toObject();
}

std::optional<QString> linkOf(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw FormatException(QStringLiteral("app links: ") + key + QStringLiteral(" is not a text"));
    return value.toString();
}

} // namespace

AppConnect AppConnect::fromJson(const QJsonValue& value) {
    const QJsonObject links =
        objectOrEmpty(objectOrEmpty(value, QStringLiteral("the answer")).value(QStringLiteral("storeLinks")),
                      QStringLiteral("storeLinks"));
    AppConnect connect;
    for (const QString& app : {QStringLiteral("courier"), QStringLiteral("staff"), QStringLiteral("kds")}) {
        const QJsonObject entry = objectOrEmpty(links.value(app), app);
        connect.apps.append({.app = app,
                             .ios = linkOf(entry, QStringLiteral("ios")),
                             .android = linkOf(entry, QStringLiteral("android"))});
    }
    return connect;
}

bool AppConnectApi::canConnectApps() const {
    return _c.canConnectApps();
}

QCoro::Task<AppConnect> AppConnectApi::_load(BusinessController& c) {
    auto linksCall = c.api().get(QStringLiteral("/network/app-connect"));
    const QJsonValue answer = co_await std::move(linksCall);
    co_return AppConnect::fromJson(answer);
}
