#pragma once
// How one item's balance at one warehouse came about: its figures, lots and reports, and its
// movements, newest first, 50 a page, for all time or a period of days. Embedded in the
// balances page it is a short card with the three newest movements.

#include "state/stock/stock_balance_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPair>

#include <optional>

class QLabel;
class QVBoxLayout;
class StockReportScroll;
class StockTexts;

class MovementsScreen : public AppScreen {
    Q_OBJECT
public:
    // itemRow: the item's balance row at the warehouse.
    MovementsScreen(BusinessController& controller, Warehouse warehouse, StockBalance itemRow,
                    bool embedded = false, QWidget* parent = nullptr);
    // From the items section's card: the item and its balance row, if any.
    MovementsScreen(BusinessController& controller, Warehouse warehouse, const InventoryItem& item,
                    std::optional<StockBalance> balance, bool embedded = false, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    QCoro::Task<void> _more();
    QCoro::Task<void> _pickPeriod();
    void _allTime();
    void setPeriod(std::optional<QPair<QDate, QDate>> period);

    const std::optional<QList<StockMovement>>& movements() const { return _movements; }
    const std::optional<QString>& cursor() const { return _cursor; }
    const QList<StockLot>& lots() const { return _lots; }
    bool embedded() const { return _embedded; }
    // The source text of a movement and its subtitle lines.
    static QString _source(const StockTexts& texts, const StockMovement& movement);
    QStringList subtitleOf(const StockMovement& movement) const;
    QString titleOf(const StockMovement& movement) const;

private:
    QCoro::Task<std::optional<StockMovementPage>> _page(std::optional<QString> cursor);
    void _rebuild();
    QWidget* _lotsBlock();
    QWidget* _reports();
    QWidget* _summary();
    QWidget* _rows(int most, bool full);
    QString _unit() const;

    // The warehouse as the opener gave it, passed on to the pages opened from here.
    Warehouse _warehouse;
    StockBalance _item;
    bool _embedded;
    BranchClock _clock;
    std::optional<QList<StockMovement>> _movements;
    std::optional<QString> _cursor;
    bool _moreLoading = false;
    std::optional<QPair<QDate, QDate>> _period;
    QList<StockLot> _lots;
    QVBoxLayout* _root;
    QWidget* _body = nullptr;
};
