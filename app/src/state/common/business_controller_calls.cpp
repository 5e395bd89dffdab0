// The controller's plain server calls shared by several features: thin requests that change
// nothing in the central state.
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/menu/menu_api.h"

// The MenuApi is a temporary destroyed as this returns, so the task handed back must carry what it
// needs itself and not lean on that object.
QCoro::Task<QList<MenuCategory>> BusinessController::menuCategories() {
    return MenuApi(*this).menuCategoryList();
}

QCoro::Task<void> BusinessController::setTillPin(QString pin, QString password, std::optional<QString> code) {
    QJsonObject body{{QStringLiteral("pin"), pin}, {QStringLiteral("password"), password}};
    // The key is left out when there is no code, not sent as null.
    if (code)
        body.insert(QStringLiteral("code"), *code);
    auto pinCall = _api->put(QStringLiteral("/me/offline-pin"), body);
    co_await std::move(pinCall);
}

QCoro::Task<bool> BusinessController::tillPinSet() {
    auto pinRead = _api->get(QStringLiteral("/me/offline-pin"));
    const QJsonValue answer = co_await std::move(pinRead);
    const QJsonValue isSet = answer.toObject().value(QStringLiteral("isSet"));
    // True only for a JSON true: a missing field, null, "true" or 1 all count as no PIN set.
    co_return isSet.isBool() && isSet.toBool();
}

