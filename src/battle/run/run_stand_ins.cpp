// Stand-ins for the camera and the arena's looks until they are built. Nothing makes these managers yet, so the
// tutorials and the player find none and never call here.
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"

namespace pellido {
namespace {

void NotBuilt(std::string_view what) { Log::Error("[Battle] {0} is not part of this build", what); }

}  // namespace

void CameraManager::Zoom(float, bool) { NotBuilt("The camera"); }
void CameraManager::Focus(Vec2, bool) { NotBuilt("The camera"); }
void CameraManager::FocusPlayerForBackground(Vec2) { NotBuilt("The camera"); }
void CameraManager::Shake(float, float) { NotBuilt("The camera"); }
void CameraManager::ShakeReset() { NotBuilt("The camera"); }
void BackgroundManager::SetBackgroundColor(int) { NotBuilt("The arena"); }
void BackgroundManager::BackgroundZoomUpdate() { NotBuilt("The arena"); }

}  // namespace pellido
