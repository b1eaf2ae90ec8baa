/*
 * Fills a grid with one cell for each counted item the player owns, rebuilt from the save whenever
 * the panel is shown. The table below fixes both what can appear and in which order, and the empty
 * message stands in when nothing does.
 */
#include "lobby/dialogs/ui_inventory_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{960, 1180};
constexpr int kColumns = 4;
constexpr Vec2 kCell{190, 190};

struct Counted {
  eItem type;
  int index;
};
// The order here is the order on screen. An item is a type with an index, so the three
// EventUseItem rows are counted and shown apart.
constexpr std::array kCounted{
    Counted{eItem::Gold, 0},
    Counted{eItem::Gem, 0},  // free and paid together
    Counted{eItem::NormalEquipmentTicket, 0},
    Counted{eItem::SpecialEquipmentTicket, 0},
    Counted{eItem::ScrollNormalSkillUp, 0},
    Counted{eItem::ScrollSpecialSkillUp, 0},
    Counted{eItem::ScrollHairPart, 0},
    Counted{eItem::ScrollWeaponPart, 0},
    Counted{eItem::ScrollAccessoryPart, 0},
    Counted{eItem::ScrollTopPart, 0},
    Counted{eItem::ScrollPantsPart, 0},
    Counted{eItem::ScrollShoesPart, 0},
    Counted{eItem::EventUseItem, 0},
    Counted{eItem::EventUseItem, 1},
    Counted{eItem::EventUseItem, 2},
};

}  // namespace

UIInventoryPanel::UIInventoryPanel()
    : UIPanel(ePanelId::Inventory),
      window_(Kit::AddWindow(node(), kWindow, "Meta/Inventory_Title", Tone::Sky)),
      _ContentParent(
          Kit::AddGrid(window_.body, "Items", {0, -20}, {kWindow.x - 100, kWindow.y - 260}, kColumns, kCell, {20, 20})
              .content()),
      empty_(Kit::AddLabel(window_.body, "Empty", TextStyles::Body.Aligned(Anchor::Centre), {0, 0}, {700, 120},
                           "Meta/Inventory_Empty")) {}

void UIInventoryPanel::Initialize() {
  window_.close.SetListener([this] { DeviceBackPublic(); });
  window_.dim.SetListener([this] { DeviceBackPublic(); });
}

void UIInventoryPanel::RefreshPanel() {
  // Old cells go first, or they would pile up with every refresh.
  Utilities::ClearChildObject(_ContentParent, 0);
  const GameDataManager& save = GameDataManager::getInstance();
  int shown = 0;
  for (const Counted& counted : kCounted) {
    // Items at zero get no cell and leave no gap: with gold 0 and 5 gems, the gems take the first
    // place.
    const int amount = save.GetElement(counted.type, counted.index);
    if (amount <= 0) continue;
    ObjectManager::CreateRewardItem(Item(counted.type, amount, counted.index, 1), _ContentParent, 0)
        .node()
        .Sized(kCell);
    ++shown;
  }
  empty_.node().SetShown(shown == 0);
  // The layout is rebuilt last, once the new cells are in place and have their size.
  _ContentParent.RebuildLayout();
}

}  // namespace pellido
