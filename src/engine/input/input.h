// The one pointer, the Back key and typed text. Events are queued by the window or a test, and reach the controls at
// the start of the next frame.
#pragma once

#include <string>
#include <variant>

#include "engine/input/touchable.h"

namespace engine {

// Points are in canvas coordinates.
struct PointerPressed {
  Vec2 point;
};
struct PointerMoved {
  Vec2 point;
};
struct PointerReleased {
  Vec2 point;
};
struct PointerCancelled {};
struct WheelTurned {
  float notches;
};  // positive is away from the player
struct TextTyped {
  std::string text;
};
struct TextComposed {
  std::string text;
};  // what the input method has not committed yet
enum class Key { Back, Backspace, Enter };

using InputEvent = std::variant<PointerPressed, PointerMoved, PointerReleased, PointerCancelled, WheelTurned, TextTyped,
                                TextComposed, Key>;

class TextField;

class InputState {
 public:
  void Send(InputEvent event) { queue_.push_back(std::move(event)); }

  Vec2 pointer() const { return pointer_; }
  bool IsPointerDown() const { return isDown_; }
  // True for the whole frame, whether or not a control took the touch.
  bool WasPressed() const { return wasPressed_; }
  bool WasReleased() const { return wasReleased_; }
  bool WasBackPressed() const { return wasBackPressed_; }
  // Real seconds from the last press to now, or to its release once released: tells a tap from a long press.
  float HeldSeconds() const;

  // The topmost control at a point.
  static Touchable* HitTest(Vec2 point);

  Handle<TextField> focusedField;

 private:
  friend class App;

  void Dispatch();
  void On(PointerPressed event);
  void On(PointerMoved event);
  void On(PointerReleased event);
  void On(PointerCancelled);
  void On(WheelTurned event);
  void On(const TextTyped& event);
  void On(const TextComposed& event);
  void On(Key key);
  void OfferDrag();
  void ReleasePressed();

  std::vector<InputEvent> queue_;
  Vec2 pointer_, pressPoint_;
  double pressedAt_ = 0, releasedAt_ = 0;
  Handle<Node> touched_;
  Handle<Touchable> pressed_, dragged_;
  bool isDown_ = false;
  bool wasPressed_ = false, wasReleased_ = false, wasBackPressed_ = false;
};

InputState& Input();

}  // namespace engine
