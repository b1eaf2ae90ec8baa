#include "services/device/desktop_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace services {

SystemLanguage DesktopDevice::Language() const {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = SDL_getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Other;
}

void DesktopDevice::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Warning("Cannot copy: {}", SDL_GetError());
}

// SDL passes the address as one argument of the desktop's opener; no shell reads it.
void DesktopDevice::OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace services
