/*
 * Shows on a map where a period's orders went and opens a spot into its orders. Choosing a period
 * or layer starts a load: the map is read for the first answer and kept, the cells are read each
 * time, and _fill and _setMarkers turn them into markers. A tap runs openCell, which reads the
 * cell's orders and lists them in a bottom sheet, whose rows open an order's page over it.
 * Parameters are copied before each wait, since period, layer, branch and data can change
 * meanwhile.
 */
#include "state/delivery/delivery_zones_api.h"
#include "ui/ratings/delivery_heatmap_tab.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/wrap_layout.h"
#include "ui/delivery/map_copyright.h"
#include "ui/delivery/map_projection.h"
#include "ui/delivery/map_tiles.h"
#include "ui/delivery/zone_colors.h"
#include "ui/delivery/zone_editor_parts.h"
#include "ui/ratings/open_order.h"
#include "ui/ratings/ratings_tab.h"
#include "widgets/map_view.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"
#include "i18n/tabro_strings.h"
#include "widgets/screen_parts.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// One name for each kind of call, so that a load, the reading of a cell and the opening of an
// order are kept apart by calls().
const QString kLoad = u"heatmap"_s;
const QString kCell = u"cell"_s;
const QString kOrder = u"order"_s;
// Side of the square a marker is drawn in. The widest spot of spotLook, 22 + 26 = 48, takes all of
// it, so a larger diameter there needs a larger box here.
constexpr double kBox = 48;

TabroMapPoint onMap(const GeoPoint& point) {
    return {.lat = point.lat, .lng = point.lng};
}

} // namespace

QList<TabroMapPolygon> heatmapZones(const DeliveryMap& map) {
    QList<TabroMapPolygon> polygons;
    polygons.reserve(map.areas.size());
    for (auto area = map.areas.crbegin(); area != map.areas.crend(); ++area) {
        const std::optional<Zone> zone = map.zone(area->zoneId);
        // An area whose zone isn't found goes on with no colour, and zoneColor settles what is
        // drawn.
        const QColor color = zoneColor(zone ? zone->color : std::nullopt);
        QColor fill = color;
        // The fill is the border's colour at 8 % opacity, so the map beneath the zone can still be
        // read.
        fill.setAlphaF(0.08f);
        TabroMapPolygon polygon{.fill = fill, .border = color, .borderWidth = 2};
        polygon.points.reserve(area->polygon.size());
        for (const GeoPoint& p : area->polygon)
            polygon.points.append(onMap(p));
        polygons.append(std::move(polygon));
    }
    return polygons;
}

namespace {

// The map's box: the map filling it, its rounded edge over it and the credit in its corner.
class HeatmapBox : public QWidget {
public:
    explicit HeatmapBox(QWidget* parent) : QWidget(parent) { setObjectName(u"heatmapBox"_s); }
    // Lays the children out by hand, as the box has no layout. The credit keeps its hinted size in
    // the bottom right corner: 100 by 20 in a box of 600 by 400 lands at 500, 380. The map view
    // and the frame get the whole box.
    void place() {
        const QRect box = rect();
        for (QObject* child : children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w)
                continue;
            if (auto* credit = qobject_cast<MapCopyright*>(w)) {
                const QSize size = credit->sizeHint();
                credit->setGeometry(box.width() - size.width(), box.height() - size.height(), size.width(),
                                    size.height());
                credit->raise();
            } else {
                w->setGeometry(box);
            }
        }
        // The frame goes up before the credit, so that the credit ends on top of both the map and
        // the frame.
        for (QObject* child : children())
            if (auto* frame = qobject_cast<MapBoxFrame*>(child))
                frame->raise();
        for (QObject* child : children())
            if (auto* credit = qobject_cast<MapCopyright*>(child))
                credit->raise();
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
};

// A scroll area as tall as what it holds, so that a sheet shrinks to a short list and scrolls a
// long one within its height.
class FittedScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Asks the content for its height at the viewport's present width, so that wrapped text counts
    // with all its lines, and adds the frame's edge above and below. The width is held to at least
    // 1, as a viewport not laid out yet may have none.
    QSize sizeHint() const override {
        QWidget* inner = widget();
        if (!inner)
            return QScrollArea::sizeHint();
        const int w = std::max(1, viewport()->width());
        const int h = inner->hasHeightForWidth() ? inner->heightForWidth(w) : inner->sizeHint().height();
        return {inner->sizeHint().width(), h + 2 * frameWidth()};
    }
    // Claimed for content without height for width too; heightForWidth then answers with the
    // content's hinted height, whatever the width.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        QWidget* inner = widget();
        if (!inner)
            return 0;
        return (inner->hasHeightForWidth() ? inner->heightForWidth(width) : inner->sizeHint().height()) +
               2 * frameWidth();
    }
};

