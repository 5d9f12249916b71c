#pragma once

#include <string>

#include "engine/core/WBehavior.h"

namespace zelto {

class LineRenderer;

/// Base of the behaviours that tie the object named in "Join To" to their own and draw a line to it. An object may
/// carry several of a class, so each is named by a prefix and its number, and keeps its line on a child node.
class LinedJointBehavior : public WBehavior {
protected:
    explicit LinedJointBehavior(const char* namePrefix) : namePrefix(namePrefix) {}

    /// Registers the class and "Join To", with its two actions.
    static void DescribeJoining(BehaviorTable& table, const char* className, const char* icon);
    static void DescribeCollisions(BehaviorTable& table);
    /// Registers "PathWidth" and "PathColor".
    static void DescribeLine(BehaviorTable& table, Color color = {0, 0, 1, 1});

    virtual void UnJoin() { SetProperty("Join To", {}); }

    /// The object named in "Join To", or null; never its own.
    WSceneObject* Target() const;

    void ShowLine(bool shown);
    /// Redraws the line if it is shown. False when the other object is missing, which leaves the line as it was.
    bool DrawLine(float depth = 0);

    void BehaviorSetup() override;

    /// Two behaviours that come to have one name share it, so it may be gone.
    Ref<LineRenderer> lineRenderer;

private:
    void OnBehaviorDestroyed() override { Clean(); }
    void Clean();

    const char* namePrefix;
};

}  // namespace zelto
