/*
 * Loads, accepts and looks up the data policy over the server API. The user's policy lives in the
 * controller, not here: loading replaces or clears it, and accepting needs it loaded first because
 * the accepted version is taken from it.
 */
#include "state/data_policy_api.h"

#include "api/api_exception.h"
#include "state/answers.h"
#include "state/business_controller.h"

DataPolicy DataPolicy::fromJson(const QJsonValue& value) {
    const QJsonObject json = value.toObject();
    const QJsonValue version = json.value(QStringLiteral("version"));
    const QJsonValue title = json.value(QStringLiteral("title"));
    if (!version.isString() || !title.isString())
        throw FormatException(QStringLiteral("data policy: no version or title"));
    // A missing or null text is allowed and becomes none; a number, object or other type rejects
    // the whole policy.
    const QJsonValue text = json.value(QStringLiteral("text"));
    if (!text.isString() && !text.isNull() && !text.isUndefined())
        throw FormatException(QStringLiteral("data policy: the text is not a text"));
    const QJsonValue accepted = json.value(QStringLiteral("accepted"));
    return {version.toString(), title.toString(),
            text.isString() ? std::optional<QString>(text.toString()) : std::nullopt,
            accepted.isBool() && accepted.toBool()};
}

QCoro::Task<void> DataPolicyApi::loadDataPolicy(bool notify) {
    // The local reference lives in the coroutine, so after the await nothing goes through this
    // object. acceptDataPolicy relies on it: its temporary DataPolicyApi is gone before the reload
    // ends.
    BusinessController& c = _c;
    try {
        auto pending31 = c.api().get(QStringLiteral("/me/data-policy"));
        const QJsonValue answer = co_await std::move(pending31);
        c._dataPolicy = DataPolicy::fromJson(answer);
    } catch (...) {
        // Request and parsing failures both end here, and a policy loaded earlier is dropped too.
        c._dataPolicy.reset();
    }
    if (notify)
        Q_EMIT c.changed();
}

QCoro::Task<void> DataPolicyApi::acceptDataPolicy() {
    BusinessController& c = _c;
    if (!c._dataPolicy)
        co_return;
    // Names the loaded version, so the acceptance is tied to the policy held by the controller.
    const QJsonObject body{{QStringLiteral("version"), c._dataPolicy->version},
                           {QStringLiteral("app"), QStringLiteral("BUSINESS")}};
    bool changedOnServer = false;
    std::exception_ptr failure;
    try {
        auto pending32 = c.api().post(QStringLiteral("/me/data-policy/accept"), body);
        const QJsonValue answer = co_await std::move(pending32);
        c._dataPolicy = DataPolicy::fromJson(answer);
        Q_EMIT c.changed();
        co_return;
    } catch (const ApiException& e) {
        // C++ forbids co_await inside a catch block, so the failure is stored and the reload waits
        // until after it.
        changedOnServer = e.rule() == QStringLiteral("DATA_POLICY_CHANGED");
        failure = std::current_exception();
    }
    if (changedOnServer) {
        auto pending33 = DataPolicyApi(c).loadDataPolicy();
        co_await std::move(pending33);
    }
    // The caller still gets the original failure after a reload: the new version is loaded but not
    // accepted.
    std::rethrow_exception(failure);
}

QCoro::Task<QJsonObject> DataPolicyApi::employeeDataPolicy(QString employeeId) {
    const QString path = apiPath({QStringLiteral("employees"), employeeId, QStringLiteral("data-policy")});
    auto pending34 = _c.api().get(path);
    const QJsonValue answer = co_await std::move(pending34);
    co_return answerObject(answer);
}
