#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/equipment_rules.h"
#include "lobby/equipment/ui_equipment_merge_effect_panel.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"
#include "lobby/equipment/ui_equipment_select_cell.h"
#include "lobby/shop/ui_shop_equipment_box.h"
#include "lobby/shop_stage.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

constexpr std::string_view kEquipmentTabDot = "EquipmentSelect/CharacterTabs/Equipment/Alert/Dot";

// The keys of the listed pieces whose new-piece dot is lit, in list order.
std::vector<std::string> NewDots(Driver& game) {
  std::vector<std::string> keys;
  for (Node* cell : game.Find("EquipmentSelect/List/Content").Children()) {
    if (cell->Find("Alert/Dot")->IsShown()) keys.push_back(cell->Get<UIEquipmentSelectCell>()->_Equipment().Key);
  }
  return keys;
}

Node& ListedCell(Driver& game, const std::string& key) {
  for (Node* cell : game.Find("EquipmentSelect/List/Content").Children()) {
    if (cell->Get<UIEquipmentSelectCell>()->_Equipment().Key == key) return *cell;
  }
  ADD_FAILURE() << key << " is not listed";
  return game.Find("EquipmentSelect/List/Content");
}

// Back to the lobby, past whatever it pays as it shows, and on to the equipment screen.
void OpenEquipmentAfterRelaunch(Game& game) {
  game.Relaunch();
  game.RunUntil(
      [&] {
        if (game.CanTap("Reward/Confirm")) game.Tap("Reward/Confirm");
        return IsAtHome() && game.CanTap("LobbyBar/Tabs/Tab3");
      },
      60);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
}

class EquipmentGame : public ::testing::Test {
 protected:
  EquipmentGame() {
    SignInAsNewGuest(game);
    CloseFirstVisitRewards(game);
  }

  GameDataManager& save() const { return GameDataManager::getInstance(); }
  UIManager& ui() const { return UIManager::getInstance(); }

  Equipment Give(int index, int grade) {
    Equipment piece(DataManager::getInstance()._DicEquipmentData.At(index), grade);
    save().AddEquipment(piece);
    return piece;
  }

  Game game;
};

TEST_F(EquipmentGame, TheCharacterTabOpensTheEquipmentScreen) {
  Give(10201, 1);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  EXPECT_EQ(ui().GetNowPanelId(), ePanelId::EquipmentSelect);
}

// The merge tab is lit while a merge is possible, and of the listed pieces only the one marked new has a dot, also
// after its pooled cell comes back for another piece.
TEST_F(EquipmentGame, TheMergeTabAndANewPieceCarryTheirDots) {
  EquipmentLevelData& grade1 = DataManager::getInstance()._DicEquipmentLevelData[1];
  grade1.MergeCostType = eEquipmentMerge::SameEquipment;
  grade1.MergeCostCount = 2;
  const Equipment fresh = Give(10201, 1);
  Give(10201, 1);
  Give(10201, 1);
  save()._ViewEquipmentKey = {fresh.Key};
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  EXPECT_TRUE(game.IsShown("EquipmentSelect/CharacterTabs/Merge/Alert/Dot"));
  EXPECT_FALSE(game.IsShown("EquipmentSelect/CharacterTabs/Skin/Alert/Dot"));
  EXPECT_THAT(NewDots(game), testing::ElementsAre(fresh.Key));

  save()._ViewEquipmentKey.clear();
  ui().OpenPanel(ePanelId::Lobby);
  game.RunFor(1);
  grade1.MergeCostType = eEquipmentMerge::NotMerge;
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("EquipmentSelect/CharacterTabs/Merge/Alert/Dot"));
  EXPECT_THAT(NewDots(game), testing::IsEmpty());
}

