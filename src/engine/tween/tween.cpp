/*
 * Builds tweens and steers them through weak handles. Makers go through Animate or the Sequence
 * constructor, which register a state with the app's TweenRunner; the option methods then write
 * into that state, and the runner plays it. The runner's list keeps a tween alive until a sequence
 * takes it over as a step. Start values are read in the `begin` action, so a delayed tween sets
 * out from where its field is by then.
 */
#include "engine/tween/tween.h"

#include "engine/core/app_state.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

template <class T>
Tween With(const std::weak_ptr<TweenState>& tween, T TweenState::*field, T value) {
  if (const auto state = tween.lock()) (*state).*field = std::move(value);
  return Tween(tween);
}

// Matching leaves out the steps of a sequence, so kills and completions by target or id reach a
// sequence as a whole and not a tween inside it.
std::vector<Tween> TweensOf(const Object& target) {
  return AppState<TweenRunner>().Matching([&](const TweenState& tween) { return tween.target.Get() == &target; });
}

std::vector<Tween> TweensOf(std::string_view id) {
  return AppState<TweenRunner>().Matching([&](const TweenState& tween) { return tween.id == id; });
}

// Visits each offset from the field's start value in turn, and comes back to exactly that value.
Tween Wobble(Node& node, Vec2& field, std::vector<Vec2> offsets, float seconds) {
  // Rest is added at both ends: three offsets make five points and four legs. At t = 0.6, `along`
  // is 2.4, so leg 2 is 0.4 done.
  offsets.insert(offsets.begin(), Vec2{});
  offsets.emplace_back();
  const auto rest = std::make_shared<Vec2>();
  const auto apply = [&field, rest, offsets = std::move(offsets)](float t) {
    const float along = t * static_cast<float>(offsets.size() - 1);
    // At t = 1 `along` is the index of the last point, so the leg is capped to keep leg + 1 in
    // range.
    const size_t leg = std::min(static_cast<size_t>(along), offsets.size() - 2);
    field = *rest + Lerp(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, along - static_cast<float>(leg)));
  };
  // Each leg is eased by itself; the default ease on top would rush the early legs.
  return Animate(node, seconds, apply, [&field, rest] { *rest = field; }).Eased(Ease::Linear);
}

// At least 2, since PunchOffsets returns one offset fewer than the swings and a punch needs one to
// move at all.
int SwingCount(int vibrato, float seconds) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

// Half a second at vibrato 10 gives 5 swings and, at elasticity 1, the factors 1, -0.8, 0.6 and
// -0.4; the return to rest that Wobble adds is the fifth leg.
std::vector<Vec2> PunchOffsets(Vec2 punch, int swings, float elasticity) {
  std::vector<Vec2> offsets;
  for (int i = 0; i < swings - 1; ++i) {
    offsets.push_back(punch * (1 - static_cast<float>(i) / static_cast<float>(swings)) *
                      (i % 2 == 0 ? 1 : -elasticity));
  }
  return offsets;
}

}  // namespace

