// The gallery plays the real game and saves a picture of every screen. Each TEST(Gallery, ...) adds some.
//
// A screen's page is a few lines: reach the screen as a player would, fill it, and snap it under its id's name.
//   TEST(Gallery, Shop) {
//     GalleryGame game;
//     game.ui.OpenPanel(ePanelId::Shop);
//     game.Settle();
//     SnapPanel(game, ePanelId::Shop);            // Shop.png
//     SnapPanel(game, ePanelId::Shop, "Deals");   // Shop_Deals.png, a further state
//   }
#pragma once

#include "foundation/ui/ui_manager.h"
#include "support/game.h"

namespace pellido {

// The language asked for on the command line, by its name: "English", "Korean", "Japanese", "Traditional Chinese".
const std::string& GalleryLanguage();
std::string LanguageCode(std::string_view name);

// Saves the current frame as <name>.png, and reports every text in it that had to be cut short.
void Snap(Driver& game, const std::string& name);
// The same, named after the panel's id, with "_" and the state when one is given.
void SnapPanel(Driver& game, ePanelId id, std::string_view state = {});

// The real game, started as a new guest up to a lobby that takes input, in the gallery's language, with a player who
// has played a while.
class GalleryGame : public Game {
 public:
  GalleryGame();

  UIManager& ui;
  GameDataManager& wallet;

  // Waits out fades, reveals and the blocker.
  void Settle(float atLeast = 0.1f);
};

}  // namespace pellido
