#include "story/scenario/ui_scenario_cut.h"

#include "foundation/sound/sound_manager.h"

namespace pellido {

UIScenarioCut::UIScenarioCut(Node* cut, float duration) : _Cut(cut ? cut : &node()), _Duration(duration) {}

void UIScenarioCut::ResetAction() { _Cut->alpha = 0; }

void UIScenarioCut::CutBoxAction() {
  // A fresh fade each play: the one before is stopped where it is.
  _StepSequence.Kill();
  _Cut->alpha = 0;
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(kCutSound);
  _StepSequence = Sequence(*_Cut);
  _StepSequence.Append(FadeTo(*_Cut, 1, _Duration));
}

Routine UIScenarioCut::DoCutBoxAction(bool checkClick, Action onComplete) {
  CutBoxAction();
  co_await UIScenarioAction::DoCutBoxAction(checkClick, std::move(onComplete));
}

}  // namespace pellido
