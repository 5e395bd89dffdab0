#pragma once
// What the benchmarks of the program's own code share: running a task to its end on the event
// loop, timing, a controller with its stores in memory (signed in at the in-process fake server
// where a screen loads its own rows), scrolling a list end to end, the ratios to the plain Qt
// views held to their limits, and the main of a benchmark that prints them after the runs.
//
// The measuring rule, alike for ours and the plain view: a release build; reduced motion
// (benchMain); layouts settled and the scroll range known before a clock starts (benchSettle);
// a frame painted through the one frame helper (bench_frame.h); waits of one pass of the event
// loop (run, benchWaitFor), never a pass bounded by time; a scroll timed end to end over the
// whole content (scrollEndToEnd, benchScrolls); the least or the median of several runs.

#include "api/core_api.h"
#include "async/shared_task.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "native/memory_secure_storage.h"
#include "state/common/business_controller.h"
#include "store/settings_store.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "theme/theme_choice.h"
#include "ui/common/controller_texts.h"
#include "widgets/controls.h"

#include "bench_frame.h"
#include "bench_turns.h"
#include "bench_verdict.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QAbstractButton>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Waits until done, one pass of the event loop at a time (each pass sleeps until an event
// comes), never a pass bounded by time.
template <typename Done> void benchWaitFor(Done&& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// What the event loop left pending is done: layouts settled, deletions made, so that the scroll
// range is known and nothing left over is paid for by the next clock.
inline void benchSettle() {
    // A layout settled can post another (a table grown to its rows resizes the page holding it).
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename T> T run(QCoro::Task<T>&& task) {
    const TabroSharedTask<T> shared(std::move(task));
    while (!shared.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return shared.result();
}

// The control with that name under root; a control that is not there ends the run with its name,
// not with a null pointer.
inline QWidget* benchControl(QWidget* root, const QString& name) {
    QWidget* control = root->findChild<QWidget*>(name);
    if (!control) {
        std::fprintf(stderr, "no control named %s\n", qPrintable(name));
        std::abort();
    }
    return control;
}

// A left click as the user makes it: a kit button on its face, a plain button by click(), any
// other pressable area by a press and a release in it.
inline void benchPress(QWidget* control) {
    if (auto* kit = qobject_cast<TabroButton*>(control)) {
        kit->face()->click();
    } else if (auto* plain = qobject_cast<QAbstractButton*>(control)) {
        plain->click();
    } else {
        const QPointF at(10, control->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &press);
        QCoreApplication::sendEvent(control, &release);
    }
}

// Nothing answers at the default address: a screen's own loads end at once and the benchmark
// hands it its data.
inline const QString kBenchNowhere = QStringLiteral("http://127.0.0.1:9/api/v1");

// A controller in Russian with its stores in memory. Kept for the whole run: its client may not
// outlive the application, so a benchmark built on one ends through benchMain's _Exit.
struct BenchController {
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    TabroMemorySecureStorage secure;
    std::unique_ptr<BusinessController> c;

    explicit BenchController(const QString& url = kBenchNowhere) {
        std::shared_ptr<MemoryStore> keep = store;
        auto join = std::make_unique<NetworkJoin>(std::make_shared<NetworkDirectory>(QString()),
                                                  [keep](QString key, std::optional<QString> value) {
                                                      return keep->write(std::move(key), std::move(value));
                                                  });
        c = std::make_unique<BusinessController>(
            new CoreApi(url), std::make_unique<TabroLanguage>(QStringLiteral("ru"), false, *store),
            std::move(join), TabroRememberMe::device(secure, *store), store,
            std::make_unique<TabroThemeChoice>(std::nullopt, *store));
        giveStockQueueTexts(*c);
    }
    // Signs in at the address, whose server answers /me (with the rights) and /restaurants.
    void signIn(const QString& url) {
        run(c->openSignedIn(
            TabroPhoneSigned{url, QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}}, std::nullopt}));
    }
};

// A fake server that answers the sign-in reads (/me with the rights given, /restaurants with one
// branch in Asia/Almaty) and whatever the benchmark adds, and a controller signed in there. Made
// once and kept for the run, as BenchController.
//
// The server runs on a thread of its own, as a real server does: on the GUI thread it would read
// a screen's request only after the screen's first frame was painted, while a plain view that
// asks before it makes any window would get its answer at once. Its routes are set on its thread
// (serve), never from the GUI thread while it runs.
struct BenchSignedIn {
    inline static const QString base = QStringLiteral("/api/v1");
    QThread* thread = new QThread;
    QObject* anchor = new QObject;
    FakeServer& server;
    std::unique_ptr<BenchController> bench;

    BenchSignedIn(const QStringList& rights, const std::function<void(FakeServer&)>& routes)
        : server(madeOn(thread, anchor)) {
        serve([&](FakeServer& s) {
            s.setKeepLog(false);
            s.listen();
            s.on("GET", base + "/me",
                 FakeResponse::json(QJsonObject{{"language", "ru"},
                                                {"user", QJsonObject{{"id", "u1"}, {"displayName", "Бенч"}}},
                                                {"permissions", QJsonArray::fromStringList(rights)}}));
            s.on("GET", base + "/restaurants",
                 FakeResponse::json(QJsonObject{
                     {"items", QJsonArray{QJsonObject{
                                   {"id", "r1"}, {"name", "Абая"}, {"timezone", "Asia/Almaty"}}}}}));
            routes(s);
        });
        bench = std::make_unique<BenchController>(server.url(base));
        bench->signIn(server.url(base));
    }
    BusinessController& controller() const { return *bench->c; }
    // Changes the server (its routes) on its own thread; returns once done.
    void serve(const std::function<void(FakeServer&)>& change) const {
        FakeServer* s = &server;
        QMetaObject::invokeMethod(anchor, [s, &change] { change(*s); }, Qt::BlockingQueuedConnection);
    }

private:
    static FakeServer& madeOn(QThread* thread, QObject* anchor) {
        thread->setObjectName(QStringLiteral("bench server"));
        anchor->moveToThread(thread);
        thread->start();
        FakeServer* made = nullptr;
        QMetaObject::invokeMethod(anchor, [&made] { made = new FakeServer; }, Qt::BlockingQueuedConnection);
        return *made;
    }
};

// From the top to the end one page per repainted frame; returns the frames painted. Rows a
// screen replaced are deleted between frames, as the event loop would.
inline int scrollEndToEnd(QScrollBar* bar, QWidget* painted) {
    // A range not known yet times one frame as the whole scroll; say so rather than report it.
    if (bar->maximum() <= 0)
        std::fprintf(stderr, "scrollEndToEnd: nothing to scroll in %s (its layout not settled?)\n",
                     painted->metaObject()->className());
    bar->setValue(0);
    int frames = 0;
    while (true) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchPaintFrame(painted);
        ++frames;
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    }
    return frames;
}

