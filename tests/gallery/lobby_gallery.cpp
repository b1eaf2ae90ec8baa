#include "foundation/data/data_manager.h"
#include "gallery/gallery.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

// A player a few floors in: some gold and gems, a chest waiting, a campaign running and two deals on sale.
void FillLobby() {
  GameDataManager& save = GameDataManager::getInstance();
  save._TutorialData.PrologLevel = 6;
  save._SaveData.Nickname = "Mina";
  save._SaveData.Gold = 12450;
  save._SaveData.Gem = 320;
  save._SaveData.Level = 7;
  save._SaveData.UnlockedFloor = 3;
  save._SaveData.SelectedFloor = 3;
  save._SaveData.ClearedWave = 3004;
  save._CollectedFloorRewards = {101, 102, 103, 201, 202, 203};
  Terms().SetLanguage(LanguageCode(GalleryLanguage()));

  // The stage's floors carry test titles; the page shows the game's own.
  DataManager& tables = DataManager::getInstance();
  for (auto& [floor, info] : tables._DicFloorInfoData) {
    info.LocalKey_Title = Format("Floor/Title_{0}", floor);
    info.LocalKey_Exp = Format("Floor/Exp_{0}", floor);
  }

  // A festival that was attended today, and a deal for the floor that beat the player, with hours to go.
  AttendanceData day;
  day.Index = 1;
  day.Status = 1;
  day.OS = "AOS";
  day.Type = 1;
  day.Icon = 1;
  day.StartDate = kTestStart.AddDays(-3);
  day.EndDate = kTestStart.AddDays(4);
  day.Type_0 = eItem::Gem;
  day.Amount_0 = 30;
  tables._DicAttendanceData.Add(day.Index, day);
  save._AttendanceData.SetLastAttendDate(1, kTestStart);
  for (const int deal : {1001001, 1004001}) {
    ShopData row;
    row.ProductId = deal;
    row.Status = 1;
    row.BuyLimit = 1;
    tables._DicShopData.Add(deal, row);
    save._ShopTimers.Add(deal, ShopTimerData(deal, kTestStart.AddHours(deal == 1001001 ? -2 : -23.5), 24, 3));
  }
}

}  // namespace

// The real game, from the splash through a guest's sign-in, a few floors in.
TEST(Gallery, Lobby) {
  Game game;
  SignInAsNewGuest(game);
  Terms().SetLanguage(LanguageCode(GalleryLanguage()));
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 60);
  Snap(game, "Lobby_DueDateReward");
  game.Tap("Reward/Confirm");
  // The day's check-ins open over the lobby and hand out their gifts; the page is of the lobby behind them.
  CloseFirstAttendance(game);

  GameDataManager& save = GameDataManager::getInstance();
  save._SaveData.Nickname = "Mina";
  save._SaveData.Gold = 12450;
  save._SaveData.UnlockedFloor = save._SaveData.SelectedFloor = 3;
  save._SaveData.ClearedWave = 3004;  // the first chest of floor 3 is reached
  save._SaveData.Level = 7;
  save._SaveData.Exp = 300;
  save._CollectedFloorRewards = {101, 102, 103, 201, 202, 203};
  Terms().SetLanguage(LanguageCode(GalleryLanguage()));
  UIManager& ui = UIManager::getInstance();
  // The top bar reads the saved level each time it shows, as it does when a run hands back to the lobby.
  ui.ActiveLobbyBar(false);
  ui.ActiveLobbyBar(true);
  UILobbyPanel& lobby = *ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby);
  lobby.RefreshFloor();
  game.RunFor(4);
  Snap(game, "Lobby");
}

// Deals on sale and a festival running, from the lobby's own stage.
TEST(Gallery, LobbyDeals) {
  Driver driver;
  LobbyStage stage(driver, FillLobby);
  stage.WaitForFirstVisit();
  driver.RunFor(1);
  Snap(driver, "Lobby_Deals");
}

// The run reached a chest: it bounces, and Pellido says so.
TEST(Gallery, LobbyChestWaiting) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FillLobby();
    GameDataManager::getInstance()._SaveData.ClearedWave = 3005;
  });
  stage.WaitForFirstVisit();
  driver.RunFor(4);
  Snap(driver, "Lobby_ChestWaiting");

  // A shut chest, tapped.
  driver.Tap(stage.lobby._FloorRewards[2]->node());
  stage.Settle();
  Snap(driver, "Lobby_ChestTooltip");
}

}  // namespace pellido
