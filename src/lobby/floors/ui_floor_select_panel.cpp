/*
 * Runs the floor select screen around a strip of floor cells. Initialize makes one cell for each
 * floor except 0, and each showing sorts the cells between the strip and a hidden list by opening
 * date. When the strip settles, OnScrollChanged remembers the centred cell and RefreshText
 * describes it. Confirm saves that remembered floor and returns to the lobby, so the text and the
 * choice come from the same cell.
 */
#include "lobby/floors/ui_floor_select_panel.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr float kCarouselY = 250;
constexpr float kTitleY = -120;
constexpr float kExpY = -250;
constexpr float kStatusY = -390;
constexpr float kConfirmY = -560;
constexpr float kArrowX = 470;
constexpr Vec2 kArrowSize{80, 80};
constexpr Vec2 kArrowHitSize{130, 200};

// What the status box says and in which colours, and whether the floor may be confirmed.
// RefreshText picks one of the three looks below.
struct StatusLook {
  std::string_view term;
  std::string_view textColor, boxColor;
  bool isConfirmable;
};
constexpr StatusLook kCleared{"System/Map_Condition_02", "#20f1f4", "#20f1f4", true};
constexpr StatusLook kLocked{"System/Map_Condition_01", "#ffffff", "#7b7b7b", false};
constexpr StatusLook kCurrent{"System/Map_Condition_00", "#ff1938", "#ff1938", true};

DataManager& Tables() { return DataManager::getInstance(); }

// A pale arrow over the strip's edge, with room around it for a thumb.
UIButton& AddArrow(Node& root, const std::string& name, const std::string& picture, float side) {
  Node& arrow = root.AddChild(name, {side * kArrowX, kCarouselY}, kArrowHitSize);
  Kit::AddPicture(arrow, "Icon", picture, {}, kArrowSize).color = Palette::Paper.WithAlpha(0.7f);
  return arrow.Add<UIButton>();
}

}  // namespace

// Members are built in the order the header declares them, and that order matters. The backdrop
// and ribbon come with the back button, so they lie under what is added later. The status image
// looks up the node that the status text has just built, and the arrows come after the strip they
// lie over.
UIFloorSelectPanel::UIFloorSelectPanel()
    : UIPanel(ePanelId::FloorSelect, ePanelType::Panel),
      _BackButton([this]() -> ThemedButton& {
        Kit::AddBackdrop(node(), Color::Hex(0x2E9C8F));
        Kit::AddRibbon(node(), "Title", Tone::Coral, {0, 720}, 760, "Meta/FloorSelect_Title");
        ThemedButton& back = Kit::AddIconButton(node(), "Back", Tone::Sky, "icon/left", {});
        back.node().Place(Anchor::TopLeft, {40, -Kit::kTopBarHeight - 30}, Kit::kIconButtonSize);
        return back;
      }()),
      _ConfirmButton(
          Kit::AddButton(node(), "Confirm", Tone::Sun, {0, kConfirmY}, {460, 140}, "Meta/FloorSelect_Confirm")),
      _FloorTitleText(Kit::AddLabel(node(), "FloorTitle", TextStyles::Title.Sized(64), {0, kTitleY}, {960, 100})),
      _FloorExpText(
          Kit::AddLabel(node(), "FloorExp", TextStyles::BodyLight.Aligned(Anchor::Centre), {0, kExpY}, {900, 130})),
      _FloorStatusBoxText([this]() -> Text& {
        Node& box = node().AddChild("Status", {0, kStatusY}, {620, 96});
        box.Add<Image>(Shapes::Rounded);
        // The plate is smaller than the box, which leaves a rim of the state's colour: 10 units at
        // each side and 8 above and below.
        Kit::AddPlate(box, "Inner", Kit::Surface::Night, {}, {600, 80});
        return Kit::AddLabel(box, "Label", TextStyles::Number.Sized(40), {}, {560, 70});
      }()),
      _FloorStatusBoxImage(*node().Find("Status")->Get<Image>()),
      _ScrollSnap(node().AddChild("Floors", {0, kCarouselY}, {1080, 640}).Add<SnapView>(kCellPitch)),
      _ScrollContent(_ScrollSnap.content()),
      _DisableContent(node().AddChild("Disabled").Hide()),
      previous_(AddArrow(node(), "Left", "icon/left", -1)),
      next_(AddArrow(node(), "Right", "icon/right", 1)) {
  _ScrollSnap.sideScale = 0.72f;
}

