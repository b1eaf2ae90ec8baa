/*
 * Runs the equipment screen from the save data. Showing the panel calls Refresh, which first runs
 * two checks on the save and then redraws the worn slots, the totals and the list. The slots are
 * permanent and get refilled, while the list's cells are spawned anew on each redraw and cleared
 * when the panel hides. Changing the order redraws just the list, and the chosen order outlasts
 * hiding because it is a field of the panel.
 */
#include "lobby/equipment/ui_equipment_select_panel.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/equipment_rules.h"
#include "lobby/equipment/ui_equipment_info_panel.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr float kEquipEffectSeconds = 1.1f;

}  // namespace

UIEquipmentSelectPanel::UIEquipmentSelectPanel()
    : UIPanel(ePanelId::EquipmentSelect, ePanelType::Panel),
      view_(BuildEquipmentSelectPanelView(node())),
      _EquipmentSelectPool(view_.slots),
      _EquipmentSelectCellParent(view_.list.content()),
      _EquipmentSelectScroll(view_.list),
      _EquipmentSelectEmptyText(view_.empty),
      _EquipmentCountText(view_.count),
      _OverallAtkText(view_.atk),
      _OverallHpText(view_.hp),
      _SortButton(view_.sort),
      _MergeButton(view_.merge),
      _CharacterButton(view_.skins),
      _PellidoFigure(view_.figure) {}

void UIEquipmentSelectPanel::Initialize() {
  UIPanel::Initialize();
  _SortButton.SetListener([this] { Sort(); });
  _MergeButton.SetListener([this] { OpenMerge(); });
  _CharacterButton.SetListener([this] { OpenCharacter(); });
}

void UIEquipmentSelectPanel::OnShown() {
  const TutorialData& tutorial = GameDataManager::getInstance()._TutorialData;
  // The lesson starts only at growth level 2 exactly, and while the equipment level is still 1 or
  // lower.
  if (tutorial.GrowthTutoLevel == 2 && tutorial.EquipTutoLevel <= 1) {
    if (TutorialManager* tutorials = TutorialManager::FindInstance()) tutorials->EquipmentTutorialStart(1);
  }
  Refresh();
  const std::string skin = GameDataManager::getInstance().GetSkinSkeletonName();
  // A skin that the skeleton lacks is not set, so the figure keeps the one it has.
  if (_PellidoFigure.HasSkin(skin)) _PellidoFigure.SetSkin(skin);
  _PellidoFigure.ClearTracks();
  _PellidoFigure.Play(0, "Pellido_Idle_00", true, 0);
  AlertManager& alerts = AlertManager::getInstance();
  alerts.RefreshListener(eAlert::Character_EquipNew);
  alerts.RefreshListener(eAlert::Character_EquipMerge);
  alerts.RefreshListener(eAlert::Character_SkinNew);
  alerts.RefreshListener(eAlert::Character_LobbyBar);
}

void UIEquipmentSelectPanel::OnHidden() { Utilities::ClearChildObject(_EquipmentSelectCellParent, 0); }

// The checks come first because both redraws read the save that they work on.
void UIEquipmentSelectPanel::Refresh() {
  GameDataManager::getInstance().CheckEmptyEquipmentSelect();
  GameDataManager::getInstance().CheckViewEquipmentKey();
  RefreshEquipmentSelected();
  RefreshEquipmentList();
}

void UIEquipmentSelectPanel::RefreshEquipmentSelected() {
  GameDataManager& save = GameDataManager::getInstance();
  for (int i = 0; i < static_cast<int>(_EquipmentSelectPool.size()); ++i) {
    UIEquipmentSelectCell& slot = *_EquipmentSelectPool[i];
    // Child 1 is the equip effect that the view builds between the empty look and the cell. Hiding
    // it here means a refresh cuts a running effect short, so EquipEffect has to be called after
    // Refresh to be seen.
    slot.node().parent()->Child(1).Hide();
    // An empty part, or a key whose piece is gone, finds nothing. The cell is then hidden and the
    // empty look behind it shows.
    const Equipment* worn = save._Equipment.Find(save.GetEquipmentSelect(static_cast<eEquipmentPart>(i + 1)));
    slot.node().SetShown(worn != nullptr);
    if (worn) slot.SetCell(*worn, [this](const Equipment& piece) { OpenEquipmentInfo(piece); });
  }
  const EquipmentRules::Totals totals = EquipmentRules::OverallStats();
  _OverallAtkText.SetLiteral(Format("{0}", totals.atk));
  _OverallHpText.SetLiteral(Format("{0}", totals.hp));
}

