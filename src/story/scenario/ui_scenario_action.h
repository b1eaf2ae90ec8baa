// A tap-gated step of a scene: it plays, shows the tap mark when it is over, and waits for the tap that moves on.
// The kinds differ in what they play: a picture that fades in (UIScenarioCut) or a state of an animator graph
// (UIScenarioAnimator).
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIScenarioAction : public Component {
 public:
  // Taps before this are ignored, so that the tap that ended the last step cannot also cut this one short.
  static constexpr float kLeadInSeconds = 0.15f;

  bool _IsAction = false;      // the step is playing
  Action _OnComplete;          // given to the current play; may be none
  Node* _TapObject = nullptr;  // the scene's tap mark, shown while the step waits for its tap; may be none
  Sequence _StepSequence;      // the step's running animation, if it has one

  // In the order of their slots.
  // Runs every time the step's object is shown.
  virtual void ResetAction() {}
  virtual void StartAction();
  // Ends the play: the tap mark shows and the completion action runs. Only the first call of a play counts.
  virtual void FinishAction();
  // The tap test while the step plays: true when this frame's release cut the step short.
  virtual bool CancleAction();
  // Starts showing the step without any wait.
  virtual void CutBoxAction() {}
  // Plays the step. With `checkClick` it returns on the tap that follows the step's end; without, right after the
  // lead-in, while the step goes on playing by itself.
  virtual Routine DoCutBoxAction(bool checkClick, Action onComplete);
  virtual Routine ScenarioAction(bool checkClick);
  virtual void NextAction() {}

  void SetTapObject(Node* tap) { _TapObject = tap; }
  void SetTapActive(bool isActive);

 protected:
  void OnShown() override { ResetAction(); }
  // Hooks the tap test to the step sequence and finishes the step when the sequence ends. A sequence that already
  // ended during a slow lead-in finishes the step here, once.
  void HookSequence();
  // After the step is over: one frame, then the first release.
  Routine WaitForNext();
};

// A release of the primary pointer in this frame.
bool IsReleasedThisFrame();

}  // namespace pellido
