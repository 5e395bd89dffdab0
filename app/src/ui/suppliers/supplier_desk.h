#pragma once
// The supplier desk's dialogs: paying a supplier for open documents, closing an advance with an
// expense, a payment order to the bank with the bank details it needs, and the order's printed
// page. Each sends its operation exactly once under a name made when it opens.

#include "state/purchase/supplier_payment_records.h"
#include "ui/common/form_dialog.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class BusinessController;
class FormErrors;
class QDate;
class Strings;
class QWidget;
class SupplierTexts;

// A date shown as dd.mm.yyyy under its caption that opens the day picker; a picked day
// replaces it and goes through the form's edit.
QWidget* supplierDayField(QWidget* dialog, const QString& key, std::function<QString(const Strings&)> caption,
                          std::shared_ptr<QDate> day, const FormEdit& edit);

// True when the payment was posted.
QCoro::Task<bool> paySupplierDialog(QWidget* context, BusinessController& controller,
                                    QList<SupplierOpenItem> items, QString supplierId, QString supplierName);
// True when the advance was closed; advance: the money text proposed as the amount.
QCoro::Task<bool> closeAdvanceDialog(QWidget* context, BusinessController& controller, QString advance,
                                     QString supplierId, QString supplierName);

// True when an order was created and sent to print while the calling page stayed open.
QCoro::Task<bool> paymentOrderDialog(QWidget* context, BusinessController& controller,
                                     QList<SupplierOpenItem> documents, QString supplierId,
                                     QString supplierName);
// True when the supplier's bank details were saved.
QCoro::Task<bool> supplierDetailsDialog(QWidget* context, BusinessController& controller, QString supplierId,
                                        QString supplierName);
// True when the account's bank details were saved.
QCoro::Task<bool> accountDetailsDialog(QWidget* context, BusinessController& controller,
                                       SupplierPayAccount account);

// One field of a details form: its control key, label, value and the server field naming it.
struct DetailsField {
    QString key;
    QString label;
    QString value;
    QString field;
};

// The common form of both details dialogs; save gets the trimmed values in the fields' order.
QCoro::Task<bool> _detailsForm(QWidget* context, std::shared_ptr<FormErrors> errors,
                               QList<DetailsField> fields,
                               std::function<QCoro::Task<void>(QStringList values)> save, QString title);

// The whole printed page of an order.
QString paymentOrderHtml(const SupplierTexts& t, const PaymentOrder& order);
QCoro::Task<void> printPaymentOrder(QWidget* context, BusinessController& controller, PaymentOrder order);
