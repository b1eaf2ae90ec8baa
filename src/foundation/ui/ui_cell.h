// The base of every pooled list cell.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UICell : public Component {
 public:
  void Destroy() { Despawn(node()); }
};

}  // namespace pellido
