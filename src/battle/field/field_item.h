// One item lying on the arena until the player walks over it.
#pragma once

namespace pellido {

class FieldItem {
 public:
  int _Index = 0;  // the field-item row
};

}  // namespace pellido
