// What the lobby's choices do to the run: the player starts with the stats of the worn pieces, the owned growth and
// the worn skin.
#include "battle/run_stage.h"
#include "foundation/data/data_manager.h"
#include "lobby/equipment/equipment_rules.h"

namespace pellido {
namespace {

constexpr int kTool = 1001;  // a weapon of the sample tables

class EquipmentRunTest : public ::testing::Test {
 protected:
  // The run member is built before this body, so these rows replace or amend whatever the stage
  // has put in the tables.
  EquipmentRunTest() {
    DataManager& tables = DataManager::getInstance();
    EquipmentMainAbilityData& main =
        tables._DicEquipmentMainAbilityData[EquipmentMainAbilityData::KeyOf(eEquipmentPart::Weapon, 1)];
    main = {.Index = EquipmentMainAbilityData::KeyOf(eEquipmentPart::Weapon, 1),
            .Status = 1,
            .AbilityType = eAbilityType::IncreaseStatusStatic,
            .AbilityDetails = "BulletPower",
            .Grade = 1,
            .Part = eEquipmentPart::Weapon,
            .OriginValue = 5,
            .IncreaseValue = 1};
    GrowthData& growth = tables._DicGrowthData[202001];
    growth = {.Index = 202001,
              .Status = 1,
              .AbilityType01 = eAbilityType::IncreaseStatusStatic,
              .AbilityParam01 = "Hp",
              .Ability01Param01 = 30};
    SkinData& skin = tables._DicSkinData[1002];
    // Unlike the two rows above, which are replaced whole, this one keeps its other fields and
    // changes only the ability.
    skin.AbilityType = eAbilityType::IncreaseStatusPercentage;
    skin.AbilityParam = "BulletPower";
    skin.Param = 50;
  }

  RunStage run;
};

TEST_F(EquipmentRunTest, TheRunStartsFromTheWornPiecesTheGrowthAndTheSkin) {
  const StatusData& base = DataManager::getInstance()._ConfigStatusData;
  const float bareAttack = static_cast<float>(base.BulletPower), bareHp = static_cast<float>(base.Hp);
  Equipment tool(DataManager::getInstance()._DicEquipmentData.At(kTool), 1);
  tool.LevelSet(3);  // 5 + 2 levels
  run.save.AddEquipment(tool);
  run.save.SetEquipmentSelect(eEquipmentPart::Weapon, tool.Key);
  run.save._Growth = {202001};
  // The totals are read before the skin is put on, so they hold the piece and the growth alone: 5
  // + 2 * 1 = 7 attack and 30 health.
  EXPECT_EQ(EquipmentRules::OverallStats().atk, static_cast<int>(bareAttack) + 7);
  EXPECT_EQ(EquipmentRules::OverallStats().hp, static_cast<int>(bareHp) + 30);
  run.save._UnlockedSkins.push_back(1002);
  run.save.SetSkin(1002);
  run.save._SaveData.Ap = 100;

  // The choices must be in the save by now, because the player takes its stats as the run starts.
  run.StartRun();
  // The skin's percentage applies to base and piece together. With a base of 20 that is 27 * 1.5 =
  // 40.5, where raising the base alone would give 37.
  EXPECT_FLOAT_EQ(run.player._OverallBulletPower, (bareAttack + 7) * 1.5f);
  EXPECT_FLOAT_EQ(run.player._OverallHp, bareHp + 30);
}

}  // namespace
}  // namespace pellido
