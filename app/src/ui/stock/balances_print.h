#pragma once
// The printed balance sheet: one A4 page of HTML made from what the balances page shows.

#include "state/stock/stock_balance_records.h"
#include "state/stock/warehouse_records.h"

#include <QList>
#include <QString>

#include <optional>

class GoodsTexts;
class StockTexts;

// The page text; every text from outside is escaped. No warehouses: one warehouse's balances.
QString balancesPrintHtml(const QString& dateText, const GoodsTexts& goods, bool withCost,
                          const std::optional<QString>& networkName, const QString& place,
                          const QList<StockBalance>& rows, const StockTexts& stock,
                          const QList<Warehouse>& warehouses);
