// The lobby home's right column: a picture and a countdown for every timed deal on sale, folding like the left
// column. It redraws every frame, so a deal that ends or sells out leaves at once.
#pragma once

#include "foundation/ui/ui_button.h"

namespace pellido {

class UILobbyDeal;
struct ShopData;

class UILobbyRightButtons : public Component {
 public:
  static constexpr int kDealSlotCount = 4;

  explicit UILobbyRightButtons(float gap);

  Node& _Content;
  UIButton& _OpenButton;
  UIButton& _CloseButton;
  bool _IsOpenList = false;
  int _OpenListCount = 2;
  std::vector<const Sprite*> _LobbyDealIcon;  // per deal kind, from 1
  std::vector<UILobbyDeal*> _UILobbyDeal;

  void OpenList() { _IsOpenList = true; }
  void CloseList() { _IsOpenList = false; }
  // Lays the column out for this moment; the routine calls it every frame.
  void Refresh();

 private:
  void OnShown() override;
  Routine UpdateRoutine();

  std::vector<const ShopData*> deals_;
};

}  // namespace pellido
