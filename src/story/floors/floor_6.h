// The story around floor 6, Lio's pink eye, and the name tag pinned to an old painting:
// the scene before its run and the scene after its final boss.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

class UIScenario_Floor_6_Before : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_6_Before();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();
};

class UIScenario_Floor_6_After : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_6_After();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_05 = nullptr;  // line 05
};

}  // namespace pellido
