/*
 * Builds two illustrated pages over one shared dim and shows them singly or one after the other.
 * The constructor draws both and leaves them hidden; a SetActive call then picks a page and hands
 * ShowPage the action its closing runs. That action is kept twice, on the page's button and in
 * _OnClose, so the back key takes the same step as the button. Fades use unscaled time, and an
 * interrupted fade is killed before the next one starts on that page.
 */
#include "battle/screens/ui_ingame_tutorial.h"

#include "battle/run/ingame_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

// Offsets run from the window's centre with y upwards. The picture spans -140 to 500 and the text
// -480 to -180, which leaves 40 between them; changing one height means moving its neighbours.
constexpr Vec2 kPage{940, 1380};
constexpr Vec2 kPicture{820, 640};
constexpr float kPictureY = 180;
constexpr float kTextY = -330;
constexpr Vec2 kText{820, 300};
constexpr float kCloseY = -580;
constexpr int kExampleBoost = 10;  // the attack percentage the perk page's example names

constexpr float kPellidoScale = 0.7f;

const TextStyle kPageText = TextStyles::Body.Aligned(Anchor::Centre);

using Page = UIIngameTutorial::Page;

// The dim stays while the pages change over it.
Node& AddPages(Node& panel) {
  Kit::AddDim(panel);
  return panel.AddChild("Pages").Fill();
}

// The window brings its own dim and cross, and both are hidden: the pages share the dim from
// AddPages, which must not fade with a page, and the button below the text does the closing.
Page AddPage(Node& parent, std::string name, std::string_view titleTerm, Tone tone) {
  Node& root = parent.AddChild(std::move(name)).Fill();
  Kit::Window window = Kit::AddWindow(root, kPage, titleTerm, tone);
  window.close.node().Hide();
  window.dim.node().Hide();
  Node& picture = Kit::AddPlate(window.frame, "Picture", Kit::Surface::Well, {0, kPictureY}, kPicture).node();
  picture.clipsChildren = true;
  Text& text = Kit::AddLabel(window.frame, "Text", kPageText, {0, kTextY}, kText);
  ThemedButton& close = Kit::AddButton(window.frame, "Close", Tone::Sun, {0, kCloseY}, Kit::kButtonSize, "UI/Confirm");
  return {root, picture, text, close};
}

// The experience page's picture: a germ pops, its capsules fly to Pellido and fill the level bar.
void DrawExperience(Node& picture) {
  Kit::AddPicture(picture, "Germ", "enemy/basic", {-270, 110}, {170, 170});
  Kit::AddPicture(picture, "Spark", "battle/hit_spark", {-220, 150}, {110, 110});
  const std::array<Vec2, 3> capsules{{{-120, 70}, {-20, 20}, {80, -20}}};
  const std::array<std::string_view, 3> sizes{"battle/drop_performance_exp_small", "battle/drop_performance_exp_medium",
                                              "battle/drop_performance_exp_large"};
  for (size_t i = 0; i < capsules.size(); ++i) {
    Node& capsule = Kit::AddPicture(picture, "Exp" + std::to_string(i), sizes[i], capsules[i], {80, 80}).node();
    // The third argument grows by 0.3 per capsule (1.2, 1.5, 1.8), so the three don't bob in step.
    capsule.Add<Motion>(Motion::Bob(capsules[i], 12, 1.2f + 0.3f * static_cast<float>(i)));
  }
  Skeleton& pellido = picture.AddChild("Pellido", {250, -150}).Add<Skeleton>("pellido", kPellidoScale);
  pellido.unscaledTime = true;  // the page shows over a frozen run
  pellido.Play(0, "Pellido_Idle_00", true);
  Slider& bar = Kit::AddBar(picture, "Bar", Tone::Mint, {-40, -230}, {620, 56});
  // This bar is only part of the picture; without this a player could drag it off its 70 per cent.
  bar.node().interactable = false;
  bar.SetValue(0.7f);
  Kit::AddPicture(picture, "Up", "icon/up", {330, -230}, {70, 70});
}

// The perk page's picture: three small cards, the middle one lit, the perks of one set joined by a spark.
void DrawPerformance(Node& picture) {
  const std::array<Color, 3> tints{Lerp(Palette::Sky, kWhite, 0.5f), Lerp(Palette::Violet, kWhite, 0.45f),
                                   Lerp(Palette::Mint, kWhite, 0.5f)};
  const std::array<std::string_view, 3> icons{"weapon/bullet", "perk/101001_special", "perk/102001"};
  for (int i = 0; i < 3; ++i) {
    // Centres fall at -260, 0 and 260. With cards 220 wide that leaves gaps of 40, and the row's
    // 740 fits the picture's 820.
    const float x = 260.f * static_cast<float>(i - 1);
    Image& card = Kit::AddPlate(picture, "Card" + std::to_string(i), Kit::Surface::Card, {x, 40}, {220, 300});
    card.color = tints[static_cast<size_t>(i)];
    Kit::AddPicture(card.node(), "Icon", icons[static_cast<size_t>(i)], {0, 30}, {150, 150});
    for (int pip = 0; pip < 3; ++pip) {
      // Two pips filled and one empty on each card, at -54, 0 and 54.
      Kit::AddPicture(card.node(), "Pip" + std::to_string(pip), pip < 2 ? "perk/pip_fill" : "perk/pip_slot",
                      {-54.f + 54.f * static_cast<float>(pip), -100}, {42, 42});
    }
    if (i == 1) card.node().Add<Motion>(Motion::Pulse(0.05f, 1.4f));
  }
  // x 130 is halfway between the centres of the middle and right cards, 0 and 260, so the spark
  // reads as joining those two.
  Kit::AddPicture(picture, "Spark", "ui/sparkle", {130, 230}, {90, 90}).node().Add<Motion>(Motion::Spin(90));
  Kit::AddPicture(picture, "Finger", "battle/tutorial_finger", {60, -170}, {130, 130})
      .node()
      .Add<Motion>(Motion::Bob({60, -170}, 18, 1.1f));
}

}  // namespace

