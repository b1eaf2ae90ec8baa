/*
 * Shows a farewell with the player's figure and lets them stay or quit. Initialize leads the stay
 * button, the close button and the dimmed background to Back, so just the exit button reaches
 * Exit. OnShown picks a farewell and reads nickname, skin and animation from the save again, so
 * that changes since the last showing appear.
 */
#include "lobby/dialogs/ui_exit_panel.h"

#include "backend/save_load_helper.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{900, 1060};
constexpr std::string_view kVictory = "Pellido_Victory";

}  // namespace

UIExitPanel::UIExitPanel()
    : UIPanel(ePanelId::Exit),
      window_(Kit::AddWindow(node(), kWindow, "Meta/Exit_Title", Tone::Coral)),
      _InfoText(Kit::AddLabel(window_.body, "Info", TextStyles::Body.Aligned(Anchor::Centre), {0, -140},
                              {kWindow.x - 140, 220})),
      _Figure(window_.body.AddChild("Figure", {0, 40}).Add<Skeleton>("pellido", 0.9f)),
      _StayButton(Kit::AddButton(window_.body, "Stay", Tone::Sky, {-200, -380}, {340, 132}, "Meta/Exit_Stay")),
      _ExitButton(Kit::AddButton(window_.body, "Exit", Tone::Coral, {200, -380}, {340, 132}, "Meta/Exit_Quit")) {
  // The figure already exists when the shadow is added, so it has to move to the front or the glow
  // would lie over it.
  Kit::AddPicture(window_.body, "Shadow", Shapes::Glow, {0, 40}, {260, 60}).color = Palette::Ink.WithAlpha(0.3f);
  _Figure.node().MoveToFront();
}

void UIExitPanel::Initialize() {
  _StayButton.SetListener([this] { Back(); });
  _ExitButton.SetListener([this] { Exit(); });
  window_.close.SetListener([this] { Back(); });
  window_.dim.SetListener([this] { Back(); });
}

void UIExitPanel::OnShown() {
  const GameDataManager& save = GameDataManager::getInstance();
  const int n = Rng().Range(1, kFarewellCount + 1);
  const std::string nickname = EscapeMarkup(save._SaveData.Nickname);
  // Two digits, so n = 3 asks for "Dialog/End_Game_Param03".
  const std::string param = Format("Dialog/End_Game_Param{0:00}", n);
  _InfoText.Bind([nickname, param] { return Tr("Dialog/End_Game", nickname, Tr(param)); });

  const std::string skin = save.GetSkinSkeletonName();
  if (_Figure.HasSkin(skin)) _Figure.SetSkin(skin);
  _Figure.ClearTracks();
  const std::string own = save.GetSkinSkeletonAnimName();
  // A skin whose animation is the same as the default skin's gets the victory animation; a skin
  // with its own plays that.
  const bool isBasic = own == save.GetSkinSkeletonAnimName(SkinData::kDefaultSkin);
  const std::string animation = isBasic ? std::string(kVictory) : own;
  if (_Figure.HasAnimation(animation)) _Figure.Play(kFigureTrack, animation, false);
}

void UIExitPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

// The device keeps the save; the backup to the account may not finish before the app is gone.
void UIExitPanel::Exit() {
  // Saving has to come before Quit, which ends the app.
  Quenda::Backend::SaveLoadHelper::Save(true, true);
  App::Current().Quit();
}

}  // namespace pellido