void UIEquipmentSelectPanel::RefreshEquipmentList() {
  GameDataManager& save = GameDataManager::getInstance();
  // These pointers lead into the save's own container, so nothing may add or remove pieces until
  // the cells are spawned. The cells keep copies and do not depend on them afterwards.
  std::vector<const Equipment*> pieces;
  for (const auto& [key, piece] : save._Equipment) {
    if (!save._EquipmentSelect.IsEquip(key)) pieces.push_back(&piece);
  }
  EquipmentRules::SortForList(pieces, _sortByLevel);
  Utilities::ClearChildObject(_EquipmentSelectCellParent, 0);
  for (const Equipment* piece : pieces) {
    Spawn<UIEquipmentSelectCell>(_EquipmentSelectCellParent, "EquipmentCell")
        .SetCell(*piece, [this](const Equipment& tapped) { OpenEquipmentInfo(tapped); });
  }
  // The count takes in worn pieces, though the list leaves them out: with 10 owned and 6 worn it
  // reads 10/999 above four cells.
  _EquipmentCountText.SetLiteral(Format("{0}/{1}", save._Equipment.size(), kShownCapacity));
  // This relies on the clear above detaching the old cells at once; any still attached would keep
  // the text hidden. It also shows when each owned piece is worn.
  _EquipmentSelectEmptyText.node().SetShown(_EquipmentSelectCellParent.ChildCount() == 0);
  _SortButton.label.SetTerm(_sortByLevel ? "System/Level" : "System/Rarity");
}

void UIEquipmentSelectPanel::OpenEquipmentInfo(const Equipment& equipment) {
  UIManager& ui = UIManager::getInstance();
  // The detail works on the owned piece itself, so its changes show everywhere at once.
  Equipment* owned = GameDataManager::getInstance()._Equipment.Find(equipment.Key);
  if (!owned) return;
  ui.AddPanel(ePanelId::EquipmentInfo);
  if (auto* info = ui.GetUIPanel<UIEquipmentInfoPanel>(ePanelId::EquipmentInfo)) info->RefreshInfo(*owned);
}

void UIEquipmentSelectPanel::EquipEffect(eEquipmentPart part) {
  const int part_ = static_cast<int>(part);
  // Parts count from 1, so part 4 plays on slot 3. A value outside the range falls back to slot 0
  // rather than index past the pool.
  const int slot = part_ >= 1 && part_ <= kEquipmentPartCount ? part_ - 1 : 0;
  Node& effect = _EquipmentSelectPool[slot]->node().parent()->Child(1);
  effect.Hide();
  effect.Show();
  // The delayed call holds a handle, not a reference, because the node may be gone before the 1.1
  // seconds are over; it then does nothing.
  CallLater(kEquipEffectSeconds, [handle = Handle<Node>(effect)] {
    if (Node* shown = handle.Get()) shown->Hide();
  });
}

void UIEquipmentSelectPanel::Sort() {
  _sortByLevel = !_sortByLevel;
  RefreshEquipmentList();
}

void UIEquipmentSelectPanel::OpenMerge() { UIManager::getInstance().OpenPanel(ePanelId::Merge); }

void UIEquipmentSelectPanel::OpenCharacter() { UIManager::getInstance().OpenPanel(ePanelId::Skin); }

bool UIEquipmentSelectPanel::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().OpenPanel(ePanelId::Lobby);
  return true;
}

}  // namespace pellido
