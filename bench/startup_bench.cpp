// Start-up: from process start to the main window's first frame and back out, for the
// program and for a minimal Qt Widgets program (the toolkit's floor), beside the sign-in
// form drawn by plain Qt (what that first frame's text and controls cost by themselves).
// Reports the medians of wall time and peak memory, each one's ratio to the floor and, the
// goal of the program's first frame, its ratio to the plain form.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double seconds;
    long peakKiB;
};

// Every program's runs, taken in rounds (each round runs each program once, in turn) so that a
// machine whose speed drifts during the benchmark slows all of them alike.
std::map<std::string, std::vector<Sample>> gSamples;
std::map<std::string, size_t> gReported;
constexpr int kRounds = 15;

Sample runOnce(const std::string& program) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("OVELKA_EXIT_AFTER_FIRST_FRAME=1");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", path.c_str(), status);
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

// Reports the runs already taken, one a repetition.
void startup(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        const std::vector<Sample>& samples = gSamples[name];
        const Sample& sample = samples[gReported[name]++ % samples.size()];
        state.SetIterationTime(sample.seconds);
        state.counters["peak_KiB"] = static_cast<double>(sample.peakKiB);
    }
}

template <typename F>
double median(std::vector<Sample> samples, F field) {
    std::vector<double> values;
    for (const Sample& s : samples)
        values.push_back(field(s));
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::string bin = TABRO_BIN_DIR;
    const std::vector<std::pair<std::string, std::string>> programs{
        {"minimal_qt", bin + "/tabro_bench_minimal_qt"},
        {"plain_sign_in", bin + "/tabro_bench_plain_sign_in"},
        {"ovelka_business", bin + "/ovelka_business"}};
    // Warm the file cache for both, so that neither pays for the first read of the libraries.
    for (int i = 0; i < 3; ++i)
        for (const auto& [name, program] : programs)
            runOnce(program);
    for (int round = 0; round < kRounds; ++round)
        for (size_t i = 0; i < programs.size(); ++i) {
            // Each round starts with another program, so none always runs right after another.
            const auto& [name, program] = programs[(i + static_cast<size_t>(round)) % programs.size()];
            gSamples[name].push_back(runOnce(program));
        }
    for (const auto& [name, program] : programs) {
        benchmark::RegisterBenchmark(("startup/" + name).c_str(), startup, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kRounds);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (gSamples.count("minimal_qt")) {
        auto time = [](const Sample& s) { return s.seconds * 1000; };
        auto peak = [](const Sample& s) { return static_cast<double>(s.peakKiB); };
        const double floorMs = median(gSamples["minimal_qt"], time);
        const double floorKiB = median(gSamples["minimal_qt"], peak);
        const bool withForm = gSamples.count("plain_sign_in") > 0;
        const double formMs = withForm ? median(gSamples["plain_sign_in"], time) : 0;
        const double formKiB = withForm ? median(gSamples["plain_sign_in"], peak) : 0;
        std::printf("\nstart-up to first frame (median of %zu runs)\n", gSamples["minimal_qt"].size());
        std::printf("  %-16s %11s %12s   %-17s %s\n", "", "time", "peak", "/ empty window",
                    withForm ? "/ plain sign-in form (goal: at most 1.20 x both)" : "");
        for (const auto& [name, program] : programs) {
            if (!gSamples.count(name))
                continue;
            const double ms = median(gSamples[name], time);
            const double kib = median(gSamples[name], peak);
            std::printf("  %-16s %8.1f ms %8.0f KiB   %5.2f x %5.2f x", name.c_str(), ms, kib, ms / floorMs,
                        kib / floorKiB);
            if (withForm)
                std::printf("   %5.2f x %5.2f x", ms / formMs, kib / formKiB);
            std::printf("\n");
        }
    }
    return 0;
}
