/*
 * Plays clips by sampling their curves at a running time and writing the values to the target
 * nodes. `Play` and the queue both start a clip through `Begin`, and `Update` then advances it,
 * makes the calls whose time has come and picks what follows. `playing` and the queue point into
 * `clips`, a deque, so adding clips at its end leaves them valid.
 */
#include "platform/widgets/ClipPlayer.h"

#include "platform/scene/Time.h"
#include "platform/widgets/CanvasGroup.h"

namespace zelto {
namespace {

void Write(Node& node, AnimationClip::Property property, float value) {
    using enum AnimationClip::Property;
    const Vec3 scale = node.LocalScale();
    switch (property) {
        case X:
        case Y: {
            // Both coordinates are read and one is replaced, so separate tracks can drive X and Y.
            RectTransform& rect = RectTransform::Of(node);
            Vec2 position = rect.AnchoredPosition();
            position[property == X ? kHorizontal : kVertical] = value;
            return rect.SetAnchoredPosition(position);
        }
        case Scale: return node.SetLocalScale({value, value, scale.z});
        case ScaleX: return node.SetLocalScale({value, scale.y, scale.z});
        case ScaleY: return node.SetLocalScale({scale.x, value, scale.z});
        case Rotation: return node.SetLocalAngle(value);
        case Alpha: return node.GetOrAddComponent<CanvasGroup>().SetAlpha(value);
    }
}

}  // namespace

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
    // A call after the last key lengthens the clip, so it is still reached.
    for (const Call& call : calls) length = std::max(length, call.time);
    return length;
}

void AnimationClip::Sample(float time) const {
    for (const Track& track : tracks) {
        // A track whose target is gone is passed over.
        if (track.target) Write(*track.target, track.property, track.curve.Evaluate(time));
    }
}

const AnimationClip* ClipPlayer::Find(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

float ClipPlayer::Length(std::string_view name) const {
    const AnimationClip* clip = Find(name);
    return clip ? clip->Length() : 0;
}

void ClipPlayer::Play(std::string_view name) {
    // Checked before `Stop`, so an unknown name leaves the current clip and the queue alone.
    if (!Find(name)) return;
    Stop();
    Begin(Find(name));
}

void ClipPlayer::PlayQueued(std::string_view name) {
    if (!playing) return Play(name);
    if (const AnimationClip* clip = Find(name)) queue.push_back(clip);
}

void ClipPlayer::JumpToEnd(std::string_view name) {
    // Stops even if no clip has the name.
    Stop();
    if (const AnimationClip* clip = Find(name)) clip->Sample(clip->Length());
}

void ClipPlayer::Stop() {
    playing = nullptr;
    queue.clear();
}

void ClipPlayer::Begin(const AnimationClip* clip) {
    playing = clip;
    time = 0;
    clip->Sample(0);
}

void ClipPlayer::OnEnable() {
    // A clip that is already playing takes precedence over the automatic one.
    if (!playing) Play(autoplay);
}

void ClipPlayer::Update() {
    if (!playing || Time::Delta() <= 0) return;
    const AnimationClip& clip = *playing;
    const float from = time, to = time + Time::Delta();
    time = to;
    clip.Sample(to);
    for (const auto& call : clip.calls) {
        // Each step covers `from` up to but not including `to`. With steps at 0, 0.5 and 1.0, a
        // call at 0.5 is made in the second step only.
        if (call.time < from || call.time >= to) continue;
        Contain(call.action);
        // The action may have stopped the player or started a clip. Restarting this same clip
        // shows only in `time`, which is then 0 instead of `to`.
        const bool wasReplaced = playing != &clip || time != to;
        if (wasReplaced) return;
    }
    // Ends only once past the length, so that a call exactly at the end has been made.
    if (to <= clip.Length()) return;

    // A waiting clip goes before looping, so queueing one ends a loop after its current round.
    // Looping starts again from 0 and does not raise `finished`.
    if (!queue.empty()) {
        Begin(queue.front());
        queue.pop_front();
    } else if (clip.loop) {
        time = 0;
        return;
    } else {
        playing = nullptr;
    }
    // Raised last, so a listener that plays another clip is not overruled here.
    finished.Raise(clip.name);
}

}  // namespace zelto
