/*
 * Lays out the two comic scenes around floor 3 as data, with no drawing or timing code here. Each
 * scene class has two parallel lists: a script table, whose rows give the steps and spoken line
 * numbers, and a list of pages, whose panels give the pictures. The two meet only by position, so
 * the first row goes with the first page and so on down. The constructors hand the table to the
 * shared base class, and the first scene also binds the two lines that appear as writing inside
 * its art.
 */
#include "story/floors/floor_3.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

// --- Before floor 3: a week of rain, a postman with a fever, and Pellido's own cooling plan.

const FloorScript& UIScenario_Floor_3_Before::Table() {
  static const FloorScript script{
      .floor = 3,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Close},
              {Play, Player(7), Pellido(8), Player(9), Close},
              {Play, Player(11), Player(12), Player(13), Close},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Play, Player(29), Close},
              {Open, AtOnce(0), Player(30), Close},
              {Play, Fade},
              {Open, AtOnce(0), Player(31), Player(32), PlayAction(1), Close},
              {Play, Close},
              {Open, AtOnce(0), Player(36), PlayAction(1), Close},
              {Play, Close},
              {Play, Player(45), Player(46), Close},
              {Open, AtOnce(0), Player(47), Player(48), Pellido(49, ePellidoEmotion::Proud),
               Pellido(50, ePellidoEmotion::Proud), Pellido(51, ePellidoEmotion::Proud)},
          },
  };
  // The reference stays good after the call because the table is static; a plain local here would
  // leave the caller with a dangling reference.
  return script;
}

// Table() runs before the base class is constructed, so it must not depend on anything held in
// this object.
UIScenario_Floor_3_Before::UIScenario_Floor_3_Before() : UIScenario_FloorScript(Table()) {
  SetTextFields({{28, &_Text_28}, {34, &_Text_34}});
}

