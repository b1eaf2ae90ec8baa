#include "story/floors/floor_7.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

namespace {

constexpr std::string_view kMouth = "story/backdrops/floor7_mouth";
constexpr std::string_view kMemory = "story/backdrops/floor7_memory";
constexpr std::string_view kOrielSwollen = "story/cast/floor7_oriel_swollen";
constexpr std::string_view kOrielHatOff = "story/cast/floor7_oriel_hatoff";
constexpr std::string_view kOrielWell = "story/cast/floor7_oriel_well";
constexpr std::string_view kOrielYoung = "story/cast/floor7_oriel_young";
constexpr std::string_view kChild = "story/cast/floor7_child_back";
constexpr std::string_view kToffeeJar = "story/props/floor7_toffee_jar";
constexpr std::string_view kTooth = "story/props/floor7_tooth";
constexpr std::string_view kCrusher = "story/props/floor7_crusher";
constexpr std::string_view kFragments = "story/props/floor7_fragments";
constexpr std::string_view kJarOfSix = "story/props/floor6_jar";
constexpr std::string_view kJarAglow = "story/props/floor7_jar";
constexpr std::string_view kPhoto = "story/props/floor5_photo";
// The town's people, come to see the clinic open.
constexpr std::string_view kTwins = "story/cast/floor4_twins_happy";
constexpr std::string_view kMara = "story/cast/floor5_mara_happy";
constexpr std::string_view kLio = "story/cast/floor6_lio_happy";

constexpr std::string_view kOpenBanner = "Story/Floor7_Banner";
// Memories are drawn in a warm, faded light; the photograph too.
constexpr Color kRemembered = Color::Hex(0xF3D7A8);
constexpr Color kDawn = Color::Hex(0xFFD8B8);

}  // namespace

// --- Before floor 7: a sleepless night over the full jar, and at dawn a patient with a toffee jar and a swollen
// cheek, who knows the clinic better than anyone. It is Dr. Oriel.

const FloorScript& UIScenario_Floor_7_Before::Table() {
  static const FloorScript script{
      .floor = 7,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Close},
              {Play, Player(0), Player(1), Close},
              {Play, Pellido(3), Pellido(4), Player(5), Pellido(6), Player(7), Pellido(8), Player(9), Close},
              {Play, Pellido(12), Player(13), Player(14), Pellido(15), Player(16), Close},
              {Open, AtOnce(0), Pellido(17), Player(18), Close},
              {Open, AtOnce(0), Player(19), Player(20), Pellido(21, ePellidoEmotion::Proud),
               Pellido(22, ePellidoEmotion::Proud), Player(23), Player(24), Close},
              {Open, PlayAction(0), PlayAction(1), Player(27), PlayAction(2), Player(30), Close},
              {Play, Fade},
              {Play, Player(33), Close},
              {Open, PlayAction(0), Player(34), PlayAction(1), Player(35), Close},
              {Open, PlayAction(0), Player(36), Pellido(37), Player(38), Pellido(39, ePellidoEmotion::Think),
               Pellido(40, ePellidoEmotion::Think), PlayAction(1), Player(41), Pellido(42), Close},
              {Play, Player(43)},
          },
  };
  return script;
}

UIScenario_Floor_7_Before::UIScenario_Floor_7_Before() : UIScenario_FloorScript(Table()) {
  SetTextFields({{26, &_Text_26}});
}

