// The story around floor 7, Dr. Oriel's toothache, and what Pellido remembers once he is cured:
// the scene before its run and the scene after its final boss.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

class UIScenario_Floor_7_Before : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_7_Before();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_26 = nullptr;  // line 26
};

class UIScenario_Floor_7_After : public UIScenario_FloorScript {
 public:
  UIScenario_Floor_7_After();
  static const FloorScript& Table();
  static std::vector<comic::Page> Pages();

  Text* _Text_04 = nullptr;  // line 04
  Text* _Text_09 = nullptr;  // line 09
  Text* _Text_15 = nullptr;  // line 15
};

}  // namespace pellido
