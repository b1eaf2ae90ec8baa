#include "story/tutorial/equipment_tutorial.h"

#include "backend/attribution_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/equipment/ui_equipment_select_panel.h"
#include "lobby/shop/ui_shop_panel.h"
#include "story/tutorial/lobby_tutorial_steps.h"
#include "story/tutorial/ui_unmask.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

using Steps = LobbyTutorialSteps;
using enum ePellidoEmotion;

UIShopPanel* Shop() { return UIManager::getInstance().GetUIPanel<UIShopPanel>(ePanelId::Shop); }
UIEquipmentSelectPanel* EquipmentList() {
  return UIManager::getInstance().GetUIPanel<UIEquipmentSelectPanel>(ePanelId::EquipmentSelect);
}

void SetScrolling(const Handle<ScrollView>& view, bool isOn) {
  if (ScrollView* scroll = view.Get()) scroll->interactable = isOn;
}
void SetInteractable(const Handle<Node>& group, bool isOn) {
  if (Node* node = group.Get()) node->interactable = isOn;
}
void SetShown(const Handle<Node>& object, bool isShown) {
  if (Node* node = object.Get()) node->SetShown(isShown);
}

// While the list glides to the box, its hole may pass over the lobby's bars; they do not react until the look is
// over, however the lesson ends.
struct HeldBars {
  HeldBars() { Hold(true); }
  ~HeldBars() { Hold(false); }
  HeldBars(const HeldBars&) = delete;
  HeldBars& operator=(const HeldBars&) = delete;
  static void Hold(bool isHeld) {
    UIManager* ui = UIManager::FindInstance();
    if (!ui) return;
    for (Node* bar : {&ui->_LobbyBarRoot, &ui->_Resource}) bar->interactable = !isHeld;
  }
};

// The piece the lesson has the player wear: the first of the list, as it stood when the lesson pointed at it.
struct FirstPiece {
  Handle<Node> cell;
  std::string key;
  eEquipmentPart part = eEquipmentPart::None;
};

std::optional<FirstPiece> FindFirstPiece() {
  const UIEquipmentSelectPanel* list = EquipmentList();
  if (!list || list->GetEquipmentCellParent().ChildCount() == 0) return std::nullopt;
  Node& first = list->GetEquipmentCellParent().Child(0);
  const auto* cell = first.Get<UIEquipmentSelectCell>();
  if (!cell) return std::nullopt;
  return FirstPiece{first, cell->_Equipment().Key, cell->_Equipment().Part};
}

bool IsWorn(const FirstPiece& piece) {
  return GameDataManager::getInstance().GetEquipmentSelect(piece.part) == piece.key;
}

}  // namespace

