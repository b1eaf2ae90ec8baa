// Plays a run as a thumb would: it drags the floating joystick and taps what the run's screens show, and nothing
// else. It looks at the arena as a player looks at the screen, to see where the germs, their shots and the pickups are.
#pragma once

#include "support/driver.h"

namespace pellido {

class RunBot {
 public:
  enum class eSteering {
    Dodge,       // keeps away from germs and shots, and picks up what lies near
    StandStill,  // never touches the joystick
  };
  enum class eRevive { Decline, Gems, Advert };

  explicit RunBot(Driver& driver, eSteering steering = eSteering::Dodge, eRevive revive = eRevive::Decline);

  // Plays frame by frame until the result shows, and answers every choice on the way. Throws when the run takes
  // longer than `timeoutSeconds` of game time.
  void PlayToResult(float timeoutSeconds = 15 * 60);
  // One frame: a decision, then the frame.
  void Step();
  // Taps the result's way back to the lobby.
  void LeaveResult();

  // How near a germ may come, in world units, before the bot steers away from it. A player with a weapon that
  // works at close range lets them nearer.
  float enemyAlarm = 5.5f;
  int perkChoices = 0, tokenSpins = 0, reviveOffers = 0, deaths = 0, advertsWatched = 0;
  float secondsPlayed = 0;

 private:
  bool WatchAdvert();
  bool WatchStory();
  bool AnswerPanels();
  Vec2 Heading() const;
  void Steer(Vec2 heading);
  void LiftFinger();

  Driver& driver_;
  eSteering steering_;
  eRevive revive_;
  bool isFingerDown_ = false;
  int unheldFrames_ = 0;
  float advertSeconds_ = 0;
  bool wasOffered_ = false;
  Vec2 orbit_{1, 0};
  int storyFrames_ = 0;
};

// The run's state in a few numbers, to tell whether two runs went the same way.
std::string RunDigest();

}  // namespace pellido
