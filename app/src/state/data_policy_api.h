#pragma once
// The personal-data policy the user must accept before working.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

struct DataPolicy {
    QString version;
    QString title;
    std::optional<QString> text;
    bool accepted = false;

    // FormatException when "version" or "title" is not a text.
    static DataPolicy fromJson(const QJsonValue& value);
};

class DataPolicyApi {
public:
    explicit DataPolicyApi(BusinessController& controller) : _c(controller) {}

    // Never fails: a policy that cannot be read counts as none.
    QCoro::Task<void> loadDataPolicy(bool notify = true);
    // Nothing without a loaded policy; a policy changed on the server is reloaded first.
    QCoro::Task<void> acceptDataPolicy();
    QCoro::Task<QJsonObject> employeeDataPolicy(QString employeeId);

private:
    BusinessController& _c;
};
