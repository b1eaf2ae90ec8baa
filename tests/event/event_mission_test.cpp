#include <gtest/gtest.h>

#include <fstream>

#include "event/event_fixture.h"
#include "event/ui_event_mission_cell.h"
#include "event/ui_event_mission_panel.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_lobby_panel.h"
#include "story/scenario_manager.h"
#include "support/admin_tool.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// The season that the game server is given: from May 1 to the first moment of June 30, 2030.
const DateTime kSeasonEnd = DateTime::From(2030, 6, 30);
constexpr const char* kSeasonRows =
    R"([{"Index": 1, "Status": 1, "Comment": "Spring", "StartDate": "2030-05-01T00:00:00",
         "EndDate": "2030-06-30T00:00:00"}])";

// A new guest of the real game on its own game server, in the lobby, with the season on.
struct EventMissionGame : Game {
  explicit EventMissionGame(DateTime now = kTestStart) : Game(1, now) {
    const auto rows = dataFolder() / "seasons.json";
    std::ofstream(rows) << kSeasonRows;
    if (RunAdmin(dataFolder(), {"table", "--name", "EventSurgerySeason", "--file", rows.string()}) != 0)
      throw std::runtime_error("The game server took no seasons");
    PlayToTheLobby(*this);
    RunFirstVisit();
    Settle();
  }
  UIManager& ui() const { return UIManager::getInstance(); }
  GameDataManager& save() const { return GameDataManager::getInstance(); }
  EventMissionSaveData& Mission(eEventMission kind) const {
    for (auto& [index, mission] : save()._EventMissions) {
      if (mission.GetIndexType() == static_cast<int>(kind)) return mission;
    }
    throw std::runtime_error("no mission of that kind today");
  }
  // The listed row of the mission kind.
  UIEventMissionCell& Row(eEventMission kind) const {
    for (UIEventMissionCell* cell : Scenes().FindAll<UIEventMissionCell>()) {
      const EventMissionSaveData* record = cell->Record();
      if (cell->node().IsShown() && record && record->GetIndexType() == static_cast<int>(kind)) return *cell;
    }
    throw std::runtime_error("no row of that kind");
  }
  bool IsOpen(ePanelId id) const { return ui().GetNowPanelId() == id; }
  void Settle() { SettleScreens(*this, 0.5f); }
  void OpenEventMissions() {
    RunUntil([this] { return CanTap(ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby)->_EventButton.node()); });
    Tap(ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby)->_EventButton.node());
    Settle();
    // A season's first visit opens the help pages over the list: read them through.
    if (IsOpen(ePanelId::EventTutorial)) {
      save()._EventSaveData.IsActiveTutorial = true;
      Back();
      Settle();
    }
  }
  // Plays a start's first visit to its end, closing every popup; answers the gold that the returned tools paid.
  int RunFirstVisit() {
    RunUntil([] { return ScenarioManager::FindInstance() && ScenarioManager::FindInstance()->_IsInitialize; }, 60);
    int paid = 0, gold = save().GetElement(eItem::Gold);
    const auto lobby = [this] { return ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby); };
    for (float waited = 0; !(lobby() && lobby()->isCollectEventItemReturn && IsOpen(ePanelId::Lobby));
         waited += kPhysicsStep) {
      if (waited > 60) throw std::runtime_error("The first visit did not come to its end");
      if (Sees(Tr("System/Event_Item_Return")) && paid == 0) paid = save().GetElement(eItem::Gold) - gold;
      gold = save().GetElement(eItem::Gold);
      bool tapped = false;
      for (const std::string_view close :
           {"Reward/Confirm", "AttendanceLimited/Window/Close", "AttendanceRegular/Window/Close"}) {
        if (tapped || !CanTap(close)) continue;
        Tap(close);
        tapped = true;
      }
      if (!tapped) Step();
    }
    return paid;
  }
  void CrossMidnight() {
    const DateTime now = ServerNow();
    clock().Advance(now.Date().AddDays(1) - now + TimeSpan::FromSeconds(1));
    RunFor(1.5f);
  }
};

