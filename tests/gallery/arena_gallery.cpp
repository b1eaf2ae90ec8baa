// The arena as a run shows it, made by the game's own managers: a floor's colours and specks, the wall where the
// camera stops, pickups lying and flying, damage numbers, crowd-control markers, a death and the bomb's blast.
#include "battle/field/drop_item.h"
#include "battle/field/field_item.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "gallery/gallery.h"
#include "support/hud_stage.h"
#include "support/run_bot.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

constexpr float kEnemyScale = 0.65f;
constexpr float kPellidoScale = 0.34f;

struct ArenaPage {
  explicit ArenaPage(int colours) {
    game.ui.node().Hide();  // the lobby covers the world; a run's HUD is its own page
    camera.Zoom(CameraManager::ZOOM_INGAME_BASIC, false);
    BackgroundManager::getInstance().SetBackgroundColor(colours);
  }

  GalleryGame game;
  CameraManager& camera = CameraManager::getInstance();
  ObjectManager& objects = ObjectManager::getInstance();
  Node& world = objects.node().parent()->AddChild("Stage");

  Node& Pellido(Vec2 at) {
    camera.FocusPlayerForBackground(at);
    Node& pellido = world.AddChild("Pellido", at + Vec2{0, -0.5f});
    pellido.sortingOrder = WorldOrder::Player;
    pellido.Add<Skeleton>("pellido", Skeleton::kWorldScale * kPellidoScale).Play(0, "Pellido_Idle_00", true);
    return pellido;
  }
  Node& Germ(std::string_view kind, Vec2 at) {
    Node& shadow = world.AddChild("Shadow", at + Vec2{0, -0.42f * kEnemyScale});
    shadow.sortingOrder = WorldOrder::Shadow;
    shadow.Scaled(kEnemyScale).Add<SpriteRenderer>("enemy/shadow");
    Node& germ = world.AddChild("Germ", at);
    germ.sortingOrder = WorldOrder::Enemy;
    germ.Scaled(kEnemyScale).Add<SpriteRenderer>("enemy/" + std::string(kind));
    return germ;
  }
  DropItem& Drop(eDropItem type, Vec2 at, Item item = {}) {
    FloorFieldItemData row{.DropType = type,
                           .ItemType = item.Type,
                           .ItemMinAmount = item.Amount,
                           .ItemMaxAmount = item.Amount + 1,
                           .ItemIndex = item.Index,
                           .ItemGrade = 1};
    return *objects.CreateFieldItem(row, at);
  }
};

}  // namespace

// The left wall in a green, swollen floor: the crowd pressing in, pickups on the ground and the numbers of a fight.
TEST(Gallery, Arena) {
  ArenaPage page(1);
  const Vec2 player{-21.5f, 4};
  page.Pellido(player);
  Node& stunned = page.Germ("basic", {-19.2f, 6.3f});
  Node& slowed = page.Germ("rush", {-18.6f, 4.6f});
  page.Germ("cloud", {-20.2f, 8.1f});
  page.Germ("web", {-17.6f, 7.4f});
  ObjectManager::CreateCrowdControlEffect(eCrowdControl::Stun, stunned);
  ObjectManager::CreateCrowdControlEffect(eCrowdControl::Slow, slowed);
  for (const Vec2 at : {Vec2{-22.9f, 6.2f}, Vec2{-22.4f, 6.6f}, Vec2{-20.6f, 2.4f}, Vec2{-19.1f, 1.9f}})
    page.Drop(eDropItem::PerformanceExp_Small, at);
  page.Drop(eDropItem::PerformanceExp_Medium, {-23.6f, 2.9f});
  page.Drop(eDropItem::PerformanceExp_Large, {-18.2f, 2.6f});
  page.Drop(eDropItem::HealPack, {-23.2f, 1.6f});
  page.Drop(eDropItem::Magnet, {-21.4f, 1.0f});
  page.Drop(eDropItem::Invincible, {-19.3f, 1.5f});
  page.Drop(eDropItem::PerformanceToken, {-22.6f, -0.9f});
  page.Drop(eDropItem::Bomb, {-20.5f, -1.2f});
  page.Drop(eDropItem::GetItem, {-18.6f, -0.8f}, Item(eItem::Gem, 5, 0, 1));
  page.game.RunFor(0.4f);
  page.objects.CreateDeathEffect({-17.9f, 8.8f}, Color::Hex(0xE766B0), 1);
  page.objects.CreateDamageHit({-19.2f, 6.9f}, 12, eDamageHitType::Hit, false);
  page.objects.CreateDamageHit({-18.6f, 5.3f}, 37, eDamageHitType::CriticalHit, false);
  page.objects.CreateDamageHit({-20.2f, 8.7f}, 0, eDamageHitType::Miss, false);
  page.objects.CreateDamageHit(player + Vec2{0, 0.9f}, 8, eDamageHitType::Hit, true);
  page.objects.CreateDamageHit(player + Vec2{0.6f, 0.5f}, 20, eDamageHitType::Heal, true);
  page.game.RunFor(0.15f);
  Snap(page.game, "Arena");
}

