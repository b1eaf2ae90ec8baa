/*
 * Assembles the shared screens under the scene's root. The manager is created first, because the
 * backdrop, top bar and popups are all added through it, and it is returned so that the caller can
 * add further screens.
 */
#include "foundation/ui/ui_screens.h"

#include "foundation/ui/alert_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_cost_confirm_panel.h"
#include "foundation/ui/ui_cost_not_enough_panel.h"
#include "foundation/ui/ui_error.h"
#include "foundation/ui/ui_overlays.h"
#include "foundation/ui/ui_reward_panel.h"
#include "foundation/ui/ui_tooltip.h"

namespace pellido {
namespace {

constexpr float kSpinnerSize = 180;
// A full turn takes 360 / 240 = 1.5 seconds.
constexpr float kSpinnerTurn = -240;  // degrees per second

// The network cover is the plain panel: it only darkens the screen and turns a spinner.
void AddLoading(UIManager& manager) {
  // The plain panel has no id of its own, so it is passed in here, unlike UIRewardPanel, which
  // sets its id in its constructor.
  UIPanel& loading = manager.AddScreen<UIPanel>(ePanelId::Loading);
  loading.node().sortingOrder = CanvasOrder::NetworkCover;
  // The back key must not dismiss the cover.
  loading._IsDeviceBack = false;
  Kit::AddDim(loading.node());
  Node& spinner = Kit::AddPicture(loading.node(), "Spinner", "ui/spinner", {}, {kSpinnerSize, kSpinnerSize}).node();
  spinner.Add<Motion>(Motion::Spin(kSpinnerTurn));
}

}  // namespace

UIManager& AddScreenFramework(Node& sceneRoot) {
  sceneRoot.AddChild("AlertManager").Add<AlertManager>();  // lives with the scene, as its badges do
  UIManager& manager = sceneRoot.AddCanvas("UIManager", CanvasOrder::Panels).Add<UIManager>();
  Kit::AddBackdrop(manager._Background);
  AddTopBar(manager);
  AddLoading(manager);
  manager.AddScreen<UIError>();
  manager.AddScreen<UIInfoPanel>();
  manager.AddScreen<UIConfirmPanel>();
  manager.AddScreen<UICostConfirmPanel>();
  manager.AddScreen<UICostNotEnoughPanel>();
  manager.AddScreen<UIRewardPanel>();
  manager.AddScreen<UILevelUpPanel>();
  manager.AddScreen<UITooltip>();
  return manager;
}

}  // namespace pellido
