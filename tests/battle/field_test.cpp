// Pickups as the player meets them in a run: drops rolled from the table, their flight and effects, the magnet and
// the field's own pickups.
#include "battle/field/drop_item.h"
#include "battle/field/field_item.h"
#include "battle/field/object_manager.h"
#include "battle/run_stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {
namespace {

constexpr int kGerm = 10001;

// Each test starts with its own run already under way. The object manager and the tables are
// shared singletons, so tests write table rows in place and read the pickups back from the manager
// instead of owning either.
class FieldTest : public ::testing::Test {
 protected:
  // Without level rows no pickup opens a perk choice behind the test's back.
  FieldTest() {
    // This body runs after the members below are initialised, so the tables can be emptied before
    // the run starts.
    tables._DicPerformanceLevelData.Clear();
    run.StartRun();
  }

  // Must stay declared before the reference to its ingame manager, since members are initialised
  // in the order they are declared.
  RunStage run;
  IngameManager& ingame = run.ingame;
  ObjectManager& objects = ObjectManager::getInstance();
  DataManager& tables = DataManager::getInstance();

  // Writes an enemy drop row straight into the table. The returned reference lets a test fill in
  // what is not set here, such as the item type and its amounts. Callers finish with one row
  // before adding the next, so nothing rests on a reference outliving another insert.
  FloorDropItemData& DropRow(int index, eDropItem type, int percentage) {
    FloorDropItemData& row = tables._DicFloorDropItemData[index];
    // Assigning the whole struct puts fields not named here back to their defaults, so an index
    // used before carries nothing over.
    row = {.Index = index,
           .Status = 1,
           .Floor = 1,
           .Wave = 1,
           .EnemyIndex = kGerm,
           .DropType = type,
           .DropParam = 5,
           .ItemGrade = 1,
           .Percentage = percentage};
    return row;
  }
  // The same for the field's own schedule. The spawn times of 2 and 3 are the bounds that the
  // timer is later checked against, and the limit caps how many pickups of the row lie in the
  // field at once.
  FloorFieldItemData& FieldRow(int index, eDropItem type, int percentage, int limit) {
    FloorFieldItemData& row = tables._DicFloorFieldItemData[index];
    row = {.Index = index,
           .Status = 1,
           .Floor = 1,
           .SpawnMinTime = 2,
           .SpawnMaxTime = 3,
           .DropType = type,
           .DropParam = 1,
           .ItemGrade = 1,
           .Percentage = percentage,
           .Limit = limit};
    return row;
  }

