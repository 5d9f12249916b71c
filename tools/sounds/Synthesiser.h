#pragma once

#include <string>
#include <vector>

namespace zelto::sounds {

inline constexpr int kSampleRate = 44100;

enum class Instrument {
    Sine,    ///< A pure blip.
    Mallet,  ///< A wooden bar.
    Bell,
    Pluck,
    Chip,    ///< A square wave with its edges rounded off.
    Brass,   ///< Holds its level, then falls away.
    Pad,     ///< Swells and fades.
    Whoosh,  ///< Noise around the pitch that swells and fades.
    Burst,   ///< Noise around the pitch, struck.
};

/// Notes of one instrument at even steps. Times are in seconds, pitches in semitones above middle C.
struct Phrase {
    Instrument instrument;
    std::vector<float> pitches;
    float noteLength;
    /// From one note to the next; 0 makes a chord.
    float step = 0;
    float start = 0;
    /// How far each note slides.
    float glide = 0;
    float gain = 1;
};

struct Score {
    /// The resource's name within its folder.
    std::string name;
    std::vector<Phrase> phrases;
    /// When above 0, the sound is exactly this long, and what rings on beyond the end is heard at the start.
    float loopLength = 0;
};

/// Mono samples, as loud as those of every other score.
std::vector<float> Render(const Score& score);

}  // namespace zelto::sounds
