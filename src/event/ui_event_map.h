// The stage map beside the board: the season's stages top to bottom, a "Day" separator before each later day,
// passed stages greyed, Pellido standing on the current one. A tap on a stage refuses passed ones, shows the board
// size of the others, and moves on to the next stage, asking first when the current one is not finished.
#pragma once

#include <map>

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIEventSurgeryPanel;
class UIScrollView;

class UIEventMapCell : public UICell {
 public:
  static constexpr Vec2 kSize{240, 210};

  UIEventMapCell();

  int _Index = 0;
  Image& _GradientImage;
  Image& _PlateImage;
  Image& _IconImage;
  Text& _IndexText;
  Node& _Connect;
  Node& _Lock;
  UIButton& _Button;

  void SetCell(int index, const Sprite* gradient, const Sprite* plate, const Sprite* icon, int unlockDay, int level,
               bool isLock);
  void SetIconActive(bool isActive) { _IconImage.node().SetShown(isActive && _IconImage.sprite); }
  void SetConnectActive(bool isAcitve) { _Connect.SetShown(isAcitve); }
  void ButtonClick();
  void ResetTileMap();

 private:
  bool _IconEffect = false;  // the greyed icon of a passed stage
};

class UIEventMapUnlockCell : public UICell {
 public:
  static constexpr Vec2 kSize{240, 90};

  UIEventMapUnlockCell();

  Text& _UnlockDayText;
  Node& _LockIcon;
  Node& _LockImage;

  void SetCell(int unlockDay, bool isLock);
};

class UIEventMap : public Component {
 public:
  static constexpr float kScrollGap = 250;  // the current stage sits this far below the top of the view
  static constexpr float kScrollTime = 0.25f;
  static constexpr Vec2 kPellidoOffset{0, 35};

  explicit UIEventMap(UIEventSurgeryPanel& panel);

  ScrollView& _MapScroll;
  Node& _MapParent;
  std::array<const Sprite*, 3> _MapGradientSprite;
  std::array<const Sprite*, 4> _MapPlateSprite;  // [0] for passed stages, then one per icon type
  std::array<const Sprite*, 3> _MapIconSprite;
  std::map<int, UIEventMapCell*> _Map;
  Node& _Pellido;
  Skeleton& _PellidoFigure;

  void Refresh();
  void RefreshMap();
  void RefreshPellido();
  void RefreshMapScroll(bool isSmooth);
  // The list offset that shows the current stage a little below the top of the view.
  float ScrollTarget();

  UIEventSurgeryPanel& panel() const { return panel_; }

 private:
  UIEventSurgeryPanel& panel_;
  UIScrollView& scroll_;
};

}  // namespace pellido
