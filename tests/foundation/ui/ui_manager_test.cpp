#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_cost_not_enough_panel.h"
#include "foundation/ui/ui_error.h"
#include "lobby/home/ui_lobby_bar.h"
#include "services/system_ui.h"
#include "story/tutorial_manager.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// Members are initialised in the order they are declared: the stage needs the driver, and ui
// refers into the stage. Moving one of them up would use an object that is not built yet.
struct ScreenStack : testing::Test {
  Driver driver;
  ScreenStage stage{driver, [](UIManager& ui) {
                      ui.AddScreen<StandInPanel>(ePanelId::Inventory, UIPanel::ePanelType::Popup);
                      ui.AddScreen<StandInPanel>(ePanelId::Mission, UIPanel::ePanelType::Popup);
                      ui.AddScreen<StandInPanel>(ePanelId::Ingame, UIPanel::ePanelType::Panel);
                      // The bar has to be in place while the stage is being set up; the tab test
                      // expects the manager to hold it in _LobbyBar.
                      ui._LobbyBarRoot.AddChild("Tabs").Add<UILobbyBar>();
                    }};
  UIManager& ui = stage.ui;

  // Ordered from the bottom screen to the top one, so the last id is the panel in front.
  std::vector<ePanelId> Stack() const { return ui._StackPanelId; }
  // Dereferences the lookup unchecked, so pass only ids that were registered with a StandInPanel.
  StandInPanel& Panel(ePanelId id) { return *ui.GetUIPanel<StandInPanel>(id); }
};

TEST_F(ScreenStack, StartsOnTheLobbyWithoutOpeningAnything) {
  EXPECT_EQ(Stack(), std::vector{ePanelId::Lobby});
  EXPECT_TRUE(stage.IsOpen(ePanelId::Lobby));
  EXPECT_TRUE(ui._Resource.IsShown());
  EXPECT_FALSE(ui._IsDisable);
  EXPECT_TRUE(driver.IsShown("Error"));  // the toast's host is always up
}

TEST_F(ScreenStack, PopupsStackAndBackTakesTheTopOff) {
  ui.AddPanel(ePanelId::Inventory);
  // The repeated request must not push a second entry: the stack below holds Inventory once.
  ui.AddPanel(ePanelId::Inventory);  // already fading in
  stage.Settle();
  ui.AddPanel("Mission");
  stage.Settle();
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::Inventory, ePanelId::Mission}));
  EXPECT_EQ(ui.GetNowPanelId(), ePanelId::Mission);

  driver.Tap("Mission/Close");
  stage.Settle();
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::Inventory}));
  EXPECT_FALSE(driver.IsShown("Mission"));
  ui.ReturnAddedPanel();
  stage.Settle();
  ui.ReturnAddedPanel();  // the bottom screen stays
  EXPECT_EQ(Stack(), std::vector{ePanelId::Lobby});
  EXPECT_TRUE(stage.IsOpen(ePanelId::Lobby));
}

TEST_F(ScreenStack, BackDuringAFadeInChangesNothing) {
  ui.AddPanel(ePanelId::Inventory);
  // Three steps leave the fade unfinished, so the return request is ignored and Inventory stays on
  // the stack.
  driver.Step(3);
  ui.ReturnAddedPanel();
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::Inventory}));
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Inventory));
  driver.Tap("Inventory/Close");  // and it can still be closed
  stage.Settle();
  EXPECT_FALSE(driver.IsShown("Inventory"));
  EXPECT_EQ(Stack(), std::vector{ePanelId::Lobby});
}

TEST_F(ScreenStack, ASwitchClosesEveryPopupAtOnceAndFadesInOnlyTheNewScreen) {
  ui.AddPanel(ePanelId::Inventory);
  stage.Settle();
  ui.AddPanel(ePanelId::Mission);
  // There is no Settle after Mission was added, which is what makes this request come too early.
  ui.OpenPanel(ePanelId::Growth);  // dropped: a fade runs
  EXPECT_EQ(ui.GetNowPanelId(), ePanelId::Mission);
  stage.Settle();

  // The numeric overload leads to the growth screen here, as the stack check below shows.
  ui.OpenPanel(100);
  // Checked without Settle: a switch hides the popups and the old screen within the call itself,
  // and only the new screen has a sequence running.
  EXPECT_FALSE(driver.IsShown("Inventory"));
  EXPECT_FALSE(driver.IsShown("Mission"));
  EXPECT_FALSE(driver.IsShown("Lobby"));
  EXPECT_TRUE(ui.GetUIPanel<UIPanel>(ePanelId::Growth)->_IsSequence);  // the real growth screen
  EXPECT_EQ(Stack(), std::vector{ePanelId::Growth});
  // Asking again for the screen that is still fading in must not disturb it; it ends up open as
  // usual.
  ui.OpenPanel(ePanelId::Growth);
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Growth));
  EXPECT_TRUE(driver.IsShown("Error"));  // force-active, so left alone
}

