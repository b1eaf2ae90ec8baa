/*
 * Builds the tab bar, opens screens from it and moves its highlight. A tap goes to OpenTab, which
 * asks the UI manager for the screen and does not move the selection itself; SelectLobbyBar does
 * that when it is called. It has UpdateSize resize the tabs, then puts the highlight in place at
 * once or starts a routine that follows the tabs while they grow and shrink. OnTick repeats the
 * selection without animation when the bar's width changes.
 */
#include "lobby/home/ui_lobby_bar.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_alert.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

struct TabLook {
  std::string_view icon, term;
};
// The position in this table is the tab's number, on which the alerts in AddTabAlert and the
// screen ids in OpenTab also depend. Reordering it means changing those too.
constexpr std::array<TabLook, UILobbyBar::kTabCount> kTabs{{{"lobby/tab_shop", "Lobby/Tab_Shop"},
                                                            {"lobby/tab_growth", "Lobby/Tab_Growth"},
                                                            {"lobby/tab_home", "Lobby/Tab_Home"},
                                                            {"lobby/tab_character", "Lobby/Tab_Character"},
                                                            {"lobby/tab_settings", "Lobby/Tab_Settings"}}};
constexpr TextStyle kTabLabel{.size = 34, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};
constexpr Vec2 kIconSize{118, 118};

// The red dot of each tab's screens; the settings have none.
void AddTabAlert(Node& icon, int index) {
  Node& dot = Kit::AddDot(icon, {-6, -6});
  switch (index) {
    case 0: icon.Add<UIAlert_Shop_LobbyBar>(dot); break;
    case 1: icon.Add<UIAlert_Ability_LobbyBar>(dot); break;
    case 2: icon.Add<UIAlert_Home_LobbyBar>(dot); break;
    case 3: icon.Add<UIAlert_Character_LobbyBar>(dot); break;
    default: dot.Hide(); break;
  }
}

Node& AddTab(Node& tabs, int index, float width) {
  Node& tab = tabs.AddChild("Tab" + std::to_string(index), {}, {width, UILobbyBar::kTabHeight});
  tab.Add<UIButton>();
  Node& icon = Kit::AddPicture(tab, "Icon", kTabs[index].icon, {0, 0}, kIconSize).node();
  AddTabAlert(icon, index);
  Kit::AddLabel(tab, "Label", kTabLabel, {0, -58}, {220, 48}, kTabs[index].term);
  tab.Add<Animator>("lobby_tab");
  return tab;
}

}  // namespace

UILobbyBar::UILobbyBar() : _LobbyBarSelectButton(node().AddChild("Select")), tabs_(node().AddChild("Tabs")) {
  node().Place(Anchor::Bottom, {}, {kCanvasSize.x, kTabHeight});
  Node& plate = node().AddChild("Plate").Fill(Edges{-8, 0, -8, -8});
  plate.Add<Image>("ui/night").mode = Image::Mode::Stretch;
  // The highlight and the tabs were added by the initialisers, so the plate goes to the first
  // place, giving the order plate, highlight, tabs.
  plate.SetSiblingIndex(0);
  // Anchored and pivoted at the bottom left, because GetPosition returns the left edge of a tab
  // measured from the left edge of the bar.
  _LobbyBarSelectButton.anchorMin = _LobbyBarSelectButton.anchorMax = _LobbyBarSelectButton.pivot = Anchor::BottomLeft;
  _LobbyBarSelectButton.position = {0, -6};
  // The highlight keeps its full height, but only its lower part is drawn: the selected tab rises a little
  // above the bar, and the screen's own controls above it stay clear.
  Node& lit = _LobbyBarSelectButton.AddChild("Lit").Fill(Edges{0, kHighlightHeight - kTabHeight - 36, 0, 0});
  // The inset above is 310 - 180 - 36 = 94, which leaves 216 of the highlight's 310 to be drawn,
  // 36 more than the bar's height.
  lit.AddChild("Glow").Fill(Edges::All(-24)).Add<Image>(Shapes::Glow, Palette::Sun.WithAlpha(0.45f));
  lit.AddChild("Plate").Fill().Add<Image>("ui/button_sun").mode = Image::Mode::Stretch;

  tabs_.Fill();
  tabs_.Add<Row>().align = Anchor::BottomLeft;
  const float base = kCanvasSize.x / kTabCount;
  for (int i = 0; i < kTabCount; ++i) {
    Node& tab = AddTab(tabs_, i, base);
    tab.Get<UIButton>()->SetListener([this, i] { OpenTab(i); });
    _LobbyBarButtonPool.push_back(&tab);
  }
  SetTicking(true);
}

