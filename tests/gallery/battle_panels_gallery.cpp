// The run's own screens over a run in progress: the perk choice, the pause list, the revive offer, the result of a
// victory and of a defeat, and the two help pages.
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_choose_performance_panel.h"
#include "battle/screens/ui_ingame_tutorial.h"
#include "battle/screens/ui_pause_panel.h"
#include "battle/screens/ui_result_panel.h"
#include "battle/screens/ui_resurrection_panel.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "gallery/gallery.h"
#include "support/run_bot.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

// The real game with the battle's managers, and a player who holds a few perks part-way through floor 3.
struct RunScreens : GalleryGame {
  RunScreens() {
    Node& root = *ui.node().parent();
    if (!ObjectManager::FindInstance()) root.AddChild("ObjectManager").Add<ObjectManager>();
    if (!EnemyManager::FindInstance()) root.AddChild("EnemyManager").Add<EnemyManager>();
    if (!PlayerManager::FindInstance()) root.AddChild("PlayerManager").Add<PlayerManager>();
    if (!IngameManager::FindInstance()) root.AddChild("IngameManager").Add<IngameManager>();
    IngameManager::getInstance()._CurrentFloorIndex = 3;
    Settle();
  }

  void Hold(int index, int level) {
    const PerformanceInfoData* row =
        DataManager::getInstance()._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(index, level));
    if (row) PlayerManager::getInstance().GetPlayer()._AbilityList.push_back(std::make_shared<Ability>(*row));
  }
  // Popups of a run sit over its HUD, where this build has one.
  void ShowHud() {
    ui.ActiveLobbyBar(false);
    if (ui.GetUIPanel<UIPanel>(ePanelId::Ingame)) ui.OpenPanel(ePanelId::Ingame);
    Settle();
  }
  template <class T>
  T& Panel(ePanelId id) {
    return *ui.GetUIPanel<T>(id);
  }
};

TEST(Gallery, PerkChoice) {
  RunScreens game;
  game.Hold(101001, 1);
  game.ui.ActiveLobbyBar(false);
  game.ui.OpenPanel(ePanelId::ChoosePerformance);
  auto& choice = game.Panel<UIChoosePerformanceScreen>(ePanelId::ChoosePerformance);
  choice.RefreshPerformanceFirst(true);
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::ChoosePerformance);

  // Later in the run: the weapon's special form is offered once its partner is held, and the day's advert rerolls are
  // spent, so a reroll costs gems.
  game.Hold(102001, 2);
  PlayerManager::getInstance().GetPlayer()._AbilityList.front()->_Level = 5;
  choice._IsFirst = false;
  choice._RefreshAdsValue = DataManager::getInstance()._GlobalConfigData.MaxAdsPerfromanceRefreshCount;
  // The draw is by weight: redraw until the special form is among the cards.
  for (int i = 0; i < 30; ++i) {
    choice.RefreshPerformance();
    if (game.IsShown("ChoosePerformance/Cards/10100106")) break;
  }
  game.RunFor(0.4f);
  SnapPanel(game, ePanelId::ChoosePerformance, "Later");

  choice.PauseButton();
  game.Settle();
  SnapPanel(game, ePanelId::Pause, "FromChoice");
  game.ui.ReturnAddedPanel();
  game.Settle();

  choice.InfoButton();
  game.Settle(0.4f);
  SnapPanel(game, ePanelId::Tutorial, "Experience");
  game.Tap("Tutorial/Pages/Experience/Window/Close");
  game.Settle(0.4f);
  SnapPanel(game, ePanelId::Tutorial, "Performance");
}

TEST(Gallery, PauseList) {
  RunScreens game;
  for (const auto& [index, level] :
       {std::pair{101001, 4}, {101002, 6}, {101003, 2}, {102001, 3}, {102002, 1}, {102004, 5}, {102006, 2}})
    game.Hold(index, level);
  game.ShowHud();
  game.ui.AddPanel(ePanelId::Pause);
  game.Panel<UIPauseScreen>(ePanelId::Pause).RefreshPerformance(true);
  game.Settle();
  SnapPanel(game, ePanelId::Pause);

  game.Tap("Pause/Window/GiveUp");
  game.Settle();
  SnapPanel(game, ePanelId::Pause, "GiveUp");
}

TEST(Gallery, ReviveOffer) {
  RunScreens game;
  game.ShowHud();
  game.ui.AddPanel(ePanelId::Resurrection);
  game.Settle();
  game.Panel<UIResurrectionScreen>(ePanelId::Resurrection).SetCountdownText(7.4f);
  game.RunFor(0.1f);
  SnapPanel(game, ePanelId::Resurrection);
}

TEST(Gallery, RunResult) {
  RunScreens game;
  IngameManager& ingame = IngameManager::getInstance();
  ingame._CurrentWaveIndex = 12;  // floor 3 won: every wave reached
  ingame._DropItem = {Item(eItem::Gold, 1840, 0, 1), Item(eItem::Gem, 15, 0, 1), Item(eItem::ScrollWeaponPart, 2, 0, 1),
                      Item(eItem::Equipment, 1, 10201, 3), Item(eItem::Exp, 120, 0, 1)};
  game.ui.ActiveLobbyBar(false);
  game.ui.OpenPanel(ePanelId::Result);
  auto& result = game.Panel<UIResultScreen>(ePanelId::Result);
  result.RefreshResult(true);
  game.Settle(0.9f);
  SnapPanel(game, ePanelId::Result, "Victory_Early");
  game.RunFor(3);
  SnapPanel(game, ePanelId::Result, "Victory");

  ingame._DropItem.clear();
  ingame._CurrentWaveIndex = 7;
  result.RefreshResult(false);
  game.RunFor(3.5f);
  SnapPanel(game, ePanelId::Result, "Defeat");
}

// The same screens in a real run of floor 1: the bot dodges until its first level-up, then stands still until the
// germs win, and declines the revive.
TEST(Gallery, RunPanelsInPlay) {
  GalleryGame game;
  game.wallet._SaveData.UnlockedFloor = game.wallet._SaveData.SelectedFloor = 1;
  game.Settle(1);
  game.Tap("Start");
  const auto isOpen = [&](ePanelId id) { return game.ui.GetUIPanel<UIPanel>(id)->_IsActive; };
  // Plays until the screen is up, and gives up after five minutes of play.
  const auto playUntil = [&](RunBot& bot, ePanelId id) {
    constexpr int kFrames = 5 * 60 * 60;
    for (int frame = 0; !isOpen(id); ++frame) {
      if (frame == kFrames) throw std::runtime_error(fmt::format("No {} after five minutes", NameOf(id)));
      bot.Step();
    }
  };
  WaitForTheRun(game);
  RunBot dodging(game, RunBot::eSteering::Dodge);
  playUntil(dodging, ePanelId::ChoosePerformance);
  game.RunFor(0.6f);
  SnapPanel(game, ePanelId::ChoosePerformance, "InPlay");
  RunBot standing(game, RunBot::eSteering::StandStill, RunBot::eRevive::Decline);
  playUntil(standing, ePanelId::Resurrection);
  game.RunFor(1.5f);
  SnapPanel(game, ePanelId::Resurrection, "InPlay");
  playUntil(standing, ePanelId::Result);
  game.RunFor(3);
  SnapPanel(game, ePanelId::Result, "InPlay");
}

}  // namespace
}  // namespace pellido
