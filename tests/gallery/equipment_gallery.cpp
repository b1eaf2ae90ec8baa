/*
 * Plays the equipment, merge, skin and growth screens over one made-up wardrobe and saves a
 * picture of each state. FillWardrobe writes straight into the save through Give, and the tests
 * change what they need there before they open a tab, so a screen comes up with its data in place.
 * From then on they mostly tap node paths and let the screen settle before the picture. The merge
 * steps instead set the panel's fields and call its methods.
 */
#include "foundation/data/data_manager.h"
#include "gallery/gallery.h"
#include "lobby/equipment/ui_equipment_merge_panel.h"

namespace pellido {
namespace {

// The level is set before the piece enters the save. The returned piece carries the Key by which a
// caller wears it or marks it.
Equipment Give(int index, int grade, int level = 1) {
  Equipment piece(DataManager::getInstance()._DicEquipmentData.At(index), grade);
  piece.LevelSet(level);
  GameDataManager::getInstance().AddEquipment(piece);
  return piece;
}

// A player with a few worn pieces, copies to merge and a wide spread of grades, parts and levels.
void FillWardrobe(GameDataManager& save) {
  save._TutorialData.GrowthTutoLevel = 3;
  save._SaveData.ScrollWeaponPart = 12;
  save._SaveData.ScrollHairPart = 4;
  save._SaveData.ScrollNormalSkillUp = 9;
  save._SaveData.ScrollSpecialSkillUp = 2;
  save._UnlockedSkins = {1001, 1002, 1004};
  save._ViewSkinIndex = {1004};
  save.SetEquipmentSelect(eEquipmentPart::Weapon, Give(10202, 5, 12).Key);
  save.SetEquipmentSelect(eEquipmentPart::Hair, Give(10101, 3, 7).Key);
  save.SetEquipmentSelect(eEquipmentPart::Top, Give(10404, 7, 3).Key);
  save.SetEquipmentSelect(eEquipmentPart::Shoes, Give(10602, 2, 4).Key);
  // Grade 1 triples are the material for merging: the Equipment test uses up the 10201 copies by
  // hand, which leaves those of 10301 and 10601 for MergeAll.
  for (int i = 0; i < 3; ++i) Give(10201, 1);
  for (int i = 0; i < 3; ++i) Give(10301, 1);
  for (int i = 0; i < 3; ++i) Give(10601, 1);
  Give(10503, 4, 1);
  Give(10504, 4, 1);
  Give(10603, 3, 9);
  Give(10103, 2, 2);
  Give(10302, 6, 1);
  const std::string drawn = Give(10402, 1, 5).Key;
  const std::string latest = Give(10204, 11, 1).Key;
  // Everything looked at but the last two draws.
  save._ViewEquipmentKey = {drawn, latest};
  save._Growth = {202003, 203002, 201001, 205001};
}

}  // namespace

TEST(Gallery, Equipment) {
  GalleryGame game;
  FillWardrobe(game.wallet);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.Settle(1);
  SnapPanel(game, ePanelId::EquipmentSelect);
  game.Tap("EquipmentSelect/Slot1/Cell");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::EquipmentInfo);
  game.Tap("EquipmentInfo/Window/Close");
  game.Settle();
  game.Tap("EquipmentSelect/ListHeader/Sort");
  game.Settle();
  SnapPanel(game, ePanelId::EquipmentSelect, "Level");

  game.Tap("EquipmentSelect/CharacterTabs/Merge");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::Merge);
  // Three copies of the syringe: the first takes the other two.
  auto& merge = *game.ui.GetUIPanel<UIEquipmentMergePanel>(ePanelId::Merge);
  std::vector<std::string> syringes;
  // The keys from Give were not kept, so the copies are found by index. Subscripts 0 to 2 below
  // rely on the three pieces of 10201 in FillWardrobe; 10202 and 10204 do not match.
  for (const auto& [key, piece] : game.wallet._Equipment) {
    if (piece.Index == 10201) syringes.push_back(key);
  }
  merge._targetKey = syringes[0];
  merge._selectKey = {syringes[1], syringes[2], ""};
  // The keys were written past the cells a player would tap, so the panel has to be refreshed
  // before it can show them.
  merge.Refresh();
  game.Settle();
  SnapPanel(game, ePanelId::Merge, "Target");
  merge.Merge();
  game.RunFor(2);
  SnapPanel(game, ePanelId::MergeEffect);
  game.ui.ReturnAddedPanel();
  game.Settle();
  merge.MergeAll();
  game.RunFor(2.5f);
  SnapPanel(game, ePanelId::MergeEffect, "All");
  game.ui.ReturnAddedPanel();
  game.Settle();
  game.Tap("Merge/TargetArea/MergeInfo");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::MergeInfo);
  game.ui.ReturnAddedPanel();
  game.Settle();

  game.Tap("Merge/CharacterTabs/Skin");
  game.Settle(1.5f);
  SnapPanel(game, ePanelId::Skin);
  // FillWardrobe unlocks 1001, 1002 and 1004. Skin 1003 is the gap, and unlocking it there would
  // spoil the "Locked" picture.
  game.Tap("Skin/Strip/Content/SkinCell (1003)");
  game.Settle(1.5f);
  SnapPanel(game, ePanelId::Skin, "Locked");
}

TEST(Gallery, Growth) {
  GalleryGame game;
  FillWardrobe(game.wallet);
  game.Tap("LobbyBar/Tabs/Tab1");
  game.Settle(1);
  SnapPanel(game, ePanelId::Growth);
  game.Tap("Growth/Place2");
  game.Settle(0.5f);
  SnapPanel(game, ePanelId::GrowthTooltip);
  game.ui.ReturnAddedPanel();
  game.Settle();
  game.Tap("Growth/Place1");
  game.Settle(0.5f);
  SnapPanel(game, ePanelId::GrowthTooltip, "Special");
  game.ui.ReturnAddedPanel();
  game.Settle();
  game.Tap("Growth/History");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::GrowthHistory);
  game.Tap("GrowthHistory/Window/Body/Special");
  game.Settle();
  SnapPanel(game, ePanelId::GrowthHistory, "Special");
}

// A piece at the top level of its grade offers no price and no level-up-all.
TEST(Gallery, EquipmentInfoMax) {
  GalleryGame game;
  FillWardrobe(game.wallet);
  // The cap is read for grade 1, the same grade given to the piece below, so the page stays at the
  // top level when the table changes. Change both grades together.
  const int top = DataManager::getInstance()._DicEquipmentLevelData.At(1).MaxLevel;
  game.wallet.SetEquipmentSelect(eEquipmentPart::Hair, Give(10102, 1, top).Key);
  game.Tap("LobbyBar/Tabs/Tab3");
  game.Settle(1);
  game.Tap("EquipmentSelect/Slot0/Cell");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::EquipmentInfo, "Max");
}

// A young account: the next steps wait for higher levels, and one line is bought to its end.
TEST(Gallery, GrowthLockedAndMax) {
  GalleryGame game;
  FillWardrobe(game.wallet);
  game.wallet._SaveData.Level = 3;
  // Differs from the wardrobe's set in the last entry alone: 205020 in place of 205001 is the line
  // bought to its end.
  game.wallet._Growth = {202003, 203002, 201001, 205020};
  game.Tap("LobbyBar/Tabs/Tab1");
  game.Settle(1);
  SnapPanel(game, ePanelId::Growth, "LockedMax");
}

}  // namespace pellido
