// Plays the battle tutorial as a new player would: reads every line with a tap, steers Pellido with the floating
// joystick, picks the offered cards. Starts from a real first start on the machine's own services, which remember
// the guest across a restart.
#pragma once

#include "support/game.h"

namespace pellido {

class TutorialManager;

namespace BattleTutorialPlay {

TutorialManager& Tutorial();
int SavedStep();  // `PrologLevel` in memory
bool IsSpeaking();
bool IsHighlighting();
bool IsNarrating();
// The first pickup on the arena, if any.
Node* Pickup();
int EnemyCount();
bool IsAlarming();  // the boss alarm is on the run screen

// A first start as a guest up to the end of the start-up routing.
void SignInAsGuest(Game& game);
// Stores `step` as the player's tutorial progress, saves as the game would and starts the game again there.
void RestartAt(Game& game, int step);
// Taps through the lines on show: one tap completes a line that is still typing, the next moves on.
void ReadLines(Game& game);
// Waits for the next talk and reads it.
void ReadNextTalk(Game& game, float timeoutSeconds = 30);
// Holds the joystick towards a point of the arena until `done`, or throws after the time.
void SteerTowards(Game& game, const std::function<Vec2()>& target, const std::function<bool()>& done,
                  float timeoutSeconds = 20);
// Plays on, reading every talk that comes, until `done`.
void PlayUntil(Game& game, const std::function<bool()>& done, float timeoutSeconds = 120);

// Takes a picture of a moment of the tutorial, under a name; the gallery passes one, tests none.
using Snapper = std::function<void(const std::string& moment)>;
// Waits until the talk on show has typed its line whole, and takes its picture.
void SnapTalk(Game& game, const Snapper& snap, const std::string& moment);

// Each step played through to the start of the next, checking on the way what the player is shown.
void PlayStep2(Game& game, const Snapper& snap = {});
void PlayStep3(Game& game, int card, const Snapper& snap = {});
void PlayStep4(Game& game, const Snapper& snap = {});
void PlayStep5(Game& game, int card, const Snapper& snap = {});

}  // namespace BattleTutorialPlay
}  // namespace pellido
