// A run on a floor without germs, for the weapon tests: stand-in germs that count their hits, and weapon perks of
// one level built as the perk tables build them.
#pragma once

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run_stage.h"
#include "battle/units/ability_types.h"
#include "battle/weapons/player_weapon.h"
#include "foundation/data/performance_data.h"

namespace pellido {

// A germ that only counts what hits it.
class Target : public Unit {
 public:
  Target() {
    Collider& body = node().Add<Collider>(0.5f);
    body.layer = Layer::Enemy;
    body.owner = this;
    _NowHp = _OverallHp = 1000;
  }

  using Unit::Hit;
  void Hit(std::string_view weapon, float hit, eDamageHitType) override {
    hits.push_back({std::string(weapon), hit});
    _NowHp -= hit;
  }
  bool IsBoss() const override { return isBoss; }

  struct Struck {
    std::string weapon;
    float damage;
  };
  std::vector<Struck> hits;
  bool isBoss = false;
};

// A weapon perk of one level, built as the perk tables build one.
inline AbilityPtr WeaponPerk(std::string kind, int count, float param01, float param02 = 0, bool special = false) {
  PerformanceInfoData row;
  row.Index = 101900;
  row.Level = special ? 6 : 1;
  row.Special = special ? 1 : 0;
  row.AbilityType = eAbilityType::AddWeapon;
  row.AbilityParam = std::move(kind);
  row.ConditionType = eConditionType::CheckTimer;
  row.ConditionParam = 30;  // one volley in a test's time, unless it asks for the next
  row.ResetType = eResetType::AlwaysReady;
  row.AttackMultiply = 2;
  row.AttackDuration = 1;
  row.AttackSize = 1;
  row.BulletCount = count;
  row.BulletSpeed = 10;
  row.Param01 = param01;
  row.Param02 = param02;
  return std::make_shared<Ability>(row);
}

class WeaponTest : public ::testing::Test {
 protected:
  // A run on a floor without germs, with the starting weapon taken away again.
  WeaponTest() {
    run.StartRun();
    player._AbilityList.clear();
    for (const auto& [name, weapon] : player._DicWeapon) weapon->ResetWeapon();
    ObjectManager::getInstance().ClearBullet();
  }

  // The weapon fires in the character's next step.
  void Equip(AbilityPtr perk) {
    player.AddAbility(std::move(perk));
    run.driver.Step();
  }
  // In the enemy registry, as a real germ would be.
  Target& AddTarget(Vec2 position) {
    Target& target = EnemyManager::getInstance().node().AddChild("Germ").Add<Target>();
    target.node().position = position;
    return target;
  }
  Node& bullets() const { return ObjectManager::getInstance()._BulletParent; }
  std::vector<Bullet*> Shots() const {
    std::vector<Bullet*> shots;
    for (Node* child : bullets().Children()) shots.push_back(child->Get<Bullet>());
    return shots;
  }
  std::vector<float> Headings() const {
    std::vector<float> headings;
    for (Bullet* shot : Shots()) headings.push_back(std::round(shot->node().WorldRotation()));
    return headings;
  }

  RunStage run;
  Player& player = run.player;
};

}  // namespace pellido
