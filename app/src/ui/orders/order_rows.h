#pragma once
// The rows of the orders list, described as the kit's standard rows: number and time, channel,
// type and guest, the amount and the status chip at the right. The rows' texts are made once per
// page.

#include "state/orders/order_records.h"
#include "widgets/row_shape.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class BusinessController;
class Strings;

// The tone of an order's status chip; attention for a code nobody knows.
TabroStatus orderStatusTone(const QString& status);

struct OrderRow {
    QString id;
    QString title;
    QString subtitle;
    QString amount;
    QString chip;
    TabroStatus tone = TabroStatus::neutral;
    bool selected = false;
};

// Makes the rows of orders: each time is shown in its own branch's zone, as hours and minutes
// for a one-day period, else with its day and month.
class OrderRowMaker {
public:
    OrderRowMaker(const BusinessController& controller, const Strings& strings, const QWidget* context,
                  bool oneDay);
    OrderRow operator()(const Order& order);

private:
    const BusinessController& _c;
    const Strings& _s;
    const QWidget* _context;
    bool _oneDay;
    // A zone is found by its name once per page.
    QHash<QString, std::optional<QString>> _zoneOfBranch;
};

class OrderRows : public TabroShapedRows<OrderRow> {
    Q_OBJECT
public:
    explicit OrderRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    // Rows added under the ones there.
    void appendRows(std::vector<OrderRow> rows);
    void select(const std::optional<QString>& id);
    int indexOf(const QString& id) const;
};
