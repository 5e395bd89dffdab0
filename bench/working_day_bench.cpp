// A working day: the whole program signed in to the stand-in server over its sample data opens
// every section the shell lists and every page of their contents and tabs, ten rounds, with the
// language (ru, kk) and the theme (light, dark) switched between rounds as the user switches
// them. After the first round the peak memory, the live objects and the open files stay flat,
// and no section takes longer to show as the rounds go on.
//
// Objects are counted as those reachable from the application: every widget, and the children
// of the application, of every widget and of theirs. Qt's hooks on every QObject made and
// destroyed live in a private header with no promise between versions; what the program keeps
// without a parent shows in the memory figures instead.
#include "bench_run.h"

#include "app_start.h"
#include "business_app.h"
#include "dev_server.h"
#include "held_updates.h"
#include "native/tabro_heap.h"
#include "section_walk.h"
#include "ui/shell/home_screen.h"
#include "ui/shell/workplace.h"
#include "widgets/tabro_spinner.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <vector>

namespace {

// TABRO_DAY_ROUNDS gives another count, as for a leak hunt under a heap profiler.
const int kRounds = qEnvironmentVariableIntValue("TABRO_DAY_ROUNDS") > 0
                        ? qEnvironmentVariableIntValue("TABRO_DAY_ROUNDS")
                        : 10;
const QString kApi = QStringLiteral("/api/v1");

// The stand-in on a thread of its own, as in BenchSignedIn: served on the GUI thread, a page's
// requests would be read only once the program went idle.
class StandIn {
public:
    StandIn() {
        _thread.setObjectName(QStringLiteral("stand-in"));
        _anchor.moveToThread(&_thread);
        _thread.start();
        QMetaObject::invokeMethod(
            &_anchor,
            [this] {
                _dev = new DevServer(QStringLiteral(TABRO_SOURCE_DIR "/tools/devserver/data"));
                _server = new FakeServer;
                _server->setKeepLog(false);
                DevServer* dev = _dev;
                std::atomic<int>* failed = &_failed;
                _server->setFallback([dev, failed](const FakeRequest& r) {
                    FakeResponse answer = dev->answer(r);
                    if (answer.status == 404 || answer.status >= 500) {
                        failed->fetch_add(1);
                        std::fprintf(stderr, "stand-in: %s %s answered %d\n", r.method.constData(),
                                     qPrintable(r.path), answer.status);
                    }
                    return answer;
                });
                _server->listen();
            },
            Qt::BlockingQueuedConnection);
    }
    QString url() const { return _server->url(kApi); }
    quint16 port() const { return quint16(QUrl(url()).port()); }
    int failed() const { return _failed.load(); }

private:
    QThread _thread;
    QObject _anchor;
    DevServer* _dev = nullptr;
    FakeServer* _server = nullptr;
    std::atomic<int> _failed{0};
};

// What one round leaves behind, read once its pages have settled.
struct Footprint {
    long peakKb = 0;
    long residentKb = 0;
    int objects = 0;
    int files = 0;
    int connections = 0;
    // Of them, those that have ended.
    int ended = 0;
    // Bytes the heap holds in use: a round that grows the resident memory while this stays put
    // only left the allocator's free blocks behind.
    long heapKb = 0;
    int threads = 0;
    QHash<QByteArray, int> byClass;
    QHash<QString, int> byFile;
    // Resident kilobytes by mapping: the heap, anonymous maps, each mapped file.
    QHash<QString, int> byMapping;
    QHash<QString, int> byThread;
};

long statusKb(const QByteArray& status, const char* field) {
    const int at = status.indexOf(field);
    if (at < 0)
        return 0;
    return status.mid(at + qstrlen(field)).trimmed().split(' ').value(0).toLong();
}

void gather(QObject* object, QSet<QObject*>& seen) {
    if (seen.contains(object))
        return;
    seen.insert(object);
    for (QObject* child : object->children())
        gather(child, seen);
}

// The sockets at the port on their own end (local) or on the far one, as /proc names them
// ("socket:[inode]").
QSet<QString> socketsAt(quint16 port, bool local) {
    QSet<QString> sockets;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Read whole, as every file of /proc; the first line heads the table.
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> cells = line.simplified().split(' ');
            if (cells.size() > 9 && cells[local ? 1 : 2].split(':').value(1).toUShort(nullptr, 16) == port)
                sockets.insert(QStringLiteral("socket:[%1]").arg(QString::fromLatin1(cells[9])));
        }
    }
    return sockets;
}

