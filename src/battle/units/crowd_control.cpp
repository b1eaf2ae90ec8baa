#include "battle/units/crowd_control.h"

#include "battle/field/object_manager.h"
#include "battle/run/background_manager.h"
#include "battle/units/player_manager.h"
#include "battle/units/unit.h"

namespace pellido {

CrowdControl::CrowdControl(eCrowdControl type, Vec2 effectVector, float effectValue, float effectDelay, float overTime)
    : _Type(type) {
  SetItem(effectVector, effectValue, effectDelay, overTime);
}

void CrowdControl::SetItem(Vec2 effectVector, float effectValue, float effectDelay, float overTime) {
  _EffectVector = effectVector;
  _EffectValue = effectValue;
  _EffectDelayTimer = _EffectDelay = effectDelay;
  _OverTimeTimer = _OverTime = overTime;
}

bool CrowdControl::IsMoveBlock() const {
  return _Type == eCrowdControl::MoveBlock || _Type == eCrowdControl::Knockback || _Type == eCrowdControl::Confusion ||
         _Type == eCrowdControl::Stun;
}

bool CrowdControl::IsFireBlock() const {
  return _Type == eCrowdControl::FireBlock || _Type == eCrowdControl::Confusion || _Type == eCrowdControl::Stun;
}

void CrowdControl::DelayOverTime(Unit& target) {
  const float dt = Time().delta;
  if (_OverTime != kEndless) _OverTimeTimer -= dt;
  bool isTickDue = false;
  if (_EffectDelay > 0) {
    _EffectDelayTimer -= dt;
    if (_EffectDelayTimer <= 0) {
      _EffectDelayTimer = _EffectDelay;
      isTickDue = true;
    }
  }
  Shove(target);
  // Last: a tick's hit may kill the unit or clear its list, and this entry with it.
  if (isTickDue) Tick(target);
}

void CrowdControl::Tick(Unit& target) const {
  switch (_Type) {
    case eCrowdControl::DamageOverTime:
      target.Hit("DamageOverTime", std::trunc(_EffectValue), eDamageHitType::Hit);
      break;
    case eCrowdControl::HealOverTime: target.Heal(_EffectValue, false); break;
    case eCrowdControl::HealPercentageOverTime: target.HealPercenpage(_EffectValue, false); break;
    default: break;
  }
}

void CrowdControl::Shove(Unit& target) const {
  const float dt = Time().delta;
  Vec2 step;
  if (_Type == eCrowdControl::Knockback) {
    if (target.ResistsKnockback()) return;
    step = _EffectVector * (_EffectValue * dt);
  } else if (_Type == eCrowdControl::Confusion) {
    // The player is never pushed about by its own confusion; enemies drift away from it.
    if (target._IsPlayer) return;
    const PlayerManager* players = PlayerManager::FindInstance();
    const Vec2 player = players ? players->GetPlayerPosition() : Vec2{};
    step = (target.Position() - player) * (_EffectValue * dt);
  } else {
    return;
  }
  // Along the unit's own axes, so the slide is worked out in the world and turned back.
  const Vec2 world = BackgroundManager::SlideAlongWalls(target.Position(), step);
  Node& node = target.node();
  node.SetWorldPosition(node.WorldPosition() + world);
}

void UnitCrowdControl::CreateCrowdControlEffect(eCrowdControl type) {
  if (_CrowdControlEffects.Contains(type)) return;
  Node& effect = ObjectManager::CreateCrowdControlEffect(type, node());
  _CrowdControlEffects.Add(type, Handle<Node>(effect));
}

void UnitCrowdControl::RemoveCrowdControlEffect(eCrowdControl type) {
  Handle<Node>* effect = _CrowdControlEffects.Find(type);
  if (!effect) return;
  if (Node* shown = effect->Get()) Despawn(*shown);
  _CrowdControlEffects.Remove(type);
}

void UnitCrowdControl::ResetCrowdControl() {
  for (auto& [type, effect] : _CrowdControlEffects) {
    if (Node* shown = effect.Get()) Despawn(*shown);
  }
  _CrowdControlEffects.Clear();
}

}  // namespace pellido
