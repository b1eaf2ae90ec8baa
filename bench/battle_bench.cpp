// The battle at full speed: whole frames of a real run against Box2D's bare step, how a frame grows with the crowd,
// the draw calls of a crowd in view, and the memory of twenty runs played one after another.
#include <benchmark/benchmark.h>

#include <fstream>

#include "benchmarks.h"
#include "crowd.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial/growth_tutorial.h"
#include "support/crowded_run.h"
#include "support/run_bot.h"

namespace bench {
namespace {

using namespace pellido;

constexpr int kSmallCrowd = 500, kLargeCrowd = 2000;
// Long enough for a crowd spawned round the character to close in on it and for every weapon to have fired.
constexpr int kWarmFrames = 240, kTimedFrames = 300;
// A portrait window of the size the game opens on a common desktop screen.
constexpr int kDrawWidth = 540, kDrawHeight = 960;
constexpr int kLaps = 20, kSettledLap = 2;

double MedianFrameMilliseconds(CrowdedRun& run, int size) {
  std::vector<double> times = run.Play(size, kWarmFrames + kTimedFrames);
  times.erase(times.begin(), times.begin() + kWarmFrames);
  std::ranges::sort(times);
  return times[times.size() / 2];
}

int DrawCallsWithCrowdInView(CrowdedRun& run) {
  run.KeepCrowd(kSmallCrowd);
  run.LayOutCrowdInView();
  if (const char* picture = std::getenv("PELLIDO_BENCH_PICTURE")) {
    run.game().Picture(kDrawWidth, kDrawHeight).SavePng(picture);
  }
  return static_cast<int>(run.game().Draw(kDrawWidth, kDrawHeight).calls.size());
}

void Frames(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    CrowdedRun run;
    const double small = MedianFrameMilliseconds(run, kSmallCrowd);
    run.CheckEveryWeaponFires();
    const double box2d = Box2dStepMilliseconds(kSmallCrowd);
    const int drawCalls = DrawCallsWithCrowdInView(run);
    const double large = MedianFrameMilliseconds(run, kLargeCrowd);
    state.counters["frame_ms_500"] = small;
    state.counters["frame_ms_2000"] = large;
    state.counters["frame_vs_box2d_500"] = box2d / small;
    state.counters["frame_growth_2000_over_500"] = large / small;
    state.counters["battle_draw_calls"] = drawCalls;
  }
}

// What the process holds now, and the most it ever held, in megabytes.
std::pair<double, double> ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double now = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    const auto megabytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
    if (line.starts_with("VmRSS:")) now = megabytes();
    if (line.starts_with("VmHWM:")) peak = megabytes();
  }
  return {now, peak};
}

// The account's level-up and the like open over the result; a player closes them, then leaves.
void LeaveTheResult(Game& game, RunBot& bot) {
  constexpr float kPatience = 30, kLook = 0.5f;
  const UIManager& ui = UIManager::getInstance();
  const auto canGoBack = [&] {
    return std::ranges::any_of(ui.GetUIPanel<UIPanel>(ePanelId::Result)->node().GetAll<Button>(false),
                               [](const Button* button) {
                                 return button->node().Path().ends_with("/Back") && Driver::CanTap(button->node());
                               });
  };
  for (float waited = 0; waited < kPatience; waited += kLook) {
    if (ui._StackPanelId.back() != ePanelId::Result) {
      game.Back();
    } else if (canGoBack()) {
      break;
    }
    game.RunFor(kLook);
  }
  bot.LeaveResult();
}

// Runs from the lobby's Start to the result and back, one after another, played by the dodging bot.
void Memory(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    Game game;
    ComeHome(game);
    // The growth lesson that follows a first run holds the lobby; this player has had it, since runs are measured.
    GameDataManager::getInstance().SetTutorial(eTutorialType::GrowthTutorial, GrowthTutorial::kRewarded);
    double settled = 0, last = 0;
    for (int lap = 1; lap <= kLaps; ++lap) {
      // Floor 1 every time, as one picks it in the floor select, so that every lap is a run of about five minutes.
      GameDataManager::getInstance().SetSelectedFloor(1);
      StartTheFloor(game);
      RunBot bot(game);
      bot.PlayToResult();
      LeaveTheResult(game, bot);
      // A deal or the review prompt may greet the player at home; the next Start closes it, as a player would.
      game.RunUntil(IsRouted, 30);
      game.sounds().clear();  // the harness lists every sound played, which the game does not
      last = ResidentMegabytes().first;
      if (lap == kSettledLap) settled = last;
    }
    if (!game.errors().empty()) throw std::runtime_error("The runs logged: " + game.errors().front());
    state.counters["battle_rss_mb"] = ResidentMegabytes().second;
    state.counters["battle_rss_growth_mb_2_to_20"] = last - settled;
  }
}

}  // namespace

void RegisterBattleBenchmarks() {
  benchmark::RegisterBenchmark("BattleMemory", Memory)->Iterations(1);
  benchmark::RegisterBenchmark("BattleFrames", Frames)->Iterations(1);
}

}  // namespace bench
