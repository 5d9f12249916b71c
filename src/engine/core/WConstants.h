#pragma once

#include <string>

namespace zelto::WConstants {

/// The layers of nodes. The main camera draws 0, 11, 12 and 13, the interface camera 8; 9 is the game builder's.
inline constexpr int SceneDefaultLayer = 0;
inline constexpr int SceneUILayer = 8;
inline constexpr int EditorLayer = 9;
inline constexpr int SceneBGLayer = 13;
inline constexpr int kExtraSceneLayers[] = {11, 12};

/// The scale of the root node: properties are in metres, the world and the physics in scene units.
inline constexpr float kUnitsPerMetre = 10;
/// Of every image in a game, in its object's local units.
inline constexpr float kPixelsPerUnit = 300;
/// How far one step of "Depth Index" moves a node along z.
inline constexpr float kZPerDepthIndex = -0.001f;

/// A random identifier, made once and kept in the preferences.
std::string DeviceId();

}  // namespace zelto::WConstants
