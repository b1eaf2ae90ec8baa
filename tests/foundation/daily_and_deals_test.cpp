// The daily reset, the persisted timers and the timed deals, on a clock that the test moves.
#include "backend/user_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/elapse_timer.h"
#include "save_fixture.h"

namespace pellido {
namespace {

using eDailyValue = DailyTimeManager::eDailyValue;

// Works on a copy of the shared tables. Each shop row is one timed deal: Condition lists the
// numbers, such as floors or levels, that can open it, and EndTimer is how many hours it then
// stays on sale.
std::map<std::string, std::string> Tables() {
  auto tables = kSaveTables;
  tables["Mission"] = R"([{"Index":102001,"Status":1,"Type":1,"StartFloor":1,"EndFloor":99,"Condition":3},)"
                      R"({"Index":207001,"Status":1,"Type":2,"Condition":1}])";
  tables["Shop"] = R"([{"ProductId":1001001,"Status":1,"Condition":"3#5","EndTimer":2,"BuyLimit":1},)"
                   R"({"ProductId":1002001,"Status":1,"Condition":"10#20#30","EndTimer":1,"BuyLimit":1},)"
                   R"({"ProductId":1004001,"Status":1,"Condition":"2#4","EndTimer":24,"BuyLimit":1}])";
  return tables;
}

// Signed in, with the daily manager running as the start-up scene would have it.
struct DailyGame : SaveGame {
  // The manager hangs under the persistent root, so loading another scene does not destroy it, and
  // the two steps give it frames to start in before a test reads anything.
  DailyGame() : SaveGame(Tables()) {
    Quenda::Auth::UserManager::Instance()->IsLoggedIn = true;
    Scenes().PersistentRoot().AddChild("DailyTimeManager").Add<DailyTimeManager>();
    Step(2);
  }
};

TEST(DailyResetTest, ANewSaveGetsItsMissionsAtTheFirstCheckAndANewDayRenewsThem) {
  DailyGame game;
  GameDataManager& data = game.data();
  DailyTimeManager::AddDailyValue(eDailyValue::PurchaseApWithAdCount, 2);
  // Noon plus 1.1 s is enough for one check, as the stamp 12:00:01 below shows.
  game.RunFor(1.1f);
  ASSERT_TRUE(data._DailyMissions.Contains(eDailyMission::UseAp));
  EXPECT_EQ(data._SaveData.DailyUpdate, "2030-05-15T12:00:01");
  EXPECT_EQ(DailyTimeManager::GetDailyValue(eDailyValue::PurchaseApWithAdCount), 0);
  EXPECT_EQ(data._Achievements.At(eAchievement::GameLogin).AchieveValue, 1);

  data.AddItem(eItem::Ap, -2, eGAEventId::GameStart);
  game.RunFor(2);
  EXPECT_EQ(data._DailyMissions.At(eDailyMission::UseAp).AchieveValue, 2);  // the same day changes nothing

  // Half a minute past midnight is enough, since the date counts and not the hours that have gone
  // by.
  game.clock().Set(DateTime::From(2030, 5, 16, 0, 0, 30));
  game.RunFor(1.1f);
  EXPECT_EQ(data._DailyMissions.At(eDailyMission::UseAp).AchieveValue, 0);
  EXPECT_EQ(data._SaveData.DailyUpdate.substr(0, 10), "2030-05-16");
  EXPECT_EQ(data._Achievements.At(eAchievement::GameLogin).AchieveValue, 2);

  // A clock moved back is another date too.
  game.clock().Set(DateTime::From(2030, 5, 14, 9));
  game.RunFor(1.1f);
  EXPECT_EQ(data._SaveData.DailyUpdate.substr(0, 10), "2030-05-14");
}

TEST(DailyResetTest, AFrozenRunHoldsTheCheck) {
  DailyGame game;
  game.RunFor(1.1f);
  game.clock().Set(DateTime::From(2030, 5, 16, 0, 0, 5));
  // Nearly stops game time, on which the check waits. The date has already changed, so the check
  // is merely late: once the scale is 1 again it finds the new day and catches up.
  Time().scale = 1e-8f;
  game.RunFor(3);
  EXPECT_EQ(game.data()._SaveData.DailyUpdate.substr(0, 10), "2030-05-15");
  Time().scale = 1;
  game.RunFor(1.1f);
  EXPECT_EQ(game.data()._SaveData.DailyUpdate.substr(0, 10), "2030-05-16");
}

TEST(DailyResetTest, TheStartupSceneMakesOneManagerThatARestartKeeps) {
  Game game;
  game.RunUntil([] { return Scenes().Active().index == kStartupScene; });
  game.Step();
  DailyTimeManager* manager = DailyTimeManager::FindInstance();
  ASSERT_TRUE(manager);
  // Leaving for the splash scene and coming back is the restart. The same pointer shows that the
  // manager lived on, and the count of 1 that the second start-up added no other.
  Scenes().Load(kSplashScene);
  game.Step();
  Scenes().Load(kStartupScene);
  game.Step(2);
  EXPECT_EQ(DailyTimeManager::FindInstance(), manager);
  EXPECT_EQ(Scenes().FindAll<DailyTimeManager>().size(), 1u);
}

TEST(DailyResetTest, DatesAndTheTimeToMidnight) {
  Driver driver(1, DateTime::From(2030, 5, 15, 23, 59, 59));
  EXPECT_EQ(DailyTimeManager::GetDailyRemainTime(), TimeSpan::FromSeconds(1));
  EXPECT_TRUE(DailyTimeManager::IsNextDay(DateTime{}, 1));
  EXPECT_FALSE(DailyTimeManager::IsNextDay(DateTime::From(2030, 5, 15, 10), 1));
  EXPECT_TRUE(DailyTimeManager::IsNextDay(DateTime::From(2030, 5, 14, 23, 59), 1));
  EXPECT_EQ(DailyTimeManager::GetDateTimeParse("2030-05-15T08:09:10"), DateTime::From(2030, 5, 15, 8, 9, 10));
  // Text that is not a full date and time in the saved form gives the empty date. 30 February has
  // the right form but is no real day, so it is refused too.
  for (const char* bad : {"", "2030-05-15", "2030/05/15 08:09:10", "2030-02-30T00:00:00", "x"})
    EXPECT_EQ(DailyTimeManager::GetDateTimeParse(bad), DateTime{}) << bad;
  EXPECT_EQ(DailyTimeManager::ToSavedText(DateTime{}), "0001-01-01T00:00:00");
}

TEST(ElapseTimerTest, TimersCountWholeSecondsAcrossARelaunch) {
  Game game;
  EXPECT_EQ(ElapseTimer::GetPassedSeconds("AP"), 0);
  EXPECT_FALSE(ElapseTimer::HasKey("AP"));  // asking creates nothing
  // Starts the timer at this moment. The start is what is stored, so time goes on counting while
  // the game is closed.
  ElapseTimer::SetPassedSeconds("AP", 0);
  game.clock().Advance(TimeSpan::FromSeconds(90.7));
  game.Relaunch();
  EXPECT_EQ(ElapseTimer::GetPassedSeconds("AP"), 90);
  ElapseTimer::AddPassedSeconds("AP", 30);
  EXPECT_EQ(ElapseTimer::GetPassedSeconds("AP"), 120);
  // A start is written in whole seconds, and 4.3 s to go reads as -4.
  ElapseTimer::AddPassedSeconds("New", -5);
  // The clock stands at some second plus 0.7. Five seconds on would be 5.7, stored as 5, which
  // leaves the 4.3.
  EXPECT_EQ(ElapseTimer::GetPassedSeconds("New"), -4);
  ElapseTimer::Remove("AP");
  EXPECT_FALSE(ElapseTimer::HasKey("AP"));
}

TEST(TimedDealTest, ADefeatDealOpensOncePerFloorReached) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  // Already bought as often as its limit of 1 allows, so it would stay sold out if opening the
  // deal did not remove this record.
  data._ShopItems.Add(1001001, ShopItemData(1001001, 1, "2030-05-01T00:00:00"));
  data.CheckShopDefeatDeal(2);
  EXPECT_FALSE(data._ShopTimers.Contains(1001001));
  data.CheckShopDefeatDeal(4);
  ASSERT_TRUE(data._ShopTimers.Contains(1001001));
  EXPECT_EQ(data._ShopTimers.At(1001001).Parameter, 4);
  EXPECT_FALSE(data._ShopItems.Contains(1001001));  // it can be bought again