// The arguments are taken by value, apart from the controller's pointer, so that they live in the
// coroutine across its waits; the controller has to outlive it. A map passed in comes back
// unchanged and spares its request. Without one the map is read first and the cells are asked for
// only once it has come, so a map that fails leaves no pair at all.
QCoro::Task<std::pair<DeliveryMap, Heatmap>> readMapAndCells(BusinessController* c, std::optional<DeliveryMap> map,
                                                             QDate from, QDate to, QString branch, QString layer) {
    if (!map) {
        auto mapCall = DeliveryZonesApi(*c).deliveryMap();
        map = co_await std::move(mapCall);
    }
    auto cellsCall = GuestCareApi(*c).deliveryHeatmap(from, to, std::move(branch), std::move(layer));
    Heatmap cells = co_await std::move(cellsCall);
    co_return std::pair(std::move(*map), std::move(cells));
}

QString currentBranchId(const BusinessController& c) {
    return c.currentBranch() ? c.currentBranch()->id : QString();
}

} // namespace

// Linear between the two ends, after a share outside 0 to 1 is pulled back to the nearer one. Half
// of the busiest cell's count gives a diameter of 35 and an opacity of 0.575; the busiest cell
// gets 48 and 0.8.
SpotLook spotLook(double share) {
    const double s = std::clamp(share, 0.0, 1.0);
    return {.diameter = 22 + 26 * s, .opacity = 0.35 + 0.45 * s};
}

// A layer other than "ALL" takes the problem colour, so a new one needs a case here if it is to
// look different.
QColor heatmapColor(const QString& layer, const TabroTheme& theme) {
    return layer == u"ALL" ? theme.palette.color : theme.status(TabroStatus::problem).foreground;
}

// What is missing is handled in two ways: the date and the total are replaced by the noScore text,
// whereas lateness and the food score are left out of the subtitle.
CellOrderLine cellOrderLine(const HeatmapOrder& order, const Strings& strings, const std::optional<QString>& zone) {
    const SettingsTexts& s = strings.settings();
    const QString none = s.noScore();
    const std::optional<QDateTime> at = order.createdAt ? branchTime(QVariant(*order.createdAt), zone) : std::nullopt;
    QStringList parts{order.restaurantName + u", "_s + (at ? at->toString(u"dd.MM.yyyy"_s) : none)};
    // Part minutes are dropped, so 12.9 minutes late reads as 12. The test is for a value being
    // there, so a lateness of 0 is still listed.
    if (order.lateMinutes)
        parts.append(s.lateBy(int(std::floor(*order.lateMinutes))));
    if (order.food)
        parts.append(s.foodScoreOf(*order.food));
    return {.key = u"cellOrder-"_s + order.orderId,
            .orderId = order.orderId,
            .orderNumber = order.orderNumber,
            .title = s.orderNo(QString::number(order.orderNumber)) + u" · "_s +
                     (order.total ? tengeWholeOrAsIs(*order.total) : none),
            .subtitle = parts.join(u" · "_s)};
}

// The drawn spots, one picture per count and share in the layer's colour: thousands of markers
// paint as copies.
struct DeliveryHeatmapTab::Pictures {
    QColor color;
    QHash<QString, QPixmap> drawn;

    void paint(QPainter& painter, const QRectF& box, qint64 count, double share) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // The share is rounded to thousandths and the pixel ratio to hundredths: 7 orders at a
        // share of 0.25 and a ratio of 1.5 give "7/250/150". The ratio belongs in the key because
        // a window moved to another screen needs pictures of another size. The colour isn't in it,
        // so a change of colour must empty the hash.
        const QString key = QString::number(count) + u'/' + QString::number(qRound(share * 1000)) + u'/' +
                            QString::number(qRound(ratio * 100));
        // A key not seen before gets a null picture from the hash, which marks it as still to be
        // drawn.
        QPixmap& picture = drawn[key];
        if (picture.isNull()) {
            // The picture is measured in device pixels, 72 by 72 at a ratio of 1.5; once the ratio
            // is set on it, the painting below goes on in units of the 48 box.
            picture = QPixmap((QSizeF(kBox, kBox) * ratio).toSize());
            picture.setDevicePixelRatio(ratio);
            // A new pixmap's content is undefined, so it is cleared before the round spot is
            // painted on it.
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            const SpotLook look = spotLook(share);
            QColor fill = color;
            fill.setAlphaF(float(look.opacity));
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(fill);
            p.drawEllipse(QPointF(kBox / 2, kBox / 2), look.diameter / 2, look.diameter / 2);
            p.setPen(Qt::white);
            const QFont font = tabroKitFont(12, 700);
            p.setFont(font);
            p.drawText(QRectF(0, 0, kBox, kBox), Qt::AlignCenter, QString::number(count));
        }
        painter.drawPixmap(box.topLeft(), picture);
    }
};

