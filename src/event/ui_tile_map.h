// The playable part of the event board: the grid of cells that the player digs with the selected tool, the three
// tool buttons with the swab's advert, the tool effect after a dig, and the move on to the next stage once the
// board is done or its moves are spent. A dig spends one move and one tool and saves nothing by itself.
#pragma once

#include <array>

#include "event/event_item_button.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_long_button.h"

namespace pellido {

class UIEventSurgeryPanel;

// Writes the saved state after the board was replaced by the next stage's.
void SaveStageChange();

// Builds the picture and the motion of a tool's effect under `effect`, drawn for a cell 100 wide.
void BuildToolEffect(Node& effect, int tool);

// One board cell: three stacked pictures, the X-ray mark and the long-press preview.
class UITile : public UILongButton {
 public:
  static constexpr float kHintAlpha = 0.7f;
  static constexpr float kBlinkStep = 0.15f;

  UITile();

  Image& _BackImage;
  Image& _MiddleImage;
  Image& _FrontImage;
  Image& _HintImage;
  Image& _PressImage;
  int _PosX = 0;
  int _PosY = 0;

  void SetSprite(const Sprite* back, const Sprite* middle, const Sprite* front);
  void SetActivePress(bool isActive);
  void SetHintLevel(int hint, bool isAction);
  void SetPosition(int x, int y);

  static Color HintColor(int level);
};

// One tool button: its plate, selection mark, advert badge and count.
class UIEventItemButton : public UILongButtonAnimator {
 public:
  static constexpr Vec2 kSize{188, 188};

  explicit UIEventItemButton(int kind);

  Image& _ButtonImage;
  Image& _Icon;
  Node& _SelectObject;
  Node& _AdsObject;
  Text& _AmountText;
  Text& _AdsAmountText;  // what one advert gives; only the swab's is used

  void SetButtonState(const Sprite* sprite, bool isSelect, bool isAds);
  void SetButtonText(const std::string& text);
  // The greyed look of a button that cannot be used yet.
  void SetEffectActive(bool isActive);
  bool IsEffectActive() const { return _ButtonEffect; }

 private:
  bool _ButtonEffect = false;
};

class UITileMap : public Component {
 public:
  // How long each tool's effect plays; taps wait a third of it.
  struct ToolEffect {
    const char* sound;
    float time;
    const char* animation;
  };
  static constexpr std::array<ToolEffect, 3> kToolEffects = {{
      {"event_scalpel", 1.667f, "event_effect_swab"},
      {"event_syrign", 1.5f, "event_effect_tweezers"},
      {"event_scissors", 1.25f, "event_effect_laser"},
  }};

  UITileMap(UIEventSurgeryPanel& panel, Node& tileParent, std::array<UIEventItemButton*, 3> buttons);

  std::vector<std::vector<UITile*>> _TileMap;  // [x][y]
  std::array<EventItemButton, 3> _ItemButtons;
  int _ItemButtonSelect = 0;
  std::array<const Sprite*, 3> _SpriteButtons;
  Node& _TileParent;

  bool _IsSequenceItemEffect() const { return isSequenceItemEffect_; }

  void InitializeButtons();
  void ClearTile();
  void SetTileSize(int width, int height);
  void CreateTile(int xAmount, int yAmount);
  void SetTile(int x, int y, const Sprite* back, const Sprite* middle, const Sprite* front);
  void SetHintLevel(int x, int y, bool isAction);
  void RefreshButtons();
  void CheckForceNextStage(bool error);
  // Lets go of an effect or a wait that was cut short when the screen was left.
  void ResetSequence();

  // A tap, a hold and a release on cell (x, y), as the cell's actions call them.
  void TileClick(int x, int y);
  void TileLongClick(int x, int y);
  void TileExit();
  void ItemButtonClick(int slot);

 private:
  void OnShown() override;
  void OnHidden() override;

  Routine CreateItemEffect(int x, int y, float time);
  Routine ForceResetTileMap(int nextStage);
  Routine WaitForEventReward(std::string text);
  Routine RoutineButtonsTimer();
  void Dig(int x, int y);
  void ShowToolAds();

  UIEventSurgeryPanel& panel_;
  int cellSize_ = 100;
  bool isSequenceItemEffect_ = false;
  bool isWaitingStage_ = false;
  Node* effect_ = nullptr;
};

}  // namespace pellido
