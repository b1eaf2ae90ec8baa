/*
 * Follows a camera, a particle burst and a trail through a few frames and compares the state they
 * would be drawn from. All of them depend on their node: moving it or a parent moves them, and
 * hiding it takes them out or starts them afresh.
 */
#include "support/driver.h"

namespace pellido {
namespace {

struct RenderTest : testing::Test {
  Driver driver;
  Node& world = Scenes().PersistentRoot().AddChild("World");
};

TEST_F(RenderTest, TheCameraMapsTheWorldOntoTheCanvasAndFollowsItsParent) {
  Node& rig = world.AddChild("Rig", {10, 0});
  auto& camera = rig.AddChild("Camera", {0, 2}).Add<Camera>();
  camera.zoom = 4;
  EXPECT_EQ(Camera::Main(), &camera);
  // Rig (10, 0) plus camera (0, 2) looks at (10, 2), which lands on the canvas origin, its centre.
  EXPECT_EQ(camera.WorldToCanvas({10, 2}), Vec2());
  EXPECT_EQ(camera.WorldToCanvas({10, 6}), Vec2(0, kCanvasSize.y / 2)) << "zoom is half the view's height";
  EXPECT_LT(Distance(camera.CanvasToWorld(camera.WorldToCanvas({3, -7})), {3, -7}), 1e-4f);
  rig.position.x = 12;  // a shake on the parent moves the view
  EXPECT_EQ(camera.WorldToCanvas({12, 2}), Vec2());
  camera.node().Hide();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, ParticlesBurstLiveTheirLifeAndPlayAgainWhenShown) {
  // Equal life bounds give every spark exactly 0.5 s, so the burst is alive at 0.4 s and gone at
  // 0.6 s.
  auto& sparks = world.AddChild("Sparks").Add<ParticleEmitter>(ParticleStyle{.burst = 12, .life = {0.5f, 0.5f}});
  EXPECT_TRUE(sparks.IsPlaying());
  driver.RunFor(0.4f);
  EXPECT_TRUE(sparks.IsPlaying());
  driver.RunFor(0.2f);
  EXPECT_FALSE(sparks.IsPlaying());
  sparks.node().Hide().Show();
  EXPECT_TRUE(sparks.IsPlaying());
}

TEST_F(RenderTest, ATrailFollowsItsNodeAndFadesBehindIt) {
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
  Node& comet = canvas.AddChild("Comet");
  auto& trail = comet.Add<Trail>(0.25f, 20.f, kWhite);
  MoveTo(comet, {400, 0}, 1).Eased(Ease::Linear);
  driver.RunFor(0.5f);
  ASSERT_GE(trail.points.size(), 2u);
  EXPECT_NEAR(trail.points.front().x, 200, 1e-2f);
  // At 400 units a second, 0.25 s of trail is 100 long. The allowance of 10 covers the 6.7 units
  // moved in one frame.
  EXPECT_NEAR(trail.points.front().x - trail.points.back().x, 100, 10) << "a quarter second of travel";
  EXPECT_GT(driver.Draw().vertices.size(), 0u);
  comet.Hide().Show();
  // Old points must be dropped on hiding, or a node shown elsewhere would draw a streak from its
  // former place.
  EXPECT_LE(trail.points.size(), 1u);
}

}  // namespace
}  // namespace pellido
