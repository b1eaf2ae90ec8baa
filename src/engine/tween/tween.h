// Values that move over time: `ScaleTo(node, 1.2f, 0.3f).Eased(Ease::OutBack).Unscaled().OnComplete(...)`.
// A tween reads its start value when it begins, ends on the exact end value, keeps running while its target is
// hidden and dies silently when the target is destroyed or despawned.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;
struct TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// A reference to a running tween. Every operation is harmless once it has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween Unscaled(bool unscaled = true) const;
  Tween Looped(int count = kLoopForever, LoopMode mode = LoopMode::Restart) const;
  Tween WithId(std::string id) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  // Stops where it is, without the completion callback.
  void Kill() const;
  // Jumps to the end, with the completion callback. An endless loop has no end and is left alone.
  void Complete() const;
  // `co_await tween.Finished()`; also over when it is killed.
  [[nodiscard]] Wait Finished() const {
    return Until([tween = *this] { return !tween.IsActive(); });
  }

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state_;
};

// Tweens and callbacks on one timeline. The sequence's own time scale holds for all of them.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& target);

  Sequence& Append(const Tween& tween);
  // Starts together with the last appended step.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
};

// The general forms. `begin` runs once when the tween starts; `apply` gets the eased progress.
Tween Animate(const Object& target, float seconds, std::function<void(float)> apply, Action begin = nullptr);
Tween TweenValue(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenInt(const Object& target, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set);
// `field` must belong to the target.
template <class T>
Tween TweenField(const Object& target, T& field, T to, float seconds) {
  const auto from = std::make_shared<T>();
  return Animate(
      target, seconds, [&field, from, to](float t) { field = Lerp(*from, to, t); }, [&field, from] { *from = field; });
}
// Moves nothing: a clock for OnComplete.
Tween Timer(const Object& target, float seconds);

Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
// Adds its share each frame, so it combines with other movement.
Tween MoveBy(Node& node, Vec2 offset, float seconds);
// From the current world position along cubic curves, each given as {control, control, end}.
Tween MoveAlong(Node& node, std::vector<Vec2> worldPoints, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween ResizeTo(Node& node, Vec2 size, float seconds);
Tween FadeTo(Node& node, float alpha, float seconds);

// Spring out by `punch` and settle back. `vibrato` is swings per second; `elasticity` scales the backward swings.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Jolts that fade out, each roughly opposite the last, give or take `randomness` degrees.
Tween Shake(Node& node, float strength, float seconds, int vibrato = 10, float randomness = 90);

// A node and each of its components are different targets.
void KillTweens(const Object& target);
void KillTweens(std::string_view id);
void CompleteTweens(const Object& target);
void CompleteTweens(std::string_view id);
void CompleteAllTweens();

}  // namespace engine
