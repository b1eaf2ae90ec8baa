// The one view of a single owned piece of equipment: its tier box, part and picture, level, +n badge and the frame
// and shine of a special piece. The equipment screens, the merge result, box opening and reward cells all use it.
#pragma once

#include "foundation/save/equipment.h"
#include "foundation/ui/ui_alert.h"
#include "foundation/ui/ui_button.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIEquipmentSelectCell : public UICell {
 public:
  static constexpr int kTierCount = 6;

  // A cell without a button shows only; it never reacts to taps and carries no new-piece dot.
  explicit UIEquipmentSelectCell(bool hasButton = true);

  const Equipment& _Equipment() const { return equipment_; }
  UIButton* _Button;
  Image& _CellImage;
  std::array<const Sprite*, kTierCount> _BoxSprites;
  Image& _PartCircleImage;
  Image& _PartImage;  // on the disc
  Image& _IconImage;
  Image& _LevelBoxImage;
  Text& _LevelText;
  Text& _PlusCountText;  // its parent is the whole badge
  Node& _UpgradeEffect;
  Node& _SpecialFrame;
  Node& _SpecialShinyIcon;
  Node& _SpecialShinyCell;
  UIAlert_Character_EquipNew* _Alert;  // the new-piece dot, on cells that can be tapped

  // Without onClick a tap opens the piece's tooltip.
  void SetCell(const Equipment& equipment, std::function<void(const Equipment&)> onClick = {});
  // Hides the effect and shows it again, so that it plays from its start.
  void PlayUpgradeEffect();

 private:
  Equipment equipment_;
};

}  // namespace pellido
