#include "battle/screens/ui_token_performance_cell.h"

#include "battle/field/object_manager.h"
#include "battle/screens/ui_pause_performance_cell.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/ui/kit.h"

namespace pellido {
namespace {

constexpr int kSpecialLevel = 6;
constexpr float kCellScale = 0.58f;  // the pause list's cell, small enough for a row

const TextStyle kTitle = TextStyles::Heading.Sized(40).Aligned(Anchor::Left);
// Small enough that a two-line explanation stays inside the card, under the title.
const TextStyle kExplain = TextStyles::Caption.Sized(26).Aligned(Anchor::Left);

}  // namespace

UITokenPerformanceCell::UITokenPerformanceCell()
    : _Cell(node().AddChild("Cell", {-kSize.x / 2 + 70, 0}).Add<UIPausePerformanceCell>()),
      _Title(Kit::AddLabel(node(), "Title", kTitle, {70, 40}, {kSize.x - 180, 44})),
      _Text(Kit::AddLabel(node(), "Explain", kExplain, {70, -24}, {kSize.x - 180, 64})) {
  node().size = kSize;
  _Cell.node().Scaled(kCellScale);
  Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kSize).node().SetSiblingIndex(0);
}

void UITokenPerformanceCell::SetCell(int index, int level) {
  const PerformanceInfoData* row =
      DataManager::getInstance()._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(index, level));
  if (!row) {
    // A level the tables do not describe still shows as an upgrade of that perk.
    PerformanceInfoData bare;
    bare.Index = index;
    bare.Level = level;
    _Cell.SetCell(bare);
    _Title.SetText({});
    _Text.SetText({});
    return;
  }
  _Cell.SetCell(*row);
  _Title.SetText(Localization::GetPerformanceTitle(*row));
  _Text.SetText(Localization::GetPerformanceExplain(*row));
}

UITokenPerformanceScrollCell::UITokenPerformanceScrollCell()
    : _Image(Kit::AddPicture(node(), "Image", "", {}, kSize * 0.72f)) {
  node().size = kSize;
  Kit::AddItemFrame(node(), "Frame", {}, kSize, Palette::Paper).node().SetSiblingIndex(0);
}

void UITokenPerformanceScrollCell::SetCell(int index, int level) {
  _Image.sprite = ObjectManager::GetPerformanceIcon(index, level == kSpecialLevel);
}

}  // namespace pellido
