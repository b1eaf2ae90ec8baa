// The player's body: steering, being hit, the shield and dodge, healing, falling and rising again.
#include "battle/units/player.h"

#include <algorithm>

#include "backend/server_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "battle/units/unit_status.h"
#include "battle/weapons/armoury.h"
#include "battle/weapons/player_weapon.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

using eAnimation = PlayerFigure::eAnimation;

constexpr float kHitShakePower = 0.5f, kHitShakeTime = 0.25f;
constexpr float kHitInvincibleTime = 0.2f;  // long enough that one contact is one hit
constexpr float kStartParticleDelay = 1.5f;
constexpr float kHealMarkTime = 0.6f;              // the heal mark is a flash, not a state
constexpr float kHiddenJoystickAlpha = 1.f / 255;  // still takes drags, but is not seen
constexpr float kJoystickReach = 110;
constexpr int kJoystickCanvasOrder = -10;  // below every panel
constexpr int kDodgeDrawMin = 0, kDrawEnd = 100;
constexpr int kHitLineCount = 2;

void Play(std::string_view key) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(key);
}

void ShakeCamera(float power, float seconds) {
  if (CameraManager* camera = CameraManager::FindInstance()) camera->Shake(power, seconds);
}

void StopShake() {
  if (CameraManager* camera = CameraManager::FindInstance()) camera->ShakeReset();
}

float LongInvincibility() { return DataManager::getInstance()._GlobalConfigData.InvincibleLongTime; }

bool IsTutorial() {
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_IsTutorial;
}

Joystick& MakeJoystick(Node& player) {
  Node& area = player.AddCanvas("JoystickCanvas", kJoystickCanvasOrder).AddChild("Joystick").Fill();
  Node& base = area.AddChild("JoystickImage", {0, -600}, {300, 300});
  base.Add<Image>("battle/joystick_base");
  Node& knob = base.AddChild("JoystickHandleImage", {}, {140, 140});
  knob.Add<Image>("battle/joystick_knob");
  return area.Add<Joystick>(base, knob, kJoystickReach);
}

}  // namespace

Player::Player()
    : Unit(true),
      _Figure(node().AddChild("Figure").Add<PlayerFigure>()),
      _HpBar(node().AddChild("HpBar").Add<HpBar>()),
      _ItemCollectArea(node().AddChild("ItemCollectArea").Add<Collider>()),
      _Joystick(MakeJoystick(node())),
      _FirePoint(node().AddChild("FirePoint")),
      _WeaponParent(node().AddChild("Weapons")) {
  Collider& body = node().Add<Collider>(kBodyRadius);
  body.layer = Layer::Player;
  body.owner = this;
  body.listener = this;
  _ItemCollectArea.layer = Layer::PlayerCollectArea;
  _ItemCollectArea.isTrigger = true;
  _ItemCollectArea.owner = this;
  node().sortingOrder = WorldOrder::Player;
  AddPlayerWeapons(_WeaponParent, *this);
}

// --- The phases of a run.

void Player::GameReset() {
  ResetForRun();
  _Figure.SetBrightness(1);
  _Figure.Dress(GameDataManager::getInstance().GetSkinSkeletonName());
  _Figure.SetAnimation(eAnimation::Idle);
  _Figure.ReplayStartEffect();
  _Figure.PlayAnimation(eAnimation::Idle, true);
}

void Player::GameDisable() {
  ResetForRun();
  _Figure._StartParticle.Hide();
  _Figure._StartEffect.Hide();
}

void Player::ResetForRun() {
  ResetMovement();
  ResetFireSetting();
  ResetAbility();
  ResetWeapon();
  _HpBar.node().Hide();
  _CrowdControlEffect.ResetCrowdControl();
}

void Player::ResetMovement() {
  const bool isShown = GameDataManager::getInstance()._SettingData.EnableJoystick;
  _Joystick.node().alpha = isShown ? 1 : kHiddenJoystickAlpha;
  JoystickArea().Show();
}

// The joystick belongs to a run: in the lobby a drag would only show it, over the lobby's own screens.
Node& Player::JoystickArea() const { return _Joystick.node(); }

void Player::ResetFireSetting() {
  _DicWeapon.clear();
  for (Node* child : _WeaponParent.Children()) {
    if (PlayerWeapon* weapon = child->Get<PlayerWeapon>()) _DicWeapon.emplace(child->name, weapon);
  }
}

