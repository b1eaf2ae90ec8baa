// One line of typed text, with input-method composition and pasting. A tap focuses it; a tap elsewhere ends that.
#pragma once

#include "engine/input/touchable.h"
#include "engine/text/text.h"

namespace engine {

class TextField : public Touchable {
 public:
  explicit TextField(const TextStyle& style, float sidePadding = 28);

  int characterLimit = 64;

  Signal<const std::string&> onChanged;
  Signal<const std::string&> onSubmit;  // Enter

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Shown while the field is empty.
  Text& placeholder() const { return placeholder_; }

  void Focus();
  // Keeps what the input method was still composing.
  void Blur();
  bool IsFocused() const;

 private:
  friend class InputState;

  void OnPress(Vec2) override { Focus(); }
  void OnHidden() override { Blur(); }
  void OnTick() override;
  void Insert(std::string_view typed);
  void Compose(std::string composing);
  void EraseLast();
  void Submit();
  void ShowText();

  Text& placeholder_;
  Text& label_;
  Node& caret_;
  std::string text_, composing_;
};

}  // namespace engine