TEST(EventMissionTest, TheListPutsClaimableFirstAndClaimedLast) {
  const auto mission = [](int index, int value, int condition, bool claimed) {
    EventMissionSaveData data;
    data.Index = index;
    data.AchieveValue = value;
    data.AchieveCondition = condition;
    data.IsAchieve = claimed;
    return data;
  };
  std::vector<int> order;
  for (const auto& each : UIEventMissionPanel::Sorted(
           {mission(1, 1, 1, true), mission(2, 3, 10, false), mission(3, 10, 10, false), mission(4, 0, 5, false)}))
    order.push_back(each.Index);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

// The two "start a run with" kinds name their target in the title and count only whether it happened.
TEST(EventMissionTest, TitlesAndProgressReadTheTargetOfEachKind) {
  EventGame game;
  const auto mission = [](int index, int value, int condition) {
    EventMissionSaveData data;
    data.Index = index;
    data.AchieveValue = value;
    data.AchieveCondition = condition;
    return data;
  };
  const SkinData& skin = game.tables()._DicSkinData.At(1002);
  struct Case {
    EventMissionSaveData data;
    std::string title, progress;
  };
  const Case cases[] = {
      {mission(303001, 3, 10), Tr("Mission/EventMission_303000", 10, 3), "3/10"},
      {mission(308001, 0, 10101), Tr("Mission/EventMission_308000", Tr("Equipment/Equipment_10101"), 0), "0/1"},
      {mission(308001, 10101, 10101), Tr("Mission/EventMission_308000", Tr("Equipment/Equipment_10101"), 10101), "1/1"},
      {mission(309001, 0, 1002), Tr("Mission/EventMission_309000", Tr("Item/" + skin.LocalKey_Title), 0), "0/1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIEventMissionCell::TitleOf(c.data), c.title) << c.data.Index;
    EXPECT_EQ(UIEventMissionCell::ProgressOf(c.data), c.progress) << c.data.Index;
  }
  EXPECT_NE(UIEventMissionCell::TitleOf(cases[1].data).find(Tr("Equipment/Equipment_10101")), std::string::npos);
}

TEST(EventMissionTest, MissionsCountTheLoginClaimOnceAndRenewAtMidnightWhileTheScreenIsOpen) {
  EventMissionGame game;
  ASSERT_NE(game.save()._EventSaveData.CurrentEventSeason, 0);
  game.OpenEventMissions();
  ASSERT_TRUE(game.IsOpen(ePanelId::EventMission));
  EXPECT_TRUE(game.Sees("KST 2030/05/01 00:00:00 ~ 2030/06/30 00:00:00"));

  // The first showing of the day counts the login; showing it again does not count it twice.
  EXPECT_EQ(game.Mission(eEventMission::GameLogin).AchieveValue, 1);
  game.Back();
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::Lobby));
  game.OpenEventMissions();
  EXPECT_EQ(game.Mission(eEventMission::GameLogin).AchieveValue, 1);

  // The equipment mission names its piece and counts to one.
  UIEventMissionCell& wear = game.Row(eEventMission::GameStartWithEquipment);
  EXPECT_NE(wear._TitleText.text().find(Tr("Equipment/Equipment_10201")), std::string::npos);
  EXPECT_EQ(wear._AchieveText.text(), "0/1");

  // Claiming pays the reward once and moves the row to the end of the list.
  const EventMissionSaveData& login = game.Mission(eEventMission::GameLogin);
  const Item& prize = DataManager::getInstance()._DicEventSurgeryMissionData.At(login.Index).Reward_0();
  const int tools = game.save()._EventSaveData.GetItemAmount(prize.Index);
  UIEventMissionCell& row = game.Row(eEventMission::GameLogin);
  game.Tap(row._AchieveButton.node());
  game.RunUntil([&] { return game.IsOpen(ePanelId::Reward); });
  EXPECT_TRUE(login.IsAchieve);
  EXPECT_EQ(game.save()._EventSaveData.GetItemAmount(prize.Index), tools + prize.Amount);
  game.Tap("Reward/Confirm");
  game.Settle();
  Node& list = game.ui().GetUIPanel<UIEventMissionPanel>(ePanelId::EventMission)->_ContentTransform;
  EXPECT_EQ(list.Child(list.ChildCount() - 1).Get<UIEventMissionCell>()->Record()->Index, login.Index);
  EXPECT_FALSE(game.CanTap(game.Row(eEventMission::GameLogin)._AchieveButton.node()));

  // A mission made complete before midnight, then the day turns with the screen open: the list shows the day's
  // fresh missions, and yesterday's claim does not carry over.
  EventMissionSaveData& useAp = game.Mission(eEventMission::UseAp);
  useAp.AchieveValue = useAp.AchieveCondition;
  game.ui().GetUIPanel<UIEventMissionPanel>(ePanelId::EventMission)->Refresh();
  EXPECT_TRUE(game.CanTap(game.Row(eEventMission::UseAp)._AchieveButton.node()));
  game.CrossMidnight();
  EXPECT_TRUE(game.IsOpen(ePanelId::EventMission));
  EXPECT_EQ(game.Mission(eEventMission::UseAp).AchieveValue, 0);
  EXPECT_FALSE(game.Mission(eEventMission::GameLogin).IsAchieve);
  EXPECT_EQ(game.Mission(eEventMission::GameLogin).AchieveValue, 1);  // the player is here on the new day
  EXPECT_EQ(game.Row(eEventMission::UseAp)._AchieveText.text(),
            fmt::format("0/{}", game.Mission(eEventMission::UseAp).AchieveCondition));
  EXPECT_TRUE(game.CanTap(game.Row(eEventMission::GameLogin)._AchieveButton.node()));
}

TEST(EventMissionTest, TheSeasonsEndSendsTheScreenToTheLobbyAndTurnsToolsIntoGoldOnce) {
  EventMissionGame game(kSeasonEnd.AddDays(-1).AddHours(12));
  game.save()._EventSaveData.AddItemAmount(0, 4);
  game.save()._EventSaveData.AddItemAmount(2, 1);
  game.OpenEventMissions();
  ASSERT_TRUE(game.IsOpen(ePanelId::EventMission));
  game.CrossMidnight();  // past its end
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::Lobby));
  EXPECT_EQ(game.save()._EventSaveData.CurrentEventSeason, 0);
  // Reached some other way without a season, the screen leaves again.
  game.ui().OpenPanel(ePanelId::EventMission);
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::Lobby));

  // The lobby returns the tools at the next start, once.
  const EventSugeryConfig& config = DataManager::getInstance()._EventSugeryConfigData;
  const int paid = game.save()._EventSaveData.GetItemAmount(0) * config.ItemReturnGold_0 + config.ItemReturnGold_2;
  game.Relaunch();
  EXPECT_EQ(game.RunFirstVisit(), paid);
  EXPECT_EQ(game.save()._EventSaveData.GetItemAmount(0), 0);
  EXPECT_EQ(game.save()._EventSaveData.GetItemAmount(2), 0);
  game.Relaunch();
  EXPECT_EQ(game.RunFirstVisit(), 0);
}

}  // namespace
}  // namespace pellido
