// The prologue as a new player meets it: from an empty data folder through the sign-in, the basement, the reboot and
// the name entry with its refusals, into the battle tutorial; and the restart that resumes at the confirmation.
#include "backend/attribution_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/prolog/ui_prolog.h"
#include "story/scenario_manager.h"
#include "story/tutorial_manager.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

constexpr std::string_view kCard = "Prolog/Set/Card/";
// A point on the basement, clear of the skip control and of the name entry's controls.
constexpr Vec2 kPage{-400, -400};

GameDataManager& Save() { return GameDataManager::getInstance(); }

struct PrologueGame : Game {
  PrologueGame() {
    SignInForTheFirstTime(*this);
    WaitForThePrologue();
  }
  void WaitForThePrologue() {
    RunUntil([] { return Scenes().FindFirst<UIProlog>() != nullptr; }, 60);
  }

  UIProlog& prolog() const { return *Scenes().FindFirst<UIProlog>(); }
  UIScenarioAnimator& step() const { return *prolog()._Animator; }
  std::string State() const { return step()._Animator->state(); }

  // Lets the current state play to its end, as a player who watches it, and taps on.
  void WatchAndTap() {
    RunUntil([this] { return step()._IsAction; }, 5);
    RunUntil([this] { return !step()._IsAction; }, 10);
    Step();
    TapAt(kPage);
  }
  void WatchUpToTheNameEntry() {
    WatchUntil(UIProlog::kNameEntryState);
    RunUntil([this] { return CanTap(Path("Register")); });
    RunFor(0.6f);
  }
  // Watches states until the named one plays.
  void WatchUntil(std::string_view state) {
    for (int guard = 0; State() != state; ++guard) {
      if (guard > 30) throw std::runtime_error("The prologue never reached " + std::string(state));
      WatchAndTap();
      Step();
    }
  }
  static std::string Path(std::string_view part) { return std::string(kCard) + std::string(part); }
  void Retype(std::string_view name) {
    Tap(Path("Input"));
    for (size_t i = 0, n = prolog()._InputField->text().size(); i < n; ++i) Send(Key::Backspace);
    Type(std::string(name));
  }
  void Register(std::string_view name) {
    Retype(name);
    Tap(Path("Register"));
    RunFor(0.3f);
  }
  std::vector<std::string> StoryEvents() const {
    std::vector<std::string> events;
    for (const auto& [name, value] : fakes::FakeServices().gameAnalytics->designEvents) {
      if (name.starts_with("Scenario:Prolog:")) events.push_back(name.substr(std::string("Scenario:Prolog:").size()));
    }
    return events;
  }
  // Whether the refusal toast is drawn over the stage: hiding it must change the picture, which it would not if the
  // stage's backdrop covered it.
  bool ToastIsDrawn() {
    Node& toast = Find("ErrorBox");
    const Bitmap shown = Picture();
    toast.Hide();
    const Bitmap hidden = Picture();
    toast.Show();
    return shown.pixels != hidden.pixels;
  }
  // How often the chosen name was reported to the attribution client.
  long NamesReported() const {
    const std::string token = AttributionManager::TUTO_PROLOG_CREATE_NICKNAME;
    return std::ranges::count(fakes::FakeServices().attribution->tokens, token);
  }
};

std::vector<std::string> Progress(int from, int to) {
  std::vector<std::string> steps;
  for (int n = from; n <= to; ++n) steps.push_back("Progress:" + std::to_string(n));
  return steps;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(PrologTest, ANewPlayerWakesPellidoNamesThemselvesAndGoesOnIntoTheBattleTutorial) {
  PrologueGame game;
  EXPECT_TRUE(ScenarioManager::getInstance()._IsAction);
  EXPECT_EQ(Save()._SaveData.Nickname, Tr("Dialog/Tut_Default_Username"));

  game.WatchUpToTheNameEntry();
  EXPECT_EQ(game.StoryEvents(), Joined({{"Start"}, Progress(1, 9), {"Nickname"}}));
  EXPECT_EQ(game.prolog()._InputField->text(), Tr("Dialog/Tut_Default_Username"));
  EXPECT_FALSE(game.IsShown("Prolog/TapMark")) << "the entry waits for a name, not a tap";

  // Each refusal is a toast over the stage; the entry stays for another try.
  const std::pair<std::string_view, std::string_view> refusals[] = {
      {"M", "System/DeniedNickname_01"},
      {"Dr. Mina Kim!", "System/DeniedNickname_02"},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98"
       "\x80",
       "System/DeniedNickname_02"},  // seven faces are fourteen 16-bit units
      {"BigadminHat", "System/DeniedNickname_00"},
  };
  for (const auto& [name, toast] : refusals) {
    game.Register(name);
    EXPECT_EQ(game.TextOf("ErrorBox"), Tr(toast)) << name;
    EXPECT_TRUE(game.ToastIsDrawn()) << name;
    EXPECT_EQ(game.State(), UIProlog::kNameEntryState) << name;
    EXPECT_EQ(Save()._TutorialData.PrologLevel, 0) << name;
    game.RunFor(3);  // the toast goes
  }
  EXPECT_EQ(game.NamesReported(), 0);

  // The forbidden words are matched as written: in other letters the name is the player's.
  game.Register("AdMiN Mina");
  EXPECT_EQ(Save()._SaveData.Nickname, "AdMiN Mina");
  EXPECT_EQ(Save()._TutorialData.PrologLevel, 1);
  EXPECT_EQ(game.NamesReported(), 1);
  EXPECT_EQ(game.State(), UIProlog::kConfirmState);
  EXPECT_EQ(game.TextOf(PrologueGame::Path("Name")), "AdMiN Mina");

  game.WatchUntil("Welcome");
  game.RunUntil([&] { return !game.step()._IsAction; }, 10);
  EXPECT_EQ(game.TextOf("Prolog/Set/PellidoSays/Text"), Tr("Dialog/Prol_Text_17", "AdMiN Mina"));
  game.Step();
  game.TapAt(kPage);
  game.WatchAndTap();
  game.Step();
  EXPECT_EQ(game.State(), "Dive");
  EXPECT_EQ(game.StoryEvents(), Joined({{"Start"}, Progress(1, 9), {"Nickname"}, Progress(10, 14)}));

  // The closing plays for its 2.5 s, and the battle tutorial takes over on the run screen.
  game.RunFor(UIProlog::kClosingSeconds - 0.1f);
  EXPECT_EQ(game.StoryEvents().back(), "Progress:14");
  game.RunUntil([&] { return game.StoryEvents().back() == "Finish"; }, 0.2f);
  EXPECT_EQ(Save()._TutorialData.PrologLevel, 2);
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Ingame);
  EXPECT_TRUE(TutorialManager::getInstance()._IsTutorial);
  EXPECT_FALSE(ScenarioManager::getInstance()._IsAction);
  game.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
  EXPECT_EQ(game.NamesReported(), 1);
  const auto& events = fakes::FakeServices().gameAnalytics->designEvents;
  game.RunUntil([&] {
    return std::ranges::any_of(events,
                               [](const auto& event) { return event.first == "Scenario:BattleTutorial:Start"; });
  });
}

