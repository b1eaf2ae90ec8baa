/*
 * Keeps the lobby's right column in step with the timed deals that can be bought now. Each time
 * the column is shown it starts folded and launches a routine, which waits for the server, gathers
 * the active deals from the shop table once, then lays the column out every frame until the node
 * is hidden. The fold buttons only flip a flag, and the next layout pass acts on it.
 */
#include "lobby/home/ui_lobby_right_buttons.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "lobby/home/ui_lobby_deal.h"
#include "lobby/home/ui_lobby_panel.h"
#include "lobby/home/ui_lobby_panel_view.h"

namespace pellido {
namespace {

constexpr int kFirstDealId = 1000000;
constexpr int kLastDealId = 1099999;
constexpr float kColumnWidth = 170;

// The thousands digit of the id picks the picture: 1002003 / 1000 is 1002, and 1002 % 10 gives
// kind 2.
int DealKind(int productId) { return productId / 1000 % 10; }

// A deal with no purchase record has not been bought yet, so it is not sold out.
bool IsSoldOut(const ShopData& deal) {
  const ShopItemData* bought = GameDataManager::getInstance()._ShopItems.Find(deal.ProductId);
  return bought && bought->BuyCount >= deal.BuyLimit;
}

bool IsOnSale(const ShopData& deal) {
  const ShopTimerData* timer = GameDataManager::getInstance()._ShopTimers.Find(deal.ProductId);
  return timer && timer->IsSale();
}

}  // namespace

UILobbyRightButtons::UILobbyRightButtons(float gap)
    : _Content(node().AddChild("Content", {}, {kColumnWidth, 0})),
      _OpenButton(AddLobbyFoldButton(_Content, "Open", 0)),
      _CloseButton(AddLobbyFoldButton(_Content, "Close", 180)) {
  node().size = {kColumnWidth, 0};
  node().Add<Column>().fitsHeight = true;
  auto& column = _Content.Add<Column>(gap);
  column.fitsHeight = true;
  for (int i = 0; i < kDealSlotCount; ++i) {
    Node& slot = _Content.AddChild("Deal" + std::to_string(i));
    _UILobbyDeal.push_back(&slot.Add<UILobbyDeal>());
    // The fold buttons became children in the initialiser list, so the slots are moved ahead of
    // them and the buttons end the column.
    slot.SetSiblingIndex(i);
  }
  for (int kind = 1; kind <= 4; ++kind) _LobbyDealIcon.push_back(GetSprite("lobby/deal_" + std::to_string(kind)));
  _OpenButton.SetListener([this] { OpenList(); });
  _CloseButton.SetListener([this] { CloseList(); });
}

void UILobbyRightButtons::OnShown() {
  _IsOpenList = false;
  Start(UpdateRoutine());
}

Routine UILobbyRightButtons::UpdateRoutine() {
  co_await Until(UILobbyPanel::IsServerInited);
  // The routine starts afresh on each showing, so the last gathering must go or deals would be
  // listed twice.
  deals_.clear();
  for (const auto& [id, row] : DataManager::getInstance()._DicShopData) {
    if (row.Status == 1 && row.ProductId >= kFirstDealId && row.ProductId <= kLastDealId) deals_.push_back(&row);
  }
  while (node().IsShown()) {
    Refresh();
    co_await NextFrame();
  }
}

// Counts two things: shown is the deals on sale, slot the cells filled. With three on sale and the
// column folded to two, shown reaches 3 and slot stops at 2, so the spare cells hide and the open
// button appears.
void UILobbyRightButtons::Refresh() {
  const int slotCount = static_cast<int>(_UILobbyDeal.size());
  int slot = 0, shown = 0;
  for (const ShopData* deal : deals_) {
    if (IsSoldOut(*deal) || !IsOnSale(*deal)) continue;
    ++shown;
    if (!_IsOpenList && slot >= _OpenListCount) continue;
    if (slot >= slotCount) continue;
    const int kind = DealKind(deal->ProductId);
    // Kinds 1 to 4 have a picture; any other digit passes null.
    const Sprite* icon =
        kind >= 1 && kind <= static_cast<int>(_LobbyDealIcon.size()) ? _LobbyDealIcon[kind - 1] : nullptr;
    _UILobbyDeal[slot]->node().Show();
    _UILobbyDeal[slot]->SetProduct(deal->ProductId, icon);
    ++slot;
  }
  for (int i = slot; i < slotCount; ++i) _UILobbyDeal[i]->node().Hide();
  _Content.SetShown(shown > 0);
  const bool isFoldable = shown > _OpenListCount;
  _CloseButton.node().SetShown(isFoldable && _IsOpenList);
  _OpenButton.node().SetShown(isFoldable && !_IsOpenList);
}

}  // namespace pellido
