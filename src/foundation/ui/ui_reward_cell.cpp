/*
 * Turns an item into a picture and fills a reusable cell with it. A SetCell call switches on one
 * of three displays, namely the icon, the equipment cell or the skin figure, and hides the other
 * two, so nothing stays from the item before. The pictures come from ObjectManager, the equipment
 * and skin rows from DataManager. The button then gets either the caller's action or a default one
 * that opens the tooltip through UIManager.
 */
#include "foundation/ui/ui_reward_cell.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_select_cell.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr float kSubIconShare = 0.42f;
constexpr float kIconShare = 0.74f;
// With an amount, the picture keeps the upper part of the cell and the number has a band of its own below it, so
// that a long number never hides what it counts.
constexpr Vec2 kRaisedIconMin{0.2f, 0.3f}, kRaisedIconMax{0.8f, 0.9f};
// The band's top, 0.3, is the raised icon's bottom, so the two meet without overlapping; move them
// together.
constexpr Vec2 kAmountBandMin{0.05f, 0.04f}, kAmountBandMax{0.95f, 0.3f};
constexpr float kSkinFigureScale = 0.3f;
constexpr float kSkinFigureLift = 10;

// Relies on the part boxes and the parts being declared in the same order: EquipmentHairPart gives
// 0 + 1, part 1, and the box after it part 2. The random box is matched by name, outside this
// arithmetic.
eEquipmentPart PartOfBox(eItem type) {
  if (type == eItem::EquipmentRandomPart) return eEquipmentPart::Random;
  return static_cast<eEquipmentPart>(static_cast<int>(type) - static_cast<int>(eItem::EquipmentHairPart) + 1);
}

// A range test on the enum's order: a type inserted between these two would count as a box as
// well.
bool IsEquipmentBox(eItem type) { return type >= eItem::EquipmentHairPart && type <= eItem::EquipmentRandomPart; }

// Between two anchors of the parent, whatever the cell's size.
void Span(Node& node, Vec2 min, Vec2 max) {
  node.anchorMin = min;
  node.anchorMax = max;
  // With no size or offset of its own, the node's rectangle follows from the anchors alone.
  node.size = {};
  node.position = {};
}

}  // namespace

UIIcon::UIIcon()
    : _MainIcon(node().AddChild("MainIcon").Fill().Add<Image>()), _SubIcon(node().AddChild("SubIcon").Add<Image>()) {
  Node& corner = _SubIcon.node();
  // Top right, clear of the amount in the bottom corner.
  corner.anchorMin = {1 - kSubIconShare, 1 - kSubIconShare};
  corner.anchorMax = Anchor::TopRight;
  // Pushed 8 units up and right, so the mark sticks out a little past the icon's corner.
  corner.position = {8, 8};
  corner.Hide();
}

void UIIcon::SetIcon(const Item& item) {
  const Sprite* main = ObjectManager::GetItemIcon(item);
  if (!IsEquipmentBox(item.Type)) return SetIcon(main, nullptr);
  SetIcon(main, ObjectManager::GetEquipmentPartIcon(PartOfBox(item.Type)));
  // The tint must come after SetIcon, which resets the corner mark to white.
  _SubIcon.color = ObjectManager::GetEquipmentGradeColor(item.Grade);
}

void UIIcon::SetIcon(eDropItem type) { SetIcon(ObjectManager::GetDropItemIcon(type, {}), nullptr); }

void UIIcon::SetIcon(const Sprite* main, const Sprite* sub) {
  _MainIcon.sprite = main;
  _SubIcon.sprite = sub;
  // Clears the grade tint that an equipment box may have left here.
  _SubIcon.color = kWhite;
  _SubIcon.node().SetShown(sub != nullptr);
}

