// The rules under the equipment screens, on small tables: the list orders, the totals and the merge material rule.
#include "lobby/equipment/equipment_rules.h"

#include "foundation/data/data_manager.h"
#include "lobby/equipment/ui_equipment_info_panel.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// Index 10201 is a weapon and 10401 a top; every grade is the base grade of its own tier, needing one material of
// the same index, except that grade 4 merges by part.
class EquipmentRules_ : public ::testing::Test {
 protected:
  // The rows go into the DataManager singleton, which the rules and the panels read too, so a test
  // can change a row at any point before the call it checks.
  EquipmentRules_() {
    DataManager& tables = DataManager::getInstance();
    for (const auto& [index, part] :
         {std::pair{10201, eEquipmentPart::Weapon}, std::pair{10202, eEquipmentPart::Weapon},
          std::pair{10401, eEquipmentPart::Top}}) {
      EquipmentData& row = tables._DicEquipmentData[index];
      row.Index = index;
      row.Status = 1;
      row.Part = part;
      row.StartGrade = 1;
    }
    for (int grade = 1; grade <= 12; ++grade) {
      // GradeLocal counts up with the grade, so no two grades share a tier and a material must
      // have exactly the target's grade. MaxLevel gives the caps that the change text is checked
      // against: 60 at grade 6, 70 at grade 7. Grade 12 ends the chain with NotMerge and a count
      // of 0.
      tables._DicEquipmentLevelData[grade] = {.Index = grade,
                                              .Status = 1,
                                              .GradeLocal = grade,
                                              .MaxLevel = 10 * grade,
                                              .MergeCostType = grade == 12  ? eEquipmentMerge::NotMerge
                                                               : grade == 4 ? eEquipmentMerge::SamePart
                                                                            : eEquipmentMerge::SameEquipment,
                                              .MergeCostCount = grade == 12 ? 0 : 1};
      for (const eEquipmentPart part : {eEquipmentPart::Weapon, eEquipmentPart::Top}) {
        const int key = EquipmentMainAbilityData::KeyOf(part, grade);
        // A piece is worth OriginValue plus IncreaseValue for each level above the first: grade 1
        // at level 1 gives 10, grade 6 at level 2 gives 60 + 1 = 61.
        tables._DicEquipmentMainAbilityData[key] = {
            .Index = key,
            .Status = 1,
            .AbilityType = eAbilityType::IncreaseStatusStatic,
            .AbilityDetails = part == eEquipmentPart::Weapon ? "BulletPower" : "Hp",
            .Grade = grade,
            .Part = part,
            .OriginValue = 10 * grade,
            .IncreaseValue = 1};
      }
    }
    // The bare totals, before any worn piece or growth: 20 attack and 200 health.
    tables._ConfigStatusData.BulletPower = 20;
    tables._ConfigStatusData.Hp = 200;
  }

  // Returns the piece stored in the save, not the local one, so a change through the reference
  // reaches what the rules read. Tests hold such references while they add more pieces, so the
  // container must leave its existing entries in place.
  Equipment& Give(int index, int grade, int level = 1) {
    Equipment piece(DataManager::getInstance()._DicEquipmentData.At(index), grade);
    piece.LevelSet(level);
    const std::string key = piece.Key;
    save.AddEquipment(piece);
    return *save._Equipment.Find(key);
  }

  // Hands the sort pointers in the container's own order, which is the order that tied pieces have
  // to keep. The result is given as keys, so that a failure names the pieces.
  std::vector<std::string> Ordered(bool byLevel) {
    std::vector<const Equipment*> pieces;
    for (const auto& [key, piece] : save._Equipment) pieces.push_back(&piece);
    EquipmentRules::SortForList(pieces, byLevel);
    std::vector<std::string> keys;
    for (const Equipment* piece : pieces) keys.push_back(piece->Key);
    return keys;
  }

  // Growth takes two steps: the table row says what it does, and the index in the save's list
  // makes it owned. Without a trigger argument the ability applies all the time.
  void AddGrowth(int index, eAbilityType type, std::string status, float value,
                 eConditionType trigger = eConditionType::None) {
    DataManager::getInstance()._DicGrowthData[index] = {.Index = index,
                                                        .Status = 1,
                                                        .AbilityType01 = type,
                                                        .AbilityParam01 = std::move(status),
                                                        .Ability01Param01 = value,
                                                        .ConditionType01 = trigger};
    save._Growth.push_back(index);
  }

  // The order of these members matters: the stage is built from the driver, and save is a
  // reference into the stage. Members are built from top to bottom and destroyed in reverse.
  Driver driver;
  ScreenStage stage{driver};
  GameDataManager& save = stage.wallet;
};

