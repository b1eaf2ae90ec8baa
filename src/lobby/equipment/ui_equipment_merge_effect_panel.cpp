/*
 * Drives two popups: the result of a merge and the table of what each grade needs. For a result,
 * the merge panel calls one of the open methods with copies of the pieces; these fill the cells
 * and texts, lay the window out and then add the panel, whose OnShown picks the animation and
 * plays the sound. The merge-all flag links these steps, so it is set before the layout and the
 * showing. The table popup is filled a single time, on initialization, from the equipment level
 * data.
 */
#include "lobby/equipment/ui_equipment_merge_effect_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kInfoWindow{980, 1560};
constexpr Vec2 kRowSize{880, 132};
constexpr Vec2 kBox{112, 112};
constexpr Vec2 kPartIcon{60, 60};
constexpr Vec2 kMark{46, 46};
constexpr float kTargetX = -370;
constexpr float kArrowX = -250;
// Material boxes stand at -130, 0 and 130; with boxes 112 wide, a pitch of 130 leaves 18 between
// neighbours.
constexpr float kFirstMaterialX = -130;
constexpr float kMaterialPitch = 130;
constexpr float kGradeNameX = 300;

// The legend of the two marks above the table's rows.
Node& BuildMergeInfoList(Node& body) {
  Node& legend = body.AddChild("Legend").Place(Anchor::Top, {0, -10}, {kRowSize.x, 60});
  const TextStyle style = TextStyles::Body.Sized(34).Aligned(Anchor::Left);
  Kit::AddPicture(legend, "SameItem", "equipment/same_item", {-380, 0}, kMark);
  Kit::AddLabel(legend, "SameItemText", style, {-170, 0}, {360, 56}, "System/Merge_Same_Item");
  Kit::AddPicture(legend, "SamePart", "equipment/same_part", {40, 0}, kMark);
  Kit::AddLabel(legend, "SamePartText", style, {250, 0}, {360, 56}, "System/Merge_Same_Part");
  ScrollView& list = Kit::AddList(body, "List", {}, {kRowSize.x, 0}, 14);
  // The 90 inset keeps the rows clear of the legend strip, which is 60 high and set 10 in from the
  // edge.
  list.node().Fill({0, 90, 0, 0});
  return list.content();
}

}  // namespace

// The view is the first member declared, so the tree is built before the references below are
// bound to its parts.
UIEquipmentMergeEffectPanel::UIEquipmentMergeEffectPanel()
    : UIPanel(ePanelId::MergeEffect),
      view_(BuildEquipmentMergeEffectPanelView(node())),
      _MergeAnimator(view_.animator),
      _ResultText(view_.resultText),
      _ResultItemNameText(view_.resultName),
      _ResultCell(view_.resultCell),
      _SelectCell(view_.selectCells),
      _EquipmentSelectCellParent(view_.list),
      close_(view_.close) {}

void UIEquipmentMergeEffectPanel::Initialize() {
  UIPanel::Initialize();
  close_.SetListener([this] { Back(); });
}

// The flag goes first because SetEquipmentSelect passes it to the layout and OnShown reads it for
// the animation.
void UIEquipmentMergeEffectPanel::OpenPanelSingle(const Equipment& target, const std::vector<Equipment>& select) {
  _IsMergeAll = false;
  SetEquipmentSelect(target, select);
  UIManager::getInstance().AddPanel(ePanelId::MergeEffect);
}

// The target and inputs belong to a single merge, the one to present, while resultList holds the
// raised pieces for the list. The old cells are cleared first, or the results of an earlier run
// would stay in front of the new ones.
void UIEquipmentMergeEffectPanel::OpenPanelAll(const Equipment& target, const std::vector<Equipment>& select,
                                               const std::vector<Equipment>& resultList) {
  Utilities::ClearChildObject(_EquipmentSelectCellParent, 0);
  for (const Equipment& piece : resultList) {
    Spawn<UIEquipmentSelectCell>(_EquipmentSelectCellParent, "ResultCell").SetCell(piece);
  }
  _IsMergeAll = true;
  SetEquipmentSelect(target, select);
  UIManager::getInstance().AddPanel(ePanelId::MergeEffect);
}

void UIEquipmentMergeEffectPanel::OnShown() {
  // Cleared on each showing, so a trigger left over from an earlier merge-all cannot start the
  // longer presentation for a single merge.
  _MergeAnimator.ResetTrigger("All");
  if (_IsMergeAll) _MergeAnimator.SetTrigger("All");
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("upgrade_01");
}

// Expects the target as it was before the merge, because the raise by one is made here on a clone:
// a target passed in at grade 4 is presented as 5. Handing over the piece after its raise would
// show one grade too many.
void UIEquipmentMergeEffectPanel::SetEquipmentSelect(const Equipment& target, const std::vector<Equipment>& select) {
  Equipment preview = target.Clone();
  preview.Grade += 1;
  _ResultCell.SetCell(preview);
  for (size_t i = 0; i < _SelectCell.size(); ++i) {
    // The frame is hidden rather than the cell alone, so an unused place leaves no empty frame.
    // Inputs beyond the number of cells are not shown.
    Node& frame = *_SelectCell[i]->node().parent();
    frame.SetShown(i < select.size());
    if (i < select.size()) _SelectCell[i]->SetCell(select[i]);
  }
  LayOutEquipmentMergeEffect(view_, select.size(), _IsMergeAll);
  _ResultText.SetText(UIEquipmentMergePanel::ChangeText(target, preview));
  _ResultItemNameText.SetText(Tr(Localization::EquipmentNameKey(target.Index)));
}

void UIEquipmentMergeEffectPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

UIEquipmentMergeInfoCell::UIEquipmentMergeInfoCell()
    : _BoxSprites{},
      _TargetCell(Kit::AddPicture(node(), "Target", "equipment/box_1", {kTargetX, 0}, kBox)),
      _TargetPartIcon(Kit::AddPicture(_TargetCell.node(), "Part", "item/part_random", {}, kPartIcon)),
      _TargetPlusIcon(Kit::AddPicture(_TargetCell.node(), "Plus", "equipment/plus_badge", {40, 40}, {48, 40})),
      _TargetPlusCount(Kit::AddLabel(_TargetPlusIcon.node(), "Count", TextStyles::Number.Sized(28), {}, {46, 38})),
      _NextArrow(Kit::AddPicture(node(), "Arrow", "equipment/merge_arrow", {kArrowX, 0}, {80, 56}).node()) {
  node().size = kRowSize;
  // The target box and the arrow were already added by the initializer list, so the plate is moved
  // to the first place to lie behind them.
  Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kRowSize).node().SetSiblingIndex(0);
  // Tiers count from 1 and the array from 0, hence the shift by one here and again in
  // SetMergeInfo.
  for (int tier = 1; tier <= UIEquipmentSelectCell::kTierCount; ++tier)
    _BoxSprites[tier - 1] = GetSprite(Format("equipment/box_{0}", tier));
  for (int i = 0; i < kMaterialBoxes; ++i) {
    Image& box = Kit::AddPicture(node(), Format("Material{0}", i), "equipment/box_1",
                                 {kFirstMaterialX + kMaterialPitch * static_cast<float>(i), 0}, kBox);
    _SelectCells[i] = &box;
    _SelectCellPartIcon[i] = &Kit::AddPicture(box.node(), "Part", "item/part_random", {}, kPartIcon);
    // Both marks share one corner of the box, as SetMergeInfo shows at most one of them.
    _SelectCellItem[i] = &Kit::AddPicture(box.node(), "SameItem", "equipment/same_item", {-36, -36}, kMark).node();
    _SelectCellPart[i] = &Kit::AddPicture(box.node(), "SamePart", "equipment/same_part", {-36, -36}, kMark).node();
  }
  // No member keeps this label; SetMergeInfo looks it up by its node name, so the two strings must
  // stay the same.
  Kit::AddLabel(node(), "GradeName", TextStyles::Heading.Sized(38).Aligned(Anchor::Right), {kGradeNameX, 0}, {220, 60});
}

void UIEquipmentMergeInfoCell::SetMergeInfo(const EquipmentLevelData& data) {
  const Color colour = ObjectManager::GetEquipmentGradeColor(data.Index);
  // The clamp keeps the index inside the array: a GradeLocal of 0 uses the first box, and one
  // above the tier count uses the last.
  const Sprite* box = _BoxSprites[std::clamp(data.GradeLocal, 1, UIEquipmentSelectCell::kTierCount) - 1];
  _TargetCell.sprite = box;
  _TargetPartIcon.color = colour;
  _TargetPlusIcon.node().SetShown(data.PlusCount > 0);
  if (data.PlusCount > 0) {
    _TargetPlusIcon.color = colour;
    _TargetPlusCount.SetLiteral(Format("{0}", data.PlusCount));
  }
  // A row with a cost count of 0 shows neither the arrow nor a material box, just the target and
  // the grade's name. A count of 2 shows the first two boxes and hides the third.
  _NextArrow.SetShown(data.MergeCostCount > 0);
  for (int i = 0; i < kMaterialBoxes; ++i) {
    const bool shown = i < data.MergeCostCount;
    _SelectCells[i]->node().SetShown(shown);
    if (!shown) continue;
    _SelectCells[i]->sprite = box;
    // A cost type other than these two leaves both marks hidden.
    _SelectCellItem[i]->SetShown(data.MergeCostType == eEquipmentMerge::SameEquipment);
    _SelectCellPart[i]->SetShown(data.MergeCostType == eEquipmentMerge::SamePart);
    _SelectCellPartIcon[i]->color = colour;
  }
  node().Find("GradeName")->Get<Text>()->SetTerm(Format("Equipment/Grade_{0}", data.Index));
}

// The window is declared before the parent node, so its body exists when the legend and list are
// built into it.
UIEquipmentMergeInfoPanel::UIEquipmentMergeInfoPanel()
    : UIPanel(ePanelId::MergeInfo),
      window_(Kit::AddWindow(node(), kInfoWindow, "System/Merge_Info", Tone::Sky)),
      _CellParent(BuildMergeInfoList(window_.body)) {}

void UIEquipmentMergeInfoPanel::Initialize() {
  UIPanel::Initialize();
  window_.close.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
  window_.dim.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
  Utilities::ClearChildObject(_CellParent, 0);
  // Rows follow the table's own order by grade. They are spawned here and not on showing, since
  // nothing in them depends on what the player owns.
  for (const auto& [grade, row] : DataManager::getInstance()._DicEquipmentLevelData) {
    Spawn<UIEquipmentMergeInfoCell>(_CellParent, "MergeInfoCell").SetMergeInfo(row);
  }
}

}  // namespace pellido
