// The tile map view at the zone editor's heaviest: 30 zones of 200 vertices and 400 markers over
// tiles already in the cache. The first painted frame, a pan frame, and the repaint after one
// marker moves (the handle under a drag), which must stay well within one 60 Hz frame.
#include "bench_frame.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "widgets/map_view.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>

namespace {
const TabroMapPoint kCenter{.lat = 43.238, .lng = 76.945};
// Lies between whole zooms 12 and 13, and cacheTiles fills both of them as well as 11.
constexpr double kZoom = 12.3;
const QSize kSize(1280, 720);

// Sorted by key, so main prints the lines in alphabetical order, not in the order the benchmarks
// ran.
std::map<std::string, double> gMs;

// Lays the zones out in 5 rows of 6 around the centre. The row uses whole division on purpose:
// zone 8 is in row 1, column 2, so its middle is 0.03 degrees south and 0.0225 west of the centre.
QList<TabroMapPolygon> zones() {
    QList<TabroMapPolygon> out;
    for (int zone = 0; zone < 30; ++zone) {
        const double lat = kCenter.lat + (zone / 6 - 2) * 0.03;
        const double lng = kCenter.lng + (zone % 6 - 2.5) * 0.045;
        TabroMapPolygon polygon{.fill = QColor(30, 152, 255, 46), .border = QColor(30, 152, 255), .borderWidth = 2};
        for (int i = 0; i < 200; ++i) {
            const double a = 2 * std::numbers::pi * i / 200;
            // A circle with five waves: the radius runs from 0.0102 to 0.0138 degrees. Adding the
            // zone's number shifts the waves, so the outlines are not copies of one another.
            const double r = 0.012 * (1 + 0.15 * std::sin(5 * a + zone));
            // At this latitude a degree of longitude is about 0.73 as long as one of latitude; the
            // factor 1.37 makes up for it, so the zone looks round and not narrow.
            polygon.points.append({.lat = lat + r * std::sin(a), .lng = lng + 1.37 * r * std::cos(a)});
        }
        out.append(polygon);
    }
    return out;
}

// Puts a marker on every 15th vertex, 14 to a zone. 30 zones would give 420, so the limit cuts in:
// 28 zones get all of theirs, the 29th gets 8 and the last none.
QList<TabroMapMarker> handles(const QList<TabroMapPolygon>& polygons) {
    QList<TabroMapMarker> out;
    for (const TabroMapPolygon& polygon : polygons)
        for (int i = 0; i < polygon.points.size() && out.size() < 400; i += 15)
            out.append({.point = polygon.points[i], .size = {14, 14}, .paint = [](QPainter& painter, const QRectF& box) {
                            painter.setPen(QPen(Qt::white, 2));
                            painter.setBrush(QColor(0x1E, 0x98, 0xFF));
                            // The pen is 2 wide and half of it falls outside the outline, so the
                            // circle is drawn 1 pixel in to stay within the marker's box.
                            painter.drawEllipse(box.adjusted(1, 1, -1, -1));
                        }});
    return out;
}

// The tiles of zooms 11 to 13 around the centre, as if they had come.
void cacheTiles(TabroMapView& view) {
    for (int z = 11; z <= 13; ++z) {
        // A position in world pixels divided by the tile's 256 gives the tile's number. Around it
        // 11 by 9 tiles are made, 99 a zoom and 297 in all.
        const QPointF middle = view.projection().latLngToXY(kCenter, TabroMapProjection::scale(z)) / 256;
        for (int x = int(middle.x()) - 5; x <= int(middle.x()) + 5; ++x)
            for (int y = int(middle.y()) - 4; y <= int(middle.y()) + 4; ++y) {
                QImage tile(256, 256, QImage::Format_ARGB32_Premultiplied);
                tile.fill(QColor(0xF2, 0xEF, 0xE9));
                QPainter painter(&tile);
                painter.setPen(QColor(0xDD, 0xD8, 0xCF));
                for (int at = 0; at < 256; at += 32) {
                    painter.drawLine(at, 0, at, 255);
                    painter.drawLine(0, at, 255, at);
                }
                // The painter has to let go of the image before the image is moved into the cache.
                painter.end();
                view.tiles().insert({.z = z, .x = x, .y = y}, std::move(tile));
            }
    }
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Stores the mean under the name main prints. With no frames it gives 0 instead of dividing by
// zero.
void keep(benchmark::State& state, const std::string& name, double total, long frames) {
    const double each = frames ? total / double(frames) : 0;
    gMs[name] = each;
    state.counters["ms_per_frame"] = each;
}

// A view has just one first frame, so every iteration makes a new one. Caching the tiles and
// showing the window stay outside the clock; setting the zones and markers is inside, as it
// belongs to the first picture.
void BM_MapFirstFrame(benchmark::State& state) {
    const QList<TabroMapPolygon> polygons = zones();
    const QList<TabroMapMarker> markers = handles(polygons);
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        TabroMapView view({.center = kCenter, .zoom = kZoom});
        cacheTiles(view);
        view.resize(kSize);
        view.show();
        benchExposed(&view);
        // repaint() paints before it returns. update() would just queue the painting, and the
        // clock would stop too early.
        total += millisecondsOf([&] {
            view.setPolygons(polygons);
            view.setMarkers(markers);
            view.repaint();
        });
        ++frames;
    }
    keep(state, "first frame", total, frames);
}

// The whole scene shown and painted once.
std::unique_ptr<TabroMapView> paintedView() {
    auto view = std::make_unique<TabroMapView>(TabroMapOptions{.center = kCenter, .zoom = kZoom});
    cacheTiles(*view);
    view->setPolygons(zones());
    view->setMarkers(handles(zones()));
    view->resize(kSize);
    view->show();
    benchPaintFrame(view.get());
    return view;
}

void BM_MapPanFrame(benchmark::State& state) {
    const auto shown = paintedView();
    TabroMapView& view = *shown;
    double total = 0;
    double worst = 0;
    long frames = 0;
    for (auto _ : state) {
        // Eight pixels a frame one way, as a drag moves the map: every so often the pan leaves
        // the painted margin and the tiles and polygons are painted again.
        const QPointF shift(8, 3);
        // The next centre is the map point now 8 pixels right and 3 down of the middle, (648, 363)
        // in the view. It is worked out before the clock starts, from wherever the last step left
        // the map.
        const TabroMapPoint next = view.toMapPoint(QPointF(kSize.width() / 2.0, kSize.height() / 2.0) + shift);
        const double ms = millisecondsOf([&] {
            view.moveTo(next, kZoom);
            view.repaint();
        });
        total += ms;
        // The slowest frame is kept apart, since the mean hides the few frames in which everything
        // is painted again.
        worst = std::max(worst, ms);
        ++frames;
    }
    keep(state, "pan frame", total, frames);
    gMs["pan, slowest"] = worst;
    state.counters["slowest_ms"] = worst;
}

// Moves marker 200, which is vertex 60 of the 15th zone, and repaints just the area it touches.
// The benchmark also checks that the layer under the markers is left alone.
void BM_MapMarkerMove(benchmark::State& state) {
    const auto shown = paintedView();
    TabroMapView& view = *shown;
    const int baseFrames = view.baseFrames();
    // The start is read once and each step is an offset from it, so the marker stays within 29 by
    // 16 pixels: step 31 puts it at (1, 14).
    const QPointF from = view.toViewPosition(view.markers().at(200).point);
    double total = 0;
    long frames = 0;
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPointF at = from + QPointF(step % 30, step % 17);
        const TabroMapPoint point = view.toMapPoint(at);
        // Must be read before moveMarker, while the marker still has its old place. The box is 16
        // wide for a marker of 14, leaving a pixel on each side.
        const QRectF before(view.toViewPosition(view.markers().at(200).point) - QPointF(8, 8), QSizeF(16, 16));
        const QRectF after(at - QPointF(8, 8), QSizeF(16, 16));
        total += millisecondsOf([&] {
            view.moveMarker(200, point);
            // The frame the event loop paints next: only where the marker was and is.
            view.repaint(before.united(after).toAlignedRect());
        });
        ++frames;
    }
    // Any rise in the count since the start means the cheap path was not taken, and the benchmark
    // is reported as an error, not as a slow figure.
    if (view.baseFrames() != baseFrames)
        state.SkipWithError("a marker move repainted the tiles and polygons");
    keep(state, "marker move", total, frames);
}
} // namespace

BENCHMARK(BM_MapFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MapPanFrame)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_MapMarkerMove)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char** argv) {
    // Qt reads the platform's name when the application object is made, so this has to come first.
    // A value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    // Sheets and pages stand in place at once, as in every benchmark (bench_run.h).
    TabroMotion::setReduced(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Holds the benchmarks that ran, so a filter on the command line gives fewer lines. The
    // marker's line alone is held against a limit, 1000 / 60 or about 16.7 ms.
    for (const auto& [what, ms] : gMs)
        std::printf("map view, %-12s %8.3f ms%s\n", what.c_str(), ms,
                    what == "marker move" ? (ms < 1000.0 / 60 ? "  (within a 60 Hz frame)" : "  OVER a 60 Hz frame") : "");
    return 0;
}
