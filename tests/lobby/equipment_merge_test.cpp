// The merge screen and the detail popup played by taps on the shipped tables: which pieces are offered, how the
// material slots fill and empty, what a merge sends and shows, and the events of wearing and levelling.
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_merge_effect_panel.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

constexpr int kSyringe = 10201, kOtherWeapon = 10202;

class MergeGame : public ::testing::Test {
 protected:
  MergeGame() {
    SignInAsNewGuest(game);
    CloseFirstVisitRewards(game);
  }

  GameDataManager& save() const { return GameDataManager::getInstance(); }
  UIManager& ui() const { return UIManager::getInstance(); }
  UIEquipmentMergePanel& merge() const { return *ui().GetUIPanel<UIEquipmentMergePanel>(ePanelId::Merge); }
  UIEquipmentMergeEffectPanel& result() const {
    return *ui().GetUIPanel<UIEquipmentMergeEffectPanel>(ePanelId::MergeEffect);
  }

  std::string Give(int index, int grade, int level = 1) {
    Equipment piece(DataManager::getInstance()._DicEquipmentData.At(index), grade);
    piece.LevelSet(level);
    save().AddEquipment(piece);
    return piece.Key;
  }

  void OpenMerge() {
    game.Tap("LobbyBar/Tabs/Tab3");
    game.RunFor(1);
    game.Tap("EquipmentSelect/CharacterTabs/Merge");
    game.RunFor(0.6f);
  }

  // The keys of the listed pieces, top to bottom.
  std::vector<std::string> Listed() const {
    std::vector<std::string> keys;
    for (Node* cell : merge()._EquipmentSelectCellParent.Children())
      keys.push_back(cell->Get<UIEquipmentMergeCell>()->_EquipmentCell._Equipment().Key);
    return keys;
  }

  void TapListed(size_t position) {
    game.Tap(merge()._EquipmentSelectCellParent.Child(static_cast<int>(position)));
    game.RunFor(0.3f);
  }

  // The equipment events sent since the last call.
  std::vector<std::string> NewEvents() {
    std::vector<std::string> events;
    const auto& sent = fakes::FakeServices().gameAnalytics->designEvents;
    for (; seenEvents_ < sent.size(); ++seenEvents_) {
      if (sent[seenEvents_].first.starts_with("Equipment:")) events.push_back(sent[seenEvents_].first);
    }
    return events;
  }

  Game game;

 private:
  size_t seenEvents_ = 0;
};

