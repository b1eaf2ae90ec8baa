#include "story/floors/floor_5.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

namespace {

constexpr std::string_view kGarden = "story/backdrops/floor5_garden";
constexpr std::string_view kShed = "story/backdrops/floor5_shed";
constexpr std::string_view kSkin = "story/backdrops/floor5_skin";
constexpr std::string_view kSunset = "story/backdrops/floor5_sunset";
constexpr std::string_view kMaraItchy = "story/cast/floor5_mara_itchy";
constexpr std::string_view kMaraHappy = "story/cast/floor5_mara_happy";
constexpr std::string_view kBush = "story/props/floor5_bush";
constexpr std::string_view kPaste = "story/props/floor5_paste";
constexpr std::string_view kSmear = "story/props/floor5_smear";
constexpr std::string_view kShedFront = "story/props/floor5_shed_front";
constexpr std::string_view kBox = "story/props/floor5_box";
constexpr std::string_view kBoxOpen = "story/props/floor5_box_open";
constexpr std::string_view kLabel = "story/props/floor5_label";
constexpr std::string_view kSign = "story/props/floor5_sign";
constexpr std::string_view kPhoto = "story/props/floor5_photo";
constexpr std::string_view kPhotoBack = "story/props/floor5_photo_back";
constexpr std::string_view kThorns = "story/props/floor5_thorns";
constexpr std::string_view kQueen = "story/props/floor5_queen";
constexpr std::string_view kJarOfFour = "story/props/floor4_jar";
constexpr std::string_view kJarOfFive = "story/props/floor5_jar";

// A shape glimpsed for a moment, and a photograph's warm age.
constexpr Color kShadowed = Color::Hex(0x6A5A8C);
constexpr Color kOldPhoto = Color::Hex(0xF6E2C0);
// Paste on a sleeve, which a worried robot takes for a rash.
constexpr Color kBlotchy = Color::Hex(0xFFC2C2);

}  // namespace

// --- Before floor 5: Pellido puzzles over its jar; Mara hugged the wrong bush, and Pellido sees the rash spread.

const FloorScript& UIScenario_Floor_5_Before::Table() {
  static const FloorScript script{
      .floor = 5,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Player(3), Pellido(4, ePellidoEmotion::Think), Player(5), Player(6), Pellido(7), Player(8),
               Pellido(9), Player(10), Pellido(11), Player(12), Close},
              {Open, PlayAction(0), Player(13), PlayAction(1), Player(16), PlayAction(2),
               Pellido(18, ePellidoEmotion::Shock_00), Fade},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Open, PlayAction(0), Player(31), Close},
              {Open, AtOnce(0), Pellido(32), Pellido(33), Pellido(34), Player(35), Close},
              {Open, PlayAction(0), Player(37), PlayAction(1), Player(39), Close},
              {Play, Close},
              {Open, PlayAction(0), Player(44), PlayAction(1), Player(46), PlayAction(2), Close},
              {Open, AtOnce(0), PlayAction(1), Player(52), ResetAction(1), PlayAction(2), Player(59), Close},
              {Open, PlayAction(0), Player(63), PlayAction(1), Player(65), PlayAction(2)},
          },
  };
  return script;
}

UIScenario_Floor_5_Before::UIScenario_Floor_5_Before() : UIScenario_FloorScript(Table()) {}

