// The prologue from a first start: every state once it has played out, the name entry with each of its refusals,
// and the confirmation.
#include "gallery/gallery.h"
#include "story/prolog/ui_prolog.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

constexpr Vec2 kPage{-400, -400};

struct PrologPages : Game {
  PrologPages() {
    SignInForTheFirstTime(*this);
    Terms().SetLanguage(LanguageCode(GalleryLanguage()));
    RunUntil([] { return Scenes().FindFirst<UIProlog>() != nullptr; }, 60);
  }
  UIProlog& prolog() const { return *Scenes().FindFirst<UIProlog>(); }
  std::string State() const { return prolog()._Animator->_Animator->state(); }
  // Lets the state play out, snaps it, and taps on to the next.
  void SnapState(int number) {
    RunUntil([this] { return prolog()._Animator->_IsAction; }, 5);
    RunUntil([this] { return !prolog()._Animator->_IsAction; }, 10);
    RunFor(0.4f);
    Snap(*this, Format("Prolog_{0:00}_{1}", number, State()));
    TapAt(kPage);
    Step();
  }
  void Register(std::string_view name) {
    Tap("Prolog/Set/Card/Input");
    for (size_t i = 0, n = prolog()._InputField->text().size(); i < n; ++i) Send(Key::Backspace);
    Type(std::string(name));
    Tap("Prolog/Set/Card/Register");
    RunFor(0.4f);
  }
};

}  // namespace

TEST(Gallery, Prolog) {
  PrologPages game;
  int number = 1;
  while (game.State() != UIProlog::kNameEntryState) game.SnapState(number++);
  game.RunUntil([&] { return game.CanTap("Prolog/Set/Card/Register"); });
  game.RunFor(0.8f);
  Snap(game, Format("Prolog_{0:00}_NameEntry", number++));
  for (const char* name : {"M", "Dr. Mina Kim!", "BigadminHat"}) {
    game.Register(name);
    Snap(game, Format("Prolog_{0:00}_Refused", number++));
    game.RunFor(3);
  }
  game.Register("Mina");
  while (game.State() != "Dive") game.SnapState(number++);
  game.RunFor(1.2f);
  Snap(game, Format("Prolog_{0:00}_Dive", number++));
}

}  // namespace pellido
