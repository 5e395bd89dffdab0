#pragma once
// The opening balance documents of one warehouse as a page of its own, opened from the balances
// page; and the opening of the opening-balance editor, which the document pages await.

#include "state/stock/stock_document_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>

#include <optional>

class DocumentsTab;

class OpeningBalancePage : public AppScreen {
    Q_OBJECT
public:
    OpeningBalancePage(BusinessController& controller, Warehouse warehouse, QWidget* parent = nullptr);
    DocumentsTab* documents() const { return _documents; }

private:
    DocumentsTab* _documents;
};

// Pushes the opening-balance editor as a page over the window; gives the saved document, or
// none when the editor closed without one.
QCoro::Task<std::optional<StockDocument>> openOpeningBalanceEditor(QWidget* context, BusinessController& controller,
                                                                 Warehouse warehouse,
                                                                 std::optional<StockDocument> document = std::nullopt);
