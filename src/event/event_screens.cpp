#include "event/event_screens.h"

#include "event/ui_event_mission_panel.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {

void AddEventScreens(UIManager& ui) { ui.AddScreen<UIEventMissionPanel>(); }

}  // namespace pellido
