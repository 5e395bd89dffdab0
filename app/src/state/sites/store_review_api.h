#pragma once
// The sign-in account that the app stores' reviewers use for the guest app: one service number
// with a permanent code that the server issues. The code is shown and copied, never kept.

#include "state/common/business_controller.h"
#include "state/common/record_info.h"

#include <QJsonValue>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

struct StoreReviewAccount {
    bool enabled = false;
    std::optional<QString> phone;
    std::optional<QString> code;
    std::optional<QString> since;
    // An empty answer (a removal answered without a body) reads as switched off.
    bool operator==(const StoreReviewAccount&) const = default;
    RECORD_FIELDS(StoreReviewAccount)
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine.
class StoreReviewApi {
public:
    explicit StoreReviewApi(BusinessController& controller) : _c(controller) {}

    static bool canManageStoreReview(const BusinessController& c) {
        return c.onNetwork(QStringLiteral("network.store_review.manage"));
    }
    QCoro::Task<StoreReviewAccount> storeReview() { return _read(_c); }
    // Switches on, changes the number or has a new code issued: the server issues one each time.
    QCoro::Task<StoreReviewAccount> enableStoreReview(QString phone) { return _enable(_c, std::move(phone)); }
    // The number and the code are erased.
    QCoro::Task<StoreReviewAccount> disableStoreReview() { return _disable(_c); }

private:
    static QCoro::Task<StoreReviewAccount> _read(BusinessController& c);
    static QCoro::Task<StoreReviewAccount> _enable(BusinessController& c, QString phone);
    static QCoro::Task<StoreReviewAccount> _disable(BusinessController& c);
    BusinessController& _c;
};
