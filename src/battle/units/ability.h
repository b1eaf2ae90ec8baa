// Anything that changes the player during a run: a perk, a growth step, a piece of equipment or a skin.
// Up to three effects wait behind up to three triggers. The ability decides when it applies and when it is armed
// again; the Player that holds it carries the effects out.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/weapons/weapon_values.h"

namespace pellido {

enum class eAbilityType;
enum class eConditionType;
enum class eResetType;
enum class eUnitStatus;
struct EquipmentMainAbilityData;
struct EquipmentSubAbilityData;
struct GrowthData;
struct PerformanceInfoData;
struct SkinData;

// What an ability reads from, and reports to, the unit that holds it.
class AbilityHolder {
 public:
  virtual float AbilityTimerRate() const = 0;  // a percentage, 100 normal
  virtual float HpPercentage() const = 0;
  virtual int AttackCount() const = 0;  // the run's hits so far
  virtual int KillCount() const = 0;    // the run's kills so far
  virtual float DelayAbilityTimer() const = 0;
  // Another ability's start or end is itself a trigger.
  virtual void RaiseTrigger(eConditionType type, float value) = 0;

 protected:
  ~AbilityHolder() = default;
};

class Ability : public WeaponValues {
 public:
  static constexpr int MAXABILITYCOUNT = 3;
  static constexpr int MAXCONDITIONCOUNT = 3;

  enum class eType { Ability, Performance, Growth, Equipment };
  enum class eState { Ready, Apply, Used };

  template <class T>
  using PerEffect = std::array<T, MAXABILITYCOUNT>;
  template <class T>
  using PerTrigger = std::array<T, MAXCONDITIONCOUNT>;

  explicit Ability(const PerformanceInfoData& row);
  explicit Ability(const GrowthData& row);
  Ability(const EquipmentMainAbilityData& row, float value);
  explicit Ability(const EquipmentSubAbilityData& row);
  explicit Ability(const SkinData& row);

  eType _Type = eType::Ability;
  eState _State = eState::Ready;
  float _AbilityDuration = 0;  // 0 has no limit
  int _AbilityOverlap = 0;     // the most stacks; 0 does not stack
  PerEffect<eAbilityType> _AbilityType{};
  PerEffect<std::string> _AbilityParam;
  PerEffect<float> _AbilityParam01{}, _AbilityParam02{}, _AbilityParam03{};
  PerTrigger<eConditionType> _ConditionType{};
  PerTrigger<float> _ConditionParam{};
  eResetType _ResetType{};
  float _ResetParam = 0;
  int _Index = 0;
  int _Level = 0;
  bool _IsSpecial = false;
  bool _IsDisplay = false;
  PerTrigger<bool> _IsConditionAble{};  // which triggers passed since the player's last step
  PerTrigger<float> _ConditionTimer{};
  PerTrigger<int> _ConditionRoot{};  // the run's count when a counting trigger was armed
  float _ApplyTimer = 0;
  float _ResetTimer = 0;
  int _OverlapCount = 0;
  PerEffect<eUnitStatus> _AbilityParamUnitStatus{};

  void InitAbilityParamUnitStatusEnums();

  bool IsApplied() const { return _State == eState::Apply; }
  bool HasEffect(eAbilityType type) const;
  bool HasTriggers() const;
  // How many times an amount counts.
  int Stacks() const { return _AbilityOverlap > 0 ? _OverlapCount : 1; }

  bool NeedCheckCondition() const { return _AbilityOverlap > 0 || _State == eState::Ready; }
  // True when a slot of this kind passed now and with it every other one has since the last step.
  bool CheckCondition(eConditionType type, float value);
  bool IsCheckCondition(int num, float value);
  bool IsConditionAble() const;
  bool CheckConditionRandom() const;
  void SetConditionRoot(const AbilityHolder& holder, int num);

  bool NeedApplyDuration() const;
  void Apply(AbilityHolder& holder, bool isApply);
  void Used(AbilityHolder& holder);
  void Ready(const AbilityHolder& holder);
  // Once a player step, before it moves and fires.
  void RefreshAbility(AbilityHolder& holder, float deltaTime);

 private:
  void SetEffect(int slot, eAbilityType type, std::string param, float first, float second = 0, float third = 0);
  template <class Row>
  void TakeTriggers(const Row& row);
  template <class Row>
  void TakeWeaponValues(const Row& row);
  float CoolDown(const AbilityHolder& holder, float seconds) const;
};

// Shared, because an effect may replace the very ability that is being applied.
using AbilityPtr = std::shared_ptr<Ability>;

}  // namespace pellido
