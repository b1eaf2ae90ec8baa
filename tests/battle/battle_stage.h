// A bare arena for the battle's unit tests: one scene with nothing in it but what the test adds.
#pragma once

#include "support/driver.h"

namespace pellido {

class BattleStage : public Driver {
 public:
  BattleStage() {
    Scenes().Register("Arena", [this](Node& root) { root_ = &root; });
    Scenes().Load("Arena");
    Step();
  }

  Node& root() const { return *root_; }

 private:
  Node* root_ = nullptr;
};

}  // namespace pellido
