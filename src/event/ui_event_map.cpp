/*
 * Builds the event season's stage list and moves the player on through it. Refresh spawns a cell
 * for each stage of the current season into the scroll content, records it in _Map by stage index,
 * then stands the Pellido marker on the current cell. ButtonClick compares a cell's index with the
 * saved current stage to choose between a toast, the tooltip, a confirm dialog and ResetTileMap,
 * which changes the save, stores it and has the panel redraw. Marker and scroll target are found
 * through _Map, so both need the list built first.
 */
#include "event/ui_event_map.h"

#include <fmt/format.h>

#include "backend/sdk_manager.h"
#include "event/event_screen_links.h"
#include "event/event_surgery_method.h"
#include "event/ui_event_surgery_panel.h"
#include "event/ui_event_tooltip.h"
#include "event/ui_tile_map.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_scroll_view.h"

namespace pellido {
namespace {

constexpr Vec2 kPlate{150, 150};
constexpr Vec2 kIcon{84, 84};
constexpr float kPellidoScale = 0.3f;
const TextStyle kIndex = TextStyles::Number.Sized(40).Aligned(Anchor::Centre);
const TextStyle kDay = TextStyles::Number.Sized(36).Aligned(Anchor::Centre);

using namespace event_screens;

const DataManager& Tables() { return DataManager::getInstance(); }

// A stage opens at the very moment of its UnlockDate, measured by ServerNow().
bool IsOpen(const EventSurgeryData& row) { return row.UnlockDate <= ServerNow(); }

// Cells hold no pointer to their map and look it up through their parents. The result can be null,
// so callers test it.
UIEventMap* MapOf(const Node& node) { return node.GetInParents<UIEventMap>(); }

}  // namespace

// --- UIEventMapCell

UIEventMapCell::UIEventMapCell()
    : _GradientImage(Kit::AddPicture(node(), "Gradient", "event/map_gradient_0", {}, kSize)),
      _PlateImage(Kit::AddPicture(node(), "Plate", "event/map_plate_1", {0, 20}, kPlate)),
      _IconImage(Kit::AddPicture(node(), "Icon", "event/map_icon_0", {0, 26}, kIcon)),
      _IndexText(Kit::AddLabel(node(), "Index", kIndex, {0, -70}, {200, 52})),
      _Connect(Kit::AddPicture(node(), "Connect", "event/map_connect", {0, -kSize.y / 2 - 8}, {28, 60}).node()),
      _Lock(Kit::AddPicture(node(), "Lock", "event/map_lock", {0, 20}, kPlate).node()),
      _Button(Kit::AddTapArea(node(), "Button", {0, 20}, kPlate)) {
  node().Sized(kSize);
  _Button.SetListener([this] { ButtonClick(); });
}

// Stages below the current one lose their gradient and get a grey icon. A null sprite hides its
// picture, which is how an icon type out of range ends up. In this cell isLock is true for an open
// stage, so the lock picture shows on false; UIEventMapUnlockCell::SetCell takes the opposite
// sense.
void UIEventMapCell::SetCell(int index, const Sprite* gradient, const Sprite* plate, const Sprite* icon, int unlockDay,
                             int level, bool isLock) {
  _Index = index;
  const int current = Event().CurrentEventStage;
  _GradientImage.sprite = gradient;
  _GradientImage.node().SetShown(gradient && index >= current);
  _PlateImage.sprite = plate;
  _PlateImage.node().SetShown(plate != nullptr);
  _IconImage.sprite = icon;
  _IconImage.node().SetShown(icon != nullptr);
  // The icon sprites set their own size, in place of kIcon given in the constructor.
  if (icon) _IconImage.SetNativeSize();
  _IconEffect = index < current;
  _IconImage.grey = _IconEffect;
  // unlockDay counts from zero: day 0, level 3 reads "1-3".
  _IndexText.SetLiteral(Format("{0}-{1}", unlockDay + 1, level));
  _Lock.SetShown(!isLock);
}

void UIEventMapCell::ButtonClick() {
  const EventSaveData& event = Event();
  const int current = event.CurrentEventStage, target = _Index;
  const EventSurgeryData* row = Tables()._DicEventSurgeryData.Find(target);
  if (!row) return;
  if (target < current) return Toast("System/No_Return");
  // Only the index right after the current one can be entered, so a season's indexes must run
  // without gaps. With 1005 current, a tap on 1006 goes on, while 1005 itself and 1007 open the
  // tooltip with their board size.
  if (target != current + 1) {
    if (auto* tooltip = Screens().GetUIPanel<UIEventTooltip>(ePanelId::EventTooltip))
      tooltip->OpenPanel(row->Depth_Width, row->Depth_Height, _Button.node());
    return;
  }
  if (!IsOpen(*row)) return Toast("System/Try_Again_Event");
  if (event.CurrentEventMovement == 0) return Toast("System/Error_Nextstage");
  const bool movesLeft = event.CurrentEventMovement < EventSurgeryMethod::GetStageMovement();
  const bool advertsUsed = event.MovementAdsCount >= Config().MovementAdsStageLimit;
  // With everything collected and either condition met, the player moves on without being asked.
  // In all other cases the dialog opens, and its text depends only on those two conditions, not on
  // what is collected.
  if ((movesLeft || advertsUsed) && EventSurgeryMethod::IsAllCollected()) return ResetTileMap();
  UIConfirmPanel* confirm = Screens().GetUIPanel<UIConfirmPanel>(ePanelId::Confirm);
  if (!confirm) return;
  const std::string text = movesLeft || advertsUsed ? "System/Notice_Event_Exp_01" : "System/Notice_Event_Exp_00";
  // The cell may be rebuilt while the dialog is up: the stage to go to is taken by value.
  UIEventMap* map = MapOf(node());
  confirm->OpenPanelDouble(
      Tr("System/Notice_Event_T"), Tr(text),
      [map, target] {
        Screens().ReturnAddedPanel();
        // The cell is looked up again by index, because RefreshMap replaces the cells and empties
        // _Map; a stage no longer listed is left alone.
        if (map && map->_Map.contains(target)) map->_Map.at(target)->ResetTileMap();
      },
      [] { Screens().ReturnAddedPanel(); });
}

void UIEventMapCell::ResetTileMap() {
  UIEventMap* map = MapOf(node());
  const int target = _Index;
  // Sent before the save is reset, so the event names the stage that was current until now, not
  // the target.
  SDKManager::getInstance().SendEvent(fmt::format("Event:Surgery:Clear:{}", Event().CurrentEventStage));
  Event().ResetTileMap(target);
  SaveStageChange();
  // The new stage is already stored by this point; without a map above the cell only the redraw is
  // skipped.
  if (!map) return;
  map->panel().ResetTileMap();
  map->panel().Refresh(true);
}

// --- UIEventMapUnlockCell

UIEventMapUnlockCell::UIEventMapUnlockCell()
    : _UnlockDayText(Kit::AddLabel(node(), "Day", kDay, {10, 0}, {170, 60})),
      _LockIcon(Kit::AddPicture(node(), "LockIcon", "icon/lock", {-86, 0}, {48, 48}).node()),
      _LockImage(node().AddChild("LockImage").Fill()) {
  node().Sized(kSize);
  // The member initialisers have already added the label and the lock, so the back plate is moved
  // to index 0 to lie beneath them.
  Kit::AddPicture(node(), "Back", "event/map_day", {}, {240, 84}).node().SetSiblingIndex(0);
  _LockImage.Add<Image>(Color::Hex(0x12152E, 0.45f), 40);
  _LockImage.Sized({-8, -14});
}

void UIEventMapUnlockCell::SetCell(int unlockDay, bool isLock) {
  _UnlockDayText.SetTerm("EventBoard/Map_Day", unlockDay + 1);
  _LockIcon.SetShown(isLock);
  _LockImage.SetShown(isLock);
}

// --- UIEventMap

UIEventMap::UIEventMap(UIEventSurgeryPanel& panel)
    : _MapScroll(*node().Find("List")->Get<ScrollView>()),
      _MapParent(_MapScroll.content()),
      _MapGradientSprite{GetSprite("event/map_gradient_0"), GetSprite("event/map_gradient_1"),
                         GetSprite("event/map_gradient_2")},
      _MapPlateSprite{GetSprite("event/map_plate_0"), GetSprite("event/map_plate_1"), GetSprite("event/map_plate_2"),
                      GetSprite("event/map_plate_3")},
      _MapIconSprite{GetSprite("event/map_icon_0"), GetSprite("event/map_icon_1"), GetSprite("event/map_icon_2")},
      _Pellido(_MapScroll.node().AddChild("Pellido", {}, {120, 150})),
      _PellidoFigure(_Pellido.AddChild("Figure", {0, -60}).Add<Skeleton>("pellido", kPellidoScale)),
      panel_(panel),
      scroll_(_MapScroll.node().Add<UIScrollView>()) {
  // The marker stands over the current cell's tap area and must let taps through to it.
  _Pellido.blocksInput = false;
  _Pellido.Hide();
}

// The order matters: RefreshPellido looks up the cell that RefreshMap has just put in _Map.
void UIEventMap::Refresh() {
  RefreshMap();
  RefreshPellido();
}

void UIEventMap::RefreshMap() {
  // The marker lives in the list: it steps out before the list is emptied.
  _Pellido.SetParent(*_MapParent.parent(), false);
  // _Map holds plain pointers to the cells, so it is emptied together with them.
  _Map.clear();
  Utilities::ClearChildObject(_MapParent, 0);
  const EventSaveData& event = Event();
  std::vector<const EventSurgeryData*> rows;
  for (const auto& [index, row] : Tables()._DicEventSurgeryData) {
    // The thousands of an index are its season: 2013 / 1000 gives 2.
    if (index / 1000 == event.CurrentEventSeason) rows.push_back(&row);
  }
  // The separators compare neighbouring rows and the last row gets no connector, so both rely on
  // this order.
  std::ranges::stable_sort(rows, {}, &EventSurgeryData::Index);
  // An icon type outside the array gives null instead of reading past its end, and SetCell then
  // hides that picture.
  const auto pick = [](const auto& sprites, int at) {
    return at >= 0 && at < int(sprites.size()) ? sprites[at] : nullptr;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const EventSurgeryData& row = *rows[i];
    const bool open = IsOpen(row);
    // The first day gets no separator. A later one takes its lock from the first stage of its day.
    if (i > 0 && row.UnlockDay != rows[i - 1]->UnlockDay)
      Spawn<UIEventMapUnlockCell>(_MapParent, "UnlockCell").SetCell(row.UnlockDay, !open);
    UIEventMapCell& cell = Spawn<UIEventMapCell>(_MapParent, "StageCell");
    // Plate 0 is kept for passed stages, so the others are shifted by one: icon type 0 takes plate
    // 1 and type 2 takes plate 3. Type 3 would ask for plate 4, which is out of range, and shows
    // none.
    const Sprite* plate =
        row.Index < event.CurrentEventStage ? _MapPlateSprite[0] : pick(_MapPlateSprite, row.IconType + 1);
    cell.SetCell(row.Index, pick(_MapGradientSprite, row.IconType), plate, pick(_MapIconSprite, row.IconType),
                 row.UnlockDay, row.Level, open);
    cell.SetConnectActive(i + 1 < rows.size());
    _Map[row.Index] = &cell;
  }
  _MapParent.RebuildLayout();
}

void UIEventMap::RefreshPellido() {
  const auto found = _Map.find(Event().CurrentEventStage);
  // The saved stage may not be among the listed rows; the marker then waits, hidden, outside the
  // list content.
  if (found == _Map.end()) {
    _Pellido.SetParent(*_MapParent.parent(), false);
    _Pellido.Hide();
    return;
  }
  UIEventMapCell& cell = *found->second;
  // Pellido takes the place of the stage's icon.
  cell.SetIconActive(false);
  _Pellido.SetParent(cell.node(), false);
  _Pellido.ignoresLayout = true;
  _Pellido.At(kPellidoOffset);
  _Pellido.Show();
  const std::string skin = Save().GetSkinSkeletonName();
  // Skin and animation are set only if the skeleton has them; otherwise the figure keeps its skin
  // or stays without a track.
  if (_PellidoFigure.HasSkin(skin)) _PellidoFigure.SetSkin(skin);
  _PellidoFigure.ClearTracks();
  if (_PellidoFigure.HasAnimation("Pellido_Idle_00")) _PellidoFigure.Play(0, "Pellido_Idle_00", true);
}

float UIEventMap::ScrollTarget() {
  const auto found = _Map.find(Event().CurrentEventStage);
  if (found == _Map.end()) return 0;
  // Layouts are rebuilt first, the cell's and then the list's, so that the offset is read from
  // up-to-date positions.
  found->second->node().RebuildLayout();
  _MapParent.RebuildLayout();
  // Half a cell is 105 and the gap 250, so a cell at offset 1000 gives 855. The first one, at 0,
  // would give -145 and is clamped to the top.
  const float target = _MapScroll.OffsetOf(found->second->node()) + UIEventMapCell::kSize.y / 2 - kScrollGap;
  return std::clamp(target, 0.f, _MapScroll.MaxOffset());
}

void UIEventMap::RefreshMapScroll(bool isSmooth) {
  if (isSmooth) {
    // Scrolling by hand is off while the list glides, and OnComplete turns it on again.
    scroll_.SetScrollEnable(false);
    _MapScroll.ScrollTo(ScrollTarget(), kScrollTime).OnComplete(IfAlive(*this, [this] {
      scroll_.SetScrollEnable(true);
    }));
    return;
  }
  // Nothing moves at once here: the handler runs when scroll_ calls it. SetOffset serves to work
  // out the content position for the target, which is stored as _ResetPosition before the old
  // position is put back.
  scroll_._OnScrollLockStart = IfAlive(*this, [this] {
    const Vec2 kept = _MapParent.position;
    _MapScroll.SetOffset(ScrollTarget());
    scroll_._ResetPosition = _MapParent.position;
    _MapParent.position = kept;
  });
}

}  // namespace pellido
