/*
 * Holds floor 2's two scenes as constant data: for each, a table that orders steps and spoken
 * lines, and a list of pages that composes the pictures. The two are matched by position: the
 * first row goes with the first page, and the index in AtOnce or PlayAction counts that page's
 * panels from 0. A page or panel added, dropped or moved in one list therefore needs the same
 * change in the other. Each constructor hands its table to the base class, while Pages is static
 * and needs no scene object.
 */
#include "story/floors/floor_2.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

// --- Before floor 2: on festival day the soloist has lost his voice, and Pellido finds the reddest throat it has
// ever seen.

const FloorScript& UIScenario_Floor_2_Before::Table() {
  // Fourteen rows stand against the fourteen entries of Pages. A row that starts with Open names
  // each panel of its page once, in rising order; a row that starts with Play names none. The
  // eighth page has three panels, so its row uses AtOnce(0), PlayAction(1) and PlayAction(2), and
  // an index of 3 would have no panel to point to. The numbers of the spoken lines rise but leave
  // gaps, as from 26 to 28 around PlayAction(1), so they must not be closed up into a running
  // count. Each row but the last ends in Close or Fade.
  static const FloorScript script{
      .floor = 2,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Play, Close},
              {Open, AtOnce(0), Player(25), Fade},
              {Open, AtOnce(0), Player(26), PlayAction(1), Player(28), Close},
              {Open, AtOnce(0), Player(29), PlayAction(1), Player(31), Pellido(32), PlayAction(2), Close},
              {Open, AtOnce(0), Player(35), Pellido(36), PlayAction(1), Player(38), Fade},
              {Open, PlayAction(0), Player(39), Player(40), PlayAction(1), Pellido(42, ePellidoEmotion::Shock_01),
               Player(43), Pellido(44), Pellido(45), Close},
              {Open, PlayAction(0), Player(46), PlayAction(1), Player(48), Close},
              {Open, PlayAction(0), Pellido(49), Player(50), Close},
              {Play, Player(52), Player(53), Close},
              {Open, PlayAction(0), Player(55), Player(56), PlayAction(1), Player(57), Player(58)},
          },
  };
  // The table is built on the first call and lives until the program ends, so the returned
  // reference stays valid and later calls give the same object.
  return script;
}

// Table is static, so it can be called here before the base part of the object exists. No text
// field is registered because no page of this scene has a Writing piece; adding one would call for
// a field and a SetTextFields pair, as in the scene after.
UIScenario_Floor_2_Before::UIScenario_Floor_2_Before() : UIScenario_FloorScript(Table()) {}

