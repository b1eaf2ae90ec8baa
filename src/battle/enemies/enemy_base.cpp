/*
 * Runs one enemy from set-up to removal. SetEnemy loads the data row and resets what an earlier
 * life left behind; GameRoutine then refreshes the speed, applies crowd control, moves and counts
 * down to the next attack each frame. _State ties the parts together: Fire switches it to Attack
 * and starts a coroutine, which must hand it back through SetState(Move), since the shared Move
 * stands still and Fire holds its timer until then. A player's hit gathers the abilities it sets
 * off, becomes damage and may end in Dead, which stops the coroutines, splits larger plain enemies
 * and schedules Destroy. Warnings and lasers hang on _FirePoint so that one call can clear them.
 */
#include "battle/enemies/enemy_base.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "battle/units/unit_status.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/extension_methods.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kBossScale = 2, kPlainScale = 0.65f, kScalePerSize = 0.25f;
constexpr float kDeathShakePower = 0.1f, kDeathShakeTime = 0.15f;
constexpr float kTrackingGap = 2;  // a TrackingGap enemy stops this close to the player
constexpr float kDriftTime = 1.5f;
// The body's face and crown, from the centre of a body of scale 1.
constexpr Vec2 kFaceOffset{0, 0.02f}, kCrownOffset{0, 0.3f};
constexpr Vec2 kShadowOffset{0, -0.42f};
constexpr float kFirePointHeight = 0.1f;

// The draw starts at 1 and the chance must be greater than it, so a critical chance of 1 or less
// gives no critical hit.
constexpr int kCriticalDrawMin = 1, kCriticalDrawEnd = 100;

// These strings must match the triggers that the animators know. ResetAnimation repeats several of
// them by hand, so a renamed trigger has to change in both places.
std::string_view TriggerOf(EnemyBase::eEnemyAnimation animation) {
  using A = EnemyBase::eEnemyAnimation;
  switch (animation) {
    case A::Idle: return "idle";
    case A::Hit: return "hit";
    case A::Start: return "start";
    case A::Die: return "die";
    case A::Warning: return "warning";
    case A::Attack_01: return "attack_01";
    case A::Attack_02: return "attack_02";
    case A::Rotate_Start: return "rotateStart";
    case A::Rotate_Stop: return "rotateStop";
  }
  return "";
}

// The attack value of one status over the abilities that a hit set off: their static parts add up, their
// percentages multiply the sum.
float AttackValue(const std::vector<AbilityPtr>& abilities, std::string_view status, float value) {
  // A value of 100 with a static 10 at 2 stacks and 15 percent at 2 stacks gives (100 + 20) * 1.3
  // = 156. Percentages add to one another before they multiply.
  if (abilities.empty()) return value;
  float sum = 0, factor = 1;
  for (const AbilityPtr& ability : abilities) {
    for (int n = 0; n < Ability::MAXABILITYCOUNT; ++n) {
      if (ability->_AbilityParam[n] != status) continue;
      const auto stacks = static_cast<float>(ability->Stacks());
      if (ability->_AbilityType[n] == eAbilityType::ApplyAttackStatusStatic) {
        sum += ability->_AbilityParam01[n] * stacks;
      } else if (ability->_AbilityType[n] == eAbilityType::ApplyAttackStatusPercentage) {
        factor += ability->_AbilityParam01[n] * 0.01f * stacks;
      }
    }
  }
  return (value + sum) * factor;
}

