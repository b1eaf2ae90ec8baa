/*
 * Turns the growth and equipment-box lessons into short steps that act on the tutorial manager's
 * speech box and dim, on the saved progress and on the open panels. A lesson builds one instance,
 * calls Begin, alternates speech with pointing, and ends with Finish. The waits are polled against
 * the UI manager, so a step moves on when the player has changed the screen. Pointing leaves the
 * dim up when it ends, and the lesson takes it down itself.
 */
#include "story/tutorial/lobby_tutorial_steps.h"

#include "backend/attribution_manager.h"
#include "backend/sdk_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_panel.h"
#include "story/tutorial/ui_unmask.h"
#include "story/tutorial_manager.h"

namespace pellido {

// The targets are looked up once, here, and kept for the whole lesson; a handle that is empty or
// has lost its node is dealt with when it is used.
LobbyTutorialSteps::LobbyTutorialSteps(TutorialManager& tutorialManager)
    : tutorial(tutorialManager), targets(LobbyTutorialTargets::Find()) {}

void LobbyTutorialSteps::Begin(const std::string& event, const std::string& milestoneToken, eTutorialType type,
                               int level) const {
  tutorial._IsTutorial = true;
  Report(event, milestoneToken);
  GameDataManager::getInstance().SetTutorial(type, level);
}

// Only the speech box is hidden here, so a lesson calls HideHighlight before it finishes.
void LobbyTutorialSteps::Finish(const std::string& event, const std::string& milestoneToken) const {
  HideSpeech();
  tutorial._IsTutorial = false;
  Report(event, milestoneToken);
}

void LobbyTutorialSteps::ShowSpeech() const { tutorial._DialogBox->node().Show(); }

void LobbyTutorialSteps::HideSpeech() const { tutorial._DialogBox->node().Hide(); }

// The key is taken by value because the routine suspends and needs its own copy.
Routine LobbyTutorialSteps::PellidoSays(std::string key, ePellidoEmotion emotion) const {
  co_await tutorial._DialogBox->DoPellidoTextBox(UIScenarioTextBoxes::GetDialog(key), emotion);
}

UIUnmask& LobbyTutorialSteps::Unmask() const { return tutorial._Unmask; }

void LobbyTutorialSteps::Highlight(const Handle<Node>& target) const {
  Unmask().node().Show();
  // Passing false keeps the dim's blocker on after the ring has closed.
  if (Node* fit = target.Get()) return Unmask().SetUnmaskCustom(*fit, false);
  Log::Error("A tutorial target is missing; the screen stays dimmed");
  Unmask().SetUnmaskStatic();
}

void LobbyTutorialSteps::HideHighlight() const { Unmask().node().Hide(); }

Routine LobbyTutorialSteps::PointAt(Handle<Node> target, ePanelId screen, std::function<bool()> isDone) const {
  // The hole moves to this target at once, whatever the lesson pointed at before.
  IsCurrent(screen) ? Highlight(target) : HideHighlight();
  // The condition is tested before the first wait, so a step that is already done returns in the
  // same frame.
  while (!isDone()) {
    const bool isCovered = !IsCurrent(screen);
    // The dim should be shown exactly when the screen is not covered, so equal values mean it is
    // out of step. When a popup opens, true meets true and the dim is hidden; a frame later true
    // meets false and nothing happens. Calling Highlight every frame would restart the ring each
    // time.
    if (isCovered == Unmask().node().IsShownSelf()) isCovered ? HideHighlight() : Highlight(target);
    co_await NextFrame();
  }
}

bool LobbyTutorialSteps::IsCurrent(ePanelId id) { return UIManager::getInstance().IsNowPanelIdAndToolTip(id); }

bool LobbyTutorialSteps::IsNoLongerCurrent(ePanelId id) { return UIManager::getInstance().NotNowPanelIdAndToolTip(id); }

Wait LobbyTutorialSteps::UntilCurrent(ePanelId id) {
  return Until([id] { return IsCurrent(id); });
}

Wait LobbyTutorialSteps::UntilNoLongerCurrent(ePanelId id) {
  return Until([id] { return IsNoLongerCurrent(id); });
}

// The front of the stack is its bottom; with an empty stack the current panel stands in.
ePanelId LobbyTutorialSteps::BottomScreen() {
  const UIManager& ui = UIManager::getInstance();
  return ui._StackPanelId.empty() ? ui.GetNowPanelId() : ui._StackPanelId.front();
}

Wait LobbyTutorialSteps::OneFade() { return Seconds(UIPanel::FadeTime); }

void LobbyTutorialSteps::Report(const std::string& event, const std::string& milestoneToken) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(event);
  if (milestoneToken.empty()) return;
  if (AttributionManager* attribution = AttributionManager::FindInstance()) attribution->TrackEvent(milestoneToken);
}

void LobbyTutorialSteps::GiveAndShow(const std::vector<Item>& items) {
  GameDataManager& save = GameDataManager::getInstance();
  // Items are credited before the panel is looked up, so they are saved even when there is no
  // panel to show them. An empty list opens nothing, and a wait for the reward to close then
  // passes at once.
  for (const Item& item : items) save.AddItem(item, eGAEventId::Tutorial);
  if (items.empty()) return;
  if (auto* rewards = UIManager::getInstance().GetUIPanel<UIRewardPanel>(ePanelId::Reward)) rewards->OpenPanel(items);
}

}  // namespace pellido
