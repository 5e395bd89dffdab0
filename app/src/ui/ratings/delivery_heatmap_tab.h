#pragma once
// Where a branch's delivered orders of a period went: one marker per cell of about 200 m on the
// branch's delivery map, sized and shaded by its share of the busiest cell, for all orders, the
// late ones or those rated low. A marker lists the cell's orders in a sheet; an order opens its
// receipt over it.

#include "state/delivery/zone_records.h"
#include "state/guests/rating_records.h"
#include "ui/app_screen.h"
#include "widgets/kit_widget.h"
#include "widgets/map_view.h"
#include "widgets/overlay.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PageLoading;
class QLabel;
class QStackedWidget;
class Strings;
class TabroSegmented;

// How a cell's marker looks at its share of the busiest cell (0 to 1).
struct SpotLook {
    double diameter = 22;
    double opacity = 0.35;
};
SpotLook spotLook(double share);

// The markers' colour: the brand's for every order, the problem tone's for the other layers.
QColor heatmapColor(const QString& layer, const TabroTheme& theme);

// The zones under the markers: each area in its zone's colour (grey when its zone is inactive or
// missing), in reverse order so that the first area is drawn on top.
QList<TabroMapPolygon> heatmapZones(const DeliveryMap& map);

// One order of a cell as the sheet lists it.
struct CellOrderLine {
    QString key; // "cellOrder-" and the order's id
    QString orderId;
    qint64 orderNumber = 0;
    QString title;
    QString subtitle;
};
CellOrderLine cellOrderLine(const HeatmapOrder& order, const Strings& strings, const std::optional<QString>& zone);

class DeliveryHeatmapTab : public AppScreen {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    explicit DeliveryHeatmapTab(BusinessController& controller, Clock now = {}, QWidget* parent = nullptr);
    ~DeliveryHeatmapTab() override;

    const QString& period() const { return _period; }
    const QString& layer() const { return _layer; }
    const std::optional<DeliveryMap>& map() const { return _map; }
    const std::optional<Heatmap>& data() const { return _data; }
    TabroMapView* mapView() const { return _view; }
    // The cells' markers as drawn, in the answer's order.
    struct Spot {
        qint64 count = 0;
        double share = 0;
        SpotLook look;
    };
    const std::vector<Spot>& spots() const { return _spots; }

    void choosePeriod(const QString& period);
    void chooseLayer(const QString& layer);
    // Reads the cell's orders and lists them in a sheet, as a tap on its marker does.
    void openCell(int index);
    // The open sheet of a cell, or none.
    TabroRoute* cellSheet() const { return _sheet; }

protected:
    void retranslate() override;
    void restyle() override;

private:
    void _load();
    void _fill();
    void _makeMap(const DeliveryMap& map);
    void _setMarkers();
    TabroRoute* _openSheet(const QList<HeatmapOrder>& orders);

    Clock _now;
    QString _period = QStringLiteral("MONTH");
    QString _layer = QStringLiteral("ALL");
    std::optional<DeliveryMap> _map;
    std::optional<Heatmap> _data;
    std::vector<Spot> _spots;

    TabroLabelStyles _styles;
    QStackedWidget* _stack = nullptr;
    PageLoading* _loading = nullptr;
    QWidget* _page = nullptr;
    TabroSegmented* _periods = nullptr;
    TabroSegmented* _layers = nullptr;
    QLabel* _summary = nullptr;
    QWidget* _mapBox = nullptr;
    TabroMapView* _view = nullptr;
    QPointer<TabroRoute> _sheet;
    // The drawn markers, one picture per count and share, kept until the colour changes.
    struct Pictures;
    std::shared_ptr<Pictures> _pictures;
};
