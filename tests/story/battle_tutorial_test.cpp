#include "backend/attribution_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/ability.h"
#include "battle/units/player_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial/ui_tap_finger.h"
#include "story/tutorial_manager.h"
#include "support/battle_tutorial_play.h"
#include "support/fake_services.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

using namespace BattleTutorialPlay;

constexpr int kFirstPick = 101001;

int LevelOf(int ability) {
  for (const AbilityPtr& owned : PlayerManager::getInstance().GetPlayer()._AbilityList) {
    if (owned->_Index == ability) return owned->_Level;
  }
  return 0;
}

void PlayFrom(Game& game, int step) {
  if (step <= 2) PlayStep2(game);
  if (step <= 3) PlayStep3(game, 10100701);
  if (step <= 4) PlayStep4(game);
  PlayStep5(game, 10100206);
  game.RunUntil([] { return SavedStep() == 6; }, 5);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Lobby);
  EXPECT_FALSE(Tutorial()._IsTutorial);
}

TEST(BattleTutorialTest, ANewPlayerPlaysTheBattleTutorialToTheLobby) {
  Game game;
  SignInAsGuest(game);
  RestartAt(game, 2);
  EXPECT_TRUE(Tutorial()._IsTutorial);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Ingame);
  // What the analytics and attribution clients are told from here on: the step's "Start" went out at the restart.
  auto analytics = std::make_shared<fakes::GameAnalytics>();
  auto attribution = std::make_shared<fakes::Attribution>();
  auto social = std::make_shared<fakes::Social>();
  services::Platform().gameAnalytics = analytics;
  services::Platform().attribution = attribution;
  services::Platform().social = social;

  // The script owns the screen: the back key opens no pause.
  game.Back();
  game.RunFor(0.5f);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Ingame);

  PlayStep2(game);
  PlayStep3(game, 10100201);
  EXPECT_EQ(LevelOf(101002), 1);
  PlayStep4(game);
  PlayStep5(game, 10100106);
  EXPECT_EQ(LevelOf(kFirstPick), 6);

  game.RunUntil([] { return SavedStep() == 6; }, 5);
  EXPECT_FALSE(Tutorial()._IsTutorial);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Lobby);
  EXPECT_EQ(GameDataManager::getInstance()._SaveData.SelectedFloor, 1);

  std::vector<std::string> events;
  for (const auto& [name, value] : analytics->designEvents) {
    if (name.starts_with("Scenario:BattleTutorial:")) events.push_back(name.substr(24));
  }
  const std::vector<std::string> expected{"Wave1Start",
                                          "Wave1FirstMove",
                                          "Wave1Finish",
                                          "GetExp",
                                          "PerformanceStart",
                                          "PerformanceGuide1",
                                          "PerformanceGuide2",
                                          "PerformanceGuide3",
                                          "PerformanceGuide4",
                                          "Performance1Level:Choose",
                                          "Performance1Level:101002",
                                          "PellidoForceHit",
                                          "Wave2Start",
                                          "Wave3Start",
                                          "Performance6Level:Choose",
                                          "Performance6Level:101001",
                                          "Victory",
                                          "Finish"};
  EXPECT_EQ(events, expected);
  const std::vector<std::string> tokens = attribution->tokens;
  const auto sent = [&](const Milestone& milestone) { return std::ranges::count(tokens, std::string(milestone)); };
  for (const Milestone& milestone :
       {AttributionManager::TUTO_BATTLE_START,  // again, at the first pick's opening
        AttributionManager::TUTO_BATTLE_WAVE_1_MOVE, AttributionManager::TUTO_BATTLE_PERFORMANCE_1_CHOOSE,
        AttributionManager::TUTO_BATTLE_WAVE_2_FINISH, AttributionManager::TUTO_BATTLE_WAVE_3_FINISH,
        AttributionManager::TUTO_BATTLE_FINISH}) {
    EXPECT_EQ(sent(milestone), 1) << milestone.name;
  }
  EXPECT_EQ(social->tutorials, 1);

  // The lobby's lessons teach taps: their highlight has its idle finger back.
  UIUnmask& highlight = Tutorial()._Unmask;
  highlight.node().Show();
  highlight.SetUnmaskCustom(game.Find("LobbyBar/Tabs/Tab1"), false);
  game.RunFor(UITapFinger::kReadySeconds + 0.2f);
  EXPECT_TRUE(highlight._TapHint._TapFinger.IsShown());
  highlight.node().Hide();
}

// From an empty data folder: sign-in, the prologue with the name entry, then the battle tutorial into the lobby.
TEST(BattleTutorialTest, AFirstStartLeadsThroughThePrologueIntoTheBattleTutorial) {
  Game game;
  SignInAsGuest(game);
  bool isNamed = false;
  for (float waited = 0; Tutorial()._IsTutorial && SavedStep() < 2; waited += kPhysicsStep) {
    if (waited > 120) throw std::runtime_error("The prologue did not hand over");
    if (!isNamed && game.CanTap("Prolog/Set/Card/Input")) {
      // The field offers a name of its own: the player clears it and types theirs.
      game.Tap("Prolog/Set/Card/Input");
      game.Find("Prolog/Set/Card/Input").Get<TextField>()->SetText("");
      game.Type("Mira");
      game.Tap("Prolog/Set/Card/Register");
      isNamed = true;
    } else if (IsStoryPlaying()) {
      TapStory(game);
    } else {
      game.Step();
    }
  }
  EXPECT_TRUE(isNamed);
  game.RunUntil([] { return !IsStoryPlaying(); }, 10);
  EXPECT_EQ(GameDataManager::getInstance()._SaveData.Nickname, "Mira");
  PlayFrom(game, 2);
}

