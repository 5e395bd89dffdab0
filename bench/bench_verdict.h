#pragma once
// The ratios of ours to the plain Qt views, each held to its limit: printed as they are
// measured, and appended to the file TABRO_BENCH_SUMMARY names, whose table ends `make bench`.
#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// The limits of ours to the plain view: to the first painted frame, a search keystroke, a sort
// and a merge; and to scroll end to end.
constexpr double kBenchLimit = 1.5;
constexpr double kBenchScrollLimit = 1.0;

struct BenchVerdict {
    std::string what;
    double ours = 0;
    double plain = 0;
    double limit = 0;
    double ratio() const { return plain > 0 ? ours / plain : 0.0; }
};
inline std::vector<BenchVerdict> gBenchVerdicts;

// Prints ours against the plain view (milliseconds) and keeps the ratio for the summary.
inline void benchVerdict(const std::string& what, double ours, double plain, double limit) {
    const BenchVerdict v{what, ours, plain, limit};
    gBenchVerdicts.push_back(v);
    std::printf("%-52s ours %10.3f ms, plain %10.3f ms, ratio %5.2f (limit %.1f)%s\n", what.c_str(), ours, plain,
                v.ratio(), limit, v.ratio() > limit ? "  OVER" : "");
}
// The verdicts appended to the file TABRO_BENCH_SUMMARY names, for the table `make bench` ends with.
inline void benchKeepVerdicts(const char* argv0) {
    const std::string program = QFileInfo(QString::fromLocal8Bit(argv0)).fileName().toStdString();
    const QByteArray path = qgetenv("TABRO_BENCH_SUMMARY");
    if (path.isEmpty() || gBenchVerdicts.empty())
        return;
    std::ofstream out(path.constData(), std::ios::app);
    for (const BenchVerdict& v : gBenchVerdicts)
        out << program << '\t' << v.what << '\t' << v.ours << '\t' << v.plain << '\t' << v.ratio() << '\t' << v.limit
            << '\n';
}

