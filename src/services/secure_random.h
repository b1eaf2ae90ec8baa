// Random text for ids and secrets, from the system's random source, and the digests under which a service keeps
// secrets without being able to give them away.
#pragma once

#include <string>

namespace services {

// `bytes` random bytes as lower-case hexadecimal.
std::string RandomHex(int bytes);
// SHA-256 of the text, as lower-case hexadecimal.
std::string Sha256Hex(const std::string& text);

}  // namespace services
