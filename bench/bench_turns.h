#pragma once
// Timing ours beside the plain view alike: the median of their passes, and their passes taken in
// turn. Free of the program's own code, so that a benchmark of the kit alone can share it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <vector>

inline double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Of an even count, the mean of the middle two: the upper one alone would make the median of
// two passes their slower one.
inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The seconds that doing it takes.
template <typename Work> double benchSecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return since(start);
}

// Ours and the plain view each make one pass per round, in turn (which goes first alternates), so
// that a machine that slows down or speeds up meets both alike; what one pass left for deletion
// is deleted before the other starts. Each side keeps its own figures (a pass records what it
// times); the rounds are an odd count of at least three, so that the median of them is one pass.
template <typename Ours, typename Plain>
void benchInTurn(benchmark::State& state, Ours&& ours, Plain&& plain) {
    const auto flush = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    bool oursFirst = true;
    long rounds = 0;
    const auto round = [&] {
        if (oursFirst) {
            ours(), flush(), plain(), flush();
        } else {
            plain(), flush(), ours(), flush();
        }
        oursFirst = !oursFirst;
        ++rounds;
    };
    for (auto _ : state)
        round();
    if (rounds > 0)
        while (rounds < 3 || rounds % 2 == 0)
            round();
}
// The same for passes that each time one thing and return its milliseconds (or seconds): the
// median of ours and of the plain view.
struct BenchMedians {
    double ours = 0;
    double plain = 0;
};
template <typename Ours, typename Plain>
BenchMedians benchTimedInTurn(benchmark::State& state, Ours&& ours, Plain&& plain) {
    std::vector<double> o, p;
    benchInTurn(
        state, [&] { o.push_back(ours()); }, [&] { p.push_back(plain()); });
    return {median(o), median(p)};
}
