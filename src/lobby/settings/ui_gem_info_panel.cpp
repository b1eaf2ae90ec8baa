/*
 * Shows the player's gems as three lines in a popup. The constructor builds the lines and keeps a
 * reference to each amount; OnShown writes the numbers, so they are as fresh as the last opening
 * and do not follow a change made while the popup stays open.
 */
#include "lobby/settings/ui_gem_info_panel.h"

#include "foundation/save/game_data_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{860, 760};
// The lines are placed 150 apart, so a height of 120 leaves 30 between them.
constexpr Vec2 kLine{700, 120};

// Gives back only the amount, the one part that OnShown has to write later.
Text& AddLine(Node& body, std::string name, float y, std::string_view term) {
  Node& line = Kit::AddPlate(body, std::move(name), Kit::Surface::Well, {0, y}, kLine).node();
  Kit::AddPicture(line, "Gem", "item/gem", {-kLine.x / 2 + 64, 0}, {80, 80});
  Kit::AddLabel(line, "Label", TextStyles::Heading.Sized(40).Aligned(Anchor::Left), {-40, 0}, {360, 70}, term);
  return Kit::AddLabel(line, "Amount", TextStyles::Number.Sized(46).Aligned(Anchor::Right), {kLine.x / 2 - 130, 0},
                       {220, 70});
}

}  // namespace

UIGemInfoPanel::UIGemInfoPanel()
    : UIPanel(ePanelId::GemInfo),
      window_(Kit::AddWindow(node(), kWindow, "Setting/Gem_Title", Tone::Violet)),
      _TotalGemText(AddLine(window_.body, "Total", 150, "Setting/Gem_Total")),
      _FreeGemText(AddLine(window_.body, "Free", 0, "Setting/Gem_Free")),
      _PaidGemText(AddLine(window_.body, "Paid", -150, "Setting/Gem_Paid")) {}

// Closed by its button, a tap beside it or Back, as every popup is.
void UIGemInfoPanel::Initialize() {
  window_.close.SetListener([this] { DeviceBackPublic(); });
  window_.dim.SetListener([this] { DeviceBackPublic(); });
}

void UIGemInfoPanel::OnShown() {
  const GameDataManager& save = GameDataManager::getInstance();
  _TotalGemText.SetLiteral(std::to_string(save.GetElement(eItem::Gem)));
  _FreeGemText.SetLiteral(std::to_string(save._SaveData.Gem));
  _PaidGemText.SetLiteral(std::to_string(save._SaveData.PaidGem));
}

}  // namespace pellido
