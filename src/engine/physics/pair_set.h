// A set of non-zero 64-bit keys that is refilled every physics step, so it never erases and never allocates twice.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

class PairSet {
 public:
  void Reset(size_t expectedCount) { slots_.assign(std::bit_ceil(expectedCount * 3 + 1), 0); }
  void Insert(uint64_t key) { slots_[SlotOf(key)] = key; }
  bool Contains(uint64_t key) const { return slots_[SlotOf(key)] == key; }

 private:
  size_t SlotOf(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = ((key ^ key >> 23) * 0x9E3779B97F4A7C15 >> 36) & mask;
    while (slots_[slot] != 0 && slots_[slot] != key) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<uint64_t> slots_{0};
};

}  // namespace engine
