#include "state/sites/store_review_api.h"

#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"

#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kPath = u"/company-settings/store-review"_s;

std::optional<QString> textOnly(const QJsonValue& value) {
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}
} // namespace

StoreReviewAccount StoreReviewAccount::fromJson(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return {};
    const QJsonObject json = answerObject(value);
    // The code goes on exactly as the server wrote it: a number keeps its digits.
    return {.enabled = json.value(u"enabled") == QJsonValue(true),
            .phone = textOnly(json.value(u"phone")),
            .code = looseOptText(json.value(u"code")),
            .since = textOnly(json.value(u"since"))};
}

QCoro::Task<StoreReviewAccount> StoreReviewApi::_read(BusinessController& c) {
    auto accountCall = c.api().get(kPath);
    co_return StoreReviewAccount::fromJson(co_await std::move(accountCall));
}

QCoro::Task<StoreReviewAccount> StoreReviewApi::_enable(BusinessController& c, QString phone) {
    auto enableCall = c.api().put(kPath, QJsonObject{{u"phone"_s, phone}});
    co_return StoreReviewAccount::fromJson(co_await std::move(enableCall));
}

QCoro::Task<StoreReviewAccount> StoreReviewApi::_disable(BusinessController& c) {
    auto disableCall = c.api().del(kPath);
    co_return StoreReviewAccount::fromJson(co_await std::move(disableCall));
}
