/*
 * Lets the player raise a piece by one grade at the cost of others, one merge at a time or in
 * bulk. A first tap in the list picks the target and later taps fill its material slots; the
 * choice is held as keys, not pointers, because removing pieces moves the owned ones. Every change
 * of the choice ends in a refresh that first drops keys whose pieces are gone and then rebuilds
 * the list from the rest. Both kinds of merge work directly on the owned pieces, pass copies to
 * the result popup and finish through AfterMerge, which clears the choice.
 */
#include "lobby/equipment/ui_equipment_merge_panel.h"

#include "backend/sdk_manager.h"
#include "battle/units/unit_status.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/extension_methods.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/equipment_rules.h"
#include "lobby/equipment/ui_equipment_merge_effect_panel.h"

namespace pellido {
namespace {

constexpr TextStyle kMark{.size = 28, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};
constexpr Vec2 kMarkSize{52, 52};

void SendEvent(const std::string& name) {
  // Without an SDK instance the event is dropped, so merging does not depend on it.
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name);
}

// Null for a grade the table does not hold; callers treat that as a piece that cannot be merged or
// needs no slots.
const EquipmentLevelData* GradeRow(int grade) { return DataManager::getInstance()._DicEquipmentLevelData.Find(grade); }

int TopGrade() {
  const auto& grades = DataManager::getInstance()._DicEquipmentLevelData;
  // The last key of the ordered table is the highest grade. An empty table gives 0, which leaves
  // the list without pieces of grade 1 and up.
  return grades.empty() ? 0 : std::prev(grades.end())->first;
}

// Untranslated by design: the change text keeps the short stat names in every language.
std::string ShortStatusLabel(const std::string& status) {
  switch (ExtensionMethods::ToEnum<eUnitStatus>(status)) {
    case eUnitStatus::Hp: return "HP";
    case eUnitStatus::BulletPower: return "ATK";
    default: return {};
  }
}

void RefreshMergeAlerts() {
  AlertManager& alerts = AlertManager::getInstance();
  alerts.RefreshListener(eAlert::Character_EquipMerge);
  alerts.RefreshListener(eAlert::Character_LobbyBar);
}

// Worn pieces first, then the higher level; ties keep the owned order.
void SortWornFirst(std::vector<const Equipment*>& pieces) {
  std::ranges::stable_sort(pieces, [](const Equipment* a, const Equipment* b) {
    // Being worn outweighs level: a worn piece at level 3 comes before an unworn one at level 20.
    const bool aWorn = UIEquipmentMergePanel::IsSelected(a->Key), bWorn = UIEquipmentMergePanel::IsSelected(b->Key);
    if (aWorn != bWorn) return aWorn;
    return a->MainAbility > b->MainAbility;
  });
}

}  // namespace

UIEquipmentMergeCell::UIEquipmentMergeCell()
    : _EquipmentCell(node().AddChild("Equipment").Fill().Add<UIEquipmentSelectCell>()),
      _SelectObject(Kit::AddPicture(node(), "Worn", "equipment/worn_mark", {}, kMarkSize).node()),
      _MergeAbleObject(Kit::AddPicture(node(), "MergeAble", "equipment/merge_mark", {}, kMarkSize).node()) {
  node().size = Kit::kItemFrameSize;
  // Both marks are children added after the equipment cell, so they lie on top of it, in opposite
  // lower corners where they can show together.
  _SelectObject.Place(Anchor::BottomLeft, {-4, 34}, kMarkSize);
  _MergeAbleObject.Place(Anchor::BottomRight, {4, 34}, kMarkSize);
  Kit::AddLabel(_SelectObject, "E", kMark, {0, 2}, kMarkSize).SetLiteral("E");
}

void UIEquipmentMergeCell::SetCell(bool isSeleted, bool isMergeAble, const Equipment& equipment,
                                   std::function<void(const Equipment&)> onClick) {
  _EquipmentCell.SetCell(equipment, std::move(onClick));
  _SelectObject.SetShown(isSeleted);
  _MergeAbleObject.SetShown(isMergeAble);
}

