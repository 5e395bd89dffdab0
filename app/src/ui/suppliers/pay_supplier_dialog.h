#pragma once
// The supplier payment form over open items of one supplier. For now a stand-in that names the
// supplier and the amount the form would be prefilled with; it records no payment and answers
// false.

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

class BusinessController;
class QWidget;

QCoro::Task<bool> paySupplierDialog(QWidget* context, BusinessController& controller, QList<QJsonObject> items,
                                    QString supplierId, QString supplierName);
