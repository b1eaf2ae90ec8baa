#include "gallery/gallery.h"

namespace pellido {
namespace {

std::filesystem::path folder;
std::string language = "English";

}  // namespace

const std::string& GalleryLanguage() { return language; }

void Snap(Driver& game, const std::string& name) {
  game.SavePicture(folder / (name + ".png"));
  for (const Text* text : Scenes().FindAll<Text>()) {
    if (text->Layout().isCut) fmt::print("{}: cut short at {}: {}\n", name, text->node().Path(), text->text());
  }
}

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
