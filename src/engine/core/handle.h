// Generation-checked references to nodes and components.
// A Handle reads as empty once its object is destroyed or goes back to the pool, so it may be kept across frames.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

namespace detail {
struct ObjectSlot {
  uint32_t use = 1;   // advances on every trip through the pool, and on destruction
  uint32_t life = 1;  // advances on destruction only
};
// Slot 0 belongs to no object, so a default handle never matches.
inline std::vector<ObjectSlot> objectSlots(1);
}  // namespace detail

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False from the moment of destruction; the memory stays valid until the frame ends.
  bool IsAlive() const { return alive_; }

 private:
  template <class T>
  friend class Handle;
  friend class Lifetime;
  friend class Node;

  void Retire();
  void Renew() { ++detail::objectSlots[slot_].use; }

  uint32_t slot_;
  bool alive_ = true;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) {
    if (!object || !object->IsAlive()) return;
    object_ = object;
    slot_ = static_cast<const Object*>(object)->slot_;
    use_ = detail::objectSlots[slot_].use;
  }
  Handle(T& object) : Handle(&object) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return detail::objectSlots[slot_].use == use_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (T* object = Get()) return *object;
    throw std::logic_error("An empty handle was dereferenced");
  }
  T* operator->() const { return &**this; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t use_ = 0;
};

// Tells whether an object still exists. Unlike a Handle it survives the object's trips through the pool.
class Lifetime {
 public:
  Lifetime() = default;  // never ends
  explicit Lifetime(const Object& object)
      : slot_(object.slot_), life_(object.IsAlive() ? detail::objectSlots[slot_].life : 0) {}

  bool HasEnded() const { return detail::objectSlots[slot_].life != life_; }
  bool operator==(const Lifetime&) const = default;

 private:
  uint32_t slot_ = 0;
  uint32_t life_ = 1;
};

}  // namespace engine
