// The run's HUD as a player sees it: the clock and the level bar move with the run, lines come and go in the bubble,
// pickups fly to their counters, and Back pauses.
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/screens/ui_collect.h"
#include "battle/screens/ui_ingame_bubble.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "story/tutorial_manager.h"
#include "support/hud_stage.h"

namespace pellido {
namespace {

// The same index keys both table rows below: through KeyOf(index, level) in the info table and
// bare in the condition table.
constexpr int kWeaponPerk = 101001;

// Adds one perk on top of the small run tables. The fixture hands this function to HudStage, so
// every test in the file sees the same two rows.
void FillHudTables() {
  FillSmallRunTables();
  DataManager& tables = DataManager::getInstance();
  PerformanceInfoData& perk = tables._DicPerformanceInfoData[PerformanceInfoData::KeyOf(kWeaponPerk, 1)];
  perk.Index = kWeaponPerk;
  perk.Level = 1;
  perk.Status = 1;
  perk.LocalKeyTitle = "Perk_101001";
  perk.LocalKeyExp = "Perk_101001_Exp";
  // MaxLevel is 6 although this function adds an info row for level 1 alone. A test that raises
  // the perk needs a row for each further level.
  tables._DicPerformanceConditionData[kWeaponPerk] = {.Index = kWeaponPerk, .Status = 1, .MaxLevel = 6};
}

// Member order matters: run is built from driver, and hud and ingame are references into run. C++
// initializes members in declaration order, so moving a reference above run would bind it to an
// object that does not exist yet.
class HudTest : public ::testing::Test {
 protected:
  Driver driver;
  HudStage run{driver, FillHudTables};
  UIIngamePanel& hud = run.hud;
  IngameManager& ingame = run.ingame;

