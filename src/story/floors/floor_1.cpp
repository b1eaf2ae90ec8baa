#include "story/floors/floor_1.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

// The bell's panel glows with the news.
constexpr Color kBellGlow = Color::Hex(0xFFE39A);

// --- Before floor 1: the player opens the clinic alone, and the first patient sneezes her way in. Pellido is still
// charging after its calibration run, so it says nothing until the scene after.

const FloorScript& UIScenario_Floor_1_Before::Table() {
  static const FloorScript script{
      .floor = 1,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Play, Fade},
              {Play, Close},
              {Open, AtOnce(0), PlayAction(1), ResetAction(1), PlayAction(2), Close},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Open, PlayAction(0), PlayAction(1), Player(42), Player(43), Player(44), Player(45), Player(46), Fade},
              {Play, Close},
              {Play, Player(48), Player(49)},
          },
  };
  return script;
}

UIScenario_Floor_1_Before::UIScenario_Floor_1_Before() : UIScenario_FloorScript(Table()) {
  SetTextFields({{34, &_Text_34}});
}

std::vector<Page> UIScenario_Floor_1_Before::Pages() {
  return {
      // Morning over Lantern Hill; the shut clinic and its new doctor.
      {Layout::Two,
       {{kTown, {Art(kBirds, {-0.2f, 0.28f}, 0.16f).Bobbing()}},
        {kClinicFront,
         {Art(kPlanks, {0.0f, -0.06f}, 0.42f), PlayerCasual({0.2f, -0.5f}, 0.8f),
          Art(kSuitcase, {0.36f, -0.5f}, 0.2f).Standing()}}}},
      // The door gives; a winter's worth of dust comes out to meet them.
      {Layout::Two,
       {{kClinicFront,
         {PlayerCasual({0.0f, -0.5f}, 0.8f), Art(kDustCloud, {0.02f, 0.05f}, 0.55f).Bobbing(),
          Art(kBurst, {-0.32f, 0.24f}, 0.34f).Pulsing()}},
        {kClinicInside,
         {Art(kCobweb, {-0.4f, 0.34f}, 0.36f), Art(kCobweb, {0.42f, 0.36f}, 0.3f).Flipped(),
          Art(kDustSheet, {0.24f, -0.5f}, 0.5f).Standing(), Art(kDustSheet, {-0.3f, -0.5f}, 0.36f).Standing().Flipped(),
          PlayerCasual({0.0f, -0.5f}, 0.7f), Art(kQuestion, {0.1f, 0.32f}, 0.2f).Bobbing()}}}},
      // Sweeping and scrubbing.
      {Layout::Two,
       {{kClinicInside,
         {PlayerCasual({-0.06f, -0.5f}, 0.78f), Art(kBroom, {0.1f, -0.5f}, 0.7f).Standing().Turned(-14),
          Art(kMotionLines, {0.22f, -0.34f}, 0.3f), Art(kDustCloud, {0.3f, -0.36f}, 0.26f).Bobbing()}},
        {kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.56f).Standing(), Art(kHandWipe, {0.1f, -0.02f}, 0.34f).Moving(Piece::Move::Sway),
          Art(kSparkle, {-0.28f, 0.02f}, 0.2f).Pulsing(), Art(kSparkle, {0.34f, 0.24f}, 0.14f).Pulsing()}}}},
      // The white coat on the hook, and an empty jar on the clean desk.
      {Layout::Two,
       {{kClinicInside, {Player({0.0f, -0.5f}, 0.8f), Art(kSparkle, {0.2f, 0.3f}, 0.18f).Pulsing()}},
        {kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.56f).Standing(), Art(kJar, {0.12f, 0.05f}, 0.34f).Standing(),
          Art(kHandPoint, {-0.3f, 0.1f}, 0.3f), Art(kSparkle, {0.24f, 0.3f}, 0.14f).Pulsing()}}}},
      // Under a sheet in the corner: the old scope console, and Pellido asleep on its charging dock.
      {Layout::Two,
       {{kClinicInside,
         {Art(kConsole, {0.22f, -0.5f}, 0.82f).Standing(), Art(kDustSheet, {0.26f, -0.06f}, 0.5f).Turned(18),
          Player({-0.24f, -0.5f}, 0.8f), Art(kMotionLines, {0.02f, 0.12f}, 0.22f)}},
        {kCloseUp,
         {Art(kDock, {0.0f, -0.5f}, 0.3f).Standing(), Figure(kAsleep, {0.0f, -0.28f}, 0.58f),
          Art(kSleepMark, {0.24f, 0.26f}, 0.26f).Bobbing(), Art(kBatteryLow, {-0.3f, 0.2f}, 0.2f).Pulsing()}}}},
      // Dusk: tea at the desk, and a long day done.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.34f).Standing(), PlayerSeated({0.0f, -0.5f}, 0.48f),
          Art(kTeacup, {0.26f, -0.15f}, 0.08f).Standing(), Art(kSteam, {0.27f, -0.04f}, 0.1f).Bobbing(),
          Art(kJar, {-0.3f, -0.16f}, 0.12f).Standing()},
         kDusk}}},
      // Next morning the sign is turned.
      {Layout::Two,
       {{kClinicFront, {Player({-0.18f, -0.5f}, 0.8f), Art(kSun, {0.36f, 0.3f}, 0.34f).Moving(Piece::Move::Spin)}},
        {kCloseUp,
         {Art(kDoorSign, {0.0f, -0.02f}, 0.82f), Writing(34, {0.0f, -0.08f}, {0.46f, 0.4f}),
          Art(kHandPoint, {0.34f, -0.3f}, 0.34f).Turned(30)}}}},
      // Waiting. Nobody comes... until the bell rings.
      {Layout::Two,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.4f).Standing(), PlayerSeated({0.0f, -0.5f}, 0.56f),
          Art(kClock, {0.34f, 0.22f}, 0.28f)}},
        {kCloseUp,
         {Art(kClock, {-0.2f, 0.0f}, 0.6f), Art(kSleepMark, {0.2f, 0.14f}, 0.34f).Bobbing(),
          Art(kCobweb, {0.42f, 0.34f}, 0.3f).Flipped()}},
        {kCloseUp,
         {Art(kDoorBell, {0.0f, 0.08f}, 0.62f).Moving(Piece::Move::Sway), Art(kDing, {0.0f, 0.06f}, 0.9f).Pulsing()},
         kBellGlow,
         1}}},
      // A flour cloud, and out of it the baker.
      {Layout::Two,
       {{kClinicFront,
         {Art(kFlourCloud, {0.0f, -0.05f}, 0.95f).Pulsing(), Art(kBurst, {0.34f, 0.26f}, 0.36f).Pulsing()}},
        {kClinicInside,
         {Haddie(kHaddieSneeze, {0.0f, -0.5f}, 0.86f), Art(kFlourPuff, {0.2f, 0.26f}, 0.3f).Bobbing()}}}},
      // The examination.
      {Layout::Two,
       {{kClinicInside,
         {Art(kStool, {0.12f, -0.5f}, 0.28f).Standing(), Haddie(kHaddieSneeze, {0.16f, -0.5f}, 0.78f),
          Player({-0.26f, -0.5f}, 0.84f), Art(kThermometer, {-0.04f, 0.06f}, 0.18f).Turned(-30)}},
        {kCloseUp,
         {Haddie(kHaddieSneeze, {0.0f, -0.9f}, 1.5f), Art(kFlourPuff, {0.3f, 0.1f}, 0.36f).Bobbing(),
          Art(kBurst, {-0.32f, 0.26f}, 0.3f).Pulsing()}}}},
      // The console in the corner, and the charge light going green.
      {Layout::Two,
       {{kClinicInside,
         {Art(kConsole, {0.26f, -0.5f}, 0.82f).Standing(), Art(kDock, {-0.02f, -0.5f}, 0.16f).Standing(),
          Figure(kAsleep, {-0.02f, -0.38f}, 0.3f), Player({-0.3f, -0.5f}, 0.84f)}},
        {kCloseUp,
         {Art(kDock, {0.0f, -0.5f}, 0.3f).Standing(), Figure(kAsleep, {0.0f, -0.28f}, 0.58f),
          Art(kBatteryFull, {-0.3f, 0.2f}, 0.22f).Pulsing(), Art(kDing, {-0.3f, 0.2f}, 0.5f).Pulsing()}}}},
      // The scope's eye on the patient, and what its screen shows.
      {Layout::Two,
       {{kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.82f).Standing(), Art(kScopeBeam, {0.06f, 0.02f}, 0.3f),
          Haddie(kHaddieSneeze, {0.32f, -0.5f}, 0.8f)}},
        {kInsideBody,
         {Art(kGermCold, {-0.24f, -0.05f}, 0.3f).Bobbing(), Art(kGermCold, {0.1f, 0.2f}, 0.22f).Bobbing(),
          Art(kBossSneeze, {0.3f, -0.12f}, 0.6f).Pulsing(), Art(kScreenRim, {0.0f, 0.0f}, 1.0f)}}}},
      // Pellido wakes in the scope's beam and shrinks to the size of a germ.
      {Layout::One,
       {{kClinicInside,
         {Art(kConsole, {-0.06f, -0.5f}, 0.56f).Standing(), Art(kShrinkBeam, {0.0f, 0.1f}, 0.6f).Pulsing(),
          Figure(kAwake, {0.0f, 0.1f}, 0.16f), Art(kSparkle, {0.16f, 0.3f}, 0.1f).Pulsing(),
          Art(kSparkle, {-0.18f, 0.22f}, 0.08f).Pulsing()}}}},
      // In through the nose.
      {Layout::One,
       {{kInsideBody,
         {Art(kGermCold, {0.24f, 0.2f}, 0.16f).Bobbing(), Art(kGermCold, {0.34f, -0.1f}, 0.12f).Bobbing(),
          Art(kGermCold, {0.06f, 0.34f}, 0.1f).Bobbing(), Art(kSpeedLines, {-0.2f, -0.1f}, 0.5f),
          Figure(kFlying, {-0.2f, -0.22f}, 0.22f)}}}},
  };
}

