#include "backend/attribution_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_select_cell.h"
#include "lobby/shop/ui_equipment_box_effect_panel.h"
#include "story/scenario_manager.h"
#include "story/tutorial/ui_unmask.h"
#include "story/tutorial_manager.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

constexpr int kFirstAttackStep = 202001;

GameDataManager& Save() { return GameDataManager::getInstance(); }
const TutorialData& Levels() { return Save()._TutorialData; }
bool IsTutorial() {
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_IsTutorial;
}
bool IsNow(ePanelId id) { return UIManager::getInstance().GetNowPanelId() == id; }
const UIUnmask& Highlight() { return TutorialManager::getInstance()._Unmask; }

// A player on a fresh device, through the first run and back in the lobby, where the growth lesson begins.
class GuideGame : public ::testing::Test {
 protected:
  void ReachTheLobby() {
    game.RunUntil(
        [] {
          const ScenarioManager* story = ScenarioManager::FindInstance();
          return story && story->_IsInitialize;
        },
        60);
  }
  void PlayTheFirstRun(std::string_view leaveBy = "Result/BackGroup/Back") {
    SignInAsNewGuest(game);
    ReachTheLobby();
    CloseFirstVisitRewards(game);
    game.RunFor(1);
    game.Tap("Lobby/StartArea/Start");
    WaitForTheRun(game);
    game.RunFor(3);
    game.Tap("Ingame/Top/Pause");
    game.RunFor(0.5f);
    game.Tap("Pause/Window/GiveUp");
    game.RunFor(0.5f);
    game.Tap("Confirm/Confirm");
    game.RunUntil([&] { return game.CanTap("Result/BackGroup/Back"); });
    game.Tap(leaveBy);
  }

  // Started again, the lobby may pay the day's gifts first; the player closes them.
  void Relaunch() {
    game.KillAndRelaunch();
    ReachTheLobby();
    game.RunFor(2);
    if (game.CanTap("Reward/Confirm")) game.Tap("Reward/Confirm");
    CloseFirstAttendance(game);
  }

