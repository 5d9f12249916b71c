/*
 * Turns one JSON node of a preset into `ParticleSettings`. The settings start from their defaults,
 * and three functions pass key and target pairs to a shared `Reader`, which picks the conversion
 * by the target's type. The reader also collects the keys it was asked for, so the check for
 * unknown keys has to come after the last read. Values that scale or tint the whole effect are
 * applied once the members they alter have been read.
 */
#include "platform/particles/PresetReader.h"

#include <charconv>
#include <set>

#include "platform/core/Log.h"

namespace zelto {
namespace {

/// Reads the members of a preset by the types of their targets, and knows which ones nobody asked for.
class Reader {
public:
    explicit Reader(const Json& preset) : preset(preset) {}

    template <class T>
    void operator()(std::string_view key, T& target) {
        // Noted even when the preset lacks the key. The set holds views, so keys must outlive the
        // reader, as string literals do.
        known.insert(key);
        // An absent key leaves the target at its default.
        if (const Json value = preset[key]; value.HasValue()) Read(value, target);
    }

    /// A pair of values for a particle's birth and death.
    template <class T>
    void operator()(std::string_view key, T& first, T& second) {
        known.insert(key);
        // Anything but a list of exactly two leaves both targets as they were.
        if (const auto items = preset[key].Items(); items.size() == 2) {
            Read(items[0], first);
            Read(items[1], second);
        }
    }

    void ReportUnknownKeys() const {
        for (const auto& [key, value] : preset.Members()) {
            if (!known.contains(key)) Log::Error("A particle preset has the unknown key {}", key);
        }
    }

private:
    void Read(const Json& value, float& target) { target = value.AsFloat(); }
    void Read(const Json& value, int& target) { target = value.AsInt(); }
    void Read(const Json& value, bool& target) { target = value.AsBool(); }
    // Missing numbers take the target's present z: over a default of (1, 1, 1), [2, 3] gives (2,
    // 3, 1).
    void Read(const Json& value, Vec3& target) { target = ReadVector(value, target.z); }
    void Read(const Json& value, Blend& target) {
        // Any text other than "additive" selects alpha blending, without an error.
        target = value.AsString() == "additive" ? Blend::Additive : Blend::Alpha;
    }

    void Read(const Json& value, FloatRange& target) {
        const auto ends = value.Items();
        target = ends.size() == 2 ? FloatRange(ends[0].AsFloat(), ends[1].AsFloat()) : FloatRange(value.AsFloat());
    }

    void Read(const Json& value, ParticleBurst& target) {
        const auto pair = value.Items();
        // A pair fills both members; a lone number becomes the second, with 0 as the first.
        target = pair.size() == 2 ? ParticleBurst{pair[0].AsFloat(), pair[1].AsInt()} : ParticleBurst{0, value.AsInt()};
    }

    void Read(const Json& value, EmitterShape::Kind& target) {
        // The position of a name is cast to the enum, so this order must match
        // `EmitterShape::Kind`: "box" is found at index 2 and becomes the kind with value 2.
        constexpr std::string_view kNames[] = {"cone", "circle", "box", "sphere"};
        const auto found = std::find(std::begin(kNames), std::end(kNames), value.AsString());
        // The shape keeps its earlier kind.
        if (found == std::end(kNames)) return Log::Error("There is no emitter shape {}", value.AsString());
        target = static_cast<EmitterShape::Kind>(found - std::begin(kNames));
    }

    void Read(const Json& value, Color& target) {
        // The text is first looked up as a name in the preset's palette; if it is not there, it is
        // taken as the colour itself.
        const std::string text = preset["palette"][value.AsString()].AsString(value.AsString());
        std::uint32_t rgb = 0;
        const char* end = text.data() + text.size();
        // Exactly "#" and six hex digits pass. The parse has to reach the end of the text, so
        // "#12345g" is refused though its first five digits are valid.
        if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
            return Log::Error("A particle preset has the unknown colour {}", text);
        }
        target = Color::Hex(rgb);
    }

