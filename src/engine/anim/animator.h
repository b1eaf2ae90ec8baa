// Moves the nodes below it through the states of an AnimatorData. Add it after those nodes are built: their pose at
// that moment is the resting one. Hiding the node rewinds it to its start state and drops pending triggers.
#pragma once

#include "engine/anim/animator_data.h"
#include "engine/scene/node.h"

namespace engine {

struct Sprite;
class SpriteGraphic;

class Animator : public Component {
 public:
  explicit Animator(std::string_view key) : Animator(AnimatorData::Get(key)) {}
  // The data must outlive the animator.
  explicit Animator(const AnimatorData& data);

  float speed = 1;
  bool unscaledTime = false;

  Signal<const ClipEvent&> onEvent;

  // A trigger stays pending until a transition takes it or it is reset. One that no transition names is ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { std::erase(triggers_, name); }
  void ResetTriggers() { triggers_.clear(); }
  void SetFlag(std::string_view name, bool value);

  void Play(std::string_view state) { Enter(data_.StateIndex(state)); }
  void SetStartState(std::string_view state);
  // Shows the current clip's last frame. The events on the way are skipped.
  void JumpToEnd();

  const std::string& state() const { return clip().name; }
  float elapsed() const { return elapsed_; }
  float duration() const { return clip().duration; }

 private:
  struct Target {
    Node* node;
    SpriteGraphic* graphic;
    Vec2 position, scale, size;
    float rotation, alpha;
    bool shown;
    const Sprite* sprite;
  };

  void OnShown() override { ShowPose(); }
  void OnHidden() override;
  void OnTick() override;
  const Clip& clip() const { return data_.states[state_]; }
  void TakeTransition();
  void Enter(int state);
  void ShowPose();
  void Set(const Channel& channel, float value);
  void Rest(const Channel& channel);

  const AnimatorData& data_;
  std::vector<Target> targets_;
  std::vector<std::string> triggers_, flags_;
  int startState_ = 0, state_ = 0;
  float elapsed_ = 0;
  uint32_t entries_ = 0;
};

}  // namespace engine
