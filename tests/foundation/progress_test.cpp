// Equipment, growth, missions and the small facts of floors and attendance.
#include "foundation/save/daily_time_manager.h"
#include "save_fixture.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

// Builds a piece for a test to wear. The level goes into MainAbility, and the four sub ability
// slots point at rows 1 to 4 of the Equipment_SubAbility table below, so an ability list can show
// which slots are open by the indexes it returns.
Equipment Piece(std::string key, int index, eEquipmentPart part, int grade, int level = 1) {
  Equipment piece;
  piece.Key = std::move(key);
  piece.Index = index;
  piece.Part = part;
  piece.Grade = grade;
  piece.MainAbility = level;
  piece.SubAbility01 = 1, piece.SubAbility02 = 2, piece.SubAbility03 = 3, piece.SubAbility04 = 4;
  return piece;
}

// Adds the ability and mission tables to a copy of kSaveTables. The result has to go to the
// SaveGame constructor, because that is where the tables are loaded.
std::map<std::string, std::string> Tables() {
  auto tables = kSaveTables;
  // This row is the main ability found for a worn grade 5 weapon, so a test that expects index
  // 301205 needs a piece of that part and grade.
  tables["Equipment_MainAbility"] = R"([{"Index":301205,"Status":1,"Grade":5,"Part":"Weapon","OriginValue":10,)"
                                    R"("IncreaseValue":2}])";
  tables["Equipment_SubAbility"] = R"([{"Index":1,"Status":1},{"Index":2,"Status":1},{"Index":3,"Status":1},)"
                                   R"({"Index":4,"Status":1}])";
  // The first two rows split one mission by floor: floors 1 to 5 use 102001 and floors 6 to 99 use
  // 102002. 103001 covers both ranges. Of the Type 2 rows, 202001 and 202002 are two steps of one
  // achievement line, with conditions 2 and 4, while 207001 has no step after it.
  tables["Mission"] = R"([{"Index":102001,"Status":1,"Type":1,"StartFloor":1,"EndFloor":5,"Condition":3},)"
                      R"({"Index":102002,"Status":1,"Type":1,"StartFloor":6,"EndFloor":99,"Condition":5},)"
                      R"({"Index":103001,"Status":1,"Type":1,"StartFloor":1,"EndFloor":99,"Condition":100},)"
                      R"({"Index":202001,"Status":1,"Type":2,"Condition":2},)"
                      R"({"Index":202002,"Status":1,"Type":2,"Condition":4},)"
                      R"({"Index":207001,"Status":1,"Type":2,"Condition":1}])";
  // 109001 and 109002 differ only in their condition, so a reported value can match one and miss
  // the other. The condition of 108001 is the index of the weapon in kSaveTables. All four rows
  // belong to season 1.
  tables["Event_Surgery_Mission"] = R"([{"Index":104001,"Status":1,"Season":1,"Condition":1},)"
                                    R"({"Index":109001,"Status":1,"Season":1,"Condition":1002},)"
                                    R"({"Index":109002,"Status":1,"Season":1,"Condition":1003},)"
                                    R"({"Index":108001,"Status":1,"Season":1,"Condition":20101}])";
  return tables;
}

// Selecting works as a toggle on the key: a second call with the worn key empties the part.
TEST(EquipmentStateTest, ChoosingTheWornPieceAgainTakesItOff) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data.AddItem(Piece("W1", 20101, eEquipmentPart::Weapon, 5));
  data.SetEquipmentSelect(eEquipmentPart::Weapon, "W1");
  EXPECT_TRUE(data.IsEquipmentSelect(20101));
  // A part with nothing worn answers index 0.
  EXPECT_EQ(data.GetEquipmentWeaponIndex(eEquipmentPart::Hair), 0);
  data.SetEquipmentSelect(eEquipmentPart::Weapon, "W1");
  EXPECT_EQ(data.GetEquipmentSelect(eEquipmentPart::Weapon), "");
  // Nothing is worn by now, and an empty key has to leave it that way.
  data.SetEquipmentSelect(eEquipmentPart::Weapon, "");
  EXPECT_EQ(data.GetEquipmentSelect(eEquipmentPart::Weapon), "");
  // Random is a value of the part enum but not a place to wear something, so the call must store
  // the key nowhere. W1 was taken off above, which means a hit from IsEquip could only come from
  // this call.
  data.SetEquipmentSelect(eEquipmentPart::Random, "W1");
  EXPECT_FALSE(data._EquipmentSelect.IsEquip("W1"));
}

