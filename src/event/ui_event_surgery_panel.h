// The event board's screen: the season's dates, the current stage's board drawn cell by cell from the saved board,
// the strip of the stage's germs, the moves bar with its advert, the X-ray hint advert, the tools and the stage map.
// It builds the grid at once on a first showing and behind an animated drape when the board is replaced, and it
// plays the X-ray sequence. Leaving the screen at any moment leaves it ready to play on the next visit.
#pragma once

#include <map>

#include "event/event_enemy_sprite.h"
#include "event/event_surgery_method.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UITileMap;
class UIEventMap;
class UIEventItemButton;

struct UIEventSurgeryPanelView {
  Text& seasonDate;
  Node& board;         // sized to the grid
  Node& boardContent;  // the grid's holder
  Node& boardCover;
  Node& xray;
  Node& rewardStrip;
  Text& movementCount;
  Slider& movementSlider;
  Image& movementFill;
  ThemedButton& movementAds;
  Text& movementAdsValue;
  Text& movementAdsLimit;
  ThemedButton& hintAds;
  Text& hintCount;
  std::array<UIEventItemButton*, 3> tools;
  Node& map;
  ThemedButton& missions;
  ThemedButton& rewardInfo;
  ThemedButton& help;
};
UIEventSurgeryPanelView BuildEventSurgeryPanelView(Node& root);

class UIEventSurgeryPanel : public UIPanel {
  UIEventSurgeryPanelView view_;  // built first: the fields below are parts of it

 public:
  static constexpr Vec2 kDefaultMaxRect{650, 610};
  static constexpr int kWarningMoves = 5;

  UIEventSurgeryPanel();

  Text& _SeasonDateText;
  Text& _MovementCountText;
  Slider& _MovementSlider;
  Image& _MovementSliderFillImage;
  // The bar's fill is a toned picture: the tone is its colour.
  Tone _MovementSliderFillColor_Default = Tone::Mint;
  Tone _MovementSliderFillColor_Warning = Tone::Coral;
  Text& _MovementAdsButtonValue;
  Text& _MovementAdsButtonLimit;
  Image& _MovementAdsButtonEffect;  // greyed while the advert is not to be had
  Text& _HintCountText;
  Image& _HintButtonEffect;
  Node& _Xray;
  UITileMap& _TileMap;
  Node& _TileMapTransform;
  Node& _TileMapContent;
  Node& _TileMapCover;
  Vec2 _TimeMapMaxRect = kDefaultMaxRect;
  UIEventMap& _Map;
  Node& _RewardBoxParent;

  // The cell pictures: dug-free and last-layer edges by the sides that have one, the deep cells by their place on the
  // board, and one picture for each of layers 3 to 5.
  std::array<const Sprite*, 16> _Depth_0_Sprite;
  std::array<const Sprite*, 16> _Depth_1_Sprite;
  std::array<const Sprite*, 9> _Depth_2_Sprite;
  const Sprite* _Depth_3_Sprite;
  const Sprite* _Depth_4_Sprite;
  const Sprite* _Depth_5_Sprite;
  std::map<int, const EventEnemySprite*> _DicEventEnemySprite;
  std::map<int, const Sprite*> _DicRewardBoxEnemySprite;

  bool isCreateTileMap() const { return isCreateTileMap_; }
  bool isSequenceTileMapCover() const { return isSequenceTileMapCover_; }
  bool isSequenceHint() const { return isSequenceHint_; }

  void Initialize() override;
  bool DeviceBack() override;

  // Marks the board view to be built again at the next refresh.
  void ResetTileMap();
  // Redraws the screen; a smooth refresh while the board is still being built draws only the board.
  void Refresh(bool isSmooth);
  void CreateTileMap(bool isSmooth);
  void ClearTileMap();
  void RefreshTileMap();
  void RefreshRewardBox();
  void RefreshMovement();
  void RefreshHintLevel(bool isAction);
  void RefreshMapScroll(bool isSmooth);

  void TileClick(int x, int y, int power);
  static bool IsNullEnemyTile(int index, int targetX, int targetY) {
    return EventSurgeryMethod::IsNullEnemyTile(index, targetX, targetY);
  }

  const Sprite* GetBackTileSprite(int depth, int x, int y) const;
  const Sprite* GetMiddleTileSprite(int depth, int x, int y) const;
  const Sprite* GetFrontTileSprite(int depth, int x, int y) const;
  const Sprite* GetEnemySprite(int depth, int x, int y) const;

  void MovementAdsButtonClick();
  void HintAdsButtonClick();
  void OpenEventMission();
  void OpenRewardBoxInfo();
  void OpenEventTutorial();

  // The whole-pixel side of a square cell for a board of W x H within the largest board rectangle.
  static int CellSize(Vec2 maxRect, int width, int height);
  // The index among the 16 edge pictures of a cell at depth 0 or 1, from the sides where its neighbour differs.
  static int EdgeIndex(int x, int y);
  // The index among the 9 frame pictures of a deep cell, from its place on the board.
  static int FrameIndex(int x, int y, int width, int height);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Routine CreateTileMapRoutine(int tileWidth, int tileHeight, int cellWidth, int cellHeight);
  Routine HintRoutine();
  Routine RoutineButtonsTimer();
  Routine LeaveForLobby();
  void SetBoardInput(bool isOn);
  void FinishHint();
  // With no season the board has nothing to stand on: back to the lobby.
  bool LeaveWithoutSeason();

  bool isCreateTileMap_ = false;
  bool isSequenceTileMapCover_ = false;
  bool isSequenceHint_ = false;
  bool isHintPending_ = false;  // the hint advert was watched and its hint is not on the board yet
  int hintSoundId_ = 0;
};

}  // namespace pellido