void UIFloorSelectPanel::Initialize() {
  _ConfirmButton.SetListener([this] { SelectFloor(); });
  _BackButton.SetListener([this] { Back(); });
  _ScrollSnap.onSettled.Connect(*this, [this](int centered) { OnScrollChanged(centered, _selectedScrollIndex()); });
  // This moves only the arrows. The text and the cell that Confirm uses wait until the strip has
  // settled.
  _ScrollSnap.onCentred.Connect(*this, [this](int centered) { ShowArrows(centered); });
  // The arrows are hidden at their ends of the strip, which keeps the index asked for here within
  // it.
  previous_.SetListener([this] { _ScrollSnap.GoTo(_ScrollSnap.SelectedIndex() - 1); });
  next_.SetListener([this] { _ScrollSnap.GoTo(_ScrollSnap.SelectedIndex() + 1); });
  for (const auto& [floor, row] : Tables()._DicFloorInfoData) {
    if (floor == 0) continue;
    UIFloorCell& cell = Spawn<UIFloorCell>(ListFor(floor), "FloorCell");
    cell.node().Sized(kCellSize);
    cell.SetFloor(row);
    _DicScrollChild.Add(floor, &cell);
  }
}

// A floor whose day has not come keeps its cell in the hidden list, so it can move to the strip
// later without being made again.
Node& UIFloorSelectPanel::ListFor(int floor) const {
  return Tables().IsUnlockFloorDate(floor) ? _ScrollContent : _DisableContent;
}

int UIFloorSelectPanel::_selectedScrollIndex() const {
  // Find gives a pointer to the stored cell pointer, or null when the selected floor has no cell.
  // In that case the first place is used.
  UIFloorCell* const* cell = _DicScrollChild.Find(GameDataManager::getInstance()._SaveData.SelectedFloor);
  return cell ? (*cell)->node().SiblingIndex() : 0;
}

void UIFloorSelectPanel::OnFirstRun() { Start(UpdateGoToPanel()); }

void UIFloorSelectPanel::OnShown() {
  // The cells must be in their lists and in order first, because the selected index is read from
  // the cell's place. The text is then set at once, without waiting for the jump a frame later.
  RefreshCells();
  OnScrollChanged(_selectedScrollIndex(), _selectedScrollIndex());
  Start(UpdateGoToPanel());
}

// A frame later, once the strip has laid its cells out.
Routine UIFloorSelectPanel::UpdateGoToPanel() {
  co_await NextFrame();
  _ScrollSnap.JumpTo(_selectedScrollIndex());
}

void UIFloorSelectPanel::RefreshCells() {
  for (const auto& [floor, cell] : _DicScrollChild) {
    Node& list = ListFor(floor);
    // True only when the date check answers differently than before, for instance when a floor
    // opens while the game is running.
    if (cell->node().parent() != &list) cell->node().SetParent(list, false);
    cell->node().SetSiblingIndex(floor);
    cell->Refresh();
  }
  _ScrollContent.RebuildLayout();
}

void UIFloorSelectPanel::OnScrollChanged(int centered, int /*selected*/) {
  // An empty strip turns away even index 0. The remembered cell then stays as it was, which is
  // null at the start.
  if (centered < 0 || centered >= _ScrollContent.ChildCount()) return;
  _curCenteredFloorCell = _ScrollContent.Child(centered).Get<UIFloorCell>();
  _centeredScrollIndex = centered;
  ShowArrows(centered);
  RefreshText();
}

void UIFloorSelectPanel::ShowArrows(int centered) {
  // With five cells, place 0 hides the left arrow and place 4 the right one. A single cell hides
  // both.
  previous_.node().SetShown(centered > 0);
  next_.node().SetShown(centered < _ScrollContent.ChildCount() - 1);
}

void UIFloorSelectPanel::RefreshText() {
  const UIFloorCell* cell = _curCenteredFloorCell;
  if (!cell) return;
  const FloorInfoData& data = cell->_FloorData;
  _FloorTitleText.SetTerm(data.LocalKey_Title, data.Floor);
  _FloorExpText.SetTerm(data.LocalKey_Exp);
  const StatusLook& look = cell->_IsClear ? kCleared : cell->_IsLock ? kLocked : kCurrent;
  if (cell->_IsLock) {
    // The locked text is given the number of the floor below, so floor 8 passes 7.
    _FloorStatusBoxText.SetTerm(look.term, data.Floor - 1);
  } else {
    _FloorStatusBoxText.SetTerm(look.term);
  }
  _FloorStatusBoxText.color = Utilities::GetColor(look.textColor);
  _FloorStatusBoxImage.color = Utilities::GetColor(look.boxColor);
  _ConfirmButton.node().SetShown(look.isConfirmable);
}

void UIFloorSelectPanel::SelectFloor() {
  const UIFloorCell* cell = _curCenteredFloorCell;
  // The button is already hidden for a locked floor, but this check keeps such a floor from being
  // saved whatever calls the method.
  if (!cell || cell->_IsLock) return;
  GameDataManager::getInstance().SetSelectedFloor(cell->_FloorData.Floor);
  Back();
}

void UIFloorSelectPanel::Back() { UIManager::getInstance().OpenPanel(ePanelId::Lobby); }

// The switch to the lobby starts a new stack by itself.
bool UIFloorSelectPanel::DeviceBack() {
  // While the strip is being dragged, the device's back key does nothing.
  if (IsDeviceBackAble() && !_ScrollSnap.IsDragging()) Back();
  return false;
}

}  // namespace pellido
