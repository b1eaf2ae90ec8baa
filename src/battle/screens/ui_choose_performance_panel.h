// The level-up screen of a run: up to three perk cards drawn by weight, rerolls paid by advert while the day's
// allowance lasts and by gems after it, and the ways into the help pages and the pause list. The reroll counts
// belong to the run: they start afresh at its first pick and carry over to every later one.
#pragma once

#include "battle/screens/run_panels.h"
#include "foundation/ui/kit.h"

namespace pellido {

class UIChoosePerformanceCell;

class UIChoosePerformanceScreen : public UIChoosePerformancePanel {
 public:
  static constexpr int kOfferCount = 3;

  UIChoosePerformanceScreen();

  // Indexed by ePerformanceType: Active, Passive, Bonus, Special.
  std::array<Color, 4> _PerformanceCellImageColor, _PerformanceCellTitleColor, _PerformanceCellPatternColor;
  Node& _PerformanceCellParent;
  ThemedButton& _RefreshAdsButton;
  Text& _RefreshAdsCountText;
  Text& _RefreshAdsDailyText;
  ThemedButton& _RefreshGemButton;
  Text& _RefreshGemCountText;
  Price& _RefreshGemCostText;
  ThemedButton& _InfoButton;
  ThemedButton& _PauseButton;

  bool _IsFirst = false;
  bool _IsFirstAds = false;  // this run is not yet counted among the day's runs that rerolled by advert
  int _RefreshAdsValue = 0;  // the day's runs with an advert reroll, as read at this run's first pick
  int _RefreshPlayCount = 0;

  void Initialize() override;

  void RefreshPerformanceFirst(bool isFirst) override;
  void RefreshPerformance();
  // The battle tutorial's fixed offers: no draw, no rerolls.
  void RefreshPerformanceTutorial(const std::vector<int>& performance);
  std::vector<int> RandomAbilityList(int maxCount) const;
  UIChoosePerformanceCell& AddPerformance(int key);

  void RefreshPerformanceButtonAds();
  void RefreshPerformanceButtonGem();
  void InfoButton();
  void PauseButton();

 private:
  void RefreshButtons();
  void ClearCards();
};

}  // namespace pellido