// The first two pieces disagree on purpose: one has grade 3 at level 1, the other grade 2 at level
// 10, so each order puts a different one first. The twins match in index, grade and level, and
// only their incoming order can separate them.
TEST_F(EquipmentRules_, RarityPutsTheGradeFirstLevelTheLevelAndTiesKeepTheirOrder) {
  const std::string high = Give(10201, 3, 1).Key, levelled = Give(10201, 2, 10).Key;
  const std::string twinA = Give(10401, 1).Key, twinB = Give(10401, 1).Key;
  EXPECT_EQ(Ordered(false), (std::vector{high, levelled, twinA, twinB}));
  EXPECT_EQ(Ordered(true), (std::vector{levelled, high, twinA, twinB}));
}

TEST_F(EquipmentRules_, TotalsCountWornPiecesAndUntriggeredGrowthAndRoundHalfToEven) {
  EXPECT_EQ(EquipmentRules::OverallStats().atk, 20);
  save.SetEquipmentSelect(eEquipmentPart::Weapon, Give(10201, 1).Key);  // +10
  EXPECT_EQ(EquipmentRules::OverallStats().atk, 30);
  // The rate raises only what the piece adds: 20 + 10 * 1.5 = 35. Applied to the whole total it
  // would give 45.
  AddGrowth(201001, eAbilityType::IncreaseStatusStatic, "EquipAtkRate", 50);  // the piece counts one and a half times
  EXPECT_EQ(EquipmentRules::OverallStats().atk, 35);
  AddGrowth(201002, eAbilityType::IncreaseStatusStatic, "BulletPower", 100, eConditionType::HitPlayer);
  EXPECT_EQ(EquipmentRules::OverallStats().atk, 35);                  // a triggered ability never counts here
  // 200 + 2.5 is exactly halfway between two integers, and a float holds it without error.
  // Rounding halves upwards would give 203.
  AddGrowth(203001, eAbilityType::IncreaseStatusStatic, "Hp", 2.5f);  // 202.5 goes to the even 202
  EXPECT_EQ(EquipmentRules::OverallStats().hp, 202);
}

// Grade 4 merges by part, so a 10202 can feed a 10201. The target is at level 5 itself: the
// level-1 rule binds materials, not targets. Each of the other three pieces breaks just one
// condition.
TEST_F(EquipmentRules_, MaterialsAreLevelOneBasePiecesOfTheTargetsTierAndKind) {
  const Equipment& target = Give(10201, 4, 5);
  const Equipment& samePart = Give(10202, 4);
  Give(10202, 4, 2);  // levelled
  Give(10401, 4);     // another part
  Give(10201, 3);     // another tier
  const std::vector<const Equipment*> materials = EquipmentRules::Materials(target);
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_EQ(materials[0]->Key, samePart.Key);
  EXPECT_TRUE(EquipmentRules::MaterialCounter().IsMergeAble(target));
  // With the roles swapped, the candidates of the same part and grade are the level-5 target and
  // the level-2 copy, and neither is at level 1.
  EXPECT_FALSE(EquipmentRules::MaterialCounter().IsMergeAble(samePart));  // the levelled one is no material
}

// A (grade 1, level 3), B (grade 1) and C (grade 2): the first pass raises A with B, the second raises A with C.
TEST_F(EquipmentRules_, MergeAllRaisesATargetAgainInTheNextPass) {
  // Level 3 keeps A from being used up as a material, so it has to be the piece that survives.
  // After the first pass A is at grade 2 and C, still at level 1, can feed it.
  const std::string a = Give(10201, 1, 3).Key;
  Give(10201, 1);
  Give(10201, 2);
  auto& merge = *stage.ui.GetUIPanel<UIEquipmentMergePanel>(ePanelId::Merge);
  merge.MergeAll();
  ASSERT_EQ(save._Equipment.size(), 1u);
  EXPECT_EQ(save._Equipment.Find(a)->Grade, 3);
  // A merge raises the grade and leaves the level alone.
  EXPECT_EQ(save._Equipment.Find(a)->MainAbility, 3);
}

TEST_F(EquipmentRules_, TheChangeTextNamesTheNewCapTheMainValueAndANewlyOpenedSlot) {
  DataManager::getInstance()._DicEquipmentSubAbilityData[302001] = {
      .Index = 302001, .Status = 1, .LocalKey = "SubAbility_302001"};
  Equipment before = Give(10201, 6, 2);
  // Set before the clone, so both pieces carry the same third line and differ in grade only. Any
  // text about a new slot must then come from crossing grade 7, where that line opens.
  before.SubAbility03 = 302001;
  Equipment after = before.Clone();
  after.Grade = 7;
  const std::string text = UIEquipmentMergePanel::ChangeText(before, after);
  EXPECT_THAT(text, testing::StartsWith(Tr("System/Max_Level") + " 60<color=#86ff0d> > 70</color>"));
  // At level 2 the main value is 60 + 1 before and 70 + 1 after.
  EXPECT_THAT(text, testing::HasSubstr("\nATK 61<color=#86ff0d> > 71</color>"));
  EXPECT_THAT(text, testing::HasSubstr("\n\n<color=#22f7ff>"));
  // From grade 5 to 6 no line opens, so the colour of the new-slot text must be missing although
  // the third line is still set.
  after.Grade = 6;
  before.Grade = 5;
  EXPECT_THAT(UIEquipmentMergePanel::ChangeText(before, after), testing::Not(testing::HasSubstr("#22f7ff")));
}

