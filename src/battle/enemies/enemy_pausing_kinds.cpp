// The kinds whose attacks only hold them still: Bomb, Cloud, SelfHeal, Slow and Web. Each attack is a list of waits.
#include "battle/enemies/enemy_kinds.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "foundation/data/enemy_data.h"

namespace pellido::EnemyKinds {
namespace {

using eAnimation = EnemyBase::eEnemyAnimation;

std::vector<float> Repeat(int times, float seconds, std::vector<float> then = {}) {
  std::vector<float> waits(static_cast<size_t>(times), seconds);
  waits.insert(waits.end(), then.begin(), then.end());
  return waits;
}

}  // namespace

Routine PausingKind::Hold(std::vector<float> waits) {
  for (const float seconds : waits) co_await Seconds(seconds);
  SetState(eEnemyState::Move);
}

// --- Bomb.

Bomb::Bomb(const EnemyTemplate& recipe) : PausingKind(recipe) {
  _BodyAnimator.onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "DeadBomb") DeadBomb();
  });
}

Routine Bomb::BasicFire() { return Hold(Repeat(5, 0.1f, {kRecovery})); }
Routine Bomb::Skill01Fire() { return Hold(Repeat(5, 0.1f, {kRecovery})); }
Routine Bomb::Skill02Fire() { return Hold({kRecovery}); }

void Bomb::HitEnter() {
  if (!_IsBoss) return;
  if (_NowHp > static_cast<float>(RoundToInt(_OverallHp * 0.05f))) return;
  _State = eEnemyState::Attack;
  _FireTimer = _FireDelay;
  Start(LowHpPause());
}

Routine Bomb::LowHpPause() {
  co_await Seconds(0.55f);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

void Bomb::DeadBomb() {
  constexpr float kBlastScale = 3, kBlastFade = 0.2f;
  constexpr Color kRed = Color::Hex(0xFF4B4B);
  ObjectManager* objects = ObjectManager::FindInstance();
  if (!objects) return;
  SpriteRenderer& blast = Spawn<SpriteRenderer>(objects->_BurstParent, "DeadBomb", "battle/dead_bomb_blast");
  Node& effect = blast.node();
  blast.color = kRed;
  effect.sortingOrder = WorldOrder::Effect;
  effect.SetWorldPosition(Position());
  effect.scale = {kBlastScale, kBlastScale};
  effect.alpha = 1;
  FadeTo(effect, 0, kBlastFade).OnComplete([&effect] { Despawn(effect); });
}

// --- Cloud.

Routine Cloud::BasicFire() { return Hold(Repeat(5, 0.1f, {kRecovery})); }
Routine Cloud::Skill01Fire() { return Hold(Repeat(12, 1.f / 24, {kRecovery})); }
Routine Cloud::Skill02Fire() { return Hold({kRecovery}); }
Routine Cloud::Skill03Fire() { return Hold(Repeat(3, 0.2f, {kRecovery})); }

// --- SelfHeal.

SelfHeal::SelfHeal(const EnemyTemplate& recipe) : PausingKind(recipe) {
  _BodyAnimator.onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "TurnReady") _TurnReady = true;
  });
}

void SelfHeal::ResetEnemy(const EnemyData& data) {
  const float percentage = _IsBoss ? data.BossParam01 : data.Param01;
  _SelfHeal = std::max(1.f, std::floor(_OverallHp * percentage / 100));
  _SelfHealOverTime = _IsBoss ? data.BossParam02 : data.Param02;
  _TurnReady = false;
}

void SelfHeal::HitEnter() {
  constexpr float kTick = 0.5f;
  AddCrowdControl(eCrowdControl::HealOverTime, _SelfHeal, kTick, _SelfHealOverTime,
                  eCrowdControlCondition::SetOverTime);
}

Routine SelfHeal::BasicFire() { return Hold({kRecovery}); }
Routine SelfHeal::Skill01Fire() { return Hold({kRecovery}); }

// Waits for three signals of its animation, each used up as it comes.
Routine SelfHeal::Skill02Fire() {
  constexpr int kSignals = 3;
  _TurnReady = false;
  for (int signal = 0; signal < kSignals; ++signal) {
    while (!_TurnReady) co_await NextFrame();
    _TurnReady = false;
  }
  SetState(eEnemyState::Move);
}

// Two whole seconds, counted frame by frame.
Routine SelfHeal::Skill03Fire() {
  constexpr int kSteps = 2;
  float counter = 0;
  for (int steps = 0; steps < kSteps;) {
    co_await NextFrame();
    counter += Time().delta;
    if (counter >= 1) {
      counter = 0;
      ++steps;
    }
  }
  SetState(eEnemyState::Move);
}

// --- Slow.

Routine Slow::BasicFire() { return Hold({0.15f, kRecovery}); }
Routine Slow::Skill01Fire() { return Hold({0.15f, 0.1f, 0.1f, kRecovery}); }
Routine Slow::Skill02Fire() {
  const int steps = Rng().Range(10, 14);
  return Hold(Repeat(steps, 0.5f / static_cast<float>(steps), {kRecovery}));
}
Routine Slow::Skill03Fire() { return Hold({0.15f, 0.35f, 0.15f, 0.15f, 0.15f, kRecovery}); }

// --- Web.

Routine Web::BasicFire() { return Hold({0.15f, kRecovery}); }
Routine Web::Skill01Fire() { return Hold(Repeat(3, 0.15f, {kRecovery})); }
Routine Web::Skill02Fire() { return Hold({0.15f, kRecovery}); }
Routine Web::Skill03Fire() { return Hold(Repeat(13, 0.15f, {kRecovery})); }

}  // namespace pellido::EnemyKinds
