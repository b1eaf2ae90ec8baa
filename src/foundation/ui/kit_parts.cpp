/*
 * Builds the themed button, the price row and the small looping poses. Press, release, hiding,
 * tone and availability changes on a button all end in one redraw, which works its plate's sprite
 * out afresh from the current state. A pose is a plain function of the seconds since the node was
 * shown, so nothing has to be undone between ticks.
 */
#include "foundation/ui/kit_parts.h"

namespace pellido {
namespace {

// Indexed by the enum's value, so the order must match Tone: Tone::Sun is 2 and gives "sun".
constexpr std::array kToneNames{"mint", "coral", "sun", "sky", "violet", "grey", "night"};
constexpr Edges kAboveLip{0, 0, 0, 14};
constexpr Edges kLabelMargin{26, 10, 26, 6};
constexpr float kSink = 10;

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * kPi); }

}  // namespace

std::string ToneSprite(std::string_view picture, Tone tone) {
  return Format("ui/{0}_{1}", picture, kToneNames[static_cast<size_t>(tone)]);
}

ThemedButton::ThemedButton(Tone tone)
    : plate(node().Add<Image>()),
      label(node().AddChild("Face").Fill(kAboveLip).AddChild("Label").Fill(kLabelMargin).Add<Text>(TextStyles::Action)),
      tone_(tone) {
  _Button->face = label.node().parent();
  _Button->pressedOffset = {0, -kSink};
  _Button->onPress.Connect([this] { ShowPlate(); });
  _Button->onRelease.Connect([this] { ShowPlate(); });
  ShowPlate();
}

void ThemedButton::SetTone(Tone tone) {
  tone_ = tone;
  ShowPlate();
}

void ThemedButton::SetAvailable(bool available) {
  _Button->interactable = available;
  ShowPlate();
}

void ThemedButton::ShowPlate() {
  // A button hidden while held is drawn up again, even if the engine still reports the press.
  const bool isDown = _Button->IsPressed() && node().IsShown();
  // tone_ is kept while the plate is grey, so making the button available again brings its colour
  // back.
  plate.SetSprite(ToneSprite(isDown ? "button_down" : "button", _Button->interactable ? tone_ : Tone::Grey));
}

Price::Price(float height)
    : icon(node().AddChild("Icon", {}, {height, height}).Add<Image>()),
      amount(node().AddChild("Amount", {}, {0, height}).Add<Text>(TextStyles::Action.Sized(height * 0.72f))) {
  amount.fitsWidth = true;
  node().size.y = height;
  node().Add<Row>(height * 0.15f).fitsWidth = true;
}

void Price::Set(const Sprite* picture, std::string text, bool isAffordable) {
  icon.sprite = picture;
  icon.node().SetShown(picture != nullptr);
  amount.SetLiteral(std::move(text)).color = isAffordable ? kWhite : Palette::Coral;
}

Motion::Motion(Pose pose) : pose_(std::move(pose)) { SetTicking(true); }

Motion::Pose Motion::Spin(float degreesPerSecond) {
  return [=](Node& node, float seconds) { node.rotation = Repeat(seconds * degreesPerSecond, 360); };
}

Motion::Pose Motion::Pulse(float growth, float period) {
  return [=](Node& node, float seconds) { node.Scaled(1 + growth * Wave(seconds, period)); };
}

Motion::Pose Motion::Bob(Vec2 rest, float height, float period) {
  return [=](Node& node, float seconds) { node.position = rest + Vec2{0, height * Wave(seconds, period)}; };
}

Motion::Pose Motion::PopIn(float fromScale, float duration) {
  return [=](Node& node, float seconds) {
    // Past the duration the clamp holds the curve at its end: with 0.22, second 0.5 gives the same
    // pose as second 0.22.
    node.Scaled(Lerp(fromScale, 1.f, Evaluate(Ease::OutBack, Clamp01(seconds / duration))));
  };
}

void Motion::OnShown() {
  seconds_ = 0;
  // Posed at once, so that a reopened node does not keep its last pose until the first tick.
  pose_(node(), seconds_);
}

void Motion::OnTick() {
  seconds_ += Time().unscaledDelta;
  pose_(node(), seconds_);
}

}  // namespace pellido
