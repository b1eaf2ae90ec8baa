/*
 * Plays the growth screen by taps and compares the save data, the wallet and the overall stats
 * with what each purchase should do. The fixture signs a guest in and marks the tutorial as done;
 * each test then writes its own gold, scrolls and level before it opens the screen. Purchases go
 * through Buy, which taps a place and then the purchase button in its tooltip. Common places keep
 * one entry in the growth list, while the special place keeps one for each level.
 */
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/equipment_rules.h"
#include "lobby/growth/ui_growth_history.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

// The ids run by place and level: 202001 is the first level of place 2, 202002 its second, and
// 203001 the first of place 3.
constexpr int kFirstAttackStep = 202001;

class GrowthGame : public ::testing::Test {
 protected:
  // Sign-in comes first, so the tutorial level is written to the save of the player who will play
  // the test.
  GrowthGame() {
    SignInAsNewGuest(game);
    CloseFirstVisitRewards(game);
    save()._TutorialData.GrowthTutoLevel = 3;  // the tutorial is behind the player
  }

  // The instance is asked for on each call and not kept, so the tests can go on using save() after
  // a relaunch.
  GameDataManager& save() const { return GameDataManager::getInstance(); }

  void OpenGrowth() {
    game.Tap("LobbyBar/Tabs/Tab1");
    game.RunFor(1);
  }
  // Taps without checking the outcome, so it serves for refused purchases too; the caller compares
  // the balances.
  void Buy(int place) {
    game.Tap(Format("Growth/Place{0}", place));
    game.RunFor(0.5f);
    game.Tap("GrowthTooltip/Bubble/Purchase");
    game.RunFor(0.6f);
  }

  Game game;
};

TEST_F(GrowthGame, BuyingALevelRaisesTheTotalsSpendsItsPriceAndOutlivesARestart) {
  save()._SaveData.Gold = 5000;
  save()._SaveData.ScrollNormalSkillUp = 5;
  save()._SaveData.Level = 10;
  const int attack = EquipmentRules::OverallStats().atk;
  OpenGrowth();
  // The label shows what the next level adds, not the total reached so far.
  EXPECT_EQ(game.TextOf("Growth/Place2/Value"), "+2");
  Buy(2);
  EXPECT_EQ(save()._Growth, std::vector<int>{kFirstAttackStep});
  EXPECT_EQ(save().GetElement(eItem::Gold), 5000 - 200);
  EXPECT_EQ(save().GetElement(eItem::ScrollNormalSkillUp), 4);
  EXPECT_EQ(EquipmentRules::OverallStats().atk, attack + 2);
  EXPECT_EQ(game.TextOf("Growth/Place2/Value"), "+2");  // the next step adds as much again

  // A common place keeps one entry, its latest level, moved to the end.
  Buy(3);
  // The list goes from 202001, to 202001 and 203001, to 203001 and 202002: the old entry of place
  // 2 is dropped and its new level added last.
  Buy(2);
  EXPECT_EQ(save()._Growth, (std::vector<int>{203001, kFirstAttackStep + 1}));

  game.Relaunch();
  game.RunUntil(
      [] {
        const UIManager* screens = UIManager::FindInstance();
        return screens && screens->_IsPulled();
      },
      60);
  EXPECT_EQ(save()._Growth, (std::vector<int>{203001, kFirstAttackStep + 1}));
  // Two levels at +2 each make +4, though only 202002 is stored, so the stats must count the
  // levels below the stored one as well.
  EXPECT_EQ(EquipmentRules::OverallStats().atk, attack + 4);
}

TEST_F(GrowthGame, RefusalsSayWhatIsMissingAndSpendNothing) {
  OpenGrowth();
  struct Case {
    int gold, scrolls;
    const char* message;
  };
  // A level costs 200 gold and one scroll. The three cases lack both, then gold alone, then the
  // scroll alone, and each has a message of its own.
  for (const Case& shortOf :
       {Case{0, 0, "System/Popup_No_Ingredient_Growth"}, Case{0, 5, "System/Popup_Money_NotEnough"},
        Case{5000, 0, "System/Popup_Item_NotEnough"}}) {
    save()._SaveData.Gold = shortOf.gold;
    save()._SaveData.ScrollNormalSkillUp = shortOf.scrolls;
    game.RunFor(2.5f);  // the last toast fades
    Buy(2);
    EXPECT_TRUE(game.Sees(Tr(shortOf.message))) << shortOf.message;
    EXPECT_TRUE(save()._Growth.empty());
    EXPECT_EQ(save().GetElement(eItem::Gold), shortOf.gold);
    EXPECT_EQ(save().GetElement(eItem::ScrollNormalSkillUp), shortOf.scrolls);
    // A refusal leaves the tooltip open, so it is closed before the next case taps the place
    // again.
    game.Tap("GrowthTooltip/CloseArea");
    game.RunFor(0.5f);
  }

  // The special place needs an account level the new player lacks.
  save()._SaveData.ScrollSpecialSkillUp = 10;
  game.RunFor(2.5f);
  EXPECT_TRUE(game.Sees("Lv5"));
  Buy(1);
  EXPECT_TRUE(game.Sees(Tr("System/Popup_Level_NotEnough")));
  EXPECT_TRUE(save()._Growth.empty());
  EXPECT_EQ(save().GetElement(eItem::ScrollSpecialSkillUp), 10);
}

