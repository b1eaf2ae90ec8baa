// Why something was credited or spent, and the family that analytics files each reason under.
#pragma once

#include <boost/describe/enum.hpp>

namespace pellido {

BOOST_DEFINE_ENUM_CLASS(eGAEventId, Debug, MailItem, CouponItem, GameDropItem, GameStart, GameFinish, GameResurrection,
                        EquipmentLevelUp, GrowthLevelUp, ShopPurchase, ShopFreeGem, ShopEquipmentBox, ApCharge,
                        ApPurchase, PerformanceRefresh, FloorReward, DueDateReward, Attendance, DailyMissionReward,
                        AchievementReward, EventSurgery, EventMissionReward, EventItemReturn, Tutorial)

BOOST_DEFINE_ENUM_CLASS(eGAEventType, Ingame, Equipment, Growth, Shop, Etc)

}  // namespace pellido
