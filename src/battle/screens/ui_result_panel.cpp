/*
 * Builds the end-of-run screen once and refills it for each result. RefreshResult has the pose and
 * line, the loot and the progress filled from the state of the run, then switches title, rays,
 * confetti, sound and tips by the outcome. OnShown separately holds Back for a while. Back, the
 * device key and the three tips all leave through IngameManager::GoToLobby, the tips by way of
 * LeaveFor, which names the panel to open.
 */
#include "battle/screens/ui_result_panel.h"

#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/pop_in.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"
#include "lobby/shop/ui_shop_panel.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr float kTitleY = 820;
constexpr float kProgressY = 712;
constexpr float kStageY = 60;  // Pellido's feet
constexpr float kPellidoScale = 1.2f;
constexpr Vec2 kBubble{760, 170};
constexpr float kBubbleY = 580;
constexpr float kLootY = -210;
// The well spans 0 down to -420. The grid inside is 40 by 110 smaller and sits 30 lower, so it
// runs from -85 to -395 and leaves the strip above it to the heading.
constexpr Vec2 kLootWell{980, 420};
constexpr int kLootColumns = 5;
constexpr Vec2 kLootCell = Kit::kItemFrameSize;
constexpr float kTipsY = -600;
constexpr Vec2 kTipButton{300, 150};
constexpr float kBackY = -790;
constexpr int kLineVariants = 2;                                  // "_00" and "_01"
constexpr float kLootRevealDelay = 0.3f, kLootRevealStep = 0.1f;  // after the switch's fade

const TextStyle kProgress = TextStyles::BodyLight.Sized(36).Aligned(Anchor::Centre);
const TextStyle kBubbleText = TextStyles::Body.Sized(38).Aligned(Anchor::Centre);
const TextStyle kLootHeading = TextStyles::Heading.Colored(Palette::Paper).Aligned(Anchor::Left);
const TextStyle kEmptyLoot = TextStyles::BodyLight.Aligned(Anchor::Centre);
const TextStyle kTipCaption = TextStyles::BodyLight.Sized(36).Aligned(Anchor::Centre);
constexpr TextStyle kTipLabel{.size = 32, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};

void Send(const std::string& name) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name);
}

ThemedButton& AddTip(Node& parent, std::string name, std::string_view icon, std::string_view term, float x) {
  ThemedButton& button = Kit::AddButton(parent, std::move(name), Tone::Sky, {x, 0}, kTipButton);
  Kit::AddPicture(button.face(), "Icon", icon, {0, 24}, {86, 86});
  Kit::AddLabel(button.face(), "Label", kTipLabel, {0, -44}, {kTipButton.x - 24, 44}, term);
  return button;
}

}  // namespace

