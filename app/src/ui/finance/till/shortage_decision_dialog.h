#pragma once
// The decision about a cashier's shortage of a till shift: a debt, a deduction or a write-off,
// with a reason. Answers whether a decision was recorded.

#include <QCoro/QCoroTask>
#include <QString>

class BusinessController;
class QWidget;

// amount: the shortage without its sign. Shows "Проведено" when recorded.
QCoro::Task<bool> shortageDecisionDialog(QWidget* context, BusinessController& controller, QString sessionId,
                                         QString amount);