// Takes its second list by value, so the pointers can be moved out of it without touching a list
// that the caller keeps.
void Append(std::vector<AbilityPtr>& into, std::vector<AbilityPtr> more) {
  into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

// The body hangs below a separate Heading node. RotateBoby turns that parent, which leaves the
// body's own rotation free for a spin such as the one Rotate reads. The crown, the face and the
// fire point hang on the root and so do not turn with the heading.
EnemyBase::EnemyBase(const EnemyTemplate& recipe)
    : _Template(recipe),
      _CachedTransform(node()),
      _Rigidbody(node().Add<Collider>(recipe.radius)),
      _FirePoint(node().AddChild("FirePoint", {0, kFirePointHeight})),
      _BodySprite(node().AddChild("Heading").AddChild("Body").Add<SpriteRenderer>()),
      _BodyAnimator(_BodySprite.node().Add<Animator>(recipe.motion)),
      _EyeAnimator(node().AddChild("Eye", kCrownOffset).Add<Animator>("enemy")),
      heading_(*_BodySprite.node().parent()) {
  Node& root = node();
  // A kind's motion may mark the moments it turns or fires; the kinds that care override the hooks.
  _BodyAnimator.onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "TurnDirectionEnter") {
      TurnDirectionEnter();
    } else if (event.name == "BasicFireEnter") {
      BasicFireEnter();
    }
  });
  _EnemyColorNumber = recipe.colorNumber;
  _Rigidbody.layer = Layer::Enemy;
  _Rigidbody.owner = this;
  Node& shadow = root.AddChild("Shadow", kShadowOffset);
  shadow.Add<SpriteRenderer>("enemy/shadow");
  shadow.sortingOrder = WorldOrder::Shadow;
  shadow.SetSiblingIndex(0);
  // Kinds that do not turn get no face, which is why later uses of face_ and faceAnimator_ test
  // for null.
  if (recipe.turnsBody) {
    // The body turns to its course; the face stays upright above it.
    Node& face = root.AddChild("Face", kFaceOffset);
    face_ = &face.Add<SpriteRenderer>("enemy/face");
    faceAnimator_ = &face.Add<Animator>("enemy");
    _EyeAnimator.node().Add<SpriteRenderer>("enemy/crown");
  }
}

// --- Set-up.

bool EnemyBase::SetEnemy(int index, float hp, float power, float floorSpeed, int movement, float weight, bool isBoss,
                         int size, int skillActive) {
  // A removal scheduled by Dead may still be pending from the previous life. Left alone, it would
  // destroy the enemy that is being set up now.
  if (destroyCall_) CancelCall(destroyCall_);
  destroyCall_ = 0;
  ClearFirePoint();
  // An unknown index returns false before any status is reset, so the caller must not use the
  // enemy as if it were ready.
  const EnemyData* data = DataManager::getInstance()._DicEnemyData.Find(index);
  if (!data) {
    Log::Error("[Enemy] No Enemy row for index {0}", index);
    return false;
  }
  // ResetBase must come first: ResetMovement reads the boss flag, the movement and the floor speed
  // that it stores.
  ResetBase(*data, index, hp, power, floorSpeed, movement, weight, isBoss, size);
  ResetMovement(*data);
  // The timer starts at the full delay, so the first attack comes one whole delay after set-up.
  _FireDelay = _FireTimer = isBoss ? data->BossFireDelay : data->FireDelay;
  _SkillActiveCount = skillActive;
  _SkillMaxCount = data->BossSkillCount;
  _SkillCount = 1;
  ResetAnimation();
  ResetEnemy(*data);
  ClearCrowdControl();
  SetAniamtionColor(isBoss);
  // Assigned directly because SetState refuses to leave Dead, and because SetState would also
  // trigger the idle animation on top of the start one.
  _State = eEnemyState::Move;
  return true;
}

