// The inside of tweens: their state and the list that advances them once a frame.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  Handle<const Object> target;
  std::string id;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  Action begin, onUpdate, onComplete;
  std::function<void(float)> apply;

  std::vector<Step> steps;
  float lastAppendedAt = 0;

  double elapsed = 0;
  int loop = 0;
  bool begun = false;
  bool ended = false;
  bool inSequence = false;

  bool IsActive() const { return !ended && target; }
  float TotalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  void SeekTo(double time);

 private:
  void Show(float fraction);
  void Rewind();
};

class TweenRunner {
 public:
  std::shared_ptr<TweenState> Add(const Object& target, float seconds);
  void Update();
  // A snapshot, since the callbacks of one tween may add or kill others.
  std::vector<Tween> Matching(const std::function<bool(const TweenState&)>& matches) const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
