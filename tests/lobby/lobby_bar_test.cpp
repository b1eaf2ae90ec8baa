/*
 * Checks how the lobby's tab bar shares its width between tabs and where it puts the highlight.
 * BarStage hangs a bare bar on a canvas and steps one frame before a test selects tabs and reads
 * sizes back from the bar's own fields.
 */
#include "lobby/home/ui_lobby_bar.h"
#include "support/driver.h"

namespace pellido {
namespace {

struct BarStage {
  Driver driver;
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
  UILobbyBar& bar = canvas.AddChild("Bar").Add<UILobbyBar>();

  BarStage() { driver.Step(); }

  float TabWidth(int tab) const { return bar._LobbyBarButtonPool[tab]->size.x; }
  float HighlightLeft() const { return bar._LobbyBarSelectButton.position.x; }
};

TEST(LobbyBarTest, TheSelectedTabWidensAndTheHighlightSlidesUnderIt) {
  BarStage stage;
  stage.bar.SelectLobbyBar(2, false);
  const float base = kCanvasSize.x / UILobbyBar::kTabCount;
  const float homeLeft = stage.HighlightLeft();

  // The highlight must not jump when sliding: it still reads the old left edge right after the
  // call, and moves only as frames run.
  stage.bar.SelectLobbyBar(ePanelId::Growth, true);
  EXPECT_FLOAT_EQ(stage.HighlightLeft(), homeLeft);  // it starts from the old tab
  stage.driver.RunFor(0.1f);
  EXPECT_LT(stage.HighlightLeft(), homeLeft);
  stage.driver.RunFor(UILobbyBar::kSlideSeconds);
  EXPECT_FLOAT_EQ(stage.TabWidth(1), base * 1.5f);
  // Widths always fill the bar: 1.5 + 4 * 0.875 = 5 shares.
  for (int tab : {0, 2, 3, 4}) EXPECT_FLOAT_EQ(stage.TabWidth(tab), base * 0.875f) << tab;
  EXPECT_FLOAT_EQ(stage.HighlightLeft(), stage.bar.GetPosition(1).x);
  EXPECT_FLOAT_EQ(stage.HighlightLeft(), base * 0.875f);
  EXPECT_EQ(stage.bar._LobbyBarSelectButton.size, Vec2(base * 1.5f, UILobbyBar::kHighlightHeight));
}

TEST(LobbyBarTest, RunScreensAndPopupsLeaveTheSelectionAlone) {
  BarStage stage;
  stage.bar.SelectLobbyBar(ePanelId::Setting, false);
  for (ePanelId other : {ePanelId::Pause, ePanelId::Reward, ePanelId::Tooltip}) {
    stage.bar.SelectLobbyBar(other, true);
    EXPECT_EQ(stage.bar._LobbyBarSelect, 4) << NameOf(other);
  }
}

TEST(LobbyBarTest, ABarOfAnotherWidthIsLaidOutAgainAtOnce) {
  BarStage stage;
  stage.bar.SelectLobbyBar(3, false);
  stage.bar.node().size.x = 1000;
  stage.driver.Step(2);
  // The base share is now 1000 / 5 = 200, giving 300 for the selected tab and 175 for the others,
  // with no slide to wait for.
  EXPECT_FLOAT_EQ(stage.TabWidth(3), 300);
  EXPECT_FLOAT_EQ(stage.TabWidth(0), 175);
  EXPECT_EQ(stage.bar._LobbyBarSelectButton.size, Vec2(300, 310));
  EXPECT_FLOAT_EQ(stage.HighlightLeft(), 3 * 175);
}

}  // namespace
}  // namespace pellido
