/*
 * Builds the nodes of an equipment cell once and then fills them from a piece as often as needed.
 * SetCell copies the piece into the cell, and the tap handlers read that copy, so a later change
 * to the owned piece shows after the next SetCell. The upgrade effect is separate: it starts
 * hidden, PlayUpgradeEffect shows it, and filling the cell hides it again.
 */
#include "lobby/equipment/ui_equipment_select_cell.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kCellSize = Kit::kItemFrameSize;
constexpr float kIconInset = 26;
constexpr Vec2 kPartCircle{58, 58};
constexpr Vec2 kLevelBox{112, 40};
constexpr Vec2 kPlusBadge{56, 44};
constexpr TextStyle kLevelStyle{.size = 28, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};
constexpr TextStyle kPlusStyle{.size = 30, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};

// Tiers count from 1 and the array from 0, so "equipment/box_1" lands at index 0 and
// "equipment/box_6" at index 5.
std::array<const Sprite*, UIEquipmentSelectCell::kTierCount> BoxSprites() {
  std::array<const Sprite*, UIEquipmentSelectCell::kTierCount> boxes{};
  for (int tier = 1; tier <= UIEquipmentSelectCell::kTierCount; ++tier)
    boxes[tier - 1] = GetSprite(Format("equipment/box_{0}", tier));
  return boxes;
}

// The negative inset lets the effect reach 30 units past the cell on each side. It is hidden at
// once so that a new cell does not open with it.
Node& AddUpgradeEffect(Node& cell) {
  Node& effect = cell.AddChild("UpgradeEffect").Fill(Edges::All(-30));
  Kit::AddRays(effect, {}, kCellSize.x * 1.6f, Palette::Sun.WithAlpha(0.6f));
  Kit::AddConfetti(effect, {});
  effect.Add<Motion>(Motion::PopIn(0.4f, 0.3f));
  effect.Hide();
  return effect;
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here. The part
// picture needs the disc, the level text its box and the two shines their pictures, so moving a
// field above its parent in the header would use an unbound reference.
UIEquipmentSelectCell::UIEquipmentSelectCell(bool hasButton)
    : _Button(hasButton ? &node().Add<UIButton>() : nullptr),
      _CellImage(node().AddChild("Box").Fill().Add<Image>()),
      _BoxSprites(BoxSprites()),
      _PartCircleImage(node().AddChild("PartCircle").Add<Image>("equipment/part_circle")),
      _PartImage(_PartCircleImage.node().AddChild("Part").Fill(Edges::All(9)).Add<Image>()),
      _IconImage(node().AddChild("Icon").Fill(Edges::All(kIconInset)).Add<Image>()),
      _LevelBoxImage(node().AddChild("LevelBox").Add<Image>(Color(1, 1, 1), 14)),
      _LevelText(_LevelBoxImage.node().AddChild("Level").Fill().Add<Text>(kLevelStyle.Aligned(Anchor::Centre))),
      _PlusCountText(node().AddChild("Plus").AddChild("Count").Fill().Add<Text>(kPlusStyle.Aligned(Anchor::Centre))),
      _UpgradeEffect(AddUpgradeEffect(node())),
      _SpecialFrame(node().AddChild("SpecialFrame").Fill(Edges::All(-6))),
      _SpecialShinyIcon(_IconImage.node().AddChild("Shine").Fill()),
      _SpecialShinyCell(_CellImage.node().AddChild("Shine").Fill()),
      _Alert(hasButton ? &AddAlert<UIAlert_Character_EquipNew>(node(), {-8, -52}) : nullptr) {
  _CellImage.mode = Image::Mode::Stretch;
  // The part sits on a grade-coloured disc in the top left corner; the part picture is its child.
  Node& circle = _PartCircleImage.node();
  circle.Place(Anchor::TopLeft, {4, -4}, kPartCircle);
  _LevelBoxImage.node().Place(Anchor::Bottom, {0, 6}, kLevelBox);
  // No field holds the badge itself; it is reached as the parent of its count text, both here and
  // in SetCell.
  Node& plus = *_PlusCountText.node().parent();
  plus.Place(Anchor::TopRight, {-2, -2}, kPlusBadge);
  plus.Add<Image>("equipment/plus_badge");
  _SpecialFrame.Add<Image>("equipment/special_frame").mode = Image::Mode::Stretch;
  _SpecialShinyIcon.Add<Shine>();
  _SpecialShinyCell.Add<Shine>().pauseSeconds = 1.6f;
  // Each call puts its node above those moved before, so the order of these calls is the stacking
  // order: icon, part disc, level box, plus badge, effect and last the new-piece dot. The box and
  // the special frame are not moved and stay behind them.
  _IconImage.node().MoveToFront();
  circle.MoveToFront();
  _LevelBoxImage.node().MoveToFront();
  plus.MoveToFront();
  _UpgradeEffect.MoveToFront();
  if (_Alert) _Alert->node().MoveToFront();
}

void UIEquipmentSelectCell::SetCell(const Equipment& equipment, std::function<void(const Equipment&)> onClick) {
  const DataManager& tables = DataManager::getInstance();
  equipment_ = equipment;
  // The clamp keeps the index within 0 to 5: a converted tier of 0 would show the first box and
  // one of 9 the sixth.
  _CellImage.sprite = (_BoxSprites[std::clamp(tables.ConvertGradeToGradeLocal(equipment.Grade), 1, kTierCount) - 1]);
  _PartImage.sprite = ObjectManager::GetEquipmentPartIcon(equipment.Part);
  _IconImage.sprite = ObjectManager::GetEquipmentIcon(equipment.Index);
  const Color grade = ObjectManager::GetEquipmentGradeColor(equipment.Grade);
  _PartCircleImage.color = grade;
  _LevelBoxImage.color = grade;
  _LevelText.SetLiteral(Format("Lv.{0}", equipment.MainAbility));
  // A grade without a row counts as plus 0, which hides the whole badge and not just its number.
  const EquipmentLevelData* level = tables._DicEquipmentLevelData.Find(equipment.Grade);
  const int plus = level ? level->PlusCount : 0;
  _PlusCountText.node().parent()->SetShown(plus > 0);
  if (plus > 0) _PlusCountText.SetLiteral(Format("{0}", plus));
  // A cell may be filled again for another piece, which must not inherit an effect still showing.
  _UpgradeEffect.Hide();
  const bool special = equipment.Type == eEquipmentType::Special;
  _SpecialFrame.SetShown(special);
  _SpecialShinyIcon.SetShown(special);
  _SpecialShinyCell.SetShown(special);
  if (_Alert) _Alert->SetEquipmentKey(equipment.Key);
  // A cell without a button ends here, so an onClick passed to it is dropped.
  if (!_Button) return;
  if (onClick) {
    // The piece is read when the tap comes, not when the listener is set. The callback receives a
    // reference to the cell's copy, so code that wants to change the owned piece has to look it up
    // by key.
    _Button->SetListener([this, onClick = std::move(onClick)] { onClick(equipment_); });
    return;
  }
  _Button->SetListener([this] {
    UIManager::getInstance().OpenTooltip(node(), eItem::Equipment, 1, equipment_.Index, equipment_.Grade);
  });
}

void UIEquipmentSelectCell::PlayUpgradeEffect() {
  _UpgradeEffect.Hide();
  _UpgradeEffect.Show();
}

}  // namespace pellido
