#include "event/ui_event_tooltip.h"

#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kContent{300, 360};
constexpr Vec2 kTailSize{64, 40};
constexpr float kBelow = 150, kAbove = 250;  // how far the bubble reaches past the stage it points at
const TextStyle kSize = TextStyles::Heading.Sized(46).Aligned(Anchor::Centre);

// One cell of the small board.
class UIEventTooltipCell : public Component {
 public:
  UIEventTooltipCell() { node().Add<Image>(Color::Hex(0xF7A99A), 6); }
};

}  // namespace

UIEventTooltip::UIEventTooltip()
    : UIPanel(ePanelId::EventTooltip),
      _Text(Kit::AddLabel(node(), "Text", kSize, {}, {kContent.x - 40, 60})),
      _Content(node().AddChild("Content", {}, kContent)),
      _Tail(Kit::AddPicture(_Content, "Tail", "ui/tooltip_tail", {}, kTailSize).node()),
      _TileGrid(_Content.AddChild("TileGrid", {0, -30}, {kGridSide, kGridSide}).Add<Grid>(1, Vec2{10, 10})),
      _TileParent(_TileGrid.node()) {
  Kit::AddTapArea(node(), "CloseArea", {}, {}).node().Fill().SetSiblingIndex(0);
  _Content.Add<Image>("ui/bubble");
  _Content.Add<Blocker>();
  _Text.node().SetParent(_Content, false);
  _Text.node().At({0, kContent.y / 2 - 50});
  _Tail.ignoresLayout = true;
  _TileGrid.spacing = {kCellGap, kCellGap};
  // The first child is the small board's plate, not a cell.
  Node& plate = _TileParent.AddChild("Plate");
  plate.ignoresLayout = true;
  plate.Fill({-8, -8, -8, -8}).Add<Image>(Color::Hex(0x6E3C5E), 14);
}

void UIEventTooltip::Initialize() {
  node().Find("CloseArea")->Get<UIButton>()->SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
}

float UIEventTooltip::CellSide(int width, int height) {
  const float most = static_cast<float>(std::max({width, height, 1}));
  return (kGridSide - kCellGap * most) / most;
}

void UIEventTooltip::OpenPanel(int width, int height, Node& target) {
  _Text.SetLiteral(Format("{0}×{1}", width, height));
  for (int child = 1; child < _TileParent.ChildCount(); ++child) _TileParent.Child(child).Hide();
  for (int i = 0; i < width * height; ++i) {
    if (_TileParent.ChildCount() <= i + 1) Spawn<UIEventTooltipCell>(_TileParent, "TooltipCell");
    _TileParent.Child(i + 1).Show();
  }
  const float side = CellSide(width, height);
  _TileGrid.cellSize = {side, side};
  _TileGrid.lineLength = std::max(width, 1);
  _TileParent.RebuildLayout();

  // Beside the stage, reaching up from a stage low on the screen and down from one high on it.
  const Vec2 at = target.WorldPosition();
  const float half = target.Size().y / 2 * target.WorldScale().y + kTailSize.y / 2;
  const bool isLow = at.y < 0;
  _Content.pivot = isLow ? Anchor::Bottom : Anchor::Top;
  _Content.SetWorldPosition({at.x + kBesideTarget, isLow ? at.y + half - kBelow : at.y - half + kAbove});
  // The tail sits on the bubble's left side, level with the stage.
  _Tail.rotation = 90;
  _Tail.SetWorldPosition({_Content.ToWorld({-kContent.x / 2 - kTailSize.y / 2 + 8, 0}).x, at.y});
  UIManager::getInstance().AddPanel(ePanelId::EventTooltip);
}

}  // namespace pellido
