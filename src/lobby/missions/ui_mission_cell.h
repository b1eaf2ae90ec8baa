// One row of the missions screen: the mission's title, progress and reward, with a go-to or a claim button. It holds
// the mission's kind and row, not its record: the daily reset replaces the records wholesale.
#pragma once

#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIRewardCell;

// A mission row's title and progress count; the event's mission rows read the same.
namespace MissionText {
inline const TextStyle kTitle = TextStyles::Body.Sized(36).Aligned(Anchor::Left);
inline constexpr TextStyle kCount{.size = 30, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};
}  // namespace MissionText

class UIMissionCell : public UICell {
 public:
  static constexpr Vec2 kSize{900, 200};

  UIMissionCell();

  Image& _ButtonImage;
  std::array<const Sprite*, 2> _ButtonSprites;  // [1] while claimable, [0] otherwise
  UIRewardCell& _RewardCell;
  Node& _AchievementLevel;
  Text& _AchievementLevelText;
  Text& _TitleText;
  Slider& _AchieveSlider;
  Text& _AchieveText;
  ThemedButton& _GoToButton;
  ThemedButton& _AchieveButton;
  Node& _Complete;

  void SetCell(const MissionSaveData& data);

  // The live record this row shows, or none once the daily reset has replaced it.
  MissionSaveData* Record() const;

 private:
  void GoTo();
  void Achieve();

  eMissionType type_ = eMissionType::None;
  int kind_ = 0;
  int index_ = 0;
  std::string day_;  // of the daily reset that made the record
};

}  // namespace pellido
