/*
 * Keeps the shown cameras in order of showing, so that hiding the current one hands the view back
 * to the one before.
 */
#include "engine/render/camera.h"

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct ShownCameras : std::vector<Camera*> {};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = AppState<ShownCameras>();
  return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::WorldToCanvasTransform() const {
  // With a zoom of 5, ten world units fill the canvas height.
  const float scale = kCanvasSize.y / (2 * zoom);
  return Affine::From(node().WorldPosition() * -scale, 0, {scale, scale});
}

void Camera::OnShown() { AppState<ShownCameras>().push_back(this); }

void Camera::OnHidden() { std::erase(AppState<ShownCameras>(), this); }

}  // namespace engine
