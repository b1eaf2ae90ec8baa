// What touches what in the arena, and what is drawn over what.
// A collider's `owner` is the Player, EnemyBase, Bullet or DropItem that its layer names.
#pragma once

#include "foundation/engine.h"

namespace pellido {

namespace Layer {
inline constexpr Layers Player = 1 << 0;
inline constexpr Layers PlayerCollectArea = 1 << 1;
inline constexpr Layers Enemy = 1 << 2;
// The two sides' shots are apart so that the crowded one never has to be tested against itself.
inline constexpr Layers PlayerBullet = 1 << 3;
inline constexpr Layers EnemyBullet = 1 << 4;
inline constexpr Layers Bullet = PlayerBullet | EnemyBullet;
inline constexpr Layers DropItem = 1 << 5;
}  // namespace Layer

namespace WorldOrder {
inline constexpr int Ground = 0;
inline constexpr int Ambience = 10;
inline constexpr int Aura = 20;  // weapons and effects that lie on the floor
inline constexpr int Warning = 30;
inline constexpr int DropItem = 40;
inline constexpr int Shadow = 50;
inline constexpr int Enemy = 60;
inline constexpr int Boss = 70;
inline constexpr int PlayerBullet = 80;
inline constexpr int Player = 90;
inline constexpr int Effect = 100;
inline constexpr int EnemyBullet = 110;  // what hurts is never hidden
inline constexpr int Vignette = 120;
inline constexpr int HpBar = 130;
inline constexpr int DamageText = 140;
}  // namespace WorldOrder

}  // namespace pellido
