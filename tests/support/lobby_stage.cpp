#include "support/lobby_stage.h"

#include "foundation/data/data_manager.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "story/scenario_manager.h"
#include "story/tutorial_manager.h"
#include "story/ui_scenario_panel.h"
#include "support/driver.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

// The screens that the lobby opens and that other areas build.
constexpr std::array kStandIns{
    std::pair{ePanelId::FloorSelect, UIPanel::ePanelType::Panel},
    std::pair{ePanelId::AttendanceRegular, UIPanel::ePanelType::Popup},
    std::pair{ePanelId::Inbox, UIPanel::ePanelType::Popup},
    std::pair{ePanelId::Mission, UIPanel::ePanelType::Popup},
    std::pair{ePanelId::Inventory, UIPanel::ePanelType::Popup},
    std::pair{ePanelId::EventMission, UIPanel::ePanelType::Panel},
    std::pair{ePanelId::Exit, UIPanel::ePanelType::Popup},
    std::pair{ePanelId::Ingame, UIPanel::ePanelType::Panel},
};

// It derives from the real panel, so code that looks the panel up by that class still finds one,
// but it shows just a bare window whose close button goes back.
class StandInLimitedAttendance : public UIAttendanceLimitedPanel {
 public:
  StandInLimitedAttendance() {
    Kit::Window window = Kit::AddWindow(node(), {800, 600});
    window.title.SetLiteral("AttendanceLimited");
    window.close.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
  }

 protected:
  void OnShown() override {}  // it claims nothing
};

}  // namespace

void SignInAsNewGuest(Game& game) {
  SignInForTheFirstTime(game);
  SkipTheFirstStory(game);
}

void SignInForTheFirstTime(Game& game) {
  // The fakes go in before the waiting starts, so that the sign-in that follows talks to them.
  fakes::InstallFakeServices();
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
}

void CloseFirstVisitRewards(Driver& game) {
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 10);
  game.Tap("Reward/Confirm");
  CloseFirstAttendance(game);
}

void CloseFirstAttendance(Driver& game) {
  const auto isDone = [] {
    const UIManager& ui = UIManager::getInstance();
    const auto* lobby = ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby);
    return lobby && lobby->isOpenFirstAttendance && ui.GetNowPanelId() == ePanelId::Lobby;
  };
  // Each pass counts as one physics step, whether it taps or just steps, and past 30 s of these
  // the test fails instead of hanging.
  for (float waited = 0; !isDone(); waited += kPhysicsStep) {
    if (waited > 30) throw std::runtime_error("The first visit did not come to its end");
    bool tapped = false;
    for (const std::string_view close :
         {"Reward/Confirm", "AttendanceLimited/Window/Close", "AttendanceRegular/Window/Close"}) {
      // One tap per pass: a tap may change what is on screen, so the rest is looked at afresh,
      // after isDone has been asked again.
      if (tapped || !game.CanTap(close)) continue;
      game.Tap(close);
      tapped = true;
    }
    // With nothing to close, time has to move on or the next popup would never come.
    if (!tapped) game.Step();
  }
}

// Looks for the manager without requiring it, so this can be polled from the splash on, before the
// story manager exists.
bool IsRouted() {
  const ScenarioManager* story = ScenarioManager::FindInstance();
  return story && story->_IsInitialize;
}

bool IsAtHome() {
  const UIManager* ui = UIManager::FindInstance();
  return IsRouted() && ui && ui->GetNowPanelId() == ePanelId::Lobby;
}

// The rewards are waited for only once the story manager is ready, with up to 60 s allowed for
// that.
void ComeHome(Game& game) {
  SignInAsNewGuest(game);
  game.RunUntil(IsRouted, 60);
  CloseFirstVisitRewards(game);
}

void StartTheFloor(Game& game) {
  constexpr std::string_view kStart = "Lobby/StartArea/Start";
  constexpr int kPopupsAtMost = 10;
  game.RunFor(1);
  // Offers and news may pop up on the way home: Back closes them, as it would for a player.
  for (int popup = 0; popup < kPopupsAtMost && !game.CanTap(kStart); ++popup) {
    game.Back();
    game.RunFor(1);
  }
  game.Tap(kStart);
  WaitForTheRun(game);
}

void FillSampleFloors() {
  DataManager& tables = DataManager::getInstance();
  for (int floor = 0; floor <= 5; ++floor) {
    FloorInfoData info;
    info.Floor = floor;
    info.Status = 1;
    info.LocalKey_Title = "System/Map_Condition_01";  // "Clear floor {0} to unlock": it shows the number
    info.LocalKey_Exp = "System/Map_Condition_00";
    info.SpriteIndex = floor * 100 + 1;
    tables._DicFloorInfoData.Add(floor, info);
    // Floor 0 has an info row but no chests.
    if (floor == 0) continue;
    for (int n = 1; n <= 3; ++n) {
      FloorRewardData chest;
      // Floor 2 gets chests 201, 202 and 203 at waves 5, 10 and 15 with 100, 200 and 300 gold, the
      // last one being the boss's.
      chest.Index = floor * 100 + n;
      chest.Floor = floor;
      chest.Wave = 5 * n;
      chest.IsBoss = n == 3;
      chest.Type_0 = eItem::Gold;
      chest.Amount_0 = 100 * n;
      tables._DicFloorRewardData.Add(chest.Index, chest);
    }
  }
}

LobbyStage::LobbyStage(Driver& driverToUse, const std::function<void()>& prepare, bool withStory)
    : stage(driverToUse,
            [&prepare, withStory](UIManager& made) {
              // After the scenes of the stage, as in the game, so that the main scene keeps its build index.
              Scenes().Register(std::string(kStorySceneName), UIScenarioPanel::BuildStage);
              fakes::InstallFakeServices();
              FillSampleFloors();
              for (const auto& [id, type] : kStandIns) made.AddScreen<StandInPanel>(id, type);
              made.AddScreen<StandInLimitedAttendance>();
              if (prepare) prepare();
              Node& root = *made.node().parent();
              if (withStory) {
                UIScenarioPanel::AddManagers(root);
              } else {
                root.AddChild("TutorialManager").Add<TutorialManager>();
              }
            }),
      driver(driverToUse),
      ui(stage.ui),
      lobby(*ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby)),
      save(GameDataManager::getInstance()) {}

// The three flags come from separate steps of the first visit, so one alone does not show that the
// lobby is done; the stage settles after the last.
void LobbyStage::WaitForFirstVisit() {
  driver.RunUntil([this] {
    return lobby.isCollectedDueDateReward && lobby.isOpenFirstAttendance && lobby.isCollectEventItemReturn;
  });
  Settle();
}

}  // namespace pellido
