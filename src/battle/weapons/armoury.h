// Equips the character with one weapon object of every kind text that a perk can name.
#pragma once

#include "battle/weapons/player_weapon.h"

namespace pellido {

// The holder must not be scaled, turned or mirrored: rings, lasers and the aura hang below it.
void AddPlayerWeapons(Node& holder, Player& player);

}  // namespace pellido
