// Start-up: from process start to the main window's first frame and back out, for the
// program and for a minimal Qt Widgets program (the toolkit's floor), beside the sign-in
// form drawn by plain Qt (what that first frame's text and controls cost by themselves) and
// the same form loading the app library first (what the load alone costs: a reference, no
// verdict).
// Reports the medians of wall time and peak memory, and each one's ratio to the floor and, the
// goal of the program's first frame, to the plain form: the median of the ratios taken round by
// round, as runs of one round meet the machine at the same speed.
#include "bench_verdict.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
constexpr int kRounds = 101;

// Preferences of the runs' own, empty at the start: the program starts as on a machine where it
// was never opened, whatever the developer running the benchmark chose (a dark theme, a saved
// session, another language) in their own.
std::string gConfigHome;

Sample runOnce(const std::string& program) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("OVELKA_EXIT_AFTER_FIRST_FRAME=1");
    env.emplace_back("XDG_CONFIG_HOME=" + gConfigHome);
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F>
double median(const std::vector<Sample>& samples, F field) {
    std::vector<double> values;
    for (const Sample& s : samples)
        values.push_back(field(s));
    return median(std::move(values));
}

// The median over the rounds of one program's figure over another's in the same round.
template <typename F>
double medianRatio(const std::vector<Sample>& samples, const std::vector<Sample>& base, F field) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(samples.size(), base.size()); ++i)
        ratios.push_back(field(samples[i]) / field(base[i]));
    return median(std::move(ratios));
}

} // namespace

int main(int argc, char** argv) {
    const std::string bin = TABRO_BIN_DIR;
    std::string configHome = (std::filesystem::temp_directory_path() / "tabro-startup-XXXXXX").string();
    if (!mkdtemp(configHome.data())) {
        std::fprintf(stderr, "cannot make a folder for the runs' preferences\n");
        return 1;
    }
    gConfigHome = configHome;
    const std::vector<std::pair<std::string, std::string>> programs{
        {"minimal_qt", bin + "/tabro_bench_minimal_qt"},
        {"plain_sign_in", bin + "/tabro_bench_plain_sign_in"},
        {"plain_and_library", bin + "/tabro_bench_plain_sign_in_loaded"},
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
        const std::vector<Sample>& floor = gSamples["minimal_qt"];
        const bool withForm = gSamples.count("plain_sign_in") > 0;
        std::printf("\nstart-up to first frame (medians of %zu rounds; ratios: the median of each round's)\n",
                    floor.size());
        std::printf("  %-17s %11s %12s   %-17s %s\n", "", "time", "peak", "/ empty window",
                    withForm ? "/ plain sign-in form" : "");
        for (const auto& [name, program] : programs) {
            if (!gSamples.count(name))
                continue;
            const std::vector<Sample>& own = gSamples[name];
            std::printf("  %-17s %8.1f ms %8.0f KiB   %5.2f x %5.2f x", name.c_str(), median(own, time),
                        median(own, peak), medianRatio(own, floor, time), medianRatio(own, floor, peak));
            if (withForm) {
                const std::vector<Sample>& form = gSamples["plain_sign_in"];
                std::printf("   %5.2f x %5.2f x", medianRatio(own, form, time), medianRatio(own, form, peak));
            }
            std::printf("\n");
        }
        if (withForm && gSamples.count("plain_and_library")) {
            const std::vector<Sample>& loaded = gSamples["plain_and_library"];
            const std::vector<Sample>& form = gSamples["plain_sign_in"];
            std::printf("the app library's load alone, of the plain form: time %.3f x, peak memory %.3f x\n",
                        median(loaded, time) / median(form, time), median(loaded, peak) / median(form, peak));
        }
        if (withForm && gSamples.count("ovelka_business")) {
            benchVerdict("start-up to the first frame / plain sign-in form, time",
                         median(gSamples["ovelka_business"], time), median(gSamples["plain_sign_in"], time), kBenchStartLimit);
            benchVerdict("start-up to the first frame / plain sign-in form, peak memory",
                         median(gSamples["ovelka_business"], peak), median(gSamples["plain_sign_in"], peak), kBenchStartLimit, "KiB");
        }
    }
    benchKeepVerdicts(argv[0]);
    std::error_code ignored;
    std::filesystem::remove_all(gConfigHome, ignored);
    return 0;
}
