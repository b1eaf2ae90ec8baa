/*
 * Shows one owned piece in detail and lets the player wear it, take it off or raise its level.
 * RefreshInfo with a piece is the way in: it stores the key, and the other methods look the piece
 * up again by that key instead of holding a pointer. RefreshCost works out whether a further level
 * exists and what it costs, and LevelUpEquipment acts on that result. Changes go through the save,
 * after which the list panel and this one are drawn again.
 */
#include "lobby/equipment/ui_equipment_info_panel.h"

#include <boost/describe/enum_to_string.hpp>

#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "battle/units/unit_status.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/extension_methods.h"
#include "foundation/data/localization.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_select_panel.h"

namespace pellido {
namespace {

constexpr std::string_view kEnough = "#1BFF00", kShort = "#FF4C00";

// Events and sounds are extras: without an instance the call does nothing and the panel works on.
void SendEvent(const std::string& name) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name);
}

void PlaySound(std::string_view key) {
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play(key);
}

// The owned amount is coloured, the price is not: 50 owned against a price of 80 uses kShort,
// while exactly 80 already counts as enough.
std::string PriceText(int owned, int price) {
  return Format("<color={0}>{1}</color>/{2}", owned >= price ? kEnough : kShort, GameDataManager::ToText(owned),
                GameDataManager::ToText(price));
}

UIEquipmentSelectPanel* SelectPanel() {
  return UIManager::getInstance().GetUIPanel<UIEquipmentSelectPanel>(ePanelId::EquipmentSelect);
}

}  // namespace

// The references name parts of view_, so it has to be built before they are bound.
UIEquipmentInfoPanel::UIEquipmentInfoPanel()
    : UIPanel(ePanelId::EquipmentInfo),
      view_(BuildEquipmentInfoPanelView(node())),
      _EquipmentCell(view_.cell),
      _EquipmentNameText(view_.name),
      _EquipmentPlusImage(view_.plus),
      _EquipmentGradeImage(view_.grade),
      _EquipmentGradeText(view_.gradeText),
      _EquipmentStarImagePool(view_.stars),
      _MainAbilityLevelText(view_.mainLevel),
      _MainAbilityValueText(view_.mainValue),
      _SubAbilityPool(view_.subAbilities),
      _GoldCostButton(view_.goldCost),
      _GoldCostText(view_.goldCostText),
      _ScrollCostButton(view_.scrollCost),
      _ScrollCostText(view_.scrollCostText),
      _ScrollCostImage(view_.scrollCostImage),
      _BackButton(view_.back),
      _BackgroundButton(view_.background),
      _EquipButton(view_.equip),
      _LevelUpButton(view_.levelUp),
      _LevelUpAllButton(view_.levelUpAll) {}

// Gives null when no owned piece has the stored key, so callers have to check before use.
Equipment* UIEquipmentInfoPanel::_Equipment() const {
  return GameDataManager::getInstance()._Equipment.Find(equipmentKey_);
}

void UIEquipmentInfoPanel::Initialize() {
  UIPanel::Initialize();
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _EquipButton.SetListener([this] { SelectEquipment(); });
  _LevelUpButton.SetListener([this] { LevelUpEquipment(); });
  _LevelUpAllButton.SetListener([this] { LevelUpAllEquipment(); });
  _GoldCostButton.SetListener(
      [this] { UIManager::getInstance().OpenTooltip(_GoldCostButton.node(), eItem::Gold, 0, 0, 1); });
  // The scroll type is read at the click, not when the listener is set, so the tooltip follows the
  // cost last stored by RefreshCost.
  _ScrollCostButton.SetListener(
      [this] { UIManager::getInstance().OpenTooltip(_ScrollCostButton.node(), _costData.ScrollType, 0, 0, 1); });
}

