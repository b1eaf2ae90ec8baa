// Stand-ins for the parts of the arena that the tutorials move before the battle is built. Nothing makes these
// managers yet, so the tutorials find none and never call here; the battle replaces this file.
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/units/player_manager.h"

namespace pellido {
namespace {

void NotBuilt(std::string_view what) { Log::Error("[Battle] {0} is not part of this build", what); }

}  // namespace

void CameraManager::Zoom(float, bool) { NotBuilt("The camera"); }
void CameraManager::Focus(Vec2, bool) { NotBuilt("The camera"); }
void BackgroundManager::SetBackgroundColor(int) { NotBuilt("The arena"); }
void BackgroundManager::BackgroundZoomUpdate() { NotBuilt("The arena"); }
void PlayerManager::GameReset() { NotBuilt("The player"); }
void PlayerManager::SetPlayerMove(bool) { NotBuilt("The player"); }
void PlayerManager::SetPlayerPosition(Vec2, bool) { NotBuilt("The player"); }
void Player::ChoosePerformance(int, int) { NotBuilt("The player"); }

}  // namespace pellido
