/*
 * Builds the cell from three plates stacked in one place, an icon and a level bar, then fills it
 * from one perk row. SetCell is the way in: it picks the picture, sets the bar from the row's
 * level and the perk's maximum, and leaves the choice of plate to SetActiveBackgroiund.
 */
#include "battle/screens/ui_pause_performance_cell.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kCell = UIPausePerformanceCell::kSize;
constexpr Vec2 kPlate{kCell.x, kCell.x};
// The plate is a square at the top of the cell: (200 - 160) / 2 lifts it by 20, which leaves 40
// units at the bottom for the bar.
constexpr float kPlateY = (kCell.y - kPlate.y) / 2;
constexpr Vec2 kIcon{118, 118};
constexpr Vec2 kBar{kCell.x - 16, 30};

Image& AddBackground(Node& parent, std::string name, Color tint) {
  Image& plate = Kit::AddPlate(parent, std::move(name), Kit::Surface::Card, {0, kPlateY}, kPlate);
  plate.color = tint;
  return plate;
}

}  // namespace

UIPausePerformanceCell::UIPausePerformanceCell()
    : _BackgroundActive(AddBackground(node(), "Active", Lerp(Palette::Sky, kWhite, 0.35f))),
      _BackgroundPassive(AddBackground(node(), "Passive", Lerp(Palette::Mint, kWhite, 0.35f))),
      _BackgroundSpecial(AddBackground(node(), "Special", Lerp(Palette::Violet, kWhite, 0.3f))),
      _IconImage(Kit::AddPicture(node(), "Icon", {}, {0, kPlateY + 4}, kIcon)),
      _LevelSlider(Kit::AddBar(node(), "Level", Tone::Sun, {0, -kCell.y / 2 + kBar.y / 2}, kBar)) {
  node().size = kCell;
  _LevelSlider.node().interactable = false;  // it shows a level; a finger must not move it
}

void UIPausePerformanceCell::SetCell(const PerformanceInfoData& performance) {
  _IconImage.sprite = ObjectManager::GetPerformanceIcon(performance.Index, performance.Special == 1);
  const PerformanceConditionData* condition =
      DataManager::getInstance()._DicPerformanceConditionData.Find(performance.Index);
  // A perk with no condition row, or with a maximum of 0, counts as having one level, so the
  // division below is never by zero. Level 3 of 6 fills half the bar.
  const int maxLevel = condition && condition->MaxLevel > 0 ? condition->MaxLevel : 1;
  _LevelSlider.SetValue(static_cast<float>(performance.Level) / static_cast<float>(maxLevel));
  // The special mark outranks the row's own type, so a special perk gets the special plate alone.
  SetActiveBackgroiund(performance.Special == 1 ? static_cast<int>(ePerformanceType::Special)
                                                : static_cast<int>(performance.Type));
}

void UIPausePerformanceCell::SetActiveBackgroiund(int type) {
  _BackgroundActive.node().SetShown(type == static_cast<int>(ePerformanceType::Active));
  _BackgroundPassive.node().SetShown(type == static_cast<int>(ePerformanceType::Passive));
  _BackgroundSpecial.node().SetShown(type == static_cast<int>(ePerformanceType::Special));
}

}  // namespace pellido
