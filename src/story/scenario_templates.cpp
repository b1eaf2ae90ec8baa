/*
 * Fills the table that maps a scenario index to the function that builds its scene. Nothing is
 * built here: a scene comes into being when a caller invokes its entry with a parent node. An
 * index is therefore a fixed contract, and moving an entry changes which scene a stored or tabled
 * number opens.
 */
#include "story/scenario_templates.h"

// --- The prologue's header.
#include "story/prolog/ui_prolog_view.h"

// --- The floor scenes' headers.
#include "story/floors/floor_1.h"
#include "story/floors/floor_2.h"
#include "story/floors/floor_3.h"
#include "story/floors/floor_4.h"
#include "story/floors/floor_5.h"
#include "story/floors/floor_6.h"
#include "story/floors/floor_7.h"
#include "story/floors/floor_scene_builder.h"

namespace pellido {

std::vector<ScenarioTemplate> ScenarioTemplates() {
  // All entries start as empty functions, and calling an empty std::function throws
  // std::bad_function_call.
  std::vector<ScenarioTemplate> templates(kScenarioTemplateCount);

  // --- Index 0: the prologue.
  templates[kPrologueScenario] = [](Node& parent) { AddProlog(parent); };

  // --- Indices 1 to 14: the floor scenes, before and after each of floors 1 to 7.
  templates[1] = BuildFloorScene<UIScenario_Floor_1_Before>;
  // Floor n has its scene before at 2n - 1 and after at 2n: floor 4 has 7 and 8.
  templates[2] = BuildFloorScene<UIScenario_Floor_1_After>;
  templates[3] = BuildFloorScene<UIScenario_Floor_2_Before>;
  templates[4] = BuildFloorScene<UIScenario_Floor_2_After>;
  templates[5] = BuildFloorScene<UIScenario_Floor_3_Before>;
  templates[6] = BuildFloorScene<UIScenario_Floor_3_After>;
  templates[7] = BuildFloorScene<UIScenario_Floor_4_Before>;
  templates[8] = BuildFloorScene<UIScenario_Floor_4_After>;
  templates[9] = BuildFloorScene<UIScenario_Floor_5_Before>;
  templates[10] = BuildFloorScene<UIScenario_Floor_5_After>;
  templates[11] = BuildFloorScene<UIScenario_Floor_6_Before>;
  templates[12] = BuildFloorScene<UIScenario_Floor_6_After>;
  templates[13] = BuildFloorScene<UIScenario_Floor_7_Before>;
  templates[14] = BuildFloorScene<UIScenario_Floor_7_After>;

  return templates;
}

}  // namespace pellido