  game.clock().Advance(TimeSpan::FromHours(3));
  // Three hours on, the two-hour sale is over. The timer remembers floor 4, and neither 4 nor 3 is
  // above it; floor 5 is.
  data.CheckShopDefeatDeal(4);
  data.CheckShopDefeatDeal(3);
  EXPECT_FALSE(data._ShopTimers.At(1001001).IsSale());
  data.CheckShopDefeatDeal(5);
  EXPECT_TRUE(data._ShopTimers.At(1001001).IsSale());
  EXPECT_EQ(data._ShopTimers.At(1001001).Parameter, 5);
}

TEST(TimedDealTest, LevelDealsOpenAtTheirLevelsAndEquipmentDealsOnlyOnce) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data.CheckShopLevelUpDeal(10);
  const std::string firstStart = data._ShopTimers.At(1002001).StartDateTime;
  game.clock().Advance(TimeSpan::FromMinutes(30));
  data.CheckShopLevelUpDeal(20);  // still on sale
  EXPECT_EQ(data._ShopTimers.At(1002001).StartDateTime, firstStart);
  // Now 90 minutes after the start and past the one-hour sale, so level 20 can open the deal again
  // and write a new start.
  game.clock().Advance(TimeSpan::FromHours(1));
  data.CheckShopLevelUpDeal(20);
  EXPECT_NE(data._ShopTimers.At(1002001).StartDateTime, firstStart);