TEST_F(GrowthGame, BeforeTheTutorialEveryTapAsksToWait) {
  save()._TutorialData.GrowthTutoLevel = 0;
  save()._SaveData.Gold = 5000;
  OpenGrowth();
  game.Tap("Growth/Place2");
  game.RunFor(0.3f);
  EXPECT_TRUE(game.Sees(Tr("System/Start_Growth")));
  EXPECT_FALSE(UIManager::getInstance().IsContainsPanelId(ePanelId::GrowthTooltip));
}

// The special place: levels paid in scrolls alone that add up, with no value shown, until there is none left to buy.
TEST_F(GrowthGame, SpecialLevelsAddUpToTheLastAndTheHistoryKeepsEachOnItsTab) {
  constexpr int kSpecialSteps = 5, kFirstSpecialStep = 201001;
  save()._SaveData.Level = 30;
  save()._SaveData.Gold = 777;
  save()._SaveData.ScrollSpecialSkillUp = 20;
  const auto historyRows = [] {
    return UIManager::getInstance()
        .GetUIPanel<UIGrowthHistory>(ePanelId::GrowthHistory)
        ->_ContentTransform.ChildCount();
  };
  OpenGrowth();
  game.Tap("History");
  game.RunFor(0.5f);
  EXPECT_TRUE(game.IsShown("GrowthHistory/Window/Body/Empty"));
  game.Tap("GrowthHistory/Window/Body/Special");
  game.RunFor(0.3f);
  EXPECT_TRUE(game.IsShown("GrowthHistory/Window/Body/Empty"));
  game.Back();
  game.RunFor(0.5f);

  EXPECT_FALSE(game.IsShown("Growth/Place1/Value"));
  game.Tap("Growth/Place1");
  game.RunFor(0.5f);
  EXPECT_FALSE(game.IsShown("GrowthTooltip/Bubble/Scroll"));  // one price line: the scrolls
  EXPECT_THAT(game.TextOf("GrowthTooltip/Bubble/Cost/Amount"), testing::HasSubstr("/1"));
  game.Back();
  game.RunFor(0.5f);
  // The five levels store 201001 to 201005, one entry each, where a common place would keep only
  // the last.
  for (int step = 0; step < kSpecialSteps; ++step) Buy(1);

  std::vector<int> bought;
  for (int step = 0; step < kSpecialSteps; ++step) bought.push_back(kFirstSpecialStep + step);
  EXPECT_EQ(save()._Growth, bought);
  EXPECT_TRUE(fakes::FakeServices().gameAnalytics->Has(Format("Growth:LevelUp:{0}", bought.back())));
  EXPECT_EQ(save().GetElement(eItem::Gold), 777);
  // Only the first level's price of one scroll is checked above, so this asks just that scrolls
  // were spent.
  EXPECT_LT(save().GetElement(eItem::ScrollSpecialSkillUp), 20);
  EXPECT_EQ(game.TextOf("Growth/Place1/Value"), "MAX");
  game.Tap("Growth/Place1");
  game.RunFor(0.3f);
  EXPECT_TRUE(game.Sees(Tr("System/Max_Level")));
  EXPECT_FALSE(UIManager::getInstance().IsContainsPanelId(ePanelId::GrowthTooltip));

  save()._SaveData.ScrollNormalSkillUp = 1;
  // A single common purchase, so the two tabs hold different numbers of rows: one against five.
  Buy(4);
  game.Tap("History");
  game.RunFor(0.5f);
  EXPECT_EQ(historyRows(), 1);  // the common tab first
  game.Tap("GrowthHistory/Window/Body/Special");
  game.RunFor(0.3f);
  EXPECT_EQ(historyRows(), kSpecialSteps);
  const auto& history = *UIManager::getInstance().GetUIPanel<UIGrowthHistory>(ePanelId::GrowthHistory);
  // The chosen tab's label takes the second colour and the other tab's the first.
  EXPECT_EQ(history._SpecialGrowthButton.label.color, history._GrowthButtonTextColors[1]);
  EXPECT_EQ(history._NormalGrowthButton.label.color, history._GrowthButtonTextColors[0]);
  EXPECT_FALSE(game.IsShown("GrowthHistory/Window/Body/Empty"));
}

}  // namespace
}  // namespace pellido
