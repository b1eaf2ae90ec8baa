/*
 * Parses keyframed clips and answers what a clip shows, and which events fall due, at a given
 * time. Parsing turns each target and property into a channel of keys. A player first maps its
 * elapsed time into the clip with TimeWithin and samples the channels there, but passes raw
 * elapsed times to EventsBetween, which counts the laps itself.
 */
#include "engine/anim/clip.h"

#include "engine/core/json_asset.h"
#include "engine/core/math.h"

namespace engine {
namespace {

// The position in kNames is cast straight to Property, so both must keep the same order. "scale"
// yields two properties, and the caller builds a channel with the same keys for each.
std::vector<Property> PropertiesNamed(const std::string& name) {
  constexpr std::string_view kNames[] = {"x",     "y",     "rotation", "scaleX", "scaleY", "alpha",
                                         "flash", "shown", "width",    "height", "sprite"};
  if (name == "scale") return {Property::ScaleX, Property::ScaleY};
  const auto* found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) throw std::runtime_error("unknown property " + name);
  return {static_cast<Property>(found - kNames)};
}

Channel::Key ParseKey(const Json& json, Property property) {
  Channel::Key key;
  key.time = json.at(0);
  if (property == Property::Sprite) {
    key.sprite = json.at(1);
  } else {
    key.value = json.at(1);
  }
  // Set before the optional ease is read, so that an ease named in the file still wins.
  if (property == Property::Shown) key.ease = Ease::Step;
  if (json.size() > 2) {
    const std::optional<Ease> ease = ParseEase(json[2].get<std::string>());
    if (!ease) throw std::runtime_error("unknown ease " + json[2].dump());
    key.ease = *ease;
  }
  return key;
}

// A number also fills the text: [0.5, "Step", 3] gives number 3 and text "3".
ClipEvent ParseEvent(const Json& json) {
  ClipEvent event{json.at(0), json.at(1), {}, 0};
  if (json.size() > 2 && json[2].is_string()) event.text = json[2];
  if (json.size() > 2 && json[2].is_number()) {
    event.number = json[2];
    event.text = std::to_string(event.number);
  }
  return event;
}

}  // namespace

// Needs at least one key, which Parse ensures, and keys in ascending time. Of several keys at the
// same time the last one wins, which makes a jump.
const Channel::Key& Channel::KeyAt(float time) const {
  size_t index = 0;
  while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
  return keys[index];
}

float Channel::ValueAt(float time) const {
  const Key& from = KeyAt(time);
  if (&from == &keys.back() || time <= from.time) return from.value;
  const Key& to = (&from)[1];
  // The ease belongs to the key being approached. Halfway from [0, 0] to [0.5, 8], at 0.25, the
  // ease gets 0.5. The divisor is above zero, since KeyAt has passed every key at or before this
  // time.
  return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

Clip Clip::Parse(std::string name, const Json& json, std::vector<std::string>& targets) {
  Clip clip;
  clip.name = std::move(name);
  clip.loops = json.value("loop", false);
  // Held in a local because items() only refers to its object, and a temporary could be gone
  // before the loop runs.
  const Json keysByTarget = json.value("keys", Json::object());
  for (const auto& [target, properties] : keysByTarget.items()) {
    const auto index = static_cast<int>(std::find(targets.begin(), targets.end(), target) - targets.begin());
    if (index == std::ssize(targets)) targets.push_back(target);
    for (const auto& [propertyName, keys] : properties.items()) {
      for (const Property property : PropertiesNamed(propertyName)) {
        Channel& channel = clip.channels.emplace_back(Channel{index, property, {}});
        for (const Json& key : keys.is_array() ? keys : Json::array({Json::array({0, keys})}))
          channel.keys.push_back(ParseKey(key, property));
        if (channel.keys.empty()) throw std::runtime_error(target + " has no keys for " + propertyName);
        clip.duration = std::max(clip.duration, channel.keys.back().time);
      }
    }
  }
  for (const Json& event : json.value("events", Json::array())) {
    clip.duration = std::max(clip.duration, clip.events.emplace_back(ParseEvent(event)).time);
  }
  // EventsBetween reports events in list order, so they must be sorted by time; the stable sort
  // keeps simultaneous ones in file order.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  clip.duration = json.value("duration", clip.duration);
  return clip;
}

float Clip::TimeWithin(float elapsed, bool looping) const {
  return looping && duration > 0 ? Repeat(elapsed, duration) : std::min(elapsed, duration);
}

std::vector<const ClipEvent*> Clip::EventsBetween(float from, float to, bool looping) const {
  std::vector<const ClipEvent*> due;
  if (events.empty()) return due;
  const bool repeats = looping && duration > 0;
  // One lap back too, for an event on the very end of the loop.
  const int firstLap = repeats ? std::max(0, int(from / duration) - 1) : 0, lastLap = repeats ? int(to / duration) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const ClipEvent& event : events) {
      const float time = float(lap) * duration + event.time;
      // Half-open, so consecutive ticks neither repeat nor lose an event. With duration 1, an
      // event at 1 and the range 1 to 1.1, it is lap 0 that matches.
      if (time >= from && time < to) due.push_back(&event);
    }
  }
  return due;
}

}  // namespace engine