  // Reads Pellido's line to its end and taps it away, as a reader would: the first tap would only finish typing.
  void Read(std::string_view key) {
    game.RunUntil([&] { return game.IsShown("Speech/PellidoBox/NextArrow"); });
    EXPECT_EQ(game.TextOf("Speech/PellidoBox/Message"), Tr(std::string("Dialog/").append(key)));
    game.TapAt({0, 0});
    game.Step(2);
  }
  // A tap where the lesson does not point changes nothing.
  void ExpectRefused(std::string_view path) {
    const ePanelId before = UIManager::getInstance().GetNowPanelId();
    EXPECT_FALSE(game.CanTap(path)) << path;
    game.TapAt(game.Find(path).WorldRect().Centre());
    game.RunFor(0.5f);
    EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), before) << path;
  }
  bool Sent(std::string_view event) const { return fakes::FakeServices().gameAnalytics->Has(event); }
  bool Tracked(const Milestone& milestone) const {
    const std::vector<std::string>& tokens = fakes::FakeServices().attribution->tokens;
    return std::ranges::find(tokens, std::string(milestone)) != tokens.end();
  }

  void PlayTheGrowthLesson() {
    game.RunUntil(IsTutorial);
    Read("Tut_04_01_00");
    ExpectRefused("LobbyBar/Tabs/Tab0");
    game.Tap("LobbyBar/Tabs/Tab1");
    game.RunUntil([] { return IsNow(ePanelId::Growth); });
    Read("Tut_04_01_01");
    ExpectRefused("Growth/Place3");
    game.Tap("Growth/Place2");
    game.RunUntil([] { return IsNow(ePanelId::GrowthTooltip); });
    game.RunFor(0.5f);
    EXPECT_FALSE(game.CanTap("GrowthTooltip/Bubble/Purchase"));  // on show, but not for sale yet
    Read("Tut_04_01_02");
    Read("Tut_04_01_03");
    Read("Tut_04_01_04");
    EXPECT_EQ(Levels().GrowthTutoLevel, 2);
    game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
    EXPECT_FALSE(game.CanTap("GrowthTooltip/Bubble/Purchase"));
    game.Tap("Reward/Confirm");
    game.RunFor(1.2f);
    game.Tap("GrowthTooltip/Bubble/Purchase");
    Read("Tut_04_01_05");
    Read("Tut_04_01_06");
    EXPECT_FALSE(IsTutorial());
    EXPECT_EQ(Save()._Growth, std::vector<int>{kFirstAttackStep});
  }

  // Through the growth lesson to the box lesson's second line, where it points at the basic box's button.
  void ReachTheBoxButton() {
    PlayTheFirstRun();
    PlayTheGrowthLesson();
    if (game.IsShown("PurchaseDeal")) game.Tap("PurchaseDeal/Close");
    game.RunFor(0.5f);
    game.Tap("LobbyBar/Tabs/Tab0");
    game.RunUntil(IsTutorial);
    ReadToTheBoxButton();
  }
  // The box lesson's first lines and its ticket, up to its pointing at the basic box's button.
  void ReadToTheBoxButton() {
    Read("Tut_05_01_00");
    game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
    game.Tap("Reward/Confirm");
    Read("Tut_05_01_01");
    Read("Tut_05_01_02");
    game.RunFor(1);
  }

  // Begun on the equipment list, the lesson first points at the shop's tab.
  void PlayTheBoxLesson(bool fromEquipmentList = false) {
    game.RunUntil(IsTutorial);
    if (fromEquipmentList) {
      game.RunFor(1.2f);
      ExpectRefused("LobbyBar/Tabs/Tab1");
      game.Tap("LobbyBar/Tabs/Tab0");
    }
    const int tickets = Save().GetElement(eItem::NormalEquipmentTicket);
    game.RunFor(1.5f);
    // The box can be looked at, but not yet opened.
    EXPECT_FALSE(game.CanTap("EquipmentBox/Content/BasicBox/OneTime"));
    Read("Tut_05_01_00");
    game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
    EXPECT_EQ(Save().GetElement(eItem::NormalEquipmentTicket), tickets + 1);
    EXPECT_EQ(Levels().EquipTutoLevel, 2);
    game.Tap("Reward/Confirm");
    Read("Tut_05_01_01");
    Read("Tut_05_01_02");
    ExpectRefused("EquipmentBox/Content/SpecialBox/OneTime");
    game.RunFor(1);
    // The shop stopped on the boxes with the basic box's button in sight.
    EXPECT_TRUE(game.CanTap("EquipmentBox/Content/BasicBox/OneTime"));
    game.Tap("EquipmentBox/Content/BasicBox/OneTime");
    game.RunUntil([] { return IsNow(ePanelId::EquipmentBoxEffect); });
    EXPECT_EQ(Save().GetElement(eItem::NormalEquipmentTicket), tickets);
    EXPECT_FALSE(game.IsShown("EquipmentBoxEffect/Skip/Button"));  // the first opening plays in full
    game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 20);
    game.Tap("Reward/Confirm");
    game.RunFor(1.2f);
    game.Tap("LobbyBar/Tabs/Tab3");
    game.RunUntil([] { return IsNow(ePanelId::EquipmentSelect); });
    Read("Tut_05_01_03");
    const std::string piece =
        game.Find("EquipmentSelect/List/Content/EquipmentCell").Get<UIEquipmentSelectCell>()->_Equipment().Key;
    game.RunFor(1.2f);
    game.Tap("EquipmentSelect/List/Content/EquipmentCell");
    game.RunUntil([] { return IsNow(ePanelId::EquipmentInfo); });
    game.RunFor(1.2f);
    ExpectRefused("EquipmentInfo/Window/LevelUp");
    game.Tap("EquipmentInfo/Window/Equip");
    Read("Tut_05_01_04");
    EXPECT_FALSE(IsTutorial());
    EXPECT_FALSE(Highlight().node().IsShown());
    EXPECT_TRUE(UIManager::getInstance()
                    .GetUIPanel<UIEquipmentBoxEffectPanel>(ePanelId::EquipmentBoxEffect)
                    ->_SkipHolderObject.IsShownSelf());
    const Equipment* worn = Save()._Equipment.Find(piece);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(Save().GetEquipmentSelect(worn->Part), piece);
  }

  Game game;
};