// A restart repeats the saved step from its beginning, with what the earlier steps gave back, and plays on.
TEST(BattleTutorialTest, ARestartAtEachSavedStepResumesThereAndFinishes) {
  for (int step : {3, 4, 5}) {
    SCOPED_TRACE(step);
    Game game;
    SignInAsGuest(game);
    RestartAt(game, step);
    EXPECT_EQ(SavedStep(), step);
    game.RunFor(2.1f);  // the player starts after a breath
    const IngameManager& run = IngameManager::getInstance();
    if (step == 3) {
      EXPECT_EQ(run._CurrentPerformanceExp, 6);  // the first kill's pickup
      EXPECT_EQ(run._CurrentPerformanceLevel, 0);
    } else {
      // The first pick comes back at level 2, and the player's start does not replace it.
      EXPECT_EQ(LevelOf(kFirstPick), 2);
      EXPECT_EQ(run._CurrentPerformanceLevel, 1);
    }
    PlayFrom(game, step);
  }
}

// Pellido cannot die here: at one hit point the next pass stops for the lose talk and heals it.
TEST(BattleTutorialTest, RunningOutOfHealthBringsTheLoseTalkAndPlayGoesOn) {
  Game game;
  SignInAsGuest(game);
  RestartAt(game, 4);
  ReadNextTalk(game);  // the three germs
  ReadNextTalk(game);  // after the forced hit
  game.RunUntil([] { return EnemyCount() > 3; }, 3);
  Player& pellido = PlayerManager::getInstance().GetPlayer();
  pellido._NowHp = 1;
  game.RunUntil(IsSpeaking, 2);
  EXPECT_TRUE(game.Sees(Tr("Dialog/Tut_Lose_00")));
  ReadLines(game);
  game.RunFor(0.6f);
  EXPECT_EQ(pellido._NowHp, pellido._OverallHp);
  EXPECT_FALSE(pellido._IsDead);
  PlayUntil(
      game, [] { return SavedStep() == 5; }, 30);
  PlayFrom(game, 5);
}

// Walking away from the first pickup brings Pellido most of the way back, as often as it happens.
TEST(BattleTutorialTest, LeavingThePickupBehindWalksPellidoBack) {
  Game game;
  SignInAsGuest(game);
  RestartAt(game, 2);
  ReadNextTalk(game);
  ReadNextTalk(game);
  game.RunFor(1.1f);
  SteerTowards(
      game,
      [] {
        return Vec2{0, -1};
      },
      [] { return !IsHighlighting(); }, 5);
  game.RunUntil([] { return Pickup() != nullptr; }, 30);
  // The germ died at Pellido's feet; its pickup lies a little further off, out of the collecting reach.
  Pickup()->position = PlayerManager::getInstance().GetPlayerPosition() + Vec2{0, 3};
  const Vec2 pickup = Pickup()->WorldPosition();
  game.RunFor(0.6f);
  SteerTowards(
      game,
      [&] {
        return pickup + Vec2{0, -20};
      },
      IsSpeaking, 20);
  EXPECT_TRUE(game.Sees(Tr("Dialog/Tut_Lost_Distance")));
  const Vec2 away = PlayerManager::getInstance().GetPlayerPosition();
  ReadLines(game);
  game.RunFor(1.05f);
  const Vec2 back = PlayerManager::getInstance().GetPlayerPosition();
  EXPECT_NEAR(Distance(back, away + (pickup - away) * 0.65f), 0, 0.01f);
  EXPECT_EQ(SavedStep(), 2);
  SteerTowards(
      game, [] { return Pickup() ? Pickup()->WorldPosition() : Vec2{}; }, [] { return SavedStep() == 3; });
}

// Without a first move the lesson waits, and the finger stops after its fourth swipe.
TEST(BattleTutorialTest, TheSteeringLessonWaitsForTheFirstMove) {
  Game game;
  SignInAsGuest(game);
  RestartAt(game, 2);
  ReadNextTalk(game);
  ReadNextTalk(game);
  game.RunFor(4);
  EXPECT_TRUE(Tutorial()._TapFinger.IsShown());
  game.RunFor(5);
  EXPECT_FALSE(Tutorial()._TapFinger.IsShown());
  // The idle finger, which teaches a tap, stays away from a lesson in dragging.
  EXPECT_FALSE(Tutorial()._Unmask._TapHint._TapFinger.IsShown());
  game.RunFor(20);
  EXPECT_TRUE(IsHighlighting());
  EXPECT_EQ(EnemyCount(), 1);
  EXPECT_EQ(PlayerManager::getInstance().GetPlayerPosition(), Vec2{});
}

}  // namespace
}  // namespace pellido
