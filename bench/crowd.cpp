/*
 * Supplies the movement rules and the timing loop that the collision benchmarks share, and the
 * Box2D side of the comparison. Places are pure functions of an index, a step or a former place,
 * so another engine can replay the same scene. MedianStep alternates an untimed move with the
 * timed work.
 */
#include "crowd.h"

#include <box2d/box2d.h>

#include <chrono>

#include "engine/time/time.h"
#include "support/crowded_run.h"

namespace bench {
namespace {

using engine::kPhysicsStep;
using engine::Vec2;

constexpr float kWalkSpeed = 1;
constexpr float kShotSpeed = 8, kShotRange = 12;
constexpr float kCrowdSpacing = 0.36f;
constexpr float kGoldenAngle = 137.508f;  // spreads the shots like the crowd
constexpr int kPackingSteps = 240, kTimedSteps = 300;

struct CountingListener : b2ContactListener {
  int events = 0;
  void BeginContact(b2Contact*) override { ++events; }
};

b2Body* AddCircle(b2World& world, Vec2 position, float radius, bool isShot) {
  b2BodyDef definition;
  // Box2D makes no contacts between two kinematic bodies, so shots meet the crowd but never each
  // other; as sensors they pass through without pushing.
  definition.type = isShot ? b2_kinematicBody : b2_dynamicBody;
  definition.position = {position.x, position.y};
  definition.fixedRotation = true;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1;
  fixture.friction = 0;
  fixture.isSensor = isShot;
  b2Body* body = world.CreateBody(&definition);
  body->CreateFixture(&fixture);
  return body;
}

}  // namespace

Vec2 CrowdStart(int index) { return pellido::SpiralPlace(index, kCrowdSpacing); }

Vec2 Pressed(Vec2 position) { return position - position.Normalized() * (kWalkSpeed * kPhysicsStep); }

Vec2 ShotPosition(int index, int step) {
  // Shots start evenly spread along the range and wrap round at its end. Shot 150 of 300 starts 12
  // * 150 / 300 = 6 out, flies the other 6 and begins again at the centre.
  const float flown = kShotRange * float(index) / kShotCount + float(step) * kShotSpeed * kPhysicsStep;
  return engine::DirectionOf(float(index) * kGoldenAngle) * engine::Repeat(flown, kShotRange);
}

double MedianStep(const std::function<void(int step)>& prepare, const std::function<void()>& work) {
  std::vector<double> times;
  for (int step = 0; step < kPackingSteps + kTimedSteps; ++step) {
    prepare(step);
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    // The first 240 steps still run in full, as they pack the crowd, but their times are dropped.
    if (step >= kPackingSteps) times.push_back(taken.count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double Box2dStepMilliseconds(int crowdSize) {
  CountingListener listener;
  b2World world({0, 0});
  // Bodies at rest would otherwise fall asleep and be skipped, which would make the step look
  // cheaper.
  world.SetAllowSleeping(false);
  world.SetContactListener(&listener);
  std::vector<b2Body*> crowd, shots;
  for (int i = 0; i < crowdSize; ++i) crowd.push_back(AddCircle(world, CrowdStart(i), kCrowdRadius, false));
  for (int i = 0; i < kShotCount; ++i) shots.push_back(AddCircle(world, ShotPosition(i, 0), kShotRadius, true));

  const auto place = [](b2Body* body, Vec2 position) { body->SetTransform({position.x, position.y}, 0); };
  const auto move = [&](int step) {
    for (b2Body* body : crowd) place(body, Pressed({body->GetPosition().x, body->GetPosition().y}));
    for (int i = 0; i < kShotCount; ++i) place(shots[i], ShotPosition(i, step));
  };
  return MedianStep(move, [&] { world.Step(kPhysicsStep, 8, 3); });
}

}  // namespace bench
