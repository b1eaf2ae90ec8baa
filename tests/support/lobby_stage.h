// The main scene's screens with the real lobby home, its bar and the story managers, signed in and loaded on sample
// floors. The screens of other areas that the lobby opens stand in as plain panels.
#pragma once

#include "lobby/home/ui_lobby_panel.h"
#include "support/screen_stage.h"

namespace pellido {

class TutorialManager;

struct LobbyStage {
  // `prepare` runs before the managers start, with the tables and the saved state in place. With `withStory`, the
  // scenario manager routes the player at start-up, as in the game.
  explicit LobbyStage(Driver& driver, const std::function<void()>& prepare = {}, bool withStory = false);

  ScreenStage stage;
  Driver& driver;
  UIManager& ui;
  UILobbyPanel& lobby;
  GameDataManager& save;

  void Settle() { stage.Settle(); }
  bool IsOpen(ePanelId id) const { return stage.IsOpen(id); }
  // Until the first-visit chain has run to its end.
  void WaitForFirstVisit();
};

// Floors 1 to 5 with two normal chests and a boss chest each.
void FillSampleFloors();

class Game;
// A start on an empty device through the real start-up, as a guest who has already played the prologue and the
// battle tutorial (`SkipTheFirstStory`), so that the start-up leads into the lobby. For the tests about anything else.
void SignInAsNewGuest(Game& game);
// The very first start on an empty device: the guest signs in and meets what a new player meets, the prologue.
void SignInForTheFirstTime(Game& game);
// The lobby pays the server's dated gifts as it first shows; this closes their list, as a player would.
void CloseFirstVisitRewards(Driver& game);
// Closes the attendance screens of the first visit and the days they paid, as a player would.
void CloseFirstAttendance(Driver& game);

// The start-up has routed the player: to the lobby, a tutorial or a story.
bool IsRouted();
// Routed, with the lobby home on top.
bool IsAtHome();
// A new guest in the lobby, with the first visit's gifts collected.
void ComeHome(Game& game);
// From the lobby's Start button to the first frame of play, closing what pops up in the lobby on the way.
void StartTheFloor(Game& game);

}  // namespace pellido
