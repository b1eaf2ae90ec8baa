/*
 * Shows the player's perks in two grids, actives above passives, with buttons to leave the panel
 * or give up the run. RefreshPerformance refills the grids from the player's ability list and
 * stores whether the run is paused. That flag picks which of two buttons fills the right-hand
 * slot, and also what the back key does: resume the run, or just return from the panel. Giving up
 * goes through the confirm panel before the run is finished.
 */
#include "battle/screens/ui_pause_panel.h"

#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_pause_performance_cell.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{980, 1560};
constexpr int kColumns = 5;
constexpr Vec2 kCell = UIPausePerformanceCell::kSize;
constexpr Vec2 kCellGap{20, 20};
// Tall enough for two rows, the gap between them and 32 to spare; more rows scroll. The grid is 24
// narrower than the 900 here, so five cells and their four gaps of 20 must fit in 876, which
// allows a cell at most 159 wide.
constexpr Vec2 kListSize{kWindow.x - 80, 2 * kCell.y + kCellGap.y + 32};
constexpr float kActiveHeadingY = 590, kActiveListY = 330;
constexpr float kPassiveHeadingY = 40, kPassiveListY = -220;
constexpr float kButtonsY = -610;
// Centred at -220 and 220, the buttons span -420 to -20 and 20 to 420, 40 apart.
constexpr Vec2 kButton{400, 140};

const TextStyle kHeading = TextStyles::Heading.Aligned(Anchor::Left);
const TextStyle kEmpty = TextStyles::Caption.Aligned(Anchor::Centre);

// The kind of a perk from its index: 101xxx actives, 102xxx passives.
constexpr int kActiveDigit = 1, kPassiveDigit = 2;
// Drops the leading digit, then the last three: 102001 % 100000 is 2001, and 2001 / 1000 is 2. The
// result can have two digits, as 111001 gives 11, which matches neither kind.
int KindDigit(int index) { return index % 100000 / 1000; }

// The well is added before the grid so that it lies behind the cells. `name` is moved only in the
// last call, after both suffixed names have been made from it.
ScrollView& AddPerkList(Node& parent, std::string name, float headingY, float listY, std::string_view term) {
  Kit::AddLabel(parent, name + "Heading", kHeading, {0, headingY}, {kListSize.x, 60}, term);
  Kit::AddPlate(parent, name + "Well", Kit::Surface::Well, {0, listY}, kListSize);
  return Kit::AddGrid(parent, std::move(name), {0, listY}, kListSize - Vec2{24, 0}, kColumns, kCell, kCellGap);
}

Text& AddEmpty(Node& parent, std::string name, float y) {
  return Kit::AddLabel(parent, std::move(name), kEmpty, {0, y}, {kListSize.x - 80, 60}, "Battle/Pause_Empty");
}

}  // namespace

// The other members hang on window_.frame, so window_ must be declared before them in the class:
// declaration order, not this list, decides what is built first. Resume and Back share one
// position, and RefreshPerformance shows one of them at a time.
UIPauseScreen::UIPauseScreen()
    : window_(Kit::AddWindow(node(), kWindow, "Battle/Pause_Title", Tone::Sky)),
      _PerformanceCellActiveParent(
          AddPerkList(window_.frame, "ActiveList", kActiveHeadingY, kActiveListY, "Battle/Pause_Active").content()),
      _PerformanceCellPassiveParent(
          AddPerkList(window_.frame, "PassiveList", kPassiveHeadingY, kPassiveListY, "Battle/Pause_Passive").content()),
      _PauseButton(
          Kit::AddButton(window_.frame, "Resume", Tone::Sun, {220, kButtonsY}, kButton, "Battle/Pause_Resume")),
      _BackButton(Kit::AddButton(window_.frame, "Back", Tone::Sky, {220, kButtonsY}, kButton, "Battle/Pause_Back")),
      _QuitButton(
          Kit::AddButton(window_.frame, "GiveUp", Tone::Coral, {-220, kButtonsY}, kButton, "Battle/Pause_GiveUp")),
      activeEmpty_(AddEmpty(window_.frame, "ActiveEmpty", kActiveListY)),
      passiveEmpty_(AddEmpty(window_.frame, "PassiveEmpty", kPassiveListY)) {
  window_.close.node().Hide();  // Resume or Back end the pause; a cross would leave it unclear which
  // An icon before each label, the label moved over to make room.
  for (auto [button, icon] : {std::pair{&_PauseButton, "icon/play"}, {&_QuitButton, "icon/close"}}) {
    Kit::AddPicture(button->face(), "Icon", icon, {-kButton.x / 2 + 56, 6}, {58, 58});
    // A label centred on the button ends up spanning -99 to 171, which clears the icon's right
    // edge at -115 by 16.
    button->label.node().Sized({kButton.x - 130, button->label.node().size.y}).position.x += 36;
  }
}

