#include "support/screen_stage.h"

#include "backend/user_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_screens.h"

namespace pellido {
namespace {

constexpr std::string_view kStageScene = "Screens";

void SignIn() {
  Scenes().PersistentRoot().AddChild("UserManager").Add<Quenda::Auth::UserManager>().IsLoggedIn = true;
  DataManager::_IsPulled() = true;
  GameDataManager::_IsPulled() = true;
}

}  // namespace

StandInPanel::StandInPanel(ePanelId id, ePanelType type) : UIPanel(id, type) {
  if (type == ePanelType::Panel) {
    Kit::AddRibbon(node(), "Title", Tone::Sky, {0, 560}, 760).SetLiteral(std::string(NameOf(id)));
    return;
  }
  Kit::Window window = Kit::AddWindow(node(), {800, 600});
  window.title.SetLiteral(std::string(NameOf(id)));
  window.close.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
}

bool StandInPanel::DeviceBack() {
  ++backPresses;
  return UIPanel::DeviceBack();
}

ScreenStage::ScreenStage(Driver& driverToUse, const std::function<void(UIManager&)>& addScreens)
    : driver(driverToUse),
      ui([&]() -> UIManager& {
        UIManager* made = nullptr;
        Scenes().Register(std::string(kStageScene), [&made, &addScreens](Node& root) {
          made = &AddScreenFramework(root);
          StandInPanel& lobby = made->AddScreen<StandInPanel>(ePanelId::Lobby, UIPanel::ePanelType::Panel);
          lobby._IsAwakeActive = true;
          if (addScreens) addScreens(*made);
        });
        FillSampleTables();
        SignIn();
        Scenes().Load(kStageScene);
        driver.Step();
        return *made;
      }()),
      wallet(GameDataManager::getInstance()) {
  driver.RunUntil([this] { return ui._IsPulled(); });
}

void ScreenStage::Settle() {
  driver.RunUntil([this] {
    for (const auto& [id, panel] : ui._DicPanel) {
      if (panel->_IsSequence) return false;
    }
    return !ui._BlockScreen.IsShownSelf();
  });
}

bool ScreenStage::IsOpen(ePanelId id) const {
  const UIPanel* panel = ui.GetUIPanel<UIPanel>(id);
  return panel && panel->_IsActive;
}

void FillSampleTables() {
  DataManager& tables = DataManager::getInstance();
  tables._GlobalConfig = {.PlayApCost = 5, .MaxAp = 30, .ApChargeTime = 300};
  for (int level = 1; level <= 30; ++level) {
    const Item reward = level % 5 == 0 ? Item(eItem::Gem, 50) : Item(eItem::Gold, 500 + 100 * level);
    tables._DicLevelData.Add(level, {level, 100 * level, reward});
  }
  const std::array<std::pair<int, int>, 4> bundles{{{1000, 50}, {5500, 250}, {12000, 500}, {26000, 1000}}};
  for (int i = 0; i < static_cast<int>(bundles.size()); ++i) {
    const int product = 200001 + i;
    tables._DicShopData.Add(product,
                            {product, 1, Item(eItem::Gem, bundles[i].second), {Item(eItem::Gold, bundles[i].first)}});
  }
  for (int skin = 1001; skin <= 1005; ++skin) {
    tables._DicSkinData.Add(skin, {skin, std::to_string(skin), Format("Skin_{0}", skin), Format("Skin_{0}_Exp", skin)});
  }
  tables._DicEquipmentData.Add(1001, {1001, 2, 1, "icon/star"});
  tables._DicEquipmentData.Add(2001, {2001, 4, 1, "icon/user"});
}

}  // namespace pellido
