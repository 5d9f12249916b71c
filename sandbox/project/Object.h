#pragma once

#include <string_view>

#include "sandbox/project/Behavior.h"

namespace sandbox::project {

/// A scene object's record, made by `Project::AddObject`. Copies edit the same record.
/// Lengths are metres, and an image of 300 pixels is one metre wide.
class Object {
public:
    /// Sets a property of its Base behaviour; the next ones are the common cases.
    Object Set(std::string_view property, const Value& value) const;
    Object At(float x, float y) const { return Set("Position", zelto::Vec3(x, y, 0)); }
    Object Scale(float x, float y) const { return Set("Scale", zelto::Vec3(x, y, 1)); }
    Object Rotation(float degrees) const { return Set("Rotation", degrees); }
    Object Class(std::string_view objectClass) const { return Set("Group", objectClass); }
    Object Hidden() const { return Set("Hidden", true); }
    /// "Scene", "Background" or "User Interface".
    Object Layer(std::string_view layer) const { return Set("Layer", layer); }

    /// A collider of its own size. Without one, the collider is a box around what the object draws, or 1 x 1.
    Object Box(float width, float height) const;
    Object Circle(float radius) const;
    /// Reports contacts but stops nothing. Two objects that no physics moves meet only if one of them is a trigger.
    Object Trigger() const { return Set("Solid", false); }
    Object NoCollider() const { return Set("Collider Active", false); }

    /// Adds a behaviour. Rules address it by `name`, which is as a rule its class's default name.
    Object With(std::string_view className, std::string_view name, const Properties& properties = {}) const;
    Object With(const Behavior& behavior) const;

    /// These also list the asset for the preload. `depth` runs from 0, at the back, to 100.
    Object Sprite(std::string_view assetId, int depth = 0, Properties properties = {}) const;
    Object Gif(std::string_view assetId, int depth = 0, Properties properties = {}) const;
    /// Without an asset, it plays the built-in sound called `name`.
    Object Sound(std::string_view name, std::string_view assetId = {}, Properties properties = {}) const;

    /// The members of a group move with its owner and lend it their shapes.
    Object OwnsGroup(std::string_view groupId) const { return Set("GroupOwnerID", groupId); }
    Object InGroup(std::string_view groupId) const;

    const Json& Record() const { return record; }

private:
    friend class Project;
    Object(std::string_view name, Json sceneAssets);

    Behavior base;
    Json record;
    Json sceneAssets;
};

/// Adds an entry to a scene's "Assets" unless the id is there.
void ListAsset(Json sceneAssets, std::string_view type, std::string_view assetId);

}  // namespace sandbox::project
