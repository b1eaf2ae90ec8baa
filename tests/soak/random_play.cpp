// Random play through the real game: taps on what is there and on nothing, drags, Back, leaving and coming back,
// stalls, midnights and a failing game service, with a regular check that the way to a new run is still open.
#include <fmt/ranges.h>

#include "battle/run/ingame_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "services/backend/local_backend.h"
#include "services/platform.h"
#include "soak/soak.h"
#include "story/tutorial_manager.h"
#include "support/run_bot.h"
#include "support/story_taps.h"
#include "support/temp_folder.h"

namespace pellido::soak {
namespace {

constexpr Vec2 kCanvasHalf{540, 960};
constexpr int kActionsBetweenChecks = 400;
// Long enough to close every popup, leave a run and sit through a story, but not to wait for a fix that never comes.
constexpr float kWayBackSeconds = 240;
constexpr int kBotFramesOnTheWay = 180;

services::LocalBackend* Service() { return dynamic_cast<services::LocalBackend*>(services::Platform().backend.get()); }

bool InRun() {
  const IngameManager* run = IngameManager::FindInstance();
  return run && run->_CurrentGameState == eGameState::Ingame;
}

bool LobbyShows() {
  const UIManager* ui = UIManager::FindInstance();
  return ui && ui->GetNowPanelId() == ePanelId::Lobby;
}

std::vector<Node*> TappableControls() {
  std::vector<Node*> controls;
  for (Touchable* each : Scenes().FindAll<Touchable>()) {
    if (Driver::CanTap(each->node())) controls.push_back(&each->node());
  }
  return controls;
}

class RandomPlayer {
 public:
  RandomPlayer(FolderGame& game, uint64_t seed) : game_(game), random_(seed) {}

  void Act() {
    const int roll = Roll(random_, 0, 99);
    if (isTracing_) fmt::print(stderr, "soak: frame {} action {} on {}\n", game_.Frames(), roll, TopScreen());
    switch (roll) {
      case 0 ... 39: return TapSomething();
      case 40 ... 47: return game_.TapAt(AnyPoint());
      case 48 ... 55: return game_.Drag(AnyPoint(), AnyPoint(), RollFloat(random_, 0.05f, 1.5f));
      case 56 ... 62: return game_.Back();
      case 63 ... 65: return LeaveAndReturn();
      case 66 ... 68: return game_.Step(1, RollFloat(random_, 0.1f, 3.f));
      case 69 ... 70: return PassMidnight();
      case 71 ... 75: return FailTheService();
      case 76 ... 87: return PlayTheRun();
      default: return game_.Step(Roll(random_, 1, 90));
    }
  }

  // From wherever the player is: back to the lobby and into a new run, as a player would find the way.
  void FindTheWayToARun() {
    // The player's device is mended first: the network back, and its clock set right, as the game asks.
    Service()->SetReachable(true);
    Service()->SetReplyDelay(0);
    Service()->SetServerClockOffset({});
    const int64_t start = game_.Frames();
    const auto timeLeft = [&] { return float(game_.Frames() - start) * kPhysicsStep < kWayBackSeconds; };
    while (timeLeft()) {
      if (InRun()) return;
      StartAgainIfClosed();
      if (IsStoryPlaying()) {
        TapStory(game_);
      } else if (IngameManager::FindInstance() && game_.CanTap("JoystickCanvas/Joystick") && Chance(random_, 0.5)) {
        // A lesson that waits for Pellido to move: a thumb on the joystick, then the bot's play. The run's own
        // joystick, named in full: the settings have a row of the same name. Every other time the player tries
        // the other ways, since the joystick also takes touches where no lesson waits: under a paused or ended
        // run, and under the lobby.
        const Vec2 from{RollFloat(random_, -200, 200), RollFloat(random_, -400, 0)};
        game_.Drag(from, from + Vec2{RollFloat(random_, -300, 300), RollFloat(random_, -300, 300)}, 0.8f);
        PlayTheRun(kBotFramesOnTheWay, false);
      } else if (LobbyShows() && game_.CanTap("Lobby/StartArea/Start")) {
        game_.Tap("Lobby/StartArea/Start");
        game_.RunFor(1);
      } else if (!TapAWayOut()) {
        // Nothing says the way: try what reacts, as a lost player does, or go back.
        if (Chance(random_, 0.5)) {
          TapSomething();
        } else {
          game_.Back();
        }
        game_.RunFor(0.5f);
      }
    }
    std::vector<std::string> controls;
    for (const Node* each : TappableControls()) controls.push_back(each->Path());
    std::vector<std::string> texts;
    for (const Text* each : Scenes().FindAll<Text>()) texts.push_back(each->text());
    const TutorialData& lessons = GameDataManager::getInstance()._TutorialData;
    const TutorialManager* tutorial = TutorialManager::FindInstance();
    throw Finding(fmt::format(
        "no way back to a new run after {} frames: the top screen is {}, these react: {}; the lessons: growth {}, "
        "box {}, one running {}, growth bought {}; it says: {}",
        game_.Frames() - start, TopScreen(), fmt::join(controls, ", "), lessons.GrowthTutoLevel, lessons.EquipTutoLevel,
        tutorial && tutorial->_IsTutorial, fmt::join(GameDataManager::getInstance()._Growth, " "),
        fmt::join(texts, " | ")));
  }

 private:
  Vec2 AnyPoint() {
    return {RollFloat(random_, -kCanvasHalf.x, kCanvasHalf.x), RollFloat(random_, -kCanvasHalf.y, kCanvasHalf.y)};
  }