void EnemyBase::ResetBase(const EnemyData& data, int index, float hp, float power, float floorSpeed, int movement,
                          float weight, bool isBoss, int size) {
  _Index = index;
  _Size = size;
  _OriginHp = _NowHp = hp;
  _OriginBulletPower = power;
  _IsBoss = isBoss;
  _OriginAttackDuration = 1;
  // A boss uses one multiplier for both touching and shooting; a plain enemy has a separate one
  // for each.
  collisionPowerMultiply_ = isBoss ? data.BossPowerMultiply : data.PowerMultiply;
  _BulletPowerMultiply = isBoss ? data.BossPowerMultiply : data.BulletPowerMultiply;
  // Makes a new list instead of changing the old one, so whoever still holds the list from an
  // earlier life sees its values unchanged.
  _Param = std::make_shared<const std::vector<float>>(data.GetParam(isBoss));
  const float scale = (isBoss ? kBossScale : kPlainScale) + static_cast<float>(size) * kScalePerSize;
  node().scale = {scale, scale};
  _Rigidbody.mass = weight;
  // Dead switches the collider off, so each new life has to switch it on again.
  _Rigidbody.enabled = true;
  _CurrentMovement = movement;
  _CurrentFloorSpeed = floorSpeed;
  _CurrentFloorWeight = weight;
  _IsDead = _IsInvi = false;
  _OverallHp = OverallStatus(eUnitStatus::Hp);
  _OverallBulletPower = OverallStatus(eUnitStatus::BulletPower);
  _OverallAttackDuration = OverallStatus(eUnitStatus::AttackDuration);
  node().alpha = 1;
  node().rotation = 0;
  heading_.rotation = 0;
  _FirePoint.rotation = 0;
  RefreshStatus();
}

// The straight courses are fixed here from where the enemy stands, so it must be in position
// before SetEnemy runs. The length of the course does not matter, because Move normalizes it.
void EnemyBase::ResetMovement(const EnemyData& data) {
  _OriginMoveSpeed = (_IsBoss ? data.BossMoveSpeed : data.MoveSpeed) * _CurrentFloorSpeed;
  switch (static_cast<eEnemyMovement>(_CurrentMovement)) {
    case eEnemyMovement::Tracking:
    case eEnemyMovement::TrackingGap: _CurrentPoint = {}; break;
    case eEnemyMovement::Straight:
    case eEnemyMovement::StraightTurn: _CurrentPoint = PlayerPosition() - Position(); break;
  }
}

// The enemy's speed is a multiple of the player's current speed, so it follows changes to the
// player's speed from frame to frame. Without a player manager the factor is 1.
void EnemyBase::RefreshStatus() {
  const PlayerManager* players = PlayerManager::FindInstance();
  const float playerSpeed = players ? players->GetPlayer()._OverallMoveSpeed : 1;
  _OverallMoveSpeed = OverallStatus(eUnitStatus::MoveSpeed) * playerSpeed;
}

// --- Each frame.

void EnemyBase::GameRoutine() {
  RefreshStatus();
  CrowdControl();
  Move(_OverallMoveSpeed);
  if (_IsDead) return;  // a straight course may have just taken it off the arena
  Fire();
}

void EnemyBase::Move(float moveSpeed) {
  if (_State != eEnemyState::Move || IsMoveBlock()) return;
  const float step = moveSpeed * Time().delta;
  switch (static_cast<eEnemyMovement>(_CurrentMovement)) {
    case eEnemyMovement::Tracking: StepTowards(PlayerPosition(), moveSpeed); break;
    case eEnemyMovement::Straight:
      // With a course of (3, 4), a speed of 2 and a frame of 0.5 s the step is 1, and the enemy
      // moves by (0.6, 0.8).
      node().position += _CurrentPoint.Normalized() * step;
      if (!_IsBoss && BackgroundManager::IsBackgroundOverPosition(Position())) {
        // This way out skips Dead, so there is no drop, no counted kill and no division. The flag
        // is set before Destroy so that GameRoutine stops before Fire.
        _IsDead = true;
        Destroy();
      }
      break;
    case eEnemyMovement::StraightTurn: {
      node().position += _CurrentPoint.Normalized() * step;
      const CameraManager* camera = CameraManager::FindInstance();
      // Once outside the camera's view it takes a new course towards where the player is now, and
      // keeps that course until it is outside again.
      if (camera && camera->IsCameraOverPosition(Position())) _CurrentPoint = PlayerPosition() - Position();
      break;
    }
    case eEnemyMovement::TrackingGap:
      if (Distance(PlayerPosition(), Position()) > kTrackingGap) StepTowards(PlayerPosition(), moveSpeed);
      break;
  }
}

