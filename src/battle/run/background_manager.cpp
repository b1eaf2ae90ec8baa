#include "battle/run/background_manager.h"

#include "battle/layers.h"
#include "battle/run/arena_ground.h"

namespace pellido {
namespace {

// The strips' scale for a zoom of 1 is (1.25, 1/9). Their pictures are 0.64 x 2.56 units, so they are first
// enlarged to 8 x 9: a strip then spans the widest view and half its height.
constexpr Vec2 kStripScalePerZoom{1.25f, 1.f / 9};
constexpr Vec2 kStripPictureScale{8 / 0.64f, 9 / 2.56f};
constexpr float kStripOffsetPerZoom = 1.1f;
constexpr int kStripOrder = WorldOrder::Vignette;

// Each ailment's floor: a muted ground with a lighter band at the top of the view, shade at the bottom, and specks
// in a deeper shade of the ground drifting over it. The sets are numbered by the floor table's Background.
struct ColourSet {
  Color main, highlight, upper, bottom;
  std::string_view tile;
  std::array<Color, 2> specks;
};
const std::array kColourSets{
    // A clean ward, for the tutorial.
    ColourSet{Color::Hex(0xB9DCCF),
              kWhite.WithAlpha(0.45f),
              kWhite.WithAlpha(0.55f),
              Color::Hex(0x1F2544).WithAlpha(0.35f),
              "battle/arena_tile",
              {Color::Hex(0x7FBFAA), Color::Hex(0xFFFFFF)}},
    // Green, swollen tissue.
    ColourSet{Color::Hex(0xB5CFA6),
              kWhite.WithAlpha(0.4f),
              Color::Hex(0xF3FFE8).WithAlpha(0.5f),
              Color::Hex(0x24402A).WithAlpha(0.4f),
              "battle/arena_tile_tissue",
              {Color::Hex(0x7FA86E), Color::Hex(0xE9F5D8)}},
    // A sore, pink lining.
    ColourSet{Color::Hex(0xE3B5AE),
              kWhite.WithAlpha(0.4f),
              Color::Hex(0xFFEDE8).WithAlpha(0.5f),
              Color::Hex(0x4A1F2E).WithAlpha(0.4f),
              "battle/arena_tile_tissue",
              {Color::Hex(0xC77F82), Color::Hex(0xFFF1EC)}},
    // Cold, bluish airways.
    ColourSet{Color::Hex(0xA9C3DC),
              kWhite.WithAlpha(0.45f),
              Color::Hex(0xEAF4FF).WithAlpha(0.5f),
              Color::Hex(0x1B2A4A).WithAlpha(0.4f),
              "battle/arena_tile",
              {Color::Hex(0x7098C0), Color::Hex(0xF1F8FF)}},
    // A feverish violet.
    ColourSet{Color::Hex(0xC4B5DF),
              kWhite.WithAlpha(0.4f),
              Color::Hex(0xF5EEFF).WithAlpha(0.5f),
              Color::Hex(0x2D1F4A).WithAlpha(0.4f),
              "battle/arena_tile_tissue",
              {Color::Hex(0x9683C2), Color::Hex(0xFBF6FF)}},
};

ParticleStyle SpeckStyle(const ColourSet& set) {
  return ParticleStyle{.sprite = "battle/arena_speck",
                       .rate = 45,
                       .prewarm = true,
                       .life = {6, 10},
                       .size = {0.18f, 0.42f},
                       .endScale = 0.6f,
                       .speed = {0.08f, 0.3f},
                       .spin = {-20, 20},
                       .area = {BackgroundManager::_Width, BackgroundManager::_Height},
                       .colors = {set.specks[0].WithAlpha(0.7f), set.specks[1].WithAlpha(0.55f)},
                       .fadeIn = 0.2f,
                       .fadeOut = 0.3f};
}

}  // namespace

BackgroundManager::BackgroundManager(Camera* camera)
    : _Background(node().AddChild("Background").Add<ArenaGround>(Vec2{_Width, _Height})),
      _BackgroundHighlight(AddStrip("BackgroundHighlight", "battle/arena_highlight")),
      _BackgroundUpper(AddStrip("BackgroundUpper", "battle/arena_gradient")),
      _BackgroundBottom(AddStrip("BackgroundBottom", "battle/arena_gradient")),
      camera_(camera) {
  // The strips light and shade the view's edges wherever it goes, so they ride on the camera.
  if (camera_) {
    for (SpriteRenderer* strip : {&_BackgroundHighlight, &_BackgroundUpper, &_BackgroundBottom}) {
      strip->node().SetParent(camera_->node(), false);
    }
  }
  _BackgroundBottom.node().rotation = 180;  // the gradient's dark end at the view's bottom edge
  AddColourSets();
  SetBackgroundColor(0);
}

SpriteRenderer& BackgroundManager::AddStrip(std::string name, std::string_view key) {
  Node& strip = node().AddChild(std::move(name));
  strip.sortingOrder = kStripOrder;
  return strip.Add<SpriteRenderer>(key);
}

void BackgroundManager::AddColourSets() {
  Node& ambience = node().AddChild("Ambience");
  ambience.sortingOrder = WorldOrder::Ambience;
  for (const ColourSet& set : kColourSets) {
    ParticleEmitter& specks = ambience.AddChild("Specks").Add<ParticleEmitter>(SpeckStyle(set));
    _BackgroundColor.push_back({._MainColor = set.main,
                                ._HighlightColor = set.highlight,
                                ._UpperGradientColor = set.upper,
                                ._BottomGradientColor = set.bottom,
                                ._ParticleSystem = &specks,
                                .pattern = GetSprite(set.tile)});
  }
}

int BackgroundManager::ColourSetCount() { return static_cast<int>(kColourSets.size()); }

void BackgroundManager::BackgroundZoomUpdate() {
  if (!camera_) return;
  const float s = camera_->zoom;
  const Vec2 scale{kStripScalePerZoom.x * kStripPictureScale.x, s * kStripScalePerZoom.y * kStripPictureScale.y};
  for (SpriteRenderer* strip : {&_BackgroundHighlight, &_BackgroundUpper, &_BackgroundBottom}) {
    strip->node().scale = scale;
  }
  _BackgroundHighlight.node().position = {0, s * kStripOffsetPerZoom};
  _BackgroundUpper.node().position = {0, s * kStripOffsetPerZoom};
  _BackgroundBottom.node().position = {0, -s * kStripOffsetPerZoom};
}

void BackgroundManager::SetBackgroundColor(int num) {
  const int count = static_cast<int>(_BackgroundColor.size());
  for (int i = 0; i < count; ++i) _BackgroundColor[i]._ParticleSystem->node().SetShown(i == num);
  if (num < 0 || num >= count) return;
  const BackgroundColor& set = _BackgroundColor[num];
  _Background.SetGround(set._MainColor, set.pattern);
  _BackgroundHighlight.color = set._HighlightColor;
  _BackgroundUpper.color = set._UpperGradientColor;
  _BackgroundBottom.color = set._BottomGradientColor;
  set._ParticleSystem->style.area = {_Width, _Height};
}

}  // namespace pellido
