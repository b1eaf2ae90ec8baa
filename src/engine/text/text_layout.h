// Breaks a text into lines and places its glyphs inside a box.
// Markup: <color=#rrggbb> or #rrggbbaa up to </color> or the end; <lt> is a literal "<". Anything else is text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;

struct TextFormat {
  float size = 36;
  float smallestSize = 36;  // shrinks down to this to fit; what still does not fit ends in an ellipsis
  float lineHeight = 1.25f;
  Vec2 box;  // 0 leaves an axis unbounded
  float alignX = 0.5f;
  bool bold = false;
  bool wraps = false;
  bool hasMarkup = true;

  bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
  struct Glyph {
    char32_t character;
    Font* font;
    float advance;  // in ems
    std::optional<Color> color;
    Vec2 pen;  // on the baseline; x from the alignment line, y from the top
  };

  std::vector<Glyph> glyphs;  // one for each character of the text without its tags, unless cut
  Vec2 extent;
  float size = 0;  // after shrinking
  int lineCount = 0;
  bool isCut = false;
};

TextLayout LayOutText(std::string_view text, const TextFormat& format, std::string_view language);
// Characters, not bytes, and without tags.
int CountCharacters(std::string_view markedUpText);

}  // namespace engine
