#pragma once

#include <string>
#include <vector>

namespace zelto {

class WSceneObject;

/// Scene objects that hang under an owner and move, turn and collide as one. Not an object class.
/// A group ends with its owner, and a destroyed member leaves it, so all its pointers are alive.
struct WObjectGroup {
    std::string groupID;
    WSceneObject* owner = nullptr;
    /// In the order they joined.
    std::vector<WSceneObject*> groupObjects;
};

}  // namespace zelto
