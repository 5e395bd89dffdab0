#include "state/things/things_api.h"

QCoro::Task<QJsonValue> ThingsApi::things() const {
    return _c.api().get(u"/things"_s);
}

// The write goes through a helper of the group: still a write of "archive".
QCoro::Task<void> ThingsApi::_send(BusinessController& c, QString id) {
    auto archiveCall = c.api().post(apiPath({u"things"_s, id, u"archive"_s}), QJsonObject());
    co_await std::move(archiveCall);
}

QCoro::Task<void> ThingsApi::archive(QString id) const {
    return _send(_c, std::move(id));
}
