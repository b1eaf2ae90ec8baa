/*
 * Builds the merge result popup and fits it to the number of inputs and the kind of merge. The
 * tree is made at full height with places for four inputs, the result with its effects, the texts
 * and the list of raised pieces. The layout function then runs for each result, centring the used
 * inputs and choosing the window's height; this works without moving the rest because the content
 * groups hang from the top edge.
 */
#include "lobby/equipment/ui_equipment_merge_effect_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kWindowSize{980, 1560};
constexpr float kInputsY = 500;
constexpr float kInputPitch = 200;
constexpr int kInputCount = 4;
constexpr float kResultY = 170;
constexpr Vec2 kResultSize{230, 230};
constexpr float kNameY = -20;
constexpr float kChangeY = -175;
constexpr Vec2 kChangeSize{880, 210};
constexpr float kListY = -520;
constexpr Vec2 kListSize{900, 230};
constexpr float kSingleBottomMargin = 70;

// Hung from the window's top, so that a shorter window keeps its contents where they are.
void HangFromTop(Node& node) {
  node.anchorMin = node.anchorMax = Anchor::Top;
  // Turns an offset from the centre into one from the top edge: the inputs at 500 become 500 - 780
  // = -280, the same spot while the window has its full height.
  node.position.y -= kWindowSize.y / 2;
}

}  // namespace

UIEquipmentMergeEffectPanelView BuildEquipmentMergeEffectPanelView(Node& root) {
  Kit::Window window = Kit::AddWindow(root, kWindowSize, "System/Merge_Result", Tone::Sun);
  Node& frame = window.frame;
  Node& inputs = frame.AddChild("Inputs", {0, kInputsY}, {kWindowSize.x, 200});
  std::vector<UIEquipmentSelectCell*> cells;
  for (int i = 0; i < kInputCount; ++i) {
    // With four places the offsets are -300, -100, 100 and 300; LayOutEquipmentMergeEffect shifts
    // them when fewer are used.
    Node& slot =
        inputs.AddChild(Format("Input{0}", i), {kInputPitch * (static_cast<float>(i) - (kInputCount - 1) / 2.f), 0},
                        Kit::kItemFrameSize);
    cells.push_back(&slot.AddChild("Cell").Fill().Add<UIEquipmentSelectCell>(false));
  }
  Node& burst = frame.AddChild("Burst", {0, kResultY});
  Kit::AddRays(burst, {}, 620, Palette::Sun.WithAlpha(0.7f));
  Kit::AddSparkles(burst, {}, {420, 300}, 8);
  Node& result = frame.AddChild("Result", {0, kResultY}, kResultSize);
  UIEquipmentSelectCell& resultCell = result.AddChild("Cell").Fill().Add<UIEquipmentSelectCell>(false);
  Node& texts = frame.AddChild("Texts");
  Text& name = Kit::AddLabel(texts, "Name", TextStyles::Heading.Sized(52), {0, kNameY}, {880, 76});
  Kit::AddPlate(texts, "ChangePlate", Kit::Surface::Night, {0, kChangeY}, kChangeSize + Vec2{20, 20});
  Text& change = Kit::AddLabel(texts, "Change", TextStyles::BodyLight.Sized(36).Aligned(Anchor::Centre), {0, kChangeY},
                               kChangeSize);
  Node& all = frame.AddChild("AllList");
  Kit::AddLabel(all, "Title", TextStyles::Heading.Sized(40), {0, kListY + kListSize.y / 2 + 40}, {880, 60},
                "System/Merge_Raised");
  Kit::AddPlate(all, "Well", Kit::Surface::Well, {0, kListY}, kListSize + Vec2{20, 20});
  ScrollView& list = Kit::AddGrid(all, "List", {0, kListY}, kListSize, 5, Kit::kItemFrameSize, {14, 14});
  // The groups are converted after they are placed, and a new group must be added here too, or it
  // would move when the window is shortened. Children of a group keep their offsets within it.
  for (Node* content : {&inputs, &burst, &result, &texts, &all}) HangFromTop(*content);
  Animator& animator = frame.Add<Animator>("merge_effect");
  // An empty listener, so a tap beside the window does not dismiss the result; the close button is
  // what the view hands out for that.
  window.dim.SetListener({});
  return {frame, animator, change, name, resultCell, std::move(cells), list.content(), window.close};
}

void LayOutEquipmentMergeEffect(const UIEquipmentMergeEffectPanelView& view, size_t inputCount, bool isMergeAll) {
  // Half the index of the last shown input. Three inputs give 1 and so x = -200, 0 and 200. The
  // count becomes a float before 1 is taken off, so an empty list gives -0.5 instead of wrapping
  // round.
  const float middle = (static_cast<float>(std::min(inputCount, view.selectCells.size())) - 1) / 2;
  for (size_t i = 0; i < view.selectCells.size(); ++i) {
    view.selectCells[i]->node().parent()->position.x = kInputPitch * (static_cast<float>(i) - middle);
  }
  // Distance from the top edge to the bottom of the change plate: 780 + 175 + 115 = 1070. A single
  // merge thus gets a window 1140 high instead of 1560. The height is written in both cases, so
  // the one from the previous result never lingers.
  const float changeBottom = kWindowSize.y / 2 - kChangeY + (kChangeSize.y + 20) / 2;
  view.window.size.y = isMergeAll ? kWindowSize.y : changeBottom + kSingleBottomMargin;
}

}  // namespace pellido