void Player::ResetAbility() {
  _Figure.HideShield();
  _AbilityList.clear();
}

void Player::ResetWeapon() {
  for (auto& [name, weapon] : _DicWeapon) weapon->ResetWeapon();
}

void Player::ResetStatus() {
  SetGlow(false);
  ResetOriginStatus();
  _ItemCollectArea.radius = _OriginItemCollectRadius;
  RefreshStatus();
  _NowHp = _OverallHp;
}

void Player::ResetOriginStatus() {
  const StatusData& config = DataManager::getInstance()._ConfigStatusData;
  const auto origin = [&](eUnitStatus status) { return config.GetConfigStatus(status); };
  _OriginHp = origin(eUnitStatus::Hp);
  _OriginBulletPower = origin(eUnitStatus::BulletPower);
  _OriginCriticalPower = origin(eUnitStatus::CriticalPower);
  _OriginCriticalPercentage = origin(eUnitStatus::CriticalPercentage);
  _OriginDefence = origin(eUnitStatus::Defence);
  _OriginDodge = origin(eUnitStatus::Dodge);
  _OriginEquipHpRate = origin(eUnitStatus::EquipHpRate);
  _OriginEquipAtkRate = origin(eUnitStatus::EquipAtkRate);
  _OriginMoveSpeed = origin(eUnitStatus::MoveSpeed);
  _OriginAttackDuration = origin(eUnitStatus::AttackDuration);
  _OriginHealItemEffectStatic = origin(eUnitStatus::HealItemEffectStatic);
  _OriginHealItemEffectPercentage = origin(eUnitStatus::HealItemEffectPercentage);
  _OriginBossDamageRate = origin(eUnitStatus::BossDamageRate);
  _OriginBossDropEquipRate = origin(eUnitStatus::BossDropEquipRate);
  _OriginDamageAtkRate = origin(eUnitStatus::DamageAtkRate);
  _OriginDamageHitRate = origin(eUnitStatus::DamageHitRate);
  _OriginItemCollectRadius = origin(eUnitStatus::ItemCollectRadius);
  _OriginBulletSpeedRate = origin(eUnitStatus::BulletSpeedRate);
  _OriginBulletSizeRate = origin(eUnitStatus::BulletSizeRate);
  _OriginAbilityTimerRate = origin(eUnitStatus::AbilityTimerRate);
}

void Player::GameStart() {
  _IsDead = _IsInvi = false;
  _InvincibleTimer = 0;
  _HpBar.node().Show();
  HpUpdate();
  ClearCrowdControl();
  _Figure._StartParticle.Show();
  _Figure.PlayAnimation(eAnimation::Idle, true);
}

void Player::GameFinish() {
  JoystickArea().Hide();
  _HpBar.node().Hide();
  _Figure.SetBrightness(1);
  _Figure._StartEffect.Hide();
}

void Player::GameRoutine() {
  RefreshStatus();
  RefreshAbility();
  Invincible();
  CrowdControl();
  Move(IsMoveBlock());
  KeepInsideArena();
  Fire();
  HpUpdate();
  AnimationUpdate();
}

// --- Steering.

void Player::Move(bool isMoveBlock) {
  const PlayerManager* manager = PlayerManager::FindInstance();
  if (_IsDead || isMoveBlock || !_Joystick.IsDragging() || !manager || !manager->_IsMove) return;
  const float dt = Time().delta;
  const Vec2 wanted = _Joystick.Direction() * (_OverallMoveSpeed * dt * kSpeedPerMoveSpeed);
  const Vec2 step = BackgroundManager::SlideAlongWalls(Position(), wanted);
  node().position += step;
  if (CameraManager* camera = CameraManager::FindInstance()) camera->FocusPlayerForBackground(Position());
  if (step != Vec2{}) CheckAbility(eConditionType::MovePlayer, dt);
  _Figure.Face(step);
}

// The crowd shoves the player about, but the walls hold: a shove that crossed one is undone.
void Player::KeepInsideArena() {
  constexpr float kInside = 0.01f;  // a point on a wall counts as beyond it
  const Vec2 at = Position();
  const Vec2 held{std::clamp(at.x, BackgroundManager::_Left + kInside, BackgroundManager::_Right - kInside),
                  std::clamp(at.y, BackgroundManager::_Down + kInside, BackgroundManager::_Up - kInside)};
  if (held != at) node().SetWorldPosition(held);
}