// The list starts with the main ability and continues with the open sub slots in slot order. At
// grade 5 slots 1 and 2 are open and slots 3 and 4 stay shut, so the indexes are 301205, 1 and 2.
// A part with nothing worn gives an empty list.
TEST(EquipmentStateTest, AWornPieceGivesItsMainAbilityAndTheUnlockedSlots) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data.AddItem(Piece("W1", 20101, eEquipmentPart::Weapon, 5, 3));
  data.SetEquipmentSelect(eEquipmentPart::Weapon, "W1");
  const auto abilities = data.GetEquipmentAbilityList(eEquipmentPart::Weapon);
  ASSERT_EQ(abilities.size(), 3u);  // grade 5 opens the slots that unlock at 3 and 4
  EXPECT_EQ(abilities[0]->_Index, 301205);
  EXPECT_EQ(abilities[1]->_Index, 1);
  EXPECT_EQ(abilities[2]->_Index, 2);
  EXPECT_TRUE(data.GetEquipmentAbilityList(eEquipmentPart::Hair).empty());
}

// A worn part refers to its piece by key, so a piece that leaves the inventory can leave its key
// behind. CheckEmptyEquipmentSelect clears such a key and must not touch a part whose piece is
// still owned.
TEST(EquipmentStateTest, PiecesUsedUpAreTakenOffOnlyFromTheirPart) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data.AddItem(Piece("T1", 40101, eEquipmentPart::Top, 1));
  data.AddItem(Piece("H1", 10101, eEquipmentPart::Hair, 1));
  data.SetEquipmentSelect(eEquipmentPart::Top, "T1");
  data.SetEquipmentSelect(eEquipmentPart::Hair, "H1");
  // Taking the piece straight out of the dictionary leaves the selection to the calls below.
  // IsEquipmentSelect already answers false before the cleaning call, since no owned piece has
  // that index.
  data._Equipment.Remove("T1");
  EXPECT_FALSE(data.IsEquipmentSelect(40101));
  data.CheckEmptyEquipmentSelect();
  EXPECT_EQ(data._EquipmentSelect.TopPartKey, "");
  EXPECT_EQ(data._EquipmentSelect.HairPartKey, "H1");
}

// Only the 202 line is replaced here. Before the last purchase the list is 201001, 202001, 201002,
// 203001; buying 202002 drops 202001 and appends the new level at the end. The 201 line keeps both
// of its levels, so the rule must not be applied to every line.
TEST(EquipmentStateTest, ACommonGrowthLineKeepsOnlyItsLatestLevel) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  const auto buy = [&](int index) {
    GrowthData row;
    row.Index = index;
    data.LevelUpGrowth(row);
  };
  buy(201001);
  buy(202001);
  buy(201002);
  buy(203001);
  buy(202002);
  EXPECT_EQ(data._Growth, (std::vector<int>{201001, 201002, 203001, 202002}));
}

// At floor 7 the row for floors 1 to 5 is left out, which leaves 102002 for UseAp and 103001 for
// UseGold. The Type 2 rows are achievements and do not count towards the two.
TEST(MissionStateTest, AFreshDayHasTheMissionsOfTheUnlockedFloor) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data._SaveData.UnlockedFloor = 7;
  const auto missions = data.GetDefaultDailyMissionData();
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions.At(eDailyMission::UseAp).Index, 102002);
  EXPECT_EQ(missions.At(eDailyMission::UseAp).AchieveCondition, 5);
  EXPECT_EQ(missions.At(eDailyMission::UseGold).AchieveValue, 0);
}

// Without an argument the achievements are built from what is owned; with the old dictionary as
// argument they carry on from it. A claimed line moves to its next step if the table has one.
TEST(MissionStateTest, AchievementLinesStartFromWhatIsOwnedAndMoveOnWhenClaimed) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  auto achievements = data.GetDefaultAchievementData();
  EXPECT_EQ(achievements.At(eAchievement::MergeEquipment).AchieveValue, 0);
  data.AddItem(Piece("H1", 10101, eEquipmentPart::Hair, 2));
  data.AddItem(Piece("H2", 10101, eEquipmentPart::Hair, 5));
  achievements = data.GetDefaultAchievementData();
  // This reference points into achievements, so it may be used only until that dictionary is
  // assigned again below. The value is the highest grade owned: grades 2 and 5 give 5, not the
  // count of 2.
  MissionSaveData& merge = achievements.At(eAchievement::MergeEquipment);
  EXPECT_EQ(merge.AchieveValue, 5);

  // Progress of 30 is already past the next condition of 4. It has to be carried over whole, while
  // the claimed mark is cleared so that the second step can be claimed in its turn.
  merge.AchieveValue = 30;
  merge.IsAchieve = true;
  achievements.At(eAchievement::GameLogin).IsAchieve = true;
  achievements = data.GetDefaultAchievementData(achievements);
  EXPECT_EQ(achievements.At(eAchievement::MergeEquipment).Index, 202002);
  EXPECT_EQ(achievements.At(eAchievement::MergeEquipment).AchieveCondition, 4);
  EXPECT_EQ(achievements.At(eAchievement::MergeEquipment).AchieveValue, 30);
  EXPECT_FALSE(achievements.At(eAchievement::MergeEquipment).IsAchieve);
  // A line without a next step stays claimed.
  EXPECT_TRUE(achievements.At(eAchievement::GameLogin).IsAchieve);
}

