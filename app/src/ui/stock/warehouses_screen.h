#pragma once
// The warehouses of the current branch: each switched on or off and renamed, new ones added,
// and the branch's defaults (main, receipt and per-station warehouses) chosen and saved.

#include "state/stock/warehouse_settings_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QPair>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QScrollArea;
class QLabel;

class WarehousesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit WarehousesScreen(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> load();
    QCoro::Task<void> add();
    QCoro::Task<void> rename(QString id);
    QCoro::Task<void> save();
    const std::optional<BranchWarehouseSettings>& settings() const { return _settings; }


private:
    QCoro::Task<void> _switch(QString id, bool on);
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QCoro::Task<bool> _create(TabroCallTicket& ticket, QString operationId, QString name);
    void _rebuild();
    QString _note(const BranchWarehouse& warehouse) const;
    // The active warehouses, and a switched-off one that a choice still names.
    std::vector<std::pair<QVariant, QString>> _options(const std::optional<QString>& chosen, bool withMain) const;
    bool _mayChange() const;

    std::optional<BranchWarehouseSettings> _settings;
    std::optional<QString> _main;
    std::optional<QString> _receipt;
    QList<QPair<QString, std::optional<QString>>> _stations;
    bool _saving = false;
    QScrollArea* _scroll;
};