// Every socket the system's tables list (TCP, UDP, local, netlink, raw), by handle target.
QSet<QString> listedSockets() {
    QSet<QString> sockets;
    for (const char* table : {"tcp", "tcp6", "udp", "udp6", "unix", "netlink", "raw", "raw6"}) {
        QFile file(QStringLiteral("/proc/self/net/") + QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The inode: the seventh column of the local sockets' table, the tenth of the others.
        const int column = qstrcmp(table, "unix") == 0 ? 6 : 9;
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> cells = line.simplified().split(' ');
            if (cells.size() > column)
                sockets.insert(QStringLiteral("socket:[%1]").arg(QString::fromLatin1(cells[column])));
        }
    }
    return sockets;
}

// A stream socket that no table lists and that has no peer: a connection that has ended (or is
// being opened), its handle not yet let go by the client that keeps it for the next request.
bool endedConnection(int fd) {
    int type = 0;
    socklen_t typeSize = sizeof type;
    sockaddr_storage peer{};
    socklen_t peerSize = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) == 0 && type == SOCK_STREAM &&
           ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0;
}

Footprint footprint(quint16 standInPort) {
    // Qt's painting hands large images to its shared pool, whose threads (each with a handle of
    // its event loop) retire after half a minute idle; retired now, the count is the idle program's.
    QThreadPool::globalInstance()->waitForDone();
    Footprint f;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray text = status.readAll();
        f.peakKb = statusKb(text, "VmHWM:");
        f.residentKb = statusKb(text, "VmRSS:");
    }
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (maps.open(QIODevice::ReadOnly)) {
        QString mapping;
        // Read whole: a file of /proc says it has no size, so it is at its end from the start.
        for (const QByteArray& whole : maps.readAll().split('\n')) {
            const QByteArray line = whole.trimmed();
            if (line.isEmpty())
                continue;
            if (line.startsWith("Rss:")) {
                f.byMapping[mapping] += int(line.mid(4).trimmed().split(' ').value(0).toLong());
                continue;
            }
            // A mapping's head ("start-end perms offset device inode path"), not one of its fields.
            const QList<QByteArray> cells = line.simplified().split(' ');
            if (cells[0].contains('-') && !cells[0].endsWith(':'))
                mapping = cells.size() > 5 ? QString::fromLocal8Bit(cells[5]) : QStringLiteral("[anonymous]");
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    f.heapKb = long((heap.uordblks + heap.hblkhd) / 1024);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            ++f.byThread[QStringLiteral("thread ") + QString::fromLocal8Bit(comm.readAll().trimmed())];
        ++f.threads;
    }
    // The stand-in's own sockets are not the program's: those on its port are left out. The
    // program's connections to it are counted apart: its client keeps up to six to a server open
    // for the next request, as many as the busiest moment of the round asked for, and an ended
    // one until it is next asked for. The listing's own handle is among the entries, in every
    // round alike.
    const QSet<QString> standIn = socketsAt(standInPort, true);
    const QSet<QString> toStandIn = socketsAt(standInPort, false);
    const QSet<QString> listed = listedSockets();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char link[512];
        const ssize_t length = ::readlink(qPrintable(fds.filePath(fd)), link, sizeof link);
        const QString target = QString::fromLocal8Bit(link, length > 0 ? length : 0);
        if (standIn.contains(target))
            continue;
        if (toStandIn.contains(target)) {
            ++f.connections;
            continue;
        }
        if (target.startsWith(u"socket:") && !listed.contains(target) && endedConnection(fd.toInt())) {
            ++f.connections;
            ++f.ended;
            continue;
        }
        ++f.files;
        // Sockets and pipes by their kind, files by their path.
        ++f.byFile[target.contains(u':') && !target.startsWith(u'/') ? target.section(u':', 0, 0) : target];
    }
    QSet<QObject*> seen;
    gather(qApp, seen);
    for (QWidget* widget : QApplication::allWidgets())
        gather(widget, seen);
    f.objects = int(seen.size());
    for (QObject* object : seen)
        ++f.byClass[object->metaObject()->className()];
    return f;
}

// The kinds (object classes, open files) that gained the most since the round before.
template <typename Key> void printGrowers(const QHash<Key, int>& before, const QHash<Key, int>& after) {
    std::vector<std::pair<int, Key>> grown;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const int more = it.value() - before.value(it.key());
        if (more > 0)
            grown.emplace_back(more, it.key());
    }
    std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < grown.size() && i < 12; ++i)
        std::printf("      +%-5d %s (now %d)\n", grown[i].first, qPrintable(QString(grown[i].second)),
                    after.value(grown[i].second));
}

