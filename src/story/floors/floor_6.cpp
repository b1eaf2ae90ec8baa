#include "story/floors/floor_6.h"

#include "story/floors/story_art.h"

namespace pellido {

using namespace floor_steps;
using namespace comic;
using namespace story_art;

namespace {

constexpr std::string_view kStudio = "story/backdrops/floor6_studio";
constexpr std::string_view kEye = "story/backdrops/floor6_eye";
constexpr std::string_view kSunset = "story/backdrops/floor5_sunset";
constexpr std::string_view kLioSore = "story/cast/floor6_lio_sore";
constexpr std::string_view kLioHappy = "story/cast/floor6_lio_happy";
constexpr std::string_view kLens = "story/props/floor6_lens";
constexpr std::string_view kPinkEngine = "story/props/floor6_painting_pink";
constexpr std::string_view kRedEngine = "story/props/floor6_painting_red";
constexpr std::string_view kClinicPainting = "story/props/floor6_painting_clinic";
constexpr std::string_view kNameTag = "story/props/floor6_nametag";
constexpr std::string_view kRex = "story/props/floor6_rex";
constexpr std::string_view kJarOfSix = "story/props/floor6_jar";

constexpr Color kShadowed = Color::Hex(0x8C4A5A);

// Pellido wearing its new eye-scan lens: the figure, and the lens over its visor.
std::vector<Piece> PellidoWithLens(std::string_view pose, Vec2 at, float height) {
  return {Figure(pose, at, height), Art(kLens, {at.x + height * 0.06f, at.y + height * 0.62f}, height * 0.42f)};
}

std::vector<Piece> Join(std::vector<Piece> pieces, const std::vector<Piece>& more) {
  pieces.insert(pieces.end(), more.begin(), more.end());
  return pieces;
}

}  // namespace

// --- Before floor 6: Pellido shows off its new eye-scan mode, and Lio arrives with one tomato-red eye.

const FloorScript& UIScenario_Floor_6_Before::Table() {
  static const FloorScript script{
      .floor = 6,
      .kind = eFloorSceneKind::Before,
      .rows =
          {
              {Play, Player(2), Player(3), Pellido(4, ePellidoEmotion::Proud), Pellido(5, ePellidoEmotion::Proud),
               Player(6), Close},
              {Open, PlayAction(0), Player(8), PlayAction(1), Player(10), PlayAction(2), Close},
              {Open, PlayAction(0), Player(12), PlayAction(1), Player(13), Player(15), Close},
              {Open, PlayAction(0), PlayAction(1), Player(17), PlayAction(2), Close},
              {Open, PlayAction(0), PlayAction(1), Player(21), Close},
              {Open, AtOnce(0), Player(22)},
          },
  };
  return script;
}

UIScenario_Floor_6_Before::UIScenario_Floor_6_Before() : UIScenario_FloorScript(Table()) {}

std::vector<Page> UIScenario_Floor_6_Before::Pages() {
  return {
      // The new eye-scan mode, installed overnight.
      {Layout::One,
       {{kClinicInside,
         Join({Art(kDesk, {0.12f, -0.5f}, 0.36f).Standing(), Player({-0.32f, -0.5f}, 0.84f),
               Art(kSparkle, {0.32f, 0.18f}, 0.12f).Pulsing(), Art(kSparkle, {-0.02f, 0.1f}, 0.08f).Pulsing()},
              PellidoWithLens(kProud, {0.14f, -0.14f}, 0.3f))}}},
      // Lio at the door, with one tomato-red eye and a pink fire engine.
      {Layout::Three,
       {{kClinicFront, {Art(kLioSore, {0.14f, -0.5f}, 0.94f).Standing(), Player({-0.32f, -0.5f}, 1.0f)}},
        {kClinicInside,
         {Art(kLioSore, {-0.2f, -0.5f}, 0.94f).Standing(), Art(kPinkEngine, {0.24f, -0.5f}, 0.8f).Standing()}},
        {kCloseUp,
         {Art(kPinkEngine, {0.0f, -0.5f}, 0.96f).Standing(), Art(kQuestion, {0.4f, 0.26f}, 0.3f).Bobbing()}}}},
      // He will not stop rubbing it; the scanner gets its chance.
      {Layout::Two,
       {{kCloseUp,
         {Art(kLioSore, {0.0f, -1.0f}, 1.9f).Standing(), Art(kMotionLines, {-0.32f, 0.2f}, 0.26f),
          Art(kBurst, {0.34f, 0.26f}, 0.26f).Pulsing()}},
        {kClinicInside, Join({Art(kLioSore, {0.26f, -0.5f}, 0.86f).Standing(), Art(kScopeBeam, {0.02f, 0.1f}, 0.26f)},
                             PellidoWithLens(kIdle, {-0.26f, -0.1f}, 0.3f))}}},
      // What the scan shows: red germs, and one with a dinosaur's back.
      {Layout::Three,
       {{kEye,
         {Art(kGermRed, {-0.24f, 0.0f}, 0.3f).Bobbing(), Art(kGermRed, {0.1f, 0.2f}, 0.22f).Bobbing(),
          Art(kGermRed, {0.3f, -0.16f}, 0.26f).Bobbing(), Art(kScreenRim, {0.0f, 0.0f}, 1.0f)}},
        {kEye, {Art(kRex, {0.1f, -0.5f}, 0.9f).Standing().Tinted(kShadowed), Art(kScreenRim, {0.0f, 0.0f}, 1.0f)}},
        {kClinicInside, Join({Art(kSparkle, {0.0f, 0.24f}, 0.14f).Pulsing(), Player({-0.34f, -0.5f}, 1.0f)},
                             PellidoWithLens(kProud, {0.12f, -0.4f}, 0.46f))}}},
      // Into the beam.
      {Layout::Two,
       {{kCloseUp, {Art(kConsole, {0.0f, -0.5f}, 0.9f).Standing(), Art(kHandsConsole, {0.0f, -0.3f}, 0.5f)}},
        {kClinicInside,
         {Art(kConsole, {-0.3f, -0.5f}, 0.7f).Standing(), Art(kShrinkBeam, {0.12f, 0.08f}, 0.7f).Pulsing(),
          Figure(kIdle, {0.12f, 0.0f}, 0.2f), Art(kLioSore, {0.38f, -0.5f}, 0.64f).Standing()}}}},
      // Red-Eye Rex, small and furious.
      {Layout::One,
       {{kEye,
         {Art(kRex, {0.16f, -0.42f}, 0.56f).Standing().Pulsing(), Figure(kFlying, {-0.3f, -0.26f}, 0.2f),
          Art(kBurst, {-0.04f, 0.24f}, 0.2f).Pulsing(), Art(kSpeedLines, {-0.4f, 0.0f}, 0.2f)}}}},
  };
}

// --- After floor 6: red is red again; in Lio's studio an old painting of the clinic wears Pellido's name tag.

const FloorScript& UIScenario_Floor_6_After::Table() {
  static const FloorScript script{
      .floor = 6,
      .kind = eFloorSceneKind::After,
      .rows =
          {
              {Play, Close},
              {Open, PlayAction(0), Player(3), PlayAction(1), Close},
              {Open, PlayAction(0), Player(7), Player(8), Player(9), PlayAction(1), PlayAction(2), Player(12),
               PlayAction(3), Player(14), Pellido(15), Player(16), Pellido(17), Player(18), Player(19), Pellido(20),
               Player(21), Close},
              {Play, Player(26), Close},
              {Play, Close},
              {Open, AtOnce(0), Player(33), Player(34), Close},
          },
  };
  return script;
}

UIScenario_Floor_6_After::UIScenario_Floor_6_After() : UIScenario_FloorScript(Table()) {
  SetTextFields({{5, &_Text_05}});
}

std::vector<Page> UIScenario_Floor_6_After::Pages() {
  return {
      // Out of the beam; Lio blinks at a world that is the right colour.
      {Layout::One,
       {{kClinicInside,
         {Art(kConsole, {-0.32f, -0.5f}, 0.56f).Standing(), Art(kLioHappy, {0.22f, -0.5f}, 0.8f).Standing(),
          Figure(kProud, {-0.06f, -0.34f}, 0.3f), Art(kSparkle, {0.04f, 0.16f}, 0.1f).Pulsing(),
          Art(kSparkle, {0.3f, 0.3f}, 0.1f).Pulsing()}}}},
      // The fire engine, repainted red; and an invitation to the studio.
      {Layout::Two,
       {{kClinicInside,
         {Art(kRedEngine, {0.26f, -0.5f}, 0.8f).Standing(), Art(kLioHappy, {-0.16f, -0.5f}, 0.9f).Standing(),
          Art(kSparkle, {0.36f, 0.3f}, 0.14f).Pulsing()}},
        {kStudio,
         {Art(kDoorSign, {0.0f, -0.02f}, 0.8f), Writing(5, {0.0f, -0.08f}, {0.34f, 0.34f}),
          Art(kLioHappy, {0.36f, -0.5f}, 0.7f).Standing()}}}},
      // The studio; the clinic in an old painting; a tag pinned to its frame.
      {Layout::Four,
       {{kStudio,
         {Player({-0.16f, -0.5f}, 0.86f), Figure(kIdle, {0.24f, -0.5f}, 0.26f),
          Art(kQuestion, {0.24f, 0.04f}, 0.14f).Bobbing()}},
        {kStudio, {Art(kClinicPainting, {0.0f, -0.5f}, 0.9f).Standing(), Art(kSparkle, {0.34f, 0.3f}, 0.12f)}},
        {kCloseUp,
         {Art(kClinicPainting, {0.36f, -0.8f}, 1.9f).Standing(), Art(kNameTag, {-0.28f, 0.1f}, 0.34f).Turned(-8),
          Art(kHandPoint, {-0.1f, -0.3f}, 0.26f).Turned(30)}},
        {kCloseUp,
         {Art(kNameTag, {0.06f, 0.0f}, 0.74f).Turned(-4), Figure(kThink, {-0.34f, -0.5f}, 0.4f),
          Art(kSparkle, {0.4f, 0.34f}, 0.12f).Pulsing()}}}},
      // Lio gives them the painting as well.
      {Layout::One,
       {{kStudio,
         {Art(kLioHappy, {0.24f, -0.5f}, 0.72f).Standing(), Art(kClinicPainting, {-0.02f, -0.4f}, 0.34f).Standing(),
          Player({-0.32f, -0.5f}, 0.76f), Art(kHeart, {0.1f, 0.3f}, 0.12f).Bobbing()}}}},
      // Home at dusk, painting and all.
      {Layout::One,
       {{kSunset,
         {Player({-0.06f, -0.5f}, 0.62f), Art(kClinicPainting, {0.1f, -0.24f}, 0.16f).Standing(),
          Figure(kFlying, {-0.24f, -0.1f}, 0.16f), Art(kBirds, {0.3f, 0.34f}, 0.12f)}}}},
      // The tag goes in the jar, which is nearly full.
      {Layout::One,
       {{kClinicInside,
         {Art(kDesk, {0.0f, -0.5f}, 0.36f).Standing(), PlayerSeated({-0.22f, -0.5f}, 0.5f),
          Art(kJarOfSix, {0.2f, -0.14f}, 0.24f).Standing(), Figure(kIdle, {0.38f, -0.14f}, 0.16f),
          Art(kClinicPainting, {0.3f, 0.18f}, 0.24f), Art(kLantern, {-0.4f, 0.1f}, 0.18f).Bobbing()},
         kNight}}},
  };
}

}  // namespace pellido
