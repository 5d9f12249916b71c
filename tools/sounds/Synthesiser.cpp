/*
 * Turns a score into mono samples by adding up sine waves or filtered noise. Render mixes the
 * notes into one shared buffer, adds reflections, folds the result into a loop if the score asks
 * for it, and sets the level last. For each note, PartialsOf decides between tone and noise, and
 * Envelope shapes the level over the note's length.
 */
#include "tools/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace zelto::sounds {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMiddleC = 261.6256;
constexpr double kAttack = 0.004;

/// The level of a sound's loudest tenth of a second, and the peak that it may not pass on the way there.
constexpr float kLoudness = 0.11f;
constexpr float kHighestPeak = 0.7f;

// Damping works on the share of the note that has passed, not on seconds: 14 leaves e^-7 of the
// gain halfway through, however long the note is.
struct Partial {
    double ratio;
    double gain;
    /// How much faster than the note it dies away.
    double damping = 0;
};

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// None for the instruments that are made of noise.
std::vector<Partial> PartialsOf(Instrument instrument) {
    // An empty list is what makes AddNote use noise, so a new tonal instrument needs a case here.
    switch (instrument) {
        case Instrument::Sine: return {{1, 1}, {2, 0.08}};
        case Instrument::Mallet: return {{1, 1}, {4, 0.3, 14}, {9.2, 0.05, 30}};
        case Instrument::Bell: return {{1, 0.8}, {1.003, 0.2}, {2, 0.3, 2}, {3.01, 0.12, 5}, {4.2, 0.06, 9}};
        case Instrument::Pluck: return {{1, 0.9}, {2, 0.45, 3}, {3, 0.25, 6}, {4, 0.12, 9}, {5, 0.06, 12}};
        case Instrument::Chip: return {{1, 0.9}, {3, 0.25}, {5, 0.1}, {7, 0.04}};
        case Instrument::Brass: return {{1, 0.4}, {1.005, 0.15}, {2, 0.28}, {3, 0.16, 1}, {4, 0.09, 2}, {5, 0.04, 3}};
        case Instrument::Pad: return {{1, 0.35}, {1.004, 0.2}, {1.995, 0.12}, {3, 0.03}};
        default: return {};
    }
}

/// The level of a note when `share` of it has passed; 0 at its end.
double Envelope(Instrument instrument, double share) {
    switch (instrument) {
        case Instrument::Pad:
        // The power of 0.7 moves the peak from the middle to about 37% of the note.
        case Instrument::Whoosh: return std::pow(std::sin(std::numbers::pi * std::pow(share, 0.7)), 2);
        case Instrument::Brass: return std::min(share * 15, 1.0) * std::pow(1 - share * share, 2);
        case Instrument::Chip: return std::pow(1 - share, 1.5);
        // The exponential alone would still be at 0.03 when the note stops; the second factor
        // takes it to 0.
        default: return std::exp(-3.5 * share) * (1 - share);
    }
}

/// White noise through two band-pass filters, about equally loud at every pitch.
class NoiseBand {
public:
    double Next(double frequency, Random& random) {
        // Pitches above about 54 are held at 6000 Hz, a tuning of 0.83; these filters become
        // unstable beyond about 1.24.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(frequency, 6000.0) / kSampleRate);
        double signal = random.Range(-1.0f, 1.0f);
        for (auto& [low, band] : stages) {
            low += tuning * band;
            band += tuning * (signal - low - band);
            signal = band;
        }
        // A lower tuning means a narrower band that lets less noise through, so it is raised to
        // match.
        return 1.6 * signal / std::sqrt(tuning);
    }

private:
    std::pair<double, double> stages[2];
};

void AddNote(Samples& mix, const Phrase& phrase, float pitch, double start, Random& random) {
    const std::vector<Partial> partials = PartialsOf(phrase.instrument);
    const std::size_t first = SampleCount(start);
    const std::size_t count = SampleCount(phrase.noteLength);
    // Phrases may overlap or come in any order of time, so the buffer must never shrink.
    mix.resize(std::max(mix.size(), first + count));

    NoiseBand noise;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / count;
        // The slide is quick at first: a glide of 12 has covered 9 semitones at half time.
        const double frequency = kMiddleC * std::exp2((pitch + phrase.glide * share * (2 - share)) / 12);
        // Summed step by step, so that a glide bends the wave without jumps. It is not wrapped at
        // a full turn, because ratios such as 1.003 would jump there.
        phase += kTurn * frequency / kSampleRate;
        double value = partials.empty() ? noise.Next(frequency, random) : 0;
        for (const auto& [ratio, gain, damping] : partials) {
            // Higher partials could pass half the sample rate and fold back as false pitches.
            if (frequency * ratio < kSampleRate / 3)
                value += gain * std::exp(-damping * share) * std::sin(phase * ratio);
        }
        const double onset = std::min(i / (kAttack * kSampleRate), 1.0);
        mix[first + i] += static_cast<float>(value * onset * Envelope(phrase.instrument, share) * phrase.gain);
    }
}

/// A few faint reflections, which take the dryness off.
Samples InSmallRoom(const Samples& dry) {
    // The first entry is the sound itself. Delays must rise, or the resize below would cut off
    // samples already written.
    constexpr std::pair<double, float> kReflections[] = {{0, 1}, {0.023, 0.1f}, {0.041, 0.07f}, {0.067, 0.04f}};
    Samples wet;
    for (const auto& [delay, gain] : kReflections) {
        const std::size_t offset = SampleCount(delay);
        wet.resize(dry.size() + offset);
        for (std::size_t i = 0; i < dry.size(); ++i) wet[i + offset] += dry[i] * gain;
    }
    return wet;
}

Samples Looped(const Samples& samples, double seconds) {
    Samples loop(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    return loop;
}

void EvenOutLoudness(Samples& samples) {
    const std::size_t window = SampleCount(0.1);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / window));
    // With a loudness of 0.05 and a peak of 0.5 the choices are 2.2 and 1.4; the smaller wins, so
    // a short, sharp sound may stay below kLoudness.
    const float gain = std::min(kLoudness / loudness, kHighestPeak / peak);
    for (float& sample : samples) sample *= gain;
}

}  // namespace

Samples Render(const Score& score) {
    Random random;
    Samples mix;
    for (const Phrase& phrase : score.phrases) {
        for (std::size_t note = 0; note < phrase.pitches.size(); ++note) {
            AddNote(mix, phrase, phrase.pitches[note], phrase.start + note * phrase.step, random);
        }
    }
    // Comes before the folding, so that reflections beyond the loop's end are heard at its start
    // too.
    mix = InSmallRoom(mix);
    if (score.loopLength > 0) mix = Looped(mix, score.loopLength);
    EvenOutLoudness(mix);
    return mix;
}

}  // namespace zelto::sounds
