/*
 * Advances tweens once a frame. Update seeks those that stand alone; SeekTo turns time into a loop
 * and a fraction, and Show hands the fraction to `apply` and seeks the steps in their turn, so
 * sequences can be nested. Callbacks run in the middle of this and may kill the tween, which is
 * why IsActive is asked again after them.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/errors.h"
#include "engine/time/time.h"

namespace engine {

void TweenState::SeekTo(double time) {
  elapsed = time;
  const double played = time - delay;
  if (!IsActive() || played < -kTimeTolerance) return;
  if (!std::exchange(begun, true) && begin) begin();

  const bool finishes = loops != kLoopForever && time >= TotalDuration() - kTimeTolerance;
  const double cycles = duration > 0 ? std::max(played, 0.0) / duration : 0;
  // With a duration of 2 and no delay, time 3.5 is 1.75 cycles: loop 1 at 0.75, shown as 0.25 in
  // Yoyo. The finishing call stays in the last loop instead of opening another.
  const int newLoop = finishes ? std::max(loops, 1) - 1 : static_cast<int>(cycles);
  if (std::exchange(loop, newLoop) != newLoop && !steps.empty()) {
    // The steps are first taken to their end, so that those not yet done complete, and only then
    // made ready for another pass.
    Show(1);
    Rewind();
  }
  const float fraction = finishes ? 1 : static_cast<float>(cycles - loop);
  Show(loopMode == LoopMode::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction);
  if (IsActive() && onUpdate) Action{onUpdate}();

  if (!finishes || !IsActive()) return;
  // Set before the callback, so that it sees the tween as over and cannot complete it again.
  ended = true;
  if (onComplete) Action{onComplete}();
}

void TweenState::Show(float fraction) {
  if (apply) apply(Evaluate(ease, fraction));
  for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
    const Step step = steps[i];
    step.tween->SeekTo(fraction == 1 ? step.tween->TotalDuration() : double{fraction} * duration - step.start);
  }
}

// `begun` stays true, so the steps keep their first start values and `begin` is not run again.
void TweenState::Rewind() {
  for (const Step& step : steps) {
    step.tween->ended = false;
    step.tween->loop = 0;
    step.tween->Rewind();
  }
}

std::shared_ptr<TweenState> TweenRunner::Add(const Object& target, float seconds) {
  const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
  tween->target = target;
  tween->duration = std::max(seconds, 0.f);
  return tween;
}

void TweenRunner::Update() {
  const FrameTime& time = Time();
  // Tweens made by callbacks first move in the next frame.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // The state stays where it is even if a callback adds tweens and the list reallocates.
    TweenState& tween = *tweens_[i];
    if (!tween.inSequence) Guarded([&] { tween.SeekTo(tween.elapsed + time.Delta(tween.unscaled)); });
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}

std::vector<Tween> TweenRunner::Matching(const std::function<bool(const TweenState&)>& matches) const {
  std::vector<Tween> found;
  for (const auto& tween : tweens_) {
    if (!tween->inSequence && tween->IsActive() && matches(*tween)) found.emplace_back(tween);
  }
  return found;
}

}  // namespace engine
