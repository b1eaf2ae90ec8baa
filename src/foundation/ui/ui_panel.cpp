#include "foundation/ui/ui_panel.h"

#include "foundation/startup/loading_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/scenario_manager.h"
#include "story/tutorial_manager.h"

namespace pellido {

UIPanel::UIPanel(ePanelId id, ePanelType type) : _PanelId(id), _PanelType(type) { node().Fill().Hide(); }

void UIPanel::AwakePanel() {
  _IsSequence = false;
  _IsActive = _IsAwakeActive;
  node().SetShown(_IsActive);
}

void UIPanel::OpenPanel() {
  if (_IsSequence) return;
  // The fade is under way before the show hooks run, so that they cannot open the panel a second time.
  Fade(true);
  node().Show();
}

void UIPanel::ClosePanel() {
  if (!_IsSequence) Fade(false);
}

void UIPanel::OpenPanelImmediate() { Settle(true); }

void UIPanel::ClosePanelImmediate() { Settle(false); }

void UIPanel::Fade(bool toShown) {
  fade_.Kill();
  _IsSequence = true;
  SetPanel(false, toShown ? 0 : 1);
  fade_ = FadeTo(node(), toShown ? 1 : 0, FadeTime).Unscaled().OnComplete([this, toShown] { Settle(toShown); });
  ActiveBlockScreen();
}

void UIPanel::Settle(bool shown) {
  fade_.Kill();
  SetPanel(shown, shown ? 1 : 0);
  _IsActive = shown;
  _IsSequence = false;
  node().SetShown(shown);
}

void UIPanel::SetPanel(bool interact, float alpha) {
  node().blocksInput = true;
  node().interactable = interact;
  node().alpha = alpha;
}

// Each scene with panels has a blocker of its own: the loading flow's in the start-up scene, the manager's in the main.
void UIPanel::ActiveBlockScreen() {
  const SceneInfo& scene = Scenes().Active();
  if (scene.name == kMainSceneName) {
    if (UIManager* manager = UIManager::FindInstance()) manager->ActiveBlockScreen();
  } else if (scene.index == kStartupScene) {
    if (LoadingManager* loading = LoadingManager::FindInstance()) loading->ActiveBlockScreen();
  }
}

bool UIPanel::IsDeviceBackAble() const {
  if (!_IsActive || !_IsDeviceBack) return false;
  const ScenarioManager* story = ScenarioManager::FindInstance();
  if (story && (!story->_IsInitialize || story->_IsAction)) return false;
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return !(tutorial && tutorial->_IsTutorial);
}

bool UIPanel::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().ReturnAddedPanel();
  return true;
}

}  // namespace pellido
