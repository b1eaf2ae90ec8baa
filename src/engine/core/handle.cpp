/*
 * Gives each object a slot in a shared table and reuses the slots of destroyed ones. Retire
 * advances both counters, so older handles and lifetimes no longer match.
 */
#include "engine/core/handle.h"

namespace engine {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    slot_ = static_cast<uint32_t>(detail::objectSlots.size());
    detail::objectSlots.emplace_back();
  } else {
    slot_ = freeSlots.back();
    freeSlots.pop_back();
  }
}

Object::~Object() {
  Retire();
  freeSlots.push_back(slot_);
}

void Object::Retire() {
  alive_ = false;
  ++detail::objectSlots[slot_].use;
  ++detail::objectSlots[slot_].life;
}

}  // namespace engine
