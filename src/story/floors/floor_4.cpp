#include "story/floors/floor_4.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

namespace {

constexpr std::string_view kFestival = "story/backdrops/floor4_festival";
constexpr std::string_view kTent = "story/backdrops/floor4_tent";
constexpr std::string_view kTummy = "story/backdrops/floor4_tummy";
constexpr std::string_view kTwinsIll = "story/cast/floor4_twins_ill";
constexpr std::string_view kTwinsEat = "story/cast/floor4_twins_eat";
constexpr std::string_view kTwinsHappy = "story/cast/floor4_twins_happy";
constexpr std::string_view kTwinsCount = "story/cast/floor4_twins_count";
constexpr std::string_view kCake = "story/props/floor4_cake";
constexpr std::string_view kEmptyStand = "story/props/floor4_stand_empty";
constexpr std::string_view kRibbon = "story/props/floor4_ribbon";
constexpr std::string_view kSticker = "story/props/floor4_sticker";
constexpr std::string_view kTummyScan = "story/props/floor4_scan";
constexpr std::string_view kBubbler = "story/props/floor4_bubbler";
// The jar on the desk, before and after the sticker goes in.
constexpr std::string_view kJarOfThree = "story/props/floor4_jar_3";
constexpr std::string_view kJarOfFour = "story/props/floor4_jar";

// A looming shape not yet seen clearly.
constexpr Color kShadowed = Color::Hex(0x6A5A8C);

}  // namespace

// --- Before floor 4: the morning after the lantern festival, the Pip twins stagger in from the cake contest.

const FloorScript& UIScenario_Floor_4_Before::Table() {
  static const FloorScript script{
      .floor = 4,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Close},
              {Open, PlayAction(0), Player(5), Close},
              {Open, PlayAction(0), Player(9), Pellido(10), Close},
              {Open, PlayAction(0), Player(11), PlayAction(1), Player(13), PlayAction(2), Close},
              {Open, AtOnce(0), Player(16), PlayAction(1), PlayAction(2), Close},
              {Open, AtOnce(0), Player(21), PlayAction(1), Player(24), PlayAction(2), Player(26), Close},
              {Open, PlayAction(0), Player(30), PlayAction(1), Pellido(33), Player(34), Player(35), Fade},
              {Play, Close},
              {Open, PlayAction(0), Player(37), Player(38), PlayAction(1), Player(40), Close},
              {Open, PlayAction(0), Player(44)},
          },
  };
  return script;
}

UIScenario_Floor_4_Before::UIScenario_Floor_4_Before() : UIScenario_FloorScript(Table()) {
  SetTextFields({{17, &_Text_17}, {36, &_Text_36}});
}

