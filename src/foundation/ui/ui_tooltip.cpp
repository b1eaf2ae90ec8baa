/*
 * Turns an item, or a ready title and explanation, into a bubble beside a control. Both OpenPanel
 * overloads end in Open, which hides the lines without text, stacks the others, sizes the bubble
 * to fit, places it with its tail and then hands the panel to UIManager. An empty string is the
 * signal for "no line" throughout: the text lookups return it for a missing key or skin row, and
 * Open acts on it.
 */
#include "foundation/ui/ui_tooltip.h"

#include "foundation/data/data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

constexpr Edges kPadding{36, 30, 36, 34};
constexpr float kCellSide = Kit::kItemFrameSize.x;
constexpr float kTitleHeight = 64;
constexpr float kLineGap = 10;
constexpr Vec2 kTailSize{64, 40};
constexpr float kTailOverlap = 6;  // hides the bubble's rim under the tail

// A missing text hides its line rather than showing a raw key.
std::string TextOf(const std::string& key) { return TermTable::Has(key) ? Terms().Get(key) : std::string(); }

std::string GradeText(int grade) { return TextOf(Format("Equipment/Grade_{0}", grade)); }

// Relies on the order of eItem: a type declared between these two counts as a box, and its texts
// are formatted with a grade.
bool IsEquipmentBox(eItem type) { return type >= eItem::EquipmentHairPart && type <= eItem::EquipmentRandomPart; }

std::string KindKey(const Item& item) { return Format("Item/{0}", NameOf(item.Type)); }

}  // namespace

UITooltip::UITooltip()
    : UIPanel(ePanelId::Tooltip),
      _Bubble(node().AddChild("Bubble", {}, {kWidth, 0})),
      _Tail(Kit::AddPicture(_Bubble, "Tail", "ui/tooltip_tail", {}, kTailSize).node()),
      _TitleText(_Bubble.AddChild("Title").Add<Text>(TextStyles::Heading.Aligned(Anchor::Left))),
      _ExplainText(_Bubble.AddChild("Explain").Add<Text>(TextStyles::Body.Sized(36).Aligned(Anchor::TopLeft))),
      _RewardCell(_Bubble.AddChild("RewardCell").Add<UIRewardCell>()) {
  // The tap area is added after the bubble, so it has to be moved to the back or it would cover
  // it.
  Kit::AddTapArea(node(), "CloseArea", {}, {}).node().Fill().SetSiblingIndex(0);
  _Bubble.Add<Image>("ui/bubble");
  _Bubble.Add<Blocker>();
  _Tail.ignoresLayout = true;
  _TitleText.fitsHeight = false;
  _ExplainText.fitsHeight = true;
  _RewardCell.node().Place(Anchor::TopLeft, {kPadding.left, -kPadding.top}, {kCellSide, kCellSide});
}

void UITooltip::Initialize() {
  node().Find("CloseArea")->Get<UIButton>()->SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
}

void UITooltip::OpenPanel(const Item& item, Node& target) {
  _RewardCell.SetCell(item, UIRewardCell::eRewardType::None, [] {});
  Open(GetTitle(item), GetExplain(item), true, target);
}

void UITooltip::OpenPanel(const std::string& title, const std::string& exp, Node& target) {
  Open(title, exp, false, target);
}

void UITooltip::Open(const std::string& title, const std::string& exp, bool hasItem, Node& target) {
  _RewardCell.node().SetShown(hasItem);
  _TitleText.node().SetShown(!title.empty());
  _ExplainText.node().SetShown(!exp.empty());
  _TitleText.SetLiteral(title);
  _ExplainText.SetLiteral(exp);

  // The texts sit beside the item cell, or across the whole bubble without one.
  const float left = kPadding.left + (hasItem ? kCellSide + 30 : 0);
  // Without an item the texts get 820 - 36 - 36 = 748; with one, the cell's side and a gap of 30
  // come off that.
  const float textWidth = kWidth - left - kPadding.right;
  float y = -kPadding.top;
  for (Text* line : {&_TitleText, &_ExplainText}) {
    // A hidden line takes neither height nor gap, so an explanation without a title starts at the
    // top padding.
    if (!line->node().IsShownSelf()) continue;
    Node& box = line->node();
    box.anchorMin = box.anchorMax = box.pivot = Anchor::TopLeft;
    box.position = {left, y};
    box.size = {textWidth, line == &_TitleText ? kTitleHeight : 0};
    // Asked only after the width is set, since the wrapped height depends on it.
    if (line == &_ExplainText) box.size.y = line->PreferredSize().y;
    y -= box.size.y + kLineGap;
  }
  // The loop leaves a gap after the last line, which is taken off again. A title alone ends at y =
  // -30 - 64 - 10 = -104, which gives 104 - 10 + 34 = 128.
  const float textHeight = -y - kLineGap + kPadding.bottom;
  _Bubble.size.y = std::max(textHeight, hasItem ? kCellSide + kPadding.top + kPadding.bottom : 0.f);
  SetToolTipPosition(target, _Bubble, _Tail);
  UIManager::getInstance().AddPanel(ePanelId::Tooltip);
}

