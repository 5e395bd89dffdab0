#pragma once
// Store links of the staff apps (courier, staff, kitchen display) for the network.

#include "state/common/record_info.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

struct StoreApp {
    // The app's key among the links, not one of its members.
    QString app;
    std::optional<QString> ios;
    std::optional<QString> android;

    bool operator==(const StoreApp&) const = default;
    RECORD_FIELDS(StoreApp)
};

struct AppConnect {
    // Always "courier", "staff" and "kds", in this order.
    QList<StoreApp> apps;

    bool operator==(const AppConnect&) const = default;
    // Missing keys count as none; a value of the wrong kind fails the read.
    RECORD_FIELDS(AppConnect)
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class AppConnectApi {
public:
    explicit AppConnectApi(BusinessController& controller) : _c(controller) {}

    bool canConnectApps() const;
    QCoro::Task<AppConnect> loadAppConnect() { return _load(_c); }

private:
    static QCoro::Task<AppConnect> _load(BusinessController& c);

    BusinessController& _c;
};