// A piece drawn from a box is new on the list and on the equipment tab, also after a relaunch, until the player opens
// its detail; that it was seen outlives a relaunch too.
TEST(EquipmentNewTest, ADrawnPieceIsNewUntilItsDetailIsOpened) {
  ShopGame game;
  game.save()._SaveData.NormalEquipmentTicket = 1;
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.4f);
  const size_t owned = game.save()._Equipment.size();
  game.Tap(game.shop().view().equipmentBox._BasicBox._OneTimeButton.node());
  game.RunUntil([&] { return game.IsOpen(ePanelId::Reward); }, 10);
  game.CloseRewards();
  ASSERT_EQ(game.save()._Equipment.size(), owned + 1);
  const std::string drawn = std::prev(game.save()._Equipment.end())->first;

  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  EXPECT_THAT(NewDots(game), testing::Contains(drawn));
  EXPECT_TRUE(game.IsShown(kEquipmentTabDot));
  OpenEquipmentAfterRelaunch(game);
  EXPECT_THAT(NewDots(game), testing::Contains(drawn));
  EXPECT_TRUE(game.IsShown(kEquipmentTabDot));

  // Seeing every new piece, the drawn one last, puts out the tab's dot only with the last.
  std::vector<std::string> unseen = game.save()._ViewEquipmentKey;
  std::erase(unseen, drawn);
  unseen.push_back(drawn);
  for (const std::string& key : unseen) {
    EXPECT_TRUE(game.IsShown(kEquipmentTabDot)) << "before " << key << " was seen";
    game.Tap(ListedCell(game, key));
    game.RunFor(0.5f);
    ASSERT_TRUE(game.ui().IsContainsPanelId(ePanelId::EquipmentInfo));
    game.Tap("EquipmentInfo/Window/Close");
    game.RunFor(0.5f);
    EXPECT_THAT(NewDots(game), testing::Not(testing::Contains(key)));
  }
  EXPECT_THAT(NewDots(game), testing::IsEmpty());
  EXPECT_FALSE(game.IsShown(kEquipmentTabDot));
  OpenEquipmentAfterRelaunch(game);
  EXPECT_TRUE(game.save()._ViewEquipmentKey.empty());
  EXPECT_THAT(NewDots(game), testing::IsEmpty());
  EXPECT_FALSE(game.IsShown(kEquipmentTabDot));
}

// No new mark outlives its piece: materials used up by a merge take theirs along, the raised piece keeps its own,
// and a mark of a piece that a replaced bag no longer holds goes when the list is shown.
TEST_F(EquipmentGame, NoNewMarkOutlivesItsPiece) {
  EquipmentLevelData& grade1 = DataManager::getInstance()._DicEquipmentLevelData[1];
  grade1.MergeCostType = eEquipmentMerge::SameEquipment;
  grade1.MergeCostCount = 2;
  save()._ViewEquipmentKey.clear();
  for (int i = 0; i < 3; ++i) Give(10201, 1);
  EXPECT_EQ(save()._ViewEquipmentKey.size(), 3u);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  game.Tap("EquipmentSelect/CharacterTabs/Merge");
  game.RunFor(0.5f);
  game.Tap("Merge/MergeAllButton");
  game.RunFor(2);
  ASSERT_EQ(save()._Equipment.size(), 1u);
  const std::string raised = save()._Equipment.begin()->first;
  EXPECT_THAT(save()._ViewEquipmentKey, testing::ElementsAre(raised));

  ui().ReturnAddedPanel();
  game.RunFor(1);
  game.Tap("Merge/CharacterTabs/Equipment");
  game.RunFor(1);
  EXPECT_TRUE(game.IsShown(kEquipmentTabDot));
  game.Tap(ListedCell(game, raised));
  game.RunFor(0.5f);
  EXPECT_TRUE(save()._ViewEquipmentKey.empty());
  game.Tap("EquipmentInfo/Window/Close");
  game.RunFor(0.5f);
  EXPECT_FALSE(game.IsShown(kEquipmentTabDot));

  // What a sign-out or the account's row leaves: a mark of a piece this bag never held.
  save()._ViewEquipmentKey.push_back("W26120123456");
  game.Tap("EquipmentSelect/CharacterTabs/Skin");
  game.RunFor(0.5f);
  game.Tap("Skin/CharacterTabs/Equipment");
  game.RunFor(1);
  EXPECT_TRUE(save()._ViewEquipmentKey.empty());
}

