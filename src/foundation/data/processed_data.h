// What every table row and keyed saved record offers: the key it is stored under.
#pragma once

#include <concepts>

namespace pellido {

template <class T>
concept IProcessedData = requires(const T& record) {
  { record.GetKey() } -> std::copyable;
};

// The key type that a record files itself under.
template <IProcessedData T>
using KeyOf = decltype(std::declval<const T&>().GetKey());

}  // namespace pellido
