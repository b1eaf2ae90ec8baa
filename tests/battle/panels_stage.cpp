/*
 * Builds the main scene with real battle managers and a small perk table, then offers the steps
 * that tests play a run with. The constructor's callback puts in the fake services, tables,
 * screens and managers, and the references to the managers are bound after that. StartRun, LevelUp
 * and WatchAdvert step the driver until the game has reached the state they promise, while Die
 * returns as soon as the blow has landed.
 */
#include "battle/panels_stage.h"

#include "backend/attribution_manager.h"
#include "backend/external_functions.h"
#include "backend/sdk_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "support/hud_stage.h"
#include "support/shipped_perks.h"

namespace pellido {
namespace {

// Active perks get their row from the shipped weapon perk, and other types get a BulletPower
// percentage written here. That amount grows by 5 a level: 5 at level 1, 10 at level 2, and 0 for
// a bonus at level 0.
void AddPerkLevel(int index, int level, ePerformanceType type, int special = 0) {
  if (type == ePerformanceType::Active) {
    PerformanceInfoData& row = PutShippedWeaponPerk(index, level, "Syringe");
    row.Special = special;
    return;
  }
  PerformanceInfoData& row =
      DataManager::getInstance()._DicPerformanceInfoData[PerformanceInfoData::KeyOf(index, level)];
  row.Index = index;
  row.Level = level;
  row.Status = 1;
  row.Type = type;
  row.Special = special;
  row.LocalKeyTitle = Format("Perk_{0}", index);
  row.LocalKeyExp = Format("Perk_{0}_Exp", index);
  row.Param01 = 5.f * static_cast<float>(level);
  row.AbilityType = eAbilityType::IncreaseStatusPercentage;
  row.AbilityParam = "BulletPower";
  row.ConditionType = eConditionType::StartAbility;
}

void FillPanelTables() {
  // Long waves, so that a test's level-ups come before any boss.
  FillSmallRunTables({.waveSeconds = 60, .levels = 9, .withBoss = false});
  DataManager& tables = DataManager::getInstance();
  GlobalConfig& config = tables._GlobalConfigData;
  config.InvincibleLongTime = 3;
  config.LastOpenFloor = 5;
  config.MaxPlayPerfromanceRefreshCount = kRerollsPerRun;
  config.MaxAdsPerfromanceRefreshCount = kAdvertRunsPerDay;
  config.PerfromanceRefreshGemCost = kRerollGems;
  config.ResurrectionGemCost = kReviveGems;

  using enum ePerformanceType;
  auto& conditions = tables._DicPerformanceConditionData;
  // SpecialLevel has to agree with the rows added below, where level 3 is the one given Special =
  // 1.
  conditions[kPillPerk] = {.Index = kPillPerk,
                           .Status = 1,
                           .Type = Active,
                           .Percentage = 100,
                           .Set = 1,
                           .MaxLevel = 3,
                           .Special = 1,
                           .SpecialLevel = 3,
                           .Equipment = 1};
  // The constructor unlocks and selects floor 1 only, so Floor = 2 puts this perk out of reach.
  conditions[kFarFloorPerk] = {
      .Index = kFarFloorPerk, .Status = 1, .Type = Active, .Percentage = 60, .Set = 2, .MaxLevel = 3, .Floor = 2};
  conditions[kOtherWeaponPerk] = {.Index = kOtherWeaponPerk,
                                  .Status = 1,
                                  .Type = Active,
                                  .Percentage = 60,
                                  .Set = 3,
                                  .MaxLevel = 3,
                                  .Equipment = 1};
  // Shares Set 1 with kPillPerk, which makes the two partners. MaxLevel must match the rows below:
  // two levels here, three for the actives.
  conditions[kVitaminPerk] = {
      .Index = kVitaminPerk, .Status = 1, .Type = Passive, .Percentage = 80, .Set = 1, .MaxLevel = 2};
  conditions[kCandyBonus] = {.Index = kCandyBonus, .Status = 1, .Type = Bonus, .Percentage = 50, .Set = 9};
  for (int level = 1; level <= 3; ++level) {
    // Only level 3 is special: the expression gives 0, 0 and 1 over the loop.
    AddPerkLevel(kPillPerk, level, Active, level == 3 ? 1 : 0);
    AddPerkLevel(kFarFloorPerk, level, Active);
    AddPerkLevel(kOtherWeaponPerk, level, Active);
  }
  for (int level = 1; level <= 2; ++level) AddPerkLevel(kVitaminPerk, level, Passive);
  // A bonus has no levels, so its single row is keyed with level 0.
  AddPerkLevel(kCandyBonus, 0, Bonus);
  PerformanceInfoData& candy = tables._DicPerformanceInfoData[PerformanceInfoData::KeyOf(kCandyBonus, 0)];
  // AddPerkLevel has just made this a BulletPower ability that starts on StartAbility. A bonus
  // heals when chosen instead, so both the type and the condition are overwritten, which must
  // happen after that call.
  candy.AbilityType = eAbilityType::HealPackStatic;
  candy.ConditionType = eConditionType::None;

  FloorInfoData& info = tables._DicFloorInfoData[1];
  info.Floor = 1;
  info.Status = 1;
  info.LocalKey_Title = "Floor/Title_1";
  info.LocalKey_Exp = "Floor/Exp_1";
  info.LocalKey_FinalStart = info.LocalKey_Title;
}

}  // namespace

// Members are initialised in the order the header declares them, so driver and stage come before
// the references. A reference moved above stage would ask for its manager before the callback has
// added it, and player needs players bound first.
PanelStage::PanelStage()
    : stage(driver,
            [](UIManager& ui) {
              // The fakes go in before the managers that work with such services are added.
              fakes::InstallFakeServices();
              // What the start-up scene leaves behind for adverts and analytics.
              Node& managers = Scenes().PersistentRoot().AddChild("Managers");
              managers.AddChild("SDKManager").Add<SDKManager>();
              managers.AddChild("AttributionManager").Add<AttributionManager>();
              managers.AddChild("ExternalFunctions").Add<Quenda::SDK::ExternalFunctions>();
              FillPanelTables();
              ui.AddScreen<TestHud>();  // the HUD is not under test here
              ui.AddScreen<StandInPanel>(ePanelId::PurchaseAp, UIPanel::ePanelType::Popup);
              // Where the result's quick links lead, beside the real shop.
              for (const ePanelId id : {ePanelId::Growth, ePanelId::EquipmentSelect})
                ui.AddScreen<StandInPanel>(id, UIPanel::ePanelType::Panel);
              // The managers hang beside the UI node, under the same parent, and not inside the
              // UI.
              Node& root = *ui.node().parent();
              root.AddChild("ObjectManager").Add<ObjectManager>();
              root.AddChild("EnemyManager").Add<EnemyManager>();
              root.AddChild("PlayerManager").Add<PlayerManager>();
              root.AddChild("IngameManager").Add<IngameManager>();
            }),
      ingame(IngameManager::getInstance()),
      players(PlayerManager::getInstance()),
      player(players.GetPlayer()),
      save(GameDataManager::getInstance()),
      fakes(fakes::FakeServices()) {
  // Set before Settle, so that the first settled frames already belong to floor 1.
  save._SaveData.UnlockedFloor = save._SaveData.SelectedFloor = 1;
  stage.Settle();
}

void PanelStage::StartRun() {
  ingame.GameStart();
  // GameStart does not lead straight into play; the frames in between have to be run.
  driver.RunUntil([this] { return Is(eGameState::Ingame); });
}

void PanelStage::LevelUp() {
  // Just over one level's worth: more would open the next choice as soon as this one is answered.
  const int level = ingame._CurrentPerformanceLevel + 1;
  // Tops up what is already held. If the next level costs 100 and 30 are held, this adds 100 + 1 -
  // 30 = 71, which makes 101. The level after the current one needs a row in the table.
  ingame.AddPerformanceExp(DataManager::getInstance()._DicPerformanceLevelData.At(level).Exp + 1 -
                           ingame._CurrentPerformanceExp);
  driver.RunUntil([this] { return IsOpen(ePanelId::ChoosePerformance); });
}

void PanelStage::Die() {
  // A hit on an invincible player costs nothing, so the invincibility is waited out first. Tests
  // run the frames that follow the death themselves.
  driver.RunUntil([this] { return !player._IsInvi; });
  player.Hit("Spit", 100000, eDamageHitType::Hit);
}

std::vector<int> PanelStage::Offers() const {
  std::vector<int> keys;
  // Each card's node is named after its perk key, and std::stoi throws if a name does not start
  // with a number.
  for (const Node* card : driver.Find("ChoosePerformance/Cards").Children()) keys.push_back(std::stoi(card->name));
  return keys;
}

void PanelStage::WatchAdvert() {
  driver.RunUntil([this] { return fakes.adverts->isShowing; });
  // One frame with the advert up comes before its end, and one after it lets the game act on the
  // reward and the close. Reward goes first, as for an advert watched to its end.
  driver.Step();
  fakes.adverts->Reward();
  fakes.adverts->Close();
  driver.Step();
}

}  // namespace pellido