  void TapSomething() {
    const std::vector<Node*> controls = TappableControls();
    if (controls.empty()) return game_.Step();
    const Node& control = *controls[size_t(Roll(random_, 0, int(controls.size()) - 1))];
    if (isTracing_) fmt::print(stderr, "soak: tap {}\n", control.Path());
    game_.TapAt(control.WorldRect().Centre());
  }

  void LeaveAndReturn() {
    game_.app().SetPaused(true);
    game_.Step(Roll(random_, 1, 30), RollFloat(random_, 0.02f, 60.f));
    game_.app().SetPaused(false);
    game_.Step();
  }

  void PassMidnight() {
    const DateTime now = game_.clock().UtcNow() + game_.clock().UtcOffset();
    game_.clock().Set(now.Date().AddDays(1).AddSeconds(-RollFloat(random_, 0.5f, 5.f)));
    game_.RunFor(RollFloat(random_, 1, 8));
  }

  void FailTheService() {
    services::LocalBackend& service = *Service();
    switch (Roll(random_, 0, 4)) {
      case 0: {
        const auto kind =
            static_cast<services::BackendRequest>(Roll(random_, 0, int(services::BackendRequest::NoticeList)));
        static constexpr std::array kKinds{services::Reply::Kind::Other, services::Reply::Kind::ServerError,
                                           services::Reply::Kind::TooManyRequest,
                                           services::Reply::Kind::ClientRequestFail};
        const auto failure = kKinds[size_t(Roll(random_, 0, int(kKinds.size()) - 1))];
        service.FailNext(kind, services::Reply::Failure("500", "SoakFailure", "The soak says no", failure),
                         Roll(random_, 1, 3));
        break;
      }
      case 1:
        service.SetReachable(false);
        game_.RunFor(RollFloat(random_, 0.5f, 10));
        service.SetReachable(true);
        break;
      case 2:
        service.SetReplyDelay(Roll(random_, 1, 120));
        game_.RunFor(RollFloat(random_, 0.5f, 4));
        service.SetReplyDelay(0);
        break;
      case 3: {
        // A reply that arrives whole but says nonsense.
        const auto kind =
            static_cast<services::BackendRequest>(Roll(random_, 0, int(services::BackendRequest::NoticeList)));
        service.FailNext(kind, services::Reply::Success(DamagedJson(random_)));
        ++damagedReplies;
        break;
      }
      default: service.SetServerClockOffset(TimeSpan::FromSeconds(RollFloat(random_, -7200, 7200))); break;
    }
  }

  // A run is played with the bot for a while, so that waves, perks, deaths and results come up too.
  void PlayTheRun() {
    if (!InRun()) return game_.Step();
    PlayTheRun(Roll(random_, 60, 1200));
  }
  void PlayTheRun(int frames, bool whileInRun = true) {
    RunBot bot(game_);
    for (; frames > 0 && (InRun() || !whileInRun); --frames) bot.Step();
  }

 public:
  // A game that has closed itself, as it does after some errors or the player's farewell, is started again, as a
  // player would.
  void StartAgainIfClosed() {
    if (!game_.app().IsQuitRequested()) return;
    game_.Relaunch();
    ++restarts;
  }

 private:
  bool TapAWayOut() {
    for (const std::string_view way :
         {"Speech", "Reward/Confirm", "Confirm/Window/Confirm", "Confirm/Yes", "Confirm/Ok", "GiveUp", "Pause", "Close",
          "LobbyBar/Tabs/Tab2", "Result/Lobby", "Lobby", "Home", "Ok", "Confirm"}) {
      if (!game_.CanTap(way)) continue;
      game_.Tap(way);
      game_.RunFor(0.3f);
      return true;
    }
    return false;
  }

  std::string TopScreen() const {
    const UIManager* ui = UIManager::FindInstance();
    if (!ui) return "none (no screen manager)";
    const UIPanel* now = ui->GetUIPanel<UIPanel>(ui->GetNowPanelId());
    const UIPanel* lobby = ui->GetUIPanel<UIPanel>(ePanelId::Lobby);
    const auto state = [](const UIPanel* panel) {
      return panel ? fmt::format("active {}, fading {}", panel->_IsActive, panel->_IsSequence) : "none";
    };
    return fmt::format("panel {} ({}; the lobby: {}; screens taken: {})", int(ui->GetNowPanelId()), state(now),
                       state(lobby), ui->_IsPulled());
  }

  FolderGame& game_;
  Random random_;
  bool isTracing_ = std::getenv("PELLIDO_SOAK_TRACE") != nullptr;  // each action, to follow a failure up

 public:
  int64_t damagedReplies = 0, restarts = 0;
};

}  // namespace

void PlayRandomly(uint64_t seed, bool fromRichSave, int64_t frames, Tally& tally) {
  TempFolder folder;
  FolderGame game(seed, folder.path());
  if (fromRichSave) {
    EnterLobbyAsGuest(game);
    MakeRich();
    game.Relaunch();
  }
  RandomPlayer player(game, seed);
  const auto checkWay = [&] {
    player.FindTheWayToARun();
    ++tally.deadEndChecks;
  };
  for (int action = 1; game.Frames() < frames; ++action) {
    player.Act();
    player.StartAgainIfClosed();
    CheckLog(game);
    if (action % kActionsBetweenChecks == 0) checkWay();
  }
  checkWay();
  CheckLog(game);
  tally.frames += game.Frames();
  tally.damaged += player.damagedReplies;
  tally.restarts += player.restarts;
}

}  // namespace pellido::soak
