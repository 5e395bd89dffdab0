// The zone editor with 20 zones of 5,000 vertices in all (250 each, 10,000 handles) in
// the borders mode, loaded from the in-process fake server: each move of a 300-move vertex drag
// (the pointer event alone, and with the frame painted after it), the undo of that drag, and the
// unsaved test at that size (content equal to the saved one, so every point is compared).
#include "bench_run.h"
#include "fake_server.h"
#include "ui/delivery/zone_editor_screen.h"
#include "widgets/controls.h"
#include "widgets/map_view.h"

#include <QJsonArray>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kZones = 20;
constexpr int kVertices = 250; // a zone's
constexpr int kMoves = 300;
const QString kApi = QStringLiteral("/api/v1");

QJsonObject bigMap() {
    QJsonArray zones;
    QJsonArray areas;
    for (int z = 0; z < kZones; ++z) {
        const QString id = QStringLiteral("z%1").arg(z);
        zones.append(QJsonObject{{"id", id}, {"code", QStringLiteral("Z%1").arg(z)}, {"name", id},
                                 {"color", "#1E98FF"}, {"fee", "500.00"}});
        // Rings around the centre, each a little wider than the last.
        const double radius = 0.01 + 0.004 * z;
        QJsonArray ring;
        for (int v = 0; v < kVertices; ++v) {
            const double angle = 2 * M_PI * v / kVertices;
            ring.append(QJsonArray{43.24 + radius * std::sin(angle), 76.92 + radius * 1.4 * std::cos(angle)});
        }
        areas.append(QJsonObject{{"zoneId", id}, {"polygon", ring}});
    }
    return {{"restaurantName", "Абая"}, {"cityName", "Алматы"}, {"geoProvider", "OSM"}, {"editable", true},
            {"center", QJsonObject{{"lat", 43.24}, {"lng", 76.92}}},
            {"tiles", QJsonObject{{"urlTemplate", ""}, {"subdomains", QJsonArray()}, {"attribution", "Бенч"}}},
            {"zones", zones}, {"inactiveZones", QJsonArray()}, {"areas", areas}};
}

double ms(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

struct Editor {
    BenchSignedIn signedIn{{"geo.manage"}, [](FakeServer& server) {
                               server.on("GET", kApi + "/restaurants/r1/delivery-map", FakeResponse::json(bigMap()));
                           }};
    QWidget window;
    ZoneEditorScreen* screen;

    Editor() {
        window.resize(1280, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ZoneEditorScreen(signedIn.controller(), QStringLiteral("r1"));
        layout->addWidget(screen);
        window.show();
        while (!screen->_map || !screen->mapView() || !screen->mapView()->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Into the borders mode by its button.
        screen->findChild<TabroButton*>(QStringLiteral("editBorders"))->params().action();
        screen->mapView()->repaint();
    }
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        TabroMapView* view = screen->mapView();
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
};

Editor& editor() {
    static Editor* made = new Editor;
    return *made;
}

std::map<std::string, double> gMs;

// One drag of 300 moves on a vertex of the first zone; each move timed, with or without the frame
// painted after it; then the undo that takes the whole drag back.
void dragOnce(bool paint, double& moveTotal, double& undoTotal) {
    Editor& e = editor();
    TabroMapView* view = e.screen->mapView();
    const int index = *view->markerIndex(QStringLiteral("vertex-0-0"));
    const QPointF from = view->toViewPosition(view->markers()[index].point);
    e.send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= kMoves; ++i) {
        const QPointF at = from + QPointF(i * 0.2, -i * 0.1);
        const auto start = std::chrono::steady_clock::now();
        e.send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // The frame the event loop paints next: where the area and its handles were and are.
        if (paint)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        moveTotal += ms(start);
    }
    e.send(QEvent::MouseButtonRelease, from + QPointF(kMoves * 0.2, -kMoves * 0.1), Qt::LeftButton, Qt::NoButton);
    // The drag becomes a step once the server has checked the new border; until then there is
    // nothing to undo and the next press is not taken.
    while (e.screen->_checkingBorder())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto start = std::chrono::steady_clock::now();
    e.screen->_undoStep();
    undoTotal += ms(start);
}

void BM_DragMove(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    double moves = 0;
    double undos = 0;
    long count = 0;
    long drags = 0;
    for (auto _ : state) {
        dragOnce(paint, moves, undos);
        count += kMoves;
        ++drags;
    }
    if (!editor().screen->_undoStack.isEmpty() || editor().screen->_dirty())
        state.SkipWithError("the drag was not one step");
    keepLeast(gMs, paint ? "move with its frame" : "move, event alone", moves / double(count));
    keepLeast(gMs, "undo of the drag", undos / double(drags));
}

void BM_UnsavedTest(benchmark::State& state) {
    Editor& e = editor();
    // A copy of the saved content with its own point lists: nothing shared, every point compared.
    QList<ZoneArea> copy;
    for (const ZoneArea& area : std::as_const(e.screen->_saved.areas))
        copy.append(ZoneArea{.zoneId = area.zoneId, .polygon = QList<GeoPoint>(area.polygon.begin(), area.polygon.end())});
    double total = 0;
    long count = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool same = _sameAreas(copy, e.screen->_saved.areas);
        total += ms(start);
        benchmark::DoNotOptimize(same);
        ++count;
    }
    keepLeast(gMs, "unsaved test, 5,000 points", total / double(count));
}
} // namespace

BENCHMARK(BM_DragMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UnsavedTest)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        for (const auto& [what, value] : gMs)
            std::printf("zone editor, %-30s %8.3f ms%s\n", what.c_str(), value,
                        what.rfind("move", 0) == 0 ? (value < 1000.0 / 60 ? "  (within a 60 Hz frame)" : "  OVER a 60 Hz frame")
                                                   : "");
    });
}