// The top wall of a cold floor, where the view rises above the arena, with the bomb going off among the crowd.
TEST(Gallery, ArenaBomb) {
  ArenaPage page(3);
  const Vec2 player{6, 16.2f};
  page.Pellido(player);
  for (const Vec2 at : {Vec2{3.6f, 14.2f}, Vec2{8.5f, 14.8f}, Vec2{5.2f, 12.6f}, Vec2{7.9f, 12.1f}})
    page.Germ("straight", at);
  page.objects.CreateExplosion({4.6f, 13.7f});
  page.objects.CreateExplosion({8.1f, 12.9f});
  for (const Vec2 at : {Vec2{3.9f, 15.6f}, Vec2{4.4f, 16.4f}, Vec2{9.0f, 16.1f}, Vec2{7.3f, 15.2f}})
    page.Drop(eDropItem::PerformanceExp_Small, at);
  page.game.RunFor(0.2f);
  for (const Vec2 at : {Vec2{3.6f, 14.9f}, Vec2{8.5f, 15.5f}, Vec2{5.2f, 13.3f}, Vec2{7.9f, 12.8f}})
    page.objects.CreateDamageHit(at, 140, eDamageHitType::CriticalHit, false);
  page.game.RunFor(0.1f);
  Snap(page.game, "ArenaBomb");
}

// A real run on the shipped tables with the HUD over it: the field's purse announced with a pointer, a magnet picked
// up and pulling the experience in, and the companion saying so.
TEST(Gallery, ArenaRun) {
  Driver driver;
  HudStage run{driver, [] { DataManager::getInstance().LoadTables(); }};
  Terms().SetLanguage(LanguageCode(GalleryLanguage()));
  GameDataManager::getInstance()._SaveData.Ap = 30;
  run.StartRun();
  driver.RunFor(1);
  ObjectManager& objects = ObjectManager::getInstance();
  const Vec2 player = run.players.GetPlayerPosition();
  for (int i = 0; i < 14; ++i) {
    const Vec2 at = player + DirectionOf(26.f * static_cast<float>(i)) * (2.2f + 0.25f * static_cast<float>(i % 4));
    objects.CreateFieldItem({.DropType = eDropItem::PerformanceExp_Small, .DropParam = 1}, at);
  }
  objects.CreateFieldItem({.DropType = eDropItem::PerformanceExp_Large, .DropParam = 1}, player + Vec2{-2.6f, 3});
  objects.CreateFieldItem({.DropType = eDropItem::HealPack, .DropParam = 30}, player + Vec2{2.4f, -3.1f});
  // The floor's purse, far off to the right, announced as the field timer does.
  const FloorFieldItemData* purse = nullptr;
  for (const auto& [key, row] : DataManager::getInstance()._DicFloorFieldItemData)
    if (row.Floor == run.ingame._CurrentFloorIndex && row.DropType == eDropItem::GetItem) purse = &row;
  ASSERT_NE(purse, nullptr);
  objects.CreateFieldItem(*purse, player + Vec2{12, 4});
  const Item gold(purse->ItemType, purse->ItemMinAmount, 0, 1);
  run.hud.SetDropItemPosition(purse->DropType, player + Vec2{12, 4}, 5, gold);
  objects.CreateFieldItem({.DropType = eDropItem::Magnet}, player + Vec2{0.4f, 0.2f});
  driver.RunFor(0.1f);
  objects.CreateDamageHit(player + Vec2{1.6f, 1.2f}, 24, eDamageHitType::Hit, false);
  objects.CreateDamageHit(player + Vec2{-1.4f, 1.5f}, 61, eDamageHitType::CriticalHit, false);
  driver.RunFor(0.1f);  // the pull is under way, and nothing has arrived yet
  Snap(driver, "ArenaRun");
}

// Floor 1 as the dodging bot plays it from the lobby's Start: twenty seconds in, the germs dropping what they leave.
TEST(Gallery, ArenaInPlay) {
  GalleryGame game;
  game.wallet._SaveData.UnlockedFloor = game.wallet._SaveData.SelectedFloor = 1;
  game.Settle(1);
  game.Tap("Start");
  WaitForTheRun(game);
  RunBot bot(game, RunBot::eSteering::Dodge);
  constexpr int kFrames = 20 * 60;
  for (int frame = 0; frame < kFrames; ++frame) bot.Step();
  Snap(game, "ArenaInPlay");
}

}  // namespace pellido
