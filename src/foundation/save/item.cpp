#include "foundation/save/item.h"

#include <fmt/format.h>

namespace pellido {

std::string NameOf(eItem type) {
  const char* name = boost::describe::enum_to_string(type, nullptr);
  return name ? name : std::to_string(static_cast<int>(type));
}

std::string Item::GetName() const {
  std::string name = NameOf(Type);
  if (Index != 0) name += fmt::format("({})", Index);
  return name + fmt::format(" +{}", Amount);
}

}  // namespace pellido
