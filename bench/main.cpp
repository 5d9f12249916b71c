#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>

namespace {

struct Comparison {
    const char* ours;
    const char* peer;
};

constexpr Comparison kComparisons[] = {
    {"gif/ours/flat", "gif/giflib/flat"}, {"gif/ours/noisy", "gif/giflib/noisy"},
    {"physics/ours", "physics/box2d"},    {"rules/10000", "rules/1000"},
    {"load/10000", "load/1000"},          {"scene/still/10000", "scene/still/0"},
};

/// Hands everything to the reporter that `--benchmark_format` asks for. Under the console's table it adds each
/// benchmark's CPU time as a multiple of its peer's; other formats are left as they are, for their readers.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    RatioReporter() : display(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        display->ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            seconds[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    void Finalize() override {
        display->Finalize();
        if (!dynamic_cast<benchmark::ConsoleReporter*>(display.get())) return;
        for (const auto& [ours, peer] : kComparisons) {
            if (!seconds.contains(ours) || !seconds.contains(peer)) continue;
            display->GetOutputStream() << fmt::format("{} takes {:.2f} times {}\n", ours, seconds[ours] / seconds[peer],
                                                      peer);
        }
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display;
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
