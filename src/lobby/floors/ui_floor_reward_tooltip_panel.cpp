#include "lobby/floors/ui_floor_reward_tooltip_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
constexpr float kTextWidth = 300;
constexpr float kPadding = 28;
constexpr float kGap = 16;
constexpr Vec2 kTailSize{60, 40};
// The pointer's flat side lies over the bubble's rim, so that the two read as one shape.
constexpr float kTailOverlap = 9;

// On the bubble's edge at `anchor`, sticking out on the side of `outward` (1 up, -1 down). Turned about its middle.
void PlaceTail(Node& tail, Vec2 anchor, float outward) {
  tail.Place(anchor, {}, kTailSize);
  tail.pivot = {0.5f, 0.5f};
  tail.position = {0, outward * (kTailSize.y / 2 - kTailOverlap)};
}

}  // namespace

UIFloorRewardTooltipPanel::UIFloorRewardTooltipPanel()
    : UIPanel(ePanelId::FloorRewardTooltip),
      _BackgroundButton([this]() -> UIButton& {
        // Clear, so that the chest stays in sight; a tap anywhere closes the bubble.
        Node& dim = node().AddChild("Background").Fill();
        UIButton& button = dim.Add<UIButton>();
        button._IsActiveSound = button._IsActiveHaptic = false;
        return button;
      }()),
      _ContentRectTransform(node().AddChild("Bubble", {}, {kTextWidth, kBubbleHeight})),
      _TailRectTransform(_ContentRectTransform.AddChild("Tail", {}, kTailSize)),
      _ContentTransform(_ContentRectTransform.AddChild("Content").Fill(Edges::All(kPadding))),
      _FloorRewardText(
          Kit::AddLabel(_ContentTransform, "Text", TextStyles::Body.Sized(36).Aligned(Anchor::Centre), {}, {})) {
  _ContentRectTransform.Add<Image>("ui/bubble");
  _TailRectTransform.Add<Image>("lobby/tail_up");  // points up unturned
  _TailRectTransform.ignoresLayout = true;
  _ContentTransform.Add<Row>(kGap);
  _FloorRewardText.node().Sized({kTextWidth, kBubbleHeight - 2 * kPadding});
}

void UIFloorRewardTooltipPanel::Initialize() {
  _BackgroundButton.SetListener([this] { Back(); });
}

void UIFloorRewardTooltipPanel::OpenPanel(Node& target, int floor, const std::vector<Item>& items) {
  Utilities::ClearChildObject(_ContentTransform, 1);
  for (const Item& item : items) {
    UIRewardCell& cell = ObjectManager::CreateRewardItem(item, _ContentTransform, 0);
    cell.node().Sized({kItemSize, kItemSize});
  }
  _FloorRewardText.SetTerm("System/FloorReward_Exp", floor);
  const float width = 2 * kPadding + kTextWidth + float(items.size()) * (kItemSize + kGap);
  _ContentRectTransform.Sized({width, kBubbleHeight});
  UIManager::getInstance().AddPanel(ePanelId::FloorRewardTooltip);
  _ContentRectTransform.RebuildLayout();
  SetPosition(target);
}

// In canvas units, from the canvas's bottom left corner.
void UIFloorRewardTooltipPanel::SetPosition(const Node& target) {
  const Vec2 canvasOrigin{-kCanvasWidth / 2, -kCanvasHeight / 2};
  const Vec2 at = node().ToLocal(target.WorldPosition()) - canvasOrigin;
  const float gap = kTailSize.y + target.Size().y / 2;
  const Vec2 size = _ContentRectTransform.Size();
  Node& bubble = _ContentRectTransform;
  Node& tail = _TailRectTransform;
  if (at.y < kCanvasHeight / 2) {
    bubble.pivot = {0.5f, 0};
    bubble.position = Vec2{at.x, at.y + gap} + canvasOrigin;
    PlaceTail(tail, {0.5f, 0}, -1);
    tail.rotation = 180;
  } else {
    bubble.pivot = {0.5f, 1};
    bubble.position = Vec2{at.x, at.y - gap} + canvasOrigin;
    PlaceTail(tail, {0.5f, 1}, 1);
    tail.rotation = 0;
  }
  // The pointer keeps to the target when the bubble has to move in from an edge.
  const float half = size.x / 2;
  float shift = 0;
  if (at.x - half < 0) {
    shift = half - at.x;
  } else if (at.x + half > kCanvasWidth) {
    shift = kCanvasWidth - (at.x + half);
  }
  bubble.position.x += shift;
  tail.position.x = -shift;
}

void UIFloorRewardTooltipPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