void EnemyBase::StepTowards(Vec2 target, float speed) {
  node().position += (target - Position()).Normalized() * (speed * Time().delta);
}

void EnemyBase::Fire() {
  // A delay of zero or less means that this enemy does not attack. The timer also stands still
  // during an attack, so the delay runs from the end of one attack to the start of the next.
  if (_FireDelay <= 0 || _State == eEnemyState::Attack || _State == eEnemyState::Dead || IsFireBlock()) return;
  _FireTimer -= Time().delta;
  if (_FireTimer > 0) return;
  // Must be set before the attack starts: SkillFire may find no skill to run and put the state
  // back to Move at once.
  _State = eEnemyState::Attack;
  _FireTimer = _FireDelay;
  if (_IsBoss) {
    SkillFire();
  } else {
    Start(BasicFire());
  }
}

void EnemyBase::SkillFire() {
  // The floor's allowance and the number of skills in the data row both limit the cycle. With 2
  // and 3, m is 2 and the skills run 1, 2, 1, 2; with m at 0 no skill starts, and the counter
  // stays at 1.
  const int m = std::min(_SkillActiveCount, _SkillMaxCount);
  if (_SkillCount == 1 && m >= 1) {
    Start(Skill01Fire());
  } else if (_SkillCount == 2 && m >= 2) {
    Start(Skill02Fire());
  } else if (_SkillCount == 3 && m >= 3) {
    Start(Skill03Fire());
  } else {
    SetState(eEnemyState::Move);
  }
  _SkillCount = _SkillCount + 1 > m ? 1 : _SkillCount + 1;
}

