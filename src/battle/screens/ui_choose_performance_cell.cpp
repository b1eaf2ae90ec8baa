/*
 * Builds a perk card once, in the constructor, and fills it for the offer it is given.
 * SetPerformance writes the picture, texts and tints, then goes through SetLevel for the pips and
 * SetNew for the badge; SetSetIcon is a separate call that the owner makes afterwards with the
 * other perks of the set. The card stores no perk of its own: the tap listener carries the index
 * and level. Positions are measured from the card's centre, which is why half sizes turn up
 * throughout.
 */
#include "battle/screens/ui_choose_performance_cell.h"

#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kCard = UIChoosePerformanceCell::kSize;
constexpr float kBandHeight = 96;
constexpr Vec2 kIconFrame{220, 220};
// With a card of 940 by 390 this gives -470 + 40 + 110 = -320. The text column then starts at -320
// + 110 + 36 = -174 and is 470 - 40 + 174 = 604 wide, so both sides keep a margin of 40.
constexpr float kIconX = -kCard.x / 2 + 40 + kIconFrame.x / 2, kIconY = -30;
constexpr float kTextLeft = kIconX + kIconFrame.x / 2 + 36;
constexpr float kTextWidth = kCard.x / 2 - 40 - kTextLeft;
constexpr float kTextX = kTextLeft + kTextWidth / 2;
constexpr Vec2 kPip{52, 52};
constexpr float kPipGap = 10;
constexpr Vec2 kSetIcon{64, 64};
// The pips are centred at 195 - 96 - 40 = 59 and the description at -41; with heights of 52 and
// 130 they stay 9 units apart.
constexpr float kPipsY = kCard.y / 2 - kBandHeight - 40;
constexpr float kDescriptionY = kPipsY - 100;

const TextStyle kTitle = TextStyles::Action.Sized(50).Aligned(Anchor::Left);
const TextStyle kDescription = TextStyles::Body.Sized(36).Aligned(Anchor::TopLeft);
constexpr TextStyle kNew{.size = 34, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};
const TextStyle kSetCaption = TextStyles::Caption.Sized(30).Aligned(Anchor::Right);

Node& AddPips(Node& parent) {
  // Six pips of 52 with five gaps of 10 make 362, so a row centred 181 right of kTextLeft begins
  // flush with the text column.
  constexpr float width =
      kPip.x * UIChoosePerformanceCell::kLevelPips + kPipGap * (UIChoosePerformanceCell::kLevelPips - 1);
  Node& row = parent.AddChild("Levels", {kTextLeft + width / 2, kPipsY}, {width, kPip.y});
  row.Add<Row>(kPipGap).align = Anchor::Left;  // a perk with fewer levels keeps its first pip in place
  for (int i = 0; i < UIChoosePerformanceCell::kLevelPips; ++i) {
    Node& pip = row.AddChild("Pip" + std::to_string(i), {}, kPip);
    Kit::AddPicture(pip, "Slot", "perk/pip_slot", {}, kPip);
    Kit::AddPicture(pip, "Fill", "perk/pip_fill", {}, kPip);
    Animator& animator = pip.Add<Animator>("performance_pip");
    animator.unscaledTime = true;  // the run is frozen while the choice is up
  }
  return row;
}

}  // namespace

// The members are references, so the parts are made here in the order in which the header declares
// them. _ChooseButton has to stay first there, as the other parts hang under its face.
UIChoosePerformanceCell::UIChoosePerformanceCell()
    : _ChooseButton(Kit::AddTapArea(node(), "Choose", {}, kCard)),
      _PerofrmanceTypeImage(Kit::AddPicture(_ChooseButton.face(), "Frame", "ui/card", {}, kCard)),
      _PerofrmanceTypePatternImage(
          Kit::AddPicture(_ChooseButton.face(), "Pattern", "ui/pattern", {}, kCard - Vec2{24, 24})),
      _PerofrmanceTypeTitleImage(Kit::AddPicture(_ChooseButton.face(), "Band", "perk/card_band",
                                                 {0, kCard.y / 2 - kBandHeight / 2}, {kCard.x, kBandHeight})),
      _PerformanceIcon(Kit::AddPicture(_ChooseButton.face(), "Icon", {}, {kIconX, kIconY}, kIconFrame - Vec2{30, 30})),
      _PerformanceTitleText(Kit::AddLabel(_ChooseButton.face(), "Title", kTitle,
                                          {60, kCard.y / 2 - kBandHeight / 2 + 4}, {kCard.x - 160, kBandHeight - 16})),
      _PerformanceDescriptionText(
          Kit::AddLabel(_ChooseButton.face(), "Description", kDescription, {kTextX, kDescriptionY}, {kTextWidth, 130})),
      _NewText(Kit::AddPicture(_ChooseButton.face(), "New", "perk/new_badge", {-kCard.x / 2 + 70, kCard.y / 2 - 10},
                               {150, 84})
                   .node()),
      _PerformanceLevelContent(AddPips(_ChooseButton.face())),
      _SetIconParent(_ChooseButton.face().AddChild("SetIcons", {kCard.x / 2 - 40, -kCard.y / 2 + 52}, {0, kSetIcon.y})),
      _SetText(Kit::AddLabel(_ChooseButton.face(), "SetCaption", kSetCaption, {0, -kCard.y / 2 + 52}, {260, 44},
                             "Battle/Performance_Set")) {
  node().size = kCard;
  _PerofrmanceTypeImage.mode = Image::Mode::Stretch;
  _PerofrmanceTypePatternImage.mode = Image::Mode::Tile;
  _PerofrmanceTypePatternImage.pictureScale = 0.6f;
  _PerofrmanceTypeTitleImage.mode = Image::Mode::Stretch;
  // The icon sits in a round well so that every perk's picture reads on every tint.
  Node& well = Kit::AddPicture(_ChooseButton.face(), "IconWell", "perk/icon_well", {kIconX, kIconY}, kIconFrame).node();
  // Made after the icon, the well would be drawn over it; taking the icon's sibling index puts it
  // just behind.
  well.SetSiblingIndex(_PerformanceIcon.node().SiblingIndex());
  Kit::AddLabel(_NewText, "Label", kNew, {0, 4}, {130, 60}, "Battle/Performance_New");
  // The set icons grow leftwards from the card's right edge.
  _SetIconParent.pivot = Anchor::Right;
  Row& icons = _SetIconParent.Add<Row>(8.f);
  icons.fitsWidth = true;
  Node& iconTemplate = _SetIconParent.AddChild("Template", {}, kSetIcon);
  iconTemplate.Add<Image>();
  iconTemplate.Hide();
}

