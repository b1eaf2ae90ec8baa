#include "support/story_taps.h"

#include "battle/run/ingame_manager.h"
#include "story/scenario_manager.h"

namespace pellido {
namespace {

// Long enough for a picture to fade in or a short line to type, so that most taps move the story on.
constexpr float kTapPause = 0.4f;

}  // namespace

bool IsStoryPlaying() {
  const ScenarioManager* story = ScenarioManager::FindInstance();
  return story && story->_IsAction;
}

void TapStory(Driver& driver) {
  driver.RunFor(kTapPause);
  if (IsStoryPlaying()) driver.TapAt(kStoryPageMiddle);
}

void WaitForTheRun(Driver& driver, float timeoutSeconds) {
  driver.RunUntil(
      [&] {
        if (IsStoryPlaying()) TapStory(driver);
        const IngameManager* run = IngameManager::FindInstance();
        return run && run->_CurrentGameState == eGameState::Ingame;
      },
      timeoutSeconds);
}

}  // namespace pellido
