// The parts of the kit that have a state or move by themselves. Layouts make them through kit.h.
#pragma once

#include "foundation/ui/theme.h"
#include "foundation/ui/ui_button.h"

namespace pellido {

// The key of a picture that comes in every tone: ToneSprite("button", Tone::Mint) is "ui/button_mint".
std::string ToneSprite(std::string_view picture, Tone tone);

// A chunky button that sinks onto its lip. Icons and prices go on `face()`, which sinks with it.
class ThemedButton : public UIButton {
 public:
  explicit ThemedButton(Tone tone);

  Image& plate;
  Text& label;

  void SetTone(Tone tone);
  // Grey and deaf while unavailable.
  void SetAvailable(bool available);

 private:
  void OnHidden() override { ShowPlate(); }
  void ShowPlate();

  Tone tone_;
};

class Tab : public ThemedButton {
 public:
  Tab() : ThemedButton(Tone::Night) {}

  void SetSelected(bool selected) { SetTone(selected ? Tone::Sun : Tone::Night); }
};

// An icon and an amount side by side, centred together.
class Price : public Component {
 public:
  explicit Price(float height);

  Image& icon;
  Text& amount;

  // The amount turns red when the player cannot pay it.
  void Set(const Sprite* picture, std::string text, bool isAffordable = true);
};

// Endless decoration on unscaled time: `pose` is given the node and the seconds since it was shown.
class Motion : public Component {
 public:
  using Pose = std::function<void(Node&, float seconds)>;

  explicit Motion(Pose pose);

  static Pose Spin(float degreesPerSecond);
  static Pose Pulse(float growth, float period);
  static Pose Bob(Vec2 rest, float height, float period);
  // Springs from `fromScale` to full size, and stays there.
  static Pose PopIn(float fromScale, float duration = 0.22f);

 private:
  void OnShown() override;
  void OnTick() override;

  Pose pose_;
  float seconds_ = 0;
};

}  // namespace pellido
