// The abilities in force on the player: adding them, firing their triggers, carrying out their effects, and the
// stats worked out from them every frame.
#include <algorithm>

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/ability_types.h"
#include "battle/units/player.h"
#include "battle/units/player_manager.h"
#include "battle/units/unit_status.h"
#include "battle/weapons/player_weapon.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/extension_methods.h"
#include "foundation/save/item.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr std::string_view kMedicine = "Medicine";  // the aura, which must take a new size at once

void Play(std::string_view key) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(key);
}

int Whole(float value) { return static_cast<int>(std::trunc(value)); }

float Rate(float percentage) { return percentage * 0.01f; }

}  // namespace

std::vector<AbilityPtr> Player::CheckAbility(eConditionType type, float param) {
  std::vector<AbilityPtr> fired;
  // By index, re-reading the length: abilities added by an effect are tested in the same walk.
  for (size_t i = 0; i < _AbilityList.size(); ++i) {
    AbilityPtr ability = _AbilityList[i];  // held, since an effect may replace this very entry
    if (!ability->NeedCheckCondition() || !ability->CheckCondition(type, param)) continue;
    // One whose chance failed did nothing: no bonus to the hit, no rescue from death.
    if (ApplyAbility(ability)) fired.push_back(std::move(ability));
  }
  return fired;
}

void Player::AddAbility(AbilityPtr ability) {
  if (!ability) return;
  auto same = _AbilityList.end();
  if (ability->_Level > 0) {
    same = std::ranges::find_if(_AbilityList, [&](const AbilityPtr& held) { return held->_Index == ability->_Index; });
  }
  if (same != _AbilityList.end()) {
    *same = ability;
  } else {
    _AbilityList.push_back(ability);
  }
  if (!ability->HasTriggers()) ApplyAbility(ability);
}

void Player::ChoosePerformance(int index, int level) {
  const DataManager& data = DataManager::getInstance();
  const PerformanceConditionData* condition = data._DicPerformanceConditionData.Find(index);
  const PerformanceInfoData* row = data._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(index, level));
  if (!condition || !row) {
    // A draw past a perk's last level must not stop the run that is waiting for it.
    Log::Error("[Battle] No perk {0} at level {1}; nothing is granted", index, level);
    return;
  }
  auto ability = std::make_shared<Ability>(*row);
  if (condition->Type == ePerformanceType::Bonus) {
    ApplyAbility(ability);  // a one-off: it is not kept
  } else {
    AddAbility(ability);
  }
}

bool Player::ApplyAbility(AbilityPtr ability) {
  const bool isApply = ability->CheckConditionRandom();
  ability->Apply(*this, isApply);
  if (!isApply) return false;
  for (int slot = 0; slot < Ability::MAXABILITYCOUNT; ++slot) CarryOut(*ability, slot);
  return true;
}

void Player::CarryOut(Ability& ability, int slot) {
  const std::string& text = ability._AbilityParam[slot];
  const float p1 = ability._AbilityParam01[slot], p2 = ability._AbilityParam02[slot],
              p3 = ability._AbilityParam03[slot];
  const GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  switch (ability._AbilityType[slot]) {
    case eAbilityType::IncreaseStatusStatic:
    case eAbilityType::IncreaseStatusPercentage:
      if (text == "Hp") HealApplyAbility();
      break;
    case eAbilityType::AddWeapon:
      if (PlayerWeapon* weapon = GetWeapon(text)) {
        weapon->SetWeapon(ability, slot);
        FireAddWeapon(text, false);
      }
      break;
    case eAbilityType::AddShield:
      _Figure.ShowShield();
      Play("shield");
      SetInvincible(config.InvincibleLongTime, false);
      break;
    case eAbilityType::AddAbility: AddAbility(DataManager::getInstance().GetAbility(Whole(p1), Whole(p2))); break;
    case eAbilityType::AddItem: Loot(text, Whole(p1), Whole(p2)); break;
    case eAbilityType::AddItemRandom: Loot(text, Rng().Range(Whole(p1), Whole(p2)), Whole(p3)); break;
    case eAbilityType::OpenPerformance:
      if (IngameManager* ingame = IngameManager::FindInstance()) ingame->StartPerformance(true);
      break;
    case eAbilityType::HealPackStatic: Heal(static_cast<float>(Whole(p1)), false); break;
    case eAbilityType::HealPackPercentage: HealPercenpage(static_cast<float>(Whole(p1)), false); break;
    case eAbilityType::ApplyPlayerCrowdControl:
      AddCrowdControl(ExtensionMethods::ToEnum<eCrowdControl>(text), p2, p3, p1, eCrowdControlCondition::SetItem);
      break;
    case eAbilityType::ApplyEnemyAllCrowdControl:
      if (EnemyManager* enemies = EnemyManager::FindInstance()) {
        enemies->AddCrowdControlAll(ExtensionMethods::ToEnum<eCrowdControl>(text), p2, p3, p1,
                                    eCrowdControlCondition::SetItem);
      }
      break;
    case eAbilityType::ApplyInvincible: SetInvincible(p1, true); break;
    default: break;  // the rest are read when needed, or hold while applied
  }
}

