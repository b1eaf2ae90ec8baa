/*
 * Opens an SDL window and runs the game loop in it: take events, step the app by whole frames,
 * follow its orientation, switch text input, draw, then sleep until the next frame is due. Pointer
 * positions pass through the inverse of the canvas transform before they reach Input(). Drawing
 * turns the renderer's list into SDL geometry calls, bringing each texture's copy up to date on
 * the way, with the debug console on top.
 */
#include "engine/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/debug/console_view.h"
#include "engine/debug/debug_console.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kShareOfScreen = 0.9f;
// A screen this close to the canvas's own shape, as a phone's is, is filled instead of framed.
constexpr float kSameShapeTolerance = 0.01f;
constexpr int kSmallestHeight = 480;
constexpr int kIconSide = 128;
constexpr int kPausedWaitMilliseconds = 100;

SDL_Rect ToSdl(const Rect& rect) {
  const int left = RoundToInt(rect.min.x), top = RoundToInt(rect.min.y);
  return {left, top, RoundToInt(rect.max.x) - left, RoundToInt(rect.max.y) - top};
}

int WidthFor(int height) { return RoundToInt(float(height) * kCanvasSize.x / kCanvasSize.y); }

bool HasCanvasShape(int width, int height) {
  return height > 0 && std::abs(float(width) / float(height) - kCanvasSize.x / kCanvasSize.y) < kSameShapeTolerance;
}

// Without a display SDL falls back to drivers that show nothing, which would leave the player with a silent hang.
void OpenDisplay() {
  // Asked with no display at all, SDL's drivers print their own complaints before failing; ours is the one line.
  const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
  if (!hasDisplay) throw FatalError("No display to open a window on; start the game from a desktop");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The name is asked for only after a successful start; without one SDL returns null, which a
  // string_view cannot be built from.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // A driver that shows nothing is accepted when SDL_VIDEODRIVER is set, since it was then asked
  // for.
  const bool isBlind =
      (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
  if (!started || isBlind) throw FatalError("No display to open a window on; start the game from a desktop");
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
  auto icon = Bitmap::FromSvg(sprite.svg, kIconSide, kIconSide);
  if (!icon) return;
  // The surface borrows the bitmap's pixels, so icon must outlive it. SDL_SetWindowIcon makes its
  // own copy, and both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const std::string& title, std::string_view iconSprite) {
  const Sprite* icon = GetSprite(iconSprite);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL by default asks X11 window managers to suspend compositing for its windows; "0" leaves it
  // on. Like the hint above, it must be set before the object it affects is created.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  OpenDisplay();
  // These values stand if the query below fails.
  SDL_Rect screen{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &screen);
  SDL_Rect display{};
  const bool fills = SDL_GetDisplayBounds(0, &display) == 0 && HasCanvasShape(display.w, display.h);
  // Nine tenths of the usable height: 1080 gives 972, unless the canvas itself is shorter.
  const int height = Clamp(RoundToInt(float(screen.h) * kShareOfScreen), kSmallestHeight, int(kCanvasSize.y));
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = fills ? SDL_CreateWindow(title.c_str(), display.x, display.y, display.w, display.h,
                                     kFlags | SDL_WINDOW_BORDERLESS)
                  : SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                     height, kFlags);
  // gpu_ stays null if the window failed, so the one check below covers both.
  if (window_) gpu_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!gpu_) throw FatalError(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, WidthFor(kSmallestHeight), kSmallestHeight);
  if (icon) SetIcon(window_, *icon);
  // SDL can start with text input on. From here SyncTextInput turns it on only while something
  // wants typing.
  SDL_StopTextInput();
}

