#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace zelto {

/// The user's desktop session. Only the real app provides one, so that tests and tools start no other program.
class Desktop : public Tracked {
public:
    /// The app's own folders under the XDG base folders.
    static std::filesystem::path ConfigFolder();
    static std::filesystem::path DataFolder();
    static std::filesystem::path CacheFolder();
    /// Where the user keeps pictures.
    static std::filesystem::path PicturesFolder();

    /// The language of the user's locale, such as "fr"; empty when it names none.
    static std::string Language();

    /// Starts a program from the search path with exactly these arguments, through no shell, and does not wait for it.
    /// Answers whether it started. `onEnd`, if given, learns on a later frame whether the program ended with success.
    bool Launch(std::vector<std::string> command, std::function<void(bool)> onEnd = {});

private:
    struct Child {
        int id;
        std::function<void(bool)> onEnd;
    };

    /// Hands the programs that have ended to their `onEnd`.
    void CollectEnded();

    std::vector<Child> children;
    bool collects = false;
};

}  // namespace zelto