// Milliseconds by name, for the ratios printed at the end.
inline std::map<std::string, double> gBenchMs;

// The least of the repetitions is kept: with --benchmark_repetitions and
// --benchmark_enable_random_interleaving, ours and the plain view each get their least
// disturbed run on a busy machine.
inline void record(benchmark::State& state, const std::string& name, double seconds, long count) {
    const double ms = count ? seconds * 1000 / double(count) : 0;
    const auto known = gBenchMs.find(name);
    gBenchMs[name] = known == gBenchMs.end() ? ms : std::min(known->second, ms);
    state.counters["ms"] = ms;
}

// Each iteration makes the shown page or view anew (its constructor waits for the first painted
// frame); the time of that is recorded under the name. One untimed first: the first page of a
// process also grows the heap that every later one reuses, so whichever side ran first would
// pay for the other.
// The median of the iterations is kept, so that one the machine held up does not move it.
template <typename Shown> void benchFirstFrames(benchmark::State& state, const std::string& name) {
    { Shown warm; }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Shown shown;
        frames.push_back(since(start));
    }
    record(state, name, median(frames), frames.empty() ? 0 : 1);
}
// The same for ours and the plain view made in turn, each iteration one of each (which goes
// first alternates), so that a machine that slows down or speeds up meets both alike.
template <typename Ours, typename Plain>
void benchFirstFramesInTurn(benchmark::State& state, const std::string& oursName, const std::string& plainName) {
    { Ours warm; }
    { Plain warm; }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<double> ours, plain;
    // The clock stops at the first frame; the page is torn down after it, untimed.
    const auto makeOurs = [&ours] {
        const auto start = std::chrono::steady_clock::now();
        Ours shown;
        ours.push_back(since(start));
    };
    const auto makePlain = [&plain] {
        const auto start = std::chrono::steady_clock::now();
        Plain shown;
        plain.push_back(since(start));
    };
    // What one page left for deletion is deleted before the other's clock starts.
    const auto flush = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) {
            makeOurs(), flush(), makePlain(), flush();
        } else {
            makePlain(), flush(), makeOurs(), flush();
        }
        oursFirst = !oursFirst;
    }
    record(state, oursName, median(ours), ours.empty() ? 0 : 1);
    record(state, plainName, median(plain), plain.empty() ? 0 : 1);
}
// What a side's passes measured when each pass opens its page and then scrolls it.
struct BenchPasses {
    std::vector<double> open;
    std::vector<double> scroll;
    long frames = 0;
    double framesPerPass() const { return open.empty() ? 0 : double(frames) / double(open.size()); }
};

