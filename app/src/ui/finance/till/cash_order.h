#pragma once
// The printed cash order of a till's cash operation: the incoming order (KO-1) for a cash-in,
// the outgoing one (KO-2) for a cash-out, laid out as an A4 HTML page from what the server
// assembled, and handed to the report kit's print path.

#include "state/finance/cash_order_records.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class BusinessController;
class CashDeskTexts;
class QWidget;

// The whole page of the order; a form other than "KO1" is laid out as KO-2.
QString cashOrderHtml(const CashDeskTexts& texts, const CashOrder& order);

// Loads the order under the page frame, then prints it or saves it as "<form> <number> <day>.html".
// A failed load has been shown and prints nothing.
using CashOrderLoader = std::function<QCoro::Task<CashOrder>()>;
QCoro::Task<void> printCashOrder(QWidget* context, BusinessController& controller, CashOrderLoader loader);
