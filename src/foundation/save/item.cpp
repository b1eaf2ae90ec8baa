#include "foundation/save/item.h"

#include <boost/describe.hpp>

#include "foundation/engine.h"

namespace pellido {

std::string_view NameOf(eItem type) { return boost::describe::enum_to_string(type, ""); }

std::string Item::GetName() const {
  std::string name(NameOf(Type));
  if (Index != 0) name += Format("({0})", Index);
  return name + Format(" +{0}", Amount);
}

std::vector<Item> Item::GetRandomItems(const Item& item) {
  if (item.Amount <= 0) return {};
  return {item};
}

std::vector<Item> Item::GetDuplicateItems(const std::vector<Item>& items) {
  std::vector<Item> merged;
  for (const Item& item : items) {
    const auto same = std::ranges::find_if(merged, [&](const Item& each) {
      return each.Type == item.Type && each.Index == item.Index && each.Grade == item.Grade;
    });
    if (same == merged.end()) {
      merged.push_back(item);
    } else {
      same->Amount += item.Amount;
    }
  }
  return merged;
}

}  // namespace pellido
