// The story around floor 4, the Pip twins' tummy ache after the festival's cake contest:
// the scene before its run and the scene after its final boss.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

class UIScenario_Floor_4_Before : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_4_Before();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_17 = nullptr;  // line 17
  Text* _Text_36 = nullptr;  // line 36
};

class UIScenario_Floor_4_After : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_4_After();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();
};

}  // namespace pellido