// The attack of a kind that brings none of its own: it pauses for the recovery time and moves on.
// The skill defaults below do the same after a single frame, so that an unfilled skill cannot
// leave the enemy stuck in Attack.
Routine EnemyBase::BasicFire() {
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

Routine EnemyBase::Skill01Fire() {
  co_await NextFrame();
  SetState(eEnemyState::Move);
}

Routine EnemyBase::Skill02Fire() {
  co_await NextFrame();
  SetState(eEnemyState::Move);
}

Routine EnemyBase::Skill03Fire() {
  co_await NextFrame();
  SetState(eEnemyState::Move);
}

// Dead is final here, so a late call from an attack cannot bring the enemy back; SetEnemy alone
// leaves that state.
void EnemyBase::SetState(eEnemyState state) {
  if (_State == eEnemyState::Dead) return;
  _State = state;
  if (state == eEnemyState::Move) PlayAnimation(eEnemyAnimation::Idle);
}

// --- Being hit.

Player* EnemyBase::HittingPlayer(Unit& unit) const { return unit._IsPlayer ? static_cast<Player*>(&unit) : nullptr; }

// Works out a player's hit: collect the abilities whose conditions hold, let them change the four
// attack values, roll for a critical hit, pass the damage to the other Hit, then apply crowd
// control. Hits from units other than the player do nothing.
void EnemyBase::Hit(std::string_view weapon, Unit& unit, float multiply) {
  if (_IsDead || _IsInvi) return;
  Player* player = HittingPlayer(unit);
  if (!player) return;
  IngameManager* ingame = IngameManager::FindInstance();
  // Reported before _CurrentAttackEnemyCount is read below, so the count conditions see the value
  // as this call leaves it.
  if (ingame) ingame->AttackEnemy();

  std::vector<AbilityPtr> fired;
  if (_IsBoss) {
    // Against a boss this is the one condition checked before the roll; the conditions on count,
    // distance, health and weapon apply to plain enemies.
    Append(fired, player->CheckAbility(eConditionType::AttackBoss, 0));
  } else {
    const auto count = static_cast<float>(ingame ? ingame->_CurrentAttackEnemyCount : 0);
    const float distance = Distance(player->Position(), Position());
    const float hpPercentage = _NowHp / _OverallHp * 100;
    const PlayerManager* players = PlayerManager::FindInstance();
    const auto weaponNum = static_cast<float>(players ? players->GetWeaponNum(weapon) : -1);
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyCount, count));
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyInRadius, distance));
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyOutRadius, distance));
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyUnderHpPercentage, hpPercentage));
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyUpperHpPercentage, hpPercentage));
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyWeapon, weaponNum));
    Append(fired, player->CheckAbility(eConditionType::AttackEnemyPercentage, 0));
  }

  const float power = AttackValue(fired, "BulletPower", player->_OverallBulletPower);
  const float criticalPower = AttackValue(fired, "CriticalPower", player->_OverallCriticalPower);
  const float criticalChance = AttackValue(fired, "CriticalPercentage", player->_OverallCriticalPercentage);
  const float damageRate = AttackValue(fired, "DamageAtkRate", player->_OverallDamageAtkRate);

  const float base = power * multiply;
  const int draw = Rng().Range(kCriticalDrawMin, kCriticalDrawEnd);
  if (criticalChance > static_cast<float>(draw)) {
    // The critical power is a percentage added on top. A base of 50 with a critical power of 150
    // gives a bonus of 75, so 125 in total before the damage rate.
    const auto bonus = static_cast<float>(RoundToInt(base * criticalPower * 0.01f));
    // These join after the four attack values are settled, so their attack bonuses do not raise
    // this hit. They are added for the crowd control loop below.
    Append(fired, player->CheckAbility(eConditionType::AttackCritical, 0));
    Hit(weapon, (base + bonus) * damageRate * 0.01f, eDamageHitType::CriticalHit);
  } else {
    Hit(weapon, base * damageRate * 0.01f, eDamageHitType::Hit);
  }

  for (const AbilityPtr& ability : fired) {
    for (int n = 0; n < Ability::MAXABILITYCOUNT; ++n) {
      if (ability->_AbilityType[n] != eAbilityType::ApplyAttackCrowdControl) continue;
      // The duration is the ability's own time plus whatever the player has gained for that same
      // ability slot.
      const float overTime =
          ability->_AbilityParam01[n] + player->GetAbilityParam(ability->_Index, n, Player::eParam::Param01);
      AddCrowdControl(ExtensionMethods::ToEnum<eCrowdControl>(ability->_AbilityParam[n]), ability->_AbilityParam02[n],
                      ability->_AbilityParam03[n], overTime, eCrowdControlCondition::SetItem);
    }
  }
}

// Takes damage that is already worked out. The guard is repeated because this overload can also be
// called on its own.
void EnemyBase::Hit(std::string_view, float hit, eDamageHitType type) {
  if (_IsDead || _IsInvi) return;
  // The minimum of 1 applies before the boss rate, and the result is then rounded down: a hit of
  // 10.5 on a boss at a rate of 150 becomes 15.75 and takes 15.
  float h = std::max(hit, 1.f);
  if (_IsBoss) {
    const PlayerManager* players = PlayerManager::FindInstance();
    h = h * (players ? players->GetPlayer()._OverallBossDamageRate : 100) * 0.01f;
  }
  const float damage = std::floor(h);
  if (ObjectManager* objects = ObjectManager::FindInstance()) objects->CreateDamageHit(Position(), damage, type, false);
  PlaySound("damage");
  _NowHp -= damage;
  if (_NowHp <= 0) {
    Dead(true, true);
  } else {
    HitEnter();
    PlayAnimation(eEnemyAnimation::Hit);
  }
}

