// Draws the DebugConsole over the game with Dear ImGui, straight onto the window's renderer.
#pragma once

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct ImGuiContext;
union SDL_Event;

namespace engine {

class ConsoleView {
 public:
  ConsoleView(SDL_Window* window, SDL_Renderer* gpu);
  ConsoleView(const ConsoleView&) = delete;
  ConsoleView& operator=(const ConsoleView&) = delete;
  ~ConsoleView();

  // True when the console keeps the event from the game.
  bool Take(const SDL_Event& event);
  // While one of its fields is being edited.
  bool WantsText() const;
  void Draw();

 private:
  void Render();

  SDL_Renderer* gpu_;
  ImGuiContext* context_;
  SDL_Texture* font_ = nullptr;
};

}  // namespace engine