void Player::Loot(std::string_view kind, int amount, int index) {
  constexpr int kGrade = 1;
  const Item item(ExtensionMethods::ToEnum<eItem>(kind), amount, index, kGrade);
  if (IngameManager* ingame = IngameManager::FindInstance()) ingame->AddDropItem(item);
  if (ObjectManager* objects = ObjectManager::FindInstance()) {
    objects->CreateCollectItemEffect(item.Type, item.Index, Position());
  }
}

void Player::UsedAbility(Ability& ability) {
  ability.Used(*this);
  if (ability.HasEffect(eAbilityType::AddShield)) {
    _Figure.BreakShield();
    Play("shield_break");
  }
}

bool Player::CheckPerformance(eAbilityType type) {
  bool found = false;
  // A snapshot: using one up raises FinishAbility, which may add abilities.
  const std::vector<AbilityPtr> held = _AbilityList;
  for (const AbilityPtr& ability : held) {
    if (!ability->IsApplied() || !ability->HasEffect(type)) continue;
    found = true;
    UsedAbility(*ability);
  }
  return found;
}

void Player::RefreshAbility() {
  for (size_t i = 0; i < _AbilityList.size(); ++i) {
    AbilityPtr ability = _AbilityList[i];
    ability->RefreshAbility(*this, Time().delta);
  }
}

float Player::GetOriginStatus(eUnitStatus status) const {
  switch (status) {
    case eUnitStatus::EquipHpRate: return _OriginEquipHpRate;
    case eUnitStatus::EquipAtkRate: return _OriginEquipAtkRate;
    case eUnitStatus::HealItemEffectStatic: return _OriginHealItemEffectStatic;
    case eUnitStatus::HealItemEffectPercentage: return _OriginHealItemEffectPercentage;
    case eUnitStatus::BossDamageRate: return _OriginBossDamageRate;
    case eUnitStatus::BossDropEquipRate: return _OriginBossDropEquipRate;
    case eUnitStatus::DamageAtkRate: return _OriginDamageAtkRate;
    case eUnitStatus::DamageHitRate: return _OriginDamageHitRate;
    case eUnitStatus::ItemCollectRadius: return _OriginItemCollectRadius;
    case eUnitStatus::BulletSpeedRate: return _OriginBulletSpeedRate;
    case eUnitStatus::BulletSizeRate: return _OriginBulletSizeRate;
    case eUnitStatus::AbilityTimerRate: return _OriginAbilityTimerRate;
    default: return Unit::GetOriginStatus(status);
  }
}

float Player::OverallStatus(eUnitStatus status) const {
  float sum = 0, factor = 1;
  for (const AbilityPtr& ability : _AbilityList) {
    if (!ability->IsApplied()) continue;
    const bool isEquipment = ability->_Type == Ability::eType::Equipment;
    float weight = 1;
    if (isEquipment && status == eUnitStatus::BulletPower) weight = Rate(_OverallEquipAtkRate);
    if (isEquipment && status == eUnitStatus::Hp) weight = Rate(_OverallEquipHpRate);
    const auto stacks = static_cast<float>(ability->Stacks());
    for (int slot = 0; slot < Ability::MAXABILITYCOUNT; ++slot) {
      if (ability->_AbilityParamUnitStatus[slot] != status) continue;
      const float amount = ability->_AbilityParam01[slot];
      if (ability->_AbilityType[slot] == eAbilityType::IncreaseStatusStatic) sum += weight * amount * stacks;
      if (ability->_AbilityType[slot] == eAbilityType::IncreaseStatusPercentage) {
        factor += weight * Rate(amount) * stacks;
      }
    }
  }
  return factor * (sum + GetOverallStatus(status));
}

