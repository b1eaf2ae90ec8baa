/*
 * Builds overlays, cards, labels and buttons from the engine's nodes. An overlay is recorded by
 * handle in the App's state and watched each frame for Back. Closing one takes no call here: once
 * its node is destroyed, the handle turns empty, the watcher finishes and the list drops the entry
 * at its next use.
 */
#include "services/system_ui.h"

#include "engine/core/app_state.h"
#include "engine/input/input.h"
#include "engine/input/touchable.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "services/main_thread.h"

namespace services::system_ui {

using namespace engine;

namespace {
// Above every screen of the game, below the splash.
constexpr int kSystemCanvasOrder = 700;
constexpr float kCornerRadius = 36;
constexpr float kPressedOffset = -6;
struct Overlays {
  std::vector<Handle<Node>> open;
};

// Drops the handles of destroyed overlays on each access, so what is left is what is open.
std::vector<Handle<Node>>& OpenOverlays() {
  auto& open = AppState<Overlays>().open;
  std::erase_if(open, [](const Handle<Node>& overlay) { return !overlay; });
  return open;
}

}  // namespace

Node& OpenOverlay(std::string name, std::function<void()> onBack, Color backdrop) {
  Node& canvas = Scenes().PersistentRoot().AddCanvas(std::move(name), kSystemCanvasOrder);
  Node& dim = canvas.AddChild("Backdrop").Fill();
  dim.Add<Image>(backdrop);
  dim.Add<Touchable>();
  OpenOverlays().push_back(&canvas);
  // Captures a handle rather than a reference because onBack, or any button, may destroy the
  // canvas. After such a Back press this still returns true, and the next run sees the empty
  // handle.
  EveryFrame([overlay = Handle<Node>(canvas), onBack = std::move(onBack)] {
    if (!overlay) return false;
    if (Input().WasBackPressed() && onBack) onBack();
    return true;
  });
  return canvas;
}

bool IsOverlayOpen() { return !OpenOverlays().empty(); }

Node& AddCard(Node& parent, Vec2 size) {
  Node& shadow = parent.AddChild("CardShadow", {0, -10}, size);
  shadow.Add<Image>(kInk.WithAlpha(0.35f), kCornerRadius);
  // Callers look children up under the name "Card", so it is part of what they rely on.
  Node& card = parent.AddChild("Card", {}, size);
  card.Add<Image>(kCard, kCornerRadius);
  card.Add<Touchable>();
  return card;
}

Text& AddLabel(Node& parent, std::string name, TextStyle style) {
  return parent.AddChild(std::move(name)).Add<Text>(style);
}

Button& AddButton(Node& parent, std::string name, std::string_view term, Color fill, Color labelColor) {
  Node& node = parent.AddChild(std::move(name));
  Button& button = node.Add<Button>();
  Node& face = node.AddChild("Face").Fill();
  // A radius of half the height, 64 of 128, rounds the ends fully when the caller gives the button
  // kButtonHeight.
  face.Add<Image>(fill, kButtonHeight / 2);
  Text& label =
      face.AddChild("Label").Fill({24, 0, 24, 0}).Add<Text>(TextStyle{}.Sized(kBodySize).Colored(labelColor).Bold());
  if (!term.empty()) label.SetTerm(term);
  button.face = &face;
  button.pressedOffset = {0, kPressedOffset};
  return button;
}

}  // namespace services::system_ui
