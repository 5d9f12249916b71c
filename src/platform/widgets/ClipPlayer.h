#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/widgets/AnimationCurve.h"
#include "platform/widgets/Widget.h"

namespace zelto {

/// Curves that move nodes, and calls to make on the way.
struct AnimationClip {
    /// `X` and `Y` are the anchored position; `Alpha` is that of a canvas group, added if need be.
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };
    struct Track {
        Ref<Node> target;
        Property property = Property::X;
        AnimationCurve curve;
    };
    struct Call {
        float time = 0;
        std::function<void()> action;
    };

    /// Up to the last key or call.
    float Length() const;
    void Sample(float time) const;

    std::string name;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Call> calls;
};

/// Plays one named clip at a time, on game time. Deactivating stops it. A name that no clip has does nothing.
class ClipPlayer final : public Component {
public:
    static void Describe(Fields<ClipPlayer>& layout);

    void AddClip(AnimationClip clip) { clips.push_back(std::move(clip)); }
    /// In seconds.
    float Length(std::string_view name) const;

    /// Starts the clip at once, in place of what plays or waits to.
    void Play(std::string_view name);
    /// Starts the clip when those before it have ended.
    void PlayQueued(std::string_view name);
    /// Shows the clip's last pose, and stops.
    void JumpToEnd(std::string_view name);
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->name == name; }

    /// Tells the name of a clip that has run to its end.
    Event<const std::string&> finished;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    const AnimationClip* Find(std::string_view name) const;
    void Begin(const AnimationClip* clip);

    std::deque<AnimationClip> clips;
    std::deque<const AnimationClip*> queue;
    const AnimationClip* playing = nullptr;
    float time = 0;
    /// Starts whenever the node is shown.
    std::string autoplay;
};

}  // namespace zelto
