// Easing curves: each maps 0..1 to progress, exactly 0 at the start and exactly 1 at the end.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
  Step,  // holds the start value until the end
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