void UIChoosePerformanceCell::SetPerformance(const PerformanceInfoData& performance, Color image, Color title,
                                             Color pattern) {
  const bool isSpecial = performance.Special == 1;
  const Sprite* icon = ObjectManager::GetPerformanceIcon(performance.Index, isSpecial);
  _PerformanceIcon.sprite = icon;
  // A perk without a picture hides the icon and leaves the empty well.
  _PerformanceIcon.node().SetShown(icon != nullptr);
  _PerformanceTitleText.SetLiteral(Localization::GetPerformanceTitle(performance));
  _PerformanceDescriptionText.SetText(Localization::GetPerformanceExplain(performance));
  _PerofrmanceTypeImage.color = image;
  _PerofrmanceTypeTitleImage.color = title;
  _PerofrmanceTypePatternImage.color = pattern;
  SetLevel(performance);

  // Copied out so that the listener holds two numbers and not a reference to the row.
  const int index = performance.Index, level = performance.Level;
  // Read now: the battle tutorial's picks answer the tutorial rather than the run.
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  if (tutorial && tutorial->_IsTutorial) {
    _ChooseButton.SetListener([index, level] { IngameManager::getInstance().ChoosePerformanceTutorial(index, level); });
  } else {
    _ChooseButton.SetListener([index, level] { IngameManager::getInstance().ChoosePerformance(index, level); });
  }
  SetNew(index);
}

void UIChoosePerformanceCell::SetLevel(const PerformanceInfoData& performance) {
  // A special perk has no levels to show, so the whole row goes and the pips keep their old state.
  _PerformanceLevelContent.SetShown(performance.Special != 1);
  if (performance.Special == 1) return;
  // One pip per level of the perk: those held are lit, the one on offer blinks, the rest wait.
  const PerformanceConditionData* condition =
      DataManager::getInstance()._DicPerformanceConditionData.Find(performance.Index);
  // Without a condition row all six pips are shown. A MaxLevel above six still shows six, as no
  // more were built.
  const int levels = condition ? condition->MaxLevel : kLevelPips;
  // Levels count from 1 and pips from 0: an offer of level 3 gives 2, so pips 0 and 1 are lit, pip
  // 2 blinks and the rest are off.
  const int offered = performance.Level - 1;
  for (int i = 0; i < _PerformanceLevelContent.ChildCount(); ++i) {
    Node& node = _PerformanceLevelContent.Child(i);
    node.SetShown(i < levels);
    Animator& pip = *node.Get<Animator>();
    pip.ResetTriggers();
    pip.SetTrigger(i < offered ? "On" : i == offered ? "Blink" : "Off");
  }
  _PerformanceLevelContent.RebuildLayout();
}

void UIChoosePerformanceCell::SetNew(int index) {
  IngameManager& ingame = IngameManager::getInstance();
  // The list holds the perks already seen, whatever its name suggests: an index missing from it
  // gets the badge, and is then reported as viewed.
  const bool isNew = std::ranges::find(ingame._NewPerformance, index) == ingame._NewPerformance.end();
  _NewText.SetShown(isNew);
  if (isNew) ingame.ViewPerformance(index);
}

void UIChoosePerformanceCell::SetSetIcon(const std::vector<int>& icons) {
  // Clearing starts at child 1, which spares the hidden template at index 0.
  Utilities::ClearChildObject(_SetIconParent, 1);
  for (const int index : icons) {
    Node& icon = _SetIconParent.AddChild(std::to_string(index), {}, kSetIcon);
    icon.Add<Image>().sprite = ObjectManager::GetPerformanceIcon(index, false);
  }
  // The caption is placed from the row's width, so the layout must be rebuilt first. Two icons of
  // 64 with a gap of 8 make 136; the caption, 260 wide and centred 140 left of the row's left
  // edge, ends 10 units short of the icons.
  _SetIconParent.RebuildLayout();
  _SetText.node().SetShown(!icons.empty());
  // The caption stands just left of the icons.
  _SetText.node().position.x = _SetIconParent.position.x - _SetIconParent.size.x - 140;
}

}  // namespace pellido