UIEquipmentMergePanel::UIEquipmentMergePanel()
    : UIPanel(ePanelId::Merge, ePanelType::Panel),
      view_(BuildEquipmentMergePanelView(node())),
      _EquipmentSelectCellParent(view_.list.content()),
      _EquipmentSelectEmptyText(view_.empty),
      _EquipmentCountText(view_.count),
      _EquipmentTargetCell(view_.target),
      _EquipmentTargetImage(view_.targetImage),
      _EquipmentResultCell(view_.result),
      _EquipmentResultText(view_.resultText),
      _EquipmentSelect(view_.select),
      _EquipmentSelectImage(view_.selectImages),
      _EquipmentSelectCell(view_.selectCells),
      _SortButton(view_.sort),
      _EquipmentButton(view_.equipment),
      _CharacterButton(view_.character),
      _MergeInfoButton(view_.mergeInfo),
      _MergeButton(view_.merge),
      _MergeAllButton(view_.mergeAll) {}

void UIEquipmentMergePanel::Initialize() {
  UIPanel::Initialize();
  // The lambdas capture this reference, which stands for the singleton itself, so they stay valid
  // after Initialize has returned.
  UIManager& ui = UIManager::getInstance();
  _SortButton.SetListener([this] { Sort(); });
  _EquipmentButton.SetListener([&ui] { ui.OpenPanel(ePanelId::EquipmentSelect); });
  _CharacterButton.SetListener([&ui] { ui.OpenPanel(ePanelId::Skin); });
  _MergeInfoButton.SetListener([&ui] { ui.AddPanel(ePanelId::MergeInfo); });
  _MergeButton.SetListener([this] { Merge(); });
  _MergeAllButton.SetListener([this] { MergeAll(); });
}

// Each showing starts without a target or materials. The choice is cleared before the refresh,
// which would otherwise draw the old one again.
void UIEquipmentMergePanel::OnShown() {
  ResetTarget();
  ResetSelect();
  Refresh();
  AlertManager& alerts = AlertManager::getInstance();
  alerts.RefreshListener(eAlert::Character_EquipMerge);
  alerts.RefreshListener(eAlert::Character_SkinNew);
  alerts.RefreshListener(eAlert::Character_LobbyBar);
}

// The list is rebuilt by the next OnShown, so its cells need not be kept while the panel is
// hidden.
void UIEquipmentMergePanel::OnHidden() { Utilities::ClearChildObject(_EquipmentSelectCellParent, 0); }

void UIEquipmentMergePanel::Refresh() {
  GameDataManager::getInstance().CheckEmptyEquipmentSelect();
  // The target goes before the list: this step empties the target and slot keys whose pieces are
  // no longer owned, and the list uses those keys to decide what to offer.
  RefreshMergeTarget();
  RefreshEquipmentList();
}

bool UIEquipmentMergePanel::IsTargetKey() const {
  // A key alone is not enough, since the piece behind it may have been used up in a merge.
  return !_targetKey.empty() && GameDataManager::getInstance()._Equipment.Contains(_targetKey);
}

bool UIEquipmentMergePanel::IsSelectKey(int index) const {
  // The index is not checked here; callers keep it from 0 up to kSlotCount - 1.
  const std::string& key = _selectKey[index];
  return !key.empty() && GameDataManager::getInstance()._Equipment.Contains(key);
}

bool UIEquipmentMergePanel::IsSelected(const std::string& key) {
  return GameDataManager::getInstance()._EquipmentSelect.IsEquip(key);
}

bool UIEquipmentMergePanel::IsMergeAble(const Equipment& equipment) const {
  // False for every piece while a target is chosen. A new counter is made on each call, which is
  // why RefreshEquipmentList keeps one of its own for the whole list.
  return !IsTargetKey() && EquipmentRules::MaterialCounter().IsMergeAble(equipment);
}

bool UIEquipmentMergePanel::IsCostAbleGrade(int selectGrade, int targetGrade) {
  return EquipmentRules::IsCostAbleGrade(selectGrade, targetGrade);
}

