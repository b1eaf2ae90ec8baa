/*
 * Refills one DrawList on each call by walking the scene's graphics once with two painters, one
 * for the world and one for the canvases. Both append to the same list, so the order of the walk
 * is the order of the draw calls, while each painter has its own atlas. Without a main camera the
 * background and the world graphics are left out, and the canvases still draw.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_walk.h"

namespace engine {

Affine Renderer::CanvasToPixels(int width, int height) {
  const Vec2 frame{float(width), float(height)};
  const float scale = std::min(frame.x / kCanvasSize.x, frame.y / kCanvasSize.y);
  return Affine::From(frame / 2, 0, {scale, -scale});
}

const DrawList& Renderer::Draw(int width, int height) {
  list_.width = width;
  list_.height = height;
  list_.vertices.clear();
  list_.calls.clear();
  worldAtlas_.Trim();
  canvasAtlas_.Trim();

  const Affine canvasToPixels = CanvasToPixels(width, height);
  const Camera* camera = Camera::Main();
  Painter world(list_, worldAtlas_), canvas(list_, canvasAtlas_);
  canvas.worldToPixels = canvasToPixels;
  if (camera) {
    world.transform = canvasToPixels;
    world.clip = canvasToPixels.Bounds(kCanvasRect);
    world.DrawRect(kCanvasRect, camera->background);
    world.worldToPixels = canvasToPixels * camera->WorldToCanvasTransform();
  }

  for (const Placed& placed : SceneWalk::Graphics()) {
    const auto& graphic = static_cast<const Graphic&>(*placed.component);
    const bool isClippedAway = placed.clip.Size().x <= 0 || placed.clip.Size().y <= 0;
    if (!graphic.enabled || isClippedAway || (!placed.onCanvas && !camera)) continue;
    Painter& painter = placed.onCanvas ? canvas : world;
    painter.transform = painter.worldToPixels * placed.transform;
    painter.alpha = placed.alpha;
    // Clips come in canvas units for world graphics too, so the camera's transform takes no part
    // here.
    painter.clip = canvasToPixels.Bounds(placed.clip);
    painter.keeps.clear();
    graphic.Draw(painter);
  }
  return list_;
}

}  // namespace engine
