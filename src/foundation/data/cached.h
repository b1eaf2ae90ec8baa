// A value that a table row works out from its own cells the first time it is asked, and then keeps, so every
// later read hands out the very same object; and the one rule for a row's reward columns.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "foundation/save/item.h"

namespace pellido {

template <class T>
class Cached {
 public:
  template <class Make>
  const T& Get(Make make) const {
    if (!value_) value_.emplace(make());
    return *value_;
  }

 private:
  mutable std::optional<T> value_;
};

// A row's filled reward columns, in column order: the ones whose kind is not None.
inline std::vector<Item> FilledRewards(std::initializer_list<const Item*> rewards) {
  std::vector<Item> filled;
  for (const Item* reward : rewards) {
    if (reward->Type != eItem::None) filled.push_back(*reward);
  }
  return filled;
}

}  // namespace pellido
