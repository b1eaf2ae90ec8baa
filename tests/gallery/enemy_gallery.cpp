// The germs at work on the real arena: floor 1's crowd closing in on the player, one of them splitting, a Rush boss
// aiming its burst and an Accelerator boss sweeping its lasers behind their warnings; a crowd of all twelve kinds;
// and each kind's boss in the middle of its most telling skill.
#include "battle/enemies/enemy_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/units/player_manager.h"
#include "gallery/gallery.h"

namespace pellido {
namespace {

constexpr int kBasic = 10001, kStraight = 10002, kRush = 10003, kAccelerator = 10004;
constexpr int kKinds = 12;

template <class T>
T& Manager(Node& root, std::string_view name) {
  if (T* found = T::FindInstance()) return *found;
  return root.AddChild(std::string(name)).template Add<T>();
}

struct EnemyStage {
  GalleryGame game;
  Node& root = *game.ui.node().parent();
  PlayerManager& players = Manager<PlayerManager>(root, "PlayerManager");
  EnemyManager& enemies = Manager<EnemyManager>(root, "EnemyManager");

  EnemyStage() {
    // The arena alone, as in a run: the lobby's screens are out of the way.
    game.ui.node().Hide();
    CameraManager& camera = CameraManager::getInstance();
    camera.Zoom(CameraManager::ZOOM_INGAME_BASIC, false);
    camera.Focus({}, false);
    players.GameReset();
    players.GameStart();
  }

  EnemyBase& Add(int index, Vec2 at, bool isBoss = false, int skills = 0, int size = 0) {
    const int movement = index == kStraight ? 2 : index == kRush ? 3 : index == kAccelerator ? 4 : 1;
    return *enemies.AddEnemy(at, index, isBoss ? 3000 : 40, 5, 1, movement, 1, isBoss, size, skills);
  }
  void Play(float seconds) {
    for (int frame = 0; frame < CeilToInt(seconds / kPhysicsStep); ++frame) {
      enemies.GameRoutine();
      game.Step();
    }
  }
};

}  // namespace

TEST(Gallery, EnemiesFloor1) {
  EnemyStage stage;
  Random place(3);
  for (int i = 0; i < 14; ++i) {
    const float angle = 360.f * static_cast<float>(i) / 14 + place.Range(-8.f, 8.f);
    const int kind = kBasic + i % 4;
    stage.Add(kind, DirectionOf(angle) * place.Range(3.2f, 5.5f), false, 0, i % 5 == 0 ? 1 : 0);
  }
  EnemyBase& rush = stage.Add(kRush, {-2.2f, 4.6f}, true, 1);
  EnemyBase& accelerator = stage.Add(kAccelerator, {2.6f, -3.4f}, true, 3);
  // The Rush boss starts its burst and the Accelerator its lasers; a germ is hit and another dies into two.
  rush._FireTimer = 0.9f;
  accelerator._SkillCount = 3;
  accelerator._FireTimer = 0.05f;
  stage.Play(1.05f);
  Snap(stage.game, "EnemiesFloor1_Warnings");  // the lasers' lines filling from the side they will sweep to
  stage.Play(0.55f);
  std::vector<EnemyBase*> crowd = stage.enemies.GetEnemies();
  crowd[1]->Hit("Gallery", 3, eDamageHitType::Hit);
  crowd[0]->Hit("Gallery", 100, eDamageHitType::Hit);
  stage.Play(0.12f);
  Snap(stage.game, "EnemiesFloor1");
}

// The floor's boss arriving: the field is cleared, and a circle fills where it will land.
TEST(Gallery, EnemiesFloor1Boss) {
  EnemyStage stage;
  for (int i = 0; i < 8; ++i) stage.Add(kBasic + i % 4, DirectionOf(45.f * static_cast<float>(i)) * 4.5f);
  stage.Play(0.5f);
  stage.enemies.ClearEnemy(true, false);
  EnemyBase& boss = stage.Add(kAccelerator, {}, true, 3);
  stage.enemies._BossEnemy = boss;
  stage.enemies._EnemyParent.Hide();
  stage.enemies.BossEffect(true);
  stage.Play(1.8f);
  Snap(stage.game, "EnemiesFloor1_BossEntrance");
  stage.Play(1.5f);
  Snap(stage.game, "EnemiesFloor1_BossLanded");
}

// All twelve kinds in one crowd, some of them at their own attacks: the spinners' and swellers' spores, the pausing
// kinds holding still.
TEST(Gallery, EnemiesAllKinds) {
  EnemyStage stage;
  Random place(7);
  for (int i = 0; i < 2 * kKinds; ++i) {
    const float angle = 360.f * static_cast<float>(i) / (2 * kKinds) + place.Range(-5.f, 5.f);
    EnemyBase& enemy = stage.Add(kBasic + i % kKinds, DirectionOf(angle) * place.Range(2.6f, 5.8f));
    if (enemy._FireDelay > 0) enemy._FireTimer = place.Range(0.1f, 0.9f);
  }
  stage.Play(1.2f);
  stage.enemies.GetEnemies()[4]->Hit("Gallery", 3, eDamageHitType::Hit);
  stage.Play(0.1f);
  Snap(stage.game, "EnemiesAllKinds");
}

// Each kind's boss, caught in the skill that shows it best. The pausing kinds fire nothing: they are shown under
// fire, the SelfHeal healing itself and the Bomb pausing at its last twentieth.
TEST(Gallery, EnemiesBosses) {
  struct Moment {
    std::string_view name;
    int kind;       // from 0, in the order of the indexes
    int skill;      // 0 walks
    float seconds;  // into the skill
  };
  const Moment moments[] = {
      {"Basic", 0, 2, 2.5f},        {"Straight", 1, 0, 1}, {"Rush", 2, 3, 2.2f},       {"Accelerator", 3, 3, 1.7f},
      {"Rotate", 4, 1, 1.65f},      {"Spin", 5, 1, 1.55f}, {"Spin_Cross", 5, 3, 2.3f}, {"Expand", 6, 2, 1.4f},
      {"Expand_Bombs", 6, 1, 2.1f}, {"Bomb", 7, 0, 0.4f},  {"Cloud", 8, 0, 0.6f},      {"SelfHeal", 9, 0, 1.1f},
      {"Slow", 10, 0, 0.6f},        {"Web", 11, 0, 0.6f},
  };
  for (const Moment& moment : moments) {
    EnemyStage stage;
    const int index = kBasic + moment.kind;
    for (int i = 0; i < 6; ++i) stage.Add(index, DirectionOf(60.f * static_cast<float>(i) + 30) * 5.2f);
    EnemyBase& boss = stage.Add(index, {0.4f, 3.4f}, true, 3);
    stage.enemies._BossEnemy = boss;
    if (moment.skill > 0) {
      boss._SkillCount = moment.skill;
      boss._FireTimer = kPhysicsStep / 2;
    } else {
      boss._FireTimer = 100;
    }
    stage.Play(moment.seconds);
    if (moment.skill == 0) {
      // Under the player's fire; the Bomb down to its last twentieth, where every hit makes it pause.
      if (moment.name == "Bomb") boss._NowHp = boss._OverallHp * 0.04f;
      for (int hit = 0; hit < 3; ++hit) {
        boss.Hit("Gallery", 20 + 15 * static_cast<float>(hit), eDamageHitType::Hit);
        stage.Play(0.15f);
      }
      if (moment.name == "SelfHeal") stage.Play(0.5f);
    }
    Snap(stage.game, "EnemiesBoss_" + std::string(moment.name));
  }
}

}  // namespace pellido
