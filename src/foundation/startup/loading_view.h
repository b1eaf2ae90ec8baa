// The start-up scene's looks: the backdrop with the logo, the caption and the progress bar, the input blocker and the
// five panels. Built once by LoadingManager; the panels are hidden until asked for.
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
  Node& blockScreen;

  StartupDialog forceUpdate;
  ThemedButton& updateButton;
  StartupDialog forceInspection;
  ThemedButton& quitButton;
  StartupDialog information;
  ThemedButton& informationButton;

  UIPanel& loginPanel;
  ThemedButton& federatedLoginButton;
  ThemedButton& appleLoginButton;
  ThemedButton& guestLoginButton;

  StartupDialog confirm;
  ThemedButton& confirmButton;
};

}  // namespace pellido