// The milliseconds a page or view adds to the counter its constructor is handed last (its first
// painted frame), made once.
template <typename Shown, typename... Args> double benchOpenMs(Args&&... args) {
    double ms = 0;
    Shown shown(std::forward<Args>(args)..., &ms);
    benchmark::DoNotOptimize(&shown);
    return ms;
}

// One letter typed into an empty search, then erased, each followed by its painted frame: two
// keystrokes, the time of one.
template <typename Type, typename Erase, typename Paint>
void benchKeystroke(benchmark::State& state, const std::string& name, Type type, Erase erase, Paint paint) {
    std::vector<double> keystrokes;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        type();
        paint();
        keystrokes.push_back(since(start));
        start = std::chrono::steady_clock::now();
        erase();
        paint();
        keystrokes.push_back(since(start));
    }
    record(state, name, median(keystrokes), keystrokes.empty() ? 0 : 1);
}

// A view typed into by benchKeystrokesInTurn, with the name its keystrokes are recorded under.
struct BenchTyping {
    std::string name;
    std::function<void()> type;
    std::function<void()> erase;
    std::function<void()> paint;
};
// The same for ours and the plain view shown at once, a pass of one beside a pass of the other
// (which goes first alternates); each keeps the median of its keystrokes.
inline void benchKeystrokesInTurn(benchmark::State& state, const BenchTyping& ours,
                                  const BenchTyping& plain) {
    std::vector<double> keystrokes[2];
    const auto typed = [&keystrokes](int side, const BenchTyping& view) {
        keystrokes[side].push_back(benchSecondsOf([&view] {
            view.type();
            view.paint();
        }));
        keystrokes[side].push_back(benchSecondsOf([&view] {
            view.erase();
            view.paint();
        }));
    };
    benchInTurn(
        state, [&] { typed(0, ours); }, [&] { typed(1, plain); });
    record(state, ours.name, median(keystrokes[0]), keystrokes[0].empty() ? 0 : 1);
    record(state, plain.name, median(keystrokes[1]), keystrokes[1].empty() ? 0 : 1);
}

// The same for a benchmark's own map of milliseconds.
inline void keepLeast(std::map<std::string, double>& map, const std::string& name, double ms) {
    const auto known = map.find(name);
    map[name] = known == map.end() ? ms : std::min(known->second, ms);
}

