// The run's HUD and the level-up token's roulette, in a run on the shipped tables.
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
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
    run.players.GetPlayer().InvincibleMode();  // the germs must not end the run before every picture is taken
  }

  // The germs push the player about, and the camera follows only its steps: bring it back into view.
  void Frame() {
    CameraManager::getInstance().FocusPlayerForBackground(run.players.GetPlayerPosition());
    driver.Step();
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

  // A field pickup announced far off to the right.
  CameraManager& camera = CameraManager::getInstance();
  game.run.hud.SetDropItemPosition(eDropItem::Magnet, camera._CameraPosition() + Vec2{14, 5}, 5, {});
  game.driver.RunFor(0.3f);
  game.Frame();
  SnapPanel(game.driver, ePanelId::Ingame, "Pointer");

  // Just before the floor's mid boss.
  IngameManager& ingame = game.run.ingame;
  EnemyManager& enemies = EnemyManager::getInstance();
  ingame.SetGameTimer(2, 29);
  game.driver.RunUntil([&] { return game.run.hud._BossAlarmAnimation.IsShown(); }, 10);
  game.driver.RunFor(0.5f);
  game.Frame();
  SnapPanel(game.driver, ePanelId::Ingame, "BossAlarm");
  game.driver.RunUntil([&] { return enemies.GetBoss() && enemies._EnemyParent.IsShownSelf(); }, 15);
  game.driver.RunFor(0.8f);
  game.Frame();
  SnapPanel(game.driver, ePanelId::Ingame, "BossBar");
  camera.FocusPlayerForBackground(enemies.GetPositionBoss() + Vec2{-9, -14});
  game.driver.Step();
  SnapPanel(game.driver, ePanelId::Ingame, "BossPointer");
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