// The target takes two same-index, level-1 materials: a worn copy is offered first, a levelled copy never, and a
// tap on a filled slot takes that material out and moves the next one up. A worn material leaves its slot empty.
TEST_F(MergeGame, MaterialsFillTheSlotsInOrderAndATapOnASlotTakesOneOut) {
  const std::string target = Give(kSyringe, 1, 3);
  const std::string a = Give(kSyringe, 1), b = Give(kSyringe, 1);
  const std::string worn = Give(kSyringe, 1);
  save().SetEquipmentSelect(eEquipmentPart::Weapon, worn);
  Give(kSyringe, 1, 2);  // levelled: never a material
  const int top = std::prev(DataManager::getInstance()._DicEquipmentLevelData.end())->first;
  const std::string topPiece = Give(kOtherWeapon, top);
  OpenMerge();
  EXPECT_EQ(std::ranges::count(Listed(), topPiece), 0);  // the top grade is never a target

  // A tap on the chosen target lets it go, and its materials with it.
  merge()._targetKey = target;
  merge()._selectKey[0] = a;
  merge().Refresh();
  game.Tap(merge()._EquipmentTargetCell.node());
  game.RunFor(0.3f);
  EXPECT_TRUE(merge()._targetKey.empty());
  EXPECT_TRUE(merge()._selectKey[0].empty());
  EXPECT_FALSE(merge()._EquipmentSelect.IsShownSelf());

  merge()._targetKey = target;
  merge().Refresh();
  game.RunFor(0.2f);
  EXPECT_EQ(Listed(), (std::vector{worn, a, b}));
  EXPECT_TRUE(merge()._EquipmentSelectImage[1]->node().IsShownSelf());
  EXPECT_FALSE(merge()._EquipmentSelectImage[2]->node().IsShownSelf());  // grade 1 asks for two
  const float pair = merge()._EquipmentSelectImage[0]->node().WorldRect().Centre().x +
                     merge()._EquipmentSelectImage[1]->node().WorldRect().Centre().x;
  EXPECT_NEAR(pair / 2, merge().node().WorldRect().Centre().x, 1);  // the two stand centred

  TapListed(0);
  TapListed(0);
  EXPECT_EQ(merge()._selectKey, (std::array<std::string, 3>{worn, a, ""}));
  EXPECT_EQ(Listed(), (std::vector{b}));
  game.Tap(merge()._EquipmentSelectCell[0]->node());
  game.RunFor(0.3f);
  EXPECT_EQ(merge()._selectKey, (std::array<std::string, 3>{a, "", ""}));

  NewEvents();
  game.Tap("Merge/MergeButton");
  game.RunFor(0.3f);
  EXPECT_TRUE(game.Sees(Tr("System/Popup_No_Ingredient")));
  EXPECT_EQ(save()._Equipment.Find(target)->Grade, 1);
  EXPECT_TRUE(NewEvents().empty());

  TapListed(0);  // the worn copy, listed first again: a worn piece may go into a merge
  ASSERT_EQ(merge()._selectKey[1], worn);
  game.Tap("Merge/MergeButton");
  game.RunFor(0.5f);
  EXPECT_EQ(save()._Equipment.Find(target)->Grade, 2);
  EXPECT_EQ(save()._Equipment.Find(target)->MainAbility, 3);
  EXPECT_FALSE(save()._Equipment.Contains(a));
  EXPECT_FALSE(save()._Equipment.Contains(worn));
  EXPECT_TRUE(save()._Equipment.Contains(b));
  EXPECT_TRUE(save().GetEquipmentSelect(eEquipmentPart::Weapon).empty());  // its slot is empty now
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{"Equipment:Merge:Index:10201", "Equipment:Merge:Grade:2",
                                                   "Equipment:Merge:Cost:10201:1", "Equipment:Merge:Cost:10201:1",
                                                   "Equipment:Merge:MergeButton"}));

  // The result shows the target as it was, then the materials in slot order, and no list of raised pieces.
  ASSERT_TRUE(ui().IsContainsPanelId(ePanelId::MergeEffect));
  EXPECT_EQ(result()._SelectCell[0]->_Equipment().Key, target);
  EXPECT_EQ(result()._SelectCell[0]->_Equipment().Grade, 1);
  EXPECT_EQ(result()._SelectCell[2]->_Equipment().Key, worn);
  EXPECT_FALSE(result()._SelectCell[3]->node().parent()->IsShownSelf());
  EXPECT_EQ(result()._ResultCell._Equipment().Grade, 2);
  EXPECT_EQ(result()._MergeAnimator.state(), "Single");
  EXPECT_TRUE(merge()._targetKey.empty());
}

