#include "platform/scene/Runtime.h"

#include "platform/core/LogFeed.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/FramePhases.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"

namespace zelto {

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed) {
    // Made first, so that they outlast every other service.
    Service<LogFeed>();
    Provide(std::move(clock));
    Service<Random>().Seed(seed);
    Service<Time>();
    Service<FramePhases>();
    Service<Application>();
    Service<Scene>();
    Service<Scheduler>();
}

Runtime::~Runtime() {
    Scene& scene = Service<Scene>();
    scene.NotifyQuit();
    Service<Application>().quitting.Raise();
    scene.Clear();
    Service<Scheduler>().DropAll();
    Service<LogFeed>().Deliver();
    scene.Clear();  // What the last destructors and log listeners brought back to life.
    EndServices();
}

void Runtime::RunFrame() {
    Time& time = Service<Time>();
    Scene& scene = Service<Scene>();
    Scheduler& scheduler = Service<Scheduler>();
    const FramePhases& phases = Service<FramePhases>();

    // A scene asked for before the first frame is built before it, so that the first frame drawn shows it.
    if (Time::FrameCount() == 0) scene.FinishLoad();
    time.BeginFrame(Service<Clock>().Seconds());
    phases.replies.Raise();
    phases.input.Raise();
    while (time.TakePhysicsStep()) {
        scene.Run(scene.physicsSteps);
        phases.physicsStep.Raise();
        scheduler.ResumeDue(Wait::Kind::PhysicsStep);
    }
    scene.Run(scene.updates);
    phases.rules.Raise();
    scheduler.ResumeDue(Wait::Kind::NextFrame);
    scene.Run(scene.lateUpdates);
    phases.layout.Raise();
    phases.draw.Raise();
    scheduler.ResumeDue(Wait::Kind::EndOfFrame);
    scene.FinishDestruction();
    scene.FinishLoad();
    if (auto* preferences = FindService<Preferences>()) preferences->Flush();
    Service<LogFeed>().Deliver();
}

}  // namespace zelto