// Builds up to three parts: the maximum level, the main ability's value and the text of a
// sub-ability that the new grade opens. The pieces are compared as given, so callers pass a clone
// with its grade raised as the second one. A missing grade row is written as 0.
std::string UIEquipmentMergePanel::ChangeText(const Equipment& before, const Equipment& after) {
  const DataManager& tables = DataManager::getInstance();
  const EquipmentLevelData* from = GradeRow(before.Grade);
  const EquipmentLevelData* to = GradeRow(after.Grade);
  std::string text = Format("{0} {1}<color=#86ff0d> > {2}</color>", Tr("System/Max_Level"), from ? from->MaxLevel : 0,
                            to ? to->MaxLevel : 0);
  const auto* mainFrom =
      tables._DicEquipmentMainAbilityData.Find(EquipmentMainAbilityData::KeyOf(before.Part, before.Grade));
  const auto* mainTo =
      tables._DicEquipmentMainAbilityData.Find(EquipmentMainAbilityData::KeyOf(after.Part, after.Grade));
  // The line is left out when the old grade has no ability row; if just the new one is missing,
  // its value shows as 0. A preview keeps the same level, so the difference comes from the grade
  // alone.
  if (mainFrom) {
    text += Format("\n{0} {1}<color=#86ff0d> > {2}</color>", ShortStatusLabel(mainFrom->AbilityDetails),
                   mainFrom->ValueAt(before.MainAbility), mainTo ? mainTo->ValueAt(after.MainAbility) : 0);
  }
  const auto& lockGrades = tables.EquipmentAbilityLockGrade;
  for (size_t slot = 0; slot < lockGrades.size(); ++slot) {
    // Looks for a slot locked before and open after. The position in the lock grades is also the
    // position in the piece's sub-ability list, so the two must keep the same order. The search
    // ends at the first such slot, even when its ability has no row and adds no text.
    if (!before.IsLock(lockGrades[slot]) || after.IsLock(lockGrades[slot])) continue;
    if (const auto* sub = tables._DicEquipmentSubAbilityData.Find(before.SubAbilityList()[slot]))
      text += Format("\n\n<color=#22f7ff>{0}</color>", Localization::GetSubAbilityExplain(*sub));
    break;
  }
  return text;
}

void UIEquipmentMergePanel::RefreshMergeTarget() {
  GameDataManager& save = GameDataManager::getInstance();
  const Equipment* target = save._Equipment.Find(_targetKey);
  // Reached both when nothing is chosen and when the chosen piece is gone. Clearing the key makes
  // the two the same, so the next tap in the list picks a new target.
  if (!target) {
    _EquipmentTargetCell.node().Hide();
    _EquipmentResultCell.node().Hide();
    _EquipmentSelect.Hide();
    _EquipmentTargetImage.enabled = true;
    _EquipmentResultText.SetText({});
    _targetKey.clear();
    return;
  }
  _EquipmentTargetCell.node().Show();
  _EquipmentResultCell.node().Show();
  _EquipmentSelect.Show();
  _EquipmentTargetImage.enabled = false;
  // Raised on a clone, so that looking at the result does not change the owned piece.
  Equipment preview = target->Clone();
  preview.Grade += 1;
  // Tapping the target undoes the whole choice; the materials go with it because they were picked
  // for that piece.
  _EquipmentTargetCell.SetCell(*target, [this](const Equipment&) {
    ResetTarget();
    ResetSelect();
    Refresh();
  });
  _EquipmentResultCell.SetCell(preview);
  _EquipmentResultText.SetText(ChangeText(*target, preview));
  RefreshMergeSelect(target->Grade);
}

void UIEquipmentMergePanel::RefreshMergeSelect(int grade) {
  const EquipmentLevelData* row = GradeRow(grade);
  // Without a row for the grade there are no slots to show.
  const int count = row ? row->MergeCostCount : 0;
  GameDataManager& save = GameDataManager::getInstance();
  LayOutMergeSlots(view_, count);
  for (int i = 0; i < kSlotCount; ++i) {
    Node& frame = _EquipmentSelectImage[i]->node();
    UIEquipmentSelectCell& cell = *_EquipmentSelectCell[i];
    frame.SetShown(i < count);
    if (i >= count) continue;
    const Equipment* material = save._Equipment.Find(_selectKey[i]);
    _EquipmentSelectImage[i]->enabled = material == nullptr;
    cell.node().SetShown(material != nullptr);
    if (material) {
      cell.SetCell(*material, [this](const Equipment& tapped) { RemoveMaterial(tapped.Key); });
    } else {
      // Emptying a key whose piece is gone frees the slot, so SelectCell can fill it again.
      _selectKey[i].clear();
    }
  }
}

