#include "support/screen_stage.h"

namespace pellido {
namespace {

TEST(ScreenStandInTest, AScreenAddedLaterTakesThePlaceOfOneWithItsId) {
  Driver driver;
  StandInPanel* later = nullptr;
  ScreenStage stage{driver, [&later](UIManager& ui) {
                      ui.AddScreen<StandInPanel>(ePanelId::Growth, UIPanel::ePanelType::Panel);
                      later = &ui.AddScreen<StandInPanel>(ePanelId::Growth, UIPanel::ePanelType::Panel);
                    }};
  // No error for two panels of one id: the first is gone before the manager looks.
  EXPECT_EQ(stage.ui.GetUIPanel<StandInPanel>(ePanelId::Growth), later);
  EXPECT_EQ(stage.ui.node().FindAll("Growth").size(), 1u);
}

}  // namespace
}  // namespace pellido
