// One row of the event missions screen: the mission's reward, title and progress, with a go-to, claim or advert
// button. It keeps the mission's index and the day it was drawn on, never the record: the daily reset replaces the
// records, and a row left from yesterday must not claim today's.
#pragma once

#include "event/event_save_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIRewardCell;
struct Item;

class UIEventMissionCell : public UICell {
 public:
  static constexpr Vec2 kSize{920, 210};

  UIEventMissionCell();

  UIRewardCell& _RewardCell;
  Text& _TitleText;
  Slider& _AchieveSlider;
  Text& _AchieveText;
  Image& _ButtonImage;
  std::array<const Sprite*, 2> _ButtonSprites;  // [1] while claimable, [0] otherwise
  ThemedButton& _GoToButton;
  ThemedButton& _AchieveButton;
  ThemedButton& _AdsButton;
  Node& _Complete;

  void SetCell(const EventMissionSaveData& data);
  // A mission that is only shown, as on the help pages: its buttons pay and go nowhere.
  void SetSampleCell(const EventMissionSaveData& data, const Item& reward);
  // The live record of this row's mission on the day it was drawn, or none once that day is over.
  EventMissionSaveData* Record() const;

  // The title of a mission by its kind; the help pages show sample missions with the same words.
  static std::string TitleOf(const EventMissionSaveData& data);
  static std::string ProgressOf(const EventMissionSaveData& data);

 private:
  void Fill(const EventMissionSaveData& data, const Item& reward);
  void GoTo();
  void Achieve();
  void WatchAdvert();

  int index_ = 0;
  std::string day_;
};

}  // namespace pellido
