#pragma once

#include <set>
#include <string>
#include <string_view>

#include "sandbox/project/Project.h"

namespace sandbox::games {

using namespace project;
using zelto::Color;
using zelto::Vec2;
using zelto::Vec3;

inline constexpr Color kWhite = Color::Hex(0xFFFFFF), kInk = Color::Hex(0x14112B), kMint = Color::Hex(0x2FE0A2),
                       kGold = Color::Hex(0xFFC531), kPink = Color::Hex(0xFF5C8A), kSky = Color::Hex(0x45C8FF),
                       kLilac = Color::Hex(0xA08BFF);

/// Rules cannot read the length of a frame, so time is measured by an unseen object that walks a metre a second.
struct Stopwatch {
    Phrase Restart() const { return walker.Call("SetPosition", Vec3(0)); }
    Phrase TakeOff(float seconds) const { return walker.Call("MoveLeft", seconds); }
    Phrase Over(float seconds) const { return walker.Call("IsRightOfCoordinate", seconds); }
    Phrase Under(float seconds) const { return walker.Call("IsLeftOfCoordinate", seconds); }

    Phrase walker;
};

enum class Outcome { Finished, Failed };

/// One of the engine's effects that are chosen by name.
struct Effect {
    std::string_view className, behavior, name;
    float seconds;
};
inline constexpr Effect kSparks{"WParticleCombatGroupBehavior", "Combat Effects", "RoundHitYellow", 0.7f};
inline constexpr Effect kExplosion{"WParticleExplosionsGroupBehavior", "Explosion Effects", "Fire Explosion", 1.5f};
inline constexpr Effect kSplash{"WParticleBangBehavior", "IMPACT Particle Effect", "Splash", 1};

/// A project with what every sample game has: a countdown with a hint, music, feedback, and an ending that hands the
/// score over. A run is counting down, playing or over, in that order.
class GameKit : public Project {
public:
    struct Setup {
        std::string_view hint;
        /// An asset id.
        std::string_view music;
        bool landscape = false;
    };

    explicit GameKit(const Setup& setup);

    /// Conditions: the one frame in which play begins; all frames of play; all frames after it.
    Phrase Begins() const;
    Phrase Playing() const;
    Phrase Over() const;
    Rule WhilePlaying() { return When(Playing()); }
    /// Stops play and shows `text`. The score is handed over a moment later.
    Actions End(std::string_view text, Outcome outcome);

    /// Adds a global number and answers the target of its phrases.
    Phrase Number(std::string_view name, float start = 0);
    Stopwatch AddStopwatch(std::string_view name, float start = 0);
    /// An object that is only a place.
    Phrase AddMarker(std::string_view name, Vec2 place = Vec2(0));
    /// An object to clone, out of sight. Each clone gets copies of the rules that name it.
    Object AddModel(std::string_view name);
    /// A rule that acts on each clone of a model in every frame, and leaves the model alone.
    Rule ForClonesOf(std::string_view model);
    /// A model whose clones play an effect once and go. `size` is in per cent.
    void AddEffect(std::string_view model, const Effect& effect, float size);
    /// An object of the display, which stays put when the camera moves and takes no touches.
    Object AddOverlay(std::string_view name, Vec2 place);

    /// Plays a built-in sound.
    Phrase Play(std::string_view sound);
    /// Shows a line across the middle for a moment.
    Actions Announce(std::string_view text) const;
    Phrase HideAnnouncement() const { return Each("Banner").Call("SetHidden", true); }
    /// These happen where the object `at` is: a text that floats up, "+" and a number, a ring that spreads.
    Actions Popup(std::string_view at, std::string_view text) const;
    Actions PopupGain(std::string_view at, const Value& points) const;
    Actions Ring(std::string_view at, Color color) const;
    /// Washes the screen in red.
    Phrase Flash() const;

    /// Half the width and height in view.
    Vec2 HalfView() const { return halfView; }

private:
    void AddBanner();
    void AddCountdown(std::string_view hint);
    void AddEnding();
    void AddFeedback();

    Vec2 halfView;
    Phrase phase = Number("Phase");
    Object speaker = AddObject("Speaker").NoCollider();
    Stopwatch sinceAnnounced = AddStopwatch("Since announced");
    Stopwatch sinceEnded = AddStopwatch("Since ended");
    std::set<std::string, std::less<>> sounds;
    int modelCount = 0;
};

/// The properties of a plain text for any of the labels, followed by `more`. A size of 100 is a metre.
Properties TextStyle(int size, Color color, const Properties& more = {});

/// A condition that holds for the clones of a model, and not for the model.
Phrase IsClone(std::string_view model);
/// Puts `object` where `target` is.
Phrase Put(std::string_view object, std::string_view target);
/// Clones `model` where the object `at` is.
Phrase Spawn(std::string_view model, std::string_view at);

}  // namespace sandbox::games
