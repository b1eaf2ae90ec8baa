// The run's HUD and the level-up token's roulette, in a run on the shipped tables.
#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "gallery/gallery.h"
#include "support/hud_stage.h"

namespace pellido {
namespace {

struct HudGallery {
  Driver driver;
  HudStage run{driver, [] { DataManager::getInstance().LoadTables(); }};

  HudGallery() {
    Terms().SetLanguage(LanguageCode(GalleryLanguage()));
    GameDataManager& save = GameDataManager::getInstance();
    save._SaveData.Nickname = "Mira";
    save._SaveData.Ap = 30;
    run.StartRun();
  }

  // A minute into the floor, a few levels up, with a haul of kills and gold.
  void PlayAWhile() {
    IngameManager& ingame = run.ingame;
    ingame._CurrentGameTimerSec = 83;
    ingame.SetPerformanceLevel(3);
    ingame.AddPerformanceExp(18);
    ingame._CurrentKillEnemyCount = 146;
    ingame.AddDropItem(Item(eItem::Gold, 1250, 0, 1));
    driver.RunFor(1);
  }
};

}  // namespace

TEST(Gallery, Ingame) {
  HudGallery game;
  game.driver.RunFor(0.5f);
  SnapPanel(game.driver, ePanelId::Ingame, "Start");

  game.PlayAWhile();
  game.run.hud.PlayPellidoBubble(Tr("Dialog/Pellido_Hit_01"), true);
  ObjectManager& objects = ObjectManager::getInstance();
  const Vec2 player = game.run.players.GetPlayerPosition();
  objects.CreateCollectItemEffect(eItem::Gold, 0, player + Vec2{-2, -2.5f});
  objects.CreateCollectItemEffect(eDropItem::PerformanceExp_Large, player + Vec2{2.2f, -1.5f});
  game.driver.RunFor(0.45f);
  SnapPanel(game.driver, ePanelId::Ingame, "Playing");

  game.driver.RunFor(1);
  game.run.hud.PlayIngameWhiteOutScreen(0.5f);
  game.driver.RunFor(0.16f);
  SnapPanel(game.driver, ePanelId::Ingame, "Bomb");

  game.run.ingame._CurrentFloorType = eFloorType::FinalBoss;
  game.run.hud.SetBossProgressActive(true, false);
  game.run.hud.SetBossAlarmActive(true);
  game.driver.RunFor(0.5f);
  SnapPanel(game.driver, ePanelId::Ingame, "BossAlarm");
  game.run.hud.SetBossAlarmActive(false);
  game.driver.RunFor(0.6f);
  SnapPanel(game.driver, ePanelId::Ingame, "BossBar");
}

TEST(Gallery, TokenPerformance) {
  HudGallery game;
  game.run.GivePerformance(101001, 3);
  game.run.GivePerformance(102001, 2);
  game.run.GivePerformance(101002, 4);
  game.run.GivePerformance(102003, 1);
  game.run.ingame.StartPerformanceToken();
  game.run.stage.Settle();
  game.driver.RunFor(0.5f);
  SnapPanel(game.driver, ePanelId::TokenPerformance);

  game.driver.Tap("TokenPerformance/Tap");
  game.driver.RunFor(1.2f);
  SnapPanel(game.driver, ePanelId::TokenPerformance, "Spinning");
  UITokenPerformancePanel& token = game.run.token;
  game.driver.RunUntil([&] { return token._ResultContent.interactable; }, 6);
  game.driver.RunFor(0.5f);
  SnapPanel(game.driver, ePanelId::TokenPerformance, "Landed");
}

}  // namespace pellido