  data.CheckShopGetEquipDeal(eEquipmentPart::Weapon, 4);
  ASSERT_TRUE(data._ShopTimers.Contains(1004001));
  EXPECT_EQ(data._ShopTimers.At(1004001).Parameter, 0);
  game.clock().Advance(TimeSpan::FromDays(2));
  const std::string equipStart = data._ShopTimers.At(1004001).StartDateTime;
  // Two days are well past the 24-hour sale, yet the same call leaves the old start: an equipment
  // deal that already has a timer is not opened again.
  data.CheckShopGetEquipDeal(eEquipmentPart::Weapon, 4);
  EXPECT_EQ(data._ShopTimers.At(1004001).StartDateTime, equipStart);
}

TEST(TimedDealTest, ADealIsOnSaleAfterItsStartUntilItsEnd) {
  Driver driver;
  const DateTime start = DateTime::From(2030, 5, 15, 11);
  const ShopTimerData timer(1001001, start, 2, 3);
  EXPECT_EQ(timer.StartDateTime, "2030-05-15T11:00:00");
  EXPECT_TRUE(timer.IsSale());
  EXPECT_EQ(timer.GetTimerStr(), "01:00:00");
  driver.clock().Set(start);
  // The start itself is excluded and the end included: with two hours from 11:00, 11:00:00 is off
  // sale, 13:00:00 is on and 13:00:01 is off.
  EXPECT_FALSE(timer.IsSale());
  driver.clock().Set(start.AddHours(2));
  EXPECT_TRUE(timer.IsSale());
  driver.clock().Set(start.AddHours(2).AddSeconds(1));
  EXPECT_FALSE(timer.IsSale());
  // 3723 s is 3600 + 120 + 3, so one hour, two minutes and three seconds are left.
  driver.clock().Set(start.AddHours(2) - TimeSpan::FromSeconds(3723));
  EXPECT_EQ(timer.GetTimerStr(), "01:02:03");
}

TEST(TimedDealTest, AdvertTimesOfTheBoxesAndTheFreeGems) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  EXPECT_EQ(data.GetShopEquipmentBoxAdsTime(1), DateTime{});
  EXPECT_EQ(data.GetShopEquipmentBoxAdsTime(3), DateTime{});
  data.SetShopEquipmentBoxAdsTime(2, DateTime::From(2030, 5, 15, 9));
  data.SetShopEquipmentBoxAdsTime(3, DateTime::From(2030, 5, 15, 9));
  EXPECT_EQ(data._ShopEtcData.SpecialEquipmentBoxAdsTime, "2030-05-15T09:00:00");
  // Box 3 keeps no time: even after the write above it reads as the empty date.
  EXPECT_EQ(data.GetShopEquipmentBoxAdsTime(3), DateTime{});
  data.SetFreeGemAdsTime(DateTime::From(2030, 5, 15, 10));
  EXPECT_EQ(data.GetFreeGemAdsTime(), DateTime::From(2030, 5, 15, 10));
}

}  // namespace
}  // namespace pellido
