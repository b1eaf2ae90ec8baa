// The start-up scene's looks: the backdrop with the logo and an idling Pellido, the caption and the progress bar, the
// input blocker and the five panels. Built once by LoadingManager; the panels are hidden until asked for.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

// A window with a title, a text and buttons along its foot.
struct StartupDialog {
  UIPanel& panel;
  Text& title;
  Text& text;
};

struct LoadingView {
  explicit LoadingView(Node& root);

  Text& caption;
  Slider& bar;

  UIPanel& loginPanel;
  ThemedButton& federatedLoginButton;
  ThemedButton& appleLoginButton;
  ThemedButton& guestLoginButton;

  // Above the sign-in choice: each of these ends the start-up.
  StartupDialog forceUpdate;
  ThemedButton& updateButton;
  StartupDialog forceInspection;
  ThemedButton& quitButton;
  StartupDialog information;
  ThemedButton& informationButton;

  StartupDialog confirm;
  ThemedButton& confirmButton;

  // Over everything while a panel fades.
  Node& blockScreen;
};

}  // namespace pellido
