/*
 * Keeps committed text apart from what the input method is still composing, and shows the two
 * joined. Typing and erasing decode the UTF-8, edit whole code points and end in SetText, which
 * drops the composition, redraws and notifies of a change. Focus is held in Input(), one field at
 * a time, and turns on the tick that places and blinks the caret.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.4f;

Text& AddLine(Node& field, std::string name, const TextStyle& style, float sidePadding) {
  return field.AddChild(std::move(name)).Fill({sidePadding, 0, sidePadding, 0}).Add<Text>(style);
}

}  // namespace

TextField::TextField(const TextStyle& style, float sidePadding)
    : placeholder_(AddLine(node(), "Placeholder", style, sidePadding)),
      label_(AddLine(node(), "Typed", style, sidePadding)),
      caret_(label_.node().AddChild("Caret", {}, {kCaretWidth, style.size * 1.1f})) {
  placeholder_.color.a *= kPlaceholderAlpha;
  caret_.Hide().Add<Image>(style.color);
}

void TextField::SetText(std::string text) {
  composing_.clear();
  const bool changed = std::exchange(text_, text) != text;
  ShowText();
  // Sends the parameter, not text_, so a handler that calls SetText does not alter the string
  // still being delivered.
  if (changed) onChanged.Emit(text);
}

bool TextField::IsFocused() const { return Input().focusedField.Get() == this; }

void TextField::Focus() {
  if (IsFocused() || !node().IsShown()) return;
  if (Input().focusedField) Input().focusedField->Blur();
  Input().focusedField = this;
  SetTicking(true);
}

void TextField::Blur() {
  if (!IsFocused()) return;
  // Focus goes before Insert can emit onChanged; a handler that blurs the field again then returns
  // at once instead of inserting the composition twice.
  Input().focusedField = {};
  SetTicking(false);
  caret_.Hide();
  Insert(composing_);
}

void TextField::OnTick() {
  caret_.position = label_.EndPoint() + Vec2{kCaretWidth, 0};
  caret_.SetShown(std::fmod(Time().unscaledNow, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::Insert(std::string_view typed) {
  std::u32string characters = DecodeUtf8(text_);
  for (const char32_t c : DecodeUtf8(typed)) {
    // Drops control characters, such as line breaks in pasted text. The limit counts code points,
    // not bytes.
    if (c >= ' ' && c != 0x7F && std::ssize(characters) < characterLimit) characters += c;
  }
  // Blur passes a view of composing_, which SetText clears, so the typed text must be fully read
  // by now.
  SetText(EncodeUtf8(characters));
}

void TextField::Compose(std::string composing) {
  composing_ = std::move(composing);
  ShowText();
}

void TextField::EraseLast() {
  // While it composes, the key belongs to the input method.
  if (text_.empty() || !composing_.empty()) return;
  std::u32string characters = DecodeUtf8(text_);
  characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void TextField::Submit() {
  Blur();
  // Blur has already committed any composition, so it is included. The copy survives a handler
  // that clears the field.
  onSubmit.Emit(std::string(text_));
}

void TextField::ShowText() {
  label_.SetLiteral(text_ + composing_);
  placeholder_.node().SetShown(label_.text().empty());
}

}  // namespace engine
