/*
 * Draws a sprite around its pivot, scaled to world units; flipping swaps the rectangle's left and
 * right, so -100 to 100 becomes 1 to -1.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string_view key, Color tint) {
  SetSprite(key);
  color = tint;
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Vec2 scale = Vec2{flipX ? -1.f : 1.f, 1} / kSpriteUnitsPerWorldUnit;
  const Rect own = sprite->RectAroundPivot();
  painter.DrawFlashed(*sprite, {own.min * scale, own.max * scale}, color, flash);
}

}  // namespace engine