UIResultScreen::UIResultScreen()
    : _PellidoFigure(
          node().AddChild("Pellido", {0, kStageY}).AddChild("Figure").Add<Skeleton>("pellido", kPellidoScale)),
      _PellidoBubbleText(node().AddChild("Bubble", {0, kBubbleY}, kBubble).AddChild("Text").Add<Text>(kBubbleText)),
      _ResultParticle(Kit::AddConfetti(node(), {0, kTitleY - 40})),
      _ResultImage(Kit::AddRays(node(), {0, kStageY + 200}, 900, Palette::Sun.WithAlpha(0.35f))),
      _ResultText(Kit::AddRibbon(node(), "Title", Tone::Night, {0, kTitleY}, 760)),
      _BackButton(node().AddChild("BackGroup", {0, kBackY}, {440, 150})),
      _BackButtonControl(Kit::AddButton(_BackButton, "Back", Tone::Sun, {}, {440, 140}, "Battle/Result_Back")),
      _DropItemParent(
          Kit::AddGrid(node(), "Loot", {0, kLootY - 30}, kLootWell - Vec2{40, 110}, kLootColumns, kLootCell, {20, 20})
              .content()),
      _DropItemEmptyText(
          Kit::AddLabel(node(), "LootEmpty", kEmptyLoot, {0, kLootY - 30}, {800, 80}, "Battle/Result_NoLoot")),
      _ProgressText(Kit::AddLabel(node(), "Progress", kProgress, {0, kProgressY}, {900, 52})),
      tipGroup_(node().AddChild("Tips", {0, kTipsY})) {
  // Later siblings are drawn over earlier ones, so these three go to the back in this order:
  // backdrop, rays, confetti.
  Kit::AddBackdrop(node()).SetSiblingIndex(0);
  _ResultImage.node().SetSiblingIndex(1);
  _ResultParticle.node().SetSiblingIndex(2);  // behind Pellido and the line, so that nothing hides the words
  _ResultImage.node().Add<Motion>(Motion::Spin(12));
  Node& stage = *_PellidoFigure.node().parent();
  Kit::AddPicture(stage, "Shadow", "pellido/shadow", {0, 0}, {360, 80}).node().SetSiblingIndex(0);
  // The figure runs on real time, so a slowed or stopped game clock does not freeze the pose.
  _PellidoFigure.unscaledTime = true;
  Node& bubble = *_PellidoBubbleText.node().parent();
  bubble.Add<Image>("ui/bubble").mode = Image::Mode::Stretch;
  Kit::AddPicture(bubble, "Tail", "lobby/tail", {0, -kBubble.y / 2 - 13}, {54, 40});
  _PellidoBubbleText.node().Fill(Edges::All(24));
  // The tail was added after the text, so the text is raised over it again.
  _PellidoBubbleText.node().MoveToFront();
  // RefreshResult starts the confetti itself, after a victory only.
  _ResultParticle.playsWhenShown = false;

  Node& well = Kit::AddPlate(node(), "LootWell", Kit::Surface::Shade, {0, kLootY}, kLootWell).node();
  // The well is created after the grid and would cover the loot. The grid's content lies two nodes
  // deep, so its grandparent is the sibling to slip the well in behind.
  well.SetSiblingIndex(_DropItemParent.parent()->parent()->SiblingIndex());
  Kit::AddLabel(well, "Heading", kLootHeading, {0, kLootWell.y / 2 - 40}, {kLootWell.x - 80, 56}, "Battle/Result_Loot");
  Kit::AddLabel(tipGroup_, "Caption", kTipCaption, {0, 118}, {900, 56}, "Battle/Result_Tips");
  // Initialize binds the listeners by position, so the order here must stay shop, growth,
  // equipment.
  _TipButtonList = {&AddTip(tipGroup_, "TipShop", "lobby/chest_base", "Battle/Result_TipShop", -320),
                    &AddTip(tipGroup_, "TipGrowth", "lobby/tab_growth", "Battle/Result_TipGrowth", 0),
                    &AddTip(tipGroup_, "TipEquipment", "lobby/tab_character", "Battle/Result_TipEquipment", 320)};
}

void UIResultScreen::Initialize() {
  _BackButtonControl.SetListener([] { IngameManager::getInstance().GoToLobby(); });
  _TipButtonList[0]->SetListener([this] { QuickButtonEquipmentBox(); });
  _TipButtonList[1]->SetListener([this] { QuickButtonGrowth(); });
  _TipButtonList[2]->SetListener([this] { QuickButtonLevelUpEquipment(); });
  if (TutorialManager* tutorial = TutorialManager::FindInstance()) tutorial->_ResultButtonObject = &_BackButton;
}

// Back comes only after a while, so that a tap meant for the run does not leave the result unseen.
void UIResultScreen::OnShown() {
  // A fade left from an earlier showing could otherwise finish and make Back tappable too soon.
  // From here the button waits 1.5 seconds, fades in for 0.5 and takes taps at 2, in real time.
  backFade_.Kill();
  _BackButton.alpha = 0;
  _BackButton.interactable = false;
  backFade_ = FadeTo(_BackButton, 1, kBackFade).Delayed(kBackDelay).Unscaled().OnComplete([this] {
    _BackButton.interactable = true;
  });
}

void UIResultScreen::RefreshResult(bool isVictory) {
  RefreshPellido(isVictory);
  RefreshDropItem();
  RefreshProgress();
  _ResultImage.node().SetShown(isVictory);
  _ResultText.SetTerm(isVictory ? "System/Victory" : "System/Defeat");
  _ResultText.color = _ResultColor[isVictory ? 0 : 1];
  _ResultParticle.Clear();
  _ResultParticle.node().SetShown(isVictory);
  if (isVictory) _ResultParticle.Play();
  if (SoundManager* sounds = SoundManager::FindInstance()) {
    if (isVictory) {
      sounds->Play("pellido_victory");
    } else {
      sounds->Play("pellido_defeat");
    }
  }
  tipGroup_.SetShown(!isVictory);
}

// How far the run got, read now: the driver forgets the floor once the experience is paid.
void UIResultScreen::RefreshProgress() {
  const DataManager& tables = DataManager::getInstance();
  const IngameManager& ingame = IngameManager::getInstance();
  const int floor = ingame._CurrentFloorIndex;
  // Wave rows are keyed floor * 1000 + wave, from wave 1 on, so floor 3 is counted as 3001, 3002
  // and so forth. The count stops at the first missing key, so the numbers must run without a gap.
  int waves = 0;
  while (tables._DicFloorData.Find(floor * 1000 + waves + 1)) ++waves;
  const FloorInfoData* info = tables._DicFloorInfoData.Find(floor);
  _ProgressText.node().SetShown(info != nullptr && waves > 0);
  if (!info || waves == 0) return;
  // The wave reached is capped at the floor's total: an index of 21 on a floor of 20 waves shows
  // 20 of 20.
  _ProgressText.SetTerm("Battle/Result_Progress", Tr(info->LocalKey_Title, floor),
                        std::min(ingame._CurrentWaveIndex, waves), waves);
}

