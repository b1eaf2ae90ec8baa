// The lobby's tab bar: shop, growth, home, equipment and settings. The screen manager tells it which tab to highlight.
#pragma once

#include "foundation/engine.h"
#include "foundation/ui/panel_id.h"

namespace pellido {

class UILobbyBar : public Component {
 public:
  static constexpr int kTabCount = 5;

  int _SelectIndex = 2;

  // Ignores an index without a tab, so run screens and common popups leave the highlight where it was.
  virtual void SelectLobbyBar(int select, bool /*isSmooth*/) {
    if (!node().IsShown() || select < 0 || select >= kTabCount) return;
    _SelectIndex = select;
  }
  void SelectLobbyBar(ePanelId panel, bool isSmooth) { SelectLobbyBar(TabOf(panel), isSmooth); }
};

}  // namespace pellido
