// Runs the store's review prompt. What the player answers stays between them and the store.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class StoreReviewManager : public Singleton<StoreReviewManager> {
 public:
  void RequestReview();

 private:
  Routine ReviewFlow();
};

}  // namespace pellido
