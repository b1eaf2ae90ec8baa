// The one camera on the arena: zooms by wave, follows the player as far as the walls, and shakes.
// A zoom is half the view's height in world units.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class CameraManager : public Singleton<CameraManager> {
 public:
  static constexpr float ZOOM_LOBBY = 5;
  static constexpr float ZOOM_INGAME_START = 3.5f;
  static constexpr float ZOOM_INGAME_BASIC = 6.5f;
  static constexpr float ZOOM_INGAME_BOSS = 7.5f;
  static constexpr float ZOOM_INGAME_OVER = 3.5f;
  // How far the view may rise above the arena, so that the HUD never hides the player.
  static constexpr float MAIN_CAMERA_Y_TERM = 2;
  // The camera's distance from the floor, which counts when enemies are removed for being far away.
  static constexpr float kDepth = 10;

  CameraManager();

  float _ZoomValue = 0;  // the last one asked for
  Node& _MainCameraTransform;
  Camera& _MainCamera;

  float _CameraOrthographic() const { return _MainCamera.zoom; }
  float _Height() const { return 2 * _CameraOrthographic(); }
  float _Width() const { return _Height() * (kCanvasSize.x / kCanvasSize.y); }
  // Half-extents, not positions.
  float _Right() const { return _Width() / 2; }
  float _Left() const { return -_Right(); }
  float _Up() const { return _Height() / 2; }
  float _Down() const { return -_Up(); }
  // Without the shake, which is only for the eye and must not change a run.
  Vec2 _CameraPosition() const { return _MainCameraTransform.position; }

  // Screen points are canvas coordinates, with the origin in the centre; the viewport's is there too and it is 1 x 1.
  Vec2 WorldToScreenPoint(Vec2 position) const { return _MainCamera.WorldToCanvas(position); }
  Vec2 ScreenToViewportPoint(Vec2 point) const { return {point.x / kCanvasSize.x, point.y / kCanvasSize.y}; }
  Vec2 ViewportToScreenPoint(Vec2 point) const { return point * kCanvasSize; }

  bool IsRightOverPosition(Vec2 position) const { return position.x >= _CameraPosition().x + _Right(); }
  bool IsLeftOverPosition(Vec2 position) const { return position.x <= _CameraPosition().x + _Left(); }
  bool IsUpOverPosition(Vec2 position) const { return position.y >= _CameraPosition().y + _Up(); }
  bool IsDownOverPosition(Vec2 position) const { return position.y <= _CameraPosition().y + _Down(); }
  bool IsCameraOverPosition(Vec2 position) const {
    return IsRightOverPosition(position) || IsLeftOverPosition(position) || IsUpOverPosition(position) ||
           IsDownOverPosition(position);
  }

  void Zoom(float value, bool isSmooth);
  void Focus(Vec2 target, bool isSmooth);
  void FocusPlayerForBackground(Vec2 target);
  void Shake(float power, float duration);
  void ShakeReset();

 private:
  void OnCreated() override { Zoom(ZOOM_LOBBY, false); }
  void SetOrthographic(float size);

  Tween zooming_;
};

}  // namespace pellido