// --- After floor 1: the nose is clear, the patient pays in bread, and a paper crane turns up in Pellido's hatch.

const FloorScript& UIScenario_Floor_1_After::Table() {
  static const FloorScript script{
      .floor = 1,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Pellido(0), Player(1), Pellido(2), Close},
              {Open, PlayAction(0), Player(3), Pellido(4), PlayAction(1), Player(5), Player(6), Pellido(7), Close},
              {Play, Player(8), Player(9), Player(10), Player(11), Player(12), Player(13), Player(14), Close},
              {Open, PlayAction(0), Pellido(15), Player(16), Pellido(17), Player(18)},
          },
  };
  return script;
}

UIScenario_Floor_1_After::UIScenario_Floor_1_After() : UIScenario_FloorScript(Table()) {}

std::vector<Page> UIScenario_Floor_1_After::Pages() {
  return {
      // Out of the scope, full size again.
      {Layout::One,
       {{kClinicInside,
         {Art(kConsole, {-0.2f, -0.5f}, 0.56f).Standing(), Art(kShrinkBeam, {0.12f, -0.1f}, 0.5f),
          Figure(kProud, {0.12f, -0.3f}, 0.36f), Art(kSparkle, {0.3f, 0.12f}, 0.1f).Pulsing(),
          Art(kSparkle, {-0.04f, 0.14f}, 0.08f).Pulsing(), Player({-0.36f, -0.5f}, 0.5f)}}}},
      // The cured baker, and her payment.
      {Layout::Two,
       {{kClinicInside,
         {Haddie(kHaddieHappy, {0.2f, -0.5f}, 0.86f), Player({-0.24f, -0.5f}, 0.84f),
          Art(kLoaf, {0.0f, -0.02f}, 0.16f).Turned(-8), Art(kHeart, {0.32f, 0.32f}, 0.14f).Bobbing()}},
        {kClinicFront,
         {Haddie(kHaddieHappy, {0.3f, -0.5f}, 0.6f).Flipped(), Art(kMotionLines, {0.08f, -0.2f}, 0.24f).Flipped(),
          Art(kDing, {-0.04f, 0.24f}, 0.4f).Pulsing()}}}},
      // Evening on the clinic's steps.
      {Layout::One,
       {{kClinicFront,
         {PlayerSitting({-0.08f, -0.5f}, 0.42f), Figure(kIdle, {0.14f, -0.46f}, 0.2f),
          Art(kLoaf, {-0.22f, -0.44f}, 0.07f)},
         kDusk}}},
      // What was in Pellido's hatch.
      {Layout::One,
       {{kCloseUp,
         {Figure(kThink, {-0.18f, -0.5f}, 0.6f), Art(kCrane, {0.18f, 0.06f}, 0.22f).Bobbing(),
          Art(kQuestion, {-0.02f, 0.34f}, 0.12f).Bobbing(), Art(kDesk, {0.2f, -0.5f}, 0.3f).Standing(),
          Art(kJar, {0.3f, -0.2f}, 0.16f).Standing()}}}},
  };
}

}  // namespace pellido