// Builds the whole list anew on each call and returns it by value, so changing the result leaves
// later calls unaffected. Pieces and panels hold their picture names as string views, which own no
// text: a name must outlive the pages, so a temporary string would leave a dangling view.
std::vector<Page> UIScenario_Floor_2_Before::Pages() {
  // A standing piece reaches from its y up to y plus its height. On the first page the desk starts
  // at -0.5 with height 0.4, so its top is at -0.1, exactly where the jar and Pellido stand; a
  // change to the desk's height must move them too. No panel sets a slot, so order decides the
  // place: in the TwoWide page the third panel is the wide one below. A colour after the pieces,
  // such as kThroat, tints the backdrop and leaves the pieces' own tint white.
  return {
      // Lanterns go up across the washing lines: festival day.
      {Layout::Two,
       {{kTown,
         {Art(kLantern, {-0.3f, 0.16f}, 0.3f).Moving(Piece::Move::Sway), Art(kLantern, {0.0f, 0.2f}, 0.26f),
          Art(kLantern, {0.3f, 0.14f}, 0.3f).Moving(Piece::Move::Sway)}},
        {kClinicInside,
         {Art(kDesk, {0.1f, -0.5f}, 0.4f).Standing(), Art(kJar, {0.22f, -0.1f}, 0.2f).Standing(),
          Art(kCrane, {0.22f, 0.02f}, 0.08f), Figure(kIdle, {-0.02f, -0.1f}, 0.3f),
          Art(kSparkle, {0.3f, 0.16f}, 0.1f).Pulsing()}}}},
      // The poster by the door: tonight's solo.
      {Layout::One,
       {{kClinicInside,
         {Art(kPoster, {0.0f, 0.1f}, 0.44f), PlayerSeated({-0.24f, -0.5f}, 0.4f),
          Art(kDesk, {0.26f, -0.5f}, 0.24f).Standing(), Art(kMusicNotes, {0.24f, 0.3f}, 0.14f).Bobbing()}}}},
      // The door flies open.
      {Layout::One,
       {{kClinicFront,
         {Person(kTobinSore, {0.02f, -0.5f}, 0.44f), Art(kBurst, {-0.3f, 0.3f}, 0.2f).Pulsing(),
          Art(kMotionLines, {0.3f, -0.2f}, 0.12f).Flipped(), Art(kDing, {0.16f, 0.04f}, 0.24f).Pulsing()}}}},
      // He tries to sing.
      {Layout::Two,
       {{kClinicInside, {Person(kTobinSing, {0.0f, -0.5f}, 0.84f), Art(kCroak, {0.3f, 0.24f}, 0.3f).Pulsing()}},
        {kCloseUp, {Person(kTobinSore, {0.0f, -0.9f}, 1.6f), Art(kSweat, {0.22f, 0.26f}, 0.16f).Bobbing()}}}},
      // Hoarse, and the solo is tonight.
      {Layout::Two,
       {{kClinicInside,
         {Person(kTobinSore, {0.22f, -0.5f}, 0.8f), Player({-0.26f, -0.5f}, 0.86f),
          Art(kPoster, {-0.02f, 0.16f}, 0.32f)}},
        {kNightSky,
         {Art(kLantern, {0.0f, 0.0f}, 0.4f).Moving(Piece::Move::Sway), Art(kQuestion, {0.2f, 0.2f}, 0.2f)}}}},
      {Layout::One,
       {{kCloseUp, {Person(kTobinSore, {0.0f, -0.5f}, 0.86f), Art(kSweat, {0.16f, 0.26f}, 0.08f).Bobbing()}}}},
      // "Say ah."
      {Layout::Two,
       {{kClinicInside,
         {Art(kStool, {0.16f, -0.5f}, 0.26f).Standing(), Person(kTobinSore, {0.16f, -0.5f}, 0.74f),
          Player({-0.24f, -0.5f}, 0.86f), Art(kSpatula, {-0.02f, 0.06f}, 0.06f).Turned(-16)}},
        {kCloseUp,
         {Person(kTobinSing, {0.0f, -0.9f}, 1.6f), Art(kSpatula, {-0.2f, 0.06f}, 0.1f).Turned(-10),
          Art(kCroak, {0.3f, 0.3f}, 0.2f).Pulsing()}}}},
      // Pellido to the console; the beam.
      {Layout::TwoWide,
       {{kClinicInside, {Art(kConsole, {-0.14f, -0.5f}, 0.7f).Standing(), Art(kHandPoint, {0.26f, 0.02f}, 0.2f)}},
        {kClinicInside,
         {Art(kConsole, {0.0f, -0.5f}, 0.6f).Standing(), Figure(kProud, {-0.02f, -0.06f}, 0.3f),
          Art(kSparkle, {0.26f, 0.3f}, 0.1f).Pulsing()}},
        {kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.82f).Standing(), Art(kScopeBeam, {0.06f, 0.0f}, 0.3f),
          Person(kTobinSore, {0.32f, -0.5f}, 0.78f), Art(kShrinkBeam, {-0.3f, 0.3f}, 0.4f)}}}},
      // Down the throat.
      {Layout::Two,
       {{kInsideBody, {Figure(kIdle, {-0.2f, -0.3f}, 0.34f), Art(kSpeedLines, {-0.2f, -0.1f}, 0.6f)}, kThroat},
        {kInsideBody,
         {Figure(kFlying, {0.1f, -0.3f}, 0.32f), Art(kMotionLines, {-0.16f, 0.0f}, 0.2f),
          Art(kHeatWaves, {0.36f, 0.0f}, 0.4f)},
         kThroat}}},
      // Redder than any chart.
      {Layout::Two,
       {{kInsideBody, {Figure(kThink, {0.0f, -0.4f}, 0.4f), Art(kQuestion, {0.16f, 0.28f}, 0.18f).Bobbing()}, kThroat},
        {kInsideBody,
         {Figure(kShocked, {-0.1f, -0.44f}, 0.52f), Art(kExclaim, {0.1f, 0.3f}, 0.22f).Pulsing(),
          Art(kGermRed, {0.32f, 0.1f}, 0.24f).Bobbing(), Art(kGermRed, {0.36f, -0.26f}, 0.18f).Bobbing()},
         Color::Hex(0xFF6464)}}},
      // Something gargles in the dark; the boy waits.
      {Layout::Two,
       {{kInsideBody,
         {Art(kBossGargle, {0.1f, 0.0f}, 0.8f).Pulsing(), Art(kCroak, {-0.3f, 0.26f}, 0.2f).Pulsing(),
          Art(kScreenRim, {0.0f, 0.0f}, 1.0f)},
         kThroat},
        {kClinicInside,
         {Art(kStool, {0.06f, -0.5f}, 0.26f).Standing(), Person(kTobinSore, {0.06f, -0.5f}, 0.74f),
          Art(kLantern, {0.3f, 0.16f}, 0.3f).Moving(Piece::Move::Sway)}}}},
      // Pellido asks for steering.
      {Layout::One,
       {{kInsideBody,
         {Figure(kProud, {0.0f, -0.3f}, 0.36f), Art(kGermRed, {0.34f, 0.3f}, 0.1f).Bobbing(),
          Art(kGermRed, {-0.34f, 0.26f}, 0.08f).Bobbing()},
         kThroat}}},
      // The old console's stick.
      {Layout::One,
       {{kCloseUp,
         {Art(kHandsConsole, {0.0f, -0.3f}, 0.4f), Art(kSparkle, {0.3f, 0.2f}, 0.1f).Pulsing(),
          Art(kDustCloud, {-0.3f, 0.12f}, 0.12f).Bobbing()}}}},
      // Sit tight; go.
      {Layout::Two,
       {{kClinicInside,
         {Art(kStool, {0.24f, -0.5f}, 0.26f).Standing(), Person(kTobinSore, {0.24f, -0.5f}, 0.74f),
          Player({-0.22f, -0.5f}, 0.86f)}},
        {kInsideBody,
         {Art(kSpeedLines, {0.0f, 0.0f}, 1.0f), Figure(kFlying, {0.0f, -0.3f}, 0.4f),
          Art(kBossGargle, {0.36f, 0.2f}, 0.3f)},
         kThroat}}},
  };
}