void UILobbyBar::SelectLobbyBar(int select, bool isSmooth) {
  if (!node().IsShown() || select < 0 || select >= static_cast<int>(_LobbyBarButtonPool.size())) return;
  const int previous = _LobbyBarSelect;
  _LobbyBarSelect = select;
  UpdateSize(isSmooth);
  // A slide still running would go on writing the position towards the earlier tab.
  slide_.Stop();
  if (!isSmooth) {
    // The tabs have just changed size, and GetPosition reads where the row has put them, so the
    // layout must be rebuilt first.
    tabs_.RebuildLayout();
    _LobbyBarSelectButton.position = GetPosition(select);
    return;
  }
  _LobbyBarSelectButton.position = GetPosition(previous);
  slide_ = Start(SelectButtonMoveRoutine(select, kSlideSeconds));
}

void UILobbyBar::UpdateSize(bool isSmooth) {
  if (!node().IsShown()) return;
  // On a bar 1000 wide the base is 200: the selected tab takes 300 and the other four 175 each,
  // together 1000 again.
  const float base = node().Size().x / kTabCount;
  _LobbyBarSize = {base, 0};
  // Remembered for OnTick, which compares it with the current width to notice a resize.
  laidOutWidth_ = node().Size().x;
  for (int i = 0; i < static_cast<int>(_LobbyBarButtonPool.size()); ++i) {
    Node& tab = *_LobbyBarButtonPool[i];
    const bool isSelected = i == _LobbyBarSelect;
    const Vec2 size{base * (isSelected ? kSelectedWidth : kOtherWidth), kTabHeight};
    // A resize left over from an earlier selection would otherwise compete with the size set
    // below.
    KillTweens(tab);
    if (isSmooth) {
      ResizeTo(tab, size, kSlideSeconds).Unscaled();
    } else {
      tab.size = size;
    }
    Animator& animator = *tab.Get<Animator>();
    animator.ResetTrigger("Pressed");
    animator.SetFlag("Select", isSelected);
  }
  _LobbyBarSelectButton.size = {base * kSelectedWidth, kHighlightHeight};
  _LobbyBarSelectButton.scale = {1, 1};
}

// The highlight's place under a tab: the tab's left edge, on the bar's floor.
Vec2 UILobbyBar::GetPosition(int select) const {
  // A tab's x counts from the bar's middle, hence the added half width. On a bar 1000 wide with
  // tab 2 selected, its centre is at 0 and its width 300, so the left edge is 0 - 150 + 500 = 350,
  // just past two tabs of 175.
  const Node& tab = *_LobbyBarButtonPool[select];
  return {tab.LocalPosition().x - tab.size.x * tab.pivot.x + node().Size().x / 2, _LobbyBarSelectButton.position.y};
}

Routine UILobbyBar::SelectButtonMoveRoutine(int select, float duration) {
  float t = 0;
  while (t < duration) {
    co_await NextFrame();
    t += Time().unscaledDelta;
    // The tabs are still resizing, so the target is read again every frame.
    const Vec2 target = GetPosition(select);
    // Each frame covers a growing share of the distance that is left: half of it at 0.125 of 0.25
    // seconds, all of it once the time is up. The cap at 1 prevents overshooting on a long last
    // frame.
    _LobbyBarSelectButton.position += (target - _LobbyBarSelectButton.position) * std::min(t / duration, 1.f);
  }
  // The tabs took their last size this frame; lay them out before reading the final place.
  tabs_.RebuildLayout();
  _LobbyBarSelectButton.position = GetPosition(select);
}

void UILobbyBar::OnTick() {
  // The width is zero until the first UpdateSize, so nothing is reselected before the bar has been
  // laid out once.
  if (laidOutWidth_ != 0 && node().Size().x != laidOutWidth_) SelectLobbyBar(false);
}

void UILobbyBar::OpenTab(int tab) {
  _LobbyBarButtonPool[tab]->Get<Animator>()->SetTrigger("Pressed");
  UIManager& ui = UIManager::getInstance();
  // Tab screens have ids in steps of 100: tab 0 opens 0, tab 3 opens 300. A new tab needs an id
  // that fits this.
  const auto screen = static_cast<ePanelId>(tab * 100);
  if (!ui.GetUIPanel<UIPanel>(screen)) {
    ui.ShowErrorMessage(Tr("System/Wait_Update"));  // a screen still to come
    return;
  }
  // Tapping the tab of the current screen plays the press and opens nothing.
  if (ui.GetNowPanelId() != screen) ui.OpenPanel(screen);
}

}  // namespace pellido
