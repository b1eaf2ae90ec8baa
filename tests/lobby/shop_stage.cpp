/*
 * Drives the real shop by taps and by running frames. The constructor brings a guest home to the
 * lobby, OpenShop enters the shop from there, and the remaining helpers work on its cells, adverts
 * and rewards.
 */
#include "lobby/shop_stage.h"

#include "lobby/shop/ui_purchased.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {

ShopGame::ShopGame(uint64_t seed) : Game(seed) {
  ComeHome(*this);
  RunFor(3);  // the first-visit chain's toasts and dots settle
}

void ShopGame::OpenShop() {
  Tap("LobbyBar/Tabs/Tab0");
  Settle(0.5f);
}

bool ShopGame::Draws(std::string_view path) {
  Node& node = Find(path);
  if (!node.IsShown()) return false;
  const Bitmap shown = Picture();
  // No frame runs between the two pictures, so the node is the one thing that can differ, and it
  // is shown again before returning.
  node.Hide();
  const Bitmap hidden = Picture();
  node.Show();
  return shown.pixels != hidden.pixels;
}

void ShopGame::Settle(float atLeast) { SettleScreens(*this, atLeast); }

UIPurchased& ShopGame::Cell(int productId) const {
  for (UIPurchased* cell : Scenes().FindAll<UIPurchased>()) {
    if (cell->_ProductId == productId && cell->node().IsShown()) return *cell;
  }
  // A missing cell throws, so callers can use the reference without checking it.
  throw std::runtime_error(fmt::format("No shown cell sells {}", productId));
}

void ShopGame::Claim(int productId) { Tap(*Cell(productId).node().Find("Purchase")); }

void ShopGame::WatchAdvert() {
  fakes::Adverts& adverts = *services().adverts;
  RunUntil([&] { return adverts.isShowing; }, 3);
  adverts.Reward();
  adverts.Close();
  Step(2);
}

bool ShopGame::IsOpen(ePanelId id) const {
  const UIPanel* panel = ui().GetUIPanel<UIPanel>(id);
  return panel && (panel->_IsActive || panel->_IsSequence) && ui().IsContainsPanelId(id);
}

void ShopGame::CloseRewards() {
  RunUntil([this] { return CanTap("Reward/Confirm"); }, 10);
  Tap("Reward/Confirm");
  Settle();
}

}  // namespace pellido