std::vector<Page> UIScenario_Floor_4_Before::Pages() {
  return {
      // The lantern festival at night, and the quiet morning after.
      {Layout::Two,
       {{kFestival,
         {Art(kCake, {-0.3f, -0.5f}, 0.5f).Standing(), Art(kTwinsHappy, {0.22f, -0.5f}, 0.62f).Standing(),
          Art(kMusicNotes, {0.0f, 0.22f}, 0.26f).Bobbing(), Art(kLantern, {-0.4f, 0.3f}, 0.2f).Bobbing()},
         kNight},
        {kClinicFront, {Art(kSun, {0.36f, 0.3f}, 0.3f).Moving(Piece::Move::Spin), Art(kBirds, {-0.2f, 0.3f}, 0.16f)}}}},
      // Feet up at the desk; nobody is ill the day after a party.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.36f).Standing(), PlayerSeated({-0.04f, -0.5f}, 0.5f),
          Art(kJarOfThree, {0.3f, -0.14f}, 0.16f).Standing(), Figure(kIdle, {0.18f, -0.14f}, 0.14f),
          Art(kTeacup, {-0.28f, -0.14f}, 0.07f).Standing(), Art(kSteam, {-0.27f, -0.04f}, 0.1f).Bobbing(),
          Art(kSleepMark, {0.0f, 0.26f}, 0.18f).Bobbing()}}}},
      // The door flies open: two green faces, two hands on two tummies.
      {Layout::One,
       {{kClinicInside,
         {Art(kTwinsIll, {0.18f, -0.5f}, 0.62f).Standing(), Art(kBurst, {0.36f, 0.26f}, 0.3f).Pulsing(),
          Art(kMotionLines, {-0.08f, -0.1f}, 0.24f), Player({-0.32f, -0.5f}, 0.8f),
          Figure(kShocked, {-0.1f, 0.1f}, 0.16f), Art(kExclaim, {-0.04f, 0.3f}, 0.12f).Bobbing()}}}},
      // On the bench: a ribbon for second place, and the slices counted on fingers.
      {Layout::Three,
       {{kClinicInside,
         {Art(kStool, {0.16f, -0.5f}, 0.3f).Standing(), Art(kTwinsIll, {0.16f, -0.5f}, 0.84f).Standing(),
          Player({-0.34f, -0.5f}, 0.94f)}},
        {kCloseUp,
         {Art(kTwinsIll, {-0.18f, -0.6f}, 1.1f).Standing(), Art(kRibbon, {0.26f, 0.0f}, 0.7f).Turned(-10),
          Art(kSparkle, {0.38f, 0.3f}, 0.16f).Pulsing()}},
        {kCloseUp,
         {Art(kTwinsCount, {0.0f, -0.5f}, 0.94f).Standing(), Art(kQuestion, {-0.38f, 0.2f}, 0.26f).Bobbing()}}}},
      // Last night, at the contest: most slices wins.
      {Layout::Three,
       {{kTent,
         {Art(kCake, {-0.34f, -0.5f}, 0.62f).Standing(), Art(kCake, {0.34f, -0.5f}, 0.7f).Standing(),
          Art(kTwinsHappy, {0.0f, -0.5f}, 0.64f).Standing(), Writing(17, {0.0f, 0.3f}, {0.78f, 0.3f}, true)}},
        {kTent,
         {Art(kTwinsEat, {0.0f, -0.5f}, 0.8f).Standing(), Art(kCake, {-0.34f, -0.5f}, 0.5f).Standing(),
          Art(kMotionLines, {0.3f, 0.0f}, 0.3f), Art(kSpeedLines, {-0.3f, 0.1f}, 0.3f)}},
        {kTent,
         {Art(kEmptyStand, {-0.3f, -0.5f}, 0.36f).Standing(), Art(kEmptyStand, {0.32f, -0.5f}, 0.3f).Standing(),
          Art(kTwinsIll, {0.0f, -0.5f}, 0.8f).Standing(), Art(kSweat, {0.18f, 0.3f}, 0.16f).Bobbing()}}}},
      // The scan: a tummy full of bubbles, gurgling back.
      {Layout::Three,
       {{kClinicInside,
         {Art(kTwinsIll, {0.22f, -0.5f}, 0.86f).Standing(), Art(kScopeBeam, {-0.06f, 0.0f}, 0.3f),
          Figure(kProud, {-0.3f, -0.1f}, 0.4f)}},
        {kCloseUp, {Art(kTummyScan, {0.0f, 0.0f}, 0.86f), Art(kSparkle, {0.36f, 0.3f}, 0.16f).Pulsing()}},
        {kCloseUp,
         {Art(kTwinsIll, {0.0f, -1.0f}, 1.9f).Standing(), Art(kBurst, {-0.3f, -0.1f}, 0.34f).Pulsing(),
          Art(kBurst, {0.3f, -0.2f}, 0.3f).Pulsing(), Art(kMotionLines, {0.0f, 0.3f}, 0.2f)}}}},
      // Into the scope's beam, and down to the size of a germ.
      {Layout::Two,
       {{kCloseUp, {Art(kConsole, {0.0f, -0.5f}, 0.9f).Standing(), Art(kHandsConsole, {0.0f, -0.3f}, 0.5f)}},
        {kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.7f).Standing(), Art(kShrinkBeam, {0.12f, 0.08f}, 0.7f).Pulsing(),
          Figure(kIdle, {0.12f, 0.0f}, 0.2f), Art(kTwinsIll, {0.38f, -0.5f}, 0.6f).Standing()}}}},
      // Inside Poppy Pip.
      {Layout::One,
       {{kTummy,
         {Writing(36, {0.0f, 0.36f}, {0.86f, 0.16f}, true), Art(kSpeedLines, {-0.16f, -0.08f}, 0.3f),
          Figure(kFlying, {-0.14f, -0.14f}, 0.2f), Art(kSparkle, {0.26f, 0.0f}, 0.08f).Pulsing()}}}},
      // Sugar and sticky frosting, and something very large behind it.
      {Layout::Two,
       {{kTummy,
         {Art(kCake, {0.3f, -0.5f}, 0.5f).Standing().Turned(12), Figure(kFlying, {-0.2f, -0.2f}, 0.34f),
          Art(kSparkle, {0.04f, 0.2f}, 0.12f).Pulsing(), Art(kSparkle, {-0.34f, 0.26f}, 0.1f).Pulsing()}},
        {kTummy,
         {Art(kBubbler, {0.18f, -0.52f}, 1.0f).Standing().Tinted(kShadowed), Figure(kThink, {-0.3f, -0.3f}, 0.3f),
          Art(kQuestion, {-0.22f, 0.2f}, 0.16f).Bobbing()}}}},
      // The Belly Bubbler.
      {Layout::One,
       {{kTummy,
         {Art(kBubbler, {0.12f, -0.36f}, 0.62f).Standing().Pulsing(), Figure(kFlying, {-0.3f, -0.3f}, 0.2f),
          Art(kBurst, {-0.08f, 0.22f}, 0.2f).Pulsing(), Art(kSpeedLines, {-0.36f, 0.04f}, 0.2f)}}}},
  };
}

