// The story around floor 1: the scene before its run and the scene after its final boss.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

class UIScenario_Floor_1_Before : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_1_Before();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_34 = nullptr;  // line 34
};

class UIScenario_Floor_1_After : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_1_After();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();
};

}  // namespace pellido
