// What the player and the enemies share: hit points, stats, invincibility and crowd control.
// An origin stat comes from the tables; its overall value is worked out from it and the modifiers in force.
#pragma once

#include <list>
#include <string_view>

#include "battle/units/crowd_control.h"

namespace pellido {

enum class eUnitStatus;

enum class eDamageHitType { Hit, CriticalHit, Miss, Heal };

class Unit : public Component {
 public:
  float _NowHp = 0;
  float _OverallHp = 0, _OriginHp = 0;
  float _OverallBulletPower = 0, _OriginBulletPower = 0;
  float _OverallCriticalPower = 0, _OriginCriticalPower = 0;
  float _OverallCriticalPercentage = 0, _OriginCriticalPercentage = 0;
  float _OverallDefence = 0, _OriginDefence = 0;
  float _OverallDodge = 0, _OriginDodge = 0;
  float _OverallMoveSpeed = 0, _OriginMoveSpeed = 0;
  float _OverallAttackDuration = 0, _OriginAttackDuration = 0;
  bool _IsDead = false;
  bool _IsInvi = false;
  float _InvincibleTimer = 0;
  // A list, because an entry's tick may add entries while it runs.
  std::list<pellido::CrowdControl> _CrowdControlList;
  UnitCrowdControl& _CrowdControlEffect;
  const bool _IsPlayer;

  Vec2 Position() const { return node().WorldPosition(); }

  // A subclass that overrides only one of these needs `using Unit::Hit`.
  virtual void Hit(std::string_view /*weapon*/, float /*hit*/, eDamageHitType /*type*/) {}
  virtual void Hit(std::string_view weapon, Unit& unit, float multiply);
  virtual void Heal(float /*heal*/, bool /*isItem*/) {}
  virtual void HealPercenpage(float percentage, bool isItem);

  virtual void RefreshStatus() {}
  virtual float GetOriginStatus(eUnitStatus status) const;
  virtual float GetOverallStatus(eUnitStatus status) const;
  virtual float OverallStatus(eUnitStatus status) const { return GetOverallStatus(status); }

  // One frame of every entry.
  virtual void CrowdControl();
  void AddCrowdControl(eCrowdControl type, Vec2 effectVector, float effectValue, float effectDelay, float overTime,
                       eCrowdControlCondition condition);
  void AddCrowdControl(eCrowdControl type, float overTime, eCrowdControlCondition condition) {
    AddCrowdControl(type, Vec2{}, 0, 0, overTime, condition);
  }
  void AddCrowdControl(eCrowdControl type, float effectValue, float overTime, eCrowdControlCondition condition) {
    AddCrowdControl(type, Vec2{}, effectValue, 0, overTime, condition);
  }
  void AddCrowdControl(eCrowdControl type, float effectValue, float effectDelay, float overTime,
                       eCrowdControlCondition condition) {
    AddCrowdControl(type, Vec2{}, effectValue, effectDelay, overTime, condition);
  }
  void AddCrowdControl(eCrowdControl type, Vec2 effectVector, float effectValue, float overTime,
                       eCrowdControlCondition condition) {
    AddCrowdControl(type, effectVector, effectValue, 0, overTime, condition);
  }
  void RemoveCrowdControl(eCrowdControl type);
  // Drops every entry and its effect object. Safe from inside a tick, unlike clearing the list by hand.
  void ClearCrowdControl();
  bool IsMoveBlock() const;
  bool IsFireBlock() const;
  // How hard touching this unit hurts, as a multiple of its power.
  virtual float _CollisionPowerMultiply() const { return 1; }
  // An enemy stands its ground while it attacks.
  virtual bool ResistsKnockback() const { return false; }
  // Player shots push a boss less; an enemy answers from its _IsBoss.
  virtual bool IsBoss() const { return false; }

 protected:
  explicit Unit(bool isPlayer = false);

 private:
  int _ccFlag = 0;  // the kinds that outlived the last step
  std::vector<eCrowdControl> _removeReservedCC;
  int removals_ = 0;  // tells a walk over the list that entries went from under it
};

}  // namespace pellido
