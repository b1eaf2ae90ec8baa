// The service writes its times in UTC, as "2030-05-15T12:00:00.000Z" or without the fraction or the zone letter.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/engine.h"

namespace pellido::Quenda::Backend {

// As UTC; empty when the text is none of those forms.
std::optional<DateTime> ParseServiceTime(std::string_view text);
// The same time on the device's local clock, as the game's dates are.
std::optional<DateTime> ParseServiceTimeAsLocal(std::string_view text);

}  // namespace pellido::Quenda::Backend