void UIEquipmentInfoPanel::RefreshInfo(Equipment& equipment) {
  GameDataManager& save = GameDataManager::getInstance();
  // The key has to be set before the refreshes below, since they find the piece through it.
  equipmentKey_ = equipment.Key;
  _isEquip = save._EquipmentSelect.IsEquip(equipment.Key);
  // The player has now looked at the piece, so it is new no more.
  if (std::erase(save._ViewEquipmentKey, equipment.Key) > 0)
    AlertManager::getInstance().RefreshListener(eAlert::Character_EquipNew);
  RefreshInfo();
  RefreshMainAbility();
  RefreshSubAbility();
  RefreshCost();
  // Index 1 is the tone for a worn piece, whose button offers removal. RefreshCost uses the same
  // entry for a piece at its maximum.
  _EquipButton.SetTone(_Buttons[_isEquip ? 1 : 0]);
  _EquipButton.label.SetTerm(_isEquip ? "System/Remove" : "System/Equip");
}

void UIEquipmentInfoPanel::RefreshInfo() {
  const Equipment* piece = _Equipment();
  if (!piece) return;
  const DataManager& tables = DataManager::getInstance();
  _EquipmentCell.SetCell(*piece);
  _EquipmentNameText.SetText(Localization::GetEquipmentName(*piece));
  const EquipmentLevelData* grade = tables._DicEquipmentLevelData.Find(piece->Grade);
  // A base grade, or one without a table row, hides the plus and its badge; their old colour and
  // text can stay, as they are not seen.
  const bool hasPlus = grade && grade->PlusCount > 0;
  const Color colour = ObjectManager::GetEquipmentGradeColor(piece->Grade);
  _EquipmentPlusImage.node().SetShown(hasPlus);
  _EquipmentGradeImage.node().SetShown(hasPlus);
  if (hasPlus) {
    _EquipmentGradeImage.color = colour;
    _EquipmentGradeText.SetLiteral(Format("{0}", grade->PlusCount));
  }
  const int tier = tables.ConvertGradeToGradeLocal(piece->Grade);
  // The first stars up to the tier are lit: tier 3 shows indexes 0 to 2 and hides the rest. A tier
  // above the pool's size shows them all.
  for (int i = 0; i < static_cast<int>(_EquipmentStarImagePool.size()); ++i) {
    Image& star = *_EquipmentStarImagePool[i];
    star.node().SetShown(i < tier);
    star.color = colour;
  }
}

// Just the two statuses that a main ability is labelled with here have a text; others give an
// empty label.
std::string UIEquipmentInfoPanel::StatusLabel(const std::string& status) {
  switch (ExtensionMethods::ToEnum<eUnitStatus>(status)) {
    case eUnitStatus::Hp: return "HP";
    case eUnitStatus::BulletPower: return Tr("Ability/Status_BulletPower");
    default: return {};
  }
}

void UIEquipmentInfoPanel::RefreshMainAbility() {
  const Equipment* piece = _Equipment();
  if (!piece) return;
  const DataManager& tables = DataManager::getInstance();
  const EquipmentLevelData* grade = tables._DicEquipmentLevelData.Find(piece->Grade);
  _MainAbilityLevelText.SetText(
      Format("<color=#FFE053>Lv.</color> {0} / {1}", piece->MainAbility, grade ? grade->MaxLevel : 0));
  const EquipmentMainAbilityData* main =
      tables._DicEquipmentMainAbilityData.Find(EquipmentMainAbilityData::KeyOf(piece->Part, piece->Grade));
  if (!main) {
    // Clearing the text keeps the value of the piece shown before from staying on screen.
    _MainAbilityValueText.SetText({});
    return;
  }
  _MainAbilityValueText.SetText(
      Format("<color=#FFE053>{0}</color> {1}", StatusLabel(main->AbilityDetails), main->ValueAt(piece->MainAbility)));
}

void UIEquipmentInfoPanel::RefreshSubAbility() {
  const Equipment* piece = _Equipment();
  if (!piece) return;
  const auto& lockGrades = DataManager::getInstance().EquipmentAbilityLockGrade;
  // Cells and lock grades pair up by index and the shorter list ends the loop, so a cell without a
  // grade is left as it is. The piece's list of sub abilities must reach as far.
  for (size_t i = 0; i < _SubAbilityPool.size() && i < lockGrades.size(); ++i) {
    _SubAbilityPool[i]->SetCell(lockGrades[i], piece->SubAbilityList()[i], piece->IsLock(lockGrades[i]));
  }
}