// An empty clock is replaced by the system's, so the loads can call _now without a check.
DeliveryHeatmapTab::DeliveryHeatmapTab(BusinessController& controller, Clock now, QWidget* parent)
    : AppScreen(controller, parent), _now(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); })),
      _pictures(std::make_shared<Pictures>()) {
    setObjectName(u"heatmapTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    // Added first, so the stack shows it until _fill switches to the page.
    _stack->addWidget(_loading);

    _page = new QWidget;
    _page->setObjectName(u"heatmapPage"_s);
    auto* column = new QVBoxLayout(_page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    auto* controlsRow = new QWidget(_page);
    auto* controls = new WrapLayout(controlsRow, 12, true);
    controls->setContentsMargins(0, 0, 0, 0);
    _periods = new TabroSegmented({}, controlsRow);
    _periods->setObjectName(u"heatmapPeriod"_s);
    controls->addWidget(_periods);
    _layers = new TabroSegmented({}, controlsRow);
    _layers->setObjectName(u"heatmapLayer"_s);
    controls->addWidget(_layers);
    column->addWidget(controlsRow);
    _summary = _styles.make(_page, 13, QFont::Normal, TabroLabelStyles::Tone::muted, u"heatmapSummary"_s);
    _summary->setWordWrap(true);
    column->addWidget(_summary);
    // Stays empty until the first answer, when _makeMap puts the view, the frame and the credit in
    // it.
    _mapBox = new HeatmapBox(_page);
    column->addWidget(_mapBox, 1);
    _stack->addWidget(_page);

    // Neither call finds a map or cells yet: retranslate sets the segments and skips _fill, and
    // restyle stops early in _setMarkers. Both come before the load, whose answer relies on the
    // controls being set up.
    retranslate();
    restyle();
    _load();
}

DeliveryHeatmapTab::~DeliveryHeatmapTab() {
    // The sheet hangs off the window: it goes with the tab whose rows it lists.
    if (_sheet)
        _sheet->dismiss();
}

void DeliveryHeatmapTab::choosePeriod(const QString& period) {
    if (period == _period)
        return;
    _period = period;
    // Moves the selected segment to the new period at once, without waiting for the answer.
    retranslate();
    _load();
}

void DeliveryHeatmapTab::chooseLayer(const QString& layer) {
    if (layer == _layer)
        return;
    _layer = layer;
    retranslate();
    _load();
}

void DeliveryHeatmapTab::_load() {
    // The newest request's answer wins; the map and markers on screen stay until it comes.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const auto [from, to] = ratingsRange(_period, _now().date());
        // Layer and branch are copied before the wait, so that a choice made meanwhile doesn't
        // alter a request under way.
        const QString layer = _layer;
        const QString branch = currentBranchId(*c);
        // Empty until a load has succeeded; from then on it spares readMapAndCells the map's
        // request.
        const std::optional<DeliveryMap> kept = _map;
        auto readCall =
            guard(this, [c, kept, from, to, branch, layer] { return readMapAndCells(c, kept, from, to, branch, layer); });
        std::optional<std::pair<DeliveryMap, Heatmap>> answer = co_await ticket.step(readCall);
        // Without an answer nothing changes, as the members are set only below this point.
        if (!answer)
            co_return;
        // The view is built once, with the first map; later answers change just the summary and
        // the markers. It has to happen before _fill: the page is still hidden here, so the new
        // children appear along with it, whereas children added to a visible page would need a
        // show() of their own.
        if (!_map) {
            _map = std::move(answer->first);
            _makeMap(*_map);
        }
        _data = std::move(answer->second);
        _fill();
    });
}

