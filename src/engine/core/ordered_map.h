// A map that iterates in insertion order, also after erasing, and never moves its values.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// The list holds the entries in order, and the index finds a key's place in it. Both must hold the
// same keys, so each change touches the two together.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;

  OrderedMap() = default;
  // Rebuilt entry by entry, because a copied index would point into the other map's list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  // The argument is already a copy or a moved map, so swapping suffices, even for self-assignment.
  // List iterators stay valid through a swap.
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  // False, and no change, when the key is taken.
  bool Add(const Key& key, Value value) {
    // A taken key keeps its old value and its place in the order.
    if (Contains(key)) return false;
    index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
    return true;
  }
  Value& operator[](const Key& key) {
    // A missing key is added at the end with an empty value, so reading this way can grow the map.
    if (!Contains(key)) Add(key, Value{});
    return At(key);
  }
  bool Remove(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // Copied out first, since erasing from the index destroys the stored iterator.
    const auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
    return true;
  }
  void Clear() { *this = {}; }

  bool Contains(const Key& key) const { return index_.contains(key); }
  const Value* Find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  // Throws std::out_of_range for an unknown key.
  Value& At(const Key& key) { return index_.at(key)->second; }
  const Value& At(const Key& key) const { return index_.at(key)->second; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  // List nodes stay put, so pointers from Find last until their own entry is removed.
  std::list<value_type> entries_;
  std::unordered_map<Key, typename std::list<value_type>::iterator> index_;
};

}  // namespace engine
