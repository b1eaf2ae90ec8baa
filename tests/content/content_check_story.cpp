// What the story stage needs of its data: every scene row names a place in the stage's list, the prologue's is the
// first, and Pellido's figure can act out every emotion a line may ask for.
#include "content/content_check.h"
#include "story/scenario/ui_scenario_text_boxes.h"
#include "story/scenario_templates.h"

namespace pellido {

void ContentCheck::CheckStory() {
  for (const auto& [index, row] : store_._DicFloorScenarioData) {
    if (row.Status != 1) continue;
    if (index < 0 || index >= kScenarioTemplateCount) Fail("Floor_Scenario", index, "Index", "past the stage's list");
    if ((row.ScenarioType == eScenarioType::Prologue) != (index == kPrologueScenario)) {
      Fail("Floor_Scenario", index, "ScenarioType", "the prologue, and only it, is scene 0");
    }
  }
  if (ScenarioTemplates().size() != static_cast<size_t>(kScenarioTemplateCount)) {
    Fail("Floor_Scenario", kPrologueScenario, "Index", "the stage's list has another length");
  }
  const SkeletonData& pellido = SkeletonData::Get("pellido");
  for (int emotion = 0; emotion <= static_cast<int>(ePellidoEmotion::Displeased); ++emotion) {
    const std::string_view animation = PellidoEmotionAnimation(static_cast<ePellidoEmotion>(emotion));
    if (!pellido.animations.contains(animation)) {
      Fail("pellido", emotion, "animations", "no " + std::string(animation));
    }
  }
}

}  // namespace pellido
