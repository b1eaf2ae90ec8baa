/*
 * Shows the growth places with their next level and starts the level-up effect. Each cell finds
 * its highest bought entry in the save, takes the following index as the next level, and derives
 * its flags, icon and text from those two rows. A tap opens the tooltip with both rows and tells
 * the panel which cell was chosen, so that the effect later plays on that cell.
 */
#include "lobby/growth/ui_growth_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/growth/ui_growth_tooltip.h"

namespace pellido {
namespace {

constexpr std::string_view kIconPrefix = "UI_AbilityIcon_", kLockedIcon = "UI_AbilityLocked";
constexpr eAlert kPlaceAlerts[] = {eAlert::Ability_Special, eAlert::Ability_CommonAttack, eAlert::Ability_CommonHp,
                                   eAlert::Ability_CommonHpItem, eAlert::Ability_CommonDefence};

// A row whose status is not 1 counts as missing. A place whose next level is inactive therefore
// reads as finished.
const GrowthData* ActiveRow(int index) {
  const GrowthData* row = DataManager::getInstance()._DicGrowthData.Find(index);
  return row && row->Status == 1 ? row : nullptr;
}

UIGrowthPanel* GrowthPanel() { return UIManager::getInstance().GetUIPanel<UIGrowthPanel>(ePanelId::Growth); }

}  // namespace

// Takes the full icon name, either the locked one or one with the prefix, and passes on the part
// the atlas lookup wants. Other names give null.
const Sprite* GrowthIcon(std::string_view name) {
  if (name == kLockedIcon) return ObjectManager::GetGrowthIcon("locked");
  if (name.starts_with(kIconPrefix)) return ObjectManager::GetGrowthIcon(name.substr(kIconPrefix.size()));
  return nullptr;
}

// The difference between two levels: from 10 to 15 it is 5. Without a current level the whole 15
// counts, and without a next level the gain is 0.
float UIGrowthCell::Gain(const GrowthData* next, const GrowthData* current) {
  const float from = current ? current->Ability01Param01 : 0.f;
  return next ? next->Ability01Param01 - from : 0.f;
}

void UIGrowthCell::OnCreated() {
  _GrowthButton.SetListener([this] { GrowthClicked(); });
}

// The order matters: the flags are read from the rows, and the image and text from both.
void UIGrowthCell::RefreshCell() {
  SetCellGrowthIndexs();
  SetCellFlags();
  SetCellImage();
  SetCellText();
}

void UIGrowthCell::SetCellGrowthIndexs() {
  int highest = 0;
  for (const int entry : GameDataManager::getInstance()._Growth) {
    // The levels of a place have rising indexes, so the highest one is the current level. Zero
    // means that nothing has been bought there.
    if (PlaceOf(entry) == _GrowthPlace) highest = std::max(highest, entry);
  }
  currentGrowthIndex = highest;
  // After entry 1004 comes 1005, while an untouched place begins at its first index.
  nextGrowthIndex = highest != 0 ? highest + 1 : FirstIndex(_GrowthPlace);
  _curLevelGrowthData = ActiveRow(currentGrowthIndex);
  _nextLevelGrowthData = ActiveRow(nextGrowthIndex);
}

void UIGrowthCell::SetCellFlags() {
  isMax = _nextLevelGrowthData == nullptr;
  // At the maximum there is no next row to read, so isMax is tested first. A required level of 10
  // locks the cell at 9 and opens it at 10.
  isLocked = !isMax && GameDataManager::getInstance()._SaveData.Level < _nextLevelGrowthData->RequireLevel;
}

void UIGrowthCell::SetCellImage() {
  // A finished place has no next level, so it keeps the picture of the last one bought.
  const GrowthData* shown = isMax ? _curLevelGrowthData : _nextLevelGrowthData;
  const std::string key =
      isLocked ? std::string(kLockedIcon) : std::string(kIconPrefix) + (shown ? shown->SpriteName : std::string());
  _IconImage.sprite = GrowthIcon(key);
  if (_IconImage.sprite) _IconImage.SetNativeSize();
  // The name is that of the next level even when the icon shows the lock.
  const GrowthData* named = _nextLevelGrowthData ? _nextLevelGrowthData : _curLevelGrowthData;
  _NameText.SetText(named ? Tr(named->LocalKey) : std::string());
}

void UIGrowthCell::SetCellText() {
  // An earlier refresh may have hidden the text in the special branch below, so it is shown again
  // first.
  _GrowthText.node().Show();
  if (isMax) {
    _GrowthText.SetText("MAX");
  } else if (isLocked) {
    _GrowthText.SetText(Format("<color=#566490>Lv{0}", _nextLevelGrowthData->RequireLevel));
  } else if (isSpecialSkillUp) {
    _GrowthText.node().Hide();
  } else {
    _GrowthText.SetText(Format("+{0}", Gain(_nextLevelGrowthData, _curLevelGrowthData)));
  }
}

void UIGrowthCell::GrowthClicked() {
  UIManager& ui = UIManager::getInstance();
  // The tutorial check comes first, so until it has advanced every tap gives this message. A
  // locked place still opens its tooltip, which is told about the lock.
  if (GameDataManager::getInstance()._TutorialData.GrowthTutoLevel == 0) {
    ui.ShowErrorMessage(Tr("System/Start_Growth"));
  } else if (isMax) {
    ui.ShowErrorMessage(Tr("System/Max_Level"));
  } else {
    OpenTooltip();
  }
}

void UIGrowthCell::OpenTooltip() {
  UIManager& ui = UIManager::getInstance();
  ui.AddPanel(ePanelId::GrowthTooltip);
  if (auto* tooltip = ui.GetUIPanel<UIGrowthTooltip>(ePanelId::GrowthTooltip))
    tooltip->SetTooltip(_nextLevelGrowthData, _curLevelGrowthData, &node(), isLocked);
  // The panel must know the cell before a level-up, since LevelUpEffectRoutine animates the one
  // remembered here.
  if (UIGrowthPanel* panel = GrowthPanel()) panel->SetSelectedCell(this);
}

// The view is built first, and the other members refer to its parts.
UIGrowthPanel::UIGrowthPanel()
    : UIPanel(ePanelId::Growth, ePanelType::Panel),
      view_(BuildGrowthPanelView(node())),
      _GrowthCellList(view_.cells),
      _GrowthHistoryButton(view_.history),
      _SpeicalSkillUpIconButton(view_.specialScroll),
      _NormalSkillUpIconButton(view_.normalScroll),
      _ScrollSpecialSkillUpCountText(view_.specialCount),
      _ScrollNormalSkillUpCountText(view_.normalCount) {}

void UIGrowthPanel::Initialize() {
  UIPanel::Initialize();
  UIManager& ui = UIManager::getInstance();
  _GrowthHistoryButton.SetListener([this] { OpenGrowthHistory(); });
  _SpeicalSkillUpIconButton.SetListener(
      [this, &ui] { ui.OpenTooltip(_SpeicalSkillUpIconButton.node(), eItem::ScrollSpecialSkillUp, 0, 0, 1); });
  _NormalSkillUpIconButton.SetListener(
      [this, &ui] { ui.OpenTooltip(_NormalSkillUpIconButton.node(), eItem::ScrollNormalSkillUp, 0, 0, 1); });
}

void UIGrowthPanel::OnShown() {
  RefreshPanel();
  RefreshAlert();
}

void UIGrowthPanel::RefreshPanel() {
  const GameDataManager& save = GameDataManager::getInstance();
  _ScrollSpecialSkillUpCountText.SetLiteral(Format("{0}", save.GetElement(eItem::ScrollSpecialSkillUp)));
  _ScrollNormalSkillUpCountText.SetLiteral(Format("{0}", save.GetElement(eItem::ScrollNormalSkillUp)));
  for (UIGrowthCell* cell : _GrowthCellList) cell->RefreshCell();
}

void UIGrowthPanel::RefreshAlert() {
  AlertManager& alerts = AlertManager::getInstance();
  // The alerts of the single places are refreshed before the one for the lobby bar.
  for (const eAlert alert : kPlaceAlerts) alerts.RefreshListener(alert);
  alerts.RefreshListener(eAlert::Ability_LobbyBar);
}

void UIGrowthPanel::LevelUpSelectedCellEffect() { Start(LevelUpEffectRoutine()); }

Routine UIGrowthPanel::LevelUpEffectRoutine() {
  // Input stays off while the effect plays, so no other cell can be chosen in the meantime.
  node().interactable = false;
  if (_curSelectedCell && _curSelectedCell->node().ChildCount() > 0) {
    // The animator is expected on the cell's first child. Without it the trigger is skipped, but
    // the wait and the refresh still follow.
    if (Animator* upgrade = _curSelectedCell->node().Child(0).Get<Animator>()) upgrade->SetTrigger("Upgrade");
  }
  co_await Seconds(kEffectSeconds);
  // The cells are refreshed here only after the wait, so the new level appears once the effect has
  // ended.
  RefreshPanel();
  node().interactable = true;
}

void UIGrowthPanel::OpenGrowthHistory() { UIManager::getInstance().AddPanel(ePanelId::GrowthHistory); }

bool UIGrowthPanel::DeviceBack() {
  // True is returned only when the lobby was opened.
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().OpenPanel(ePanelId::Lobby);
  return true;
}

}  // namespace pellido
