/*
 * Builds the character's weapons from a constant table, one object per row. A row joins a kind
 * text to a factory function and to the normal and special templates that the factory passes on.
 * AddPlayerWeapons walks the rows in order and gives each factory a fresh child node named after
 * the kind.
 */
#include "battle/weapons/armoury.h"

#include "battle/weapons/aimed_weapons.h"
#include "battle/weapons/area_weapons.h"
#include "battle/weapons/bullet_templates.h"
#include "battle/weapons/companion_weapons.h"
#include "battle/weapons/fan_weapons.h"
#include "battle/weapons/ring_weapon.h"

namespace pellido {
namespace {

// Each instantiation is a plain function, so its address fits Armament::make. It serves the kinds
// whose constructor takes just these three arguments.
template <class Kind>
PlayerWeapon& Make(Node& node, Player& player, const BulletTemplate& normal, const BulletTemplate& special) {
  return node.Add<Kind>(player, normal, special);
}

struct Armament {
  std::string_view kind;  // the perks' AbilityParam
  PlayerWeapon& (*make)(Node&, Player&, const BulletTemplate&, const BulletTemplate&);
  // The table binds references and copies nothing, so it does not matter whether the templates,
  // defined in another source file, are initialised before or after it.
  const BulletTemplate& normal;
  const BulletTemplate& special;
};

// A weapon's place here is its number, which equipment triggers name: add new kinds at the end.
const Armament kArmoury[] = {
    {"Bullet", Make<PlayerWeaponBullet>, BulletTemplates::Pill, BulletTemplates::SpecialPill},
    {"Stethoscope", Make<PlayerWeaponStethoscope>, BulletTemplates::Stethoscope, BulletTemplates::SpecialStethoscope},
    {"Ring", Make<PlayerWeaponRing>, BulletTemplates::Ring, BulletTemplates::SpecialRing},
    {"MedicalScissor",
     [](Node& node, Player& player, const BulletTemplate& normal, const BulletTemplate& special) -> PlayerWeapon& {
       // This constructor takes a third template, which Make cannot supply. The lambda must stay
       // without captures, or it no longer converts to the function pointer in Armament.
       return node.Add<PlayerWeaponMedicalScissor>(player, normal, special, BulletTemplates::AllKillScissor);
     },
     BulletTemplates::Scissor, BulletTemplates::SpecialScissor},
    {"Laser", Make<PlayerWeaponLaser>, BulletTemplates::Laser, BulletTemplates::SpecialLaser},
    {"Syringe", Make<PlayerWeaponSyringe>, BulletTemplates::Syringe, BulletTemplates::SpecialSyringe},
    {"Medicine", Make<PlayerWeaponMedicine>, BulletTemplates::Medicine, BulletTemplates::SpecialMedicine},
    {"Once",
     [](Node& node, Player& player, const BulletTemplate& normal, const BulletTemplate& special) -> PlayerWeapon& {
       return node.Add<PlayerWeaponOnce>(player, normal, special, "bomb_throw_lv1", "bomb_throw_lv2");
     },
     BulletTemplates::Bomb, BulletTemplates::SpecialBomb},
    {"Instant", Make<PlayerWeaponInstant>, BulletTemplates::Arrow, BulletTemplates::SpecialArrow},
    // The wave and the absorption have no special form: their second template is never fired.
    {"Wave", Make<PlayerWeaponWave>, BulletTemplates::Shock, BulletTemplates::Shock},
    {"Absorption", Make<PlayerWeaponAbsorption>, BulletTemplates::Stent, BulletTemplates::Stent},
    {"MiniCell", Make<PlayerWeaponMiniCell>, BulletTemplates::DaughterCell, BulletTemplates::Bandage},
};

}  // namespace

void AddPlayerWeapons(Node& holder, Player& player) {
  for (const Armament& weapon : kArmoury) {
    weapon.make(holder.AddChild(std::string(weapon.kind)), player, weapon.normal, weapon.special);
  }
}

}  // namespace pellido