// AddMissionValue adds to the progress, while SetMissionValue only raises it. Spending through
// AddItem is counted too: a negative amount of gold or AP adds its size to the matching mission.
TEST(MissionStateTest, ProgressIsAddedOrRaisedButNeverLowered) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  // Fills today's missions. Without this the At calls below would find no entry to read.
  data.DailyResetData();
  data._SaveData.Gold = 100;
  data.AddItem(eItem::Gold, -25, eGAEventId::ShopPurchase);
  EXPECT_EQ(data._DailyMissions.At(eDailyMission::UseGold).AchieveValue, 25);
  // 10 is below the 25 already reached, so the value stays.
  data.SetMissionValue(eDailyMission::UseGold, 10);
  EXPECT_EQ(data._DailyMissions.At(eDailyMission::UseGold).AchieveValue, 25);
  data.AddItem(eItem::Ap, -3, eGAEventId::GameStart);
  EXPECT_EQ(data._DailyMissions.At(eDailyMission::UseAp).AchieveValue, 3);
  data.AddMissionValue(eDailyMission::KillEnemyCount, 9);  // no such mission today: dropped
  EXPECT_FALSE(data._DailyMissions.Contains(eDailyMission::KillEnemyCount));
}

// Event missions are keyed by their row index, not by kind, because one kind can have several rows
// with different conditions.
TEST(MissionStateTest, EventMissionsCountALoginOncePerDayAndMatchTheirCondition) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  // The season has to be set before the missions are built, since only rows of the current season
  // are taken.
  data._EventSaveData.CurrentEventSeason = 1;
  data._EventMissions = data.GetDefaultEventMissionData();
  ASSERT_EQ(data._EventMissions.size(), 4u);
  // Three logins on the same day count as one.
  for (int open = 0; open < 3; ++open) data.AddMissionValue(eEventMission::GameLogin, 1);
  EXPECT_EQ(data._EventMissions.At(104001).AchieveValue, 1);

  // The reported skin is stored only where it equals the condition: 1002 fits 109001 and leaves
  // 109002, which wants 1003, at 0.
  data.SetMissionValue(eEventMission::GameStartWithSkin, 1002);
  EXPECT_EQ(data._EventMissions.At(109001).AchieveValue, 1002);
  EXPECT_EQ(data._EventMissions.At(109002).AchieveValue, 0);

  // The value passed for equipment is not what gets stored; the worn pieces decide. With nothing
  // worn the mission stays at 0, and the same call after W1 is put on records its index, 20101.
  data.SetMissionValue(eEventMission::GameStartWithEquipment, 0);
  EXPECT_EQ(data._EventMissions.At(108001).AchieveValue, 0);
  data.AddItem(Piece("W1", 20101, eEquipmentPart::Weapon, 1));
  data.SetEquipmentSelect(eEquipmentPart::Weapon, "W1");
  data.SetMissionValue(eEventMission::GameStartWithEquipment, 0);
  EXPECT_EQ(data._EventMissions.At(108001).AchieveValue, 20101);

  // The daily reset takes the login mission back to 0, so the next day's login can count again.
  data.DailyResetData();
  EXPECT_EQ(data._EventMissions.At(104001).AchieveValue, 0);
}

// A row with empty mission columns gets default missions, and these must follow the floor and
// season inside the row rather than those in memory. Otherwise a player would be given missions
// for the wrong floor.
TEST(MissionStateTest, EmptyMissionColumnsOfTheRowAreFilledForTheRowsOwnFloorAndSeason) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data._SaveData.UnlockedFloor = 7;
  data._EventSaveData.CurrentEventSeason = 1;
  // The row is taken while floor 7 and season 1 are set. Memory is then moved to floor 1 and
  // season 0, so defaults built from the wrong source would give 102001 and no event missions.
  GameDataManager::Param row = *data.GetGameDataParamToBackupRemotely();
  for (const char* column : {"DailyMissions", "Achievements", "EventMissions"}) row.At(column) = "";
  data._SaveData.UnlockedFloor = 1;
  data._EventSaveData.CurrentEventSeason = 0;

  data.OverrideLocalSaveData(row, {});
  EXPECT_EQ(data._DailyMissions.At(eDailyMission::UseAp).Index, 102002);
  EXPECT_EQ(data._Achievements.At(eAchievement::MergeEquipment).Index, 202001);
  EXPECT_EQ(data._EventMissions.size(), 4u);
}

