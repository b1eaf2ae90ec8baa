/*
 * Plays two tap-gated pictures, then three spoken lines. The speech area is the third entry of the
 * object list, so the script hides and shows it in the same way as the pages. BuildScenario2 fills
 * both lists in the order that the script's indices expect.
 */
#include "story/scenario/prototypes/ui_scenario_2.h"

#include "foundation/ui/kit.h"
#include "story/scenario/prototypes/prototype_panel.h"
#include "story/scenario/scenario_view.h"

namespace pellido {
namespace {

constexpr Color kBasement = Color::Hex(0x3A3F73), kCream = Color::Hex(0xFFF1DA);
// The early lines were written straight into the scene, in Korean only.
constexpr std::string_view kWhy = "왜 입꼬리를 그렇게 올리십니까?", kSeeThat = "보이냐?", kFeelIt = "느껴집니다.";

}  // namespace

Routine UIScenario_2::ScenarioAction() {
  StartSequence();
  ResetScenario();
  _ScenarioObjectList[0]->Show();
  co_await _ActionBoxList[0]->DoCutBoxAction(true, nullptr);
  _ScenarioObjectList[0]->Hide();
  _ScenarioObjectList[1]->Show();
  co_await _ActionBoxList[1]->DoCutBoxAction(true, nullptr);
  // The second page is not hidden, so the close-up stays up during the exchange.
  _ScenarioObjectList[2]->Show();
  co_await _TextBox->DoPellidoTextBox(std::string(kWhy), ePellidoEmotion::Idle);
  co_await _TextBox->DoPlayerTextBox(std::string(kSeeThat));
  co_await _TextBox->DoPellidoTextBox(std::string(kFeelIt), ePellidoEmotion::Idle);
  FinishSequence();
}

void BuildScenario2(Node& parent) {
  Node& root = parent.AddChild("Scenario2").Fill();
  Kit::AddBackdrop(root, Color::Hex(0xF3E6CF));
  Node& first = root.AddChild("Page0").Fill();
  Node& second = root.AddChild("Page1").Fill();
  Node& tap = ScenarioView::AddTapMark(root);
  UIScenario_2& scene = root.Add<UIScenario_2>();
  scene._Fade = &root;
  scene._TextBox = &ScenarioView::AddSpeechArea(root);
  ScenarioView::AddSkipControl(root, scene);
  // Reads _TextBox, so the speech area has to be added before this line.
  scene._ScenarioObjectList = {&first, &second, &scene._TextBox->node()};

  // The basement under a lamp: Pellido stands up, small in the dark.
  PrototypePanel wide = AddPrototypePanel(first, "Basement", {0, 300}, {1000, 1100}, kBasement);
  Kit::AddPicture(wide.content, "Glow", "story/ui/panel_glow", {0, 80}, {800, 800});
  wide.content.AddChild("Pellido", {0, -330}).Add<Skeleton>("pellido", 1.3f).Play(0, "Pellido_Idle_05", true);
  // Close up: it looks straight at the player.
  PrototypePanel close = AddPrototypePanel(second, "CloseUp", {0, 300}, {1000, 1100}, kCream);
  // The panel's bottom edge is at -550 from its centre, so a figure placed at -700 and scaled by 3
  // has its lower part clipped away.
  close.content.AddChild("Pellido", {0, -700}).Add<Skeleton>("pellido", 3).Play(0, "Pellido_Think", true);
  for (UIScenarioCut* cut : {&wide.cut, &close.cut}) {
    cut->SetTapObject(&tap);
    scene._ActionBoxList.push_back(cut);
  }
}

}  // namespace pellido
