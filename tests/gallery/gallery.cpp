#include "gallery/gallery.h"

#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

std::filesystem::path folder;
std::string language = "English";

}  // namespace

// The language is given by name ("Korean") or by code ("ko").
std::string LanguageCode(std::string_view name) {
  if (name == "Korean" || name == "ko") return "ko";
  if (name == "Japanese" || name == "ja") return "ja";
  if (name == "Traditional Chinese" || name == "Chinese" || name == "zh" || name == "zh-TW") return "zh";
  return "en";
}

namespace {

UIManager& SignInAsGuest(Game& game);

}  // namespace

const std::string& GalleryLanguage() { return language; }

void Snap(Driver& game, const std::string& name) {
  game.SavePicture(folder / (name + ".png"));
  for (const Text* text : Scenes().FindAll<Text>()) {
    if (text->Layout().isCut) fmt::print("{}: cut short at {}: {}\n", name, text->node().Path(), text->text());
  }
}

void SnapPanel(Driver& game, ePanelId id, std::string_view state) {
  std::string name(NameOf(id));
  if (!state.empty()) name += "_" + std::string(state);
  Snap(game, name);
}

namespace {

// The language is set once the start-up has picked the device's, which it does first.
UIManager& SignInAsGuest(Game& game) {
  UIManager& ui = PlayToTheLobby(game);
  Terms().SetLanguage(LanguageCode(language));
  return ui;
}

}  // namespace

GalleryGame::GalleryGame() : ui(SignInAsGuest(*this)), wallet(GameDataManager::getInstance()) {
  // A player who has played a while took the server's dated gifts long ago: close their list.
  CloseFirstVisitRewards(*this);
  SaveData& save = wallet._SaveData;
  save.Nickname = "Mira";
  save.Level = 12;
  save.Exp = 640;
  save.Gold = 48250;
  save.Gem = 1340;
  save.Ap = 23;
  // The bar reads the saved state when it is shown: show it again over this player.
  ui.ActiveLobbyBar(false);
  ui.ActiveLobbyBar(true);
  Settle(0.6f);
}

void GalleryGame::Settle(float atLeast) { SettleScreens(*this, atLeast); }

}  // namespace pellido

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "Usage: pellido-gallery DIR [LANGUAGE] [--gtest_filter=...]\n");
    return 2;
  }
  pellido::folder = argv[1];
  if (argc == 3) pellido::language = argv[2];
  std::filesystem::create_directories(pellido::folder);
  return RUN_ALL_TESTS();
}
