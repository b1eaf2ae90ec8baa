// The real game with a new guest in the lobby, its shop built from the shipped tables, and ways to reach the goods.
#pragma once

#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/shop/ui_shop_content.h"
#include "lobby/shop/ui_shop_panel.h"
#include "support/fake_services.h"
#include "support/game.h"

namespace pellido {

class UIPurchased;

struct ShopGame : Game {
  explicit ShopGame(uint64_t seed = 1);

  UIManager& ui() const { return UIManager::getInstance(); }
  GameDataManager& save() const { return GameDataManager::getInstance(); }
  fakes::Services& services() const { return fakes::FakeServices(); }
  UIShopPanel& shop() const { return *ui().GetUIPanel<UIShopPanel>(ePanelId::Shop); }

  // Through the lobby bar's first tab, as a player would.
  void OpenShop();
  void Settle(float atLeast = 0.1f);
  // The shown cell bound to the product, of whichever kind.
  UIPurchased& Cell(int productId) const;
  void Claim(int productId);
  // Plays the advert to its end, as a viewer who watched it.
  void WatchAdvert();
  bool IsOpen(ePanelId id) const;
  // The node is shown and reaches the screen: taking it away changes the picture, so nothing drawn later hides it.
  bool Draws(std::string_view path);
  void CloseRewards();
};

}  // namespace pellido
