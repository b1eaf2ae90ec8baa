// The battle's pictures at game scale, laid out as a busy moment of a run: a crowd of every germ in a corner of the
// arena, a boss with its warnings, shots of both sides, pickups and the sparks of hits. It shows whether each kind
// still reads in a crowd, and whether friend and foe can be told apart at a glance.
#include <algorithm>
#include <array>

#include "gallery/gallery.h"

namespace pellido {
namespace {

constexpr float kEnemyScale = 0.65f;  // an ordinary enemy; a splitting one is 0.9 and a boss 2
constexpr float kSplitScale = 0.9f;
constexpr float kBossScale = 2;
constexpr float kZoom = 6.5f;
constexpr float kArenaLeft = -25, kArenaTop = 17.5f;
constexpr float kPellidoScale = 0.34f;  // about one and a third units tall

constexpr std::array kEnemyKinds{"basic",  "straight", "rush",  "accelerator", "rotate", "spin",
                                 "expand", "bomb",     "cloud", "self_heal",   "slow",   "web"};

// The floor colours of one ailment: a muted tint over the neutral tile, and the night beyond the wall.
constexpr Color kFloorTint = Color::Hex(0xB5CFA6);
constexpr Color kBeyond = Color::Hex(0x2B3266);

struct Stage {
  Driver driver;
  Node& world = Scenes().PersistentRoot().AddChild("World");
  Camera& camera = world.AddChild("Camera").Add<Camera>();
  Animator* hit = nullptr;
  Animator* warned = nullptr;

  SpriteRenderer& Put(std::string_view key, Vec2 at, float scale = 1, float angle = 0, int order = 0) {
    Node& node = world.AddChild(NodeName(key), at);
    node.scale = {scale, scale};
    node.rotation = angle;
    node.sortingOrder = order;
    return node.Add<SpriteRenderer>(key);
  }
  Image& Stretch(std::string_view key, Rect place, int order, Image::Mode mode = Image::Mode::Stretch) {
    Node& node = world.AddChild(NodeName(key), place.Centre(), place.Size());
    node.sortingOrder = order;
    Image& image = node.Add<Image>(key);
    image.mode = mode;
    image.pictureScale = 1 / kSpriteUnitsPerWorldUnit;
    return image;
  }
  SpriteRenderer& Enemy(std::string_view kind, Vec2 at, float scale, float heading = 0, bool boss = false) {
    Put("enemy/shadow", at + Vec2{0, -0.42f * scale}, scale, 0, 50);
    const std::string key = "enemy/" + std::string(kind) + (boss ? "_boss" : "");
    // A germ that faces its course or spins turns its body alone, so that its face stays upright.
    const bool turns = heading != 0 || kind == "rotate";
    SpriteRenderer& body = Put(turns ? key + "_body" : key, at, scale, heading, boss ? 70 : 60);
    body.node().Add<Animator>(MotionOf(kind));
    if (turns) Put(boss ? "enemy/face_boss" : "enemy/face", at, scale, 0, boss ? 71 : 61);
    if (turns && boss) Put("enemy/crown", at + Vec2{0, 0.3f * scale}, scale, 0, 72);
    return body;
  }

