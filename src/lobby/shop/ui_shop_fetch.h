// Whether the shop has built its sections from the shop table. Start-up waits for it before routing the player.
#pragma once

#include "engine/core/app_state.h"

namespace pellido {

class UIShopFetch {
 public:
  // With no shop screen in the game there is nothing to build, so the data counts as ready until a shop clears it.
  static bool& _IsFetch() { return engine::AppState<Flag>().isFetch; }

 private:
  struct Flag {
    bool isFetch = true;
  };
};

}  // namespace pellido
