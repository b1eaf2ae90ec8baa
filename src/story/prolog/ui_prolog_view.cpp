/*
 * Builds the prologue's node tree and hands its parts to UIProlog. Everything the graph animates
 * hangs below one Set node, which also carries the animator; apart from the backdrop and the
 * covered robot, its pieces start hidden or transparent and wait for a state to bring them in.
 * Children are added from back to front, so the order of the calls in AddProlog is the order of
 * the layers. The helpers return or fill in the few components that the script needs.
 */
#include "story/prolog/ui_prolog_view.h"

#include "foundation/ui/kit.h"
#include "story/prolog/ui_prolog.h"
#include "story/scenario/scenario_view.h"

namespace pellido {
namespace {

constexpr std::string_view kArt = "story/prolog/";
constexpr std::string_view kAnimation = "prolog";
constexpr float kFigureScale = 1.6f;
// Where Pellido's feet are when it is found, and the pictures placed around them.
constexpr Vec2 kRobotFeet{120, -560};
constexpr Vec2 kRobotOffSize{300 * kFigureScale, 340 * kFigureScale};
// The centre lies 150 * 1.6 = 240 above the feet while half the height is 272, so the picture
// reaches 32 below the feet point.
constexpr Vec2 kRobotOffCentre{0, (340.f / 2 - 20) * kFigureScale};
constexpr Vec2 kSheetSize{460 * 1.3f, 420 * 1.3f};
// The sheet is 546 high, so its top is at 250 + 273 = 523, just above the robot picture's top at
// 240 + 272 = 512. It does not follow kFigureScale: at 1.7 the picture would reach 544 and show
// above the sheet.
constexpr Vec2 kSheetCentre{0, 250};
// The torch is held below the bottom edge, left of centre.
constexpr Vec2 kTorch{-220, -1060};
// With its bottom on the torch at y -1060, an upright beam ends at -180, within the robot
// picture's height, which spans -592 to -48.
constexpr Vec2 kBeamSize{700, 880};  // its far end lights the robot

constexpr Vec2 kCaptionCentre{0, 760}, kCaptionSize{960, 200};
constexpr Vec2 kPellidoSaysCentre{0, 430}, kPellidoSaysSize{980, 340};
constexpr Vec2 kPlayerSaysCentre{0, -690}, kPlayerSaysSize{980, 240};
constexpr Vec2 kBootCentre{0, 320}, kBootSize{860, 420};
constexpr float kBootBarWidth = 672;
constexpr Vec2 kCardCentre{0, 300}, kCardSize{860, 720};
constexpr Vec2 kConsoleCentre{0, -300}, kConsoleSize{900, 720};

const TextStyle kSpeech = TextStyles::Body.Sized(42).Aligned(Anchor::Left);
const TextStyle kCaption = TextStyles::BodyLight.Sized(40).Aligned(Anchor::Centre);
const TextStyle kSystem = TextStyles::Title.Sized(58).Colored(Color::Hex(0xE6FFF8)).Wrapped();

std::string Art(std::string_view name) { return std::string(kArt) + std::string(name); }

Image& AddArt(Node& parent, std::string name, std::string_view art, Vec2 position, Vec2 size) {
  return Kit::AddPicture(parent, std::move(name), Art(art), position, size);
}

// A speech balloon whose tail points at whoever speaks. Hidden until a state shows it.
Text& AddBalloon(Node& set, std::string name, Vec2 centre, Vec2 size, float tailX) {
  Node& balloon = set.AddChild(std::move(name), centre, size);
  balloon.Add<Image>("ui/bubble");
  // The tail is centred 16 below the lower edge and is 50 high, so 9 units of it overlap the
  // balloon and leave no gap. Its x counts from the balloon's centre; both balloons stand at x 0,
  // so a set coordinate such as kRobotFeet.x can be passed as it is.
  Kit::AddPicture(balloon, "Tail", "lobby/tail", {tailX, -size.y / 2 - 16}, {70, 50});
  Text& text = Kit::AddLabel(balloon, "Text", kSpeech, {0, 0}, {size.x - 80, size.y - 56});
  balloon.Hide();
  return text;
}

// Stacks the switched-off picture, the figure and the sheet at one place, with just the sheet
// visible at first. The caller's pointer is set to the figure so that the script can animate it.
Node& AddRobot(Node& set, Skeleton*& figure) {
  Node& robot = set.AddChild("Robot", kRobotFeet);
  AddArt(robot, "Off", "robot_off", kRobotOffCentre, kRobotOffSize).node().Hide();
  figure = &robot.AddChild("Pellido").Add<Skeleton>("pellido", kFigureScale);
  figure->node().Hide();
  AddArt(robot, "Sheet", "sheet", kSheetCentre, kSheetSize);
  return robot;
}

Node& AddBoot(Node& set, Text*& systemText) {
  Node& boot = set.AddChild("Boot", kBootCentre, kBootSize);
  AddArt(boot, "Panel", "boot_panel", {}, kBootSize);
  // The bar grows from its left end, in step with the count.
  Node& bar = AddArt(boot, "Bar", "boot_bar", {-kBootBarWidth / 2, -112}, {kBootBarWidth, 30}).node();
  // With the pivot at the left, x -336 is the bar's fixed end and its full width reaches 336,
  // centred on the panel. A centre pivot would let it grow to both sides.
  bar.pivot = Anchor::Left;
  bar.position.x = -kBootBarWidth / 2;
  bar.Get<Image>()->mode = Image::Mode::Stretch;
  systemText = &Kit::AddLabel(boot, "Text", kSystem, {0, 50}, {760, 200});
  boot.Hide();
  return boot;
}

// The parts of the card that the script works with, as pointers to components in the tree; it owns
// none of them.
struct Card {
  TextField* input;
  UIButton* confirm;
  Text* name;
};

Card AddCard(Node& set) {
  Node& card = set.AddChild("Card", kCardCentre, kCardSize);
  AddArt(card, "Board", "clipboard", {}, kCardSize);
  Kit::AddLabel(card, "Title", TextStyles::Heading.Sized(52), {40, 180}, {560, 80}, "Dialog/Prol_Card_Title");
  TextField& input = Kit::AddTextField(card, "Input", {0, 20}, {640, 130}, "Dialog/Prol_Entry_Hint");
  ThemedButton& confirm =
      Kit::AddButton(card, "Register", Tone::Mint, {0, -180}, Kit::kButtonSize, "Dialog/Prol_Entry_Confirm");
  // Takes the same place and size as the input field, so the confirmed name can appear where it
  // was typed.
  Text& name = Kit::AddLabel(card, "Name", TextStyles::Heading.Sized(76), {0, 20}, {640, 130});
  name.node().Hide();
  Node& stamp = AddArt(card, "Stamp", "stamp", {250, -170}, {230, 230}).node();
  stamp.rotation = -12;
  stamp.Hide();
  card.Hide();
  return {&input, &confirm, &name};
}

void AddConsole(Node& set) {
  Node& console = set.AddChild("Console", kConsoleCentre, kConsoleSize);
  AddArt(console, "Desk", "console", {}, kConsoleSize);
  Node& screen = console.AddChild("Screen", {0, 90}, {500, 340});
  Kit::AddLabel(screen, "Ward", TextStyles::Action.Sized(40), {0, 128}, {460, 60}, "Floor/Title_0");
  AddArt(screen, "Germ", "coach_germ", {0, 0}, {200, 200});
  Kit::AddLabel(screen, "Boss", TextStyles::Action.Sized(34).Colored(Palette::Sun), {0, -128}, {460, 54},
                "Floor/Boss_0");
  console.Hide();
}

}  // namespace

UIProlog& AddProlog(Node& parent) {
  Node& root = parent.AddChild("Prolog").Fill();
  // Nothing of the run screen below may take a tap while the prologue plays over it.
  root.Add<Blocker>();
  // The tap mark and the skip control go on the root after this node, and so lie above the veils.
  Node& set = root.AddChild("Set").Fill();

  set.AddChild("Backdrop").Fill().Add<Image>(Art("basement")).mode = Image::Mode::Stretch;
  AddArt(set, "DoorLight", "door_light", {-280, 70}, {440, 1000}).node().alpha = 0;
  AddArt(set, "DoorShadow", "door_shadow", {-250, 90}, {320, 720}).node().alpha = 0;
  // The console stands behind Pellido when it is wheeled in.
  AddConsole(set);
  Skeleton* figure = nullptr;
  AddRobot(set, figure);
  AddArt(set, "Dust", "dust_cloud", kRobotFeet + Vec2{0, 260}, {680 * 1.2f, 420 * 1.2f}).node().Hide();
  AddArt(set, "Hand", "hand", kRobotFeet + Vec2{470, 360}, {560, 300}).node().Hide();
  Node& beam = AddArt(set, "Beam", "beam", kTorch, kBeamSize).node();
  // Turning the beam now swings it about the torch and not about its middle.
  beam.pivot = Anchor::Bottom;
  beam.Hide();
  AddArt(set, "Scan", "scan_band", {0, 0}, {1080, 160}).node().Hide();
  Text* systemText = nullptr;
  AddBoot(set, systemText);
  const Card card = AddCard(set);

  Node& caption = Kit::AddPlate(set, "Caption", Kit::Surface::Shade, kCaptionCentre, kCaptionSize).node();
  Text& captionText = Kit::AddLabel(caption, "Text", kCaption, {}, kCaptionSize - Vec2{80, 40});
  caption.Hide();
  Text& pellidoSays = AddBalloon(set, "PellidoSays", kPellidoSaysCentre, kPellidoSaysSize, kRobotFeet.x);
  Text& playerSays = AddBalloon(set, "PlayerSays", kPlayerSaysCentre, kPlayerSaysSize, 280);

  // The veils over everything let touches through to the name entry below them.
  for (auto [name, color] : {std::pair{"Flash", Palette::Paper}, std::pair{"Dark", kBlack}}) {
    Node& veil = set.AddChild(name).Fill();
    veil.Add<Image>(color);
    veil.alpha = 0;
    veil.blocksInput = false;
  }

  Animator& animator = set.Add<Animator>(kAnimation);
  Node& tap = ScenarioView::AddTapMark(root);
  UIScenarioAnimator& step = set.Add<UIScenarioAnimator>(animator, &tap);

  // The slots by number: who says each line decides the field it is typed into.
  struct SlotLine {
    int index;
    float seconds;
    Text* field;
  };
  // Slots are looked up by index, so the order here is free and gaps such as 4 to 7 are allowed.
  const SlotLine lines[] = {
      {0, 2.0f, &captionText}, {1, 1.8f, &playerSays},   {2, 1.8f, &playerSays},   {3, 1.2f, &playerSays},
      {8, 2.0f, &pellidoSays}, {9, 3.0f, &pellidoSays},  {10, 0.8f, &playerSays},  {11, 2.6f, &pellidoSays},
      {12, 2.0f, &playerSays}, {13, 2.6f, &pellidoSays}, {14, 1.8f, &pellidoSays}, {15, 4.4f, &pellidoSays},
      {16, 1.8f, &playerSays}, {17, 3.0f, &pellidoSays}, {18, 2.2f, &playerSays},
  };
  std::vector<UIScenarioText> slots;
  for (const SlotLine& line : lines) {
    // The index is padded to two digits: slot 3 uses the term Dialog/Prol_Text_03 and slot 17
    // Dialog/Prol_Text_17.
    slots.push_back({line.index, line.seconds, line.field, Format("Dialog/Prol_Text_{0:00}", line.index)});
  }

  UIProlog& prolog = root.Add<UIProlog>(
      UIProlog::Parts{step, *card.input, *card.confirm, *card.name, *systemText, *figure, std::move(slots)});
  ScenarioView::AddSkipControl(root, prolog);
  return prolog;
}

}  // namespace pellido