void DeliveryHeatmapTab::_makeMap(const DeliveryMap& map) {
    // The map's view point goes before its centre. With neither, the map opens at the default
    // point and zoom 2 instead of 12.
    const std::optional<GeoPoint> centre = map.view ? map.view : map.center;
    _view = new TabroMapView(TabroMapOptions{.projection = mapCrs(map.crs),
                                             .center = centre ? onMap(*centre) : TabroMapPoint{},
                                             .zoom = centre ? 12.0 : 2.0,
                                             .background = QColor(0xE0, 0xE0, 0xE0),
                                             .gestures = true},
                             _mapBox);
    _view->setObjectName(u"heatmap"_s);
    _view->setTiles(mapTiles(map));
    _view->setPolygons(heatmapZones(map));
    // Not kept in a member: the box is its parent, and place() finds it by its type.
    new MapBoxFrame(_mapBox);
    auto* credit = new MapCopyright(map.attribution, _mapBox);
    credit->setObjectName(u"heatmapAttribution"_s);
    // New children cause no resize of the box, so they are placed by hand. The cast holds as the
    // constructor makes _mapBox a HeatmapBox.
    static_cast<HeatmapBox*>(_mapBox)->place();
}

void DeliveryHeatmapTab::_fill() {
    if (!_map || !_data) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    // The total has 64 bits and the text takes an int, so a larger total is capped at INT_MAX
    // instead of wrapping round.
    _summary->setText(Strings::of(this).settings().heatSummary(_map->restaurantName, int(std::min<qint64>(_data->total, INT_MAX))));
    _setMarkers();
    _stack->setCurrentWidget(_page);
}

void DeliveryHeatmapTab::_setMarkers() {
    if (!_view || !_data)
        return;
    // Starting from 1 keeps the division below away from zero when no cell has a positive count.
    // Counts of 2, 5 and 10 give shares of 0.2, 0.5 and 1.
    qint64 largest = 1;
    for (const HeatmapCell& cell : _data->cells)
        largest = std::max(largest, cell.count);
    _pictures->color = heatmapColor(_layer, theme());
    // The kept pictures are in the former colour, and their keys don't tell.
    _pictures->drawn.clear();
    const SettingsTexts& s = Strings::of(this).settings();
    _spots.clear();
    _spots.reserve(size_t(_data->cells.size()));
    QList<TabroMapMarker> markers;
    markers.reserve(_data->cells.size());
    // Cells, _spots and markers share one index, which a tap hands to openCell. The markers must
    // therefore be made anew whenever _data is replaced, as _load does by calling _fill straight
    // after.
    for (int i = 0; i < _data->cells.size(); ++i) {
        const HeatmapCell& cell = _data->cells[i];
        // A count below zero is drawn as a share of 0, though its number is shown as it came.
        const double share = double(std::max<qint64>(cell.count, 0)) / double(largest);
        _spots.push_back({.count = cell.count, .share = share, .look = spotLook(share)});
        // Copied for the paint function, since cell refers into _data, which the next answer
        // replaces.
        const qint64 count = cell.count;
        // The view, as a child widget, is destroyed after the tab's own members, so its markers
        // share ownership of the pictures instead of reaching them through the tab.
        std::shared_ptr<Pictures> pictures = _pictures;
        markers.append({.point = {.lat = cell.lat, .lng = cell.lng},
                        .size = QSizeF(kBox, kBox),
                        .key = u"heatCell-"_s + QString::number(i),
                        .cursor = Qt::PointingHandCursor,
                        .paint = [pictures, count, share](QPainter& p, const QRectF& box) {
                            pictures->paint(p, box, count, share);
                        },
                        .onTap = [this, i] { openCell(i); },
                        .spoken = s.ordersCount(int(std::min<qint64>(count, INT_MAX)))});
    }
    _view->setMarkers(std::move(markers));
}

void DeliveryHeatmapTab::openCell(int index) {
    if (!_data || index < 0 || index >= _data->cells.size())
        return;
    // A copy, because a load that ends while the orders are read replaces _data.
    const HeatmapCell cell = _data->cells[index];
    calls().run(kCell, [this, cell](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const auto [from, to] = ratingsRange(_period, _now().date());
        const QString layer = _layer;
        const QString branch = currentBranchId(*c);
        auto ordersCall = guard(this, [c, from, to, branch, layer, cell] {
            return GuestCareApi(*c).heatmapOrders(from, to, branch, layer, cell.lat, cell.lng);
        });
        const std::optional<QList<HeatmapOrder>> orders = co_await ticket.step(ordersCall);
        // The tab may have been hidden during the wait, and then no sheet is put up. An empty
        // list, unlike a missing one, still opens a sheet.
        if (!orders || !isVisible())
            co_return;
        TabroRoute* route = _openSheet(*orders);
        // The call goes on until the sheet's result comes, so it lasts as long as the sheet does.
        auto closedCall = TabroRoute::result(route);
        co_await ticket.step(closedCall);
    });
}