// The program as the host starts it, in a 1280 by 720 window, signed in as the sample owner who
// accepts the data policy, at the home screen.
class Program {
public:
    Program() {
        run(_store->write(QStringLiteral("coreUrl"), _standIn.url()));
        BusinessStartOptions options{_store, &_secure, QStringLiteral("ru"),
                                     heldUpdateOptions(_updates, _checkArmed), std::nullopt};
        _root = std::make_unique<BusinessRoot>(std::move(options));
        run(_root->start());
        benchWaitFor([this] { return *_checkArmed >= 0; });
        _root->setGeometry(10, 10, 1280, 720);
        _root->show();
        benchExposed(_root.get());
        const TabroPhoneStep step = run(controller().phoneSignIn().signIn(
            QStringLiteral("+77010000001"), QStringLiteral("demo1234"), std::nullopt, _standIn.url()));
        if (!std::holds_alternative<TabroPhoneSigned>(step)) {
            std::fprintf(stderr, "the sample owner could not sign in\n");
            std::abort();
        }
        run(controller().openSignedIn(std::get<TabroPhoneSigned>(step)));
        benchWaitFor([this] {
            if (home())
                return true;
            if (QWidget* accept = _root->findChild<QWidget*>(QStringLiteral("dataPolicyAccept"));
                accept && accept->isVisible())
                benchPress(accept);
            return false;
        });
        loaded(_root.get());
    }

    BusinessController& controller() const { return *_root->controller(); }
    HomeScreen* home() const { return _root->findChild<HomeScreen*>(); }
    QWidget* root() const { return _root.get(); }
    int standInFailures() const { return _standIn.failed(); }
    quint16 standInPort() const { return _standIn.port(); }

    // Until the page has loaded: no request of the program under way and no spinner shown in it,
    // and still so once what the event loop had pending is done (a page may ask again then).
    void loaded(QWidget* page) const {
        const auto idle = [this, page] {
            if (controller().api().client()->inFlight() > 0)
                return false;
            for (const TabroSpinner* spinner : page->findChildren<TabroSpinner*>())
                if (spinner->isVisible())
                    return false;
            return true;
        };
        for (;;) {
            benchWaitFor(idle);
            benchSettle();
            if (idle())
                return;
        }
    }

private:
    StandIn _standIn;
    std::shared_ptr<SettingsStore> _store = std::make_shared<MemoryStore>();
    TabroMemorySecureStorage _secure;
    QTemporaryDir _updates;
    std::shared_ptr<int> _checkArmed = std::make_shared<int>(-1);
    std::unique_ptr<BusinessRoot> _root;
};

// One round: every section opened and timed to its first frame once loaded, then every page of
// its contents and tab strips, and of theirs. The milliseconds each section took to show, by its
// id, in the shell's order.
std::vector<std::pair<QString, double>> walkRound(Program& program, int& pagesShown) {
    const auto arrive = [&program, &pagesShown] {
        ++pagesShown;
        program.loaded(program.root());
        benchPaintPending(program.root());
    };
    SectionWalk pages{.await = [](QCoro::Task<void>&& step) { run(std::move(step)); }, .arrived = arrive};
    std::vector<std::pair<QString, double>> shown;
    for (const BusinessSection& section : businessSections(program.controller())) {
        HomeScreen* home = program.home();
        const auto start = std::chrono::steady_clock::now();
        run(home->open(section.id));
        arrive();
        shown.emplace_back(section.id, since(start) * 1000);
        if (QWidget* page = home->tabPage(section.id))
            pages.inside(section.id, page);
    }
    return shown;
}

struct RoundFigures {
    Footprint footprint;
    std::vector<std::pair<QString, double>> sections;
    int pages = 0;
    double totalMs = 0;
};
std::vector<RoundFigures> gRounds;

