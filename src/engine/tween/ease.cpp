/*
 * Turns linear 0..1 time into eased progress and finds curves by name. Both rest on one layout: an
 * Ease value divided by 3 picks the family, and its remainder picks the form. The table and the
 * enum must therefore keep the same order, with Linear directly after the last family.
 */
#include "engine/tween/ease.h"

#include <string>

#include "engine/core/math.h"

namespace engine {
namespace {

// Four parabolas that meet at height 1; each later arc has a higher floor, so the bounces shrink.
float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) {
    return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Each family is given by its ease-in curve, in the order of the enum; the other two forms are mirrored from it.
struct Family {
  std::string_view name;
  float (*in)(float);
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};
constexpr std::string_view kForms[] = {"In", "Out", "InOut"};

}  // namespace

// The guards make the ends exact, which the curves alone do not: Expo starts at 2^-10. Step needs
// their order, as t >= 1 is answered before it returns 0.
float Evaluate(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;
  // OutBack is 22, so 22 / 3 = 7 is Back and 22 % 3 = 1 is the Out form.
  const auto in = kFamilies[static_cast<int>(ease) / 3].in;
  switch (static_cast<int>(ease) % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Step") return Ease::Step;
  for (int i = 0; i < static_cast<int>(Ease::Linear); ++i) {
    if (std::string(kForms[i % 3]).append(kFamilies[i / 3].name) == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
