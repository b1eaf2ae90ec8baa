// The desktop window: it feeds the App its input, steps it at its frame rate and shows each frame.
#pragma once

#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class ConsoleView;

class Window {
 public:
  // Throws FatalError when there is no display.
  Window(const std::string& title, std::string_view iconSprite);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Until the app quits, the window is closed, or the process gets SIGINT or SIGTERM.
  void Run(App& app);

 private:
  void HandleEvent(App& app, const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FollowOrientation(App::Orientation orientation);
  Affine CanvasToWindow() const;
  void SyncTextInput();
  void Present();
  SDL_Texture* Upload(Texture& texture);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* gpu_ = nullptr;
  std::unique_ptr<Renderer> renderer_ = std::make_unique<Renderer>();
  std::unique_ptr<ConsoleView> console_;  // made when the debug console first opens
};

}  // namespace engine
