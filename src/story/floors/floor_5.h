// The story around floor 5, Mara's itchy rash, and the old photograph in her garden shed:
// the scene before its run and the scene after its final boss.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

class UIScenario_Floor_5_Before : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_5_Before();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();
};

class UIScenario_Floor_5_After : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_5_After();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_05 = nullptr;  // line 05
  Text* _Text_39 = nullptr;  // line 39
  Text* _Text_52 = nullptr;  // line 52
  Text* _Text_71 = nullptr;  // line 71
  Text* _Text_74 = nullptr;  // line 74
};

}  // namespace pellido