void EnemyBase::Heal(float heal, bool) {
  if (_IsDead) return;
  if (ObjectManager* objects = ObjectManager::FindInstance()) {
    // Shows the full amount even if part of it is lost to the cap: a heal of 30 at 90 of 100 hit
    // points shows 30 and ends at 100.
    objects->CreateDamageHit(Position(), heal, eDamageHitType::Heal, false);
  }
  _NowHp += heal;
  HealEnter();
  // Removing the effect before creating it makes a second heal start it afresh.
  _CrowdControlEffect.RemoveCrowdControlEffect(eCrowdControl::Heal);
  _CrowdControlEffect.CreateCrowdControlEffect(eCrowdControl::Heal);
  // The cap comes last, so HealEnter still sees the uncapped value.
  _NowHp = std::min(_NowHp, _OverallHp);
}

// --- Death.

void EnemyBase::Dead(bool isDiv, bool isDrop) {
  // Keeps a second call from dropping, counting or dividing again.
  if (_IsDead) return;
  _IsDead = true;
  _State = eEnemyState::Dead;
  // An attack cut short leaves nothing behind: no more shots, no laser still burning.
  StopAllRoutines();
  ClearFirePoint();
  _Rigidbody.enabled = false;
  DeadEnter();
  if (CameraManager* camera = CameraManager::FindInstance()) camera->Shake(kDeathShakePower, kDeathShakeTime);
  PlayAnimation(eEnemyAnimation::Die);
  Pop();
  if (isDrop) {
    if (IngameManager* ingame = IngameManager::FindInstance()) {
      ingame->RandomDropItem(_Index, _IsBoss, Position());
      ingame->KillEnemy(_IsBoss);
    }
  }
  PlaySound(_IsBoss ? "boss_dead" : "normal_dead");
  if (isDiv && _Size > 0 && !_IsBoss) Divide();
  // The enemy stays for kDestroyDelay after it dies. The stored call lets SetEnemy cancel the
  // removal, and it is cleared first when it runs so that no finished call is cancelled later.
  destroyCall_ = CallLater(kDestroyDelay, [this] {
    destroyCall_ = 0;
    Destroy();
  });
}

void EnemyBase::Pop() {
  if (ObjectManager* objects = ObjectManager::FindInstance()) {
    objects->CreateDeathEffect(Position(), _Template.popColor, node().scale.x);
  }
}

// Each half is one size smaller, and size 0 does not split. One enemy of size 2 therefore makes
// two of size 1 and four of size 0, seven to kill in all. The health comes from the full value,
// since the current one is used up by now.
void EnemyBase::Divide() {
  EnemyManager* enemies = EnemyManager::FindInstance();
  if (!enemies) return;
  // Clamped by hand: below 1 hit point the bounds cross, and the lower one wins.
  auto hp = static_cast<float>(RoundToInt(_OverallHp * 0.5f));
  if (hp < 1) {
    hp = 1;
  } else if (hp > _OverallHp) {
    hp = _OverallHp;
  }
  const Vec2 at = Position();
  for (const float side : {-1.f, 1.f}) {
    EnemyBase* half = enemies->AddEnemy(at, _Index, hp, _OverallBulletPower, _CurrentFloorSpeed, _CurrentMovement,
                                        _CurrentFloorWeight, false, _Size - 1, 0);
    // If the manager gives no enemy for the first half, the second is not tried either.
    if (!half) return;
    const auto rise = static_cast<float>(Rng().Range(0, 2));
    MoveBy(half->node(), {side, rise - 1}, kDriftTime).Eased(Ease::OutExpo);
  }
}

void EnemyBase::CheckRemove(Vec2 cameraPosition, float distance) {
  if (_IsBoss) return;
  const Vec2 flat = Position() - cameraPosition;
  const float depth = CameraManager::kDepth;
  // The distance includes the camera's depth, so it is longer than the one on the ground. With a
  // depth of 10, an enemy 24 away on the plane counts as 26 away.
  if (std::sqrt(flat.x * flat.x + flat.y * flat.y + depth * depth) < distance) return;
  _IsDead = true;
  Destroy();
}