void UITooltip::SetToolTipPosition(const Node& target, Node& bubble, Node& tail) {
  const Rect around = target.WorldRect();
  const bool isAbove = around.Centre().y < 0;
  const float halfWidth = bubble.size.x / 2;
  // The furthest the bubble's centre may lie from the middle: half the canvas less 24 of margin
  // and 410 of half width.
  const float limit = kCanvasSize.x / 2 - kScreenMargin - halfWidth;
  const float x = Clamp(around.Centre().x, -limit, limit);
  const float tailReach = kTailSize.y - kTailOverlap;

  bubble.anchorMin = bubble.anchorMax = Anchor::Centre;
  bubble.pivot = isAbove ? Anchor::Bottom : Anchor::Top;
  // The pivot is on the edge that faces the control, so the bubble's height does not matter here.
  // That edge stays 12 + (40 - 6) = 46 away from the control.
  bubble.position = {x, isAbove ? around.max.y + kGap + tailReach : around.min.y - kGap - tailReach};

  tail.anchorMin = tail.anchorMax = isAbove ? Anchor::Bottom : Anchor::Top;
  tail.pivot = Anchor::Bottom;
  // The tail turns about its base, so the base stays 6 inside the bubble's rim while the tip
  // points down instead of up.
  tail.rotation = isAbove ? 180 : 0;
  const float reach = halfWidth - Shapes::kRoundedRadius / 2;
  // Where the clamp held the bubble back, the tail slides by the difference to stay in line with
  // the control, but stops short of the bubble's ends.
  tail.position = {Clamp(around.Centre().x - x, -reach, reach), -kTailOverlap};
  if (isAbove) tail.position.y = kTailOverlap;
}

std::string UITooltip::GetTitle(const Item& item) {
  switch (item.Type) {
    case eItem::Gem:
    case eItem::PaidGem: return TextOf("Item/Gem");
    case eItem::Equipment: return TextOf(Format("Equipment/Equipment_{0}", item.Index));
    case eItem::Skin: {
      const SkinData* row = DataManager::getInstance()._DicSkinData.Find(item.Index);
      return row ? TextOf("Item/" + row->LocalKey_Title) : std::string();
    }
    case eItem::EventUseItem: return TextOf(Format("Item/EventUseItem_{0}", item.Index));
    default:
      // A box's text is itself a pattern, into which the name of the grade is put.
      if (IsEquipmentBox(item.Type)) return Format(TextOf(KindKey(item)), GradeText(item.Grade));
      return TextOf(KindKey(item));
  }
}

std::string UITooltip::GetExplain(const Item& item) {
  switch (item.Type) {
    case eItem::Gem:
    case eItem::PaidGem: return TextOf("Item/Gem_Exp");
    case eItem::Equipment: return Format("{0} ({1})", GetTitle(item), GradeText(item.Grade));
    case eItem::Skin: {
      const SkinData* row = DataManager::getInstance()._DicSkinData.Find(item.Index);
      return row ? TextOf("Item/" + row->LocalKey_Exp) : std::string();
    }
    case eItem::EventUseItem: return TextOf(Format("Item/EventUseItem_{0}_Exp", item.Index));
    default:
      if (IsEquipmentBox(item.Type)) return Format(TextOf(KindKey(item) + "_Exp"), GradeText(item.Grade));
      return TextOf(KindKey(item) + "_Exp");
  }
}

}  // namespace pellido