// --- After floor 2: the voice is back, the solo is sung, and Pellido hums a lullaby nobody taught it.

const FloorScript& UIScenario_Floor_2_After::Table() {
  static const FloorScript script{
      .floor = 2,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Close},
              {Play, Close},
              {Play, Fade},
              {Open, PlayAction(0), Player(10), PlayAction(1), Close},
              {Play, Close},
              {Open, AtOnce(0), Player(16), Player(17), Close},
              {Open, AtOnce(0), Player(18)},
          },
  };
  return script;
}

// The base constructor runs first, then the initializer that sets _Text_3 to null, and the body
// last, so the field is registered only once it has its starting value.
UIScenario_Floor_2_After::UIScenario_Floor_2_After() : UIScenario_FloorScript(Table()) {
  // The key must equal the number given to Writing in Pages, here 3, and the field follows the
  // Text_<line> naming. The address points into this very object, so the pair is of use only while
  // the object lives.
  SetTextFields({{3, &_Text_3}});
}

// Each modifier returns a changed copy, so calls can be chained: the song slip is first turned by
// 10 degrees, then given its bob. A piece has one move, so a second one in the chain would replace
// the first.
std::vector<Page> UIScenario_Floor_2_After::Pages() {
  // Later pieces cover earlier ones, so the writing must follow the note it lies on. Its box is
  // 0.56 high around y -0.02, from -0.3 to 0.26, inside the note's -0.42 to 0.42. On the last page
  // the crane, centred at -0.1 with height 0.08, spans -0.14 to -0.06; the jar spans -0.22 to
  // 0.08, so the crane appears within it, and it comes after the jar to stay visible. Moving the
  // jar means moving the crane as well.
  return {
      // Out of the scope; one clear note.
      {Layout::Two,
       {{kClinicInside,
         {Art(kConsole, {-0.26f, -0.5f}, 0.82f).Standing(), Figure(kProud, {0.06f, -0.5f}, 0.5f),
          Art(kSparkle, {0.2f, 0.2f}, 0.14f).Pulsing()}},
        {kClinicInside, {Person(kTobinSing, {0.0f, -0.5f}, 0.84f), Art(kMusicNotes, {0.3f, 0.2f}, 0.36f).Bobbing()}}}},
      // A lantern and a note for the doctor.
      {Layout::Two,
       {{kClinicInside,
         {Person(kTobinSore, {0.2f, -0.5f}, 0.8f).Flipped(), Player({-0.24f, -0.5f}, 0.86f),
          Art(kLantern, {0.0f, 0.0f}, 0.3f), Art(kHeart, {0.32f, 0.34f}, 0.12f).Bobbing()}},
        {kCloseUp, {Art(kNote, {0.0f, 0.0f}, 0.84f).Turned(-3), Writing(3, {0.0f, -0.02f}, {0.5f, 0.56f})}}}},
      // The festival: the solo.
      {Layout::One,
       {{kNightSky,
         {Person(kTobinSing, {0.0f, -0.46f}, 0.4f), Art(kMusicNotes, {0.2f, 0.0f}, 0.2f).Bobbing(),
          Art(kLantern, {-0.3f, 0.3f}, 0.16f).Moving(Piece::Move::Sway),
          Art(kLantern, {0.34f, 0.34f}, 0.12f).Moving(Piece::Move::Sway)}}}},
      // On the roof; Pellido hums something of its own.
      {Layout::Two,
       {{kNightSky, {PlayerSitting({-0.1f, -0.5f}, 0.6f), Figure(kIdle, {0.14f, -0.5f}, 0.34f)}},
        {kNightSky,
         {Figure(kAsleep, {0.0f, -0.5f}, 0.62f), Art("story/fx/music_notes_soft", {0.26f, 0.2f}, 0.4f).Bobbing()}}}},
      {Layout::One,
       {{kNightSky,
         {PlayerSitting({-0.16f, -0.5f}, 0.34f), Figure(kAsleep, {0.14f, -0.5f}, 0.2f),
          Art("story/fx/music_notes_soft", {0.2f, -0.14f}, 0.14f).Bobbing(), Art(kQuestion, {-0.14f, -0.04f}, 0.1f)}}}},
      // Back at the clinic, still humming.
      {Layout::One,
       {{kClinicInside,
         {Art(kDock, {0.0f, -0.5f}, 0.1f).Standing(), Figure(kAsleep, {0.0f, -0.44f}, 0.22f),
          Art("story/fx/music_notes_soft", {0.14f, -0.1f}, 0.14f).Bobbing(), PlayerSeated({-0.3f, -0.5f}, 0.36f)},
         kNight}}},
      // The tune, written down, into the jar.
      {Layout::One,
       {{kCloseUp,
         {Art(kDesk, {0.0f, -0.5f}, 0.3f).Standing(), Art(kJar, {0.1f, -0.22f}, 0.3f).Standing(),
          Art(kCrane, {0.1f, -0.1f}, 0.08f), Art(kSongSlip, {-0.16f, 0.12f}, 0.16f).Turned(10).Bobbing(),
          Art(kHandPoint, {-0.34f, 0.16f}, 0.14f).Turned(-20)}}}},
  };
}

}  // namespace pellido
