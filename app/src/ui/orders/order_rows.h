#pragma once
// The rows of the orders list painted in one widget: number and time, channel, type and guest,
// the amount and the status chip at the right. The rows' texts are made once per page.

#include "state/orders/order_records.h"
#include "widgets/painted_list.h"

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
    // What the row's height depends on, and its right part's size, made once with the row.
    QString measure{};
    int trailingWidth = 0;
    int trailingHeight = 0;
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

class OrderRows : public TabroPaintedList {
    Q_OBJECT
public:
    explicit OrderRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    void setRows(std::vector<OrderRow> rows);
    // Rows added under the ones there: only theirs are measured.
    void appendRows(std::vector<OrderRow> rows);
    void select(const std::optional<QString>& id);
    const std::vector<OrderRow>& rows() const { return _rows; }
    int indexOf(const QString& id) const;
    using TabroPaintedList::rowRect;

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override {
        Q_UNUSED(row);
        return cell < 0;
    }
    void pressRow(int row, int cell) override;

private:
    std::function<void(const QString&)> _onTap;
    std::vector<OrderRow> _rows;
};