std::vector<Page> UIScenario_Floor_7_Before::Pages() {
  return {
      // Night over the clinic; one lamp still lit.
      {Layout::One,
       {{kClinicFront,
         {Art(kLantern, {0.0f, 0.14f}, 0.2f).Pulsing(), Art(kSleepMark, {-0.3f, 0.3f}, 0.14f).Bobbing()},
         kNight}}},
      // The Doctor awake at the desk, the photograph in hand.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.36f).Standing(), PlayerSeated({-0.14f, -0.5f}, 0.5f),
          Art(kPhoto, {0.06f, -0.08f}, 0.1f).Turned(-12).Tinted(kRemembered),
          Art(kJarOfSix, {0.28f, -0.14f}, 0.22f).Standing(), Art(kDock, {0.42f, -0.14f}, 0.06f).Standing(),
          Figure(kIdle, {0.42f, -0.1f}, 0.12f)},
         kNight}}},
      // Pellido, who does not sleep, and the gap in sector seven.
      {Layout::One,
       {{kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.3f).Standing(), Figure(kThink, {-0.2f, -0.24f}, 0.56f),
          Art(kJarOfSix, {0.24f, -0.24f}, 0.5f).Standing(), Art(kQuestion, {-0.04f, 0.32f}, 0.14f).Bobbing()},
         kNight}}},
      // A crane, a lullaby, a drawing, a name, a photograph, a tag.
      {Layout::One,
       {{kCloseUp,
         {Art(kJarOfSix, {0.1f, -0.5f}, 0.9f).Standing(), Figure(kIdle, {-0.34f, -0.5f}, 0.4f),
          Art(kSparkle, {0.36f, 0.3f}, 0.12f).Pulsing(), Art(kSparkle, {-0.1f, 0.2f}, 0.08f).Pulsing()},
         kNight}}},
      // Knocking, at 6:02 in the morning.
      {Layout::One,
       {{kClinicInside,
         {Art(kBurst, {0.3f, 0.1f}, 0.36f).Pulsing(), Art(kClock, {-0.3f, 0.26f}, 0.2f),
          Figure(kShocked, {-0.1f, -0.5f}, 0.2f), Art(kExclaim, {-0.06f, -0.18f}, 0.1f).Bobbing(),
          PlayerSeated({-0.34f, -0.5f}, 0.44f)},
         kDawn}}},
      // An old man at the door: a swollen cheek, a scarf, a jar of toffees.
      {Layout::One,
       {{kClinicFront,
         {Art(kOrielSwollen, {0.2f, -0.5f}, 0.66f).Standing(), Player({-0.3f, -0.5f}, 0.7f),
          Figure(kProud, {-0.04f, -0.5f}, 0.18f), Art(kSparkle, {0.04f, -0.22f}, 0.06f).Pulsing(),
          Art(kSun, {0.38f, 0.32f}, 0.2f).Moving(Piece::Move::Spin)}}}},
      // On the bench; the label on his jar; and the look he gives the old console.
      {Layout::Three,
       {{kClinicInside,
         {Art(kStool, {0.16f, -0.5f}, 0.3f).Standing(), Art(kOrielSwollen, {0.16f, -0.56f}, 0.96f).Standing(),
          Player({-0.34f, -0.5f}, 1.1f)}},
        {kCloseUp,
         {Art(kToffeeJar, {-0.2f, -0.5f}, 0.96f).Standing(), Writing(26, {0.22f, 0.06f}, {0.4f, 0.4f}, true),
          Art(kSparkle, {0.42f, 0.36f}, 0.14f).Pulsing()}},
        {kClinicInside,
         {Art(kConsole, {-0.28f, -0.5f}, 0.9f).Standing(), Art(kOrielSwollen, {0.22f, -0.5f}, 0.92f).Standing(),
          Art(kHeart, {0.0f, 0.24f}, 0.2f).Bobbing()}}}},
      // He takes off his hat.
      {Layout::One,
       {{kClinicInside,
         {Art(kOrielHatOff, {0.14f, -0.5f}, 0.78f).Standing(), Figure(kShocked, {-0.2f, -0.5f}, 0.26f),
          Art(kExclaim, {-0.16f, 0.0f}, 0.14f).Bobbing(), Art(kBurst, {0.32f, 0.3f}, 0.24f).Pulsing()}}}},
      // The face in the photograph, older.
      {Layout::Two,
       {{kCloseUp, {Art(kPhoto, {0.0f, 0.0f}, 0.9f).Tinted(kRemembered)}},
        {kCloseUp, {Art(kOrielHatOff, {0.0f, -1.2f}, 2.2f).Standing(), Art(kSparkle, {0.36f, 0.3f}, 0.14f)}}}},
      // Tooth first: into the chair.
      {Layout::Two,
       {{kCloseUp,
         {Art(kOrielSwollen, {0.0f, -1.2f}, 2.2f).Standing(), Art(kBurst, {0.32f, 0.2f}, 0.3f).Pulsing(),
          Art(kSweat, {-0.3f, 0.26f}, 0.16f).Bobbing()}},
        {kClinicInside,
         {Art(kConsole, {0.3f, -0.5f}, 0.8f).Standing(), Art(kStool, {-0.1f, -0.5f}, 0.26f).Standing(),
          Art(kOrielSwollen, {-0.1f, -0.54f}, 0.8f).Standing(), Player({0.46f, -0.5f}, 0.9f)}}}},
      // He smiles at Pellido like an old friend; then the beam.
      {Layout::Two,
       {{kClinicInside,
         {Art(kOrielHatOff, {0.2f, -0.5f}, 0.9f).Standing(), Figure(kThink, {-0.2f, -0.26f}, 0.36f),
          Art(kHeart, {0.02f, 0.26f}, 0.14f).Bobbing(), Art(kQuestion, {-0.3f, 0.2f}, 0.14f).Bobbing()}},
        {kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.7f).Standing(), Art(kShrinkBeam, {0.12f, 0.08f}, 0.7f).Pulsing(),
          Figure(kIdle, {0.12f, 0.0f}, 0.2f), Art(kOrielHatOff, {0.38f, -0.5f}, 0.64f).Standing()}}}},
      // Inside his mouth: toffee, a bad molar, and a germ with a hammer.
      {Layout::One,
       {{kMouth,
         {Art(kTooth, {-0.16f, -0.36f}, 0.46f).Standing(), Art(kCrusher, {0.2f, -0.2f}, 0.4f).Standing().Pulsing(),
          Figure(kFlying, {-0.34f, 0.06f}, 0.18f), Art(kBurst, {0.04f, 0.14f}, 0.18f).Pulsing(),
          Art(kSpeedLines, {-0.4f, 0.2f}, 0.18f)}}}},
  };
}

