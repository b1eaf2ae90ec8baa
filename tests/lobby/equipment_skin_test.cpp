/*
 * Plays the skin screen by taps in a new guest's game and compares the screen with the save. A tap
 * or a drag on the strip centres a skin, and the centred skin decides the texts, the figure's tint
 * and what the Wear button acts on. Tests therefore change the save or the tables first, open the
 * screen, and let the strip come to rest before they read it or tap Wear.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/skins/ui_skin_panel.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

class SkinGame : public ::testing::Test {
 protected:
  SkinGame() {
    SignInAsNewGuest(game);
    CloseFirstVisitRewards(game);
  }

  GameDataManager& save() const { return GameDataManager::getInstance(); }
  UISkinPanel& skins() const { return *UIManager::getInstance().GetUIPanel<UISkinPanel>(ePanelId::Skin); }

  // The skin tab sits on the equipment screen, so the way there takes two taps, each with time for
  // its screen to arrive.
  void OpenSkins() {
    game.Tap("LobbyBar/Tabs/Tab3");
    game.RunFor(1);
    game.Tap("EquipmentSelect/CharacterTabs/Skin");
    game.RunFor(1);
  }

  Game game;
};

TEST_F(SkinGame, WearingAnUnlockedSkinGivesItsAbilityToTheNextRunAndOutlivesARestart) {
  constexpr int kNurse = 1002;
  save()._UnlockedSkins.push_back(kNurse);
  // Owning a skin and not having seen it yet are separate lists. This one lights the dots on the
  // cell and on the lobby tab.
  save()._ViewSkinIndex.push_back(kNurse);
  OpenSkins();
  EXPECT_EQ(skins()._centeredSkinIndex, SkinData::kDefaultSkin);
  EXPECT_EQ(game.TextOf("Skin/Wear"), Tr("System/Wearing"));
  EXPECT_EQ(save().GetSkinAbility()->_AbilityType[0], eAbilityType::None);
  const std::string cellBadge = Format("Skin/Strip/Content/SkinCell ({0})/Dot", kNurse);
  EXPECT_TRUE(game.IsShown(cellBadge));
  EXPECT_TRUE(game.IsShown("LobbyBar/Tabs/Tab3/Icon/Dot"));

  game.Tap(Format("Skin/Strip/Content/SkinCell ({0})", kNurse));
  game.RunFor(1.5f);
  EXPECT_EQ(skins()._centeredSkinIndex, kNurse);
  EXPECT_TRUE(save()._ViewSkinIndex.empty());  // seen once centred
  EXPECT_FALSE(game.IsShown(cellBadge));
  EXPECT_FALSE(game.IsShown("LobbyBar/Tabs/Tab3/Icon/Dot"));  // no new skin and nothing to merge
  EXPECT_EQ(game.TextOf("Skin/Wear"), Tr("System/Change_Clothes"));
  game.Tap("Skin/Wear");
  game.RunFor(0.5f);
  EXPECT_EQ(save().GetSkin(), kNurse);
  EXPECT_EQ(game.TextOf("Skin/Wear"), Tr("System/Wearing"));
  ASSERT_TRUE(save().GetSkinAbility());  // the run adds the worn skin's ability
  EXPECT_EQ(save().GetSkinAbility()->_AbilityParam[0], "Hp");

  game.Relaunch();
  game.RunUntil(
      [] {
        // During a relaunch there may be no UIManager yet, so the pointer is tested before it is
        // used.
        const UIManager* screens = UIManager::FindInstance();
        return screens && screens->_IsPulled();
      },
      60);
  // save() looks the singleton up on each call, so this reads the manager as it is after the
  // relaunch.
  EXPECT_EQ(save().GetSkin(), kNurse);
}

TEST_F(SkinGame, ALockedSkinShowsHowToUnlockItAndCannotBeWorn) {
  constexpr int kCat = 1003;
  OpenSkins();
  game.Tap(Format("Skin/Strip/Content/SkinCell ({0})", kCat));
  game.RunFor(1.5f);
  const SkinData& row = DataManager::getInstance()._DicSkinData.At(kCat);
  EXPECT_EQ(game.TextOf("Skin/Desc"), Tr("System/" + row.LocalKey_Unlock));
  EXPECT_TRUE(game.IsShown(Format("Skin/Strip/Content/SkinCell ({0})/Lock", kCat)));
  EXPECT_EQ(skins()._PellidoFigure.color, UISkinPanel::kLockedTint);
  // The tap must leave the default skin on, as 1003 was never added to the unlocked ones.
  game.Tap("Skin/Wear");
  game.RunFor(0.5f);
  EXPECT_EQ(save().GetSkin(), SkinData::kDefaultSkin);
}

TEST_F(SkinGame, TheStripWrapsFromTheFirstSkinToTheLast) {
  OpenSkins();
  const int last = skins()._ScrollContent.ChildCount() - 1;
  // Dragging to the right from the first skin brings in the cell on its left, which is the last
  // one because the strip wraps. The drag falls short of a full cell, so the strip has to settle
  // onto it by itself.
  game.Drag({-100, -560}, {120, -560}, 0.4f);  // a little less than one cell to the right
  game.RunFor(2);
  EXPECT_EQ(skins()._centeredScrollIndex, last);
  EXPECT_FLOAT_EQ(skins()._PellidoFigure.color.r, UISkinPanel::kLockedTint.r);  // not owned: darkened
}

// The default skin's pose is the victory one; any other skin plays its own, and both settle back into the idle.
TEST_F(SkinGame, WearingPlaysTheSkinsPoseAndTheCountLeavesOutUnlistedRows) {
  constexpr int kNurse = 1002, kCat = 1003, kUnlisted = 1005;
  DataManager& tables = DataManager::getInstance();
  tables._DicSkinData[kCat].BulletSkinName = "00";
  tables._DicSkinData[kUnlisted].Status = 2;  // still in the strip, but not counted
  save()._UnlockedSkins.push_back(kNurse);
  OpenSkins();
  // Owned are the default skin and 1002, which makes 2. The total of 4 leaves out 1005, although
  // its cell is in the strip.
  EXPECT_THAT(game.TextOf("Skin/Count"), testing::HasSubstr("(2/4)"));
  EXPECT_TRUE(skins()._DicScrollChild.Contains(kUnlisted));

  game.Tap(Format("Skin/Strip/Content/SkinCell ({0})", kNurse));
  game.RunFor(1.5f);
  EXPECT_TRUE(skins()._BulletSkinContent.IsShownSelf());
  game.Tap("Skin/Wear");
  // A short wait, so that the track is read while the pose is still playing.
  game.RunFor(0.2f);
  EXPECT_EQ(skins()._PellidoFigure.Current(UISkinPanel::kActionTrack), "Pellido_Skin_1002");
  EXPECT_EQ(std::ranges::count(game.sounds(), std::string("victory_page")), 1);
  EXPECT_TRUE(fakes::FakeServices().gameAnalytics->Has("Skin:Select:1002"));

  game.Tap(Format("Skin/Strip/Content/SkinCell ({0})", SkinData::kDefaultSkin));
  game.RunFor(1.5f);
  game.Tap("Skin/Wear");
  game.RunFor(0.2f);
  EXPECT_EQ(skins()._PellidoFigure.Current(UISkinPanel::kActionTrack), "Pellido_Victory");
  // Waits out the whole pose and half a second more, after which the idle must be back on the same
  // track.
  game.RunFor(skins()._PellidoFigure.DurationOf("Pellido_Victory") + 0.5f);
  EXPECT_EQ(skins()._PellidoFigure.Current(UISkinPanel::kActionTrack), UISkinPanel::kIdle);

  // Centring is enough to update the bullet preview, so a skin that is still locked can be used
  // here.
  game.Tap(Format("Skin/Strip/Content/SkinCell ({0})", kCat));
  game.RunFor(1.5f);
  EXPECT_FALSE(skins()._BulletSkinContent.IsShownSelf());  // "00" has no bullet look
}

}  // namespace
}  // namespace pellido
