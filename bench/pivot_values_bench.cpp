// The pivot's value filter sheet with 5,000 dishes, read from the in-process fake server, against
// a plain QListView over a QSortFilterProxyModel of the same labels parsed from the same answer:
// the first painted frame, one search keystroke (the filter and the list's refresh, painted) and
// scrolling the list end to end one page per repainted frame. Prints the figures and their ratios.
#include "async/shared_task.h"
#include "bench_run.h"
#include "fake_server.h"
#include "state/reports/report_filter.h"
#include "ui/reports/pivot_filter_sheet.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
constexpr int kValues = 5000;
const QSize kSize(1000, 800);

QJsonObject answer() {
    QJsonArray rows;
    // The label number is i * 7919 modulo 5,000: row 0 gives 0, row 1 gives 2919, row 2 gives 838.
    // 7919 shares no factor with 5,000, so every label is distinct while the rows arrive out of
    // label order.
    for (int i = 0; i < kValues; ++i)
        rows.append(
            QJsonObject{{"key", QJsonArray{QStringLiteral("dish-%1").arg(i)}},
                        {"label", QJsonArray{QStringLiteral("Блюдо меню %1").arg((i * 7919) % kValues)}},
                        {"values", QJsonObject{{"orders", i % 300}}}});
    return {{"rows", rows}, {"basis", "ITEMS"}};
}
// Serialised on the first call and kept, so each later Plain pays for parsing the text but not for
// building it.
const QByteArray& answerBytes() {
    static const QByteArray bytes = QJsonDocument(answer()).toJson(QJsonDocument::Compact);
    return bytes;
}

// One signed-in server shared by every ShownSheet; made on first use and never deleted, so no
// destructor of it runs at exit.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"analytics.view"}, [](FakeServer& server) {
        server.on("GET", BenchSignedIn::base + "/analytics/pivot", FakeResponse::json(answer()));
    });
    return *made;
}

// The sheet over a window, loaded and painted once.
struct ShownSheet {
    // Declared before the task, so the window is destroyed after it.
    QWidget window;
    std::unique_ptr<TabroSharedTask<std::optional<QList<PivotFilterValue>>>> task;
    pivot::FilterSheet* sheet = nullptr;
    QLineEdit* search = nullptr;
    QScrollArea* scroll = nullptr;
    ShownSheet() {
        window.resize(kSize);
        window.show();
        BusinessController& c = signedIn().controller();
        task = std::make_unique<TabroSharedTask<std::optional<QList<PivotFilterValue>>>>(
            pivot::_openFilterSheet(&window, c, reportFilterOf(c).value(), QStringLiteral("item"), {}));
        // Opening the sheet and loading its values both need turns of the event loop, so this
        // looks for the sheet until it exists, then waits on loaded(). WaitForMoreEvents sleeps
        // between events instead of spinning.
        while (!sheet || !sheet->loaded()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            if (!sheet)
                sheet = window.findChild<pivot::FilterSheet*>();
        }
        search = sheet->findChild<QLineEdit*>(QStringLiteral("filterSearch"));
        scroll = sheet->findChild<QScrollArea*>();
        // The sheet grows to its values a turn of the loop after they come.
        while (scroll->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        paint();
    }
    // Runs while the window and task still exist. The route is dismissed first, then its events
    // are handled; deferred deletions are sent explicitly because processEvents() alone may leave
    // them queued, and widgets would pile up between iterations.
    ~ShownSheet() {
        if (TabroRoute* route = TabroRoute::of(sheet))
            route->dismiss();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void paint() {
        QCoreApplication::processEvents();
        benchPaintFrame(scroll->viewport());
    }
};

// The view is declared last and so destroyed first, before the proxy and model it points to.
struct Plain {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QListView view;
    Plain() {
        const QJsonArray rows = QJsonDocument::fromJson(answerBytes()).object().value(u"rows").toArray();
        for (const QJsonValue& each : rows) {
            auto* row = new QStandardItem(each.toObject().value(u"label").toArray().first().toString());
            row->setCheckable(true);
            model.appendRow(row);
        }
        // Attached only once the model is full, so the proxy maps the rows in one go rather than
        // on each of 5,000 inserts.
        proxy.setSourceModel(&model);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_SheetFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownSheet, Plain>(state, "sheet first frame", "plain first frame");
}

void BM_SheetKeystroke(benchmark::State& state) {
    ShownSheet shown;
    Plain plain;
    // Each side gives its name, the keystroke, its undoing and the painting. Typing "1" keeps the
    // 2,084 plain labels whose number contains that digit; the undo empties the filter, which
    // matches all 5,000 again, so the next keystroke starts from the full list.
    benchKeystrokesInTurn(state,
                          {"sheet keystroke", [&] { shown.search->insert(QStringLiteral("1")); },
                           [&] { shown.search->backspace(); }, [&] { shown.paint(); }},
                          {"plain keystroke", [&] { plain.proxy.setFilterFixedString(QStringLiteral("1")); },
                           [&] { plain.proxy.setFilterFixedString(QString()); },
                           [&] {
                               // Lets the view finish any layout the filter change has queued
                               // before the frame is painted.
                               QCoreApplication::processEvents();
                               benchPaintFrame(&plain.view);
                           }});
}

void BM_SheetScroll(benchmark::State& state) {
    ShownSheet shown;
    Plain plain;
    // Makes the plain scroll bar count pixels rather than rows, so a page step covers a page's
    // height.
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"sheet scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_SheetFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SheetKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SheetScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The series names repeat the strings passed in the BM_ functions above; change both
        // together.
        benchVerdict("5,000 values, to the first painted frame", "sheet first frame", "plain first frame",
                     kBenchLimit);
        benchVerdict("5,000 values, a search keystroke", "sheet keystroke", "plain keystroke", kBenchLimit);
        benchVerdict("5,000 values, scrolling end to end", "sheet scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
