#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Node.h"

/// Makes the builder's widgets as they look when new. Each function answers the root of a fresh hierarchy, at the top
/// of the scene.
namespace zelto::ZB_DefaultControls {

/// Any of them may be null, which gives a plain image.
struct Resources {
    SpritePtr standard, checkmark, dropdown, mask;
};

Node& CreateButton(const Resources& resources);
/// It starts on.
Node& CreateToggle(const Resources& resources);
/// With three sample options.
Node& CreateDropdown(const Resources& resources);
Node& CreateWindow();
Node& CreateWindowManager();

/// Moves `child` under `parent`, if there is one, keeping its local placement; its whole tree takes the parent's layer.
void SetParentAndAlign(Node& child, Node* parent);

}  // namespace zelto::ZB_DefaultControls