// Closes the gap left by the removed material: the keys a, b, c without b become a, c and an empty
// one. The rest is collected before ResetSelect wipes the slots, and it can't be longer than the
// array it is copied back to.
void UIEquipmentMergePanel::RemoveMaterial(const std::string& key) {
  std::vector<std::string> kept;
  for (const std::string& each : _selectKey) {
    if (!each.empty() && each != key) kept.push_back(each);
  }
  ResetSelect();
  std::ranges::copy(kept, _selectKey.begin());
  Refresh();
}

void UIEquipmentMergePanel::RefreshEquipmentList() {
  GameDataManager& save = GameDataManager::getInstance();
  std::vector<const Equipment*> pieces;
  const Equipment* target = save._Equipment.Find(_targetKey);
  if (!target) {
    const int top = TopGrade();
    for (const auto& [key, piece] : save._Equipment) {
      // Pieces of the top grade are left out, as there is no grade above to raise them to.
      if (piece.Grade < top) pieces.push_back(&piece);
    }
  } else {
    const EquipmentLevelData* row = GradeRow(target->Grade);
    if (row && row->MergeCostType != eEquipmentMerge::NotMerge) {
      for (const Equipment* material : EquipmentRules::Materials(*target)) {
        // A material already in a slot leaves the list, so one piece can't be chosen twice for the
        // same merge.
        if (std::ranges::find(_selectKey, material->Key) == _selectKey.end()) pieces.push_back(material);
      }
    }
  }
  // Each piece's marks are worked out once, not inside the comparisons: the list may hold a thousand.
  struct Listed {
    // Points into the owned pieces, so these entries are valid only while nothing is added or
    // removed; they are used up within this refresh.
    const Equipment* piece;
    bool worn, mergeAble;
  };
  const bool hasTarget = target != nullptr;
  const EquipmentRules::MaterialCounter counter;
  // Must run before the stable sort below, which moves the marked pieces ahead and otherwise
  // relies on this order. From A plain, B mergeable, C worn and D mergeable the list becomes C, B,
  // D, A.
  EquipmentRules::SortForList(pieces, _sortByLevel);
  std::vector<Listed> sorted;
  sorted.reserve(pieces.size());
  for (const Equipment* piece : pieces)
    sorted.push_back({piece, IsSelected(piece->Key), !hasTarget && counter.IsMergeAble(*piece)});
  // Stable, so the marks come first and the list order decides among equals.
  std::ranges::stable_sort(sorted, [](const Listed& a, const Listed& b) {
    if (a.worn != b.worn) return a.worn;
    return a.mergeAble && !b.mergeAble;
  });

  Utilities::ClearChildObject(_EquipmentSelectCellParent, 0);
  for (const Listed& each : sorted) {
    Spawn<UIEquipmentMergeCell>(_EquipmentSelectCellParent, "MergeCell")
        .SetCell(each.worn, each.mergeAble, *each.piece, [this](const Equipment& tapped) { SelectCell(tapped); });
  }
  _EquipmentCountText.SetLiteral(Format("{0}/{1}", save._Equipment.size(), 999));
  _EquipmentSelectEmptyText.node().SetShown(_EquipmentSelectCellParent.ChildCount() == 0);
  // With a target the list holds only its materials, and an empty one means none are left, not none are owned.
  _EquipmentSelectEmptyText.SetTerm(hasTarget ? "System/Merge_No_Material" : "System/Equipment_Empty");
  _SortButton.label.SetTerm(_sortByLevel ? "System/Level" : "System/Rarity");
}

// The same tap has two meanings: without a target the piece becomes the target, and with one it
// goes into the first free slot. If the grade needs two materials and slot 0 is taken, the piece
// goes into slot 1; when both are full, the tap changes nothing.
void UIEquipmentMergePanel::SelectCell(const Equipment& equipment) {
  if (const Equipment* target = GameDataManager::getInstance()._Equipment.Find(_targetKey)) {
    const EquipmentLevelData* row = GradeRow(target->Grade);
    const int count = row ? row->MergeCostCount : 0;
    for (int i = 0; i < kSlotCount && i < count; ++i) {
      if (IsSelectKey(i)) continue;
      _selectKey[i] = equipment.Key;
      break;
    }
  } else {
    _targetKey = equipment.Key;
    ResetSelect();
  }
  Refresh();
}

void UIEquipmentMergePanel::Sort() {
  _sortByLevel = !_sortByLevel;
  // Sorting touches neither the target nor the slots, so rebuilding the list is enough.
  RefreshEquipmentList();
}

