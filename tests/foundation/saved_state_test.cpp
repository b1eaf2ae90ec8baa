/*
 * Checks how the saved state travels between the fields of GameDataManager, the JSON texts in the
 * preference store and the row made for remote backup. Loading has to come first: until the blocks
 * are read, a full save writes nothing and no row is made. Most tests change fields, save, and
 * then look at the stored texts or load them again. The last test works on a real database file
 * and kills a child process while it saves, using Stamp and Stamps to tell whether the blocks on
 * disk come from a single save.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <thread>

#include "foundation/save/game_data_manager.h"
#include "services/preferences/preference_store.h"
#include "support/game.h"

namespace pellido {
namespace {

using services::PlayerPrefs;

// Reads the blocks into the current manager. A Game or Driver has to be alive, and after a
// relaunch this must be called again instead of using the old reference.
GameDataManager& Loaded() {
  GameDataManager& data = GameDataManager::getInstance();
  data.GetGameDataAll();
  return data;
}

// Sets no part and no sub abilities, because these tests only store and compare pieces and never
// wear them.
Equipment Piece(std::string key, int index, int grade) {
  Equipment piece;
  piece.Key = std::move(key);
  piece.Index = index;
  piece.Grade = grade;
  piece.MainAbility = 1;
  return piece;
}

// The first half reads an empty store and so gets the defaults; the second half reads what the
// first one saved.
TEST(SavedStateTest, AFirstStartHasTheDefaultsAndARelaunchGetsBackWhatWasSaved) {
  Game game;
  GameDataManager& data = Loaded();
  EXPECT_EQ(data._UnlockedSkins, std::vector<int>{1001});
  EXPECT_EQ(data._SaveData.Ap, 30);
  EXPECT_EQ(data._SaveData.UnlockedFloor, 1);
  EXPECT_EQ(data._TutorialData.FirstStart, 1);
  EXPECT_TRUE(GameDataManager::_IsPulled());

  data._SaveData.Gold = 1234;
  // Two to the power of 40 does not fit in 32 bits, so the play time survives only if it is
  // written and read as a 64-bit number.
  data._SaveData.PlayTime = int64_t{1} << 40;
  // The dictionary key and the piece's own Key must agree, because only the values are written and
  // the keys are rebuilt from them.
  data._Equipment.Add("H2612000001", Piece("H2612000001", 10101, 2));
  // 0.5 has an exact binary form, so the value read back can be compared for equality.
  data._SettingData.VolumeBgm = 0.5f;
  data.SaveGameDataAll();
  game.Relaunch();

  GameDataManager& again = Loaded();
  EXPECT_EQ(again._SaveData.Gold, 1234);
  EXPECT_EQ(again._SaveData.PlayTime, int64_t{1} << 40);
  ASSERT_TRUE(again._Equipment.Contains("H2612000001"));
  EXPECT_EQ(again._Equipment.At("H2612000001").Grade, 2);
  EXPECT_EQ(again._SettingData.VolumeBgm, 0.5f);
}

// Fixes the stored format: field names, their order, and how numbers and lists look as text. A
// renamed field would no longer find its value in existing saves, so a failure here means that
// stored data is affected.
TEST(SavedStateTest, BlocksAreWrittenAsTheirFieldsInOrder) {
  Game game;
  GameDataManager& data = Loaded();
  // W1 goes in before A2, so sorting by key would give a different order from the one expected at
  // the end.
  data._Equipment.Add("W1", Piece("W1", 20101, 1));
  data._Equipment.Add("A2", Piece("A2", 30101, 3));
  data.SaveGameDataAll();

  EXPECT_THAT(PlayerPrefs().GetString("SaveData"),
              testing::StartsWith(R"({"Gold":0,"Gem":0,"PaidGem":0,"Nickname":"Doctor","Skin":1001,"Level":1,)"));
  EXPECT_THAT(PlayerPrefs().GetString("SaveData"), testing::EndsWith(R"("PlayTime":0,)"
                                                                     R"("NormalEquipmentTicket":0,)"
                                                                     R"("SpecialEquipmentTicket":0,)"
                                                                     R"("ScrollNormalSkillUp":0,)"
                                                                     R"("ScrollSpecialSkillUp":0,)"
                                                                     R"("ScrollHairPart":0,"ScrollWeaponPart":0,)"
                                                                     R"("ScrollAccessoryPart":0,"ScrollTopPart":0,)"
                                                                     R"("ScrollPantsPart":0,"ScrollShoesPart":0,)"
                                                                     R"("DailyUpdate":""})"));
  EXPECT_EQ(PlayerPrefs().GetString("SettingData"),
            R"({"EnableDamage":true,"EnableJoystick":true,"EnableVibration":true,"EnableNotice":true,)"
            R"("VolumeBgm":0.35,"VolumeSfx":0.85,"PlayStoryAll":true,"PlayStoryList":[]})");
  // A list or dictionary block is wrapped in an object with the single member Target, while a
  // plain block is written as its own fields.
  EXPECT_EQ(PlayerPrefs().GetString("SaveUnlockedSkins"), R"({"Target":[1001]})");
  EXPECT_THAT(PlayerPrefs().GetString("SaveEquipment"), testing::StartsWith(R"({"Target":[{"Key":"W1","Index":20101)"));

  // Read back, a dictionary block is keyed by each value's own key, in the order written.
  const auto row = data.GetGameDataParamToBackupRemotely();
  ASSERT_TRUE(row);
  // The row carries 16 of the 20 blocks; the other four stay on the device.
  EXPECT_EQ(row->size(), 16u);
  EXPECT_EQ(row->begin()->first, "SaveData");
  EXPECT_EQ(row->At("SaveEquipment"), PlayerPrefs().GetString("SaveEquipment"));
  // With the flag down, Loaded reads the stored texts again, so the order checked below comes from
  // the store and not from the entries added above.
  GameDataManager::_IsPulled() = false;
  Loaded();
  std::vector<std::string> keys;
  for (const auto& [key, piece] : data._Equipment) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"W1", "A2"}));
}

// Covers three kinds of text: one with members missing, one with a member the code does not know,
// and one whose content has the wrong type. Only the last is unreadable, and it must not stop the
// other blocks from loading.
TEST(SavedStateTest, OlderAndNewerTextsLoadAndAnUnreadableOneIsKeptAside) {
  Game game;
  PlayerPrefs().SetString("SaveData", R"({"Gold":5})");
  PlayerPrefs().SetString("SaveShopEtc", R"({"FreeGemAdsTime":"","FutureField":[1,2]})");
  PlayerPrefs().SetString("SaveGrowth", R"({"Target":["not a number"]})");
  // The error has to be announced before the load that logs it.
  game.ExpectError("SaveGrowth");
  EXPECT_TRUE(GameDataManager::getInstance().IsPrevUser());

  GameDataManager& data = Loaded();
  EXPECT_EQ(data._SaveData.Gold, 5);
  EXPECT_EQ(data._SaveData.Ap, 30);  // missing members keep their defaults
  EXPECT_EQ(data._ShopEtcData.SpecialEquipmentBoxDrawCount, 10);
  EXPECT_TRUE(data._Growth.empty());
  // The text is kept word for word under the block's key with _Unreadable added, so the next save
  // of the now empty block cannot destroy it.
  EXPECT_EQ(PlayerPrefs().GetString("SaveGrowth_Unreadable"), R"({"Target":["not a number"]})");
  EXPECT_TRUE(GameDataManager::_IsPulled());

  data.SaveGameDataAll();
  EXPECT_FALSE(data.IsPrevUser());
  // Unknown members are not carried along: they are gone after the first save.
  EXPECT_EQ(PlayerPrefs().GetString("SaveShopEtc").find("FutureField"), std::string::npos);
  EXPECT_EQ(PlayerPrefs().GetString("SaveGrowth_Unreadable"), R"({"Target":["not a number"]})");
}

// Before loading, memory holds only defaults, and a full save would put them over the player's
// stored progress. Settings have their own save call, which works without the blocks being read.
TEST(SavedStateTest, NothingIsSavedBeforeTheBlocksAreReadExceptTheSettings) {
  Game game;
  GameDataManager& data = GameDataManager::getInstance();
  data.SaveGameDataAll();
  EXPECT_FALSE(PlayerPrefs().HasKey("SaveData"));
  EXPECT_FALSE(data.GetGameDataParamToBackupRemotely());
  data.SaveGameDataSetting();
  EXPECT_TRUE(PlayerPrefs().HasKey("SettingData"));
}

// Replacing is all or nothing. The columns are read completely before any block changes, so a row
// that is missing, incomplete or broken leaves memory as it was and answers false.
TEST(SavedStateTest, ARowReplacesTheBlocksOnlyWhenAllSixteenColumnsRead) {
  Game game;
  GameDataManager& data = Loaded();
  data._SaveData.Gold = 10;
  data._EquipmentSelect.HairPartKey = "H1";
  GameDataManager::Param row = *data.GetGameDataParamToBackupRemotely();
  row.At("SaveData") = R"({"Gold":999,"Level":4})";
  row.At("SaveGrowth") = "";
  // Set in memory after the row was taken, so the checks can tell a kept block from a replaced
  // one: it survives the refused rows and is emptied by the accepted one.
  data._Growth = {201001};

  // Starts without a value, so the first check also proves that the callback was called.
  std::optional<bool> answer;
  const auto answered = [&](bool isSuccess) { answer = isSuccess; };

  GameDataManager::Param missing = row;
  missing.Remove("EventMissions");
  data.OverrideLocalSaveData(missing, answered);
  EXPECT_EQ(answer, false);
  data.OverrideLocalSaveData(std::nullopt, answered);
  EXPECT_EQ(answer, false);

  GameDataManager::Param broken = row;
  // The index is text where a number is needed. Every other column is good, which makes this one
  // the sole reason for refusal.
  broken.At("EventMissions") = R"({"Target":[{"Index":"x"}]})";
  game.ExpectError("saved row");
  data.OverrideLocalSaveData(broken, answered);
  EXPECT_EQ(answer, false);
  EXPECT_EQ(data._SaveData.Gold, 10);  // the good columns before the bad one changed nothing either
  EXPECT_EQ(data._Growth, std::vector<int>{201001});

  data.OverrideLocalSaveData(row, answered);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(data._SaveData.Gold, 999);
  EXPECT_EQ(data._SaveData.Level, 4);
  EXPECT_TRUE(data._Growth.empty());                                              // an empty column is an empty block
  EXPECT_EQ(data._EquipmentSelect.HairPartKey, "H1");                             // device-only blocks stay
  EXPECT_EQ(PlayerPrefs().GetString("SaveData").find("999"), std::string::npos);  // nothing written yet
}

// Clearing has to reach both the store and memory. If only the store were emptied, the old
// account's gold could still be saved or uploaded under the next one. The viewed marks are kept in
// both places.
TEST(SavedStateTest, ClearingTheLocalDataForgetsTheAccountButNotTheViewedMarks) {
  Game game;
  GameDataManager& data = Loaded();
  data._SaveData.Gold = 50;
  data._ViewSkinIndex = {1002};
  data._UnlockedSkins = {1001, 1002};
  data.SaveGameDataAll();

  data.ClearLocalSaveData();
  EXPECT_FALSE(PlayerPrefs().HasKey("SaveData"));
  EXPECT_FALSE(PlayerPrefs().HasKey("SettingData"));
  EXPECT_TRUE(PlayerPrefs().HasKey("SaveViewSkinKey"));
  // What the old account had must not be uploaded over the next one.
  EXPECT_EQ(data._SaveData.Gold, 0);
  EXPECT_EQ(data._UnlockedSkins, std::vector<int>{1001});
  EXPECT_EQ(data._ViewSkinIndex, std::vector<int>{1002});
  // With the flag down, no backup row can be made until the blocks are loaded again.
  EXPECT_FALSE(GameDataManager::_IsPulled());
  EXPECT_FALSE(data.GetGameDataParamToBackupRemotely());
}

// Puts the same number into every one of the 20 blocks.
void Stamp(GameDataManager& data, int n) {
  const std::string text = std::to_string(n);
  data._SaveData.Gold = n;
  data._TutorialData.RateUsPopup = n;
  // Each dictionary is emptied before its entry is added. Entries keep the order in which they
  // were added, so a leftover from an earlier number would come first and Stamps would read that
  // one.
  data._Equipment = {};
  // Fifty pieces make this block's text long. Each has grade n, so the first one is enough to tell
  // which save it came from.
  for (int i = 0; i < 50; ++i) data._Equipment.Add(text + "-" + std::to_string(i), Piece(text, n, n));
  data._EquipmentSelect.HairPartKey = text;
  data._ViewEquipmentKey = {text};
  data._ViewSkinIndex = {n};
  data._Growth = {n};
  data._UnlockedSkins = {n};
  data._SettingData.PlayStoryList = {n};
  data._ShopItems = {};
  data._ShopItems.Add(n, ShopItemData(n, 1, ""));
  data._ShopTimers = {};
  data._ShopTimers.Add(n, ShopTimerData(n, DateTime{}, 1, 0));
  data._ShopEtcData.SpecialEquipmentBoxDrawCount = n;
  data._WatchedFloorScenarios = {n};
  data._CollectedFloorRewards = {n};
  data._CollectedDueDateRewards = {n};
  data._AttendanceData.AttendIndexs = {n};
  data._DailyMissions = {};
  data._DailyMissions.Add(eDailyMission::UseAp, MissionSaveData(eMissionType::DailyMission, 102001, 5, n));
  data._Achievements = {};
  data._Achievements.Add(eAchievement::GetSkin, MissionSaveData(eMissionType::Achievement, 204001, 5, n));
  data._EventSaveData.CurrentEventMovement = n;
  data._EventMissions = {};
  EventMissionSaveData mission;
  mission.Index = 102001;
  mission.AchieveValue = n;
  data._EventMissions.Add(mission.Index, mission);
}

// Reads one number from each block that Stamp fills and lets the set merge equal ones: size 1
// means a single save, anything more is a mix. It relies on no block being empty, and a new block
// has to be added both here and in Stamp.
std::set<int> Stamps(const GameDataManager& data) {
  return {data._SaveData.Gold,
          data._TutorialData.RateUsPopup,
          data._Equipment.begin()->second.Grade,
          std::stoi(data._EquipmentSelect.HairPartKey),
          std::stoi(data._ViewEquipmentKey.at(0)),
          data._ViewSkinIndex.at(0),
          data._Growth.at(0),
          data._UnlockedSkins.at(0),
          data._SettingData.PlayStoryList.at(0),
          data._ShopItems.begin()->first,
          data._ShopTimers.begin()->first,
          data._ShopEtcData.SpecialEquipmentBoxDrawCount,
          data._WatchedFloorScenarios.at(0),
          data._CollectedFloorRewards.at(0),
          data._CollectedDueDateRewards.at(0),
          data._AttendanceData.AttendIndexs.at(0),
          data._DailyMissions.begin()->second.AchieveValue,
          data._Achievements.begin()->second.AchieveValue,
          data._EventSaveData.CurrentEventMovement,
          data._EventMissions.begin()->second.AchieveValue};
}

// Each round a child saves without pause and is killed at some point, then the parent loads the
// file and expects every block to carry the same number.
TEST(SavedStateTest, AProcessKilledWhileSavingLeavesOneWholeSave) {
  TempFolder folder;
  const auto file = folder.path() / "preferences.db";
  {
    // This scope ends the Driver before the first fork. From then on parent and child each make
    // their own and open the file themselves.
    Driver driver;
    services::OpenPreferences(file);
    GameDataManager& data = Loaded();
    Stamp(data, 1);
    data.SaveGameDataAll();
  }
  // The fixed seed repeats the same waiting times in every run, though the exact point of each
  // kill still depends on the machine.
  std::mt19937 random(7);
  int last = 1;
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this branch: the loop has no end, so it stops only by the kill or by
    // _exit, and cannot go on to run the parent's checks.
    if (child == 0) {
      // Saves one whole state after another until it is killed.
      close(ready[0]);
      Driver driver;
      services::OpenPreferences(file);
      GameDataManager& data = Loaded();
      const char go = 1;
      // The byte is sent only after loading, so the parent's wait is measured from the start of
      // the saving.
      if (write(ready[1], &go, 1) != 1) _exit(1);
      // Numbers go on from the last one found, so they rise across the rounds and an older state
      // can be recognised.
      for (int n = last + 1;; ++n) {
        Stamp(data, n);
        data.SaveGameDataAll();
      }
    }
    // The kill falls at a random moment of the saving, however long the child took to start.
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    // Waits from 5 up to just under 45 milliseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(5'000 + random() % 40'000));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it no longer writes when the file is opened
    // below.
    waitpid(child, nullptr, 0);

    Driver driver;
    services::OpenPreferences(file);
    const std::set<int> stamps = Stamps(Loaded());
    ASSERT_EQ(stamps.size(), 1u) << "a mix of saves after kill " << round;
    // If the last number was 4, the child began with 5. Finding 4 is fine, because the kill may
    // come before the first save is complete, but 3 would mean that a finished save was lost.
    EXPECT_GE(*stamps.begin(), last);
    last = *stamps.begin();
  }
  EXPECT_GT(last, 1);  // the saves did get through now and then
}

}  // namespace
}  // namespace pellido
