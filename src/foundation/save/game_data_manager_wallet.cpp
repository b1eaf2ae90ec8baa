/*
 * Credits and spends what the player owns, a spend being a negative amount through the same
 * methods. AddItem first turns away rows the tables lack, then hands each kind to its own method
 * or to the int field that Counter points at. The state changes before listeners, badges and
 * panels hear of it, so they can read the new value. GetElement and GetScroll read balances back,
 * and ToText shortens them for display.
 */
#include <limits>

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/elapse_timer.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"

namespace pellido {
namespace {

constexpr int kEventToolCount = 3;
constexpr const char* kEnergyTimer = "AP";

// A sum that stops at the ends of an int: a huge credit must not wrap round and empty the wallet.
int Saturated(int64_t sum) {
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// The counter is widened before the addition; two ints added first would overflow before Saturated
// could see the sum.
void AddTo(int& counter, int value) { counter = Saturated(int64_t{counter} + value); }

bool IsPartBox(eItem type) { return type >= eItem::EquipmentHairPart && type <= eItem::EquipmentShoesPart; }
// Relies on boxes and parts standing in the same order, with parts counted from 1:
// EquipmentTopPart gives 11 - 8 + 1 = 4.
eEquipmentPart PartOfBox(eItem type) {
  return static_cast<eEquipmentPart>(static_cast<int>(type) - static_cast<int>(eItem::EquipmentHairPart) + 1);
}
const GlobalConfig& Global() { return DataManager::getInstance()._GlobalConfigData; }

// Grants that come from outside the tables, such as mail and coupons, may name what does not exist.
bool IsGrantable(const Item& item) {
  const DataManager& tables = DataManager::getInstance();
  switch (item.Type) {
    case eItem::EventUseItem: return item.Index >= 0 && item.Index < kEventToolCount;
    case eItem::Skin: return tables._DicSkinData.Contains(item.Index);
    // Only the grade is checked here. An index without a row is met later in AddEquipmentUnits,
    // which skips the unit while AddItem still returns true.
    case eItem::Equipment: return tables._DicEquipmentLevelData.Contains(item.Grade);
    default: return !IsPartBox(item.Type) || tables._DicEquipmentLevelData.Contains(item.Grade);
  }
}

}  // namespace

// Points into _SaveData, so a write through the result changes the saved field. Kinds with a
// method of their own, such as Gold, give null too.
int* GameDataManager::Counter(eItem item) {
  switch (item) {
    case eItem::NormalEquipmentTicket: return &_SaveData.NormalEquipmentTicket;
    case eItem::SpecialEquipmentTicket: return &_SaveData.SpecialEquipmentTicket;
    case eItem::ScrollHairPart: return &_SaveData.ScrollHairPart;
    case eItem::ScrollWeaponPart: return &_SaveData.ScrollWeaponPart;
    case eItem::ScrollAccessoryPart: return &_SaveData.ScrollAccessoryPart;
    case eItem::ScrollTopPart: return &_SaveData.ScrollTopPart;
    case eItem::ScrollPantsPart: return &_SaveData.ScrollPantsPart;
    case eItem::ScrollShoesPart: return &_SaveData.ScrollShoesPart;
    case eItem::ScrollNormalSkillUp: return &_SaveData.ScrollNormalSkillUp;
    case eItem::ScrollSpecialSkillUp: return &_SaveData.ScrollSpecialSkillUp;
    default: return nullptr;
  }
}

// False means nothing was granted: the row is unknown, the skin is already owned, or the kind has
// no counter, as with None and EquipmentRandomPart.
bool GameDataManager::AddItem(const Item& item, eGAEventId evnt) {
  if (!IsGrantable(item)) {
    Log::Warning("Refused a grant of {} that names nothing the game has", item.GetName());
    return false;
  }
  const int amount = item.Amount;
  switch (item.Type) {
    case eItem::Gold:
      AddGold(amount, evnt);
      OnAddElementListener.Emit(eItem::Gold);
      return true;
    case eItem::Gem:
      AddGem(amount, evnt);
      OnAddElementListener.Emit(eItem::Gem);
      return true;
    case eItem::PaidGem:
      AddPaidGem(amount, evnt);
      // Announced as Gem because the gem total from GetElement includes the paid ones.
      OnAddElementListener.Emit(eItem::Gem);
      return true;
    case eItem::Exp: AddExp(amount); return true;
    case eItem::Ap: AddAp(amount); return true;
    case eItem::EquipmentHairPart:
    case eItem::EquipmentWeaponPart:
    case eItem::EquipmentAccessoryPart:
    case eItem::EquipmentTopPart:
    case eItem::EquipmentPantsPart:
    case eItem::EquipmentShoesPart:
    case eItem::Equipment: AddEquipmentUnits(item); return true;
    case eItem::ScrollRandomPart: {
      // One draw for the whole amount.
      const auto part = static_cast<eItem>(
          Rng().Range(static_cast<int>(eItem::ScrollHairPart), static_cast<int>(eItem::ScrollShoesPart) + 1));
      return AddItem(Item(part, amount, 0, 1), evnt);
    }
    case eItem::Skin: {
      // An owned skin leaves before any list, listener or mission is touched. The amount plays no
      // part: a skin is owned once.
      if (std::ranges::find(_UnlockedSkins, item.Index) != _UnlockedSkins.end()) return false;
      _UnlockedSkins.push_back(item.Index);
      _ViewSkinIndex.push_back(item.Index);
      OnAddElementListener.Emit(eItem::Skin);
      SetMissionValue(eAchievement::GetSkin, static_cast<int>(_UnlockedSkins.size()));
      save_links::SendEvent(fmt::format("Skin:Unlock:{}", item.Index));
      return true;
    }
    case eItem::EventUseItem:
      _EventSaveData.AddItemAmount(item.Index, amount);
      OnAddElementListener.Emit(eItem::EventUseItem);
      return true;
    default:
      if (int* counter = Counter(item.Type)) {
        AddTo(*counter, amount);
        OnAddElementListener.Emit(item.Type);
        return true;
      }
      return false;
  }
}

bool GameDataManager::AddItem(const Equipment& equipment) {
  AddEquipment(equipment);
  OnAddElementListener.Emit(eItem::Equipment);
  return true;
}

// Taken by value so that the key can change before it is stored. Worn pieces are referred to by
// key, so two pieces must not share one. The unseen list is filled before the badges are
// refreshed, as they depend on it.
void GameDataManager::AddEquipment(Equipment equipment) {
  // A key made in the same second as an owned one can come out equal; the new piece then draws another.
  for (int attempt = 0; _Equipment.Contains(equipment.Key); ++attempt) {
    equipment.Key = equipment.Key.substr(0, 1) + Utilities::RandomKey();
    // After 100 failed draws the number of owned pieces is appended as well, for example "-250",
    // to get away from the clashing keys.
    if (attempt >= 100) equipment.Key += "-" + std::to_string(_Equipment.size());
  }
  _Equipment.Add(equipment.Key, equipment);
  _ViewEquipmentKey.push_back(equipment.Key);
  save_links::RefreshNewEquipmentBadges();
  AddMissionValue(eDailyMission::GetEquipment, 1);
}

// Each unit is made and added on its own, so an amount of 3 can bring three different pieces,
// three listener calls and 3 steps of the daily mission. Zero or less adds nothing.
void GameDataManager::AddEquipmentUnits(const Item& item) {
  const DataManager& tables = DataManager::getInstance();
  for (int unit = 0; unit < item.Amount; ++unit) {
    // A part and grade without a row grant nothing, and the rest of the grant goes on.
    const std::optional<Equipment> made = item.Type == eItem::Equipment
                                              ? tables.GetIndexEquipment(item.Index, item.Grade)
                                              : tables.GetRandomEquipment(PartOfBox(item.Type), item.Grade);
    if (made) AddItem(*made);
  }
}

// The balance stops at 0 and the caller is not told of a shortfall, so check the price first: with
// 100 gold, -150 leaves 0 and still counts 150 as used.
void GameDataManager::AddGold(int value, eGAEventId evnt) {
  save_links::SendEvent(eItem::Gold, value, evnt);
  AddTo(_SaveData.Gold, value);
  _SaveData.Gold = std::max(_SaveData.Gold, 0);
  if (value < 0) AddMissionValue(eDailyMission::UseGold, -value);
}

// With 30 paid and 100 free gems, -50 takes the paid ones to -20, moves that debt to the free
// ones, leaving 80, and sets the paid ones to 0.
void GameDataManager::AddGem(int value, eGAEventId evnt) {
  save_links::SendEvent(eItem::Gem, value, evnt);
  if (value >= 0) return AddTo(_SaveData.Gem, value);
  // Paid gems go first.
  AddTo(_SaveData.PaidGem, value);
  if (_SaveData.PaidGem < 0) {
    // The debt must be carried over before the next line clears it.
    AddTo(_SaveData.Gem, _SaveData.PaidGem);
    _SaveData.PaidGem = 0;
  }
  _SaveData.Gem = std::max(_SaveData.Gem, 0);
}

// Unlike AddGem, a spend here stops at 0 paid gems and does not go on into the free ones.
void GameDataManager::AddPaidGem(int value, eGAEventId evnt) {
  save_links::SendEvent(eItem::Gem, value, evnt);
  AddTo(_SaveData.PaidGem, value);
  if (value < 0) _SaveData.PaidGem = std::max(_SaveData.PaidGem, 0);
}

// One grant can pass several levels. If levels 1 and 2 need 100 and 150, then 270 from level 1
// with no experience ends at level 3 with 20 left.
void GameDataManager::AddExp(int value) {
  const TableOf<LevelData>& levels = DataManager::getInstance()._DicLevelData;
  AddTo(_SaveData.Exp, value);
  const int fromLevel = _SaveData.Level;
  // The highest level has no row, so experience piles up there.
  for (const LevelData* row = levels.Find(_SaveData.Level); row && _SaveData.Exp >= row->Exp;
       row = levels.Find(_SaveData.Level)) {
    ++_SaveData.Level;
    // The row is still that of the level just left; the loop looks up the next one only after this
    // pass.
    _SaveData.Exp -= row->Exp;
    // Called for every level passed, so a jump does not skip the deal of a level in between.
    CheckShopLevelUpDeal(_SaveData.Level);
    // Refills to the maximum but keeps a surplus: with a maximum of 30, 12 becomes 30 and 45 stays
    // 45.
    _SaveData.Ap = std::max(_SaveData.Ap, Global().MaxAp);
    save_links::SendEvent(fmt::format("Player:Lv{}", _SaveData.Level));
  }
  OnAddExpListener.Emit(value);
  if (_SaveData.Level == fromLevel) return;
  // Opened once for the whole climb, such as from 1 to 3, not once per level.
  save_links::OpenLevelUpPanel(fromLevel, _SaveData.Level);
  SetMissionValue(eAchievement::PlayerLevel, _SaveData.Level);
}

void GameDataManager::AddAp(int value) {
  AddTo(_SaveData.Ap, value);
  if (value < 0) {
    AddMissionValue(eDailyMission::UseAp, -value);
    AddMissionValue(eEventMission::UseAp, -value);
  }
  const int maxAp = Global().MaxAp;
  if (_SaveData.Ap < maxAp) {
    // A running timer is left alone, so spending more does not restart the wait for the next
    // point.
    if (!ElapseTimer::HasKey(kEnergyTimer)) ElapseTimer::SetPassedSeconds(kEnergyTimer, 0);
    // Time until full: 6 missing points at 300 seconds each give 1800.
    save_links::RegisterEnergyNotification((maxAp - _SaveData.Ap) * Global().ApChargeTime);
  } else {
    // At or above the maximum nothing recharges. Removing the timer makes the next spend below it
    // start from 0 seconds.
    ElapseTimer::Remove(kEnergyTimer);
  }
}

int GameDataManager::GetElement(eItem item, int index) const {
  switch (item) {
    case eItem::Gold: return _SaveData.Gold;
    // Already holds the paid gems, so callers must not add PaidGem again.
    case eItem::Gem: return Saturated(int64_t{_SaveData.Gem} + _SaveData.PaidGem);
    case eItem::PaidGem: return _SaveData.PaidGem;
    case eItem::Ap: return _SaveData.Ap;
    // Asking grows the list of tools, as it does on the event screens.
    case eItem::EventUseItem: return const_cast<EventSaveData&>(_EventSaveData).GetItemAmount(index);
    default: {
      const int* counter = Counter(item);
      return counter ? *counter : 0;
    }
  }
}

// The range check is what makes the dereference valid: parts 1 to 6 map to scrolls that all have a
// counter, for instance 4 to 16 + 4 - 1 = 19, ScrollTopPart.
int GameDataManager::GetScroll(eEquipmentPart part) const {
  if (part < eEquipmentPart::Hair || part > eEquipmentPart::Shoes) return 0;
  const auto scroll = static_cast<eItem>(static_cast<int>(eItem::ScrollHairPart) + static_cast<int>(part) - 1);
  return *Counter(scroll);
}

// Digits are cut off, not rounded: 19990 gives "19.9K", 10050 gives "10K" and 1250000 gives
// "1.2M". Gems stay exact. The largest int ends at "2.1B", well inside kUnits.
std::string GameDataManager::ToText(eItem type, int value) {
  if (value < 0) return "0";
  if (value < 10000 || type == eItem::Gem) return std::to_string(value);
  static constexpr const char* kUnits[] = {"", "K", "M", "B", "T", "Q", "L"};
  int units = 0, below = 0;
  while (value >= 1000) {
    below = value % 1000;
    value /= 1000;
    ++units;
  }
  // Only the first digit of the group below is shown, and only when it is not 0.
  const std::string tenth = below >= 100 ? "." + std::to_string(below / 100) : "";
  return std::to_string(value) + tenth + kUnits[units];
}

}  // namespace pellido
