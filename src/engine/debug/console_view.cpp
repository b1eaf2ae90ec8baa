/*
 * Puts the debug console on screen and turns clicks and typing into edits of the registered
 * values. The constructor sets up an ImGui context and uploads its font atlas as a texture. Events
 * enter through Take, which tells the caller whether ImGui wants them. Draw asks the shared
 * console for its live entries each frame, builds the window from them and ends in Render, which
 * hands the finished geometry to SDL.
 */
#include "engine/debug/console_view.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/debug/debug_console.h"

namespace engine {
namespace {

// The built-in face is tiny on a phone-shaped window.
constexpr float kFontScale = 1.5f;
constexpr float kFieldWidth = 160;
constexpr float kReportWidth = 420;

const ImVec4 kReportColour{1.f, 0.79f, 0.24f, 1.f};

// Greyed while the value is inside, lit when it is not.
void ShowRange(const DebugConsole::Entry& entry, float value, bool isWhole) {
  if (!entry.range) return;
  ImGui::SameLine();
  const DebugConsole::Range& range = *entry.range;
  // Both ends count as inside: with a range of 1 to 50, a value of 50 stays grey, while 51 is lit
  // but still kept.
  const ImVec4 colour = range.Holds(value) ? ImGui::GetStyle().Colors[ImGuiCol_TextDisabled] : kReportColour;
  if (isWhole) {
    ImGui::TextColored(colour, "%d to %d", static_cast<int>(range.min), static_cast<int>(range.max));
  } else {
    ImGui::TextColored(colour, "%g to %g", range.min, range.max);
  }
}

// The variant holds a pointer to the owner's own number, so an edit takes effect at once and the
// range is judged on the new value. Draw handles headings itself, which leaves actions for the
// last branch.
void ShowEntry(const DebugConsole::Entry& entry) {
  const char* name = entry.name.c_str();
  if (auto* const* number = std::get_if<int*>(&entry.target)) {
    ImGui::SetNextItemWidth(kFieldWidth);
    ImGui::InputInt(name, *number);
    ShowRange(entry, static_cast<float>(**number), true);
  } else if (auto* const* real = std::get_if<float*>(&entry.target)) {
    ImGui::SetNextItemWidth(kFieldWidth);
    ImGui::InputFloat(name, *real, 0.1f, 1.f, "%.2f");
    ShowRange(entry, **real, false);
  } else if (ImGui::Button(name)) {
    Console().Run(entry.name);
  }
}

}  // namespace

ConsoleView::ConsoleView(SDL_Window* window, SDL_Renderer* gpu) : gpu_(gpu), context_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written beside the player's progress
  io.FontGlobalScale = kFontScale;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForSDLRenderer(window);

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // The atlas owns these pixels, so they are not freed here. At four bytes each, a row is width *
  // 4 bytes long.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  font_ = SDL_CreateTexture(gpu_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (font_) {
    SDL_UpdateTexture(font_, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
  }
  io.Fonts->SetTexID(font_);
}

ConsoleView::~ConsoleView() {
  // The SDL backend has to shut down while its context still exists. The renderer must outlive
  // this object, since the texture destroyed below belongs to it.
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
  if (font_) SDL_DestroyTexture(font_);
}

bool ConsoleView::Take(const SDL_Event& event) {
  // ImGui sees every event, also those left to the game, to keep its picture of pointer and keys
  // current. The capture flags read below date from its last NewFrame.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING: return io.WantCaptureKeyboard;
    default: return false;
  }
}

bool ConsoleView::WantsText() const { return ImGui::GetIO().WantTextInput; }

void ConsoleView::Draw() {
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  bool open = true;
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug console", &open, ImGuiWindowFlags_AlwaysAutoResize)) {
    const std::vector<const DebugConsole::Entry*> entries = Console().Entries();
    if (entries.empty()) ImGui::TextUnformatted("Nothing to debug here");
    bool isFolded = false;  // the entries under a closed heading are skipped
    for (size_t i = 0; i < entries.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      // With A closed over x and B open over y, the window lists A, B and y. Entries before the
      // first heading are shown.
      if (std::holds_alternative<DebugConsole::Heading>(entries[i]->target)) {
        isFolded = !ImGui::CollapsingHeader(entries[i]->name.c_str());
      } else if (!isFolded) {
        ShowEntry(*entries[i]);
      }
      ImGui::PopID();
    }
    // Last, so that a new line never moves the buttons under the pointer.
    if (!Console().LastReport().empty()) {
      ImGui::Separator();
      ImGui::PushTextWrapPos(kReportWidth);
      ImGui::TextColored(kReportColour, "%s", Console().LastReport().c_str());
      ImGui::PopTextWrapPos();
    }
  }
  // End has to pair with Begin even when Begin returned false for a collapsed window.
  ImGui::End();
  if (!open) Console().Toggle();
  ImGui::Render();
  Render();
}

// ImGui's vertices and SDL's share their layout, so each command list goes to the renderer as it is.
void ConsoleView::Render() {
  const ImDrawData* data = ImGui::GetDrawData();
  float oldScaleX = 1, oldScaleY = 1;
  // The scale maps ImGui's units to pixels on dense displays. The caller's scale is restored at
  // the end, whereas clipping is simply switched off.
  SDL_RenderGetScale(gpu_, &oldScaleX, &oldScaleY);
  SDL_RenderSetScale(gpu_, data->FramebufferScale.x, data->FramebufferScale.y);
  for (int list = 0; list < data->CmdListsCount; ++list) {
    const ImDrawList& commands = *data->CmdLists[list];
    const ImDrawVert* vertices = commands.VtxBuffer.Data;
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      if (command.UserCallback) continue;
      const ImVec4 clip = command.ClipRect;
      // ImGui gives two corners, SDL wants a corner and a size: with DisplayPos at zero, (10, 20,
      // 110, 70) becomes x 10, y 20, 100 wide and 50 high.
      const SDL_Rect rect{static_cast<int>(clip.x - data->DisplayPos.x), static_cast<int>(clip.y - data->DisplayPos.y),
                          static_cast<int>(clip.z - clip.x), static_cast<int>(clip.w - clip.y)};
      if (rect.w <= 0 || rect.h <= 0) continue;
      SDL_RenderSetClipRect(gpu_, &rect);
      const ImDrawVert* first = vertices + command.VtxOffset;
      SDL_RenderGeometryRaw(gpu_, static_cast<SDL_Texture*>(command.GetTexID()), &first->pos.x, sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert), &first->uv.x,
                            sizeof(ImDrawVert), commands.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                            commands.IdxBuffer.Data + command.IdxOffset, static_cast<int>(command.ElemCount),
                            sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(gpu_, nullptr);
  SDL_RenderSetScale(gpu_, oldScaleX, oldScaleY);
}

}  // namespace engine
