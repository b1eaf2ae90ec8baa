/*
 * Plays three built scenes on a SceneStage and checks what is on screen at chosen moments. Each
 * test starts its scene, then taps or lets time run, and reads the scene object only while it is
 * still loaded. Where taps end the scene, TapThrough finishes it, and its count shows how many
 * steps were left.
 */
#include "story/scenario/prototypes/ui_scenario_2.h"
#include "story/scenario/prototypes/ui_tutorial0.h"
#include "story/scene_stage.h"

namespace pellido {
namespace {

// Taps once a second until the scene has finished, and waits for the stage to go; returns the taps it took.
int TapThrough(SceneStage& stage) {
  int taps = 0;
  // Sixty taps bound the loop, so a scene that never finishes leaves it with taps at 60.
  for (; stage.story._IsAction && taps < 60; ++taps) {
    stage.driver.RunFor(1);
    stage.Tap();
  }
  stage.WaitForTheEnd();
  return taps;
}

TEST(StoryPrototypeTest, TheFirstPrototypeShowsTwelvePicturesOnThreePagesAndShakesTheLast) {
  Driver driver;
  SceneStage stage(driver);
  stage.Play(BuildScenario1);
  UIScenario_1& scene = stage.Scene<UIScenario_1>();
  ASSERT_EQ(scene._ActionBoxList.size(), 12u);
  EXPECT_TRUE(scene._ScenarioObjectList[0]->IsShown());
  EXPECT_FALSE(scene._ScenarioObjectList[1]->IsShown());
  for (int tap = 0; tap < 6; ++tap) {
    driver.RunFor(1);
    stage.Tap();
  }
  EXPECT_FALSE(scene._ScenarioObjectList[0]->IsShown());
  EXPECT_TRUE(scene._ScenarioObjectList[1]->IsShown());
  // Steps 9 and 10 start together, the first without a tap wait.
  for (int tap = 0; tap < 3; ++tap) {
    driver.RunFor(1);
    stage.Tap();
  }
  driver.RunFor(0.3f);
  EXPECT_TRUE(scene._ScenarioObjectList[2]->IsShown());
  EXPECT_TRUE(scene._ActionBoxList[10]->_IsAction);
  // Twelve pictures take 6 + 3 + 2 = 11 taps, because the one at index 9 moves on without a tap.
  EXPECT_EQ(TapThrough(stage), 2);
  EXPECT_EQ(std::ranges::count(driver.sounds(), "next_cut"), 12);
}

TEST(StoryPrototypeTest, TheSecondPrototypeEndsOnItsThreeLines) {
  Driver driver;
  SceneStage stage(driver);
  stage.Play(BuildScenario2);
  UIScenario_2& scene = stage.Scene<UIScenario_2>();
  for (int tap = 0; tap < 2; ++tap) {
    driver.RunFor(1);
    stage.Tap();
  }
  driver.RunFor(0.1f);
  EXPECT_TRUE(driver.IsShown("Speech/PellidoBox"));
  EXPECT_EQ(scene._TextBox->_PellidoTextBox->_MessageText->text(), "왜 입꼬리를 그렇게 올리십니까?");
  // Three seconds let the line type out, so this tap moves on instead of only completing the text.
  driver.RunFor(3);
  stage.Tap();
  driver.RunFor(0.1f);
  EXPECT_EQ(scene._TextBox->_PlayerTextBox->_MessageText->text(), "보이냐?");
  EXPECT_EQ(TapThrough(stage), 2);
}

TEST(StoryPrototypeTest, TheBootPrototypeCountsToAHundredAndFadesOut) {
  Driver driver;
  SceneStage stage(driver);
  stage.Play(BuildTutorial0);
  UITutorial0& scene = stage.Scene<UITutorial0>();
  EXPECT_TRUE(scene._IsSequence);
  driver.Step();
  EXPECT_EQ(scene._Animator->state(), "Boot");
  driver.RunFor(2.5f);
  EXPECT_TRUE(scene._TextAction02->node().IsShown());
  EXPECT_THAT(scene._TextAction02->text(), testing::StartsWith("시스템 재부팅 중.\n"));
  driver.RunFor(3);
  EXPECT_EQ(scene._TextAction02->text(), "시스템 재부팅 중.\n100% 완료.");
  // The stage unloads in the frame the scene ends, so the fade is read only while the scene lives.
  const Handle<Node> alive(scene.node());
  float lastAlpha = scene.node().alpha;
  driver.RunUntil([&] {
    // A dead handle ends the wait too, and lastAlpha keeps the value from the last frame that
    // still had the scene.
    if (!alive) return true;
    lastAlpha = alive->alpha;
    return !scene._IsSequence;
  });
  EXPECT_NEAR(lastAlpha, 0, 0.02f) << "faded out, to within its last frame";
  stage.WaitForTheEnd();
}

}  // namespace
}  // namespace pellido