// Builds a fresh list on each call and returns it by value, so a caller can change its copy
// without touching the scene. The order of pages is the order of rows in Table().
std::vector<Page> UIScenario_Floor_3_Before::Pages() {
  return {
      // Rain on Lantern Hill, and the postman on his round all the same.
      {Layout::Two,
       {{kTown, {Art(kRainFall, {0.0f, 0.0f}, 1.2f)}, kRain},
        {kTown, {Person(kGusRain, {0.06f, -0.5f}, 0.86f), Art(kRainFall, {0.0f, 0.0f}, 1.2f)}, kRain}}},
      // A wet day at the clinic.
      {Layout::One,
       {{kClinicInside,
         {Art(kRainFall, {-0.28f, 0.16f}, 0.3f), Art(kDesk, {0.08f, -0.5f}, 0.34f).Standing(),
          Art(kJar, {0.24f, -0.16f}, 0.14f).Standing(), Art(kCrane, {0.24f, -0.1f}, 0.05f),
          PlayerSeated({0.0f, -0.5f}, 0.44f), Figure(kIdle, {-0.3f, -0.5f}, 0.2f)},
         kRain}}},
      // A soggy letter through the slot.
      {Layout::Two,
       {{kClinicInside,
         {Art(kLetter, {0.0f, 0.0f}, 0.3f).Turned(-12).Bobbing(), Art(kMotionLines, {0.0f, 0.26f}, 0.2f).Turned(90),
          Art(kSweat, {0.14f, -0.1f}, 0.12f)}},
        {kClinicInside, {Player({0.0f, -0.5f}, 0.86f), Art(kQuestion, {0.2f, 0.3f}, 0.2f).Bobbing()}}}},
      // The postman on the step, steaming.
      {Layout::One,
       {{kClinicFront,
         {Person(kGusSick, {0.0f, -0.5f}, 0.42f).Turned(-6), Art(kSteam, {0.08f, 0.14f}, 0.14f).Bobbing(),
          Art(kRainFall, {0.0f, 0.0f}, 1.1f)},
         kRain}}},
      // Helped inside.
      {Layout::One,
       {{kClinicInside,
         {Person(kGusSick, {0.14f, -0.5f}, 0.44f).Turned(-8), Player({-0.16f, -0.5f}, 0.46f),
          Art(kSweat, {0.26f, 0.06f}, 0.06f).Bobbing()}}}},
      // On the bed, with his bag.
      {Layout::Two,
       {{kClinicInside,
         {Art(kBed, {0.0f, -0.5f}, 0.5f).Standing(), Person(kGusSick, {-0.06f, -0.3f}, 0.56f).Turned(70),
          Art(kSteam, {-0.24f, 0.1f}, 0.26f).Bobbing()}},
        {kCloseUp,
         {Art(kMailbag, {0.0f, -0.5f}, 0.9f).Standing(), Art(kNote, {0.0f, 0.12f}, 0.5f).Turned(4),
          Writing(28, {0.0f, 0.1f}, {0.3f, 0.24f})}}}},
      // The thermometer.
      {Layout::One,
       {{kCloseUp,
         {Art(kThermometer, {0.0f, 0.02f}, 0.6f).Turned(12), Art(kHeatWaves, {0.24f, 0.1f}, 0.3f).Bobbing(),
          Art(kBurst, {-0.26f, 0.28f}, 0.16f).Pulsing()}}}},
      {Layout::One,
       {{kClinicInside,
         {Art(kBed, {0.0f, -0.5f}, 0.28f).Standing(), Person(kGusSick, {-0.06f, -0.36f}, 0.3f).Turned(70),
          Art(kLetter, {0.2f, -0.06f}, 0.12f).Turned(-20), Player({-0.34f, -0.5f}, 0.46f)}}}},
      // Sleeves up at the console.
      {Layout::One,
       {{kClinicInside,
         {Art(kConsole, {0.16f, -0.5f}, 0.52f).Standing(), Player({-0.2f, -0.5f}, 0.48f),
          Art(kSparkle, {0.36f, 0.14f}, 0.08f).Pulsing()}}}},
      // Pellido into the beam.
      {Layout::Two,
       {{kClinicInside, {Art(kConsole, {-0.1f, -0.5f}, 0.6f).Standing(), Figure(kProud, {-0.1f, -0.06f}, 0.3f)}},
        {kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.82f).Standing(), Art(kShrinkBeam, {-0.3f, 0.3f}, 0.4f),
          Art(kBed, {0.26f, -0.5f}, 0.4f).Standing(), Person(kGusSick, {0.22f, -0.32f}, 0.46f).Turned(70),
          Art(kScopeBeam, {0.0f, 0.0f}, 0.3f)}}}},
      // Inside: hot.
      {Layout::One,
       {{kInsideBody,
         {Art(kHeatWaves, {-0.26f, 0.1f}, 0.4f).Bobbing(), Art(kHeatWaves, {0.3f, -0.1f}, 0.36f).Bobbing(),
          Figure(kIdle, {0.0f, -0.36f}, 0.32f), Art(kSweat, {0.12f, 0.0f}, 0.08f).Bobbing(),
          Art(kGermHot, {0.3f, 0.3f}, 0.1f).Bobbing()},
         kFeverish}}},
      // The plan, projected from Pellido's visor.
      {Layout::Two,
       {{kInsideBody,
         {Figure(kProud, {-0.3f, -0.5f}, 0.6f), Art(kPlan, {0.16f, 0.0f}, 0.84f),
          Writing(34, {0.16f, 0.06f}, {0.44f, 0.5f})},
         kFeverish},
        {kInsideBody,
         {Art(kPlan, {0.0f, 0.0f}, 0.9f), Art(kIceCube, {-0.16f, 0.0f}, 0.34f).Bobbing(),
          Art(kHeatWaves, {0.16f, 0.0f}, 0.34f), Art(kSparkle, {0.3f, 0.26f}, 0.12f).Pulsing()},
         kFeverish}}},
      // The Fever Flame.
      {Layout::One,
       {{kInsideBody,
         {Art(kBossFever, {0.0f, 0.04f}, 0.5f).Pulsing(), Art(kHeatWaves, {-0.32f, -0.2f}, 0.3f),
          Art(kHeatWaves, {0.32f, -0.2f}, 0.3f), Art(kBurst, {-0.3f, 0.34f}, 0.12f).Pulsing()},
         Color::Hex(0xFF9460)}}},
      // The heat rises; hands on the stick.
      {Layout::One,
       {{kCloseUp,
         {Art(kHandsConsole, {0.0f, -0.3f}, 0.4f), Art(kSweat, {0.2f, 0.1f}, 0.1f).Bobbing(),
          Art(kHeatWaves, {-0.3f, 0.24f}, 0.2f)},
         kFeverish}}},
      // Ready, with a plan.
      {Layout::One,
       {{kInsideBody,
         {Figure(kProud, {0.0f, -0.4f}, 0.46f), Art(kIceCube, {-0.3f, 0.2f}, 0.14f).Bobbing(),
          Art(kSparkle, {0.24f, 0.24f}, 0.12f).Pulsing(), Art(kSparkle, {-0.2f, -0.06f}, 0.08f).Pulsing()},
         kFeverish}}},
  };
}

// --- After floor 3: the fever breaks, and at the bottom of the mailbag lies a letter years late, for Pellido.