// Both sides' medians kept under their names (the least of the repetitions): the first frames in
// one map, the scrolls in the other; ours also among the benchmark's counters.
inline void benchKeepPasses(benchmark::State& state, std::map<std::string, double>& open,
                            std::map<std::string, double>& scroll, const std::string& oursName,
                            const BenchPasses& ours, const std::string& plainName, const BenchPasses& plain) {
    keepLeast(open, oursName, median(ours.open));
    keepLeast(scroll, oursName, median(ours.scroll));
    keepLeast(open, plainName, median(plain.open));
    keepLeast(scroll, plainName, median(plain.scroll));
    state.counters["open_ms"] = open[oursName];
    state.counters["scroll_ms"] = scroll[oursName];
}

// Scrolling end to end one page per frame, as often as the state asks: the median time of a
// whole pass, so that a view whose content is taller pays for the frames it takes more. The
// layouts are settled and the scroll range known before the clock starts.
inline void benchScrolls(benchmark::State& state, const std::string& name, QScrollBar* bar,
                         QWidget* painted) {
    benchSettle();
    std::vector<double> passes;
    long frames = 0;
    const auto pass = [&] {
        const auto start = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(bar, painted);
        passes.push_back(since(start));
    };
    for (auto _ : state)
        pass();
    // The median of an odd count of at least three passes: one pass that the machine held up,
    // or the first one warming the caches, does not move it.
    if (!passes.empty())
        while (passes.size() < 3 || passes.size() % 2 == 0)
            pass();
    record(state, name, median(passes), passes.empty() ? 0 : 1);
    state.counters["frames"] = passes.empty() ? 0 : double(frames) / double(passes.size());
}

// A view scrolled by benchScrollsInTurn, with the name its passes are recorded under.
struct BenchScrolled {
    std::string name;
    QScrollBar* bar;
    QWidget* painted;
};

// Ours and the plain view shown at once and scrolled in turn, a pass of one beside a pass of the
// other (which goes first alternates), so that a machine that slows down or speeds up between
// passes meets both alike; each keeps the median of an odd count of at least three passes.
inline void benchScrollsInTurn(benchmark::State& state, const BenchScrolled& ours, const BenchScrolled& plain) {
    benchSettle();
    const BenchScrolled* sides[2] = {&ours, &plain};
    std::vector<double> passes[2];
    long frames[2] = {0, 0};
    bool oursFirst = true;
    const auto round = [&] {
        for (const int side : oursFirst ? std::array{0, 1} : std::array{1, 0}) {
            const auto start = std::chrono::steady_clock::now();
            frames[side] += scrollEndToEnd(sides[side]->bar, sides[side]->painted);
            passes[side].push_back(since(start));
        }
        oursFirst = !oursFirst;
    };
    for (auto _ : state)
        round();
    if (!passes[0].empty())
        while (passes[0].size() < 3 || passes[0].size() % 2 == 0)
            round();
    for (const int side : {0, 1})
        record(state, sides[side]->name, median(passes[side]), passes[side].empty() ? 0 : 1);
    state.counters["frames"] = passes[0].empty() ? 0 : double(frames[0]) / double(passes[0].size());
}

inline double benchRatio(const std::string& mine, const std::string& plain) {
    return gBenchMs[plain] > 0 ? gBenchMs[mine] / gBenchMs[plain] : 0.0;
}

// The same for two of the times recorded by name.
inline void benchVerdict(const std::string& what, const std::string& mine, const std::string& plain,
                         double limit) {
    benchVerdict(what, gBenchMs[mine], gBenchMs[plain], limit);
}

enum class BenchLook { themed, bare };

// Offscreen unless told otherwise, the program's light theme and Russian texts; runs the
// registered benchmarks, then report, and ends without tearing down what the runs kept.
inline int benchMain(int argc, char** argv, const std::function<void()>& report,
                     BenchLook look = BenchLook::themed) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (look == BenchLook::themed)
        tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    setAppStrings(stringsFor(QStringLiteral("ru")));
    // Sheets and dialogs stand in place at once: a run measures the work, not an animation
    // still sliding the page in (and drawing it through an opacity effect).
    TabroMotion::setReduced(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    benchKeepVerdicts(argv[0]);
    std::fflush(stdout);
    std::_Exit(0);
}
