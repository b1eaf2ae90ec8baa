// A value that a table row works out from its own cells the first time it is asked, and then keeps, so every
// later read hands out the very same object.
#pragma once

#include <optional>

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

}  // namespace pellido
