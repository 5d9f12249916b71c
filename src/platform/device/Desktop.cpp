#include "platform/device/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/core/Strings.h"
#include "platform/scene/FramePhases.h"

namespace zelto {
namespace {

std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path AppFolder(const char* baseVariable, const char* baseInHome) {
    const auto base = PathIn(baseVariable);
    return (base.is_absolute() ? base : PathIn("HOME") / baseInHome) / "zelto";
}

}  // namespace

std::filesystem::path Desktop::ConfigFolder() {
    return AppFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Desktop::DataFolder() {
    return AppFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Desktop::CacheFolder() {
    return AppFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Desktop::PicturesFolder() {
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=";
    const std::string userFolders = Files::ReadText(ConfigFolder().parent_path() / "user-dirs.dirs").value_or("");
    for (const std::string& line : Strings::Split(userFolders, '\n')) {
        if (!line.starts_with(kEntry)) continue;
        return Strings::Replace(Strings::Trim(line.substr(kEntry.size()), "\""), "$HOME", PathIn("HOME").string());
    }
    return PathIn("HOME") / "Pictures";
}

std::string Desktop::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    }
    return {};
}

bool Desktop::Launch(std::vector<std::string> command, std::function<void(bool)> onEnd) {
    CollectEnded();

    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    children.push_back({child, std::move(onEnd)});
    if (children.back().onEnd && !std::exchange(collects, true)) {
        Service<FramePhases>().replies.Subscribe(this, &Desktop::CollectEnded);
    }
    return true;
}

void Desktop::CollectEnded() {
    std::vector<std::pair<std::function<void(bool)>, bool>> ended;
    std::erase_if(children, [&](Child& child) {
        int status = 0;
        if (waitpid(child.id, &status, WNOHANG) == 0) return false;
        if (child.onEnd) ended.emplace_back(std::move(child.onEnd), WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return true;
    });
    // The handlers run once the list is settled, since one may start another program.
    for (const auto& [onEnd, succeeded] : ended) onEnd(succeeded);
}

}  // namespace zelto
