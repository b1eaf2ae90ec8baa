/*
 * Builds one framed picture as a shadow, a clipped content area and a frame on a single node, then
 * puts the picture step on that node.
 */
#include "story/scenario/prototypes/prototype_panel.h"

#include "foundation/ui/kit.h"

namespace pellido {
namespace {

constexpr float kCornerRadius = 40;
constexpr Vec2 kShadowDrop{10, -14};
constexpr Edges kFrameInset{6, 6, 6, 6};

}  // namespace

PrototypePanel AddPrototypePanel(Node& page, std::string name, Vec2 position, Vec2 size, Color backdrop) {
  Node& panel = page.AddChild(std::move(name), position, size);
  panel.AddChild("Shadow", kShadowDrop, size).Add<Image>(Palette::Ink.WithAlpha(0.22f), kCornerRadius);
  Node& content = panel.AddChild("Content").Fill(kFrameInset);
  content.Add<Image>(backdrop, kCornerRadius);
  content.clipsChildren = true;
  Kit::AddPicture(panel, "Frame", "story/ui/panel_frame", {}, size);
  // Made without a cut node, so the step fades the panel's own node: shadow, content and frame
  // come in together.
  UIScenarioCut& cut = panel.Add<UIScenarioCut>();
  return {panel, content, cut};
}

}  // namespace pellido
