#include "battle/screens/ui_token_performance_cell.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/ui/kit.h"

namespace pellido {
namespace {

constexpr int kSpecialLevel = 6;
constexpr Vec2 kBadgeSize{108, 108};
constexpr Vec2 kPipSize{14, 14};
constexpr float kPipGap = 15;
constexpr Color kPipOff = Palette::Ink.WithAlpha(0.35f);

// Every perk has a picture, a weapon's or its own; a row the pictures do not know yet still shows a perk.
const Sprite* PerformanceIcon(int index, bool isSpecial) {
  const Sprite* icon = ObjectManager::GetPerformanceIcon(index, isSpecial);
  return icon ? icon : GetSprite("battle/perk_unknown");
}

Color KindColor(const PerformanceInfoData& row) {
  if (row.Special == 1) return Palette::Violet;
  switch (row.Type) {
    case ePerformanceType::Active: return Palette::Sky;
    case ePerformanceType::Passive: return Palette::Mint;
    case ePerformanceType::Bonus: return Palette::Sun;
    case ePerformanceType::Special: return Palette::Violet;
  }
  return Palette::Mist;
}

const TextStyle kTitle = TextStyles::Heading.Sized(40).Aligned(Anchor::Left);
const TextStyle kExplain = TextStyles::Caption.Sized(32).Aligned(Anchor::Left);

}  // namespace

UITokenPerformanceBadge::UITokenPerformanceBadge()
    : _Background(Kit::AddItemFrame(node(), "Frame", {}, kBadgeSize)),
      _IconImage(Kit::AddPicture(node(), "Icon", "", {0, 8}, kBadgeSize * 0.68f)) {
  node().size = kBadgeSize;
  for (int i = 0; i < kPips; ++i) {
    const float x = (static_cast<float>(i) - (kPips - 1) / 2.f) * kPipGap;
    Node& pip = node().AddChild("Pip" + std::to_string(i), {x, -kBadgeSize.y / 2 + 13}, kPipSize);
    _LevelPips.push_back(&pip.Add<Image>(kWhite, kPipSize.x / 2));
  }
}

void UITokenPerformanceBadge::SetCell(const PerformanceInfoData& performance) {
  _Background.color = KindColor(performance);
  _IconImage.sprite = PerformanceIcon(performance.Index, performance.Special == 1);
  for (int i = 0; i < kPips; ++i) _LevelPips[static_cast<size_t>(i)]->color = i < performance.Level ? kWhite : kPipOff;
  for (Image* pip : _LevelPips) pip->node().SetShown(performance.Level > 0);
}

UITokenPerformanceCell::UITokenPerformanceCell()
    : _Cell(node().AddChild("Badge", {-kSize.x / 2 + 70, 0}).Add<UITokenPerformanceBadge>()),
      _Title(Kit::AddLabel(node(), "Title", kTitle, {70, 36}, {kSize.x - 180, 50})),
      _Text(Kit::AddLabel(node(), "Explain", kExplain, {70, -24}, {kSize.x - 180, 76})) {
  node().size = kSize;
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
  _Image.sprite = PerformanceIcon(index, level == kSpecialLevel);
}

}  // namespace pellido
