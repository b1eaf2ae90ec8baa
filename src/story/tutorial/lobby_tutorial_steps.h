// What the growth and equipment-box tutorials say and do, in the words their scripts use: Pellido says a line in the
// speech area, a target is highlighted, the script waits for a screen. One lives on each running script.
#pragma once

#include "foundation/save/item.h"
#include "foundation/save/save_records.h"
#include "foundation/ui/panel_id.h"
#include "story/scenario/ui_scenario_text_boxes.h"
#include "story/tutorial/lobby_tutorial_targets.h"

namespace pellido {

class TutorialManager;
class UIUnmask;

class LobbyTutorialSteps {
 public:
  explicit LobbyTutorialSteps(TutorialManager& tutorial);

  TutorialManager& tutorial;
  const LobbyTutorialTargets targets;

  // A lesson owns the screen from its start, which is reported and stored as `level` of its saved progress, to its
  // finish, which is reported and gives the screen back.
  void Begin(const std::string& event, const std::string& milestoneToken, eTutorialType type, int level) const;
  void Finish(const std::string& event, const std::string& milestoneToken) const;

  void ShowSpeech() const;
  void HideSpeech() const;
  // Pellido says "Dialog/" + key and the player taps through it.
  Routine PellidoSays(std::string key, ePellidoEmotion emotion) const;

  // Dims the screen but for a hole shaped after the target; only the hole takes touches. A target that is gone
  // leaves the screen dimmed without a hole, so nothing can be tapped that should not be.
  void Highlight(const Handle<Node>& target) const;
  void HideHighlight() const;
  UIUnmask& Unmask() const;
  // Highlights the target on `screen` until `isDone`. A popup over that screen lifts the dim until it closes, since
  // the dim would cover the popup's own buttons; the hole is only ever where the player can tap.
  Routine PointAt(Handle<Node> target, ePanelId screen, std::function<bool()> isDone) const;

  // Also told apart from the item tooltip, which may pop up over any screen.
  static bool IsCurrent(ePanelId id);
  static bool IsNoLongerCurrent(ePanelId id);
  static Wait UntilCurrent(ePanelId id);
  static Wait UntilNoLongerCurrent(ePanelId id);
  // The screen under every popup: the lobby's tab that is open.
  static ePanelId BottomScreen();
  // One panel fade.
  static Wait OneFade();

  // The analytics event and, when the step has one, the milestone's token.
  static void Report(const std::string& event, const std::string& milestoneToken = {});
  // Credits the items for the tutorial and shows them in the reward list, which only displays.
  static void GiveAndShow(const std::vector<Item>& items);
};

}  // namespace pellido