TabroRoute* DeliveryHeatmapTab::_openSheet(const QList<HeatmapOrder>& orders) {
    // One sheet at a time: another cell's replaces the one still open.
    if (_sheet)
        _sheet->dismiss();
    const Strings& strings = Strings::of(this);
    const std::optional<QString> zone =
        controller().currentBranch() ? controller().currentBranch()->timezone : std::nullopt;
    // The rows' texts are worked out here as values, which the builder below copies; it holds no
    // reference to the orders or the strings.
    std::vector<CellOrderLine> lines;
    lines.reserve(size_t(orders.size()));
    for (const HeatmapOrder& order : orders)
        lines.push_back(cellOrderLine(order, strings, zone));
    const QString title = strings.settings().ordersHere();
    // The sheet isn't a child of the tab, so a row's tap has to check that the tab still exists.
    const QPointer<DeliveryHeatmapTab> tab(this);
    TabroRoute* route = TabroRoute::open(
        this,
        {.kind = TabroRoute::Kind::bottomSheet,
         .maxHeightShare = 0.7,
         .dragHandle = true,
         .barrier = TabroTheme::of(this).scrim(),
         .barrierLabel = TabroStrings::of(this).close()},
        [lines, title, tab](TabroRoute*) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(u"cellOrders"_s);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 8, 16, 16);
            column->setSpacing(8);
            auto* heading = tabroMakeLabel(body, title);
            heading->setObjectName(u"cellOrdersTitle"_s);
            tabroStyleLabel(heading, 18, 700, TabroTheme::of().neutrals.text);
            column->addWidget(heading);
            std::vector<TabroRowValues> rows;
            rows.reserve(lines.size());
            for (const CellOrderLine& line : lines) {
                const QString id = line.orderId;
                const qint64 number = line.orderNumber;
                rows.push_back({.key = line.key,
                                .title = line.title,
                                .subtitle = line.subtitle,
                                .onTap = [tab, body, id, number] {
                                    if (!tab)
                                        return;
                                    // The order's page opens over the sheet's body, which may be
                                    // gone by the time the call starts; hence the second check
                                    // inside it.
                                    const QPointer<QWidget> over(body);
                                    // Runs under its own name, as the call that opened this sheet
                                    // is still waiting for it to close.
                                    tab->calls().run(kOrder, [tab, over, id, number](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                        if (!over)
                                            co_return;
                                        auto pageCall = openOrder(over, tab->controller(), id, number);
                                        co_await ticket.step(pageCall);
                                    });
                                }});
            }
            auto* list = new TabroRowList(std::move(rows));
            list->setObjectName(u"cellOrdersList"_s);
            auto* scroll = new FittedScroll;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(list);
            column->addWidget(scroll, 1);
            return body;
        });
    // Kept for the destructor and the next cell; the QPointer turns null by itself when the route
    // is deleted.
    _sheet = route;
    return route;
}

// Also called by choosePeriod and chooseLayer to move the selection, so it passes on _period and
// _layer as they stand.
void DeliveryHeatmapTab::retranslate() {
    const SettingsTexts& s = Strings::of(this).settings();
    _periods->setParams({.segments = ratingsPeriods(s, u"heatmapPeriod-"_s),
                         .selected = _period,
                         .onChanged = [this](const QVariant& value) { choosePeriod(value.toString()); }});
    std::vector<TabroSegment> layers;
    // The codes go into the requests as they are, and heatmapColor compares them; only the labels
    // are translated.
    for (const QString& layer : {u"ALL"_s, u"LATE"_s, u"LOW_RATING"_s})
        layers.push_back({.value = layer, .label = s.heatLayer(layer), .key = u"heatmapLayer-"_s + layer});
    _layers->setParams({.segments = layers,
                        .selected = _layer,
                        .onChanged = [this](const QVariant& value) { chooseLayer(value.toString()); }});
    // The summary and the markers' spoken texts are in the language too, so both are made again.
    if (_map && _data)
        _fill();
}

void DeliveryHeatmapTab::restyle() {
    _styles.restyle(theme());
    // The brand colour follows the theme: the markers are drawn again in it.
    _setMarkers();
}

#include "moc_delivery_heatmap_tab.cpp"
