// One speech box: a name plate, the line typed at `textSpeed` characters a second, and an arrow that asks for the
// next tap once the line is whole. Only a short tap counts: a press held longer neither completes nor advances.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIScenarioTextBox : public Component {
 public:
  static constexpr float kDefaultTextSpeed = 28;

  UIScenarioTextBox(Text& nameText, Text& messageText, Node& nextArrow, float speed = kDefaultTextSpeed);

  Text* _NameText;
  Text* _MessageText;
  Node* _NextArrow;
  bool isAction = false;  // the line is typing
  float textSpeed;        // characters a second

  // Types the line under the name and ends on the short tap after the line is whole.
  Routine DoTextBoxAction(std::string name, std::string msg);

 private:
  void ShowWhole();

  Tween typing_;
};

// A release in this frame after a press of at most half a second.
bool IsShortTapThisFrame();

}  // namespace pellido
