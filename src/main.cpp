#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/flow/App.h"
#include "foundation/Localization.h"
#include "platform/core/FileTrouble.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Trace.h"
#include "platform/device/Activity.h"
#include "platform/device/Desktop.h"
#include "platform/device/InstanceLock.h"
#include "platform/graphics/AppWindow.h"
#include "platform/graphics/QuitSignals.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Runtime.h"
#include "platform/text/Paragraph.h"
#include "server/ServerSettings.h"

namespace zelto {
namespace {

/// From a signal to quit to the end of the process, whatever the app or a library waits for meanwhile.
constexpr auto kLongestQuit = std::chrono::seconds(1);

struct Options {
    std::string settingsFile = Desktop::ConfigFolder() / "settings.json";
    std::string dataDir;
    std::string link;
};

Folders ChooseFolders(const Options& options) {
    if (options.dataDir.empty()) return {Desktop::DataFolder(), Desktop::CacheFolder()};
    const auto data = std::filesystem::absolute(options.dataDir);
    return {data, data / "cache"};
}

void HandOverToRunningApp(const Folders& folders, const std::string& link) {
    if (link.empty() || !InstanceLock::HandOver(folders.data, link)) {
        throw std::runtime_error(fmt::format("already running on {}", folders.data.string()));
    }
}

/// Whether another app holds the folder. One that cannot be used, as when it is read-only, is left unlocked: the app
/// then runs on what it can read there, and says so in its window.
bool IsHeldByAnother(const Folders& folders, std::optional<InstanceLock>& instance) {
    try {
        instance = InstanceLock::Acquire(folders.data);
        return !instance;
    } catch (const std::runtime_error& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

void Run(const Options& options) {
    const Folders folders = ChooseFolders(options);
    DataFolder::CheckIsOwn(folders.data);  // Before the lock puts anything in it.
    std::optional<InstanceLock> instance;
    if (IsHeldByAnother(folders, instance)) return HandOverToRunningApp(folders, options.link);

    Runtime runtime(std::make_unique<SystemClock>(), std::random_device()());
    Service<Folders>() = folders;
    DataFolder::Check();  // Before anything there is read.
    Service<Settings>() = Settings::Load(options.settingsFile);
    const char* verbose = std::getenv("ZELTO_VERBOSE");
    Service<Trace>().SetOn((verbose && std::string_view(verbose) == "trace") || Service<Settings>().Bool("trace"));
    Provide(std::make_unique<Desktop>());
    CheckServerSettings();
    Service<Activity>().CheckSettings();
    Localization::CheckLanguageSetting();
    Service<Settings>().WarnOfUnreadKeys();
    Service<Activity>().SetLaunchLink(options.link);
    if (instance) Service<FramePhases>().replies.Subscribe(&*instance, &InstanceLock::DeliverLinks);

    // Beside the opening of the window, which takes longer.
    const std::jthread fonts(&Paragraph::PrepareFonts);
    AppWindow window(runtime, "Zelto");
    StartApp();
    window.Run();
}

}  // namespace
}  // namespace zelto

int main(int argc, char** argv) {
    zelto::Options options;
    CLI::App parser("Zelto: compete at short casual games.");
    parser.add_option("--settings", options.settingsFile, "The settings file")
        ->type_name("FILE")
        ->capture_default_str();
    parser.add_option("--data-dir", options.dataDir, "Keep the player's data and the cache here")->type_name("DIR");
    parser.add_option("LINK", options.link, "A link to open; an app already running on this data takes it over");
    CLI11_PARSE(parser, argc, argv);

    // The terminal is where a newcomer looks for the sandbox's SMS code, so routine lines stay out of it.
    zelto::Log::SetPrintLevel(std::getenv("ZELTO_VERBOSE") ? zelto::LogLevel::Info : zelto::LogLevel::Warning);
    std::signal(SIGPIPE, SIG_IGN);  // A closed connection is an error to handle, not a reason to die.
    // A write beyond the size that `ulimit -f` allows then fails as on a full disk, which every writer handles.
    std::signal(SIGXFSZ, SIG_IGN);
    zelto::QuitSignals::Install(zelto::kLongestQuit);
    try {
        zelto::Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zelto: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