const FloorScript& UIScenario_Floor_3_After::Table() {
  static const FloorScript script{
      .floor = 3,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Close},
              {Play, Close},
              {Open, PlayAction(0), Player(0), Player(1), PlayAction(1), Close},
              {Play, Close},
              {Play, Player(13), Close},
              {Open, PlayAction(0), Player(16), PlayAction(1), Player(19), PlayAction(2), Close},
              {Play, Player(24)},
          },
  };
  return script;
}

// No text fields are bound because no page of this scene has a Writing piece; adding one would
// call for a SetTextFields entry with the same line number, as in the other scene.
UIScenario_Floor_3_After::UIScenario_Floor_3_After() : UIScenario_FloorScript(Table()) {}

std::vector<Page> UIScenario_Floor_3_After::Pages() {
  // Count a page's panels in its list, not by its layout's name: the WideTwo page here holds
  // three, and the table's sixth row relies on indices 0 to 2. The first page is still inside the
  // body but uses kThroat in place of the feverish colour, so the cooling shows at once, and the
  // later pages set no colour of their own.
  return {
      // The flame goes out with a hiss.
      {Layout::One,
       {{kInsideBody,
         {Art(kSteam, {-0.1f, 0.1f}, 0.3f).Bobbing(), Art(kSteam, {0.16f, 0.06f}, 0.26f).Bobbing(),
          Figure(kFlying, {0.0f, -0.4f}, 0.34f), Art(kIceCube, {0.3f, -0.2f}, 0.1f)},
         kThroat}}},
      // Cool again.
      {Layout::One,
       {{kClinicInside,
         {Art(kBed, {0.0f, -0.5f}, 0.26f).Standing(), Person(kGusWell, {0.0f, -0.34f}, 0.44f),
          Art(kSparkle, {0.22f, 0.12f}, 0.08f).Pulsing(),
          Art(kSun, {0.36f, 0.34f}, 0.16f).Moving(Piece::Move::Spin)}}}},
      // Orders, and something at the bottom of the bag.
      {Layout::Two,
       {{kClinicInside,
         {Person(kGusWell, {0.22f, -0.5f}, 0.84f), Player({-0.22f, -0.5f}, 0.86f),
          Art(kHandPoint, {0.0f, 0.0f}, 0.16f)}},
        {kCloseUp,
         {Art(kMailbag, {0.0f, -0.5f}, 0.8f).Standing(), Art(kOldEnvelope, {0.0f, 0.16f}, 0.36f).Turned(-8).Bobbing(),
          Art(kDustCloud, {0.3f, 0.3f}, 0.18f)}}}},
      // Addressed in crayon, years ago.
      {Layout::One,
       {{kCloseUp, {Art(kOldEnvelope, {0.0f, 0.0f}, 0.5f).Turned(4), Art(kSparkle, {0.3f, 0.2f}, 0.1f).Pulsing()}}}},
      // Inside: a drawing of a robot.
      {Layout::One,
       {{kCloseUp,
         {Art(kDrawing, {0.0f, 0.06f}, 0.54f).Turned(-3), Art(kHandPoint, {0.36f, -0.3f}, 0.14f).Turned(20)}}}},
      // Pellido and the drawing.
      {Layout::WideTwo,
       {{kClinicInside,
         {Figure(kThink, {-0.2f, -0.5f}, 0.7f), Art(kDrawing, {0.2f, 0.0f}, 0.56f).Turned(4),
          Art(kQuestion, {-0.04f, 0.32f}, 0.2f).Bobbing()}},
        {kCloseUp, {Figure(kAsleep, {0.0f, -0.5f}, 0.8f), Art(kSleepMark, {0.3f, 0.3f}, 0.2f).Bobbing()}},
        {kCloseUp,
         {Art(kDrawing, {0.0f, -0.06f}, 0.5f), Figure(kIdle, {-0.1f, -0.5f}, 0.5f),
          Art(kHeart, {0.3f, 0.34f}, 0.14f).Bobbing()}}}},
      // Three things in the jar now.
      {Layout::One,
       {{kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.3f).Standing(), Art(kJar, {0.0f, -0.22f}, 0.34f).Standing(),
          Art(kCrane, {-0.04f, -0.1f}, 0.07f), Art(kSongSlip, {0.06f, -0.14f}, 0.07f).Turned(8),
          Art(kDrawing, {0.0f, 0.22f}, 0.14f).Turned(-10).Bobbing(), Figure(kIdle, {0.3f, -0.2f}, 0.22f)}}}},
  };
}

}  // namespace pellido