TEST_F(GuideGame, AfterTheFirstRunPellidoTeachesGrowthAndThenTheSupplyBoxByTaps) {
  PlayTheFirstRun();
  const int gold = Save().GetElement(eItem::Gold);
  PlayTheGrowthLesson();
  // The lesson paid the price it then had the player spend.
  EXPECT_EQ(Save().GetElement(eItem::Gold), gold);
  for (const char* event : {"Scenario:GrowthTutorial:Start", "Scenario:GrowthTutorial:GetCost",
                            "Scenario:GrowthTutorial:Upgrade", "Scenario:GrowthTutorial:Finish"})
    EXPECT_TRUE(Sent(event)) << event;
  EXPECT_TRUE(Tracked(AttributionManager::TUTO_GROWTH_FINISH));

  // The first growth step offers a timed deal, which the player turns down.
  if (game.IsShown("PurchaseDeal")) game.Tap("PurchaseDeal/Close");
  game.RunFor(0.5f);
  game.Tap("LobbyBar/Tabs/Tab0");
  PlayTheBoxLesson();
  for (const char* event : {"Scenario:EquipmentTutorial:Start", "Scenario:EquipmentTutorial:GetTicket",
                            "Scenario:EquipmentTutorial:UseTicket", "Scenario:EquipmentTutorial:Select",
                            "Scenario:EquipmentTutorial:Finish"})
    EXPECT_TRUE(Sent(event)) << event;
  for (const Milestone& milestone : {AttributionManager::TUTO_EQUIP_START, AttributionManager::TUTO_EQUIP_DRAW,
                                     AttributionManager::TUTO_EQUIP_SELECT, AttributionManager::TUTO_EQUIP_FINISH})
    EXPECT_TRUE(Tracked(milestone)) << milestone.name;
}

// The game is killed after a full save at each step of the lessons that is ever stored; started again, the lesson
// that was under way begins anew and runs to its end, and one that has paid out is not offered again.
TEST_F(GuideGame, AKilledGameResumesEachStoredStepOfTheLessonsAndFinishesThem) {
  PlayTheFirstRun();
  game.RunUntil(IsTutorial);
  EXPECT_EQ(Levels().GrowthTutoLevel, 1);
  Save().SaveGameDataAll();
  game.KillAndRelaunch();
  ReachTheLobby();
  PlayTheGrowthLesson();  // begun again by the start-up

  // Paid out, the growth lesson is behind the player; the box lesson waits for the shop or the equipment list.
  Save().SaveGameDataAll();
  Relaunch();
  EXPECT_FALSE(IsTutorial());
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunUntil(IsTutorial);
  EXPECT_EQ(Levels().EquipTutoLevel, 1);

  // Begun but killed before the ticket, it starts over at the next visit.
  Save().SaveGameDataAll();
  Relaunch();
  game.Tap("LobbyBar/Tabs/Tab3");
  PlayTheBoxLesson(true);

  // The box's draw saved the paid-out lesson: it never comes back.
  Relaunch();
  EXPECT_EQ(Levels().EquipTutoLevel, 2);
  game.Tap("LobbyBar/Tabs/Tab0");
  game.RunFor(1);
  EXPECT_FALSE(IsTutorial());
}

// The reveal holds the screen against the top bar's energy plus. A popup the game opens over it all the same waits
// on top: the reveal keeps its reward until the popup is closed, and the lesson's dim never covers that reward's OK.
TEST_F(GuideGame, APopupOverTheBoxRevealNeitherHidesItsRewardNorEndsTheLessonEarly) {
  ReachTheBoxButton();
  game.Tap("EquipmentBox/Content/BasicBox/OneTime");
  game.RunUntil([] { return IsNow(ePanelId::EquipmentBoxEffect); });
  game.RunFor(1);
  ExpectRefused("Resource/Ap/Plus");
  UIManager::getInstance().AddPanel(ePanelId::PurchaseAp);
  game.RunUntil([] { return IsNow(ePanelId::PurchaseAp); });
  game.RunFor(20);  // the whole reveal plays under the popup
  EXPECT_TRUE(IsNow(ePanelId::PurchaseAp));
  EXPECT_FALSE(Highlight().node().IsShown());
  game.Tap("PurchaseAp/Window/Close");
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 20);
  game.Tap("Reward/Confirm");
  game.RunFor(1.2f);
  EXPECT_TRUE(Highlight().node().IsShown());
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunUntil([] { return IsNow(ePanelId::EquipmentSelect); });
  Read("Tut_05_01_03");
}

// The service may close the session while a lesson points at something: its notice comes over the lesson, which
// lifts its dim so that the notice's OK can be tapped, and that OK closes the game.
class LessonNotice : public GuideGame {
 protected:
  // On through the opening to the equipment list, where it points at the new piece.
  void ReachThePiece() {
    ReachTheBoxButton();
    game.Tap("EquipmentBox/Content/BasicBox/OneTime");
    game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 20);
    game.Tap("Reward/Confirm");
    game.RunFor(1.2f);
    game.Tap("LobbyBar/Tabs/Tab3");
    game.RunUntil([] { return IsNow(ePanelId::EquipmentSelect); });
    Read("Tut_05_01_03");
    game.RunFor(1.2f);
  }
  void ExpectTheNoticeAnswers() {
    fakes::FakeServices().backend->RaiseServiceEvent(services::ServiceEvent::Maintenance);
    game.RunUntil([] { return IsNow(ePanelId::Confirm); });
    game.RunFor(1);
    EXPECT_FALSE(Highlight().node().IsShown());
    game.Tap("Confirm/Window/Confirm");
    EXPECT_TRUE(game.app().IsQuitRequested());
  }
};

