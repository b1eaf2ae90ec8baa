// The typefaces, found through fontconfig: a rounded Latin face, and Noto Sans CJK for whatever that one lacks.
// Measures are in ems, so layout does not depend on the size of the window.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

struct GlyphPicture {
  Bitmap bitmap;
  Vec2 topLeft;  // from the pen on the baseline, in pixels, y up
};

class Font {
 public:
  // Han characters differ by region, so the fallback face follows the language code.
  static Font& For(char32_t character, bool bold, std::string_view language);

  Font(const char* family, float boldening);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  bool Has(char32_t character) const;
  float Advance(char32_t character);
  // White, thickened all round by `outline` ems.
  GlyphPicture Render(char32_t character, int pixelSize, float outline);

 private:
  struct Face;

  void SetSize(int pixelSize);

  std::unique_ptr<Face> face_;
  int pixelSize_;
  float boldening_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
