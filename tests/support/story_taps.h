// A player who meets a floor's story scene on the way into or out of a run taps it through, as anyone keen to play
// would: the run tests use these so that the stories of the floors they play never hold them up.
#pragma once

#include "support/driver.h"

namespace pellido {

// The middle of a story's page, where no control lies.
inline constexpr Vec2 kStoryPageMiddle{0, 80};

// A story scene is requested or playing on the story stage.
bool IsStoryPlaying();
// A short wait, then one tap on the story's page.
void TapStory(Driver& driver);
// Runs until the run has begun, tapping through the floor's before-scene if one plays first.
void WaitForTheRun(Driver& driver, float timeoutSeconds = 60);

}  // namespace pellido