TEST(PrologTest, ARestartAfterTheNameResumesAtItsConfirmation) {
  PrologueGame game;
  game.WatchUpToTheNameEntry();
  game.Register("Mina");
  ASSERT_EQ(Save()._TutorialData.PrologLevel, 1);
  game.Relaunch();  // quitting saves

  fakes::InstallFakeServices();
  PrologueGame& again = game;
  again.WaitForThePrologue();
  EXPECT_EQ(again.State(), UIProlog::kConfirmState);
  EXPECT_EQ(Save()._SaveData.Nickname, "Mina");
  again.WatchAndTap();
  EXPECT_EQ(again.TextOf(PrologueGame::Path("Name")), "Mina");
  again.WatchUntil("Dive");
  EXPECT_EQ(again.StoryEvents(), Joined({{"Restart"}, Progress(10, 14)}));
  EXPECT_EQ(again.NamesReported(), 0) << "the name was reported the first time";
}

TEST(PrologTest, ATapDuringTheRebootShowsItCompleteAtOnce) {
  PrologueGame game;
  game.WatchUntil("Boot");
  game.RunFor(0.6f);
  const std::string format = Tr("Dialog/Prol_03");
  EXPECT_NE(game.TextOf("Prolog/Set/Boot/Text"), Format(format, 100) + Tr("Dialog/Prol_04"));
  game.TapAt(kPage);
  EXPECT_EQ(game.TextOf("Prolog/Set/Boot/Text"), Format(format, 100) + Tr("Dialog/Prol_04"));
  EXPECT_FALSE(game.step()._IsAction);
  game.RunFor(1);
  EXPECT_EQ(game.State(), "Boot") << "only the next tap moves on";
}

// The skip is the scene's own: it ends the prologue without its last step's event.
TEST(PrologTest, SkippingKeepsTheOfferedNameAndStartsTheBattleTutorial) {
  PrologueGame game;
  game.RunFor(1);
  game.Tap("Prolog/Skip");
  game.Step();
  EXPECT_EQ(game.StoryEvents(), std::vector<std::string>{"Start"});
  game.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
  EXPECT_EQ(Save()._SaveData.Nickname, Tr("Dialog/Tut_Default_Username"));
  EXPECT_GE(Save()._TutorialData.PrologLevel, 2);
  EXPECT_EQ(game.NamesReported(), 0);
}

// The graph the script walks: twelve states, the name entry that only a chosen name leaves, five more and the 2.5 s
// close. Each played state ends itself, or its step would wait for a tap that it never asks for.
TEST(PrologTest, TheGraphHasAStateForEachPlayOfTheScript) {
  const AnimatorData& graph = AnimatorData::Get("prolog");
  ASSERT_EQ(graph.states.size(), 12u + 1 + 5 + 1);
  const int entry = graph.StateIndex(UIProlog::kNameEntryState);
  EXPECT_EQ(entry, 12);
  EXPECT_EQ(graph.StateIndex(UIProlog::kConfirmState), 13);
  const Clip& closing = graph.states.back();
  EXPECT_FLOAT_EQ(closing.duration, UIProlog::kClosingSeconds);
  for (int state = 0; state < static_cast<int>(graph.states.size()); ++state) {
    const Clip& clip = graph.states[state];
    const bool ends =
        std::ranges::any_of(clip.events, [](const ClipEvent& event) { return event.name == "FinishAction"; });
    EXPECT_EQ(ends, state != entry && &clip != &closing) << clip.name;
    for (const AnimatorData::Transition& way : graph.transitions) {
      if (way.from != std::vector<int>{state}) continue;
      EXPECT_EQ(way.trigger, state == entry ? "Select" : "Action") << clip.name;
      EXPECT_EQ(way.to, state + 1) << clip.name;
    }
  }
}

}  // namespace
}  // namespace pellido
