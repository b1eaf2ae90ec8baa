/*
 * Plays the reveal of a draw as a chain of coroutines. OpenPanel stores the draw and asks the UI
 * manager to show the panel; OnShown picks the box and starts BoxEffectRoutine, which awaits
 * CellEffectRoutine for one piece after another and finally hands the whole draw to the reward
 * panel. The skip button does no more than raise _IsSkipped: the waits poll that flag each frame,
 * and every stage checks it after its wait, so a new stage needs both.
 */
#include "lobby/shop/ui_equipment_box_effect_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_panel.h"
#include "lobby/equipment/ui_equipment_select_cell.h"

namespace pellido {
namespace {

constexpr int kTopGrade = 3;  // pieces above it are shown in full even after a skip
constexpr Vec2 kBoxAt{0, -160};
constexpr float kBoxScale = 1.8f;
constexpr Vec2 kCellAt{0, 240};
constexpr float kCellScale = 1.9f;
// Has to name every sound the reveal can start, because SkipOpenSound stops exactly these; one
// left out would play on after a skip.
constexpr std::array<std::string_view, 8> kOpenSounds{"gatcha_sp_00", "gatcha_sp_01", "gatcha_00", "gatcha_01",
                                                      "gatcha_02",    "gatcha_03",    "gatcha_04", "gatcha_05"};

// Stays silent when there is no sound manager.
void PlaySound(std::string_view key) {
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play(key);
}

// A switched-off row counts as a missing one: its piece cannot be shown.
const EquipmentData* ActiveRow(int index) {
  const EquipmentData* row = DataManager::getInstance()._DicEquipmentData.Find(index);
  return row && row->Status != 0 ? row : nullptr;
}

}  // namespace

// The initialisers run in the order of the header's fields, and some fields are the parents of
// later ones: _EquipmentCellObject must stay ahead of _EquipmentCell, and _SkipHolderObject ahead
// of _SkipButtonObject and _SkipButton.
UIEquipmentBoxEffectPanel::UIEquipmentBoxEffectPanel()
    : UIPanel(ePanelId::EquipmentBoxEffect),
      _BasicBox(node().AddChild("BasicBox", kBoxAt).Add<Skeleton>("shop_box", kBoxScale)),
      _SpecialBox(node().AddChild("SpecialBox", kBoxAt).Add<Skeleton>("shop_box", kBoxScale)),
      _ExtraFigure(node().AddChild("Extra", {0, 0}).Add<Skeleton>("shop_extra", 1.6f)),
      _EquipmentCellObject(node().AddChild("EquipmentCell", kCellAt, Kit::kItemFrameSize)),
      _EquipmentCell(_EquipmentCellObject.AddChild("Cell").Fill().Add<UIEquipmentSelectCell>(false)),
      _EquipmentGradeText(Kit::AddLabel(node(), "Grade", TextStyles::Title.Sized(64), {0, 660}, {900, 90})),
      _EquipmentNameText(Kit::AddLabel(node(), "Name", TextStyles::Title.Sized(56), {0, 570}, {900, 80})),
      _BackgroundImage(node().AddChild("Background").Fill().Add<Image>("shop/reveal_glow")),
      _SkipHolderObject(node().AddChild("SkipHolder")),
      _SkipButtonObject(_SkipHolderObject.AddChild("Skip")),
      _SkipButton(Kit::AddButton(_SkipButtonObject, "Button", Tone::Night, {0, -800}, {300, 124}, "Shop/Skip")) {
  Node& background = _BackgroundImage.node();
  _BackgroundImage.mode = Image::Mode::Stretch;
  Node& dim = node().AddChild("Dim").Fill();
  dim.Add<Image>(Palette::Night);
  // The opening holds the screen: the top bar and the shop under it wait until it is over.
  dim.Add<Blocker>();
  // The backing layers were added after the figures and texts, so they are moved to the start of
  // the child list. The sparkles go in at 2 after the rays did and push them up, which gives dim,
  // background, sparkles, rays, and then the boxes.
  dim.SetSiblingIndex(0);
  background.SetSiblingIndex(1);
  Kit::AddRays(node(), {0, 60}, 1300, kWhite.WithAlpha(0.12f)).node().SetSiblingIndex(2);
  Kit::AddSparkles(node(), {0, 100}, {900, 900}, 4).node().SetSiblingIndex(2);
  _BasicBox.SetSkin("basic");
  _SpecialBox.SetSkin("special");
  _EquipmentCellObject.scale = {kCellScale, kCellScale};
  for (Skeleton* figure : {&_BasicBox, &_SpecialBox, &_ExtraFigure}) figure->unscaledTime = false;
  _IsDeviceBack = false;
}

void UIEquipmentBoxEffectPanel::Initialize() {
  _SkipButton.SetListener([this] { SkipEffectRoutine(); });
}

// The draw, the box kind and the skip state must be set before AddPanel, since OnShown and the
// routines read them.
void UIEquipmentBoxEffectPanel::OpenPanel(int serial, const std::vector<Item>& rewards) {
  _Rewards = rewards;
  // Serial 2 opens the special box, any other serial the basic one.
  _IsSpecial = serial == 2;
  // Also clears a skip left over from the previous draw.
  SetSkipActive(true);
  // An empty draw opens nothing, and front() below needs at least one piece.
  if (_Rewards.empty()) return;
  _BackgroundImage.color = ObjectManager::GetEquipmentGradeColor(_Rewards.front().Grade);
  UIManager::getInstance().AddPanel(ePanelId::EquipmentBoxEffect);
}

// Active means that a skip is still possible, so the flag is the opposite of the argument: true
// shows the button and clears _IsSkipped.
void UIEquipmentBoxEffectPanel::SetSkipActive(bool isActive) {
  _IsSkipped = !isActive;
  _SkipButtonObject.SetShown(isActive);
}

// Despite its name it runs no coroutine. The routine already under way sees the flag at its next
// check, and further presses change nothing.
void UIEquipmentBoxEffectPanel::SkipEffectRoutine() {
  if (!_IsSkipped) SetSkipActive(false);
}

void UIEquipmentBoxEffectPanel::SkipOpenSound() {
  SoundManager* sounds = SoundManager::FindInstance();
  if (!sounds) return;
  for (std::string_view key : kOpenSounds) sounds->Stop(key);
}

// Keep in step with GetOpenAnimationState: grades 1 to 3 pair gatcha_01 with open_1, and grade 4
// pairs gatcha_02 with open_2. A special piece of grade 4 from the special box gets gatcha_03 and
// open_3. Other grades make no sound.
void UIEquipmentBoxEffectPanel::PlayOpenSoundState(int grade, bool getSpecial) {
  if (_IsSpecial && grade >= 1 && grade <= 3) return PlaySound("gatcha_01");
  if (_IsSpecial && grade == 4) return PlaySound(getSpecial ? "gatcha_03" : "gatcha_02");
  // The basic box's rare pieces open as the special box's would.
  if (!_IsSpecial && grade >= 1 && grade <= 3) return PlaySound("gatcha_01");
  if (!_IsSpecial && grade == 4) PlaySound("gatcha_02");
}

// An empty result, for a grade outside 1 to 4, tells the caller to leave the box's animation as it
// is. The basic box ignores getSpecial.
std::string UIEquipmentBoxEffectPanel::GetOpenAnimationState(int grade, bool getSpecial) const {
  if (_IsSpecial && grade >= 1 && grade <= 3) return "open_1";
  if (_IsSpecial && grade == 4) return getSpecial ? "open_3" : "open_2";
  if (!_IsSpecial && grade >= 1 && grade <= 3) return "open_1";
  if (!_IsSpecial && grade == 4) return "open_2";
  return {};
}

void UIEquipmentBoxEffectPanel::OnShown() {
  if (_Rewards.empty()) return;
  // Both boxes stand on the same spot, so exactly one is shown.
  _SpecialBox.node().SetShown(_IsSpecial);
  _BasicBox.node().SetShown(!_IsSpecial);
  Start(BoxEffectRoutine(_IsSpecial ? &_SpecialBox : &_BasicBox));
}

Routine UIEquipmentBoxEffectPanel::BoxEffectRoutine(Skeleton* figure) {
  SoundManager* sounds = SoundManager::FindInstance();
  if (sounds) sounds->StopBgm();
  // A copy, because the loop is suspended for many frames and a new OpenPanel would replace
  // _Rewards under it. The reward list at the end gets this same draw.
  const std::vector<Item> rewards = _Rewards;
  // With grades 3, 4 and 2 and a skip during the first piece, the 4 is still played, forced, and
  // the 2 is passed over.
  for (const Item& reward : rewards) {
    if (!_IsSkipped) {
      co_await CellEffectRoutine(figure, reward, false);
    } else if (reward.Grade > kTopGrade) {
      co_await CellEffectRoutine(figure, reward, true);
    }
  }
  if (sounds) sounds->PlayBgm(SoundManager::eBgm::Home);
  // A draw that was skipped at once would end inside the fade-in, and a popup that closes while it opens stays stuck.
  // A popup opened over the reveal is closed by the player first: returning now would close that one instead.
  co_await Until([this] {
    return _IsActive && !_IsSequence && UIManager::getInstance().GetNowPanelId() == ePanelId::EquipmentBoxEffect;
  });
  // Must come before the reward list opens: it closes the panel on top, which would then be the
  // list.
  UIManager::getInstance().ReturnAddedPanel();
  if (auto* list = UIManager::getInstance().GetUIPanel<UIRewardPanel>(ePanelId::Reward)) list->OpenPanel(rewards);
}

// Plays one piece in stages of 0.433, 1.2, 1.05 and 0.5 seconds, about 3.2 in all; a special piece
// has 1.667 seconds of its own figure in front. The reward is taken by value, so it lives in the
// coroutine's frame across the waits.
Routine UIEquipmentBoxEffectPanel::CellEffectRoutine(Skeleton* figure, Item reward, bool isForce) {
  // Puts back whatever the piece before left behind. A skip during a special piece's intro leaves
  // the box hidden and the extra figure showing.
  figure->node().Show();
  _EquipmentCellObject.Hide();
  _ExtraFigure.node().Hide();
  _EquipmentGradeText.node().Hide();
  _EquipmentNameText.node().Hide();
  _BackgroundImage.color = ObjectManager::GetEquipmentGradeColor(reward.Grade);
  const EquipmentData* row = ActiveRow(reward.Index);
  // A piece without an active row is passed over without any wait, yet it remains in the draw
  // given to the reward list.
  if (!row) co_return;

  const bool isSpecialPiece = row->Type == eEquipmentType::Special;
  const Color gradeColor = ObjectManager::GetEquipmentGradeColor(reward.Grade);
  _EquipmentGradeText.color = _EquipmentNameText.color = gradeColor;
  _EquipmentGradeText.SetTerm(fmt::format("Equipment/Grade_{}", reward.Grade));
  _EquipmentNameText.SetTerm("Equipment/" + row->LocalKey);

  if (isSpecialPiece) {
    // The box makes way for the extra figure and returns before its own appear animation starts.
    figure->node().Hide();
    _ExtraFigure.node().Show();
    _ExtraFigure.Play(0, "Extra.00", false, 0);
    PlaySound("gatcha_sp_00");
    co_await WaitCheckTimer(kExtraSeconds[0], isForce);
    // Leaves the piece where the skip caught it and silences what is still sounding. In a forced
    // run IsSkipStop is always false, so the stages play through.
    if (IsSkipStop(isForce)) co_return SkipOpenSound();
    _ExtraFigure.Play(0, "Extra.01", false, 0);
    PlaySound("gatcha_sp_01");
    co_await WaitCheckTimer(kExtraSeconds[1], isForce);
    if (IsSkipStop(isForce)) co_return SkipOpenSound();
    figure->node().Show();
    _ExtraFigure.node().Hide();
  }

  PlaySound("gatcha_00");
  figure->Play(0, "appear", false, 0);
  co_await WaitCheckTimer(kAppearSeconds, isForce);
  if (IsSkipStop(isForce)) co_return SkipOpenSound();

  _EquipmentCellObject.Hide();
  const std::string open = GetOpenAnimationState(reward.Grade, isSpecialPiece);
  if (!open.empty()) figure->Play(0, open, false);
  PlayOpenSoundState(reward.Grade, isSpecialPiece);
  co_await WaitCheckTimer(kOpenSeconds, isForce);
  if (IsSkipStop(isForce)) co_return SkipOpenSound();

  PlaySound("gatcha_04");
  co_await WaitCheckTimer(kBurstSeconds, isForce);
  if (IsSkipStop(isForce)) co_return SkipOpenSound();

  PlaySound("gatcha_05");
  if (const std::optional<Equipment> piece = DataManager::getInstance().GetIndexEquipment(reward.Index, reward.Grade))
    _EquipmentCell.SetCell(*piece);
  // Grade and name were filled in at the start but stay hidden until now, so the piece is not
  // given away before the box has opened.
  _EquipmentCellObject.Show();
  _EquipmentGradeText.node().Show();
  _EquipmentNameText.node().Show();
  PunchScale(_EquipmentCellObject, {0.3f, 0.3f}, 0.4f);
  co_await WaitCheckTimer(kCellSeconds, isForce);
  if (IsSkipStop(isForce)) co_return SkipOpenSound();
}

// Does not tell its caller whether the time ran out or a skip cut it short, so each caller asks
// IsSkipStop afterwards. If a skip is already set and the run is not forced, it returns without
// waiting a single frame.
Routine UIEquipmentBoxEffectPanel::WaitCheckTimer(float time, bool isForce) {
  float elapsed = 0;
  while (elapsed < time) {
    if (!isForce && _IsSkipped) co_return;
    co_await NextFrame();
    elapsed += Time().delta;
  }
}

}  // namespace pellido
