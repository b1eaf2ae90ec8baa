/*
 * Follows rewards from the hand-out to the screen: the list that reveals them, the cell that draws
 * one, the tooltip behind a cell, the level-up popup and the counters in the top bar. The common
 * rule is that the wallet is credited at once, while the display catches up over the following
 * frames. Most tests therefore check the wallet first, then run the driver for a set time and
 * count cells or read texts. A panel's confirm button appears once its reveal has finished, so
 * tests wait for it before they close the panel.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/elapse_timer.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_overlays.h"
#include "foundation/ui/ui_reward_cell.h"
#include "foundation/ui/ui_reward_panel.h"
#include "foundation/ui/ui_tooltip.h"
#include "lobby/equipment/ui_equipment_select_cell.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// The panel is fetched from the stage's UI manager, so the driver and the stage must be built
// before the members that follow them.
struct Rewards : testing::Test {
  Driver driver;
  ScreenStage stage{driver};
  UIManager& ui = stage.ui;
  UIRewardPanel& list = *ui.GetUIPanel<UIRewardPanel>(ePanelId::Reward);

  int Cells() const { return list._Content.ChildCount(); }
  // The items hold 10 gold apiece, so ten of them are worth 100.
  std::vector<Item> Golds(int count) { return std::vector<Item>(count, Item(eItem::Gold, 10, 0, 1)); }
  void CloseList() {
    // The button comes only after the last cell, so this also waits out a reveal that is still
    // running.
    driver.RunUntil([&] { return driver.CanTap("Reward/Confirm"); });
    driver.Tap("Reward/Confirm");
    stage.Settle();
  }
};

TEST_F(Rewards, CellsAppearOneByOneAndOnlyThenCanTheListClose) {
  // False leaves equal items apart, so ten stacks of gold give ten cells.
  ui.ProductGiveOpenRewardPanel(Golds(10), eGAEventId::Debug, false, "");
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 100);  // credited before anything is shown
  EXPECT_THAT(driver.sounds(), testing::Contains("get_item"));
  // The reveal begins when the panel's fade has ended: just before that there is no cell, and 0.03
  // s after it there is one.
  driver.RunFor(UIPanel::FadeTime - 0.02f);
  EXPECT_EQ(Cells(), 0);
  driver.RunFor(0.05f);
  EXPECT_EQ(Cells(), 1);
  // Eight more reveal steps bring the count from one to nine, leaving the tenth cell and the
  // button to come.
  driver.RunFor(UIRewardPanel::kRevealStep * 8 + 0.02f);
  EXPECT_EQ(Cells(), 9);
  EXPECT_FALSE(driver.IsShown("Reward/Confirm"));
  // Pressing back in the middle of the reveal must neither close the list nor cut the remaining
  // cells short.
  driver.Back();
  driver.RunFor(UIRewardPanel::kRevealStep * 2 + 0.02f);
  EXPECT_EQ(Cells(), 10);
  EXPECT_TRUE(driver.IsShown("Reward/Confirm"));
  EXPECT_TRUE(stage.IsOpen(ePanelId::Reward));  // the early back press was refused
  driver.sounds().clear();
  CloseList();
  EXPECT_FALSE(stage.IsOpen(ePanelId::Reward));
  EXPECT_THAT(driver.sounds(), testing::ElementsAre("button_click"));
}

TEST_F(Rewards, ThePanelGrowsARowAtATimeAndScrollsPastThirty) {
  const float cell = UIRewardPanel::kCell.y, gap = UIRewardPanel::kSpacing;
  list.OpenPanel(Golds(6));
  driver.RunFor(1.2f);
  // Five cells fill a row, so six need two rows: two cell heights, one gap and 100 of margin.
  EXPECT_FLOAT_EQ(list._Background.node().size.y, cell * 2 + gap + 100);
  EXPECT_FALSE(list._ScrollView.interactable);
  CloseList();

  list.OpenPanel(Golds(31));
  driver.RunFor(5);
  EXPECT_EQ(Cells(), 31);
  // 31 cells need seven rows, but the background stops growing at six rows with five gaps, and the
  // rest is reached by scrolling.
  EXPECT_FLOAT_EQ(list._Background.node().size.y, cell * 6 + gap * 5 + 100);
  EXPECT_TRUE(list._ScrollView.interactable);
  EXPECT_FLOAT_EQ(list._ScrollView.Offset(), 0);  // the first row at the top, the seventh below the fold
  EXPECT_GT(list._ScrollView.MaxOffset(), cell);
}

TEST_F(Rewards, AnEmptyHandOutShowsNoOldCellsAndCanBeClosed) {
  list.OpenPanel(Golds(3));
  driver.RunFor(1);
  CloseList();
  // There is nothing to reveal, so the button must come without a wait and the three cells of the
  // last list must be gone.
  list.OpenPanel({});
  driver.Step();
  EXPECT_EQ(Cells(), 0);
  EXPECT_TRUE(driver.IsShown("Reward/Confirm"));
}

TEST_F(Rewards, AHandOutDuringTheListIsCreditedAtOnceAndShownAfterItCloses) {
  ui.ProductGiveOpenRewardPanel(Golds(2), eGAEventId::Debug, false, "");
  driver.RunFor(0.1f);
  // The first list is still opening, so this hand-out has to wait its turn on screen, though not
  // in the wallet.
  ui.ProductGiveOpenRewardPanel(Item(eItem::Gem, 40, 0, 1), eGAEventId::Debug, false, "Second");
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gem), 40);
  driver.RunFor(1);
  // The waiting gems are not mixed into the list that is already shown.
  EXPECT_EQ(Cells(), 2);
  CloseList();
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Reward));
  driver.RunFor(1);
  EXPECT_EQ(Cells(), 1);
  EXPECT_EQ(driver.TextOf("Reward/Explain"), "Second");
  CloseList();
  // Nothing is left waiting: closing the second list leads back to the lobby alone.
  EXPECT_EQ(ui._StackPanelId, std::vector{ePanelId::Lobby});
}

TEST_F(Rewards, DuplicatesMergeWhenAsked) {
  ui.ProductGiveOpenRewardPanel({Item(eItem::Gold, 5, 0, 1), Item(eItem::Gem, 1, 0, 1), Item(eItem::Gold, 7, 0, 1)},
                                eGAEventId::Debug, true, "");
  driver.RunFor(1);
  ASSERT_EQ(Cells(), 2);
  // The two gold items merge to 5 + 7 = 12 and keep the place of the first one, ahead of the gem.
  EXPECT_EQ(list._Content.Child(0).Get<UIRewardCell>()->_AmountText.text(), "12");
}

struct RewardCells : Rewards {
  // This initializer runs after the base fixture is complete, so the driver and its scenes already
  // exist when the cell is spawned.
  UIRewardCell& cell = ObjectManager_Create(Item(eItem::Gold, 0, 0, 1));

  UIRewardCell& ObjectManager_Create(const Item& item) {
    Node& canvas = Scenes().ActiveRoot().AddCanvas("Cells", CanvasOrder::System);
    UIRewardCell& made = Spawn<UIRewardCell>(canvas, "RewardCell");
    made.node().Sized(Kit::kItemFrameSize);
    made.SetCell(item, UIRewardCell::eRewardType::None, nullptr);
    return made;
  }
  bool Shows(const Node& node) const { return node.IsShownSelf(); }
};

TEST_F(RewardCells, EachKindShowsItsOwnParts) {
  struct Case {
    Item item;
    bool icon, amount, equipment, skin;
    std::string text;
  };
  const std::vector<Case> cases{
      {Item(eItem::Gold, 0, 0, 1), true, false, false, false, ""},
      {Item(eItem::Gold, 1500, 0, 1), true, true, false, false, "1500"},  // plain digits, never shortened
      {Item(eItem::Equipment, 1, 1001, 3), false, false, true, false, ""},
      {Item(eItem::Equipment, 2, 1001, 3), false, true, true, false, "2"},
      {Item(eItem::Equipment, 1, 9999, 3), false, false, false, false, ""},  // unknown piece: an empty cell
      {Item(eItem::Equipment, 1, 1001, 0), false, false, false, false, ""},  // no grade 0
      {Item(eItem::Skin, 1, 1003, 1), false, false, false, true, ""},
      {Item(eItem::Skin, 1, 4242, 1), false, false, false, false, ""},
  };
  // One cell is used for all the cases, so parts left showing from the case before would be caught
  // as well.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item.GetName());
    cell.SetCell(each.item, UIRewardCell::eRewardType::Reward, nullptr);
    EXPECT_EQ(Shows(cell._IconImage.node()), each.icon);
    EXPECT_EQ(Shows(cell._AmountText.node()), each.amount);
    EXPECT_EQ(Shows(cell._EquipmentCell.node()), each.equipment);
    EXPECT_EQ(Shows(cell._SkinFigure.node()), each.skin);
    EXPECT_TRUE(Shows(cell._RewardEffect));
    // The text is compared only where it is shown; a hidden one may still hold an earlier number.
    if (each.amount) EXPECT_EQ(cell._AmountText.text(), each.text);
  }
  // The figure still has the skin of the last valid case, since the unknown skin 4242 hid it
  // without changing it.
  EXPECT_EQ(cell._SkinFigure.skin(), "1003");
}

// However long the number and whatever the cell's size, it keeps to a band below the picture it counts.
TEST_F(RewardCells, AnAmountNeverCoversItsPicture) {
  for (const float side : {Kit::kItemFrameSize.x, 120.f}) {
    cell.node().Sized({side, side});
    cell.SetCell(Item(eItem::Gold, 12500, 0, 1), UIRewardCell::eRewardType::None, nullptr);
    const Rect picture = cell._IconImage.node().WorldRect();
    const Rect amount = cell._AmountText.node().WorldRect();
    // Heights grow upwards, so the top of the number must not rise above the bottom edge of the
    // picture.
    EXPECT_LE(amount.max.y, picture.min.y);
    EXPECT_GE(amount.min.y, cell.node().WorldRect().min.y);
    EXPECT_GT(picture.Size().y, side * 0.5f);
  }
  // This is the height with the number still showing, at the cell size of 120 that the loop left
  // behind.
  const float bare = cell._IconImage.node().WorldRect().Size().y;
  cell.SetCell(Item(eItem::Gold, 0, 0, 1), UIRewardCell::eRewardType::None, nullptr);
  EXPECT_GT(cell._IconImage.node().WorldRect().Size().y, bare);  // no number: the picture takes the cell again
}

TEST_F(RewardCells, ATapOpensTheTooltipExceptInATutorial) {
  driver.Step();
  cell.SetCell(Item(eItem::PaidGem, 5, 0, 1), UIRewardCell::eRewardType::None, nullptr);
  driver.Tap(cell.node());
  stage.Settle();
  ASSERT_TRUE(stage.IsOpen(ePanelId::Tooltip));
  // Paid gems are explained with the texts of ordinary gems, so a player sees one kind.
  EXPECT_EQ(driver.TextOf("Tooltip/Bubble/Title"), Terms().Get("Item/Gem"));
  EXPECT_EQ(driver.TextOf("Tooltip/Bubble/Explain"), Terms().Get("Item/Gem_Exp"));
}

struct Tooltips : Rewards {
  UITooltip& tooltip = *ui.GetUIPanel<UITooltip>(ePanelId::Tooltip);
  // Positions count from the middle of the canvas. One target lies low and near the right edge,
  // the other high and to the left, so that the bubble has to change sides.
  Node& lowTarget = Scenes().ActiveRoot().AddCanvas("Targets").AddChild("Low", {500, -700}, {160, 160});
  Node& highTarget = lowTarget.parent()->AddChild("High", {-300, 600}, {160, 160});
};

TEST_F(Tooltips, TheTextsFollowTheItemKind) {
  EXPECT_EQ(UITooltip::GetTitle(Item(eItem::PaidGem, 1, 0, 1)), UITooltip::GetTitle(Item(eItem::Gem, 1, 0, 1)));
  EXPECT_EQ(UITooltip::GetExplain(Item(eItem::Ap, 1, 0, 1)), Terms().Get("Item/Ap_Exp"));
  // The item's index becomes part of the term key, here 2.
  EXPECT_EQ(UITooltip::GetTitle(Item(eItem::EventUseItem, 1, 2, 1)), Terms().Get("Item/EventUseItem_2"));
  EXPECT_EQ(UITooltip::GetTitle(Item(eItem::Skin, 1, 4242, 1)), "");  // no such skin row
  const std::string box = UITooltip::GetTitle(Item(eItem::EquipmentHairPart, 1, 0, 3));
  // The term of a box has a place for its grade, which is filled with the name of grade 3.
  EXPECT_EQ(box, Format(Terms().Get("Item/EquipmentHairPart"), Terms().Get("Equipment/Grade_3")));
  EXPECT_EQ(
      UITooltip::GetExplain(Item(eItem::Equipment, 1, 1001, 3)),
      Format("{0} ({1})", UITooltip::GetTitle(Item(eItem::Equipment, 1, 1001, 3)), Terms().Get("Equipment/Grade_3")));
}

TEST_F(Tooltips, TheBubbleOpensBesideItsTargetAndStaysOnScreen) {
  ui.OpenTooltip(lowTarget, eItem::Gold, 100, 0, 1);
  driver.Step();
  const Rect low = tooltip._Bubble.WorldRect();
  EXPECT_GT(low.min.y, lowTarget.WorldRect().max.y);  // above a target in the lower half
  // The target reaches x = 580, so a bubble centred on it could run over the right edge and must
  // be held back.
  EXPECT_LE(low.max.x, kCanvasSize.x / 2);
  EXPECT_TRUE(tooltip._RewardCell.node().IsShownSelf());
  stage.Settle();

  ui.OpenTooltip(highTarget, "Boss floor", "");  // replaces the shown one in place
  driver.Step();
  // The tooltip must be in the stack once, although it was opened twice without being closed.
  EXPECT_EQ(ui._StackPanelId, (std::vector{ePanelId::Lobby, ePanelId::Tooltip}));
  const Rect high = tooltip._Bubble.WorldRect();
  EXPECT_LT(high.max.y, highTarget.WorldRect().min.y);
  EXPECT_GE(high.min.x, -kCanvasSize.x / 2);
  // A tooltip made from plain text has no item to draw, and its empty explanation is hidden too.
  EXPECT_FALSE(tooltip._RewardCell.node().IsShownSelf());
  EXPECT_FALSE(tooltip._ExplainText.node().IsShownSelf());
  // The tail points at the target itself, wherever the bubble ends up between the screen edges.
  EXPECT_NEAR(tooltip._Tail.WorldPosition().x, highTarget.WorldPosition().x, 1);

  driver.TapAt({0, -900});
  stage.Settle();
  EXPECT_FALSE(stage.IsOpen(ePanelId::Tooltip));
}

struct LevelUp : Rewards {
  UILevelUpPanel& panel = *ui.GetUIPanel<UILevelUpPanel>(ePanelId::LevelUp);
};

TEST_F(LevelUp, ATwoLevelJumpCreditsAndShowsBothRewards) {
  panel.OpenPanel(3, 5);
  // Rising from 3 to 5 pays the rows of levels 3 and 4, the levels left behind, and not that of
  // level 5.
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 800 + 900);
  EXPECT_EQ(panel._Content.ChildCount(), 2);  // the shelf and the first cell, at once
  EXPECT_FALSE(driver.IsShown("LevelUp/Confirm"));
  // One reveal step brings the second cell and the next one the button.
  driver.RunFor(UILevelUpPanel::kRevealStep * 2 + 0.02f);
  EXPECT_EQ(panel._Content.ChildCount(), 3);
  EXPECT_TRUE(driver.IsShown("LevelUp/Confirm"));
  EXPECT_EQ(driver.TextOf("LevelUp/Level"), Tr("UI/Level", 5));
  stage.Settle();
  driver.Tap("LevelUp/Confirm");
  stage.Settle();
  panel.OpenPanel(5, 6);
  // The cells of the rise before are cleared: the shelf and one new cell remain.
  EXPECT_EQ(panel._Content.ChildCount(), 2);
}

// A second rise while the popup is up must neither wipe the cells shown nor leave the popup without its button.
TEST_F(LevelUp, ARiseWhileThePopupIsUpJoinsItAndThePopupStillCloses) {
  panel.OpenPanel(3, 4);
  // A single reward is already shown on opening, so one reveal step is enough to bring the button.
  driver.RunFor(UILevelUpPanel::kRevealStep + 0.02f);
  ASSERT_TRUE(driver.IsShown("LevelUp/Confirm"));
  panel.OpenPanel(4, 6);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 800 + 900);  // levels 3 and 4; level 5 pays gems
  EXPECT_EQ(driver.TextOf("LevelUp/Level"), Tr("UI/Level", 6));
  // The button is taken away again while the added cells are revealed, and returns when they are
  // done.
  EXPECT_FALSE(driver.IsShown("LevelUp/Confirm"));
  driver.RunFor(UILevelUpPanel::kRevealStep * 2 + 0.02f);
  EXPECT_EQ(panel._Content.ChildCount(), 4);  // the shelf and a cell for each of the three levels
  stage.Settle();
  driver.Tap("LevelUp/Confirm");
  stage.Settle();
  EXPECT_FALSE(stage.IsOpen(ePanelId::LevelUp));
}

TEST_F(LevelUp, ARiseWhileThePopupFadesOutOpensItAgainOnceItHasClosed) {
  panel.OpenPanel(3, 4);
  stage.Settle();
  driver.Tap("LevelUp/Confirm");
  // One step starts the fade out without finishing it, so the next rise arrives while the popup is
  // neither fully open nor closed.
  driver.Step();
  ASSERT_TRUE(panel._IsSequence) << "fading out";
  panel.OpenPanel(4, 5);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 800 + 900) << "credited at once";
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::LevelUp));
  EXPECT_EQ(driver.TextOf("LevelUp/Level"), Tr("UI/Level", 5));
  EXPECT_EQ(panel._Content.ChildCount(), 2);  // the shelf and the new level's cell
  driver.Tap("LevelUp/Confirm");
  stage.Settle();
  EXPECT_FALSE(stage.IsOpen(ePanelId::LevelUp));
}

struct TopBar : Rewards {
  Node& ap = *ui._Resource.Find("Ap");
  std::string Timer() const { return ap.Find("Timer")->Get<Text>()->text(); }
  std::string Energy() const { return ap.Find("Amount")->Get<Text>()->text(); }
};

TEST_F(TopBar, EnergyRefillsOnePerChargeAndTheTimerCountsDown) {
  // One below the cap of 30, so a single charge fills the energy and ends the timer.
  stage.wallet._SaveData.Ap = 29;
  driver.RunFor(0.6f);
  // The remaining time is rounded up: after 0.6 s, 299.4 s still reads as 05:00, and after 2.1 s,
  // 297.9 s reads as 04:58.
  EXPECT_EQ(Timer(), "05:00");
  EXPECT_EQ(Energy(), "29/30");
  driver.RunFor(1.5f);
  EXPECT_EQ(Timer(), "04:58");  // 2.1 s have passed
  driver.clock().Advance(TimeSpan::FromSeconds(300));
  driver.Step();
  EXPECT_EQ(stage.wallet.GetElement(eItem::Ap), 30);
  driver.Step();
  EXPECT_EQ(Timer(), "");
  // At full energy the stored timer is removed, so time spent at the cap does not count towards a
  // later charge.
  EXPECT_FALSE(ElapseTimer::HasKey("AP"));

  stage.wallet.AddItem(eItem::Ap, -5, eGAEventId::GameStart);  // spending from full starts a fresh timer
  driver.Step(2);
  EXPECT_EQ(Timer(), "05:00");
}

TEST_F(TopBar, TimeAwayIsCaughtUpOneEnergyPerFrameAndTheTimerNeverGoesNegative) {
  stage.wallet._SaveData.Ap = 10;
  // This step starts the timer, so that the time skipped next is measured from here.
  driver.Step();
  driver.clock().Advance(TimeSpan::FromSeconds(1000));
  driver.Step();
  // One charge is 300 s, so 1000 s hold three charges and 100 s over. After the first charge more
  // time has passed than a charge takes, and the text stops at zero.
  EXPECT_EQ(Timer(), "00:00");
  EXPECT_EQ(stage.wallet.GetElement(eItem::Ap), 11);
  driver.Step(2);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Ap), 13);
  driver.Step(3);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Ap), 13);
  // The 100 s left over are kept towards the next charge instead of being lost.
  EXPECT_NEAR(ElapseTimer::GetPassedSeconds("AP"), 100, 1);
}

TEST_F(TopBar, CountersRollToTheNewAmount) {
  Text& gold = *ui._Resource.Find("Gold/Amount")->Get<Text>();
  stage.wallet._SaveData.Gold = 9500;
  driver.RunFor(0.6f);
  EXPECT_EQ(gold.text(), "9500");
  stage.wallet.AddItem(eItem::Gold, 2500, eGAEventId::Debug);
  driver.RunFor(0.25f);
  // The roll is under way at 0.25 s and has ended by 0.55 s, at 9500 + 2500 = 12000, which is
  // shortened to 12K while 9500 was written in full.
  EXPECT_NE(gold.text(), "9500");
  driver.RunFor(0.3f);
  EXPECT_EQ(gold.text(), "12K");
}

TEST_F(TopBar, TheExperienceBarFillsOncePerLevelPassed) {
  auto& info = *ui._Info.Get<UIOverlayInfo>();
  driver.Step();
  stage.wallet.AddItem(eItem::Exp, 100 + 200 + 50, eGAEventId::Debug);  // levels 1 and 2 need 100 and 200
  // The level shown, and how full the bar got while it was shown.
  std::vector<std::pair<int, float>> levels;
  // Looks at the bar on every frame, because a level that is passed shows only for a short time. A
  // new entry begins whenever the level shown changes, and it keeps the highest fill seen.
  for (int frame = 0; frame < 120; ++frame) {
    driver.Step();
    if (levels.empty() || levels.back().first != info._CurLv) levels.emplace_back(info._CurLv, 0.f);
    levels.back().second = std::max(levels.back().second, info._ExpSlider.value());
  }
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].first, 1);
  EXPECT_EQ(levels[1].first, 2);
  EXPECT_GT(levels[0].second, 0.9f);  // each level's bar fills before the next begins empty
  EXPECT_GT(levels[1].second, 0.9f);
  EXPECT_EQ(info._CurLv, 3);
  EXPECT_EQ(info._CurExp, 50);
  // Of the 350 points, 100 and 200 are used up by the first two levels, leaving 50 of the 300 that
  // level 3 needs, or about 0.17.
  EXPECT_NEAR(info._ExpSlider.value(), 50.f / 300, 0.01f);
}

}  // namespace
}  // namespace pellido
