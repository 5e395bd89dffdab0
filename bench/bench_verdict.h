#pragma once
// The ratios of ours to the plain Qt views, each held to its limit: printed as they are
// measured, with the build type, the machine's load and the run's number, and appended to the
// file TABRO_BENCH_SUMMARY names. `make bench` runs every benchmark three times, alternating
// the order of the programs, and its verdict on each ratio is the median of the three runs.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// Every limit a benchmark holds a figure to, in one place.
// A list, board, grid or report against its plain view: to open (the first painted frame), a
// search keystroke, a sort, a merge, a poll and a reload.
constexpr double kBenchLimit = 1.2;
// Scrolling end to end over the whole content.
constexpr double kBenchScrollLimit = 1.0;
// The program's start-up to its first frame against the plain sign-in form, time and memory.
constexpr double kBenchStartLimit = 1.05;
// The screens whose own goal was to be no slower than the plain view at all.
constexpr double kBenchNoSlowerLimit = 1.0;
// A figure against a fixed budget (a 60 Hz frame, a goal in milliseconds) rather than a view.
constexpr double kBenchBudgetLimit = 1.0;
// The server client against a bare QNetworkAccessManager: sequential reads, exactly-once posts
// (each also writes its name to disk), parallel reads.
constexpr double kBenchApiGetsLimit = 1.2;
constexpr double kBenchApiPostsLimit = 1.5;
constexpr double kBenchApiParallelLimit = 1.1;
// A record read through its member table against the same reader written by hand.
constexpr double kBenchRecordReadLimit = 1.1;
// What a working day may grow by after its first round: memory, objects, handles.
constexpr double kBenchGrowthLimit = 1.02;
// A working day's last round against its median round, and one section's time to show: a
// section shows in 30 to 400 ms, and on a machine shared with other builds one round of it can
// take twice its usual time with nothing grown, while a page kept per opening or a list that
// piles up rises round on round, past that by the tenth; a round of 140 pages evens that out.
constexpr double kBenchDayRoundLimit = 1.25;
constexpr double kBenchDaySectionLimit = 2.0;

// The build the figures come from: the verdicts count only for a release build.
#ifndef TABRO_BENCH_BUILD_TYPE
#define TABRO_BENCH_BUILD_TYPE "unknown"
#endif

struct BenchVerdict {
    std::string what;
    double ours = 0;
    double plain = 0;
    double limit = 0;
    double ratio() const { return plain > 0 ? ours / plain : 0.0; }
};
inline std::vector<BenchVerdict> gBenchVerdicts;

// The machine's load over the last minute, as uptime gives it (0 where it cannot be read).
inline double benchLoad() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readLine().split(' ').value(0).toDouble();
}
// The run `make bench` is in (TABRO_BENCH_RUN), 1 when run alone.
inline int benchRunNumber() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TABRO_BENCH_RUN", &ok);
    return ok && n > 0 ? n : 1;
}

// Prints ours against the plain view (in milliseconds unless the unit says otherwise) and keeps
// the ratio for the summary.
inline void benchVerdict(const std::string& what, double ours, double plain, double limit,
                         const char* unit = "ms") {
    const BenchVerdict v{what, ours, plain, limit};
    if (gBenchVerdicts.empty())
        std::printf("\nverdicts of run %d: %s build, load %.2f\n", benchRunNumber(), TABRO_BENCH_BUILD_TYPE,
                    benchLoad());
    gBenchVerdicts.push_back(v);
    std::printf("%-52s ours %10.3f %s, plain %10.3f %s, ratio %5.2f (limit %.2f)%s\n", what.c_str(), ours, unit,
                plain, unit, v.ratio(), limit, v.ratio() > limit ? "  over" : "");
}
// The verdicts appended to the file TABRO_BENCH_SUMMARY names, for the table `make bench` ends
// with: program, what, ours, plain, ratio, limit, run, build type, load.
inline void benchKeepVerdicts(const char* argv0) {
    const std::string program = QFileInfo(QString::fromLocal8Bit(argv0)).fileName().toStdString();
    const QByteArray path = qgetenv("TABRO_BENCH_SUMMARY");
    if (path.isEmpty() || gBenchVerdicts.empty())
        return;
    const double load = benchLoad();
    std::ofstream out(path.constData(), std::ios::app);
    for (const BenchVerdict& v : gBenchVerdicts)
        out << program << '\t' << v.what << '\t' << v.ours << '\t' << v.plain << '\t' << v.ratio() << '\t' << v.limit
            << '\t' << benchRunNumber() << '\t' << TABRO_BENCH_BUILD_TYPE << '\t' << load << '\n';
}
