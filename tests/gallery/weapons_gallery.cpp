// Each of the character's weapons firing at a small crowd, in its ordinary and its special form, with the real
// weapon and projectile code: the pictures, ribbons, sparks and hit flashes are what a run shows.
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_choose_performance_panel.h"
#include "battle/screens/ui_pause_panel.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "battle/weapons/bullet_templates.h"
#include "battle/weapons/player_weapon.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/performance_data.h"
#include "gallery/gallery.h"
#include "support/screen_stage.h"
#include "support/shipped_perks.h"

namespace pellido {
namespace {

constexpr int kFloorColours = 0;

// A germ that stands still and flashes white when it is hit.
class Germ : public Unit {
 public:
  Germ() : body_(node().Add<SpriteRenderer>("enemy/basic")) {
    Collider& collider = node().Add<Collider>(0.4f);
    collider.layer = Layer::Enemy;
    collider.owner = this;
    node().scale = {0.65f, 0.65f};
    node().sortingOrder = WorldOrder::Enemy;
    _NowHp = _OverallHp = 1e6f;
  }

  using Unit::Hit;
  void Hit(std::string_view, float, eDamageHitType) override {
    body_.flash = 1;
    TweenField(body_, body_.flash, 0.f, 0.15f);
  }

 private:
  SpriteRenderer& body_;
};

// The weapon as the perk tables give it at level 5 and at the special level.
void SnapWeapon(std::string_view kind, bool special, float seconds) {
  Driver driver;
  // The main scene brings the run's managers.
  ScreenStage stage(driver, [](UIManager&) {});
  stage.ui.node().Hide();  // the lobby's screens would cover the arena
  StatusData& status = DataManager::getInstance()._ConfigStatusData;
  status.Hp = 100;
  status.BulletPower = 10;
  status.AttackDuration = 1;
  status.EquipHpRate = status.EquipAtkRate = status.DamageAtkRate = status.DamageHitRate = 100;
  status.BulletSpeedRate = status.BulletSizeRate = status.AbilityTimerRate = 100;

  CameraManager::getInstance().Zoom(CameraManager::ZOOM_INGAME_BASIC, false);
  BackgroundManager::getInstance().SetBackgroundColor(kFloorColours);

  Node& crowd = EnemyManager::getInstance().node();
  Random random(3);
  for (int i = 0; i < 9; ++i) {
    const float angle = -60 + 15 * static_cast<float>(i);
    crowd.AddChild("Germ", DirectionOf(angle) * random.Range(4.f, 6.f)).Add<Germ>();
  }
  // The rings reach only germs that come close.
  if (kind == "Ring" || kind == "Medicine" || kind == "MiniCell" || kind == "Absorption") {
    for (const Vec2 at : {Vec2{-1.6f, -1.4f}, Vec2{2.1f, 0.6f}, Vec2{-2.3f, 0.9f}, Vec2{1.2f, -2.2f}})
      crowd.AddChild("Germ", at).Add<Germ>();
  }

  // Hostile shots closing in, for the absorption to wipe out.
  if (kind == "Absorption") {
    for (int i = 0; i < 6; ++i) {
      const float angle = 30 + 60 * static_cast<float>(i);
      Bullet& shot = BulletTemplates::EnemyShot.Spawn(ObjectManager::getInstance()._BulletParent,
                                                      DirectionOf(angle) * 3.4f, angle + 180, 1);
      shot.SetBullet("Enemy", false, 2.5f, 1, 1, 0, 0, nullptr, false, nullptr);
    }
  }

  PlayerManager& players = PlayerManager::getInstance();
  Player& player = players.GetPlayer();
  players.GameReset();
  player.GameStart();
  player.AddAbility(ShippedWeaponPerk(kind, special ? 6 : 5));
  // What the run's loop does for the character each frame; here nothing else runs.
  for (float t = 0; t < seconds; t += kPhysicsStep) {
    player.CheckAbility(eConditionType::CheckTimer, kPhysicsStep);
    player.GameRoutine();
    for (Germ* germ : crowd.GetAll<Germ>()) germ->CrowdControl();  // so that pushes show
    driver.Step();
  }
  Snap(driver, Format("Weapons_{0}{1}", kind, special ? "_Special" : ""));
}

}  // namespace

TEST(Gallery, Weapons) {
  // Each a moment after a volley, with the one before it landing.
  SnapWeapon("Bullet", false, 1);
  SnapWeapon("Bullet", true, 0.95f);
  SnapWeapon("Stethoscope", false, 1.55f);
  SnapWeapon("Stethoscope", true, 1.45f);
  SnapWeapon("Ring", false, 0.8f);
  SnapWeapon("Ring", true, 0.45f);
  SnapWeapon("MedicalScissor", false, 0.5f);
  SnapWeapon("MedicalScissor", true, 8.3f);  // as its first screen-crossing cut sets out
  SnapWeapon("Laser", false, 0.6f);
  SnapWeapon("Laser", true, 0.6f);
  SnapWeapon("Syringe", false, 0.45f);
  SnapWeapon("Syringe", true, 0.6f);
  SnapWeapon("Medicine", false, 0.8f);
  SnapWeapon("Medicine", true, 0.8f);
  SnapWeapon("Once", false, 0.6f);
  SnapWeapon("Once", true, 1.05f);
  SnapWeapon("Instant", false, 0.7f);
  SnapWeapon("Instant", true, 0.9f);
  SnapWeapon("Wave", false, 0.45f);
  SnapWeapon("Absorption", false, 0.75f);
  SnapWeapon("MiniCell", false, 1.5f);
  SnapWeapon("MiniCell", true, 1.2f);
}

// The later weapons and their partners as the pause list shows them: icons, names and level bars, special forms
// included.
TEST(Gallery, WeaponPerks) {
  GalleryGame game;
  Node& root = *game.ui.node().parent();
  if (!ObjectManager::FindInstance()) root.AddChild("ObjectManager").Add<ObjectManager>();
  if (!EnemyManager::FindInstance()) root.AddChild("EnemyManager").Add<EnemyManager>();
  if (!PlayerManager::FindInstance()) root.AddChild("PlayerManager").Add<PlayerManager>();
  if (!IngameManager::FindInstance()) root.AddChild("IngameManager").Add<IngameManager>();
  game.Settle();
  const DataManager& data = DataManager::getInstance();
  for (const auto& [index, level] : {std::pair{101008, 6},
                                     {101009, 3},
                                     {101010, 6},
                                     {101011, 5},
                                     {101012, 2},
                                     {101005, 4},
                                     {102007, 1},
                                     {102008, 2},
                                     {102009, 3},
                                     {102010, 4},
                                     {102011, 5},
                                     {102012, 2}}) {
    if (const PerformanceInfoData* row = data._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(index, level)))
      PlayerManager::getInstance().GetPlayer()._AbilityList.push_back(std::make_shared<Ability>(*row));
  }
  game.ui.ActiveLobbyBar(false);
  game.ui.AddPanel(ePanelId::Pause);
  game.ui.GetUIPanel<UIPauseScreen>(ePanelId::Pause)->RefreshPerformance(true);
  game.Settle();
  SnapPanel(game, ePanelId::Pause, "WeaponPerks");
  game.ui.ReturnAddedPanel();
  game.Settle();

  // Three of them offered: a weapon with no special form, a special form, and a partner.
  game.ui.OpenPanel(ePanelId::ChoosePerformance);
  auto& choice = *game.ui.GetUIPanel<UIChoosePerformanceScreen>(ePanelId::ChoosePerformance);
  choice.RefreshPerformanceTutorial({PerformanceInfoData::KeyOf(101011, 1), PerformanceInfoData::KeyOf(101012, 6),
                                     PerformanceInfoData::KeyOf(102010, 2)});
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::ChoosePerformance, "WeaponPerks");
}

}  // namespace pellido
