// Writes the built-in sounds and the sample games' music as Ogg Vorbis files. Usage: zelto-sounds PROJECT_FOLDER

#include <fmt/core.h>

#include <filesystem>
#include <sndfile.hh>

#include "tools/sounds/Scores.h"

namespace {

using namespace zelto::sounds;

bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples) {
    SndfileHandle output(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kSampleRate);
    double quality = 0.4;
    // Has to come before the first write, since the encoder's settings are fixed from then on.
    output.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // A second at a time: the encoder takes as much stack as it is given samples.
    for (std::size_t done = 0; done < samples.size(); done += kSampleRate) {
        // 100000 samples go out as 44100, 44100 and 11800.
        const auto count = static_cast<sf_count_t>(std::min<std::size_t>(kSampleRate, samples.size() - done));
        // A file that could not be opened takes no samples, so that failure shows up here as well.
        if (output.write(samples.data() + done, count) != count) return false;
    }
    return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        fmt::print(stderr, "Usage: zelto-sounds PROJECT_FOLDER\n");
        return 2;
    }
    // The first two lists share a folder, so their names must differ, or the later sound replaces
    // the earlier.
    const std::pair<const char*, std::vector<Score>> folders[] = {{"assets/Sfx", InterfaceEffects()},
                                                                  {"assets/Sfx", GameEffects()},
                                                                  {"assets/Sound", EditorEffects()},
                                                                  {"assets/Music", Music()},
                                                                  {"sandbox/art/games/music", SampleGameMusic()}};
    for (const auto& [name, scores] : folders) {
        const auto folder = std::filesystem::path(arguments[1]) / name;
        // Creates missing parent folders too, and accepts a folder that already exists.
        std::filesystem::create_directories(folder);
        for (const Score& score : scores) {
            const auto file = folder / (score.name + ".ogg");
            if (WriteOgg(file, Render(score))) continue;
            fmt::print(stderr, "Cannot write {}\n", file.string());
            // Stops at the first failure and keeps the files written so far. Wrong usage returns 2
            // instead, and reaching the end of main returns 0.
            return 1;
        }
    }
}