// Merge-all stops after the grade-3 pass: a piece raised to grade 4 there is not merged again, though grade-4
// materials wait for it. With nothing left to merge it says so and sends nothing.
TEST_F(MergeGame, MergeAllEndsWithTheThirdGradeAndSaysWhenNothingMerges) {
  const std::string target = Give(kSyringe, 3);
  const std::string second = Give(kSyringe, 3), third = Give(kSyringe, 3);
  const std::string fourA = Give(kOtherWeapon, 4), fourB = Give(kOtherWeapon, 4);
  OpenMerge();
  // Pieces that can merge come before higher grades that cannot.
  EXPECT_EQ(Listed(), (std::vector{target, second, third, fourA, fourB}));
  NewEvents();
  game.Tap("Merge/MergeAllButton");
  game.RunFor(0.5f);
  EXPECT_EQ(save()._Equipment.Find(target)->Grade, 4);
  EXPECT_EQ(save()._Equipment.size(), 3u);
  const std::vector<std::string> events = NewEvents();
  EXPECT_EQ(events.back(), "Equipment:Merge:MergeAllButton");
  EXPECT_EQ(std::ranges::count(events, std::string("Equipment:Merge:Grade:4")), 1);
  EXPECT_EQ(result()._MergeAnimator.state(), "All");
  EXPECT_EQ(result()._EquipmentSelectCellParent.ChildCount(), 1);
  // After a merge-all the materials come first and the target copy last.
  EXPECT_EQ(result()._SelectCell[2]->_Equipment().Key, target);
  // Reaching the weapon's fourth tier starts its deal, which waits for the result to close.
  EXPECT_FALSE(ui().IsContainsPanelId(ePanelId::PurchaseDeal));
  ui().ReturnAddedPanel();
  game.RunFor(1.5f);
  EXPECT_TRUE(ui().IsContainsPanelId(ePanelId::PurchaseDeal));
  ui().ReturnAddedPanel();
  game.RunFor(1);

  game.Tap("Merge/MergeAllButton");
  game.RunFor(0.3f);
  EXPECT_TRUE(game.Sees(Tr("System/Popup_No_Ingredient")));
  EXPECT_TRUE(NewEvents().empty());
  EXPECT_FALSE(ui().IsContainsPanelId(ePanelId::MergeEffect));
}

// Putting a piece on sends its part and index and plays the effect; taking it off sends nothing. Every level of a
// level-up-all sends its own event from the level it started at.
TEST_F(MergeGame, WearingSendsThePartTakingOffNothingAndEachLevelItsOwnEvent) {
  save()._SaveData.Gold = 100000;
  save()._SaveData.ScrollWeaponPart = 100;
  const std::string piece = Give(kSyringe, 1);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  NewEvents();
  game.Tap("EquipmentSelect/List/Content/EquipmentCell");
  game.RunFor(0.5f);
  game.Tap("EquipmentInfo/Window/Equip");
  game.RunFor(0.5f);
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{"Equipment:Weapon:10201"}));
  EXPECT_TRUE(game.IsShown("EquipmentSelect/Slot1/EquipEffect"));
  EXPECT_FALSE(ui().IsContainsPanelId(ePanelId::EquipmentInfo));

  game.Tap("EquipmentSelect/Slot1/Cell");
  game.RunFor(0.5f);
  EXPECT_EQ(game.TextOf("EquipmentInfo/Window/Equip"), Tr("System/Remove"));
  game.Tap("EquipmentInfo/Window/LevelUpAll");
  game.RunFor(0.5f);
  const int reached = save()._Equipment.Find(piece)->MainAbility;
  EXPECT_EQ(reached, DataManager::getInstance()._DicEquipmentLevelData.At(1).MaxLevel);
  std::vector<std::string> expected;
  for (int level = 1; level < reached; ++level) expected.push_back(Format("Equipment:LevelUp:10201:Lv{0}", level));
  EXPECT_EQ(NewEvents(), expected);
  EXPECT_EQ(game.TextOf("EquipmentInfo/Window/LevelUp"), Tr("System/Max_Level"));

  game.Tap("EquipmentInfo/Window/Equip");
  game.RunFor(0.5f);
  EXPECT_TRUE(save().GetEquipmentSelect(eEquipmentPart::Weapon).empty());
  EXPECT_TRUE(NewEvents().empty());
  EXPECT_TRUE(game.IsShown("EquipmentSelect/List/Content/EquipmentCell"));  // listed again
}

}  // namespace
}  // namespace pellido
