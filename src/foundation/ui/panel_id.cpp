/*
 * Turns panel ids into their names and back, through one list of enumerators that Boost.Describe
 * reads.
 */
#include "foundation/ui/panel_id.h"

#include <boost/describe.hpp>
#include <string>

namespace pellido {

// An id added to ePanelId must be added here too: left out, it gets the name "Panel" and cannot be
// found by name.
BOOST_DESCRIBE_ENUM(ePanelId, Shop, EquipmentBoxEffect, EquipmentBoxRate, Growth, GrowthTooltip, GrowthHistory, Lobby,
                    FloorSelect, FloorRewardTooltip, AttendanceRegular, AttendanceLimited, Inbox, InboxInfo, Mission,
                    Inventory, EventSurgery, EventMission, EventRewardBoxInfo, EventTooltip, EventTutorial,
                    EquipmentSelect, EquipmentInfo, Skin, Merge, MergeInfo, MergeEffect, Setting, Coupon, Language,
                    DeleteAcccount, GemInfo, Ingame, Pause, ChoosePerformance, Result, Resurrection, Tutorial,
                    TokenPerformance, Loading, PurchaseAp, Reward, LevelUp, Error, Info, Confirm, CostConfirm,
                    CostNotEnough, Exit, Notice, PurchaseDeal, Tooltip)

std::string_view NameOf(ePanelId id) { return boost::describe::enum_to_string(id, "Panel"); }

std::optional<ePanelId> PanelIdNamed(std::string_view name) {
  ePanelId id{};
  // Copied because Boost wants a terminated string, which a string_view need not be; an unlisted
  // name gives nullopt.
  if (!boost::describe::enum_from_string(std::string(name).c_str(), id)) return std::nullopt;
  return id;
}

}  // namespace pellido