Routine EquipmentTutorial::Play(TutorialManager& tutorial) {
  const Steps steps(tutorial);
  const LobbyTutorialTargets& targets = steps.targets;
  GameDataManager& save = GameDataManager::getInstance();
  steps.Begin("Scenario:EquipmentTutorial:Start", AttributionManager::TUTO_EQUIP_START,
              eTutorialType::EquipmentTutorial, kBegun);
  co_await NextFrame();

  // Begun from the equipment list, the player first goes to the shop.
  if (!Steps::IsCurrent(ePanelId::Shop)) {
    co_await steps.PointAt(targets._ShopLobbyBarObject, Steps::BottomScreen(),
                           [] { return Steps::IsCurrent(ePanelId::Shop); });
  }
  // The lesson holds the screen while the shop fades in: a tap on another tab would lead away from the box.
  steps.Unmask().node().Show();
  steps.Unmask().SetUnmaskStatic();
  co_await Steps::OneFade();

  if (UIShopPanel* shop = Shop()) shop->GoToContent(UIShopPanel::eShopType::EquipmentBox);
  steps.Highlight(targets._NormalBoxObject);
  SetInteractable(targets._NormalBoxCanvas, false);
  // The list glides to the boxes; the hole rides along with the box.
  {
    const HeldBars held;
    for (float timer = kBoxLookSeconds; timer > 0;) {
      co_await NextFrame();
      SetScrolling(targets._ShopScrollRect, false);
      timer -= Time().delta;
      if (const Node* box = targets._NormalBoxObject.Get())
        steps.Unmask().SetUnmaskCustomPosition(box->WorldPosition());
    }
  }
  steps.HideHighlight();
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_05_01_00", Idle);

  steps.HideSpeech();
  Steps::GiveAndShow({Item(eItem::NormalEquipmentTicket, 1, 0, 1)});
  const int tickets = save.GetElement(eItem::NormalEquipmentTicket);
  save.SetTutorial(eTutorialType::EquipmentTutorial, kRewarded);
  Steps::Report("Scenario:EquipmentTutorial:GetTicket");

  co_await Steps::UntilNoLongerCurrent(ePanelId::Reward);
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_05_01_01", Idle);
  co_await steps.PellidoSays("Tut_05_01_02", Idle);

  steps.HideSpeech();
  SetInteractable(targets._NormalBoxCanvas, true);
  // The first opening plays in full.
  SetShown(targets._EquipmentEffeectSkipObject, false);

  // A spent ticket is an opening too: the box may have been opened before the lesson pointed at it, and its
  // opening may be over already.
  co_await steps.PointAt(targets._NormalBoxButtonObject, ePanelId::Shop, [&save, tickets] {
    return Steps::IsCurrent(ePanelId::EquipmentBoxEffect) || save.GetElement(eItem::NormalEquipmentTicket) < tickets;
  });
  Steps::Report("Scenario:EquipmentTutorial:UseTicket", AttributionManager::TUTO_EQUIP_DRAW);
  steps.HideHighlight();
  SetScrolling(targets._ShopScrollRect, true);

  // A popup opened over the reveal is not its end: the lesson waits until the reveal and its reward are gone.
  co_await Until([] {
    const UIManager& ui = UIManager::getInstance();
    return !ui.IsContainsPanelId(ePanelId::EquipmentBoxEffect) && !ui.IsContainsPanelId(ePanelId::Reward);
  });
  SetShown(targets._EquipmentEffeectSkipObject, true);
  co_await steps.PointAt(targets._EquipmentLobbyBarObject, Steps::BottomScreen(),
                         [] { return Steps::IsCurrent(ePanelId::EquipmentSelect); });
  steps.HideHighlight();
  co_await Steps::OneFade();
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_05_01_03", Idle);

  steps.HideSpeech();
  Steps::Report("Scenario:EquipmentTutorial:Select", AttributionManager::TUTO_EQUIP_SELECT);
  const std::optional<FirstPiece> piece = FindFirstPiece();
  if (!piece) {
    // Nothing to wear: the ticket is paid and the lesson gives the screen back rather than wait for ever.
    tutorial._IsTutorial = false;
    co_return;
  }
  // Wearing another piece does not end the lesson: it waits for the one it pointed at. Its details closed unworn,
  // the lesson points at the piece again.
  while (!IsWorn(*piece)) {
    steps.Highlight(piece->cell);
    while (!Steps::IsCurrent(ePanelId::EquipmentInfo) && !IsWorn(*piece)) {
      SetScrolling(targets._EquipmentSelectScrollRect, false);
      // A popup over the list lifts the dim, as everywhere in the lessons, so that its own buttons can be tapped.
      const bool isCovered = !Steps::IsCurrent(ePanelId::EquipmentSelect);
      if (isCovered == steps.Unmask().node().IsShownSelf())
        isCovered ? steps.HideHighlight() : steps.Highlight(piece->cell);
      if (const Node* cell = piece->cell.Get(); cell && !isCovered)
        steps.Unmask().SetUnmaskCustomPosition(cell->WorldPosition());
      co_await NextFrame();
    }
    SetScrolling(targets._EquipmentSelectScrollRect, true);
    co_await steps.PointAt(targets._EquipmentSelectObject, ePanelId::EquipmentInfo, [&piece] {
      return IsWorn(*piece) || !UIManager::getInstance().IsContainsPanelId(ePanelId::EquipmentInfo);
    });
  }
  const int slotIndex = static_cast<int>(piece->part) - 1;
  const Handle<Node> slot = slotIndex >= 0 && slotIndex < LobbyTutorialTargets::kEquipmentParts
                                ? targets._EquipmentSelectCellCanvas[slotIndex]
                                : Handle<Node>();
  steps.Highlight(slot);
  SetInteractable(slot, false);
  co_await Seconds(kWornLookSeconds);

  steps.HideHighlight();
  SetInteractable(slot, true);
  steps.ShowSpeech();
  co_await steps.PellidoSays("Tut_05_01_04", Proud);

  steps.Finish("Scenario:EquipmentTutorial:Finish", AttributionManager::TUTO_EQUIP_FINISH);
}

}  // namespace pellido