std::vector<Page> UIScenario_Floor_5_Before::Pages() {
  return {
      // A morning spent staring at the jar.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.36f).Standing(), PlayerSeated({-0.24f, -0.5f}, 0.5f),
          Art(kJarOfFour, {0.2f, -0.14f}, 0.22f).Standing(), Figure(kThink, {0.36f, -0.14f}, 0.16f),
          Art(kQuestion, {0.4f, 0.1f}, 0.1f).Bobbing(), Art(kSun, {-0.36f, 0.34f}, 0.2f).Moving(Piece::Move::Spin)}}}},
      // Mara at the door, the bush she hugged, and what Pellido sees on the Doctor's arm.
      {Layout::Three,
       {{kClinicFront,
         {Art(kMaraItchy, {0.12f, -0.5f}, 0.9f).Standing(), Art(kMotionLines, {0.32f, 0.0f}, 0.26f),
          Player({-0.34f, -0.5f}, 1.0f)}},
        {kGarden,
         {Art(kBush, {-0.2f, -0.5f}, 0.74f).Standing(), Art(kMaraItchy, {0.06f, -0.5f}, 0.86f).Standing(),
          Art(kHeart, {-0.06f, 0.3f}, 0.2f).Bobbing(), Art(kQuestion, {0.34f, 0.2f}, 0.26f).Bobbing()}},
        {kCloseUp,
         {Art(kHandPoint, {-0.2f, -0.04f}, 0.6f), Art(kSmear, {-0.06f, -0.02f}, 0.16f).Tinted(kBlotchy),
          Figure(kShocked, {0.3f, -0.5f}, 0.8f), Art(kExclaim, {0.44f, 0.3f}, 0.26f).Bobbing()}}}},
      // One wipe: it comes off.
      {Layout::One,
       {{kCloseUp,
         {Art(kHandWipe, {-0.04f, 0.02f}, 0.4f).Moving(Piece::Move::Sway), Art(kSmear, {0.02f, 0.0f}, 0.12f),
          Art(kPaste, {0.3f, -0.5f}, 0.34f).Standing(), Art(kMotionLines, {-0.3f, 0.06f}, 0.2f)}}}},
      // Pellido, very still.
      {Layout::One,
       {{kCloseUp,
         {Figure(kThink, {0.0f, -0.5f}, 0.7f), Art(kSweat, {0.2f, 0.24f}, 0.16f).Bobbing(),
          Art(kSweat, {-0.18f, 0.16f}, 0.12f).Bobbing()}}}},
      // Mara laughs until she scratches.
      {Layout::One,
       {{kClinicInside,
         {Art(kMaraItchy, {0.2f, -0.5f}, 0.8f).Standing(), Art(kMusicNotes, {0.36f, 0.28f}, 0.2f).Bobbing(),
          Player({-0.3f, -0.5f}, 0.84f), Figure(kIdle, {-0.02f, -0.5f}, 0.22f),
          Art(kSweat, {0.04f, -0.16f}, 0.07f).Bobbing()}}}},
      // Flour paste, from gluing the festival posters.
      {Layout::One,
       {{kCloseUp,
         {Art(kPaste, {-0.08f, -0.5f}, 0.66f).Standing(), Art(kHandPoint, {0.3f, 0.1f}, 0.3f).Turned(20),
          Art(kPoster, {0.34f, -0.2f}, 0.4f).Turned(8)}}}},
      // The correction, logged with dignity.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.1f, -0.5f}, 0.36f).Standing(), Figure(kProud, {0.1f, -0.14f}, 0.26f),
          Art(kSparkle, {0.26f, 0.16f}, 0.1f).Pulsing(), Player({-0.34f, -0.5f}, 0.8f)}}}},
      // The real rash, and the thorns the scope finds in it.
      {Layout::Two,
       {{kClinicInside,
         {Art(kStool, {0.2f, -0.5f}, 0.26f).Standing(), Art(kMaraItchy, {0.2f, -0.56f}, 0.82f).Standing(),
          Art(kScopeBeam, {-0.06f, 0.04f}, 0.26f), Figure(kIdle, {-0.3f, -0.1f}, 0.26f)}},
        {kSkin, {Art(kThorns, {0.0f, -0.12f}, 0.3f).Bobbing(), Art(kScreenRim, {0.0f, 0.0f}, 1.0f)}}}},
      // The scope console warms up.
      {Layout::One,
       {{kClinicInside,
         {Art(kConsole, {0.2f, -0.5f}, 0.7f).Standing(), Player({-0.14f, -0.5f}, 0.82f),
          Figure(kIdle, {0.42f, -0.5f}, 0.18f), Art(kMaraItchy, {-0.4f, -0.5f}, 0.56f).Standing()}}}},
      // Down into the skin, which grows like a garden, and thorns that fly.
      {Layout::Three,
       {{kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.9f).Standing(), Art(kShrinkBeam, {0.12f, 0.06f}, 0.9f).Pulsing(),
          Figure(kIdle, {0.12f, -0.06f}, 0.28f)}},
        {kSkin,
         {Figure(kFlying, {-0.24f, -0.2f}, 0.4f), Art(kSpeedLines, {-0.38f, -0.1f}, 0.3f),
          Art(kSparkle, {0.3f, 0.2f}, 0.14f).Pulsing()}},
        {kSkin,
         {Art(kThorns, {0.2f, 0.1f}, 0.3f).Turned(-20), Art(kSpeedLines, {0.0f, 0.1f}, 0.3f),
          Figure(kShocked, {-0.26f, -0.36f}, 0.44f)}}}},
      // A crowned shadow watching, there and gone.
      {Layout::Two,
       {{kSkin, {Figure(kFlying, {0.0f, -0.3f}, 0.36f), Art(kSpeedLines, {-0.2f, -0.1f}, 0.3f)}},
        {kSkin,
         {Art(kQueen, {0.2f, -0.5f}, 0.96f).Standing().Tinted(kShadowed), Figure(kThink, {-0.3f, -0.4f}, 0.34f)}},
        {kSkin,
         {Figure(kThink, {-0.3f, -0.4f}, 0.34f), Art(kQuestion, {-0.16f, 0.14f}, 0.18f).Bobbing(),
          Art(kDustCloud, {0.2f, -0.2f}, 0.3f).Bobbing()},
         kWhite,
         1}}},
      // The little ones march; their queen arrives; Pellido squares up.
      {Layout::Three,
       {{kSkin, {Art(kThorns, {0.1f, -0.1f}, 0.46f).Bobbing(), Art(kMotionLines, {-0.34f, -0.1f}, 0.3f)}},
        {kSkin, {Art(kQueen, {0.14f, -0.56f}, 1.1f).Standing().Pulsing(), Art(kBurst, {-0.3f, 0.2f}, 0.34f).Pulsing()}},
        {kSkin,
         {Art(kQueen, {0.3f, -0.5f}, 0.7f).Standing(), Figure(kFlying, {-0.22f, -0.3f}, 0.4f),
          Art(kSparkle, {0.0f, 0.2f}, 0.16f).Pulsing(), Art(kSpeedLines, {-0.4f, 0.0f}, 0.24f)}}}},
  };
}

