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

struct Weapon {
  const char* kind;
  int count;
  float period, duration, speed, param01, param02;
  float param03 = 0, size = 0, dotMultiply = 0.5f, dotTimeTerm = 0.25f;
};

// As the perk tables give them at level 5 and at the special level.
AbilityPtr Perk(const Weapon& weapon, bool special) {
  PerformanceInfoData row;
  row.Index = 101900;
  row.Level = special ? 6 : 5;
  row.Special = special ? 1 : 0;
  row.AbilityType = eAbilityType::AddWeapon;
  row.AbilityParam = weapon.kind;
  row.ConditionType = eConditionType::CheckTimer;
  row.ConditionParam = weapon.period;
  row.ResetType = eResetType::AlwaysReady;
  row.AttackMultiply = 1;
  row.AttackDuration = weapon.duration;
  row.AttackSize = weapon.size > 0 ? weapon.size : special ? 1.2f : 1.1f;
  row.BulletCount = weapon.count;
  row.BulletSpeed = weapon.speed;
  row.Param01 = weapon.param01;
  row.Param02 = weapon.param02;
  row.Param03 = weapon.param03;
  row.DotMultiply = weapon.dotMultiply;
  row.DotTimeTerm = weapon.dotTimeTerm;
  if (row.AbilityParam == "Medicine") row.ConditionType = eConditionType::None;
  return std::make_shared<Ability>(row);
}

void SnapWeapon(const Weapon& weapon, bool special, float seconds) {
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
  const std::string_view kind = weapon.kind;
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
  player.AddAbility(Perk(weapon, special));
  // What the run's loop does for the character each frame; here nothing else runs.
  for (float t = 0; t < seconds; t += kPhysicsStep) {
    player.CheckAbility(eConditionType::CheckTimer, kPhysicsStep);
    player.GameRoutine();
    for (Germ* germ : crowd.GetAll<Germ>()) germ->CrowdControl();  // so that pushes show
    driver.Step();
  }
  Snap(driver, Format("Weapons_{0}{1}", weapon.kind, special ? "_Special" : ""));
}

}  // namespace

TEST(Gallery, Weapons) {
  // Each a moment after a volley, with the one before it landing.
  SnapWeapon({"Bullet", 5, 0.85f, 0.2f, 12.5f, 10, 0}, false, 1);
  SnapWeapon({"Bullet", 3, 1.2f, 0.9f, 13, 12, 0}, true, 0.95f);
  SnapWeapon({"Stethoscope", 3, 1.3f, 0.2f, 9, 18, 6}, false, 1.55f);
  SnapWeapon({"Stethoscope", 5, 1.2f, 0.2f, 9.5f, 16, 8}, true, 1.45f);
  SnapWeapon({"Ring", 6, 2.9f, 2.8f, 17, 1.35f, 2.15f}, false, 0.8f);
  SnapWeapon({"Ring", 8, 3, 3, 22, 1.5f, 2.5f}, true, 0.45f);
  SnapWeapon({"MedicalScissor", 3, 1.2f, 1, 10, 0, 0}, false, 0.5f);
  SnapWeapon({"MedicalScissor", 4, 1.1f, 1, 11, 0.4f, 14, 1.6f}, true, 0.75f);
  SnapWeapon({"Laser", 3, 2.2f, 1.4f, 0, 7, 0}, false, 0.6f);
  SnapWeapon({"Laser", 4, 2, 1.6f, 0, 9, 0, 0, 1.3f}, true, 0.6f);
  SnapWeapon({"Syringe", 4, 2, 1, 0, 2.8f, 6, 5}, false, 0.45f);
  SnapWeapon({"Syringe", 5, 1.8f, 1, 0, 3.4f, 10, 7, 1}, true, 0.6f);
  SnapWeapon({"Medicine", 1, 0, 0, 0, -0.27f, 0, 0, 1.6f, 0.5f, 0.4f}, false, 0.8f);
  SnapWeapon({"Medicine", 1, 0, 0, 0, -0.35f, 0, 0, 1.9f, 0.65f, 0.35f}, true, 0.8f);
  SnapWeapon({"Once", 3, 1.8f, 1, 6, 6, 0}, false, 0.6f);
  SnapWeapon({"Once", 4, 1.6f, 1, 6, 10, 0, 0, 1.3f}, true, 1.05f);
  SnapWeapon({"Instant", 4, 1.4f, 1.6f, 13, 0, 0}, false, 0.7f);
  SnapWeapon({"Instant", 5, 1.3f, 2, 14, 0, 0}, true, 0.9f);
  SnapWeapon({"Wave", 16, 1.8f, 1, 8, 4, 0, 0, 1.15f}, false, 0.45f);
  SnapWeapon({"Absorption", 12, 2.6f, 1, 9, 3.8f, 0, 0, 1.1f}, false, 0.75f);
  SnapWeapon({"MiniCell", 2, 1.3f, 1, 9, 4, 0}, false, 0.55f);
  SnapWeapon({"MiniCell", 9, 1.1f, 1, 10, 5, 0, 0, 1.3f}, true, 0.5f);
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
