#include "foundation/save/game_data_manager.h"

#include "services/platform.h"

namespace pellido {

namespace {

struct Pulled {
  bool value = false;
};

}  // namespace

bool& GameDataManager::_IsPulled() { return AppState<Pulled>().value; }

bool GameDataManager::AddItem(const Item& item, eGAEventId) {
  SaveData& save = _SaveData;
  const int amount = item.Amount;
  switch (item.Type) {
    case eItem::Gold: save.Gold = std::max(0, save.Gold + amount); break;
    case eItem::Gem:
      if (amount >= 0) {
        save.Gem += amount;
      } else {
        save.PaidGem += amount;
        if (save.PaidGem < 0) save.Gem = std::max(0, save.Gem + save.PaidGem);
        save.PaidGem = std::max(0, save.PaidGem);
      }
      break;
    case eItem::PaidGem: save.PaidGem = std::max(0, save.PaidGem + amount); break;
    case eItem::Ap: save.Ap += amount; return true;
    case eItem::Exp:
      save.Exp += amount;
      OnAddExpListener.Emit(amount);
      return true;
    case eItem::NormalEquipmentTicket: save.NormalEquipmentTicket += amount; break;
    case eItem::SpecialEquipmentTicket: save.SpecialEquipmentTicket += amount; break;
    default: return false;
  }
  OnAddElementListener.Emit(item.Type == eItem::PaidGem ? eItem::Gem : item.Type);
  return true;
}

int GameDataManager::GetElement(eItem item, int) const {
  switch (item) {
    case eItem::Gold: return _SaveData.Gold;
    case eItem::Gem: return _SaveData.Gem + _SaveData.PaidGem;
    case eItem::PaidGem: return _SaveData.PaidGem;
    case eItem::Ap: return _SaveData.Ap;
    case eItem::NormalEquipmentTicket: return _SaveData.NormalEquipmentTicket;
    case eItem::SpecialEquipmentTicket: return _SaveData.SpecialEquipmentTicket;
    default: return 0;
  }
}

void GameDataManager::Haptic(services::HapticPreset preset) {
  if (services::Platform().device) services::Platform().device->Haptic(preset);
}

std::string GameDataManager::ToText(eItem type, int value) {
  if (value < 0) return "0";
  if (value < 10000 || type == eItem::Gem) return Format("{0}", value);
  static constexpr std::array kUnits{"", "K", "M", "B", "T", "Q", "L"};
  int divisions = 0, remainder = 0;
  while (value >= 1000) {
    remainder = value % 1000;
    value /= 1000;
    ++divisions;
  }
  const std::string tenth = remainder >= 100 ? Format(".{0}", remainder / 100) : "";
  return Format("{0}{1}{2}", value, tenth, kUnits[divisions]);
}

}  // namespace pellido