// --- After floor 5: the rash is gone; in Mara's shed waits Dr. Oriel's old box, and in it a photograph.

const FloorScript& UIScenario_Floor_5_After::Table() {
  static const FloorScript script{
      .floor = 5,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Player(0), Pellido(1), Player(2), Close},
              {Play, Player(4), Close},
              {Play, Player(9), Pellido(10), Player(11), Close},
              {Open, PlayAction(0), PlayAction(1), Player(14), PlayAction(2), Close},
              {Play, Close},
              {Open, PlayAction(0), AtOnce(1), PlayAction(2), Close},
              {Play, Pellido(37), Player(38), Close},
              {Play, Close},
              {Play, Player(43), Close},
              {Open, PlayAction(0), Player(47), PlayAction(1), Pellido(49), Player(50), Player(51), PlayAction(2),
               Close},
              {Open, PlayAction(0), Player(56), PlayAction(1), Close},
              {Open, PlayAction(0), Player(59), PlayAction(1), Player(61), Close},
              {Play, Close},
              {Play, Pellido(72), Close},
              {Play, Player(77)},
          },
  };
  return script;
}

UIScenario_Floor_5_After::UIScenario_Floor_5_After() : UIScenario_FloorScript(Table()) {
  SetTextFields({{5, &_Text_05}, {39, &_Text_39}, {52, &_Text_52}, {71, &_Text_71}, {74, &_Text_74}});
}

