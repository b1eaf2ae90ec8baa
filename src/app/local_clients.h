// The services of this machine, standing in for a phone's and its vendors'. They keep what they need in the data
// folder, and nothing leaves the machine unless the settings name a web address.
#pragma once

#include <filesystem>

#include "services/platform.h"

namespace pellido {

// How the game names itself to what lies outside it: web servers, the desktop, advert analytics and its own mail.
inline constexpr const char* kGameName = "Pellido";
inline constexpr const char* kMailAuthor = "Pellido Team";

services::Clients LocalClients(const std::filesystem::path& dataFolder);

}  // namespace pellido
