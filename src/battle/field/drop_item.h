// One pickup lying on the arena: experience, a level-up token, a heal, invincibility, a magnet, a bomb or an item.
// Touched by the player's collect area it flies to the player, and takes effect when it arrives and the run allows.
#pragma once

#include "foundation/data/floor_data.h"
#include "foundation/save/item.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class DropItem : public UICell, private ContactListener {
 public:
  static constexpr float kCollectDistance = 0.2f;
  static constexpr float kFlightSpeed = 5, kMagnetFlightSpeed = 10;  // per unit of distance, at least one unit

  DropItem();

  SpriteRenderer& _SpriteRenderer;
  Collider& _Collider;
  Node& _WaveParticle;  // the glow under the kinds that matter most

  int _Index = 0;  // the field-item row; 0 for an enemy's drop
  bool _IsField = false;
  eDropItem _Type = eDropItem::None;
  float _Param = 0;
  Item _Item;  // what an item pickup stands for
  bool _IsCollect = false;
  bool _IsCollected = false;
  bool _IsMagnet = false;

  void SetDropItem(int index, eDropItem type, float param, const Item& item, bool isField);
  void GetItem();
  void GetMagnet();
  // One frame of the flight to the player.
  void GameRoutine();
  // False while the run cannot take the effect; it is tried again next frame.
  bool GetDropItem();

  static bool IsExperience(eDropItem type) {
    return type == eDropItem::PerformanceExp_Small || type == eDropItem::PerformanceExp_Medium ||
           type == eDropItem::PerformanceExp_Large;
  }

 private:
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void OnHidden() override;

  uint64_t flight_ = 0;  // the subscription to the run's per-frame pickup steps
};

}  // namespace pellido
