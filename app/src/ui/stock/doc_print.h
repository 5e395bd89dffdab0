#pragma once
// Document rows as one printable page and as a one-sheet spreadsheet, in the rows' display
// texts as they are. sums: the user may see costs.

#include "ui/stock/doc_template.h"

#include <QCoro/QCoroTask>

class BusinessController;
class QWidget;

QString docsPrintHtml(const QWidget* context, const QString& title, const QList<DocRow>& rows, bool sums);
QCoro::Task<void> printDocs(QWidget* context, BusinessController& c, QString title, QList<DocRow> rows,
                            bool sums);
QCoro::Task<void> excelDocs(QWidget* context, BusinessController& c, QString title, QString subjectTitle,
                            QList<DocRow> rows, bool sums);
