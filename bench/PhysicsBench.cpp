/*
 * Times physics steps of one bin of bodies, built once from the app's nodes and colliders and once
 * directly in Box2D, so that the two can be compared. Bin describes the bodies for both, and each
 * lets the pile settle before timing. A last benchmark times a crowd of colliders without
 * contacts.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "support/TestRuntime.h"

namespace zelto {
namespace {

// Both counts are fixed because the cost of a step changes as the pile settles: each side measures
// the same stretch, steps 201 to 700.
constexpr int kSettlingSteps = 200;
constexpr int kMeasuredSteps = 500;

struct Item {
    Vec2 position, size;
    bool isRound, isDynamic;
};

/// 500 boxes and circles in a bin.
std::vector<Item> Bin() {
    // The floor and two walls; the flags left out are false, which makes them kinematic boxes. The
    // floor's top is at y = 0.
    std::vector<Item> items{{{0, -2}, {60, 4}}, {{-28, 50}, {4, 100}}, {{28, 50}, {4, 100}}};
    for (int i = 0; i < 500; ++i) {
        // Twenty to a row, odd rows shifted: item 25 is at x = 5 * 2.4 - 23 + 0.7 = -10.3 and y =
        // 4.4. The spacing of 2.4 keeps items of size 2 apart at the start.
        items.push_back({{i % 20 * 2.4f - 23 + i / 20 % 2 * 0.7f, 2 + i / 20 * 2.4f}, Vec2(2), i % 2 == 1, true});
    }
    return items;
}

void Ours(benchmark::State& state) {
    TestRuntime runtime;
    Time::SetTargetFrameRate(50);
    int reports = 0;
    for (const Item& item : Bin()) {
        Node& node = Node::Create("Item");
        node.SetPosition(Vec3(item.position, 0));
        node.SetLocalScale(Vec3(item.size, 1));
        Body& body = node.AddComponent<Body>();
        if (item.isRound) {
            node.AddComponent<CircleCollider>();
        } else {
            node.AddComponent<BoxCollider>();
        }
        body.SetKinematic(!item.isDynamic);
        for (auto* event : {&body.contactBegan, &body.contactStayed, &body.contactEnded}) {
            event->Subscribe(&runtime, [&](const Contact&) { ++reports; });
        }
    }
    runtime.RunFrames(kSettlingSteps);
    for (auto _ : state) runtime.RunFrame();
    benchmark::DoNotOptimize(reports);
}
BENCHMARK(Ours)->Name("physics/ours")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

void Bare(benchmark::State& state) {
    b2World world({0, Physics::kGravity});
    // A pile at rest would otherwise fall asleep and cost almost nothing.
    world.SetAllowSleeping(false);
    for (const Item& item : Bin()) {
        b2BodyDef body;
        body.type = item.isDynamic ? b2_dynamicBody : b2_kinematicBody;
        body.position = {item.position.x, item.position.y};
        body.angularDamping = 0.05f;
        b2CircleShape circle;
        circle.m_radius = item.size.x / 2;
        b2PolygonShape box;
        box.SetAsBox(item.size.x / 2, item.size.y / 2);
        b2FixtureDef fixture;
        fixture.shape = item.isRound ? static_cast<b2Shape*>(&circle) : &box;
        // Gives each dynamic item a mass of 1: a circle of radius 1 has the area pi, a box of 2 by
        // 2 the area 4.
        fixture.density = 1 / (item.isRound ? b2_pi : 4);
        fixture.friction = PhysicsMaterial{}.friction;
        world.CreateBody(&body)->CreateFixture(&fixture);
    }
    const auto step = [&] { world.Step(Time::kFixedStep, 30, 3); };
    for (int i = 0; i < kSettlingSteps; ++i) step();
    for (auto _ : state) step();
}
BENCHMARK(Bare)->Name("physics/box2d")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

/// A step with 10,000 solid kinematic bodies, which nothing can touch.
void Untouchable(benchmark::State& state) {
    TestRuntime runtime;
    Time::SetTargetFrameRate(50);
    for (int i = 0; i < 10'000; ++i) Node::Create("Item").AddComponent<BoxCollider>();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(Untouchable)->Name("physics/untouchable")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
