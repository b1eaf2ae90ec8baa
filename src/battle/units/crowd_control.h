// One timed effect on a unit: damage or healing over time, a block, a slow or a shove.
#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/engine.h"

namespace pellido {

class Unit;

enum class eCrowdControl {
  DamageOverTime = 1,
  Heal = 2,
  HealOverTime = 4,
  HealPercentageOverTime = 8,
  MoveBlock = 16,
  FireBlock = 32,
  Slow = 64,
  Stun = 128,
  Sleep = 256,
  Knockback = 512,
  Blind = 1024,
  Confusion = 2048,
  Fear = 4096,
};
BOOST_DESCRIBE_ENUM(eCrowdControl, DamageOverTime, Heal, HealOverTime, HealPercentageOverTime, MoveBlock, FireBlock,
                    Slow, Stun, Sleep, Knockback, Blind, Confusion, Fear)

// How a new entry meets an existing one of its kind.
enum class eCrowdControlCondition { AddItem, SetItem, AddOverTime, SetOverTime };

class CrowdControl {
 public:
  static constexpr float kEndless = -1;

  CrowdControl(eCrowdControl type, Vec2 effectVector, float effectValue, float effectDelay, float overTime);

  eCrowdControl _Type;
  Vec2 _EffectVector;
  float _EffectValue = 0;
  float _EffectDelayTimer = 0;
  float _EffectDelay = 0;  // seconds between ticks; 0 never ticks
  float _OverTimeTimer = 0;
  float _OverTime = 0;

  void SetItem(Vec2 effectVector, float effectValue, float effectDelay, float overTime);
  void AddOverTime(float overTime) { _OverTimeTimer += overTime; }
  void SetOverTime(float overTime) { _OverTimeTimer = _OverTime = overTime; }

  bool IsMoveBlock() const;
  bool IsFireBlock() const;
  bool IsDestory() const { return _OverTime != kEndless && _OverTimeTimer <= 0; }

  // One frame of the effect.
  void DelayOverTime(Unit& target);

 private:
  void Tick(Unit& target) const;
  void Shove(Unit& target) const;
};

// Shows one effect object on a unit for each kind of crowd control that it is under.
class UnitCrowdControl : public Component {
 public:
  OrderedMap<eCrowdControl, Handle<Node>> _CrowdControlEffects;

  void CreateCrowdControlEffect(eCrowdControl type);
  void RemoveCrowdControlEffect(eCrowdControl type);
  void ResetCrowdControl();
};

}  // namespace pellido
