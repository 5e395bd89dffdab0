#pragma once
// The personal-data policy the user must accept before working.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;
struct EmployeeDataPolicy;

struct DataPolicy {
    QString version;
    QString title;
    std::optional<QString> text;
    bool accepted = false;

    bool operator==(const DataPolicy&) const = default;
    // A "version" or "title" that is no text fails the read.
    RECORD_FIELDS(DataPolicy)
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class DataPolicyApi {
public:
    explicit DataPolicyApi(BusinessController& controller) : _c(controller) {}

    // Never fails: a policy that cannot be read counts as none.
    QCoro::Task<void> loadDataPolicy(bool notify = true) { return _load(_c, notify); }
    // Nothing without a loaded policy; a policy changed on the server is reloaded first.
    QCoro::Task<void> acceptDataPolicy() { return _accept(_c); }
    QCoro::Task<EmployeeDataPolicy> employeeDataPolicy(QString employeeId);

private:
    static QCoro::Task<void> _load(BusinessController& c, bool notify);
    static QCoro::Task<void> _accept(BusinessController& c);
    static QCoro::Task<EmployeeDataPolicy> _employeePolicy(BusinessController& c, QString employeeId);

    BusinessController& _c;
};
