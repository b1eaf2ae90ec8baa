/*
 * Builds a main scene that tests can use at once and gives them helpers to wait on it. A
 * ScreenStage registers its own scene builder, fills the tables, sets the login flags, loads the
 * scene and then runs frames until the screen manager is ready. The tables and flags live in
 * shared managers, so they have to be in place before the load. Tests of the real start-up go
 * through PlayToTheLobby instead, which taps through the guest login and changes the saved
 * tutorial mark before the story manager reads it.
 */
#include "support/screen_stage.h"

#include "app/scenes.h"
#include "backend/user_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/kit.h"
#include "story/scenario_manager.h"

namespace pellido {
namespace {

// Sets the logged-in and loaded flags by hand, so no login or download has to run before the scene
// is used.
void SignIn() {
  if (!SoundManager::FindInstance()) Scenes().PersistentRoot().AddChild("SoundManager").Add<SoundManager>();
  Scenes().PersistentRoot().AddChild("UserManager").Add<Quenda::Auth::UserManager>().IsLoggedIn = true;
  DataManager::_IsPulled() = true;
  GameDataManager::_IsPulled() = true;
}

// A test's screen takes the place of the main scene's own screen of the same id.
void TakeOutReplacedScreens(const UIManager& ui) {
  const std::vector<UIPanel*> panels = ui.node().GetAll<UIPanel>();
  // Remembers which entries are destroyed, so that the loop never looks at such a panel again.
  // With three panels of one id, the second takes out the first, the third skips the first and
  // takes out the second, and the third stays.
  std::vector<bool> isTakenOut(panels.size());
  for (size_t later = 0; later < panels.size(); ++later) {
    for (size_t earlier = 0; earlier < later; ++earlier) {
      if (isTakenOut[earlier] || panels[earlier]->GetId() != panels[later]->GetId()) continue;
      panels[earlier]->node().Destroy();
      isTakenOut[earlier] = true;
    }
  }
}

}  // namespace

// A full screen gets only a ribbon and no way out of its own. Other types get a window whose close
// button returns through the screen manager.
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
  // Counted before the base class acts, so a press counts whatever the base class answers.
  ++backPresses;
  return UIPanel::DeviceBack();
}

// The set-up runs inside the initializer of `ui`, because a reference must be bound at once and
// its manager exists only after the scene is built. `wallet` is declared after `ui`, so it is
// bound when the set-up is over.
ScreenStage::ScreenStage(Driver& driverToUse, const std::function<void(UIManager&)>& addScreens)
    : driver(driverToUse),
      ui([&]() -> UIManager& {
        UIManager* made = nullptr;
        Scenes().Register(std::string(kMainSceneName), [&made, &addScreens](Node& root) {
          BuildMainScene(root);
          made = root.GetAll<UIManager>().front();
          // The added screens must come before the clean-up, which keeps the last panel listed for
          // each id.
          if (addScreens) addScreens(*made);
          TakeOutReplacedScreens(*made);
        });
        FillSampleTables();
        SignIn();
        Scenes().Load(kMainSceneName);
        // `made` stays null until the registered builder has run, so the load and this frame must
        // come before it is dereferenced.
        driver.Step();
        return *made;
      }()),
      wallet(GameDataManager::getInstance()) {
  driver.RunUntil([this] { return ui._IsPulled(); });
}

void SettleScreens(Driver& driver, float atLeast) {
  // The fixed time goes first, to give a fade that starts a little later the chance to begin
  // before the condition is checked.
  if (atLeast > 0) driver.RunFor(atLeast);
  driver.RunUntil([] {
    const UIManager& ui = UIManager::getInstance();
    for (const auto& [id, panel] : ui._DicPanel) {
      if (panel->_IsSequence) return false;
    }
    return !ui._BlockScreen.IsShownSelf();
  });
}

void ScreenStage::Settle() { SettleScreens(driver); }

bool ScreenStage::IsOpen(ePanelId id) const {
  const UIPanel* panel = ui.GetUIPanel<UIPanel>(id);
  // An id without a panel counts as closed.
  return panel && panel->_IsActive;
}

