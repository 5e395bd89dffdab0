// The map view's camera from any centre, zoom, bounds and fit a server or a zone file can give:
// every camera stands on the earth with a zoom in its range or is refused, a fit frames within
// the view's range, and the tiles a camera asks for are a view's worth within the world.
#include "fuzz_checks.h"

#include "widgets/map_geometry.h"

#include <cmath>

namespace {
// Any double, the extremes and the values that are no number included.
double anyDouble(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        return input.ConsumeFloatingPoint<double>();
    case 1:
        return input.ConsumeFloatingPointInRange<double>(-400, 400);
    case 2:
        return std::nan("");
    case 3:
        return input.ConsumeBool() ? HUGE_VAL : -HUGE_VAL;
    default:
        return double(input.ConsumeIntegral<int32_t>());
    }
}

QString shown(TabroMapCamera camera) {
    return QStringLiteral("%1, %2 at %3").arg(camera.center.lat).arg(camera.center.lng).arg(camera.zoom);
}

void checkCamera(const std::optional<TabroMapCamera>& camera, double minZoom, double maxZoom, const char* what) {
    if (!camera)
        return;
    fuzzCheck(std::abs(camera->center.lat) <= 90 && std::abs(camera->center.lng) <= 180, what, shown(*camera));
    fuzzCheck(camera->zoom >= minZoom && camera->zoom <= maxZoom, what, shown(*camera));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const TabroMapProjection& projection = *TabroWebMercator::shared();
    const double minZoom = input.ConsumeIntegralInRange<int>(0, 5);
    const double maxZoom = minZoom + input.ConsumeIntegralInRange<int>(0, 17);
    const QSizeF view(input.ConsumeIntegralInRange<int>(0, 4000), input.ConsumeIntegralInRange<int>(0, 4000));
    const int minNative = input.ConsumeIntegralInRange<int>(0, 5);
    const int maxNative = minNative + input.ConsumeIntegralInRange<int>(0, 17);
    const double tileSize = input.ConsumeBool() ? 256 : 512;

    const TabroMapPoint center{.lat = anyDouble(input), .lng = anyDouble(input)};
    const double zoom = anyDouble(input);
    const std::optional<TabroMapCamera> moved = tabroCamera(center, zoom, minZoom, maxZoom);
    fuzzCheck(moved.has_value() == (std::isfinite(center.lat) && std::isfinite(center.lng) && std::isfinite(zoom)),
              "only a camera of numbers is refused");
    checkCamera(moved, minZoom, maxZoom, "a moved camera stands on the earth within its zooms");
    if (moved && std::abs(center.lng) <= 180 && std::abs(center.lat) <= 90)
        fuzzCheck(moved->center.lat == center.lat && (moved->center.lng == center.lng || std::abs(center.lng) == 180),
                  "a camera on the earth stays where it was put", shown(*moved));

    const TabroMapBounds bounds{.southWest = {.lat = anyDouble(input), .lng = anyDouble(input)},
                                .northEast = {.lat = anyDouble(input), .lng = anyDouble(input)}};
    const double padding = input.ConsumeIntegralInRange<int>(0, 100);
    const std::optional<TabroMapCamera> fitted = tabroFitCamera(projection, bounds, view, padding, minZoom, maxZoom);
    checkCamera(fitted, minZoom, maxZoom, "a fitted camera stands on the earth within its zooms");

    for (const std::optional<TabroMapCamera>& camera : {moved, fitted}) {
        if (!camera)
            continue;
        const TabroTileSpan span = tabroTileSpan(projection, *camera, view, minNative, maxNative, tileSize);
        fuzzCheck(span.z >= minNative && span.z <= maxNative, "the tile zoom is a native one", shown(*camera));
        fuzzCheck(span.y0 >= 0 && span.y1 < (1 << span.z), "the rows are within the world", shown(*camera));
        // A view's worth: the columns and rows the view covers at this scale, and one more each side.
        const double across = view.width() / span.factor / tileSize + 2;
        const double down = view.height() / span.factor / tileSize + 2;
        const double columns = std::max(0, span.x1 - span.x0 + 1);
        const double rows = std::max(0, span.y1 - span.y0 + 1);
        fuzzCheck(columns <= across && rows <= down, "the tiles asked are a view's worth",
                  shown(*camera) + QStringLiteral(": %1 x %2").arg(columns).arg(rows));
    }
    return 0;
}