void UIEquipmentInfoPanel::RefreshCost() {
  const Equipment* piece = _Equipment();
  if (!piece) return;
  const DataManager& tables = DataManager::getInstance();
  // The cost row belongs to the current level and pays for the step to the next one.
  const int key = EquipmentMainAbilityCostData::KeyOf(piece->Part, piece->MainAbility);
  const EquipmentLevelData* grade = tables._DicEquipmentLevelData.Find(piece->Grade);
  const EquipmentMainAbilityCostData* cost = tables._DicEquipmentMainAbilityCostData.Find(key);
  // The piece counts as maxed when its own cost row, the row after it or its grade is missing, or
  // when it has reached the grade's limit. Asking for key + 1 relies on consecutive levels having
  // consecutive keys.
  isMaximum_ = !cost || !tables._DicEquipmentMainAbilityCostData.Contains(key + 1) || !grade ||
               piece->MainAbility >= grade->MaxLevel;
  _GoldCostButton.node().SetShown(!isMaximum_);
  _ScrollCostButton.node().SetShown(!isMaximum_);
  _LevelUpAllButton.node().SetShown(!isMaximum_);
  // Without level-up-all the two buttons left share the middle of the row.
  const float pitch = _LevelUpAllButton.node().position.x;
  // The all button's own position serves as the spacing and is never moved here. With a pitch of
  // 300, three buttons stand at -300, 0 and 300, and two at -150 and 150.
  _EquipButton.node().position.x = isMaximum_ ? -pitch / 2 : -pitch;
  _LevelUpButton.node().position.x = isMaximum_ ? pitch / 2 : 0;
  _LevelUpButton.SetTone(_Buttons[isMaximum_ ? 1 : 0]);
  _LevelUpButton.label.SetTerm(isMaximum_ ? "System/Max_Level" : "System/Level_Up");
  // At the maximum _costData and the two flags keep their former values, so they may be used only
  // after a check for the maximum.
  if (isMaximum_) return;
  const GameDataManager& save = GameDataManager::getInstance();
  // A copy of the row, kept for the level-up button and the scroll tooltip.
  _costData = *cost;
  const int gold = save.GetElement(eItem::Gold);
  const int scrolls = save.GetScroll(_costData.Part);
  _hasEnoughGoldCost = gold >= _costData.GoldAmount;
  _hasEnoughScrollCost = scrolls >= _costData.ScrollAmount;
  _GoldCostText.SetText(PriceText(gold, _costData.GoldAmount));
  _ScrollCostText.SetText(PriceText(scrolls, _costData.ScrollAmount));
  _ScrollCostImage.sprite = ObjectManager::GetItemIcon(Item(_costData.ScrollType, 0, 0, 1));
}

void UIEquipmentInfoPanel::LevelUpEquipment() {
  Equipment* piece = _Equipment();
  // The maximum is checked first, because the flags tested next are refreshed only below it.
  if (!piece || IsMaximum()) return;
  if (!_hasEnoughGoldCost || !_hasEnoughScrollCost) {
    UIManager::getInstance().ShowErrorMessage(Tr("System/Popup_Money_NotEnough"));
    return;
  }
  // The price paid is the one shown. RefreshAfterLevelUp then works out the next cost, which the
  // next press needs.
  LevelUp(*piece, _costData);
  RefreshAfterLevelUp();
}

