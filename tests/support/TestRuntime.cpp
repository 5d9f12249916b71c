/*
 * Runs the runtime in a temporary folder with a fixed seed and a clock that is moved by hand. The
 * folder and the collected log lines outlast each runtime, so a restart finds the files of the run
 * before.
 */
#include "support/TestRuntime.h"

#include <cstdlib>

#include "platform/core/Folders.h"
#include "platform/core/LogFeed.h"
#include "platform/core/Services.h"
#include "platform/scene/Time.h"

namespace zelto {
namespace {

constexpr std::uint64_t kSeed = 1;

std::filesystem::path MakeTempFolder() {
    std::string path = std::filesystem::temp_directory_path() / "zelto-test-XXXXXX";
    // `mkdtemp` writes the real name over the six X in place.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    return path;
}

}  // namespace

TestRuntime::TestRuntime() : folder(MakeTempFolder()) {
    Log::SetPrintLevel(std::getenv("ZELTO_VERBOSE") ? LogLevel::Info : LogLevel::Error);
    StartRuntime();
}

TestRuntime::~TestRuntime() {
    EndRuntime();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void TestRuntime::StartRuntime() {
    auto manualClock = std::make_unique<ManualClock>();
    // The runtime owns the clock, so this pointer is good only until `EndRuntime`.
    clock = manualClock.get();
    runtime.emplace(std::move(manualClock), kSeed);
    Service<Folders>().data = folder / "data";
    Service<Folders>().cache = folder / "cache";
    Service<LogFeed>().written.Subscribe(
        this, [this](LogLevel level, const std::string& text) { logLines.emplace_back(level, text); });
}

void TestRuntime::EndRuntime() {
    // The time is read before the clock goes. The test on `runtime` lets this be called twice, as
    // by `TearDown` and then the destructor.
    if (runtime) endedAt = clock->Utc();
    runtime.reset();
}

void TestRuntime::RestartRuntime() {
    EndRuntime();
    StartRuntime();
    // The new clock starts afresh, so it is set to where the last one stopped.
    clock->SetUtc(endedAt);
    AfterRestart();
}

void TestRuntime::RunFrame() {
    BeforeFrame();
    clock->Advance(1.0 / Time::TargetFrameRate());
    runtime->RunFrame();
}

void TestRuntime::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void TestRuntime::RunFor(double seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool TestRuntime::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1, which
    // would cost an extra frame.
    const double end = clock->Seconds() + seconds - 1e-6;
    while (!condition()) {
        if (clock->Seconds() >= end) return false;
        RunFrame();
    }
    return true;
}

std::vector<std::string> TestRuntime::Logged(LogLevel level) {
    if (runtime) Service<LogFeed>().Deliver();
    std::vector<std::string> texts;
    for (const auto& [lineLevel, text] : logLines) {
        if (lineLevel == level) texts.push_back(text);
    }
    return texts;
}

}  // namespace zelto
