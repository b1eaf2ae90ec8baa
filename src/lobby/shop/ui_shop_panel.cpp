/*
 * Shows the shop and carries out jumps into it. Another screen leaves a target with OpenContent
 * before the panel is shown; OnShown hands it to the scroll view, and GoToContent turns it into a
 * child name and scrolls there.
 */
#include "lobby/shop/ui_shop_panel.h"

#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_scroll_view.h"
#include "story/tutorial_manager.h"

namespace pellido {

// These strings must match the section names given in BuildShopView, since GoToContent finds its
// target by name. DailyPack and EtcPackage have no section there, so a jump to either ends at the
// top of the list.
std::string_view NameOf(UIShopPanel::eShopType type) {
  using enum UIShopPanel::eShopType;
  switch (type) {
    case GemBundle: return "GemBundle";
    case GoldBundle: return "GoldBundle";
    case Package: return "Package";
    case SkinPack: return "SkinPack";
    case EquipmentBox: return "EquipmentBox";
    case DailyPack: return "DailyPack";
    case EventPack: return "EventPack";
    case EtcPackage: return "EtcPackage";
    default: return "None";
  }
}

UIShopPanel::UIShopPanel()
    : UIPanel(ePanelId::Shop, ePanelType::Panel),
      view_(BuildShopView(node())),
      _ScrollRect(view_.scroll),
      _ScrollRectTranform(view_.scroll.view().content()),
      _WithdrawalRuleObject(view_.withdrawalRule.node()),
      _WithdrawalRuleButton(view_.withdrawalRule) {}

void UIShopPanel::Initialize() {
  UIPanel::Initialize();
  _WithdrawalRuleButton.SetListener([this] { OpenWithdrawalRule(); });
}

void UIShopPanel::OnShown() {
  const TutorialData& tutorial = GameDataManager::getInstance()._TutorialData;
  if (tutorial.GrowthTutoLevel == 2 && tutorial.EquipTutoLevel <= 1)
    TutorialManager::getInstance().EquipmentTutorialStart(1);
  if (_OpenContentType != eShopType::None) {
    // The jump waits for the end of the scroll lock. The target is read when the callback runs,
    // not here, so it must stay set until then.
    _ScrollRect._OnScrollLockEnd = [this] {
      GoToContent(_OpenContentType);
      _OpenContentType = eShopType::None;
    };
  }
  const std::string& language = Terms().language();
  _WithdrawalRuleObject.SetShown(language == "ko" || language == "en");
}

// Lands on the child before the section, which is the gap above its title.
void UIShopPanel::GoToContent(eShopType content) {
  ScrollView& view = _ScrollRect.view();
  const std::string_view name = NameOf(content);
  // Starts at 1 because the landing child is j - 1. With the header at 0 and the first gap at 1,
  // GemBundle is child 2 and the list lands on 1.
  for (int j = 1; j < _ScrollRectTranform.ChildCount(); ++j) {
    if (_ScrollRectTranform.Child(j).name != name) continue;
    view.ScrollTo(view.OffsetOf(_ScrollRectTranform.Child(j - 1)), kScrollSeconds);
    return;
  }
  view.ScrollTo(0, kScrollSeconds);
}

bool UIShopPanel::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().OpenPanel(ePanelId::Lobby);
  return true;
}

void UIShopPanel::OpenWithdrawalRule() {
  if (auto* info = UIManager::getInstance().GetUIPanel<UIInfoPanel>(ePanelId::Info))
    info->OpenPanel(Tr("System/Eula"), Tr("Shop/Withdrawal_rule"));
}

}  // namespace pellido
