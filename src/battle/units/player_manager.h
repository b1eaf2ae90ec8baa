// Owns the player, and is how the rest of the battle reaches it.
#pragma once

#include "battle/units/player.h"
#include "foundation/singleton.h"

namespace pellido {

class PlayerManager : public Singleton<PlayerManager> {
 public:
  PlayerManager();

  Player& _Player;
  bool _IsMove = false;

  void GameDisable() { _Player.GameDisable(); }
  void GameReset();
  void GameStart();
  void GameRoutine() { _Player.GameRoutine(); }
  void GameFinish();

  Player& GetPlayer() const { return _Player; }
  Vec2 GetPlayerPosition() const { return _Player.Position(); }
  // What the abilities' hit-point rules read; 0 before the stats are worked out.
  float GetPlayerHpPercentage() const { return _Player._OverallHp > 0 ? _Player._NowHp / _Player._OverallHp * 100 : 0; }
  int GetWeaponNum(std::string_view weapon) const { return _Player.GetWeaponNum(weapon); }

  void ResetPlayerPosition(bool isSmmoth) { SetPlayerPosition({}, isSmmoth); }
  void SetPlayerPosition(Vec2 position, bool isSmmoth);
  // Stopping also lets go of the joystick, so steering again takes a new drag.
  void SetPlayerMove(bool isMove);
  // Keeps the player between the arena's sides while the run starts.
  void ZoomPlayerPosition();

  void ChoosePerformance(int index, int level) { _Player.ChoosePerformance(index, level); }
  void KillEnemy(int count, bool isBoss);

 private:
  void AddStartingAbilities();
  Routine HoldInsideArena();
};

}  // namespace pellido
