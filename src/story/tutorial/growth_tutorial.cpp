#include "story/tutorial/growth_tutorial.h"

#include "backend/attribution_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/growth/ui_growth_panel.h"
#include "lobby/growth/ui_growth_tooltip.h"
#include "story/tutorial/lobby_tutorial_steps.h"
#include "story/tutorial/ui_unmask.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

using Steps = LobbyTutorialSteps;
using enum ePellidoEmotion;

// The price of the first common-attack step, which the tutorial pays for the player. Without the row it pays nothing
// and the player buys with what they have.
std::vector<Item> FirstStepPrice() {
  const GrowthData* row = DataManager::getInstance()._DicGrowthData.Find(GrowthTutorial::kGrowthIndex);
  if (!row) return {};
  return {Item(row->CostType, row->CostAmount, 0, 1), Item(row->ScrollType, row->ScrollAmount, 0, 1)};
}

void RefreshGrowthScreens() {
  const UIManager& ui = UIManager::getInstance();
  if (auto* growth = ui.GetUIPanel<UIGrowthPanel>(ePanelId::Growth)) growth->RefreshPanel();
  if (auto* tooltip = ui.GetUIPanel<UIGrowthTooltip>(ePanelId::GrowthTooltip)) tooltip->RefreshPanel();
}

}  // namespace

Routine GrowthTutorial::Play(TutorialManager& tutorial) {
  const Steps steps(tutorial);
  const LobbyTutorialTargets& targets = steps.targets;
  GameDataManager& save = GameDataManager::getInstance();
  steps.Begin("Scenario:GrowthTutorial:Start", AttributionManager::TUTO_GROWTH_START, eTutorialType::GrowthTutorial,
              kBegun);
  co_await NextFrame();

  // Already on the growth screen, the player needs no way there.
  if (!Steps::IsCurrent(ePanelId::Growth)) {
    steps.ShowSpeech();
    co_await steps.PellidoSays("Tut_04_01_00", Idle);
    steps.HideSpeech();
  }
  co_await steps.PointAt(targets._GrowthLobbyBarObject, Steps::BottomScreen(),
                         [] { return Steps::IsCurrent(ePanelId::Growth); });
  steps.HideHighlight();
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_04_01_01", Idle);

  steps.HideSpeech();
  co_await steps.PointAt(targets._GrowthButtonObject, ePanelId::Growth,
                         [] { return Steps::IsCurrent(ePanelId::GrowthTooltip); });
  // The price is on show, but the player cannot pay it yet.
  steps.Highlight(targets._GrowthTooltipObject);
  SwitchButton(targets._GrowthUpgradeObject, false);
  co_await Seconds(kTooltipLookSeconds);

  steps.HideHighlight();
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_04_01_02", Idle);
  co_await steps.PellidoSays("Tut_04_01_03", Idle);
  co_await steps.PellidoSays("Tut_04_01_04", Proud);

  steps.HideSpeech();
  Steps::GiveAndShow(FirstStepPrice());
  RefreshGrowthScreens();
  save.SetTutorial(eTutorialType::GrowthTutorial, kRewarded);
  Steps::Report("Scenario:GrowthTutorial:GetCost");

  // A popup over the reward or the tooltip is not their end: the lesson waits on the stack, not on its top.
  co_await Until([] { return !UIManager::getInstance().IsContainsPanelId(ePanelId::Reward); });
  SwitchButton(targets._GrowthUpgradeObject, true);

  // Buying closes the tooltip; so does leaving it unbought, which ends the lesson all the same.
  co_await steps.PointAt(targets._GrowthUpgradeObject, ePanelId::GrowthTooltip,
                         [] { return !UIManager::getInstance().IsContainsPanelId(ePanelId::GrowthTooltip); });
  Steps::Report("Scenario:GrowthTutorial:Upgrade", AttributionManager::TUTO_GROWTH_UPGRADE);
  steps.Unmask().SetUnmaskStatic();
  co_await Seconds(kUpgradeLookSeconds);

  steps.HideHighlight();
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_04_01_05", Proud);
  co_await steps.PellidoSays("Tut_04_01_06", Proud);

  steps.Finish("Scenario:GrowthTutorial:Finish", AttributionManager::TUTO_GROWTH_FINISH);
}

}  // namespace pellido
