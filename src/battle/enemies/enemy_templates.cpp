// One recipe per enemy index, 10001 to 10012, in the order of the kinds.
#include "battle/enemies/enemy_kinds.h"

namespace pellido {
namespace {

// Gives each kind a plain function of the same signature, so that a recipe can hold it as a
// pointer and callers can spawn a kind without knowing its class. The recipe goes on to the kind's
// constructor by reference.
template <class Kind>
EnemyBase& Take(const EnemyTemplate& recipe, Node& parent) {
  return Spawn<Kind>(parent, recipe.name, recipe);
}

using namespace EnemyKinds;

// The pops take each germ's own body colour.
constexpr Color kMint = Color::Hex(0x3DD6B0), kCoral = Color::Hex(0xFF6B6B), kSun = Color::Hex(0xFFC93C);
constexpr Color kSky = Color::Hex(0x4DA8FF), kViolet = Color::Hex(0x9B6BFF), kPink = Color::Hex(0xE766B0);
constexpr Color kLime = Color::Hex(0x9BD64A), kOrange = Color::Hex(0xFF9A3C), kGrey = Color::Hex(0xB8C0D8);

// The order must follow the enemy indexes, and the number in each name must match its place.
// Fields left out keep the defaults of EnemyTemplate: Basic gets the "enemy" animator, an upright
// body and radius 0.45. Expand's 0.5 equals the radius its Move sets at body scale 1. Colour
// numbers end at 9, so the last three kinds start again at 1. A new entry must name its fields in
// the order the struct declares them, or it won't compile.
const EnemyTemplate kTemplates[] = {
    {.name = "10001_Basic", .takeFromPool = Take<Basic>, .look = "basic", .colorNumber = 1, .popColor = kMint},
    {.name = "10002_Straight",
     .takeFromPool = Take<Straight>,
     .look = "straight",
     .turnsBody = true,
     .colorNumber = 2,
     .popColor = kSky},
    {.name = "10003_Rush",
     .takeFromPool = Take<Rush>,
     .look = "rush",
     .turnsBody = true,
     .colorNumber = 3,
     .popColor = kCoral},
    {.name = "10004_Accelerator",
     .takeFromPool = Take<Accelerator>,
     .look = "accelerator",
     .colorNumber = 4,
     .popColor = kSun},
    {.name = "10005_Rotate",
     .takeFromPool = Take<Rotate>,
     .look = "rotate",
     .motion = "enemy_rotate",
     .turnsBody = true,
     .colorNumber = 5,
     .popColor = kViolet},
    {.name = "10006_Spin",
     .takeFromPool = Take<Spin>,
     .look = "spin",
     .motion = "enemy_spin",
     .colorNumber = 6,
     .popColor = kPink},
    {.name = "10007_Expand",
     .takeFromPool = Take<Expand>,
     .look = "expand",
     .motion = "enemy_expand",
     .colorNumber = 7,
     .radius = 0.5f,
     .popColor = kLime},
    {.name = "10008_Bomb",
     .takeFromPool = Take<Bomb>,
     .look = "bomb",
     .motion = "enemy_bomb",
     .colorNumber = 8,
     .popColor = kOrange},
    {.name = "10009_Cloud",
     .takeFromPool = Take<Cloud>,
     .look = "cloud",
     .motion = "enemy_cloud",
     .colorNumber = 9,
     .popColor = kGrey},
    {.name = "10010_SelfHeal",
     .takeFromPool = Take<SelfHeal>,
     .look = "self_heal",
     .motion = "enemy_self_heal",
     .colorNumber = 1,
     .popColor = kMint},
    {.name = "10011_Slow",
     .takeFromPool = Take<Slow>,
     .look = "slow",
     .motion = "enemy_slow",
     .colorNumber = 2,
     .popColor = kSky},
    {.name = "10012_Web",
     .takeFromPool = Take<Web>,
     .look = "web",
     .motion = "enemy_web",
     .colorNumber = 3,
     .popColor = kViolet},
};

}  // namespace

// The span views the static table without copying it, so it and pointers to its recipes stay valid
// while the program runs, and its length follows the table.
std::span<const EnemyTemplate> EnemyTemplates() { return kTemplates; }

}  // namespace pellido
