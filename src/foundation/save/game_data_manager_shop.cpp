/*
 * Opens timed shop deals when the player's progress meets their conditions, and stores the times
 * of the shop's ads. A trigger scans the shop table, starts a timer for each deal that matches,
 * and then leaves a routine waiting to show the popup once the screen is free. The sale time runs
 * from the trigger, not from the popup, so a long wait uses some of it up.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"

namespace pellido {
namespace {

constexpr int kFirstDeal = 1000000, kLastDeal = 1099999;

// The thousands digit of the product id is the deal type: 1003012 gives 3, which is
// ClearFloorDeal.
eShopDealType DealTypeOf(int productId) { return static_cast<eShopDealType>(productId / 1000 % 10); }

// Missing entries read as 0. A defeat deal takes a range with both ends included, so the condition
// 3, 5 matches floor 4; level and clear deals take a list, so 5, 10 matches 10 but not 7.
bool IsMatch(eShopDealType type, const std::vector<int>& condition, const std::vector<int>& param) {
  const auto at = [](const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; };
  switch (type) {
    case eShopDealType::DefeatDeal: return at(condition, 0) <= at(param, 0) && at(param, 0) <= at(condition, 1);
    case eShopDealType::GetEquipDeal: return at(param, 0) == at(condition, 0) && at(param, 1) == at(condition, 1);
    case eShopDealType::LevelUpDeal:
    case eShopDealType::ClearFloorDeal: return std::ranges::find(condition, at(param, 0)) != condition.end();
    default: return false;
  }
}

// Null for any other serial: the getter then returns an empty date and the setter does nothing.
std::string* AdsTimeOf(ShopEtcData& etc, int serial) {
  if (serial == 1) return &etc.NormalEquipmentBoxAdsTime;
  if (serial == 2) return &etc.SpecialEquipmentBoxAdsTime;
  return nullptr;
}

}  // namespace

void GameDataManager::CheckShopGetEquipDeal(eEquipmentPart part, int grade) {
  CheckShopTimerDeal(eShopDealType::GetEquipDeal, {static_cast<int>(part), grade});
}

// The first entry of param is read with at(), so for every type but GetEquipDeal an empty list
// throws as soon as a row matches.
void GameDataManager::CheckShopTimerDeal(eShopDealType type, std::vector<int> param) {
  std::optional<int> lastStarted;
  for (const auto& [productId, row] : DataManager::getInstance()._DicShopData) {
    if (row.Status != 1 || productId < kFirstDeal || productId > kLastDeal || DealTypeOf(productId) != type) continue;
    if (!IsMatch(type, row.ConditionParams(), param)) continue;
    if (const ShopTimerData* timer = _ShopTimers.Find(productId)) {
      // A defeat deal opens once per floor reached; an equipment deal once ever; none while it is on sale.
      if (type == eShopDealType::DefeatDeal && timer->Parameter >= param.at(0)) continue;
      if (type == eShopDealType::GetEquipDeal) continue;
      if (timer->IsSale()) continue;
    }
    // Kept in the timer so that the next defeat can be compared with it: after a deal opened at
    // floor 4, another defeat at floor 4 opens nothing, while floor 5 can once the sale is over.
    const int parameter = type == eShopDealType::GetEquipDeal ? 0 : param.at(0);
    // The old timer goes first so that the new start time and parameter take its place.
    _ShopTimers.Remove(productId);
    _ShopTimers.Add(productId, ShopTimerData(productId, ServerNow(), row.EndTimer, parameter));
    _ShopItems.Remove(productId);  // so that the deal can be bought again
    save_links::SendEvent(fmt::format("Shop:Unlock:{}", productId));
    lastStarted = productId;
  }
  if (!lastStarted) return;
  // One routine waits at a time. When several deals start, only the last gets a popup, and a new
  // trigger drops an offer still waiting, though the timers of those deals keep running.
  shopDealRoutine_.Stop();
  shopDealRoutine_ = Start(OpenShopDealRoutine(type, *lastStarted));
}

Routine GameDataManager::OpenShopDealRoutine(eShopDealType type, int productId) {
  co_await NextFrame();
  // The offer waits for the run, its result and a level-up to leave the screen, or for the merge result.
  const std::vector<ePanelId> busy = type == eShopDealType::GetEquipDeal
                                         ? std::vector<ePanelId>{ePanelId::MergeEffect}
                                         : std::vector<ePanelId>{ePanelId::Ingame, ePanelId::Result, ePanelId::LevelUp};
  // The list is captured by value, so the condition owns what it checks on each later call. All
  // three conditions have to hold in the same check.
  co_await Until([busy] {
    return save_links::AreScreensReady() &&
           std::ranges::none_of(busy, [](ePanelId id) { return save_links::IsContainsPanelId(id); }) &&
           !save_links::IsTutorialRunning();
  });
  save_links::OpenDealPopup(productId);
}

DateTime GameDataManager::GetFreeGemAdsTime() const {
  return DailyTimeManager::GetDateTimeParse(_ShopEtcData.FreeGemAdsTime);
}

void GameDataManager::SetFreeGemAdsTime(DateTime value) {
  _ShopEtcData.FreeGemAdsTime = DailyTimeManager::ToSavedText(value);
}

DateTime GameDataManager::GetShopEquipmentBoxAdsTime(int serial) const {
  // The cast only lets the getter share the lookup with the setter; nothing is written through it.
  const std::string* time = AdsTimeOf(const_cast<ShopEtcData&>(_ShopEtcData), serial);
  return time ? DailyTimeManager::GetDateTimeParse(*time) : DateTime{};
}

void GameDataManager::SetShopEquipmentBoxAdsTime(int serial, DateTime value) {
  if (std::string* time = AdsTimeOf(_ShopEtcData, serial)) *time = DailyTimeManager::ToSavedText(value);
}

}  // namespace pellido