// Floor and wave are kept as one number, floor times 1000 plus wave. Floor 4 wave 2 is 4002, so
// floor 3 wave 5, which is 3005, changes nothing, and floor 4 wave 3 raises it to 4003.
TEST(FloorStateTest, TheClearedWaveOnlyRisesAndWatchedScenesAreKeptOnce) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  data.SetClearedWave(4, 2);
  data.SetClearedWave(3, 5);
  EXPECT_EQ(data.GetClearedWave(), 4002);
  data.SetClearedWave(4, 3);
  EXPECT_EQ(data.GetClearedWave(), 4003);
  data.AddWatchedFloorScenarios(3);
  data.AddWatchedFloorScenarios(3);
  data.SetCollectedDueDateRewards(9);
  data.SetCollectedDueDateRewards(9);
  EXPECT_EQ(data._WatchedFloorScenarios, std::vector<int>{3});
  EXPECT_TRUE(data.IsAlreadyCollectedDueDateReward(9));
  EXPECT_FALSE(data.IsAlreadyCollectedDueDateReward(8));
}

// The marker holds the number of the newly unlocked floor. Choosing another floor leaves it in
// place; choosing that very floor removes the key.
TEST(FloorStateTest, SelectingTheNewlyUnlockedFloorClearsItsMarker) {
  SaveGame game(Tables());
  GameDataManager& data = game.data();
  services::HashedPrefs().SetInt("ReadyUnlockFloor", 6);
  data.SetSelectedFloor(5);
  EXPECT_TRUE(services::HashedPrefs().HasKey("ReadyUnlockFloor"));
  data.SetSelectedFloor(6);
  EXPECT_FALSE(services::HashedPrefs().HasKey("ReadyUnlockFloor"));
  EXPECT_EQ(data.GetSelectedFloor(), 6);
}

// A name needs 2 to 12 UTF-16 units and must not contain a forbidden word. Twelve Korean syllables
// pass although they take 36 bytes in UTF-8, while seven emoji fail because each one is a
// surrogate pair. The last case has a valid length and fails on the word alone.
TEST(FloorStateTest, NicknamesAreCountedInUtf16Units) {
  auto tables = Tables();
  tables["Forbid"] = R"([{"Index":1,"Forbid":"germ"}])";
  SaveGame game(tables);
  GameDataManager& data = game.data();
  const std::pair<const char*, bool> cases[] = {{"A", false},
                                                {"Ab", true},
                                                {"123456789012", true},
                                                {"1234567890123", false},
                                                {"펠리도펠리도펠리도펠리도", true},
                                                {"😀😀😀😀😀😀😀", false},  // 14 units
                                                {"a germ", false}};
  for (const auto& [name, accepted] : cases) EXPECT_EQ(data.SetNickname(name), accepted) << name;
  // The refused names that came after this one have not replaced it.
  EXPECT_EQ(data.GetNickname(), "펠리도펠리도펠리도펠리도");
}

// Attendance goes by calendar day, not by 24 hours: a collection at 23:59 opens again one minute
// later.
TEST(FloorStateTest, AttendanceComesBackAtMidnightAfterTheLastCollection) {
  SaveGame game(Tables());
  AttendanceSaveData& attendance = game.data()._AttendanceData;
  // Asking for index 3 of an empty list grows it to four zeros, as the next check shows, so
  // reading here also changes the saved block.
  EXPECT_EQ(attendance.GetAttendIndex(3), 0);
  EXPECT_EQ(attendance.AttendIndexs, std::vector<int>(4, 0));
  EXPECT_TRUE(attendance.IsAttendable(0));
  game.clock().Set(DateTime::From(2030, 5, 15, 23, 59));
  attendance.SetLastAttendDate(0, ServerNow());
  EXPECT_FALSE(attendance.IsAttendable(0));
  game.clock().Set(DateTime::From(2030, 5, 16));
  EXPECT_TRUE(attendance.IsAttendable(0));
  EXPECT_EQ(attendance.LastAttends[0], "2030-05-15T23:59:00");
}

}  // namespace
}  // namespace pellido