// --- After floor 7: Oriel built Pellido for this clinic, and the child who named it was the Doctor. Pellido
// registers its first patient, and the clinic opens.

const FloorScript& UIScenario_Floor_7_After::Table() {
  static const FloorScript script{
      .floor = 7,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Close},
              {Play, Player(0), Close},
              {Play, Close},
              {Play, Pellido(7), Player(8), Close},
              {Play, Player(13), Close},
              {Play, Pellido(18), Player(19)},
              {Open, AtOnce(0), Banner},
          },
  };
  return script;
}

UIScenario_Floor_7_After::UIScenario_Floor_7_After() : UIScenario_FloorScript(Table()) {
  SetTextFields({{4, &_Text_04}, {9, &_Text_09}, {15, &_Text_15}});
}

std::vector<Page> UIScenario_Floor_7_After::Pages() {
  return {
      // The swelling gone, the toffees shared.
      {Layout::One,
       {{kClinicInside,
         {Art(kOrielWell, {0.2f, -0.5f}, 0.8f).Standing(), Art(kToffeeJar, {-0.08f, -0.5f}, 0.2f).Standing(),
          Figure(kProud, {-0.3f, -0.5f}, 0.3f), Art(kSparkle, {0.0f, 0.1f}, 0.1f).Pulsing(),
          Art(kSparkle, {0.36f, 0.3f}, 0.12f).Pulsing()}}}},
      // Here, at this desk, he built a little robot.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.04f, -0.5f}, 0.36f).Standing(), Art(kOrielWell, {0.3f, -0.5f}, 0.78f).Standing(),
          Figure(kIdle, {0.04f, -0.14f}, 0.18f), Player({-0.32f, -0.5f}, 0.84f),
          Art(kPhoto, {-0.1f, -0.06f}, 0.1f).Turned(8).Tinted(kRemembered)}}}},
      // Sector seven, restoring: the six fragments fall into place.
      {Layout::One,
       {{kMemory,
         {Art(kFragments, {0.0f, -0.06f}, 0.66f).Moving(Piece::Move::Spin),
          Writing(4, {0.0f, 0.38f}, {0.8f, 0.14f}, true)}}}},
      // What it remembers: a young Dr. Oriel at his workbench, and a child who came every day to watch.
      {Layout::One,
       {{kMemory,
         {Art(kOrielYoung, {0.28f, -0.5f}, 0.62f).Standing().Tinted(kRemembered),
          Art(kDesk, {0.04f, -0.5f}, 0.36f).Standing().Tinted(kRemembered), Figure(kIdle, {0.04f, -0.14f}, 0.2f),
          Art(kSparkle, {0.16f, 0.04f}, 0.08f).Pulsing(), Art(kChild, {-0.34f, -0.5f}, 0.46f).Standing(),
          Art(kQuestion, {-0.3f, 0.0f}, 0.1f).Bobbing()}}}},
      // The first patient: a scraped knee, and a name that came out wrong.
      {Layout::One,
       {{kMemory,
         {Writing(9, {0.0f, 0.38f}, {0.86f, 0.14f}, true), Art(kChild, {-0.14f, -0.5f}, 0.6f).Standing(),
          Figure(kProud, {0.2f, -0.5f}, 0.3f), Art(kHeart, {0.04f, 0.1f}, 0.12f).Bobbing()}}}},
      // Registered, very formally.
      {Layout::One,
       {{kClinicInside,
         {Writing(15, {0.0f, 0.38f}, {0.86f, 0.14f}, true), Art(kDesk, {0.16f, -0.5f}, 0.36f).Standing(),
          Figure(kProud, {0.16f, -0.14f}, 0.28f), Art(kSparkle, {0.32f, 0.14f}, 0.1f).Pulsing(),
          Art(kJarAglow, {0.4f, -0.14f}, 0.16f).Standing(), Player({-0.26f, -0.5f}, 0.84f)}}}},
      // Little Lantern Clinic: open. The whole hill comes to see.
      {Layout::One,
       {{.backdrop = kClinicFront,
         .pieces = {Art(kTwins, {-0.36f, -0.5f}, 0.3f).Standing(), Art(kMara, {0.38f, -0.5f}, 0.36f).Standing(),
                    Art(kLio, {0.22f, -0.5f}, 0.34f).Standing(), Art(kHaddieHappy, {-0.2f, -0.5f}, 0.36f).Standing(),
                    Art(kOrielWell, {0.04f, -0.5f}, 0.38f).Standing(), Player({-0.06f, -0.5f}, 0.36f),
                    Figure(kFlying, {-0.3f, 0.18f}, 0.12f), Art(kBirds, {-0.3f, 0.34f}, 0.1f),
                    Art(kSun, {0.38f, 0.36f}, 0.16f).Moving(Piece::Move::Spin)},
         .banner = kOpenBanner}}},
  };
}

}  // namespace pellido
