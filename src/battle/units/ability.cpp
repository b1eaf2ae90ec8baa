// An ability's own state machine: which triggers it heeds, when it applies, how long it lasts and when it is armed.
#include "battle/units/ability.h"

#include <algorithm>
#include <cmath>

#include "battle/units/ability_types.h"

namespace pellido {
namespace {

// The chance triggers of hits and kills draw 1 to 99; the random gate at application draws 0 to 99.
constexpr int kChanceDrawMin = 1, kGateDrawMin = 0, kDrawEnd = 100;

// Effects that hold for as long as the ability is applied. They need the Apply state even with a
// duration of 0; otherwise Apply would send them straight on to Used.
bool IsLasting(eAbilityType type) {
  switch (type) {
    case eAbilityType::IncreaseStatusStatic:
    case eAbilityType::IncreaseStatusPercentage:
    case eAbilityType::AddWeaponParam:
    case eAbilityType::AddShield:
    case eAbilityType::AddAbilityParam: return true;
    default: return false;
  }
}

// Every n-th count since the slot was armed; a period of 0 leaves a remainder that is not a number, so never.
bool IsNthCount(float count, float root, float period) { return std::fmod(count - root, period) == 0; }

// A percentage of 30 passes on draws 1 to 30 out of 99. 0 never passes and 99 always does.
bool PassesChance(float percentage) { return percentage >= static_cast<float>(Rng().Range(kChanceDrawMin, kDrawEnd)); }

}  // namespace

bool Ability::HasEffect(eAbilityType type) const { return std::ranges::find(_AbilityType, type) != _AbilityType.end(); }

bool Ability::HasTriggers() const {
  return std::ranges::any_of(_ConditionType, [](eConditionType type) { return type != eConditionType::None; });
}

// Marks each slot of this kind that passes. Marks stay until RefreshAbility clears them, so
// different triggers may arrive in separate calls within one step. The result also needs a pass in
// this very call, so a trigger of another kind cannot set off a set that is already complete.
bool Ability::CheckCondition(eConditionType type, float value) {
  bool passed = false;
  for (int n = 0; n < MAXCONDITIONCOUNT; ++n) {
    if (_ConditionType[n] != type || !IsCheckCondition(n, value)) continue;
    _IsConditionAble[n] = true;
    passed = true;
  }
  return passed && IsConditionAble();
}

// Empty slots and RandomPercentage are not waited for; CheckConditionRandom decides the latter.
bool Ability::IsConditionAble() const {
  for (int n = 0; n < MAXCONDITIONCOUNT; ++n) {
    const eConditionType type = _ConditionType[n];
    if (type != eConditionType::None && type != eConditionType::RandomPercentage && !_IsConditionAble[n]) return false;
  }
  return true;
}

// Not a pure question: for the two countdown kinds each call takes value off the timer. A timer
// that has run out keeps passing until Ready sets it again.
bool Ability::IsCheckCondition(int num, float value) {
  const float p = _ConditionParam[num];
  switch (_ConditionType[num]) {
    case eConditionType::CheckTimer:
    case eConditionType::MovePlayer: _ConditionTimer[num] -= value; return _ConditionTimer[num] <= 0;
    case eConditionType::AttackEnemyCount:
    // Armed at a count of 12 with a period of 5, this passes at 17 and 22 but not at 18.
    case eConditionType::KillEnemyCount: return IsNthCount(value, static_cast<float>(_ConditionRoot[num]), p);
    case eConditionType::AttackEnemyPercentage:
    case eConditionType::HitPlayerPercentage:
    case eConditionType::KillEnemyPercentage: return PassesChance(p);
    case eConditionType::AttackEnemyInRadius:
    case eConditionType::AttackEnemyUnderHpPercentage:
    case eConditionType::UnderPlayerHpStatic:
    case eConditionType::UnderPlayerHpPercentage: return value <= p;
    case eConditionType::AttackEnemyOutRadius:
    case eConditionType::AttackEnemyUpperHpPercentage:
    case eConditionType::UpperPlayerMoveSpeed: return value >= p;
    case eConditionType::AttackEnemyWeapon:
    case eConditionType::StartAbility:
    // Apply and Used report the index as a float. Exact comparison works because whole numbers up
    // to 16777216 convert without loss.
    case eConditionType::FinishAbility: return value == p;
    default: return true;
  }
}

// A parameter of 30 lets draws 0 to 30 through, 31 out of 100, and 0 still passes on a draw of 0.
// With several gates, each makes its own draw and all must pass.
bool Ability::CheckConditionRandom() const {
  for (int n = 0; n < MAXCONDITIONCOUNT; ++n) {
    if (_ConditionType[n] != eConditionType::RandomPercentage) continue;
    if (_ConditionParam[n] < static_cast<float>(Rng().Range(kGateDrawMin, kDrawEnd))) return false;
  }
  return true;
}

// Only CheckTimer goes through CoolDown; the MovePlayer amount is taken as it stands, whatever the
// holder's timer rate.
void Ability::SetConditionRoot(const AbilityHolder& holder, int num) {
  switch (_ConditionType[num]) {
    case eConditionType::CheckTimer: _ConditionTimer[num] = CoolDown(holder, _ConditionParam[num]); break;
    case eConditionType::MovePlayer: _ConditionTimer[num] = _ConditionParam[num]; break;
    case eConditionType::AttackEnemyCount: _ConditionRoot[num] = holder.AttackCount(); break;
    case eConditionType::KillEnemyCount: _ConditionRoot[num] = holder.KillCount(); break;
    default: break;
  }
}

// A weapon's wait is never shorter than its volley and the pause after it.
float Ability::CoolDown(const AbilityHolder& holder, float seconds) const {
  // A rate of 50 turns 4 seconds into 2. With a volley of 3 and a delay of 0.5, the wait is raised
  // to 3.5.
  float wait = seconds * (holder.AbilityTimerRate() * 0.01f);
  if (_AttackDuration > 0) wait = std::max(wait, _AttackDuration + holder.DelayAbilityTimer());
  return wait;
}

bool Ability::NeedApplyDuration() const { return _AbilityDuration > 0 || std::ranges::any_of(_AbilityType, IsLasting); }

// With isApply false, or with nothing that lasts, the ability passes straight through Used.
// FinishAbility is then raised before StartAbility.
void Ability::Apply(AbilityHolder& holder, bool isApply) {
  if (NeedApplyDuration() && isApply) {
    _State = eState::Apply;
    _ApplyTimer = _AbilityDuration;
  } else {
    Used(holder);
  }
  holder.RaiseTrigger(eConditionType::StartAbility, static_cast<float>(_Index));
  // An ability that does not stack keeps a count of 0 here, which Stacks reads as one.
  if (_OverlapCount < _AbilityOverlap) ++_OverlapCount;
}

// The new state is set before FinishAbility is raised, so whatever reacts to it finds the ability
// already Ready or Used. With a reset type of None, RefreshAbility never arms it again.
void Ability::Used(AbilityHolder& holder) {
  _ApplyTimer = 0;
  if (_ResetType == eResetType::AlwaysReady) {
    Ready(holder);
  } else {
    _State = eState::Used;
    if (_ResetType == eResetType::ResetTimer) _ResetTimer = CoolDown(holder, _ResetParam);
  }
  holder.RaiseTrigger(eConditionType::FinishAbility, static_cast<float>(_Index));
}

// Taking fresh roots makes timers and counts start over from this moment. The stack count is left
// alone.
void Ability::Ready(const AbilityHolder& holder) {
  _ResetTimer = 0;
  _State = eState::Ready;
  for (int n = 0; n < MAXCONDITIONCOUNT; ++n) SetConditionRoot(holder, n);
}

void Ability::RefreshAbility(AbilityHolder& holder, float deltaTime) {
  // Both limits are strict: health exactly at the parameter does not arm the ability.
  const auto hpRuleMet = [&] {
    return (_ResetType == eResetType::UpperPlayerHpPercentage && holder.HpPercentage() > _ResetParam) ||
           (_ResetType == eResetType::UnderPlayerHpPercentage && holder.HpPercentage() < _ResetParam);
  };
  switch (_State) {
    case eState::Used:
      if (hpRuleMet()) {
        Ready(holder);
      } else if (_ResetType == eResetType::ResetTimer) {
        _ResetTimer -= deltaTime;
        if (_ResetTimer <= 0) Ready(holder);
      }
      break;
    case eState::Apply:
      // Under a health rule the duration is not counted down at all; only the rule ends the
      // application. Under the other reset types a duration of 0 never runs out.
      if (hpRuleMet()) {
        Ready(holder);  // ends the application quietly: no FinishAbility
      } else if (_ResetType != eResetType::UpperPlayerHpPercentage &&
                 _ResetType != eResetType::UnderPlayerHpPercentage && _AbilityDuration > 0) {
        _ApplyTimer -= deltaTime;
        if (_ApplyTimer <= 0) Used(holder);
      }
      break;
    case eState::Ready: break;
  }
  // Cleared after the state is handled, so triggers have from one refresh to the next to come
  // together.
  _IsConditionAble.fill(false);
}

}  // namespace pellido
