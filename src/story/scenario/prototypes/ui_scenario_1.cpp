/*
 * Plays twelve looping poses as pictures on three pages, one page visible at a time.
 * BuildScenario1 makes a panel for each pose and appends its step to the scene's list in the same
 * order. The script plays those steps by fixed index, so a change to the poses, the page table or
 * the step ranges has to be carried through all three.
 */
#include "story/scenario/prototypes/ui_scenario_1.h"

#include "foundation/ui/kit.h"
#include "story/scenario/prototypes/prototype_panel.h"
#include "story/scenario/scenario_view.h"

namespace pellido {
namespace {

constexpr Color kCream = Color::Hex(0xFFF1DA), kTerracotta = Color::Hex(0xE98A6B), kTeal = Color::Hex(0x6CC4BC),
                kMustard = Color::Hex(0xF2C14E);
constexpr float kFigureScale = 1.1f;

struct Pose {
  std::string_view animation;
  Color backdrop;
  bool glow;
};

// Pellido wakes in the basement, tries itself out and takes a bow.
constexpr std::array<Pose, 12> kPoses{{
    {"Pellido_Idle_05", Palette::Night, true},
    {"Pellido_Think", Palette::Night, true},
    {"Pellido_Shock_00", kCream, false},
    {"Pellido_Idle_01", kTeal, false},
    {"Pellido_Proud", kMustard, false},
    {"Pellido_Displeased", kTerracotta, false},
    {"Pellido_Idle_02", kCream, false},
    {"Pellido_Damage", kTerracotta, false},
    {"Pellido_Idle_03", kTeal, false},
    {"Pellido_Shock_01", kCream, false},
    {"Pellido_Idle_04", kMustard, false},
    {"Pellido_Victory", kTeal, true},
}};

// Three pages: six small pictures, then three wide ones, then three wide ones again.
constexpr std::array<int, 12> kPageOf{0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr Vec2 kSmall{480, 500}, kWide{1000, 520};

// Small pictures fill two columns from the top, wide ones a single column. Integer division gives
// the row: step 3 is in row 1 and lands at {250, 0}, while step 7, second on its page, lands at
// {0, -20}.
Vec2 PlaceOf(int step) {
  if (step < 6) return {step % 2 == 0 ? -250.f : 250.f, 530.f - 530 * static_cast<float>(step / 2)};
  return {0, 530.f - 550 * static_cast<float>((step - 6) % 3)};
}

}  // namespace

void UIScenarioPrototype::ResetScenario() {
  for (Node* object : _ScenarioObjectList) object->Hide();
}

Routine UIScenario_1::ScenarioAction() {
  StartSequence();
  ResetScenario();
  // Showing a page resets its steps to alpha 0, so each picture stays unseen until its turn to
  // fade in.
  _ScenarioObjectList[0]->Show();
  for (int step = 0; step <= 5; ++step) co_await _ActionBoxList[step]->DoCutBoxAction(true, nullptr);
  _ScenarioObjectList[0]->Hide();
  _ScenarioObjectList[1]->Show();
  for (int step = 6; step <= 8; ++step) co_await _ActionBoxList[step]->DoCutBoxAction(true, nullptr);
  _ScenarioObjectList[1]->Hide();
  _ScenarioObjectList[2]->Show();
  // Without the tap check this returns after the lead-in of 0.15 s, while the fade of 0.25 s is
  // still running, so the next picture overlaps it.
  co_await _ActionBoxList[9]->DoCutBoxAction(false, nullptr);
  co_await _ActionBoxList[10]->DoCutBoxAction(true, nullptr);
  // Shake completes the tweens already on its target, and the coming fade runs on this same node,
  // so the shake has to start first.
  Shake(_ActionBoxList[11]->node(), kShakePower, kShakeSeconds);
  co_await _ActionBoxList[11]->DoCutBoxAction(true, nullptr);
  FinishSequence();
}

void BuildScenario1(Node& parent) {
  Node& root = parent.AddChild("Scenario1").Fill();
  Kit::AddBackdrop(root, Palette::Paper).Get<Image>()->color = Color::Hex(0xF3E6CF);
  std::array<Node*, 3> pages{};
  for (size_t page = 0; page < pages.size(); ++page) {
    pages[page] = &root.AddChild("Page" + std::to_string(page)).Fill();
  }
  Node& tap = ScenarioView::AddTapMark(root);
  UIScenario_1& scene = root.Add<UIScenario_1>();
  scene._Fade = &root;
  scene._TextBox = &ScenarioView::AddSpeechArea(root);
  ScenarioView::AddSkipControl(root, scene);
  for (size_t page = 0; page < pages.size(); ++page) scene._ScenarioObjectList.push_back(pages[page]);
  for (int step = 0; step < static_cast<int>(kPoses.size()); ++step) {
    const Pose& pose = kPoses[step];
    const Vec2 size = step < 6 ? kSmall : kWide;
    PrototypePanel panel =
        AddPrototypePanel(*pages[kPageOf[step]], "Step" + std::to_string(step), PlaceOf(step), size, pose.backdrop);
    if (pose.glow) Kit::AddPicture(panel.content, "Glow", "story/ui/panel_glow", {0, 40}, {460, 460});
    // Keeps the figure 60 units above the panel's bottom edge: y is -190 in a small panel and -200
    // in a wide one.
    Skeleton& figure = panel.content.AddChild("Pellido", {0, -size.y / 2 + 60}).Add<Skeleton>("pellido", kFigureScale);
    figure.Play(0, pose.animation, true);
    panel.cut.SetTapObject(&tap);
    scene._ActionBoxList.push_back(&panel.cut);
  }
}

}  // namespace pellido
