/*
 * Plays the battle tutorial as a player would, by taps and a dragged thumb, and checks the screen
 * and the saved step on the way. The small queries look at the live managers, and the waiting
 * helpers run the game until such a query gives the wanted answer. Each PlayStep function expects
 * the tutorial to stand at the start of its step and ends when the saved step has moved on, or,
 * for the last one, when the result talk is read. A Snapper may be empty; otherwise it is called
 * at named moments.
 */
#include "support/battle_tutorial_play.h"

#include <gtest/gtest.h>

#include "backend/save_load_helper.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/player_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial_manager.h"
#include "support/lobby_stage.h"

namespace pellido::BattleTutorialPlay {
namespace {

// Where a reader's thumb lands on the speech box.
constexpr Vec2 kLinePoint{0, -720};
constexpr float kBetweenTaps = 0.15f;
// At 0.15 seconds a tap this allows about a minute for one talk.
constexpr int kMostTapsOfATalk = 400;
// The joystick floats: a press anywhere, then a pull this far towards where Pellido should go.
constexpr Vec2 kThumbRest{0, -350};
constexpr float kPull = 160;
// Nearer than this the thumb goes back to rest, which also keeps the division by length away from
// zero.
constexpr float kCloseEnough = 0.05f;

}  // namespace

TutorialManager& Tutorial() { return TutorialManager::getInstance(); }
int SavedStep() { return GameDataManager::getInstance()._TutorialData.PrologLevel; }

bool IsSpeaking() {
  // FindInstance may give null, so before the manager exists the answer is simply no.
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_DialogBox->node().IsShown();
}

bool IsHighlighting() {
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_Unmask.node().IsShown();
}

bool IsNarrating() {
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_NarrationCanvas.IsShown();
}

// The pointer is good only while the item lies there, so callers ask again each time instead of
// keeping it.
Node* Pickup() {
  const ObjectManager* objects = ObjectManager::FindInstance();
  if (!objects || objects->_DropItemParent.ChildCount() == 0) return nullptr;
  return &objects->_DropItemParent.Child(0);
}

bool IsAlarming() {
  const auto* hud = UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame);
  return hud && hud->_BossAlarmAnimation.IsShown();
}

int EnemyCount() { return EnemyManager::getInstance().GetRemainEnemy(); }

void SignInAsGuest(Game& game) {
  game.RunUntil([&] { return game.CanTap("GuestLogin"); }, 60);
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  game.RunUntil(IsRouted, 60);
}

void RestartAt(Game& game, int step) {
  GameDataManager& save = GameDataManager::getInstance();
  save._TutorialData.PrologLevel = step;
  // The step has to be saved before the relaunch, which starts again from the stored data.
  Quenda::Backend::SaveLoadHelper::Save(true, false);
  game.Relaunch();
  game.RunUntil(IsRouted, 60);
}

void ReadLines(Game& game) {
  for (int taps = 0; IsSpeaking(); ++taps) {
    if (taps > kMostTapsOfATalk) throw std::runtime_error("A talk did not end");
    // A tap may complete a line or move to the next, so the loop watches the box and does not
    // count lines.
    game.TapAt(kLinePoint);
    game.RunFor(kBetweenTaps);
  }
}

void ReadNextTalk(Game& game, float timeoutSeconds) {
  game.RunUntil(IsSpeaking, timeoutSeconds);
  ReadLines(game);
}

void SteerTowards(Game& game, const std::function<Vec2()>& target, const std::function<bool()>& done,
                  float timeoutSeconds) {
  game.Press(kThumbRest);
  for (float held = 0; !done(); held += kPhysicsStep) {
    if (held > timeoutSeconds) {
      game.Release();
      throw std::runtime_error("Steering did not get there in time");
    }
    // Asked anew for every move, since both the target and Pellido can shift.
    const Vec2 away = target() - PlayerManager::getInstance().GetPlayerPosition();
    const float length = away.Length();
    // With Pellido at 0, 0 and the target at 1.5, 0 the thumb goes to 160, -350, a full pull to
    // the right.
    game.Move(length < kCloseEnough ? kThumbRest : kThumbRest + away / length * kPull);
  }
  game.Release();
}

void PlayUntil(Game& game, const std::function<bool()>& done, float timeoutSeconds) {
  for (float waited = 0; !done(); waited += kPhysicsStep) {
    if (waited > timeoutSeconds) throw std::runtime_error("The tutorial did not get there in time");
    if (IsSpeaking()) {
      // However long the talk lasts, it adds just one physics step to the waited time.
      ReadLines(game);
    } else {
      game.Step();
    }
  }
}

