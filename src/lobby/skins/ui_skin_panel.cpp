/*
 * Fills a snapping strip with one cell per listed skin and keeps the large figure, texts, bullets
 * and button in step with the centred one. While the strip moves, OnScrollChanging shifts only the
 * highlight; once it settles, OnScrollChanged records the cell's position, skin index and table
 * row, and the refresh methods work from those. SkinSelect wears the recorded skin if it is
 * unlocked. A skin index and a strip position are different numbers: cells are looked up by the
 * first and matched with the strip by the second.
 */
#include "lobby/skins/ui_skin_panel.h"

#include "backend/sdk_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

const SkinData* SkinRow(int index) { return DataManager::getInstance()._DicSkinData.Find(index); }

void RefreshSkinAlerts() {
  AlertManager& alerts = AlertManager::getInstance();
  alerts.RefreshListener(eAlert::Character_SkinNew);
  alerts.RefreshListener(eAlert::Character_LobbyBar);
}

}  // namespace

void UISkinCell::SetSkin(int index, Action onClick) {
  _Index = index;
  // Reset together with the off pose played below; SetSelect skips a state it already holds, so
  // flag and pose have to agree.
  _IsSelect = false;
  node().name = Format("SkinCell ({0})", index);
  const SkinData* row = SkinRow(index);
  // With no table row the cell keeps its index and name but gets no look, listener or alert index.
  if (!row) return;
  if (_Figure.HasSkin(row->SpineSkinName)) _Figure.SetSkin(row->SpineSkinName);
  _Figure.ClearTracks();
  _Figure.Play(UISkinPanel::kPoseTrack, "Pellido_Idle_SkinOff", true, 0);
  _Button.SetListener(std::move(onClick));
  _Alert.SetSkinIndex(index);
}

void UISkinCell::SetLock(bool isLock) {
  _Lock.SetShown(isLock);
  _Figure.color = isLock ? UISkinPanel::kLockedTint : kWhite;
}

void UISkinCell::SetSelect(bool isSelect) {
  // The highlight pass calls this on every cell, so without the early return each unchanged figure
  // would restart its animation.
  if (_IsSelect == isSelect) return;
  _IsSelect = isSelect;
  _Figure.Play(UISkinPanel::kPoseTrack, isSelect ? "Pellido_Idle_SkinOn" : "Pellido_Idle_SkinOff", true);
  node().Find("Ring")->SetShown(isSelect);
}

UISkinPanel::UISkinPanel()
    : UIPanel(ePanelId::Skin, ePanelType::Panel),
      view_(BuildSkinPanelView(node())),
      _ScrollSnap(view_.strip),
      _ScrollContent(view_.strip.content()),
      _TitleText(view_.title),
      _DescText(view_.desc),
      _AbilityText(view_.ability),
      _SkinCountText(view_.count),
      _EquipmentButton(view_.equipment),
      _MergeButton(view_.merge),
      _SkinSelectButton(view_.select),
      _BulletSkinContent(view_.bulletContent),
      _BulletSkins(view_.bullets),
      _PellidoFigure(view_.figure) {}

void UISkinPanel::Initialize() {
  UIPanel::Initialize();
  _EquipmentButton.SetListener([] { UIManager::getInstance().OpenPanel(ePanelId::EquipmentSelect); });
  _MergeButton.SetListener([] { UIManager::getInstance().OpenPanel(ePanelId::Merge); });
  _SkinSelectButton.SetListener([this] { SkinSelect(); });
  for (const auto& [index, row] : DataManager::getInstance()._DicSkinData) {
    // Rows with status 0 get no cell, so lookups in _DicScrollChild must allow for a skin that is
    // missing.
    if (row.Status == 0) continue;
    UISkinCell& cell = Spawn<UISkinCell>(_ScrollContent, "SkinCell");
    // Holds a handle instead of the cell, so a tap does nothing once the node is gone. The
    // position is read at the tap, not fixed at creation.
    cell.SetSkin(row.Index, [this, handle = Handle<Node>(cell.node())] {
      if (Node* tapped = handle.Get()) _ScrollSnap.GoTo(tapped->SiblingIndex());
    });
    _DicScrollChild.Add(row.Index, &cell);
  }
  _ScrollSnap.onCentred.Connect(*this, [this](int centered) { OnScrollChanging(centered); });
  _ScrollSnap.onSettled.Connect(*this, [this](int settled) { OnScrollChanged(settled, settled); });
  AlertManager::getInstance().RefreshListener(eAlert::Character_SkinNew);
}

void UISkinPanel::OnFirstRun() {
  _ScrollSnap.wraps = true;
  _ScrollSnap.JumpTo(curScrollIndex());
}

int UISkinPanel::curScrollIndex() const {
  if (UISkinCell* const* worn = _DicScrollChild.Find(GameDataManager::getInstance().GetSkin()))
    return (*worn)->node().SiblingIndex();
  // Also the answer for an empty strip, so callers must still check the range, as OnScrollChanged
  // does.
  return 0;
}

bool UISkinPanel::IsUnlocked(int skin) const {
  const auto& unlocked = GameDataManager::getInstance()._UnlockedSkins;
  return std::ranges::find(unlocked, skin) != unlocked.end();
}

void UISkinPanel::OnShown() {
  _ScrollSnap.JumpTo(curScrollIndex());
  // Both handlers are called directly, so the state is set whether or not the jump raises its
  // signals.
  OnScrollChanging(curScrollIndex());
  OnScrollChanged(curScrollIndex(), curScrollIndex());
  // Settling on a cell doesn't update the locks, so a skin unlocked since the last showing gets
  // its cell brightened here.
  RefreshLockImage();
  RefreshPellido();
  RefreshText();
  RefreshBullet();
  RefreshButton();
  AlertManager& alerts = AlertManager::getInstance();
  alerts.RefreshListener(eAlert::Character_EquipMerge);
  alerts.RefreshListener(eAlert::Character_SkinNew);
  alerts.RefreshListener(eAlert::Character_LobbyBar);
}