// --- Invincibility.

void Player::Invincible() {
  if (!_IsInvi || _InvincibleTimer <= 0) return;
  _InvincibleTimer -= Time().delta;
  // Blinks ten times a second, unless it glows.
  if (!_IsInviEffect) _Figure.SetBrightness(RoundToInt(_InvincibleTimer * 10) % 2 != 0 ? 1 : 0.5f);
  if (_InvincibleTimer <= 0) {
    _IsInvi = false;
    _Figure.SetBrightness(1);
    if (_IsInviEffect) SetGlow(false);
  }
}

void Player::SetInvincible(float time, bool isEffect) {
  const ServerManager* server = ServerManager::FindInstance();
  const bool isLive = !server || server->_Flag == ServerManager::eServerFlagType::Live;
  if (_InvincibleMode() && !isLive) return;
  if (_IsInvi && _InvincibleTimer >= time) return;
  _InvincibleTimer = time;
  _IsInvi = time > 0;
  if (time <= 0) {
    _Figure.SetBrightness(1);
    _Figure.SetAnimation(eAnimation::Idle);
  }
  SetGlow(isEffect);
}

void Player::SetGlow(bool isOn) {
  _IsInviEffect = isOn;
  _Figure.SetGlow(isOn);
}

// --- Hit points.

void Player::Hit(std::string_view, float hit, eDamageHitType type) {
  if (_IsDead || _IsInvi) return;
  // Between a boss's fall and its reward nothing may take the win away, or pay it twice.
  if (const IngameManager* ingame = IngameManager::FindInstance(); ingame && ingame->IsBossBeaten()) return;
  ShakeCamera(kHitShakePower, kHitShakeTime);
  if (CheckPerformance(eAbilityType::AddShield)) {
    _Figure.PlayAnimation(eAnimation::Hit, true);
    SetInvincible(LongInvincibility(), false);
    CheckAbility(eConditionType::HitShield, 0);
    return;
  }
  if (Dodges()) {
    if (ObjectManager* objects = ObjectManager::FindInstance()) {
      objects->CreateDamageHit(Position(), 0, eDamageHitType::Miss, true);
    }
  } else {
    TakeDamage(hit, type);
    if (_NowHp <= 0) {
      _NowHp = 0;
      if (Dead()) return;
    }
  }
  Flinch();
}

bool Player::Dodges() const {
  const IngameManager* ingame = IngameManager::FindInstance();
  if (ingame && ingame->_CurrentFloorIndex == IngameManager::kTutorialFloor) return false;
  return _OverallDodge >= static_cast<float>(Rng().Range(kDodgeDrawMin, kDrawEnd));
}

void Player::TakeDamage(float hit, eDamageHitType type) {
  const float h = _OverallDamageHitRate * 0.01f * hit;
  // Defence can bring a hit down to 1 but never below, and never raises one.
  const float damage = std::max(1.f, std::min(std::floor(h - _OverallDefence), std::floor(h)));
  _NowHp -= damage;
  if (ObjectManager* objects = ObjectManager::FindInstance()) objects->CreateDamageHit(Position(), damage, type, true);
}

void Player::Flinch() {
  Play("damage");
  GameDataManager::Haptic(services::HapticPreset::MediumImpact);
  PlayBubble(Tr(Rng().Range(0, kHitLineCount) == 0 ? "Dialog/Pellido_Hit_00" : "Dialog/Pellido_Hit_01"), false);
  _Figure.PlayAnimation(eAnimation::Hit, true);
  SetInvincible(kHitInvincibleTime, false);
  CheckAbility(eConditionType::HitPlayer, 0);
  CheckAbility(eConditionType::HitPlayerPercentage, 0);
}

bool Player::Dead() {
  if (_IsDead) return true;
  if (!CheckAbility(eConditionType::EndurePlayer, 0).empty()) {
    SetInvincible(LongInvincibility(), true);
    _NowHp = 1;
    StopShake();
    return false;
  }
  if (!CheckAbility(eConditionType::DeadPlayer, 0).empty()) {
    SetInvincible(LongInvincibility(), true);
    RiseAgain();
    return false;
  }
  if (IsTutorial()) {
    _NowHp = 1;
  } else {
    _IsDead = true;
    if (IngameManager* ingame = IngameManager::FindInstance()) ingame->GameOver();
  }
  _Figure.SetAnimation(eAnimation::Idle);
  _Figure.PlayAnimation(eAnimation::Defeat, false);
  Play("defeat_page");
  return true;
}