// Checks everything before it changes anything: a missing target, a grade that doesn't merge or an
// unfilled slot ends in a message with the owned pieces as they were.
void UIEquipmentMergePanel::Merge() {
  UIManager& ui = UIManager::getInstance();
  GameDataManager& save = GameDataManager::getInstance();
  Equipment* target = save._Equipment.Find(_targetKey);
  if (!target) {
    ui.ShowErrorMessage(Tr("System/Equipment_Fusion_Exp"));
    return;
  }
  const EquipmentLevelData* row = GradeRow(target->Grade);
  // A grade that does not merge is refused like a missing material, so nothing is raised past the table.
  bool isReady = row && row->MergeCostType != eEquipmentMerge::NotMerge;
  for (int i = 0; isReady && i < kSlotCount && i < row->MergeCostCount; ++i) isReady = IsSelectKey(i);
  if (!isReady) {
    ui.ShowErrorMessage(Tr("System/Popup_No_Ingredient"));
    return;
  }
  const int count = row->MergeCostCount;
  // The popup needs the piece at its old grade, as it adds the one grade itself.
  const Equipment before = target->Clone();
  target->Grade += 1;
  const int newGrade = target->Grade;
  // Copied out along with the grade and index, because removing the materials below can move the
  // owned pieces, after which the target pointer must not be used.
  const eEquipmentPart part = target->Part;
  const int index = target->Index;
  save.CheckShopGetEquipDeal(part, DataManager::getInstance().ConvertGradeToGradeLocal(newGrade));
  save.SetMissionValue(eAchievement::MergeEquipment, newGrade);
  SendEvent(Format("Equipment:Merge:Index:{0}", index));
  SendEvent(Format("Equipment:Merge:Grade:{0}", newGrade));
  // The target counts as an input too and comes first, so a merge with two materials shows three
  // pieces.
  std::vector<Equipment> inputs{before};
  for (int i = 0; i < kSlotCount && i < count; ++i) {
    const Equipment* material = save._Equipment.Find(_selectKey[i]);
    if (!material) continue;
    // Cloned before the removal, which ends the life of the piece behind the pointer; the event
    // below therefore reads the clone.
    inputs.push_back(material->Clone());
    save.RemoveEquipment(_selectKey[i]);
    SendEvent(Format("Equipment:Merge:Cost:{0}:{1}", inputs.back().Index, inputs.back().Grade));
  }
  SendEvent("Equipment:Merge:MergeButton");
  if (auto* effect = ui.GetUIPanel<UIEquipmentMergeEffectPanel>(ePanelId::MergeEffect))
    effect->OpenPanelSingle(before, inputs);
  AfterMerge();
}