Window::~Window() {
  // Members would otherwise be destroyed after this body, when the SDL renderer and window they
  // work with are already gone.
  console_.reset();
  renderer_.reset();
  SDL_DestroyRenderer(gpu_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Time is handed out in whole frames, so that the jitter of the real clock never costs a frame its physics step.
void Window::Run(App& app) {
  auto due = SteadyClock::now();
  while (!app.IsQuitRequested()) {
    // Saves the processor while paused. With a null event SDL leaves what arrived in the queue,
    // for the poll loop below to handle.
    if (app.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    // Read before the events, so that the pass in which the app resumes still counts as paused and
    // restarts the schedule.
    const bool wasPaused = app.IsPaused();
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(app, event);

    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / app.targetFrameRate;
    const auto now = SteadyClock::now();
    if (wasPaused) due = now;
    // Late passes are made up in one longer step. At 60 frames a second, 40 ms late gives 1 + 2 =
    // 3 frames: the app steps by 0.05 s and due moves on 50 ms, ahead of now again. An early pass
    // has a negative difference and counts as 1.
    const auto frames = 1 + std::max<int64_t>(0, (now - due) / frame);
    due += frames * frame;

    app.Step(float(frames) / float(app.targetFrameRate));
    FollowOrientation(app.orientation);
    SyncTextInput();
    Guarded([this] { Present(); });
    std::this_thread::sleep_until(due);
  }
}

void Window::HandleEvent(App& app, const SDL_Event& event) {
  const auto point = [this](int x, int y) { return CanvasToWindow().Inverse().Point({float(x), float(y)}); };
  switch (event.type) {
    // SDL also turns SIGINT and SIGTERM into this event.
    case SDL_QUIT: return app.Quit();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        app.SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.SetPaused(false);
      return;
  }
  // F12 before the console, which would otherwise keep it while one of its fields is being edited.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) return Console().Toggle();
  if (console_ && Console().IsOpen() && console_->Take(event)) return;
  // Quitting, focus changes, F12 and the open console are handled above, so they work while
  // paused. Other input is dropped, not kept for later.
  if (app.IsPaused()) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input().Send(PointerPressed{point(event.button.x, event.button.y)});
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input().Send(PointerReleased{point(event.button.x, event.button.y)});
      return;
    case SDL_MOUSEMOTION: return Input().Send(PointerMoved{point(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      // A purely sideways scroll has no vertical part and is not sent.
      if (event.wheel.preciseY != 0) Input().Send(WheelTurned{event.wheel.preciseY});
      return;
    case SDL_TEXTINPUT: return Input().Send(TextTyped{event.text.text});
    case SDL_TEXTEDITING: return Input().Send(TextComposed{event.edit.text});
    case SDL_KEYDOWN: return HandleKey(event);
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Escape acts once per press, while a held Backspace repeats and keeps erasing.
  if (key == SDLK_ESCAPE && !event.key.repeat) Input().Send(Key::Back);
  if (key == SDLK_BACKSPACE) Input().Send(Key::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input().Send(Key::Enter);
  if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
    // SDL hands over ownership of the clipboard text, which must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    Input().Send(TextTyped{pasted.get()});
  }
}

void Window::FollowOrientation(App::Orientation orientation) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const bool isPortrait = height >= width;
  if (isPortrait == (orientation == App::Orientation::Portrait)) return;
  // The minimum is swapped first because SDL holds a new size to the current minimum. Both tests
  // read the old size: a 500 by 900 window becomes 900 by 500, so its smallest height becomes its
  // smallest width.
  SDL_SetWindowMinimumSize(window_, height > width ? kSmallestHeight : WidthFor(kSmallestHeight),
                           height > width ? WidthFor(kSmallestHeight) : kSmallestHeight);
  SDL_SetWindowSize(window_, height, width);
}

// Uses the window's size, the units in which SDL reports the mouse. Present draws by the
// renderer's output size, which is larger on a high-DPI display.
Affine Window::CanvasToWindow() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return Renderer::CanvasToPixels(width, height);
}

void Window::SyncTextInput() {
  const TextField* field = Input().focusedField.Get();
  // The console's number fields take typing too, while one of them is being edited.
  const bool isWanted = field || (console_ && Console().IsOpen() && console_->WantsText());
  // Start and stop are called only when the wanted state differs from SDL's, not every frame.
  if (isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!isWanted) return SDL_StopTextInput();
  if (field) {
    // Tells the input method where the field is, so that its candidate list can open beside it.
    const SDL_Rect place = ToSdl(CanvasToWindow().Bounds(field->node().WorldRect()));
    SDL_SetTextInputRect(&place);
  }
  SDL_StartTextInput();
}

SDL_Texture* Window::Upload(Texture& texture) {
  const Bitmap& bitmap = texture.bitmap;
  if (!texture.copy) {
    SDL_Texture* made =
        SDL_CreateTexture(gpu_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!made) throw FatalError(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // The copy belongs to gpu_, and is destroyed when its last owner lets go.
    texture.copy = std::shared_ptr<SDL_Texture>(made, SDL_DestroyTexture);
  }
  auto* copy = static_cast<SDL_Texture*>(texture.copy.get());
  // Taking the list empties it, so each changed area is uploaded once.
  for (const Texture::Area& area : std::exchange(texture.changes, {})) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    // The source starts at the area's first pixel, but the pitch is a whole bitmap row, 4 bytes a
    // pixel, to step over what lies outside the area.
    SDL_UpdateTexture(copy, &rect, &bitmap.At(area.x, area.y), bitmap.width * 4);
  }
  return copy;
}

void Window::Present() {
  // Vertices reach SDL through a cast, so Vertex must match SDL_Vertex in the order and types of
  // its fields as well as in size.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(gpu_, &width, &height);
  const DrawList& list = renderer_->Draw(width, height);

  const Pixel background = ToPixel(list.background);
  SDL_RenderSetClipRect(gpu_, nullptr);
  SDL_SetRenderDrawColor(gpu_, background.r, background.g, background.b, 255);
  SDL_RenderClear(gpu_);
  for (const DrawList::Call& call : list.calls) {
    const SDL_Rect clip = ToSdl(call.clip);
    // A call clipped to nothing is skipped before its texture is uploaded; pending changes wait
    // for a call that shows.
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(gpu_, &clip);
    SDL_RenderGeometry(gpu_, Upload(*call.texture),
                       reinterpret_cast<const SDL_Vertex*>(&list.vertices[call.firstVertex]),
                       static_cast<int>(call.vertexCount), nullptr, 0);
  }
  if (Console().IsOpen()) {
    if (!console_) console_ = std::make_unique<ConsoleView>(window_, gpu_);
    console_->Draw();
  }
  SDL_RenderPresent(gpu_);
}

}  // namespace engine
