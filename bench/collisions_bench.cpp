/*
 * Times the engine's own physics step on a crowd of circles crossed by shots and compares it with
 * Box2D's step on the same layout. Starting places, radii, movement and the timing loop come from
 * crowd.h, so both sides are driven by the same rules. The crowd size arrives as the benchmark's
 * argument and becomes part of the counters' names.
 */
#include <benchmark/benchmark.h>

#include "benchmarks.h"
#include "crowd.h"
#include "support/driver.h"

namespace bench {
namespace {

using namespace engine;

constexpr Layers kCrowdLayer = 1, kShotLayer = 2;

struct CountingListener final : ContactListener {
  int events = 0;
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnTriggerStay(Collider&) override { ++events; }
  void OnCollisionEnter(Collider&) override { ++events; }
  void OnCollisionStay(Collider&) override { ++events; }
};

// Every contact is reported, those within the crowd too, which is more than the game asks for.
double OurStepMilliseconds(int crowdSize) {
  pellido::Driver driver;
  CountingListener listener;
  const auto addCircle = [&](Node& parent, Vec2 position, float radius, Layers layer) {
    auto& collider = parent.AddChild("Circle", position).Add<Collider>(radius);
    collider.layer = layer;
    collider.isTrigger = layer == kShotLayer;
    // No collider listens to the shot layer, so shots that overlap one another ask for no events.
    collider.listensTo = kCrowdLayer;
    collider.listener = &listener;
  };
  Node& crowd = Scenes().PersistentRoot().AddChild("Crowd");
  Node& shots = Scenes().PersistentRoot().AddChild("Shots");
  for (int i = 0; i < crowdSize; ++i) addCircle(crowd, CrowdStart(i), kCrowdRadius, kCrowdLayer);
  for (int i = 0; i < kShotCount; ++i) addCircle(shots, ShotPosition(i, 0), kShotRadius, kShotLayer);

  const auto move = [&](int step) {
    for (Node* member : crowd.Children()) member->position = Pressed(member->position);
    for (int i = 0; i < kShotCount; ++i) shots.Child(i).position = ShotPosition(i, step);
  };
  return MedianStep(move, [] { Physics().Step(); });
}

void Collisions(benchmark::State& state) {
  const auto crowdSize = static_cast<int>(state.range(0));
  for ([[maybe_unused]] auto once : state) {
    const double ours = OurStepMilliseconds(crowdSize);
    state.counters[fmt::format("collisions_ms_{}", crowdSize)] = ours;
    // Box2D's time over ours, so above 1 means ours is faster: 3 ms against 1.5 ms gives 2.
    state.counters[fmt::format("collisions_vs_box2d_{}", crowdSize)] = Box2dStepMilliseconds(crowdSize) / ours;
  }
}

}  // namespace

void RegisterCollisionBenchmarks() {
  // One iteration is enough, since each run already takes a median over hundreds of steps.
  benchmark::RegisterBenchmark("Collisions", Collisions)->Arg(500)->Arg(2000)->Iterations(1);
}
}  // namespace bench
