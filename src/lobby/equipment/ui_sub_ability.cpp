/*
 * Shows one sub-ability as a row with a grade-coloured icon and its explanation, either open or
 * locked. The constructor builds both looks on top of each other, and SetCell fills them and picks
 * the one to show.
 */
#include "lobby/equipment/ui_sub_ability.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/ui/kit.h"

namespace pellido {
namespace {

constexpr Vec2 kLineSize{860, 112};
constexpr Vec2 kIconSize{88, 88};
constexpr float kTextX = 60;
// One line a row: a long ability shrinks a little rather than break before its last word.
TextStyle OneLine(TextStyle style) {
  style.wraps = false;
  return style;
}
const TextStyle kExplain = OneLine(TextStyles::Body.Sized(36).Aligned(Anchor::Left));
const TextStyle kLocked = OneLine(TextStyles::Caption.Sized(36).Aligned(Anchor::Left).Colored(Palette::Grey));

}  // namespace

UISubAbility::UISubAbility()
    : _IconImage(Kit::AddPicture(node(), "Icon", "equipment/sub_ability", {-kLineSize.x / 2 + 56, 0}, kIconSize)),
      _LockImage(Kit::AddPicture(_IconImage.node(), "Lock", "equipment/sub_lock", {}, kIconSize)),
      _LockText(Kit::AddLabel(node(), "LockText", kLocked, {kTextX, 0}, {kLineSize.x - 150, kLineSize.y - 8})),
      _ExplainText(Kit::AddLabel(node(), "Explain", kExplain, {kTextX, 0}, {kLineSize.x - 150, kLineSize.y - 8})) {
  node().size = kLineSize;
  Image& plate = Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kLineSize);
  // The plate is added after the icon and the texts, so it is moved to the first place to lie
  // behind them.
  plate.node().SetSiblingIndex(0);
}

void UISubAbility::SetCell(int grade, int index, bool isLock) {
  const EquipmentSubAbilityData* row = DataManager::getInstance()._DicEquipmentSubAbilityData.Find(index);
  const Color colour = ObjectManager::GetEquipmentGradeColor(grade);
  _IconImage.color = colour;
  _LockImage.color = colour;
  _LockImage.node().SetShown(isLock);
  // An index without a row gives an empty explanation, and the icon still shows in its grade's
  // colour.
  const std::string explain = row ? Localization::GetSubAbilityExplain(*row) : std::string();
  // Both labels share one place and get the same text; the lock decides whether the grey or the
  // normal one is seen, so exactly one shows.
  _LockText.SetText(explain);
  _ExplainText.SetText(explain);
  _LockText.node().SetShown(isLock);
  _ExplainText.node().SetShown(!isLock);
}

}  // namespace pellido