void EnemyBase::Destroy() {
  // Cleared before the node goes, so that warnings and lasers end through their own Destroy and
  // not merely as children of this node.
  ClearFirePoint();
  Despawn(node());
}

// Ordinary shots are not touched, because AddBullet puts them under the shared bullet parent; they
// fly on after their shooter is gone.
void EnemyBase::ClearFirePoint() {
  for (Node* child : _FirePoint.Children()) {
    if (Warning* warning = child->Get<Warning>()) {
      warning->Destroy();
    } else if (Bullet* bullet = child->Get<Bullet>()) {
      bullet->Destroy();
    } else {
      Despawn(*child);
    }
  }
}

// --- Looks.

void EnemyBase::PlayAnimation(eEnemyAnimation animation) {
  const std::string_view trigger = TriggerOf(animation);
  _BodyAnimator.SetTrigger(trigger);
  _EyeAnimator.SetTrigger(trigger);
  if (faceAnimator_) faceAnimator_->SetTrigger(trigger);
}

void EnemyBase::ResetAnimation() {
  // A trigger still waiting from the last life, such as "die", could otherwise fire after the new
  // start.
  for (const std::string_view trigger : {"start", "idle", "warning", "hit", "die", "attack_01", "attack_02"})
    _BodyAnimator.ResetTrigger(trigger);
  for (const std::string_view trigger : {"start", "idle", "warning", "hit", "die"}) _EyeAnimator.ResetTrigger(trigger);
  _BodyAnimator.SetTrigger("start");
  _EyeAnimator.SetTrigger("start");
  if (faceAnimator_) {
    faceAnimator_->ResetTriggers();
    faceAnimator_->SetTrigger("start");
  }
  _EyeAnimator.node().SetShown(_IsBoss);
}

void EnemyBase::SetAniamtionColor(bool isBoss) {
  const std::string look(_Template.look);
  const std::string boss = isBoss ? "_boss" : "";
  // The picture's name is put together from parts: a turning boss uses "enemy/", its look, "_boss"
  // and "_body", in that order.
  _BodySprite.SetSprite("enemy/" + look + boss + (_Template.turnsBody ? "_body" : ""));
  if (face_) face_->SetSprite(isBoss ? "enemy/face_boss" : "enemy/face");
  const int order = isBoss ? WorldOrder::Boss : WorldOrder::Enemy;
  node().sortingOrder = order;
  // The palette entry rides in the red channel; the pictures carry each kind's own colours, so it is kept for the
  // effects and never drawn as a tint.
  const float red =
      isBoss ? static_cast<float>(ENEMY_BOSS_COLOR) : (static_cast<float>(_EnemyColorNumber) + 0.5f) * 0.1f;
  // Colour number 3 gives a red of (3 + 0.5) * 0.1 = 0.35. Green keeps whatever value it had.
  _BodyColor = Color{red, _BodyColor.g, 0, 0};
}

// The heading points from the target back to the enemy, where its trail goes; the pictures draw the nose upward and
// the trail below, so they turn half a turn further.
void EnemyBase::RotateBoby(float angle) {
  constexpr float kPictureFacing = 180;
  heading_.rotation = angle + kPictureFacing;
}

// --- Shooting.

Bullet& EnemyBase::AddBullet(const BulletTemplate& recipe, float speed, Vec2 position, float angle, float scale) {
  return AddBullet(recipe, speed, _BulletPowerMultiply, position, angle, scale);
}

Bullet& EnemyBase::AddBullet(const BulletTemplate& recipe, float speed, float attackMultiply, Vec2 position,
                             float angle, float scale) {
  Node& parent = ObjectManager::getInstance()._BulletParent;
  Bullet& bullet = recipe.Spawn(parent, position, angle, scale);
  bullet.SetBullet(ENEMY_BULLET_TYPE, false, speed, attackMultiply, 0, attackMultiply, 0, _Param, false, this);
  return bullet;
}