// The selected tab is 2 for the lobby and 1 for growth. A tooltip or the run screen has no tab of
// its own, so the last selection stays until a screen with a tab opens.
TEST_F(ScreenStack, TheTabBarFollowsTheStackAndRunScreensLeaveItAlone) {
  ASSERT_NE(ui._LobbyBar, nullptr);
  EXPECT_EQ(ui._LobbyBar->_LobbyBarSelect, 2);
  ui.OpenPanel(ePanelId::Growth);
  stage.Settle();
  EXPECT_EQ(ui._LobbyBar->_LobbyBarSelect, 1);
  ui.AddPanel(ePanelId::Tooltip);  // a common popup has no tab
  stage.Settle();
  EXPECT_EQ(ui._LobbyBar->_LobbyBarSelect, 1);
  ui.ReturnAddedPanel();
  stage.Settle();
  ui.OpenPanel(ePanelId::Ingame);
  ui.ActiveLobbyBar(false);
  stage.Settle();
  EXPECT_EQ(ui._LobbyBar->_LobbyBarSelect, 1);
  EXPECT_FALSE(ui._Resource.IsShown());
  ui.OpenPanel(ePanelId::Lobby);
  ui.ActiveLobbyBar(true);
  // Read without Settle: the tab moves as soon as the lobby is requested, not when its fade ends.
  EXPECT_EQ(ui._LobbyBar->_LobbyBarSelect, 2);
}

TEST_F(ScreenStack, TheBlockerSwallowsTouchesForOneFade) {
  ui.AddPanel(ePanelId::Inventory);
  driver.Step();
  EXPECT_TRUE(ui._BlockScreen.IsShownSelf());
  // The blocker must be the topmost touch target, in front of the popup fading in, or a tap could
  // reach a half-shown panel.
  const Touchable* hit = InputState::HitTest({});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->node(), &ui._BlockScreen);
  // The extra 0.05 seconds carry the clock past the end of the fade, so the check does not sit on
  // its last frame.
  driver.RunFor(UIPanel::FadeTime + 0.05f);
  EXPECT_FALSE(ui._BlockScreen.IsShownSelf());
}

TEST_F(ScreenStack, TheBackKeyClosesThePopupAtMostOncePerHalfSecond) {
  ui.AddPanel(ePanelId::Inventory);
  stage.Settle();
  ui.AddPanel(ePanelId::Mission);
  stage.Settle();
  driver.Back();
  driver.RunFor(0.3f);
  // Only Mission has closed by now. If this press counted, Inventory would go too and the stack
  // would hold just the lobby.
  driver.Back();  // lost: within the rest after a press
  stage.Settle();
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::Inventory}));
  driver.RunFor(0.3f);
  driver.Back();
  stage.Settle();
  EXPECT_EQ(Stack(), std::vector{ePanelId::Lobby});
}

TEST_F(ScreenStack, TheBackKeyIsIgnoredUnderTheLoadingCoverAndInATutorial) {
  ui.AddPanel(ePanelId::Inventory);
  stage.Settle();
  ui.OpenPanelImmediate(ePanelId::Loading);
  EXPECT_TRUE(ui._IsDisable);
  driver.Back();
  // Waiting 0.6 seconds outlasts the half-second rest between presses, so a later press is not
  // lost for that reason.
  driver.RunFor(0.6f);
  EXPECT_EQ(Panel(ePanelId::Inventory).backPresses, 0);
  // The cover has to go before the tutorial part, since it keeps the back key from reaching the
  // panel at all.
  ui.ClosePanelImmediate(ePanelId::Loading);

  // The tutorial works differently from the cover: the press does reach the panel, so the count
  // rises to 1, but the panel stays on the stack.
  Scenes().ActiveRoot().AddChild("Tutorial").Add<TutorialManager>()._IsTutorial = true;
  driver.Back();
  driver.RunFor(0.6f);
  EXPECT_EQ(Panel(ePanelId::Inventory).backPresses, 1);  // asked, and refused
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::Inventory}));
}

TEST_F(ScreenStack, TheBackKeyBelongsToTheSystemsOwnScreenWhileItIsUp) {
  ui.AddPanel(ePanelId::Inventory);
  stage.Settle();
  int overlayBacks = 0;
  // While the overlay is up its own handler takes the press and the popup below is not asked.
  Node& overlay = services::system_ui::OpenOverlay("SystemScreen", [&] { ++overlayBacks; });
  driver.Back();
  driver.RunFor(0.6f);
  EXPECT_EQ(overlayBacks, 1);
  EXPECT_EQ(Panel(ePanelId::Inventory).backPresses, 0);
  overlay.Destroy();
  // One frame passes between destroying the overlay and the next press, which then goes to the
  // popup again.
  driver.Step();
  driver.Back();
  driver.RunFor(0.6f);
  EXPECT_EQ(Panel(ePanelId::Inventory).backPresses, 1);
}

