// The drawn pieces the floor scenes compose their panels from, by name, and the cast's usual placings. Shared pieces
// first (places, the player, Pellido's poses, props and marks), then each floor's own.
#pragma once

#include "story/floors/comic_page.h"

namespace pellido::story_art {

// --- Places.
inline constexpr std::string_view kTown = "story/backdrops/town_day";
// Each string constant in this header is a view of a literal, so it stays valid for the whole run,
// and inline keeps one shared object however many scene files include the header.
inline constexpr std::string_view kClinicFront = "story/backdrops/clinic_front";
inline constexpr std::string_view kClinicInside = "story/backdrops/clinic_inside";
inline constexpr std::string_view kInsideBody = "story/backdrops/inside_body";
inline constexpr std::string_view kNightSky = "story/backdrops/night_sky";
inline constexpr std::string_view kCloseUp = "story/backdrops/close_up";
// Backdrop tints for the time of day and the weather.
inline constexpr Color kDusk = Color::Hex(0xF2B48E);
// Blue is the strongest channel here, 0xD6 against 0x8C and 0x93, while kDusk has its peak in red
// at 0xF2.
inline constexpr Color kNight = Color::Hex(0x8C93D6);
inline constexpr Color kRain = Color::Hex(0xB4C3D6);
// Insides: a sore throat is redder, a fever hotter.
inline constexpr Color kThroat = Color::Hex(0xFF8C8C);
// Red is full as in kThroat, but there green and blue are equal at 0x8C, which gives a plain red.
// Here green stands at 0xB0 above blue at 0x70, which turns the tint orange.
inline constexpr Color kFeverish = Color::Hex(0xFFB070);

// --- The player, never shown from the front.
inline constexpr std::string_view kPlayerBack = "story/cast/player_back";           // in the white coat
inline constexpr std::string_view kPlayerCasual = "story/cast/player_back_casual";  // before the coat
inline constexpr std::string_view kPlayerSeated = "story/cast/player_seated";       // at the desk, from behind
inline constexpr std::string_view kPlayerSitting = "story/cast/player_sitting";     // on a step, from behind
inline constexpr std::string_view kHandPoint = "story/cast/hand_point";
inline constexpr std::string_view kHandWipe = "story/cast/hand_wipe";
inline constexpr std::string_view kHandsConsole = "story/cast/hands_console";

// --- Pellido's poses: its own figure playing an animation.
inline constexpr std::string_view kIdle = "Pellido_Idle_00";
// A pose names an animation and so has no folder, unlike the picture keys around this group. Both
// kinds are string_view, so the compiler cannot catch one used in place of the other.
inline constexpr std::string_view kAsleep = "Pellido_Idle_SkinOff";  // charging, eyes shut
inline constexpr std::string_view kAwake = "Pellido_Idle_SkinOn";
inline constexpr std::string_view kProud = "Pellido_Proud";
inline constexpr std::string_view kThink = "Pellido_Think";
inline constexpr std::string_view kShocked = "Pellido_Shock_01";
// Flight borrows the victory animation, so a change to that animation also shows wherever a panel
// has Pellido flying.
inline constexpr std::string_view kFlying = "Pellido_Victory";

// --- Props.
inline constexpr std::string_view kConsole = "story/props/scope_console";
inline constexpr std::string_view kDock = "story/props/charging_dock";
inline constexpr std::string_view kDesk = "story/props/desk";
inline constexpr std::string_view kJar = "story/props/jar";
inline constexpr std::string_view kStool = "story/props/stool";
inline constexpr std::string_view kBed = "story/props/bed";
inline constexpr std::string_view kDoorSign = "story/props/door_sign";
inline constexpr std::string_view kDoorBell = "story/props/door_bell";
inline constexpr std::string_view kClock = "story/props/clock";
inline constexpr std::string_view kTeacup = "story/props/teacup";
inline constexpr std::string_view kBroom = "story/props/broom";
inline constexpr std::string_view kDustSheet = "story/props/dust_sheet";
inline constexpr std::string_view kCobweb = "story/props/cobweb";
inline constexpr std::string_view kPlanks = "story/props/planks";
inline constexpr std::string_view kSuitcase = "story/props/suitcase";
inline constexpr std::string_view kThermometer = "story/props/thermometer";
inline constexpr std::string_view kScreenRim = "story/props/screen_rim";
inline constexpr std::string_view kLantern = "story/props/lantern";

// --- Marks.
inline constexpr std::string_view kBurst = "story/fx/burst";
// The prologue's dust has a different key with the same last part, story/prolog/dust_cloud, so
// replacing one picture leaves the other as it was.
inline constexpr std::string_view kDustCloud = "story/fx/dust_cloud";
inline constexpr std::string_view kMotionLines = "story/fx/motion_lines";
inline constexpr std::string_view kSpeedLines = "story/fx/speed_lines";
inline constexpr std::string_view kSleepMark = "story/fx/sleep_mark";
inline constexpr std::string_view kDing = "story/fx/ding";
inline constexpr std::string_view kSteam = "story/fx/steam";
inline constexpr std::string_view kScopeBeam = "story/fx/scope_beam";
inline constexpr std::string_view kShrinkBeam = "story/fx/shrink_beam";
inline constexpr std::string_view kBatteryLow = "story/fx/battery_low";
inline constexpr std::string_view kBatteryFull = "story/fx/battery_full";
inline constexpr std::string_view kMusicNotes = "story/fx/music_notes";
inline constexpr std::string_view kRainFall = "story/fx/rain";
inline constexpr std::string_view kHeatWaves = "story/fx/heat_waves";
inline constexpr std::string_view kSun = "story/fx/sun";
inline constexpr std::string_view kBirds = "story/fx/birds";
// From here to kExclaim the keys lie under pellido/ and not story/fx/. Some names differ from
// their keys, such as kHeart for pellido/love and kExclaim for pellido/alarm, so search for both
// when renaming art.
inline constexpr std::string_view kSparkle = "pellido/sparkle";
inline constexpr std::string_view kQuestion = "pellido/question";
inline constexpr std::string_view kSweat = "pellido/sweat";
inline constexpr std::string_view kHeart = "pellido/love";
inline constexpr std::string_view kExclaim = "pellido/alarm";

// --- Germs, as the scope shows them.
inline constexpr std::string_view kGermCold = "enemy/cloud";
// The constant says how the germ looks in a panel, the key which enemy picture it is: red maps to
// basic, and kGermHot below to bomb.
inline constexpr std::string_view kGermRed = "enemy/basic";
inline constexpr std::string_view kGermHot = "enemy/bomb";

// --- Floor 1: Mrs. Haddie the baker, and King Sneeze.
inline constexpr std::string_view kHaddieSneeze = "story/cast/haddie_sneeze";
inline constexpr std::string_view kHaddieHappy = "story/cast/haddie_happy";
inline constexpr std::string_view kFlourCloud = "story/fx/flour_cloud";
inline constexpr std::string_view kFlourPuff = "story/fx/flour_puff";
inline constexpr std::string_view kLoaf = "story/props/loaf";
inline constexpr std::string_view kCrane = "story/props/paper_crane";
// The boss keys follow the floor number times 100 plus 1: floor 1 gives 101, floor 2 gives 201 and
// floor 3 gives 301.
inline constexpr std::string_view kBossSneeze = "floor/101";

// --- Floor 2: Tobin, the festival's soloist, and the Gargle Gremlin.
inline constexpr std::string_view kTobinSore = "story/cast/tobin_sore";
inline constexpr std::string_view kTobinSing = "story/cast/tobin_sing";
inline constexpr std::string_view kPoster = "story/props/festival_poster";
inline constexpr std::string_view kSpatula = "story/props/tongue_depressor";
inline constexpr std::string_view kSongSlip = "story/props/song_slip";
inline constexpr std::string_view kNote = "story/props/note";
inline constexpr std::string_view kCroak = "story/fx/croak";
inline constexpr std::string_view kBossGargle = "floor/201";

// --- Floor 3: Gus the postman, and the Fever Flame.
inline constexpr std::string_view kGusRain = "story/cast/gus_rain";
inline constexpr std::string_view kGusSick = "story/cast/gus_sick";
inline constexpr std::string_view kGusWell = "story/cast/gus_well";
inline constexpr std::string_view kMailbag = "story/props/mailbag";
inline constexpr std::string_view kLetter = "story/props/letter";
inline constexpr std::string_view kOldEnvelope = "story/props/old_envelope";
inline constexpr std::string_view kDrawing = "story/props/crayon_drawing";
inline constexpr std::string_view kPlan = "story/props/cooling_plan";
inline constexpr std::string_view kIceCube = "story/props/ice_cube";
inline constexpr std::string_view kBossFever = "floor/301";

// People stand on their feet.
constexpr comic::Piece Player(Vec2 at, float height) { return comic::Art(kPlayerBack, at, height).Standing(); }
// Fixes the key and the foot anchoring, so a panel supplies just the place and the height.
constexpr comic::Piece PlayerCasual(Vec2 at, float height) { return comic::Art(kPlayerCasual, at, height).Standing(); }
constexpr comic::Piece PlayerSeated(Vec2 at, float height) { return comic::Art(kPlayerSeated, at, height).Standing(); }
// The sitting pose is in the picture itself. The piece is still anchored through Standing, so the
// position means the same point as for the upright figures.
constexpr comic::Piece PlayerSitting(Vec2 at, float height) {
  return comic::Art(kPlayerSitting, at, height).Standing();
}
// Meant for kHaddieSneeze or kHaddieHappy, but the key is not checked. The body is the same as
// Person's, so the name only tells the reader who is in the panel.
constexpr comic::Piece Haddie(std::string_view pose, Vec2 at, float height) {
  return comic::Art(pose, at, height).Standing();
}
// Serves cast members without a helper of their own, such as Tobin and Gus: Person(kGusSick, at,
// height) places Gus's sick picture with its feet at that point.
constexpr comic::Piece Person(std::string_view pose, Vec2 at, float height) {
  return comic::Art(pose, at, height).Standing();
}

}  // namespace pellido::story_art