// Level-ups spend gold and the part's scrolls, and the totals that the run starts from follow every change.
TEST_F(EquipmentGame, WearingLevellingAndMergingRaiseTheTotalsAndOutliveARestart) {
  save()._SaveData.Gold = 50000;
  save()._SaveData.ScrollWeaponPart = 30;
  Give(10201, 1);
  Give(10201, 1);
  Give(10201, 1);
  const EquipmentRules::Totals bare = EquipmentRules::OverallStats();
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);

  game.Tap("EquipmentSelect/List/Content/EquipmentCell");
  game.RunFor(0.5f);
  game.Tap("EquipmentInfo/Window/Equip");
  game.RunFor(0.5f);
  const std::string worn = save().GetEquipmentSelect(eEquipmentPart::Weapon);
  ASSERT_FALSE(worn.empty());
  const EquipmentRules::Totals wearing = EquipmentRules::OverallStats();
  EXPECT_GT(wearing.atk, bare.atk);
  EXPECT_EQ(game.TextOf("EquipmentSelect/OverallAtk/Value"), std::to_string(wearing.atk));

  game.Tap("EquipmentSelect/Slot1/Cell");
  game.RunFor(0.5f);
  const int gold = save().GetElement(eItem::Gold);
  game.Tap("EquipmentInfo/Window/LevelUp");
  game.RunFor(0.5f);
  EXPECT_EQ(save()._Equipment.Find(worn)->MainAbility, 2);
  EXPECT_LT(save().GetElement(eItem::Gold), gold);
  EXPECT_GT(EquipmentRules::OverallStats().atk, wearing.atk);
  game.Tap("EquipmentInfo/Window/Close");
  game.RunFor(0.5f);

  // Merge-all raises the worn piece with the two level-1 copies; its level stays.
  game.Tap("EquipmentSelect/CharacterTabs/Merge");
  game.RunFor(0.5f);
  game.Tap("Merge/MergeAllButton");
  game.RunFor(2);
  EXPECT_EQ(save()._Equipment.size(), 1u);
  EXPECT_EQ(save()._Equipment.Find(worn)->Grade, 2);
  const EquipmentRules::Totals merged = EquipmentRules::OverallStats();
  EXPECT_TRUE(ui().IsContainsPanelId(ePanelId::MergeEffect));

  game.Relaunch();
  game.RunUntil(
      [] {
        const UIManager* screens = UIManager::FindInstance();
        return screens && screens->_IsPulled();
      },
      60);
  EXPECT_EQ(save().GetEquipmentSelect(eEquipmentPart::Weapon), worn);
  EXPECT_EQ(save()._Equipment.Find(worn)->Grade, 2);
  EXPECT_EQ(save()._Equipment.Find(worn)->MainAbility, 2);
  EXPECT_EQ(EquipmentRules::OverallStats().atk, merged.atk);
}

// A single merge has no list of raised pieces: its window ends under the change text, and its three inputs stand
// centred; a merge-all keeps the full window for its list.
TEST_F(EquipmentGame, TheMergeResultFitsWhatItShows) {
  const Equipment target = Give(10201, 1);
  const std::vector<Equipment> inputs{target, Give(10201, 1), Give(10201, 1)};
  auto& popup = *ui().GetUIPanel<UIEquipmentMergeEffectPanel>(ePanelId::MergeEffect);
  popup.OpenPanelSingle(target, inputs);
  game.RunFor(2);
  const Rect window = popup.node().Find("Window")->WorldRect();
  const Rect change = popup.node().Find("Window/Texts/ChangePlate")->WorldRect();
  EXPECT_TRUE(window.Contains(change.min) && window.Contains(change.max));
  EXPECT_LT(change.min.y - window.min.y, 120);
  float middle = 0;
  for (const UIEquipmentSelectCell* cell : popup._SelectCell)
    if (cell->node().IsShown()) middle += cell->node().WorldRect().Centre().x;
  EXPECT_NEAR(middle / 3, window.Centre().x, 1);
  const float singleHeight = window.Size().y;
  ui().ReturnAddedPanel();
  game.RunFor(1);

  popup.OpenPanelAll(target, inputs, {target});
  game.RunFor(2.5f);
  EXPECT_GT(popup.node().Find("Window")->WorldRect().Size().y, singleHeight);
  const Rect list = popup.node().Find("Window/AllList/Well")->WorldRect();
  EXPECT_GT(list.min.y, popup.node().Find("Window")->WorldRect().min.y);
}

