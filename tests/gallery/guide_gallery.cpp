/*
 * Plays two tutorial lessons from start to end and saves numbered pictures in the order a player
 * meets them. The helpers keep in step with the lesson: one pair waits for a spoken line and taps
 * it away, one lets a highlight close in, and one waits for a panel. A lesson moves on through
 * these taps, so each call must match its next step; a line left unread or read twice puts all
 * later steps out of place.
 */
#include "gallery/gallery.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

// Waits until Pellido's line is whole, snaps it, and taps it away.
void SnapLine(GalleryGame& game, const std::string& name) {
  // The arrow shows that the line is whole; a picture taken earlier could catch half a sentence.
  game.RunUntil([&] { return game.IsShown("Speech/PellidoBox/NextArrow"); });
  Snap(game, name);
  game.TapAt({0, 0});
  // Gives the tap time to work, so that the next wait does not take this line's arrow for that of
  // the following one.
  game.Step(2);
}

// For lines that get no picture but still have to be tapped away before the lesson goes on.
void ReadLine(GalleryGame& game) {
  game.RunUntil([&] { return game.IsShown("Speech/PellidoBox/NextArrow"); });
  game.TapAt({0, 0});
  game.Step(2);
}

// A hole snapped while its ring still closes in, and once it has closed.
void SnapHole(GalleryGame& game, const std::string& name, bool withRing = false) {
  // The ring picture adds to the wait: with it the closed hole is snapped after 0.3 + 1.2 = 1.5
  // seconds, without it after 1.2.
  if (withRing) {
    game.RunFor(0.3f);
    Snap(game, name + "_Ring");
  }
  game.RunFor(1.2f);
  Snap(game, name);
}

void WaitFor(GalleryGame& game, ePanelId id) {
  game.RunUntil([&] { return game.ui.IsNowPanelIdAndToolTip(id); });
  game.Settle(0.3f);
}

}  // namespace

// The growth lesson step by step, as a player fresh from the first run meets it.
TEST(Gallery, GuideGrowth) {
  GalleryGame game;
  // Lesson progress and bought growth are both wiped before the start, since the lesson has the
  // player buy a first step.
  game.wallet._TutorialData.GrowthTutoLevel = 0;
  game.wallet._Growth.clear();
  TutorialManager::getInstance().GrowthTutorialStart(1);
  SnapLine(game, "GuideGrowth_01_Line");
  SnapHole(game, "GuideGrowth_02_GrowthTab", true);
  // Nothing is tapped for five seconds, which is what brings out the finger.
  game.RunFor(5);
  Snap(game, "GuideGrowth_03_IdleFinger");
  game.Tap("LobbyBar/Tabs/Tab1");
  WaitFor(game, ePanelId::Growth);
  SnapLine(game, "GuideGrowth_04_Line");
  SnapHole(game, "GuideGrowth_05_Cell");
  game.Tap("Growth/Place2");
  WaitFor(game, ePanelId::GrowthTooltip);
  SnapHole(game, "GuideGrowth_06_Tooltip");
  ReadLine(game);
  ReadLine(game);
  SnapLine(game, "GuideGrowth_07_Proud");
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
  game.Settle(0.5f);
  Snap(game, "GuideGrowth_08_Reward");
  game.Tap("Reward/Confirm");
  game.Settle(0.3f);
  SnapHole(game, "GuideGrowth_09_Upgrade");
  game.Tap("GrowthTooltip/Bubble/Purchase");
  game.RunFor(0.5f);
  Snap(game, "GuideGrowth_10_Dim");
  SnapLine(game, "GuideGrowth_11_Line");
  ReadLine(game);
}

// The supply-box lesson, begun from the equipment list, which first sends the player to the shop.
TEST(Gallery, GuideBox) {
  GalleryGame game;
  // Both levels must stand before the tab is tapped, because here the tap itself begins the
  // lesson; there is no start call as in GuideGrowth.
  game.wallet._TutorialData.GrowthTutoLevel = 2;
  game.wallet._TutorialData.EquipTutoLevel = 0;
  game.Tap("LobbyBar/Tabs/Tab3");
  game.Settle(0.3f);
  SnapHole(game, "GuideBox_01_ShopTab");
  game.Tap("LobbyBar/Tabs/Tab0");
  game.RunFor(1);
  Snap(game, "GuideBox_02_Box");
  SnapLine(game, "GuideBox_03_Line");
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); });
  game.Settle(0.5f);
  Snap(game, "GuideBox_04_Ticket");
  game.Tap("Reward/Confirm");
  ReadLine(game);
  SnapLine(game, "GuideBox_05_Line");
  SnapHole(game, "GuideBox_06_OneTime");
  game.Tap("EquipmentBox/Content/BasicBox/OneTime");
  // Long enough to be in the middle of the opening; the wait after the picture sees it through to
  // the reward.
  game.RunFor(2.5f);
  Snap(game, "GuideBox_07_Opening");
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 20);
  game.Tap("Reward/Confirm");
  game.Settle(0.3f);
  SnapHole(game, "GuideBox_08_GearTab");
  game.Tap("LobbyBar/Tabs/Tab3");
  WaitFor(game, ePanelId::EquipmentSelect);
  SnapLine(game, "GuideBox_09_Line");
  SnapHole(game, "GuideBox_10_Cell");
  game.Tap("EquipmentSelect/List/Content/EquipmentCell");
  WaitFor(game, ePanelId::EquipmentInfo);
  SnapHole(game, "GuideBox_11_Equip");
  game.Tap("EquipmentInfo/Window/Equip");
  game.RunFor(1);
  Snap(game, "GuideBox_12_Slot");
  SnapLine(game, "GuideBox_13_Proud");
}

}  // namespace pellido
