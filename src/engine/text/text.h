// Text in its node's rectangle, on a canvas or in the world. It shrinks to fit, and then ends in an ellipsis.
// An axis on which the node has no size is unbounded.
#pragma once

#include "engine/render/graphic.h"
#include "engine/text/term_table.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextStyle {
  float size = 36;
  Color color = kWhite;
  bool bold = false;
  Vec2 align = Anchor::Centre;
  bool wraps = false;
  float outline = 0;  // in ems; 0.1 is a chunky one
  Color outlineColor = kBlack;
  float shadow = 0;        // in ems: how far a copy of the outline drops below the text
  float shrinksTo = 0.6f;  // the smallest share of `size`
  float lineHeight = 1.25f;

  TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
  TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  TextStyle Aligned(Vec2 newAlign) const { return With(&TextStyle::align, newAlign); }
  TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
  TextStyle Bold() const { return With(&TextStyle::bold, true); }

 private:
  template <class T>
  TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = 1 << 30;

  // The style's colour is only the first value of `color`.
  explicit Text(TextStyle textStyle = {}, std::string text = {});

  TextStyle style;
  // The node's size follows the text on these axes.
  bool fitsWidth = false, fitsHeight = false;
  // Later characters keep their places but are not drawn. Setting a text shows all again.
  int visibleCharacters = kAllCharacters;

  const std::string& text() const { return text_; }
  Text& SetText(std::string markedUpText);
  // For text from a player or a server: never read as markup.
  Text& SetLiteral(std::string plainText);
  // These two are worked out again whenever the language changes, until another text is set.
  Text& Bind(std::function<std::string()> source);
  template <class... Args>
  Text& SetTerm(std::string_view term, const Args&... args) {
    return Bind([term = std::string(term), list = std::vector<FormatArg>{FormatArg(args)...}] {
      return FormatList(Terms().Get(term), list);
    });
  }

  const TextLayout& Layout() const;
  // At full size, wrapped to the node's width if the style wraps.
  Vec2 PreferredSize() const;
  // Where the next character would go, in the node's space, on the middle of its line.
  Vec2 EndPoint() const;

  void Draw(Painter& painter) const override;

 private:
  void OnMeasure() override;
  TextFormat FormatFor(Vec2 box) const;
  Vec2 Origin() const;

  std::string text_;
  bool hasMarkup_ = true;
  std::function<std::string()> source_;
  ListenerId languageListener_ = 0;
  mutable TextLayout layout_;
  mutable std::optional<TextFormat> laidOutAs_;
};

// Reveal the text a whole character at a time, at a steady pace. Tags take no time.
Tween TypeText(Text& label, std::string text, float seconds);
Tween TypeTextAtSpeed(Text& label, std::string text, float charactersPerSecond);

}  // namespace engine
