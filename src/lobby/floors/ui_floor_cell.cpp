/*
 * Fills one floor's card from its table row and the player's progress. SetFloor keeps the row,
 * points the alert at that floor and ends in Refresh, which works out the clear and locked flags
 * and redraws everything that depends on them. When only the saved progress has changed, Refresh
 * alone is enough.
 */
#include "lobby/floors/ui_floor_cell.h"

#include "battle/field/object_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"

namespace pellido {
namespace {

const TextStyle kNumber = TextStyles::Title.Sized(48);

}  // namespace

UIFloorCell::UIFloorCell()
    : _FloorIndex(Kit::AddLabel(node(), "Number", kNumber, {}, {})),
      _BackgroundImage(node().AddChild("Background").Fill().Add<Image>("lobby/card_ailing")),
      _SpriteImage(node().AddChild("Picture").Fill(Edges::All(34)).Add<Image>()),
      _Lock(node().AddChild("Lock")),
      _Story(node().AddChild("Story")),
      _Alert(AddAlert<UIAlert_Home_FloorSelect>(node(), {-4, -4})) {
  // The number label is created before the background, which would otherwise cover it.
  _BackgroundImage.node().SetSiblingIndex(0);
  // The number sits on a badge over the card's corner.
  Node& badge = node().AddChild("Badge").Place(Anchor::TopLeft, {10, -10}, {96, 96});
  badge.Add<Image>("ui/level_badge");
  _FloorIndex.node().SetParent(badge, false);
  _FloorIndex.node().Fill(Edges::All(10));
  _Lock.Fill();
  _Lock.Add<Image>(Shapes::Rounded, Palette::Ink.WithAlpha(0.55f));
  Kit::AddPicture(_Lock, "Icon", "lobby/lock", {}, {120, 120});
  _Story.Place(Anchor::TopRight, {-44, -44}, {86, 86}).Add<Image>("lobby/story");
  // The badge was added after the alert, so the alert has to be raised again to lie over it.
  _Alert.node().MoveToFront();
}

void UIFloorCell::SetFloor(const FloorInfoData& data) {
  _FloorData = data;
  node().name = Format("FloorCell ({0})", data.Floor);
  _Alert.SetFloorIndex(data.Floor);
  Refresh();
}

void UIFloorCell::Refresh() {
  const int unlocked = GameDataManager::getInstance()._SaveData.UnlockedFloor;
  // With 12 as the unlocked floor, 11 is clear, 13 is locked, and 12 itself is neither.
  _IsClear = _FloorData.Floor < unlocked;
  _IsLock = _FloorData.Floor > unlocked;
  // A cured floor shows the picture of its hundred, an ailing one its own.
  _SpriteImage.sprite =
      ObjectManager::GetFloorSprite(_IsClear ? _FloorData.SpriteIndex / 100 * 100 : _FloorData.SpriteIndex);
  _BackgroundImage.sprite = ObjectManager::GetFloorBackgroundSprite(_IsClear);
  _FloorIndex.SetLiteral(std::to_string(_FloorData.Floor));
  _Lock.SetShown(_IsLock);
  _Story.SetShown(DataManager::getInstance().IsContainStory(_FloorData.Floor));
}

}  // namespace pellido
