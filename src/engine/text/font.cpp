/*
 * Locates a font file with fontconfig, opens it with SDL_ttf and turns characters into thickened
 * white pictures. Font::For picks the face, and Advance and Render then measure and draw with it.
 * Both share one TTF_Font whose size changes, so each sets the size before asking for anything
 * that depends on it, and pixelSize_ mirrors the size in force.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

// Advances come in whole pixels, so a large size keeps the rounding small: one step is 1/256 em.
constexpr int kMeasuringSize = 256;
constexpr const char* kLatinFamily = "Quicksand";
// The Latin face is slender even in its heaviest cut, so both of our weights are thickened from that one.
constexpr float kLatinBoldening = 0.006f, kLatinTitleBoldening = 0.022f;

struct FontFile {
  std::string path;
  int index = 0;
};

// Fontconfig answers with the closest font it has, so the file may belong to another family than
// the one asked for.
FontFile Locate(const char* family) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Pattern wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr),
      FcPatternDestroy);
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
    throw FatalError(std::string("No font is installed for ") + family);
  // The path belongs to the match and is copied before that is freed. The index picks a face in a
  // file that holds several, and stays 0 if none is given.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

// Grows the covered area by `radius` pixels, keeping its edge smooth, and crops to what is covered.
GlyphPicture Thicken(const Bitmap& glyph, Vec2 topLeft, float radius) {
  int left = glyph.width, top = glyph.height, right = -1, bottom = -1;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (glyph.At(x, y).a == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
    }
  }
  // Nothing was covered, as with a space, so the picture is empty.
  if (right < 0) return {};

  // A radius of 2.3 gives a reach of 3 and a margin of 4: the spread stays inside the bitmap and
  // leaves one clear pixel all round.
  const int reach = CeilToInt(radius), margin = reach + 1;
  Bitmap grown(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin);
  const auto isSolid = [&](int x, int y) {
    return x >= left && x <= right && y >= top && y <= bottom && glyph.At(x, y).a == 255;
  };
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float coverage = glyph.At(x, y).a / 255.f;
      if (coverage == 0) continue;
      // A pixel with four solid neighbours writes just itself and leaves the spreading to those at
      // the edge. At a reach of 3 that saves 48 of 49 writes.
      const int spread = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1) ? 0 : reach;
      for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
          uint8_t& alpha = grown.At(x - left + margin + dx, y - top + margin + dy).a;
          // With radius 2.3, a full pixel gives 1 + 2.3 - 3 = 0.3 at distance 3, an alpha of 76,
          // and full alpha at distance 2. Taking the maximum keeps overlapping spreads from adding
          // up.
          alpha = std::max(
              alpha, static_cast<uint8_t>(255 * Clamp01(coverage + radius - Vec2{float(dx), float(dy)}.Length())));
        }
      }
    }
  }
  return {std::move(grown), topLeft + Vec2{float(left - margin), float(margin - top)}};
}

}  // namespace

struct Font::Face {
  TTF_Font* font;
};

Font& Font::For(char32_t character, bool bold, std::string_view language) {
  static Font latin(kLatinFamily, kLatinBoldening), latinTitle(kLatinFamily, kLatinTitleBoldening);
  // Both Latin fonts come from one family, so asking one of them is enough. The fallbacks have a
  // single weight and ignore bold.
  if (character < 0x7F || latin.Has(character)) return bold ? latinTitle : latin;
  static Assets::Cache<Font> fallbacks;
  const char* family = language == "ko"   ? "Noto Sans CJK KR"
                       : language == "zh" ? "Noto Sans CJK TC"
                                          : "Noto Sans CJK JP";
  return *fallbacks.Get(family, [family] { return std::make_unique<Font>(family, 0.f); });
}

Font::Font(const char* family, float boldening) : pixelSize_(kMeasuringSize), boldening_(boldening) {
  const FontFile file = Locate(family);
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFontIndex(file.path.c_str(), pixelSize_, file.index) : nullptr;
  if (!font) throw FatalError("Cannot open the font " + file.path + ": " + TTF_GetError());
  // Unhinted shapes scale evenly, so advances measured at one size hold at the others.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  face_ = std::make_unique<Face>(font);
}

Font::~Font() {
  // SDL_ttf counts its inits, and this quit pairs with the constructor's. The font has to be
  // closed before the last quit shuts the library down.
  TTF_CloseFont(face_->font);
  TTF_Quit();
}

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(face_->font, character) != 0; }

float Font::Advance(char32_t character) {
  // Each character is measured once. An advance of 128 pixels with a boldening of 0.006 gives 128
  // / 256 + 0.006 = 0.506 ems; the outline does not widen it.
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int advance = 0;
    SetSize(kMeasuringSize);
    TTF_GlyphMetrics32(face_->font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = float(advance) / kMeasuringSize + boldening_;
  }
  return entry->second;
}

GlyphPicture Font::Render(char32_t character, int pixelSize, float outline) {
  SetSize(pixelSize);
  const auto bitmap = Bitmap::Adopt(TTF_RenderGlyph32_Blended(face_->font, character, {255, 255, 255, 255}));
  if (!bitmap) return {};
  // The library shifts a glyph that sticks out to the left of the pen or above the ascent.
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(face_->font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  // With minX -3, ascent 40 and maxY 44 the corner is (-3, 44); a glyph within bounds gives (0,
  // 40).
  const Vec2 topLeft{float(std::min(minX, 0)), float(std::max(TTF_FontAscent(face_->font), maxY))};
  return Thicken(*bitmap, topLeft, (boldening_ + outline) * float(pixelSize));
}

void Font::SetSize(int pixelSize) {
  if (std::exchange(pixelSize_, pixelSize) != pixelSize) TTF_SetFontSize(face_->font, pixelSize);
}

}  // namespace engine