// --- After floor 4: the bubbles are gone, and the twins have found a sticker with Pellido's name on it.

const FloorScript& UIScenario_Floor_4_After::Table() {
  static const FloorScript script{
      .floor = 4,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Player(2), Pellido(3), Close},
              {Play, Player(4), Pellido(5), Player(6), Close},
              {Play, Close},
              {Open, PlayAction(0), Player(13)},
          },
  };
  return script;
}

UIScenario_Floor_4_After::UIScenario_Floor_4_After() : UIScenario_FloorScript(Table()) {}

std::vector<Page> UIScenario_Floor_4_After::Pages() {
  return {
      // Two quiet tummies, and a proud scope pilot.
      {Layout::One,
       {{kClinicInside,
         {Art(kConsole, {-0.34f, -0.5f}, 0.5f).Standing(), Art(kTwinsHappy, {0.26f, -0.5f}, 0.52f).Standing(),
          Figure(kProud, {-0.08f, -0.5f}, 0.3f), Art(kSparkle, {0.02f, -0.02f}, 0.1f).Pulsing(),
          Art(kHeart, {0.3f, 0.3f}, 0.12f).Bobbing()}}}},
      // Found under the bench: a sticker in wobbly letters.
      {Layout::Two,
       {{kClinicInside,
         {Art(kStool, {-0.1f, -0.5f}, 0.3f).Standing(), Art(kTwinsHappy, {0.22f, -0.5f}, 0.8f).Standing(),
          Art(kSticker, {-0.12f, -0.14f}, 0.2f).Turned(-8), Art(kExclaim, {-0.1f, 0.1f}, 0.16f).Bobbing(),
          Player({-0.38f, -0.5f}, 0.9f)}},
        {kCloseUp,
         {Art(kSticker, {0.16f, 0.04f}, 0.5f).Turned(-6), Figure(kThink, {-0.3f, -0.5f}, 0.6f),
          Art(kQuestion, {-0.16f, 0.3f}, 0.16f).Bobbing()}}}},
      // The twins head home; the sticker goes in the jar.
      {Layout::Two,
       {{kClinicFront,
         {Art(kTwinsHappy, {0.26f, -0.5f}, 0.6f).Standing().Flipped(), Art(kMotionLines, {0.02f, -0.2f}, 0.22f),
          Art(kHeart, {0.38f, 0.24f}, 0.14f).Bobbing()}},
        {kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.3f).Standing(), Art(kJarOfFour, {0.1f, -0.22f}, 0.64f).Standing(),
          Art(kHandPoint, {-0.3f, 0.14f}, 0.3f), Art(kSparkle, {0.3f, 0.3f}, 0.12f).Pulsing()}}}},
      // Evening: Pellido keeps looking at the jar.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.36f).Standing(), PlayerSeated({-0.2f, -0.5f}, 0.5f),
          Art(kJarOfFour, {0.22f, -0.14f}, 0.2f).Standing(), Figure(kThink, {0.06f, -0.14f}, 0.16f),
          Art(kQuestion, {0.1f, 0.1f}, 0.08f).Bobbing()},
         kDusk}}},
  };
}

}  // namespace pellido