UIRewardCell::UIRewardCell()
    : _BackgroundImage(Kit::AddItemFrame(node(), "Background", {}, Kit::kItemFrameSize)),
      _RewardEffect(node().AddChild("RewardEffect")),
      _IconImage(node().AddChild("Icon").Add<UIIcon>()),
      _AmountText(node().AddChild("Amount").Add<Text>(TextStyles::Number.Aligned(Anchor::Centre))),
      // Drawn as the equipment list draws a piece, without its tap: the reward cell's own button answers.
      _EquipmentCell(node().AddChild("EquipmentCell").Add<UIEquipmentSelectCell>(false)),
      _SkinFigure(node().AddChild("SkinFigure").Add<Skeleton>("pellido", kSkinFigureScale)),
      _Button(node().Add<UIButton>()) {
  _BackgroundImage.node().Fill();
  // A negative margin lets the glow reach 34 units beyond the cell on every side.
  Node& glow = _RewardEffect.Fill(Edges::All(-34));
  Kit::AddRays(glow, {}, Kit::kItemFrameSize.x * 1.7f, Palette::Sun.WithAlpha(0.55f)).node().ignoresLayout = true;
  Kit::AddSparkles(glow, {}, Kit::kItemFrameSize, 3);
  // Created after the background, so it has to be moved to the front of the child list to be drawn
  // behind it.
  _RewardEffect.SetSiblingIndex(0);
  // Leaves 74% of the frame's width for the picture: a frame 100 wide would get a margin of 13 on
  // each side.
  _IconImage.node().Fill(Edges::All(Kit::kItemFrameSize.x * (1 - kIconShare) / 2));
  Span(_AmountText.node(), kAmountBandMin, kAmountBandMax);
  _EquipmentCell.node().Fill();
  _SkinFigure.node().pivot = Anchor::Bottom;
  _SkinFigure.node().Fill().position = {0, kSkinFigureLift};
  _SkinFigure.unscaledTime = true;
}

void UIRewardCell::SetCell(const Item& item, eRewardType type, Action onClick) {
  _RewardEffect.SetShown(type == eRewardType::Reward);
  switch (item.Type) {
    case eItem::Equipment:
      SetIconImage(false, item);
      // A single piece carries no number, whereas the default case below writes even a 1 and hides
      // only amounts of zero or less.
      SetAmountText(item.Amount > 1, Format("{0}", item.Amount));
      SetEquipmentCell(true, item.Index, item.Grade);
      SetSkinFigure(false, 0);
      break;
    case eItem::Skin:
      SetIconImage(false, item);
      SetAmountText(false, {});
      SetEquipmentCell(false, 0, 0);
      SetSkinFigure(true, item.Index);
      break;
    default:
      SetIconImage(true, item);
      SetAmountText(item.Amount > 0, Format("{0}", item.Amount));
      SetEquipmentCell(false, 0, 0);
      SetSkinFigure(false, 0);
      break;
  }
  if (onClick) {
    _Button.SetListener(std::move(onClick));
    return;
  }
  // The item is captured by value, since the caller's may be gone by the time of the tap. The
  // tutorial is checked at the tap too, not when the cell is filled.
  _Button.SetListener([this, item] {
    const TutorialManager* tutorial = TutorialManager::FindInstance();
    if (tutorial && tutorial->_IsTutorial) return;
    UIManager::getInstance().OpenTooltip(node(), item);
  });
}

void UIRewardCell::SetIconImage(bool isActive, const Item& item) {
  _IconImage.node().SetShown(isActive);
  _BackgroundImage.color = Palette::Mist;
  if (isActive) _IconImage.SetIcon(item);
}

// Also lays out the icon, which is raised above the number or centred without one, so a cell that
// changes from one to the other is placed afresh.
void UIRewardCell::SetAmountText(bool isActive, const std::string& amount) {
  _AmountText.node().SetShown(isActive);
  if (isActive) _AmountText.SetLiteral(amount);
  Node& icon = _IconImage.node();
  if (isActive) {
    Span(icon, kRaisedIconMin, kRaisedIconMax);
  } else {
    icon.Fill(Edges::All(Kit::kItemFrameSize.x * (1 - kIconShare) / 2));
  }
}

// An unknown or switched-off piece, or a grade that does not exist, leaves the cell empty rather than failing.
void UIRewardCell::SetEquipmentCell(bool isActive, int index, int grade) {
  const std::optional<Equipment> equipment =
      isActive && grade > 0 ? DataManager::getInstance().GetIndexEquipment(index, grade) : std::nullopt;
  _EquipmentCell.node().SetShown(equipment.has_value());
  if (equipment) _EquipmentCell.SetCell(*equipment);
}

void UIRewardCell::SetSkinFigure(bool isActive, int skin) {
  const SkinData* row = isActive ? DataManager::getInstance()._DicSkinData.Find(skin) : nullptr;
  // A skin without a row, or one the skeleton does not have, hides the figure.
  const bool shows = row && _SkinFigure.HasSkin(row->SpineSkinName);
  _SkinFigure.node().SetShown(shows);
  if (!shows) return;
  _SkinFigure.SetSkin(row->SpineSkinName);
  _SkinFigure.ClearTracks();
}

}  // namespace pellido