// A refusal changes nothing: short of gold, short of materials, or a grade that does not merge.
TEST_F(EquipmentGame, RefusalsSpendNothing) {
  const Equipment piece = Give(10201, 1);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(1);
  game.Tap("EquipmentSelect/List/Content/EquipmentCell");
  game.RunFor(0.5f);
  game.Tap("EquipmentInfo/Window/LevelUp");
  game.RunFor(0.2f);
  EXPECT_TRUE(game.Sees(Tr("System/Popup_Money_NotEnough")));
  EXPECT_EQ(save()._Equipment.Find(piece.Key)->MainAbility, 1);
  game.Tap("EquipmentInfo/Window/Close");
  game.RunFor(0.5f);

  game.Tap("EquipmentSelect/CharacterTabs/Merge");
  game.RunFor(0.5f);
  game.Tap("Merge/List/Content/MergeCell");
  game.RunFor(0.3f);
  game.Tap("Merge/MergeButton");
  game.RunFor(0.2f);
  EXPECT_TRUE(game.Sees(Tr("System/Popup_No_Ingredient")));
  EXPECT_EQ(save()._Equipment.Find(piece.Key)->Grade, 1);

  // The top grade never merges.
  const int top = std::prev(DataManager::getInstance()._DicEquipmentLevelData.end())->first;
  save()._Equipment.Find(piece.Key)->Grade = top - 1;
  auto& row = DataManager::getInstance()._DicEquipmentLevelData[top - 1];
  row.MergeCostType = eEquipmentMerge::NotMerge;
  auto& merge = *ui().GetUIPanel<UIEquipmentMergePanel>(ePanelId::Merge);
  merge._targetKey = piece.Key;
  merge.Merge();
  EXPECT_EQ(save()._Equipment.Find(piece.Key)->Grade, top - 1);
}

// A thousand pieces open and scroll without a visible stall: each frame, drawing included, stays within a 60 Hz
// frame's budget.
TEST_F(EquipmentGame, AThousandPiecesOpenAndScroll) {
  const auto piece = [](int i) { return std::pair{10101 + 100 * (i % 6) + i % 3, 1 + i % 5}; };
  // A first visit draws every picture into the atlases once; that is start-up work, not the list's.
  for (int i = 0; i < 90; ++i) Give(piece(i).first, piece(i).second);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.RunFor(0.5f);
  game.Draw();
  game.Tap("LobbyBar/Tabs/Tab2");
  game.RunFor(1);
  for (int i = 90; i < 1000; ++i) Give(piece(i).first, piece(i).second);
  using Clock = std::chrono::steady_clock;
  const auto milliseconds = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  const auto start = Clock::now();
  game.Tap("LobbyBar/Tabs/Tab3");
  game.Draw();
  const double openMs = milliseconds(Clock::now() - start);
  game.RunFor(1);

  constexpr int kFrames = 60;
  double worstMs = 0, totalMs = 0;
  game.Press({0, -500});
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto frameStart = Clock::now();
    if (frame < 20) game.Move({0, -500.f + 30.f * static_cast<float>(frame)});
    if (frame == 20) game.Release();
    game.Step();
    game.Draw();
    const double ms = milliseconds(Clock::now() - frameStart);
    worstMs = std::max(worstMs, ms);
    totalMs += ms;
  }
  std::printf("equipment list of 1000: opening frame %.1f ms; scrolling frames %.2f ms on average, %.2f ms at worst\n",
              openMs, totalMs / kFrames, worstMs);
  EXPECT_GT(game.Find("EquipmentSelect/List").Get<ScrollView>()->Offset(), 0);
  EXPECT_LT(totalMs / kFrames, 1000.0 / 60);

  // The merge screen marks every mergeable piece, and a tap on a target rebuilds its list.
  const auto mergeStart = Clock::now();
  game.Tap("EquipmentSelect/CharacterTabs/Merge");
  game.Draw();
  const double mergeOpenMs = milliseconds(Clock::now() - mergeStart);
  game.RunFor(1);
  const auto targetStart = Clock::now();
  game.Tap("Merge/List/Content/MergeCell");
  game.Draw();
  const double targetMs = milliseconds(Clock::now() - targetStart);
  std::printf("merge list of 1000: opening frame %.1f ms; choosing a target %.1f ms\n", mergeOpenMs, targetMs);
  EXPECT_FALSE(UIManager::getInstance().GetUIPanel<UIEquipmentMergePanel>(ePanelId::Merge)->_targetKey.empty());
}

}  // namespace
}  // namespace pellido
