#pragma once
// The balances page of a warehouse. For now only the three flows the stock section hands it
// (opening balances, a new write-off, the branch warehouses) and its note: the balances list
// itself comes with the balance reports.

#include "ui/app_screen.h"

#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>

struct BalancesActions {
    // Each one is offered only when given.
    std::function<void()> openingBalances{};
    std::function<void()> newWriteOff{};
    std::function<void()> branchWarehouses{};
    std::optional<QString> note{};
};

class BalancesTab : public AppScreen {
    Q_OBJECT
public:
    BalancesTab(BusinessController& controller, QJsonObject warehouse, QList<QJsonObject> warehouses,
                BalancesActions actions = {}, QWidget* parent = nullptr);

    const QJsonObject& warehouse() const { return _warehouse; }

private:
    QJsonObject _warehouse;
};
