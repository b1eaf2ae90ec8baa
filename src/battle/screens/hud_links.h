// What the HUD's parts share of the world outside the run: whether the player is signed in, which its numbers wait
// for before they show anything.
#pragma once

namespace pellido::HudLinks {

bool IsSignedIn();

}  // namespace pellido::HudLinks