// With a tooltip over the lobby, both questions answer for the lobby: the tooltip is not the
// current panel, and the lobby is not "not current". The list form is true when the front panel is
// none of the given ids.
TEST_F(ScreenStack, TheFrontPanelQuestionsSeeThroughATooltip) {
  ui.AddPanel(ePanelId::Tooltip);
  EXPECT_FALSE(ui.IsNowPanelIdAndToolTip(ePanelId::Tooltip));
  EXPECT_FALSE(ui.NotNowPanelIdAndToolTip(ePanelId::Lobby));
  stage.Settle();
  ui.ReturnAddedPanel();
  EXPECT_TRUE(ui.IsNowPanelIdAndToolTip(ePanelId::Lobby));
  EXPECT_TRUE(ui.NotNowPanelIdAndToolTip({ePanelId::Shop, ePanelId::Growth}));
}

// The base fixture is complete before this member is set, so ui can be used here. The reference is
// bound once and serves the whole test.
struct SharedDialogs : ScreenStack {
  UIConfirmPanel& confirm = *ui.GetUIPanel<UIConfirmPanel>(ePanelId::Confirm);
};

TEST_F(SharedDialogs, AOneButtonConfirmWithoutAnActionClosesLikeTheBackKey) {
  confirm.OpenPanelSingle("Saved", "Your progress is safe.", nullptr);
  EXPECT_FALSE(driver.IsShown("Confirm/Cancel"));
  stage.Settle();
  // With no action given, the button follows the back key's rules, so a running tutorial keeps the
  // dialog open until the flag is cleared.
  Scenes().ActiveRoot().AddChild("Tutorial").Add<TutorialManager>()._IsTutorial = true;
  driver.Tap("Confirm/Confirm");
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Confirm));
  TutorialManager::FindInstance()->_IsTutorial = false;
  driver.Tap("Confirm/Confirm");
  stage.Settle();
  EXPECT_FALSE(stage.IsOpen(ePanelId::Confirm));
}

// When actions are given, the buttons only run them. Neither button nor the back key closes the
// dialog, so an action that should end it must do so itself.
TEST_F(SharedDialogs, AConfirmWithActionsStaysOpenAndIgnoresTheBackKey) {
  int confirmed = 0, cancelled = 0;
  confirm.OpenPanelDouble(
      "Quit?", "<b>Really</b> {0}", [&] { ++confirmed; }, [&] { ++cancelled; });
  stage.Settle();
  EXPECT_EQ(driver.TextOf("Confirm/Info"), "<b>Really</b> {0}");  // drawn as given
  driver.Tap("Confirm/Confirm");
  driver.Tap("Confirm/Cancel");
  driver.Back();
  stage.Settle();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(stage.IsOpen(ePanelId::Confirm));
  // Opening it while it is already up swaps the text at once and leaves a single Confirm on the
  // stack.
  confirm.OpenPanelSingle("Again", "Replaced in place", nullptr);
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::Confirm}));
  EXPECT_EQ(driver.TextOf("Confirm/Info"), "Replaced in place");
}

TEST_F(SharedDialogs, TheToastWaitsForTheLoadingCoverAndANewerOneReplacesIt) {
  ui.OpenPanelImmediate(ePanelId::Loading);
  ui.ShowErrorMessage("first");
  // Time under the cover does not use up the toast: the first message still appears after the
  // cover is gone.
  driver.RunFor(0.5f);
  EXPECT_FALSE(driver.IsShown("ErrorBox"));
  ui.ClosePanelImmediate(ePanelId::Loading);
  driver.Step();
  EXPECT_EQ(driver.TextOf("ErrorBox"), "first");
  driver.RunFor(0.5f);
  ui.ShowErrorMessage("second");
  driver.Step();
  EXPECT_EQ(driver.TextOf("ErrorBox"), "second");
  // The first toast had already run for half a second; full alpha shows that the new message
  // starts over instead of inheriting its age.
  EXPECT_FLOAT_EQ(driver.Find("ErrorBox").alpha, 1);
  driver.RunFor(1.05f);
  EXPECT_FALSE(driver.IsShown("ErrorBox"));
}

