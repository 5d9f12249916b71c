#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

constexpr std::string_view kSmaller = "1MB", kLarger = "4MB";

/// Hands everything to the reporter that `--benchmark_format` asks for. Under the console's table it adds each
/// benchmark's CPU time as a multiple of its peer's: with `--benchmark_repetitions`, the median of one over the median
/// of the other, with the range of each, since on a shared machine a single run says little.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    RatioReporter() : display(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        display->ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration) {
                seconds[name].push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
            } else if (run.aggregate_name == "median" && !seconds.contains(name)) {
                // Only the aggregates are reported: their median is all there is.
                medians[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void Finalize() override {
        display->Finalize();
        if (!dynamic_cast<benchmark::ConsoleReporter*>(display.get())) return;
        auto& out = display->GetOutputStream();
        for (const auto& [name, median] : medians) seconds.try_emplace(name, std::vector{median});
        std::vector<std::pair<std::string, std::string>> comparisons;
        for (const auto& [ours, peer] : kComparisons) comparisons.emplace_back(ours, peer);
        // Whatever is measured at two sizes, such as "kept/growth/random/1MB" and ".../4MB", the larger beside the
        // smaller: how it grows.
        for (const auto& [name, times] : seconds) {
            if (!name.ends_with(kLarger)) continue;
            comparisons.emplace_back(name, name.substr(0, name.size() - kLarger.size()) + std::string(kSmaller));
        }
        for (const auto& [ours, peer] : comparisons) {
            if (!seconds.contains(ours) || !seconds.contains(peer)) continue;
            auto &mine = seconds[ours], &theirs = seconds[peer];
            out << fmt::format("{} takes {:.2f} times {}", ours, Median(mine) / Median(theirs), peer);
            if (mine.size() > 1 || theirs.size() > 1) {
                out << fmt::format(", medians of {} and {} runs; {} {}, {} {}", mine.size(), theirs.size(), ours,
                                   Range(mine), peer, Range(theirs));
            }
            out << "\n";
        }
    }

private:
    static double Median(std::vector<double>& values) {
        std::sort(values.begin(), values.end());
        const std::size_t half = values.size() / 2;
        return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
    }

    /// Of sorted values, in the unit that suits them.
    static std::string Range(const std::vector<double>& values) {
        const double unit = values.back() < 1e-3 ? 1e-6 : 1e-3;
        return fmt::format("{:.4g} to {:.4g} {}", values.front() / unit, values.back() / unit,
                           unit == 1e-6 ? "us" : "ms");
    }

    std::unique_ptr<benchmark::BenchmarkReporter> display;
    /// CPU seconds of one iteration, for each run of each benchmark.
    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
