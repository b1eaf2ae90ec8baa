// The skins screen: a wrapping strip of small animated figures, one per listed skin, with the centred one shown large
// beside its name, description, ability and bullet looks, and the button that wears it. Wearing saves nothing.
#pragma once

#include "foundation/data/meta_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_alert.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/equipment/ui_bullet_skin.h"

namespace pellido {

class UISkinCell : public UICell {
 public:
  UISkinCell();

  int _Index = 0;
  bool _IsSelect = false;
  UIButton& _Button;
  UIAlert_Character_SkinNew& _Alert;
  Skeleton& _Figure;
  Node& _Lock;

  void SetSkin(int index, Action onClick);
  void SetLock(bool isLock);
  void SetSelect(bool isSelect);
};

struct UISkinPanelView {
  SnapView& strip;
  Text& title;
  Text& desc;
  Text& ability;
  Text& count;
  UIButton& equipment;
  UIButton& merge;
  ThemedButton& select;
  Node& bulletContent;
  std::vector<UIBulletSkin*> bullets;
  Skeleton& figure;
};

UISkinPanelView BuildSkinPanelView(Node& root);

class UISkinPanel : public UIPanel {
  UISkinPanelView view_;

 public:
  static constexpr int kPoseTrack = 0;
  static constexpr int kActionTrack = 1;
  static constexpr std::string_view kIdle = "Pellido_Idle_00";
  static constexpr Color kLockedTint{0.3f, 0.3f, 0.3f, 1};

  UISkinPanel();

  SnapView& _ScrollSnap;
  Node& _ScrollContent;
  OrderedMap<int, UISkinCell*> _DicScrollChild;
  Text& _TitleText;
  Text& _DescText;
  Text& _AbilityText;
  Text& _SkinCountText;
  UIButton& _EquipmentButton;
  UIButton& _MergeButton;
  ThemedButton& _SkinSelectButton;
  std::array<Tone, 2> _ButtonSprites{Tone::Sun, Tone::Grey};  // [0] ready to wear, [1] worn or locked
  Node& _BulletSkinContent;
  std::vector<UIBulletSkin*> _BulletSkins;
  Skeleton& _PellidoFigure;
  int _centeredScrollIndex = 0;
  int _centeredSkinIndex = 0;
  const SkinData* _curCenteredSkinData = nullptr;

  // The strip position of the worn skin's cell.
  int curScrollIndex() const;

  void Initialize() override;
  void OnScrollChanging(int centered);
  void OnScrollChanged(int centered, int selected);
  void SkinSelect();
  bool DeviceBack() override;

 private:
  void OnFirstRun() override;
  void OnShown() override;
  bool IsUnlocked(int skin) const;
  void RefreshSkinHighlight(int centered);
  void RefreshLockImage();
  void RefreshPellido();
  void RefreshText();
  void RefreshBullet();
  void RefreshButton();
};

}  // namespace pellido
