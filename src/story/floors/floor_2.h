// The story around floor 2: the scene before its run and the scene after its final boss.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

class UIScenario_Floor_2_Before : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_2_Before();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();
};

class UIScenario_Floor_2_After : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_2_After();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_3 = nullptr;  // line 3
};

}  // namespace pellido
