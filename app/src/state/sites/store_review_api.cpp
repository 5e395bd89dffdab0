/*
 * Reads, switches on and switches off the store review account with GET, PUT and DELETE on one
 * shared path. Each coroutine reads its answer through the same member table, so all three give
 * the account's state after the call, and an answer without a body gives a record of defaults.
 */
#include "state/sites/store_review_api.h"

#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/record_fields.h"

#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kPath = u"/company-settings/store-review"_s;

} // namespace

// The code goes on exactly as the server wrote it: a number keeps its digits.
RECORD_TABLE(StoreReviewAccount, FIELD(enabled, LooseTrue), FIELD(phone, LooseOptString),
             FIELD(code, LooseOptText), FIELD(since, LooseOptString))

QCoro::Task<StoreReviewAccount> StoreReviewApi::_read(BusinessController& c) {
    auto accountCall = c.api().get(kPath);
    const QJsonValue answer = co_await std::move(accountCall);
    // No account yet is an empty answer.
    co_return StoreReviewAccount::fromJson(answerObjectOrEmpty(answer));
}

// The number is sent as given, without trimming or a check here. It is taken by value because the
// caller's object and arguments may be gone while the call runs.
QCoro::Task<StoreReviewAccount> StoreReviewApi::_enable(BusinessController& c, QString phone) {
    auto enableCall = c.api().put(kPath, QJsonObject{{u"phone"_s, phone}});
    const QJsonValue answer = co_await std::move(enableCall);
    co_return StoreReviewAccount::fromJson(answerObjectOrEmpty(answer));
}

QCoro::Task<StoreReviewAccount> StoreReviewApi::_disable(BusinessController& c) {
    auto disableCall = c.api().del(kPath);
    const QJsonValue answer = co_await std::move(disableCall);
    co_return StoreReviewAccount::fromJson(answerObjectOrEmpty(answer));
}
