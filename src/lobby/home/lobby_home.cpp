/*
 * Attaches three pieces to different parents: the screen through the UI manager, the tab bar to
 * its own root, the run manager to the scene.
 */
#include "lobby/home/lobby_home.h"

#include "battle/run/ingame_manager.h"
#include "lobby/home/ui_lobby_bar.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {

UILobbyPanel& AddLobbyHome(UIManager& ui, Node& sceneRoot) {
  UILobbyPanel& lobby = ui.AddScreen<UILobbyPanel>();
  ui._LobbyBarRoot.AddChild("LobbyBar").Add<UILobbyBar>();
  sceneRoot.AddChild("IngameManager").Add<IngameManager>();
  return lobby;
}

}  // namespace pellido