void SnapTalk(Game& game, const Snapper& snap, const std::string& moment) {
  game.RunUntil(IsSpeaking);
  const UIScenarioTextBoxes& boxes = *Tutorial()._DialogBox;
  // Both boxes must have stopped typing before the snap. The talk is left open, so the caller
  // still has to read it.
  game.RunUntil([&] { return !boxes._PellidoTextBox->isAction && !boxes._PlayerTextBox->isAction; });
  if (snap) snap(moment);
}

void PlayStep2(Game& game, const Snapper& snap) {
  SnapTalk(game, snap, "Step2_Welcome");
  ReadLines(game);
  // The first germ, under the spotlight, before the player may move.
  game.RunUntil(IsHighlighting, 1);
  EXPECT_EQ(EnemyCount(), 1);
  game.RunFor(1.1f);
  if (snap) snap("Step2_Germ");
  ReadNextTalk(game);
  game.RunUntil(IsNarrating, 1);
  game.RunFor(1.1f);  // the ring has closed and the dim lets the drag through
  EXPECT_TRUE(Tutorial()._TapFinger.IsShown());
  if (snap) snap("Step2_Steer");
  SteerTowards(
      game,
      [] {
        return Vec2{1.5f, 0};
      },
      [] { return !IsHighlighting(); }, 5);
  EXPECT_FALSE(Tutorial()._TapFinger.IsShown());
  game.RunUntil([] { return !IsNarrating(); }, 1);
  game.RunUntil([] { return Pickup() != nullptr; }, 30);
  game.RunUntil(IsHighlighting, 2);
  game.RunFor(0.4f);  // a pickup within reach flies in as soon as Pellido may take it, half a second on
  if (snap) snap("Step2_Pickup");
  // Once the item is taken Pickup gives null, and the target falls back to the origin until the
  // saved step turns 3.
  SteerTowards(
      game, [] { return Pickup() ? Pickup()->WorldPosition() : Vec2{}; }, [] { return SavedStep() == 3; });
}

void PlayStep3(Game& game, int card, const Snapper& snap) {
  game.RunUntil(IsHighlighting, 3);
  game.RunFor(1.1f);
  if (snap) snap("Step3_Bar");
  ReadNextTalk(game);
  const std::string name = std::to_string(card);
  // The cards wait behind the explanation.
  game.RunUntil([&] { return game.IsShown(name); }, 5);
  // The open talk blocks the cards: they are visible but take no tap until it has been read.
  EXPECT_FALSE(game.CanTap(name));
  SnapTalk(game, snap, "Step3_Cards");
  ReadLines(game);
  game.RunUntil([&] { return game.CanTap(name); }, 2);
  EXPECT_TRUE(IsNarrating());
  game.RunFor(0.6f);
  if (snap) snap("Step3_Pick");
  game.Tap(name);
  game.RunUntil([] { return SavedStep() == 4; }, 5);
}

void PlayStep4(Game& game, const Snapper& snap) {
  ReadNextTalk(game);
  // Driven into the third germ: one hit, then the talk about it.
  SnapTalk(game, snap, "Step4_Hit");
  const Player& pellido = PlayerManager::getInstance().GetPlayer();
  EXPECT_LT(pellido._NowHp, pellido._OverallHp);
  ReadLines(game);
  game.RunUntil([] { return EnemyCount() > 3; }, 3);
  game.RunFor(1.5f);
  if (snap) snap("Step4_Wave");
  // PlayUntil reads any talk that opens during the wave, where a plain wait would leave it
  // standing.
  PlayUntil(
      game, [] { return SavedStep() == 5; }, 30);
}

void PlayStep5(Game& game, int card, const Snapper& snap) {
  const std::string name = std::to_string(card);
  game.RunUntil(IsAlarming, 5);
  game.RunFor(0.5f);  // the alarm plays on real time while the arena stands frozen
  if (snap) snap("Step5_Alarm");
  SnapTalk(game, snap, "Step5_Boss");
  ReadLines(game);
  game.RunUntil([&] { return game.CanTap(name); }, 5);
  if (snap) snap("Step5_BossPick");
  game.Tap(name);
  // Pellido fires at the boss by itself; the player only reads what it says when it runs low.
  PlayUntil(
      game, [] { return UIManager::getInstance().GetNowPanelId() == ePanelId::Result; }, 180);
  SnapTalk(game, snap, "Step5_Result");
  ReadLines(game);
}

}  // namespace pellido::BattleTutorialPlay
