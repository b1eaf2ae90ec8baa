/*
 * Plays clips on a tree of nodes as a state machine. The constructor records each target's rest
 * pose, and Set applies clip values on top of it. Every tick takes at most one transition,
 * advances the time, shows the pose and then emits the events passed. Triggers wait until a
 * transition uses them or they are reset, while flags stay until changed.
 */
#include "engine/anim/animator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace engine {
namespace {

template <class List, class Value>
bool Has(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Animator::Animator(const AnimatorData& data) : data_(data) {
  for (const std::string& path : data_.targets) {
    // An empty path means the animator's own node.
    Node* target = path.empty() ? &node() : node().Find(path);
    if (!target) throw std::invalid_argument(node().Path() + " has nothing named " + path + " to animate");
    auto* graphic = target->Get<SpriteGraphic>();
    targets_.push_back({target, graphic, target->position, target->scale, target->size, target->rotation, target->alpha,
                        target->IsShownSelf(), graphic ? graphic->sprite : nullptr});
  }
  SetTicking(true);
}

void Animator::SetTrigger(std::string_view name) {
  const bool isKnown = std::any_of(data_.transitions.begin(), data_.transitions.end(),
                                   [&](const auto& each) { return each.trigger == name; });
  // Names that no transition uses are dropped, and a trigger already waiting is not added twice.
  if (isKnown && !Has(triggers_, name)) triggers_.emplace_back(name);
}

void Animator::SetFlag(std::string_view name, bool value) {
  // Erasing first keeps at most one copy of a flag.
  std::erase(flags_, name);
  if (value) flags_.emplace_back(name);
}

void Animator::SetStartState(std::string_view state) {
  startState_ = data_.StateIndex(state);
  Enter(startState_);
}

void Animator::JumpToEnd() {
  // Counts as a new entry, so a listener calling this cancels the events still due in that tick.
  ++entries_;
  // Transitions at the end need a time strictly past the duration, so this takes the next float
  // above it.
  elapsed_ = std::max(elapsed_, std::nextafter(duration(), INFINITY));
  ShowPose();
}

void Animator::OnHidden() {
  // Flags survive hiding; only the triggers are cleared.
  ResetTriggers();
  Enter(startState_);
}

void Animator::OnTick() {
  TakeTransition();
  const float from = std::exchange(elapsed_, elapsed_ + Time().Delta(unscaledTime) * speed);
  // A clip that does not loop is shown once more in the tick that crosses its end, then no longer
  // written. With duration 0.5, a tick from 0.49 to 0.51 still poses and the next does not.
  if (clip().loops || from <= duration()) ShowPose();
  const uint32_t entry = entries_;
  for (const ClipEvent* event : clip().EventsBetween(from, elapsed_, clip().loops)) {
    // A listener that changes the state cancels the rest.
    if (entry == entries_) onEvent.Emit(*event);
  }
}

void Animator::TakeTransition() {
  for (const AnimatorData::Transition& each : data_.transitions) {
    // The order of the list is the priority. Without a trigger, a transition from any state is
    // skipped when already in its target, or it would restart that state every tick; a triggered
    // one may restart it.
    if (each.trigger.empty() ? each.from.empty() && each.to == state_ : !Has(triggers_, each.trigger)) continue;
    if (!each.from.empty() && !Has(each.from, state_)) continue;
    if (!each.flag.empty() && Has(flags_, each.flag) != each.flagValue) continue;
    if (each.atEnd && elapsed_ <= duration()) continue;
    ResetTrigger(each.trigger);
    return Enter(each.to);
  }
}

void Animator::Enter(int state) {
  // Taken before state_ changes, since the channels of the clip being left are needed below.
  const Clip& left = clip();
  ++entries_;
  state_ = state;
  elapsed_ = 0;
  for (const Channel& channel : left.channels) {
    const auto isSame = [&](const Channel& other) {
      return other.target == channel.target && other.property == channel.property;
    };
    // Properties the new clip does not drive go back to rest, unless the data asks to hold them.
    if (!data_.holds && std::none_of(clip().channels.begin(), clip().channels.end(), isSame)) Rest(channel);
  }
  ShowPose();
}

void Animator::ShowPose() {
  const float time = clip().TimeWithin(elapsed_, clip().loops);
  for (const Channel& channel : clip().channels) {
    if (channel.property != Property::Sprite) {
      Set(channel, channel.ValueAt(time));
    } else if (SpriteGraphic* graphic = targets_[channel.target].graphic) {
      // Sprites cannot be blended, so the key itself is used.
      graphic->SetSprite(channel.KeyAt(time).sprite);
    }
  }
}

void Animator::Set(const Channel& channel, float value) {
  const Target& rest = targets_[channel.target];
  Node& target = *rest.node;
  // Position and rotation are offsets from rest and scale is a factor: rest x 3 with value 0.5
  // gives 3.5, rest scale 2 with value 1.5 gives 3. Alpha, size and flash replace the old value.
  switch (channel.property) {
    case Property::X: target.position.x = rest.position.x + value; break;
    case Property::Y: target.position.y = rest.position.y + value; break;
    case Property::Rotation: target.rotation = rest.rotation + value; break;
    case Property::ScaleX: target.scale.x = rest.scale.x * value; break;
    case Property::ScaleY: target.scale.y = rest.scale.y * value; break;
    case Property::Alpha: target.alpha = value; break;
    case Property::Shown: target.SetShown(value != 0); break;
    case Property::Width: target.size.x = value; break;
    case Property::Height: target.size.y = value; break;
    case Property::Flash:
      if (rest.graphic) rest.graphic->flash = value;
      break;
    case Property::Sprite:
      // Reached only through Rest, so the value is ignored and the recorded sprite comes back.
      if (rest.graphic) rest.graphic->sprite = rest.sprite;
      break;
  }
}

void Animator::Rest(const Channel& channel) {
  const Target& rest = targets_[channel.target];
  // In the order of Property.
  const float values[] = {0, 0, 0, 1, 1, rest.alpha, 0, rest.shown ? 1.f : 0.f, rest.size.x, rest.size.y, 0};
  // Each entry is the value that makes Set reproduce the rest pose: 0 for offsets, 1 for factors,
  // the recorded value otherwise. A new Property needs its entry at the same position.
  Set(channel, values[static_cast<size_t>(channel.property)]);
}

}  // namespace engine