// Every level costs the same, so the expected spending is a plain multiple. The number of rows
// matters as well: the last priced level is the highest one a piece can reach.
void AddWeaponPrices(int levels, int gold) {
  DataManager& tables = DataManager::getInstance();
  for (int level = 1; level <= levels; ++level) {
    const int key = EquipmentMainAbilityCostData::KeyOf(eEquipmentPart::Weapon, level);
    tables._DicEquipmentMainAbilityCostData[key] = {.Index = key,
                                                    .Level = level,
                                                    .Part = eEquipmentPart::Weapon,
                                                    .GoldAmount = gold,
                                                    .ScrollType = eItem::ScrollWeaponPart,
                                                    .ScrollAmount = 1};
  }
}

// With gold for exactly two levels, Level Up All raises two and stops.
TEST_F(EquipmentRules_, LevelUpAllRaisesAsFarAsTheWalletReaches) {
  AddWeaponPrices(8, 100);
  // Two levels cost 200 and leave 50, too little for a third, so the piece goes from 4 to 6. Gold
  // is the only limit here: 3 of the 5 scrolls remain, and level 6 is below both the last priced
  // level, 8, and the grade's cap of 10.
  save._SaveData.Gold = 250;
  save._SaveData.ScrollWeaponPart = 5;
  Equipment& piece = Give(10201, 1, 4);
  const std::string key = piece.Key;
  stage.ui.AddPanel(ePanelId::EquipmentInfo);
  auto& info = *stage.ui.GetUIPanel<UIEquipmentInfoPanel>(ePanelId::EquipmentInfo);
  // RefreshInfo gives the panel its piece, so it has to come before any level-up call.
  info.RefreshInfo(piece);
  stage.Settle();
  info.LevelUpAllEquipment();
  EXPECT_EQ(save._Equipment.Find(key)->MainAbility, 6);
  EXPECT_EQ(save.GetElement(eItem::Gold), 50);
  EXPECT_EQ(save.GetElement(eItem::ScrollWeaponPart), 3);

  // Nothing more is affordable: the toast, and no change.
  info.LevelUpAllEquipment();
  EXPECT_EQ(save._Equipment.Find(key)->MainAbility, 6);
  EXPECT_EQ(save.GetElement(eItem::Gold), 50);
}

// Lines 1 and 2 open at grades 3 and 4, lines 3 and 4 at 7 and 11; exactly the price is enough.
TEST_F(EquipmentRules_, TheDetailShowsLocksByGradeAndWhetherThePriceIsMet) {
  AddWeaponPrices(2, 300);
  save._SaveData.Gold = 300;
  Equipment& piece = Give(10201, 6);
  stage.ui.AddPanel(ePanelId::EquipmentInfo);
  auto& info = *stage.ui.GetUIPanel<UIEquipmentInfoPanel>(ePanelId::EquipmentInfo);
  info.RefreshInfo(piece);
  stage.Settle();
  // Lines count from 0 here, so at grade 6 the indices 0 and 1 are open and 2 and 3 locked.
  for (int line = 0; line < 4; ++line)
    EXPECT_EQ(info._SubAbilityPool[line]->_LockImage.node().IsShownSelf(), line >= 2) << line;
  EXPECT_THAT(info._GoldCostText.text(), testing::StartsWith("<color=#1BFF00>300</color>"));
  // The coloured number is the amount owned, and the colour tells whether it covers the price. No
  // scrolls were given, so 0 against a price of 1 takes the other colour.
  EXPECT_THAT(info._ScrollCostText.text(), testing::StartsWith("<color=#FF4C00>0</color>"));
  EXPECT_EQ(info._MainAbilityValueText.text(),
            Format("<color=#FFE053>{0}</color> 60", Tr("Ability/Status_BulletPower")));

  // The top of the price table is the maximum: no prices, and the button does nothing.
  piece.LevelSet(2);
  // The panel has to be refreshed after the level changes. Level 2 is far below the grade's cap of
  // 60, so it is the end of the price table that hides the buttons.
  info.RefreshInfo(piece);
  EXPECT_FALSE(info._GoldCostButton.node().IsShownSelf());
  EXPECT_FALSE(info._LevelUpAllButton.node().IsShownSelf());
  info.LevelUpEquipment();
  EXPECT_EQ(piece.MainAbility, 2);
  EXPECT_EQ(save.GetElement(eItem::Gold), 300);
}

}  // namespace
}  // namespace pellido
