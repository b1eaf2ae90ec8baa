/*
 * Builds the start-up scene's node tree in one constructor pass and keeps references to the parts
 * that change later. The initialiser list runs in the order the members are declared: backdrop,
 * caption, bar, sign-in window, dialogs, then the touch blocker, and what is added later lies over
 * what came before. The helpers lean on the UI kit for windows and buttons. No button gets its
 * action here.
 */
#include "foundation/startup/loading_view.h"

#include "services/settings.h"

namespace pellido {
namespace {

constexpr Vec2 kLogoSize{720, 720};
// High enough that no start-up dialog covers part of the name.
constexpr float kLogoHeight = 620;
constexpr float kCaptionHeight = -560;
constexpr Vec2 kBarSize{820, 52};
constexpr float kBarHeight = -650;
constexpr float kVersionInset = 40;
// Pellido idles in the space between the name and the bar while the game loads.
constexpr Vec2 kFigureFeet{0, -300};
constexpr float kFigureScale = 2.2f;
constexpr Vec2 kShadowSize{420, 100};
constexpr std::string_view kIdle = "Pellido_Idle_00";
// The kit takes 40 units off the sides and foot of a window and 140 off its top, so a 900 by 700
// dialog has a body of 820 by 520. The foot button, 132 high and centred at -180, then ends 14
// units above the body's lower edge.
constexpr Vec2 kDialogSize{900, 700};
constexpr Vec2 kLoginSize{900, 860};
constexpr float kFootButtonHeight = -180;
constexpr Vec2 kWideButton{620, 132};
constexpr float kIconOffset = -236;
constexpr Vec2 kIconSize{72, 72};
// On a 620 wide button the icon ends at -236 + 36 = -200 and the label starts at -310 + 120 =
// -190, a gap of 10. Change these values together.
constexpr Edges kLabelBesideIcon{120, 0, 30, 0};

StartupDialog AddDialog(Node& parent, std::string name, Tone tone, std::string_view titleTerm = {},
                        std::string_view textTerm = {}) {
  UIPanel& panel = parent.AddChild(std::move(name)).Add<UIPanel>();
  const Kit::Window window = Kit::AddWindow(panel.node(), kDialogSize, titleTerm, tone);
  // Start-up dialogs end in one way only: their own button.
  window.close.node().Hide();
  Text& text = Kit::AddLabel(window.body, "Text", TextStyles::Body, {0, 80}, {kDialogSize.x - 120, 300}, textTerm);
  return {panel, window.title, text};
}

// StartupDialog holds no reference to the window body, so it is reached as the text's parent; the
// text must stay a direct child of the body.
ThemedButton& AddFootButton(const StartupDialog& dialog, std::string name, Tone tone, std::string_view term) {
  Node& body = *dialog.text.node().parent();
  return Kit::AddButton(body, std::move(name), tone, {0, kFootButtonHeight}, kWideButton, term);
}

Node& AddBackground(Node& root) {
  Kit::AddBackdrop(root);
  Kit::AddPicture(root, "Logo", "brand/logo", {0, kLogoHeight}, kLogoSize);
  Text& version = Kit::AddLabel(root, "Version", TextStyles::Caption.Colored(Palette::Mist), {}, {600, 48});
  version.SetLiteral("v" + services::GetSettings().appVersion);
  version.node().Place(Anchor::Bottom, {0, kVersionInset}, {600, 48});
  Kit::AddPicture(root, "Shadow", Shapes::Glow, kFigureFeet, kShadowSize).color = Palette::Ink.WithAlpha(0.45f);
  Skeleton& figure = root.AddChild("Pellido", kFigureFeet).Add<Skeleton>("pellido", kFigureScale);
  // A skeleton that lacks this animation is shown without one.
  if (figure.HasAnimation(kIdle)) figure.Play(0, kIdle, true);
  return root;
}

}  // namespace

LoadingView::LoadingView(Node& root)
    : caption((AddBackground(root),
               Kit::AddLabel(root, "Caption", TextStyles::BodyLight, {0, kCaptionHeight}, {900, 110}))),
      bar(Kit::AddBar(root, "Bar", Tone::Mint, {0, kBarHeight}, kBarSize)),
      loginPanel(root.AddChild("Login").Add<UIPanel>()),
      federatedLoginButton([&]() -> ThemedButton& {
        // The window is only a local here, so this initialiser builds the whole sign-in panel, and
        // the Apple and guest buttons reach the body as this button's parent. That needs
        // loginPanel declared before this member and those two after it.
        const Kit::Window window = Kit::AddWindow(loginPanel.node(), kLoginSize, "System/Login", Tone::Sky);
        window.close.node().Hide();
        Kit::AddLabel(window.body, "Text", TextStyles::Body, {0, 200}, {kLoginSize.x - 120, 200},
                      "System/Login_Choice");
        return Kit::AddButton(window.body, "FederatedLogin", Tone::Sky, {0, -20}, kWideButton,
                              "System/Login_Federated");
      }()),
      appleLoginButton(Kit::AddButton(*federatedLoginButton.node().parent(), "AppleLogin", Tone::Night, {0, -20},
                                      kWideButton, "System/Login_Federated")),
      guestLoginButton(Kit::AddButton(*federatedLoginButton.node().parent(), "GuestLogin", Tone::Mint, {0, -190},
                                      kWideButton, "System/Login_Guest")),
      forceUpdate(AddDialog(root, "ForceUpdate", Tone::Sun, "System/Update_Required", "System/Update_Required_Exp")),
      updateButton(AddFootButton(forceUpdate, "Update", Tone::Sun, "System/Update")),
      forceInspection(AddDialog(root, "ForceInspection", Tone::Coral, "System/Server_Closed", "System/Inspection_Exp")),
      quitButton(AddFootButton(forceInspection, "Quit", Tone::Coral, "System/Quit")),
      information(AddDialog(root, "Information", Tone::Sky, "System/Information", "System/Information_Exp")),
      informationButton(AddFootButton(information, "Ok", Tone::Mint, "System/Ok")),
      confirm(AddDialog(root, "Confirm", Tone::Sky)),
      confirmButton(AddFootButton(confirm, "Ok", Tone::Sun, "System/Ok")),
      blockScreen(root.AddChild("BlockScreen")) {
  // The Apple button is not in this list: it has no icon, and its label keeps the kit's placing.
  for (auto [button, icon] :
       {std::pair{&federatedLoginButton, "icon/user"}, std::pair{&guestLoginButton, "icon/play"}}) {
    Kit::AddPicture(button->face(), "Icon", icon, {kIconOffset, 0}, kIconSize);
    button->label.node().Fill(kLabelBesideIcon);
  }
  bar.node().Hide();
  blockScreen.Fill().Add<Blocker>();
  blockScreen.Hide();
}

}  // namespace pellido
