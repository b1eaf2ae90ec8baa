// A floor story scene's script as a table, and the one interpreter that plays every such table.
//
// A script has one row per list (page) of the scene, in order; row n plays on list n. After the last row comes the
// ending, which the interpreter adds: for a before-scene the finishing effect and the backdrop's dissolve into the
// arena, for an after-scene the finish at once. Writing a row:
//
//   {Play, Close}                                  every picture of the page, each waiting for its tap; then hide it
//   {Open, AtOnce(0), Player(25), Fade}            show the page; picture 0 fades in while the line types; black fade
//   {Open, PlayAction(1), ResetAction(1), ...}     play picture 1 and wait for its tap; make it transparent again
//   {Pellido(42, ePellidoEmotion::Shock_01), Pellido(44), Player(43)}   lines by number; Pellido's emotion is Idle
//                                                                       unless given
//   {Open, AtOnce(0), Banner}                      the last row of a scene that ends on the sliding banner: the first
//                                                  child of picture 0's object slides in from the left, rests, slides
//                                                  out to the right, and the scene finishes (no ending row follows)
//
// Steps:  Play, Open, AtOnce(j), PlayAction(j), ResetAction(j), Player(n), Pellido(n[, emotion]), Close, Fade, Banner.
// Lines side by side share one showing of the speech area: it shows before the first and hides after the last.
// Line n of floor F is the dialogue term Scene_FF_KK_NN, KK being 01 before the floor and 02 after it.
#pragma once

#include "story/scenario/ui_scenario_floor.h"

namespace pellido {

enum class eFloorSceneKind { Before = 1, After = 2 };

struct FloorStep {
  enum class Op { Play, Open, AtOnce, PlayAction, ResetAction, Player, Pellido, Close, Fade, Banner };

  Op op = Op::Play;
  int number = 0;  // the step of the list, or the line
  ePellidoEmotion emotion = ePellidoEmotion::Idle;

  bool IsLine() const { return op == Op::Player || op == Op::Pellido; }
};

using FloorRow = std::vector<FloorStep>;

struct FloorScript {
  int floor = 0;
  eFloorSceneKind kind = eFloorSceneKind::Before;
  std::vector<FloorRow> rows;

  // "Floor3Before", the name of the scene's analytics events.
  std::string EventName() const;
  // "Scene_03_01_28".
  std::string LineKey(int line) const;
  // Every line number that the rows speak, in order.
  std::vector<int> SpokenLines() const;
  // The number of pictures that list n needs at least: one past the highest it names, or one for a Play.
  int LeastSteps(int list) const;
  bool EndsOnBanner() const;
};

namespace floor_steps {
inline constexpr FloorStep Play{FloorStep::Op::Play};
inline constexpr FloorStep Open{FloorStep::Op::Open};
inline constexpr FloorStep Close{FloorStep::Op::Close};
inline constexpr FloorStep Fade{FloorStep::Op::Fade};
inline constexpr FloorStep Banner{FloorStep::Op::Banner};
constexpr FloorStep AtOnce(int step) { return {FloorStep::Op::AtOnce, step}; }
constexpr FloorStep PlayAction(int step) { return {FloorStep::Op::PlayAction, step}; }
constexpr FloorStep ResetAction(int step) { return {FloorStep::Op::ResetAction, step}; }
constexpr FloorStep Player(int line) { return {FloorStep::Op::Player, line}; }
constexpr FloorStep Pellido(int line, ePellidoEmotion emotion = ePellidoEmotion::Idle) {
  return {FloorStep::Op::Pellido, line, emotion};
}
}  // namespace floor_steps

// The base of the fourteen floor scenes: it plays its class's table. A class gives its table and names its text
// fields; the stage's builder (floor_scene_builder.h) makes its pages.
class UIScenario_FloorScript : public UIScenario_Floor {
 public:
  static constexpr float kFadeSeconds = 2;
  // The ending of a before-scene: the effect shows, then the backdrop dissolves into the arena.
  static constexpr float kEffectLeadSeconds = 0.5f;
  static constexpr float kBackgroundFadeSeconds = 1;
  static constexpr float kBackgroundWaitSeconds = 1.5f;
  // The banner slides across the canvas's width.
  static constexpr float kBannerTravel = 1080;
  static constexpr float kBannerSlideSeconds = 1;
  static constexpr float kBannerRestSeconds = 0.5f;

  explicit UIScenario_FloorScript(const FloorScript& script);

  const FloorScript& Script() const { return *script_; }
  const std::string& EventName() const { return eventName_; }

  // Before-scenes only: the backdrop, opaque at the start and faded out at the ending, and the effect shown then.
  Node* _Background = nullptr;
  Node* _FinishEffect = nullptr;

  // The class's text fields with the line each shows, as {line, field}; filled by the builder from the pages.
  std::vector<std::pair<int, Text**>> TextFields() { return textFields_; }
  // Fills every text field with its line.
  void Localization();

  void SkipSequence() override;
  Routine ScenarioAction() override;
  void FinishSequence() override;

 protected:
  void SetTextFields(std::vector<std::pair<int, Text**>> fields) { textFields_ = std::move(fields); }

 private:
  Routine PlayRow(int list);
  Routine PlayStep(UIScenarioActionList& list, FloorStep step);
  Routine SlideBanner(Node& banner);
  Routine Ending();

  const FloorScript* script_;
  std::string eventName_;
  std::vector<std::pair<int, Text**>> textFields_;
};

}  // namespace pellido
