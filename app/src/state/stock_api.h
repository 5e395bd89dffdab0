#pragma once
// Stock: who sees the stock section, and the stock calls the shell's search uses.
//
// A group is made as a temporary (StockApi(c).inventoryItems()) and its tasks run past it: the
// public members hand the controller to static coroutines, which never touch `this`.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// The named arguments of a quick search of documents.
struct StockDocumentSearch {
    std::optional<QString> q;
    std::optional<QString> type;
    int limit = 6;
};

class StockApi {
public:
    explicit StockApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeStock(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"stock.view", "inventory.post", "receipt.post", "writeoff.approve"});
    }

    // The documents found by text or the newest of one type.
    QCoro::Task<QList<QJsonObject>> findStockDocuments(StockDocumentSearch search = {});
    // The active stock items.
    QCoro::Task<QList<QJsonObject>> inventoryItems();

private:
    static QCoro::Task<QList<QJsonObject>> _findStockDocuments(BusinessController& c, StockDocumentSearch search);
    static QCoro::Task<QList<QJsonObject>> _inventoryItems(BusinessController& c);

    BusinessController& _c;
};
