/*
 * Keeps the stack of open panels and routes every screen switch, popup, purchase and hand-out
 * through it. StartUp collects the panels once loading is done and then sets isPulled_; until then
 * the calls that open, close or look up panels do nothing. OpenPanel and AddPanel both end in
 * PushPanel, which keeps the stack, _NowPanelId, the draw order and the lobby tab in step.
 * Purchases and rewards change the save at once, while their dialogs follow separately.
 */
#include "foundation/ui/ui_manager.h"

#include "foundation/data/data_manager.h"
#include "foundation/ui/readiness.h"
#include "foundation/ui/ui_cost_confirm_panel.h"
#include "foundation/ui/ui_cost_not_enough_panel.h"
#include "foundation/ui/ui_error.h"
#include "foundation/ui/ui_reward_panel.h"
#include "foundation/ui/ui_tooltip.h"
#include "lobby/home/ui_lobby_bar.h"
#include "services/system_ui.h"

namespace pellido {
namespace {

// A null panel counts as not fading, so callers may pass a failed lookup.
bool IsFading(const UIPanel* panel) { return panel && panel->_IsSequence; }

// Fully hidden, or on its way out.
bool IsClosing(const UIPanel& panel) { return panel._IsActive == panel._IsSequence; }

}  // namespace

UIManager::UIManager()
    : _Background(node().AddChild("Background").Fill()),
      _Info(node().AddChild("Info").Fill()),
      _Resource(node().AddChild("Resource").Fill()),
      _LobbyBarRoot(node().AddChild("LobbyBar").Fill()),
      _BlockScreen(node().AddChild("BlockScreen").Fill()) {
  _Background.blocksInput = false;  // a picture behind everything, never in the way of a touch
  for (Node* group : {&_Background, &_Info, &_Resource, &_LobbyBarRoot}) group->Hide();
  _BlockScreen.Add<Blocker>();
  _BlockScreen.sortingOrder = CanvasOrder::ScreenCover;
  _BlockScreen.Hide();
}

void UIManager::OnFirstRun() { Start(StartUp()); }

// Panels are set up and registered first, then the stack is seeded, and only then are calls let
// in.
Routine UIManager::StartUp() {
  App::Current().orientation = App::Orientation::Portrait;
  App::Current().targetFrameRate = kFrameRate;
  co_await Until(Readiness::IsLoaded);

  for (UIPanel* panel : node().GetAll<UIPanel>()) {
    panel->AwakePanel();
    panel->Initialize();
    if (!_DicPanel.Add(panel->GetId(), panel))
      Log::Error("[UIManager] Two panels have the id {0}", NameOf(panel->GetId()));
  }
  const std::vector<UILobbyBar*> bars = node().GetAll<UILobbyBar>();
  if (!bars.empty()) _LobbyBar = bars.front();

  // The lobby is put on the stack directly: OpenPanel would return at once, as isPulled_ is still
  // false and the lobby is already the current id.
  _StackPanelId = {ePanelId::Lobby};
  _NowPanelId = ePanelId::Lobby;
  ArrangeDrawOrder();
  ActiveLobbyBar(true);
  Start(DeviceBackRoutine());
  // Set last, so that no outside call can act on a half-filled panel table.
  isPulled_ = true;
  _IsDisable = false;
}

void UIManager::RemoveEarlierScreen(const UIPanel& panel) {
  for (Node* child : node().Children()) {
    const UIPanel* earlier = child->Get<UIPanel>();
    if (earlier && earlier != &panel && earlier->GetId() == panel.GetId()) child->Destroy();
  }
}

// Unlike GetUIPanel this does not wait for isPulled_, because StartUp already needs it to arrange
// the draw order, and it logs an id that is not registered.
UIPanel* UIManager::Panel(ePanelId id) const {
  UIPanel* const* panel = _DicPanel.Find(id);
  if (!panel) Log::Error("[UIManager] No panel has the id {0}", NameOf(id));
  return panel ? *panel : nullptr;
}

void UIManager::OpenPanel(std::string_view id) {
  // A name that matches no id is ignored without a log entry.
  if (const std::optional<ePanelId> parsed = PanelIdNamed(id)) OpenPanel(*parsed);
}

void UIManager::AddPanel(std::string_view id) {
  if (const std::optional<ePanelId> parsed = PanelIdNamed(id)) AddPanel(*parsed);
}

void UIManager::OpenPanel(ePanelId id) {
  if (!isPulled_ || id == _NowPanelId) return;
  UIPanel* next = Panel(id);
  UIPanel* current = _DicPanel.Contains(_NowPanelId) ? _DicPanel.At(_NowPanelId) : nullptr;
  // The switch is dropped, not queued, if the target is already open or either panel is in the
  // middle of a fade. All checks come before the first panel is closed, so a refused switch
  // changes nothing.
  if (!next || next->_IsActive || !current || !current->_IsActive || IsFading(next) || IsFading(current)) return;

  // Closes panels that are open outside the stack, except those forced to stay active. Stacked
  // ones are left to the loop below, which closes them from the top down.
  for (auto& [panelId, panel] : _DicPanel) {
    if (!IsContainsPanelId(panelId) && !panel->GetForceActive() && panelId != id) panel->ClosePanelImmediate();
  }
  while (!_StackPanelId.empty()) {
    if (UIPanel* stacked = Panel(_StackPanelId.back())) stacked->ClosePanelImmediate();
    _StackPanelId.pop_back();
  }
  next->OpenPanel();
  PushPanel(id);
}

void UIManager::AddPanel(ePanelId id) {
  if (!isPulled_) return;
  UIPanel* panel = Panel(id);
  // An open or fading panel is not added again, so this path cannot put the same panel on the
  // stack twice.
  if (!panel || panel->_IsActive || panel->_IsSequence) return;
  panel->OpenPanel();
  PushPanel(id);
}

void UIManager::PushPanel(ePanelId id) {
  _StackPanelId.push_back(id);
  _NowPanelId = id;
  ArrangeDrawOrder();
  SelectTab(true);
}

void UIManager::ReturnAddedPanel() {
  // The bottom entry is the screen itself and stays; only what was added above it can be taken
  // off.
  if (!isPulled_ || _StackPanelId.size() <= 1) return;
  UIPanel* top = Panel(_StackPanelId.back());
  // Popping a panel that is still fading in would leave it on screen with nothing on the stack to close it.
  if (IsFading(top)) return;
  if (top) top->ClosePanel();
  _StackPanelId.pop_back();
  _NowPanelId = _StackPanelId.back();
  SelectTab(true);
}

// The id is not pushed, so _NowPanelId and the stack keep describing what lies beneath the cover.
// The back key stays muted until ClosePanelImmediate.
void UIManager::OpenPanelImmediate(ePanelId id) {
  if (!isPulled_) return;
  if (UIPanel* panel = Panel(id)) panel->OpenPanelImmediate();
  _IsDisable = true;
}

void UIManager::ClosePanelImmediate(ePanelId id) {
  if (!isPulled_) return;
  if (UIPanel* panel = Panel(id)) panel->ClosePanelImmediate();
  _IsDisable = false;
}

bool UIManager::NotNowPanelIdAndToolTip(std::initializer_list<ePanelId> ids) const {
  // While the tooltip is the current panel the answer is false, whatever ids are asked about.
  return _NowPanelId != ePanelId::Tooltip && std::ranges::find(ids, _NowPanelId) == ids.end();
}

void UIManager::SelectTab(bool isSmooth) {
  if (_LobbyBar) _LobbyBar->SelectLobbyBar(_NowPanelId, isSmooth);
}

// Screens and popups draw in stack order: the backdrop, the screen, the lobby's bars, then each popup above the last.
void UIManager::ArrangeDrawOrder() {
  // With a stack of Lobby, CostConfirm and Reward, the backdrop gets index 0, Lobby 1 and the
  // three bar groups 2 to 4. CostConfirm and then Reward move to the front, so Reward ends on top.
  int index = 0;
  _Background.SetSiblingIndex(index++);
  if (_StackPanelId.empty()) return;
  if (UIPanel* bottom = Panel(_StackPanelId.front())) bottom->node().SetSiblingIndex(index++);
  for (Node* bar : {&_Info, &_Resource, &_LobbyBarRoot}) bar->SetSiblingIndex(index++);
  for (size_t i = 1; i < _StackPanelId.size(); ++i) {
    if (UIPanel* popup = Panel(_StackPanelId[i])) popup->node().MoveToFront();
  }
}

void UIManager::ActiveLobbyBar(bool active) {
  for (Node* group : {&_LobbyBarRoot, &_Info, &_Resource, &_Background}) group->SetShown(active);
  if (active) SelectTab(false);
}

void UIManager::ActiveBlockScreen() {
  _BlockScreen.Show();
  // A second fade restarts the full time; the older timer would otherwise lift the cover in the
  // middle of it.
  blockTimer_.Kill();
  blockTimer_ = Timer(_BlockScreen, UIPanel::FadeTime).Unscaled().OnComplete([this] { _BlockScreen.Hide(); });
}

Routine UIManager::DeviceBackRoutine() {
  while (true) {
    co_await NextFrame();
    // Presses made while the cover or the input blocker is up are dropped, not kept for later.
    if (_IsDisable || _BlockScreen.IsShownSelf() || !Input().WasBackPressed() || _StackPanelId.empty()) continue;
    if (services::system_ui::IsOverlayOpen()) continue;  // the phone's own screen over the game takes the key
    const ePanelId oldTop = _StackPanelId.back();
    UIPanel* top = Panel(oldTop);
    if (top && top->DeviceBack()) {
      // The panel may have handled the key by calling ReturnAddedPanel, which already popped it.
      // So the entry is popped here only if it is still on top and its panel is closing, and the
      // bottom entry is never popped.
      if (_StackPanelId.size() > 1 && _StackPanelId.back() == oldTop && IsClosing(*top)) _StackPanelId.pop_back();
      _NowPanelId = _StackPanelId.back();
      SelectTab(true);
    }
    // The rest follows every press that got this far, even one the panel refused.
    co_await RealSeconds(kBackKeyRest);
  }
}

void UIManager::ShowErrorMessage(const std::string& message) {
  if (!isPulled_) return;
  if (auto* error = GetUIPanel<UIError>(ePanelId::Error)) error->ShowErrorMessage(message);
}

void UIManager::OpenCostConfirm(const Item& price, const std::vector<Item>& rewards, eCostConfirmType confirmType,
                                Action onPurchased) {
  if (!isPulled_) return;
  GameDataManager& wallet = GameDataManager::getInstance();
  // A price that is not covered never reaches the purchase. Gold and gems lead to the shortfall
  // dialog; other items, or a shortfall dialog that is missing or busy, lead to the error toast.
  if (wallet.GetElement(price.Type) < price.Amount) {
    auto* shortfall = GetUIPanel<UICostNotEnoughPanel>(ePanelId::CostNotEnough);
    const bool isCurrency = price.Type == eItem::Gold || price.Type == eItem::Gem;
    if (!isCurrency || !shortfall || shortfall->_IsActive || shortfall->_IsSequence) {
      ShowErrorMessage(Terms().Get("System/Popup_Money_NotEnough"));
      return;
    }
    AddPanel(ePanelId::CostNotEnough);
    shortfall->OpenPanel(price.Type, price.Amount);
    return;
  }
  // Skip buys at once in the same order as the dialog: price, rewards, then the caller's action.
  // The other confirm types all go through the dialog.
  if (confirmType == eCostConfirmType::Skip) {
    wallet.AddItem(price.Type, -price.Amount, eGAEventId::ShopPurchase);
    if (!rewards.empty()) ProductGiveOpenRewardPanel(rewards, eGAEventId::ShopPurchase, true, "");
    if (onPurchased) onPurchased();
    return;
  }
  if (auto* dialog = GetUIPanel<UICostConfirmPanel>(ePanelId::CostConfirm)) {
    AddPanel(ePanelId::CostConfirm);
    dialog->OpenPanel(price, rewards, std::move(onPurchased));
  }
}

void UIManager::ProductGiveOpenRewardPanel(const std::vector<Item>& rewards, eGAEventId id, bool isDuplicateCheck,
                                           const std::string& text) {
  std::vector<Item> items;
  GameDataManager& wallet = GameDataManager::getInstance();
  for (const Item& reward : rewards) {
    for (const Item& item : Item::GetRandomItems(reward)) {
      items.push_back(item);
      // Credited before anything is shown, so the player owns the items even if the list never
      // opens.
      wallet.AddItem(item, id);
    }
  }
  // Changes only what the list displays, as the crediting is already done.
  if (isDuplicateCheck) items = Item::GetDuplicateItems(items);
  if (!GetUIPanel<UIRewardPanel>(ePanelId::Reward)) return;
  pendingHandOuts_.push_back({std::move(items), text});
  // A running routine will reach the new entry by itself; a second one would compete for the same
  // queue.
  if (!handOutRoutine_.IsRunning()) handOutRoutine_ = Start(ShowHandOuts());
}

// One hand-out at a time: a later one waits until the list before it has fully closed.
Routine UIManager::ShowHandOuts() {
  while (!pendingHandOuts_.empty()) {
    // The routine ends after opening its last list without waiting for it to close. A hand-out
    // arriving then starts a new routine, which waits here until the panel is hidden, its fade is
    // over and its id is off the stack.
    co_await Until([this] {
      const UIPanel* list = _DicPanel.At(ePanelId::Reward);
      return !list->_IsActive && !list->_IsSequence && !IsContainsPanelId(ePanelId::Reward);
    });
    HandOut next = std::move(pendingHandOuts_.front());
    pendingHandOuts_.erase(pendingHandOuts_.begin());
    GetUIPanel<UIRewardPanel>(ePanelId::Reward)->OpenPanel(next.text, next.items);
  }
}

// Tooltips open directly on their panel, without going through AddPanel.
void UIManager::OpenTooltip(Node& target, const Item& item) {
  if (auto* tooltip = GetUIPanel<UITooltip>(ePanelId::Tooltip)) tooltip->OpenPanel(item, target);
}

void UIManager::OpenTooltip(Node& target, const std::string& title, const std::string& exp) {
  if (auto* tooltip = GetUIPanel<UITooltip>(ePanelId::Tooltip)) tooltip->OpenPanel(title, exp, target);
}

}  // namespace pellido
