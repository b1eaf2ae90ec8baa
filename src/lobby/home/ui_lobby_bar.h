// The lobby's tab bar: shop, growth, home, character and settings. The tab of the current screen is wider and a
// highlight slides under it; the screen manager tells the bar which tab that is.
#pragma once

#include "foundation/ui/panel_id.h"
#include "foundation/ui/ui_button.h"

namespace pellido {

class UILobbyBar : public Component {
 public:
  static constexpr int kTabCount = 5;
  static constexpr float kTabHeight = 180;
  static constexpr float kHighlightHeight = 310;
  static constexpr float kSelectedWidth = 1.5f;  // of the base width; with four at 0.875 the five fill the bar
  static constexpr float kOtherWidth = 0.875f;
  static constexpr float kSlideSeconds = 0.25f;

  UILobbyBar();

  Vec2 _LobbyBarSize;
  int _LobbyBarSelect = 2;
  Node& _LobbyBarSelectButton;
  std::vector<Node*> _LobbyBarButtonPool;

  // Ignores a number without a tab, so run screens and common popups leave the selection alone.
  void SelectLobbyBar(int select, bool isSmooth);
  void SelectLobbyBar(ePanelId panel, bool isSmooth) { SelectLobbyBar(TabOf(panel), isSmooth); }
  void SelectLobbyBar(bool isSmooth) { SelectLobbyBar(_LobbyBarSelect, isSmooth); }
  void UpdateSize(bool isSmooth);
  Vec2 GetPosition(int select) const;
  Routine SelectButtonMoveRoutine(int select, float duration);

 private:
  void OnTick() override;
  void OpenTab(int tab);

  Node& tabs_;
  float laidOutWidth_ = 0;
  RoutineHandle slide_;
};

}  // namespace pellido
