/*
 * Counts down a random wait and, when it runs out, makes one attempt to place a field pickup. An
 * attempt passes the row's limit and a percentage draw before a position is picked inside the
 * walls. ObjectManager then builds the pickup, and for kinds other than experience and heals the
 * companion speaks and the HUD points at the spot. The count rises with each successful attempt
 * and falls through GetFieldItem, which frees room for later attempts.
 */
#include "battle/field/field_item.h"

#include "battle/field/drop_item.h"
#include "battle/field/object_manager.h"
#include "battle/run/background_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr int kDrawMin = 1, kDrawEnd = 100;  // 1 to 99
constexpr float kWallMargin = 1;             // a pickup never lies against the wall
constexpr float kPointerSeconds = 5;
constexpr int kDropLineCount = 2;

}  // namespace

FieldItem::FieldItem(const FloorFieldItemData& row)
    : _Index(row.Index),
      _MinTime(static_cast<float>(row.SpawnMinTime)),
      _MaxTime(static_cast<float>(row.SpawnMaxTime)) {
  _Timer = DrawTimer();
}

float FieldItem::DrawTimer() const { return Rng().Range(_MinTime, _MaxTime); }

void FieldItem::GameRoutine() {
  _Timer -= Time().delta;
  if (_Timer > 0) return;
  // The wait restarts before the attempt, so a failed attempt costs a whole new wait instead of
  // being repeated next frame.
  _Timer = DrawTimer();
  CreateFieldTime();
}

void FieldItem::CreateFieldTime() {
  const FloorFieldItemData* row = DataManager::getInstance()._DicFloorFieldItemData.Find(_Index);
  if (!row || _Count >= row->Limit) return;
  // The draw runs from 1 to 99, so a Percentage of 30 passes on 1 to 30, 0 never passes and 99 or
  // more always does.
  if (Rng().Range(kDrawMin, kDrawEnd) > row->Percentage) return;
  const Vec2 position{Rng().Range(BackgroundManager::_Left + kWallMargin, BackgroundManager::_Right - kWallMargin),
                      Rng().Range(BackgroundManager::_Down + kWallMargin, BackgroundManager::_Up - kWallMargin)};
  ObjectManager* objects = ObjectManager::FindInstance();
  const DropItem* pickup = objects ? objects->CreateFieldItem(*row, position) : nullptr;
  ++_Count;
  // The helpers and items are worth a detour, so the companion names them and the HUD points the way.
  if (DropItem::IsExperience(row->DropType) || row->DropType == eDropItem::HealPack) return;
  IngameManager* ingame = IngameManager::FindInstance();
  if (ingame) ingame->PlayBubble(Tr(Format("Dialog/Pellido_DropItem_{0:00}", Rng().Range(0, kDropLineCount))), true);
  UIManager* ui = UIManager::FindInstance();
  if (UIIngamePanel* hud = ui ? ui->GetUIPanel<UIIngamePanel>(ePanelId::Ingame) : nullptr) {
    hud->SetDropItemPosition(row->DropType, position, kPointerSeconds, pickup ? pickup->_Item : Item());
  }
}

void FieldItem::GetFieldItem() {
  // One attempt can place several pickups but adds one to the count, so it is held at zero here.
  if (_Count > 0) --_Count;
}

}  // namespace pellido
