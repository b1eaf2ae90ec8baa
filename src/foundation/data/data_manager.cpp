#include "foundation/data/data_manager.h"

namespace pellido {
namespace {

struct Pulled {
  bool value = false;
};

}  // namespace

bool& DataManager::_IsPulled() { return AppState<Pulled>().value; }

const LevelData* DataManager::GetLevelData(int level) const { return _DicLevelData.Find(level); }

const SkinData* DataManager::GetSkinData(int index) const { return _DicSkinData.Find(index); }

std::optional<EquipmentData> DataManager::GetIndexEquipment(int index, int grade) const {
  const EquipmentData* row = _DicEquipmentData.Find(index);
  if (!row || grade <= 0) return std::nullopt;
  EquipmentData equipment = *row;
  equipment.Grade = grade;
  return equipment;
}

}  // namespace pellido