void workingDay(benchmark::State& state) {
    for (auto _ : state) {
        // Kept for the run, as BenchController is: it ends through benchMain's _Exit.
        Program& program = *new Program;
        for (int round = 1; round <= kRounds; ++round) {
            if (round > 1) {
                // As the user switches them in the settings, between rounds.
                const bool odd = round % 2 == 1;
                run(program.controller().language().choose(odd ? QStringLiteral("ru")
                                                               : QStringLiteral("kk")));
                run(program.controller().themeChoice().choose(odd ? TabroThemeMode::light
                                                                  : TabroThemeMode::dark));
                program.loaded(program.root());
                // Where a round's growth comes from: the switch itself or the sections shown after it.
                const Footprint switched = footprint(program.standInPort());
                std::printf("switched: peak %7ld KB, resident %7ld KB, heap %7ld KB\n", switched.peakKb,
                            switched.residentKb, switched.heapKb);
            }
            RoundFigures figures;
            const auto start = std::chrono::steady_clock::now();
            figures.sections = walkRound(program, figures.pages);
            figures.totalMs = since(start) * 1000;
            program.loaded(program.root());
            figures.footprint = footprint(program.standInPort());
            const Footprint& f = figures.footprint;
            std::printf("round %2d: peak %7ld KB, resident %7ld KB, heap %7ld KB, objects %6d, files %3d, "
                        "connections %2d (%d ended), threads %2d, sections %3zu, pages %3d, round %8.1f ms\n",
                        round, f.peakKb, f.residentKb, f.heapKb, f.objects, f.files, f.connections, f.ended, f.threads,
                        figures.sections.size(), figures.pages, figures.totalMs);
            if (!gRounds.empty() && f.objects > gRounds.back().footprint.objects)
                printGrowers(gRounds.back().footprint.byClass, f.byClass);
            if (!gRounds.empty() && f.residentKb > gRounds.back().footprint.residentKb * 101 / 100)
                printGrowers(gRounds.back().footprint.byMapping, f.byMapping);
            if (!gRounds.empty() && f.files > gRounds.back().footprint.files)
                printGrowers(gRounds.back().footprint.byFile, f.byFile);
            if (!gRounds.empty() && f.threads > gRounds.back().footprint.threads)
                printGrowers(gRounds.back().footprint.byThread, f.byThread);
            std::fflush(stdout);
            gRounds.push_back(std::move(figures));
        }
        if (program.standInFailures() > 0)
            std::printf("the stand-in answered %d requests with 404 or 5xx\n", program.standInFailures());
    }
}
BENCHMARK(workingDay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void report() {
    if (gRounds.size() < 2)
        return;
    // Each section's time per round, then its last round against its median over rounds 2 on.
    std::printf("\n%-28s", "section (ms)");
    for (size_t r = 0; r < gRounds.size(); ++r)
        std::printf(" %7zu", r + 1);
    std::printf("\n");
    const auto& order = gRounds.front().sections;
    for (size_t s = 0; s < order.size(); ++s) {
        std::printf("%-28s", qPrintable(order[s].first));
        for (const RoundFigures& r : gRounds)
            std::printf(" %7.1f", s < r.sections.size() ? r.sections[s].second : 0.0);
        std::printf("\n");
    }
    std::printf("%-28s", "round");
    for (const RoundFigures& r : gRounds)
        std::printf(" %7.0f", r.totalMs);
    std::printf("\n\n");
    const Footprint& first = gRounds.front().footprint;
    const Footprint& last = gRounds.back().footprint;
    benchVerdict("working day: peak memory, last/first round", double(last.peakKb), double(first.peakKb),
                 kBenchGrowthLimit, "KiB");
    benchVerdict("working day: objects, last/first round", double(last.objects), double(first.objects),
                 kBenchGrowthLimit, "objects");
    benchVerdict("working day: open files, last/first round", double(last.files), double(first.files),
                 kBenchGrowthLimit, "files");
    // The first round shows one language and one theme; the third is the first after both were
    // shown (their texts laid out, their colours painted once): what grows after it is kept per
    // round.
    if (gRounds.size() >= 3)
        benchVerdict("working day: peak memory, last/third round", double(last.peakKb),
                     double(gRounds[2].footprint.peakKb), kBenchGrowthLimit, "KiB");
    std::vector<double> totals;
    for (size_t r = 1; r < gRounds.size(); ++r)
        totals.push_back(gRounds[r].totalMs);
    benchVerdict("working day: a round, last/median round", gRounds.back().totalMs, median(totals),
                 kBenchDayRoundLimit);
    for (size_t s = 0; s < order.size(); ++s) {
        std::vector<double> later;
        for (size_t r = 1; r < gRounds.size(); ++r)
            if (s < gRounds[r].sections.size())
                later.push_back(gRounds[r].sections[s].second);
        const double lastMs = s < gRounds.back().sections.size() ? gRounds.back().sections[s].second : 0.0;
        benchVerdict("working day: show " + order[s].first.toStdString() + ", last/median round", lastMs,
                     median(later), kBenchDaySectionLimit);
    }
}

} // namespace

int main(int argc, char** argv) {
    // As the host program does first thing, before any thread starts.
    tabroUseOneHeap();
    return benchMain(argc, argv, report, BenchLook::bare);
}