TEST_F(SharedDialogs, APriceIsAskedSpentOrRefused) {
  stage.wallet._SaveData.Gem = 100;
  int purchased = 0;
  // DailyStop asks first here, so nothing is spent until the tap: 100 - 30 = 70 gems.
  ui.OpenCostConfirm(eItem::Gem, 30, UIManager::eCostConfirmType::DailyStop, [&] { ++purchased; });
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::CostConfirm));
  EXPECT_FALSE(driver.IsShown("CostConfirm/RewardArea"));
  driver.Tap("CostConfirm/Purchase");
  stage.Settle();
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gem), 70);
  EXPECT_EQ(purchased, 1);
  EXPECT_FALSE(stage.IsOpen(ePanelId::Reward));  // nothing to hand out

  // Skip spends without asking: 70 - 50 = 20 gems, and the gold is credited before the call
  // returns. A null action is accepted, and the listed items bring up the reward panel.
  ui.OpenCostConfirm(Item(eItem::Gem, 50, 0, 1), {Item(eItem::Gold, 1000, 0, 1)}, UIManager::eCostConfirmType::Skip,
                     nullptr);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gem), 20);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 1000);
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Reward));
}

TEST_F(SharedDialogs, AShortfallSuggestsGoldBundlesOrShowsTheToast) {
  stage.wallet._SaveData.Gold = 500;
  // The wallet holds 500 of 6000, so 5500 are missing. The action must not run, which is why it
  // reports a failure.
  ui.OpenCostConfirm(eItem::Gold, 6000, UIManager::eCostConfirmType::Skip, [] { ADD_FAILURE(); });
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::CostNotEnough));
  EXPECT_EQ(driver.TextOf("Enough/Cell/Title"), Tr("Shop/Gold_Title", 5500));  // covers the 5,500 missing
  EXPECT_EQ(driver.TextOf("Effective/Cell/Title"), Tr("Shop/Gold_Title", 26000));
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 500);

  ui.OpenCostConfirm(eItem::Gold, 6000, [] {});  // the dialog is up already
  driver.Step();
  EXPECT_TRUE(driver.IsShown("ErrorBox"));
  ui.OpenCostConfirm(eItem::NormalEquipmentTicket, 1, [] {});
  driver.Step();
  EXPECT_EQ(driver.TextOf("ErrorBox"), Terms().Get("System/Popup_Money_NotEnough"));
}

TEST_F(SharedDialogs, TheBundleThatJustCoversTheShortfallWinsTiesByTheLaterRow) {
  AddGoldBundle(200005, 5500, 240);
  AddGoldBundle(200006, 5500, 1, 0);  // switched off
  // Short of 5000, the smallest bundle that covers it has 5500. Row 200005 wins over an earlier
  // equal one, and 200006 is skipped because it is off.
  EXPECT_EQ(UICostNotEnoughPanel::GetEnoughBundleIndex(2, eItem::Gold, 5000), 200005);
  EXPECT_EQ(UICostNotEnoughPanel::GetEffectiveBundleIndex(2, eItem::Gold, 5000), 200004);
  // No bundle reaches 99999, so the answer is -1; the dialog below still opens, with both
  // suggestions hidden.
  EXPECT_EQ(UICostNotEnoughPanel::GetEnoughBundleIndex(2, eItem::Gold, 99999), -1);

  ui.OpenCostConfirm(eItem::Gold, 99999, [] {});
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::CostNotEnough));
  EXPECT_FALSE(driver.IsShown("Enough"));
  EXPECT_FALSE(driver.IsShown("Effective"));
}

TEST_F(SharedDialogs, BuyingASuggestedBundleClosesTheShortfallFirst) {
  stage.wallet._SaveData.Gem = 300;
  ui.OpenCostConfirm(eItem::Gold, 1000, [] {});
  stage.Settle();
  driver.Tap("Enough/Cell/Purchase");
  stage.Settle();
  // The shortfall dialog must have left the stack, or CostConfirm would stand third.
  EXPECT_EQ(Stack(), (std::vector{ePanelId::Lobby, ePanelId::CostConfirm}));
  driver.Tap("CostConfirm/Purchase");
  // The bundle costs 50 gems, so 300 become 250, and the gold is credited by the same tap.
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gem), 250);
  EXPECT_EQ(stage.wallet.GetElement(eItem::Gold), 1000);
  EXPECT_THAT(driver.sounds(), testing::Contains("se_sold"));  // bought as in the shop
}

TEST_F(SharedDialogs, TheInformationDialogClosesOnItsButtonOrBesideIt) {
  auto& info = *ui.GetUIPanel<UIInfoPanel>(ePanelId::Info);
  info.OpenPanel("Energy", "Each floor costs 5 energy.");
  stage.Settle();
  EXPECT_EQ(driver.TextOf("Info/Window/Info"), "Each floor costs 5 energy.");
  // The tap lands far from the centre, beside the window, and that is enough to close the dialog.
  driver.TapAt({0, -900});
  stage.Settle();
  EXPECT_FALSE(stage.IsOpen(ePanelId::Info));
}

}  // namespace
}  // namespace pellido
