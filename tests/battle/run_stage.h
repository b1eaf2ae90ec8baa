// The main scene as the game builds it, with stand-ins for the run's screens, on a small floor whose numbers the tests
// can reason about: floor 1 has three waves starting at 0, 5 and 10 s, the third its final boss.
#pragma once

#include "battle/run/ingame_manager.h"
#include "battle/screens/run_panels.h"
#include "battle/screens/ui_collect.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/player_manager.h"
#include "support/screen_stage.h"

namespace pellido {

class TestHud : public UIIngamePanel {
 public:
  void SetBossProgressActive(bool isActive, bool) override { isBossShown = isActive; }
  void SetBossAlarmActive(bool isActive) override { isAlarmShown = isActive; }
  void GameStart() override { ++runs; }
  void PlayPellidoBubble(const std::string& text, bool) override { bubbles.push_back(text); }
  void CollectItem(UICollect& cell) override { Collect(cell, collectedItems); }
  void CollectExp(UICollect& cell) override { Collect(cell, collectedExp); }
  void SetDropItemPosition(eDropItem type, Vec2, float, const Item& item) override {
    pointers.emplace_back(type, item);
  }
  void PlayIngameWhiteOutScreen(float seconds) override { whiteOuts.push_back(seconds); }

  bool isBossShown = false, isAlarmShown = false;
  int runs = 0;
  std::vector<std::string> bubbles;
  int collectedItems = 0, collectedExp = 0;
  std::vector<std::pair<eDropItem, Item>> pointers;
  std::vector<float> whiteOuts;

 private:
  static void Collect(UICollect& cell, int& count) {
    ++count;
    Despawn(cell.node());
  }
};

class TestChoice : public UIChoosePerformancePanel {
 public:
  void RefreshPerformanceFirst(bool isFirst) override { firsts.push_back(isFirst); }
  std::vector<bool> firsts;
};

class TestPause : public UIPausePanel {
 public:
  void RefreshPerformance(bool) override {}
};

class TestRevive : public UIResurrectionPanel {
 public:
  void SetCountdownText(float countdown) override { shown = static_cast<int>(countdown); }
  int shown = 0;
};

class TestResult : public UIResultPanel {
 public:
  void RefreshResult(bool isVictory) override { results.push_back(isVictory); }
  std::vector<bool> results;
};

// Perks: 101001 the starting syringe (levels 1 and 2), 103001 a one-off heal of 20.
inline constexpr int kWeaponPerk = 101001, kHealBonus = 103001;

struct RunStage {
  RunStage();

  Driver driver;
  ScreenStage stage;
  IngameManager& ingame;
  PlayerManager& players;
  Player& player;
  GameDataManager& save;

  TestHud& hud() const;
  TestRevive& revive() const;
  TestResult& result() const;
  TestChoice& choice() const;

  // From the Start button to the first frame of play.
  void StartRun();
  bool Is(eGameState state) const { return ingame._CurrentGameState == state; }
  bool IsFrozen() const { return Time().scale < 1; }
};

}  // namespace pellido
