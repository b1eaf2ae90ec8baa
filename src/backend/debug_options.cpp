/*
 * Fills the debug console with a tester's values and actions, and carries out an action when it is
 * pressed. The console edits the fields of DebugOptions directly, and the actions read them at the
 * press. Before numbers reach the save or the run, they are checked against the registered ranges,
 * the data tables or both. A refusal goes to the log and to the console's line and leaves the
 * state as it was. Where a change shows on a screen that is open, the action redraws it.
 */
#include "backend/debug_options.h"

#include "backend/backend_manager.h"
#include "backend/crash_report_manager.h"
#include "backend/server_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_choose_performance_panel.h"
#include "battle/units/player_manager.h"
#include "event/ui_event_surgery_panel.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_select_panel.h"
#include "lobby/missions/ui_mission_panel.h"

namespace pellido {
namespace {

using Range = DebugConsole::Range;

constexpr int kEventToolCount = 3;
// For example, 12034 is stage 34 of season 12. The range has gaps that the tables do not fill, so
// ResetTileMap also looks the stage up.
constexpr Range kEventStages{1001, 99999};  // season × 1000 + stage
constexpr Range kToolAmounts{-9999, 9999};
constexpr Range kMovements{0, 999};
constexpr Range kExperience{0, 9'999'999};
constexpr Range kMissionProgress{0, 9'999'999};
constexpr Range kAchievementSteps{1, 99};  // the step is the last three digits of a row below the next kind
constexpr Range kGameSpeeds{0, 10};
constexpr Range kMinutes{0, 59}, kSeconds{0, 59};

// Gives the smallest and largest key of a table as a console range. Keys in between may be
// missing, which is why actions still look the chosen key up.
template <class Row>
Range KeysOf(const TableOf<Row>& table) {
  Range keys{1, 0};  // holds nothing while the table is empty
  for (const auto& [key, row] : table) {
    // The first key replaces the minimum outright; otherwise the starting 1 would survive in a
    // table that begins higher. With keys 205 and 101 the range goes from {1, 0} to {205, 205} and
    // then to {101, 205}.
    keys.min = keys.min > keys.max ? static_cast<float>(key) : std::min(keys.min, static_cast<float>(key));
    keys.max = std::max(keys.max, static_cast<float>(key));
  }
  return keys;
}

// Returns false so that a check can refuse and fail in one expression. The text it leaves in the
// console also stops the action wrapper from reporting success.
bool Refuse(const std::string& reason) {
  Log::Warning("Debug option refused: {}", reason);
  Console().Report(reason);
  return false;
}

const DataManager& Data() { return DataManager::getInstance(); }
GameDataManager& Save() { return GameDataManager::getInstance(); }
// A reference into the live save, so what the actions write through it takes effect at once.
EventSaveData& Event() { return Save()._EventSaveData; }

// The screen only when it is on show: a screen out of sight redraws itself as it opens.
template <class T>
T* ShownPanel(ePanelId id) {
  // The UI manager may not exist when an option is used, so it is looked up without being
  // required. Callers treat null as nothing to redraw.
  UIManager* ui = UIManager::FindInstance();
  T* panel = ui ? ui->GetUIPanel<T>(id) : nullptr;
  return panel && panel->node().IsShown() ? panel : nullptr;
}

bool IsCurrentPanel(ePanelId id) {
  const UIManager* ui = UIManager::FindInstance();
  return ui && ui->GetNowPanelId() == id;
}

void RefreshEventScreen(bool isSmooth) {
  if (auto* screen = ShownPanel<UIEventSurgeryPanel>(ePanelId::EventSurgery)) screen->Refresh(isSmooth);
}

void RefreshMissionScreen() {
  if (auto* screen = ShownPanel<UIMissionPanel>(ePanelId::Mission)) screen->Refresh();
}

void RefreshEquipmentList() {
  if (auto* screen = ShownPanel<UIEquipmentSelectPanel>(ePanelId::EquipmentSelect)) screen->RefreshEquipmentList();
}

// The run's managers live in the main scene; a run action outside a run would open its screens over the lobby.
IngameManager* Run() {
  // The manager alone is not enough: it can exist before the run has started, so the flag is
  // checked too.
  IngameManager* run = IngameManager::FindInstance();
  return run && run->_IsGameStart ? run : nullptr;
}

}  // namespace

// The ranges are worked out once, here, from the data tables, so the tables must be loaded by now.
// On an empty table KeysOf returns a range that accepts nothing.
void DebugOptions::OnCreated() {
  DebugConsole& console = Console();
  // Each press answers in the console's line, so that an old refusal never stands beside a later success.
  const auto action = [&](std::string name, void (DebugOptions::*step)()) {
    // The name and the member pointer are captured by copy, because the helper and its arguments
    // are gone by the time somebody presses the button.
    console.AddAction(*this, name, [this, step, name] {
      Console().Report("");
      (this->*step)();
      // The line was emptied before the step, so text in it now is the step's own refusal and must
      // not be replaced by "done".
      if (Console().LastReport().empty()) Console().Report(name + ": done");
    });
  };
  const DataManager& data = Data();
  // Takes floors to be numbered from 1 upward, so a table of 20 rows gives 1 to 20. UnlockFloor
  // still looks the floor up.
  const Range floors{1, static_cast<float>(data._DicFloorInfoData.size())};

  console.AddHeading(*this, "Event board");
  AddValue("EventTileMapIndex", EventTileMapIndex, kEventStages);
  // The tools count from 0, so three of them give the range 0 to 2.
  AddValue("EventUseItemIndex", EventUseItemIndex, {0, kEventToolCount - 1});
  AddValue("EventUseItemAmount", EventUseItemAmount, kToolAmounts);
  AddValue("EventStageMovement", EventStageMovement, kMovements);
  action("ResetTileMap", &DebugOptions::ResetTileMap);
  action("AddEventUseItem", &DebugOptions::AddEventUseItem);
  action("SetEventMovement", &DebugOptions::SetEventMovement);

  console.AddHeading(*this, "Progress");
  AddValue("SelectFloor", SelectFloor, floors);
  AddValue("SelectLevel", SelectLevel, {1, KeysOf(data._DicLevelData).max});
  AddValue("SelectExp", SelectExp, kExperience);
  action("TutorialSkip", &DebugOptions::TutorialSkip);
  action("UnlockFloor", &DebugOptions::UnlockFloor);
  action("SetPlayerLevel", &DebugOptions::SetPlayerLevel);
  action("SetPlayerExp", &DebugOptions::SetPlayerExp);
  action("AddPlayerExp", &DebugOptions::AddPlayerExp);

  console.AddHeading(*this, "Missions");
  // Neither 0 nor Max is offered as a kind. If Max were 8, the choices would be 1 to 7.
  AddValue("DailyMissionType", DailyMissionType, {1, static_cast<float>(eDailyMission::Max) - 1});
  AddValue("DailyMissionValue", DailyMissionValue, kMissionProgress);
  AddValue("AchievementType", AchievementType, {1, static_cast<float>(eAchievement::Max) - 1});
  AddValue("AchievementValue", AchievementValue, kMissionProgress);
  AddValue("AchievementLevel", AchievementLevel, kAchievementSteps);
  action("SetDailyMissionValue", &DebugOptions::SetDailyMissionValue);
  action("ResetDailyMissionValue", &DebugOptions::ResetDailyMissionValue);
  action("SetAchievementValue", &DebugOptions::SetAchievementValue);
  action("ResetAchievementValue", &DebugOptions::ResetAchievementValue);
  action("SetAchievementIndex", &DebugOptions::SetAchievementIndex);

  console.AddHeading(*this, "Equipment");
  const Range pieces = KeysOf(data._DicEquipmentData), grades = KeysOf(data._DicEquipmentLevelData);
  float topLevel = 1;
  // The console needs one range whatever grade is selected, so it gets the highest level of all
  // grades. SetEquipmentLevel then applies the limit of the chosen grade.
  for (const auto& [grade, row] : data._DicEquipmentLevelData) topLevel = std::max(topLevel, float(row.MaxLevel));
  AddValue("GiveEquipmentIndex", GiveEquipmentIndex, pieces);
  AddValue("GiveEquipmentGrade", GiveEquipmentGrade, grades);
  AddValue("SelectEquipmentIndex", SelectEquipmentIndex, pieces);
  AddValue("SelectEquipmentGrade", SelectEquipmentGrade, grades);
  AddValue("SelectEquipmentLevel", SelectEquipmentLevel, {1, topLevel});
  action("AddEquipment", &DebugOptions::AddEquipment);
  action("SetEquipmentLevel", &DebugOptions::SetEquipmentLevel);

  console.AddHeading(*this, "Run");
  console.AddValue(*this, "GameSpeed", GameSpeed, kGameSpeeds);
  // GameSpeed does not go through AddValue, so its range has to be entered here as well, under the
  // same name, for Holds to find it.
  ranges_.Add("GameSpeed", kGameSpeeds);
  AddValue("CurrentGameMin", CurrentGameMin, kMinutes);
  AddValue("CurrentGameSec", CurrentGameSec, kSeconds);
  float topPerkLevel = 1;
  for (const auto& [key, row] : data._DicPerformanceInfoData) topPerkLevel = std::max(topPerkLevel, float(row.Level));
  AddValue("PerformanceIndex", PerformanceIndex, KeysOf(data._DicPerformanceConditionData));
  AddValue("PerformanceLevel", PerformanceLevel, {0, topPerkLevel});
  action("SetGameSpeed", &DebugOptions::SetGameSpeed);
  action("SetInGameTimer", &DebugOptions::SetInGameTimer);
  action("PlayerFireBlockMode", &DebugOptions::PlayerFireBlockMode);
  action("PlayerInvincibleMode", &DebugOptions::PlayerInvincibleMode);
  action("AddPerformance", &DebugOptions::AddPerformance);
  action("OpenPerformance", &DebugOptions::OpenPerformance);
  action("RefreshPerformance", &DebugOptions::RefreshPerformance);
  action("OpenPerformanceToken", &DebugOptions::OpenPerformanceToken);
  action("KillAllEnemy", &DebugOptions::KillAllEnemy);
  action("KillAllBoss", &DebugOptions::KillAllBoss);

  console.AddHeading(*this, "Crash reports and backend");
  action("ForceThrowException", &DebugOptions::ForceThrowException);
  action("ForceBackendGameInfoRowAdd", &DebugOptions::ForceBackendGameInfoRowAdd);
}

// The range is stored first because the name is moved away in the second call. The console keeps
// working on the field itself, which is why the value comes in by reference.
void DebugOptions::AddValue(std::string name, int& value, Range range) {
  ranges_.Add(name, range);
  Console().AddValue(*this, std::move(name), value, range);
}

// The name must be spelled exactly as it was registered. With 20 floors, a SelectFloor of 0 is
// refused as outside 1 to 20. The comparison is made in float, which is exact for whole numbers up
// to 16,777,216 and so covers the widest fixed range, 9,999,999.
bool DebugOptions::Holds(std::string_view name, float value) const {
  const Range& range = ranges_.At(std::string(name));
  if (range.Holds(value)) return true;
  return Refuse(fmt::format("{} {} is outside {} to {}; nothing changed", name, value, range.min, range.max));
}

// --- The event board

void DebugOptions::ResetTileMap() {
  if (!Holds("EventTileMapIndex", EventTileMapIndex)) return;
  if (!Data()._DicEventSurgeryData.Contains(EventTileMapIndex))
    return void(Refuse(fmt::format("No event stage {} in the tables", EventTileMapIndex)));
  // The saved board is reset before the screen, so that the redraw below works from the new state.
  Event().ResetTileMap(EventTileMapIndex);
  if (auto* screen = ShownPanel<UIEventSurgeryPanel>(ePanelId::EventSurgery)) {
    screen->ResetTileMap();
    screen->Refresh(true);
  }
}

void DebugOptions::AddEventUseItem() {
  // The second value is not checked once the first has failed, so the console shows the first
  // refusal and it is not overwritten.
  if (!Holds("EventUseItemIndex", EventUseItemIndex) || !Holds("EventUseItemAmount", EventUseItemAmount)) return;
  // A tester's minus may take tools away, but never below none.
  if (Event().GetItemAmount(EventUseItemIndex) + EventUseItemAmount < 0)
    return void(
        Refuse(fmt::format("Tool {} has only {}", EventUseItemIndex, Event().GetItemAmount(EventUseItemIndex))));
  // With 3 tools in hand, an amount of -3 gets here and leaves none, while -4 was turned away
  // above.
  Event().AddItemAmount(EventUseItemIndex, EventUseItemAmount);
  RefreshEventScreen(false);
}

void DebugOptions::SetEventMovement() {
  if (!Holds("EventStageMovement", EventStageMovement)) return;
  // Sets the movement to the given number, unlike the tool amount, which is added to what is
  // there.
  Event().CurrentEventMovement = EventStageMovement;
  RefreshEventScreen(false);
}

// --- Progress

void DebugOptions::TutorialSkip() {
  GameDataManager& save = Save();
  save._TutorialData.RateUsPopup = 2;
  save._TutorialData.EquipTutoLevel = 2;
  save._TutorialData.GrowthTutoLevel = 2;
  save._TutorialData.PrologLevel = 6;
  save._SaveData.SelectedFloor = 1;
  // The tutorial steps and the selected floor are saved before the game leaves for the splash
  // screen.
  save.SaveGameDataAll();
  ServerManager::getInstance().GoToSplash();
}

void DebugOptions::UnlockFloor() {
  if (!Holds("SelectFloor", SelectFloor)) return;
  if (!Data()._DicFloorInfoData.Contains(SelectFloor))
    return void(Refuse(fmt::format("No floor {} in the tables", SelectFloor)));
  constexpr int kLastWave = 11;  // a whole floor behind it counts as cleared
  Save().SetUnlockedFloor(SelectFloor);
  // Choosing floor 5 unlocks floor 5 and records wave 11 as cleared on floor 4, so the floor
  // before it does not look unfinished.
  Save().SetClearedWave(SelectFloor - 1, kLastWave);
}

void DebugOptions::SetPlayerLevel() {
  if (!Holds("SelectLevel", SelectLevel)) return;
  if (!Data()._DicLevelData.Contains(SelectLevel))
    return void(Refuse(fmt::format("No account level {} in the tables", SelectLevel)));
  // Only the level changes; the experience stays as it was and has its own actions.
  Save()._SaveData.Level = SelectLevel;
}

void DebugOptions::SetPlayerExp() {
  if (Holds("SelectExp", SelectExp)) Save()._SaveData.Exp = SelectExp;
}

void DebugOptions::AddPlayerExp() {
  // Goes through the item path with the Debug event id, where SetPlayerExp overwrites the stored
  // number directly.
  if (Holds("SelectExp", SelectExp)) Save().AddItem(eItem::Exp, SelectExp, eGAEventId::Debug);
}

// --- Missions

namespace {

// Points into the live save, so callers can change the mission in place. On null the refusal has
// already been reported and the caller only has to return.
MissionSaveData* DailyMission(int type) {
  MissionSaveData* mission = Save()._DailyMissions.Find(static_cast<eDailyMission>(type));
  if (!mission) Refuse(fmt::format("The save holds no daily mission of kind {}", type));
  return mission;
}

MissionSaveData* Achievement(int type) {
  MissionSaveData* mission = Save()._Achievements.Find(static_cast<eAchievement>(type));
  if (!mission) Refuse(fmt::format("The save holds no achievement of kind {}", type));
  return mission;
}

}  // namespace

void DebugOptions::SetDailyMissionValue() {
  if (!Holds("DailyMissionType", DailyMissionType) || !Holds("DailyMissionValue", DailyMissionValue)) return;
  // Called just for its check. The number itself goes through SetMissionValue, which takes the
  // kind and not the pointer.
  if (!DailyMission(DailyMissionType)) return;
  Save().SetMissionValue(static_cast<eDailyMission>(DailyMissionType), DailyMissionValue);
  RefreshMissionScreen();
}

void DebugOptions::ResetDailyMissionValue() {
  if (!Holds("DailyMissionType", DailyMissionType)) return;
  MissionSaveData* mission = DailyMission(DailyMissionType);
  if (!mission) return;
  // Clears the achieved mark only; the progress number is left as it is.
  mission->IsAchieve = false;
  RefreshMissionScreen();
}

void DebugOptions::SetAchievementValue() {
  if (!Holds("AchievementType", AchievementType) || !Holds("AchievementValue", AchievementValue)) return;
  if (!Achievement(AchievementType)) return;
  // The cast to eAchievement matters, as the daily missions use the same method name with their
  // own enum.
  Save().SetMissionValue(static_cast<eAchievement>(AchievementType), AchievementValue);
  RefreshMissionScreen();
}

void DebugOptions::ResetAchievementValue() {
  if (!Holds("AchievementType", AchievementType)) return;
  MissionSaveData* mission = Achievement(AchievementType);
  if (!mission) return;
  mission->IsAchieve = false;
  RefreshMissionScreen();
}

void DebugOptions::SetAchievementIndex() {
  if (!Holds("AchievementType", AchievementType) || !Holds("AchievementLevel", AchievementLevel)) return;
  MissionSaveData* mission = Achievement(AchievementType);
  if (!mission) return;
  // Whole-number division drops the last three digits and keeps the kind. An index of 3007 with a
  // level of 12 becomes 3 * 1000 + 12 = 3012.
  const int index = mission->Index / 1000 * 1000 + AchievementLevel;
  // The mission screen reads the row of the step it shows.
  if (!Data()._DicMissionData.Contains(index))
    return void(Refuse(fmt::format("No achievement step {} in the tables", index)));
  // Written only after the lookup, so a refused step leaves the achievement where it was.
  mission->Index = index;
  RefreshMissionScreen();
}

// --- Equipment

void DebugOptions::AddEquipment() {
  // No range check is needed here, since the lookup accepts exactly the keys that exist.
  const EquipmentData* row = Data()._DicEquipmentData.Find(GiveEquipmentIndex);
  if (!row) return void(Refuse(fmt::format("No equipment {} in the tables", GiveEquipmentIndex)));
  if (!Data()._DicEquipmentLevelData.Contains(GiveEquipmentGrade))
    return void(Refuse(fmt::format("No equipment grade {} in the tables", GiveEquipmentGrade)));
  // Adds a single piece. The equipment and its grade travel inside the item, as the item kind is
  // the same for all equipment.
  Save().AddItem(Item(eItem::Equipment, 1, row->Index, GiveEquipmentGrade), eGAEventId::Debug);
  RefreshEquipmentList();
}

void DebugOptions::SetEquipmentLevel() {
  if (!Data()._DicEquipmentData.Contains(SelectEquipmentIndex))
    return void(Refuse(fmt::format("No equipment {} in the tables", SelectEquipmentIndex)));
  const EquipmentLevelData* grade = Data()._DicEquipmentLevelData.Find(SelectEquipmentGrade);
  if (!grade) return void(Refuse(fmt::format("No equipment grade {} in the tables", SelectEquipmentGrade)));
  // The console's range reaches to the top level of the best grade. If that is 40 and this grade
  // ends at 20, level 30 passes the console and is stopped here.
  if (SelectEquipmentLevel < 1 || SelectEquipmentLevel > grade->MaxLevel)
    return void(Refuse(fmt::format("Grade {} goes from level 1 to {}", SelectEquipmentGrade, grade->MaxLevel)));
  Save().LevelSetEquipment(SelectEquipmentIndex, SelectEquipmentGrade, SelectEquipmentLevel);
  RefreshEquipmentList();
}

// --- The run

void DebugOptions::SetGameSpeed() {
  if (!Holds("GameSpeed", GameSpeed)) return;
  // A scale of exactly 0 would stop the routines and divide by the frame time; the run's own freeze is as still.
  Time().scale = GameSpeed > 0 ? GameSpeed : IngameManager::kFrozenTimeScale;
}

void DebugOptions::SetInGameTimer() {
  if (!Holds("CurrentGameMin", CurrentGameMin) || !Holds("CurrentGameSec", CurrentGameSec)) return;
  // Outside a run the pointer is null and control falls through to the refusal.
  if (IngameManager* run = Run()) return run->SetGameTimer(CurrentGameMin, CurrentGameSec);
  Refuse("The run clock runs only in a run");
}

void DebugOptions::PlayerFireBlockMode() {
  if (PlayerManager* players = PlayerManager::FindInstance()) players->GetPlayer().AttackBlockMode();
}

void DebugOptions::PlayerInvincibleMode() {
  if (PlayerManager* players = PlayerManager::FindInstance()) players->GetPlayer().InvincibleMode();
}

void DebugOptions::AddPerformance() {
  const DataManager& data = Data();
  // The first table is keyed by the perk alone, the second by perk and level together, so a known
  // perk with a level it does not have is refused too. The tables come before the run check, so
  // wrong numbers are reported even in the lobby.
  if (!data._DicPerformanceConditionData.Contains(PerformanceIndex) ||
      !data._DicPerformanceInfoData.Contains(PerformanceInfoData::KeyOf(PerformanceIndex, PerformanceLevel)))
    return void(Refuse(fmt::format("No perk {} of level {} in the tables", PerformanceIndex, PerformanceLevel)));
  if (!Run()) return void(Refuse("Perks are given only in a run"));
  PlayerManager::getInstance().ChoosePerformance(PerformanceIndex, PerformanceLevel);
}

void DebugOptions::OpenPerformance() {
  IngameManager* run = Run();
  if (!run) return void(Refuse("The perk choice opens only in a run"));
  // While the choice is already on screen, a second press must not start another one on top of it.
  if (!IsCurrentPanel(ePanelId::ChoosePerformance)) run->StartPerformance(true);
}

void DebugOptions::RefreshPerformance() {
  // There is only something to refresh while the perk choice is the current panel, and it must
  // also be on show.
  if (!IsCurrentPanel(ePanelId::ChoosePerformance)) return;
  if (auto* choice = ShownPanel<UIChoosePerformanceScreen>(ePanelId::ChoosePerformance)) choice->RefreshPerformance();
}

void DebugOptions::OpenPerformanceToken() {
  IngameManager* run = Run();
  if (!run) return void(Refuse("The token roulette opens only in a run"));
  // The same guard as for the perk choice: an open roulette is not started again.
  if (!IsCurrentPanel(ePanelId::TokenPerformance)) run->StartPerformanceToken();
}

void DebugOptions::KillAllEnemy() {
  if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->EnemyAllKill();
}

void DebugOptions::KillAllBoss() {
  if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->EnemyBossKill();
}

// --- Crash reports and the backend

void DebugOptions::ForceThrowException() { CrashReportManager::getInstance().ForceThrowException(); }

// Calls the insert directly, past the network and sign-in checks of SaveTable and past the search
// for an existing row. Each press that succeeds therefore adds one more row, and later saves go to
// the newest.
void DebugOptions::ForceBackendGameInfoRowAdd() {
  using Quenda::Backend::BackendManager;
  const std::optional<GameDataManager::Param> param = Save().GetGameDataParamToBackupRemotely();
  BackendManager* backend = BackendManager::FindInstance();
  if (!param || !backend) return void(Refuse("No saved state to insert yet"));
  // The call blocks until the service has answered. A failure comes back as the status and error
  // codes joined by a colon, and is shown in the confirm panel if there is one.
  backend->SaveTableSync_Insert("GameData", *param, [](bool isSuccess, const std::string& message) {
    if (isSuccess) return;
    UIManager* ui = UIManager::FindInstance();
    if (auto* confirm = ui ? ui->GetUIPanel<UIConfirmPanel>(ePanelId::Confirm) : nullptr)
      confirm->OpenPanelSingle("", message, nullptr);
  });
}

}  // namespace pellido
