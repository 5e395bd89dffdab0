#pragma once
// The supplier debt and payment calls of the central state.
//
// A group is made as a temporary and its tasks run past it: a coroutine here never uses
// `this` after a suspension; public members hand the controller to a static coroutine.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

class BusinessController;

class SupplierDebtsApi {
public:
    explicit SupplierDebtsApi(BusinessController& controller) : _c(controller) {}

    // The supplier pages' rights, read from the current rights at each call.
    bool canPaySuppliers() const;
    bool canSeeReconciliationAct() const;
    bool canManageOpeningDebts() const;
    bool canSeeSupplierDebts() const;
    bool canSeeTillSuppliers() const;

    // Finance names (suppliers, accounts, categories) like the given one; a name shorter than
    // three characters after trimming asks nothing and finds nothing.
    QCoro::Task<QList<QJsonObject>> similarFinanceNames(QString name) const;
    // The suppliers the server finds by text.
    QCoro::Task<QList<QJsonObject>> findSuppliers(QString q) const;
    // The supplier's unpaid documents and opening lines: a map with "name" and "items".
    QCoro::Task<QJsonObject> supplierOpenItems(QString supplierId) const;

private:
    static QCoro::Task<QList<QJsonObject>> _similarFinanceNames(BusinessController& c, QString name);
    static QCoro::Task<QList<QJsonObject>> _findSuppliers(BusinessController& c, QString q);
    static QCoro::Task<QJsonObject> _supplierOpenItems(BusinessController& c, QString supplierId);

    BusinessController& _c;
};