void UISkinPanel::OnScrollChanging(int centered) { RefreshSkinHighlight(centered); }

void UISkinPanel::OnScrollChanged(int centered, int) {
  // Rejects position 0 on an empty strip too, leaving the last recorded skin in place.
  if (centered < 0 || centered >= _ScrollContent.ChildCount()) return;
  UISkinCell* cell = _ScrollContent.Child(centered).Get<UISkinCell>();
  if (!cell) return;
  _centeredSkinIndex = cell->_Index;
  _curCenteredSkinData = SkinRow(cell->_Index);
  _centeredScrollIndex = centered;
  auto& unseen = GameDataManager::getInstance()._ViewSkinIndex;
  // The erase reports how many entries it removed, so the alerts are refreshed only when the skin
  // was still unseen.
  if (std::erase(unseen, _centeredSkinIndex) > 0) RefreshSkinAlerts();
  RefreshPellido();
  // Drops what SkinSelect may have left playing for the previous skin; the idle would otherwise
  // wait behind it.
  _PellidoFigure.ClearTrack(kActionTrack);
  _PellidoFigure.Queue(kActionTrack, kIdle, true, 0);
  RefreshText();
  RefreshBullet();
  RefreshButton();
}

void UISkinPanel::RefreshSkinHighlight(int centered) {
  const bool isShown = _PellidoFigure.node().IsShown();
  // While the large figure is hidden the condition fails for every cell, so none is highlighted.
  for (const auto& [index, cell] : _DicScrollChild) cell->SetSelect(isShown && cell->node().SiblingIndex() == centered);
}

void UISkinPanel::RefreshLockImage() {
  for (const auto& [index, cell] : _DicScrollChild) cell->SetLock(!IsUnlocked(index));
}

void UISkinPanel::RefreshPellido() {
  if (!_curCenteredSkinData) return;
  // A skin name the figure lacks leaves its former look, but the lock tint below is still applied.
  if (_PellidoFigure.HasSkin(_curCenteredSkinData->SpineSkinName))
    _PellidoFigure.SetSkin(_curCenteredSkinData->SpineSkinName);
  _PellidoFigure.color = IsUnlocked(_centeredSkinIndex) ? kWhite : kLockedTint;
}

void UISkinPanel::RefreshText() {
  const SkinData* row = _curCenteredSkinData;
  if (!row) return;
  const bool unlocked = IsUnlocked(row->Index);
  _TitleText.SetText(Tr("Item/" + row->LocalKey_Title));
  _DescText.SetText(unlocked ? Tr("Item/" + row->LocalKey_Exp) : Tr("System/" + row->LocalKey_Unlock));
  _AbilityText.node().SetShown(row->AbilityType != eAbilityType::None);
  if (row->AbilityType != eAbilityType::None) _AbilityText.SetText(Localization::GetSkinAbilityExplain(*row));
  int listed = 0;
  for (const auto& [index, skin] : DataManager::getInstance()._DicSkinData) listed += skin.Status == 1 ? 1 : 0;
  const int owned = static_cast<int>(GameDataManager::getInstance()._UnlockedSkins.size());
  _SkinCountText.SetText(Tr("System/Skin") + Format(" <color=#fff714>({0}/{1})</color>", owned, listed));
}

void UISkinPanel::RefreshBullet() {
  if (!_curCenteredSkinData) return;
  const std::string& bullet = _curCenteredSkinData->BulletSkinName;
  _BulletSkinContent.SetShown(bullet != "00");
  for (UIBulletSkin* view : _BulletSkins) view->SetBulletSkin(bullet);
}

void UISkinPanel::RefreshButton() {
  // Compares strip positions, not skin indices, because curScrollIndex returns the place of the
  // worn skin's cell.
  if (_centeredScrollIndex == curScrollIndex()) {
    _SkinSelectButton.label.SetTerm("System/Wearing");
    _SkinSelectButton.SetTone(_ButtonSprites[1]);
    return;
  }
  _SkinSelectButton.label.SetTerm("System/Change_Clothes");
  // A locked skin shares the worn one's tone but keeps the change label; the refusal itself is in
  // SkinSelect.
  _SkinSelectButton.SetTone(_ButtonSprites[IsUnlocked(_centeredSkinIndex) ? 0 : 1]);
}

void UISkinPanel::SkinSelect() {
  if (!_curCenteredSkinData || !IsUnlocked(_centeredSkinIndex)) return;
  GameDataManager::getInstance().SetSkin(_centeredSkinIndex);
  RefreshPellido();
  const SkinData* standard = SkinRow(SkinData::kDefaultSkin);
  const std::string& animation = _curCenteredSkinData->SpineAnimation;
  const bool isStandard = standard && animation == standard->SpineAnimation;
  // A skin whose animation is the default skin's plays the victory pose; one with its own plays
  // that instead.
  const std::string play = isStandard ? std::string("Pellido_Victory") : animation;
  if (_PellidoFigure.HasAnimation(play)) _PellidoFigure.Play(kActionTrack, play, false);
  // Queued behind the one-shot, so the figure falls back to its idle loop when that ends.
  _PellidoFigure.Queue(kActionTrack, kIdle, true);
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("victory_page");
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Skin:Select:{0}", _centeredSkinIndex));
  // Has to follow SetSkin: only then does curScrollIndex point at the centred cell and the label
  // turn to wearing.
  RefreshButton();
}

bool UISkinPanel::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  UIManager::getInstance().OpenPanel(ePanelId::EquipmentSelect);
  return true;
}

}  // namespace pellido