Bullet& EnemyBase::AddLaser(const BulletTemplate& recipe, float angle, float seconds) {
  // Spawned on the fire point, not under the shared bullet parent, so it moves with the enemy,
  // swings when _FirePoint is rotated and is removed by ClearFirePoint.
  Bullet& laser = recipe.Spawn(_FirePoint, FirePosition(), angle, 1);
  constexpr float kLaserTick = 0.25f;
  laser.SetBullet(ENEMY_BULLET_TYPE, false, 0, 1, seconds, 1, kLaserTick, nullptr, false, this);
  return laser;
}

Routine EnemyBase::Aim(Handle<Warning> warning, float seconds, bool facing) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time().delta) {
    // The warning may end before the aiming does, so the handle is asked again each frame and a
    // missing warning is skipped.
    if (Warning* shown = warning.Get()) shown->node().SetWorldRotation(AimAngle());
    if (facing) FacePlayer();
    co_await NextFrame();
  }
}

// The first shot comes after one gap, and there is at most one shot a frame. Time beyond the gap
// is dropped: with a gap of 0.05 s and frames of 0.02 s the timer runs 0.03, 0.01, -0.01, so it
// shoots every third frame, 0.06 s apart. `shoot` is taken by value so that it lives as long as
// the coroutine.
Routine EnemyBase::Shots(int count, float gap, bool facing, std::function<void()> shoot) {
  float timer = gap;
  for (int fired = 0; fired < count;) {
    if (facing) FacePlayer();
    timer -= Time().delta;
    if (timer <= 0) {
      timer = gap;
      PlayAnimation(eEnemyAnimation::Attack_01);
      shoot();
      ++fired;
    }
    co_await NextFrame();
  }
}

Warning& EnemyBase::LineWarning(float width, float height, float angle, float seconds,
                                Warning::eWarningDirection direction) {
  return Warning::CreateWarningLine(_FirePoint, FirePosition(), width, height, angle, seconds, direction);
}

Warning& EnemyBase::CircleWarning(float scale, float seconds) {
  return Warning::CreateWarningCircle(_FirePoint, FirePosition(), scale, seconds);
}

// --- Aiming.

Vec2 EnemyBase::PlayerPosition() {
  const PlayerManager* players = PlayerManager::FindInstance();
  // Without a player manager the origin stands in, so tracking enemies head there.
  return players ? players->GetPlayerPosition() : Vec2{};
}

float EnemyBase::AimAngle() const { return Utilities::GetAngle(Position(), PlayerPosition()); }

// For the straight movements the target is a point ahead along the course, so the body faces where
// it is going and not where the player is now.
Vec2 EnemyBase::CourseTarget() const {
  switch (static_cast<eEnemyMovement>(_CurrentMovement)) {
    case eEnemyMovement::Tracking:
    case eEnemyMovement::TrackingGap: return PlayerPosition();
    case eEnemyMovement::Straight:
    case eEnemyMovement::StraightTurn: return Position() + _CurrentPoint;
  }
  return {};
}

// The arguments are the other way round from AimAngle, because RotateBoby expects the angle from
// the target back to the enemy.
void EnemyBase::FaceCourse() { RotateBoby(Utilities::GetAngle(CourseTarget(), Position())); }
void EnemyBase::FacePlayer() { RotateBoby(Utilities::GetAngle(PlayerPosition(), Position())); }

void EnemyBase::PlaySoundInView(std::string_view key) const {
  const CameraManager* camera = CameraManager::FindInstance();
  // Without a camera nothing counts as in view, so the sound is not played.
  if (camera && !camera->IsCameraOverPosition(Position())) PlaySound(key);
}

void EnemyBase::PlaySound(std::string_view key) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(key);
}

}  // namespace pellido
