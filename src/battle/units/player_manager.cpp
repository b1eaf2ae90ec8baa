/*
 * Passes the run's phases on to the one Player it creates, and turns the saved gear into that
 * player's first abilities. GameStart fills in the abilities before it resets the status and
 * starts the player. During the run it moves the player, holds it between the arena's sides and
 * reports kills to the ability conditions.
 */
#include "battle/units/player_manager.h"

#include "battle/run/background_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {
namespace {

constexpr float kSmoothMoveTime = 1;
constexpr float kHoldInsideTime = 1.5f;  // while the start zoom opens the view
constexpr int kWeaponPerkLevel = 1;

}  // namespace

PlayerManager::PlayerManager() : _Player(node().AddChild("Player").Add<Player>()) {}

void PlayerManager::GameReset() {
  _Player.GameReset();
  _Player.ResetStatus();
}

void PlayerManager::GameStart() {
  // Has to come first, so that the two calls below already find the abilities in place.
  AddStartingAbilities();
  _Player.ResetStatus();
  _Player.GameStart();
}

void PlayerManager::GameFinish() {
  _Player.ResetStatus();
  _Player.GameFinish();
}

void PlayerManager::AddStartingAbilities() {
  const DataManager& data = DataManager::getInstance();
  const GameDataManager& save = GameDataManager::getInstance();
  constexpr int kFirstPart = 1, kPartCount = 8;  // every eEquipmentPart, None included
  // The weapon perk of the highest part that carries one, else the default.
  int weapon = data._GlobalConfigData.DefaultPerformanceIndex;
  for (int part = kFirstPart; part <= kPartCount; ++part) {
    // An index of 0 means the part carries no weapon. Later parts overwrite earlier ones: with
    // weapons on parts 2 and 5, part 5's is used.
    if (const int index = save.GetEquipmentWeaponIndex(static_cast<eEquipmentPart>(part)); index != 0) weapon = index;
  }
  _Player.AddAbility(
      std::make_shared<Ability>(data._DicPerformanceInfoData.At(PerformanceInfoData::KeyOf(weapon, kWeaponPerkLevel))));
  for (int part = kFirstPart; part <= kPartCount; ++part) {
    for (AbilityPtr& ability : save.GetEquipmentAbilityList(static_cast<eEquipmentPart>(part))) {
      _Player.AddAbility(std::move(ability));
    }
  }
  for (AbilityPtr& ability : save.GetGrowthAbilityList()) _Player.AddAbility(std::move(ability));
  // The skin's ability may be null, and is then left out.
  if (AbilityPtr skin = save.GetSkinAbility()) _Player.AddAbility(std::move(skin));
}

void PlayerManager::SetPlayerPosition(Vec2 position, bool isSmmoth) {
  if (isSmmoth) {
    // The glide takes time, so the position read right after this call need not be the target yet.
    MoveTo(_Player.node(), position, kSmoothMoveTime);
  } else {
    _Player.node().position = position;
  }
}

void PlayerManager::SetPlayerMove(bool isMove) {
  _IsMove = isMove;
  if (!isMove) _Player.GetJoystick().Release();
}

void PlayerManager::ZoomPlayerPosition() { Start(HoldInsideArena()); }

Routine PlayerManager::HoldInsideArena() {
  // Clamps before the first wait, so the player is inside from the first step. The sides are read
  // anew on each pass, which lets the clamp follow them if they move; y is left alone.
  for (float held = 0; held < kHoldInsideTime; held += Time().delta) {
    Node& player = _Player.node();
    if (player.position.x >= BackgroundManager::_Right) player.position.x = BackgroundManager::_Right;
    if (player.position.x <= BackgroundManager::_Left) player.position.x = BackgroundManager::_Left;
    co_await NextFrame();
  }
}

// A boss counts only towards KillBoss, not towards the two ordinary kill conditions.
void PlayerManager::KillEnemy(int count, bool isBoss) {
  if (isBoss) {
    _Player.CheckAbility(eConditionType::KillBoss, static_cast<float>(count));
  } else {
    _Player.CheckAbility(eConditionType::KillEnemyCount, static_cast<float>(count));
    // The percentage condition gets 0 in place of the count.
    _Player.CheckAbility(eConditionType::KillEnemyPercentage, 0);
  }
}

}  // namespace pellido