std::vector<Page> UIScenario_Floor_5_After::Pages() {
  return {
      // No more itching.
      {Layout::One,
       {{kClinicInside,
         {Art(kMaraHappy, {0.2f, -0.5f}, 0.8f).Standing(), Figure(kProud, {-0.12f, -0.5f}, 0.3f),
          Art(kSparkle, {0.0f, 0.0f}, 0.1f).Pulsing(), Player({-0.38f, -0.5f}, 0.84f),
          Art(kHeart, {0.34f, 0.32f}, 0.12f).Bobbing()}}}},
      // Mara waves them up the hill to her garden.
      {Layout::One,
       {{kTown,
         {Art(kMaraHappy, {0.14f, -0.5f}, 0.62f).Standing(), Player({-0.3f, -0.5f}, 0.64f),
          Figure(kIdle, {-0.1f, -0.5f}, 0.16f), Art(kBirds, {0.3f, 0.3f}, 0.14f)}}}},
      // The gate, and the bush, now on Pellido's list.
      {Layout::Two,
       {{kGarden,
         {Art(kSign, {0.0f, -0.1f}, 0.62f), Writing(5, {0.0f, -0.02f}, {0.62f, 0.3f}),
          Art(kBirds, {0.32f, 0.34f}, 0.14f)}},
        {kGarden,
         {Art(kBush, {0.26f, -0.5f}, 0.6f).Standing(), Figure(kShocked, {-0.06f, -0.5f}, 0.3f),
          Art(kExclaim, {0.0f, -0.06f}, 0.14f).Bobbing(), Player({-0.34f, -0.5f}, 0.9f)}}}},
      // The old shed creaks open on a cloud of dust.
      {Layout::Three,
       {{kGarden,
         {Art(kShedFront, {0.18f, -0.5f}, 0.96f).Standing(), Player({-0.3f, -0.5f}, 0.96f),
          Art(kMotionLines, {-0.08f, -0.1f}, 0.24f)}},
        {kShed, {Art(kDustCloud, {0.0f, -0.04f}, 0.8f).Bobbing(), Art(kBurst, {0.32f, 0.22f}, 0.34f).Pulsing()}},
        {kShed,
         {Figure(kThink, {-0.1f, -0.5f}, 0.6f), Art(kDustCloud, {0.22f, -0.1f}, 0.5f).Bobbing(),
          Art(kSweat, {0.04f, 0.24f}, 0.16f).Bobbing(), Art(kCobweb, {0.42f, 0.32f}, 0.3f).Flipped()}}}},
      // Under the shelves, a box.
      {Layout::One,
       {{kShed,
         {Art(kBox, {0.18f, -0.5f}, 0.3f).Standing(), Player({-0.24f, -0.5f}, 0.72f),
          Art(kSparkle, {0.26f, -0.1f}, 0.08f).Pulsing(), Art(kCobweb, {-0.42f, 0.34f}, 0.26f)}}}},
      // The lid comes up.
      {Layout::WideTwo,
       {{kCloseUp,
         {Art(kBox, {0.0f, -0.5f}, 0.7f).Standing(), Art(kHandPoint, {-0.3f, 0.16f}, 0.34f).Turned(-20),
          Art(kDustCloud, {0.3f, 0.2f}, 0.3f).Bobbing()}},
        {kCloseUp, {Art(kSparkle, {0.0f, 0.0f}, 0.5f).Pulsing(), Art(kBurst, {0.0f, 0.0f}, 0.8f).Pulsing()}},
        {kCloseUp, {Art(kBoxOpen, {0.0f, -0.46f}, 0.8f).Standing()}}}},
      // The clinic's lantern stamp.
      {Layout::One,
       {{kCloseUp,
         {Art(kBox, {0.16f, -0.5f}, 0.7f).Standing(), Figure(kThink, {-0.3f, -0.5f}, 0.46f),
          Art(kHandPoint, {-0.02f, 0.06f}, 0.2f).Turned(-30), Art(kExclaim, {-0.2f, 0.3f}, 0.12f).Bobbing()}}}},
      // The label on the box.
      {Layout::One,
       {{kCloseUp,
         {Art(kLabel, {0.0f, 0.0f}, 0.24f).Turned(-3), Writing(39, {0.04f, 0.0f}, {0.64f, 0.18f}),
          Art(kHandPoint, {0.36f, -0.3f}, 0.26f)}}}},
      // A photograph, face down.
      {Layout::One,
       {{kCloseUp,
         {Art(kBoxOpen, {0.0f, -0.5f}, 0.5f).Standing(), Art(kPhotoBack, {0.1f, 0.2f}, 0.34f).Turned(8),
          Art(kHandPoint, {0.34f, 0.26f}, 0.24f).Turned(20)}}}},
      // Turned over: Dr. Oriel, a child from behind, and a little robot with a round visor.
      {Layout::Three,
       {{kCloseUp, {Art(kPhoto, {0.0f, 0.0f}, 0.94f).Tinted(kOldPhoto)}},
        {kCloseUp, {Art(kPhoto, {0.06f, 0.46f}, 2.6f).Tinted(kOldPhoto), Art(kSparkle, {0.3f, 0.3f}, 0.2f).Pulsing()}},
        {kShed,
         {Figure(kShocked, {0.0f, -0.5f}, 0.9f), Art(kExclaim, {0.2f, 0.3f}, 0.24f).Bobbing(),
          Art(kPhoto, {-0.34f, -0.1f}, 0.5f).Turned(-10).Tinted(kOldPhoto)}}}},
      // On the back, in a doctor's hand; and the child, who never turns round.
      {Layout::Two,
       {{kCloseUp, {Art(kPhotoBack, {0.0f, 0.0f}, 0.9f), Writing(52, {0.0f, 0.0f}, {0.5f, 0.5f})}},
        {kCloseUp, {Art(kPhoto, {0.24f, 0.1f}, 2.2f).Tinted(kOldPhoto), Art(kQuestion, {0.38f, 0.3f}, 0.2f)}}}},
      // Into the coat pocket. Mara never knew the child.
      {Layout::Two,
       {{kShed,
         {Player({0.0f, -0.5f}, 0.96f), Art(kPhoto, {0.12f, -0.02f}, 0.16f).Turned(14).Tinted(kOldPhoto),
          Figure(kThink, {0.3f, -0.5f}, 0.26f)}},
        {kGarden,
         {Art(kMaraHappy, {0.16f, -0.5f}, 0.86f).Standing(), Art(kTeacup, {-0.06f, -0.06f}, 0.1f),
          Art(kSteam, {-0.05f, 0.06f}, 0.12f).Bobbing(), Player({-0.34f, -0.5f}, 0.9f)}}}},
      // Down Lantern Hill at sunset, the box under one arm.
      {Layout::One,
       {{kSunset,
         {Player({-0.06f, -0.5f}, 0.62f), Art(kBox, {0.06f, -0.26f}, 0.12f).Standing(),
          Figure(kFlying, {0.18f, -0.12f}, 0.16f), Art(kBirds, {0.3f, 0.34f}, 0.12f)}}}},
      // That night, the photograph beside the jar.
      {Layout::One,
       {{kClinicInside,
         {Writing(71, {0.0f, 0.38f}, {0.8f, 0.14f}, true), Art(kDesk, {0.0f, -0.5f}, 0.36f).Standing(),
          Art(kJarOfFive, {0.16f, -0.14f}, 0.22f).Standing(), Figure(kIdle, {-0.04f, -0.14f}, 0.16f),
          Art(kLantern, {-0.36f, 0.08f}, 0.18f).Bobbing(), Art(kHeart, {0.0f, 0.08f}, 0.08f).Bobbing()},
         kNight}}},
      // The jar gets a label.
      {Layout::One,
       {{kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.3f).Standing(), Art(kJarOfFive, {0.0f, -0.24f}, 0.72f).Standing(),
          Art(kLabel, {0.0f, -0.02f}, 0.12f).Turned(-4), Writing(74, {0.02f, -0.02f}, {0.34f, 0.08f}),
          Art(kSparkle, {0.3f, 0.3f}, 0.12f).Pulsing()},
         kNight}}},
  };
}

}  // namespace pellido
