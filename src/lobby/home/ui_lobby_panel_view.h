// The lobby home's layout: the clinic room with Pellido in it, the selected floor above, the side buttons and the
// Start button below. UILobbyPanel wires it up; nothing here acts.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UIFloorCell;
class UIFloorRewardCell;
class UILobbyLeftButtons;
class UILobbyRightButtons;

struct UILobbyPanelView {
  UIButton& naverButton;
  UIButton& gameStartButton;
  Image& gameStartImage;
  ThemedButton& prevFloorButton;
  ThemedButton& nextFloorButton;
  UIButton& pellidoButton;
  UIButton& floorSelectButton;
  UIFloorCell& floorCell;
  UIButton& storyFloorButton;
  Text& storyFloorText;
  UIButton& attendanceRegularButton;
  UIButton& attendanceLimitedButton;
  UIButton& inboxButton;
  UIButton& missionButton;
  UIButton& inventoryButton;
  UIButton& eventButton;
  Skeleton& pellidoFigure;
  Skeleton& bubbleFigure;
  Text& pellidoText;  // its parent is the speech balloon
  Text& floorTitleText;
  Text& floorExpText;
  UILobbyLeftButtons& leftButtons;
  UILobbyRightButtons& rightButtons;
  std::vector<UIFloorRewardCell*> floorRewards;
};

UILobbyPanelView BuildLobbyPanelView(Node& root);

// A round side button with its picture and a caption; its first child is its red dot, hidden.
UIButton& AddLobbySideButton(Node& parent, std::string name, std::string_view icon, std::string_view term,
                             Vec2 position);
// The small arrow that folds or unfolds a side column; `turn` points it.
UIButton& AddLobbyFoldButton(Node& parent, std::string name, float turn);

}  // namespace pellido