// experience_ has to be built before performance_: its AddPages call makes the dim and the "Pages"
// node, and the second page finds that node through the first page's parent. Calling AddPages
// again would stack a second dim.
UIIngameTutorial::UIIngameTutorial()
    : UIPanel(ePanelId::Tutorial),
      experience_(AddPage(AddPages(node()), "Experience", "Battle/Tutorial_ExpTitle", Tone::Mint)),
      performance_(AddPage(*experience_.root.parent(), "Performance", "Battle/Tutorial_PerkTitle", Tone::Violet)),
      _ExperienceTutorial(experience_.root),
      _ExperienceCloseButton(experience_.close),
      _PerformanceTutorial(performance_.root),
      _PerformanceCloseButton(performance_.close),
      _PerformanceTutorialText(performance_.text) {
  DrawExperience(experience_.picture);
  experience_.text.SetTerm("Battle/Tutorial_Exp");
  DrawPerformance(performance_.picture);
  _ExperienceTutorial.Hide();
  _PerformanceTutorial.Hide();
}

// Fades a page in and makes `onClose` the current closing action. The button answers only once the
// fade is complete, while the back key works at once, since _OnClose is set here and not on
// completion.
void UIIngameTutorial::ShowPage(Node& page, ThemedButton& close, Action onClose) {
  // A FadePageOut may still be running on this page; left alive, it would pull the alpha down
  // again and hide the page at its end.
  KillTweens(page);
  page.alpha = 0;
  page.interactable = false;
  page.Show();
  FadeTo(page, 1, FadeTime).Unscaled().OnComplete([&page] { page.interactable = true; });
  // Copied first, because the next line moves the action away into the button.
  _OnClose = onClose;
  close.SetListener(std::move(onClose));
}

void UIIngameTutorial::HidePage(Node& page) {
  KillTweens(page);
  page.Hide();
}

// Fades from whatever alpha the page has now. Killing the old tweens matters when the back key
// cuts a fade-in short: its completion would make the leaving page interactable again.
void UIIngameTutorial::FadePageOut(Node& page) {
  KillTweens(page);
  page.interactable = false;
  FadeTo(page, 0, FadeTime).Unscaled().OnComplete([&page] { page.Hide(); });
}

// Leaves the page itself shown, which is why each SetActive call starts by hiding the page it
// doesn't want.
void UIIngameTutorial::Close() {
  _OnClose = nullptr;
  UIManager::getInstance().ReturnAddedPanel();
}

void UIIngameTutorial::SetActivePerformanceInfo() {
  HidePage(_PerformanceTutorial);
  // The outer action runs on the first close. It installs the second page's action through
  // ShowPage, so the next close, by button or back key, ends in Close. The two pages cross-fade,
  // as both fades start together.
  ShowPage(_ExperienceTutorial, _ExperienceCloseButton, [this] {
    _PerformanceTutorialText.SetTerm("Ability/Performance_102001_Exp", kExampleBoost);
    ShowPage(_PerformanceTutorial, _PerformanceCloseButton, [this] { Close(); });
    FadePageOut(_ExperienceTutorial);
  });
}

void UIIngameTutorial::SetActiveExperienceTutorial() {
  HidePage(_PerformanceTutorial);
  // Frozen before the page fades in, and set to exactly 1 on closing rather than to the scale
  // found here. SetActivePerformanceTutorial leaves the time scale alone, so its caller decides
  // whether the run moves.
  Time().scale = IngameManager::kFrozenTimeScale;
  ShowPage(_ExperienceTutorial, _ExperienceCloseButton, [this] {
    Close();
    Time().scale = 1;
  });
}

void UIIngameTutorial::SetActivePerformanceTutorial() {
  HidePage(_ExperienceTutorial);
  _PerformanceTutorialText.SetTerm("Ability/Performance_102001_Exp", kExampleBoost);
  ShowPage(_PerformanceTutorial, _PerformanceCloseButton, [this] { Close(); });
}

bool UIIngameTutorial::DeviceBack() {
  if (IsDeviceBackAble() && _OnClose) {
    // On the first page of SetActivePerformanceInfo the action calls ShowPage, which assigns
    // _OnClose. Run straight from the field, the closure would be destroyed while still executing.
    const Action onClose = _OnClose;  // it may replace itself
    onClose();
  }
  return false;
}

}  // namespace pellido
