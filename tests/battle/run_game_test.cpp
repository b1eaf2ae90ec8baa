// Whole runs of the real game, from the lobby's Start to the result and back, played by the bot through the joystick
// and taps alone.
#include <cstdlib>

#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/scene_ids.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/run_bot.h"

namespace pellido {
namespace {

IngameManager& Ingame() { return IngameManager::getInstance(); }

TEST(RunGameTest, ADodgingBotWinsFloorOneAndTheSaveKeepsWhatItWon) {
  Game game;
  ComeHome(game);
  GameDataManager& save = GameDataManager::getInstance();
  const int gold = save._SaveData.Gold;
  const auto account = [&] { return std::pair(save._SaveData.Level, save._SaveData.Exp); };
  const auto before = account();
  StartTheFloor(game);
  RunBot bot(game);
  bot.PlayToResult();
  EXPECT_TRUE(Ingame()._CurrentIsVictory);
  EXPECT_GT(bot.perkChoices, 0);
  EXPECT_EQ(bot.reviveOffers, 0);
  EXPECT_GT(Ingame()._CurrentKillEnemyCount, 50);
  // About five minutes of play.
  EXPECT_GT(bot.secondsPlayed, 4 * 60);
  EXPECT_LT(bot.secondsPlayed, 7 * 60);
  game.RunFor(1);
  const int wonGold = save._SaveData.Gold;
  const auto won = account();
  EXPECT_GT(wonGold, gold);
  EXPECT_GT(won, before);
  EXPECT_EQ(save.GetUnlockedFloor(), 2);
  EXPECT_FALSE(fakes::FakeServices().attribution->tokens.empty()) << "the floor clear is reported";
  bot.LeaveResult();
  game.RunUntil(IsAtHome, 10);

  game.KillAndRelaunch();
  game.RunUntil([&] { return game.CanTap("GuestLogin") || IsRouted(); }, 60);
  if (!IsRouted()) {
    game.Tap("GuestLogin");
    game.RunUntil(IsRouted, 60);
  }
  const GameDataManager& again = GameDataManager::getInstance();
  EXPECT_EQ(again._SaveData.Gold, wonGold);
  EXPECT_EQ(std::pair(again._SaveData.Level, again._SaveData.Exp), won);
  EXPECT_EQ(again.GetUnlockedFloor(), 2);
  EXPECT_GE(again._SaveData.ClearedWave, 1010);
}

// Paid in gems or by watching the house advert to its end, as a player would.
TEST(RunGameTest, ABotThatStandsStillDiesTakesTheOneReviveDiesAgainAndGoesHome) {
  for (const RunBot::eRevive revive : {RunBot::eRevive::Gems, RunBot::eRevive::Advert}) {
    SCOPED_TRACE(revive == RunBot::eRevive::Gems ? "gems" : "advert");
    Game game;
    ComeHome(game);
    StartTheFloor(game);
    RunBot bot(game, RunBot::eSteering::StandStill, revive);
    bot.PlayToResult();
    EXPECT_FALSE(Ingame()._CurrentIsVictory);
    EXPECT_EQ(bot.reviveOffers, 1);
    EXPECT_TRUE(Ingame()._IsResurrectionUse);
    EXPECT_EQ(bot.advertsWatched, revive == RunBot::eRevive::Advert ? 1 : 0);
    bot.LeaveResult();
    game.RunUntil(IsAtHome, 10);
    EXPECT_EQ(GameDataManager::getInstance().GetUnlockedFloor(), 1);
    EXPECT_FALSE(game.IsShown("JoystickCanvas/Joystick/JoystickImage")) << "the lobby covers the arena";
  }
}

// Every passive perk of the shipped tables raises its stat from the moment it is chosen.
TEST(RunGameTest, APassivePerkTakesHoldWhenChosen) {
  Game game;
  ComeHome(game);
  StartTheFloor(game);
  Player& player = PlayerManager::getInstance().GetPlayer();
  const float hp = player._OverallHp, power = player._OverallBulletPower;
  PlayerManager::getInstance().ChoosePerformance(102003, 1);  // Thick Coat: hit points +10%
  PlayerManager::getInstance().ChoosePerformance(102001, 2);  // power +20%
  player.RefreshStatus();
  EXPECT_FLOAT_EQ(player._OverallHp, hp * 1.1f);
  EXPECT_FLOAT_EQ(player._OverallBulletPower, power * 1.2f);
}

// Floor 1's balance, over several seeds: a bot that keeps moving usually wins in about five minutes, and one that
// stands still always loses.
struct Outcome {
  bool isVictory = false;
  float seconds = 0;
};
Outcome PlayFloorOne(uint64_t seed, RunBot::eSteering steering) {
  Game game(seed);
  ComeHome(game);
  StartTheFloor(game);
  RunBot bot(game, steering);
  bot.PlayToResult();
  if (std::getenv("PELLIDO_BALANCE_LOG"))
    std::printf("floor 1 %s seed %llu: %s in %.0f s\n", steering == RunBot::eSteering::Dodge ? "dodging" : "standing",
                static_cast<unsigned long long>(seed), Ingame()._CurrentIsVictory ? "won" : "lost", bot.secondsPlayed);
  return {Ingame()._CurrentIsVictory, bot.secondsPlayed};
}

TEST(RunGameTest, FloorOneIsWonByMovingInAboutFiveMinutesAndLostByStandingStill) {
  std::vector<float> wins;
  for (uint64_t seed = 101; seed <= 106; ++seed) {
    const Outcome outcome = PlayFloorOne(seed, RunBot::eSteering::Dodge);
    if (outcome.isVictory) wins.push_back(outcome.seconds);
  }
  ASSERT_GE(wins.size(), 4u);
  std::ranges::sort(wins);
  const float median = wins[wins.size() / 2];
  EXPECT_GT(median, 4 * 60);
  EXPECT_LT(median, 6.5f * 60);
  for (uint64_t seed = 201; seed <= 203; ++seed) {
    EXPECT_FALSE(PlayFloorOne(seed, RunBot::eSteering::StandStill).isVictory) << seed;
  }
}

// Two games on the same seed, played by the same bot: every frame the same, so the same numbers at the end.
std::string PlayAMinute(uint64_t seed) {
  Game game(seed);
  ComeHome(game);
  StartTheFloor(game);
  RunBot bot(game);
  for (int frame = 0; frame < 60 * 60; ++frame) bot.Step();
  return RunDigest();
}

TEST(RunGameTest, TheSameSeedPlaysTheSameRun) {
  const std::string first = PlayAMinute(21);
  EXPECT_EQ(PlayAMinute(21), first);
  EXPECT_NE(PlayAMinute(22), first) << "the seed matters: " << first;
}

}  // namespace
}  // namespace pellido
