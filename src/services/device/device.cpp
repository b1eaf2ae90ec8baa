/*
 * Holds the parts of a device that do not depend on the platform: the check a link must pass
 * before OpenInBrowser gets it, and the choice of a language from a locale name.
 */
#include "services/device/device.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace services {

bool Device::OpenUrl(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // Refuses spaces, control characters and DEL. The unsigned type matters: as signed chars, the
  // bytes of UTF-8 letters would be negative and count as control characters.
  const bool isPlain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  if (!isWeb || !isPlain) {
    engine::Log::Warning("Refused to open a link that is not a web address");
    return false;
  }
  OpenInBrowser(url);
  // True means that the link was handed over, not that a browser opened.
  return true;
}

// Accepts names such as "pt_BR.UTF-8", which gives Portuguese. An empty name, or one like "C",
// gives Other.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first match wins, so the regional Chinese entries must stand before the bare "zh"; behind
  // it, "zh_TW" would end as Chinese.
  static constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {{"zh_TW", ChineseTraditional},
                                                                             {"zh_HK", ChineseTraditional},
                                                                             {"zh_MO", ChineseTraditional},
                                                                             {"zh_CN", ChineseSimplified},
                                                                             {"zh_SG", ChineseSimplified},
                                                                             {"zh", Chinese},
                                                                             {"en", English},
                                                                             {"ko", Korean},
                                                                             {"ja", Japanese},
                                                                             {"fr", French},
                                                                             {"de", German},
                                                                             {"id", Indonesian},
                                                                             {"pt", Portuguese},
                                                                             {"ru", Russian},
                                                                             {"es", Spanish},
                                                                             {"th", Thai}};
  // The prefix must be followed by the end of the name or by one of "_.@". At the end, substr
  // gives an empty view, in which nothing is found, so "en" alone matches.
  for (const auto& [prefix, language] : kLocales) {
    // "kok_IN" is not Korean.
    if (locale.starts_with(prefix) && locale.substr(prefix.size(), 1).find_first_not_of("_.@") == locale.npos)
      return language;
  }
  return Other;
}

}  // namespace services
