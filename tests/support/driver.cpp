/*
 * Drives one App at a time in fixed frames, with a manual clock that moves along. Every gesture is
 * made of events passed to Send, which runs a frame after each, so the App sees press, move and
 * release in separate frames. Waiting calls step frames until their condition holds or their
 * patience ends, and then throw. Recorded errors and sounds belong to the driver and carry over
 * when the App is replaced.
 */
#include "support/driver.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace pellido {
namespace {

constexpr int kTapPatienceFrames = 180;

Vec2 CentreOf(const Node& node) { return node.WorldRect().Centre(); }

// Starts at the parent, so a node that is itself a scroll view is moved by the one around it. The
// view is shrunk by 1 on each side, so a centre right on the edge still causes a scroll.
void ScrollIntoView(const Node& node) {
  ScrollView* view = node.parent() ? node.parent()->GetInParents<ScrollView>() : nullptr;
  if (!view || !view->Reacts() || view->node().WorldRect().Grown(-1).Contains(CentreOf(node))) return;
  view->SetOffset(view->OffsetOf(node));
}

std::string WhatIsOver(const Node& node) {
  const Touchable* hit = InputState::HitTest(CentreOf(node));
  if (!hit) return "no control is there";
  return hit->node().Path() + (hit->Reacts() ? " is on top" : " is on top and does not react");
}

}  // namespace

Driver::Driver(uint64_t seed, DateTime now) : seed_(seed), clock_(std::make_shared<ManualClock>(now)) {
  Log::SetConsoleLevel(std::getenv("PELLIDO_TEST_LOG") ? Log::Level::Info : Log::Level::Off);
  // Connected before the first App exists, so errors during its start-up are caught too.
  logListener_ =
      Log::OnMessage().Connect([this](Log::Level level, const std::string& message) { OnLogged(level, message); });
  ReplaceApp();
}

Driver::~Driver() {
  // The App goes first, while the listener still hears what it logs on its way out.
  DropApp();
  Log::OnMessage().Disconnect(logListener_);
}

// The old App is gone before the new one is built. The seed counts up, so a driver seeded with 1
// gives its second App seed 2, and the sound listener is connected anew.
void Driver::ReplaceApp() {
  DropApp();
  app_ = std::make_unique<App>(seed_++, clock_);
  Audio().onPlay.Connect([this](const AudioClip& clip) { sounds_.push_back(clip.key); });
}

void Driver::OnLogged(Log::Level level, const std::string& message) {
  if (level != Log::Level::Error) return;
  // Must be worked out before the message is stored. A repeated message is recorded each time but
  // fails the test just once.
  const bool isNew = std::find(errors_.begin(), errors_.end(), message) == errors_.end();
  errors_.push_back(message);
  const auto matches = [&](const std::string& fragment) { return message.find(fragment) != message.npos; };
  if (isNew && std::none_of(expectedErrors_.begin(), expectedErrors_.end(), matches))
    ADD_FAILURE() << "Logged: " << message;
}

void Driver::Step(int frames, float secondsEach) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame already sees its new time.
    clock_->Advance(TimeSpan::FromSeconds(secondsEach));
    app_->Step(secondsEach);
    if (app_->failure()) throw FatalError(*app_->failure());
  }
}

// The condition is tested before the first frame and again after the last one allowed, so one that
// already holds costs no frame.
void Driver::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
  for (int framesLeft = RoundToInt(timeoutSeconds / kPhysicsStep); !condition(); Step()) {
    if (framesLeft-- == 0) throw std::runtime_error(fmt::format("Still waiting after {} s", timeoutSeconds));
  }
}

Node& Driver::Find(std::string_view path) const {
  if (Node* node = Scenes().FindByName(path)) return *node;
  throw std::runtime_error(fmt::format("Nothing named {} is shown", path));
}

// Throws if the path is not shown, but gives an empty string if it has no text.
std::string Driver::TextOf(std::string_view path) const {
  const std::vector<Text*> texts = Find(path).GetAll<Text>(false);
  return texts.empty() ? "" : texts.front()->text();
}

bool Driver::Sees(std::string_view text) const {
  const std::vector<Text*> texts = Scenes().FindAll<Text>();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const Text* each) { return each->text().find(text) != text.npos; });
}

// The control hit may lie inside the node, or be the nearest one from the node upwards, so a label
// on a button counts as tappable.
bool Driver::CanTap(const Node& node) {
  const Touchable* hit = node.IsShown() ? InputState::HitTest(CentreOf(node)) : nullptr;
  return hit && hit->Reacts() && (hit->node().IsWithin(node) || hit == node.GetInParents<Touchable>());
}

// Several nodes can share a path; a covered one does not hide a reachable one further on.
Node* Driver::FindTappable(std::string_view path) const {
  for (Node* node : Scenes().Root().FindAll(path)) {
    if (CanTap(*node)) return node;
  }
  return nullptr;
}

void Driver::Tap(std::string_view path) {
  // The path is looked up again in every frame, so a node that appears or is replaced during the
  // wait is still found.
  for (int frame = 0; frame < kTapPatienceFrames; ++frame, Step()) {
    if (const Node* node = FindTappable(path)) return TapAt(CentreOf(*node));
    if (IsShown(path)) ScrollIntoView(Find(path));
  }
  throw std::runtime_error(fmt::format("Cannot tap {}: {}", path, WhatIsOver(Find(path))));
}

void Driver::Tap(Node& node) {
  const Handle<Node> target = node;
  for (int frame = 0; frame < kTapPatienceFrames; ++frame, Step()) {
    if (CanTap(*target)) return TapAt(CentreOf(node));
    ScrollIntoView(node);
  }
  throw std::runtime_error(fmt::format("Cannot tap {}: {}", target->Path(), WhatIsOver(node)));
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  // At least one move is sent, even for zero seconds. With 4 frames the finger goes to 1/4, 1/2,
  // 3/4 and then exactly to the end.
  const int frames = std::max(1, RoundToInt(seconds / kPhysicsStep));
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
  Release();
}

void Driver::Send(InputEvent event) {
  Input().Send(std::move(event));
  Step();
}

}  // namespace pellido