void UIResultScreen::RefreshPellido(bool isVictory) {
  const std::string skin = GameDataManager::getInstance().GetSkinSkeletonName();
  // A skin that the skeleton lacks is skipped, and the figure keeps the one it has.
  if (_PellidoFigure.HasSkin(skin)) _PellidoFigure.SetSkin(skin);
  _PellidoFigure.ClearTracks();  // back to the set-up pose
  _PellidoFigure.Play(0, isVictory ? "Pellido_Victory" : "Pellido_Defeat", false, 0);

  // A line still being typed from an earlier call must stop, or two tweens would write into the
  // same text.
  KillTweens(kTypingId);
  _PellidoBubbleText.SetText({});
  _PellidoBubbleText.node().parent()->RebuildLayout();
  // The upper end of the range is left out, so this draws 0 or 1 and gives a key such as
  // Dialog/Pellido_Victory_01.
  const std::string key =
      Format("Dialog/Pellido_{0}_{1:00}", isVictory ? "Victory" : "Defeat", Rng().Range(0, kLineVariants));
  std::string line = Tr(key, GameDataManager::getInstance().GetNickname());
  // This must follow Tr: Korean particles depend on how the word before them ends, and the
  // nickname is in the line only now.
  if (Localization::CurrentLanguage() == GameLanguage::Korean) line = Utilities::ConvertKoreaStringJongSung(line);
  Node& bubble = *_PellidoBubbleText.node().parent();
  // At 15 characters a second a line of 45 takes 3 seconds. The bubble is laid out again on each
  // update, as the text grows.
  TypeTextAtSpeed(_PellidoBubbleText, std::move(line), kTypingSpeed)
      .Eased(Ease::Linear)
      .Unscaled()
      .WithId(std::string(kTypingId))
      .OnUpdate([&bubble] { bubble.RebuildLayout(); });
}

void UIResultScreen::RefreshDropItem() {
  Utilities::ClearChildObject(_DropItemParent, 0);
  const std::vector<Item>& loot = IngameManager::getInstance()._DropItem;
  _DropItemEmptyText.node().SetShown(loot.empty());
  for (const Item& item : loot) {
    ObjectManager::CreateRewardItem(item, _DropItemParent, static_cast<int>(UIRewardCell::eRewardType::None));
  }
  _DropItemParent.RebuildLayout();
  // The cells are laid out before they pop in, the first after 0.3 seconds and each next one 0.1
  // later.
  PopInChildren(_DropItemParent, kLootRevealDelay, kLootRevealStep);
}

void UIResultScreen::LeaveFor(ePanelId panel, const std::string& evnt) {
  Send(evnt);
  // A screen that this build does not hold yet leaves for the lobby rather than strand the player here.
  const bool exists = UIManager::getInstance().GetUIPanel<UIPanel>(panel) != nullptr;
  IngameManager::getInstance().GoToLobby(exists ? panel : ePanelId::Lobby);
}

void UIResultScreen::QuickButtonEquipmentBox() {
  // The shop is told which section to open before the lobby switch. Without a shop panel nothing
  // is set, and LeaveFor falls back to the lobby.
  if (auto* shop = UIManager::getInstance().GetUIPanel<UIShopPanel>(ePanelId::Shop))
    shop->_OpenContentType = UIShopPanel::eShopType::EquipmentBox;
  LeaveFor(ePanelId::Shop, "Floor:Defeat:ShopButton");
}

void UIResultScreen::QuickButtonGrowth() { LeaveFor(ePanelId::Growth, "Floor:Defeat:GrowthButton"); }

void UIResultScreen::QuickButtonLevelUpEquipment() {
  LeaveFor(ePanelId::EquipmentSelect, "Floor:Defeat:EquipmentButton");
}

// The back key is the Back button, and waits for it as a finger must.
bool UIResultScreen::DeviceBack() {
  // While Back is still fading in, or the device key is not allowed, the key does nothing here and
  // false is returned.
  if (!_BackButton.interactable || !IsDeviceBackAble()) return false;
  IngameManager::getInstance().GoToLobby();
  return true;
}

}  // namespace pellido
