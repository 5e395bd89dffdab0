/*
 * Keeps the user's data policy in the controller's _dataPolicy and reports changes through its
 * changed signal. Loading fills or clears that state, and accepting needs it filled, as it sends
 * the held version back. An employee's policy is only returned to the caller and leaves the shared
 * state alone.
 */
#include "state/common/data_policy_api.h"

#include "api/api_exception.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"
#include "state/staff/staff_records.h"

RECORD_TABLE(DataPolicy, FIELD(version, Text), FIELD(title, Text), FIELD(text, Text),
             FIELD(accepted, LooseTrue))

QCoro::Task<void> DataPolicyApi::_load(BusinessController& c, bool notify) {
    try {
        auto policyCall = c.api().get(QStringLiteral("/me/data-policy"));
        const QJsonValue answer = co_await std::move(policyCall);
        c._dataPolicy = DataPolicy::fromJson(answerObject(answer));
    } catch (...) {
        // A failed read also drops a policy loaded earlier, so accepting does nothing until a load
        // succeeds.
        c._dataPolicy.reset();
    }
    if (notify)
        Q_EMIT c.changed();
}

QCoro::Task<void> DataPolicyApi::_accept(BusinessController& c) {
    if (!c._dataPolicy)
        co_return;
    const QJsonObject body{{QStringLiteral("version"), c._dataPolicy->version},
                           {QStringLiteral("app"), QStringLiteral("BUSINESS")}};
    // C++ forbids co_await inside a catch handler, so the handler only notes what happened and the
    // reload runs after it.
    bool changedOnServer = false;
    std::exception_ptr failure;
    try {
        auto acceptCall = c.api().post(QStringLiteral("/me/data-policy/accept"), body);
        const QJsonValue answer = co_await std::move(acceptCall);
        c._dataPolicy = DataPolicy::fromJson(answerObject(answer));
        Q_EMIT c.changed();
        co_return;
    } catch (const ApiException& e) {
        changedOnServer = e.rule() == QStringLiteral("DATA_POLICY_CHANGED");
        failure = std::current_exception();
    }
    if (changedOnServer) {
        auto reload = _load(c, true);
        co_await std::move(reload);
    }
    // Reached after every ApiException, reload or not: _load swallows its own errors, so the
    // caller still gets the original refusal and must ask the user again.
    std::rethrow_exception(failure);
}

QCoro::Task<EmployeeDataPolicy> DataPolicyApi::employeeDataPolicy(QString employeeId) {
    return _employeePolicy(_c, std::move(employeeId));
}

QCoro::Task<EmployeeDataPolicy> DataPolicyApi::_employeePolicy(BusinessController& c, QString employeeId) {
    const QString path = apiPath({QStringLiteral("employees"), employeeId, QStringLiteral("data-policy")});
    auto policyCall = c.api().get(path);
    const QJsonValue answer = co_await std::move(policyCall);
    co_return EmployeeDataPolicy::fromJson(answerObject(answer));
}
