// Reading an enum member from the text of a table cell, such as the stat or item kind that an ability names.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>

namespace pellido::ExtensionMethods {

// The member whose name is exactly the text; member 0 for any other text, numbers included.
template <class E>
E ToEnum(std::string_view text) {
  E found = static_cast<E>(0);
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (text == member.name) found = member.value;
  });
  return found;
}

// Whether the text names a member of E exactly.
template <class E>
bool IsEnumName(std::string_view text) {
  bool named = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto member) { named = named || text == member.name; });
  return named;
}

}  // namespace pellido::ExtensionMethods
