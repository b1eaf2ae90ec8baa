// The level-up token's roulette. A reel of the player's perks that can still rise; a tap spins it, the token grants
// 1, 3 or 5 upgrades to owned perks, and the result lists them until the player confirms and the run goes on.
#pragma once

#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_token_performance_view.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UITokenPerformanceCell;
class UITokenPerformanceScrollCell;
struct PerformanceConditionData;

class UITokenPerformancePanel : public UIPanel {
 public:
  using TokenResult = pellido::TokenResult;

  static constexpr int kSpecialLevel = 6;  // a reel entry or upgrade at this level is the perk's special form
  static constexpr int kEmptyReelPerformance = 103001;
  static constexpr int kReelCells = 10;
  static constexpr int kResultCells = 5;  // the most upgrades one token grants
  static constexpr float kSpinSeconds = 2.15f;
  static constexpr float kDecideWait = 0.5f;

  UITokenPerformancePanel();

 private:
  UITokenPerformanceView view_;

 public:
  UIButton& _TapButton;
  Skeleton& _Roulette;
  SnapView& _ScrollSnap;
  std::vector<UITokenPerformanceScrollCell*> _ScrollCells;
  Node& _ResultContent;
  Node& _ResultParent;
  Node& _ActiveContent;
  std::vector<UITokenPerformanceCell*> _ActiveCells;
  Node& _PassiveContent;
  std::vector<UITokenPerformanceCell*> _PassiveCells;
  UIButton& _ConfirmButton;
  Text& _ResultTitle;

  std::vector<TokenResult> _PerformanceScrollList;
  std::vector<TokenResult> _PerformanceForceList;
  std::vector<TokenResult> _PerformanceResultList;

  void Initialize() override;
  void RouletteStart();
  void SetResultContent(const std::vector<TokenResult>& performanceIndex);
  void CompleteToken();

  // The pieces of the draw, for the panel and its tests.
  static bool IsSpecialable(const PerformanceConditionData& row);
  void BuildLists();
  // How many upgrades a pool of this many entries grants.
  static int DrawUpgradeCount(int poolSize);
  // The upgrades, into the list shown (one entry per upgrade) and the result list (one per perk, at its last level).
  void DecideUpgrades(int count, std::vector<TokenResult>& shown);

 protected:
  void OnShown() override;

 private:
  void FillReel();
  Routine JumpToLastCell();
  Routine RouletteStartRoutine();
};

}  // namespace pellido
