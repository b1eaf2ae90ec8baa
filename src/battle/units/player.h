// The unit that the player steers. player.cpp moves, hurts, heals and revives it; player_abilities.cpp fires the
// triggers of the abilities it holds, carries out their effects and works its stats out from them.
#pragma once

#include "battle/units/ability.h"
#include "battle/units/player_figure.h"
#include "battle/units/unit.h"

namespace pellido {

class HpBar;
class PlayerWeapon;

class Player : public Unit, private ContactListener, private AbilityHolder {
 public:
  // Which value of a weapon or an ability a parameter effect changes.
  enum class eParam { None, Param01, Param02, Param03, AttackMultiply };

  static constexpr float kBodyRadius = 0.35f;
  static constexpr float kSpeedPerMoveSpeed = 5;  // world units a second

  Player();

  bool _AttackBlockMode = false;
  bool _IsInviEffect = false;
  PlayerFigure& _Figure;
  HpBar& _HpBar;
  std::vector<AbilityPtr> _AbilityList;
  Collider& _ItemCollectArea;
  // The rates are percentages.
  float _OverallEquipHpRate = 0, _OriginEquipHpRate = 0;
  float _OverallEquipAtkRate = 0, _OriginEquipAtkRate = 0;
  float _OverallHealItemEffectStatic = 0, _OriginHealItemEffectStatic = 0;
  float _OverallHealItemEffectPercentage = 0, _OriginHealItemEffectPercentage = 0;
  float _OverallBossDamageRate = 0, _OriginBossDamageRate = 0;
  float _OverallBossDropEquipRate = 0, _OriginBossDropEquipRate = 0;
  float _OverallDamageAtkRate = 0, _OriginDamageAtkRate = 0;
  float _OverallDamageHitRate = 0, _OriginDamageHitRate = 0;
  float _OverallItemCollectRadius = 0, _OriginItemCollectRadius = 0;
  float _OverallBulletSpeedRate = 0, _OriginBulletSpeedRate = 0;
  float _OverallBulletSizeRate = 0, _OriginBulletSizeRate = 0;
  float _OverallAbilityTimerRate = 0, _OriginAbilityTimerRate = 0;
  Joystick& _Joystick;
  Node& _FirePoint;
  Node& _WeaponParent;
  std::map<std::string, PlayerWeapon*, std::less<>> _DicWeapon;

  // --- The phases of a run.
  void GameDisable();
  void GameReset();
  void ResetStatus();
  void GameStart();
  void GameRoutine();
  void GameFinish();

  // --- Hit points.
  using Unit::Hit;
  void Hit(std::string_view weapon, float hit, eDamageHitType type) override;
  // False when an ability saved the player.
  bool Dead();
  void Heal(float heal, bool isItem) override;
  void HealPercenpage(float percentage, bool isItem) override;
  void HealApplyAbility();
  void Resurrection(float hpPercentage);
  void Victory();
  void SetInvincible(float time, bool isEffect);

  // --- Abilities.
  // Fires a trigger, and returns the abilities that it set off and whose chance let them act.
  std::vector<AbilityPtr> CheckAbility(eConditionType type, float param);
  void AddAbility(AbilityPtr ability);
  // Tells whether the ability's chance let it act; a failed one is used up without effect.
  bool ApplyAbility(AbilityPtr ability);
  void UsedAbility(Ability& ability);
  // Uses up every applied ability with this effect, and tells whether there was one.
  bool CheckPerformance(eAbilityType type);
  void ChoosePerformance(int index, int level);
  void RefreshAbility();
  void RefreshStatus() override;
  float GetOriginStatus(eUnitStatus status) const override;
  float OverallStatus(eUnitStatus status) const override;
  float GetWeaponParam(std::string_view weapon, eParam param) const;
  float GetAbilityParam(int index, int num, eParam param) const;

  // --- Weapons.
  void Fire();
  void FireAddWeapon(std::string_view weaponType, bool isForceFire);
  PlayerWeapon* GetWeapon(std::string_view name) const;
  // -1 when there is no such weapon.
  int GetWeaponNum(std::string_view name) const;

  Joystick& GetJoystick() const { return _Joystick; }
  void PlayBubble(const std::string& text, bool isOverride);
  void IdleStart();
  // Places and fills the hit-point bar; the battle tutorial calls it while it moves the player by hand.
  void HpUpdate();

  // --- Debug switches.
  void InvincibleMode();
  bool _InvincibleMode() const { return _IsInvi && _InvincibleTimer == 0; }
  void AttackBlockMode();
  bool IsAttackBlock() const { return IsFireBlock(); }

 private:
  void OnCollisionEnter(Collider& other) override { OnCollisionStay(other); }
  void OnCollisionStay(Collider& other) override;

  void Invincible();
  void Move(bool isMoveBlock);
  void KeepInsideArena();
  void AnimationUpdate();

  bool Dodges() const;
  void TakeDamage(float hit, eDamageHitType type);
  void Flinch();
  void RiseAgain();
  void SetGlow(bool isOn);

  void ResetForRun();
  void ResetMovement();
  Node& JoystickArea() const;
  void ResetFireSetting();
  void ResetAbility();
  void ResetWeapon();
  void ResetOriginStatus();

  void CarryOut(Ability& ability, int slot);
  float AbilityTimerRate() const override;
  float HpPercentage() const override;
  int AttackCount() const override;
  int KillCount() const override;
  float DelayAbilityTimer() const override;
  void RaiseTrigger(eConditionType type, float value) override;
  void Loot(std::string_view kind, int amount, int index);
  PlayerWeapon* WeaponInUse(std::string_view name) const;
};

}  // namespace pellido
