/*
 * Plays one arbitrary project twice in the same environment, so that anything the first stop
 * leaves behind meets the second run. Each round runs, drags from the middle of the screen to a
 * corner, stops, and then checks the list of objects.
 */
#include "support/engine/HostilePlay.h"

#include "engine/core/WObject.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Texture.h"
#include "platform/input/Input.h"
#include "support/engine/GameHost.h"
#include "support/engine/ProjectMutator.h"

namespace zelto {
namespace {

/// Low, so that runaway cloning meets the limit within a few cheap frames.
constexpr int kPoolGrowth = 20;

// Called outside `Contain`, so that its exceptions reach the caller.
void CheckStopped(const WEnvironmentManager& environment) {
    if (environment.ActiveClonedObjects() != 0) throw std::logic_error("A clone outlived its run");
    for (const WObject* object : environment.Objects()) {
        if (!object->IsAlive()) throw std::logic_error("A destroyed object is listed");
    }
}

}  // namespace

void PlayHostileProject(TestRuntime& runtime, const std::string& projectText) {
    GameHost host(runtime);
    const std::string png = Texture::Create(30, 20, Pixel::From(Color::White()))->EncodePng();
    host.assets[std::string(ProjectMutator::kImageId)].assign(png.begin(), png.end());
    // A refused project is an accepted outcome, and there is nothing to play.
    if (!host.Load(projectText)) return;

    WEnvironmentManager& environment = host.Environment();
    environment.Pools().maxGrowth = kPoolGrowth;
    for (const int frames : {6, 2}) {
        Contain([&] { environment.Run(); });
        Input::I().FeedMouseMove(Screen::I().Size() / 2.0f);
        // The button stays down over the frames that follow, so the next move is a drag.
        Input::I().FeedMouseButton(0, true);
        runtime.RunFrames(frames);
        Input::I().FeedMouseMove(Vec2(0));
        runtime.RunFrame();
        Input::I().FeedMouseButton(0, false);
        runtime.RunFrame();
        Contain([&] { environment.Stop(); });
        CheckStopped(environment);
    }
}

}  // namespace zelto
