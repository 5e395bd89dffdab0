#include "state/sites/app_connect_api.h"

#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"

#include <QJsonObject>

namespace {

const QStringList kApps{QStringLiteral("courier"), QStringLiteral("staff"), QStringLiteral("kds")};

// An object or nothing (absent or null reads as an empty one); anything else fails.
QJsonObject objectOrEmpty(const QJsonValue& value) {
    if (value.isObject() || !record_fields::given(value))
        return value.toObject();
    record_fields::fail(QStringLiteral("must be an object, not ") + jsonKindName(value));
}

// The links of every staff app by its key, in the order of kApps; an app without links has none.
struct StoreLinks : KindOf<QList<StoreApp>, true> {
    static Value read(const QJsonValue& value) {
        const QJsonObject links =
            JsonFields::within(QStringLiteral("storeLinks"), [&] { return objectOrEmpty(value); });
        Value apps;
        for (const QString& app : kApps) {
            StoreApp entry = JsonFields::within(QStringLiteral("storeLinks.") + app, [&] {
                return StoreApp::fromJson(objectOrEmpty(links.value(app)));
            });
            entry.app = app;
            apps.append(entry);
        }
        return apps;
    }
    static QJsonValue write(const Value& apps) {
        QJsonObject links;
        for (const StoreApp& app : apps)
            links.insert(app.app, recordBody(app));
        return links;
    }
};

} // namespace

RECORD_TABLE(StoreApp, FIELD(ios, Text), FIELD(android, Text))

RECORD_TABLE(AppConnect, member<&R::apps, StoreLinks>("storeLinks"))

bool AppConnectApi::canConnectApps() const {
    return _c.canConnectApps();
}

QCoro::Task<AppConnect> AppConnectApi::_load(BusinessController& c) {
    auto linksCall = c.api().get(QStringLiteral("/network/app-connect"));
    const QJsonValue answer = co_await std::move(linksCall);
    co_return AppConnect::fromJson(answerObjectOrEmpty(answer));
}
