// Every projectile of the game. Friendly ones are cool and bright, hostile ones warm with a dark rim.
// A kind is defined with its class: the player's in bullet_templates.cpp, the enemies' in enemy_bullets.cpp.
#pragma once

#include "battle/weapons/bullet_template.h"

namespace pellido::BulletTemplates {

extern const BulletTemplate Pill, SpecialPill;
extern const BulletTemplate Stethoscope, SpecialStethoscope;
extern const BulletTemplate Scissor, SpecialScissor, AllKillScissor;
extern const BulletTemplate Ring, SpecialRing;
extern const BulletTemplate Laser, SpecialLaser;
extern const BulletTemplate Syringe, SpecialSyringe;
extern const BulletTemplate Medicine, SpecialMedicine;
extern const BulletTemplate Bomb, SpecialBomb;
extern const BulletTemplate Arrow, SpecialArrow;
// The satellite cells' daughters, and their mother cell's bandages.
extern const BulletTemplate DaughterCell, Bandage;
// The wave's pulses, and the stents that the absorption answers with.
extern const BulletTemplate Shock, Stent;

// Straight shots that differ only in looks: a round spore, a pointed thorn and a spiked burr.
extern const BulletTemplate EnemyShot, EnemyThorn, EnemyBurr;
// These three read a boss's ten parameters.
extern const BulletTemplate EnemyMissile, EnemySpinner, EnemyBomb;
extern const BulletTemplate EnemyLaser;
// Spare kinds for boss skills: a homing blob and a shot that starts slowly.
extern const BulletTemplate EnemySlime, EnemyDrifter;

}  // namespace pellido::BulletTemplates
