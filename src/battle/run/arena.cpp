/*
 * Builds the arena's managers, each on its own child node of the root. The camera comes first
 * because the background is constructed with its main camera.
 */
#include "battle/run/arena.h"

#include "battle/field/object_manager.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/touch_manager.h"

namespace pellido {

void AddArena(Node& root) {
  CameraManager& camera = root.AddChild("CameraManager").Add<CameraManager>();
  root.AddChild("BackgroundManager").Add<BackgroundManager>(&camera._MainCamera);
  root.AddChild("TouchManager").Add<TouchManager>();
  root.AddChild("ObjectManager").Add<ObjectManager>();
}

}  // namespace pellido
