// The ids of every screen and popup. The hundreds digit is the lobby tab that the panel belongs to; the run (5) and the
// common popups (6) have none.
#pragma once

#include <optional>
#include <string_view>

namespace pellido {

enum class ePanelId {
  Shop = 0,
  EquipmentBoxEffect,
  EquipmentBoxRate,

  Growth = 100,
  GrowthTooltip,
  GrowthHistory,

  Lobby = 200,
  FloorSelect,
  FloorRewardTooltip,
  AttendanceRegular,
  AttendanceLimited,
  Inbox,
  InboxInfo,
  Mission,
  Inventory,
  EventSurgery,
  EventMission,
  EventRewardBoxInfo,
  EventTooltip,
  EventTutorial,

  EquipmentSelect = 300,
  EquipmentInfo,
  Skin,
  Merge,
  MergeInfo,
  MergeEffect,

  Setting = 400,
  Coupon,
  Language,
  DeleteAcccount,
  GemInfo,

  Ingame = 500,
  Pause,
  ChoosePerformance,
  Result,
  Resurrection,
  Tutorial,
  TokenPerformance,

  Loading = 600,
  PurchaseAp,
  Reward,
  LevelUp,
  Error,
  Info,
  Confirm,
  CostConfirm,
  CostNotEnough,
  Exit,
  Notice,
  PurchaseDeal,
  Tooltip,
};

constexpr int TabOf(ePanelId id) { return static_cast<int>(id) / 100; }
std::string_view NameOf(ePanelId id);
std::optional<ePanelId> PanelIdNamed(std::string_view name);

}  // namespace pellido
