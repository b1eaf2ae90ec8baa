// The battle tutorial, step by step, with its spotlight, finger, captions and talks.
#include "foundation/save/game_data_manager.h"
#include "gallery/gallery.h"
#include "story/tutorial_manager.h"
#include "support/battle_tutorial_play.h"

namespace pellido {
namespace {

using namespace BattleTutorialPlay;

TEST(Gallery, BattleTutorial) {
  Game game;
  SignInAsGuest(game);
  GameDataManager::getInstance()._SaveData.Nickname = "Mira";
  RestartAt(game, 2);
  Terms().SetLanguage(LanguageCode(GalleryLanguage()));
  const Snapper snap = [&](const std::string& moment) { Snap(game, "Tutorial_" + moment); };
  PlayStep2(game, snap);
  PlayStep3(game, 10100201, snap);
  PlayStep4(game, snap);
  PlayStep5(game, 10100106, snap);
  game.RunUntil([] { return SavedStep() == 6; }, 5);
  game.RunFor(1);
  Snap(game, "Tutorial_Lobby");
}

}  // namespace
}  // namespace pellido