void SkipTheFirstStory(Driver& game) {
  constexpr int kBattleTutorialDone = 6;
  // A new guest's sign-in wipes the device, so the mark goes on the loaded state, which the routing reads later.
  game.RunUntil([] { return GameDataManager::_IsPulled(); });
  // Once the story manager acts or is initialized, changing the mark would come too late to steer
  // the start-up, so a late call fails here rather than leaving the test in the wrong scene.
  const ScenarioManager* story = ScenarioManager::FindInstance();
  if (story && (story->_IsAction || story->_IsInitialize))
    throw std::logic_error("The start-up has routed the player already");
  GameDataManager::getInstance()._TutorialData.PrologLevel = kBattleTutorialDone;
}

UIManager& PlayToTheLobby(Driver& game) {
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  // This has to follow the confirmation, since the sign-in it starts would wipe an earlier mark.
  SkipTheFirstStory(game);
  game.RunUntil([] {
    const UIManager* ui = UIManager::FindInstance();
    return ui && ui->_IsPulled();
  });
  return *UIManager::FindInstance();
}

// Uses the table manager that is already there or makes one. Rows are written by key, so a second
// call rewrites the same rows instead of adding more.
void FillSampleTables() {
  DataManager& tables = DataManager::FindInstance()
                            ? DataManager::getInstance()
                            : Scenes().PersistentRoot().AddChild("DataManager").Add<DataManager>();
  GlobalConfig& config = tables._GlobalConfigData;
  config.PlayApCost = 5;
  config.MaxAp = 30;
  config.ApChargeTime = 300;
  for (int level = 1; level <= 30; ++level) {
    // Every fifth level pays gems and the others gold: level 4 needs 400 experience and pays 500 +
    // 400 = 900 gold, while level 5 pays 50 gems.
    const bool isGemLevel = level % 5 == 0;
    LevelData& row = tables._DicLevelData[level];
    row.Level = level;
    row.Exp = 100 * level;
    row.Type = isGemLevel ? eItem::Gem : eItem::Gold;
    row.Amount = isGemLevel ? 50 : 500 + 100 * level;
  }
  // Pairs of gold and gem price, sold as products 200001 to 200004.
  const std::array<std::pair<int, int>, 4> bundles{{{1000, 50}, {5500, 250}, {12000, 500}, {26000, 1000}}};
  for (int i = 0; i < static_cast<int>(bundles.size()); ++i)
    AddGoldBundle(200001 + i, bundles[i].first, bundles[i].second);
  for (int skin = 1001; skin <= 1005; ++skin) {
    SkinData& row = tables._DicSkinData[skin];
    row.Index = skin;
    row.Status = 1;
    row.SpineSkinName = std::to_string(skin);
    row.BulletSkinName = std::to_string(skin);
    row.LocalKey_Title = Format("Skin_{0}", skin);
    row.LocalKey_Exp = Format("Skin_{0}_Exp", skin);
  }
  for (const auto& [index, part] : {std::pair{1001, eEquipmentPart::Weapon}, std::pair{2001, eEquipmentPart::Top}}) {
    EquipmentData& row = tables._DicEquipmentData[index];
    row.Index = index;
    row.Status = 1;
    row.Part = part;
    row.StartGrade = 1;
  }
  for (int grade = 1; grade <= 11; ++grade) {
    EquipmentLevelData& row = tables._DicEquipmentLevelData[grade];
    row.Index = grade;
    row.Status = 1;
    row.GradeLocal = grade;
  }
}

void AddGoldBundle(int product, int gold, int gemPrice, int status) {
  // Creates the row if the product is new; otherwise the fields below replace the old ones.
  ShopData& row = DataManager::getInstance()._DicShopData[product];
  row.ProductId = product;
  row.Status = status;
  row.PriceType = eItem::Gem;
  row.PriceAmount = gemPrice;
  row.Type_0 = eItem::Gold;
  row.Amount_0 = gold;
  row.Grade_0 = 1;
}

}  // namespace pellido
