// Runs a real App without a window, as fast as it can, and plays it as a finger would: through hit-testing.
// Any error that is logged fails the test, unless the test said that it expects it.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "foundation/engine.h"

namespace pellido {

// A Wednesday noon, well away from midnight.
inline const DateTime kTestStart = DateTime::From(2030, 5, 15, 12);

class Driver {
 public:
  explicit Driver(uint64_t seed = 1, DateTime now = kTestStart);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  App& app() { return *app_; }
  // Moves with the frames; set or advance it to let time pass in between.
  ManualClock& clock() { return *clock_; }

  void Step(int frames = 1, float secondsEach = kPhysicsStep);
  void RunFor(float seconds) { Step(CeilToInt(seconds / kPhysicsStep - 1e-3f)); }
  // Throws, and so ends the test, when the time runs out.
  void RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);

  // Nodes are named by path, as for Node::Find: "Start", "Confirm/Yes". Only shown ones count.
  bool IsShown(std::string_view path) const { return Scenes().FindByName(path) != nullptr; }
  Node& Find(std::string_view path) const;
  // The text of the first shown Text at or below the path.
  std::string TextOf(std::string_view path) const;
  // Whether any shown Text contains this.
  bool Sees(std::string_view text) const;

  // Whether a finger on the node's centre would reach a control of its own that reacts.
  static bool CanTap(const Node& node);
  bool CanTap(std::string_view path) const { return FindTappable(path) != nullptr; }
  // Waits out fades and blockers, scrolls the node into view if need be, and throws if it stays out of reach.
  void Tap(std::string_view path);
  void Tap(Node& node);
  // These go to whatever is there. Points are in canvas coordinates.
  void TapAt(Vec2 point);
  void Press(Vec2 point) { Send(PointerPressed{point}); }
  void Move(Vec2 point) { Send(PointerMoved{point}); }
  void Release() { Send(PointerReleased{Input().pointer()}); }
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  void Type(std::string text) { Send(TextTyped{std::move(text)}); }
  void Back() { Send(Key::Back); }
  // Sends the event and runs one frame.
  void Send(InputEvent event);

  const DrawList& Draw(int width = 540, int height = 960) { return renderer_.Draw(width, height); }
  Bitmap Picture(int width = 540, int height = 960) { return Rasterize(Draw(width, height)); }
  void SavePicture(const std::filesystem::path& path) { Picture().SavePng(path); }

  // Errors containing this are no failure from now on.
  void ExpectError(std::string fragment) { expectedErrors_.push_back(std::move(fragment)); }
  const std::vector<std::string>& errors() const { return errors_; }
  // The key of every sound played so far.
  std::vector<std::string>& sounds() { return sounds_; }

 protected:
  // Drops the App without any notice, like a killed process, and starts an empty one on the same clock.
  void ReplaceApp();
  void DropApp() { app_.reset(); }

 private:
  Node* FindTappable(std::string_view path) const;
  void OnLogged(Log::Level level, const std::string& message);

  uint64_t seed_;
  std::shared_ptr<ManualClock> clock_;
  std::unique_ptr<App> app_;
  Renderer renderer_;
  ListenerId logListener_;
  std::vector<std::string> expectedErrors_, errors_, sounds_;
};

}  // namespace pellido
