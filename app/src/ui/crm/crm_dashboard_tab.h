#pragma once
// The network's guest indicators as the server computed them: the period and the moment of the
// last computation, guests with orders and by segment, three rates, the interval between orders,
// a guest's value, the average check by segment and retention by month of the first order.
// Users who manage the CRM ask the server to compute them again.

#include "state/guests/crm_figure_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class CrmTexts;
class PageLoading;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroTable;
class TileGrid;

class CrmDashboardTab : public AppScreen {
    Q_OBJECT
public:
    explicit CrmDashboardTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _refresh();

    // Tiles per row at an available width: as many 200 wide as fit with 12 between, at least 2.
    static int tilesPerRow(int width);

    // The state, for tests.
    const std::optional<CrmDashboard>& answer() const { return _answer; }
    TabroTable* retention() const { return _retention; }

Q_SIGNALS:
    // An answer was stored and drawn.
    void loaded();

protected:
    void apply() override;

private:
    void _redraw();
    QString _periodText(const CrmTexts& t) const;
    void _drawTiles();
    void _drawChecks();
    void _drawRetention();

    std::optional<CrmDashboard> _answer;

    QVBoxLayout* _column = nullptr;
    QPointer<PageLoading> _pageLoading;
    QWidget* _shown = nullptr;
    QLabel* _period = nullptr;
    TabroButton* _recount = nullptr;
    QVBoxLayout* _guestTiles = nullptr;
    QVBoxLayout* _rateTiles = nullptr;
    QVBoxLayout* _checks = nullptr;
    TabroTable* _retention = nullptr;
};
