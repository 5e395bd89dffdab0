#pragma once
// The network's production stations: the parts of the kitchen an order is divided among. A
// holder of the network right "recipe.edit" creates stations, edits their names and switches
// them off and on; everyone else only sees them.

#include "state/stock/production_station_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

class QStackedWidget;

class StationsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit StationsScreen(BusinessController& controller, QWidget* parent = nullptr);
    // None until the first load succeeds; a later failed load keeps the list.
    const std::optional<QList<ProductionStation>>& stations() const { return _stations; }
    bool loadFailed() const { return _loadFailed; }
    // Loads the list again; done when the load has ended, whatever its outcome.
    QCoro::Task<void> load();

Q_SIGNALS:
    void loaded();

private:
    bool _canEdit() const;
    void _setActive(const ProductionStation& station, bool active);
    // A new station without one.
    void _edit(std::optional<ProductionStation> station);
    QWidget* _card(const ProductionStation& station);
    void _rebuild();

    std::optional<QList<ProductionStation>> _stations;
    bool _loadFailed = false;
    QStackedWidget* _stack = nullptr;
    QWidget* _page = nullptr;
};
