// The numbers of one weapon: a weapon perk holds them, its weapon takes them over on every volley, and the weapon
// hands them on to the shots it makes.
#pragma once

namespace pellido {

struct WeaponValues {
  float _AttackMultiply = 0;  // of a direct hit
  float _AttackDuration = 0;  // seconds: a volley's length, or the life of what it leaves
  float _AttackSize = 0;      // the shots' scale
  int _BulletCount = 0;
  float _BulletSpeed = 0;
  float _DotMultiply = 0;  // of a repeated hit
  float _DotTimeTerm = 0;  // seconds between repeated hits
};

}  // namespace pellido
