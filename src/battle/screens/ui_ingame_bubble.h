// The companion's speech bubble over the player in a run: one line at a time, for 5 s of run time, following the
// player across the screen.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIIngameBubble : public Component {
 public:
  static constexpr float kShowSeconds = 5;
  // World units above the player's feet: clear of Pellido's antenna, so that the tail points at its head.
  static constexpr Vec2 kOverPlayer{0, 1.45f};
  // Where the bubble over Pellido would reach into the bars at the top, it hangs under Pellido's hit points instead:
  // canvas units below the feet, as the bar keeps its size on screen.
  static constexpr float kUnderFeet = 96;

  // `highestTop` is the canvas height that the bubble's top must stay under.
  UIIngameBubble(Text& text, float highestTop);

  Text& _Text;
  bool _IsPlay = false;

  void PlayBubble(const std::string& text, bool isOverride);
  void HideBubble();

 private:
  void OnHidden() override { _IsPlay = false; }
  Routine BubbleRoutine();
  void Follow();

  RoutineHandle line_;
  float highestTop_;
};

}  // namespace pellido
