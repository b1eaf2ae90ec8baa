/*
 * Reads a state machine from JSON and keeps it in a cache under its key. Parsing fills the states
 * first, because transitions store positions in that list and are resolved by name. All the clips
 * add to one shared list of targets, so a target's index means the same node in every state.
 */
#include "engine/anim/animator_data.h"

#include "engine/core/json_asset.h"

namespace engine {

const AnimatorData& AnimatorData::Get(std::string_view key) {
  static Assets::Cache<AnimatorData> cache;
  return *cache.Get(key, [key] {
    return std::make_unique<AnimatorData>(ReadJsonAsset("anim/" + std::string(key) + ".json", Parse));
  });
}

AnimatorData AnimatorData::Parse(const Json& json) {
  AnimatorData data;
  data.holds = json.value("holds", false);
  for (const auto& [name, state] : json.at("states").items())
    data.states.push_back(Clip::Parse(name, state, data.targets));
  // State 0 is where an animator starts, so at least one must exist.
  if (data.states.empty()) throw std::runtime_error("no states");

  const auto index = [&](const Json& name) { return data.StateIndex(name.get<std::string>()); };
  for (const Json& each : json.value("transitions", Json::array())) {
    Transition transition{{},
                          index(each.at("to")),
                          each.value("trigger", ""),
                          each.value("flag", ""),
                          each.value("is", true),
                          each.value("atEnd", false)};
    // Iterating a single name yields that name.
    for (const Json& from : each.value("from", Json::array())) transition.from.push_back(index(from));
    data.transitions.push_back(std::move(transition));
  }
  // Each "next" becomes an ordinary at-end transition, placed after the listed ones. With Idle as
  // state 0 and Hit as state 1, Hit's "next": "Idle" yields from {1}, to 0.
  for (const auto& [name, state] : json.at("states").items()) {
    if (state.contains("next"))
      data.transitions.push_back({{data.StateIndex(name)}, index(state["next"]), "", "", true, true});
  }
  return data;
}

int AnimatorData::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  throw std::invalid_argument("no state is named " + std::string(name));
}

}  // namespace engine