    void Read(const Json& value, SpritePtr& target) {
        // A failed load still replaces the earlier sprite, with null.
        target = Sprite::Load("Particles/Textures/" + value.AsString());
        if (!target) Log::Error("There is no particle texture {}", value.AsString());
    }

    template <class T>
    void Read(const Json& value, std::optional<T>& target) {
        // The optional holds a value from here on, even if the read then logs an error and leaves
        // that value at its default.
        Read(value, target.emplace());
    }

    /// A single value stands for a list of one.
    template <class T>
    void Read(const Json& value, std::vector<T>& target) {
        // The list in the preset replaces the default entries and does not add to them.
        target.clear();
        // An outer array is always the list itself. One burst with both numbers is therefore
        // written [[1, 20]]; [1, 20] would be read as two bursts, {0, 1} and {0, 20}.
        for (const Json& item : value.IsArray() ? value.Items() : std::vector<Json>(1, value)) {
            Read(item, target.emplace_back());
        }
    }

    const Json& preset;
    /// It starts with the keys that describe the node and not its emitter.
    std::set<std::string_view> known{"active", "children", "components", "palette", "tilt"};
};

void ReadEmission(Reader& read, ParticleSettings& settings) {
    read("duration", settings.duration);
    read("loop", settings.loop);
    read("playOnActivation", settings.playOnActivation);
    read("prewarm", settings.prewarm);
    read("maxParticles", settings.maxParticles);
    read("worldSpace", settings.worldSpace);
    read("referenceScale", settings.referenceScale);
    read("rate", settings.rate);
    read("bursts", settings.bursts);
    read("shape", settings.shape.kind);
    read("radius", settings.shape.radius);
    read("thickness", settings.shape.thickness);
    read("coneAngle", settings.shape.coneAngle);
    read("arc", settings.shape.arc);
    read("shapeScale", settings.shape.scale);
    read("offset", settings.shape.offset);
    read("heading", settings.shape.heading);
}

void ReadMotion(Reader& read, ParticleSettings& settings) {
    read("lifetime", settings.startLifetime);
    read("speed", settings.startSpeed);
    read("rotation", settings.startRotation);
    read("spin", settings.startAngularVelocity);
    read("force", settings.force);
    read("velocity", settings.velocity);
    read("drag", settings.drag);
    read("orbit", settings.orbit);
}

void ReadLooks(Reader& read, ParticleSettings& settings) {
    read("texture", settings.sprite);
    read("blend", settings.blend);
    read("size", settings.startSize);
    read("sizeOverLife", settings.sizeAtBirth, settings.sizeAtDeath);
    read("sizeMultiplier", settings.sizeMultiplier);
    read("maxParticleSize", settings.maxParticleSize);
    read("easeSize", settings.easeSize);
    read("color", settings.startColors);
    read("colorOverLife", settings.colorAtBirth, settings.colorAtDeath);
    read("fade", settings.fadeIn, settings.fadeOut);
    read("aspect", settings.aspect);
    read("stretch", settings.stretch);
    read("tumble", settings.tumble);
    read("twinkle", settings.twinkle);
}

}  // namespace

ParticleSettings ReadParticleSettings(const Json& preset) {
    ParticleSettings settings;
    Reader read(preset);
    ReadEmission(read, settings);
    ReadMotion(read, settings);
    ReadLooks(read, settings);

    float zoom = 1, opacity = 1;
    read("zoom", zoom);
    read("opacity", opacity);
    // A zoom of 2 halves the reference scale.
    settings.referenceScale /= zoom;
    // This comes after the colours are read, and replaces the alpha of default colours too.
    for (Color& color : settings.startColors) color.a = opacity;
    read.ReportUnknownKeys();
    return settings;
}

Vec3 ReadVector(const Json& numbers, float fallback) {
    const auto at = [&](std::size_t index) { return numbers[index].AsFloat(fallback); };
    return {at(0), at(1), at(2)};
}

}  // namespace zelto