void Player::RefreshStatus() {
  // The equipment rates first: they weigh the equipment's hit points and power.
  _OverallEquipHpRate = OverallStatus(eUnitStatus::EquipHpRate);
  _OverallEquipAtkRate = OverallStatus(eUnitStatus::EquipAtkRate);
  _OverallHp = OverallStatus(eUnitStatus::Hp);
  _OverallBulletPower = OverallStatus(eUnitStatus::BulletPower);
  _OverallCriticalPower = OverallStatus(eUnitStatus::CriticalPower);
  _OverallCriticalPercentage = OverallStatus(eUnitStatus::CriticalPercentage);
  _OverallDefence = OverallStatus(eUnitStatus::Defence);
  _OverallDodge = OverallStatus(eUnitStatus::Dodge);
  _OverallMoveSpeed = OverallStatus(eUnitStatus::MoveSpeed);
  _OverallAttackDuration = OverallStatus(eUnitStatus::AttackDuration);
  _OverallBossDamageRate = OverallStatus(eUnitStatus::BossDamageRate);
  _OverallBossDropEquipRate = OverallStatus(eUnitStatus::BossDropEquipRate);
  _OverallHealItemEffectStatic = OverallStatus(eUnitStatus::HealItemEffectStatic);
  _OverallHealItemEffectPercentage = OverallStatus(eUnitStatus::HealItemEffectPercentage);
  _OverallDamageAtkRate = OverallStatus(eUnitStatus::DamageAtkRate);
  _OverallDamageHitRate = OverallStatus(eUnitStatus::DamageHitRate);
  _OverallItemCollectRadius = OverallStatus(eUnitStatus::ItemCollectRadius);
  _OverallBulletSpeedRate = OverallStatus(eUnitStatus::BulletSpeedRate);
  const float sizeRate = OverallStatus(eUnitStatus::BulletSizeRate);
  const bool isResized = sizeRate != _OverallBulletSizeRate;
  _OverallBulletSizeRate = sizeRate;
  if (isResized) FireAddWeapon(kMedicine, true);
  _OverallAbilityTimerRate = OverallStatus(eUnitStatus::AbilityTimerRate);
  if (_ItemCollectArea.radius != _OverallItemCollectRadius) _ItemCollectArea.radius = _OverallItemCollectRadius;
  CheckAbility(eConditionType::UpperPlayerMoveSpeed, _OverallMoveSpeed);
}

float Player::GetWeaponParam(std::string_view weapon, eParam param) const {
  float sum = 0;
  for (const AbilityPtr& ability : _AbilityList) {
    if (!ability->IsApplied()) continue;
    for (int slot = 0; slot < Ability::MAXABILITYCOUNT; ++slot) {
      if (ability->_AbilityType[slot] == eAbilityType::AddWeaponParam && ability->_AbilityParam[slot] == weapon &&
          ability->_AbilityParam01[slot] == static_cast<float>(param)) {
        sum += ability->_AbilityParam02[slot];
      }
    }
  }
  return sum;
}

float Player::GetAbilityParam(int index, int num, eParam param) const {
  const std::string target = std::to_string(index);
  float sum = 0;
  for (const AbilityPtr& ability : _AbilityList) {
    if (!ability->IsApplied()) continue;
    for (int slot = 0; slot < Ability::MAXABILITYCOUNT; ++slot) {
      if (ability->_AbilityType[slot] == eAbilityType::AddAbilityParam && ability->_AbilityParam[slot] == target &&
          ability->_AbilityParam01[slot] == static_cast<float>(num) &&
          ability->_AbilityParam02[slot] == static_cast<float>(param)) {
        sum += ability->_AbilityParam03[slot];
      }
    }
  }
  return sum;
}

void Player::Fire() {
  for (size_t i = 0; i < _AbilityList.size(); ++i) {
    const AbilityPtr ability = _AbilityList[i];
    for (int slot = 0; slot < Ability::MAXABILITYCOUNT; ++slot) {
      if (ability->_AbilityType[slot] != eAbilityType::AddWeapon) continue;
      if (PlayerWeapon* weapon = WeaponInUse(ability->_AbilityParam[slot])) weapon->RefreshBullet();
    }
  }
}

void Player::FireAddWeapon(std::string_view weaponType, bool isForceFire) {
  if (IsFireBlock() && !isForceFire) return;
  if (PlayerWeapon* weapon = WeaponInUse(weaponType)) {
    weapon->Fire(Rate(_OverallBulletSpeedRate), Rate(_OverallBulletSizeRate));
  }
}

PlayerWeapon* Player::GetWeapon(std::string_view name) const {
  const auto found = _DicWeapon.find(name);
  return found == _DicWeapon.end() ? nullptr : found->second;
}

PlayerWeapon* Player::WeaponInUse(std::string_view name) const {
  PlayerWeapon* weapon = GetWeapon(name);
  return weapon && weapon->_State != PlayerWeapon::eState::Ready ? weapon : nullptr;
}

int Player::GetWeaponNum(std::string_view name) const {
  PlayerWeapon* weapon = name.empty() ? nullptr : GetWeapon(name);
  return weapon ? weapon->node().SiblingIndex() : -1;
}

// --- What the abilities read from the player.

float Player::AbilityTimerRate() const { return _OverallAbilityTimerRate; }
float Player::HpPercentage() const {
  const PlayerManager* manager = PlayerManager::FindInstance();
  return manager ? manager->GetPlayerHpPercentage() : 0;
}
int Player::AttackCount() const {
  const IngameManager* ingame = IngameManager::FindInstance();
  return ingame ? ingame->_CurrentAttackEnemyCount : 0;
}
int Player::KillCount() const {
  const IngameManager* ingame = IngameManager::FindInstance();
  return ingame ? ingame->_CurrentKillEnemyCount : 0;
}
float Player::DelayAbilityTimer() const { return DataManager::getInstance()._GlobalConfigData.DelayAbilityTimer; }
void Player::RaiseTrigger(eConditionType type, float value) { CheckAbility(type, value); }

}  // namespace pellido
