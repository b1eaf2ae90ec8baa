/*
 * Places colliders, steps the physics and compares contacts and overlap queries with distances
 * worked out by Box2D or by hand. A sensor is its own listener and logs every event it receives,
 * so the length and order of the log show missed or doubled contacts. Shapes are segments with a
 * radius around them, and two of them touch when the distance between the segments is less than
 * the sum of the radii.
 */
#include <box2d/b2_distance.h>

#include "support/driver.h"

namespace pellido {
namespace {

struct Sensor : Collider, ContactListener {
  // Without this the events would have nowhere to go; the collider reports to whatever listener it
  // is given.
  Sensor() { listener = this; }
  void OnTriggerEnter(Collider& other) override {
    entered.insert(&other);
    log += "enter ";
    if (despawnsOnEnter) Despawn(node());
  }
  void OnTriggerStay(Collider&) override { log += "stay "; }
  void OnCollisionEnter(Collider&) override { log += "bump "; }
  void OnCollisionStay(Collider&) override { ++restingSteps; }

  std::set<Collider*> entered;
  std::string log;
  int restingSteps = 0;
  bool despawnsOnEnter = false;
};

// The distance between two convex point sets according to Box2D.
float ReferenceDistance(const std::vector<b2Vec2>& first, const std::vector<b2Vec2>& second) {
  b2DistanceInput input;
  input.proxyA.Set(first.data(), int(first.size()), 0);
  input.proxyB.Set(second.data(), int(second.size()), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // Measures between the bare segments; callers subtract the radii themselves. A negative result
  // then means overlap.
  input.useRadii = false;
  // Box2D reads the cache as a first guess, so its count must be zero on a first call.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

std::vector<b2Vec2> Ends(const Shape& shape) { return {{shape.a.x, shape.a.y}, {shape.b.x, shape.b.y}}; }

struct PhysicsTest : testing::Test {
  Driver driver;
  Node& world = Scenes().PersistentRoot().AddChild("World");

  Sensor& Add(Vec2 position, bool isTrigger) {
    Sensor& sensor = Spawn<Sensor>(world, "Sensor");
    sensor.node().position = position;
    sensor.isTrigger = isTrigger;
    return sensor;
  }
};

TEST_F(PhysicsTest, ContactsAndQueriesAgreeWithBox2dOnRandomShapes) {
  // Closer than this, rounding in the two calculations may decide differently, so such pairs are
  // not compared.
  constexpr float kTooCloseToCall = 1e-3f;
  std::vector<Sensor*> all;
  for (int i = 0; i < 400; ++i) {
    // Wider than the grid, with a few shapes longer than it.
    Sensor& sensor = *all.emplace_back(&Add(Rng().InsideUnitCircle() * 45, true));
    sensor.radius = Rng().Range(0.1f, 2.f);
    sensor.length = i % 50 == 0 ? 90 : Rng().Range(0.f, 8.f);
    sensor.node().Scaled(Rng().Range(0.5f, 2.f)).rotation = Rng().Range(0.f, 360.f);
  }
  driver.Step();
  // A centre and a full size: x from -10 to 20 and y from -5 to 5, the corners given to Box2D
  // below.
  const std::vector<Collider*> inBox = Physics().OverlapBox({5, 0}, {30, 10});
  const std::vector<Collider*> inCircle = Physics().OverlapCircle({-3, 2}, 12);
  const auto check = [&](bool found, float clearance) {
    if (std::abs(clearance) > kTooCloseToCall) EXPECT_EQ(found, clearance < 0);
  };
  for (Sensor* sensor : all) {
    const Shape shape = sensor->WorldShape();
    check(std::count(inBox.begin(), inBox.end(), sensor),
          ReferenceDistance(Ends(shape), {{-10, -5}, {20, -5}, {20, 5}, {-10, 5}}) - shape.radius);
    check(std::count(inCircle.begin(), inCircle.end(), sensor),
          ReferenceDistance(Ends(shape), {{-3, 2}}) - shape.radius - 12);
    for (Sensor* other : all) {
      const Shape second = other->WorldShape();
      if (other != sensor)
        check(sensor->entered.contains(other),
              ReferenceDistance(Ends(shape), Ends(second)) - shape.radius - second.radius);
    }
    // After a single step the log may hold only enters, one for each collider in the set. A
    // repeated enter or an early stay would make it longer.
    EXPECT_EQ(sensor->log.size(), sensor->entered.size() * std::string("enter ").size())
        << "one event for each contact";
  }
}

TEST_F(PhysicsTest, ShapesFollowScaleAndRotation) {
  Sensor& beam = Add({}, true);
  beam.length = 4;
  beam.offset = {0, 2};
  // The offset (0, 2), doubled and turned by 90 degrees, puts the centre at (-4, 0). The beam, 4
  // long with its round ends included, becomes 8 and lies along x from -8 to 0; its radius of 0.5
  // becomes 1. No step runs here, so queries must use the current pose.
  world.Scaled(2).rotation = 90;
  EXPECT_EQ(Physics().OverlapCircle({-7.9f, 0}, 0).size(), 1u);
  EXPECT_EQ(Physics().OverlapCircle({-8.1f, 0}, 0).size(), 0u);
  EXPECT_EQ(Physics().OverlapCircle({-4, 0.9f}, 0).size(), 1u);
}

TEST_F(PhysicsTest, SolidsPartByMassAndRestInContact) {
  Sensor &light = Add({0, 0}, false), &heavy = Add({0.6f, 0}, false);
  heavy.mass = 3;
  driver.Step(30);
  // Two radii of 0.5 need a distance of 1, but the centres are 0.6 apart. The missing 0.4 is
  // shared 3 to 1 against the masses: the light one moves 0.3, the heavy one 0.1.
  EXPECT_NEAR(light.node().position.x, -0.3f, 0.01f);
  EXPECT_NEAR(heavy.node().position.x, 0.7f, 0.01f);
  EXPECT_EQ(light.log, "bump ");
  // The first of the 30 steps is the bump, the other 29 are rests.
  EXPECT_EQ(light.restingSteps, 29);
}

TEST_F(PhysicsTest, AShotThatDespawnsOnContactHitsOnceAndEntersAgainWhenReused) {
  // The shot overlaps both solids, which are 1.2 apart and do not touch each other. Once it
  // despawns on the first contact, the second must not be reported.
  Sensor &first = Add({0.6f, 0}, false), &second = Add({-0.6f, 0}, false), &shot = Add({}, true);
  shot.despawnsOnEnter = true;
  driver.Step();
  EXPECT_EQ(shot.log, "enter ");
  // The same object comes back with its log and flag as they were, hence the flag reset below and
  // the leading "enter " in the next log.
  ASSERT_EQ(&Add({}, true), &shot);
  shot.despawnsOnEnter = false;
  driver.Step(2);
  EXPECT_EQ(shot.log, "enter enter enter stay stay ");
  EXPECT_THAT(shot.entered, testing::UnorderedElementsAre(&first, &second));
}

}  // namespace
}  // namespace pellido