 private:
  // The kinds that move their shape in their own way have motions of their own.
  static std::string MotionOf(std::string_view kind) {
    for (const std::string_view own : {"rotate", "expand", "bomb", "self_heal"})
      if (kind == own) return "enemy_" + std::string(own);
    return "enemy";
  }
  // Node paths are split at slashes.
  static std::string NodeName(std::string_view key) {
    std::string name(key);
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }
};

void BuildArena(Stage& stage) {
  stage.camera.zoom = kZoom;
  stage.camera.background = kBeyond;
  // The corner where the left wall meets the top one, with the view risen as far above the arena as the camera may.
  stage.camera.node().position = {kArenaLeft + 3.7f, kArenaTop - kZoom + 1.6f};
  const Rect floor{{kArenaLeft, kArenaTop - 20}, {kArenaLeft + 14, kArenaTop}};
  stage.Stretch("battle/arena_tile", floor, 0, Image::Mode::Tile).color = kFloorTint;
  stage.Stretch("battle/arena_gradient", {{kArenaLeft, kArenaTop - 3}, {kArenaLeft + 14, kArenaTop}}, 5).color =
      Color::Hex(0xFFFFFF).WithAlpha(0.5f);
  stage.Stretch("battle/arena_wall", {{kArenaLeft - 0.3f, kArenaTop - 0.3f}, {kArenaLeft + 14, kArenaTop + 0.34f}}, 8);
  Image& left = stage.Stretch("battle/arena_wall",
                              {{kArenaLeft - 10, kArenaTop - 0.3f}, {kArenaLeft + 10, kArenaTop + 0.34f}}, 8);
  left.node().rotation = 90;
  left.node().position = {kArenaLeft + 0.02f, kArenaTop - 10};
  stage.Put("battle/arena_post", {kArenaLeft + 0.02f, kArenaTop + 0.02f}, 1, 0, 9);
  for (const Vec2 speck : {Vec2{-22.5f, 8.3f}, Vec2{-19.6f, 12.1f}, Vec2{-18.4f, 6.9f}, Vec2{-23.4f, 14.5f}})
    stage.Put("battle/arena_speck", speck, 0.5f, 0, 10).color.a = 0.7f;
}

// Two of every kind, jostling towards the player from above, and a few of the larger ones that split.
void BuildCrowd(Stage& stage) {
  Random random(7);
  int i = 0;
  for (const char* kind : kEnemyKinds) {
    for (int copy = 0; copy < 2; ++copy, ++i) {
      const float x = kArenaLeft + 0.9f + static_cast<float>(i % 6) * 1.15f + random.Range(-0.2f, 0.2f);
      const float y = 17.0f - static_cast<float>(i / 6) * 1.05f + random.Range(-0.15f, 0.15f);
      const bool turns = std::string_view(kind) == "straight" || std::string_view(kind) == "rush";
      SpriteRenderer& germ = stage.Enemy(kind, {x, y}, kEnemyScale, turns ? 180 + random.Range(-30.f, 30.f) : 0);
      if (i == 7) stage.hit = germ.node().Get<Animator>();
      if (i == 16) stage.warned = germ.node().Get<Animator>();
    }
  }
  stage.Enemy("basic", {-23.9f, 12.6f}, kSplitScale);
  stage.Enemy("expand", {-18.3f, 12.7f}, kSplitScale);
}

void BuildBoss(Stage& stage) {
  const Vec2 boss{-19.4f, 8.3f};
  stage.Put("battle/warning_circle", boss, 2.6f, 0, 30);
  stage.Put("battle/warning_circle_fill", boss, 2.6f * 0.55f, 0, 31);
  stage.Enemy("rotate", boss, kBossScale, 0, true);
  // A spiral of spores on its way out, and a missile homing in.
  for (int k = 0; k < 6; ++k) {
    const float angle = 30 + 60.f * static_cast<float>(k);
    stage.Put("bullet/enemy_shot", boss + DirectionOf(angle) * 2.1f, 0.75f, angle, 110);
    stage.Put("bullet/enemy_shot", boss + DirectionOf(angle + 10) * 3.1f, 0.75f, angle + 10, 110);
  }
  stage.Put("bullet/enemy_missile", {-22.0f, 8.0f}, 0.75f, -70, 110);
  stage.Put("bullet/enemy_spinner", {-23.3f, 6.9f}, 0.75f, 40, 110);
  stage.Put("bullet/enemy_thorn", {-21.6f, 13.4f}, 0.75f, 200, 110);
  stage.Put("bullet/enemy_burr", {-17.9f, 11.3f}, 0.75f, 0, 110);
  stage.Put("bullet/enemy_slime", {-24.0f, 9.6f}, 0.75f, 0, 110);
  stage.Put("bullet/enemy_drifter", {-18.0f, 10.2f}, 0.75f, 0, 110);
  // A rush germ aiming its dash, and a laser about to sweep.
  const Vec2 rusher{-18.2f, 14.0f};
  for (const char* part : {"battle/warning_line", "battle/warning_line_fill"}) {
    Node& line = stage.Stretch(part, {rusher, rusher + Vec2{1, 2.5f}}, 30).node();
    line.pivot = {0.5f, 0};
    line.position = rusher;
    line.rotation = 140;
    if (std::string_view(part).ends_with("fill")) line.size.y *= 0.6f;  // filling up as the dash nears
  }
  stage.Enemy("rush", rusher, kSplitScale, 140);
  stage.Put("battle/warning_fan", boss, 1.6f, 150, 30).node().rotation = 150;
  Node& laser = stage.Stretch("bullet/enemy_laser", {boss, boss + Vec2{0.5f, 6}}, 110).node();
  laser.pivot = {0.5f, 0};
  laser.position = boss;
  laser.rotation = 95;
}

void BuildPlayer(Stage& stage) {
  const Vec2 player{-22.4f, 10.9f};
  stage.Put("bullet/medicine", player, 1.4f, 0, 20);
  Node& pellido = stage.world.AddChild("Pellido", player + Vec2{0, -0.5f});
  pellido.sortingOrder = 90;
  pellido.Add<Skeleton>("pellido", Skeleton::kWorldScale * kPellidoScale).Play(0, "Pellido_Idle_00", true);
  // Pills fanning up at the crowd, rings round the player, and the other weapons at work.
  for (const float angle : {-15.f, 0.f, 15.f})
    stage.Put("bullet/Bullet_1001", player + DirectionOf(angle) * 2.2f, 0.8f, angle, 80);
  stage.Put("bullet/SpecialBullet_1001", player + DirectionOf(-40) * 3.0f, 0.8f, -40, 80);
  for (int k = 0; k < 3; ++k)
    stage.Put("bullet/ring", player + DirectionOf(120.f * static_cast<float>(k) + 20) * 1.4f, 0.8f, 0, 80);
  for (const float angle : {70.f, 250.f})
    stage.Put("bullet/mini_cell", player + DirectionOf(angle) * 0.95f, 0.8f, 0, 85);
  stage.Put("bullet/Stethoscope_1001", player + DirectionOf(35) * 2.6f, 0.8f, 35, 80);
  stage.Put("bullet/MedicalScissor_1001", player + DirectionOf(-70) * 2.4f, 0.9f, -70, 80);
  stage.Put("bullet/arrow", {-24.0f, 14.3f}, 0.8f, 20, 80);
  stage.Put("bullet/daughter_cell", {-20.2f, 13.6f}, 0.8f, -30, 80);
  stage.Put("bullet/shock", {-19.6f, 15.4f}, 0.8f, 0, 80);
  stage.Put("bullet/syringe_area", {-18.6f, 16.4f}, 1.6f, 0, 20);
  stage.Put("bullet/syringe", {-18.8f, 17.0f}, 0.8f, 0, 80);
  stage.Put("bullet/syringe", {-18.3f, 16.2f}, 0.8f, 0, 80);
  stage.Put("bullet/bandage", {-23.4f, 15.8f}, 0.8f, 0, 20);
  // Hits, a death and a bomb's blast among the crowd.
  stage.Put("battle/hit_spark", {-21.9f, 15.7f}, 0.7f, 10, 100);
  stage.Put("battle/hit_spark_critical", {-20.9f, 16.6f}, 0.8f, 0, 100);
  stage.Put("battle/death_pop", {-21.2f, 14.2f}, 0.8f, 0, 100).color = Color::Hex(0xE766B0);
  stage.Put("bullet/bomb_explosion", {-23.2f, 17.2f}, 0.9f, 20, 100);
}

void BuildPickups(Stage& stage) {
  const std::array<std::pair<const char*, Vec2>, 9> drops{{{"drop_performance_exp_small", {-23.9f, 11.9f}},
                                                           {"drop_performance_exp_small", {-23.5f, 12.0f}},
                                                           {"drop_performance_exp_medium", {-20.6f, 12.3f}},
                                                           {"drop_performance_exp_large", {-20.1f, 11.6f}},
                                                           {"drop_performance_exp_small", {-21.5f, 14.7f}},
                                                           {"drop_heal_pack", {-24.0f, 7.1f}},
                                                           {"drop_magnet", {-22.7f, 6.8f}},
                                                           {"drop_performance_token", {-17.9f, 6.6f}},
                                                           {"drop_bomb", {-21.2f, 6.7f}}}};
  for (const auto& [kind, at] : drops) {
    const bool glows = std::string_view(kind).find("exp") == std::string_view::npos;
    if (glows) stage.Put("battle/drop_glow", at, 1.0f, 0, 39);
    stage.Put("battle/" + std::string(kind), at, glows ? 0.75f : 0.6f, 0, 40);
  }
}

}  // namespace

TEST(Gallery, BattleArt) {
  Stage stage;
  BuildArena(stage);
  BuildCrowd(stage);
  BuildBoss(stage);
  BuildPlayer(stage);
  BuildPickups(stage);
  stage.driver.RunFor(1);
  // One germ in the frame it is hit, with the white flash that every hit gets, and one winding up.
  stage.warned->SetTrigger("warning");
  stage.driver.RunFor(0.2f);
  stage.hit->SetTrigger("hit");
  stage.driver.Step(2);
  Snap(stage.driver, "BattleArt");
}

}  // namespace pellido
