// The screen stack of the main scene. A screen switch (OpenPanel) closes everything and starts a new stack, a popup
// (AddPanel) goes on top, Back (ReturnAddedPanel) takes the top off. It also owns the lobby bars, the input blocker
// that covers every fade, the back key, and the ways into the shared dialogs, the reward list and the tooltip.
#pragma once

#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UILobbyBar;

class UIManager : public Singleton<UIManager> {
 public:
  enum class eCostConfirmType { None, Skip, DailyStop };

  static constexpr float kBackKeyRest = 0.5f;  // real seconds between two presses that count

  UIManager();

  bool _IsPulled() const { return isPulled_; }
  bool _IsDisable = true;  // while the Loading cover is up; the back key is muted
  ePanelId _NowPanelId = ePanelId::Lobby;
  std::vector<ePanelId> _StackPanelId;
  OrderedMap<ePanelId, UIPanel*> _DicPanel;
  UILobbyBar* _LobbyBar = nullptr;
  Node& _Background;
  Node& _Info;
  Node& _Resource;
  Node& _LobbyBarRoot;  // the lobby's tab bar goes here
  Node& _BlockScreen;

  // Builds a panel under the manager. Panels are found when the manager starts, in the order they were added. A
  // panel takes the place of one added before it with the same id, so that a test can stand in for a real screen.
  template <class T, class... Args>
  T& AddScreen(Args&&... args) {
    T& panel = node().AddChild("Panel").template Add<T>(std::forward<Args>(args)...);
    panel.node().name = NameOf(panel.GetId());
    RemoveEarlierScreen(panel);
    return panel;
  }

  void OpenPanel(ePanelId id);
  void OpenPanel(int id) { OpenPanel(static_cast<ePanelId>(id)); }
  void OpenPanel(std::string_view id);
  void AddPanel(ePanelId id);
  void AddPanel(int id) { AddPanel(static_cast<ePanelId>(id)); }
  void AddPanel(std::string_view id);
  void ReturnAddedPanel();
  // Outside the stack and without a fade: the Loading cover.
  void OpenPanelImmediate(ePanelId id);
  void ClosePanelImmediate(ePanelId id);

  template <class T>
  T* GetUIPanel(ePanelId id) const {
    if (!isPulled_) return nullptr;
    UIPanel* const* panel = _DicPanel.Find(id);
    return panel ? dynamic_cast<T*>(*panel) : nullptr;
  }
  ePanelId GetNowPanelId() const { return _NowPanelId; }
  bool IsContainsPanelId(ePanelId id) const { return std::ranges::find(_StackPanelId, id) != _StackPanelId.end(); }
  bool IsNowPanelIdAndToolTip(ePanelId id) const { return _NowPanelId == id && id != ePanelId::Tooltip; }
  bool NotNowPanelIdAndToolTip(ePanelId id) const { return _NowPanelId != ePanelId::Tooltip && _NowPanelId != id; }
  bool NotNowPanelIdAndToolTip(std::initializer_list<ePanelId> ids) const;

  void ActiveLobbyBar(bool active);
  void ActiveBlockScreen();
  void ShowErrorMessage(const std::string& message);

  void OpenCostConfirm(const Item& price, const std::vector<Item>& rewards, eCostConfirmType confirmType,
                       Action onPurchased);
  void OpenCostConfirm(const Item& price, Action onPurchased) {
    OpenCostConfirm(price, {}, eCostConfirmType::None, std::move(onPurchased));
  }
  void OpenCostConfirm(eItem priceType, int amount, Action onPurchased) {
    OpenCostConfirm(Item(priceType, amount, 0, 1), std::move(onPurchased));
  }
  void OpenCostConfirm(const Item& price, eCostConfirmType confirmType, Action onPurchased) {
    OpenCostConfirm(price, {}, confirmType, std::move(onPurchased));
  }
  void OpenCostConfirm(eItem priceType, int amount, eCostConfirmType confirmType, Action onPurchased) {
    OpenCostConfirm(Item(priceType, amount, 0, 1), {}, confirmType, std::move(onPurchased));
  }

  // Credits every reward at once and shows them; a hand-out that arrives while the list is up waits for it to close.
  void ProductGiveOpenRewardPanel(const std::vector<Item>& rewards, eGAEventId id, bool isDuplicateCheck,
                                  const std::string& text);
  void ProductGiveOpenRewardPanel(const Item& reward, eGAEventId id, bool isDuplicateCheck, const std::string& text) {
    ProductGiveOpenRewardPanel(std::vector<Item>{reward}, id, isDuplicateCheck, text);
  }

  void OpenTooltip(Node& target, const Item& item);
  void OpenTooltip(Node& target, eItem type, int amount, int index, int grade) {
    OpenTooltip(target, Item(type, amount, index, grade));
  }
  void OpenTooltip(Node& target, const std::string& title, const std::string& exp);

 private:
  void OnFirstRun() override;
  Routine StartUp();
  Routine DeviceBackRoutine();
  Routine ShowHandOuts();
  void RemoveEarlierScreen(const UIPanel& panel);
  void PushPanel(ePanelId id);
  void SelectTab(bool isSmooth);
  void ArrangeDrawOrder();
  UIPanel* Panel(ePanelId id) const;

  Tween blockTimer_;
  struct HandOut {
    std::vector<Item> items;
    std::string text;
  };
  std::vector<HandOut> pendingHandOuts_;
  RoutineHandle handOutRoutine_;
  bool isPulled_ = false;
};

}  // namespace pellido
