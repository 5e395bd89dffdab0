#pragma once
// The printed supplier pages: self-contained HTML for A4 that the report kit prints or saves.
// Every text from the data or the catalogue goes into the page escaped.

#include "state/purchase/supplier_debts_api.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class BusinessController;
class QWidget;
class SupplierTexts;

namespace supplier_print {

// & < > " ' / as entities; none gives the empty text.
QString _e(const std::optional<QString>& text);
// A money cell of class "n" ("n neg" below zero); empty at zero when `empty` is set.
QString _sum(const SupplierMoney& value, bool empty = false);
QString _page(const QString& title, const QString& body);
// The operations table of the act and of the operations page.
QString _operationRows(const SupplierLedger& ledger, const SupplierTexts& t);

} // namespace supplier_print

QString actPrintHtml(const SupplierLedger& act, const SupplierTexts& t);
// rows: those the screen shows; day: the day as shown.
QString balancePrintHtml(const SupplierBalances& balances, const QString& day,
                         const std::optional<QString>& networkName, const QList<SupplierBalanceRow>& rows,
                         const SupplierTexts& t);
QString operationsPrintHtml(const SupplierLedger& operations, const SupplierTexts& t);

// Each page under its title, printed or saved through the report kit.
QCoro::Task<void> printAct(QWidget* context, BusinessController& c, SupplierLedger act);
QCoro::Task<void> printBalances(QWidget* context, BusinessController& c, SupplierBalances balances,
                                QString day, std::optional<QString> networkName,
                                QList<SupplierBalanceRow> rows);
QCoro::Task<void> printOperations(QWidget* context, BusinessController& c, SupplierLedger operations);
