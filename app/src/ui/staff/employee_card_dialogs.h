#pragma once
// Dialogs of the employee card: giving a role with where it holds, revoking one with a reason,
// and the temporary password shown once. The role dialogs are built from the records they are
// given and answer whether the server took the change; the card runs them in its flows and
// loads again.

#include "state/common/city_records.h"
#include "state/staff/roles_api.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

class BusinessController;
class QWidget;

// A role for a person with a sign-in: the role, where it holds, and the branch or city.
class GiveRoleDialog {
public:
    // branchIds: the card's branches; the first one is offered first.
    GiveRoleDialog(BusinessController& controller, QString userId, QList<RoleRecord> roles,
                   QStringList branchIds, QList<City> cities);
    QCoro::Task<bool> open(QWidget* context) const;

private:
    BusinessController* _controller;
    QString _userId;
    QList<RoleRecord> _roles;
    QStringList _branches;
    QList<City> _cities;
};

// Revoking one assignment, with a reason of at least three characters.
class RevokeRoleDialog {
public:
    // role: the assigned role as the card names it.
    RevokeRoleDialog(BusinessController& controller, QString assignmentId, QString role);
    QCoro::Task<bool> open(QWidget* context) const;

private:
    BusinessController* _controller;
    QString _assignmentId;
    QString _role;
};

class TemporaryPasswordDialog {
public:
    // The temporary password, shown once: a click beside it does not close it, the password can
    // be selected and copied. Ends when the user closed it.
    static QCoro::Task<void> show(QWidget* context, QString login, QString password);
};