TEST_F(LessonNotice, WhileTheGrowthLessonPointsAtTheGrowthTab) {
  PlayTheFirstRun();
  game.RunUntil(IsTutorial);
  Read("Tut_04_01_00");
  ASSERT_TRUE(Highlight().node().IsShown());
  ExpectTheNoticeAnswers();
}

TEST_F(LessonNotice, WhileTheGrowthLessonPointsAtTheUpgrade) {
  PlayTheFirstRun();
  game.RunUntil(IsTutorial);
  Read("Tut_04_01_00");
  game.Tap("LobbyBar/Tabs/Tab1");
  Read("Tut_04_01_01");
  game.Tap("Growth/Place2");
  Read("Tut_04_01_02");
  Read("Tut_04_01_03");
  Read("Tut_04_01_04");
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
  game.Tap("Reward/Confirm");
  game.RunFor(1.2f);
  ASSERT_TRUE(game.CanTap("GrowthTooltip/Bubble/Purchase"));
  ExpectTheNoticeAnswers();
}

TEST_F(LessonNotice, WhileTheBoxLessonPointsAtTheBox) {
  ReachTheBoxButton();
  ASSERT_TRUE(game.CanTap("EquipmentBox/Content/BasicBox/OneTime"));
  ASSERT_TRUE(Highlight().node().IsShown());
  ExpectTheNoticeAnswers();
}

TEST_F(LessonNotice, WhileTheBoxLessonPointsAtThePiece) {
  ReachThePiece();
  ASSERT_TRUE(Highlight().node().IsShown());
  ExpectTheNoticeAnswers();
}

// The gold's plus leads to the shop, where the box lesson begins: from its first frame it holds the screen, so that
// a tap on another tab cannot lead the player away from the box it is about to point at.
TEST_F(GuideGame, TheBoxLessonBegunByTheGoldPlusHoldsTheScreenFromItsFirstFrame) {
  PlayTheFirstRun();
  PlayTheGrowthLesson();
  if (game.IsShown("PurchaseDeal")) game.Tap("PurchaseDeal/Close");
  game.RunFor(0.5f);
  game.Tap("Resource/Gold/Plus");
  game.RunUntil(IsTutorial);
  for (int frame = 0; frame < 240; ++frame, game.Step()) {  // through its fade and the look at the box
    if (!game.CanTap("LobbyBar/Tabs/Tab1")) continue;
    ADD_FAILURE() << "the growth tab reacts " << frame << " frames into the box lesson";
    game.Tap("LobbyBar/Tabs/Tab1");
    break;
  }
  ReadToTheBoxButton();
  game.Tap("EquipmentBox/Content/BasicBox/OneTime");
  game.RunUntil([] { return IsNow(ePanelId::EquipmentBoxEffect); });
}

TEST_F(GuideGame, OnTheGrowthScreenAlreadyTheLessonSkipsTheWayThereAndLeavingUnboughtEndsIt) {
  // The result's growth tip leads straight to the growth screen.
  PlayTheFirstRun("Result/Tips/TipGrowth");
  game.RunUntil(IsTutorial);
  Read("Tut_04_01_01");
  game.Tap("Growth/Place2");
  game.RunUntil([] { return IsNow(ePanelId::GrowthTooltip); });
  for (const char* line : {"Tut_04_01_02", "Tut_04_01_03", "Tut_04_01_04"}) Read(line);
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
  game.Tap("Reward/Confirm");
  game.RunFor(1.2f);
  ExpectRefused("GrowthTooltip/CloseArea");
  game.Back();  // refused too while the lesson runs
  game.RunFor(0.5f);
  EXPECT_TRUE(IsNow(ePanelId::GrowthTooltip));

  // Should the tooltip close some other way, the lesson takes it as the purchase's end.
  UIManager::getInstance().ReturnAddedPanel();
  Read("Tut_04_01_05");
  EXPECT_TRUE(Sent("Scenario:GrowthTutorial:Upgrade"));
  Read("Tut_04_01_06");
  EXPECT_FALSE(IsTutorial());
  EXPECT_TRUE(Save()._Growth.empty());
  EXPECT_EQ(Levels().GrowthTutoLevel, 2);
}

}  // namespace
}  // namespace pellido
