// The arena as the player sees it: the camera that zooms, follows and shakes, the floor's colours and bounds, the
// touch timer, and the joystick that steers.
#include "battle/battle_stage.h"
#include "battle/field/object_manager.h"
#include "battle/run/arena_ground.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/touch_manager.h"
#include "battle/run_stage.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/lobby_pattern_script.h"

namespace pellido {
namespace {

// `run` is declared first because members are built in that order: its constructor has finished
// before the two references are bound to the singletons.
class ArenaTest : public ::testing::Test {
 protected:
  RunStage run;
  CameraManager& camera = CameraManager::getInstance();
  BackgroundManager& background = BackgroundManager::getInstance();
};

TEST_F(ArenaTest, TheMainSceneBringsOneOfEachManager) {
  EXPECT_EQ(Scenes().FindAll<CameraManager>().size(), 1u);
  EXPECT_EQ(Scenes().FindAll<BackgroundManager>().size(), 1u);
  EXPECT_EQ(Scenes().FindAll<TouchManager>().size(), 1u);
  EXPECT_EQ(Scenes().FindAll<ObjectManager>().size(), 1u);
  EXPECT_EQ(camera._CameraOrthographic(), CameraManager::ZOOM_LOBBY);
  EXPECT_EQ(Camera::Main(), &camera._MainCamera);
}

TEST_F(ArenaTest, ASmoothZoomEasesOverOneAndAHalfSecondsAndTheEdgesFollow) {
  camera.Zoom(7.5f, true);
  run.driver.RunFor(0.75f);
  const float halfway = camera._CameraOrthographic();
  // The zoom starts at 5, so 6.25 is the middle of the way to 7.5. A linear tween would be there
  // at 0.75 s; only an ease-out is already past it.
  EXPECT_GT(halfway, 6.25f);  // eased out: past the middle at half time
  EXPECT_LT(halfway, 7.5f);
  // The same zoom again leaves the running tween alone.
  camera.Zoom(7.5f, true);
  run.driver.Step();
  EXPECT_GT(camera._CameraOrthographic(), halfway);
  // This is about 1.57 s after the first call but only about 0.8 s after the second. Had the
  // repeated zoom restarted the tween, it would still be short of 7.5 here.
  run.driver.RunFor(0.8f);
  EXPECT_EQ(camera._CameraOrthographic(), 7.5f);
  // The edges hang from the camera's transform, so these are local heights: 1.1 times the
  // orthographic size, or 8.25 at 7.5, just beyond the view's border.
  EXPECT_FLOAT_EQ(background._BackgroundUpper.node().position.y, 7.5f * 1.1f);
  EXPECT_FLOAT_EQ(background._BackgroundBottom.node().position.y, -7.5f * 1.1f);
  EXPECT_EQ(background._BackgroundUpper.node().parent(), &camera._MainCameraTransform);
  // A zoom lands a smooth focus on its target at once.
  camera.Focus({3, 2}, true);
  run.driver.Step(3);
  // Three steps leave the smooth focus still on its way, so the exact position below can only come
  // from this unsmoothed zoom finishing it.
  camera.Zoom(3.5f, false);
  EXPECT_EQ(camera._CameraPosition(), (Vec2{3, 2}));
  EXPECT_EQ(camera._CameraOrthographic(), 3.5f);
}

TEST_F(ArenaTest, TheFollowingCameraStopsAtTheWallsButMayRiseAboveTheTop) {
  camera.Zoom(6.5f, false);
  // These are the furthest camera centres that keep the view inside the 50 by 35 arena. With a
  // zoom of 6.5, hy is 11. Only the top gets two more units: a player at y 12 is followed exactly,
  // one at 14 leaves the camera at 13, and one at -30 leaves it at -11.
  const float hx = 25 - camera._Width() / 2, hy = 17.5f - 6.5f;
  struct Case {
    Vec2 player, camera;
  };
  for (const Case& each : {Case{{0, 0}, {0, 0}}, Case{{24, 17}, {hx, hy + 2}}, Case{{-30, -30}, {-hx, -hy}},
                           Case{{5, 12}, {5, 12}}, Case{{5, 14}, {5, 13}}}) {
    camera.FocusPlayerForBackground(each.player);
    EXPECT_NEAR(camera._CameraPosition().x, each.camera.x, 1e-4f) << each.player.x;
    EXPECT_NEAR(camera._CameraPosition().y, each.camera.y, 1e-4f) << each.player.y;
  }
  // A view wider than the arena stays at one x wherever the player goes.
  camera.Zoom(50, false);
  camera.FocusPlayerForBackground({-20, 0});
  const float x = camera._CameraPosition().x;
  camera.FocusPlayerForBackground({20, 0});
  EXPECT_EQ(camera._CameraPosition().x, x);
}

TEST_F(ArenaTest, AShakeMovesTheCamerasParentAndFadesBackToRest) {
  camera.Focus({2, 1}, false);
  camera.Shake(1, 0.25f);
  run.driver.Step(3);
  EXPECT_NE(camera.node().position, Vec2{});
  EXPECT_EQ(camera._CameraPosition(), (Vec2{2, 1}));  // what the run reads never shakes
  run.driver.RunFor(0.3f);
  EXPECT_EQ(camera.node().position, Vec2{});
  // This shake is long enough to be still running two steps later, so the return to rest must come
  // from ShakeReset and not from the fade.
  camera.Shake(3, 5);
  run.driver.Step(2);
  camera.ShakeReset();
  EXPECT_EQ(camera.node().position, Vec2{});
}

TEST_F(ArenaTest, APointOnTheBorderIsOutsideTheArena) {
  EXPECT_TRUE(BackgroundManager::IsBackgroundOverPosition({25, 0}));
  EXPECT_TRUE(BackgroundManager::IsBackgroundOverPosition({0, -17.5f}));
  EXPECT_FALSE(BackgroundManager::IsBackgroundOverPosition({24.99f, 17.49f}));
}

TEST_F(ArenaTest, EachFloorsColoursShowItsOwnSpecksAndAnUnknownOneKeepsTheLast) {
  // It returns the index of each set whose specks are shown, so comparing with {2} proves both
  // that set 2 is on and that the others are off.
  const auto shownSpecks = [&] {
    std::vector<size_t> shown;
    for (size_t i = 0; i < background._BackgroundColor.size(); ++i)
      if (background._BackgroundColor[i]._ParticleSystem->node().IsShownSelf()) shown.push_back(i);
    return shown;
  };
  ASSERT_GE(background._BackgroundColor.size(), 5u);  // the floor table numbers sets 0 to 4
  background.SetBackgroundColor(2);
  EXPECT_EQ(shownSpecks(), std::vector<size_t>{2});
  EXPECT_EQ(background._Background._Floor.color, background._BackgroundColor[2]._MainColor);
  EXPECT_EQ(background._BackgroundUpper.color, background._BackgroundColor[2]._UpperGradientColor);
  background.SetBackgroundColor(99);
  // An unknown set still hides the specks of the last one; only the colours stay.
  EXPECT_TRUE(shownSpecks().empty());
  EXPECT_EQ(background._Background._Floor.color, background._BackgroundColor[2]._MainColor);
}

TEST_F(ArenaTest, AHoldOfHalfASecondIsATapAndALongerOneALongPress) {
  TouchManager& touch = TouchManager::getInstance();
  struct Case {
    int frames;
    bool isLong;
  };
  // The press counts as the first frame and Step adds the rest, so 30 frames are exactly half a
  // second at 60 a second and 31 just over. The short case after the long one shows that no time
  // is carried over.
  for (const Case& each : {Case{30, false}, Case{31, true}, Case{2, false}}) {
    bool sawShort = false, sawLong = false;
    run.driver.Press({0, 500});
    run.driver.Step(each.frames - 1);
    EXPECT_TRUE(touch._IsTouch);
    run.driver.Release();
    // Both answers are read right after the release, before the two further steps that clear the
    // touch.
    sawShort = touch.IsTouchShort();
    sawLong = touch.IsTouchLong();
    EXPECT_EQ(sawLong, each.isLong) << each.frames;
    EXPECT_EQ(sawShort, !each.isLong) << each.frames;
    run.driver.Step(2);
    EXPECT_FALSE(touch._IsTouch);
    EXPECT_EQ(touch._TouchTime, 0);
  }
}

class JoystickTest : public ArenaTest {
 protected:
  void StartRun() {
    run.StartRun();
    run.driver.RunFor(1.6f);  // past the start's hold on the walls
  }
  // Down on the lower half of the screen, then to the right.
  void Steer(int frames) {
    run.driver.Press({0, -400});
    // The finger goes 25 further right with each move and stays at 200 from the eighth on. Its
    // height never changes, so the direction is purely along x.
    for (int i = 1; i <= frames; ++i) run.driver.Move({std::min(25.f * static_cast<float>(i), 200.f), -400});
  }
};

TEST_F(JoystickTest, ADragSteersThePlayerAndTheCameraFollows) {
  StartRun();
  Steer(30);
  EXPECT_TRUE(run.player.GetJoystick().IsDragging());
  EXPECT_NEAR(run.player.GetJoystick().Direction().x, 1, 1e-4f);
  EXPECT_GT(run.players.GetPlayerPosition().x, 1);
  // Exact equality holds only while the player is clear of the walls, where the camera would stop
  // short.
  EXPECT_EQ(camera._CameraPosition(), run.players.GetPlayerPosition());
  run.driver.Release();
  const Vec2 stopped = run.players.GetPlayerPosition();
  run.driver.Step(5);
  EXPECT_EQ(run.players.GetPlayerPosition(), stopped);
}

TEST_F(JoystickTest, ALetGoStopsThePlayerUntilTheFingerDragsAgain) {
  StartRun();
  Steer(10);
  run.players.SetPlayerMove(false);
  EXPECT_FALSE(run.player.GetJoystick().IsDragging());
  const Vec2 stopped = run.players.GetPlayerPosition();
  // Allowing movement again does not take up the old drag; it takes a release and a new press to
  // steer.
  run.players.SetPlayerMove(true);
  run.driver.Step(10);  // the finger still down, but not dragging
  EXPECT_EQ(run.players.GetPlayerPosition(), stopped);
  run.driver.Release();
  Steer(10);
  EXPECT_GT(run.players.GetPlayerPosition().x, stopped.x);
}

TEST_F(JoystickTest, AHiddenJoystickStillSteers) {
  run.save._SettingData.EnableJoystick = false;
  StartRun();
  // The joystick is drawn at the faintest step of an 8-bit alpha, about 0.004, rather than at
  // zero.
  EXPECT_NEAR(run.player.GetJoystick().node().alpha, 1.f / 255, 1e-6f);
  Steer(20);
  EXPECT_GT(run.players.GetPlayerPosition().x, 1);
}

TEST(LobbyPattern, DriftsDiagonallyAndRepeatsEveryTenSeconds) {
  BattleStage stage;
  Image& pattern = stage.root().AddCanvas("Lobby").AddChild("Pattern").Fill().Add<Image>("ui/pattern");
  pattern.mode = Image::Mode::Tile;
  LobbyPatternScript& drift = pattern.node().Add<LobbyPatternScript>(pattern);
  stage.RunFor(2.5f);
  EXPECT_NEAR(drift.scrollTime, 0.25f, 0.01f);
  EXPECT_GT(pattern.tileOffset.x, 0);
  // The vertical offset runs against the horizontal one in the proportion of the sprite's height
  // to its width: a sprite twice as wide as tall would give y = -x / 2.
  EXPECT_FLOAT_EQ(pattern.tileOffset.y, -pattern.tileOffset.x * pattern.sprite->size.y / pattern.sprite->size.x);
  stage.RunFor(7.5f);
  // After ten seconds the time may stand just before or just after its wrap, so the distance to
  // the nearer end is measured: 0.996 and 0.004 both count as 0.004.
  EXPECT_LT(std::min(drift.scrollTime, 1 - drift.scrollTime), 0.01f);  // a whole tile on: as it began
}

}  // namespace
}  // namespace pellido
