/*
 * Turns text-table keys into finished lines and stages them in one of two speech boxes. Callers
 * pass a key through GetDialog first, then hand the resulting line to the Pellido or the player
 * routine. Each routine shows its own side, hides the other's box and then ends together with the
 * box's typing and tap routine.
 */
#include "story/scenario/ui_scenario_text_boxes.h"

#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {
namespace {

// The order has to match ePellidoEmotion, whose value is the index: Shock_01 is 4 and gives
// "Pellido_Shock_01".
constexpr std::array<std::string_view, 6> kEmotionAnimations{
    "Pellido_Idle_00", "Pellido_Proud", "Pellido_Think", "Pellido_Shock_00", "Pellido_Shock_01", "Pellido_Displeased",
};

std::string Nickname() {
  const GameDataManager* save = GameDataManager::FindInstance();
  return save ? save->_SaveData.Nickname : std::string();
}

}  // namespace

std::string_view PellidoEmotionAnimation(ePellidoEmotion emotion) {
  // A negative value becomes a huge size_t, so the single size check covers both ends.
  const auto index = static_cast<size_t>(emotion);
  return index < kEmotionAnimations.size() ? kEmotionAnimations[index] : std::string_view();
}

UIScenarioTextBoxes::UIScenarioTextBoxes(Skeleton& pellido, UIScenarioTextBox& pellidoTextBox,
                                         UIScenarioTextBox& playerTextBox)
    : _Pellido(&pellido), _PellidoTextBox(&pellidoTextBox), _PlayerTextBox(&playerTextBox) {}

std::string UIScenarioTextBoxes::GetDialog(std::string_view key) {
  const std::string nickname = Nickname();
  // A nickname is the player's own text: it is shown as typed, never read as colour tags.
  std::string line =
      Tr(std::string("Dialog/").append(key), nickname.empty() ? std::string(" ") : EscapeMarkup(nickname));
  // This has to follow the filling in of the nickname, which may itself be the word before a
  // particle.
  if (Localization::CurrentLanguage() == GameLanguage::Korean) line = Utilities::ConvertKoreaStringJongSung(line);
  return line;
}

Routine UIScenarioTextBoxes::DoPellidoTextBox(std::string message, ePellidoEmotion emotion) {
  _Pellido->node().Show();
  _PellidoTextBox->node().Show();
  _PlayerTextBox->node().Hide();
  _Pellido->Play(kIdleTrack, kPellidoIdle, true);
  if (emotion == ePellidoEmotion::Idle) {
    _Pellido->ClearTrack(kEmotionTrack, 0);
  } else if (const std::string_view animation = PellidoEmotionAnimation(emotion); !animation.empty()) {
    _Pellido->Play(kEmotionTrack, animation, false);
  }
  // The figure's pose is worked out from its tracks at every drawing, so nothing of the last emotion lingers.
  co_await _PellidoTextBox->DoTextBoxAction(Tr(kPellidoName), std::move(message));
}

Routine UIScenarioTextBoxes::DoPlayerTextBox(std::string message) {
  _Pellido->node().Hide();
  _PellidoTextBox->node().Hide();
  _PlayerTextBox->node().Show();
  // The nickname needs no escaping here, because the box writes its name plate with SetLiteral.
  co_await _PlayerTextBox->DoTextBoxAction(Nickname(), std::move(message));
}

}  // namespace pellido