  // Builds a new list on each call, so conditions polled while the driver steps see the present
  // state. The pointers are good only until the next step that may take a pickup away.
  std::vector<DropItem*> Pickups() const { return objects._DropItemParent.GetAll<DropItem>(false); }
  // Lays a pickup away from the player, where it waits until touched or pulled.
  DropItem& Lay(eDropItem type, float param = 5, Item item = {}) {
    // The row stays local and never enters the table: no chance is rolled and the pickup is
    // certain to appear.
    FloorDropItemData row{.DropType = type, .DropParam = param};
    objects.CreateDropItem(row, run.players.GetPlayerPosition() + Vec2{8, 0});
    // Relies on a new pickup being the last child of its parent.
    DropItem& pickup = *Pickups().back();
    pickup._Item = item;
    return pickup;
  }
  // Touches it at once, as the collect area would.
  void Collect(DropItem& pickup) {
    // Half a unit away is within reach. Twenty steps are enough for an unhindered pickup to arrive
    // and be taken, so a caller should not use the reference afterwards unless it expects the
    // pickup to be held back.
    pickup.node().SetWorldPosition(run.players.GetPlayerPosition() + Vec2{0.5f, 0});
    run.driver.Step(20);
  }
  int Exp() const { return ingame._CurrentPerformanceExp; }
};

// Golds of 3 and 4 share a grade and become one entry of 7 in the first one's place. The gold of
// grade 2 stays apart as the third entry, and its 5 is not part of the gold total either.
TEST_F(FieldTest, TheTallyMergesAKindOfItemAndKeepsGradesApart) {
  ingame.AddDropItem(Item(eItem::Gold, 3, 0, 1));
  ingame.AddDropItem(Item(eItem::Gem, 1, 0, 1));
  ingame.AddDropItem(Item(eItem::Gold, 4, 0, 1));
  ingame.AddDropItem(Item(eItem::Gold, 5, 0, 2));
  ASSERT_EQ(ingame._DropItem.size(), 3u);
  EXPECT_EQ(ingame._DropItem[0].Amount, 7);
  EXPECT_EQ(ingame._DropItem[2].Grade, 2);
  EXPECT_EQ(ingame.GetDropItemGold(), 7);
}

TEST_F(FieldTest, EveryRowIsRolledByItselfAndABossAddsItsEquipmentBonus) {
  DropRow(1, eDropItem::PerformanceExp_Small, 99);
  DropRow(2, eDropItem::HealPack, 0);
  FloorDropItemData& equipment = DropRow(3, eDropItem::Magnet, 0);
  // The item type is what earns the boss bonus. The drop type stays a magnet so that the result
  // lies in the field and can be counted, where an item drop would go straight into the loot.
  equipment.ItemType = eItem::EquipmentRandomPart;
  DropRow(4, eDropItem::Bomb, 99).Status = 0;
  // Lifts the equipment row from 0 to 99, but for a boss only: the fifty ordinary kills below
  // still never drop it.
  run.player._OverallBossDropEquipRate = 99;
  for (int roll = 0; roll < 50; ++roll) ingame.RandomDropItem(kGerm, false, {});
  EXPECT_EQ(Pickups().size(), 50u);  // the sure row every time, the rest never
  for (const DropItem* pickup : Pickups()) EXPECT_EQ(pickup->_Type, eDropItem::PerformanceExp_Small);
  ingame.RandomDropItem(kGerm, true, {3, 4});
  // Fifty from before, plus the sure experience and the equipment row. The heal row stays at 0
  // because the bonus does not reach it, and the row with status 0 is passed over despite its 99.
  ASSERT_EQ(Pickups().size(), 52u);
  EXPECT_EQ(Pickups().back()->_Type, eDropItem::Magnet);
  // A drop lands close to the given place, not exactly on it.
  EXPECT_LE((Pickups().back()->node().WorldPosition() - Vec2{3, 4}).Length(), 0.3f);
  ingame.RandomDropItem(99999, true, {});  // an enemy without rows leaves nothing
  EXPECT_EQ(Pickups().size(), 52u);
}

TEST_F(FieldTest, AnEnemysItemGoesIntoTheLootAtOnceWithAFlyInForEach) {
  FloorDropItemData& gold = DropRow(1, eDropItem::GetItem, 99);
  gold.ItemType = eItem::Gold;
  gold.ItemMinAmount = gold.ItemMaxAmount = 3;
  FloorDropItemData& scrolls = DropRow(2, eDropItem::GetItem, 99);
  scrolls.ItemType = eItem::ScrollRandomPart;
  scrolls.ItemMinAmount = scrolls.ItemMaxAmount = 2;
  ingame.RandomDropItem(kGerm, false, {});
  EXPECT_TRUE(Pickups().empty());
  EXPECT_EQ(ingame.GetDropItemGold(), 3);
  int scrollCount = 0;
  // A random scroll turns into a concrete type, so anything that is not gold is counted. Amounts
  // are summed because two scrolls may share an entry or take one each.
  for (const Item& item : ingame._DropItem) scrollCount += item.Type != eItem::Gold ? item.Amount : 0;
  EXPECT_EQ(scrollCount, 2);
  // The stack of 3 gold flies in as one, while the 2 scrolls fly in separately: 1 + 2 = 3.
  EXPECT_EQ(run.hud().collectedItems, 3);  // the gold, and each scroll
}

TEST_F(FieldTest, ExperienceFliesToThePlayerAndCountsOnceWhenItArrives) {
  // The fraction is cut off, not rounded: 4.9 is worth 4 experience.
  DropItem& pickup = Lay(eDropItem::PerformanceExp_Medium, 4.9f);
  run.driver.Step(10);
  EXPECT_FALSE(pickup._IsCollect);  // out of reach
  pickup.node().SetWorldPosition(run.players.GetPlayerPosition() + Vec2{1.2f, 0});
  run.driver.Step();
  EXPECT_TRUE(pickup._IsCollect);
  run.driver.RunUntil([&] { return Pickups().empty(); }, 2);
  EXPECT_EQ(Exp(), 4);
  // Counts arrivals, not the amount of experience.
  EXPECT_EQ(run.hud().collectedExp, 1);
  run.driver.Step(10);
  EXPECT_EQ(Exp(), 4);
}

// The pickup still flies to the player while the choice is open, but neither pays out nor
// disappears until a perk has been chosen. Its 3 points are then credited late instead of being
// lost.
TEST_F(FieldTest, ExperienceArrivingDuringAPerkChoiceWaitsForItsEnd) {
  DropItem& pickup = Lay(eDropItem::PerformanceExp_Small, 3);
  ingame.StartPerformance(false);
  Collect(pickup);
  EXPECT_EQ(Exp(), 0);
  EXPECT_EQ(Pickups().size(), 1u);  // waiting at the player
  ingame.ChoosePerformance(kWeaponPerk, 2);
  run.driver.RunUntil([&] { return Pickups().empty(); }, 2);
  EXPECT_EQ(Exp(), 3);
}

TEST_F(FieldTest, AFrozenRunHoldsEveryPickupInFlight) {
  DropItem& pickup = Lay(eDropItem::PerformanceExp_Small);
  // Starts the flight directly, without a touch. The step after it gets the pickup moving before
  // time is frozen, so the comparison is made in mid-flight.
  pickup.GetItem();
  run.driver.Step();
  Time().scale = IngameManager::kFrozenTimeScale;
  const Vec2 held = pickup.node().WorldPosition();
  run.driver.Step(30);
  EXPECT_LT((pickup.node().WorldPosition() - held).Length(), 1e-4f);
  // The flight needs normal time again, or the wait below would run out with the pickup still
  // hanging there.
  Time().scale = 1;
  run.driver.RunUntil([&] { return Pickups().empty(); }, 2);
}

TEST_F(FieldTest, AMagnetPullsOnlyExperienceAndSpreadsTheFieldOverSixtySteps) {
  // 120 pickups over sixty steps make two a step, the number checked below. Each is worth 1, so a
  // final total of 120 shows that none was lost or counted twice.
  for (int i = 0; i < 120; ++i) Lay(eDropItem::PerformanceExp_Small, 1);
  DropItem& heal = Lay(eDropItem::HealPack);
  objects.GetMagnet();
  const auto pulled = [&] {
    return std::ranges::count_if(Pickups(), [](const DropItem* pickup) { return pickup->_IsMagnet; });
  };
  run.driver.Step();
  EXPECT_EQ(pulled(), 2);  // a step of two, one frame after the magnet
  // A second magnet starts over with what lies there now, still two a step.
  objects.GetMagnet();
  run.driver.Step();
  EXPECT_GE(pulled(), 4);
  run.driver.RunUntil([&] { return Pickups().size() == 1; }, 5);
  EXPECT_EQ(Pickups().front(), &heal);
  EXPECT_FALSE(heal._IsCollect);
  EXPECT_EQ(Exp(), 120);
}

// 59 divided by sixty rounds down to zero, which would pull nothing at all, so a step takes at
// least one pickup.
TEST_F(FieldTest, AMagnetOnASmallFieldTakesOnePickupAStep) {
  for (int i = 0; i < 59; ++i) Lay(eDropItem::PerformanceExp_Small, 1);
  objects.GetMagnet();
  run.driver.Step(2);
  EXPECT_EQ(std::ranges::count_if(Pickups(), [](const DropItem* pickup) { return pickup->_IsMagnet; }), 1);
}

TEST_F(FieldTest, EachHelperTakesItsEffectWithItsLine) {
  // Leaves room below the full 100 for the whole heal to show: 12.7 is cut to 12, and 50 becomes
  // 62.
  run.player._NowHp = 50;
  Collect(Lay(eDropItem::HealPack, 12.7f));
  EXPECT_EQ(run.player._NowHp, 62);  // 12 per cent of 100
  EXPECT_THAT(run.hud().bubbles, testing::Contains(Tr("Dialog/Pellido_GetHeal_00")));

  Collect(Lay(eDropItem::Invincible, 3));
  EXPECT_TRUE(run.player._IsInvi);
  EXPECT_TRUE(run.player._IsInviEffect);

  Collect(Lay(eDropItem::Bomb, 10));
  EXPECT_THAT(run.driver.sounds(), testing::Contains("boom"));
  // Comparing the whole list also proves that there was exactly one white-out.
  EXPECT_EQ(run.hud().whiteOuts, std::vector{0.5f});
  EXPECT_THAT(run.hud().bubbles, testing::Contains(Tr("Dialog/Pellido_GetBomb_00")));
}

TEST_F(FieldTest, ATokenWaitsUntilTheStageIsRunning) {
  DropItem& token = Lay(eDropItem::PerformanceToken);
  // Outside the running state a touched token stays in the field and opens nothing. It is taken
  // once the state returns to Ingame, without being touched again.
  ingame.SetGameState(eGameState::BossSapwn);  // a boss's alarm
  Collect(token);
  EXPECT_EQ(Pickups().size(), 1u);
  EXPECT_FALSE(run.stage.IsOpen(ePanelId::TokenPerformance));
  // Has to be announced before the state changes back, because the waiting token opens the panel
  // during the steps that follow.
  run.driver.ExpectError("TokenPerformance");  // the roulette is not on this stage; its opening is what counts
  ingame.SetGameState(eGameState::Ingame);
  run.driver.RunUntil([&] { return Pickups().empty(); }, 2);
  EXPECT_TRUE(run.Is(eGameState::Performance));
}

TEST_F(FieldTest, ATokenArrivingInTheFrameOfDeathLeavesTheReviveOfferAlone) {
  DropItem& token = Lay(eDropItem::PerformanceToken);
  token.GetItem();
  // Clears invincibility so that the hit counts; 1000 is far more than the player's health.
  run.player._IsInvi = false;
  run.player.Hit("Spit", 1000, eDamageHitType::Hit);
  ASSERT_TRUE(run.Is(eGameState::Resurrection));
  // Calls the arrival by hand, with no step between death and token. It reports false and leaves
  // the state alone; otherwise the perk choice would replace the revive offer.
  EXPECT_FALSE(token.GetDropItem());
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
}

TEST_F(FieldTest, AFieldScheduleSpawnsByChanceUpToItsLimitAndAnnouncesHelpers) {
  FieldRow(101, eDropItem::Magnet, 99, 2);
  FieldRow(102, eDropItem::HealPack, 0, 5);
  // These schedules stand outside the run's own list, and their spawns are triggered by hand, so
  // the test need not wait for the timers rolled on construction.
  FieldItem sure(tables._DicFloorFieldItemData.At(101));
  FieldItem never(tables._DicFloorFieldItemData.At(102));
  EXPECT_GE(sure._Timer, 2);
  EXPECT_LE(sure._Timer, 3);
  for (int i = 0; i < 4; ++i) {
    sure.CreateFieldTime();
    never.CreateFieldTime();
  }
  // Four tries at a near-certain chance still stop at the limit of 2.
  EXPECT_EQ(sure._Count, 2);
  EXPECT_EQ(never._Count, 0);
  ASSERT_EQ(Pickups().size(), 2u);
  for (const DropItem* pickup : Pickups()) {
    const Vec2 at = pickup->node().WorldPosition();
    EXPECT_TRUE(pickup->_IsField);
    EXPECT_LE(std::abs(at.x), 24.f);
    EXPECT_LE(std::abs(at.y), 16.5f);
  }
  EXPECT_EQ(run.hud().pointers.size(), 2u);
  sure.GetFieldItem();
  sure.CreateFieldTime();
  EXPECT_EQ(sure._Count, 2);
}

// Does not use the fixture, whose constructor has already started the run: schedules are built
// from the rows present at the start, so the rows must be written first.
TEST(FieldScheduleTest, ARunBuildsOneScheduleForEachOfItsFloorsRowsAndAResetClearsTheField) {
  RunStage run;
  DataManager& tables = DataManager::getInstance();
  for (const int floor : {1, 1, 2}) {
    // Adding the table's size keeps the two rows of floor 1 apart. From an empty table the indices
    // come out as 101, 102 and 203.
    const int index = floor * 100 + static_cast<int>(tables._DicFloorFieldItemData.size()) + 1;
    tables._DicFloorFieldItemData[index] = {.Index = index,
                                            .Status = 1,
                                            .Floor = floor,
                                            .SpawnMinTime = 1,
                                            .SpawnMaxTime = 1,
                                            .DropType = eDropItem::Magnet,
                                            .Percentage = 99,
                                            .Limit = 1};
  }
  run.StartRun();
  // The run is on floor 1, so the row of floor 2 gets no schedule.
  EXPECT_EQ(run.ingame._FieldItem.size(), 2u);
  // Both spawn times are 1, so 1.1 seconds is just past the first spawn, and the limit of 1 holds
  // each schedule to a single pickup.
  run.driver.RunFor(1.1f);
  ObjectManager& objects = ObjectManager::getInstance();
  EXPECT_EQ(objects._DropItemParent.ChildCount(), 2);
  run.ingame.GameReset();
  EXPECT_EQ(objects._DropItemParent.ChildCount(), 0);
  EXPECT_TRUE(run.ingame._FieldItem.empty());
}

TEST_F(FieldTest, CollectingAFieldPickupFreesItsPlaceInTheSchedule) {
  FieldRow(101, eDropItem::HealPack, 99, 1);
  // The schedule goes into the run's own list, because that is where collecting the pickup gives
  // the place back.
  ingame._FieldItem.emplace_back(tables._DicFloorFieldItemData.At(101));
  ingame._FieldItem.back().CreateFieldTime();
  ASSERT_EQ(Pickups().size(), 1u);
  EXPECT_TRUE(run.hud().pointers.empty());  // a heal is not worth a pointer
  Collect(*Pickups().front());
  EXPECT_EQ(ingame._FieldItem.back()._Count, 0);
}

TEST_F(FieldTest, AFieldItemPickupPointsWithItsItemAndGoesIntoTheLoot) {
  FloorFieldItemData& row = FieldRow(101, eDropItem::GetItem, 99, 1);
  row.ItemType = eItem::Gem;
  row.ItemMinAmount = 4;
  // The upper bound is left out of the roll, so 4 to 5 always gives 4. Equal bounds, as in the
  // enemy rows above, give that very number.
  row.ItemMaxAmount = 5;
  ingame._FieldItem.emplace_back(row);
  ingame._FieldItem.back().CreateFieldTime();
  // The item is settled at the spawn, not at the pickup: the pointer already carries the type and
  // amount that later reach the loot. Unlike an enemy's item, this one lies in the field until
  // touched.
  ASSERT_EQ(run.hud().pointers.size(), 1u);
  EXPECT_EQ(run.hud().pointers[0].first, eDropItem::GetItem);
  EXPECT_EQ(run.hud().pointers[0].second.Type, eItem::Gem);
  EXPECT_EQ(run.hud().pointers[0].second.Amount, 4);
  Collect(*Pickups().front());
  ASSERT_EQ(ingame._DropItem.size(), 1u);
  EXPECT_EQ(ingame._DropItem[0].Type, eItem::Gem);
  EXPECT_EQ(ingame._DropItem[0].Amount, 4);
  EXPECT_EQ(ingame._FieldItem.back()._Count, 0);
}

TEST_F(FieldTest, DamageNumbersFollowTheSettingAndEndUpBackInThePool) {
  const auto texts = [&] { return objects._DamageHitEParent.ChildCount(); };
  // The number is cut to 12, not rounded to 13. A miss shows its word in place of the amount.
  objects.CreateDamageHit({}, 12.9f, eDamageHitType::CriticalHit, false);
  objects.CreateDamageHit({}, 0, eDamageHitType::Miss, true);
  ASSERT_EQ(texts(), 2);
  EXPECT_TRUE(run.driver.Sees("12"));
  EXPECT_TRUE(run.driver.Sees("MISS"));
  run.driver.RunFor(0.8f);
  EXPECT_EQ(texts(), 0);
  // With the setting off no text is created at all, and that goes for heals and misses as well as
  // damage.
  run.save._SettingData.EnableDamage = false;
  objects.CreateDamageHit({}, 5, eDamageHitType::Heal, true);
  objects.CreateDamageHit({}, 0, eDamageHitType::Miss, false);
  EXPECT_EQ(texts(), 0);
}

TEST_F(FieldTest, EveryPickupKindHasItsPictureAndAPerkFallsBackToItsOwn) {
  for (const eDropItem type :
       {eDropItem::PerformanceExp_Small, eDropItem::PerformanceExp_Medium, eDropItem::PerformanceExp_Large,
        eDropItem::PerformanceToken, eDropItem::HealPack, eDropItem::Invincible, eDropItem::Magnet, eDropItem::Bomb})
    EXPECT_NE(ObjectManager::GetDropItemIcon(type, {}), nullptr) << static_cast<int>(type);
  EXPECT_EQ(ObjectManager::GetDropItemIcon(eDropItem::GetItem, Item(eItem::Gem, 1, 0, 1)),
            ObjectManager::GetItemIcon(eItem::Gem));
  const Sprite* perk = ObjectManager::GetPerformanceIcon(kWeaponPerk, false);
  EXPECT_NE(perk, nullptr);  // the weapon perk shows its weapon
  const Sprite* special = ObjectManager::GetPerformanceIcon(kWeaponPerk, true);
  EXPECT_NE(special, nullptr);
  EXPECT_NE(special, perk);  // its special form has a picture of its own
  // A passive perk has no special form: asked for one, it shows its own picture.
  EXPECT_NE(ObjectManager::GetPerformanceIcon(102001, false), nullptr);
  EXPECT_EQ(ObjectManager::GetPerformanceIcon(102001, true), ObjectManager::GetPerformanceIcon(102001, false));
  // An unknown perk gives null, so a caller must be ready to have no picture.
  EXPECT_EQ(ObjectManager::GetPerformanceIcon(999999, true), nullptr);
}

TEST_F(FieldTest, BoughtGemsShowTheGemsPicture) {
  // Checked first because two missing pictures would also compare equal.
  EXPECT_NE(ObjectManager::GetItemIcon(eItem::Gem), nullptr);
  EXPECT_EQ(ObjectManager::GetItemIcon(Item(eItem::PaidGem, 5, 0, 1)), ObjectManager::GetItemIcon(eItem::Gem));
}

TEST_F(FieldTest, AnEventToolShowsThePictureOfItsKind) {
  for (int kind = 0; kind < 3; ++kind) {
    // The third argument carries the kind of tool, which picks the picture.
    const Sprite* tool = ObjectManager::GetItemIcon(Item(eItem::EventUseItem, 1, kind, 0));
    EXPECT_NE(tool, nullptr) << kind;
    EXPECT_EQ(tool, ObjectManager::GetEventUseItem(kind));
  }
  EXPECT_NE(ObjectManager::GetEventUseItem(0), ObjectManager::GetEventUseItem(1));
}

TEST_F(FieldTest, APartBoxShowsTheBoxOfItsDisplayGrade) {
  auto& grades = DataManager::getInstance()._DicEquipmentLevelData;
  // The grade of a box is an index into this table, and the row's local grade names the sprite: 7
  // leads to grade_4 and 12 to grade_6. An index without a row, such as 99, falls back to grade_1.
  grades[7] = {.Index = 7, .Status = 1, .GradeLocal = 4};
  grades[12] = {.Index = 12, .Status = 1, .GradeLocal = 6};
  for (const eItem box : {eItem::EquipmentHairPart, eItem::EquipmentShoesPart, eItem::EquipmentRandomPart}) {
    EXPECT_EQ(ObjectManager::GetItemIcon(Item(box, 1, 0, 7)), GetSprite("item/grade_4"));
    EXPECT_EQ(ObjectManager::GetItemIcon(Item(box, 1, 0, 12)), GetSprite("item/grade_6"));
    EXPECT_EQ(ObjectManager::GetItemIcon(Item(box, 1, 0, 99)), GetSprite("item/grade_1")) << "a grade without a row";
  }
}

TEST_F(FieldTest, CrowdControlMarkersStandSideBySideOverTheUnit) {
  Node& unit = run.player.node();
  Node& stun = ObjectManager::CreateCrowdControlEffect(eCrowdControl::Stun, unit);
  EXPECT_EQ(stun.position.x, 0);
  Node& slow = ObjectManager::CreateCrowdControlEffect(eCrowdControl::Slow, unit);
  // Adding the second marker also moved the first, which stood at the centre while alone. The pair
  // now mirrors around the unit's middle at equal height.
  EXPECT_LT(stun.position.x, 0);
  EXPECT_EQ(slow.position.x, -stun.position.x);
  EXPECT_EQ(stun.position.y, slow.position.y);
}

}  // namespace
}  // namespace pellido
