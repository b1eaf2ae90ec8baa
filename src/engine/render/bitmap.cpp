/*
 * Moves pictures between SDL surfaces and a tightly packed pixel vector; both ways of loading end
 * in Adopt.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

SDL_RWops* Reader(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

}  // namespace

std::optional<Bitmap> Bitmap::Adopt(SDL_Surface* surface) {
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // Freed even when the conversion failed, as the caller has given it up; SDL accepts null here.
  SDL_FreeSurface(surface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  // Rows are copied singly because a surface's pitch may exceed its width in bytes. With a zero
  // width there is no pixel for At to refer to.
  for (int y = 0; y < rgba->h && rgba->w > 0; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
  SDL_RWops* reader = Reader(svg);
  if (!reader) return std::nullopt;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(reader, width, height);
  SDL_RWclose(reader);
  return Adopt(surface);
}

// SDL_TRUE makes the loader close the reader, which FromSvg has to do itself.
std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) { return Adopt(IMG_Load_RW(Reader(bytes), SDL_TRUE)); }

void Bitmap::SavePng(const std::filesystem::path& path) const {
  // The surface borrows the pixels, so freeing it leaves the vector intact.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("Cannot write " + path.string() + ": " + SDL_GetError());
}

}  // namespace engine
