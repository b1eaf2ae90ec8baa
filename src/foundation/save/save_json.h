// The JSON form of the saved blocks: public fields as members in declaration order, enumerations as their numbers,
// lists as arrays. Reading keeps the defaults of members that the text lacks and ignores members it does not know,
// so older and newer saves load alike; a member of the wrong kind makes the whole text unreadable.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/data/utilities.h"

namespace pellido::save {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsWrapper : std::false_type {};
template <class T>
struct IsWrapper<Serialization<T>> : std::true_type {};

// The shortest decimal that reads back as the same float, so 0.35 is written as 0.35.
inline Json FloatJson(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double widened = 0;
  std::from_chars(buffer, end, widened);
  return widened;
}

inline void Expect(bool holds, const char* what) {
  if (!holds) throw std::invalid_argument(std::string("expected ") + what);
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return detail::FloatJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (detail::IsWrapper<T>::value) {
    return Json{{"Target", ToJson(value.Target)}};
  } else if constexpr (detail::IsVector<T>::value) {
    Json list = Json::array();
    for (const auto& each : value) list.push_back(ToJson(each));
    return list;
  } else {
    Json object = Json::object();
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto member) { object[member.name] = ToJson(value.*member.pointer); });
    return object;
  }
}

template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    detail::Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    detail::Expect(json.is_string(), "a text");
    value = json.get<std::string>();
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    detail::Expect(json.is_number(), "a number");
    value = json.get<T>();
  } else if constexpr (std::is_enum_v<T>) {
    detail::Expect(json.is_number_integer(), "a whole number");
    value = static_cast<T>(json.get<std::underlying_type_t<T>>());
  } else if constexpr (detail::IsWrapper<T>::value) {
    detail::Expect(json.is_object(), "an object");
    if (const auto found = json.find("Target"); found != json.end()) FromJson(*found, value.Target);
  } else if constexpr (detail::IsVector<T>::value) {
    detail::Expect(json.is_array(), "a list");
    T list;
    for (const Json& each : json) FromJson(each, list.emplace_back());
    value = std::move(list);
  } else {
    detail::Expect(json.is_object(), "an object");
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
      if (const auto found = json.find(member.name); found != json.end()) FromJson(*found, value.*member.pointer);
    });
  }
}

template <class T>
std::string ToText(const T& value) {
  return ToJson(value).dump();
}

// Throws when the text is not JSON or a member has the wrong kind; `value` may then be half filled.
template <class T>
void FromText(const std::string& text, T& value) {
  FromJson(Json::parse(text), value);
}

template <class T>
std::string ListText(const std::vector<T>& list) {
  return ToText(Serialization<T>(list));
}

template <class Key, class Value>
std::string DictionaryText(const engine::OrderedMap<Key, Value>& dictionary) {
  Serialization<Value> wrapper;
  for (const auto& [key, value] : dictionary) wrapper.Target.push_back(value);
  return ToText(wrapper);
}

}  // namespace pellido::save
