#include "foundation/data/config_data.h"

#include <boost/mp11/algorithm.hpp>

namespace pellido {

float StatusData::GetConfigStatus(eUnitStatus status) const {
  // Each field carries the name of its stat, so the match is by name rather than by position.
  const char* name = boost::describe::enum_to_string(status, nullptr);
  float value = 0;
  if (!name || status == eUnitStatus::None) return value;
  boost::mp11::mp_for_each<boost::describe::describe_members<StatusData, boost::describe::mod_public>>(
      [&](auto member) {
        if (std::string_view(member.name) == name) value = this->*member.pointer;
      });
  return value;
}

}  // namespace pellido
