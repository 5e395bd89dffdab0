#pragma once
// An order's receipt on a page of its own over the current one, titled with its number.

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include <optional>

class BusinessController;
class QWidget;

// Completes when the page is closed.
QCoro::Task<std::optional<QVariant>> openOrder(QWidget* context, BusinessController& controller, QString orderId, qint64 orderNumber);
