// Random text for ids and secrets, from the system's random source.
#pragma once

#include <string>

namespace services {

// `bytes` random bytes as lower-case hexadecimal.
std::string RandomHex(int bytes);

}  // namespace services
