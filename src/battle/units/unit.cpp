/*
 * Holds the damage, healing, stat and crowd-control logic that units share. Hit and HealPercenpage
 * only work out an amount and pass it to virtual overloads, which do nothing until a subclass
 * overrides them. AddCrowdControl fills a list that CrowdControl walks once a frame, ticking
 * entries and dropping the finished ones together with their effects. Removals bump a counter, by
 * which that walk notices that its iterator may be gone.
 */
#include "battle/units/unit.h"

#include <algorithm>

#include "battle/units/unit_status.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

// A critical chance is a percentage; the draw is 1 to 99, so 0 never crits and 100 always does.
constexpr int kCriticalDrawMin = 1, kCriticalDrawEnd = 100;

}  // namespace

Unit::Unit(bool isPlayer) : _CrowdControlEffect(node().Add<UnitCrowdControl>()), _IsPlayer(isPlayer) {}

// Here `unit` is the attacker and this object the target. A critical hit passes on the same amount
// as a plain one; only the type differs. With a chance of 50, the draws 1 to 49 are critical.
void Unit::Hit(std::string_view weapon, Unit& unit, float multiply) {
  const int draw = Rng().Range(kCriticalDrawMin, kCriticalDrawEnd);
  const float hit = unit._OverallBulletPower * multiply;
  const eDamageHitType type =
      unit._OverallCriticalPercentage > static_cast<float>(draw) ? eDamageHitType::CriticalHit : eDamageHitType::Hit;
  Hit(weapon, hit, type);
}

void Unit::HealPercenpage(float percentage, bool isItem) {
  // Rounded to whole hit points: 33 percent of 110 is 36.3 and heals 36.
  Heal(static_cast<float>(RoundToInt(_OverallHp * percentage * 0.01f)), isItem);
}

float Unit::GetOriginStatus(eUnitStatus status) const {
  switch (status) {
    case eUnitStatus::Hp: return _OriginHp;
    case eUnitStatus::BulletPower: return _OriginBulletPower;
    case eUnitStatus::CriticalPower: return _OriginCriticalPower;
    case eUnitStatus::CriticalPercentage: return _OriginCriticalPercentage;
    case eUnitStatus::Defence: return _OriginDefence;
    case eUnitStatus::Dodge: return _OriginDodge;
    case eUnitStatus::MoveSpeed: return _OriginMoveSpeed;
    case eUnitStatus::AttackDuration: return _OriginAttackDuration;
    // The rate and item stats have no origin value in this class, so they read as 0 unless a
    // subclass answers for them.
    default: return 0;
  }
}

float Unit::GetOverallStatus(eUnitStatus status) const {
  float factor = 1;
  if (status == eUnitStatus::MoveSpeed) {
    for (const auto& entry : _CrowdControlList) {
      // Slow entries add up instead of multiplying: values of -0.2 and -0.3 leave 0.5 of the
      // origin speed.
      if (entry._Type == eCrowdControl::Slow) factor += entry._EffectValue;
    }
  }
  return GetOriginStatus(status) * factor;
}

void Unit::AddCrowdControl(eCrowdControl type, Vec2 effectVector, float effectValue, float effectDelay, float overTime,
                           eCrowdControlCondition condition) {
  if (_IsDead) return;
  // Played ahead of the merge below, so a stun that only refreshes a running one is heard too.
  if (type == eCrowdControl::Stun) {
    if (SoundManager* sound = SoundManager::FindInstance()) sound->Play("stun");
  }
  // AddItem always appends, so one kind may have several entries. The other conditions change the
  // first entry of that kind and stop there; when there is none, they fall through and create it.
  if (condition != eCrowdControlCondition::AddItem) {
    const auto same = std::ranges::find(_CrowdControlList, type, &pellido::CrowdControl::_Type);
    if (same != _CrowdControlList.end()) {
      switch (condition) {
        case eCrowdControlCondition::SetItem: same->SetItem(effectVector, effectValue, effectDelay, overTime); break;
        case eCrowdControlCondition::AddOverTime: same->AddOverTime(overTime); break;
        case eCrowdControlCondition::SetOverTime: same->SetOverTime(overTime); break;
        case eCrowdControlCondition::AddItem: break;
      }
      return;
    }
  }
  _CrowdControlList.emplace_back(type, effectVector, effectValue, effectDelay, overTime);
  _CrowdControlEffect.CreateCrowdControlEffect(type);
}

void Unit::RemoveCrowdControl(eCrowdControl type) {
  _CrowdControlList.remove_if([type](const pellido::CrowdControl& entry) { return entry._Type == type; });
  // Counted even if no entry matched, so a walk in progress stops in that case as well.
  ++removals_;
  _ccFlag &= ~static_cast<int>(type);
  _CrowdControlEffect.RemoveCrowdControlEffect(type);
}

void Unit::ClearCrowdControl() {
  _CrowdControlList.clear();
  ++removals_;
  _ccFlag = 0;
  _removeReservedCC.clear();
  _CrowdControlEffect.ResetCrowdControl();
}

void Unit::CrowdControl() {
  _ccFlag = 0;
  _removeReservedCC.clear();
  // A tick may append entries (walked in this step too), kill the unit or remove entries.
  for (auto entry = _CrowdControlList.begin(); entry != _CrowdControlList.end();) {
    // Taken before the tick, as the tick can call RemoveCrowdControl or ClearCrowdControl on this
    // very unit. After that, `entry` must not be touched until the counter is compared.
    const int removals = removals_;
    entry->DelayOverTime(*this);
    if (removals_ != removals) break;  // the tick removed entries, perhaps this one: the next step starts afresh
    if (entry->IsDestory()) {
      _removeReservedCC.push_back(entry->_Type);
      entry = _CrowdControlList.erase(entry);
    } else {
      _ccFlag |= static_cast<int>(entry->_Type);
      ++entry;
    }
  }
  // Effects go only after the walk, because they belong to a kind and not to an entry: if one of
  // two slows ends, the other has set the flag and the effect stays.
  for (eCrowdControl type : _removeReservedCC) {
    if (!(_ccFlag & static_cast<int>(type))) _CrowdControlEffect.RemoveCrowdControlEffect(type);
  }
}

bool Unit::IsMoveBlock() const { return std::ranges::any_of(_CrowdControlList, &pellido::CrowdControl::IsMoveBlock); }

bool Unit::IsFireBlock() const { return std::ranges::any_of(_CrowdControlList, &pellido::CrowdControl::IsFireBlock); }

}  // namespace pellido