// Pays for one level and raises it, without checking funds or the limit; both callers do that
// first.
void UIEquipmentInfoPanel::LevelUp(const Equipment& equipment, const EquipmentMainAbilityCostData& costData) {
  GameDataManager& save = GameDataManager::getInstance();
  // The key is copied so that the piece can be found again after the save has changed, without
  // relying on the reference passed in.
  const std::string key = equipment.Key;
  // Sent before the raise, so the event carries the old level: going from 4 to 5 reports Lv4.
  SendEvent(Format("Equipment:LevelUp:{0}:Lv{1}", equipment.Index, equipment.MainAbility));
  save.AddItem(eItem::Gold, -costData.GoldAmount, eGAEventId::EquipmentLevelUp);
  save.AddItem(costData.ScrollType, -costData.ScrollAmount, eGAEventId::EquipmentLevelUp);
  save.LevelUpEquipment(key);
  const Equipment* raised = save._Equipment.Find(key);
  save.AddMissionValue(eDailyMission::UpgradeEquipment, 1);
  save.AddMissionValue(eEventMission::UpgradeEquipment, 1);
  // The achievement is given the level reached, whereas the two missions above are given one more
  // upgrade.
  if (raised) save.SetMissionValue(eAchievement::UpgradeEquipment, raised->MainAbility);
}

void UIEquipmentInfoPanel::LevelUpAllEquipment() {
  GameDataManager& save = GameDataManager::getInstance();
  const DataManager& tables = DataManager::getInstance();
  const Equipment* start = _Equipment();
  if (!start) return;
  const std::string key = start->Key;
  const EquipmentLevelData* grade = tables._DicEquipmentLevelData.Find(start->Grade);
  // Without a grade row the limit is 0, so the loop ends at its first check.
  const int maxLevel = grade ? grade->MaxLevel : 0;
  int gained = 0;
  // Piece, price and funds are read anew in each round, since LevelUp changes them all. With 100
  // gold, enough scrolls and prices of 30, 40 and 50, it gains two levels and stops with 30 left.
  while (true) {
    const Equipment* piece = save._Equipment.Find(key);
    if (!piece || piece->MainAbility >= maxLevel) break;
    const EquipmentMainAbilityCostData* row = tables._DicEquipmentMainAbilityCostData.Find(
        EquipmentMainAbilityCostData::KeyOf(piece->Part, piece->MainAbility));
    if (!row) break;
    if (save.GetElement(eItem::Gold) < row->GoldAmount || save.GetScroll(row->Part) < row->ScrollAmount) break;
    LevelUp(*piece, *row);
    ++gained;
  }
  // Stopping after at least one level is a success; the message appears only when not a single
  // level was gained.
  if (gained == 0) {
    UIManager::getInstance().ShowErrorMessage(Tr("System/Popup_Money_NotEnough"));
    return;
  }
  RefreshAfterLevelUp();
}

void UIEquipmentInfoPanel::RefreshAfterLevelUp() {
  // The list is redrawn too, as it shows the same piece; it is skipped if the panel is not found.
  if (UIEquipmentSelectPanel* list = SelectPanel()) list->Refresh();
  RefreshInfo();
  RefreshMainAbility();
  RefreshCost();
  _EquipmentCell.PlayUpgradeEffect();
  PlaySound("activate");
}

void UIEquipmentInfoPanel::SelectEquipment() {
  Equipment* piece = _Equipment();
  if (!piece) return;
  GameDataManager& save = GameDataManager::getInstance();
  // Part and index are copied before the selection changes, because the event and the effect below
  // need them afterwards.
  const eEquipmentPart part = piece->Part;
  const int index = piece->Index;
  save.SetEquipmentSelect(part, piece->Key);
  UIEquipmentSelectPanel* list = SelectPanel();
  if (list) list->Refresh();
  // The button serves both for wearing and for removing, so the outcome is read back from the
  // save. Event, effect and sound follow only if the piece is now worn.
  if (save._EquipmentSelect.IsEquip(equipmentKey_)) {
    SendEvent(Format("Equipment:{0}:{1}", boost::describe::enum_to_string(part, ""), index));
    if (list) list->EquipEffect(part);
    PlaySound("activate");
  }
  // The panel closes either way, after the list behind it has been refreshed.
  Back();
}

void UIEquipmentInfoPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
