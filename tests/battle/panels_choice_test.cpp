/*
 * Checks which perks a level-up offers and what choosing or rerolling them does. The first tests
 * fill the player's ability list by hand and ask the candidate function directly; the later ones
 * start a run, level up and tap the cards and reroll buttons on the screen. Offers are compared as
 * keys made of the perk index followed by two digits for the level, so 10100102 is perk 101001 at
 * level 2. Reroll state lives in two places, a count on the screen for the run and daily values
 * that outlast it, and the tests read both.
 */
#include "battle/panels_stage.h"
#include "battle/screens/performance_draw.h"
#include "battle/screens/ui_choose_performance_panel.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "story/tutorial_manager.h"
#include "support/run_bot.h"

namespace pellido {
namespace {

using eDailyValue = DailyTimeManager::eDailyValue;

// Shares one stage between tests of the bare draw rules and tests of the screen. The references
// point into run, so run has to stay declared first.
class PanelsChoiceTest : public ::testing::Test {
 protected:
  PanelStage run;
  IngameManager& ingame = run.ingame;
  Driver& game = run.driver;

  // Looks the panel up at each call instead of keeping a pointer to it.
  UIChoosePerformanceScreen& choice() const {
    return *run.stage.ui.GetUIPanel<UIChoosePerformanceScreen>(ePanelId::ChoosePerformance);
  }
  // Puts an ability straight into the player's list, bypassing the choice screen, so a test can
  // set up any held levels. The table must have a row for that index and level.
  void Own(int index, int level) {
    const PerformanceInfoData& row =
        DataManager::getInstance()._DicPerformanceInfoData.At(PerformanceInfoData::KeyOf(index, level));
    run.player._AbilityList.push_back(std::make_shared<Ability>(row));
  }
  // Runs the draw rules on whatever the player holds at that moment, always with the pill perk as
  // the weapon. The floor defaults to 1, which keeps perks of later floors out.
  std::vector<PerformanceCandidate> Candidates(bool isFirst, int floor = 1) const {
    return PerformanceCandidates(run.player._AbilityList,
                                 {.weaponPerk = kPillPerk, .floor = floor, .isFirst = isFirst});
  }
  // Keeps the candidates' order, so the comparisons in the tests also pin the order in which they
  // are listed.
  static std::vector<int> Keys(const std::vector<PerformanceCandidate>& candidates) {
    std::vector<int> keys;
    for (const PerformanceCandidate& candidate : candidates) keys.push_back(candidate.key);
    return keys;
  }
  // Returns -1 for a key that is not a candidate, so a missing offer fails a weight check instead
  // of passing for a weight of 0.
  static int WeightOf(const std::vector<PerformanceCandidate>& candidates, int key) {
    for (const PerformanceCandidate& candidate : candidates)
      if (candidate.key == key) return candidate.weight;
    return -1;
  }
};

TEST_F(PanelsChoiceTest, TheDrawFollowsFloorWeaponKindAndLevelRules) {
  // First pick: actives only; the other weapon's perk and the floor-2 perk stay out.
  EXPECT_EQ(Keys(Candidates(true)), std::vector{10100101});
  // After the first pick the passive 10200101 joins in. Raising the floor to 2 adds 10100201,
  // still at level 1 because nothing is held yet.
  EXPECT_EQ(Keys(Candidates(false)), (std::vector{10100101, 10200101}));
  EXPECT_EQ(Keys(Candidates(false, 2)), (std::vector{10100101, 10100201, 10200101}));
  // Holding the partner of set 1 raises the weapon perk by 50, and the passive by its partner the same.
  Own(kPillPerk, 1);
  Own(kVitaminPerk, 1);
  const auto held = Candidates(false);
  // Each held perk is offered at its held level plus one, so both move from ...01 to ...02.
  EXPECT_EQ(Keys(held), (std::vector{10100102, 10200102}));
  EXPECT_EQ(WeightOf(held, 10100102), 100 + 50);
  EXPECT_EQ(WeightOf(held, 10200102), 80 + 50);
}

TEST_F(PanelsChoiceTest, ASpecialLevelNeedsItsPartnerAndExhaustedPerksGiveWayToBonuses) {
  Own(kPillPerk, 2);
  // Level 3 of the pill perk is its special level. With no partner held it is left out, and only
  // the vitamin's first level remains.
  EXPECT_EQ(Keys(Candidates(false)), std::vector{10200101});  // no partner: the special level waits
  run.player._AbilityList.clear();
  Own(kPillPerk, 2);
  // Level 2 is the vitamin's last, so it brings no offer of its own and only enables the special
  // level as partner.
  Own(kVitaminPerk, 2);
  const auto special = Candidates(false);
  EXPECT_EQ(Keys(special), std::vector{10100103});
  // The special level's 100 replaces the partner's 50 and does not add to it: the weight is 200,
  // not 250.
  EXPECT_EQ(WeightOf(special, 10100103), 100 + 100);  // not + 150
  run.player._AbilityList.clear();
  Own(kPillPerk, 3);
  Own(kVitaminPerk, 2);
  // Both perks are now at their top, which is the only case here where a bonus comes up. Its key
  // ends in 00 because a bonus stands at level 0.
  EXPECT_EQ(Keys(Candidates(false)), std::vector{10300100});
  // A level whose text row is switched off is never offered.
  DataManager::getInstance()._DicPerformanceInfoData.At(10300100).Status = 0;
  EXPECT_TRUE(Candidates(false).empty());
}

TEST_F(PanelsChoiceTest, TheDrawNeverRepeatsAnOffer) {
  for (int i = 0; i < 20; ++i) {
    // Three are asked for and only two exist, so each must come out exactly once. The 100 to 1
    // weights make a repeat of key 1 very likely if a drawn key were put back, and the loop covers
    // the randomness. Sorting is needed because the order of the draw varies.
    std::vector<int> drawn = DrawPerformances({{1, 100}, {2, 1}}, 3);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (std::vector{1, 2}));
  }
}

TEST_F(PanelsChoiceTest, TappingACardChoosesItsPerkAndMarksItNewOnlyOnce) {
  run.StartRun();
  run.LevelUp();
  EXPECT_TRUE(run.IsFrozen());
  ASSERT_EQ(run.Offers(), std::vector{10100102});  // the first pick: actives only, and the weapon is held at 1
  EXPECT_TRUE(game.IsShown("ChoosePerformance/10100102/Choose/New"));
  EXPECT_NE(std::ranges::find(game.sounds(), "performance_result"), game.sounds().end());
  game.Tap("ChoosePerformance/10100102/Choose");
  EXPECT_EQ(run.player._AbilityList[0]->_Level, 2);
  // The run resumes some time after the tap, so the next level-up must wait for the Ingame state.
  game.RunUntil([&] { return run.Is(eGameState::Ingame); });
  run.LevelUp();
  ASSERT_EQ(run.Offers().size(), 1u);
  EXPECT_EQ(run.Offers()[0], 10200101);  // the weapon's special waits for its partner
  EXPECT_TRUE(game.IsShown("ChoosePerformance/10200101/Choose/New"));
  // One pip per level of the perk, the offered one blinking.
  EXPECT_TRUE(game.IsShown("ChoosePerformance/10200101/Choose/Levels/Pip1"));
  // Pip0 and Pip1 without a Pip2 mean the perk has two levels; the first one blinks because level
  // 1 is on offer.
  EXPECT_FALSE(game.IsShown("ChoosePerformance/10200101/Choose/Levels/Pip2"));
  EXPECT_EQ(game.Find("ChoosePerformance/10200101/Choose/Levels/Pip0").Get<Animator>()->state(), "Blink");
}

TEST_F(PanelsChoiceTest, AdvertRerollsCountTheRunOnceAndStopAtTheRunsCap) {
  run.StartRun();
  // This pick is spent on purpose: it fixes the advert allowance for the run, and the rerolls are
  // then tested on a later level-up.
  run.LevelUp();  // the run's first pick reads the day's allowance
  game.Tap(Format("ChoosePerformance/{0}/Choose", run.Offers()[0]));
  game.RunUntil([&] { return run.Is(eGameState::Ingame); });
  run.LevelUp();
  EXPECT_TRUE(game.IsShown("ChoosePerformance/RefreshAds"));
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshGem"));
  EXPECT_EQ(game.TextOf("ChoosePerformance/RefreshAds/Count"), "Rerolls left 2/2");
  EXPECT_TRUE(game.Find("ChoosePerformance/RefreshAds/Face").Get<UIAdsIcon>());
  EXPECT_TRUE(game.IsShown("ChoosePerformance/RefreshAds/Face/Icon"));
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshAds/Face/Free"));
  game.Tap("ChoosePerformance/RefreshAds");
  run.WatchAdvert();
  EXPECT_EQ(choice()._RefreshPlayCount, 1);
  // The two daily values count different things: Play goes up once per run that rerolls by advert,
  // Count once per advert. After the second advert they read 1 and 2.
  EXPECT_EQ(DailyTimeManager::GetDailyValue(eDailyValue::PerformanceRefreshAdsPlay), 1);
  EXPECT_EQ(DailyTimeManager::GetDailyValue(eDailyValue::PerformanceRefreshAdsCount), 1);
  EXPECT_EQ(run.fakes.gameAnalytics->ValueOf("Performance:Choose:Refresh:Ads"), 1.f);
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Performance:Choose:Refresh:Ads:Floor:1"));
  // The allowance was read at the run's first pick, so this run may go on rerolling by advert.
  EXPECT_TRUE(game.IsShown("ChoosePerformance/RefreshAds"));
  game.Tap("ChoosePerformance/RefreshAds");
  run.WatchAdvert();
  EXPECT_EQ(DailyTimeManager::GetDailyValue(eDailyValue::PerformanceRefreshAdsPlay), 1);
  EXPECT_EQ(DailyTimeManager::GetDailyValue(eDailyValue::PerformanceRefreshAdsCount), 2);
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshAds"));
  // At the cap the gem button does not step in for the advert button; both disappear.
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshGem"));
  // A later level-up of the same run has no rerolls left either.
  game.Tap(Format("ChoosePerformance/{0}/Choose", run.Offers()[0]));
  game.RunUntil([&] { return run.Is(eGameState::Ingame); });
  run.LevelUp();
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshAds"));
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshGem"));
}

TEST_F(PanelsChoiceTest, AfterTheDaysAdvertRunsRerollsCostGemsAndAShortfallSpendsNothing) {
  // Must be set before the first level-up, since that is when the run reads the allowance.
  DailyTimeManager::SetDailyValue(eDailyValue::PerformanceRefreshAdsPlay, kAdvertRunsPerDay);
  run.save._SaveData.Gem = kRerollGems - 1;
  run.StartRun();
  run.LevelUp();
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshAds"));
  ASSERT_TRUE(game.IsShown("ChoosePerformance/RefreshGem"));
  game.Tap("ChoosePerformance/RefreshGem");
  // One gem short, the tap leaves the reroll count and the gems untouched and shows a message.
  // With the exact price, the same button works and leaves 0 gems.
  EXPECT_EQ(choice()._RefreshPlayCount, 0);
  EXPECT_EQ(run.save._SaveData.Gem, kRerollGems - 1);
  EXPECT_TRUE(game.Sees("Not enough to pay for that."));
  run.save._SaveData.Gem = kRerollGems;
  game.RunFor(2);
  game.Tap("ChoosePerformance/RefreshGem");
  EXPECT_EQ(choice()._RefreshPlayCount, 1);
  EXPECT_EQ(run.save._SaveData.Gem, 0);
  EXPECT_EQ(run.fakes.gameAnalytics->ValueOf("Performance:Choose:Refresh:Gem"), 1.f);
  EXPECT_EQ(run.Offers(), std::vector{10100102});  // the first pick stays active-only after a reroll
}

TEST_F(PanelsChoiceTest, TheRunBotAnswersTheChoiceWithACard) {
  run.StartRun();
  run.LevelUp();
  RunBot bot(game, RunBot::eSteering::StandStill);
  // Stops at the first answered choice, with five steps as the limit, so a bot that never answers
  // fails the check instead of hanging the test.
  for (int i = 0; i < 5 && bot.perkChoices == 0; ++i) bot.Step();
  EXPECT_EQ(bot.perkChoices, 1);
  EXPECT_EQ(run.player._AbilityList[0]->_Level, 2);
}

TEST_F(PanelsChoiceTest, TheBattleTutorialsFixedCardsAnswerTheTutorialWithoutRerolls) {
  run.StartRun();
  run.LevelUp();
  ingame._CurrentFloorIndex = IngameManager::kTutorialFloor;
  TutorialManager::getInstance()._IsTutorial = true;
  // Four keys are passed and three cards appear: the last key is dropped and the order of the rest
  // is kept.
  choice().RefreshPerformanceTutorial({10100102, 10200101, 10300100, 10100201});
  EXPECT_EQ(run.Offers(), (std::vector{10100102, 10200101, 10300100}));
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshAds"));
  EXPECT_FALSE(game.IsShown("ChoosePerformance/RefreshGem"));
  EXPECT_FALSE(game.IsShown("ChoosePerformance/10300100/Choose/Levels/Pip0"));  // a bonus has no levels
  // Clearing the flag before the tap shows that a card's behaviour is fixed when it is bound, not
  // looked up when it is tapped.
  TutorialManager::getInstance()._IsTutorial = false;  // the card was bound while the tutorial ran
  game.Tap("ChoosePerformance/10100102/Choose");
  EXPECT_TRUE(run.fakes.gameAnalytics->Has("Scenario:BattleTutorial:Performance1Level:Choose"));
  EXPECT_TRUE(run.Is(eGameState::Ready));  // the tutorial resumes the run itself
}

}  // namespace
}  // namespace pellido
