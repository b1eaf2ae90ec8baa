// The records of the player's saved state. Every public field is saved, under its own name and in this order, so
// the order of the fields is part of the save format: add new fields at the end.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace pellido {

using engine::DateTime;

BOOST_DEFINE_ENUM_CLASS(eMissionType, None, DailyMission, Achievement, EventMission, Max)

// The wallet, the account and the run progress.
struct SaveData {
  static constexpr const char* kDefaultNickname = "Doctor";  // the prologue asks for a name

  int Gold = 0;
  int Gem = 0;
  int PaidGem = 0;  // spent before free gems
  std::string Nickname = kDefaultNickname;
  int Skin = 1001;
  int Level = 1;
  int Exp = 0;  // within the level
  int UnlockedFloor = 1;
  int SelectedFloor = 1;
  int ClearedWave = 0;  // floor × 1000 + wave
  int Ap = 30;
  int64_t PlayTime = 0;  // seconds; always written, as older saves are told apart by its absence
  int NormalEquipmentTicket = 0;
  int SpecialEquipmentTicket = 0;
  int ScrollNormalSkillUp = 0;
  int ScrollSpecialSkillUp = 0;
  int ScrollHairPart = 0;
  int ScrollWeaponPart = 0;
  int ScrollAccessoryPart = 0;
  int ScrollTopPart = 0;
  int ScrollPantsPart = 0;
  int ScrollShoesPart = 0;
  std::string DailyUpdate;  // server time of the last daily reset, "yyyy-MM-ddTHH:mm:ss"

  DateTime DailyUpdateDate() const;

  BOOST_DESCRIBE_CLASS(SaveData, (),
                       (Gold, Gem, PaidGem, Nickname, Skin, Level, Exp, UnlockedFloor, SelectedFloor, ClearedWave, Ap,
                        PlayTime, NormalEquipmentTicket, SpecialEquipmentTicket, ScrollNormalSkillUp,
                        ScrollSpecialSkillUp, ScrollHairPart, ScrollWeaponPart, ScrollAccessoryPart, ScrollTopPart,
                        ScrollPantsPart, ScrollShoesPart, DailyUpdate),
                       (), ())
};

// Kept on the device only.
struct SettingData {
  bool EnableDamage = true;
  bool EnableJoystick = true;
  bool EnableVibration = true;
  bool EnableNotice = true;
  float VolumeBgm = 0.35f;
  float VolumeSfx = 0.85f;
  bool PlayStoryAll = true;
  std::vector<int> PlayStoryList;  // floors whose story scenes are switched off

  BOOST_DESCRIBE_CLASS(SettingData, (),
                       (EnableDamage, EnableJoystick, EnableVibration, EnableNotice, VolumeBgm, VolumeSfx, PlayStoryAll,
                        PlayStoryList),
                       (), ())
};

// The worn item of each part by its key; "" is an empty part. Kept on the device only.
struct EquipmentSelect {
  std::string HairPartKey;
  std::string WeaponPartKey;
  std::string AccessoryPartKey;
  std::string TopPartKey;
  std::string PantsPartKey;
  std::string ShoesPartKey;

  bool IsEquip(const std::string& key) const;

  BOOST_DESCRIBE_CLASS(EquipmentSelect, (),
                       (HairPartKey, WeaponPartKey, AccessoryPartKey, TopPartKey, PantsPartKey, ShoesPartKey), (), ())
};

// How often a product was bought, and when.
struct ShopItemData {
  int ProductId = 0;
  int BuyCount = 0;
  std::string FirstBuyTime;
  std::string LastBuyTime;

  ShopItemData() = default;
  ShopItemData(int productId, int buyCount, std::string buyTime);
  void AddBuyCount(int buyCount, std::string buyTime);
  int GetKey() const { return ProductId; }

  BOOST_DESCRIBE_CLASS(ShopItemData, (), (ProductId, BuyCount, FirstBuyTime, LastBuyTime), (), ())
};

// A timed deal that was started: it is on sale for EndTimer hours of server time from its start.
struct ShopTimerData {
  int ProductId = 0;
  std::string StartDateTime;
  int EndTimer = 0;   // hours
  int Parameter = 0;  // the floor or level that started it; 0 for an equipment deal

  ShopTimerData() = default;
  ShopTimerData(int productId, DateTime startDate, int endTimer, int param);
  int GetKey() const { return ProductId; }

  DateTime StartDate() const;
  DateTime EndDate() const;
  // The start itself is not yet on sale; the end still is.
  bool IsSale() const;
  engine::TimeSpan RemainTime() const;
  // "HH:mm:ss" of the time left; whole days are not shown.
  std::string GetTimerStr() const;

  BOOST_DESCRIBE_CLASS(ShopTimerData, (), (ProductId, StartDateTime, EndTimer, Parameter), (), ())
};

struct ShopEtcData {
  std::string NormalEquipmentBoxAdsTime;
  std::string SpecialEquipmentBoxAdsTime;
  int SpecialEquipmentBoxDrawCount = 10;
  std::string FreeGemAdsTime;

  BOOST_DESCRIBE_CLASS(ShopEtcData, (),
                       (NormalEquipmentBoxAdsTime, SpecialEquipmentBoxAdsTime, SpecialEquipmentBoxDrawCount,
                        FreeGemAdsTime),
                       (), ())
};

// Per attendance type: the row of the last reward collected and when. Both lists grow on demand.
struct AttendanceSaveData {
  std::vector<int> AttendIndexs;
  std::vector<std::string> LastAttends;

  int GetAttendIndex(int type);
  void SetAttendIndex(int type, int value);
  DateTime GetLastAttendDate(int type);
  void SetLastAttendDate(int type, DateTime time);
  // Never collected, or server time has reached the midnight after the last collection.
  bool IsAttendable(int type);

  BOOST_DESCRIBE_CLASS(AttendanceSaveData, (), (AttendIndexs, LastAttends), (), ())

 private:
  void Grow(int type);
};

// The progress of one daily mission, achievement step or event mission.
struct MissionSaveData {
  int Index = 0;  // the mission row; its kind is (Index / 1000) mod 100
  eMissionType MissionType = eMissionType::None;
  int AchieveCondition = 0;  // the target
  int AchieveValue = 0;      // the progress
  bool IsAchieve = false;    // the reward was claimed

  MissionSaveData() = default;
  MissionSaveData(eMissionType type, int index, int condition, int value);

  int GetIndexType() const { return Index / 1000 % 100; }
  int GetKey() const { return GetIndexType(); }
  // Whether the mission screen offers a shortcut to where the mission is done.
  bool IsGo() const;
  bool IsComplete() const { return AchieveValue >= AchieveCondition; }

  BOOST_DESCRIBE_CLASS(MissionSaveData, (), (Index, MissionType, AchieveCondition, AchieveValue, IsAchieve), (), ())
};

BOOST_DEFINE_ENUM_CLASS(eTutorialType, Prolog, RateUsPopup, GrowthTutorial, EquipmentTutorial)

// How far each tutorial has gone; every field is 0 in a new save.
struct TutorialData {
  int FirstStart = 0;
  int RateUsPopup = 0;
  int PrologLevel = 0;  // 6: the prologue and its battle are done
  int GrowthTutoLevel = 0;
  int EquipTutoLevel = 0;

  BOOST_DESCRIBE_CLASS(TutorialData, (), (FirstStart, RateUsPopup, PrologLevel, GrowthTutoLevel, EquipTutoLevel), (),
                       ())
};

}  // namespace pellido
