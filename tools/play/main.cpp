// zelto-play: runs a game project without a server or a window, and prints its state. See docs/game-format.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>

#include "content/loading/LocalAssetSource.h"
#include "engine/core/PlayScene.h"
#include "engine/core/WEnvironmentManager.h"
#include "engine/core/WSavedStateManager.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Runtime.h"
#include "tools/play/StateReport.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;

// The game's time step, which the help text of --frames also states.
constexpr double kFrameSeconds = 1.0 / 30;

struct Options {
    fs::path game, assets, screenshot;
    int frames = 0;
    std::uint64_t seed = 0;
    bool noObjects = false;
};

// Measures real time with a steady clock, apart from the manual clock that the game runs on.
template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A file's name is an asset id, with or without an extension. Ids are only looked up, so they reach no other file.
ZeltoBuilder::LocalAssetSource::Reader AssetsIn(const fs::path& folder) {
    // The file "a.png" answers to both "a" and "a.png". A full name overwrites an entry while a
    // stem does not, so a file called just "a" wins that id whatever the order of listing.
    std::map<std::string, fs::path> files;
    // With no folder given the listing fails quietly, the map stays empty and no id is found.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        files.emplace(entry.path().stem(), entry.path());
        files[entry.path().filename()] = entry.path();
    }
    // The map is copied into the reader, which outlives this call. A file's content is read when
    // its id is asked for.
    return [files](const std::string& id) { return files.contains(id) ? Files::Read(files.at(id)) : std::nullopt; };
}

class Player : public Tracked {
public:
    // The runtime is built before this body runs, and the asset source is provided before the
    // scene is built.
    explicit Player(const Options& options) : options(options), runtime(std::make_unique<ManualClock>(), options.seed) {
        Provide(std::make_unique<ZeltoBuilder::LocalAssetSource>(AssetsIn(options.assets)));
        environment = BuildPlayScene();
        environment->scoreHandedOver.Subscribe(this, [this](float value) {
            // The first score handed over is kept and later ones are ignored. It stays null in the
            // result if there was none.
            if (score.IsNull()) score = value;
        });
    }

    /// False, with the reason in the log, for a project that cannot be loaded.
    bool LoadAndStart(std::string project) {
        WSavedStateManager& loader = *WSavedStateManager::GetInstance();
        // Loading goes on over several frames, so frames have to run until it ends. The time
        // measured includes the start of the game.
        loadMilliseconds = MillisecondsOf([&] {
            loader.LoadWexor(std::move(project), false, {});
            while (loader.IsLoading()) RunFrame();
            // After a failure the environment is not started, and that is what the return value
            // tells.
            if (loader.Failure().empty()) environment->Run();
        });
        return environment->IsRunning();
    }

    Json Play() {
        Json objects;
        double reporting = 0;
        const auto report = [&] {
            // The time spent on the report is kept so that it can be taken off the playing time.
            if (!options.noObjects) reporting = MillisecondsOf([&] { objects = ReportObjects(*environment); });
        };
        // With no frames to play, no layout phase will come, so the report is made at once.
        if (options.frames == 0) report();
        const double playing = MillisecondsOf([&] {
            for (int frame = 1; frame <= options.frames; ++frame) {
                // The layout phase is the first after the late update.
                if (frame == options.frames) Service<FramePhases>().layout.Subscribe(this, report);
                RunFrame();
            }
        });
        // The callback refers to locals of this method and must not stay subscribed after it
        // returns.
        Service<FramePhases>().layout.Unsubscribe(this);

        // If 30 frames took 100 ms and the report 10 of them, frame_ms is 3. Zero frames are
        // handled apart to avoid a division by zero.
        Json result = Json::Object({{"frames", options.frames},
                                    {"score", score},
                                    {"load_ms", loadMilliseconds},
                                    {"frame_ms", options.frames == 0 ? 0 : (playing - reporting) / options.frames}});
        if (!options.noObjects) result.Set("objects", objects);
        return result;
    }

    void Stop() { environment->Stop(); }

private:
    void RunFrame() {
        // A fixed step makes the game's time independent of the machine's speed. The cast holds
        // because the constructor gave the runtime a ManualClock.
        static_cast<ManualClock&>(Service<Clock>()).Advance(kFrameSeconds);
        runtime.RunFrame();
    }

    // A reference, so the options have to outlive the player.
    const Options& options;
    Json score = nullptr;
    double loadMilliseconds = 0;
    // Declared before the environment reference, so it is destroyed after it.
    Runtime runtime;
    Ref<WEnvironmentManager> environment;
};

// Offscreen drawing starts here and not earlier, so a run without a screenshot does without it.
void SaveScreenshot(const fs::path& file) {
    Renderer::I().StartOffscreen();
    const TexturePtr picture = Renderer::I().Capture(Screen::I().Width(), Screen::I().Height());
    if (!Files::WriteText(fs::absolute(file), picture->EncodePng()))
        throw std::runtime_error("Cannot write " + file.string());
}

// The picture is taken while the game still runs, and before the result is printed, so a failed
// write leaves no JSON on stdout. A project that does not load gives code 1.
int Run(const Options& options) {
    auto project = Files::ReadText(options.game);
    if (!project) throw std::runtime_error("Cannot read " + options.game.string());
    Player player(options);
    if (!player.LoadAndStart(std::move(*project))) return 1;
    const Json result = player.Play();
    if (!options.screenshot.empty()) SaveScreenshot(options.screenshot);
    fmt::print("{}\n", result.Dump());
    player.Stop();
    return 0;
}

}  // namespace
}  // namespace zelto

int main(int argc, char** argv) {
    zelto::Options options;
    CLI::App app("Plays a game project without a server or a window, and prints its state as JSON.");
    app.add_option("game", options.game, "The project")->required();
    app.add_option("--frames", options.frames, "How many frames of 1/30 s to play")
        ->required()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Of the game's random numbers");
    app.add_option("--assets", options.assets, "A folder of files named by asset id")->check(CLI::ExistingDirectory);
    app.add_option("--screenshot", options.screenshot, "Draws the last frame into this PNG file");
    app.add_flag("--no-objects", options.noObjects, "Leaves the objects out of the report");
    // On a wrong argument, or when help is asked for, this macro returns from main with the
    // parser's own exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        return zelto::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