void Player::RiseAgain() {
  _Figure.ReplayStartEffect();
  CallLater(kStartParticleDelay, [this] { _Figure._StartParticle.Show(); });
  _Figure.PlayAnimation(eAnimation::Idle, true);
  Play("revive");
  StopShake();
}

void Player::Heal(float heal, bool isItem) {
  if (_IsDead) return;
  if (isItem) heal += _OverallHealItemEffectStatic;
  _NowHp = std::min(_OverallHp, _NowHp + heal);
  _CrowdControlEffect.RemoveCrowdControlEffect(eCrowdControl::Heal);
  _CrowdControlEffect.CreateCrowdControlEffect(eCrowdControl::Heal);
  CallLater(kHealMarkTime, [this] {
    const bool isHealing =
        std::ranges::any_of(_CrowdControlList, [](const auto& entry) { return entry._Type == eCrowdControl::Heal; });
    if (!isHealing) _CrowdControlEffect.RemoveCrowdControlEffect(eCrowdControl::Heal);
  });
  Play("recovery");
  if (ObjectManager* objects = ObjectManager::FindInstance()) {
    objects->CreateDamageHit(Position(), heal, eDamageHitType::Heal, true);
  }
}

void Player::HealPercenpage(float percentage, bool isItem) {
  if (isItem) percentage += _OverallHealItemEffectPercentage;
  Unit::HealPercenpage(percentage, isItem);
}

void Player::HealApplyAbility() {
  if (_IsDead) return;
  const float before = _OverallHp;
  RefreshStatus();
  _NowHp = std::min(_OverallHp, _NowHp + (_OverallHp - before));
}

void Player::Resurrection(float hpPercentage) {
  _NowHp = _OverallHp * hpPercentage / 100;
  SetInvincible(LongInvincibility(), true);
  RiseAgain();
  _IsDead = false;
  PlayBubble(Tr("Dialog/Pellido_Revival_00"), true);
}

void Player::Victory() {
  _Figure.SetAnimation(eAnimation::Idle);
  _Figure.PlayAnimation(eAnimation::Victory, false);
  Play("victory_page");
}

void Player::HpUpdate() {
  _HpBar.RefreshPlayerHp(_OverallHp, _NowHp);
  CheckAbility(eConditionType::UnderPlayerHpStatic, _NowHp);
  CheckAbility(eConditionType::UnderPlayerHpPercentage, HpPercentage());
}

void Player::AnimationUpdate() {
  if (!_IsInvi) _Figure.FadeOutHit();
}

// --- Touching enemies.

void Player::OnCollisionStay(Collider& other) {
  if (_IsDead || _IsInvi || !node().IsShown() || !(other.layer & Layer::Enemy)) return;
  Unit* enemy = dynamic_cast<Unit*>(other.owner);
  if (enemy && !enemy->_IsDead) Hit("EnemyCollision", *enemy, enemy->_CollisionPowerMultiply());
}

// --- Odds and ends.

void Player::PlayBubble(const std::string& text, bool isOverride) {
  if (UIIngamePanel* hud = UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame)) {
    hud->PlayPellidoBubble(text, isOverride);
  }
}

void Player::IdleStart() { _Figure.PlayAnimation(eAnimation::Idle, true); }

void Player::InvincibleMode() {
  if (_InvincibleMode()) {
    _IsInvi = false;
  } else {
    _IsInvi = true;
    _InvincibleTimer = 0;
  }
  _Figure.SetBrightness(1);
  _Figure.SetAnimation(eAnimation::Idle);
}

void Player::AttackBlockMode() {
  if (IsAttackBlock()) {
    RemoveCrowdControl(eCrowdControl::FireBlock);
  } else {
    AddCrowdControl(eCrowdControl::FireBlock, CrowdControl::kEndless, eCrowdControlCondition::AddItem);
  }
  _AttackBlockMode = IsAttackBlock();
}

}  // namespace pellido
