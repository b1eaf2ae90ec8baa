/*
 * Routes the player after start-up and runs each story scene from load to unload. StartUp waits
 * for the data, save, interface and shop in turn, then lets CheckTutorial choose. A requested
 * scene runs in its own routine, which meets the stage through two shared flags: the stage raises
 * _IsActiveScene when it is built, and FinishScenario clears both to end the scene.
 */
#include "story/scenario_manager.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/shop/ui_shop_fetch.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

// Above the story stage, so that nothing of a loading stage shows.
constexpr int kCoverOrder = CanvasOrder::StoryStage + 50;
constexpr int kFirstBattleStep = 2;
constexpr int kLastBattleStep = 5;

}  // namespace

ScenarioManager::ScenarioManager() : _InitializeFadeObject(node().AddCanvas("Cover", kCoverOrder)) {
  _InitializeFadeObject.Add<Image>(Palette::Night);
  _InitializeFadeObject.Add<Blocker>();
  Kit::AddPicture(_InitializeFadeObject, "Logo", "brand/logo", {0, 120}, {640, 400});
}

void ScenarioManager::OnFirstRun() { Start(StartUp()); }

void ScenarioManager::CoverScreen() {
  // A fade still running would go on lowering alpha and hide the cover at its end, while the next
  // stage loads.
  coverFade_.Kill();
  _InitializeFadeObject.Show();
  _InitializeFadeObject.alpha = 1;
}

void ScenarioManager::FadeCover(Action onFaded) {
  coverFade_ = FadeTo(_InitializeFadeObject, 0, kCoverFadeSeconds).OnComplete([this, onFaded = std::move(onFaded)] {
    _InitializeFadeObject.Hide();
    if (onFaded) onFaded();
  });
}

Routine ScenarioManager::StartUp() {
  // The mouse is the only finger on this platform, so there is no second touch to switch off.
  CoverScreen();
  co_await Until([] { return DataManager::_IsPulled(); });
  co_await Until([] { return GameDataManager::_IsPulled(); });
  co_await Until([] { return UIManager::getInstance()._IsPulled(); });
  co_await Until([] { return UIShopFetch::_IsFetch(); });
  CheckTutorial();
  co_await NextFrame();
  if (_IsAction) {
    // The scene routine keeps the cover up until the stage is ready.
    _IsInitialize = true;
    co_return;
  }
  FadeCover([this] { _IsInitialize = true; });
}

void ScenarioManager::CheckTutorial() {
  GameDataManager& save = GameDataManager::getInstance();
  TutorialManager& tutorial = TutorialManager::getInstance();
  // With no wave cleared, level 0 or 1 starts at the prologue and 2 to 5 resume that battle step.
  // Level 6, or one cleared wave at whatever level, takes the last branch.
  const int prologLevel = save._TutorialData.PrologLevel;
  if (save._SaveData.ClearedWave <= 0 && prologLevel <= 1) {
    tutorial.PrologTutorialStart(0);
    StartScenario(kPrologueScene);
  } else if (save._SaveData.ClearedWave <= 0 && prologLevel >= kFirstBattleStep && prologLevel <= kLastBattleStep) {
    tutorial.PrologTutorialStart(prologLevel);
  } else {
    tutorial.PrologTutorialFinish();
    if (save._TutorialData.GrowthTutoLevel == 1) tutorial.GrowthTutorialStart(1);
  }
}

void ScenarioManager::StartScenario(int num) {
  _IsAction = true;
  _IsActiveScene = false;
  Start(StartScenarioRoutine(num));
}

Routine ScenarioManager::StartScenarioRoutine(int num) {
  // At start-up the request comes from CheckTutorial, before StartUp has raised _IsInitialize, so
  // the load holds back until the routing is over.
  co_await Until([this] { return _IsInitialize; });
  CoverScreen();
  _CurrentScenarioIndex = num;
  co_await NextFrame();
  const std::shared_ptr<SceneLoad> load = Scenes().LoadAsync(kStorySceneName, LoadMode::Additive);
  load->allowActivation = false;
  co_await Until([load] { return load->progress >= SceneLoad::kHeldProgress; });
  load->allowActivation = true;
  // Testing _IsAction too lets the cover go even when the scene is finished before the stage
  // reports itself.
  co_await Until([this] { return _IsActiveScene || !_IsAction; });
  FadeCover(nullptr);
  co_await Until([this] { return !_IsAction; });
  Scenes().Unload(kStorySceneName);
}

}  // namespace pellido
