/*
 * Holds the current play scene in a service, so that code which knows only the interface can find
 * it.
 */
#include "app/common/PlayScene.h"

#include "platform/core/Services.h"

namespace zelto {
namespace {

struct Loaded {
    Ref<PlayScene> scene;
};

}  // namespace

PlayScene* PlayScene::IfLoaded() {
    const Loaded* loaded = FindService<Loaded>();
    return loaded ? loaded->scene.Get() : nullptr;
}

void PlayScene::Register(const Tracked& owner) {
    Service<Loaded>().scene = Ref<PlayScene>(this, &owner);
}

void PlayScene::Unregister() {
    // Clears the entry only while it still names this scene, so one that unregisters late cannot
    // wipe out a successor that has already registered.
    if (Loaded* loaded = FindService<Loaded>(); loaded && loaded->scene == this) loaded->scene = nullptr;
}

}  // namespace zelto
