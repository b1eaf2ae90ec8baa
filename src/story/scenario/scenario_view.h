// The pieces every scene shares: the speech area, the tap mark, the skip control and the black picture of a fade.
#pragma once

#include "foundation/ui/kit.h"
#include "story/scenario/ui_scenario.h"
#include "story/scenario/ui_scenario_text_boxes.h"

namespace pellido::ScenarioView {

// A full-screen speech area named "Speech", hidden until a line is said. It swallows every touch beneath it, so that
// a tap that moves a line on never reaches a screen below.
UIScenarioTextBoxes& AddSpeechArea(Node& parent);
// The mark that asks for a tap once a picture is whole: "TapMark", bottom right, hidden until a step shows it.
Node& AddTapMark(Node& parent);
// "Skip", top right: skips the scene, once.
UIButton& AddSkipControl(Node& parent, UIScenario& scene);
// "Black": a full-screen black picture, hidden.
Image& AddBlackPicture(Node& parent);

}  // namespace pellido::ScenarioView
