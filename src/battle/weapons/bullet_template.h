// The recipe of one projectile: which kind of Bullet it is, how big its collider is and what it looks like.
// The recipes themselves are in bullet_templates.h.
#pragma once

#include <optional>
#include <string_view>

#include "battle/weapons/bullet_skin.h"

namespace pellido {

class Bullet;

// A `Remove` projectile is wiped out by a `Protect` projectile of the other side.
enum class eBulletCollisionType { None, Protect, Remove };

struct BulletTemplate {
  struct Ribbon {
    float seconds = 0;  // 0 leaves none
    float width = 0;
    Color color;
  };

  std::string_view name;
  Bullet& (*takeFromPool)(const BulletTemplate&, Node& parent);
  float radius = 0;  // at scale 1; 0 touches nothing
  eBulletCollisionType collisionType = eBulletCollisionType::None;
  std::string_view sprite;
  std::optional<eBulletSkin> skin;       // in place of the sprite
  std::optional<eBulletSkin> sparkSkin;  // particles shed in flight
  float spin = 0;                        // of the picture alone, in degrees a second
  Ribbon ribbon;
  Color glow = kWhite;  // of the burst where it hits

  // A projectile under `parent`, waiting for SetBullet. Position, angle and scale are the world's.
  Bullet& Spawn(Node& parent, Vec2 position, float angle, float scale) const;
};

}  // namespace pellido
