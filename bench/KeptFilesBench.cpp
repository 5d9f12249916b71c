#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <random>

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/KeptRecords.h"
#include "support/app/JourneyTest.h"

namespace zelto {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A kept file that holds what none of the app's writers ever puts there.
struct Damage {
    const char* file;  ///< Beside the app's other files; none for a device without damage.
    std::function<std::string()> make;
    KeptRecords::Shape shape;
};

std::string RandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::mt19937 random(1);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

std::string Repeated(std::string_view unit, std::size_t size) {
    std::string text;
    text.reserve(size + unit.size());
    while (text.size() < size) text += unit;
    return text;
}

const KeptRecords::Shape kActions = {.list = "actions", .key = "id", .isKeyLast = true};
const KeptRecords::Shape kScores = {.list = "scores", .key = "id"};

const Damage kRandom = {"pending.json", [] { return RandomBytes(50 << 20); }, kActions};
const Damage kBraces = {"outbox.json", [] { return std::string(5 << 20, '{'); }, kScores};
const Damage kFewBraces = {"pending.json", [] { return std::string(256 << 10, '{'); }, kActions};
const Damage kQuotedBraces = {"pending.json", [] { return Repeated(R"({"\"{)", 1 << 20); }, kActions};

/// Reading a damaged file for the records still whole in it.
void Salvage(benchmark::State& state, const Damage& damage) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zelto-bench-kept.json";
    Files::WriteText(file, damage.make());
    std::size_t records = 0;
    for (auto _ : state) records = KeptRecords::Read(file, damage.shape).records.size();
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["records"] = static_cast<double>(records);  // Each a stretch lost, with nothing whole.
    std::filesystem::remove(file);
}

/// A returning player's device, started until the lobby is ready.
class Device final : public JourneyTest {
public:
    explicit Device(const Damage* damage) {
        StoreSignedInPlayer();
        if (damage) Files::WriteText(Service<Folders>().data / damage->file, damage->make());
    }

    /// Milliseconds of real time from the launch to the lobby.
    double Start() {
        const auto launched = std::chrono::steady_clock::now();
        Launch();
        WaitForLobby();
        return Milliseconds(std::chrono::steady_clock::now() - launched).count();
    }

private:
    void TestBody() override {}
};

/// The start to the lobby with a damaged file, beside one without: the difference is what the damage costs.
void Start(benchmark::State& state, const Damage* damage) {
    for (auto _ : state) {
        Device device(damage);
        state.SetIterationTime(device.Start() / 1000);
    }
}

/// Damage in short units that repeat, which reads as text from some braces and as structure from others. Each is named
/// by its characters: o and c for an opening and a closing brace, l for a bracket, q for a quote, e for a backslash.
const std::pair<const char*, const char*> kUnits[] = {
    {"oqeqo", R"({"\"{)"},     {"oqeqc", R"({"\"})"},   {"qoeq", R"("{\")"},
    {"oeqo", R"({\"{)"},       {"loqeqo", R"([{"\"{)"}, {"ooqeq", R"({{"\")"},
    {"oqoeeqc", R"({"{\\"})"}, {"eqoqo", R"(\"{"{)"},   {"eqoq", R"(\"{")"},
};

/// The salvage of a text, which grows with its length alone: compare each at 4 MB with itself at 1 MB.
void SalvageGrowth(benchmark::State& state, const std::string& text) {
    std::size_t records = 0;
    for (auto _ : state) records = KeptRecords::Salvage(text, kActions).size();
    state.counters["records"] = static_cast<double>(records);
}

void RegisterGrowth() {
    std::vector<std::pair<std::string, std::function<std::string(std::size_t)>>> texts = {
        {"random", [](std::size_t size) { return RandomBytes(size); }},
        {"braces", [](std::size_t size) { return std::string(size, '{'); }},
    };
    for (const auto& [name, unit] : kUnits) {
        texts.emplace_back(name, [unit](std::size_t size) { return Repeated(unit, size); });
    }
    for (const auto& [name, make] : texts) {
        for (const std::size_t megabytes : {1, 4}) {
            benchmark::RegisterBenchmark(
                fmt::format("kept/growth/{}/{}MB", name, megabytes).c_str(),
                [text = make(megabytes << 20)](benchmark::State& state) { SalvageGrowth(state, text); })
                ->Unit(benchmark::kMillisecond);
        }
    }
}

void Register() {
    RegisterGrowth();
    const std::pair<const char*, const Damage*> damages[] = {{"pending_50MB_random", &kRandom},
                                                             {"outbox_5MB_braces", &kBraces},
                                                             {"pending_256KB_braces", &kFewBraces},
                                                             {"pending_1MB_quoted_braces", &kQuotedBraces}};
    for (const auto& [name, damage] : damages) {
        benchmark::RegisterBenchmark(("kept/salvage/" + std::string(name)).c_str(), [damage](benchmark::State& state) {
            Salvage(state, *damage);
        })->Unit(benchmark::kMillisecond);
    }
    const std::pair<const char*, const Damage*> starts[] = {
        {"none", nullptr}, damages[0], damages[1], damages[2], damages[3]};
    for (const auto& [name, damage] : starts) {
        benchmark::RegisterBenchmark(("kept/start/" + std::string(name)).c_str(),
                                     [damage](benchmark::State& state) { Start(state, damage); })
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

[[maybe_unused]] const bool registered = (Register(), true);

}  // namespace
}  // namespace zelto
