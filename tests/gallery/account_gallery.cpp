/*
 * Plays the real game through taps to picture the settings and inbox screens, each test starting
 * from the lobby of its own GalleryGame. A picture follows one pattern: tap a node by its path,
 * settle or wait for a condition, snap the panel, then go back. Each settings popup is closed
 * before the next opens, since the later paths begin at the Setting screen again. Linking comes
 * last there because it replaces the guest's buttons.
 */
#include "backend/backend_manager.h"
#include "gallery/gallery.h"
#include "services/backend/local_backend.h"
#include "services/platform.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendManager;

void OpenSettings(GalleryGame& game) {
  game.Tap("LobbyBar/Tabs/Tab4");
  game.Settle(0.6f);
}

void OpenInbox(GalleryGame& game) {
  game.Tap("Lobby/RightButtons/InboxButton");
  game.Settle(0.6f);
}

}  // namespace

// The settings screen of a guest, from the top and scrolled to its end; and the popups it opens.
TEST(Gallery, Setting) {
  GalleryGame game;
  OpenSettings(game);
  SnapPanel(game, ePanelId::Setting);
  game.Tap("Setting/List/Content/More/Version");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::Setting, "End");
  // The legal notice is offered in Japanese only.
  if (game.IsShown("Setting/List/Content/More/Pages/Kakusyu")) {
    game.Tap("Setting/List/Content/More/Pages/Kakusyu");
    game.Settle(0.6f);
    SnapPanel(game, ePanelId::Info, "Kakusyu");
    game.Back();
    game.Settle();
  }

  game.Tap("Setting/List/Content/More/Language/Choose");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::Language);
  game.Back();
  game.Settle();

  game.Tap("Setting/List/Content/Account/Danger/Delete");
  game.Settle(0.6f);
  game.Tap("DeleteAcccount/Window/Body/Word");
  game.Type("velmoran");
  game.Tap("DeleteAcccount/Window/Body/Confirm");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::DeleteAcccount);
  game.Back();
  game.Settle();

  // Opened straight through the UI manager with no button tapped, yet closed by Back like the
  // others.
  game.ui.AddPanel(ePanelId::GemInfo);
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::GemInfo);
  game.Back();
  game.Settle();

  game.Tap("Setting/List/Content/More/Pages/Coupon");
  game.Settle(0.6f);
  game.Tap("Coupon/Window/Body/Code");
  game.Type("NOT-A-CODE");
  game.Tap("Coupon/Window/Body/Confirm");
  // Waits for the error itself, as a fixed pause could snap the window before the refusal shows.
  game.RunUntil([&] { return game.IsShown("Coupon/Window/Body/Error"); });
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::Coupon);
  game.Back();
  game.Settle();

  game.Tap("Setting/List/Content/More/Pages/Notice");
  game.RunUntil([&] { return game.IsShown("Notice/Window/Body/List/Content/NoticeCell0"); });
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::Notice);
  // Unfolds the second notice, so the list must hold at least two; the wait above checks for the
  // first alone.
  game.Tap("Notice/Window/Body/List/Content/NoticeCell1/Expand");
  game.Settle(0.8f);
  SnapPanel(game, ePanelId::Notice, "Unfolded");
  game.Back();
  game.Settle();

  // Once linked, the member's buttons take the guest's place.
  game.Tap("Setting/List/Content/Account/Buttons/Guest/Link");
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Add"); });
  game.Tap("IdentityPicker/Card/NewAccount");
  game.Type("Dr Mira");
  game.Tap("IdentityPicker/Card/Add");
  // A tappable Logout marks the link as done.
  game.RunUntil([&] { return game.CanTap("Setting/List/Content/Account/Buttons/Member/Logout"); });
  // Offset 0 is the top of the list, wherever the earlier taps left it.
  game.Find("Setting/List").Get<ScrollView>()->SetOffset(0);
  game.Settle(2.5f);
  SnapPanel(game, ePanelId::Setting, "Member");
}

// The seeded mail, one of them whole, and the list once everything is received.
TEST(Gallery, Inbox) {
  GalleryGame game;
  OpenInbox(game);
  SnapPanel(game, ePanelId::Inbox);
  game.Tap("Inbox/Window/Body/List/Content/InboxCell/Open");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::InboxInfo);
  game.Back();
  game.Settle();
  game.Tap("Inbox/Window/Body/ReceiveAll");
  // Reward must be the current panel before its Confirm is tapped; confirming uncovers the inbox
  // for the last picture.
  game.RunUntil([&] { return game.ui.GetNowPanelId() == ePanelId::Reward; });
  game.Settle(3);
  game.Tap("Reward/Confirm");
  game.Settle(0.6f);
  SnapPanel(game, ePanelId::Inbox, "Empty");
}

}  // namespace pellido
