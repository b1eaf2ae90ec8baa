// One floor chest: shut until the run reaches its wave, then it bounces until collected. Collecting one collects
// every chest that is reached.
#pragma once

#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_button.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIFloorRewardCell : public UICell {
  // The chest's parts come before its animator, which looks them up by name.
  Image& rays_;
  Node& chest_;
  Image& base_;
  Image& lid_;
  Image& stamp_;

 public:
  enum class eState { Idle, Collectable, Collected };
  using OnCollectable = std::function<void(float delay)>;

  // The lobby redraws its chests this long after a collection, once the chest has opened.
  static constexpr float kCollectRedrawDelay = 0.5f;

  UIFloorRewardCell();

  const FloorRewardData* _RewardData = nullptr;
  eState _RewardState = eState::Idle;
  Animator& _Animator;
  Text& _WaveText;
  Text& _BossText;
  UIButton& _RewardButton;

  void SetReward(int floor, OnCollectable onCollectable);
  void Refresh();
  void ClickReward(const OnCollectable& onCollectable);
  void CollectAll();

 private:
  void ShowContents();
};

}  // namespace pellido
