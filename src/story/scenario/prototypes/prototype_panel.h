// A framed picture of the early scenes: a tinted window whose contents are clipped to it. The scene composes the
// picture inside `content`; the panel's node carries the picture step.
#pragma once

#include "story/scenario/ui_scenario_cut.h"

namespace pellido {

struct PrototypePanel {
  Node& node;
  Node& content;  // clipped to the frame
  UIScenarioCut& cut;
};

PrototypePanel AddPrototypePanel(Node& page, std::string name, Vec2 position, Vec2 size, Color backdrop);

}  // namespace pellido
