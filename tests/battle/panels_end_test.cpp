/*
 * Plays the screens that interrupt or end a run: pause, revive offer and result. Each test starts
 * a run, brings it to one of them by pausing, dying, finishing or winning, and then follows the
 * buttons to the next screen. Panels open and close over time, so most steps call Settle before
 * looking at which panel is open, while the run's state is often checked right after the tap.
 * Several tests also check that time is unfrozen once the run has resumed or ended, since pause
 * and perk choice both freeze it.
 */
#include "battle/panels_stage.h"
#include "battle/screens/ui_pause_panel.h"
#include "battle/screens/ui_result_panel.h"
#include "battle/screens/ui_resurrection_panel.h"
#include "foundation/data/data_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "lobby/shop/ui_shop_panel.h"

namespace pellido {
namespace {

// The references are bound into run, which therefore has to be declared before them.
class PanelsEndTest : public ::testing::Test {
 protected:
  PanelStage run;
  IngameManager& ingame = run.ingame;
  Driver& game = run.driver;

  UIResurrectionScreen& revive() const {
    return *run.stage.ui.GetUIPanel<UIResurrectionScreen>(ePanelId::Resurrection);
  }
  // Returns the names of a pause list's cells in display order. Cells are named by perk key, so a
  // test can compare whole lists and catch an extra entry as well as a missing one.
  std::vector<std::string> Cells(std::string_view list) const {
    std::vector<std::string> names;
    for (const Node* cell : game.Find(Format("Pause/Window/{0}/Content", list)).Children()) names.push_back(cell->name);
    return names;
  }
  int Countdown() const { return std::stoi(game.TextOf("Resurrection/Window/Countdown")); }
  // Searches all sounds recorded so far, not just the latest, so later sounds do not hide the one
  // looked for.
  bool Played(std::string_view sound) { return std::ranges::find(game.sounds(), sound) != game.sounds().end(); }
};

TEST_F(PanelsEndTest, ThePauseListsTheShownPerksByKindAndResumes) {
  run.StartRun();
  const auto& info = DataManager::getInstance()._DicPerformanceInfoData;
  run.player._AbilityList.push_back(std::make_shared<Ability>(info.At(10200102)));
  run.player._AbilityList.push_back(std::make_shared<Ability>(info.At(10300100)));  // a bonus: neither list
  auto hidden = std::make_shared<Ability>(info.At(10100301));
  // This perk is active and held, yet must not be listed. The expected active list therefore holds
  // only 10100101, the weapon the run starts with.
  hidden->_IsDisplay = false;
  run.player._AbilityList.push_back(hidden);
  ingame.GamePause(true);
  run.Settle();
  EXPECT_EQ(Cells("ActiveList"), std::vector<std::string>{"10100101"});
  EXPECT_EQ(Cells("PassiveList"), std::vector<std::string>{"10200102"});
  EXPECT_TRUE(game.IsShown("Pause/Window/Resume"));
  EXPECT_FALSE(game.IsShown("Pause/Window/Back"));
  game.Tap("Pause/Window/Resume");
  // State and frozen time are checked before Settle: the run goes on at the tap, while the panel
  // needs a moment longer to close.
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  EXPECT_FALSE(run.IsFrozen());
  run.Settle();
  EXPECT_FALSE(run.IsOpen(ePanelId::Pause));
}

TEST_F(PanelsEndTest, FromThePerkChoiceThePauseGoesBackWithoutResuming) {
  run.StartRun();
  run.LevelUp();
  game.Tap("ChoosePerformance/Pause");
  run.Settle();
  EXPECT_TRUE(game.IsShown("Pause/Window/Back"));
  EXPECT_FALSE(game.IsShown("Pause/Window/Resume"));
  // Back here only uncovers the perk choice. The state must still be Performance and time still
  // frozen, or the run would move on behind an unanswered choice.
  game.Back();
  run.Settle();
  EXPECT_FALSE(run.IsOpen(ePanelId::Pause));
  EXPECT_TRUE(run.IsOpen(ePanelId::ChoosePerformance));
  EXPECT_TRUE(run.Is(eGameState::Performance));
  EXPECT_TRUE(run.IsFrozen());
}

TEST_F(PanelsEndTest, GivingUpAsksFirstAndThenEndsTheRunAsADefeatWithTheQuickLinks) {
  run.StartRun();
  ingame.GamePause(true);
  run.Settle();
  game.Tap("Pause/Window/GiveUp");
  run.Settle();
  // Cancelling the question must leave the run paused, with the pause panel usable, so the same
  // button can be tapped again for the real defeat.
  game.Tap("Confirm/Cancel");
  run.Settle();
  EXPECT_TRUE(run.Is(eGameState::Pause));
  game.Tap("Pause/Window/GiveUp");
  run.Settle();
  game.Tap("Confirm/Confirm");
  run.Settle();
  EXPECT_TRUE(run.IsOpen(ePanelId::Result));
  EXPECT_FALSE(run.IsFrozen());
  EXPECT_EQ(game.TextOf("Result/Title"), "Defeat");
  EXPECT_EQ(game.TextOf("Result/Progress"), "Common Cold · wave 1 of 3");
  EXPECT_TRUE(Played("pellido_defeat"));
  EXPECT_TRUE(game.IsShown("Result/Tips/TipGrowth"));
  game.RunFor(2);
  game.Tap("Result/Tips/TipGrowth");
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Floor:Defeat:GrowthButton"));
  run.Settle();
  EXPECT_TRUE(run.IsOpen(ePanelId::Growth));
  // Leaving through a quick link also puts the run back to Ready, so no finished run stays behind
  // the lobby's panel.
  EXPECT_TRUE(run.Is(eGameState::Ready));
}

TEST_F(PanelsEndTest, GivingUpFromThePerkChoicesPauseEndsTheRunUnfrozen) {
  run.StartRun();
  run.LevelUp();
  game.Tap("ChoosePerformance/Pause");
  run.Settle();
  game.Tap("Pause/Window/GiveUp");
  run.Settle();
  game.Tap("Confirm/Confirm");
  run.Settle();
  EXPECT_TRUE(run.IsOpen(ePanelId::Result));
  EXPECT_FALSE(run.IsOpen(ePanelId::ChoosePerformance));
  EXPECT_FALSE(run.IsFrozen());
  // Two panels, choice and pause, were stacked when the run ended. The stack must hold the result
  // alone, or closing it would lead back to a choice of a run that is over.
  EXPECT_EQ(run.stage.ui._StackPanelId, std::vector{ePanelId::Result});
}

TEST_F(PanelsEndTest, TheEquipmentBoxLinkOpensTheShopAtItsBoxes) {
  run.StartRun();
  ingame.GamePause(true);
  run.Settle();
  // Ends the run directly, without the give-up question, which has its own test above.
  ingame.GameFinish();
  game.RunFor(2);
  game.Tap("Result/Tips/TipShop");
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Floor:Defeat:ShopButton"));
  // The wanted shop section is already set at the tap, before the panel has settled, so the shop
  // can open on it.
  EXPECT_EQ(run.stage.ui.GetUIPanel<UIShopPanel>(ePanelId::Shop)->_OpenContentType,
            UIShopPanel::eShopType::EquipmentBox);
  run.Settle();
  EXPECT_TRUE(run.IsOpen(ePanelId::Shop));
}

TEST_F(PanelsEndTest, AVictoryHidesTheQuickLinksAndBackComesOnlyAfterAWhile) {
  run.save._SaveData.Gem = 0;
  run.StartRun();
  // Nobody dies or gives up here; the run plays through its three waves by itself, and 200 is only
  // the limit for the wait.
  game.RunUntil([&] { return run.IsOpen(ePanelId::Result); }, 200);
  EXPECT_EQ(game.TextOf("Result/Title"), "Victory!");
  EXPECT_EQ(game.TextOf("Result/Progress"), "Common Cold · wave 3 of 3");
  EXPECT_TRUE(Played("pellido_victory"));
  EXPECT_FALSE(game.IsShown("Result/Tips"));
  EXPECT_FALSE(game.IsShown("Result/LootEmpty"));  // the waves' experience is loot
  EXPECT_EQ(game.Find("Result/Loot/Content").ChildCount(), 1);
  // Pellido's line is typed out.
  const Text& line = *game.Find("Result/Bubble/Text").Get<Text>();
  const int early = line.visibleCharacters;
  game.RunFor(1);
  // Characters appear at kTypingSpeed per second, so one second adds that many. The tolerance of 1
  // covers a character falling on either side of a step.
  EXPECT_NEAR(line.visibleCharacters - early, UIResultScreen::kTypingSpeed, 1);
  EXPECT_FALSE(game.CanTap("Result/BackGroup/Back"));
  // The player's Back must respect the same delay as the button, so the result stays open. After
  // another 1.1 s the button can be tapped.
  game.Back();
  EXPECT_TRUE(run.IsOpen(ePanelId::Result));
  game.RunFor(1.1f);
  ASSERT_TRUE(game.CanTap("Result/BackGroup/Back"));
  game.Tap("Result/BackGroup/Back");
  run.Settle();
  EXPECT_TRUE(run.IsOpen(ePanelId::Lobby));
}

TEST_F(PanelsEndTest, ARunWithoutLootSaysSo) {
  // Waves pay their experience as loot, so every floor row is set to 0 before the run starts.
  // Otherwise the list might not be empty.
  for (auto& [key, row] : DataManager::getInstance()._DicFloorData) row.Exp = 0;
  run.StartRun();
  ingame.GamePause(true);
  run.Settle();
  ingame.GameFinish();
  run.Settle();
  EXPECT_TRUE(game.IsShown("Result/LootEmpty"));
  EXPECT_EQ(game.TextOf("Result/LootEmpty"), "No loot this time.");
}

TEST_F(PanelsEndTest, AReviveAdvertClosedEarlyLetsTheCountdownGoOnToTheEnd) {
  run.StartRun();
  run.Die();
  run.Settle();
  ASSERT_TRUE(run.IsOpen(ePanelId::Resurrection));
  EXPECT_EQ(Countdown(), 10);
  // The advert button wears the advert mark, as the lobby's do.
  EXPECT_TRUE(game.Find("Resurrection/Window/Ads/Face").Get<UIAdsIcon>());
  EXPECT_TRUE(game.IsShown("Resurrection/Window/Ads/Face/Icon"));
  EXPECT_FALSE(game.IsShown("Resurrection/Window/Ads/Face/Free"));
  game.RunFor(3);
  EXPECT_EQ(Countdown(), 7);
  game.Tap("Resurrection/Window/Ads");
  EXPECT_TRUE(revive()._IsAds);
  // 20 s is far more than the 7 left, so a clock that kept running would have ended the offer. It
  // must still read 7 afterwards.
  game.RunFor(20);  // the advert holds the clock
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  EXPECT_EQ(Countdown(), 7);
  run.fakes.adverts->Close();  // without the reward
  EXPECT_FALSE(revive()._IsAds);
  // Just over the 7 s that were left: closing the advert without its reward continues the old
  // countdown and does not restart it at 10.
  game.RunFor(7.1f);
  EXPECT_FALSE(run.Is(eGameState::Resurrection));
  game.RunUntil([&] { return run.IsOpen(ePanelId::Result); }, 5);
  EXPECT_EQ(game.TextOf("Result/Title"), "Defeat");
}

TEST_F(PanelsEndTest, AWatchedAdvertRevivesAtHalfHealthAndAStaleAdvertFlagHoldsNoOffer) {
  run.StartRun();
  // Set before the offer opens. If opening did not clear it, the countdown would be held as during
  // an advert and still read 10 after a second instead of 9.
  revive()._IsAds = true;  // left over, as if an earlier advert never ended
  run.Die();
  run.Settle();
  game.RunFor(1);
  EXPECT_EQ(Countdown(), 9);
  game.Tap("Resurrection/Window/Ads");
  run.WatchAdvert();
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  // Half of the player's 100; the gem revive in the next test gives the full 100.
  EXPECT_EQ(run.player._NowHp, 50);
  EXPECT_FALSE(revive()._IsAds);
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Revive:Ads"));
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Revive:Ads:Floor:1"));
  run.Settle();
  EXPECT_FALSE(run.IsOpen(ePanelId::Resurrection));
}

TEST_F(PanelsEndTest, AGemReviveNeedsTheGemsAndRestoresFullHealth) {
  run.save._SaveData.Gem = kReviveGems - 1;
  run.StartRun();
  run.Die();
  run.Settle();
  EXPECT_EQ(game.TextOf("Resurrection/Window/Charge/Cost"), std::to_string(kReviveGems));
  game.Tap("Resurrection/Window/Charge");
  EXPECT_TRUE(game.Sees("Not enough to pay for that."));
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  EXPECT_EQ(run.save._SaveData.Gem, kReviveGems - 1);
  // The gems are added while the offer is open, so this also shows that the price is compared at
  // each tap and that a refused tap leaves the offer usable.
  run.save._SaveData.Gem = kReviveGems;
  game.Tap("Resurrection/Window/Charge");
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  EXPECT_EQ(run.save._SaveData.Gem, 0);
  EXPECT_EQ(run.player._NowHp, 100);
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Revive:Gem"));
}

TEST_F(PanelsEndTest, RefusingTheReviveEndsTheRunAsADefeat) {
  run.StartRun();
  run.Die();
  run.Settle();
  // Refusing skips both ways of reviving and leads to the same defeat screen as a countdown that
  // runs out.
  game.Tap("Resurrection/Window/Refuse");
  game.RunUntil([&] { return run.IsOpen(ePanelId::Result); }, 5);
  EXPECT_EQ(game.TextOf("Result/Title"), "Defeat");
}

}  // namespace
}  // namespace pellido
