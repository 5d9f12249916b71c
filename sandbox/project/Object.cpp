/*
 * Builds a scene object's record as a list of behaviours, with the Base behaviour first. Property
 * setters append to Base, while the drawing, sound and group methods append behaviours of their
 * own. The object also holds the scene's asset list, so adding a picture or sound enters its id
 * there.
 */
#include "sandbox/project/Object.h"

#include "platform/core/Format.h"

namespace sandbox::project {

// `base` must be initialised before `record`, which embeds its record. They share that JSON, so
// later calls to `Set` show up in the object.
Object::Object(std::string_view name, Json sceneAssets)
    : base("WBaseBehavior", "Base", {{"Name", name}}),
      record(Json::Object({{"Object Name", name}, {"Object Behaviors", Json::Array({base.Record()})}})),
      sceneAssets(std::move(sceneAssets)) {}

Object Object::Set(std::string_view property, const Value& value) const {
    base.Set(property, value);
    return *this;
}

Object Object::Box(float width, float height) const {
    return Set("Edit Collider", true).Set("Collider Size", zelto::Vec3(width, height, 1));
}

Object Object::Circle(float radius) const {
    return Set("Edit Collider", true).Set("Collider", "Circle").Set("Collider Radius", zelto::ToText(radius));
}

Object Object::With(std::string_view className, std::string_view name, const Properties& properties) const {
    return With(Behavior(className, name, properties));
}

Object Object::With(const Behavior& behavior) const {
    record["Object Behaviors"].Add(behavior.Record());
    return *this;
}

Object Object::Sprite(std::string_view assetId, int depth, Properties properties) const {
    ListAsset(sceneAssets, "Sprite", assetId);
    // Put in front so that the caller's properties come later and win: a "Depth Index" among them
    // overrides `depth`.
    properties.insert(properties.begin(), {{"SpriteUUID", assetId}, {"Depth Index", depth}});
    return With("WSpriteBehavior", "Sprite", properties);
}

Object Object::Gif(std::string_view assetId, int depth, Properties properties) const {
    ListAsset(sceneAssets, "Gif", assetId);
    properties.insert(properties.begin(), {{"GifUUID", assetId}, {"Depth Index", depth}});
    return With("WGifBehavior", "Gif", properties);
}

// The result lists the asset id, if there is one, then the sound's name, then the caller's
// properties, which can override both.
Object Object::Sound(std::string_view name, std::string_view assetId, Properties properties) const {
    properties.insert(properties.begin(), {"SoundName", name});
    if (!assetId.empty()) {
        ListAsset(sceneAssets, "Sound", assetId);
        properties.insert(properties.begin(), {"AudioUUID", assetId});
    }
    return With("WSoundBehavior", name, properties);
}

Object Object::InGroup(std::string_view groupId) const {
    return With("WGroupBehavior", "WGroupBehavior", {{"GroupID", groupId}});
}

// Entries are compared by id alone, so an id already listed under another type is not added again.
// `sceneAssets` is a copy that edits the scene's own list.
void ListAsset(Json sceneAssets, std::string_view type, std::string_view assetId) {
    for (const Json& entry : sceneAssets.Items()) {
        if (entry["Asset UUID"].AsString() == assetId) return;
    }
    sceneAssets.Add(Json::Object({{"Asset Type", type}, {"Asset UUID", assetId}}));
}

}  // namespace sandbox::project
