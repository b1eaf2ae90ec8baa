// The story stage's own pieces: the speech area with each speaker, a page of pictures and the boot sequence.
#include "gallery/gallery.h"
#include "story/scenario/prototypes/prototype_panel.h"
#include "story/scenario/prototypes/ui_scenario_1.h"
#include "story/scenario/prototypes/ui_tutorial0.h"
#include "story/scenario/ui_scenario_floor.h"
#include "story/scenario_manager.h"
#include "story/ui_scenario_panel.h"

namespace pellido {
namespace {

// The template slot that PlayOnTheStage overwrites for each sample.
constexpr int kGalleryScene = 1;

// A page with one picture, then a line from each speaker.
class SpeechSample : public UIScenario_Floor {
 public:
  // The page is built and listed in _ActionList here, because ScenarioAction plays entry 0
  // straight away.
  SpeechSample() {
    Kit::AddBackdrop(*_Pages, Color::Hex(0xF3E6CF));
    PrototypePanel panel = AddPrototypePanel(*_Pages, "Panel", {0, 260}, {1000, 1000}, Color::Hex(0x6CC4BC));
    Kit::AddPicture(panel.content, "Glow", "story/ui/panel_glow", {0, 60}, {700, 700});
    panel.content.AddChild("Pellido", {0, -300}).Add<Skeleton>("pellido", 1.4f).Play(0, "Pellido_Idle_01", true);
    _ActionList.push_back({_Pages, {&panel.cut}});
  }

  // Each co_await holds the scene until that step is done, so the order here is the order of the
  // pictures: the page, Pellido's line, the player's line. The text boxes are shown only after the
  // page, which keeps them out of the first picture.
  Routine ScenarioAction() override {
    StartSequence();
    ResetScenario();
    co_await _ActionList[0].DoAction();
    _TextBoxes->node().Show();
    co_await _TextBoxes->DoPellidoTextBox(UIScenarioTextBoxes::GetDialog("Home_Pellido_00"), ePellidoEmotion::Proud);
    co_await _TextBoxes->DoPlayerTextBox(UIScenarioTextBoxes::GetDialog("End_Game_Param04"));
  }
};

// Puts the template into the gallery's slot and plays it. The list only ever grows: an empty one
// becomes two long, a longer one keeps its size. The template must be in place before
// StartScenario, and the extra 0.1 seconds make sure the cover has gone.
void PlayOnTheStage(GalleryGame& game, ScenarioTemplate build) {
  std::vector<ScenarioTemplate>& templates = UIScenarioPanel::Templates();
  templates.resize(std::max<size_t>(templates.size(), kGalleryScene + 1));
  templates[kGalleryScene] = std::move(build);
  ScenarioManager& story = ScenarioManager::getInstance();
  story.StartScenario(kGalleryScene);
  game.RunUntil([&story] { return story._IsActiveScene; });
  game.RunFor(ScenarioManager::kCoverFadeSeconds + 0.1f);
}

void TapPage(Driver& game) { game.TapAt({0, 200}); }

}  // namespace

TEST(Gallery, StorySpeech) {
  GalleryGame game;
  PlayOnTheStage(game, [](Node& parent) { parent.AddChild("SpeechSample").Add<SpeechSample>(); });
  game.RunFor(0.5f);
  Snap(game, "StoryPicture");
  TapPage(game);
  // Time for the line to type out whole; the next tap then moves on to the player's line.
  game.RunFor(4);
  Snap(game, "StorySpeech_Pellido");
  TapPage(game);
  game.RunFor(4);
  Snap(game, "StorySpeech_Player");
}

TEST(Gallery, StoryPrototypes) {
  GalleryGame game;
  PlayOnTheStage(game, BuildScenario1);
  // Four taps, each after 0.6 seconds for the page to react, lead to the page that is snapped.
  for (int tap = 0; tap < 4; ++tap) {
    game.RunFor(0.6f);
    TapPage(game);
  }
  game.RunFor(0.6f);
  Snap(game, "StoryPrototypePage");
  // The first scene must be unloaded before the same slot is filled and started again.
  ScenarioManager::getInstance().FinishScenario();
  game.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });

  PlayOnTheStage(game, BuildTutorial0);
  // The boot sequence runs by itself, so there is only a wait and no tap.
  game.RunFor(6);
  Snap(game, "StoryPrototypeBoot");
}

}  // namespace pellido
