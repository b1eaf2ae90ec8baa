#include "services/system_ui.h"

#include "engine/input/touchable.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"

namespace services::system_ui {

using namespace engine;

namespace {
// Above every screen of the game, below the splash.
constexpr int kSystemCanvasOrder = 700;
constexpr float kCornerRadius = 36;
constexpr float kPressedOffset = -6;
}  // namespace

Node& OpenOverlay(std::string name, Color backdrop) {
  Node& canvas = Scenes().PersistentRoot().AddCanvas(std::move(name), kSystemCanvasOrder);
  Node& dim = canvas.AddChild("Backdrop").Fill();
  dim.Add<Image>(backdrop);
  dim.Add<Touchable>();
  return canvas;
}

Node& AddCard(Node& parent, Vec2 size) {
  Node& shadow = parent.AddChild("CardShadow", {0, -10}, size);
  shadow.Add<Image>(kInk.WithAlpha(0.35f), kCornerRadius);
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
  face.Add<Image>(fill, kButtonHeight / 2);
  Text& label =
      face.AddChild("Label").Fill({24, 0, 24, 0}).Add<Text>(TextStyle{}.Sized(kBodySize).Colored(labelColor).Bold());
  if (!term.empty()) label.SetTerm(term);
  button.face = &face;
  button.pressedOffset = {0, kPressedOffset};
  return button;
}

}  // namespace services::system_ui
