#include "battle/run/camera_manager.h"

#include "battle/run/background_manager.h"

namespace pellido {
namespace {

constexpr float kSmoothSeconds = 1.5f;
// The shake's feel: how far a jolt goes for a power of 1, how often it jolts and how freely it turns.
constexpr float kShakeStrengthPerPower = 0.33f;
constexpr int kShakeVibrato = 40;
constexpr float kShakeRandomness = 90;
// Beyond the arena's wall: the night that every screen shares.
constexpr Color kBeyondArena = Color::Hex(0x2B3266);

}  // namespace

CameraManager::CameraManager()
    : _MainCameraTransform(node().AddChild("MainCamera")), _MainCamera(_MainCameraTransform.Add<Camera>()) {
  _MainCamera.background = kBeyondArena;
}

void CameraManager::SetOrthographic(float size) {
  _MainCamera.zoom = size;
  if (BackgroundManager* background = BackgroundManager::FindInstance()) background->BackgroundZoomUpdate();
}

void CameraManager::Zoom(float value, bool isSmooth) {
  if (_ZoomValue == value) return;
  CompleteTweens(_MainCameraTransform);  // a smooth focus lands first, so the two never fight
  zooming_.Kill();
  _ZoomValue = value;
  if (!isSmooth) {
    SetOrthographic(value);
    return;
  }
  zooming_ =
      TweenValue(_MainCamera, _MainCamera.zoom, value, kSmoothSeconds, [this](float size) { SetOrthographic(size); });
}

void CameraManager::Focus(Vec2 target, bool isSmooth) {
  if (!isSmooth) {
    _MainCameraTransform.position = target;
    return;
  }
  CompleteTweens(_MainCameraTransform);
  MoveTo(_MainCameraTransform, target, kSmoothSeconds);
}

// The view may rise a little above the arena, where the HUD's top bar covers it, and never past any other wall.
// No std::clamp: with a view wider than the arena the two bounds cross, and the later one wins.
void CameraManager::FocusPlayerForBackground(Vec2 target) {
  const float hx = BackgroundManager::_Right - _Width() / 2;
  const float hy = BackgroundManager::_Up - _Height() / 2;
  Vec2 at = target;
  if (at.x < -hx) at.x = -hx;
  if (at.x > hx) at.x = hx;
  if (at.y < -hy) at.y = -hy;
  if (at.y > hy + MAIN_CAMERA_Y_TERM) at.y = hy + MAIN_CAMERA_Y_TERM;
  _MainCameraTransform.position = at;
}

// The parent shakes, so that following and focusing go on underneath.
void CameraManager::Shake(float power, float duration) {
  engine::Shake(node(), power * kShakeStrengthPerPower, duration, kShakeVibrato, kShakeRandomness);
}

void CameraManager::ShakeReset() { CompleteTweens(node()); }

}  // namespace pellido
