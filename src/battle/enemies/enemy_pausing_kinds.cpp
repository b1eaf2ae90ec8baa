// The kinds whose attacks only hold them still: Bomb, Cloud, SelfHeal, Slow and Web. Each attack is a list of waits.
#include "battle/enemies/enemy_kinds.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "foundation/data/enemy_data.h"

namespace pellido::EnemyKinds {
namespace {

// Closes each list of waits in this file and the boss's low-health pause, so an enemy stands still
// for half a second more before it moves again.
constexpr float kRecovery = 0.5f;

// `times` waits of `seconds`, and the recovery.
std::vector<float> Repeat(int times, float seconds) {
  // `times` must not be negative, since the cast would turn it into a huge count. Repeat(5, 0.1f)
  // gives five waits of 0.1 and the recovery, one second in all.
  std::vector<float> waits(static_cast<size_t>(times), seconds);
  waits.push_back(kRecovery);
  return waits;
}

std::vector<float> Recovery() { return {kRecovery}; }
std::vector<float> FiveTenths() { return Repeat(5, 0.1f); }
std::vector<float> OneShortBeat() { return {0.15f, kRecovery}; }

const PausingKind::Pauses kBombPauses{
    .basic = FiveTenths, .skill1 = FiveTenths, .skill2 = Recovery, .sound = "enemy_fizz"};
// Skill 1 lasts 12 / 24 + 0.5 = 1 second, skill 3 lasts 3 * 0.2 + 0.5 = 1.1 seconds.
const PausingKind::Pauses kCloudPauses{.basic = FiveTenths,
                                       .skill1 = [] { return Repeat(12, 1.f / 24); },
                                       .skill2 = Recovery,
                                       .skill3 = [] { return Repeat(3, 0.2f); },
                                       .sound = "enemy_puff"};
const PausingKind::Pauses kSelfHealPauses{.basic = Recovery, .skill1 = Recovery, .sound = "enemy_mend"};
const PausingKind::Pauses kSlowPauses{
    .basic = OneShortBeat,
    .skill1 =
        [] {
          return std::vector<float>{0.15f, 0.1f, 0.1f, kRecovery};
        },
    .skill2 =
        [] {
          // More steps make shorter ones: 10 steps wait 0.05 each, and the total stays half a
          // second before the recovery whatever is drawn.
          const int steps = Rng().Range(10, 14);
          return Repeat(steps, 0.5f / static_cast<float>(steps));
        },
    .skill3 = [] { return std::vector<float>{0.15f, 0.35f, 0.15f, 0.15f, 0.15f, kRecovery}; },
    .sound = "enemy_glug"};
const PausingKind::Pauses kWebPauses{.basic = OneShortBeat,
                                     .skill1 = [] { return Repeat(3, 0.15f); },
                                     .skill2 = OneShortBeat,
                                     .skill3 = [] { return Repeat(13, 0.15f); },
                                     .sound = "enemy_skitter"};

}  // namespace

// The list is taken by value so that the routine owns it across its waits; a reference to a
// caller's temporary would dangle after the first one.
Routine PausingKind::Hold(std::vector<float> waits) {
  Gather();
  for (const float seconds : waits) co_await Seconds(seconds);
  SetState(eEnemyState::Move);
}

// --- Bomb.

Bomb::Bomb(const EnemyTemplate& recipe) : PausingKind(recipe, kBombPauses) {
  // The animation clip decides when the blast appears, by sending this event.
  _BodyAnimator.onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "DeadBomb") DeadBomb();
  });
}

void Bomb::HitEnter() {
  if (!_IsBoss) return;
  // The limit is a twentieth of full health, rounded: a boss with 1000 hit points pauses once it
  // has 50 or fewer.
  if (_NowHp > static_cast<float>(RoundToInt(_OverallHp * 0.05f))) return;
  _State = eEnemyState::Attack;
  _FireTimer = _FireDelay;
  Start(LowHpPause());
}

Routine Bomb::LowHpPause() {
  Gather();
  co_await Seconds(0.55f);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Draws the blast only. It hangs from the object manager's node and not from the enemy, so it can
// finish fading after the enemy is gone.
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
  // A reused blast was left at alpha 0 by its last fade, so it must be made opaque before the new
  // one starts.
  effect.alpha = 1;
  FadeTo(effect, 0, kBlastFade).OnComplete([&effect] { Despawn(effect); });
}

// --- The pure pausers.

Cloud::Cloud(const EnemyTemplate& recipe) : PausingKind(recipe, kCloudPauses) {}
Slow::Slow(const EnemyTemplate& recipe) : PausingKind(recipe, kSlowPauses) {}
Web::Web(const EnemyTemplate& recipe) : PausingKind(recipe, kWebPauses) {}

// --- SelfHeal.

SelfHeal::SelfHeal(const EnemyTemplate& recipe) : PausingKind(recipe, kSelfHealPauses) {
  _BodyAnimator.onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "TurnReady") _TurnReady = true;
  });
}

void SelfHeal::ResetEnemy(const EnemyData& data) {
  const float percentage = _IsBoss ? data.BossParam01 : data.Param01;
  // Needs `_OverallHp` already set. At 3 percent, 250 hit points give 7.5, floored to 7; 20 give
  // 0.6, which would floor to 0 and is raised to 1.
  _SelfHeal = std::max(1.f, std::floor(_OverallHp * percentage / 100));
  _SelfHealOverTime = _IsBoss ? data.BossParam02 : data.Param02;
  _TurnReady = false;
}

void SelfHeal::HitEnter() {
  constexpr float kTick = 0.5f;
  AddCrowdControl(eCrowdControl::HealOverTime, _SelfHeal, kTick, _SelfHealOverTime,
                  eCrowdControlCondition::SetOverTime);
}

// Waits for three signals of its animation, each used up as it comes.
Routine SelfHeal::Skill02Fire() {
  constexpr int kSignals = 3;
  Gather();
  // Drops a signal left from an earlier animation, which would otherwise count as the first of the
  // three. The clip must send all three, or the enemy never gets back to moving.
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
  Gather();
  float counter = 0;
  for (int steps = 0; steps < kSteps;) {
    co_await NextFrame();
    counter += Time().delta;
    if (counter >= 1) {
      // The overshoot is dropped, so each step takes whole frames: at 0.3 seconds a frame a step
      // needs four frames, 1.2 seconds.
      counter = 0;
      ++steps;
    }
  }
  SetState(eEnemyState::Move);
}

}  // namespace pellido::EnemyKinds
