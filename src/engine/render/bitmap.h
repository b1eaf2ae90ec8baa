// An RGBA picture in memory, top row first, and its ways in and out: SVG text and PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Pixel {
  uint8_t r = 255, g = 255, b = 255, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, Pixel fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);
  // The bytes of a PNG or JPEG file.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Takes the surface over; a null one gives nothing.
  static std::optional<Bitmap> Adopt(SDL_Surface* surface);
  void SavePng(const std::filesystem::path& path) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
