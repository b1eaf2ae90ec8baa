/*
 * Keeps the worn pieces, the bag, the unseen list and the growth entries in step, and looks up the
 * names that belong to a skin. Worn pieces are stored as keys into the bag, one per part, so a
 * piece is reached in two steps, from part to key and from key to bag, and either step can come
 * back empty. Taking a piece out of the bag leaves its worn key behind until
 * CheckEmptyEquipmentSelect runs.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"

namespace pellido {
namespace {

constexpr eEquipmentPart kParts[] = {eEquipmentPart::Hair, eEquipmentPart::Weapon, eEquipmentPart::Accessory,
                                     eEquipmentPart::Top,  eEquipmentPart::Pants,  eEquipmentPart::Shoes};

// A template so that const and non-const callers share one switch and get a pointer of matching
// constness. A part without a slot of its own gives null.
template <class Select>
auto* WornKey(Select& select, eEquipmentPart part) {
  switch (part) {
    case eEquipmentPart::Hair: return &select.HairPartKey;
    case eEquipmentPart::Weapon: return &select.WeaponPartKey;
    case eEquipmentPart::Accessory: return &select.AccessoryPartKey;
    case eEquipmentPart::Top: return &select.TopPartKey;
    case eEquipmentPart::Pants: return &select.PantsPartKey;
    case eEquipmentPart::Shoes: return &select.ShoesPartKey;
    default: return static_cast<decltype(&select.HairPartKey)>(nullptr);
  }
}

const SkinData* SkinRow(int skin) { return DataManager::getInstance()._DicSkinData.Find(skin); }

}  // namespace

std::string GameDataManager::GetEquipmentSelect(eEquipmentPart part) const {
  const std::string* key = WornKey(_EquipmentSelect, part);
  return key ? *key : std::string();
}

// The key is stored without a look at the bag; a part that has no slot is ignored.
void GameDataManager::SetEquipmentSelect(eEquipmentPart part, const std::string& key) {
  std::string* worn = WornKey(_EquipmentSelect, part);
  if (!worn) return;
  // Choosing the worn piece again takes it off.
  *worn = *worn == key ? std::string() : key;
}

// Compares the table index, not the bag key, so any worn copy of that piece counts.
bool GameDataManager::IsEquipmentSelect(int index) const {
  for (eEquipmentPart part : kParts) {
    const Equipment* worn = _Equipment.Find(GetEquipmentSelect(part));
    if (worn && worn->Index == index) return true;
  }
  return false;
}

void GameDataManager::CheckEmptyEquipmentSelect() {
  for (eEquipmentPart part : kParts) {
    // The pointer can be followed unchecked because each part in kParts has a case in WornKey; a
    // part added to one must be added to the other.
    std::string& worn = *WornKey(_EquipmentSelect, part);
    if (!worn.empty() && !_Equipment.Contains(worn)) worn.clear();
  }
}

void GameDataManager::RemoveEquipment(const std::string& key) {
  _Equipment.Remove(key);
  if (std::erase(_ViewEquipmentKey, key) > 0) save_links::RefreshNewEquipmentBadges();
}

void GameDataManager::CheckViewEquipmentKey() {
  if (std::erase_if(_ViewEquipmentKey, [this](const std::string& key) { return !_Equipment.Contains(key); }) > 0)
    save_links::RefreshNewEquipmentBadges();
}

int GameDataManager::GetEquipmentWeaponIndex(eEquipmentPart part) const {
  const Equipment* worn = _Equipment.Find(GetEquipmentSelect(part));
  return worn ? worn->SpecialAbility : 0;
}

void GameDataManager::LevelUpEquipment(const std::string& key) {
  if (Equipment* piece = _Equipment.Find(key)) piece->LevelUp();
}

void GameDataManager::LevelSetEquipment(const std::string& key, int level) {
  if (Equipment* piece = _Equipment.Find(key)) piece->LevelSet(level);
}

// Sets every piece in the bag with this index and grade, not just the first found.
void GameDataManager::LevelSetEquipment(int index, int grade, int level) {
  for (auto& [key, piece] : _Equipment) {
    if (piece.Index == index && piece.Grade == grade) piece.LevelSet(level);
  }
}

void GameDataManager::LevelUpGrowth(const GrowthData& targetData) {
  constexpr int kSpecialPlace = 1;
  const int line = targetData.Index / 1000;
  // Every step of the special line is an entry of its own; a common line keeps only its latest level.
  if (line % 10 != kSpecialPlace) {
    const auto last = std::find_if(_Growth.rbegin(), _Growth.rend(), [&](int each) { return each / 1000 == line; });
    // The base of a reverse iterator points one element past it, so it is advanced once before
    // conversion to erase the very entry found.
    if (last != _Growth.rend()) _Growth.erase(std::next(last).base());
  }
  _Growth.push_back(targetData.Index);
}

std::string GameDataManager::GetSkinSkeletonName() const {
  const SkinData* row = SkinRow(_SaveData.Skin);
  return row ? row->SpineSkinName : std::string();
}

std::string GameDataManager::GetSkinSkeletonAnimName(int skin) const {
  const SkinData* row = SkinRow(skin);
  return row ? row->SpineAnimation : std::string();
}

std::string GameDataManager::GetBulletSkinName() const {
  const SkinData* row = SkinRow(_SaveData.Skin);
  return row ? row->BulletSkinName : std::string();
}

}  // namespace pellido
