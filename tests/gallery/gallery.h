// The gallery plays the real game and saves a picture of every screen. Each TEST(Gallery, ...) adds some.
#pragma once

#include "support/game.h"

namespace pellido {

// The language asked for on the command line, by its name: "English", "Korean", "Japanese", "Traditional Chinese".
const std::string& GalleryLanguage();

// Saves the current frame as <name>.png, and reports every text in it that had to be cut short.
void Snap(Driver& game, const std::string& name);

}  // namespace pellido