  std::string Shown(const Text& text) const { return text.text(); }
};

TEST_F(HudTest, TheClockShowsMinutesAndSecondsOfTheWaveClock) {
  run.StartRun();
  EXPECT_EQ(Shown(hud._FloorProgressText), "00:00");
  // 125 s is 2 * 60 + 5, hence "02:05" below. The value is written straight into the run's clock,
  // and a single step is enough for the text to follow.
  ingame._CurrentGameTimerSec = 125;
  driver.Step();
  EXPECT_EQ(Shown(hud._FloorProgressText), "02:05");
}

TEST_F(HudTest, TheLevelBarEasesToTheShareOfTheNextLevel) {
  run.StartRun();
  EXPECT_EQ(Shown(hud._FloorProgressMainText), "1");
  ingame.AddPerformanceExp(5);  // half of the 10 that level 1 asks
  // At 0.25 s the bar must be strictly between its old share, 0, and its target, 5 / 10 = 0.5.
  // This is what tells easing from a jump; the next 0.3 s bring it to the target.
  driver.RunFor(0.25f);
  EXPECT_GT(hud._CurElement, 0);
  EXPECT_LT(hud._CurElement, 0.5f);
  driver.RunFor(0.3f);
  EXPECT_FLOAT_EQ(hud._FloorProgressSlider.value(), 0.5f);
  EXPECT_EQ(Shown(hud._FloorProgressSubText), "50%");

  // The level ladder ends at 3: past it there is no next level, and the bar stands at 0.
  ingame.SetPerformanceLevel(3);
  // The shown number is the stored level plus one: a fresh run reads "1", and level 3 reads "4".
  driver.RunFor(0.6f);
  EXPECT_EQ(Shown(hud._FloorProgressMainText), "4");
  EXPECT_EQ(hud._CurElement, 0);
  EXPECT_EQ(Shown(hud._FloorProgressSubText), "0%");
}

TEST_F(HudTest, TheBossBarTakesTheBossColoursAndKeepsTheLastLevel) {
  run.StartRun();
  driver.RunUntil([&] { return ingame.IsCurrentStageBoss(); }, 15);
  // Level 2 would read "3" on the normal bar. The text staying at "1" after the bar has had time
  // to ease shows that the boss bar leaves it alone.
  ingame.SetPerformanceLevel(2);  // a level-up during the boss stage does not show on its bar
  driver.RunFor(0.6f);
  EXPECT_EQ(Shown(hud._FloorProgressMainText), "1");
  // Entry 0 of the colour array is the normal look and entry 1 the boss look. The fill and the
  // clock text both switch.
  EXPECT_EQ(hud._FloorProgressFillImage.color, hud._FloorProgressColor[1]);
  EXPECT_EQ(hud._FloorProgressText.color, hud._FloorProgressColor[1]);
  EXPECT_FALSE(hud._FloorProgressMainText.node().IsShownSelf());
  EXPECT_TRUE(hud._FloorProgressMiniSlider.node().IsShownSelf());

  // The alarm names the floor's final boss while the run stands still.
  driver.RunUntil([&] { return hud._BossAlarmAnimation.IsShown(); }, 3);
  EXPECT_EQ(Shown(hud._BossEmergencyText), Tr("Floor/FinalBoss_1"));

  // Turning the boss look off must undo each part of it: colour 0 returns, the level number is
  // shown again and the small slider goes away.
  hud.SetBossProgressActive(false, false);
  EXPECT_EQ(hud._FloorProgressFillImage.color, hud._FloorProgressColor[0]);
  EXPECT_TRUE(hud._FloorProgressMainText.node().IsShownSelf());
  EXPECT_FALSE(hud._FloorProgressMiniSlider.node().IsShownSelf());
}

TEST_F(HudTest, TheBossBarShowsTheBossesHitPointsAndAPointerFindsItOffScreen) {
  run.StartRun();
  EnemyManager& enemies = EnemyManager::getInstance();
  driver.RunUntil([&] { return enemies.GetBoss() != nullptr; }, 15);
  // The portraits on the bar and in the pointer are the boss's own figure, in red.
  EXPECT_EQ(hud._BossFigure.skin(), "boss");
  EXPECT_EQ(hud._BossFigure.color, UIIngamePanel::kBossTint);
  EXPECT_EQ(hud._BossPositionFigure.skin(), "boss");
  // No pointer while the boss is on its way in, hidden with every enemy.
  EXPECT_FALSE(hud._BossPosition.IsShown());
  // The enemies' shared parent node becomes visible once the entrance is over. The pointer checks
  // below depend on that, because the pointer stays hidden until then.
  driver.RunUntil([&] { return enemies._EnemyParent.IsShownSelf(); }, 10);

  EnemyBase& boss = *enemies.GetBoss();
  // In the boss stage the two bars carry different values. Hit points at 0.4 of the total give
  // "40%" in the main bar's text, while 5 of 10 experience gives 0.5 on the small slider. Using
  // unequal shares exposes a mix-up of the two.
  boss._NowHp = boss._OverallHp * 0.4f;
  ingame.AddPerformanceExp(5);
  driver.RunFor(0.6f);
  EXPECT_EQ(Shown(hud._FloorProgressSubText), "40%");
  EXPECT_FLOAT_EQ(hud._FloorProgressMiniSlider.value(), 0.5f);

  CameraManager& camera = CameraManager::getInstance();
  // With the camera 30 units straight below the boss, the pointer has to sit at the top edge with
  // rotation 0. Focusing on the boss itself afterwards brings it into view, and the pointer goes
  // within one step.
  camera.Focus(boss.Position() + Vec2{0, -30}, false);  // the boss far above the view
  driver.Step();
  ASSERT_TRUE(hud._BossPosition.IsShown());
  EXPECT_FLOAT_EQ(hud._BossPositionRoot.rotation, 0);
  EXPECT_FLOAT_EQ(hud._BossPosition.position.y, UIIngamePanel::POSITION_ROOT_TERM * kCanvasSize.y);
  camera.Focus(boss.Position(), false);
  driver.Step();
  EXPECT_FALSE(hud._BossPosition.IsShown());
}

TEST_F(HudTest, ALineWithoutOverrideWaitsForNoneAndOneWithOverrideRestartsTheFiveSeconds) {
  run.StartRun();
  UIIngameBubble& bubble = hud._PellidoBubble;
  hud.PlayPellidoBubble("First", true);
  driver.RunFor(2);
  // The expected place is worked out from the player's current world position plus the bubble's
  // offset, then put through the camera, so the check does not rely on fixed screen coordinates.
  const Vec2 overHead = run.players.GetPlayerPosition() + UIIngameBubble::kOverPlayer;
  EXPECT_EQ(bubble.node().position, CameraManager::getInstance().WorldToScreenPoint(overHead));
  // A line is still playing 2 s in, so one without override is dropped, not queued: "Second" never
  // appears later in the test.
  hud.PlayPellidoBubble("Second", false);
  EXPECT_EQ(bubble._Text.text(), "First");
  hud.PlayPellidoBubble("Third", true);
  EXPECT_EQ(bubble._Text.text(), "Third");
  driver.RunFor(4.5f);
  EXPECT_TRUE(bubble.node().IsShown());  // 6.5 s after the first line, 4.5 s after the third
  // This makes 5.1 s since "Third", just past the five seconds. With the play flag cleared, the
  // next line is accepted even without override.
  driver.RunFor(0.6f);
  EXPECT_FALSE(bubble.node().IsShown());
  EXPECT_FALSE(bubble._IsPlay);
  hud.PlayPellidoBubble("Fourth", false);
  EXPECT_EQ(bubble._Text.text(), "Fourth");
}

TEST_F(HudTest, ALineEndsWhenTheHudMakesWayForAnotherScreen) {
  run.StartRun();
  hud.PlayPellidoBubble("Upgrade, please!", true);
  // Opening the perk choice takes the HUD off the screen. Coming back to it must not bring the old
  // line with it, so both the bubble's node and its play flag are checked after the return.
  ingame.StartPerformance(false);
  run.stage.Settle();
  run.stage.ui.OpenPanel(ePanelId::Ingame);
  run.stage.Settle();
  EXPECT_FALSE(hud._PellidoBubble.node().IsShown());
  EXPECT_FALSE(hud._PellidoBubble._IsPlay);
}

TEST_F(HudTest, BackPausesTheRunExceptInATutorial) {
  run.StartRun();
  TutorialManager::getInstance()._IsTutorial = true;
  driver.Back();
  // The wait gives a pause time to show up if Back had started one; checking at once could miss
  // it.
  driver.RunFor(0.6f);
  EXPECT_EQ(ingame._CurrentGameState, eGameState::Ingame);

  TutorialManager::getInstance()._IsTutorial = false;
  driver.Back();
  run.stage.Settle();
  EXPECT_EQ(ingame._CurrentGameState, eGameState::Pause);
  EXPECT_TRUE(run.stage.IsOpen(ePanelId::Pause));
}

TEST_F(HudTest, ThePauseButtonPausesTheRun) {
  run.StartRun();
  driver.Tap("Ingame/Top/Pause");
  run.stage.Settle();
  EXPECT_EQ(ingame._CurrentGameState, eGameState::Pause);
  // Only a scale below 1 is asked for, so the check holds for a full stop and for a slowdown
  // alike.
  EXPECT_LT(Time().scale, 1);
}

TEST_F(HudTest, APickupPointerSitsOnTheEdgeTowardsItAndEndsForGoodOnceItIsInView) {
  run.StartRun();
  CameraManager& camera = CameraManager::getInstance();
  const Vec2 magnet = camera._CameraPosition() + Vec2{20, 0};  // far off to the right
  hud.SetDropItemPosition(eDropItem::Magnet, magnet, 5, {});
  driver.Step();
  ASSERT_TRUE(hud._DropItemPosition.IsShown());
  EXPECT_FLOAT_EQ(hud._DropItemPosition.position.x, UIIngamePanel::POSITION_ROOT_TERM * kCanvasSize.x);
  EXPECT_NEAR(hud._DropItemPosition.position.y, 0, 0.01f);
  EXPECT_FLOAT_EQ(hud._DropItemPositionRoot.rotation, -90);  // 0 is up and angles turn left
  EXPECT_EQ(hud._DropItemPositionIcon.sprite, ObjectManager::GetDropItemIcon(eDropItem::Magnet, {}));

  camera.Focus(magnet, false);
  // Once the magnet has been in view its pointer is finished. The camera then returns to where the
  // magnet is 20 units off again, and after only a few steps, well inside the 5 s given above, the
  // pointer still stays away.
  driver.Step(2);
  EXPECT_FALSE(hud._DropItemPosition.IsShown());
  camera.Focus(magnet - Vec2{20, 0}, false);
  driver.Step(2);
  EXPECT_FALSE(hud._DropItemPosition.IsShown());
}

TEST_F(HudTest, AnItemPickupsPointerShowsItsOwnItemForItsTime) {
  run.StartRun();
  const Item gems(eItem::Gem, 3, 0, 1);
  // The offset is mostly downwards, 14 against 3 sideways, so the pointer lands on the bottom
  // edge, at negative y. The 2 is its time in seconds: still shown after 1.9 s, gone after 2.1 s.
  hud.SetDropItemPosition(eDropItem::GetItem, CameraManager::getInstance()._CameraPosition() + Vec2{3, -14}, 2, gems);
  driver.Step();
  ASSERT_TRUE(hud._DropItemPosition.IsShown());
  EXPECT_EQ(hud._DropItemPositionIcon.sprite, ObjectManager::GetItemIcon(gems));
  // Two missing sprites would also compare equal above, so this rules out a match of null with
  // null.
  EXPECT_NE(hud._DropItemPositionIcon.sprite, nullptr);
  EXPECT_FLOAT_EQ(hud._DropItemPosition.position.y, -UIIngamePanel::POSITION_ROOT_TERM * kCanvasSize.y);
  driver.RunFor(1.9f);
  EXPECT_TRUE(hud._DropItemPosition.IsShown());
  driver.RunFor(0.2f);
  EXPECT_FALSE(hud._DropItemPosition.IsShown());
}

TEST_F(HudTest, AFlyInCurvesToTheLootIconAndPunchesIt) {
  run.StartRun();
  // An enemy's gold, credited where it fell, below the player.
  ObjectManager::getInstance().CreateCollectItemEffect(eItem::Gold, 0, run.players.GetPlayerPosition() - Vec2{0, 3});
  EXPECT_EQ(driver.sounds().back(), "eat_coin");
  ASSERT_EQ(hud._CollectLayer.ChildCount(), 1);
  Node& cell = hud._CollectLayer.Child(0);
  driver.RunFor(0.5f);
  EXPECT_TRUE(cell.IsShown());
  // At 1.05 s the flight is over and the icon is still in its punch, so its scale is off 1; 0.15 s
  // later it must be back at exactly 1. Changing the flight or punch time means moving these
  // marks.
  driver.RunFor(0.55f);
  EXPECT_EQ(hud._CollectLayer.ChildCount(), 0);  // landed and back in the pool
  EXPECT_NE(hud._BattleRewardIcon.scale.x, 1);
  driver.RunFor(0.15f);
  EXPECT_FLOAT_EQ(hud._BattleRewardIcon.scale.x, 1);
}

TEST_F(HudTest, TheWhiteFlashRisesInAThirdAndFadesInTwoThirds) {
  run.StartRun();
  hud.PlayIngameWhiteOutScreen(0.5f);
  // A third of 0.5 s is about 0.167 s, so 0.165 s is just before the peak, where alpha is close to
  // 0.65. The next 0.35 s end at 0.515 s, past the whole flash, where alpha must be exactly 0.
  driver.RunFor(0.165f);
  EXPECT_NEAR(hud._DropItemBombWhiteOut.color.a, 0.65f, 0.02f);
  driver.RunFor(0.35f);
  EXPECT_EQ(hud._DropItemBombWhiteOut.color.a, 0);
}

TEST_F(HudTest, TheCountersCountUpToTheKillsAndTheGold) {
  run.StartRun();
  ingame._CurrentKillEnemyCount = 40;
  ingame.AddDropItem(Item(eItem::Gold, 300, 0, 1));
  driver.RunFor(0.25f);
  // The midpoint is checked only as a range, 1 to 39, so the test does not depend on the shape of
  // the count-up. By 0.6 s both counters must show their exact totals.
  const int halfway = std::stoi(driver.TextOf("Ingame/Top/KillCount/Count"));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 40);
  driver.RunFor(0.35f);
  EXPECT_EQ(driver.TextOf("Ingame/Top/KillCount/Count"), "40");
  EXPECT_EQ(driver.TextOf("Ingame/Top/DropItemCount/Count"), "300");
}

}  // namespace
}  // namespace pellido