// Works upwards through the grades, so what one pass raises can serve in the next. If grades 1 and
// 2 both cost two materials, nine matching pieces of grade 1 become three of grade 2 and then one
// of grade 3. The player's own choice of target and materials is not consulted.
void UIEquipmentMergePanel::MergeAll() {
  GameDataManager& save = GameDataManager::getInstance();
  const DataManager& tables = DataManager::getInstance();
  std::vector<std::string> merged;
  std::optional<Equipment> lastBefore;
  std::vector<Equipment> lastInputs;

  // Raises one piece if enough materials are owned, and returns false without changing anything if
  // not. The key must belong to an owned piece, as the lookup is not checked here; the loop below
  // makes sure of that.
  const auto tryMerge = [&](const std::string& key, int count) {
    Equipment& target = *save._Equipment.Find(key);
    std::vector<const Equipment*> materials = EquipmentRules::Materials(target);
    SortWornFirst(materials);
    if (static_cast<int>(materials.size()) < count) return false;
    // Keys first: erasing moves the pieces that the snapshot points at.
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(materials[i]->Key);
    std::vector<Equipment> inputs;
    for (const std::string& materialKey : keys) {
      inputs.push_back(save._Equipment.Find(materialKey)->Clone());
      save.RemoveEquipment(materialKey);
      SendEvent(Format("Equipment:Merge:Cost:{0}:{1}", inputs.back().Index, inputs.back().Grade));
    }
    // Looked up again, because the removals may have moved the piece and left the first reference
    // stale.
    Equipment& raised = *save._Equipment.Find(key);
    // Overwritten by each success, so the popup presents the last merge of the run. The copy is
    // taken before the raise, as the popup expects the old grade.
    lastBefore = raised.Clone();
    inputs.push_back(*lastBefore);
    lastInputs = std::move(inputs);
    raised.Grade += 1;
    save.CheckShopGetEquipDeal(raised.Part, tables.ConvertGradeToGradeLocal(raised.Grade));
    save.SetMissionValue(eAchievement::MergeEquipment, raised.Grade);
    SendEvent(Format("Equipment:Merge:Index:{0}", raised.Index));
    SendEvent(Format("Equipment:Merge:Grade:{0}", raised.Grade));
    return true;
  };

  for (int grade = 1; grade <= kMergeAllLastGrade; ++grade) {
    const EquipmentLevelData* row = GradeRow(grade);
    if (!row || row->MergeCostType == eEquipmentMerge::NotMerge) continue;
    // The pass walks over a copy of the keys, since tryMerge removes owned pieces and would
    // disturb a loop over the container itself. A piece raised during the pass has left this grade
    // and is met again in the next one.
    std::vector<const Equipment*> snapshot;
    for (const auto& [key, piece] : save._Equipment) {
      if (piece.Grade == grade) snapshot.push_back(&piece);
    }
    SortWornFirst(snapshot);
    std::vector<std::string> keys;
    for (const Equipment* piece : snapshot) keys.push_back(piece->Key);
    for (const std::string& key : keys) {
      if (!save._Equipment.Contains(key)) continue;  // used up as a material earlier in this pass
      // A piece raised in several passes is noted once, so it appears as a single result at its
      // final grade.
      if (tryMerge(key, row->MergeCostCount) && std::ranges::find(merged, key) == merged.end()) merged.push_back(key);
    }
  }

  std::vector<Equipment> results;
  for (const std::string& key : merged) {
    // A piece raised early may have been used up later as a material for another, so the results
    // hold just those still owned.
    if (const Equipment* piece = save._Equipment.Find(key)) results.push_back(*piece);
  }
  // Empty only when no merge succeeded, because the piece raised last is never used up afterwards.
  // In the other branch lastBefore is therefore set and may be dereferenced.
  if (results.empty()) {
    UIManager::getInstance().ShowErrorMessage(Tr("System/Popup_No_Ingredient"));
  } else {
    SendEvent("Equipment:Merge:MergeAllButton");
    // The marks are worked out once per piece and stored beside it, rather than on every
    // comparison of the sort.
    std::vector<std::pair<Equipment, std::pair<bool, bool>>> marked;
    for (const Equipment& piece : results) marked.push_back({piece, {IsSelected(piece.Key), IsMergeAble(piece)}});
    std::ranges::stable_sort(marked, [](const auto& a, const auto& b) {
      if (a.second.first != b.second.first) return a.second.first;
      if (a.second.second != b.second.second) return a.second.second;
      const Equipment &x = a.first, &y = b.first;
      if (x.Grade != y.Grade) return x.Grade > y.Grade;
      // The index is compared in two steps with the part in between: first the quotient by 10000,
      // higher first, then the part, then the remainder. So 20003 comes before 10007, though its
      // remainder is smaller.
      if (x.Index / 10000 != y.Index / 10000) return x.Index / 10000 > y.Index / 10000;
      if (x.Part != y.Part) return x.Part < y.Part;
      return x.Index % 10000 > y.Index % 10000;
    });
    results.clear();
    for (auto& [piece, marks] : marked) results.push_back(std::move(piece));
    if (auto* effect = UIManager::getInstance().GetUIPanel<UIEquipmentMergeEffectPanel>(ePanelId::MergeEffect))
      effect->OpenPanelAll(*lastBefore, lastInputs, results);
  }
  // Runs even when nothing could be merged, so pressing the button always clears the current
  // choice.
  AfterMerge();
}

// The choice is dropped before the refresh; otherwise the raised piece would stay selected as a
// target at its new grade. The alerts come last, as the merge has changed which pieces can still
// be merged.
void UIEquipmentMergePanel::AfterMerge() {
  ResetTarget();
  ResetSelect();
  Refresh();
  RefreshMergeAlerts();
}

// Goes to the equipment selection panel, the same place as the equipment button, and returns true
// to report the press as handled. When going back is not allowed it returns false and opens
// nothing.
bool UIEquipmentMergePanel::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().OpenPanel(ePanelId::EquipmentSelect);
  return true;
}

}  // namespace pellido