void UIPauseScreen::Initialize() {
  // Resume only ends the pause and leaves the panel to GamePause, whereas Back returns from the
  // panel and doesn't touch the pause.
  _PauseButton.SetListener([] { IngameManager::getInstance().GamePause(false); });
  _BackButton.SetListener([this] { BackButton(); });
  _QuitButton.SetListener([this] { QuitButton(); });
}

// Call this before the panel is used: it sets IsPause, which DeviceBack reads. Both lists are
// emptied first, so repeated calls don't double the cells.
void UIPauseScreen::RefreshPerformance(bool pause) {
  IsPause = pause;
  Utilities::ClearChildObject(_PerformanceCellActiveParent, 0);
  Utilities::ClearChildObject(_PerformanceCellPassiveParent, 0);
  const auto& info = DataManager::getInstance()._DicPerformanceInfoData;
  for (const AbilityPtr& ability : PlayerManager::getInstance().GetPlayer()._AbilityList) {
    if (!ability->_IsDisplay) continue;
    const int kind = KindDigit(ability->_Index);
    if (kind != kActiveDigit && kind != kPassiveDigit) continue;
    // Rows are keyed by index and level together, so a perk shows the data of its present level.
    // One without a row is left out.
    const PerformanceInfoData* row = info.Find(PerformanceInfoData::KeyOf(ability->_Index, ability->_Level));
    if (!row) continue;
    Node& list = kind == kActiveDigit ? _PerformanceCellActiveParent : _PerformanceCellPassiveParent;
    UIPausePerformanceCell& cell = Spawn<UIPausePerformanceCell>(list, "PauseCell");
    cell.node().name = std::to_string(row->GetKey());
    cell.SetCell(*row);
  }
  // Counted after the fill, so a list whose perks were all skipped above also shows its empty
  // note.
  activeEmpty_.node().SetShown(_PerformanceCellActiveParent.ChildCount() == 0);
  passiveEmpty_.node().SetShown(_PerformanceCellPassiveParent.ChildCount() == 0);
  _PerformanceCellActiveParent.RebuildLayout();
  _PerformanceCellPassiveParent.RebuildLayout();
  _PauseButton.node().SetShown(pause);
  _BackButton.node().SetShown(!pause);
}

void UIPauseScreen::QuitButton() {
  UIManager& ui = UIManager::getInstance();
  // Without a confirm panel nothing happens; the run is never finished unasked.
  if (auto* confirm = ui.GetUIPanel<UIConfirmPanel>(ePanelId::Confirm)) {
    confirm->OpenPanelDouble(
        Tr("System/Leave_Notice"), Tr("System/Giveup"), [] { IngameManager::getInstance().GameFinish(); }, nullptr);
  }
}

void UIPauseScreen::BackButton() { UIManager::getInstance().ReturnAddedPanel(); }

// True means the key was used here. Its effect matches whichever of Resume and Back is showing, as
// both follow the same flag.
bool UIPauseScreen::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  if (IsPause) {
    IngameManager::getInstance().GamePause(false);
  } else {
    BackButton();
  }
  return true;
}

}  // namespace pellido