Tween Tween::Eased(Ease ease) const { return With(state_, &TweenState::ease, ease); }
Tween Tween::Delayed(float seconds) const { return With(state_, &TweenState::delay, seconds); }
Tween Tween::Unscaled(bool unscaled) const { return With(state_, &TweenState::unscaled, unscaled); }
Tween Tween::WithId(std::string id) const { return With(state_, &TweenState::id, std::move(id)); }
Tween Tween::OnUpdate(Action action) const { return With(state_, &TweenState::onUpdate, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return With(state_, &TweenState::onComplete, std::move(action)); }

Tween Tween::Looped(int count, LoopMode mode) const {
  With(state_, &TweenState::loopMode, mode);
  return With(state_, &TweenState::loops, count);
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const { With(state_, &TweenState::ended, true); }

// The `begun` test lets a tween of zero length complete: its elapsed time equals its total of 0
// before it has played.
void Tween::Complete() const {
  const auto state = state_.lock();
  // Already at the end when one of its own last callbacks asks again.
  if (!state || state->loops == kLoopForever || (state->begun && state->elapsed >= state->TotalDuration())) return;
  state->SeekTo(state->TotalDuration());
}

Sequence::Sequence(const Object& target) : Tween(AppState<TweenRunner>().Add(target, 0)) {}

// The step's length is read once, here, so its delay and loops must be set before it is added. An
// endless step counts as one pass.
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  const auto self = state_.lock();
  const auto step = tween.state_.lock();
  if (!self || !step) return *this;
  step->inSequence = true;
  self->steps.push_back({atSeconds, step});
  self->duration = std::max(self->duration, atSeconds + step->TotalDuration());
  return *this;
}

// With a 0.5 s step at 0 and a 0.7 s one joined to it, the next append starts at 0.7, not 0.5.
Sequence& Sequence::Append(const Tween& tween) {
  if (const auto self = state_.lock()) self->lastAppendedAt = self->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  const auto self = state_.lock();
  return self ? Insert(self->lastAppendedAt, tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  return IsActive() ? Append(Timer(*state_.lock()->target, seconds)) : *this;
}

// A timer of zero length completes as soon as the sequence reaches its place.
Sequence& Sequence::AppendCallback(Action action) {
  return IsActive() ? Append(Timer(*state_.lock()->target, 0).OnComplete(std::move(action))) : *this;
}

Tween Animate(const Object& target, float seconds, std::function<void(float)> apply, Action begin) {
  const auto state = AppState<TweenRunner>().Add(target, seconds);
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  return Tween(state);
}

Tween TweenValue(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Animate(target, seconds, [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

// The share is worked out in double, since float cannot hold every whole number above 2^24. From 0
// to 10, progress 0.26 gives 2.6 and sets 3.
Tween TweenInt(const Object& target, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set) {
  return Animate(target, seconds, [from, to, set = std::move(set)](float t) {
    set(from + static_cast<int64_t>(std::nearbyint(static_cast<double>(to - from) * t)));
  });
}

Tween Timer(const Object& target, float seconds) { return Animate(target, seconds, nullptr); }

Tween MoveTo(Node& node, Vec2 position, float seconds) { return TweenField(node, node.position, position, seconds); }
Tween MoveXTo(Node& node, float x, float seconds) { return TweenField(node, node.position.x, x, seconds); }
Tween MoveYTo(Node& node, float y, float seconds) { return TweenField(node, node.position.y, y, seconds); }
Tween ScaleTo(Node& node, Vec2 scale, float seconds) { return TweenField(node, node.scale, scale, seconds); }
Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, {scale, scale}, seconds); }
Tween ResizeTo(Node& node, Vec2 size, float seconds) { return TweenField(node, node.size, size, seconds); }
Tween FadeTo(Node& node, float alpha, float seconds) { return TweenField(node, node.alpha, alpha, seconds); }

// Adds only the progress since the last call: 0.4 and then 0.7 adds 0.3 of the offset. When a loop
// goes back, the difference is negative and takes the movement back.
Tween MoveBy(Node& node, Vec2 offset, float seconds) {
  return Animate(node, seconds, [&node, offset, last = 0.f](float t) mutable {
    node.position += offset * (t - std::exchange(last, t));
  });
}

Tween MoveAlong(Node& node, std::vector<Vec2> worldPoints, float seconds) {
  if (worldPoints.empty() || worldPoints.size() % 3 != 0)
    throw std::invalid_argument("A path takes three points per curve");
  // Shared, because `begin` puts the start point in front of the list that `apply` reads. Six
  // given points become seven; at t = 0.75 curve 1 is half done, on points 3 to 6.
  const auto points = std::make_shared<std::vector<Vec2>>(std::move(worldPoints));
  const auto apply = [&node, points](float t) {
    const int curves = static_cast<int>(points->size() / 3);
    const int curve = Clamp(static_cast<int>(t * static_cast<float>(curves)), 0, curves - 1);
    const float u = t * static_cast<float>(curves) - static_cast<float>(curve);
    const Vec2* p = points->data() + curve * 3;
    const Vec2 middle = Lerp(p[1], p[2], u);
    node.SetWorldPosition(Lerp(Lerp(Lerp(p[0], p[1], u), middle, u), Lerp(middle, Lerp(p[2], p[3], u), u), u));
  };
  return Animate(node, seconds, apply, [&node, points] { points->insert(points->begin(), node.WorldPosition()); });
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(node, node.scale, PunchOffsets(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(node, node.position, PunchOffsets(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}

Tween Shake(Node& node, float strength, float seconds, int vibrato, float randomness) {
  std::vector<Vec2> offsets = PunchOffsets(EffectRng().Direction() * strength, SwingCount(vibrato, seconds), 1);
  float turn = 0;
  // The turns add up, so each jolt strays from the opposite of the one before by up to
  // `randomness`.
  for (Vec2& offset : offsets) offset = offset.Rotated(turn += EffectRng().Range(-randomness, randomness));
  return Wobble(node, node.position, std::move(offsets), seconds);
}

void KillTweens(const Object& target) {
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void KillTweens(std::string_view id) {
  for (const Tween& tween : TweensOf(id)) tween.Kill();
}

void CompleteTweens(const Object& target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

void CompleteTweens(std::string_view id) {
  for (const Tween& tween : TweensOf(id)) tween.Complete();
}

// Works on a snapshot, so tweens started by completion callbacks are not completed too.
void CompleteAllTweens() {
  for (const Tween& tween : AppState<TweenRunner>().Matching([](const TweenState&) { return true; })) tween.Complete();
}

}  // namespace engine
